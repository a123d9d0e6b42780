/*
 * Finds out what the computer offers before a benchmark run and reports it line by line.
 * probe_system posts the thread count and the override, asks for each GPU backend through
 * is_backend_available, and adds Metal memory and the CPU math library from two helpers that walk
 * the ggml device list. The facts return as one record with the override beside it, unapplied:
 * choosing a backend is left to the caller.
 */
#include "ui/benchmark/BenchmarkProbe.hpp"

#include "config/Utils.hpp"
#include "llm/UnixGgmlRuntime.hpp"
#include "ui/benchmark/BenchmarkModelPlan.hpp"
#include "ui/benchmark/BenchmarkRunEnvironment.hpp"

#include <ggml-backend.h>

#include <QCoreApplication>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <thread>

namespace SuitabilityBenchmark {

namespace {

// Guards the C strings of the runtime, since building a std::string from a null pointer is
// undefined.
std::string text_or_empty(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

// A device without a registry yields an empty name, which matches none of the patterns searched
// for here.
std::string registry_name_of(ggml_backend_dev_t device)
{
    ggml_backend_reg_t registry = TESSARY_RUNTIME_FN(ggml_backend_dev_backend_reg)(device);
    return registry != nullptr ? text_or_empty(TESSARY_RUNTIME_FN(ggml_backend_reg_name)(registry)) : std::string();
}

struct DeviceMemory {
    std::uint64_t free = 0;
    std::uint64_t total = 0;
};

// The Metal GPU with the largest total memory (the first one of equal ones).
std::optional<DeviceMemory> metal_memory()
{
    // Devices are listed only after their backends are registered, so this must precede the count.
    // The same holds in cpu_accelerator.
    load_ggml_backends_once();
    std::optional<DeviceMemory> kept;
    const std::size_t count = TESSARY_RUNTIME_FN(ggml_backend_dev_count)();
    for (std::size_t i = 0; i < count; ++i) {
        ggml_backend_dev_t device = TESSARY_RUNTIME_FN(ggml_backend_dev_get)(i);
        if (device == nullptr || TESSARY_RUNTIME_FN(ggml_backend_dev_type)(device) != GGML_BACKEND_DEVICE_TYPE_GPU) {
            continue;
        }
        const std::string registry = registry_name_of(device);
        if (!case_insensitive_contains(registry, "metal") && !case_insensitive_contains(registry, "mtl")) {
            continue;
        }
        std::size_t free = 0;
        std::size_t total = 0;
        TESSARY_RUNTIME_FN(ggml_backend_dev_memory)(device, &free, &total);
        // A device that reports neither value says nothing useful; skipping it lets the caller
        // post "unavailable" instead of 0 MiB.
        if (free == 0 && total == 0) {
            continue;
        }
        // Using >= keeps the earlier device on a tie. It also means that a total of 0 cannot
        // replace a kept device.
        if (kept && kept->total >= total) {
            continue;
        }
        // A first device with free memory but a total of 0 is recorded with total equal to free,
        // so the posted line does not show more free than total.
        kept = DeviceMemory{free, total != 0 ? total : free};
    }
    return kept;
}

std::optional<std::string> cpu_accelerator()
{
    // Order matters: "blas" is also contained in "openblas", so the general pattern must come last
    // or OpenBLAS would be reported as BLAS.
    static const std::pair<const char*, const char*> kPatterns[] = {
        {"openblas", "OpenBLAS"}, {"accelerate", "Accelerate"}, {"mkl", "MKL"}, {"blis", "BLIS"}, {"blas", "BLAS"},
    };
    load_ggml_backends_once();
    const std::size_t count = TESSARY_RUNTIME_FN(ggml_backend_dev_count)();
    for (std::size_t i = 0; i < count; ++i) {
        ggml_backend_dev_t device = TESSARY_RUNTIME_FN(ggml_backend_dev_get)(i);
        if (device == nullptr) {
            continue;
        }
        const auto type = TESSARY_RUNTIME_FN(ggml_backend_dev_type)(device);
        if (type != GGML_BACKEND_DEVICE_TYPE_CPU && type != GGML_BACKEND_DEVICE_TYPE_ACCEL) {
            continue;
        }
        const std::string texts[] = {text_or_empty(TESSARY_RUNTIME_FN(ggml_backend_dev_name)(device)),
                                     text_or_empty(TESSARY_RUNTIME_FN(ggml_backend_dev_description)(device)),
                                     registry_name_of(device)};
        // The first device with a match decides. Within a device the pattern order outranks the
        // text order, so an "openblas" in the registry name beats a plain "blas" in the device
        // name.
        for (const auto& [pattern, library] : kPatterns) {
            for (const std::string& text : texts) {
                if (case_insensitive_contains(text, pattern)) {
                    return std::string(library);
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::pair<BenchmarkBackendInfo, std::string> probe_system(const std::function<void(const QString&)>& post_line)
{
    // An empty callback is allowed: the probe then runs silently and still returns its facts.
    const auto post = [&](const QString& line) {
        if (post_line) post_line(line);
    };
    const unsigned threads = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown; the line then shows 1.
    post(QCoreApplication::translate("QObject", "CPU threads detected: %1").arg(threads > 1 ? threads : 1u));

    // The override is read twice: the raw text is shown as the user wrote it, the lower-cased one
    // is returned for comparison.
    const auto raw = Utils::getenv_utf8("TESSARY_GPU_BACKEND");
    std::string backend_override = read_env_lower("TESSARY_GPU_BACKEND");
    if (raw && !raw->empty()) {
        post(QCoreApplication::translate("QObject", "GPU backend override: %1").arg(QString::fromStdString(*raw)));
    }

    // The lines above are posted before the first runtime call, so they appear even if that call
    // throws.
    BenchmarkBackendInfo info;
    // The CUDA runtime is asked like Vulkan: a registry with a device.
    info.cuda_available = is_backend_available("CUDA");
    info.vulkan_available = is_backend_available("Vulkan");
    info.metal_available = is_backend_available("Metal");

    // The GPU backends this runtime has a device for, by name: a build and
    // a computer without one read "none", not a line about another
    // platform's backend.
    QStringList gpus;
    if (info.cuda_available) gpus << QStringLiteral("CUDA");
    if (info.vulkan_available) gpus << QStringLiteral("Vulkan");
    if (info.metal_available) gpus << QStringLiteral("Metal");
    post(QCoreApplication::translate("QObject", "GPU backends available: %1")
             .arg(gpus.isEmpty() ? QCoreApplication::translate("QObject", "none") : gpus.join(QStringLiteral(", "))));

    if (info.metal_available) {
        // Metal can be present without a device that reports memory, so the absence of a value has
        // its own line.
        if (const auto memory = metal_memory()) {
            post(QCoreApplication::translate("QObject", "GPU memory allocation (Metal): %1 free / %2 total")
                     .arg(QString::fromStdString(format_mib(memory->free)),
                          QString::fromStdString(format_mib(memory->total))));
        } else {
            post(QCoreApplication::translate("QObject", "GPU memory allocation (Metal): unavailable"));
        }
    }
    info.cpu_accelerator = cpu_accelerator();
    return {info, backend_override};
}

} // namespace SuitabilityBenchmark
