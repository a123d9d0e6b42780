// The review and the history of the real program on a real X display, in a
// German window, with folder names in Arabic, Hebrew, Persian and Thai and
// file names that hold joiners: the pictures show what a user reads, and
// the files land in folders spelled as the model spelled them.
#include "IsolatedTest.hpp"
#include "RealDisplayProgramTest.hpp"
#include "RealDisplay.hpp"
#include "ScriptedModelEndpoint.hpp"
#include "SeparatedNames.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// One file and the answer the model is scripted to give for it. The answer has to be the category
// and the subcategory joined by " : ", because the model reads one and the last loop of the test
// builds the expected path from the other two.
struct Named {
    const char* file;
    const char* answer; // "category : subcategory"
    const char* category;
    const char* subcategory;
};

// Two levels in each right-to-left script, one in Thai, and names that
// need their joiners: a Persian plural (ZWNJ), a Sinhala conjunct (ZWJ
// after the virama) and an emoji family.
const Named kNamed[] = {
    {"Apple.txt", "مستندات : ملاحظات", "مستندات", "ملاحظات"},
    {"חשבונית 2024.txt", "מסמכים : חשבוניות", "מסמכים", "חשבוניות"},
    {"نامه‌ها.txt", "اسناد : یادداشت‌ها", "اسناد", "یادداشت‌ها"},
    {"ශ්‍රී ලංකා.txt", "ලේඛන : ශ්‍රව්‍ය", "ලේඛන", "ශ්‍රව්‍ය"},
    {"👨‍👩‍👧 family.txt", "เอกสาร : บันทึก", "เอกสาร", "บันทึก"},
};

class ReviewScriptsRealDisplayTest : public RealDisplayProgramTest {
protected:
    void SetUp() override
    {
        // The base goes first: the pictures folder and env() used below come from it.
        RealDisplayProgramTest::SetUp();
        fs::create_directories(pictures);
        folder = env().make_dir("mixed_de");
    }

    // Answers this only until the test sets a lookup by file name, which falls back to the same
    // words.
    ScriptedModelEndpoint endpoint{"Other : Other"};
    fs::path folder;
};

} // namespace

TEST_F(ReviewScriptsRealDisplayTest, RightToLeftFoldersAndJoinedNamesShowAndLandAsWritten)
{
    const auto missing = RealDisplay::missing_tools();
    ASSERT_FALSE(missing.has_value()) << "missing programs: " << missing.value_or("");
    // Each file holds its own name. They have to exist before the program is told to analyze the
    // folder.
    for (const Named& named : kNamed) std::ofstream(folder / named.file) << named.file << '\n';

    Settings settings;
    settings.load();
    // The program runs as a process of its own, so the folder, the endpoint and the language are
    // written to the stored settings before it starts. The German button and window titles below
    // depend on this save.
    endpoint.sort_with(settings, folder);
    settings.set_language(Language::German);
    settings.set_use_subcategories(true);
    ASSERT_TRUE(settings.save());
    // The name is looked for in the request byte for byte. A name that arrives changed, say
    // without its joiner, gets "Other : Other", its file lands elsewhere and the last loop reports
    // it.
    endpoint.set_answer_for([](const std::string& body) {
        for (const Named& named : kNamed) {
            if (body.find(named.file) != std::string::npos) return std::string(named.answer);
        }
        return std::string("Other : Other");
    });

    RealDisplay display(1600, 1000);
    ASSERT_TRUE(display.ready()) << display.error();
    QProcess program;
    display.start(program, QStringLiteral(TESSARY_EXECUTABLE), {});
    const auto window = display.wait_for_window(QStringLiteral("^Tessary$"), 30s);
    ASSERT_TRUE(window.has_value()) << program.readAll().toStdString();
    display.activate(*window);
    std::optional<unsigned long> review;
    // Up to ten rounds of 5 s each. The button is pressed again only while no request has reached
    // the endpoint, so a click that was lost is repeated, but an analysis under way is just waited
    // for.
    for (int attempt = 0; attempt < 10 && !review; ++attempt) {
        if (endpoint.started_requests() == 0) {
            ASSERT_TRUE(display.click_button(QStringLiteral("Tessary"), QStringLiteral("Ordner analysieren")));
        }
        review = display.wait_for_window(QStringLiteral("^Prüfen und bestätigen"), 5s);
    }
    ASSERT_TRUE(review.has_value()) << "no review after Analyze";
    display.run(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QString::number(*review),
                                            QStringLiteral("1580"), QStringLiteral("900")});
    display.run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(*review),
                                            QStringLiteral("0"), QStringLiteral("0")});
    const auto resized = [&] {
        const auto r = display.geometry(*review);
        return r && r->width == 1580 && r->height == 900;
    };
    // The size request returns before the window has changed, so its geometry is polled, for at
    // most 200 x 50 ms = 10 s.
    for (int i = 0; i < 200 && !resized(); ++i) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(resized()) << "the review kept its size";
    ASSERT_TRUE(display.click_button(QStringLiteral("Prüfen und bestätigen"), QStringLiteral("Änderungen anwenden")))
        << "no Apply button taking input";
    // The Close button marks the end of the apply. This is an EXPECT, so a failure still leaves a
    // picture to look at.
    EXPECT_TRUE(display.widgets().wait_for(QStringLiteral("Prüfen und bestätigen"), QStringLiteral("push button"),
                                           QStringLiteral("Schließen")))
        << "the apply did not end";
    display.capture(pictures / "1-review-applied.png");
    display.key(QStringLiteral("Escape"));
    display.wait_for_no_window(QStringLiteral("^Prüfen und bestätigen"), 10s);

    QProcess second;
    // Started while the first program still runs: this process should end by itself and the
    // history should open all the same.
    display.start(second, QStringLiteral(TESSARY_EXECUTABLE), {QStringLiteral("--show-review-history")});
    EXPECT_TRUE(second.waitForFinished(20000)) << "the second start did not hand over and end";
    const auto history = display.wait_for_window(QStringLiteral("^Verlauf der Umbenennungen"), 30s);
    ASSERT_TRUE(history.has_value()) << "the history did not open";
    display.run(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QString::number(*history),
                                            QStringLiteral("1580"), QStringLiteral("500")});
    display.run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(*history),
                                            QStringLiteral("0"), QStringLiteral("0")});
    const auto history_resized = [&] {
        const auto r = display.geometry(*history);
        return r && r->width == 1580 && r->height == 500;
    };
    for (int i = 0; i < 200 && !history_resized(); ++i) std::this_thread::sleep_for(50ms);
    // The Persian category and its subcategory are painted in their order:
    // the category, half as wide, lies left of the separator.
    const auto persian = display.widgets().wait_for(QStringLiteral("Verlauf der Umbenennungen"),
                                                    QStringLiteral("cell"),
                                                    QStringLiteral("اسناد / یادداشت‌ها"), false, 20s);
    ASSERT_TRUE(persian.has_value()) << "no Category cell for the Persian labels";
    display.capture(pictures / "2-history.png");
    // The cell's rectangle is used on the picture as it is, so both must count from the same
    // corner. It is drawn in by one pixel at the sides and two above and below, so a cell of 100 x
    // 30 is searched as 98 x 26 without its edges.
    const QImage picture(QString::fromStdString((pictures / "2-history.png").string()));
    const auto names = separated_names(
        picture, QRect(persian->x + 1, persian->y + 2, persian->width - 2, persian->height - 4));
    ASSERT_TRUE(names.has_value()) << "no names in the Persian Category cell";
    EXPECT_LT(names->left_width, names->right_width) << "the subcategory was painted first";
    display.key(QStringLiteral("Escape"));
    display.wait_for_no_window(QStringLiteral("^Verlauf der Umbenennungen"), 10s);
    // With the history closed, the main window needs the focus back, or Ctrl+Q would not reach it.
    display.activate(*window);
    display.key(QStringLiteral("ctrl+q"));
    // A program that does not quit within 20 s is killed, so it does not outlive the test.
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished(3000);
    }

    // Each file in the folders the model named, spelled as it spelled them,
    // joiners and all.
    for (const Named& named : kNamed) {
        // Checked once the program has ended. A folder spelled without its joiner is another path
        // here and fails, and each file is reported on its own.
        EXPECT_TRUE(fs::is_regular_file(folder / named.category / named.subcategory / named.file))
            << named.category << "/" << named.subcategory << "/" << named.file;
    }
}
