/*
 * Shows the mnemonic markers in the menu bar's titles during keyboard or menu use and strips them
 * otherwise. An application-wide event filter and the menus' show and hide signals switch one
 * flag, and refresh_titles() rewrites the titles from it. A title given through
 * set_mnemonic_title() is kept whole in a property of its menu, so it can be restored after
 * stripping.
 */
#include "ui/widgets/MenuMnemonicController.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

constexpr const char* kTitleProperty = "_tsryMnemonicTitle";
constexpr const char* kLifecycleProperty = "_tsryMnemonicLifecycleConnected";

void apply_title_visibility(QMenu* menu, bool show_markers)
{
    if (menu == nullptr) return;
    const QString full = MenuMnemonicController::mnemonic_title(menu);
    menu->setTitle(show_markers ? full : MenuMnemonicController::strip_mnemonic_markers(full));
}

} // namespace

MenuMnemonicController::MenuMnemonicController(QMenuBar* menu_bar, QObject* parent)
    : QObject(parent), menu_bar_(menu_bar)
{
    // Filtering on the application object sees Alt whichever widget has the focus.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    refresh_titles();
}

MenuMnemonicController::~MenuMnemonicController()
{
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    menu_bar_.clear();
}

void MenuMnemonicController::refresh_titles()
{
    // Also connects menus added to the bar since the last call; those already connected are
    // skipped.
    for (QMenu* menu : top_level_menus()) {
        connect_menu_lifecycle(menu);
        apply_title_visibility(menu, mnemonics_visible_);
    }
}

void MenuMnemonicController::set_mnemonics_visible(bool visible)
{
    if (visible == mnemonics_visible_) return;
    mnemonics_visible_ = visible;
    refresh_titles();
}

void MenuMnemonicController::set_mnemonic_title(QMenu* menu, const QString& title)
{
    if (menu == nullptr) return;
    menu->setProperty(kTitleProperty, title);
    menu->setTitle(strip_mnemonic_markers(title));
}

QString MenuMnemonicController::mnemonic_title(const QMenu* menu)
{
    if (menu == nullptr) return {};
    const QVariant stored = menu->property(kTitleProperty);
    // A stored empty title still counts as stored. Without the property the answer is whatever the
    // menu shows now.
    return stored.isValid() ? stored.toString() : menu->title();
}

QString MenuMnemonicController::strip_mnemonic_markers(const QString& title)
{
    QString rest = title;
    // A translated suffix such as "(&F)", with the blanks before it; it may
    // stand before a closing ellipsis ("(&L)…"), which stays.
    QString ellipsis;
    // The ellipsis is set aside so that the suffix test below can look at the end of the text:
    // "Open (&L)..." becomes "Open (&L)", then "Open", then "Open...". Without a closing bracket
    // before it, the ellipsis is left in place.
    for (const QString& tail : {QStringLiteral("\u2026"), QStringLiteral("...")}) {
        if (rest.size() > tail.size() + 3 && rest.endsWith(tail) && rest[rest.size() - tail.size() - 1] == u')') {
            ellipsis = tail;
            rest.chop(tail.size());
            break;
        }
    }
    const qsizetype n = rest.size();
    // The third test keeps "(&&)", which is an escaped ampersand in brackets and not a mnemonic;
    // the loop below turns it into "(&)".
    if (n > 3 && rest[n - 4] == u'(' && rest[n - 3] == u'&' && rest[n - 2] != u'&' && rest[n - 1] == u')') {
        rest.chop(4);
        while (!rest.isEmpty() && rest.back().isSpace()) rest.chop(1);
    }
    rest += ellipsis;
    QString out;
    out.reserve(rest.size());
    // A pair gives one ampersand and a single one is dropped: "&Cut && Paste" becomes "Cut &
    // Paste".
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i] == u'&') {
            if (i + 1 < rest.size() && rest[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += rest[i];
    }
    return out;
}

QList<QMenu*> MenuMnemonicController::top_level_menus() const
{
    QList<QMenu*> menus;
    if (menu_bar_.isNull()) return menus;
    for (QAction* action : menu_bar_->actions()) {
        if (QMenu* menu = action->menu()) menus.push_back(menu);
    }
    return menus;
}

bool MenuMnemonicController::menu_navigation_active() const
{
    if (menu_bar_.isNull()) return false;
    // An active action covers a bar entered by keyboard with no menu open yet; the loop covers
    // menus that are open.
    if (menu_bar_->activeAction() != nullptr) return true;
    for (QMenu* menu : top_level_menus()) {
        if (menu->isVisible()) return true;
    }
    return false;
}

bool MenuMnemonicController::eventFilter(QObject* watched, QEvent* event)
{
    (void)watched;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Holding Alt repeats the key event, and only the first press and the real release matter.
        if (key->key() != Qt::Key_Alt || key->isAutoRepeat()) break;
        if (event->type() == QEvent::KeyRelease) {
            hide_when_menu_navigation_finishes();
        } else if (!mnemonics_visible_) {
            // One press can arrive several times, as ShortcutOverride and then KeyPress and for
            // more than one object; the flag makes the later ones cost nothing.
            mnemonics_visible_ = true;
            refresh_titles();
        }
        break;
    }
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationDeactivate:
        // Hides at once, because after switching away with Alt+Tab the release of Alt may go to
        // another window and never arrive here.
        if (mnemonics_visible_) {
            mnemonics_visible_ = false;
            refresh_titles();
        }
        break;
    default: break;
    }
    // Never consumes an event, so the menu bar still handles Alt itself.
    return false;
}

void MenuMnemonicController::connect_menu_lifecycle(QMenu* menu)
{
    // refresh_titles() runs at every change of the flag, and without this mark each run would
    // connect the menu's signals once more.
    if (menu == nullptr || menu->property(kLifecycleProperty).toBool()) return;
    menu->setProperty(kLifecycleProperty, true);
    connect(menu, &QMenu::aboutToShow, this, [this] {
        // A menu opened with the mouse shows the markers as well.
        if (!mnemonics_visible_) {
            mnemonics_visible_ = true;
            refresh_titles();
        }
    });
    connect(menu, &QMenu::aboutToHide, this, [this] { hide_when_menu_navigation_finishes(); });
}

// Waiting is also needed for a right answer: aboutToHide comes while the menu is still visible,
// and the event filter sees Alt released before the menu bar has reacted to it.
void MenuMnemonicController::hide_when_menu_navigation_finishes()
{
    // On the next loop turn, so moving from one open menu to the next does
    // not make the markers flicker off.
    QTimer::singleShot(0, this, [this] {
        // Asked again when the timer fires, since another menu may have opened by then.
        if (!menu_navigation_active() && mnemonics_visible_) {
            mnemonics_visible_ = false;
            refresh_titles();
        }
    });
}
