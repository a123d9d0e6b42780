#include "ui/model_selection/ModelDownloadArea.hpp"

#include "ui/widgets/MenuMnemonicController.hpp"

#include "config/SystemMessages.hpp"
#include "config/DownloadHostCheck.hpp"
#include "config/Utils.hpp"
#include "llm/LLMDownloader.hpp"
#include "ui/model_selection/DownloadFailureText.hpp"
#include "ui/model_selection/LLMSelectionText.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/DownloadProgressStyle.hpp"

#include <QLocale>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

namespace {

// The areas' texts belong to the dialog they are part of.
using LLMSelectionText::tr_text;

// A start or a probe while another probe is in flight tries again this much
// later.
constexpr int kRetryMs = 100;
// A transfer that has received nothing for this long says it is waiting.
constexpr auto kStallNotice = std::chrono::seconds(5);

std::int64_t local_file_size_or_zero(const std::string& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(Utils::utf8_to_path(path), ec);
    return ec ? 0 : static_cast<std::int64_t>(size);
}

} // namespace

ModelDownloadArea::ModelDownloadArea(QWidget* container, QVBoxLayout* layout, QWidget* dialog, Options options,
                                     Hooks hooks)
    : container_(container), dialog_(dialog), options_(std::move(options)), hooks_(std::move(hooks))
{
    build(layout);
    live_areas().push_back(this);
}

ModelDownloadArea::~ModelDownloadArea()
{
    auto& areas = live_areas();
    areas.erase(std::remove(areas.begin(), areas.end(), this), areas.end());
    // Before the widgets go: the downloader cancels a running transfer and
    // waits for its thread; what that thread posted is dropped with the area.
    stop_probe();
    downloader_.reset();
}

std::vector<ModelDownloadArea*>& ModelDownloadArea::live_areas()
{
    // GUI thread only, like every other member of the areas.
    static std::vector<ModelDownloadArea*> areas;
    return areas;
}

std::string ModelDownloadArea::file_key() const
{
    if (!downloader_) return {};
    const auto path = Utils::utf8_to_path(downloader_->get_download_destination());
    std::error_code ec;
    auto key = std::filesystem::weakly_canonical(path, ec);
    if (ec) key = path.lexically_normal();
    return Utils::path_to_utf8(key);
}

std::vector<ModelDownloadArea*> ModelDownloadArea::peers() const
{
    std::vector<ModelDownloadArea*> found;
    const std::string key = file_key();
    if (key.empty()) return found;
    for (ModelDownloadArea* area : live_areas()) {
        if (area != this && area->file_key() == key) found.push_back(area);
    }
    return found;
}

ModelDownloadArea* ModelDownloadArea::running_peer() const
{
    for (ModelDownloadArea* area : peers()) {
        if (area->downloading_.load()) return area;
    }
    return nullptr;
}

void ModelDownloadArea::tell_peers(bool reread) const
{
    for (ModelDownloadArea* area : peers()) {
        if (!area->shown()) continue;
        if (reread) {
            area->update();
        } else {
            area->apply();
        }
    }
}

void ModelDownloadArea::show_peer_transfer(const ModelDownloadArea& leader)
{
    // The other area's transfer writes this file: its progress is this
    // area's, and Delete here stops it.
    progress_bar_->setVisible(true);
    progress_bar_->setValue(leader.progress_bar_->value());
    download_button_->setVisible(true);
    download_button_->setText(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Download")));
    download_button_->setEnabled(false);
    delete_button_->setVisible(true);
    delete_button_->setEnabled(true);
    set_status(leader.transfer_line_.isEmpty() ? tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Downloading…"))
                                               : leader.transfer_line_);
}

void ModelDownloadArea::stop_own_transfer()
{
    if (!downloading_.load()) return;
    // The downloader cancels and joins its thread when destroyed.
    stop_probe();
    downloader_.reset();
    downloading_ = false;
    stall_timer_->stop();
    notify(hooks_.downloading_changed);
}

void ModelDownloadArea::set_transfer_line(const QString& text)
{
    transfer_line_ = text;
    last_activity_ = std::chrono::steady_clock::now();
    set_status(text);
}

void ModelDownloadArea::check_stall()
{
    if (!downloading_.load()) {
        stall_timer_->stop();
        return;
    }
    const auto quiet = std::chrono::steady_clock::now() - last_activity_;
    if (quiet < kStallNotice) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(quiet).count();
    const QString waiting =
        tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Waiting for the server: nothing received for %1 s."))
            .arg(seconds);
    const QString line = transfer_line_.isEmpty() ? waiting : transfer_line_ + QStringLiteral(" — ") + waiting;
    set_status(line);
    // The areas of the same file show the same line; the next bytes put the
    // plain line back.
    const QString plain = transfer_line_;
    transfer_line_ = line;
    tell_peers(false);
    transfer_line_ = plain;
}

void ModelDownloadArea::show_partial_progress()
{
    // The bar stands for the bytes on disk; without a known total it says
    // nothing rather than something untrue.
    const std::int64_t total = downloader_ ? downloader_->get_real_content_length() : 0;
    const std::int64_t have = downloader_ ? local_file_size_or_zero(downloader_->get_partial_download_destination()) : 0;
    progress_bar_->setVisible(total > 0);
    progress_bar_->setValue(total > 0 ? static_cast<int>(std::min<std::int64_t>(100, have * 100 / total)) : 0);
}

void ModelDownloadArea::apply_toggle_style(QToolButton* button)
{
    if (button == nullptr) return;
    const QColor base = button->palette().color(QPalette::Link);
    const QString hover = base.darker(110).name();
    const QString pressed = base.darker(125).name();
    // Without a frame the style draws no focus either: the focused switch
    // wears a ring in its own text colour, which reads on the window in
    // light and dark themes alike; at rest the ring is there but clear, so
    // nothing moves when the focus comes.
    button->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; font-weight: 600; background: transparent; border: 1px solid "
                       "transparent; border-radius: 3px; padding: 0px; }QToolButton:hover { color: %2; "
                       "}QToolButton:pressed { color: %3; }QToolButton:checked { color: %1; background: transparent; "
                       "}QToolButton:checked:hover { color: %2; }QToolButton:checked:pressed { color: %3; "
                       "}QToolButton:focus { border-color: %1; }")
            .arg(base.name(), hover, pressed));
}

namespace {

// The details lines' fixed colours are dark hues for a light window; on a
// dark one (where "#333" could not be read) the same hues are shown light
// and the size takes the palette's text colour.
enum class LineColour { RemoteUrl, LocalPath, FileSize };

QString line_colour(const QWidget& widget, LineColour line)
{
    const QPalette& palette = widget.palette();
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    switch (line) {
    case LineColour::RemoteUrl:
        return dark ? QStringLiteral("#90caf9") : QStringLiteral("#1565c0");
    case LineColour::LocalPath:
        return dark ? QStringLiteral("#a5d6a7") : QStringLiteral("#2e7d32");
    case LineColour::FileSize:
        break;
    }
    return dark ? palette.color(QPalette::Text).name() : QStringLiteral("#333");
}

} // namespace

QString ModelDownloadArea::markup_line(const QString& label, const QString& value, const QString& color)
{
    return QStringLiteral("<b>%1:</b> <span style=\"color:%2\">%3</span>").arg(label, color, value.toHtmlEscaped());
}

void ModelDownloadArea::build(QVBoxLayout* layout)
{
    const Names& names = options_.names;
    file_size_label_ = new QLabel(container_);
    file_size_label_->setObjectName(names.file_size);
    file_size_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(file_size_label_);
    if (names.status.isEmpty()) {
        status_label_ = options_.status_line;
    } else {
        status_label_ = new QLabel(container_);
        status_label_->setObjectName(names.status);
        // A server's reason may hold "<": shown as it is, never as markup.
        status_label_->setTextFormat(Qt::PlainText);
        status_label_->setWordWrap(true);
        status_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(status_label_);
    }
    progress_bar_ = new QProgressBar(container_);
    progress_bar_->setObjectName(names.progress);
    DownloadProgressStyle::configure(progress_bar_);
    progress_bar_->setVisible(false);
    layout->addWidget(progress_bar_);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    download_button_ = new QPushButton(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Download")), container_);
    download_button_->setObjectName(names.download);
    download_button_->setEnabled(false);
    delete_button_ = new QPushButton(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Delete")), container_);
    delete_button_->setObjectName(names.remove);
    delete_button_->setEnabled(false);
    row->addWidget(download_button_);
    row->addWidget(delete_button_);
    row->addStretch(1);
    layout->addLayout(row);
    layout->setAlignment(row, Qt::AlignLeft);
    build_details(layout, names.details);
    connect(download_button_, &QPushButton::clicked, this, [this] { start(); });
    connect(delete_button_, &QPushButton::clicked, this, [this] { delete_files(); });

    probe_timer_ = new QTimer(this);
    probe_timer_->setSingleShot(true);
    connect(probe_timer_, &QTimer::timeout, this, [this] { probe(false); });
    stall_timer_ = new QTimer(this);
    stall_timer_->setInterval(1000);
    connect(stall_timer_, &QTimer::timeout, this, [this] { check_stall(); });
}

void ModelDownloadArea::build_details(QVBoxLayout* layout, const QString& object_name)
{
    auto* details = new QWidget(container_);
    details->setObjectName(object_name);
    auto* details_layout = new QVBoxLayout(details);
    details_layout->setContentsMargins(0, 0, 0, 0);
    details_layout->setSpacing(6);
    auto* toggle = new QToolButton(details);
    details_toggle_ = toggle;
    toggle->setObjectName(object_name + QStringLiteral("Toggle"));
    toggle->setText(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "See details")));
    toggle->setCheckable(true);
    toggle->setArrowType(Qt::RightArrow);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    apply_toggle_style(toggle);
    details_layout->addWidget(toggle, 0, Qt::AlignLeft);
    auto* content = new QWidget(details);
    content->setObjectName(object_name + QStringLiteral("Content"));
    auto* content_layout = new QVBoxLayout(content);
    content_layout->setContentsMargins(18, 0, 0, 0);
    const std::pair<QLabel**, const char*> labels[] = {
        {&remote_url_label_, "RemoteUrl"}, {&local_path_label_, "LocalPath"}, {&metadata_label_, "Metadata"}};
    for (const auto& [slot, suffix] : labels) {
        auto* label = new QLabel(content);
        label->setObjectName(object_name + QLatin1String(suffix));
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        content_layout->addWidget(label);
        *slot = label;
    }
    details_layout->addWidget(content);
    content->setVisible(false);
    layout->addWidget(details);
    connect(toggle, &QToolButton::toggled, this, [this, content, toggle](bool checked) {
        content->setVisible(checked);
        toggle->setArrowType(checked ? Qt::DownArrow : Qt::RightArrow);
        toggle->setText(checked ? tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Hide details"))
                                : tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "See details")));
        name_controls();
        notify(hooks_.resized);
    });
}

void ModelDownloadArea::name_controls()
{
    // A dialog shows one area per file, each with the same buttons: their
    // names say which model they act on.
    const QString subject = hooks_.subject ? hooks_.subject() : QString();
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(download_button_),
                                    static_cast<QAbstractButton*>(delete_button_),
                                    static_cast<QAbstractButton*>(details_toggle_)}) {
        if (button == nullptr) continue;
        const QString action = MenuMnemonicController::strip_mnemonic_markers(button->text()).trimmed();
        button->setAccessibleName(
            subject.isEmpty()
                ? action
                : QCoreApplication::translate("LLMSelectionDialog", "%1 (%2)",
                                              "a button's name for a screen reader: what the button does, then the "
                                              "model it does it to")
                      .arg(action, subject));
    }
    // The bar is the download's: it is named as the Download button is.
    if (progress_bar_ != nullptr && download_button_ != nullptr) {
        progress_bar_->setAccessibleName(download_button_->accessibleName());
    }
}

void ModelDownloadArea::notify(const std::function<void()>& hook) const
{
    if (hook) hook();
}

bool ModelDownloadArea::shown() const { return container_ != nullptr && !container_->isHidden(); }

void ModelDownloadArea::set_status(const QString& text)
{
    if (status_label_ != nullptr) status_label_->setText(text);
}

void ModelDownloadArea::set_metadata(const QStringList& lines)
{
    metadata_label_->setText(lines.join(QStringLiteral("<br>")));
}

void ModelDownloadArea::withdraw()
{
    progress_bar_->setVisible(false);
    download_button_->setVisible(false);
    download_button_->setEnabled(false);
}

void ModelDownloadArea::forget_idle_downloader()
{
    if (!downloading_.load()) downloader_.reset();
}

void ModelDownloadArea::update()
{
    refresh();
    apply();
}

void ModelDownloadArea::refresh()
{
    const bool busy = downloading_.load();
    const Source source = hooks_.source ? hooks_.source() : Source{};
    present_ = source.present;
    name_controls();
    if (!source.url) {
        if (!busy) downloader_.reset();
        set_status(source.problem);
        return;
    }
    const bool needs_new = !downloader_ || downloader_->get_download_url() != *source.url ||
                           (!source.destination.empty() && source.destination != downloader_->get_download_destination());
    if (needs_new) {
        // A running transfer keeps its address and file until it ends.
        if (busy) return;
        // Never re-pointed: the old downloader's thread may still be ending
        // after its last callback; destroying it waits for that thread.
        try {
            downloader_ = std::make_shared<LLMDownloader>(*source.url, source.destination);
        } catch (const std::exception& e) {
            downloader_.reset();
            set_status(QString::fromStdString(e.what()));
            return;
        }
    }
    // A partial file can be resumed only when the server offers ranges: the
    // header probe tells, on a worker once the fields settle.
    if (!busy && !present_ && !downloader_->is_inited() && running_peer() == nullptr &&
        downloader_->get_local_download_status() == LLMDownloader::Partial) {
        schedule_probe(options_.probe_delay_ms);
    }
}

void ModelDownloadArea::write_lines()
{
    if (!downloader_) {
        remote_url_label_->setText(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Remote URL: unknown")));
        local_path_label_->setText(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Local path: unavailable")));
        file_size_label_->setText(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "File size: unknown")));
        return;
    }
    const std::string destination = downloader_->get_download_destination();
    const std::string local = present_ ? Utils::path_to_utf8(*present_) : destination;
    remote_url_label_->setText(markup_line(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Remote URL")),
                                           QString::fromStdString(downloader_->get_download_url()),
                                           line_colour(*remote_url_label_, LineColour::RemoteUrl)));
    local_path_label_->setText(markup_line(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Local path")),
                                           QString::fromStdString(local),
                                           line_colour(*local_path_label_, LineColour::LocalPath)));
    std::int64_t size = 0;
    if (present_) {
        size = local_file_size_or_zero(local);
    } else {
        // A partial file shows the expected total, not the bytes so far.
        size = downloader_->get_real_content_length();
        if (size <= 0) {
            // Another area's transfer of this file knows the total.
            if (const ModelDownloadArea* leader = running_peer(); leader != nullptr && leader->downloader_) {
                size = leader->downloader_->get_real_content_length();
            }
        }
        const int status = downloader_->get_local_download_status();
        if (status == LLMDownloader::Invalid || (size <= 0 && status == LLMDownloader::Complete)) {
            size = local_file_size_or_zero(destination);
        }
    }
    file_size_label_->setText(size > 0 ? markup_line(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "File size")),
                                                     QLocale().formattedDataSize(size),
                                                     line_colour(*file_size_label_, LineColour::FileSize))
                                       : tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "File size: unknown")));
}

void ModelDownloadArea::apply()
{
    ready_ = false;
    write_lines();
    if (!downloader_) {
        // The status line keeps the refresh's reason.
        progress_bar_->setVisible(false);
        download_button_->setVisible(true);
        download_button_->setEnabled(false);
        delete_button_->setVisible(true);
        delete_button_->setEnabled(false);
        name_controls();
        notify(hooks_.status_applied);
        return;
    }
    if (downloading_.load()) {
        // A running transfer owns the area until its callbacks end it.
        name_controls();
        notify(hooks_.status_applied);
        return;
    }
    if (const ModelDownloadArea* leader = present_ ? nullptr : running_peer()) {
        show_peer_transfer(*leader);
        name_controls();
        notify(hooks_.status_applied);
        return;
    }
    const int status = present_ ? static_cast<int>(LLMDownloader::Complete) : downloader_->get_download_status();
    switch (status) {
    case LLMDownloader::Partial:
        show_partial_progress();
        download_button_->setVisible(true);
        download_button_->setText(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Resume download")));
        download_button_->setEnabled(true);
        delete_button_->setVisible(true);
        delete_button_->setEnabled(true);
        set_status(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Partial download detected. You can resume.")));
        break;
    case LLMDownloader::Invalid:
        progress_bar_->setVisible(false);
        progress_bar_->setValue(0);
        download_button_->setVisible(true);
        download_button_->setText(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Download")));
        download_button_->setEnabled(true);
        delete_button_->setVisible(true);
        delete_button_->setEnabled(true);
        set_status(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog",
                                             "Downloaded file is invalid or incomplete. Delete it and download again.")));
        break;
    case LLMDownloader::Complete:
        progress_bar_->setVisible(true);
        progress_bar_->setValue(100);
        download_button_->setEnabled(false);
        download_button_->setVisible(false);
        delete_button_->setVisible(true);
        delete_button_->setEnabled(true);
        ready_ = true;
        set_status(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Model ready.")));
        break;
    default:
        progress_bar_->setVisible(false);
        progress_bar_->setValue(0);
        download_button_->setVisible(true);
        download_button_->setText(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Download")));
        download_button_->setEnabled(true);
        delete_button_->setVisible(true);
        delete_button_->setEnabled(false);
        set_status(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Download required.")));
        break;
    }
    name_controls();
        notify(hooks_.status_applied);
}

void ModelDownloadArea::schedule_probe(int delay_ms) { probe_timer_->start(delay_ms); }

void ModelDownloadArea::stop_probe()
{
    probe_timer_->stop();
    // The probe may sit in a name lookup that nothing can interrupt, so it
    // is let go rather than waited for: once it is no longer the probe in
    // flight, its answer is dropped when it comes back.
    if (probing_) probing_->cancel_download();
    probing_.reset();
}

void ModelDownloadArea::start()
{
    if (!downloader_ || downloading_.load()) return;
    // The network check and the header probe run on a worker; the transfer
    // starts when they post back.
    probe(true);
}

void ModelDownloadArea::probe(bool then_start)
{
    if (!downloader_ || downloading_.load()) return;
    // A refresh asks again while a probe is in flight: once is enough.
    if (!then_start && downloader_->is_inited()) return;
    if (probing_) {
        // One probe at a time; try again once it has ended.
        if (then_start) {
            QTimer::singleShot(kRetryMs, this, [this] { start(); });
        } else {
            schedule_probe(std::max(kRetryMs, options_.probe_delay_ms));
        }
        return;
    }
    try {
        probing_ = std::make_shared<LLMDownloader>(downloader_->get_download_url(),
                                                   downloader_->get_download_destination());
    } catch (const std::exception& e) {
        if (then_start) DialogUtils::show_error_dialog(dialog_, e.what());
        return;
    }
    if (then_start) download_button_->setEnabled(false);
    // The worker holds only the probed downloader; its answer goes through
    // the application object, which outlives every dialog, and reaches the
    // area only while it exists. Nothing waits for the worker, which may sit
    // in a name lookup for as long as the resolver takes.
    QPointer<ModelDownloadArea> guard(this);
    std::thread([guard, candidate = probing_, then_start] {
        // Judged by the host the transfer will use: a local mirror or a
        // proxy needs no outside name service.
        const bool online = !then_start || DownloadHostCheck::reachable(candidate->get_download_url());
        std::string error;
        if (online) {
            try {
                candidate->init_if_needed(true);
            } catch (const std::exception& e) {
                error = e.what();
            }
        }
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr) return;
        QMetaObject::invokeMethod(
            application,
            [guard, candidate, then_start, online, error] {
                if (guard) guard->finish_probe(candidate, then_start, online, error);
            },
            Qt::QueuedConnection);
    }).detach();
}

void ModelDownloadArea::finish_probe(const std::shared_ptr<LLMDownloader>& candidate, bool then_start, bool online,
                                     const std::string& error)
{
    // A stopped probe's answer is dropped.
    if (probing_ != candidate) return;
    probing_.reset();
    const bool current = downloader_ && !downloading_.load() &&
                         downloader_->get_download_url() == candidate->get_download_url() &&
                         downloader_->get_download_destination() == candidate->get_download_destination();
    const QString described = DownloadFailureText::describe(*candidate);
    const QString reason = described.isEmpty() ? QString::fromStdString(error) : described;
    if (current && then_start && (!online || !error.empty())) {
        DialogUtils::show_error_dialog(dialog_, !online ? SystemMessages::no_internet_connection()
                                                        : reason.toStdString());
        if (shown()) {
            apply();
            return_focus_to_download();
        }
        return;
    } else if (current && !error.empty()) {
        // The area goes on without a downloader, the reason on its status line.
        downloader_.reset();
        if (shown()) {
            set_status(reason);
            apply();
        }
        return;
    } else if (current) {
        // The probed downloader replaces the idle one: same address and
        // file, and it knows the server's answer.
        downloader_ = candidate;
        // The transfer asked for starts only while its area is still shown:
        // the user may have chosen an API or another model meanwhile.
        if (then_start && shown()) {
            begin_transfer();
            return;
        }
    }
    if (shown()) apply();
}

// The disabled Download button handed the focus on, within the area (to
// "See details"); once the attempt has failed, the next step is trying again.
// The window's own focus counts: after the failure's box it is not active yet.
void ModelDownloadArea::return_focus_to_download()
{
    if (container_ == nullptr || !download_button_->isEnabled()) return;
    QWidget* focused = container_->window()->focusWidget();
    if (focused != nullptr && focused != download_button_ && container_->isAncestorOf(focused)) {
        download_button_->setFocus(Qt::OtherFocusReason);
    }
}

void ModelDownloadArea::begin_transfer()
{
    // One file, one transfer: a second Download of the same file shows the
    // running one.
    if (running_peer() != nullptr) {
        apply();
        return;
    }
    downloading_ = true;
    ready_ = false;
    download_button_->setEnabled(false);
    // Delete also stops the running transfer.
    delete_button_->setEnabled(true);
    progress_bar_->setVisible(true);
    progress_bar_->setValue(0);
    set_transfer_line(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Downloading…")));
    stall_timer_->start();
    // The probe has just learned the total.
    write_lines();
    notify(hooks_.downloading_changed);
    tell_peers(false);

    // The callbacks run on the download thread: each posts a closure to the
    // area, which drops them once it is gone.
    auto last_status = std::make_shared<std::string>();
    downloader_->start_download(
        [this](double fraction) {
            QMetaObject::invokeMethod(
                this,
                [this, fraction] {
                    progress_bar_->setVisible(true);
                    progress_bar_->setValue(static_cast<int>(fraction * 100));
                    tell_peers(false);
                },
                Qt::QueuedConnection);
        },
        [this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    downloading_ = false;
                    stall_timer_->stop();
                    set_status(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Download complete.")));
                    notify(hooks_.downloading_changed);
                    notify(hooks_.completed);
                    tell_peers(true);
                },
                Qt::QueuedConnection);
        },
        [this, last_status](const std::string& text) {
            // Every transfer tick sends a line; only a changed one is posted.
            if (text == *last_status) return;
            *last_status = text;
            const QString line = QString::fromStdString(text);
            QMetaObject::invokeMethod(
                this,
                [this, line] {
                    if (!downloading_.load()) return;
                    set_transfer_line(line);
                    tell_peers(false);
                },
                Qt::QueuedConnection);
        },
        [this, downloader = downloader_.get()](const std::string& text) {
            // The downloader lives while its thread calls.
            const QString reason = QString::fromStdString(text);
            const QString described = DownloadFailureText::describe(*downloader);
            QMetaObject::invokeMethod(
                this,
                [this, reason, described] {
                    downloading_ = false;
                    stall_timer_->stop();
                    ready_ = false;
                    progress_bar_->setVisible(false);
                    download_button_->setEnabled(true);
                    // What the button does next: a kept part the server can
                    // continue is resumed, as a reopened window says too.
                    const bool resumes =
                        downloader_ && downloader_->get_download_status() == LLMDownloader::Partial;
                    download_button_->setText(
                        resumes ? tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Resume download"))
                                : tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Download")));
                    if (reason.compare(QLatin1String("Download cancelled"), Qt::CaseInsensitive) == 0) {
                        set_status(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Download cancelled.")));
                    } else if (!described.isEmpty()) {
                        set_status(described);
                    } else {
                        set_status(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Download error: %1")).arg(reason));
                    }
                    return_focus_to_download();
                    notify(hooks_.downloading_changed);
                    tell_peers(true);
                },
                Qt::QueuedConnection);
        });
}

void ModelDownloadArea::delete_files()
{
    if (!downloader_ || downloader_->get_download_destination().empty()) return;
    const std::string destination = downloader_->get_download_destination();
    std::vector<std::string> files;
    const auto add = [&files](const std::string& file) {
        if (!file.empty() && std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    };
    add(destination);
    add(downloader_->get_partial_download_destination());
    add(destination + ".tsry.meta");
    std::vector<std::string> model_files{destination};
    if (present_) {
        // An older file or one under a shared name that satisfied the area
        // goes too, with its side files.
        const std::string present = Utils::path_to_utf8(*present_);
        add(present);
        add(present + ".part");
        add(present + ".tsry.meta");
        model_files.push_back(present);
    }
    const QString question = hooks_.delete_question ? hooks_.delete_question(model_files) : QString();
    if (!hooks_.confirm ||
        !hooks_.confirm(tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Delete downloaded model?")), question)) {
        return;
    }
    // The downloader cancels and joins its thread when destroyed, so a
    // transfer that was about to end cannot bring the files back; so does
    // another area's transfer of the same file.
    const std::vector<ModelDownloadArea*> others = peers();
    if (ModelDownloadArea* leader = running_peer()) leader->stop_own_transfer();
    stop_probe();
    downloader_.reset();
    downloading_ = false;
    stall_timer_->stop();
    notify(hooks_.downloading_changed);

    bool failed = false;
    bool removed = false;
    for (const std::string& file : files) {
        std::error_code ec;
        const auto path = Utils::utf8_to_path(file);
        const auto status = std::filesystem::symlink_status(path, ec);
        if (status.type() == std::filesystem::file_type::not_found) continue;
        if (!ec && std::filesystem::remove(path, ec) && !ec) {
            removed = true;
            continue;
        }
        failed = true;
        if (options_.delete_rule == DeleteRule::StopAtFirstFailure) break;
    }
    const QString result =
        failed    ? tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Failed to delete downloaded model."))
        : removed ? tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "Deleted downloaded model."))
                  : tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog", "No downloaded model found to delete."));
    // The table pass below usually replaces the line; the outcome stays
    // readable on the holder.
    if (options_.result_holder != nullptr) options_.result_holder->setProperty("lastDeleteResult", result);
    set_status(result);
    update();
    // The other areas of the file read the files again.
    for (ModelDownloadArea* area : others) {
        if (area->shown()) area->update();
    }
}
