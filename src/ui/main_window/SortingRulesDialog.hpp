#pragma once

#include <QDialog>

class Settings;
class QEvent;
class QGroupBox;
class QLabel;
class QShowEvent;
class QSlider;

// "Sorting Rules": a scrollable page whose top area the window builder fills
// with the sorting options, and two sliders for the maximum number of words
// in suggested picture and document names. The sliders change the settings
// in memory; the builder saves them when the dialog finishes.
class SortingRulesDialog : public QDialog {
public:
    SortingRulesDialog(Settings& settings, QWidget* parent = nullptr);

    QWidget* rules_widget() const { return rules_container; }
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Settings& settings;
    QWidget* rules_container = nullptr;
    QGroupBox* word_limits_group = nullptr;
    QLabel* image_words_label = nullptr;
    QLabel* document_words_label = nullptr;
    QLabel* image_words_value_label = nullptr;
    QLabel* document_words_value_label = nullptr;
    QSlider* image_words_slider = nullptr;
    QSlider* document_words_slider = nullptr;
};
