/*
 * Asks a language model to translate the stem of a file name and rebuilds the name with its
 * original extension. localize_filename derives the limits, sends the prompt, unwraps a fenced or
 * JSON answer and reduces it to underscore-joined words. An unusable answer or a standard
 * exception leads back to the unchanged name, so callers can use the result without checking for
 * failure.
 */
#include "content/FilenameLocalizationService.hpp"

#include "config/TextEncoding.hpp"
#include "config/UnicodeText.hpp"
#include "config/Utils.hpp"
#include "llm/ILLMClient.hpp"

#include <QChar>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <vector>

namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;

// Decoded UTF-8 without replacement characters, in normalisation form C.
QString sanitize_utf8_text(const std::string& text)
{
    QString decoded = UnicodeText::decode_lossy(text);
    decoded.remove(QChar(kReplacementCharacter));
    return decoded.normalized(QString::NormalizationForm_C);
}

// Serves both to count the words of the original stem and to split the answer, so the default word
// limit and its enforcement agree on what a word is.
std::vector<std::string> split_words(const QString& text)
{
    std::vector<std::string> words;
    for (const QString& word : UnicodeText::slug_words(text)) {
        words.push_back(UnicodeText::to_utf8(word));
    }
    return words;
}

// Fills only the first "{}", and each prompt line is filled separately, so a stem that itself
// contains "{}" goes in literally.
std::string replace_first(std::string text, const std::string& placeholder_value)
{
    const std::size_t at = text.find("{}");
    if (at != std::string::npos) {
        text.replace(at, 2, placeholder_value);
    }
    return text;
}

// The stem out of a fenced or JSON answer; nothing when the answer cannot be used.
std::optional<QString> unwrap_answer(const std::string& answer)
{
    QString text = UnicodeText::decode_lossy(answer).trimmed();
    const QString fence = QStringLiteral("```");
    if (text.startsWith(fence)) {
        const qsizetype line_feed = text.indexOf(QLatin1Char('\n'));
        // A fenced answer needs a line feed after the opening fence and a closing fence at the
        // very end; otherwise it is rejected.
        if (line_feed < 0 || !text.endsWith(fence) || text.size() - fence.size() < line_feed + 1) {
            return std::nullopt;
        }
        // Drops the whole opening line, including a language tag. In "```json\nsolar\n```", 17
        // characters long with the line feed at 7, this takes 6 characters from position 8, and
        // trimming leaves "solar".
        text = text.mid(line_feed + 1, text.size() - fence.size() - (line_feed + 1)).trimmed();
    }
    // An answer starting with "[" is parsed too, so that an array is rejected instead of being
    // split into words.
    if (text.startsWith(QLatin1Char('{')) || text.startsWith(QLatin1Char('['))) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            return std::nullopt;
        }
        const QJsonObject object = document.object();
        // Exactly one member is accepted: {"filename":"solar"} gives solar, while any additional
        // key makes the answer unusable.
        if (object.size() != 1 || !object.contains(QStringLiteral("filename"))) {
            return std::nullopt;
        }
        const QJsonValue value = object.value(QStringLiteral("filename"));
        if (!value.isString()) {
            return std::nullopt;
        }
        text = value.toString();
    }
    return text;
}

} // namespace

FilenameLocalizationService::FilenameLocalizationService(std::shared_ptr<spdlog::logger> logger)
    : logger_(std::move(logger))
{
}

std::string FilenameLocalizationService::categoryLanguageDisplay(CategoryLanguage language)
{
    return UnicodeText::to_utf8(categoryLanguageToString(language));
}

std::string FilenameLocalizationService::localize_filename(const std::string& name, CategoryLanguage language,
                                                           ILLMClient& client) const
{
    return localize_filename(name, language, client, Options{});
}

std::string FilenameLocalizationService::localize_filename(const std::string& name, CategoryLanguage language,
                                                           ILLMClient& client, Options options) const
{
    // English and empty names return without a model request.
    if (language == CategoryLanguage::English || name.empty()) {
        return name;
    }
    const std::filesystem::path path = Utils::utf8_to_path(name);
    // Only the text after the last dot is the extension: "Plan.final.PDF" has the stem
    // "Plan.final". The extension is not sent to the model and returns with its case unchanged. A
    // directory part of name would not appear in a localized result.
    const std::string extension = Utils::path_to_utf8(path.extension());
    std::string stem = Utils::path_to_utf8(path.stem());
    // The stem is empty for a name ending in a path separator, for instance; the trimmed whole
    // name then stands in for it.
    if (stem.empty()) {
        stem = TextEncoding::trim_ascii(name);
    }
    if (stem.empty()) {
        return name;
    }

    std::size_t max_words = options.max_words;
    std::size_t max_chars = options.max_chars;
    const QString clean_stem = sanitize_utf8_text(stem);
    if (max_words == 0) {
        // The original's word count is the default limit. The lower bound of 1 matters because
        // sanitize_stem reads 0 as "no word limit", which a stem without words would otherwise
        // produce.
        max_words = std::clamp<std::size_t>(split_words(clean_stem).size(), 1, kMaxDefaultWords);
    }
    if (max_chars == 0) {
        // Counted in UTF-16 units of the cleaned stem, the same unit sanitize_stem compares with.
        // The extra allowance leaves room for a longer translation, up to the fixed cap.
        max_chars = std::min<std::size_t>(static_cast<std::size_t>(clean_stem.size()) + kExtraDefaultChars,
                                          kMaxDefaultChars);
    }

    try {
        // The prompt states max_words, and sanitize_stem applies the same number to the answer, so
        // the limit holds even if the model ignores it.
        const std::string answer = client.complete_prompt(build_prompt(stem, language, max_words), kMaxAnswerTokens);
        const auto unwrapped = unwrap_answer(answer);
        if (!unwrapped) {
            return name;
        }
        const std::string cleaned = sanitize_stem(UnicodeText::to_utf8(*unwrapped), max_words, max_chars);
        if (cleaned.empty()) {
            return name;
        }
        return cleaned + extension;
    } catch (const std::exception& error) {
        // The logger is optional. The name is converted to valid UTF-8 for the message only; the
        // returned name keeps its original bytes.
        if (logger_) {
            logger_->warn("Filename localization failed for '{}' to {}: {}", UnicodeText::make_valid_utf8(name),
                          categoryLanguageDisplay(language), error.what());
        }
        return name;
    }
}

std::string FilenameLocalizationService::build_prompt(const std::string& stem, CategoryLanguage language,
                                                      std::size_t max_words) const
{
    const std::string display = categoryLanguageDisplay(language);
    const std::vector<std::string> lines{
        replace_first("Translate the following filename stem into {}.", display),
        "Return only the translated filename stem.",
        "Rules:",
        "- Preserve the original meaning.",
        "- Translate descriptive words; preserve proper nouns, acronyms and identifiers.",
        "- Use lowercase words separated by underscores.",
        "- Do not include a file extension.",
        "- Do not include quotes, JSON, or explanations.",
        replace_first("- If the stem is already natural in {}, keep it unchanged.", display),
        replace_first("- Use no more than {} words.", std::to_string(max_words)),
        "",
        replace_first("filename: {}", stem),
    };
    std::string prompt;
    // Line feeds go between lines only, so the prompt ends directly with the stem. The empty
    // element above becomes a blank line before it.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            prompt += '\n';
        }
        prompt += lines[i];
    }
    return prompt;
}

// The order of the steps matters: the label goes first because it may precede a quoted name, and
// the cut to one line comes before the quote check because an explanation on the next line would
// hide the closing quote.
std::string FilenameLocalizationService::sanitize_stem(const std::string& answer, std::size_t max_words,
                                                       std::size_t max_chars)
{
    QString text = sanitize_utf8_text(answer).trimmed();
    const QString label = QStringLiteral("filename:");
    if (text.startsWith(label, Qt::CaseInsensitive)) {
        text = text.mid(label.size()).trimmed();
    }
    const qsizetype line_feed = text.indexOf(QLatin1Char('\n'));
    if (line_feed >= 0) {
        text.truncate(line_feed);
    }
    const qsizetype carriage_return = text.indexOf(QLatin1Char('\r'));
    if (carriage_return >= 0) {
        text.truncate(carriage_return);
    }
    // Two characters are needed for a pair; a single quote character would otherwise match itself
    // at both ends.
    if (text.size() >= 2) {
        const QChar first = text.front();
        const QChar last = text.back();
        if ((first == QLatin1Char('\'') && last == QLatin1Char('\'')) ||
            (first == QLatin1Char('"') && last == QLatin1Char('"'))) {
            text = text.mid(1, text.size() - 2);
        }
    }
    std::vector<std::string> words = split_words(text);
    if (words.empty()) {
        return {};
    }
    // Zero means no word limit here, whereas max_chars below has no such special value.
    if (max_words != 0 && max_words < words.size()) {
        words.resize(max_words);
    }
    QString joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            joined += QLatin1Char('_');
        }
        joined += QString::fromUtf8(words[i].data(), static_cast<qsizetype>(words[i].size()));
    }
    if (static_cast<std::size_t>(joined.size()) > max_chars) {
        // The cut keeps character clusters whole, so the result can be shorter than max_chars. If
        // it ends just behind an underscore, the loop below removes that: "solar_panel" cut to 6
        // units ends as "solar".
        joined = UnicodeText::truncated_at_cluster(joined, static_cast<qsizetype>(max_chars));
    }
    while (joined.endsWith(QLatin1Char('_'))) {
        joined.chop(1);
    }
    return UnicodeText::to_utf8(joined);
}
