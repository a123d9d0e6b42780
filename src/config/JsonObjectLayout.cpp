#include "config/JsonObjectLayout.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

// The bytes that open or close a string, an object or an array.
constexpr std::array<bool, 256> kStructural = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : {'"', '{', '}', '[', ']'}) {
        table[c] = true;
    }
    return table;
}();

// The bytes that end a number, true, false or null.
constexpr std::array<bool, 256> kEndsScalar = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : {',', ':', '}', ']', ' ', '\n', '\r', '\t'}) {
        table[c] = true;
    }
    return table;
}();

// How far a scan of a value got in the text at hand: to its end, or to the
// end of the text first (the value goes on in the next piece, if any).
enum class Outcome { Done, More };

// Steps through text from at to end. The scans of a string or of brackets
// may start inside one, as the carry (depth, in a string, after an odd run
// of backslashes) of the text before says, and leave it as they stop.
class Scanner {
public:
    Scanner(const char* text, qsizetype at, qsizetype end) : text_(text), at_(at), end_(end) {}

    qsizetype at() const { return at_; }
    bool done() const { return at_ == end_; }
    char next() const { return text_[at_]; }

    bool take(char c)
    {
        if (at_ < end_ && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void skip_space()
    {
        while (at_ < end_ && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    // To just past the quote that ends the string at is in. A quote ends it
    // unless an odd run of backslashes comes before it (each pair is one
    // escaped backslash), the same as reading escape after escape; a run
    // that reaches back to where this text began goes on with the carried
    // one. The quotes are found by memchr, a plan's entries being mostly
    // long strings.
    Outcome string_rest(auto& carry)
    {
        const qsizetype from = at_;
        const auto odd_run_before = [&](qsizetype at) {
            qsizetype backslashes = 0;
            while (at - backslashes > from && text_[at - backslashes - 1] == '\\') {
                ++backslashes;
            }
            return (backslashes % 2 == 1) != (at - backslashes == from && carry.odd_backslashes);
        };
        while (at_ < end_) {
            const void* found = std::memchr(text_ + at_, '"', static_cast<std::size_t>(end_ - at_));
            if (found == nullptr) {
                break;
            }
            const qsizetype quote = static_cast<const char*>(found) - text_;
            at_ = quote + 1;
            if (!odd_run_before(quote)) {
                carry.in_string = false;
                carry.odd_backslashes = false;
                return Outcome::Done;
            }
        }
        carry.odd_backslashes = odd_run_before(end_);
        carry.in_string = true;
        at_ = end_;
        return Outcome::More;
    }

    // To just past the bracket that closes the one at (depth 0) or those the
    // carry holds open.
    Outcome brackets_rest(auto& carry)
    {
        if (carry.in_string && string_rest(carry) == Outcome::More) {
            return Outcome::More;
        }
        while (at_ < end_) {
            // Between the strings of an indented document lie mostly
            // spaces, numbers and commas: passed over by a table look-up
            // each instead of a comparison with every structural byte.
            while (at_ < end_ && !kStructural[static_cast<unsigned char>(text_[at_])]) {
                ++at_;
            }
            if (at_ == end_) {
                break;
            }
            const char c = text_[at_++];
            if (c == '"') {
                if (string_rest(carry) == Outcome::More) {
                    return Outcome::More;
                }
            } else if (c == '{' || c == '[') {
                ++carry.depth;
            } else if (--carry.depth == 0) {
                return Outcome::Done;
            }
        }
        return Outcome::More;
    }

    // To the byte after a number, true, false or null (their letters are
    // Qt's to check).
    Outcome scalar_rest()
    {
        while (at_ < end_ && !kEndsScalar[static_cast<unsigned char>(text_[at_])]) {
            ++at_;
        }
        return at_ < end_ ? Outcome::Done : Outcome::More;
    }

    // A whole value of any kind, never empty.
    bool skip_value()
    {
        struct {
            int depth = 0;
            bool in_string = false;
            bool odd_backslashes = false;
        } carry;
        const qsizetype begin = at_;
        if (at_ >= end_) {
            return false;
        }
        if (take('"')) {
            return string_rest(carry) == Outcome::Done;
        }
        if (text_[at_] != '{' && text_[at_] != '[') {
            scalar_rest();
            return at_ > begin;
        }
        return brackets_rest(carry) == Outcome::Done;
    }

private:
    const char* text_;
    qsizetype at_;
    qsizetype end_;
};

} // namespace

JsonObjectLayout::Pieces::Pieces(std::vector<QByteArray> keys) : keys_(std::move(keys))
{
    for (const auto& key : keys_) {
        longest_key_ = std::max(longest_key_, key.size());
    }
}

void JsonObjectLayout::Pieces::begin_key(qsizetype at)
{
    member_ = Member{};
    member_.key.begin = offset_ + at;
    key_ = "\"";
    carry_ = Carry{};
    step_ = Step::InKey;
}

void JsonObjectLayout::Pieces::end_member(qsizetype at)
{
    member_.value.end = offset_ + at;
    if (spans_ != nullptr) {
        spans_->push_back(member_);
    }
    if (keep_value_) {
        kept_.push_back({key_, std::move(value_)});
        value_.clear();
    }
    step_ = Step::Next;
}

void JsonObjectLayout::Pieces::scan(const char* piece, qsizetype size)
{
    Scanner scan(piece, 0, size);
    while (!scan.done() && step_ != Step::Failed) {
        const qsizetype from = scan.at();
        switch (step_) {
        case Step::Open:
            scan.skip_space();
            if (!scan.done()) {
                step_ = scan.take('{') ? Step::FirstKey : Step::Failed;
            }
            break;
        case Step::FirstKey:
        case Step::Key:
            scan.skip_space();
            if (scan.done()) {
                break;
            }
            if (step_ == Step::FirstKey && scan.take('}')) {
                step_ = Step::Closed;
            } else if (const qsizetype at = scan.at(); scan.take('"')) {
                begin_key(at);
            } else {
                step_ = Step::Failed;
            }
            break;
        case Step::InKey: {
            const Outcome outcome = scan.string_rest(carry_);
            const qsizetype length = scan.at() - from;
            escaped_key_ = escaped_key_ || std::memchr(piece + from, '\\', static_cast<std::size_t>(length)) != nullptr;
            if (key_.size() <= longest_key_) {
                key_.append(piece + from, std::min(length, longest_key_ + 1 - key_.size()));
            }
            if (outcome == Outcome::Done) {
                member_.key.end = offset_ + scan.at();
                step_ = Step::Colon;
            }
            break;
        }
        case Step::Colon:
            scan.skip_space();
            if (!scan.done()) {
                step_ = scan.take(':') ? Step::Value : Step::Failed;
            }
            break;
        case Step::Value: {
            scan.skip_space();
            if (scan.done()) {
                break;
            }
            member_.value.begin = offset_ + scan.at();
            keep_value_ = std::find(keys_.begin(), keys_.end(), key_) != keys_.end();
            carry_ = Carry{};
            const char c = scan.next();
            if (scan.take('"')) {
                value_ = keep_value_ ? QByteArray("\"") : QByteArray();
                step_ = Step::InString;
            } else if (c == '{' || c == '[') {
                step_ = Step::InBrackets;
            } else if (kEndsScalar[static_cast<unsigned char>(c)]) {
                step_ = Step::Failed;
            } else {
                step_ = Step::InScalar;
            }
            break;
        }
        case Step::InString:
        case Step::InBrackets:
        case Step::InScalar: {
            Outcome outcome = Outcome::More;
            if (step_ == Step::InScalar) {
                outcome = scan.scalar_rest();
            } else if (step_ == Step::InBrackets) {
                outcome = scan.brackets_rest(carry_);
            } else {
                outcome = scan.string_rest(carry_);
            }
            if (keep_value_) {
                value_.append(piece + from, scan.at() - from);
            }
            if (outcome == Outcome::Done) {
                end_member(scan.at());
            }
            break;
        }
        case Step::Next:
            scan.skip_space();
            if (scan.done()) {
                break;
            }
            if (scan.take('}')) {
                step_ = Step::Closed;
            } else {
                step_ = scan.take(',') ? Step::Key : Step::Failed;
            }
            break;
        case Step::Closed:
            scan.skip_space();
            if (!scan.done()) {
                step_ = Step::Failed;
            }
            break;
        case Step::Failed:
            break;
        }
    }
    offset_ += size;
}

std::optional<std::vector<JsonObjectLayout::Member>> JsonObjectLayout::members(const QByteArray& text)
{
    std::vector<Member> members;
    Pieces pieces(std::vector<QByteArray>{});
    pieces.spans_ = &members;
    pieces.scan(text.constData(), text.size());
    if (!pieces.finished()) {
        return std::nullopt;
    }
    return members;
}

std::optional<std::vector<JsonObjectLayout::Span>> JsonObjectLayout::elements(const QByteArray& text, Span array)
{
    Scanner scan(text.constData(), array.begin, array.end);
    std::vector<Span> elements;
    if (!scan.take('[')) {
        return std::nullopt;
    }
    scan.skip_space();
    if (!scan.take(']')) {
        for (;;) {
            Span element;
            element.begin = scan.at();
            if (!scan.skip_value()) {
                return std::nullopt;
            }
            element.end = scan.at();
            elements.push_back(element);
            scan.skip_space();
            if (scan.take(']')) {
                break;
            }
            if (!scan.take(',')) {
                return std::nullopt;
            }
            scan.skip_space();
        }
    }
    if (!scan.done()) {
        return std::nullopt;
    }
    return elements;
}
