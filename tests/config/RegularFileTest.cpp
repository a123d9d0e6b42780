/*
 * Checks that a file is opened for reading only if it is a regular file reached without a final
 * symbolic link. One file is read through the handle at several offsets and again after a rename;
 * then links, a pipe, a folder and a missing name must each be refused with a definite errno
 * value.
 */
#include "IsolatedTest.hpp"

#include "config/RegularFile.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class RegularFileTest : public tessary::test::IsolatedTest {};

TEST_F(RegularFileTest, OpensOnlyARegularFileAndNeverFollowsALink)
{
    const fs::path dir = env().make_dir("folder");
    std::ofstream(dir / "plain.txt", std::ios::binary) << "0123456789";
    fs::create_symlink(dir / "plain.txt", dir / "link.txt");
    fs::create_symlink(dir / "missing.txt", dir / "dangling.txt");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);

    const RegularFile plain = RegularFile::open(dir / "plain.txt");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain.size(), 10u);
    EXPECT_EQ(plain.read_at(3, 4), "3456");
    // Reads are cut at the end of the file: from offset 8 of 10 bytes, a request for 100 yields
    // the last two, and an offset past the end yields an empty string instead of an error.
    EXPECT_EQ(plain.read_at(8, 100), "89");
    EXPECT_EQ(plain.read_at(20, 4), "");
    // The descriptor path reads the same file, also after the name is gone.
    fs::rename(dir / "plain.txt", dir / "renamed.txt");
    std::string through;
    std::ifstream(plain.descriptor_path()) >> through;
    EXPECT_EQ(through, "0123456789");
    EXPECT_TRUE(RegularFile::is_regular(dir / "renamed.txt"));

    struct Case {
        const char* name;
        int error;
    };
    // A link fails with ELOOP whether or not its target exists. The empty name joins to the folder
    // itself, so that case covers directories.
    for (const Case& c : {Case{"link.txt", ELOOP}, Case{"dangling.txt", ELOOP}, Case{"pipe", EINVAL},
                          Case{"", EINVAL}, Case{"missing", ENOENT}}) {
        const RegularFile file = RegularFile::open(dir / c.name); // the pipe does not block
        EXPECT_FALSE(file) << c.name;
        EXPECT_EQ(file.error(), c.error) << c.name;
        EXPECT_TRUE(file.descriptor_path().empty()) << c.name;
        EXPECT_FALSE(RegularFile::is_regular(dir / c.name)) << c.name;
    }
}

} // namespace
