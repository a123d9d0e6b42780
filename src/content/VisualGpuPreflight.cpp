/*
 * Starts a second copy of the running program with a probe argument and turns the way it ends into
 * a plain return or a std::runtime_error. run() first settles the executable, the time limit and
 * an altered copy of the environment, then starts the child, waits for it and reads its output.
 * wanted() and gpu_layers_possible() tell beforehand whether a probe is worth starting; run()
 * consults neither, so that is left to its caller. Two mutex-guarded statics hold the replacements
 * set by tests, and they are looked at before the real sources.
 */
#include "content/VisualGpuPreflight.hpp"

#include "config/Logger.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "content/VisualGpuLayerPolicy.hpp"
#include "content/VisualRuntimeUtils.hpp"
#include "llm/MetalGpuLayerEstimate.hpp"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace {

constexpr int kDefaultTimeoutMs = 30000;
constexpr int kKillGraceMs = 5000;

struct ExecutableOverride {
    std::mutex mutex;
    std::optional<std::string> value;
};

ExecutableOverride& executable_override()
{
    static ExecutableOverride instance;
    return instance;
}

struct LayersOverride {
    std::mutex mutex;
    std::optional<bool> value;
};

LayersOverride& layers_override()
{
    static LayersOverride instance;
    return instance;
}

std::string executable_path()
{
    {
        auto& override_holder = executable_override();
        std::lock_guard lock(override_holder.mutex);
        if (override_holder.value) return *override_holder.value;
    }
    try {
        return Utils::get_executable_path();
    } catch (const std::exception&) {
        // The empty string is the signal on which run() logs a warning and returns without a
        // probe, so a failed lookup does not count as a GPU failure.
        return {};
    }
}

} // namespace

bool VisualGpuPreflight::wanted()
{
    if (const auto forced = VisualRuntimeUtils::read_env_bool("TESSARY_VISUAL_GPU_PREFLIGHT")) {
        return *forced;
    }
    // Comparing the optional with true makes unset, unreadable and false values all mean that the
    // preflight runs.
    return VisualRuntimeUtils::read_env_bool("TESSARY_VISUAL_SKIP_GPU_PREFLIGHT") != true;
}

int VisualGpuPreflight::timeout_ms()
{
    const auto value = Utils::getenv_utf8("TESSARY_VISUAL_GPU_PREFLIGHT_TIMEOUT_MS");
    if (!value || value->empty()) return kDefaultTimeoutMs;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(value->c_str(), &end, 10);
    // Text that is no number, has trailing characters or lies out of range gives the default,
    // while a number in range is clamped: "12s" and "400000" give 30000, "1" gives 5000 and
    // "200000" gives 120000.
    if (end == value->c_str() || *end != '\0' || errno == ERANGE || parsed < 1 || parsed > 300000) {
        return kDefaultTimeoutMs;
    }
    if (parsed < 5000) return 5000;
    if (parsed > 120000) return 120000;
    return static_cast<int>(parsed);
}

std::string VisualGpuPreflight::describe_exit_code(int code)
{
    // The cast keeps negative codes at eight digits: -1073740791 becomes 0xC0000409. The prefix is
    // added after toUpper(), so its x stays lower case.
    return "0x" + QString::number(static_cast<std::uint32_t>(code), 16).toUpper().toStdString();
}

void VisualGpuPreflight::replace_executable_for_tests(std::optional<std::string> executable)
{
    auto& holder = executable_override();
    std::lock_guard lock(holder.mutex);
    holder.value = std::move(executable);
}

void VisualGpuPreflight::replace_gpu_layers_possible_for_tests(std::optional<bool> possible)
{
    auto& holder = layers_override();
    std::lock_guard lock(holder.mutex);
    holder.value = possible;
}

bool VisualGpuPreflight::gpu_layers_possible(bool use_gpu, const std::string& required_backend)
{
    {
        auto& holder = layers_override();
        std::lock_guard lock(holder.mutex);
        if (holder.value) return *holder.value;
    }
    // The analyzer's own reading: the environment may turn the GPU off.
    if (const auto forced = VisualRuntimeUtils::read_env_bool("TESSARY_VISUAL_USE_GPU")) {
        use_gpu = *forced;
    }
    if (!use_gpu || required_backend == "cpu") {
        return false;
    }
    try {
        // The leading :: picks the free function; the bare name would find this member instead.
        return ::gpu_layers_possible(VisualGpuLayerPolicy::resolve_visual_gpu_layer_override());
    } catch (const std::exception&) {
        return true;
    }
}

void VisualGpuPreflight::run(const std::string& visual_model_id, const std::string& required_backend)
{
    auto logger = Logger::get_logger("core_logger");
    const std::string executable = executable_path();
    if (executable.empty()) {
        if (logger) logger->warn("Skipping visual GPU preflight because the executable path could not be resolved.");
        return;
    }
    const int timeout = timeout_ms();

    QProcessEnvironment environment;
    {
        // The lock is held just while the environment is copied. The changes below go into the
        // copy, so this process keeps its own variables.
        auto lock = Utils::lock_environment();
        environment = QProcessEnvironment::systemEnvironment();
    }
    // This makes wanted() false in the child, but only together with the removal below, because
    // wanted() reads the forcing variable first.
    environment.insert("TESSARY_VISUAL_SKIP_GPU_PREFLIGHT", "1");
    // A forced preflight must not reach the child: it would start a probe of
    // its own, and that one another, without end.
    environment.remove("TESSARY_VISUAL_GPU_PREFLIGHT");
    environment.insert("TESSARY_VISUAL_USE_GPU", "1");
    if (const std::string storage = Utils::get_llm_storage_directory_override(); !storage.empty()) {
        environment.insert("TESSARY_LLM_STORAGE_DIR", QString::fromStdString(storage));
    }
    // With an empty backend nothing is inserted, so a value inherited from this process stays in
    // the child's environment.
    if (!required_backend.empty()) {
        environment.insert("TESSARY_VISUAL_REQUIRED_BACKEND", QString::fromStdString(required_backend));
    }
    const QString argument = visual_model_id.empty()
                                 ? QStringLiteral("--visual-gpu-probe")
                                 : QStringLiteral("--visual-gpu-probe=") + QString::fromStdString(visual_model_id);
    if (logger) logger->info("Running visual GPU preflight for backend '{}'.", visual_model_id);

    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QString::fromStdString(executable), {argument}, QIODevice::ReadWrite);
    // Starting and finishing each get the full limit. With the default that is up to 30 s for
    // each, plus 5 s for the child to go away after kill(), and the calling thread is blocked
    // meanwhile.
    if (!child.waitForStarted(timeout)) {
        throw std::runtime_error("Visual GPU preflight subprocess did not start.");
    }
    // Closing the input lets a child that reads it see the end instead of waiting for data.
    child.closeWriteChannel();
    if (!child.waitForFinished(timeout)) {
        child.kill();
        child.waitForFinished(kKillGraceMs);
        throw std::runtime_error("Visual GPU preflight timed out.");
    }
    // Standard error is preferred; standard output is used when the former holds nothing but white
    // space.
    QString text = QString::fromLocal8Bit(child.readAllStandardError());
    if (text.trimmed().isEmpty()) {
        text = QString::fromLocal8Bit(child.readAllStandardOutput());
    }
    const std::string details = TextEncoding::trim_ascii(text.toUtf8().toStdString());
    if (child.exitStatus() != QProcess::NormalExit) {
        throw std::runtime_error("Visual GPU preflight crashed (exit code " + describe_exit_code(child.exitCode()) +
                                 ")" + (details.empty() ? std::string() : ": " + details));
    }
    if (child.exitCode() != 0) {
        // The child's own words are thrown unchanged, so a phrase such as "out of memory" can
        // still be matched by VisualLlmRuntime::should_offer_cpu_fallback. The general message
        // below contains none of its markers.
        if (!details.empty()) throw std::runtime_error(details);
        throw std::runtime_error("Visual GPU preflight failed with exit code " + std::to_string(child.exitCode()));
    }
}
