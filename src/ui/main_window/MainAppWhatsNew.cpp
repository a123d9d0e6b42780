// The release notes of a new version, shown once after an update.
#include "ui/main_window/MainApp.hpp"

#include "config/Settings.hpp"
#include "config/Version.hpp"
#include "ui/help/WhatsNewContent.hpp"
#include "ui/widgets/SettingsSaver.hpp"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

// Runs at most one modal dialog. It ends by storing the numeric version string, which the next
// call compares with the running version.
void MainApp::maybe_show_whats_new_popup()
{
    // Test mode leaves before anything is recorded, so the stored version stays as it was and no
    // modal dialog holds up a run.
    if (test_mode) {
        return;
    }
    const std::string version = APP_VERSION.to_numeric_string();
    // This tests equality, not order: with 1.2.0 stored, both 1.3.0 and a return to 1.1.0 go on to
    // the lookup.
    if (settings.get_whats_new_version_shown() == version) {
        return;
    }
    const QString notes = WhatsNewContent::markdown_for_version(QString::fromStdString(version), settings.get_language());
    if (!notes.isEmpty()) {
        const QString title = WhatsNewContent::title_for_version(QString::fromStdString(version));
        QDialog dialog(this);
        dialog.setObjectName(QStringLiteral("whatsNewDialog"));
        dialog.setWindowTitle(title);
        dialog.resize(680, 520);
        auto* layout = new QVBoxLayout(&dialog);
        // The label renders rich text, so the title is escaped; otherwise a "<" in it would be
        // read as markup.
        auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()), &dialog);
        heading->setTextFormat(Qt::RichText);
        heading->setWordWrap(true);
        layout->addWidget(heading);
        auto* browser = new QTextBrowser(&dialog);
        browser->setReadOnly(true);
        browser->setOpenExternalLinks(true);
        browser->setMarkdown(notes);
        browser->setAccessibleName(title);
        layout->addWidget(browser);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        layout->addWidget(buttons);
        // Blocks until the dialog closes. The version is recorded afterwards, however the user
        // closed it.
        dialog.exec();
    }
    // Recorded also when there is no note, so that the lookup runs once per version.
    settings.set_whats_new_version_shown(version);
    SettingsSaver::save(settings, this);
}
