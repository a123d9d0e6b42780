#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>

class Settings;

// The compatibility check of the local models. Not built yet: no model is
// ever available to it, so the window never offers it on its own.
class SuitabilityBenchmarkDialog : public QDialog {
public:
    SuitabilityBenchmarkDialog(Settings& settings, QWidget* parent, std::filesystem::path runtime_dir);

    static bool models_available(const Settings& settings);

    // Called when the dialog is closed.
    std::function<void()> on_finished;

private:
    Settings& settings_;
    std::filesystem::path runtime_dir_;
};
