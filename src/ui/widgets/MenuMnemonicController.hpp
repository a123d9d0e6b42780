#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QEvent;
class QMenu;
class QMenuBar;

// Shows the mnemonic markers of a menu bar's top-level titles ("&File") only
// while the user works the menu bar from the keyboard: while Alt is held or
// a menu is open. The rest of the time the titles read without markers. The
// full title lives in a dynamic property of each menu, so hiding and showing
// can alternate without losing it. Main thread only.
class MenuMnemonicController : public QObject {
public:
    MenuMnemonicController(QMenuBar* menu_bar, QObject* parent);
    ~MenuMnemonicController() override;

    void refresh_titles();
    void set_mnemonics_visible(bool visible);
    bool mnemonics_visible() const { return mnemonics_visible_; }

    static void set_mnemonic_title(QMenu* menu, const QString& title);
    static QString mnemonic_title(const QMenu* menu);
    static QString strip_mnemonic_markers(const QString& title);

    QList<QMenu*> top_level_menus() const;
    bool menu_navigation_active() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connect_menu_lifecycle(QMenu* menu);
    void hide_when_menu_navigation_finishes();

    QPointer<QMenuBar> menu_bar_;
    bool mnemonics_visible_ = false;
};
