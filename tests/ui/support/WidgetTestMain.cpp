#include "WidgetTestEnvironment.hpp"

#include <QApplication>

#include <gtest/gtest.h>

// Widgets need one QApplication for the whole run, made after the process
// environment is pinned. Listing the tests needs no application.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    tessary::test::prepare_widget_process_environment();
    QApplication application(argc, argv);
    tessary::test::prepare_widget_application();
    return RUN_ALL_TESTS();
}
