#include "WidgetTestEnvironment.hpp"

#include "config/Utils.hpp"
#include "ui/widgets/ScreenFit.hpp"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// As WidgetTestMain, on one offscreen screen of the size the build names
// (TESSARY_TEST_SCREEN_WIDTH x TESSARY_TEST_SCREEN_HEIGHT device pixels) at
// the scale factor it names (TESSARY_TEST_SCALE_FACTOR), as a small or a
// high-density screen shows the windows, with the program's fitting of
// windows to their screen.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    tessary::test::prepare_widget_process_environment();
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    tessary::test::use_offscreen_screen(TESSARY_TEST_SCREEN_WIDTH, TESSARY_TEST_SCREEN_HEIGHT, folder.path());
    Utils::setenv_utf8("QT_SCALE_FACTOR", TESSARY_TEST_SCALE_FACTOR);
    QApplication application(argc, argv);
    tessary::test::prepare_widget_application();
    // As the program does at its start.
    ScreenFit::install();
    return RUN_ALL_TESTS();
}
