#pragma once

#include <array>
#include <string_view>

// The one list of the files that make up a runtime pack on this platform.
// The loader opens the libraries in `kLoadOrder`; the pack list generator, the
// folder check and the archive installer require every name of `kRequired`.
namespace BackendPackFiles {

inline constexpr std::string_view kGgmlBase = "libggml-base.so.0";
inline constexpr std::string_view kGgmlCpu = "libggml-cpu.so.0";
inline constexpr std::string_view kGgml = "libggml.so.0";
inline constexpr std::string_view kLlama = "libllama.so.0";
inline constexpr std::string_view kLlamaCommon = "libllama-common.so.0";
inline constexpr std::string_view kMtmd = "libmtmd.so.0";
inline constexpr std::string_view kChat = "libtsry-chat.so";

// Opened by the loader, in this order, each with RTLD_NOW | RTLD_LOCAL.
// libllama-common arrives as a dependency of the chat library.
inline constexpr std::array<std::string_view, 6> kLoadOrder{kGgmlBase, kGgmlCpu, kGgml, kLlama, kMtmd, kChat};

// Every runtime folder must hold these (and may hold nothing unlisted).
inline constexpr std::array<std::string_view, 7> kRequired{kLlama, kLlamaCommon, kGgml, kGgmlBase,
                                                           kGgmlCpu, kMtmd, kChat};

// Label of this platform in the loader's log lines.
inline constexpr std::string_view kPlatformLabel = "Linux";

// Architecture of this build in the pack list.
inline constexpr std::string_view kArchitecture = "linux-x64";

} // namespace BackendPackFiles
