/*
 * Works out what a benchmark run can measure and how its backend is described. The two collectors
 * turn the built-in catalogs and the custom models into lists of usable models. The backend
 * functions ask the ggml runtime, or read an already filled BenchmarkBackendInfo, to learn which
 * compute backends exist. resolve_backend_target maps a requested word to a key and a label,
 * backend_plan relies on it for "auto", and the note functions word the result from the same
 * target and info, so both must describe the same run.
 */
#include "ui/benchmark/BenchmarkModelPlan.hpp"

#include "config/Logger.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "llm/DefaultLlmCatalog.hpp"
#include "llm/GgmlRuntimePaths.hpp"
#include "llm/GgufHeader.hpp"
#include "llm/UnixGgmlRuntime.hpp"
#include "llm/VisualModelCatalog.hpp"

#include <ggml-backend.h>

#include <QCoreApplication>

#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace SuitabilityBenchmark {

namespace {

// The identity of a model file: its weakly canonical path, so that a link or
// a "x/../" step names the same file once. Nothing for a file that is not a
// GGUF file or whose path cannot be made canonical.
std::optional<std::string> model_identity(const fs::path& path)
{
    if (!has_gguf_header(path)) {
        return std::nullopt;
    }
    // The error_code overload reports failure through ec instead of throwing, so one unresolvable
    // path drops that model and not the whole list.
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(path, ec);
    if (ec) {
        return std::nullopt;
    }
    return Utils::path_to_utf8(canonical);
}

QString custom_label(const std::string& name)
{
    return QCoreApplication::translate("QObject", "Custom: %1").arg(QString::fromStdString(name));
}

// The result is null when no registry has that name, so callers must test it before use.
ggml_backend_reg_t registry_named(const char* name)
{
    return TESSARY_RUNTIME_FN(ggml_backend_reg_by_name)(name);
}

} // namespace

// Both loops share one set of identities, so a custom model that points at a downloaded built-in
// file is dropped and the built-in label and choice stay.
std::vector<LocalModel> collect_local_models(const std::vector<CustomLLM>& custom_llms)
{
    std::vector<LocalModel> models;
    std::set<std::string> seen;
    for (const DefaultLlmEntry& row : default_llm_entries()) {
        const auto path = resolve_downloaded_builtin_llm_path(row.choice);
        if (!path) {
            continue;
        }
        const auto key = model_identity(*path);
        // insert().second is false for an identity already in the set, so one test both detects
        // and records a file. A path without an identity is skipped before the insert.
        if (!key || !seen.insert(*key).second) {
            continue;
        }
        // The entry keeps the path as it was resolved; the canonical form serves for comparison
        // alone.
        models.push_back(LocalModel{default_llm_label(row).toStdString(), *path, row.choice});
    }
    for (const CustomLLM& custom : custom_llms) {
        if (custom.id.empty() || custom.name.empty() || custom.path.empty()) {
            continue;
        }
        // A path that cannot be converted skips this custom model instead of ending the
        // collection.
        fs::path path;
        try {
            path = Utils::utf8_to_path(custom.path);
        } catch (const std::exception&) {
            continue;
        }
        const auto key = model_identity(path);
        if (!key || !seen.insert(*key).second) {
            continue;
        }
        models.push_back(LocalModel{custom_label(custom.name).toStdString(), path, LLMChoice::Custom});
    }
    return models;
}

// Gathers id and label pairs first, built-in before custom, then resolves them in one loop. Unlike
// collect_local_models it does not remove duplicates.
std::vector<VisualModel> collect_visual_models(const std::vector<CustomLLM>& custom_llms)
{
    std::vector<std::pair<std::string, std::string>> candidates;
    for (const VisualModelDescriptor& descriptor : visual_model_descriptors()) {
        candidates.emplace_back(descriptor.id, descriptor.display_name);
    }
    for (const CustomLLM& custom : custom_llms) {
        if (custom.id.empty() || custom.name.empty() || custom.path.empty() || custom.mmproj_path.empty()) {
            continue;
        }
        candidates.emplace_back(custom_visual_model_id_for_llm(custom.id), custom_label(custom.name).toStdString());
    }
    std::vector<VisualModel> models;
    for (auto& [id, label] : candidates) {
        // A candidate without a usable backend is left out, so the result can be shorter than the
        // candidate list or empty, but the order is kept.
        if (auto backend = VisualLlmRuntime::resolve_active_backend(id, custom_llms, nullptr)) {
            models.push_back(VisualModel{id, label, std::move(*backend)});
        }
    }
    return models;
}

void load_ggml_backends_once()
{
    GgmlRuntimePaths::ensure_ggml_backends_loaded(Logger::get_logger("core_logger"));
}

bool is_backend_available(std::string_view registry_name)
{
    // Loading comes first because the lookup below finds registered backends only; an empty name
    // therefore still triggers the load.
    load_ggml_backends_once();
    if (registry_name.empty()) {
        return false;
    }
    const std::string name(registry_name);
    ggml_backend_reg_t registry = registry_named(name.c_str());
    // Metal can be registered under either spelling, so a miss on the given name tries both. Other
    // names get a single lookup.
    if (registry == nullptr && is_metal_backend_key(name)) {
        registry = registry_named("MTL");
        if (registry == nullptr) {
            registry = registry_named("Metal");
        }
    }
    // A registry can exist without hardware behind it, hence the device count. The null test must
    // stay on the left, as the count call needs a registry.
    return registry != nullptr && TESSARY_RUNTIME_FN(ggml_backend_reg_dev_count)(registry) != 0;
}

bool is_metal_backend_key(std::string_view text)
{
    const std::string lower = TextEncoding::to_lower_ascii(text);
    return lower == "metal" || lower == "mtl";
}

bool backend_available(const std::string& key, const BenchmarkBackendInfo& info)
{
    if (key == "cpu") return true;
    if (key == "cuda") return info.cuda_available;
    if (key == "vulkan") return info.vulkan_available;
    if (key == "metal") return info.metal_available;
    // Spellings such as "mtl" or "CUDA" end here too: they are normalized in
    // resolve_backend_target, not in this function.
    return false;
}

// A backend named explicitly is returned even when info lists it as missing, so that
// backend_unavailable_reason can name that exact backend.
BackendTarget resolve_backend_target(std::string_view requested, const BenchmarkBackendInfo& info)
{
    const std::string lower = TextEncoding::to_lower_ascii(requested);
    const BackendTarget cuda{"cuda", QCoreApplication::translate("QObject", "CUDA")};
    const BackendTarget vulkan{"vulkan", QCoreApplication::translate("QObject", "Vulkan")};
    const BackendTarget metal{"metal", QCoreApplication::translate("QObject", "Metal")};
    if (lower == "cpu") {
        return {"cpu", QCoreApplication::translate("QObject", "CPU")};
    }
    if (is_metal_backend_key(lower)) return metal;
    if (lower == "cuda") return cuda;
    if (lower == "vulkan") return vulkan;
    // The first available of CUDA, Vulkan and Metal wins: with Vulkan and Metal present the key is
    // "vulkan". With none the key stays "auto", which backend_plan turns into "cpu".
    if (lower.empty() || lower == "auto") {
        if (info.cuda_available) return cuda;
        if (info.vulkan_available) return vulkan;
        if (info.metal_available) return metal;
        return {"auto", QCoreApplication::translate("QObject", "Auto")};
    }
    // An unknown word survives in the label: "abc" gives the key "auto" and the label "abc
    // (auto)". A string_view need not end in a null character, so the length is passed along.
    return {"auto", QCoreApplication::translate("QObject", "%1 (auto)")
                        .arg(QString::fromUtf8(requested.data(), static_cast<qsizetype>(requested.size())))};
}

std::vector<std::string> backend_plan(const std::string& requested, const BenchmarkBackendInfo& info,
                                      const std::string& auto_source)
{
    // The CPU is always available and comes last, so this plan is never empty. With Vulkan as the
    // one GPU backend it is vulkan, cpu.
    if (requested == "all") {
        std::vector<std::string> plan;
        for (const char* key : {"cuda", "vulkan", "metal", "cpu"}) {
            if (backend_available(key, info)) {
                plan.emplace_back(key);
            }
        }
        return plan;
    }
    if (requested == "auto") {
        const BackendTarget target = resolve_backend_target(auto_source, info);
        return {target.key == "auto" ? std::string("cpu") : target.key};
    }
    // A single name passes through in its given spelling, without a check of its availability.
    return {requested};
}

std::optional<QString> backend_unavailable_reason(const BackendTarget& target, const BenchmarkBackendInfo& info)
{
    if (target.key == "cuda" && !info.cuda_available) {
        QString reason = QCoreApplication::translate("QObject", "GPU via CUDA unavailable");
        if (!info.vulkan_available) {
            reason += QStringLiteral("; ") + QCoreApplication::translate("QObject", "Vulkan unavailable");
        }
        return reason;
    }
    if (target.key == "vulkan" && !info.vulkan_available) {
        return QCoreApplication::translate("QObject", "GPU via Vulkan unavailable");
    }
    if (target.key == "metal" && !info.metal_available) {
        return QCoreApplication::translate("QObject", "GPU via Metal unavailable");
    }
    // An "auto" key gets a reason when no GPU backend exists at all; with one present it falls
    // through to no reason, as "cpu" does.
    if (target.key == "auto" && !info.cuda_available && !info.vulkan_available && !info.metal_available) {
        return QCoreApplication::translate("QObject", "GPU init failed");
    }
    return std::nullopt;
}

QString build_backend_note(const BackendTarget& target, const BenchmarkBackendInfo& info, bool fell_back_to_cpu)
{
    if (target.key == "cpu") {
        return build_cpu_backend_note(QString(), info.cpu_accelerator);
    }
    const auto reason = backend_unavailable_reason(target, info);
    // The flag matters because a backend listed as available can still fail to start. There is no
    // recorded reason then, and the general text stands in.
    if (fell_back_to_cpu) {
        return build_cpu_backend_note(reason.value_or(QCoreApplication::translate("QObject", "GPU init failed")),
                                      info.cpu_accelerator);
    }
    // Without the flag, a target that info lists as missing is still reported as CPU.
    if (reason) {
        return build_cpu_backend_note(*reason, info.cpu_accelerator);
    }
    return QCoreApplication::translate("QObject", "GPU (target: %1)").arg(target.label);
}

QString build_cpu_backend_note(const QString& reason, const std::optional<std::string>& cpu_accelerator)
{
    // The reason precedes the accelerator: "GPU init failed" with OpenBLAS gives "CPU (GPU init
    // failed; OpenBLAS)". With neither, the note is plain "CPU".
    QString text = reason;
    if (cpu_accelerator) {
        if (!text.isEmpty()) {
            text += QStringLiteral("; ");
        }
        text += QString::fromStdString(*cpu_accelerator);
    }
    if (text.isEmpty()) {
        return QCoreApplication::translate("QObject", "CPU");
    }
    return QCoreApplication::translate("QObject", "CPU (%1)").arg(text);
}

} // namespace SuitabilityBenchmark
