#pragma once

#include <QPointer>
#include <QSyntaxHighlighter>

class QPlainTextEdit;

// Colours the Johnny.Decimal validation report line by line: issue lines
// bold with their severity coloured and their code greyed, field prefixes,
// the title and the count lines bold. Light or dark colours follow the
// view's palette and change with it.
class JohnnyDecimalValidationHighlighter : public QSyntaxHighlighter {
public:
    explicit JohnnyDecimalValidationHighlighter(QPlainTextEdit* editor);
    ~JohnnyDecimalValidationHighlighter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void highlightBlock(const QString& text) override;

private:
    bool dark_palette() const;

    QPointer<QPlainTextEdit> editor_;
};
