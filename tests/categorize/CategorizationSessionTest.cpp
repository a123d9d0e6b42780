/*
 * Checks that one session can hand out several non-null clients and that the model name given to
 * it reaches both client and session.
 */
#include "categorize/CategorizationSession.hpp"
#include "llm/LLMClient.hpp"

#include <gtest/gtest.h>

TEST(CategorizationSessionTest, BuildsClients)
{
    CategorizationSession session("sk-secret", "gpt-test", "");
    const auto first = session.create_llm_client();
    const auto second = session.create_llm_client();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->effective_model(), "gpt-test");
    EXPECT_EQ(session.model(), "gpt-test");
}
