// A second process for the analysis lock tests.
//   analysis_lock_holder hold <runtime_dir>
//       takes the lock (owner "headless"), prints "LOCKED <pid>" or
//       "FAILED <reason>", then holds it until a line arrives on standard input
//       (or standard input closes), releases, prints "RELEASED" and exits.
//   analysis_lock_holder probe <runtime_dir>
//       prints "PROBING", asks is_locked as fast as it can until a line arrives
//       on standard input (or it closes), then prints
//       "PROBED <probes> <times it saw the lock held>".
#include "analysis/AnalysisRuntimeLock.hpp"

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s hold|probe <runtime_dir>\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const AnalysisRuntimeLock lock{std::filesystem::path(argv[2])};

    if (mode == "hold") {
        AnalysisRuntimeLock::Metadata metadata;
        metadata.owner = AnalysisRuntimeLock::Owner::Headless;
        metadata.job_id = "job-42";
        metadata.description = "Holding the lock for a test";
        std::string error;
        auto lease = lock.try_acquire(metadata, &error);
        if (!lease) {
            std::printf("FAILED %s\n", error.c_str());
            std::fflush(stdout);
            return 1;
        }
        std::printf("LOCKED %lld\n", static_cast<long long>(lease->metadata().pid));
        std::fflush(stdout);
        std::string line;
        std::getline(std::cin, line);
        lease->release();
        std::printf("RELEASED\n");
        std::fflush(stdout);
        return 0;
    }
    if (mode == "probe") {
        std::printf("PROBING\n");
        std::fflush(stdout);
        long probes = 0;
        long held = 0;
        for (;;) {
            pollfd input{STDIN_FILENO, POLLIN, 0};
            if (::poll(&input, 1, 0) != 0) break;
            if (lock.is_locked()) ++held;
            ++probes;
        }
        std::printf("PROBED %ld %ld\n", probes, held);
        std::fflush(stdout);
        return 0;
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}
