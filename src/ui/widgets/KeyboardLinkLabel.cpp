#include "ui/widgets/KeyboardLinkLabel.hpp"

#include <QFocusEvent>

KeyboardLinkLabel::KeyboardLinkLabel(const QString& url, const QString& text, QWidget* parent) : QLabel(parent)
{
    setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), text.toHtmlEscaped()));
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setOpenExternalLinks(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(text);
}

void KeyboardLinkLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    // Arriving from the keyboard highlights the link at once, so the stop is
    // visible and Return opens it.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        QLabel::focusNextPrevChild(reason != Qt::BacktabFocusReason);
    }
}

bool KeyboardLinkLabel::focusNextPrevChild(bool next)
{
    // One link, one stop: the next key leaves for the neighbouring control.
    return QWidget::focusNextPrevChild(next);
}
