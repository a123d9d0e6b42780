#include "categorize/CategorizationSession.hpp"
#include "llm/LLMClient.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

TEST(CategorizationSessionTest, BuildsClientsAndWipesSecrets)
{
    CategorizationSession session("sk-secret", "gpt-test", "");
    const auto first = session.create_llm_client();
    const auto second = session.create_llm_client();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->effective_model(), "gpt-test");
    EXPECT_EQ(session.model(), "gpt-test");

    // Every byte the string owns is cleared, also what a longer earlier value
    // left beyond the current end.
    std::string secret(64, 'k');
    secret.resize(5);
    const char* buffer = secret.data();
    const std::size_t capacity = secret.capacity();
    CategorizationSession::wipe(secret);
    EXPECT_TRUE(secret.empty());
    EXPECT_EQ(secret.data(), buffer);
    EXPECT_TRUE(std::all_of(buffer, buffer + capacity, [](char c) { return c == '\0'; }));
}
