#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LLMDownloader;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;
class QWidget;

// One download block of the model selection dialog over one model file: the
// file size and status lines, the progress bar, Download (or Resume) and
// Delete, and the collapsible details with the address, the local path and
// the model's facts. The built-in text model has one; every file of a
// built-in visual model has one.
//
// Everything runs on the GUI thread except the transfer and the header probe.
// The transfer runs on its downloader's thread and posts its four callbacks
// to the area, which drops them once it is gone. The header probe (and the
// network check before a start) runs on a worker that nothing waits for: it
// holds only the downloader it probes, and its answer is dropped when the
// area has stopped it or no longer exists, so closing the dialog or Delete
// never waits for a name lookup.
//
// Two areas can stand for one file (a built-in text model that is also a
// visual model's text model). One file has one transfer at a time: the area
// that started it runs it, every other area of the file shows its progress
// and can stop it with Delete, and each area reads the file again when
// another one changed it.
class ModelDownloadArea : public QObject {
public:
    // Where the file comes from and where it goes, as the owner reads it at
    // every refresh.
    struct Source {
        // Unset: nothing to download here; `problem` is the status line.
        std::optional<std::string> url;
        QString problem;
        // Empty: the downloader derives it from the address.
        std::string destination;
        // A usable file already present under another (older or shared)
        // name: the area counts as complete, shows it and deletes it too.
        std::optional<std::filesystem::path> present;
    };

    // Object names of the area's widgets. An empty `status` writes the
    // status line into the owner's label given to the constructor.
    struct Names {
        QString file_size;
        QString status;
        QString progress;
        QString download;
        QString remove;
        QString details;
    };

    // How Delete goes on after a file it could not remove: try the others,
    // or stop there and leave the rest untouched.
    enum class DeleteRule { TryEveryFile, StopAtFirstFailure };

    struct Options {
        Names names;
        // The owner's status line, for an area without its own.
        QLabel* status_line = nullptr;
        // Carries the outcome of the last delete as the property
        // "lastDeleteResult".
        QObject* result_holder = nullptr;
        DeleteRule delete_rule = DeleteRule::TryEveryFile;
        // How long the fields must rest before a partial file is probed.
        int probe_delay_ms = 0;
    };

    struct Hooks {
        std::function<Source()> source;
        // Yes to the question with this title and text.
        std::function<bool(const QString& title, const QString& text)> confirm;
        // The delete question for these model files (the area's file and a
        // present one).
        std::function<QString(const std::vector<std::string>& files)> delete_question;
        // A transfer started or stopped (`downloading()` tells which).
        std::function<void()> downloading_changed;
        // A transfer completed: the file is in place.
        std::function<void()> completed;
        // The status row was written again (`ready()` may have changed).
        std::function<void()> status_applied;
        // A details block opened or closed.
        std::function<void()> resized;
        // What the area downloads, as the user knows it ("Local LLM (…)"):
        // its buttons' names say it.
        std::function<QString()> subject;
    };

    // Builds the widgets into `layout`, the layout of the owner's container,
    // whose explicit visibility says whether the area is shown; `dialog`
    // parents the message boxes.
    ModelDownloadArea(QWidget* container, QVBoxLayout* layout, QWidget* dialog, Options options, Hooks hooks);
    // Stops the probe and a running transfer and waits for the transfer's
    // thread (the probe's is let go).
    ~ModelDownloadArea() override;
    ModelDownloadArea(const ModelDownloadArea&) = delete;
    ModelDownloadArea& operator=(const ModelDownloadArea&) = delete;

    // Re-reads the source and the files, then writes the lines and the
    // status row.
    void update();
    // Makes the downloader match the source: created, replaced or dropped
    // (never while a transfer runs); schedules the header probe of a
    // partial file.
    void refresh();
    // Writes the address, path and size lines and the status row.
    void apply();

    // Drops the downloader unless a transfer runs (the next refresh builds
    // it again, for a new model folder for example).
    void forget_idle_downloader();
    // Progress bar and Download hidden, Download disabled: for a choice the
    // area does not belong to.
    void withdraw();
    // The metadata lines of the details block, joined by line breaks.
    void set_metadata(const QStringList& lines);

    // This area runs a transfer (another area's transfer of the same file
    // does not count).
    bool downloading() const { return downloading_.load(); }
    // The file is complete and no transfer runs.
    bool ready() const { return ready_; }

    // The disclosure look of a details switch, shared with the dialog's
    // Downloads switch: link-coloured text, no frame but a ring in the
    // text colour while it has the focus.
    static void apply_toggle_style(QToolButton* button);
    // "<b>label:</b> <span style="color:…">value</span>", the value escaped.
    static QString markup_line(const QString& label, const QString& value, const QString& color);

private:
    void build(QVBoxLayout* layout);
    void build_details(QVBoxLayout* layout, const QString& object_name);
    bool shown() const;
    void set_status(const QString& text);
    void write_lines();
    void schedule_probe(int delay_ms);
    void stop_probe();
    void probe(bool then_start);
    void finish_probe(const std::shared_ptr<LLMDownloader>& candidate, bool then_start, bool online,
                      const std::string& error);
    void start();
    void begin_transfer();
    void return_focus_to_download();
    void delete_files();
    void name_controls();
    void notify(const std::function<void()>& hook) const;

    // The file this area stands for, normalised; empty without a downloader.
    std::string file_key() const;
    // The other live areas of the same file.
    std::vector<ModelDownloadArea*> peers() const;
    // Another area whose transfer writes this area's file, if any.
    ModelDownloadArea* running_peer() const;
    void show_peer_transfer(const ModelDownloadArea& leader);
    // Every other area of the file shows the transfer's state again, or,
    // with `reread`, reads the files again.
    void tell_peers(bool reread) const;
    void stop_own_transfer();
    void set_transfer_line(const QString& text);
    void check_stall();
    void show_partial_progress();
    static std::vector<ModelDownloadArea*>& live_areas();

    QWidget* container_;
    QWidget* dialog_;
    Options options_;
    Hooks hooks_;

    QLabel* file_size_label_ = nullptr;
    QLabel* status_label_ = nullptr;
    QProgressBar* progress_bar_ = nullptr;
    QPushButton* download_button_ = nullptr;
    QPushButton* delete_button_ = nullptr;
    QToolButton* details_toggle_ = nullptr;
    QLabel* remote_url_label_ = nullptr;
    QLabel* local_path_label_ = nullptr;
    QLabel* metadata_label_ = nullptr;
    QTimer* probe_timer_ = nullptr;
    // While a transfer runs: tells when the server has sent nothing for a
    // while.
    QTimer* stall_timer_ = nullptr;
    std::chrono::steady_clock::time_point last_activity_;
    // The transfer's last own status line, which areas of the same file show.
    QString transfer_line_;

    std::shared_ptr<LLMDownloader> downloader_;
    // The header probe in flight, if any; a probe that is no longer this one
    // has been stopped and its answer is dropped.
    std::shared_ptr<LLMDownloader> probing_;
    std::optional<std::filesystem::path> present_;
    std::atomic<bool> downloading_{false};
    bool ready_ = false;
};
