#pragma once

#include <QLabel>

// A label holding one link that the keyboard reaches as a single stop: Tab
// or Shift+Tab onto it highlights the link (Return opens it), the next Tab
// or Shift+Tab leaves it. A plain label with keyboard-accessible links
// stops once on itself with nothing highlighted and again on the link, and
// walks back from its end onto the same link.
class KeyboardLinkLabel : public QLabel {
public:
    KeyboardLinkLabel(const QString& url, const QString& text, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};
