// Moving 10,000 files within one file system through the local provider
// against bare exclusive renames of the same files. Each iteration moves the
// whole set from one folder to the other; the next moves it back.
#include "storage/LocalFsProvider.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kFiles = 10000;

// Entry i of both lists names the same file, once in each folder, so a pass can move from[i] to
// to[i]. The paths are built as native strings up front, which keeps string work out of the timed
// loops.
class MoveSet {
public:
    MoveSet()
    {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array,
        // and the root is taken from it afterwards.
        char pattern[] = "/tmp/tessary-move-bench-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        root_ = pattern;
        std::filesystem::create_directories(root_ / "a");
        std::filesystem::create_directories(root_ / "b");
        for (int i = 0; i < kFiles; ++i) {
            const std::string name = "file-" + std::to_string(i) + ".txt";
            a_.push_back((root_ / "a" / name).native());
            b_.push_back((root_ / "b" / name).native());
            const int fd = ::open(a_.back().c_str(), O_CREAT | O_WRONLY, 0644);
            if (fd >= 0) {
                if (::write(fd, "content", 7) != 7) std::abort();
                ::close(fd);
            }
        }
    }
    ~MoveSet() { std::filesystem::remove_all(root_); }

    // Where the files are now, and where the next pass takes them.
    const std::vector<std::string>& from() const { return in_a_ ? a_ : b_; }
    const std::vector<std::string>& to() const { return in_a_ ? b_ : a_; }
    // Call it only after a full pass: it swaps the direction for the whole set, not per file.
    void flip() { in_a_ = !in_a_; }

private:
    std::filesystem::path root_;
    std::vector<std::string> a_;
    std::vector<std::string> b_;
    bool in_a_ = true;
};

void BM_BareRenameat2(benchmark::State& state)
{
    MoveSet set;
    for (auto _ : state) {
        // Fetched anew in each pass, because flip() changes which list each call returns.
        const auto& from = set.from();
        const auto& to = set.to();
        for (int i = 0; i < kFiles; ++i) {
            // With RENAME_NOREPLACE the rename fails if the target exists, instead of overwriting
            // it.
            if (::renameat2(AT_FDCWD, from[i].c_str(), AT_FDCWD, to[i].c_str(), RENAME_NOREPLACE) != 0) {
                state.SkipWithError("rename failed");
            }
        }
        set.flip();
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_BareRenameat2)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LocalFsProviderMove(benchmark::State& state)
{
    // A set of its own, so this bench also starts with the files in the first folder.
    MoveSet set;
    const LocalFsProvider provider;
    for (auto _ : state) {
        const auto& from = set.from();
        const auto& to = set.to();
        for (int i = 0; i < kFiles; ++i) {
            if (!provider.move_entry(from[i], to[i]).success) state.SkipWithError("move failed");
        }
        set.flip();
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
// The same 20 passes as the bare renames, so both benches do equal work.
BENCHMARK(BM_LocalFsProviderMove)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
