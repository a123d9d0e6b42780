#pragma once

#include "analysis/AnalysisRuntimeLock.hpp"
#include "config/CustomLLM.hpp"
#include "config/SortingMode.hpp"
#include "ui/benchmark/SuitabilityBenchmarkResult.hpp"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTextEdit;
class Settings;

// The compatibility check of the local models: measures, per compute backend,
// how fast each local text and visual model categorizes, summarises a
// document and describes a picture, shows the results as a table and a log,
// and keeps both in the settings. One worker thread per run; the dialog holds
// the shared analysis lock for the whole run, so no analysis runs meanwhile.
class SuitabilityBenchmarkDialog : public QDialog {
public:
    // What one run works on, filled from the settings before the worker starts.
    struct BenchmarkInputs {
        std::string llm_storage_dir;
        std::vector<CustomLLM> custom_llms;
        SortingMode sorting_mode{};
        // "auto", "all", "cpu", "cuda", "vulkan" or "metal".
        std::string backend_choice = "auto";
        bool is_retry = false;
        std::vector<SuitabilityBenchmark::Result> attempts;
    };

    // An empty runtime_dir means "<config dir>/runtime".
    SuitabilityBenchmarkDialog(Settings& settings, QWidget* parent, std::filesystem::path runtime_dir);
    // Asks a running worker to stop and waits for it: a request in flight
    // ends through the client's stop check, so this returns promptly.
    ~SuitabilityBenchmarkDialog() override;

    static bool models_available(const Settings& settings);

    // What the current or last run was handed; tests read it.
    const BenchmarkInputs& inputs() const { return inputs_; }
    bool running() const { return running_.load(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

public:
    void reject() override;

private:
    void setup_ui();
    void retranslate_ui();
    void apply_platform_styling();
    void load_previous_results();
    void render_previous_results();
    void refresh_results_table();
    void update_retry_controls();
    void append_line(const QString& text, bool is_html);
    void start_benchmark();
    void retry_failed();
    void retry_selected(bool use_chosen_backend);
    void start_attempts(std::vector<SuitabilityBenchmark::Result> attempts, bool is_retry);
    void request_stop();
    void set_running_state(bool running);
    void finish_benchmark(bool completed);
    // Offers only the backends this session has (and "all" and "auto").
    void enable_backend_choices(const std::vector<std::string>& keys);
    void save_settings_or_report();
    // Logs the failed save and shows it once.
    void run_benchmark_worker();
    // A run that did not start: the reason goes into the log and is said.
    void say_outcome(const QString& text);

    Settings& settings_;
    AnalysisRuntimeLock runtime_lock_;
    std::optional<AnalysisRuntimeLock::Lease> runtime_lease_;
    BenchmarkInputs inputs_;
    std::vector<SuitabilityBenchmark::Result> results_;
    std::vector<SuitabilityBenchmark::Result> pending_results_;
    bool pending_results_valid_ = false;
    QComboBox* backend_combo_ = nullptr;
    QTableWidget* results_table_ = nullptr;
    QPushButton* retry_selected_button_ = nullptr;
    QPushButton* retry_failed_button_ = nullptr;
    QPushButton* try_backend_button_ = nullptr;
    QLabel* intro_label_ = nullptr;
    QTextEdit* activity_view_ = nullptr;
    QProgressBar* progress_bar_ = nullptr;
    // Why a run did not start, said as an alert as well as logged.
    QLabel* outcome_label_ = nullptr;
    QCheckBox* suppress_checkbox_ = nullptr;
    QPushButton* run_button_ = nullptr;
    QPushButton* stop_button_ = nullptr;
    QPushButton* close_button_ = nullptr;
    std::atomic<bool> running_{false};
    std::atomic<bool> stop_requested_{false};
    std::thread worker_;
    bool recording_report_ = false;
    bool showing_previous_results_ = false;
    QString last_run_;
    QString last_report_;
    QStringList report_lines_;
};
