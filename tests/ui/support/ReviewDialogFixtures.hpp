/*
 * Builds the entries a review dialog is loaded with, runs the dialog around a callback and reads
 * its table. A test makes entries with entry or tree_entry, passes them to load_and_inspect, and
 * inside the callback finds a row by file name and then reads its cells by column or data role.
 * The lookups report a missing row or cell through a value of their own instead of failing.
 */
#pragma once

#include "records/CategorizedFile.hpp"
#include "ui/review/CategorizationDialog.hpp"

#include <QStandardItemModel>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace tessary::test {

// Makes the parent folders too, and leaves a file of one byte; existing content is replaced.
inline void touch(const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << "x";
}

// Fills in the record only. A test that needs the file on disk creates it separately, for instance
// with touch.
inline CategorizedFile entry(const std::filesystem::path& folder, const std::string& name, const std::string& category,
                             const std::string& subcategory, const std::string& suggested = {},
                             FileType type = FileType::File)
{
    CategorizedFile file;
    file.filePath = folder.string();
    file.fileName = name;
    file.type = type;
    file.category = category;
    file.subcategory = subcategory;
    file.suggestedName = suggested;
    return file;
}

// Builds on entry and adds the folder tree fields; target is stored as the text given, without
// being joined to folder.
inline CategorizedFile tree_entry(const std::filesystem::path& folder, const std::string& name,
                                  const std::string& target, bool allow_new = false,
                                  const std::string& explanation = {})
{
    // Routed entries carry the labels the routing matched them with.
    CategorizedFile file = entry(folder, name, "Filed", "Routed");
    file.folderTreeMode = true;
    file.targetFolder = target;
    file.folderTreeAllowNewFolders = allow_new;
    file.folderTreeRoutingExplanation = explanation;
    return file;
}

// The rename offers passed on to show_results, both on unless a test turns one off.
struct LoadOptions {
    bool offer_rename_images = true;
    bool offer_rename_documents = true;
};

// Loads the entries and runs the dialog modally; inspect runs once the
// dialog is up, then the dialog is accepted (also when inspect returned
// early through a failed assertion).
inline int load_and_inspect(CategorizationDialog& dialog, const std::vector<CategorizedFile>& files,
                            const std::string& destination, const std::function<void()>& inspect,
                            LoadOptions options = {})
{
    // The zero timer waits for the dialog's event loop, and show_results returns after the accept,
    // so the references stay valid.
    QTimer::singleShot(0, &dialog, [&dialog, &inspect] {
        inspect();
        dialog.accept();
    });
    return dialog.show_results(files, destination, false, options.offer_rename_images,
                               options.offer_rename_documents, false, false);
}

// The row whose File cell shows name; -1 when none does.
inline int row_of(const CategorizationDialog& dialog, const QString& name)
{
    // The first match wins, so of two files with the same name in different folders the upper row
    // is returned.
    for (int row = 0; row < dialog.model->rowCount(); ++row) {
        if (const QStandardItem* file = dialog.model->item(row, CategorizationDialog::kColumnFile)) {
            if (file->text() == name) return row;
        }
    }
    return -1;
}

inline QString cell(const CategorizationDialog& dialog, int row, int column)
{
    const QStandardItem* item = dialog.model->item(row, column);
    // The marker keeps a missing cell apart from one whose text is empty.
    return item != nullptr ? item->text() : QStringLiteral("<no cell>");
}

inline QVariant role(const CategorizationDialog& dialog, int row, int column, int data_role)
{
    const QStandardItem* item = dialog.model->item(row, column);
    // A missing cell gives an invalid QVariant, which converts to 0 or an empty string; check
    // isValid where that matters.
    return item != nullptr ? item->data(data_role) : QVariant();
}

} // namespace tessary::test
