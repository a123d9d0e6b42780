#pragma once

#include <QToolButton>

// The 14 x 14 tree arrow that folds an option group: drawn as the style's
// branch indicator, open while checked.
class DisclosureToggleButton : public QToolButton {
public:
    explicit DisclosureToggleButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
