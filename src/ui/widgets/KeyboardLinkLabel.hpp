#pragma once

#include <QLabel>

// A label whose links the keyboard reaches one stop each: Tab or Shift+Tab
// onto it highlights its first or last link (Return opens it), each further
// Tab or Shift+Tab the next or previous one, and past the last or the first
// the focus leaves for the neighbouring control. A plain label with
// keyboard-accessible links stops once on itself with nothing highlighted
// and, walked backwards, goes round its links for ever.
class KeyboardLinkLabel : public QLabel {
public:
    // A label that is one link.
    KeyboardLinkLabel(const QString& url, const QString& text, QWidget* parent = nullptr);
    // Rich text with links in it; links counts them.
    KeyboardLinkLabel(const QString& html, int links, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    int links_ = 1;
    // The link highlighted, counted from the first.
    int at_ = 0;
};
