#pragma once

#include "llm/BackendHardwareSupport.hpp"
#include "llm/BackendMaintenance.hpp"
#include "llm/BackendPackCatalog.hpp"
#include "updates/BackendSetupDialog.hpp"

#include <QDialog>
#include <QString>

#include <string>
#include <thread>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// Lists every runtime pack of this build: installed or not, a change queued
// for the next start, and whether this computer runs it. Installs go through
// the setup dialog; removals and cancellations through the maintenance queue,
// so nothing is installed or deleted while the program runs.
class BackendManagementDialog : public QDialog {
public:
    // Throws std::runtime_error when the application's pack list is
    // unreadable or invalid.
    BackendManagementDialog(BackendSetupDialog::Options options, QWidget* parent = nullptr);
    // Waits for a running hardware probe; its result then finds the dialog gone.
    ~BackendManagementDialog() override;

    bool restart_requested() const { return restart_requested_; }

    void reject() override;

private:
    void setup_ui();
    void refresh();
    void fit_inventory_width();
    void recheck_hardware();
    void update_actions();
    void update_removal_actions();
    std::string selected_backend() const;
    void install_selected();
    void remove_selected(bool all);
    void cancel_pending_changes();
    void request_restart();
    std::vector<std::string> supported_ids() const;

    BackendSetupDialog::Options options_;
    BackendPackCatalog catalog_;
    BackendMaintenance maintenance_;
    BackendHardwareSupport hardware_;
    bool checking_ = false;
    bool restart_requested_ = false;
    std::thread probe_;

    QLabel* intro_label_ = nullptr;
    QTreeWidget* inventory_ = nullptr;
    QDialogButtonBox* actions_box_ = nullptr;
    QPushButton* install_button_ = nullptr;
    QPushButton* remove_button_ = nullptr;
    QPushButton* remove_all_button_ = nullptr;
    QPushButton* recheck_button_ = nullptr;
    QLabel* status_label_ = nullptr;
    QDialogButtonBox* button_box_ = nullptr;
    QPushButton* close_button_ = nullptr;
    QPushButton* cancel_pending_button_ = nullptr;
    QPushButton* restart_button_ = nullptr;
};
