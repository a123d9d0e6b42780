#pragma once

#include "IsolatedEnvironment.hpp"

#include <QTemporaryDir>

#include <cstddef>
#include <filesystem>
#include <memory>

namespace tessary::test {

// A small folder whose disk can be filled up, for tests of what the program
// does when a write runs out of space. As root (where mounting is allowed) a
// tmpfs of the given size is mounted there, open to every user, and fill()
// takes its free space with a filler file, so writes fail with ENOSPC as on a
// real full disk. Where nothing can be mounted, fill() makes every write of
// AtomicFileWriter below the folder fail with ENOSPC instead.
//
// A child started by run_unprivileged (below) takes over its parent's mount:
// the parent passes the folder in TESSARY_TEST_FULL_FS.
class FullFileSystem {
public:
    explicit FullFileSystem(std::size_t bytes = 4u << 20);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    const std::filesystem::path& root() const { return root_; }
    bool mounted() const { return mounted_; }

    void fill();
    void release();

private:
    std::unique_ptr<QTemporaryDir> holder_;
    std::filesystem::path root_;
    bool mounted_ = false;
    bool owns_mount_ = false;
    std::unique_ptr<ScopedEnvVar> handed_on_;
};

// What a normal user may not do (write a read-only file, create a file in a
// read-only folder) a root process still can, so such tests mean nothing as
// root. Call first in the test body: as root it runs this very test again in
// a child process that switches to the user "nobody" before main, reports a
// failing child as a failure here, and returns true (the body then returns);
// in that child, or in any process that is not root, it returns false and
// the body runs.
bool run_unprivileged();

} // namespace tessary::test
