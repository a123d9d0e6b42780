/*
 * Pins the exact results of the text embedding, so that a change in any stage shows as a changed
 * number. A text is cut into tokens, each token adds 1 or -1 to one of 128 buckets, and the sums
 * are scaled to length 1; cosine_similarity then compares two such vectors. The source hash stands
 * apart from this path: it is taken over the raw text, before any lowering or cutting.
 */
#include "store/TextEmbeddingService.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Tokens = std::vector<std::string>;

// True for an empty vector too, so callers check the size first. A negative zero counts as zero.
bool all_zero(const std::vector<float>& v)
{
    for (const float x : v) {
        if (x != 0.0f) return false;
    }
    return true;
}

} // namespace

TEST(TextEmbeddingService, ConstantsOfTheModel)
{
    EXPECT_EQ(TextEmbeddingService::model_id(), "local-hash-v1");
    EXPECT_EQ(TextEmbeddingService::dimension(), 128u);
}

TEST(TextEmbeddingService, TokensAndPluralEndings)
{
    // The cases fix the order of the ending rules: "ies" becomes "y", else "es" goes, else a lone
    // "s". So "files" gives "fil", "ties" with 4 bytes loses just its "s", and "bus" with 3 keeps
    // it. Tokens of one byte are dropped.
    struct Case { const char* text; Tokens tokens; };
    const Case cases[] = {
        {"report_2024-final.txt", {"report", "2024", "final", "txt"}},
        {"Invoices.PDF", {"invoic", "pdf"}},
        {"invoice pdf", {"invoice", "pdf"}},
        {"categories boxes files cats bus", {"category", "box", "fil", "cat", "bus"}},
        {"ies yes ties", {"ies", "yes", "tie"}}, // "ies" and "es" rules need 5 bytes
        {"a b c . - _", {}},
        {"", {}},
        {"x\xC3\xA9 \xC3\x89T\xC3\x89", {"x\xC3\xA9", "\xC3\x89t\xC3\x89"}}, // only ASCII lowered
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextEmbeddingService::tokenize(c.text), c.tokens) << c.text;
    }
}

TEST(TextEmbeddingService, TextsWithoutTokensEmbedAsZeros)
{
    // "bs" and "aaa" land in bucket 34 with opposite signs and cancel.
    for (const char* text : {"", "  ..--__ ", "a b c", "bs aaa"}) {
        const auto v = TextEmbeddingService::embed(text);
        ASSERT_EQ(v.size(), 128u) << text;
        EXPECT_TRUE(all_zero(v)) << text;
        // A zero vector has no direction; the similarity is exactly 0 and not the NaN of 0/0.
        EXPECT_EQ(TextEmbeddingService::cosine_similarity(v, TextEmbeddingService::embed("photo")), 0.0) << text;
    }
}

TEST(TextEmbeddingService, BucketsAndSignsOfSingleTokens)
{
    const auto photo = TextEmbeddingService::embed("Photos"); // "photo" after the plural rule
    // One token gives a vector already of length 1, so its bucket holds exactly 1 or -1.
    EXPECT_EQ(photo[99], 1.0f);
    EXPECT_EQ(TextEmbeddingService::embed("abc")[75], -1.0f);
    // Repeats count every time: three "photo" and one "abc" give (3, -1)/sqrt(10).
    const auto mixed = TextEmbeddingService::embed("photo photo abc photo");
    // The sums 3 and -1 have length sqrt(9 + 1), which divides both.
    EXPECT_FLOAT_EQ(mixed[99], 3.0f / std::sqrt(10.0f));
    EXPECT_FLOAT_EQ(mixed[75], -1.0f / std::sqrt(10.0f));
    double length = 0.0;
    for (const float x : mixed) length += static_cast<double>(x) * x;
    EXPECT_NEAR(length, 1.0, 1e-6);
}

TEST(TextEmbeddingService, SameTokensSameVector)
{
    EXPECT_EQ(TextEmbeddingService::embed("Invoices.PDF"), TextEmbeddingService::embed("invoices pdf"));
    // The plural becomes "invoic" and the singular stays "invoice", so the two land apart.
    EXPECT_NE(TextEmbeddingService::embed("invoices pdf"), TextEmbeddingService::embed("invoice pdf"));
    // A non-ASCII capital is a different token.
    EXPECT_NE(TextEmbeddingService::embed("caf\xC3\xA9"), TextEmbeddingService::embed("caf\xC3\x89"));
}

TEST(TextEmbeddingService, CosineSimilarity)
{
    const auto a = TextEmbeddingService::embed("photo abc");
    EXPECT_NEAR(TextEmbeddingService::cosine_similarity(a, a), 1.0, 1e-6);
    // The vector a holds 1/sqrt(2) in the bucket of "photo", where the other holds 1: the product
    // is 0.7071.
    EXPECT_NEAR(TextEmbeddingService::cosine_similarity(a, TextEmbeddingService::embed("photo")), std::sqrt(0.5), 1e-6);
    // Vectors of different lengths, 128 and 64 here, give 0 instead of being compared in part.
    EXPECT_EQ(TextEmbeddingService::cosine_similarity(a, std::vector<float>(64, 1.0f)), 0.0);
    EXPECT_EQ(TextEmbeddingService::cosine_similarity({}, {}), 0.0);
    EXPECT_EQ(TextEmbeddingService::cosine_similarity({}, a), 0.0);
    // Not clamped or normalised first: opposite vectors give -1.
    std::vector<float> neg = a;
    // The factor 2 is divided out with the length; the sign is what remains.
    for (float& x : neg) x = -2.0f * x;
    EXPECT_NEAR(TextEmbeddingService::cosine_similarity(a, neg), -1.0, 1e-6);
}

TEST(TextEmbeddingService, SourceHashIsFnvOfTheRawBytes)
{
    // With no bytes to mix in, the hash is the starting value of 64-bit FNV.
    EXPECT_EQ(TextEmbeddingService::source_hash(""), "cbf29ce484222325");
    EXPECT_EQ(TextEmbeddingService::source_hash("abc"), "e71fa2190541574b");
    EXPECT_NE(TextEmbeddingService::source_hash("ABC"), TextEmbeddingService::source_hash("abc"));
    EXPECT_NE(TextEmbeddingService::source_hash("abc."), TextEmbeddingService::source_hash("abc"));
    // Padded to sixteen digits.
    EXPECT_EQ(TextEmbeddingService::source_hash("aa"), "089c4307b54596b7");
}
