// The review dialog after applying and after a dry run, the window's
// "Undo last run" confirmation and the backend offer.
#include "ScreenshotScenes.hpp"

#include "WaitFor.hpp"
#include "analysis/AnalysisProgressTranslation.hpp"
#include "analysis/ModelServerFailureText.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "llm/BackendHardwareSupport.hpp"
#include "llm/RemoteTransportError.hpp"
#include "storage/LocalFsProvider.hpp"
#include "store/UndoManager.hpp"
#include "ui/review/CategorizationDialog.hpp"
#include "ui/review/ReviewTableModel.hpp"
#include "ui/main_window/MainApp.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include <chrono>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace tessary::screenshots {

namespace {

// The condition never holds, so this waits the full 150 ms for windows to paint.
void settle()
{
    test::wait_for([] { return false; }, std::chrono::milliseconds(150));
}

// Makes the parent folders as needed and leaves a file of one byte. The stream is a temporary, so
// the file is written and closed when the statement ends.
void touch(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << "x";
}

// A row as the analysis would hand it over. The path is the folder alone, without the file name,
// and an empty suggestion means that no new name is proposed.
CategorizedFile entry(const fs::path& folder, const std::string& name, const std::string& category,
                      const std::string& subcategory, const std::string& suggested = {})
{
    CategorizedFile file;
    file.filePath = folder.string();
    file.fileName = name;
    file.category = category;
    file.subcategory = subcategory;
    file.suggestedName = suggested;
    return file;
}

// A temporary Downloads folder with five small files and an empty Sorted folder to move them to.
// Everything is deleted with the object, so it has to outlive the dialog that works on it.
struct Tree {
    Tree()
    {
        if (!temp.isValid()) throw std::runtime_error("no temporary folder");
        root = fs::path(temp.path().toStdString());
        in = root / "Downloads";
        out = root / "Sorted";
        fs::create_directories(out);
        for (const char* name : {"scan.pdf", "budget.xlsx", "notes.txt", "contract.docx", "holiday.zip"}) {
            touch(in / name);
        }
    }
    // The scenes rely on this content: index 3 is the contract, whose category one scene clears,
    // "notes." is a new name the apply refuses, and holiday.zip is the file rewritten during a
    // review.
    std::vector<CategorizedFile> files() const
    {
        return {entry(in, "scan.pdf", "Finance", "Invoices", "Invoice March"),
                entry(in, "budget.xlsx", "Finance", "Budgets"),
                entry(in, "notes.txt", "Notes", "Personal", "notes."),
                entry(in, "contract.docx", "Work", "Contracts"),
                entry(in, "holiday.zip", "Archives", "Travel")};
    }
    QTemporaryDir temp;
    fs::path root;
    fs::path in;
    fs::path out;
};

// Loads the tree's rows, unchecks the last one, presses the primary button
// (with the dry-run box as given) and grabs the dialog afterwards.
QImage review_after_batch(bool dry_run, Theme theme = Theme::Light)
{
    apply_theme(theme);
    Tree tree;
    CategorizationDialog dialog(nullptr, true, (tree.root / "undo").string(), CategoryLanguage::English);
    QImage image;
    // An exception must not travel through Qt's event loop, so the queued step keeps its text here
    // and it is thrown again once show_results() has returned.
    std::string failure;
    // show_results() returns only when the dialog closes, so the work is queued first and runs in
    // the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&] {
        try {
            settle();
            // With five rows loaded this clears row 4, so the picture shows four rows handled and
            // one left alone.
            dialog.model->item(dialog.model->rowCount() - 1, CategorizationDialog::kColumnProcess)
                ->setCheckState(Qt::Unchecked);
            dialog.dry_run_checkbox->setChecked(dry_run);
            // The dry run's From/To window closes at once; the scene is the
            // review table it leaves behind.
            QTimer closer;
            // The click below does not return while the From/To window is open, but timers still
            // fire in that window's event loop. Every 20 ms this looks for a window to close.
            closer.setInterval(20);
            QObject::connect(&closer, &QTimer::timeout, [&dialog] {
                QWidget* modal = QApplication::activeModalWidget();
                // The review may be the active modal window itself. Accepting it here would end
                // the scene before the grab.
                if (modal != nullptr && modal != &dialog) {
                    if (auto* window = qobject_cast<QDialog*>(modal)) window->accept();
                }
            });
            closer.start();
            dialog.confirm_button->click();
            closer.stop();
            settle();
            image = dialog.grab().toImage();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // Reached after a failure too, since show_results() would otherwise never return.
        dialog.accept();
    });
    dialog.show_results(tree.files(), tree.out.string(), false, true, true, false, false);
    if (!failure.empty()) throw std::runtime_error(failure);
    // A visible Undo button is the sign that files were moved. A dry run moves nothing, so it is
    // not asked for one.
    if (!dry_run && dialog.undo_button->isHidden()) throw std::runtime_error("nothing was applied");
    return image;
}

// A batch with a row the analysis could not categorize, two rows the apply
// skipped (an invalid new name, a file rewritten after the analysis) and
// two applied; the tooltip of a skipped row's Status is open.
QImage review_with_failed_and_skipped(Theme theme)
{
    apply_theme(theme);
    Tree tree;
    std::vector<CategorizedFile> files = tree.files();
    // A row with no category and a reason is how the analysis reports a file it could not place.
    files[3].category.clear();
    files[3].subcategory.clear();
    files[3].unassignedReason = "The model's answer is not a valid category: Category or subcategory is a reserved name.";
    CategorizationDialog dialog(nullptr, true, (tree.root / "undo").string(), CategoryLanguage::English);
    QImage image;
    std::string failure;
    QTimer::singleShot(0, &dialog, [&] {
        try {
            // The review has to take in the files first, at one byte each. The rewrite that
            // follows makes the archive 16 bytes long, so the size differs even where the two
            // times are too close to tell apart.
            settle();
            // Rewritten while the review was open.
            std::ofstream(tree.in / "holiday.zip", std::ios::binary) << "a larger archive";
            dialog.confirm_button->click();
            settle();
            // Looked up by name, because the table may show its rows in another order than they
            // were given.
            int skipped_row = -1;
            for (int row = 0; row < dialog.model->rowCount(); ++row) {
                if (dialog.model->item(row, CategorizationDialog::kColumnFile)->text() == QLatin1String("holiday.zip")) {
                    skipped_row = row;
                }
            }
            if (skipped_row < 0) throw std::runtime_error("no skipped row");
            const QModelIndex index = dialog.model->index(skipped_row, CategorizationDialog::kColumnStatus);
            // The cell's rectangle counts from the viewport's corner, while a tooltip is placed in
            // screen coordinates, hence the mapping.
            const QRect cell = dialog.table_view->visualRect(index);
            const QPoint at = dialog.table_view->viewport()->mapToGlobal(cell.center());
            // The text is the model's own tooltip for the cell, so the picture shows what hovering
            // would show.
            QToolTip::showText(at, index.data(Qt::ToolTipRole).toString(), dialog.table_view->viewport());
            settle();
            QWidget* tip = nullptr;
            // A tooltip is a top-level window of its own and not part of the dialog's grab. Its
            // class is private to Qt, so it is found by class name and then painted over the
            // dialog.
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->inherits("QTipLabel") && widget->isVisible()) tip = widget;
            }
            image = grab_with_popups(dialog, {tip});
            // Hidden before the dialog closes, so that it is not left on the screen for the next
            // scene.
            QToolTip::hideText();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        dialog.accept();
    });
    dialog.show_results(files, tree.out.string(), false, true, true, false, false);
    if (!failure.empty()) throw std::runtime_error(failure);
    return image;
}

// The window with the message box that the action opens painted over it.
QImage window_with_box(const std::function<void(MainApp&)>& prepare, const std::function<void(MainApp&)>& act,
                       Theme theme = Theme::Light)
{
    apply_theme(theme);
    Settings settings;
    MainApp window(settings, true, true);
    window.show();
    settle();
    // Runs with the window shown but before the timer starts, so files and plans are in place when
    // the action needs them.
    prepare(window);
    QImage image;
    // The action blocks while its message box is open, so the picture is taken from a timer that
    // fires inside the box's event loop.
    QTimer grabber;
    grabber.setInterval(50);
    QObject::connect(&grabber, &QTimer::timeout, [&] {
        // Null both when nothing modal is open yet and when the modal window is not a message box.
        // The next tick, 50 ms later, looks again.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        // Stopped before the wait, so that a further tick cannot grab or close the same box a
        // second time.
        grabber.stop();
        settle();
        image = grab_with_popups(window, {box});
        // The box is turned down, never confirmed, so an undo that is offered is not carried out.
        // A box without a button in the reject role is closed by reject() below.
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::RejectRole) {
                button->click();
                return;
            }
        }
        box->reject();
    });
    // Has to run before the action, which may not return until the box is closed.
    grabber.start();
    act(window);
    window.shutdown();
    // The image is set only by the timer, so a null one means that no message box came up while
    // the action ran.
    if (image.isNull()) throw std::runtime_error("the box did not open");
    return image;
}

// Builds the state a real run leaves behind, one moved file and a saved plan for it, and then asks
// for the undo.
QImage undo_last_run()
{
    QTemporaryDir temp;
    const fs::path root(temp.path().toStdString());
    return window_with_box(
        [&root](MainApp& window) {
            const fs::path in = root / "Downloads";
            const fs::path out = root / "Sorted" / "Finance" / "Invoices";
            touch(in / "scan.pdf");
            fs::create_directories(out);
            LocalFsProvider provider;
            // The file is really moved before the plan is saved, because the plan records the size
            // and the modification time that the move reports. Made-up values would not match the
            // file on disk.
            const auto moved = provider.move_entry((in / "scan.pdf").string(), (out / "Invoice March.pdf").string());
            if (!moved.success) throw std::runtime_error(moved.message);
            window.undo_manager.save_plan(in.string(), "local_fs",
                                          {UndoManager::Entry{(in / "scan.pdf").string(),
                                                              (out / "Invoice March.pdf").string(),
                                                              static_cast<std::int64_t>(moved.metadata.size_bytes),
                                                              moved.metadata.mtime, {}, {}, {}}},
                                          nullptr);
        },
        [](MainApp& window) { window.undo_last_run(); });
}

// Undo with no plan recorded yet: an information, not an error.
QImage undo_without_plan(Theme theme)
{
    // Nothing is prepared, so the action finds no plan to offer.
    return window_with_box([](MainApp&) {}, [](MainApp& window) { window.undo_last_run(); }, theme);
}

// The variable is cleared first, so an error passed on in the environment cannot change the
// picture. The hardware is left at its defaults, which keeps the offer independent of this
// machine.
QImage backend_offer()
{
    ::unsetenv("TESSARY_BACKEND_MAINTENANCE_ERROR");
    return window_with_box([](MainApp&) {},
                           [](MainApp& window) { window.offer_backend_management(BackendHardwareSupport{}); });
}

// A local provider that takes its time over each move and, halfway through
// the batch, grabs the dialog as the user sees it then.
class SlowProvider : public LocalFsProvider {
public:
    // Its moves are the scripted calls, batch or not.
    std::unique_ptr<StorageMoveBatch> begin_move_batch(const std::string& base) const override
    {
        // Names the interface's own version, whatever LocalFsProvider supplies, so that every move
        // of a batch comes through move_checked_entry() below, where it is slowed and counted.
        return IStorageProvider::begin_move_batch(base);
    }
    StorageMutationResult move_checked_entry(const std::string& source, const std::string& destination) const override
    {
        // 400 moves at 3 ms take at least 1.2 s, long enough for the dialog to show its progress.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        // Equality makes this fire once, before the move it counts: with 200, the dialog is
        // grabbed when 199 moves are done. The count starts at 1, so a grab_at of 0 never fires.
        if (++moves == grab_at && on_grab) on_grab();
        return LocalFsProvider::move_checked_entry(source, destination);
    }
    // Mutable because the provider's move methods are const.
    mutable int moves = 0;
    int grab_at = 0;
    // Grabs a widget, so the moves have to be made on the GUI thread.
    std::function<void()> on_grab;
};

// `count` downloaded PDFs numbered from `first`, in four categories by turns.
std::vector<CategorizedFile> downloads(const fs::path& in, int count, int first)
{
    const char* kinds[][2] = {{"Finance", "Invoices"}, {"Work", "Reports"}, {"Photos", "Travel"}, {"Notes", "Personal"}};
    std::vector<CategorizedFile> files;
    for (int i = 0; i < count; ++i) {
        // The start values keep all numbers of a batch equally long, 1000 to 1399 or 10000 to
        // 12999, so sorting by text and by number gives the same order.
        const std::string name = "download_" + std::to_string(first + i) + ".pdf";
        touch(in / name);
        // The category follows the position, not the file's number: i = 0 goes to Finance, i = 5
        // (5 % 4 = 1) to Work.
        files.push_back(entry(in, name, kinds[i % 4][0], kinds[i % 4][1]));
    }
    return files;
}

// The review dialog while a batch of 400 rows is applied: its count beside
// the buttons, the controls disabled until the batch ends.
QImage review_applying(Theme theme)
{
    apply_theme(theme);
    Tree tree;
    const std::vector<CategorizedFile> files = downloads(tree.in, 400, 1000);
    auto provider = std::make_shared<SlowProvider>();
    CategorizationDialog dialog(nullptr, provider, true, (tree.root / "undo").string(), CategoryLanguage::English);
    QImage image;
    // Half of the 400 rows. It is set before show_results(), because the batch starts from within
    // that call.
    provider->grab_at = 200;
    // Writes to the local image and uses the local dialog, so the provider must make no more moves
    // once this function has returned.
    provider->on_grab = [&] { image = dialog.grab().toImage(); };
    std::string failure;
    QTimer::singleShot(0, &dialog, [&] {
        try {
            settle();
            dialog.confirm_button->click();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        dialog.accept();
    });
    dialog.show_results(files, tree.out.string(), false, true, true, false, false);
    if (!failure.empty()) throw std::runtime_error(failure);
    // The image stays null if fewer than 200 moves came through the provider. That must fail,
    // since a finished dialog would be a different picture.
    if (image.isNull()) throw std::runtime_error("the batch ended before it was grabbed");
    return image;
}

// The review while a long sort puts its rows in order: its count beside the
// buttons, the table in its old order until the new one is in place. The
// sort is slowed at each step so that it runs long enough to show its count.
QImage review_sorting(Theme theme)
{
    apply_theme(theme);
    Tree tree;
    // Enough rows for the sort to run long enough to be seen at work.
    const std::vector<CategorizedFile> files = downloads(tree.in, 3000, 10000);
    CategorizationDialog dialog(nullptr, std::make_shared<LocalFsProvider>(), true, (tree.root / "undo").string(),
                                CategoryLanguage::English);
    QImage image;
    std::string failure;
    QTimer::singleShot(0, &dialog, [&] {
        try {
            settle();
            // The dialog holds its model by a more general type, and set_sort_progress() belongs
            // to the table model.
            auto* table = dynamic_cast<ReviewTableModel*>(dialog.model.data());
            if (table == nullptr) throw std::runtime_error("the review has no table model");
            // These functions take the place of any the dialog had set, so they must pass each
            // telling on to sort_progress() and sort_ended(). Without that the dialog would show
            // no count and would not learn that the sort is over.
            table->set_sort_progress(
                [&](int placed, int rows) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    dialog.sort_progress(placed, rows);
                    // Takes the first telling past the middle, so from 1501 of 3000 rows on, and
                    // only once the count is visible. The check for a null image keeps later
                    // tellings from replacing it.
                    if (image.isNull() && placed > rows / 2 && dialog.batch_progress_label->isVisible()) {
                        // As the screen shows it: the table, whose updates
                        // wait for the new order, keeps what it last painted.
                        image = dialog.screen()->grabWindow(dialog.winId()).toImage();
                    }
                },
                [&] { dialog.sort_ended(); }, 16);
            // The rows are given in ascending order, so sorting downwards has to move them:
            // download_12999.pdf goes to the top.
            dialog.table_view->sortByColumn(CategorizationDialog::kColumnFile, Qt::DescendingOrder);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        dialog.accept();
    });
    dialog.show_results(files, tree.out.string(), false, true, true, false, false);
    if (!failure.empty()) throw std::runtime_error(failure);
    if (image.isNull()) throw std::runtime_error("the sort ended before it was grabbed");
    return image;
}

// Three READMEs from three folders going to one folder, and a picture renamed
// where it is, before anything is applied: each Destination is the path the
// apply will use.
QImage review_same_names(Theme theme)
{
    apply_theme(theme);
    Tree tree;
    std::vector<CategorizedFile> files;
    // Three different files with one name and one destination folder. They cannot all keep the
    // name README there, so the Destination column has to show how they are told apart.
    for (const char* folder : {"bash", "openbox", "fonts dejavu"}) {
        touch(tree.in / folder / "README");
        files.push_back(entry(tree.in / folder, "README", "Documents", "Readme files"));
    }
    // The only row here with a suggested name, for the box below that limits renaming to pictures.
    touch(tree.in / "IMG 0042.jpg");
    files.push_back(entry(tree.in, "IMG 0042.jpg", "Photos", "Trips", "Beach at dusk"));
    files.push_back(entry(tree.in, "budget.xlsx", "Finance", "Budgets"));
    CategorizationDialog dialog(nullptr, true, (tree.root / "undo").string(), CategoryLanguage::English);
    QImage image;
    std::string failure;
    QTimer::singleShot(0, &dialog, [&] {
        try {
            // Set before the wait, so the Destination column has followed it by the time of the
            // grab.
            dialog.rename_images_only_checkbox->setChecked(true);
            settle();
            // The primary button is not pressed in this scene: the dialog is grabbed with its
            // planned paths and then closed.
            image = dialog.grab().toImage();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        dialog.accept();
    });
    dialog.show_results(files, tree.out.string(), true, true, true, false, false);
    if (!failure.empty()) throw std::runtime_error(failure);
    return image;
}

// The box that ends a run whose model server went away after twelve files.
QImage server_gone(Theme theme)
{
    // The error is built by hand, so no connection is tried and the picture does not depend on a
    // network.
    const RemoteTransportError gone("Network Error: Couldn't connect to server",
                                    RemoteTransportError::Kind::Refused, "192.168.1.20:11434");
    // Twelve files done out of 40. The text goes through the same composing and translating
    // functions, so the box shows their real wording.
    const std::string message =
        ModelServerFailureText::compose(gone, 12, 40, [](const char* text) {
            return AnalysisProgressTranslation::translate(text);
        });
    // The finished message is given straight to the window's failure handler; no analysis runs. It
    // is captured by reference, which holds because window_with_box() returns only after the
    // action is over.
    return window_with_box([](MainApp&) {}, [&message](MainApp& window) { window.handle_analysis_failure(message); },
                           theme);
}

} // namespace

// Only names and functions are put together here, and each dialog is built when its scene is
// grabbed. A name also becomes the PNG's file name, so two scenes with the same name would
// overwrite each other.
std::vector<Scene> review_apply_scenes()
{
    return {
        {QStringLiteral("review-dialog-applied"), [] { return review_after_batch(false); }},
        {QStringLiteral("review-dialog-applied-dark"), [] { return review_after_batch(false, Theme::Dark); }},
        {QStringLiteral("review-dialog-dry-run"), [] { return review_after_batch(true); }},
        {QStringLiteral("review-dialog-same-names"), [] { return review_same_names(Theme::Light); }},
        {QStringLiteral("review-dialog-same-names-dark"), [] { return review_same_names(Theme::Dark); }},
        {QStringLiteral("review-dialog-applying"), [] { return review_applying(Theme::Light); }},
        {QStringLiteral("review-dialog-applying-dark"), [] { return review_applying(Theme::Dark); }},
        {QStringLiteral("review-dialog-sorting"), [] { return review_sorting(Theme::Light); }},
        {QStringLiteral("review-dialog-sorting-dark"), [] { return review_sorting(Theme::Dark); }},
        {QStringLiteral("review-dialog-failed-and-skipped"), [] { return review_with_failed_and_skipped(Theme::Light); }},
        {QStringLiteral("review-dialog-failed-and-skipped-dark"),
         [] { return review_with_failed_and_skipped(Theme::Dark); }},
        {QStringLiteral("undo-last-run"), [] { return undo_last_run(); }},
        {QStringLiteral("undo-no-plans"), [] { return undo_without_plan(Theme::Light); }},
        {QStringLiteral("undo-no-plans-dark"), [] { return undo_without_plan(Theme::Dark); }},
        {QStringLiteral("backend-offer"), [] { return backend_offer(); }},
        {QStringLiteral("analysis-server-gone"), [] { return server_gone(Theme::Light); }},
        {QStringLiteral("analysis-server-gone-dark"), [] { return server_gone(Theme::Dark); }},
    };
}

} // namespace tessary::screenshots
