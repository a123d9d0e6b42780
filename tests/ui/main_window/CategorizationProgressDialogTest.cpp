#include "ui/main_window/CategorizationProgressDialog.hpp"
#include "ui/main_window/MainAppProgressController.hpp"

#include "ColourContrast.hpp"
#include "WaitFor.hpp"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGlyphRun>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Stage = AnalysisProgressStageId;

FileEntry file(const std::string& name, FileType type = FileType::File)
{
    return FileEntry{"/data/" + name, name, type};
}

QString cell(CategorizationProgressDialog& dialog, int row, int column)
{
    const QTableWidgetItem* item = dialog.table()->item(row, column);
    return item != nullptr ? item->text() : QString();
}

QString header(CategorizationProgressDialog& dialog, int column)
{
    return dialog.table()->horizontalHeaderItem(column)->text();
}

const QString kPending = QString::fromUtf8("\u25CB Pending");

TEST(CategorizationProgressDialogTest, PlansGiveOneRowPerItemKeyAndOneColumnPerStage)
{
    CategorizationProgressDialog dialog(nullptr, nullptr, false);
    // One file in two stages, a stage listed twice, a file and a folder of one path.
    dialog.configure_stages({{Stage::ImageAnalysis, {file("a.txt")}},
                             {Stage::FindingDestinations, {file("a.txt"), file("b", FileType::Directory)}},
                             {Stage::ImageAnalysis, {file("b", FileType::File)}}});
    ASSERT_EQ(dialog.table()->rowCount(), 3);
    ASSERT_EQ(dialog.table()->columnCount(), 4);
    EXPECT_EQ(header(dialog, 2), "Image analysis");
    EXPECT_EQ(header(dialog, 3), "Finding destinations");
    EXPECT_EQ(cell(dialog, 0, 2), kPending);
    EXPECT_EQ(cell(dialog, 0, 3), kPending);
    EXPECT_EQ(cell(dialog, 1, 1), "Directory");
    EXPECT_EQ(cell(dialog, 1, 2), QString::fromUtf8("\u2014"));
    EXPECT_EQ(cell(dialog, 2, 1), "File");
    EXPECT_EQ(cell(dialog, 2, 2), kPending);
    EXPECT_EQ(cell(dialog, 2, 3), QString::fromUtf8("\u2014"));
    EXPECT_EQ(dialog.current_stage(), Stage::ImageAnalysis);
    EXPECT_TRUE(dialog.stage_list()->text().contains("<b>Stage 1: Image analysis</b>"));
}

// The last stage is named after what it does: into an existing tree it
// finds a destination folder, into generated folders it chooses categories.
TEST(CategorizationProgressDialogTest, TheLastStageIsNamedAfterTheSortingMode)
{
    const struct {
        SortingMode mode;
        const char* name;
    } cases[] = {{SortingMode::ExistingFolderTree, "Finding destinations"},
                 {SortingMode::GeneratedCategories, "Choosing categories"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CategorizationProgressDialog dialog(nullptr, nullptr, false);
        dialog.set_sorting_mode(c.mode);
        dialog.configure_stages({{Stage::FindingDestinations, {file("a.txt")}}});
        EXPECT_EQ(header(dialog, 2), c.name);
        EXPECT_TRUE(dialog.stage_list()->text().contains(QStringLiteral("Stage 1: ") + c.name));
    }
    // Told after the plan, the headers follow.
    CategorizationProgressDialog dialog(nullptr, nullptr, false);
    dialog.configure_stages({{Stage::FindingDestinations, {file("a.txt")}}});
    dialog.set_sorting_mode(SortingMode::GeneratedCategories);
    EXPECT_EQ(header(dialog, 2), "Choosing categories");
}

TEST(CategorizationProgressDialogTest, TheSummaryCountsTheActiveStage)
{
    CategorizationProgressDialog dialog(nullptr, nullptr, false);
    std::vector<FileEntry> entries;
    for (int i = 0; i < 10; ++i) entries.push_back(file("f" + std::to_string(i) + ".txt"));
    dialog.configure_stages({{Stage::DocumentAnalysis, entries}, {Stage::FindingDestinations, entries}});
    EXPECT_EQ(dialog.summary()->text(), "Processed 0/10  |  In progress: 0  |  Pending: 10");
    for (int i = 0; i < 4; ++i) dialog.mark_stage_item_completed(Stage::DocumentAnalysis, entries[i]);
    dialog.mark_stage_item_skipped(Stage::DocumentAnalysis, entries[4]);
    dialog.mark_stage_item_in_progress(Stage::DocumentAnalysis, entries[5]);
    // Another stage's marks do not count for the active one.
    dialog.mark_stage_item_completed(Stage::FindingDestinations, entries[9]);
    EXPECT_EQ(dialog.summary()->text(), "Processed 5/10  |  In progress: 1  |  Pending: 4");
    EXPECT_EQ(cell(dialog, 4, 2), "! Skipped");
    EXPECT_EQ(cell(dialog, 0, 2), QString::fromUtf8("\u2713 Complete"));
    EXPECT_TRUE(cell(dialog, 5, 2).endsWith(" In progress"));
    dialog.set_active_stage(Stage::FindingDestinations);
    EXPECT_EQ(dialog.summary()->text(), "Processed 1/10  |  In progress: 0  |  Pending: 9");
    // Completing an item twice changes nothing.
    dialog.mark_stage_item_completed(Stage::FindingDestinations, entries[9]);
    EXPECT_EQ(dialog.summary()->text(), "Processed 1/10  |  In progress: 0  |  Pending: 9");
}

TEST(CategorizationProgressDialogTest, AFailedItemIsMarkedAndCountedAsFailed)
{
    CategorizationProgressDialog dialog(nullptr, nullptr, false);
    const std::vector<FileEntry> entries{file("a.txt"), file("b.txt"), file("c.txt")};
    dialog.configure_stages({{Stage::FindingDestinations, entries}});
    dialog.mark_stage_item_completed(Stage::FindingDestinations, entries[0]);
    EXPECT_EQ(dialog.summary()->text(), "Processed 1/3  |  In progress: 0  |  Pending: 2");
    dialog.mark_stage_item_failed(Stage::FindingDestinations, entries[1]);
    EXPECT_EQ(cell(dialog, 1, 2), QString::fromUtf8("\u2717 Failed"));
    EXPECT_EQ(dialog.table()->item(1, 2)->foreground().color(), QColor("#d64545"));
    EXPECT_EQ(dialog.summary()->text(), "Processed 2/3  |  In progress: 0  |  Pending: 1  |  Failed: 1");
    EXPECT_EQ(dialog.summary()->accessibleName(), dialog.summary()->text());
    // A later success of the same item takes the failure back out of the count.
    dialog.mark_stage_item_completed(Stage::FindingDestinations, entries[1]);
    EXPECT_EQ(dialog.summary()->text(), "Processed 2/3  |  In progress: 0  |  Pending: 1");
}

TEST(CategorizationProgressDialogTest, UnplannedStagesItemsAndReplacedListsFollowTheRules)
{
    CategorizationProgressDialog dialog(nullptr, nullptr, false);
    EXPECT_EQ(dialog.summary()->text(), "Processed 0/0  |  In progress: 0  |  Pending: 0");
    // A mark of a stage never planned enables it, adds its column and makes it active.
    dialog.mark_stage_item_in_progress(Stage::DocumentAnalysis, file("new.pdf"));
    ASSERT_EQ(dialog.table()->columnCount(), 3);
    EXPECT_EQ(header(dialog, 2), "Document analysis");
    EXPECT_EQ(dialog.current_stage(), Stage::DocumentAnalysis);
    EXPECT_EQ(cell(dialog, 0, 1), "Document");
    EXPECT_TRUE(dialog.spinner_running());
    dialog.mark_stage_item_completed(Stage::DocumentAnalysis, file("new.pdf"));
    EXPECT_FALSE(dialog.spinner_running());

    dialog.set_stage_items(Stage::FindingDestinations, {file("new.pdf"), file("other.txt")});
    dialog.set_stage_items(Stage::FindingDestinations, {file("other.txt")});
    EXPECT_EQ(cell(dialog, 0, 3), QString::fromUtf8("\u2014"));
    EXPECT_EQ(cell(dialog, 0, 2), QString::fromUtf8("\u2713 Complete"));
    EXPECT_EQ(cell(dialog, 1, 3), kPending);
    EXPECT_EQ(cell(dialog, 1, 2), QString::fromUtf8("\u2014"));
}

TEST(CategorizationProgressDialogTest, ALanguageChangeRetitlesTheDialog)
{
    CategorizationProgressDialog dialog(nullptr, nullptr, false);
    dialog.configure_stages({{Stage::ImageAnalysis, {file("a.png")}}});
    EXPECT_EQ(dialog.windowTitle(), "Analyzing Files");
    dialog.setWindowTitle("changed");
    dialog.table()->horizontalHeaderItem(2)->setText("changed");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    EXPECT_EQ(dialog.windowTitle(), "Analyzing Files");
    EXPECT_EQ(header(dialog, 2), "Image analysis");
}

// Stop has a mnemonic (Alt+S), and a screen reader hears its name without
// the marker.
TEST(CategorizationProgressDialogTest, StopHasAMnemonicAndAPlainName)
{
    CategorizationProgressDialog dialog(nullptr, nullptr, false);
    EXPECT_EQ(QKeySequence::mnemonic(dialog.stop()->text()), QKeySequence(Qt::ALT | Qt::Key_S));
    EXPECT_EQ(dialog.stop()->accessibleName(), "Stop Analysis");
}

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A run waits for each state it reports, and the window turns its event
// loop once per state: every state and log line painted on its own turn
// held a run of fast items to one whole repaint per item. The changes of a
// frame are painted together: at most one paint per frame that passed
// (a bound that grows as a slow machine takes longer), and what is
// shown in the end is every state and line.
TEST(CategorizationProgressDialogTest, StatesAndLogLinesArePaintedOncePerFrameNotOncePerChange)
{
    CategorizationProgressDialog dialog(nullptr, nullptr, false);
    std::vector<FileEntry> entries;
    for (int i = 0; i < 400; ++i) entries.push_back(file("note" + std::to_string(i) + ".txt"));
    dialog.configure_stages({{Stage::FindingDestinations, entries}});
    dialog.show();
    QTableWidget* table = dialog.table();
    QPlainTextEdit* log = dialog.log();
    for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();

    PaintCounter counter;
    table->viewport()->installEventFilter(&counter);
    log->viewport()->installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    const int states = 2 * static_cast<int>(entries.size());
    for (const auto& entry : entries) {
        dialog.mark_stage_item_in_progress(Stage::FindingDestinations, entry);
        QCoreApplication::processEvents();
        dialog.append_text("[AI] " + entry.file_name + " -> Finance / Taxes\n");
        dialog.mark_stage_item_completed(Stage::FindingDestinations, entry);
        QCoreApplication::processEvents();
    }
    const qint64 elapsed_ms = clock.elapsed();
    // Two viewports, each painted at most once per frame (of 16 ms at the
    // least), and a few more for the frame under way.
    const qint64 frames = elapsed_ms / 16 + 2;
    EXPECT_LE(counter.paints, 2 * frames + 4) << states << " states in " << elapsed_ms << " ms";

    EXPECT_EQ(dialog.summary()->text(), "Processed 400/400  |  In progress: 0  |  Pending: 0");
    EXPECT_EQ(cell(dialog, 399, 2), QString::fromUtf8("\u2713 Complete"));
    const QStringList lines = dialog.log()->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 400);
    EXPECT_EQ(lines.front(), "[AI] note0.txt -> Finance / Taxes");
    EXPECT_EQ(lines.back(), "[AI] note399.txt -> Finance / Taxes");
}

// Where each name stands on a laid-out line, left to right: the middle of
// the glyphs drawn for it, whichever way the name runs.
std::vector<qreal> name_positions(const QTextLine& line, const QString& text, const QStringList& names)
{
    std::vector<qreal> positions;
    qsizetype from = 0;
    for (const QString& name : names) {
        const qsizetype at = text.indexOf(name, from);
        EXPECT_GE(at, 0) << name.toStdString();
        QRectF drawn;
        for (const QGlyphRun& run : line.glyphRuns(static_cast<int>(at), static_cast<int>(name.size()))) {
            drawn = drawn.united(run.boundingRect());
        }
        positions.push_back(drawn.center().x());
        from = at + name.size();
    }
    return positions;
}

void expect_in_order(const std::vector<qreal>& x, const QString& text)
{
    for (std::size_t i = 1; i < x.size(); ++i) EXPECT_LT(x[i - 1], x[i]) << text.toStdString() << " #" << i;
}

// The log names a file and where it went, and the paths it looked at: a
// right-to-left file name, category and subcategory, and the folders of a
// path, stay in their order on the line as the log lays it out, and the
// file cell's tooltip shows its path from the root.
TEST(CategorizationProgressDialogTest, RightToLeftNamesKeepTheirPlacesInTheLogAndTheTooltips)
{
    CategorizationProgressDialog dialog(nullptr, nullptr, false);
    const FileEntry hebrew{"/data/\u05DE\u05E1\u05DE\u05DB\u05D9\u05DD/\u05D7\u05D5\u05D6\u05D4.pdf",
                           "\u05D7\u05D5\u05D6\u05D4.pdf", FileType::File};
    dialog.configure_stages({{Stage::FindingDestinations, {hebrew}}});
    dialog.show();
    struct Line {
        std::string text;
        QStringList names; // in the order the line gives them
    };
    const Line lines[] = {
        {"[AI] \u05D7\u05E9\u05D1\u05D5\u05E0\u05D9\u05EA 2024.txt -> \u05DE\u05E1\u05DE\u05DB\u05D9\u05DD / "
         "\u05D7\u05E9\u05D1\u05D5\u05E0\u05D9\u05D5\u05EA",
         {"\u05D7\u05E9\u05D1\u05D5\u05E0\u05D9\u05EA", "\u05DE\u05E1\u05DE\u05DB\u05D9\u05DD",
          "\u05D7\u05E9\u05D1\u05D5\u05E0\u05D9\u05D5\u05EA"}},
        {"  - [File] \u0645\u0644\u0641 -> \u0645\u0633\u062A\u0646\u062F\u0627\u062A / "
         "\u0645\u0644\u0627\u062D\u0638\u0627\u062A",
         {"\u0645\u0644\u0641", "\u0645\u0633\u062A\u0646\u062F\u0627\u062A",
          "\u0645\u0644\u0627\u062D\u0638\u0627\u062A"}},
        {"Categorization Path : \u0645\u0633\u062A\u0646\u062F\u0627\u062A/\u0645\u0644\u0627\u062D\u0638\u0627\u062A",
         {"\u0645\u0633\u062A\u0646\u062F\u0627\u062A", "\u0645\u0644\u0627\u062D\u0638\u0627\u062A"}},
        {"Current Path        : /in/\u05DE\u05E1\u05DE\u05DB\u05D9\u05DD/\u05D7\u05E9\u05D1\u05D5\u05E0\u05D9\u05D5\u05EA",
         {"in", "\u05DE\u05E1\u05DE\u05DB\u05D9\u05DD", "\u05D7\u05E9\u05D1\u05D5\u05E0\u05D9\u05D5\u05EA"}},
    };
    // The last two come in one text, as the fields of one entry do.
    dialog.append_text(lines[0].text);
    dialog.append_text(lines[1].text);
    dialog.append_text(lines[2].text + "\n" + lines[3].text + "\n");
    QPlainTextEdit* log = dialog.log();
    QElapsedTimer clock;
    clock.start();
    while (log->document()->blockCount() < 4 && clock.elapsed() < 20000) QCoreApplication::processEvents();
    ASSERT_EQ(log->document()->blockCount(), 4);
    QTextBlock block = log->document()->firstBlock();
    for (const Line& line : lines) {
        SCOPED_TRACE(line.text);
        ASSERT_TRUE(block.isValid());
        log->document()->documentLayout()->blockBoundingRect(block);
        ASSERT_NE(block.layout(), nullptr);
        ASSERT_GT(block.layout()->lineCount(), 0);
        expect_in_order(name_positions(block.layout()->lineAt(0), block.text(), line.names), block.text());
        block = block.next();
    }

    const QString tip = dialog.table()->item(0, 0)->toolTip();
    QTextLayout tip_layout(tip, QFont());
    QTextOption left_to_right;
    left_to_right.setTextDirection(Qt::LeftToRight);
    tip_layout.setTextOption(left_to_right);
    tip_layout.beginLayout();
    QTextLine tip_line = tip_layout.createLine();
    tip_line.setLineWidth(100000);
    tip_layout.endLayout();
    expect_in_order(name_positions(tip_line, tip,
                                   {"data", "\u05DE\u05E1\u05DE\u05DB\u05D9\u05DD", "\u05D7\u05D5\u05D6\u05D4"}),
                    tip);
}

// A run lists its queue in one burst: tens of thousands of lines put into
// the log in one frame froze the window. They come over a few frames, all
// and in order; a row's type is right when its cells come; and a window
// closed by its host frees itself over a few turns and is then deleted.
TEST(CategorizationProgressDialogTest, ABurstOfLinesComesOverFramesAndAClosedWindowIsDeleted)
{
    QPointer<CategorizationProgressDialog> dialog = new CategorizationProgressDialog(nullptr, nullptr, false);
    std::vector<FileEntry> entries;
    for (int i = 0; i < 3000; ++i) entries.push_back(file("note" + std::to_string(i) + (i == 2999 ? ".png" : ".txt")));
    dialog->configure_stages({{Stage::FindingDestinations, entries}});
    const int burst = 2500;
    for (int i = 0; i < burst; ++i) dialog->append_text("  - [File] note" + std::to_string(i) + ".txt");
    dialog->show();
    auto* log = dialog->findChild<QPlainTextEdit*>(QStringLiteral("analysisLogView"));
    ASSERT_NE(log, nullptr);
    const auto shown_lines = [log] { return log->document()->isEmpty() ? 0 : log->document()->blockCount(); };
    const auto wait_until = [](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    };
    ASSERT_TRUE(wait_until([&] { return shown_lines() > 0; }));
    EXPECT_LT(shown_lines(), burst);
    ASSERT_TRUE(wait_until([&] { return shown_lines() == burst; }));
    const QStringList lines = log->toPlainText().split('\n');
    EXPECT_EQ(lines.front(), "  - [File] note0.txt");
    EXPECT_EQ(lines.back(), "  - [File] note2499.txt");
    EXPECT_EQ(cell(*dialog, 2998, 1), "Document");
    EXPECT_EQ(cell(*dialog, 2999, 1), "Image");

    // Whoever follows the log sees the last line come and the text stay.
    QString followed;
    QObject::connect(log->document(), &QTextDocument::contentsChanged, log,
                     [&followed, log] { followed = log->document()->lastBlock().text(); });
    dialog->append_text("[STOP] last line");
    dialog->dispose();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(wait_until([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }));
    EXPECT_EQ(followed, "[STOP] last line");
}

// A run that reported faster than the log shows (a cached run lists every
// file) still has thousands of lines waiting when its window closes: the
// window goes at once, and the lines follow it into the log, all and in
// order, before the log goes.
TEST(CategorizationProgressDialogTest, LinesStillWaitingAtTheCloseComeAfterTheWindowHasGone)
{
    QPointer<CategorizationProgressDialog> dialog = new CategorizationProgressDialog(nullptr, nullptr, false);
    dialog->configure_stages({{Stage::FindingDestinations, {file("a.txt")}}});
    dialog->show();
    auto* log = dialog->findChild<QPlainTextEdit*>(QStringLiteral("analysisLogView"));
    ASSERT_NE(log, nullptr);
    QStringList expected;
    for (int i = 0; i < 2500; ++i) expected.append("  - [File] note" + QString::number(i) + ".txt");
    expected.append("[STOP] last line");
    for (const QString& line : expected) dialog->append_text(line.toStdString());
    QString followed;
    QObject::connect(log->document(), &QTextDocument::contentsChanged, log,
                     [&followed, log] { followed = log->toPlainText(); });

    dialog->dispose();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_LT(followed.count(QLatin1Char('\n')) + 1, expected.size()) << "every line went in before the window went";
    QElapsedTimer clock;
    clock.start();
    while (!dialog.isNull() && clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(followed.split(QLatin1Char('\n')), expected);
}

// Posts run at once: the controller's closures reach the dialog.
struct DirectPosts {
    std::vector<std::function<void()>> async_posts;
    MainAppProgressController controller{
        [this](std::function<void()> closure) { async_posts.push_back(std::move(closure)); },
        [](std::function<void()> closure) { closure(); }};
    void flush()
    {
        while (!async_posts.empty()) {
            std::vector<std::function<void()>> posted;
            posted.swap(async_posts);
            for (auto& closure : posted) closure();
        }
    }
};

// A cached run reports every file at once, faster than the window takes the
// lines in: they reach the log a share per turn of the window's loop, which
// answers in between, instead of each line waiting as a post of its own, all
// handled in one go. Lines still waiting when the dialog is let go of reach
// it all the same, in order.
TEST(MainAppProgressControllerTest, ABurstOfLinesReachesTheLogInTurnsAndWhollyBeforeTheDialogGoes)
{
    constexpr int kLines = 20000;
    const auto line = [](int i) { return "[CACHE] file_" + std::to_string(i) + ".txt -> Documents / Notes"; };
    QObject window;
    MainAppProgressController controller{
        [&window](std::function<void()> closure) {
            QMetaObject::invokeMethod(&window, std::move(closure), Qt::QueuedConnection);
        },
        [](std::function<void()> closure) { closure(); }};
    const auto report = [&](int count) {
        std::thread run([&] {
            for (int i = 0; i < count; ++i) controller.append_message(line(i));
        });
        run.join();
    };
    const auto shown = [&line](CategorizationProgressDialog& dialog, int count) {
        QTextDocument& log = *dialog.log()->document();
        return log.blockCount() == count && log.firstBlock().text().toStdString() == line(0) &&
               log.lastBlock().text().toStdString() == line(count - 1);
    };
    {
        CategorizationProgressDialog dialog(nullptr, nullptr, false);
        controller.set_dialog(&dialog);
        report(kLines);
        int turns_between = 0;
        QTimer ticker;
        ticker.setInterval(0);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const int lines = dialog.log()->document()->blockCount();
            if (lines > 1 && lines < kLines) ++turns_between;
        });
        ticker.start();
        EXPECT_TRUE(tessary::test::wait_for([&] { return dialog.log()->document()->blockCount() >= kLines; }));
        ticker.stop();
        EXPECT_GT(turns_between, 0);
        EXPECT_TRUE(shown(dialog, kLines));
        controller.set_dialog(nullptr);
    }
    {
        CategorizationProgressDialog dialog(nullptr, nullptr, false);
        controller.set_dialog(&dialog);
        report(5000);
        controller.set_dialog(nullptr);
        EXPECT_TRUE(shown(dialog, 5000));
        // The delivery already posted finds nothing left for anyone.
        EXPECT_TRUE(tessary::test::deliver_posted_calls());
        EXPECT_TRUE(shown(dialog, 5000));
    }
}

TEST(MainAppProgressControllerTest, VisionDiagnosticsAreFilteredByTheirExactPrefixes)
{
    struct Case {
        const char* line;
        bool diagnostic;
    };
    const Case cases[] = {
        {"[VISION] Decoding image batch 1/2 (50%)", true},
        {"[VISION] Runtime: backend=cpu | text=a | mmproj=b | batch_size=1", true},
        {"[VISION] Timing a.png: load 1 ms", true},
        {"[VISION] Timing", false},
        {"[vision] Runtime: x", false},
        {"[VISION] Analyzing a.png", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MainAppProgressController::is_vision_diagnostic(c.line), c.diagnostic) << c.line;
    }

    for (const bool show : {false, true}) {
        DirectPosts posts;
        CategorizationProgressDialog dialog(nullptr, nullptr, false);
        posts.controller.set_dialog(&dialog);
        posts.controller.set_show_vision_diagnostics(show);
        posts.controller.append_message("[VISION] Runtime: x");
        posts.controller.append_message("[VISION] Timing");
        posts.controller.append_message("[vision] Runtime: x");
        // One delivery for the lines shown.
        EXPECT_EQ(posts.async_posts.size(), 1u);
        posts.flush();
        const QString log = dialog.log()->toPlainText();
        EXPECT_EQ(log.contains("[VISION] Runtime: x"), show);
        EXPECT_TRUE(log.contains("[VISION] Timing"));
        EXPECT_TRUE(log.contains("[vision] Runtime: x"));
    }
}

TEST(MainAppProgressControllerTest, ReportsWithoutADialogAndLinesPostedBeforeItClosesAreDropped)
{
    DirectPosts posts;
    posts.controller.mark_stage_item_completed(Stage::ImageAnalysis, file("a.png"));
    auto dialog = std::make_unique<CategorizationProgressDialog>(nullptr, nullptr, false);
    posts.controller.set_dialog(dialog.get());
    posts.controller.configure_stages({{Stage::ImageAnalysis, {file("a.png")}}});
    EXPECT_EQ(dialog->table()->rowCount(), 1);
    posts.controller.append_message("late line");
    dialog.reset(); // the guard notices
    posts.flush();
    EXPECT_EQ(posts.controller.dialog(), nullptr);
}

} // namespace

// Under a dark colour scheme with mid-grey rows the status words keep the
// contrast they have on a light window (3:1 on either row shade): the
// green, orange and red chosen for white rows read at 1.6-2.5:1 there.
TEST(CategorizationProgressDialogTest, TheStatusColoursReadOnADarkSchemesRows)
{
    const QPalette original = QApplication::palette();
    const QPalette dark = tessary::test::deep_highlight_dark_palette();
    QApplication::setPalette(dark);
    {
        CategorizationProgressDialog dialog(nullptr, nullptr, false);
        const std::vector<FileEntry> entries{file("a.txt"), file("b.txt"), file("c.txt"), file("d.txt")};
        dialog.configure_stages({{Stage::FindingDestinations, entries}});
        dialog.mark_stage_item_completed(Stage::FindingDestinations, entries[0]);
        dialog.mark_stage_item_skipped(Stage::FindingDestinations, entries[1]);
        dialog.mark_stage_item_failed(Stage::FindingDestinations, entries[2]);
        for (int row = 0; row < 3; ++row) {
            const QColor colour = dialog.table()->item(row, 2)->foreground().color();
            for (const QPalette::ColorRole rows : {QPalette::Base, QPalette::AlternateBase}) {
                EXPECT_GE(tessary::test::contrast(colour, dark.color(rows)), 3.0)
                    << cell(dialog, row, 2).toStdString() << ": " << colour.name().toStdString() << " on "
                    << dark.color(rows).name().toStdString();
            }
        }
    }
    QApplication::setPalette(original);
}
