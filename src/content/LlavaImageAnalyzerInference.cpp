// Per-image work of the local vision analyzer: the description pass with the
// image, the text-only file-name pass, fitting the image into the context,
// evaluation with smaller batches after a failure, and greedy generation.

#include "content/LlavaImageAnalyzer.hpp"

#include "config/Logger.hpp"
#include "config/RegularFile.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "content/ContentAnalysisUnavailable.hpp"
#include "content/ImageDecodeUtils.hpp"
#include "content/ImageFilenamePolicy.hpp"
#include "content/VisualInputBudget.hpp"
#include "content/VisualRuntimeUtils.hpp"
#include "llm/NativeChatTemplate.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <llama.h>
#include <mtmd-helper.h>
#include <mtmd.h>

#include <QImageReader>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Handed to sanitize_filename for both the model's answer and the description used in its place;
// the last-resort "image_" stem is not measured against it here.
constexpr std::size_t kMaxFilenameLength = 50;
// Bytes for the text of one token. llama_token_to_piece returns a negative number when a piece
// does not fit, and infer_text then throws instead of using a cut piece.
constexpr int kTokenPieceBuffer = 256;
// Image files handed to the runtime's own loader are read whole into memory
// and decoded at full size: both are bounded first.
constexpr std::uintmax_t kMaxImageFileBytes = 256ull * 1024 * 1024;

// The clock is steady, so a change of the system time during a pass does not distort the figures.
double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string path_extension_lower(const fs::path& path)
{
    std::string extension = Utils::path_to_utf8(path.extension());
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return extension;
}

// The wrapper can carry a video context beside the bitmap. Callers receive the bitmap alone, so
// the context has to be freed here or nobody could free it. The bitmap now belongs to the caller
// and is null when loading failed.
mtmd_bitmap* bitmap_from_wrapper(mtmd_helper_bitmap_wrapper wrapper)
{
    if (wrapper.video_ctx != nullptr) {
        TESSARY_RUNTIME_FN(mtmd_helper_video_free)(wrapper.video_ctx);
    }
    return wrapper.bitmap;
}

mtmd_helper_init_opt default_load_options()
{
    return TESSARY_RUNTIME_FN(mtmd_helper_init_opt_default)();
}

// The result is an owned pointer, null on failure; both callers put it straight into a unique_ptr
// with BitmapDeleter and test it before use.
mtmd_bitmap* bitmap_from_buffer(mtmd_context* ctx, const QByteArray& bytes)
{
    return bitmap_from_wrapper(TESSARY_RUNTIME_FN(mtmd_helper_bitmap_init_from_buf)(
        ctx, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size()),
        false, default_load_options()));
}

// The input of one pass: the tokenized chunks and, when the image had to be
// shrunk, the bitmap of the shrunk image.
struct PreparedVisualInput {
    // Null when the image fitted at its own size; the caller's bitmap is then the one the chunks
    // were made from. Members are destroyed in reverse order, so the chunks go before this bitmap.
    std::unique_ptr<mtmd_bitmap, VisualRuntimeUtils::BitmapDeleter> bitmap;
    struct ChunksDeleter {
        void operator()(mtmd_input_chunks* chunks) const
        {
            if (chunks != nullptr) TESSARY_RUNTIME_FN(mtmd_input_chunks_free)(chunks);
        }
    };
    std::unique_ptr<mtmd_input_chunks, ChunksDeleter> chunks;
};

// Replaces input.chunks with the tokens of this prompt and returns the count of text and image
// tokens together. A second call on the same input drops the earlier chunks, which the resizing in
// prepare_visual_input relies on.
std::size_t tokenize(mtmd_context* ctx, PreparedVisualInput& input, const std::string& prompt, mtmd_bitmap* bitmap)
{
    input.chunks.reset(TESSARY_RUNTIME_FN(mtmd_input_chunks_init)());
    if (!input.chunks) {
        throw std::runtime_error("Failed to allocate visual input chunks");
    }
    // The two flags ask for the special tokens to be added and parsed. Without parsing, the
    // control markers that the chat template wrote into the prompt would be read as ordinary text.
    mtmd_input_text text{prompt.c_str(), prompt.size(), true, true};
    // mtmd_tokenize expects as many bitmaps as the prompt has media markers, so the text-only pass
    // hands over a null array and a count of 0.
    const mtmd_bitmap* bitmaps[1] = {bitmap};
    const int32_t code =
        TESSARY_RUNTIME_FN(mtmd_tokenize)(ctx, input.chunks.get(), &text, bitmap != nullptr ? bitmaps : nullptr,
                                          bitmap != nullptr ? 1 : 0);
    if (code != 0) {
        throw std::runtime_error("mtmd_tokenize failed with code " + std::to_string(code));
    }
    return TESSARY_RUNTIME_FN(mtmd_helper_get_n_tokens)(input.chunks.get());
}

// Tokenizes with the image at its own size first and shrinks it only when prompt and reserved
// output together exceed the context. A text-only prompt that is too long raises an exception and
// is never shortened. The given bitmap stays with the caller and is not changed.
PreparedVisualInput prepare_visual_input(mtmd_context* vision_context, mtmd_bitmap* bitmap, const std::string& prompt,
                                         std::size_t context_tokens, int max_output_tokens)
{
    if (max_output_tokens < 1) {
        throw std::invalid_argument("Visual generation requires a positive output token budget");
    }
    const auto output = static_cast<std::size_t>(max_output_tokens);
    PreparedVisualInput input;
    const std::size_t tokens = tokenize(vision_context, input, prompt, bitmap);
    if (VisualInputBudget::fits(tokens, output, context_tokens)) {
        return input;
    }
    if (bitmap == nullptr) {
        throw std::runtime_error("Complete visual text prompt and generation exceed the model context");
    }
    const std::uint32_t width = TESSARY_RUNTIME_FN(mtmd_bitmap_get_nx)(bitmap);
    const std::uint32_t height = TESSARY_RUNTIME_FN(mtmd_bitmap_get_ny)(bitmap);
    // The row length below is three bytes per pixel: 715827882 * 3 is 2147483646, which still fits
    // a signed 32-bit int, so an accepted width also survives the cast to int.
    if (width < 1 || width > 715827882u || height < 1) {
        throw std::runtime_error("Invalid visual input dimensions");
    }
    // This view borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
    // The row length is given because the rows are tightly packed: a width of 101 takes 303 bytes,
    // while Qt would otherwise assume rows padded to 304.
    const QImage view(TESSARY_RUNTIME_FN(mtmd_bitmap_get_data)(bitmap), static_cast<int>(width),
                      static_cast<int>(height), static_cast<qsizetype>(width) * 3, QImage::Format_RGB888);
    // Counts the tokens of one candidate size by really encoding, loading and tokenizing it. As a
    // side effect input keeps the chunks and bitmap of the last candidate measured, and that is
    // what the function returns after fitting.
    const auto measure = [&](const QImage& candidate) -> std::size_t {
        QByteArray png;
        if (!ImageDecodeUtils::encode_image_as_png_bytes(candidate, png)) {
            throw std::runtime_error("Could not encode resized visual input");
        }
        std::unique_ptr<mtmd_bitmap, VisualRuntimeUtils::BitmapDeleter> resized(
            bitmap_from_buffer(vision_context, png));
        if (!resized) {
            throw std::runtime_error("Could not load resized visual input");
        }
        const std::size_t count = tokenize(vision_context, input, prompt, resized.get());
        // Stored only once tokenizing has succeeded. By then input.chunks already belongs to the
        // new bitmap, so the previous candidate can be freed by this assignment.
        input.bitmap = std::move(resized);
        return count;
    };
    const auto fitted = VisualInputBudget::fit(view, tokens, output, context_tokens, measure);
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->info("Fitted visual input {}x{} -> {}x{}: prompt tokens {} -> {}, output {}, context {}.", width,
                     height, fitted.image.width(), fitted.image.height(), tokens, fitted.prompt_tokens, output,
                     context_tokens);
    }
    return input;
}

// Clears the runtime's log hook when a pass ends, however it ends.
struct LogGuard {
    // The hook holds a raw pointer to the analyzer, so it must not stay installed after the pass.
    // A default-constructed guard does nothing.
    bool armed = false;
    ~LogGuard()
    {
        if (armed) TESSARY_RUNTIME_FN(mtmd_helper_log_set)(nullptr, nullptr);
    }
};

// Both variants contain exactly one <__media__> marker, matching the single bitmap of the
// description pass; the image tokens take its place. Adding or dropping a marker makes tokenizing
// fail.
std::string description_prompt(VisualPromptPolicy policy)
{
    if (policy == VisualPromptPolicy::Llava) {
        return "Please provide a detailed description of this image, focusing on the main subject "
               "and any important details.\n"
               "Image: <__media__>\n"
               "Description:";
    }
    return "Analyze this image for file organization.\n"
           "<__media__>\n"
           "Return one concise description that captures the file type or scene, the main subject, "
           "the setting or context, any visible text, and concrete details that would help with "
           "categorization or naming.\n"
           "Output only the description.";
}

// The Llava policy gets an empty system prompt, so its whole instruction sits in the user prompt.
std::string_view description_system_prompt(VisualPromptPolicy policy)
{
    return policy == VisualPromptPolicy::Llava
               ? std::string_view()
               : std::string_view("You describe images for file organization and retrieval. Focus on concrete "
                                  "details that help with sorting and naming.");
}

// The fixed text has no media marker because this pass runs without a bitmap and knows the image
// only through the description. The word limit is a request to the model; analyze applies the same
// limit again through sanitize_filename.
std::string filename_prompt(VisualPromptPolicy policy, std::size_t max_words, const std::string& description)
{
    const std::string words = std::to_string(max_words);
    if (policy == VisualPromptPolicy::Llava) {
        return "Based on the description below, generate a specific and descriptive filename for the image.\n"
               "Use English descriptive words regardless of the description's language.\n"
               "Preserve proper nouns and identifiers without translating them.\n"
               "Limit the filename to a maximum of " +
               words +
               " words. Use concise descriptive words and avoid starting with verbs like "
               "'depicts', 'shows', 'presents', etc.\n"
               "Do not include any data type words like 'image', 'jpg', 'png', 'webp', etc. Use only letters and "
               "numbers; "
               "connect words with underscores.\n\n"
               "Description: " +
               description +
               "\n\n"
               "Example:\n"
               "Description: A photo of a sunset over the mountains.\n"
               "Filename: sunset_over_mountains\n\n"
               "Now generate the filename.\n\n"
               "Output only the filename, without any additional text.\n\n"
               "Filename:";
    }
    return "Create a short filename stem from this image description.\n"
           "Description: " +
           description +
           "\n\n"
           "Rules:\n"
           "- use English descriptive words regardless of the description's language\n"
           "- preserve proper nouns and identifiers without translating them\n"
           "- maximum " +
           words +
           " words\n"
           "- lowercase letters and numbers only\n"
           "- join words with underscores\n"
           "- use concise descriptive words that identify the subject\n"
           "- do not include a file extension\n"
           "- do not include quotes or extra commentary\n\n"
           "Output only the filename stem.";
}

std::string_view filename_system_prompt(VisualPromptPolicy policy)
{
    return policy == VisualPromptPolicy::Llava
               ? std::string_view()
               : std::string_view("You generate short filesystem-safe filename stems from image descriptions.");
}

// A file the runtime would read whole and decode at full size must stay
// within the bounds first.
void check_image_bounds(const RegularFile& file, const std::string& path_utf8)
{
    // A file of exactly 256 MiB still passes; one byte more is refused.
    if (file.size() > kMaxImageFileBytes) {
        throw ContentAnalysisUnavailable("Image file is too large for visual analysis: " + path_utf8);
    }
    // Asks the reader for the declared size without decoding the pixels. When Qt cannot tell the
    // size, the result is invalid and the file goes on to the runtime's loader, which may know
    // formats that Qt does not.
    const QSize declared = QImageReader(QString::fromStdString(file.descriptor_path())).size();
    // The cast comes before the multiplication so that the product is computed in 64 bits: 50000
    // by 50000 is 2500000000 pixels, more than a 32-bit int can hold.
    if (declared.isValid() &&
        static_cast<qint64>(declared.width()) * declared.height() > ImageDecodeUtils::kMaxDecodedPixels) {
        throw ContentAnalysisUnavailable("Image dimensions are too large for visual analysis: " + path_utf8);
    }
}

} // namespace

std::string LlavaImageAnalyzer::trim(std::string text)
{
    return TextEncoding::trim_ascii(text);
}

std::string LlavaImageAnalyzer::sanitize_filename(const std::string& text, std::size_t max_words,
                                                  std::size_t max_length)
{
    return ImageFilenamePolicy::sanitize_filename(text, max_words, max_length);
}

std::string LlavaImageAnalyzer::slugify(const std::string& text)
{
    return ImageFilenamePolicy::slugify(text);
}

std::string LlavaImageAnalyzer::normalize_filename(const std::string& stem, const fs::path& image_path)
{
    return ImageFilenamePolicy::normalize_filename(stem, image_path);
}

// Static because the C library takes a plain function pointer; infer_text passes the analyzer as
// user_data. Batch progress is read out of the log text, so a different wording in the library
// would silently stop the progress reports.
void LlavaImageAnalyzer::mtmd_log_callback(ggml_log_level, const char* text, void* user_data)
{
    auto* self = static_cast<LlavaImageAnalyzer*>(user_data);
    if (text == nullptr || self == nullptr) return;
    // The counters are updated only while a progress callback is set. Without one the diagnostics
    // report 0 of 0 batches even though the image was evaluated.
    if (self->settings_.on_image_batch_progress) {
        int done = 0;
        int total = 0;
        // "decoding image batch 2/5" yields done 2 and total 5. A line without both numbers gives
        // a result other than 2 and leaves the counters as they were.
        if (std::sscanf(text, "decoding image batch %d/%d", &done, &total) == 2 && done >= 1 && total >= 1) {
            self->image_batches_done_ = done;
            self->image_batches_total_ = total;
            self->settings_.on_image_batch_progress(done, total);
        }
    }
    if (self->settings_.prompt_logging) {
        const std::size_t length = std::strlen(text);
        // Messages that start with the nine characters "add_text:" are left out of the printed
        // log; the rest goes to stderr and is flushed at once.
        if (!(length > 8 && std::strncmp(text, "add_text:", 9) == 0)) {
            std::fputs(text, stderr);
            std::fflush(stderr);
        }
    }
}

// Runs two passes over one context: the first describes the image, the second turns that
// description into a file name without seeing the image. Both use ctx_ and may change n_batch_
// without a lock, so calls on one analyzer must not overlap. A file that cannot be opened, decoded
// or loaded raises ContentAnalysisUnavailable; failures inside a pass surface as
// std::runtime_error.
ImageAnalysisResult LlavaImageAnalyzer::analyze(const fs::path& image_path)
{
    auto logger = Logger::get_logger("core_logger");
    const auto start = Clock::now();
    const std::string path_utf8 = Utils::path_to_utf8(image_path);
    const auto load_start = Clock::now();

    std::unique_ptr<mtmd_bitmap, VisualRuntimeUtils::BitmapDeleter> bitmap;
    // WebP is decoded here and handed to the runtime as PNG bytes in memory, while other
    // extensions go to the runtime's own file loader. The choice follows the name, not the
    // content.
    if (path_extension_lower(image_path) == ".webp") {
        if (logger) logger->info("Transcoding WebP image '{}' to PNG bytes for visual analysis.", path_utf8);
        std::string error;
        const QImage image =
            ImageDecodeUtils::decode_image_with_webp_fallback(QString::fromStdString(path_utf8), QSize(-1, -1), &error);
        if (image.isNull()) {
            throw ContentAnalysisUnavailable("Failed to decode WebP image for visual analysis: " + path_utf8 +
                                             (error.empty() ? std::string() : " (" + error + ")"));
        }
        QByteArray png;
        if (!ImageDecodeUtils::encode_image_as_png_bytes(image, png)) {
            throw std::runtime_error("Failed to transcode WebP image for visual analysis: " + path_utf8);
        }
        bitmap.reset(bitmap_from_buffer(mtmd_ctx_, png));
    } else {
        // The pixels come only from a regular file, never through a link.
        const RegularFile file = RegularFile::open(image_path);
        if (!file) {
            throw ContentAnalysisUnavailable("Not a regular file: " + path_utf8);
        }
        check_image_bounds(file, path_utf8);
        // Loads through the descriptor path of the file opened above, the same one the bounds
        // check used, so file has to stay in scope until this call returns.
        bitmap.reset(bitmap_from_wrapper(TESSARY_RUNTIME_FN(mtmd_helper_bitmap_init_from_file)(
            mtmd_ctx_, file.descriptor_path().c_str(), false, default_load_options())));
    }
    // Covers both branches: either loader reports failure with a null bitmap.
    if (!bitmap) {
        throw ContentAnalysisUnavailable("Failed to load image for visual analysis: " + path_utf8);
    }

    ImageAnalysisResult result;
    result.timing_available = true;
    result.bitmap_load_ms = ms_since(load_start);
    result.batch_size = n_batch_;
    result.text_on_gpu = text_on_gpu_;
    result.mmproj_on_gpu = mmproj_on_gpu_;

    const std::string description =
        trim(infer_text(bitmap.get(), description_system_prompt(prompt_policy_), description_prompt(prompt_policy_),
                        settings_.max_output_tokens, &result.describe));
    // The null bitmap makes this a text-only pass. It runs even when the description is empty.
    const std::string answer = infer_text(
        nullptr, filename_system_prompt(prompt_policy_),
        filename_prompt(prompt_policy_, settings_.max_filename_words, description), settings_.max_output_tokens,
        &result.filename);
    // The image pass may have lowered n_batch_ after a failed evaluation, for example from 1024 to
    // 512, so the value stored before it is replaced.
    result.batch_size = n_batch_;
    if (logger) logger->info("Visual raw filename: {}", answer);

    std::string stem = ImageFilenamePolicy::sanitize_filename(answer, settings_.max_filename_words, kMaxFilenameLength);
    // The stem comes from the answer, else from the description under the same limits, else from
    // the original file name. The fixed "image_" prefix means normalize_filename never receives an
    // empty stem.
    if (stem.empty()) {
        stem = ImageFilenamePolicy::sanitize_filename(description, settings_.max_filename_words, kMaxFilenameLength);
    }
    if (stem.empty()) {
        stem = "image_" + ImageFilenamePolicy::slugify(Utils::path_to_utf8(image_path.stem()));
    }
    result.description = description;
    result.suggested_name = ImageFilenamePolicy::normalize_filename(stem, image_path);
    result.total_ms = ms_since(start);
    if (logger) logger->info("Visual suggested filename: {}", result.suggested_name);
    return result;
}

// One independent pass: empty the context, format the chat prompt, tokenize and fit it, evaluate
// it, then generate token by token. The result is trimmed and can be empty when the model ends its
// answer at once. The bitmap is borrowed and must live through the call, since a retry may
// tokenize it again.
std::string LlavaImageAnalyzer::infer_text(mtmd_bitmap* bitmap, std::string_view system_prompt,
                                           const std::string& user_prompt, int max_output_tokens,
                                           ImageInferenceDiagnostics* diagnostics)
{
    auto logger = Logger::get_logger("core_logger");
    // The context can be missing when an earlier pass tried to rebuild it and every size failed,
    // because the old one is freed first. This gives the next image a new attempt.
    if (ctx_ == nullptr) initialize_context();
    // Evaluation below starts at position 0, so tokens left by the previous pass have to be gone,
    // or the two prompts would mix.
    reset_context_state();
    if (diagnostics != nullptr) {
        *diagnostics = ImageInferenceDiagnostics{};
        diagnostics->has_image = bitmap != nullptr;
    }
    if (bitmap != nullptr) {
        // Cleared for image passes so that the counts of the previous image are not reported for
        // this one.
        image_batches_done_ = 0;
        image_batches_total_ = 0;
    }
    const auto pass_start = Clock::now();
    const std::string prompt = NativeChatTemplate::format(model_, system_prompt, user_prompt);
    if (prompt.empty()) {
        throw std::runtime_error("The visual model produced an empty chat prompt");
    }
    TESSARY_RUNTIME_FN(mtmd_helper_log_set)(&LlavaImageAnalyzer::mtmd_log_callback, this);
    LogGuard guard{true};

    const auto tokenize_start = Clock::now();
    // The size is asked of the live context, since the runtime may round the requested value and
    // earlier fallbacks may have reduced it.
    PreparedVisualInput input = prepare_visual_input(
        mtmd_ctx_, bitmap, prompt, TESSARY_RUNTIME_FN(llama_n_ctx)(ctx_), max_output_tokens);
    if (diagnostics != nullptr) diagnostics->tokenize_ms = ms_since(tokenize_start);

    const auto eval_start = Clock::now();
    const auto output = static_cast<std::size_t>(max_output_tokens);
    // Evaluates the prepared chunks with the given batch size and returns whether that worked. The
    // fit is checked again because a retry can leave a smaller context than the one the input was
    // prepared for; the input is then rebuilt from the original bitmap, not from an already shrunk
    // one.
    const auto evaluate = [&](int batch) {
        const std::size_t count = TESSARY_RUNTIME_FN(mtmd_helper_get_n_tokens)(input.chunks.get());
        const std::size_t context = TESSARY_RUNTIME_FN(llama_n_ctx)(ctx_);
        if (!VisualInputBudget::fits(count, output, context)) {
            input = prepare_visual_input(mtmd_ctx_, bitmap, prompt, context, max_output_tokens);
        }
        llama_pos n_past = 0;
        // The last flag requests logits for the final prompt token, which the first round of
        // generation reads.
        return TESSARY_RUNTIME_FN(mtmd_helper_eval_chunks)(mtmd_ctx_, ctx_, input.chunks.get(), 0, 0, batch, true,
                                                           &n_past) == 0;
    };
    int batch = n_batch_ >= 1 ? n_batch_ : kDefaultVisualGpuBatchSize;
    bool evaluated = evaluate(batch);
    // Smaller batches are tried only for an image pass with text layers on the GPU. A failed
    // text-only or CPU evaluation goes straight to the exception below.
    if (!evaluated && bitmap != nullptr && text_on_gpu_) {
        const int first_failed = batch;
        for (const int candidate : {512, 256, kVisualBatchEmergencySize}) {
            if (evaluated) break;
            // Only sizes below the first failure are worth a try: after 1024 the loop runs 512,
            // 256 and 128, after 512 only 256 and 128.
            if (candidate >= first_failed) continue;
            if (logger) {
                logger->warn("mtmd_helper_eval_chunks failed with n_batch={}; retrying image eval with n_batch={}.",
                             batch, candidate);
            }
            // Has to be set before initialize_context, which reads it. Rebuilding also discards
            // chunks that were evaluated before the failure. The lower value stays in force for
            // later passes and images.
            n_batch_ = candidate;
            initialize_context();
            // Read back because initialize_context may have settled on a smaller batch than the
            // candidate.
            batch = n_batch_;
            evaluated = evaluate(batch);
        }
    }
    if (!evaluated) {
        throw std::runtime_error("mtmd_helper_eval_chunks failed");
    }
    if (diagnostics != nullptr) {
        // Includes failed attempts and context rebuilds, not just the evaluation that succeeded.
        diagnostics->eval_ms = ms_since(eval_start);
        if (bitmap != nullptr) {
            diagnostics->image_batches_done = image_batches_done_;
            diagnostics->image_batches_total = image_batches_total_;
        }
    }

    const int vocabulary = TESSARY_RUNTIME_FN(llama_vocab_n_tokens)(vocab_);
    const auto gen_start = Clock::now();
    std::string answer;
    // Reaching the token budget is not an error: the loop ends and the answer is returned as far
    // as it got.
    for (int generated = 0; generated < max_output_tokens; ++generated) {
        // Fetched anew in each round, since llama_decode overwrites the logits with those of the
        // token just fed in.
        const float* logits = TESSARY_RUNTIME_FN(llama_get_logits)(ctx_);
        if (logits == nullptr) {
            throw std::runtime_error("llama_get_logits returned nullptr");
        }
        // Greedy choice without randomness: the highest logit wins, and on a tie the lower token
        // id stays because the comparison is strict.
        llama_token best = 0;
        for (llama_token t = 1; t < vocabulary; ++t) {
            if (logits[t] > logits[best]) best = t;
        }
        // Tested before the conversion to text, so the end marker never becomes part of the
        // answer.
        if (TESSARY_RUNTIME_FN(llama_vocab_is_eog)(vocab_, best)) break;
        char piece[kTokenPieceBuffer];
        const int32_t written =
            TESSARY_RUNTIME_FN(llama_token_to_piece)(vocab_, best, piece, kTokenPieceBuffer, 0, true);
        if (written < 0) {
            throw std::runtime_error("Failed to convert token to text piece");
        }
        // The piece is not null-terminated, hence the explicit length. A piece may hold only part
        // of a UTF-8 character; appending raw bytes lets the next piece complete it.
        answer.append(piece, static_cast<std::size_t>(written));
        llama_token token = best;
        // Feeds the chosen token back so that the next round has logits. The batch only points at
        // token, which therefore has to live until the decode returns.
        if (TESSARY_RUNTIME_FN(llama_decode)(ctx_, TESSARY_RUNTIME_FN(llama_batch_get_one)(&token, 1)) != 0) {
            throw std::runtime_error("llama_decode failed during generation");
        }
    }
    if (diagnostics != nullptr) {
        const auto now = Clock::now();
        diagnostics->gen_ms = std::chrono::duration<double, std::milli>(now - gen_start).count();
        diagnostics->total_ms = std::chrono::duration<double, std::milli>(now - pass_start).count();
    }
    return trim(answer);
}
