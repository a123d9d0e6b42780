#pragma once

#include "IsolatedEnvironment.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace tessary::test {

// Base fixture: every test runs in its own isolated environment.
class IsolatedTest : public ::testing::Test {
protected:
    void SetUp() override { env_ = std::make_unique<IsolatedEnvironment>(); }
    void TearDown() override { env_.reset(); }

    IsolatedEnvironment& env() const { return *env_; }

private:
    std::unique_ptr<IsolatedEnvironment> env_;
};

} // namespace tessary::test
