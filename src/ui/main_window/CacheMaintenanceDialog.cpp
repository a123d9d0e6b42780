/*
 * Shows one panel for each cache target and lets the user clear them one at a time. The
 * constructor builds the panels through add_target_section, which records their widgets in
 * target_widgets_ by target. refresh_target later finds them there and fills in path, size and
 * button state from what the service reports. clear_target asks the service again, has the user
 * confirm, clears and refreshes that panel. While an analysis runs the panels still show their
 * values, but clearing is blocked.
 */
#include "ui/main_window/CacheMaintenanceDialog.hpp"

#include "config/Utils.hpp"
#include "store/CacheMaintenanceService.hpp"
#include "ui/widgets/WindowMnemonics.hpp"

#include <QLocale>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSizePolicy>
#include <QVBoxLayout>

#include <string>

namespace {

// Object names for the widgets of one panel, kept apart from the translated texts so that they are
// the same in each interface language. The pointers refer to string literals and stay valid for
// the whole run.
struct ObjectNames {
    const char* panel;
    const char* title;
    const char* description;
    const char* path_value;
    const char* clear_button;
};

ObjectNames object_names(CacheMaintenanceTarget target)
{
    switch (target) {
    case CacheMaintenanceTarget::CategorizationCache:
        return {"categorizationCachePanel", "categorizationTitleLabel", "categorizationDescriptionLabel",
                "categorizationPathValueLabel", "categorizationClearButton"};
    case CacheMaintenanceTarget::ImageLocationCache:
        return {"imageLocationCachePanel", "imageLocationTitleLabel", "imageLocationDescriptionLabel",
                "imageLocationPathValueLabel", "imageLocationClearButton"};
    case CacheMaintenanceTarget::LogFiles:
        return {"logsCachePanel", "logsTitleLabel", "logsDescriptionLabel", "logsPathValueLabel", "logsClearButton"};
    }
    // Reached only by a value outside the enumerators; the empty names keep the pointers valid for
    // setObjectName.
    return {"", "", "", "", ""};
}

// An empty path means there is nothing to point at. refresh_target disables the Clear button on
// the same condition.
QString path_display_text(const CacheMaintenanceTargetInfo& info)
{
    if (info.path.empty()) return QCoreApplication::translate("CacheMaintenanceDialog", "None");
    return QString::fromStdString(Utils::path_to_utf8(info.path));
}

// Existence decides, not the size: a cache that exists but holds 0 bytes is shown with a size,
// while "None" means that there is no cache.
QString size_display_text(const CacheMaintenanceTargetInfo& info)
{
    if (!info.exists) return QCoreApplication::translate("CacheMaintenanceDialog", "None");
    // In the interface language, as the folder views show sizes.
    return QLocale().formattedDataSize(static_cast<qint64>(info.size_bytes));
}

// Wrapping lets long descriptions and paths fit the width of the window. The parent owns the
// label, so callers need not delete it.
QLabel* make_label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}

// exec blocks until the user closes the box, so code after a call to this runs only once the
// message has been read.
void show_result(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, parent->windowTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

CacheMaintenanceDialog::CacheMaintenanceDialog(CacheMaintenanceService& service, bool analysis_running, QWidget* parent)
    : QDialog(parent), service_(service), analysis_running_(analysis_running)
{
    setWindowTitle(QCoreApplication::translate("CacheMaintenanceDialog", "Clear cache"));
    setMinimumWidth(680);
    resize(760, 520);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);

    layout->addWidget(make_label(
        QCoreApplication::translate("CacheMaintenanceDialog",
                                    "Remove cached categorization results, image place lookups, or log files. "
                                    "Downloaded models are managed separately in the LLM dialog."),
        this));

    // Says why the Clear buttons are disabled; without an analysis running the label isn't created
    // at all.
    if (analysis_running_) {
        busy_label_ = make_label(QCoreApplication::translate("CacheMaintenanceDialog",
                                                             "Cache cleanup is unavailable while analysis is running."),
                                 this);
        busy_label_->setObjectName("cacheBusyLabel");
        layout->addWidget(busy_label_);
    }

    // The content layout must exist before the first add_target_section call, which appends its
    // panel to it. The scroll area keeps all panels reachable when the window is lower than their
    // total height.
    content_widget_ = new QWidget(this);
    content_layout_ = new QVBoxLayout(content_widget_);
    content_layout_->setSpacing(12);
    content_layout_->setContentsMargins(0, 0, 0, 0);
    scroll_area_ = new QScrollArea(this);
    scroll_area_->setWidgetResizable(true);
    scroll_area_->setFrameShape(QFrame::NoFrame);
    // Its panels take the focus; the area itself would be an invisible stop.
    scroll_area_->setFocusPolicy(Qt::NoFocus);
    scroll_area_->setWidget(content_widget_);
    layout->addWidget(scroll_area_, 1);

    // The order of these calls is the order of the panels from top to bottom.
    add_target_section(CacheMaintenanceTarget::CategorizationCache);
    add_target_section(CacheMaintenanceTarget::ImageLocationCache);
    add_target_section(CacheMaintenanceTarget::LogFiles);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role in a QDialogButtonBox, so a click on it arrives as rejected and
    // not as accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
    layout->addWidget(buttons);
    WindowMnemonics::enable(this);
}

CacheMaintenanceDialog::~CacheMaintenanceDialog() = default;

// The title also goes into the Clear button's accessible name and into the confirmation and result
// messages, so a change of wording here shows in all of them.
QString CacheMaintenanceDialog::target_title(CacheMaintenanceTarget target) const
{
    switch (target) {
    case CacheMaintenanceTarget::CategorizationCache:
        return QCoreApplication::translate("CacheMaintenanceDialog", "Categorization cache");
    case CacheMaintenanceTarget::ImageLocationCache:
        return QCoreApplication::translate("CacheMaintenanceDialog", "Image location cache");
    case CacheMaintenanceTarget::LogFiles:
        return QCoreApplication::translate("CacheMaintenanceDialog", "Logs");
    }
    return {};
}

QString CacheMaintenanceDialog::target_description(CacheMaintenanceTarget target) const
{
    switch (target) {
    case CacheMaintenanceTarget::CategorizationCache:
        return QCoreApplication::translate(
            "CacheMaintenanceDialog",
            "Saves earlier sorting suggestions so files and folders can be analyzed faster next time.");
    case CacheMaintenanceTarget::ImageLocationCache:
        return QCoreApplication::translate(
            "CacheMaintenanceDialog",
            "Saves place names found for photo locations so the app can reuse them without another online "
            "lookup.");
    case CacheMaintenanceTarget::LogFiles:
        return QCoreApplication::translate(
            "CacheMaintenanceDialog", "Stores application log files used for troubleshooting and error reporting.");
    }
    return {};
}

// Builds the panel of one target, records its widgets and then fills in the current values. A
// second call for the same target would add another panel and leave the first one without updates,
// as the map keeps one entry per target.
void CacheMaintenanceDialog::add_target_section(CacheMaintenanceTarget target)
{
    const ObjectNames names = object_names(target);
    const QString description = target_description(target);

    auto* panel = new QFrame(content_widget_);
    panel->setObjectName(names.panel);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setToolTip(description);
    // A screen reader meets the frame as a group: it is named after its cache.
    panel->setAccessibleName(target_title(target));
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(6);
    layout->setContentsMargins(12, 12, 12, 12);

    // Holds plain pointers for later updates; the widgets themselves belong to the panel and are
    // deleted with it.
    TargetWidgets widgets;
    widgets.title_label = make_label(target_title(target), panel);
    widgets.title_label->setObjectName(names.title);
    // font() gives no write access to the label's font, so a copy is changed and set back.
    QFont title_font = widgets.title_label->font();
    title_font.setWeight(QFont::Bold);
    widgets.title_label->setFont(title_font);
    widgets.title_label->setToolTip(description);
    layout->addWidget(widgets.title_label);

    widgets.description_label = make_label(description, panel);
    widgets.description_label->setObjectName(names.description);
    widgets.description_label->setToolTip(description);
    layout->addWidget(widgets.description_label);

    layout->addWidget(make_label(QCoreApplication::translate("CacheMaintenanceDialog", "Path:"), panel));
    // Starts out empty, like the size label below; refresh_target sets both texts at the end of
    // this method.
    widgets.path_value_label = make_label(QString(), panel);
    widgets.path_value_label->setObjectName(names.path_value);
    // Lets the user select the path with the mouse to copy it, which a plain label doesn't allow.
    widgets.path_value_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    widgets.path_value_label->setToolTip(description);
    layout->addWidget(widgets.path_value_label);

    layout->addWidget(make_label(QCoreApplication::translate("CacheMaintenanceDialog", "Estimated size:"), panel));
    widgets.size_value_label = make_label(QString(), panel);
    widgets.size_value_label->setToolTip(description);
    layout->addWidget(widgets.size_value_label);

    auto* row = new QHBoxLayout();
    // The stretch takes up the free width and pushes the button to the right edge in a
    // left-to-right layout.
    row->addStretch();
    widgets.clear_button = new QPushButton(QCoreApplication::translate("CacheMaintenanceDialog", "Clear"), panel);
    widgets.clear_button->setObjectName(names.clear_button);
    widgets.clear_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    widgets.clear_button->setToolTip(description);
    // Three buttons read "Clear": each is named for the cache it clears.
    widgets.clear_button->setAccessibleName(
        QCoreApplication::translate("CacheMaintenanceDialog", "Clear %1").arg(target_title(target)));
    // Only a first state: refresh_target sets it again and also takes the path into account.
    widgets.clear_button->setEnabled(!analysis_running_);
    row->addWidget(widgets.clear_button);
    layout->addLayout(row);

    // The target is captured by value because the parameter is gone by the time of a click. With
    // the dialog as context, the connection ends when the dialog is destroyed.
    QObject::connect(widgets.clear_button, &QPushButton::clicked, this, [this, target] { clear_target(target); });

    content_layout_->addWidget(panel);
    // Must come before refresh_target, which returns without doing anything when the target has no
    // entry in the map.
    target_widgets_[target] = widgets;
    refresh_target(target);
}

// Asks the service anew on each call, so the panel shows the state at that moment and not the one
// from when the dialog opened.
void CacheMaintenanceDialog::refresh_target(CacheMaintenanceTarget target)
{
    const auto it = target_widgets_.find(target);
    if (it == target_widgets_.end()) return;
    const CacheMaintenanceTargetInfo info = service_.target_info(target);
    it->second.path_value_label->setText(path_display_text(info));
    it->second.size_value_label->setText(size_display_text(info));
    // A path is enough to enable the button, even when nothing exists there; clear_target then
    // reports that the cache is already empty.
    it->second.clear_button->setEnabled(!analysis_running_ && !info.path.empty());
}

void CacheMaintenanceDialog::clear_target(CacheMaintenanceTarget target)
{
    // The button is disabled then; a queued click must not clear either.
    if (analysis_running_) return;

    // Read again instead of taken from the labels, since the cache may have changed after they
    // were filled. The confirmation below shows the path and size from this reading.
    const CacheMaintenanceTargetInfo info = service_.target_info(target);
    if (!info.exists) {
        show_result(this, QMessageBox::Information,
                    QCoreApplication::translate("CacheMaintenanceDialog", "This cache is already empty."));
        // The cache may have vanished while the panel still showed a size, so the panel is brought
        // up to date here as well.
        refresh_target(target);
        return;
    }

    QMessageBox confirm(this);
    confirm.setIcon(QMessageBox::Question);
    confirm.setWindowTitle(QCoreApplication::translate("CacheMaintenanceDialog", "Confirm cache clear"));
    confirm.setText(QCoreApplication::translate("CacheMaintenanceDialog", "Clear %1?").arg(target_title(target)));
    confirm.setInformativeText(
        QCoreApplication::translate("CacheMaintenanceDialog",
                                    "Path: %1\nEstimated reclaimed space: %2\n\nThis cannot be undone.")
            .arg(path_display_text(info), size_display_text(info)));
    QPushButton* clear_button =
        confirm.addButton(QCoreApplication::translate("CacheMaintenanceDialog", "Clear"), QMessageBox::AcceptRole);
    // The clear cannot be undone: Return keeps the cache.
    confirm.setDefaultButton(confirm.addButton(QMessageBox::Cancel));
    confirm.exec();
    // Only a click on this one button goes on. Cancel, Escape and closing the box all give a
    // different button and leave the cache as it is.
    if (confirm.clickedButton() != clear_button) return;

    std::string error;
    if (service_.clear(target, &error)) {
        // Refreshed before the message, so the panel behind the box already shows the new state
        // while the box is open.
        refresh_target(target);
        show_result(this, QMessageBox::Information,
                    QCoreApplication::translate("CacheMaintenanceDialog", "Cleared %1.").arg(target_title(target)));
        return;
    }
    // The service's own text is preferred; the general sentence steps in when it failed without
    // giving a reason.
    show_result(this, QMessageBox::Warning,
                error.empty()
                    ? QCoreApplication::translate("CacheMaintenanceDialog", "The selected cache could not be removed.")
                    : QString::fromStdString(error));
    // A failed clear may still have changed what is stored, so the values are read again here too.
    refresh_target(target);
}
