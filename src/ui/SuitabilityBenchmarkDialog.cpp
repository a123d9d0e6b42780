/*
 * Passes the dialog's finished signal on to a replaceable callback and reports no models as
 * available.
 */
#include "ui/SuitabilityBenchmarkDialog.hpp"

SuitabilityBenchmarkDialog::SuitabilityBenchmarkDialog(Settings& settings, QWidget* parent,
                                                       std::filesystem::path runtime_dir)
    : QDialog(parent), settings_(settings), runtime_dir_(std::move(runtime_dir))
{
    // The callback is looked up when the dialog finishes, so it may be set after construction or
    // left empty.
    connect(this, &QDialog::finished, this, [this] {
        if (on_finished) on_finished();
    });
}

bool SuitabilityBenchmarkDialog::models_available(const Settings&) { return false; }
