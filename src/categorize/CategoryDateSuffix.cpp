/*
 * Adds dates to labels and takes them off again. append_date_suffix accepts only the two generated
 * forms, strip_date_suffix removes a date the caller already knows, and strip_generated_suffix
 * recognises one by its shape alone. To re-date a label, the old suffix has to come off before the
 * new one goes on.
 */
#include "categorize/CategoryDateSuffix.hpp"

#include "config/Logger.hpp"
#include "config/TextEncoding.hpp"

namespace {

bool is_ascii_digit(char c)
{
    return c >= '0' && c <= '9';
}

// "YYYY-MM" at the start of text, and for a full date "-DD" after it.
bool matches_date_form(std::string_view text, bool full_date)
{
    // The seven-character form never reaches index 7, so one separator rule serves both forms.
    // Only the shape is tested: 2024-99 matches too.
    const std::size_t length = full_date ? 10 : 7;
    if (text.size() != length) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        const bool separator = i == 4 || i == 7;
        if (separator ? text[i] != '-' : !is_ascii_digit(text[i])) {
            return false;
        }
    }
    return true;
}

bool ends_with(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

void warn(const char* message)
{
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->warn(message);
    }
}

} // namespace

bool CategoryDateSuffix::is_generated_date_text(std::string_view date)
{
    return matches_date_form(date, true) || matches_date_form(date, false);
}

std::string CategoryDateSuffix::append_date_suffix(std::string_view label, std::string_view date)
{
    if (label.empty()) {
        return {};
    }
    if (date.empty()) {
        return std::string(label);
    }
    if (!is_generated_date_text(date)) {
        warn("Ignoring a category date that is not of the form YYYY-MM-DD or YYYY-MM");
        return std::string(label);
    }
    const std::string suffix = "_" + std::string(date);
    // Appending the same date twice changes nothing. A different date is not noticed:
    // "Invoices_2024-03" with 2024-04 becomes "Invoices_2024-03_2024-04".
    if (ends_with(label, suffix)) {
        return std::string(label);
    }
    std::string dated = std::string(label) + suffix;
    if (!TextEncoding::label_within_limits(dated)) {
        warn("Ignoring a category date: the dated label would exceed the label limits");
        return std::string(label);
    }
    return dated;
}

std::string CategoryDateSuffix::strip_date_suffix(std::string_view label, std::string_view date)
{
    if (label.empty()) {
        return {};
    }
    if (date.empty()) {
        return std::string(label);
    }
    // The form of the date is not checked here, and a label that is nothing but the suffix becomes
    // empty.
    const std::string suffix = "_" + std::string(date);
    if (ends_with(label, suffix)) {
        return std::string(label.substr(0, label.size() - suffix.size()));
    }
    return std::string(label);
}

std::optional<std::string> CategoryDateSuffix::strip_generated_suffix(std::string_view label, Kind kind)
{
    bool full_date = false;
    switch (kind) {
    case Kind::FullDate:
        full_date = true;
        break;
    case Kind::YearMonth:
        break;
    default:
        return std::nullopt;
    }
    // The underscore plus 10 or 7 characters. "Invoices_2024-03" has 16 characters and keeps its
    // first 8; a label of 8 or fewer would have nothing left, so it is refused.
    const std::size_t length = full_date ? 11 : 8;
    if (label.size() <= length) {
        return std::nullopt;
    }
    const auto suffix = label.substr(label.size() - length);
    // The kinds do not mix: for YearMonth the last 8 characters of "Invoices_2024-03-18" are
    // "24-03-18", which do not start with an underscore.
    if (suffix[0] != '_' || !matches_date_form(suffix.substr(1), full_date)) {
        return std::nullopt;
    }
    return std::string(label.substr(0, label.size() - length));
}
