#pragma once

#include "categorize/WhitelistEntry.hpp"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QEvent;
class QListWidget;
class QPushButton;
class WhitelistStore;

// What the whitelist form gives back when it is accepted with a usable name.
struct EditDialogResult {
    QString name; // trimmed, never empty
    std::vector<std::string> categories;
    // Empty whenever subcategories_by_category is not.
    std::vector<std::string> subcategories;
    // Only listed categories whose row holds at least one value.
    std::map<std::string, std::vector<std::string>> subcategories_by_category;
};

// The modal form that edits one whitelist: its name, the main categories,
// and either the global subcategories or one row of subcategories per main
// category (whichever side holds values locks the other). With a store, a
// name that the store refuses or that another list already has is refused
// on OK and the form stays open with what was typed; the store's default
// list keeps its name. A blank name on OK closes the form without a result.
std::optional<EditDialogResult> show_edit_dialog(QWidget* parent, const QString& name, const WhitelistEntry& entry,
                                                 const WhitelistStore* store = nullptr);

// Lets the user add, edit and remove the named whitelists. It edits the
// store in place and saves it after every change; a failed save is reported
// and the change callback runs only after a saved change. The one manager
// that the window keeps follows every switch of the interface language.
class WhitelistManagerDialog : public QDialog {
public:
    WhitelistManagerDialog(WhitelistStore& store, QWidget* parent = nullptr);
    ~WhitelistManagerDialog() override;

    void refresh_list();
    void on_add_clicked();
    void on_edit_clicked();
    void on_remove_clicked();
    void on_selection_changed(int row);
    // Runs the form over name/entry and stores the result; true when a
    // change was stored and saved.
    bool edit_entry(const QString& name, const WhitelistEntry& entry);
    void notify_changed();

    WhitelistStore& store;
    QPointer<QListWidget> list_widget;
    QPointer<QPushButton> add_button;
    QPointer<QPushButton> edit_button;
    QPointer<QPushButton> remove_button;
    // Called after each saved change; empty by default.
    std::function<void()> on_changed;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate_ui();
    // Saves the store; reports a failure and returns false.
    bool save_store();
};
