// The bulk edit dialog and the review history window.
#include "ScreenshotScenes.hpp"

#include "WaitFor.hpp"
#include "storage/LocalFsProvider.hpp"
#include "storage/StorageProviderRegistry.hpp"
#include "config/TranslationManager.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "ui/review/BulkEditDialog.hpp"
#include "ui/review/ReviewHistoryDialog.hpp"
#include "ui/widgets/UndoProgressWindow.hpp"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <chrono>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>

namespace tessary::screenshots {
namespace {

// The predicate is constantly false, so the wait can end only by its 150 ms timeout. It is a fixed
// pause for the event loop rather than a wait for some state to be reached.
void settle()
{
    test::wait_for([] { return false; }, std::chrono::milliseconds(150));
}

QImage bulk_edit(Theme theme = Theme::Light)
{
    apply_theme(theme);
    BulkEditDialog dialog(true);
    dialog.subcategory_edit->setText(QStringLiteral("Receipts"));
    // At the size it opens with.
    dialog.show();
    settle();
    return dialog.grab().toImage();
}

struct Row {
    const char* original;
    const char* final_name;
    const char* category;
    const char* subcategory;
    ReviewHistoryStore::Operation operation;
    const char* description;
};

QImage review_history_of(Theme theme, std::span<const Row> shown);

// Picks one of two row tables and leaves the work to review_history_of. Each table holds a row
// whose original name is budget.xlsx, which that function looks for to decide which entry to mark
// as undone, so keep one in both.
QImage review_history(Theme theme = Theme::Light, bool right_to_left_names = false)
{
    const Row rows[] = {
        {"scan.pdf", "Invoice March.pdf", "Finance", "Invoices", ReviewHistoryStore::Operation::RenameAndCategorize,
         "An invoice from the electricity provider for March."},
        {"IMG_0001.jpg", "Beach at sunset.jpg", "", "", ReviewHistoryStore::Operation::Rename,
         "A beach at sunset with two boats."},
        {"budget.xlsx", "budget.xlsx", "Finance", "Budgets", ReviewHistoryStore::Operation::Categorize,
         "The household budget for 2025, month by month."},
        {"contract.pdf", "contract.pdf", "Admin", "Admin", ReviewHistoryStore::Operation::Categorize,
         "A rental contract signed in January."},
    };
    const Row right_to_left_rows[] = {
        {"فاتورة-مارس.pdf", "فاتورة_مارس.pdf", "مستندات", "فواتير", ReviewHistoryStore::Operation::RenameAndCategorize,
         "فاتورة الكهرباء لشهر مارس."},
        {"scan.pdf", "मार्च_चालान.pdf", "दस्तावेज़", "चालान", ReviewHistoryStore::Operation::RenameAndCategorize,
         "मार्च का बिजली बिल।"},
        {"budget.xlsx", "budget.xlsx", "Finance", "Budgets", ReviewHistoryStore::Operation::Categorize,
         "The household budget for 2025, month by month."},
        {"חוזה.pdf", "חוזה.pdf", "מסמכים", "חוזים", ReviewHistoryStore::Operation::Categorize, "חוזה שכירות."},
    };
    // The span only points at the arrays above, which are locals of this function. That works
    // because the picture is finished and returned by value before they go out of scope.
    return review_history_of(theme, right_to_left_names ? std::span<const Row>(right_to_left_rows)
                                                        : std::span<const Row>(rows));
}

// Records the rows as entries in a store of its own, marks one as undone, then opens the dialog
// over that store. The recording has to come first, since mark_undone needs an id that
// record_entry gave out.
QImage review_history_of(Theme theme, std::span<const Row> shown)
{
    apply_theme(theme);
    // Declared before the store, so it is destroyed after it: the folder is still on disk for as
    // long as the store exists.
    QTemporaryDir folder;
    if (!folder.isValid()) throw std::runtime_error("no temporary folder");
    ReviewHistoryStore store(folder.path().toStdString());
    // Keeps 0 when no row's original name is budget.xlsx, as with the rows of
    // review_history_scripts.
    std::int64_t undone = 0;
    for (const Row& row : shown) {
        ReviewHistoryStore::Entry entry;
        entry.provider_id = "local_fs";
        entry.operation = row.operation;
        entry.original_file_name = row.original;
        entry.final_file_name = row.final_name;
        entry.category = row.category;
        entry.subcategory = row.subcategory;
        entry.file_description = row.description;
        entry.source_path = std::string("/home/alex/Downloads/") + row.original;
        // Builds the folder part of the destination. Finance with Invoices gives
        // "Finance/Invoices/", Admin with Admin gives just "Admin/", and two empty labels give an
        // empty string.
        std::string folder_part = row.category[0] == '\0' ? std::string() : std::string(row.category) + "/";
        // One side is made a std::string so that the characters are compared; comparing the two
        // pointers directly would compare addresses.
        if (row.subcategory[0] != '\0' && std::string(row.subcategory) != row.category) {
            folder_part += std::string(row.subcategory) + "/";
        }
        // A row with a category ends up as "/home/alex/Sorted/Finance/Invoices/Invoice March.pdf",
        // while the uncategorized picture stays in its folder as "/home/alex/Downloads/Beach at
        // sunset.jpg".
        entry.destination_path = "/home/alex/" + std::string(row.category[0] == '\0' ? "Downloads/" : "Sorted/") +
                                 folder_part + row.final_name;
        const auto id = store.record_entry(entry);
        if (!id) throw std::runtime_error("the history entry was not recorded");
        if (std::string(row.original) == "budget.xlsx") undone = *id;
    }
    store.mark_undone(undone);

    LocalFsProvider provider;
    StorageProviderRegistry registry;
    // Created last and therefore destroyed first, while the store, the provider and the registry
    // it was given still exist.
    ReviewHistoryDialog dialog(store, provider, &registry);
    // Wide enough for every column, so the grey "Undone" row shows whole.
    dialog.resize(1740, 400);
    dialog.show();
    settle();
    return dialog.grab().toImage();
}

// The progress window of a long undo from the history, once the undo has
// run past the moment it shows at.
QImage undo_progress(Theme theme)
{
    apply_theme(theme);
    QWidget parent;
    UndoProgressWindow progress(&parent, QStringLiteral("Undo selected history"));
    // Time has to pass between creating the window and the first progress report, because the
    // window is expected to show only for an undo that runs long.
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    progress(12, 40);
    // The progress dialog is reached as a child of the otherwise unused parent widget. If it is
    // missing or still hidden the scene fails instead of returning an empty picture.
    auto* shown = parent.findChild<QProgressDialog*>();
    if (shown == nullptr || !shown->isVisible()) throw std::runtime_error("the progress window did not show");
    settle();
    return shown->grab().toImage();
}

} // namespace

QImage review_history_scripts(Theme theme)
{
    // The language is set before the dialog is built, so that its texts are made in German. The
    // translation manager is a single shared instance, which is why English is put back below.
    TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), Language::German);
    const Row rows[] = {
        {"Apple.txt", "Apple.txt", "مستندات", "ملاحظات", ReviewHistoryStore::Operation::Categorize, "ملاحظة قصيرة."},
        {"חשבונית 2024.txt", "חשבונית 2024.txt", "מסמכים", "חשבוניות", ReviewHistoryStore::Operation::Categorize,
         "חשבונית לשנת 2024."},
        {"scan.pdf", "فاکتور\u200Cهای_مارس.pdf", "اسناد", "یادداشت\u200Cها",
         ReviewHistoryStore::Operation::RenameAndCategorize, "فاکتورهای ماه مارس."},
        {"บันทึก.txt", "บันทึกการประชุม.txt", "เอกสาร", "บันทึก", ReviewHistoryStore::Operation::RenameAndCategorize,
         "บันทึกการประชุมประจำเดือน"},
        {"ශ්\u200Dරී ලංකා.txt", "ශ්\u200Dරී ලංකා.txt", "ලේඛන", "ශ්\u200Dරව්\u200Dය",
         ReviewHistoryStore::Operation::Categorize, "ශ්\u200Dරී ලංකා."},
        {"👨\u200D👩\u200D👧 family.txt", "👨\u200D👩\u200D👧 family.txt", "Familie", "Fotos",
         ReviewHistoryStore::Operation::Categorize, "👨\u200D👩\u200D👧"},
    };
    // Held in a local so that the dialog has been grabbed and destroyed before the language
    // changes back.
    const QImage image = review_history_of(theme, rows);
    TranslationManager::instance().set_language(Language::English);
    return image;
}

QImage review_history_in(Language language, Theme theme)
{
    TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), language);
    // The second argument selects the table with Arabic, Hindi and Hebrew names.
    const QImage image = review_history(theme, true);
    TranslationManager::instance().set_language(Language::English);
    return image;
}

std::vector<Scene> review_history_scenes()
{
    // Each entry pairs a name with a function, so building this list opens no window; the work
    // starts when an entry's function is called.
    return {
        {QStringLiteral("bulk-edit"), [] { return bulk_edit(); }},
        {QStringLiteral("bulk-edit-dark"), [] { return bulk_edit(Theme::Dark); }},
        {QStringLiteral("review-history"), [] { return review_history(); }},
        {QStringLiteral("review-history-dark"), [] { return review_history(Theme::Dark); }},
        {QStringLiteral("undo-progress"), [] { return undo_progress(Theme::Light); }},
        {QStringLiteral("undo-progress-dark"), [] { return undo_progress(Theme::Dark); }},
    };
}

} // namespace tessary::screenshots
