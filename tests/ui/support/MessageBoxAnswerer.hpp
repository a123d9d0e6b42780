#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

namespace tessary::test {

// What one answered message box said.
struct SeenBox {
    QString title;
    QString text;
    QString informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat text_format = Qt::AutoText;
    QStringList buttons; // texts without "&"
    QString default_button; // without "&"; empty when none
    Qt::TextFormat informative_format = Qt::AutoText;
    QString detailed;
    // Whether the box is wide enough for its title in a title bar.
    bool fits_title = true;
};

// Answers the modal message boxes that open while it lives, in order, by
// pressing the button with the given text ("OK" once the answers run out, or
// the first button when none matches; the answer "<Escape>" presses the
// Escape key instead, "<Return>" the Return key), and records what each box said.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(QStringList answers = {});

    std::vector<SeenBox> seen;
    // Called with each box before it is answered, while it is open.
    std::function<void(const QMessageBox&)> while_open;

private:
    void answer();

    QStringList answers_;
    QTimer timer_;
};

} // namespace tessary::test
