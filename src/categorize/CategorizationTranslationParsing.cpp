/*
 * Reads a translated label pair out of a model's answer. The first usable JSON object is read
 * through its category and subcategory keys; only when there is none is the answer split as plain
 * text. Once an object has been found the plain path is not tried, so an object with a value of
 * the wrong type gives nothing. On either path a missing subcategory can be filled with the
 * category.
 */
#include "categorize/CategorizationResponseParser.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

#include <json/json.h>

#include <cstddef>
#include <memory>

namespace {

constexpr std::size_t kMaxAnswerBytes = 65536;
constexpr int kMaxNesting = 64;
constexpr int kMaxObjectCandidates = 16;

// The first span of the answer, from a "{" at or after from to its matching
// "}", that reads as a JSON object; nothing when brackets do not balance,
// nest too deep, close on "]", or 16 candidates were unusable.
std::optional<Json::Value> find_json_object(std::string_view answer)
{
    Json::CharReaderBuilder builder;
    // One level more than the brackets allowed below, for the value inside the deepest one.
    // JsonCpp throws when its limit is passed, while the scan below just gives up.
    builder["stackLimit"] = kMaxNesting + 1;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    std::size_t from = 0;
    for (int tried = 0; tried < kMaxObjectCandidates; ++tried) {
        const std::size_t open = answer.find('{', from);
        if (open == std::string_view::npos) {
            return std::nullopt;
        }
        int depth = 0;
        bool in_string = false;
        bool escaped = false;
        std::size_t close = std::string_view::npos;
        for (std::size_t i = open; i < answer.size(); ++i) {
            const char c = answer[i];
            // Brackets inside strings do not count: in {"category":"a}b"} the scan passes the
            // first "}" and closes on the last. An escaped quote does not end the string.
            if (in_string) {
                if (escaped) {
                    escaped = false;
                } else if (c == '\\') {
                    escaped = true;
                } else if (c == '"') {
                    in_string = false;
                }
                continue;
            }
            if (c == '"') {
                in_string = true;
            } else if (c == '{' || c == '[') {
                if (++depth > kMaxNesting) {
                    return std::nullopt;
                }
            } else if (c == '}' || c == ']') {
                // Both bracket kinds share one counter, so a mismatch such as {[}} still reaches
                // depth 0; the parser then refuses the span.
                if (--depth == 0) {
                    if (c == ']') {
                        return std::nullopt;
                    }
                    close = i;
                    break;
                }
            }
        }
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        Json::Value value;
        std::string errors;
        const char* begin = answer.data() + open;
        if (reader->parse(begin, answer.data() + close + 1, &value, &errors) && value.isObject()) {
            return value;
        }
        // The search goes on behind the refused span, not inside it. In 'Use {x}:
        // {"category":"A"}' the span {x} fails to parse and the second object is found.
        from = close + 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::pair<std::string, std::string>> CategorizationResponseParser::parse_translated_category_response(
    std::string_view answer)
{
    if (answer.size() > kMaxAnswerBytes || is_category_abstention(answer)) {
        return std::nullopt;
    }

    if (const auto object = find_json_object(answer)) {
        const Json::Value& category_value = (*object)["category"];
        if (!category_value.isString()) {
            return std::nullopt;
        }
        // Looking up a missing key gives a null value, just as an explicit null does. isMember
        // tells them apart: a missing subcategory is accepted, a null or a number is not.
        const bool has_subcategory = object->isMember("subcategory");
        const Json::Value& subcategory_value = (*object)["subcategory"];
        if (has_subcategory && !subcategory_value.isString()) {
            return std::nullopt;
        }
        std::string category = normalize_candidate_label(category_value.asString(), true);
        std::string subcategory =
            has_subcategory ? normalize_candidate_label(subcategory_value.asString(), false) : std::string();
        if (category.empty()) {
            return std::nullopt;
        }
        if (subcategory.empty()) {
            subcategory = category;
        }
        return std::make_pair(Utils::sanitize_path_label(category), Utils::sanitize_path_label(subcategory));
    }

    // Brackets, backquotes or double quotes left at this point are remains of broken JSON or a
    // code fence, which must not end up in a label.
    if (answer.find_first_of("[]`{}\"") != std::string_view::npos) {
        return std::nullopt;
    }
    auto [category, subcategory] = split_category_subcategory(answer);
    if (category.empty() || !TextEncoding::contains_letter(category) || !TextEncoding::label_within_limits(category)) {
        return std::nullopt;
    }
    if (subcategory.empty()) {
        // One line with a single label serves as both labels. With several lines and no pair it is
        // unclear which line is the label, so nothing is returned.
        if (answer.find('\n') != std::string_view::npos) {
            return std::nullopt;
        }
        subcategory = category;
    }
    return std::make_pair(std::move(category), std::move(subcategory));
}
