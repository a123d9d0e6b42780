/*
 * Turns text into vectors of fixed dimension and compares them by cosine, and fingerprints text as
 * 16 hex digits. Embedding adds up integer sums over the tokens and scales them to unit length
 * once at the end, so the sums of several pieces of text can be gathered before normalize_sums
 * runs.
 */
#include "store/TextEmbeddingService.hpp"

#include <cmath>
#include <cstdio>

namespace {

constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

// Called for every token of every scored text: plain byte checks.
bool ends_with(const std::string& text, std::string_view suffix)
{
    if (text.size() < suffix.size()) {
        return false;
    }
    const char* tail = text.data() + (text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (tail[i] != suffix[i]) return false;
    }
    return true;
}

} // namespace

void TextEmbeddingService::normalize_token_in_place(std::string& token)
{
    // Only ASCII letters are lowered; bytes of multi-byte UTF-8 characters pass unchanged.
    for (char& c : token) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // The longest ending is tested first, as "ies" also ends in "es" and "s": "categories" becomes
    // "category", "boxes" becomes "box". The four letters of "pies" are too short for the first
    // two rules, so it becomes "pie".
    if (token.size() >= 5 && ends_with(token, "ies")) {
        token.replace(token.size() - 3, 3, "y");
    } else if (token.size() >= 5 && ends_with(token, "es")) {
        token.resize(token.size() - 2);
    } else if (token.size() >= 4 && ends_with(token, "s")) {
        token.pop_back();
    }
}

std::string TextEmbeddingService::normalize_token(std::string token)
{
    normalize_token_in_place(token);
    return token;
}

std::vector<std::string> TextEmbeddingService::tokenize(std::string_view text)
{
    std::vector<std::string> tokens;
    std::string buffer;
    for_each_token(text, buffer, [&](const std::string& token) { tokens.push_back(token); });
    return tokens;
}

std::uint64_t TextEmbeddingService::fnv1a_64(std::string_view bytes)
{
    std::uint64_t hash = kFnvOffsetBasis;
    for (const char c : bytes) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed and flip
        // the upper bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    }
    return hash;
}

std::vector<float> TextEmbeddingService::embed(std::string_view text)
{
    std::vector<std::int32_t> sums(kDimension, 0);
    add_token_signs(text, sums);
    return normalize_sums(sums);
}

void TextEmbeddingService::add_token_signs(std::string_view text, std::vector<std::int32_t>& sums)
{
    // Resizing keeps sums already there, so repeated calls with one vector accumulate; an empty
    // vector starts at zeros.
    sums.resize(kDimension, 0);
    std::string buffer;
    for_each_token(text, buffer, [&](const std::string& token) { add_token_sign(token, sums.data()); });
}

std::vector<float> TextEmbeddingService::normalize_sums(const std::vector<std::int32_t>& sums)
{
    std::vector<float> vector(kDimension, 0.0f);
    for (std::size_t i = 0; i < kDimension && i < sums.size(); ++i) {
        vector[i] = static_cast<float>(sums[i]);
    }
    double sum = 0.0;
    for (const float component : vector) {
        sum += static_cast<double>(component) * static_cast<double>(component);
    }
    // Text without tokens, or whose signs cancel out, stays a zero vector instead of being divided
    // by zero.
    if (!(sum > 0.0)) {
        return vector;
    }
    const float length = static_cast<float>(std::sqrt(sum));
    for (float& component : vector) {
        component /= length;
    }
    return vector;
}

std::string TextEmbeddingService::continue_source_hash(std::string_view hash, std::string_view more)
{
    // An FNV-1a hash is its own running state, so parsing the digits back lets hashing go on:
    // continuing source_hash("ab") with "c" gives source_hash("abc"). A malformed hash yields an
    // empty string.
    if (hash.size() != 16) return {};
    std::uint64_t state = 0;
    for (const char c : hash) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (digit < 0) return {};
        // Each digit shifts in four bits: "a" then "f" gives 0xa, then 0xaf.
        state = (state << 4) | static_cast<std::uint64_t>(digit);
    }
    for (const char c : more) {
        state ^= static_cast<unsigned char>(c);
        state *= kFnvPrime;
    }
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(state));
    return std::string(buffer, 16);
}

double TextEmbeddingService::cosine_similarity(const std::vector<float>& a, const std::vector<float>& b)
{
    // Vectors of different lengths count as unrelated rather than as an error.
    if (a.empty() || a.size() != b.size()) {
        return 0.0;
    }
    double dot = 0.0;
    double sum_a = 0.0;
    double sum_b = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double x = a[i];
        const double y = b[i];
        dot += x * y;
        sum_a += x * x;
        sum_b += y * y;
    }
    // Written as a negated comparison so that NaN sums also return 0.0.
    if (!(sum_a > 0.0) || !(sum_b > 0.0)) {
        return 0.0;
    }
    return dot / (std::sqrt(sum_a) * std::sqrt(sum_b));
}

std::string TextEmbeddingService::source_hash(std::string_view text)
{
    char buffer[17];
    // Zero padding keeps the length at 16, which continue_source_hash requires.
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(fnv1a_64(text)));
    return std::string(buffer, 16);
}
