#pragma once

#include "records/CategoryLanguage.hpp"

#include <spdlog/logger.h>

#include <cstddef>
#include <memory>
#include <string>

class ILLMClient;

// Translates the stem of a suggested file name into the category language
// with the model that categorizes the files, cleans the answer into lower-case
// words joined by "_" and puts the extension back. Any failure gives the name
// back unchanged: a translation may improve a name but never loses one.
class FilenameLocalizationService {
public:
    struct Options {
        // Most words of the translated stem; 0: as many as the stem has (1 to 12).
        std::size_t max_words = 0;
        // Most UTF-16 code units of the translated stem; 0: the stem's length + 24, at most 96.
        std::size_t max_chars = 0;
    };

    static constexpr int kMaxAnswerTokens = 96;
    static constexpr std::size_t kMaxDefaultWords = 12;
    static constexpr std::size_t kMaxDefaultChars = 96;
    static constexpr std::size_t kExtraDefaultChars = 24;

    explicit FilenameLocalizationService(std::shared_ptr<spdlog::logger> logger);

    // Never throws for a model failure.
    std::string localize_filename(const std::string& name, CategoryLanguage language, ILLMClient& client,
                                  Options options) const;
    std::string localize_filename(const std::string& name, CategoryLanguage language, ILLMClient& client) const;

    std::string build_prompt(const std::string& stem, CategoryLanguage language, std::size_t max_words) const;
    // The cleaned stem of a model answer; empty when it has no word characters.
    static std::string sanitize_stem(const std::string& answer, std::size_t max_words, std::size_t max_chars);
    // The English name of the language ("English" outside the 96).
    static std::string categoryLanguageDisplay(CategoryLanguage language);

private:
    std::shared_ptr<spdlog::logger> logger_;
};
