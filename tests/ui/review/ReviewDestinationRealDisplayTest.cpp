// The review of the real program on a real X display, over files copied
// from this system (names with spaces, three READMEs from three folders,
// names that are not ASCII and names that are not valid UTF-8): what the
// review showed is what the apply did, and every file's bytes arrive once.
#include "IsolatedTest.hpp"
#include "RealDisplayProgramTest.hpp"
#include "RealDisplay.hpp"
#include "ScriptedModelEndpoint.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string digest_of(const fs::path& path)
{
    // By the path's bytes: a name that is not UTF-8 opens as it is.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

// Every regular file below the folder by its path (bytes), with its digest.
std::map<std::string, std::string> digests_below(const fs::path& folder)
{
    std::map<std::string, std::string> digests;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (item.is_regular_file()) digests[item.path().string()] = digest_of(item.path());
    }
    return digests;
}

class ReviewDestinationRealDisplayTest : public tessary::test::RealDisplayProgramTest {
protected:
    void SetUp() override
    {
        RealDisplayProgramTest::SetUp();
        fs::create_directories(pictures);
        folder = env().make_dir("Downloads");
    }

    ScriptedModelEndpoint endpoint{"Reference : System files"};
    fs::path folder;
};

} // namespace

TEST_F(ReviewDestinationRealDisplayTest, TheAppliedFilesAreWhereTheReviewSaidWithTheirOwnBytes)
{
    const auto missing = RealDisplay::missing_tools();
    ASSERT_FALSE(missing.has_value()) << "missing programs: " << missing.value_or("");
    // Three READMEs of three packages, each in a folder of its own.
    int readmes = 0;
    for (const auto& package : fs::directory_iterator("/usr/share/doc")) {
        if (readmes == 3) break;
        const fs::path readme = package.path() / "README";
        if (!fs::is_regular_file(readme)) continue;
        fs::create_directories(folder / package.path().filename());
        fs::copy_file(readme, folder / package.path().filename() / "README");
        ++readmes;
    }
    if (readmes < 3) GTEST_SKIP() << "this system has fewer than three README files in /usr/share/doc";
    const std::pair<const char*, std::string> copies[] = {
        {"/usr/share/common-licenses/GPL-3", "GNU General Public License v3.txt"},
        {"/usr/share/common-licenses/Apache-2.0", "Lizenz f\xC3\xBCr M\xC3\xBCller.txt"},
        {"/usr/share/common-licenses/BSD", "caf\xE9 notes.txt"},
        {"/usr/share/pixmaps/debian-logo.png", "photo \xFF\xFE bad.png"},
    };
    for (const auto& [source, name] : copies) {
        if (fs::is_regular_file(source)) fs::copy_file(source, folder / name);
    }
    const auto before = digests_below(folder);

    Settings settings;
    settings.load();
    endpoint.sort_with(settings, folder);
    settings.set_include_subdirectories(true);
    ASSERT_TRUE(settings.save());
    endpoint.set_answer_for([](const std::string& body) {
        return body.find("README") != std::string::npos ? std::string("Documents : Readme files")
                                                         : std::string("Reference : System files");
    });

    RealDisplay display(1600, 1000);
    ASSERT_TRUE(display.ready()) << display.error();
    QProcess program;
    display.start(program, QStringLiteral(TESSARY_EXECUTABLE), {});
    const auto window = display.wait_for_window(QStringLiteral("^Tessary$"), 30s);
    ASSERT_TRUE(window.has_value()) << program.readAll().toStdString();
    display.activate(*window);
    std::optional<unsigned long> review;
    for (int attempt = 0; attempt < 10 && !review; ++attempt) {
        if (endpoint.started_requests() == 0) {
            ASSERT_TRUE(display.click_button(QStringLiteral("Tessary"), QStringLiteral("Analyze folder")));
        }
        review = display.wait_for_window(QStringLiteral("^Review and Confirm"), 5s);
    }
    ASSERT_TRUE(review.has_value()) << "no review after Analyze";
    // The review as large as the screen, so that Destination shows whole.
    display.run(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QString::number(*review),
                                            QStringLiteral("1580"), QStringLiteral("900")});
    display.run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(*review),
                                            QStringLiteral("0"), QStringLiteral("0")});
    const auto resized = [&] {
        const auto r = display.geometry(*review);
        return r && r->width == 1580 && r->height == 900;
    };
    for (int i = 0; i < 200 && !resized(); ++i) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(resized()) << "the review kept its size";
    ASSERT_TRUE(display.click_button(QStringLiteral("Review and Confirm"), QStringLiteral("Apply changes")))
        << "no Apply button taking input";
    display.capture(pictures / "1-review.png");
    // The category as the review shows it in this language (the model's
    // "Docs" may read "Documents").
    const auto readme_folder = [&] {
        std::error_code ec;
        for (const auto& item : fs::recursive_directory_iterator(folder, ec)) {
            if (item.is_directory() && item.path().filename() == "Readme files") return item.path();
        }
        return fs::path();
    };
    const auto applied = [&] { return !readme_folder().empty() && fs::exists(readme_folder() / "README (2)"); };
    // The apply has ended when the review offers to close.
    EXPECT_TRUE(display.widgets().wait_for(QStringLiteral("Review and Confirm"), QStringLiteral("push button"),
                                           QStringLiteral("Close")))
        << "the apply did not end";
    display.capture(pictures / "2-applied.png");
    ASSERT_TRUE(applied()) << "the apply did not give the third README its number";
    display.key(QStringLiteral("Escape"));
    display.wait_for_no_window(QStringLiteral("^Review and Confirm"), 10s);
    display.activate(*window);
    display.key(QStringLiteral("ctrl+q"));
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished(3000);
    }

    // Every file's bytes once, the three READMEs numbered in one folder, the
    // names that are not UTF-8 byte for byte in theirs.
    const auto after = digests_below(folder);
    std::multiset<std::string> sums_before;
    std::multiset<std::string> sums_after;
    for (const auto& [path, sum] : before) sums_before.insert(sum);
    for (const auto& [path, sum] : after) sums_after.insert(sum);
    EXPECT_EQ(sums_after, sums_before);
    for (const char* name : {"README", "README (1)", "README (2)"}) {
        EXPECT_TRUE(fs::is_regular_file(readme_folder() / name)) << name;
    }
    const fs::path reference = folder / "Reference" / "System files";
    for (const auto& [source, name] : copies) {
        if (fs::is_regular_file(source)) {
            EXPECT_EQ(digest_of(reference / name), digest_of(source)) << name;
        }
    }
}
