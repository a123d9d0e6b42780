#pragma once

// What the local client reports to its host about its backend
// (`LocalLLMClient::Status`).
enum class LocalLLMClientStatus : int {
    // The GPU has too little memory; the run continues on the CPU.
    GpuMemoryTooLow = 0,
    // The GPU backend failed; the client continues on the CPU.
    GpuBackendFailed = 1,
};
