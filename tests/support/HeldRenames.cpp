#include "HeldRenames.hpp"

#include "storage/StorageTestHooks.hpp"

#include <thread>

HeldRenames::HeldRenames(const std::atomic<std::uint64_t>& turns, std::chrono::seconds watchdog)
{
    StorageTestHooks::set_before_rename([this, &turns, watchdog](const std::filesystem::path&,
                                                                  const std::filesystem::path&) {
        if (!holding_.load()) return;
        const auto seen = turns.load();
        const auto until = std::chrono::steady_clock::now() + watchdog;
        while (turns.load() == seen) {
            if (std::chrono::steady_clock::now() >= until) {
                ++waited_for_;
                holding_ = false;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ++let_go_;
    });
}

HeldRenames::~HeldRenames()
{
    StorageTestHooks::set_before_rename({});
}
