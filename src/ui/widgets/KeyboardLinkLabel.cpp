#include "ui/widgets/KeyboardLinkLabel.hpp"

#include "ui/widgets/KeyboardLinkAccessible.hpp"

#include <QFocusEvent>
#include <QRegularExpression>

#include <algorithm>

KeyboardLinkLabel::KeyboardLinkLabel(const QString& url, const QString& text, QWidget* parent)
    : KeyboardLinkLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), text.toHtmlEscaped()), 1,
                        parent)
{
    setAccessibleName(text);
}

KeyboardLinkLabel::KeyboardLinkLabel(const QString& html, int links, QWidget* parent)
    : QLabel(parent), links_(std::max(1, links))
{
    // Marked before the text is set: setting it may make Qt's own
    // interface for the label, which is then kept.
    if (links_ == 1) {
        const QRegularExpressionMatch href = QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).match(html);
        if (href.hasMatch()) KeyboardLinkAccessible::mark(this, href.captured(1));
    }
    setText(html);
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setOpenExternalLinks(true);
    setFocusPolicy(Qt::StrongFocus);
}

void KeyboardLinkLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    // Arriving from the keyboard highlights a link at once, so the stop is
    // visible and Return opens it.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        const bool forward = reason != Qt::BacktabFocusReason;
        QLabel::focusNextPrevChild(forward);
        at_ = forward ? 0 : links_ - 1;
    }
}

bool KeyboardLinkLabel::focusNextPrevChild(bool next)
{
    const int to = next ? at_ + 1 : at_ - 1;
    if (to < 0 || to >= links_) return QWidget::focusNextPrevChild(next);
    QLabel::focusNextPrevChild(next);
    at_ = to;
    return true;
}
