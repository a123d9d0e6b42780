#pragma once

#include <QDialog>
#include <QString>

#include <filesystem>
#include <optional>

#include "llm/BackendHardwareSupport.hpp"

// The dialog that installs a local runtime pack. Not built yet: it closes
// at once as cancelled, reporting nothing ready and no restart.
class BackendSetupDialog : public QDialog {
public:
    // The parameters of both runtime dialogs; openers outside them fill only
    // the application and downloads folders.
    struct Options {
        std::filesystem::path application_dir;
        std::filesystem::path downloads_dir;
        QString download_base_url; // empty: the catalogue's default
        std::optional<BackendHardwareSupport> hardware; // unset: the dialog probes itself
        std::filesystem::path backends_root; // empty: the build's own root
        QString preselected_backend; // "cpu", "cuda", "vulkan", "metal"; empty: the first row
        bool reinstall = false;
        bool stage_for_restart = false;
    };

    BackendSetupDialog(Options options, QWidget* parent = nullptr);

    int exec() override;

    // A pack is installed or queued and will be usable.
    bool backend_ready() const { return backend_ready_; }
    // The user chose to restart now.
    bool restart_requested() const { return restart_requested_; }

private:
    Options options_;
    bool backend_ready_ = false;
    bool restart_requested_ = false;
};
