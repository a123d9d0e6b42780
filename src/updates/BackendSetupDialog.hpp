#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>
#include <string>

#include "llm/BackendHardwareSupport.hpp"

// The dialog that installs a local runtime pack. Not built yet: it closes
// at once as cancelled, reporting nothing ready and no restart.
class BackendSetupDialog : public QDialog {
public:
    struct Options {
        std::filesystem::path application_dir;
        std::filesystem::path downloads_dir;
        std::string download_base_url; // empty: the default
        std::function<BackendHardwareSupport()> hardware_probe; // empty: the dialog probes itself
        std::filesystem::path backends_root;
        std::string preselected_backend;
        bool reinstall = false;
        bool management_mode = false;
    };

    BackendSetupDialog(Options options, QWidget* parent = nullptr);

    int exec() override;

    bool backend_ready = false;
    bool restart_requested = false;

private:
    Options options_;
};
