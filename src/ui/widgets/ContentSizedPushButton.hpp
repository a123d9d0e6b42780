#pragma once

#include <QPushButton>

// A push button whose size follows its text and icon on every call, so it
// never shrinks below its content in any language.
class ContentSizedPushButton : public QPushButton {
public:
    explicit ContentSizedPushButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
