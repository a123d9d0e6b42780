#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A fixed-size vector for a short text without any model file: word tokens,
// lightly normalised, are hashed (64-bit FNV-1a) into 128 signed buckets and
// the counts are scaled to unit length. Stateless and pure; safe from any
// thread.
class TextEmbeddingService {
public:
    TextEmbeddingService() = delete;

    static constexpr std::string_view kModelId = "local-hash-v1";
    static constexpr std::size_t kDimension = 128;

    static std::string_view model_id() { return kModelId; }
    static std::size_t dimension() { return kDimension; }

    // Tokens in text order, repeats kept: runs of ASCII letters, ASCII digits
    // and bytes of 0x80 and above, each normalised, at least 2 bytes long.
    static std::vector<std::string> tokenize(std::string_view text);
    // The same tokens handed to visit(const std::string&) one by one, built
    // in `buffer`, so that a caller scanning many texts allocates nothing.
    template <typename Visitor>
    static void for_each_token(std::string_view text, std::string& buffer, Visitor&& visit)
    {
        buffer.clear();
        auto flush = [&] {
            if (buffer.empty()) return;
            normalize_token_in_place(buffer);
            if (buffer.size() >= 2) visit(static_cast<const std::string&>(buffer));
            buffer.clear();
        };
        for (const char c : text) {
            if (is_token_byte(static_cast<unsigned char>(c))) {
                buffer.push_back(c);
            } else {
                flush();
            }
        }
        flush();
    }
    // ASCII lower case, then at most one plural ending stripped ("ies" -> "y"
    // and "es" from 5 bytes on, "s" from 4 bytes on).
    static std::string normalize_token(std::string token);
    static void normalize_token_in_place(std::string& token);
    static bool is_token_byte(unsigned char c)
    {
        return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }

    static std::uint64_t fnv1a_64(std::string_view bytes);

    // 128 components, unit length, or all zeros for a text without tokens.
    static std::vector<float> embed(std::string_view text);
    // What embed scales: each token's sign added to its bucket of sums
    // (kDimension of them). Texts split at a non-token byte add up, so the
    // sums of a text can grow by what is appended to it.
    static void add_token_signs(std::string_view text, std::vector<std::int32_t>& sums);
    // One token's part of those sums: its sign added to its bucket (sums
    // holds kDimension of them).
    static void add_token_sign(std::string_view token, std::int32_t* sums)
    {
        const std::uint64_t hash = fnv1a_64(token);
        sums[static_cast<std::size_t>(hash & (kDimension - 1))] += (hash >> 63) == 0 ? 1 : -1;
    }
    // The sums scaled to unit length exactly as embed scales its own.
    static std::vector<float> normalize_sums(const std::vector<std::int32_t>& sums);
    // source_hash of a text followed by more, from the text's source_hash
    // alone; empty when hash is not one.
    static std::string continue_source_hash(std::string_view hash, std::string_view more);
    // 0 for an empty vector, vectors of different lengths or a zero vector.
    static double cosine_similarity(const std::vector<float>& a, const std::vector<float>& b);
    // FNV-1a of the bytes as given, as 16 lower-case hexadecimal digits.
    static std::string source_hash(std::string_view text);
};
