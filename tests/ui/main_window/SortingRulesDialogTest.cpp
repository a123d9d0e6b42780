/*
 * Checks the two filename word sliders and the option controls inside an opened main window, and
 * when a value moves between the dialog, the settings object and the config file. The fixture
 * writes a config file first, opens the app on it, then borrows the dialog and its sliders.
 * Showing the dialog reads the settings into the sliders, moving a slider changes the settings in
 * memory, and finishing the dialog writes the file. The last test makes that write fail by putting
 * a folder at the config path.
 */
#include "MainAppTestSupport.hpp"

#include "CapturedLog.hpp"
#include "MessageBoxAnswerer.hpp"
#include "WaitFor.hpp"
#include "ui/main_window/SortingRulesDialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QSlider>
#include <QWidget>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace tessary::test;

namespace {

class SortingRulesDialogTest : public MainAppTest {
protected:
    void SetUp() override
    {
        MainAppTest::SetUp();
        fs::create_directories(config_path().parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // open() starts the app. The two values differ, so a mix-up of the sliders would show.
        std::ofstream(config_path()) << "[Settings]\nImageFilenameWords = 4\nDocumentFilenameWords = 3\n";
        MainApp& w = open();
        dialog = w.sorting_rules_dialog.data();
        ASSERT_NE(dialog, nullptr);
        // The sliders are found by object name, so renaming one in the dialog gives null here. A
        // failed assertion in SetUp keeps the test body from running on a null pointer.
        image_slider = dialog->findChild<QSlider*>("imageFilenameWordsSlider");
        document_slider = dialog->findChild<QSlider*>("documentFilenameWordsSlider");
        ASSERT_NE(image_slider, nullptr);
        ASSERT_NE(document_slider, nullptr);
    }

    // Gives the text of the first label found under the slider's parent widget, or an empty string
    // when there is none. Another label placed ahead of the value label in that row would be
    // returned instead.
    QString value_text_of(QSlider* slider) const
    {
        // The value label sits beside its slider in the same row.
        for (QLabel* label : slider->parentWidget()->findChildren<QLabel*>()) return label->text();
        return {};
    }

    SortingRulesDialog* dialog = nullptr;
    QSlider* image_slider = nullptr;
    QSlider* document_slider = nullptr;
};

TEST_F(SortingRulesDialogTest, ItHasItsSizeSlidersAndTheOptionControls)
{
    EXPECT_EQ(dialog->objectName(), "sortingRulesDialog");
    EXPECT_EQ(dialog->size(), QSize(650, 640));
    EXPECT_EQ(dialog->minimumWidth(), 440);
    EXPECT_EQ(dialog->windowTitle(), "Sorting Rules");
    for (QSlider* slider : {image_slider, document_slider}) {
        EXPECT_EQ(slider->minimum(), 3);
        EXPECT_EQ(slider->maximum(), 6);
        EXPECT_EQ(slider->pageStep(), 1);
    }
    dialog->show(); // the sliders take the stored values when shown
    EXPECT_EQ(image_slider->value(), 4);
    EXPECT_EQ(value_text_of(image_slider), "4 words");
    EXPECT_EQ(image_slider->accessibleName(), "Image filename word limit");

    // The option controls live in the rules area; only "Sort files" starts
    // checked and both option groups start folded.
    QWidget* area = dialog->rules_widget();
    EXPECT_TRUE(area->isAncestorOf(window->categorize_files_checkbox));
    EXPECT_TRUE(area->isAncestorOf(window->process_images_only_checkbox));
    EXPECT_TRUE(window->categorize_files_checkbox->isChecked());
    EXPECT_EQ(window->categorize_files_checkbox->text(), "Sort files");
    EXPECT_FALSE(window->image_options_container->isVisibleTo(dialog));
    EXPECT_FALSE(window->document_options_container->isVisibleTo(dialog));
    // A group shows once its analysis is on and its arrow is open; the
    // style radios apply when category folders are created.
    window->analyze_documents_checkbox->click();
    window->document_options_toggle->click();
    EXPECT_TRUE(window->document_options_container->isVisibleTo(dialog));
    // The mode is looked up by its stored data, not its position, so reordering the combo box
    // entries does not matter.
    window->sorting_mode_combo->setCurrentIndex(window->sorting_mode_combo->findData(0));
    // Refined is clicked first so that it is on before the other style is clicked; otherwise the
    // check below could pass without any switch.
    window->categorization_style_refined_radio->click();
    window->categorization_style_consistent_radio->click();
    EXPECT_FALSE(window->categorization_style_refined_radio->isChecked()) << "the two styles exclude each other";
    dialog->hide();
}

TEST_F(SortingRulesDialogTest, ASliderChangesMemoryAtOnceAndTheFileWhenTheDialogFinishes)
{
    // Taken after the app has opened, so anything written at startup is already part of the text
    // compared against.
    const std::string before = read_text(config_path());
    window->sorting_rules_button->click();
    ASSERT_TRUE(wait_for([this] { return dialog->isVisible(); }));
    EXPECT_EQ(read_text(config_path()), before) << "showing writes nothing";

    image_slider->setValue(5);
    EXPECT_EQ(settings->get_image_filename_words(), 5);
    EXPECT_EQ(value_text_of(image_slider), "5 words");
    EXPECT_EQ(read_text(config_path()), before) << "nothing on disk before the dialog finishes";

    // Even rejecting saves: the new 5 is already in memory, and finishing the dialog by this route
    // writes it out.
    dialog->reject();
    EXPECT_NE(read_text(config_path()).find("ImageFilenameWords = 5"), std::string::npos)
        << "saved when it finishes, in test mode too";
}

TEST_F(SortingRulesDialogTest, ShowingPicksUpValuesChangedElsewhereWithoutWriting)
{
    settings->set_document_filename_words(6);
    const std::string before = read_text(config_path());
    dialog->show();
    EXPECT_EQ(document_slider->value(), 6);
    EXPECT_EQ(value_text_of(document_slider), "6 words");
    EXPECT_EQ(read_text(config_path()), before);
    dialog->hide();
}

TEST_F(SortingRulesDialogTest, AFailedSaveIsReportedOnce)
{
    CapturedLog ui_log("ui_logger");
    fs::remove(config_path());
    fs::create_directories(config_path()); // a folder where the file should be
    dialog->open();
    MessageBoxAnswerer answerer;
    dialog->reject();
    ASSERT_TRUE(wait_for([&answerer] { return !answerer.seen.empty(); }));
    // Ten more rounds of events give a second message box time to appear before the count is
    // checked.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, "Error");
    EXPECT_EQ(answerer.seen[0].text,
              QString::fromStdString("Could not save settings to '" + Utils::path_to_utf8(config_path()) +
                                     "'.\n\nIs a directory"));
    EXPECT_TRUE(ui_log.has_line("error|Could not save settings to '" + Utils::path_to_utf8(config_path()) +
                                "': Is a directory"))
        << ui_log.text();
}

} // namespace
