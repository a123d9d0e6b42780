/*
 * Builds the help dialogs in code, runs each until it is closed and then deletes it, and also
 * supplies the guide's text and the FAQ address. The show functions share the helpers for the
 * dialog frame and the close button, while the About dialog assembles its two tabs from separate
 * builders. Texts are looked up while a dialog is being built and no dialog is kept between calls,
 * so each opening reflects the language current at that moment. Addresses come from build macros,
 * pictures and the guide from compiled-in resources.
 */
#include "ui/main_window/MainAppHelpActions.hpp"

#include "config/Language.hpp"
#include "config/TranslationManager.hpp"
#include "config/Version.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/KeyboardLinkLabel.hpp"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The help dialogs have no meta-object of their own (a tr() would look the
// texts up in QDialog's context): their texts live in context "QObject".
const QString kProductName = QStringLiteral("Tessary");

// QStringLiteral needs a string literal at compile time, so these macros must expand to quoted
// text.
QString website_url() { return QStringLiteral(TESSARY_WEBSITE_URL); }
QString maker_url() { return QStringLiteral(TESSARY_MAKER_URL); }
QString maker_name() { return QStringLiteral(TESSARY_MAKER_NAME); }
QString source_url() { return QStringLiteral(TESSARY_SOURCE_URL); }
// The notice and the author line are settings of the build; their defaults
// are in the catalogues, so they show in the interface language, and a
// build's own lines show as they are written.
[[maybe_unused]] constexpr const char* kDefaultLines[] = {
    QT_TRANSLATE_NOOP("QObject",
                      "Copyright (C) 2024-2026 quennet. All rights reserved where not granted by the licence."),
    QT_TRANSLATE_NOOP("QObject", "Made by the Tessary developers"),
};
// The macro's text is itself the lookup key: translate() returns it unchanged when the catalogue
// has no matching entry. A default line is therefore translated only while it matches its marked
// copy above character for character.
QString legal_notice() { return QCoreApplication::translate("QObject", TESSARY_LEGAL_NOTICE); }
QString author_line() { return QCoreApplication::translate("QObject", TESSARY_AUTHOR_LINE); }
QString licence_url() { return QStringLiteral("https://www.gnu.org/licenses/agpl-3.0.html"); }

// An empty path, a file that cannot be opened and an empty file all give an empty string. Callers
// need only test isEmpty() to decide on a fallback.
QString load_text_resource(const QString& path)
{
    if (path.isEmpty()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The suffix goes directly before the extension, so an empty one yields quick_start.md. Whether
// the resource exists is not checked here; loading it shows that.
QString quick_start_resource_path(Language language)
{
    return QStringLiteral(":/dev/quennet/Tessary/help/quick_start%1.md")
        .arg(languageSuffix(kQuickStartLanguageSuffixes, language));
}

QDialog* make_dialog(QWidget* parent, const QString& title, int width, int height)
{
    auto* dialog = new QDialog(parent);
    // The callers delete the dialog themselves after exec() returns. Deletion on close would free
    // it a second time, so it is switched off explicitly.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setWindowTitle(title);
    dialog->resize(width, height);
    return dialog;
}

void add_close_button(QDialog& dialog, QVBoxLayout& layout)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // A Close button has the reject role, so pressing it emits rejected(); without this connection
    // the button would not end exec().
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
}

QLabel* centred_label(const QString& text, QWidget* parent, Qt::TextFormat format = Qt::PlainText)
{
    auto* label = new QLabel(parent);
    // The format is fixed before the text is set, so Qt does not guess it. In the plain default,
    // characters such as < in a translated or build-supplied line show literally; callers asking
    // for rich text must escape what they insert.
    label->setTextFormat(format);
    label->setText(text);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

// A picture without a name is only "image" to a screen reader: it is named
// for whose logo it is.
void add_logo(QVBoxLayout& layout, QWidget* parent, const QString& resource, int size, const QString& owner)
{
    const QPixmap logo(resource);
    // A missing picture adds nothing to the layout, so no empty label with a logo's name is left
    // for a screen reader to find.
    if (logo.isNull()) {
        return;
    }
    QLabel* label = centred_label(QString(), parent);
    // The size is a bounding square, not the final size: a 300 by 150 picture with size 160
    // becomes 160 by 80.
    label->setPixmap(logo.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->setAccessibleName(QCoreApplication::translate("QObject", "%1 logo").arg(owner));
    layout.addWidget(label);
}

QWidget* about_tab(QWidget* parent)
{
    auto* tab = new QWidget(parent);
    auto* layout = new QVBoxLayout(tab);
    layout->setSpacing(8);
    add_logo(*layout, tab, QStringLiteral(":/dev/quennet/Tessary/images/logo.png"), 128, kProductName);
    layout->addWidget(
        centred_label(QStringLiteral("<h2>%1</h2>").arg(kProductName.toHtmlEscaped()), tab, Qt::RichText));
    // The version number reads the same in every language, its label not.
    layout->addWidget(centred_label(
        QCoreApplication::translate("QObject", "Version: %1").arg(QString::fromStdString(APP_VERSION.to_string())),
        tab));
    // A translated notice may be longer than the window is wide.
    QLabel* notice = centred_label(legal_notice(), tab);
    notice->setWordWrap(true);
    layout->addWidget(notice);
    // One link, one Tab stop both ways.
    auto* website = new KeyboardLinkLabel(website_url(), QCoreApplication::translate("QObject", "Visit the Website"), tab);
    website->setAlignment(Qt::AlignHCenter);
    layout->addWidget(website);
    // The stretch takes up the spare height, keeping the content together at the top of the tab.
    layout->addStretch(1);
    return tab;
}

QWidget* credits_tab(QWidget* parent)
{
    auto* tab = new QWidget(parent);
    auto* layout = new QVBoxLayout(tab);
    layout->setSpacing(8);
    add_logo(*layout, tab, QStringLiteral(":/dev/quennet/Tessary/images/qn_logo.png"), 160, maker_name());
    layout->addWidget(centred_label(author_line(), tab));
    // Both values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a percent sequence such as %20 in the address could be taken for a marker.
    // Escaping keeps quotes and ampersands from breaking the attribute.
    const QString brand = QStringLiteral("<a href=\"%1\">%2</a>").arg(maker_url().toHtmlEscaped(),
                                                                      maker_name().toHtmlEscaped());
    // The finished link is inserted into the sentence as a whole, so a translation can place it
    // wherever its grammar needs it. The link word is looked up separately and escaped.
    const QString source = QCoreApplication::translate("QObject", "The source code is available %1.")
                               .arg(QStringLiteral("<a href=\"%1\">%2</a>")
                                        .arg(source_url().toHtmlEscaped(), QCoreApplication::translate("QObject", "here").toHtmlEscaped()));
    auto* links = new KeyboardLinkLabel(brand + QStringLiteral("<br>") + source, 2, tab);
    links->setAlignment(Qt::AlignHCenter);
    links->setWordWrap(true);
    layout->addWidget(links);
    layout->addStretch(1);
    return tab;
}

} // namespace

namespace MainAppHelpActions {

void show_about(QWidget* parent)
{
    QDialog* dialog = make_dialog(parent, QCoreApplication::translate("QObject", "About %1").arg(kProductName), 600, 420);
    dialog->setObjectName(QStringLiteral("aboutDialog"));
    auto* layout = new QVBoxLayout(dialog);
    auto* tabs = new QTabWidget(dialog);
    // Its tab bar takes the focus, yet a screen reader meets the pane too.
    tabs->setAccessibleName(dialog->windowTitle());
    DialogUtils::announce_tab_changes(tabs);
    tabs->addTab(about_tab(tabs), QCoreApplication::translate("QObject", "About"));
    tabs->addTab(credits_tab(tabs), QCoreApplication::translate("QObject", "Credits"));
    // This comes after both addTab() calls, when the tab widget holds its pages and their titles.
    DialogUtils::name_tab_pages(tabs);
    layout->addWidget(tabs);
    add_close_button(*dialog, *layout);
    dialog->exec();
    // exec() returns only once the dialog is closed; deleting it then frees its child widgets too,
    // instead of leaving them until the parent goes.
    delete dialog;
}

// Tries the current language's guide, then the English one, then the built-in text, so the result
// is never empty. Each step runs only if the one before gave nothing.
QString quick_start_markdown()
{
    const Language language = TranslationManager::instance().current_language();
    QString text = load_text_resource(quick_start_resource_path(language));
    if (text.isEmpty()) {
        text = load_text_resource(quick_start_resource_path(Language::English));
    }
    if (text.isEmpty()) {
        // This last resort is not passed through translate(), so it appears in English in every
        // interface language.
        text = QStringLiteral("# Quick Start Guide\n\n"
                              "Use **Browse** to choose a folder, enable the options you need, run the analysis, "
                              "and review the suggested moves and renames before applying them.");
    }
    return text;
}

void show_quick_start(QWidget* parent)
{
    QDialog* dialog = make_dialog(parent, QCoreApplication::translate("QObject", "Quick Start Guide"), 720, 560);
    dialog->setObjectName(QStringLiteral("quickStartDialog"));
    auto* layout = new QVBoxLayout(dialog);
    auto* browser = new QTextBrowser(dialog);
    browser->setReadOnly(true);
    browser->setOpenExternalLinks(false);
    // With link opening off, a click on a link in the guide does not make the browser load another
    // document in place of the guide.
    browser->setOpenLinks(false);
    browser->setMarkdown(quick_start_markdown());
    browser->setAccessibleName(dialog->windowTitle());
    layout->addWidget(browser);
    add_close_button(*dialog, *layout);
    dialog->exec();
    delete dialog;
}

void show_agpl_info(QWidget* parent)
{
    QDialog* dialog = make_dialog(parent, QCoreApplication::translate("QObject", "About the AGPL License"), 520, 320);
    dialog->setObjectName(QStringLiteral("licenceDialog"));
    auto* layout = new QVBoxLayout(dialog);
    auto* label = new QLabel(dialog);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    // Makes the links reachable by keyboard as well as by mouse; the next call has them opened
    // outside the application.
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label->setOpenExternalLinks(true);
    // Escaped once here because the link template below uses the value twice: its single arg()
    // fills both %1 markers, the target and the visible text.
    const QString source = source_url().toHtmlEscaped();
    label->setText(QCoreApplication::translate("QObject", "%1 is free software: you can redistribute it and modify it under the terms of the GNU "
                      "Affero General Public License, version 3.<br><br>"
                      "You can access the full source code at %2.<br><br>"
                      "A full copy of the license is provided with this application and available online at %3.")
                       .arg(kProductName,
                            QStringLiteral("<a href=\"%1\">%1</a>").arg(source),
                            QStringLiteral("<a href=\"%1\">%2</a>")
                                .arg(licence_url(), QUrl(licence_url()).host())));
    layout->addWidget(label);
    layout->addStretch(1);
    add_close_button(*dialog, *layout);
    dialog->exec();
    delete dialog;
}

// Trailing slashes are removed first, so a base ending in none, one or several slashes gives the
// same address, with exactly one slash before "faq". The loop also ends on an empty base, since an
// empty string does not end with a slash.
QString faq_page_url()
{
    QString base = website_url();
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    return base + QStringLiteral("/faq/");
}

void open_faq_page() { QDesktopServices::openUrl(QUrl(faq_page_url())); }

} // namespace MainAppHelpActions
