#pragma once

#include "IsolatedTest.hpp"

#include "config/Utils.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace tessary::test {

// A test that starts the real program on a real display: its own profile and
// home, a private runtime folder (so its single-instance files meet no other
// test's), a Qt core application for the test's own QProcess use, and a
// folder for the pictures it takes, named after the test.
class RealDisplayProgramTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "test_ui_real_display";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
        std::filesystem::create_directories(env().home());
        const std::filesystem::path runtime = env().make_dir("xdg-runtime");
        ::chmod(runtime.c_str(), 0700);
        env().set("XDG_RUNTIME_DIR", Utils::path_to_utf8(runtime));
        pictures = std::filesystem::path(TESSARY_TEST_PICTURE_DIR) /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    std::filesystem::path pictures;
};

} // namespace tessary::test
