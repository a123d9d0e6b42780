#include "config/Utils.hpp"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

// Widgets need one QApplication for the whole run. The build sets the
// "offscreen" platform for every test; a run by hand without a display
// gets it too. Listing the tests needs no application.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    if (!Utils::getenv_utf8("QT_QPA_PLATFORM")) Utils::setenv_utf8("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
