#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace tessary::test {

// A chain of folders below a root, so deep that the path of the last one is
// longer than the system takes in one call. It is made, filled and removed
// one name at a time (the path calls of the standard library refuse it),
// and removed whole, with whatever was put into it, when it goes.
class LongPathTree {
public:
    // Folders with names of 200 bytes under root until the deepest one's
    // path is at least `length` bytes long.
    LongPathTree(std::filesystem::path root, std::size_t length);
    ~LongPathTree();
    LongPathTree(const LongPathTree&) = delete;
    LongPathTree& operator=(const LongPathTree&) = delete;

    // The deepest folder's path, as text the system cannot open in one call.
    const std::string& deepest() const { return deepest_; }
    // A file of that content in the deepest folder; its full path.
    std::string write_file(const std::string& name, const std::string& content) const;
    // Whether a file of that name is still in the deepest folder.
    bool holds(const std::string& name) const;

private:
    // The deepest folder, opened by its names from the root (or -1).
    int open_deepest() const;

    std::filesystem::path root_;
    std::vector<std::string> names_;
    std::string deepest_;
};

} // namespace tessary::test
