#include "WidgetTestEnvironment.hpp"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// As WidgetTestMain, on one 800 x 600 offscreen screen: for dialogs that
// size themselves after the screen.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    tessary::test::prepare_widget_process_environment();
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    tessary::test::use_offscreen_screen(800, 600, folder.path());
    QApplication application(argc, argv);
    tessary::test::prepare_widget_application();
    return RUN_ALL_TESTS();
}
