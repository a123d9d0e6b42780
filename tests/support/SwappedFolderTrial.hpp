#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace tessary::test {

// Exchanges a real folder with a link to a folder elsewhere, over and over
// (renameat2 with RENAME_EXCHANGE) from a thread of its own, as a hostile
// local process racing an apply would: at any moment the folder's name is
// the folder or the link, and the real folder lies inside its parent under
// one of the two names.
class FolderSwapper {
public:
    // The link, ".swap-<name>" beside folder, leads to elsewhere.
    FolderSwapper(std::filesystem::path folder, const std::filesystem::path& elsewhere);
    ~FolderSwapper();
    FolderSwapper(const FolderSwapper&) = delete;
    FolderSwapper& operator=(const FolderSwapper&) = delete;

    // Returns once the first exchange has been made.
    void start();
    // Stops and leaves the real folder under its own name again; the
    // number of exchanges made since start.
    std::size_t stop();

private:
    std::filesystem::path folder_;
    std::filesystem::path link_;
    std::atomic<bool> running_{false};
    std::atomic<std::size_t> exchanges_{0};
    std::thread thread_;
};

// A folder sorted in place while its category folder Fonts/ is swapped for
// a link to a folder outside: kFiles sources in in/, each going to
// in/Fonts/<subcategory>/ under its own name.
struct SwappedFolderTrial {
    static constexpr int kFiles = 3000;

    std::filesystem::path root;

    std::filesystem::path in() const { return root / "in"; }
    std::filesystem::path fonts() const { return in() / "Fonts"; }
    std::filesystem::path outside() const { return root / "outside"; }
    std::filesystem::path undo() const { return root / "undo"; }
    static std::string name_of(int i);
    static std::string subcategory_of(int i);
    static std::string content_of(int i);
    std::filesystem::path source(int i) const;
    std::filesystem::path destination(int i) const;

    // The sources, an empty Fonts/ and the empty folder outside.
    void prepare() const;
    // Whatever lies outside, and every file not found exactly once, with its
    // content, below in/ (links not followed). One text per problem.
    std::vector<std::string> containment_problems() const;
    // The moves a saved undo plan lists whose destination does not hold the
    // file (empty when the plan is gone). One text per problem.
    std::vector<std::string> plan_problems(const std::filesystem::path& plan) const;
};

} // namespace tessary::test
