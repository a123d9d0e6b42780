/*
 * Formats each report line from its own text alone; nothing is carried from one block to the next.
 * highlightBlock tries the severity labels first, then the field prefixes, the title and the count
 * lines, and leaves a line that fits none of them unformatted. Colours are picked while a line is
 * being formatted, so a palette change shows only after a rehighlight, which the event filter on
 * the editor triggers.
 */
#include "ui/folder_structure/JohnnyDecimalValidationHighlighter.hpp"

#include "folder_structures/JohnnyDecimalValidator.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCharFormat>

#include <array>

namespace {

using Severity = JohnnyDecimalValidator::Severity;

constexpr int kBold = 700;

QTextCharFormat bold()
{
    QTextCharFormat format;
    format.setFontWeight(kBold);
    return format;
}

// The warning sets its own background, so one pair of colours serves both palettes; the other two
// severities set only the foreground and depend on the dark flag.
QTextCharFormat severity_format(Severity severity, bool dark)
{
    QTextCharFormat format = bold();
    switch (severity) {
    case Severity::Error:
        format.setForeground(QColor::fromString(dark ? "#ff8a80" : "#c62828"));
        break;
    case Severity::Warning:
        format.setForeground(QColor::fromString("#ffdf66"));
        format.setBackground(QColor::fromString("#493900"));
        break;
    case Severity::Info:
        format.setForeground(QColor::fromString(dark ? "#90caf9" : "#1565c0"));
        break;
    }
    return format;
}

} // namespace

JohnnyDecimalValidationHighlighter::JohnnyDecimalValidationHighlighter(QPlainTextEdit* editor)
    : QSyntaxHighlighter(editor->document()), editor_(editor)
{
    setObjectName(QStringLiteral("johnnyDecimalValidationHighlighter"));
    editor->installEventFilter(this);
}

JohnnyDecimalValidationHighlighter::~JohnnyDecimalValidationHighlighter() = default;

// Lightness runs from 0 to 255, so a Base of 127 counts as dark and 128 as light. The QPointer
// turns null once the editor is destroyed, and light is assumed then.
bool JohnnyDecimalValidationHighlighter::dark_palette() const
{
    if (editor_.isNull()) {
        return false;
    }
    return editor_->palette().color(QPalette::Base).lightness() < 128;
}

void JohnnyDecimalValidationHighlighter::highlightBlock(const QString& text)
{
    const bool dark = dark_palette();
    for (const Severity severity : {Severity::Error, Severity::Warning, Severity::Info}) {
        const QString label = QString::fromStdString(JohnnyDecimalValidator::severity_label(severity));
        if (!text.startsWith(label + QStringLiteral(" - "))) {
            continue;
        }
        // A later setFormat replaces the format of the characters it covers, so the bold for the
        // whole line must come before the label and the code.
        setFormat(0, static_cast<int>(text.size()), bold());
        setFormat(0, static_cast<int>(label.size()), severity_format(severity, dark));
        // The last bracket counts, so earlier ones in the message stay bold. In a line of 40
        // characters with " [" at 30, the 10 characters from the space on turn grey.
        const qsizetype bracket = text.lastIndexOf(QStringLiteral(" ["));
        if (bracket >= 0 && text.endsWith(QLatin1Char(']'))) {
            QTextCharFormat code;
            code.setForeground(QColor::fromString(dark ? "#bdbdbd" : "#616161"));
            code.setFontWeight(QFont::Normal);
            setFormat(static_cast<int>(bracket), static_cast<int>(text.size() - bracket), code);
        }
        return;
    }
    for (const char* prefix : {"Root:", "Path:", "Details:", "Suggested fix:"}) {
        const QString field = QString::fromLatin1(prefix);
        if (text.startsWith(field)) {
            setFormat(0, static_cast<int>(field.size()), bold());
            return;
        }
    }
    if (text == QStringLiteral("Johnny.Decimal validation report")) {
        setFormat(0, static_cast<int>(text.size()), bold());
        return;
    }
    // Filling the placeholder with nothing leaves the translated text without its number, which
    // then serves as the prefix to match.
    const QString items = QCoreApplication::translate("JohnnyDecimalValidator", "Item folders checked: %1")
                              .arg(QString());
    if (text.startsWith(QStringLiteral("Areas:")) || text.startsWith(QStringLiteral("Errors:")) ||
        text.startsWith(items)) {
        setFormat(0, static_cast<int>(text.size()), bold());
    }
}

bool JohnnyDecimalValidationHighlighter::eventFilter(QObject* watched, QEvent* event)
{
    if (!editor_.isNull() && watched == editor_.data() &&
        (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)) {
        rehighlight();
    }
    return QSyntaxHighlighter::eventFilter(watched, event);
}
