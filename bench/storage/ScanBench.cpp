// Listing a large folder tree through the scanner against a bare readdir walk
// of the same tree that only collects the paths of the regular files. The
// ratio of the two shows what the scanner's rules cost per entry.
#include "storage/FileScanner.hpp"

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kTopFolders = 10;
constexpr int kSubFolders = 100;
// The product has to stay at 100,000: both benchmarks check their result against that literal and
// report it as the items of one iteration.
constexpr int kFilesPerFolder = 100; // 10 x 100 x 100 = 100,000 files

// The generated tree, made once and removed at exit.
class GeneratedTree {
public:
    GeneratedTree()
    {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array.
        char pattern[] = "/tmp/tessary-scan-bench-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        root_ = pattern;
        for (int t = 0; t < kTopFolders; ++t) {
            for (int s = 0; s < kSubFolders; ++s) {
                const std::filesystem::path folder =
                    root_ / ("top" + std::to_string(t)) / ("folder" + std::to_string(s));
                std::filesystem::create_directories(folder);
                for (int f = 0; f < kFilesPerFolder; ++f) {
                    const std::string file = (folder / ("document-" + std::to_string(f) + ".pdf")).native();
                    // The files stay empty. A failed open is passed over here and shows up later
                    // as a wrong count in the benchmarks.
                    const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY, 0644);
                    if (fd >= 0) ::close(fd);
                }
            }
        }
    }
    ~GeneratedTree() { std::filesystem::remove_all(root_); }

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

const GeneratedTree& tree()
{
    // Built on the first call and shared by both benchmarks. Each calls tree() before its timed
    // loop, so making the files doesn't count towards a result.
    static const GeneratedTree instance;
    return instance;
}

// Collects depth first. The parent's stream stays open during the recursion, so open streams grow
// with depth: three at most in this tree (root, top, folder).
void bare_walk(const std::string& folder, std::vector<std::string>& files)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        // Following these two would recurse without end or climb out of the tree. Other names with
        // a leading dot, such as .a or ..b, pass.
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        std::string path = folder + "/" + name;
        // The type comes with the entry, which spares a stat call for each one. Symbolic links
        // match neither branch and are left out.
        if (entry->d_type == DT_DIR) {
            bare_walk(path, files);
        } else if (entry->d_type == DT_REG) {
            files.push_back(std::move(path));
        }
    }
    ::closedir(dir);
}

void BM_BareReaddirWalk(benchmark::State& state)
{
    const std::string root = tree().root().native();
    for (auto _ : state) {
        std::vector<std::string> files;
        bare_walk(root, files);
        if (files.size() != 100000u) state.SkipWithError("unexpected file count");
        benchmark::DoNotOptimize(files.data());
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_BareReaddirWalk)->Unit(benchmark::kMillisecond);

void BM_FileScannerRecursiveFiles(benchmark::State& state)
{
    const std::string root = tree().root().native();
    const FileScanner scanner;
    for (auto _ : state) {
        // The result is made and freed within the iteration, so its release is timed too, as in
        // the bare walk.
        auto entries = scanner.get_directory_entries(root, FileScanOptions::Files | FileScanOptions::Recursive, {});
        if (entries.size() != 100000u) state.SkipWithError("unexpected file count");
        benchmark::DoNotOptimize(entries.data());
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_FileScannerRecursiveFiles)->Unit(benchmark::kMillisecond);

} // namespace
