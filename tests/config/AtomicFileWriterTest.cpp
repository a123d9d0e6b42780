#include "FullFileSystem.hpp"
#include "IsolatedTest.hpp"

#include "config/AtomicFileWriter.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

std::string read_all(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_plain(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::size_t entries_in(const fs::path& folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

mode_t mode_of(const fs::path& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

class AtomicFileWriterTest : public IsolatedTest {};

} // namespace

// The fault the writer exists for: on a full disk the old bytes stay, no
// temporary file is left behind, and the reason is the disk's.
TEST_F(AtomicFileWriterTest, AFullDiskKeepsTheOldBytes)
{
    FullFileSystem disk;
    const fs::path target = disk.root() / "state.json";
    write_plain(target, "old content\n");
    disk.fill();

    std::string error;
    EXPECT_FALSE(AtomicFileWriter::write(target, std::string(20000, 'n'), &error));
    EXPECT_EQ(error, "No space left on device");
    EXPECT_EQ(read_all(target), "old content\n");
    EXPECT_EQ(entries_in(disk.root()), disk.mounted() ? 2u : 1u); // the target (and the filler)

    disk.release();
    EXPECT_TRUE(AtomicFileWriter::write(target, std::string("new\n"), &error)) << error;
    EXPECT_EQ(read_all(target), "new\n");
    EXPECT_EQ(entries_in(disk.root()), 1u);
}

TEST_F(AtomicFileWriterTest, ModesLinksAndFoldersAsTarget)
{
    const fs::path folder = env().make_dir("files");
    std::string error;

    const fs::path secret = folder / "secret.ini";
    AtomicFileWriter::Options owner_only;
    owner_only.owner_only = true;
    ASSERT_TRUE(AtomicFileWriter::write(secret, std::string("key"), owner_only, &error)) << error;
    EXPECT_EQ(mode_of(secret), 0600u);

    const fs::path shared = folder / "shared.json";
    write_plain(shared, "1");
    fs::permissions(shared, fs::perms(0640));
    ASSERT_TRUE(AtomicFileWriter::write(shared, std::string("2"), &error)) << error;
    EXPECT_EQ(mode_of(shared), 0640u); // the replaced file's mode stays
    EXPECT_EQ(read_all(shared), "2");

    // A link stays a link; the file it names gets the content.
    const fs::path real = folder / "real.ini";
    write_plain(real, "old");
    const fs::path link = folder / "link.ini";
    fs::create_symlink("real.ini", link);
    ASSERT_TRUE(AtomicFileWriter::write(link, std::string("through the link"), &error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read_all(real), "through the link");

    const fs::path directory = folder / "config.ini";
    fs::create_directory(directory);
    EXPECT_FALSE(AtomicFileWriter::write(directory, std::string("x"), &error));
    EXPECT_EQ(error, "Is a directory");
    EXPECT_FALSE(AtomicFileWriter::write(folder / "missing" / "x.ini", std::string("x"), &error));
    EXPECT_EQ(error, "No such file or directory");
}

// As a normal user: a file made read-only is not replaced even though its
// folder would allow the rename.
TEST_F(AtomicFileWriterTest, AReadOnlyFileStaysAsItIs)
{
    if (run_unprivileged()) return;
    const fs::path target = env().make_dir("files") / "config.ini";
    write_plain(target, "kept");
    fs::permissions(target, fs::perms(0400));
    std::string error;
    EXPECT_FALSE(AtomicFileWriter::write(target, std::string("replaced"), &error));
    EXPECT_EQ(error, "Permission denied");
    EXPECT_EQ(read_all(target), "kept");
}
