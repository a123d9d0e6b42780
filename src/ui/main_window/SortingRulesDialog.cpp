/*
 * Lays out the dialog and ties its two word sliders to the settings. The constructor reads the
 * limits into the sliders first and connects them afterwards, so building the dialog writes
 * nothing. From then on a slider move stores the new limit at once and runs retranslate(), which
 * also refreshes the "N words" labels. Showing the dialog reads the settings again with the
 * sliders' signals blocked, and a language change runs retranslate() alone.
 */
#include "ui/main_window/SortingRulesDialog.hpp"

#include "config/Settings.hpp"
#include "ui/widgets/WindowMnemonics.hpp"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The range is the 3 to 6 that the tooltips promise. Qt clamps a value outside it: a stored 9 is
// shown as 6, and the settings keep 9 until the slider is moved, because no handler is connected
// yet at this point.
QSlider* make_word_slider(QWidget* parent, const QString& object_name, int value)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(object_name);
    slider->setRange(3, 6);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setTickInterval(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setValue(value);
    return slider;
}

QWidget* make_slider_row(QSlider* slider, QLabel* value_label, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Reserves room for the text so that the slider does not change its width as the digit
    // changes. It is a minimum, so a longer translation can still widen the label.
    value_label->setMinimumWidth(value_label->fontMetrics().horizontalAdvance(QStringLiteral("6 words")));
    layout->addWidget(slider, 1);
    layout->addWidget(value_label, 0);
    return row;
}

} // namespace

SortingRulesDialog::SortingRulesDialog(Settings& settings, QWidget* parent) : QDialog(parent), settings(settings)
{
    setObjectName(QStringLiteral("sortingRulesDialog"));
    resize(650, 640);
    setMinimumWidth(440);

    auto* layout = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Its controls take the focus; the area itself would be an invisible stop.
    scroll->setFocusPolicy(Qt::NoFocus);
    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it. QScrollArea expects the layout to be in place before that call.
    auto* content = new QWidget;
    auto* content_layout = new QVBoxLayout(content);
    rules_container = new QWidget(content);
    word_limits_group = new QGroupBox(content);
    content_layout->addWidget(rules_container);
    content_layout->addWidget(word_limits_group);
    content_layout->addStretch();

    auto* form = new QFormLayout(word_limits_group);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    image_words_label = new QLabel(word_limits_group);
    document_words_label = new QLabel(word_limits_group);
    image_words_value_label = new QLabel(word_limits_group);
    document_words_value_label = new QLabel(word_limits_group);
    image_words_slider = make_word_slider(word_limits_group, QStringLiteral("imageFilenameWordsSlider"),
                                          settings.get_image_filename_words());
    document_words_slider = make_word_slider(word_limits_group, QStringLiteral("documentFilenameWordsSlider"),
                                             settings.get_document_filename_words());
    image_words_label->setBuddy(image_words_slider);
    document_words_label->setBuddy(document_words_slider);
    form->addRow(image_words_label, make_slider_row(image_words_slider, image_words_value_label, word_limits_group));
    form->addRow(document_words_label,
                 make_slider_row(document_words_slider, document_words_value_label, word_limits_group));

    scroll->setWidget(content);
    layout->addWidget(scroll);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the dialog ends as rejected. The new limits stay in the
    // settings all the same, since each move has already stored them.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Inside the constructor the parameter named settings hides the member, so the handlers reach
    // the member through this->.
    connect(image_words_slider, &QSlider::valueChanged, this, [this](int value) {
        this->settings.set_image_filename_words(value);
        retranslate();
    });
    connect(document_words_slider, &QSlider::valueChanged, this, [this](int value) {
        this->settings.set_document_filename_words(value);
        retranslate();
    });
    retranslate();
    WindowMnemonics::enable(this);
}

void SortingRulesDialog::retranslate()
{
    // The class has no Q_OBJECT, so an inherited tr() would look the texts up under a base class's
    // context. This one names the context itself.
    const auto tr = [](const char* text) { return QCoreApplication::translate("SortingRulesDialog", text); };
    setWindowTitle(tr("Sorting Rules"));
    word_limits_group->setTitle(tr("Maximum filename words"));
    image_words_label->setText(tr("Images"));
    document_words_label->setText(tr("Documents"));
    image_words_value_label->setText(tr("%1 words").arg(image_words_slider->value()));
    document_words_value_label->setText(tr("%1 words").arg(document_words_slider->value()));
    image_words_slider->setToolTip(
        tr("Set the maximum number of descriptive words in suggested picture filenames (3 to 6). Added dates and "
           "other details may make the full name longer."));
    document_words_slider->setToolTip(
        tr("Set the maximum number of descriptive words in suggested document filenames (3 to 6). Added dates and "
           "other details may make the full name longer."));
    image_words_slider->setAccessibleName(tr("Image filename word limit"));
    document_words_slider->setAccessibleName(tr("Document filename word limit"));
}

void SortingRulesDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void SortingRulesDialog::showEvent(QShowEvent* event)
{
    // Without the block, setValue() would run the handlers and write the values just read, clamped
    // to 3 to 6, back to the settings. The labels then need the explicit retranslate() below.
    const bool image_blocked = image_words_slider->blockSignals(true);
    const bool document_blocked = document_words_slider->blockSignals(true);
    image_words_slider->setValue(settings.get_image_filename_words());
    document_words_slider->setValue(settings.get_document_filename_words());
    retranslate();
    QDialog::showEvent(event);
    // Puts back the earlier state instead of simply unblocking, so a block set by a caller
    // outlasts the show.
    image_words_slider->blockSignals(image_blocked);
    document_words_slider->blockSignals(document_blocked);
}
