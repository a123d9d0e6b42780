// A job checks for its stop file a few times for every file, between two
// steps of its work: a check made after the file appeared, in any of the
// ways a name can appear, must say stop.
#include "IsolatedTest.hpp"

#include "headless/HeadlessStopFileCheck.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {
class HeadlessStopFileCheckTest : public IsolatedTest {};
} // namespace

TEST_F(HeadlessStopFileCheckTest, ACheckAfterTheStopFileAppearedSaysStop)
{
    struct Case {
        const char* name;
        // Before the job starts, then while it runs (between two checks).
        std::function<void(const fs::path& folder)> before;
        std::function<void(const fs::path& folder)> during;
        bool stop;
    };
    const auto write = [](const fs::path& path) { std::ofstream(path) << ""; };
    const std::vector<Case> cases = {
        {"nothing", {}, {}, false},
        {"another name", {}, [&](const fs::path& f) { write(f / "job.json.stopped"); }, false},
        {"there already", [&](const fs::path& f) { write(f / "job.json.stop"); }, {}, true},
        {"created", {}, [&](const fs::path& f) { write(f / "job.json.stop"); }, true},
        {"moved in",
         [&](const fs::path& f) { write(f.parent_path() / "ready"); },
         [](const fs::path& f) { fs::rename(f.parent_path() / "ready", f / "job.json.stop"); }, true},
        {"a link to a folder", {}, [](const fs::path& f) { fs::create_directory_symlink(f.parent_path(), f / "job.json.stop"); }, true},
        {"a link whose target comes later",
         {},
         [&](const fs::path& f) {
             fs::create_symlink(f.parent_path() / "later", f / "job.json.stop");
             write(f.parent_path() / "later");
         },
         true},
        {"made, removed and made again in a new folder",
         {},
         [&](const fs::path& f) {
             fs::remove_all(f);
             fs::create_directories(f);
             write(f / "job.json.stop");
         },
         true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path folder = env().make_dir("case" + std::to_string(i)) / "jobs";
        fs::create_directories(folder);
        if (c.before) {
            c.before(folder);
        }
        HeadlessStopFileCheck check(folder / "job.json");
        const bool there_before = fs::exists(folder / "job.json.stop");
        EXPECT_EQ(check.requested(), there_before);
        if (c.during) {
            c.during(folder);
        }
        EXPECT_EQ(check.requested(), c.stop);
        EXPECT_EQ(check.requested(), c.stop) << "asked again";
    }
}
