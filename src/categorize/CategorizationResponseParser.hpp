#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Reads a model's categorization answer: the abstention word, or a
// (category, subcategory) pair in one of the many forms models actually write
// (labelled lines, list markers, code fences, joined lines, "A : B" inside a
// longer line, a sentence naming the category). Validation is the last guard
// before a label becomes a folder name. Pure and stateless; safe on any thread.
class CategorizationResponseParser {
public:
    struct ValidationResult {
        bool ok = false;
        std::string message;
    };

    // An answer written as JSON or as markup. One that parses is read: a
    // JSON object's "category" and "subcategory" strings become the one-line
    // answer (JSON of another shape stays as it is), markup gives its text.
    // One that starts like either and does not parse (cut short, say) is
    // Malformed: its pieces would read as labels no one gave. Any other
    // answer is Plain and stays as it is.
    struct StructuredReading {
        enum class Kind { Plain, Read, Malformed };
        Kind kind = Kind::Plain;
        std::string answer;
    };
    static StructuredReading read_structured_answer(std::string_view text);

    static bool is_category_abstention(std::string_view text);
    // Both labels empty for an abstention; either may be empty otherwise.
    static std::pair<std::string, std::string> split_category_subcategory(std::string_view text);
    // One label of an answer cleaned of phrasing, labels, reasons and a
    // trailing explanation in brackets. category_form selects the category
    // phrasing rules ("falls under the X category") and which other label cuts
    // the text short.
    static std::string normalize_candidate_label(std::string_view text, bool category_form);
    static ValidationResult validate_labels(std::string_view category, std::string_view subcategory);

    // The (category, subcategory) of a label translation answer: the first
    // JSON object in it with a string "category" (and, when present, a string
    // "subcategory"), or, for an answer without any JSON characters, a plain
    // pair. Defined in CategorizationTranslationParsing.cpp.
    static std::optional<std::pair<std::string, std::string>> parse_translated_category_response(
        std::string_view answer);
};
