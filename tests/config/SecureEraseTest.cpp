#include "config/SecureErase.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

bool all_zero(const char* buffer, std::size_t size)
{
    return std::all_of(buffer, buffer + size, [](char c) { return c == '\0'; });
}

} // namespace

TEST(SecureEraseTest, ClearsTheWholeCapacityInPlace)
{
    // Every byte the string owns is cleared, also what a longer earlier value
    // left beyond the current end.
    std::string secret(64, 'k');
    secret.resize(5);
    const char* buffer = secret.data();
    const std::size_t capacity = secret.capacity();
    SecureErase::wipe(secret);
    EXPECT_TRUE(secret.empty());
    EXPECT_EQ(secret.data(), buffer);
    EXPECT_TRUE(all_zero(buffer, capacity));
}

TEST(SecureEraseTest, ClearsShortAndEmptyTexts)
{
    // A short key lives inside the string object itself; an empty one owns
    // nothing beyond its terminator. Both come out empty and cleared.
    for (const std::string& initial : {std::string("sk-1"), std::string()}) {
        std::string secret = initial;
        const char* buffer = secret.data();
        const std::size_t capacity = secret.capacity();
        SecureErase::wipe(secret);
        EXPECT_TRUE(secret.empty());
        // The buffer must still be the string's before it is read.
        ASSERT_EQ(secret.data(), buffer);
        EXPECT_TRUE(all_zero(buffer, capacity)) << "initial length " << initial.size();
    }
}
