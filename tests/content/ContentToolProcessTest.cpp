#include "ExifFixtures.hpp"
#include "IsolatedTest.hpp"

#include "content/ContentToolProcess.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;
namespace t = tessary::test;

namespace {

class ContentToolProcessTest : public t::IsolatedTest {
protected:
    QString tool(const std::string& name, const std::string& script)
    {
        const fs::path bin = env().root() / "bin";
        fs::create_directories(bin);
        const fs::path path = bin / name;
        t::write_text_file(path, "#!/bin/sh\n" + script);
        ::chmod(path.c_str(), 0755);
        env().set("PATH", bin.string());
        return QString::fromStdString(path.string());
    }
};

TEST_F(ContentToolProcessTest, FindsToolsOnTheSearchPathOnly)
{
    const QString path = tool("mytool", "exit 0\n");
    EXPECT_EQ(ContentToolProcess::find_executable(QStringLiteral("mytool")), path);
    EXPECT_FALSE(ContentToolProcess::find_executable(QStringLiteral("othertool")));
    env().set("PATH", std::nullopt);
    EXPECT_FALSE(ContentToolProcess::find_executable(QStringLiteral("mytool")));
}

TEST_F(ContentToolProcessTest, OutputOnlyOnSuccessAndWithinTheCeiling)
{
    EXPECT_EQ(ContentToolProcess::run(tool("ok", "echo \"$1|$2\"\necho oops >&2\n"), {"a b", "'c'"}, 5000),
              "a b|'c'\n");
    EXPECT_FALSE(ContentToolProcess::run(tool("fails", "echo partial\nexit 2\n"), {}, 5000));
    EXPECT_FALSE(ContentToolProcess::run(tool("crashes", "kill -SEGV $$\n"), {}, 5000));
    EXPECT_FALSE(ContentToolProcess::run(QStringLiteral("/nonexistent/tool"), {}, 5000));

    // A chatty tool is drained while it runs and its output held to the ceiling.
    const auto output = ContentToolProcess::run(
        tool("chatty", "i=0\nwhile [ $i -lt 20000 ]; do echo 0123456789012345678901234567890123456789; i=$((i+1)); done\n"),
        {}, 60000, 1000);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->size(), 1000u);
}

TEST_F(ContentToolProcessTest, ToolThatOutlivesItsTimeoutIsKilledWithItsHelpers)
{
    const fs::path pid_file = env().root() / "helper.pid";
    const QString program = tool("slow", "/bin/sleep 600 &\necho $! > '" + pid_file.string() + "'\n/bin/sleep 600\n");
    EXPECT_FALSE(ContentToolProcess::run(program, {}, 200));

    // The background helper was in the tool's process group and died with it
    // (it may linger briefly as a zombie until it is reaped).
    std::ifstream in(pid_file);
    pid_t helper = 0;
    in >> helper;
    ASSERT_GT(helper, 0);
    bool gone = false;
    for (int i = 0; i < 500 && !gone; ++i) {
        std::ifstream stat("/proc/" + std::to_string(helper) + "/stat");
        std::string pid_text, name, state;
        gone = !(stat >> pid_text >> name >> state) || state == "Z";
        if (!gone) {
            ::usleep(20000);
        }
    }
    EXPECT_TRUE(gone);
}

} // namespace
