#include "ui/widgets/WindowMnemonics.hpp"

#include "ui/widgets/GeneratedMnemonics.hpp"
#include "ui/widgets/MenuMnemonicController.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <set>

namespace {

constexpr auto kEnabledProperty = "tsryWindowMnemonics";

// The letter a text marks, lower case; null without one.
QChar marked_letter(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// A control Alt+letter reaches: a button or box with a text (Qt's own
// OK and Cancel of a button box keep Qt's letters), a checkable group, a
// plain-text label of a field.
bool takes_mnemonic(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text().isEmpty() || qobject_cast<QToolButton*>(button) != nullptr) return false;
        const auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget());
        return box == nullptr || box->standardButton(button) == QDialogButtonBox::NoButton;
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->isCheckable() && !group->title().isEmpty();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->buddy() != nullptr && !label->text().isEmpty() && label->textFormat() != Qt::RichText;
    }
    return false;
}

QString text_of(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    return static_cast<QLabel*>(widget)->text();
}

void set_text_of(QWidget* widget, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else {
        static_cast<QLabel*>(widget)->setText(text);
    }
}

} // namespace

WindowMnemonics& WindowMnemonics::instance()
{
    static WindowMnemonics* filter = [] {
        auto* created = new WindowMnemonics();
        created->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(created);
        return created;
    }();
    return *filter;
}

void WindowMnemonics::enable(QWidget* window)
{
    if (window == nullptr) return;
    instance();
    window->setProperty(kEnabledProperty, true);
    assign(window);
}

void WindowMnemonics::assign(QWidget* window)
{
    if (window == nullptr) return;
    std::set<QChar> used;
    // The menu bar's titles first: a control with one of their letters
    // would make Alt+letter ambiguous.
    // (Their markers show only while Alt is held; the full titles are kept
    // with their menus.)
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* action : bar->actions()) {
            const QString title =
                action->menu() != nullptr ? MenuMnemonicController::mnemonic_title(action->menu()) : action->text();
            const QChar letter = marked_letter(title);
            if (action->isVisible() && !letter.isNull()) used.insert(letter);
        }
    }
    std::vector<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() == window && widget->isVisible() && takes_mnemonic(widget)) controls.push_back(widget);
    }
    // A letter given in the text counts where it came first; the others
    // are given one of their own.
    std::vector<QWidget*> unmarked;
    for (QWidget* widget : controls) {
        const QChar letter = marked_letter(text_of(widget));
        if (letter.isNull() || !used.insert(letter).second) unmarked.push_back(widget);
    }
    for (QWidget* widget : unmarked) {
        const QString given = text_of(widget);
        // A control keeps a key even where its letters are all taken: a
        // bracketed one rather than none.
        const QString marked =
            GeneratedMnemonics::marked_with_free_letter(given, used, qobject_cast<QLabel*>(widget) != nullptr, true);
        if (marked != given) set_text_of(widget, marked);
    }
}

void WindowMnemonics::schedule(QWidget* window)
{
    if (std::any_of(pending_.begin(), pending_.end(), [window](const QPointer<QWidget>& p) { return p == window; })) {
        return;
    }
    const bool first = pending_.empty();
    pending_.emplace_back(window);
    if (!first) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            std::vector<QPointer<QWidget>> windows;
            windows.swap(pending_);
            for (const QPointer<QWidget>& window : windows) {
                if (window != nullptr) assign(window);
            }
        },
        Qt::QueuedConnection);
}

bool WindowMnemonics::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::LanguageChange && type != QEvent::LayoutRequest) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    QWidget* window = widget->window();
    if (window != nullptr && window->property(kEnabledProperty).toBool()) schedule(window);
    return false;
}
