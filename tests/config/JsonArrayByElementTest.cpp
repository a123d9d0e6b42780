/*
 * Checks that JsonArrayByElement writes, byte for byte, the text Qt gives for the same document.
 * Each document comes from a function that takes the array as an argument: called with
 * placeholders it gives the writer's input, called with a real QJsonArray it gives what
 * QJsonDocument turns into the expected text. The element makers supply the values for both sides,
 * so they must give the same object each time they are called with the same index. Around the text
 * comparison the tests also record which elements were asked for, in what order or how often, and
 * how bad placeholders and failing elements end a write.
 */
#include "config/JsonArrayByElement.hpp"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Strings that need escapes, characters beyond ASCII and beyond 16 bits, and containers inside
// containers. The members index and flag depend on i, so an element written twice or in the wrong
// place changes the text.
QJsonObject awkward_element(std::size_t i)
{
    QJsonObject nested{{QStringLiteral("list"), QJsonArray{1, QStringLiteral("two"), QJsonArray{}, QJsonObject{}}},
                       {QStringLiteral("empty"), QJsonObject{}}};
    return QJsonObject{
        {QStringLiteral("index"), static_cast<int>(i)},
        {QStringLiteral("quote\"key"), QStringLiteral("back\\slash \"quoted\"")},
        {QStringLiteral("lines"), QStringLiteral("one\ntwo\r\n\tthree\u2028four")},
        {QStringLiteral("control"), QString(QChar(0x01)) + QStringLiteral("\u00e9\u0939\u093f")},
        {QStringLiteral("astral"), QString::fromUtf8("\xf0\x9f\x98\x80 \xf0\x9f\x93\x81")},
        {QStringLiteral("nested"), nested},
        {QStringLiteral("nothing"), QJsonValue()},
        {QStringLiteral("flag"), i % 2 == 0},
    };
}

// Every member a scalar: the texts that Qt escapes or writes as they are.
QJsonObject flat_element(std::size_t i)
{
    // One string value holds quotes, a colon, a brace, a line feed and indentation, so code that
    // looks for members by their layout must not take it for one. The numbers cover a negative
    // exponent form (-1.5e300 for i = 0, -5e299 for i = 2) and a whole number, 2^53, too big for
    // 32 bits.
    return QJsonObject{
        {QStringLiteral("index"), static_cast<int>(i)},
        {QStringLiteral("fraction"), -1.5e300 / static_cast<double>(i + 1)},
        {QStringLiteral("big"), static_cast<qint64>(1) << 53},
        {QStringLiteral("looks like a member"), QStringLiteral("\": {\"k\": [1, 2]},\n    \"x\": ")},
        {QStringLiteral("back"), QStringLiteral("back\\slash \\\" end\\")},
        {QStringLiteral("lines"), QStringLiteral("one\ntwo\r\n\tthree\u2028four")},
        {QStringLiteral("control"), QString(QChar(0x01)) + QStringLiteral("\u00e9\u0939\u093f")},
        {QStringLiteral("astral"), QString::fromUtf8("\xf0\x9f\x98\x80 \xf0\x9f\x93\x81")},
        {QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("nothing"), QJsonValue()},
        {QStringLiteral("flag"), i % 2 == 0},
    };
}

// One row of the first test. The function in document is called twice for each layout, with the
// placeholder and with the finished array, so it must depend on nothing but its argument.
struct Case {
    const char* name;
    std::size_t count;
    std::function<QJsonObject(std::size_t)> element;
    // Puts value (the array, or the placeholder) into a document.
    std::function<QJsonObject(const QJsonValue&)> document;
};

// QJsonObject keeps its keys sorted, so the text runs aaa, entries, schemaVersion, zzz whatever
// the order here. The array thus has members on both sides, and the text before and after it is
// checked too.
QJsonObject at_top(const QJsonValue& value)
{
    return QJsonObject{{QStringLiteral("schemaVersion"), 1},
                       {QStringLiteral("aaa"), QStringLiteral("before")},
                       {QStringLiteral("entries"), value},
                       {QStringLiteral("zzz"), QJsonArray{QStringLiteral("after"), 2}}};
}

// The message sorts before result and holds text that looks like the opening of the array, so a
// search for the key alone would stop too early. The array itself lies inside result and inner,
// which gives its elements a deeper indentation than at the top.
QJsonObject two_deep(const QJsonValue& value)
{
    return QJsonObject{
        {QStringLiteral("message"), QStringLiteral("entries \"entries\": [")},
        {QStringLiteral("result"), QJsonObject{{QStringLiteral("count"), 3},
                                               {QStringLiteral("inner"), QJsonObject{{QStringLiteral("entries"), value}}},
                                               {QStringLiteral("tail"), QJsonObject{}}}}};
}

std::vector<Case> cases()
{
    const auto plain = [](std::size_t i) { return QJsonObject{{QStringLiteral("i"), static_cast<int>(i)}}; };
    // The index is ignored: objects without members are a case of their own in the indented
    // layout.
    const auto empty = [](std::size_t) { return QJsonObject{}; };
    return {
        {"no elements at the top", 0, plain, at_top},
        {"one element at the top", 1, plain, at_top},
        {"awkward texts at the top", 5, awkward_element, at_top},
        {"empty objects at the top", 3, empty, at_top},
        {"no elements two levels down", 0, awkward_element, two_deep},
        {"awkward texts two levels down", 4, awkward_element, two_deep},
        {"the array alone", 3, awkward_element, [](const QJsonValue& value) {
             // No member stands before or after the array, so it touches the document's own braces
             // on both sides.
             return QJsonObject{{QStringLiteral("entries"), value}};
         }},
    };
}

} // namespace

// The writer is handed a document with its placeholder and asks for the elements through a
// callback, while Qt gets the same document with the array filled in. Both the text and the
// sequence of indices asked for must match.
TEST(JsonArrayByElementTest, GivesQtsOwnTextOfTheWholeDocumentInBothLayouts)
{
    for (const Case& test : cases()) {
        QJsonArray whole;
        for (std::size_t i = 0; i < test.count; ++i) {
            whole.append(test.element(i));
        }
        // One writer serves both layouts, so its placeholder must stay usable after a call to
        // to_json.
        const JsonArrayByElement writer;
        for (const auto format : {QJsonDocument::Compact, QJsonDocument::Indented}) {
            // Starts empty for each layout, so each call has to ask for every element itself.
            std::vector<std::size_t> asked;
            const QByteArray text = writer.to_json(test.document(writer.placeholder()), format, test.count,
                                                   [&](std::size_t i) {
                                                       asked.push_back(i);
                                                       return test.element(i);
                                                   });
            const QByteArray expected = QJsonDocument(test.document(whole)).toJson(format);
            EXPECT_EQ(text.toStdString(), expected.toStdString())
                << test.name << (format == QJsonDocument::Compact ? " (compact)" : " (indented)");
            // Counting up from zero: a count of 4 expects 0, 1, 2, 3. A count of 0 expects an
            // empty list, so the callback must not be called at all.
            std::vector<std::size_t> in_order(test.count);
            for (std::size_t i = 0; i < test.count; ++i) {
                in_order[i] = i;
            }
            EXPECT_EQ(asked, in_order) << test.name;
        }
    }
}

// A placeholder belongs to the writer that gave it: an ordinary empty array does not stand in for
// it, nor does the placeholder of another writer. Two copies are refused as well, since the place
// of the array would not be clear.
TEST(JsonArrayByElementTest, ADocumentWithoutItsPlaceholderOrWithTwoIsRefused)
{
    const JsonArrayByElement writer;
    const JsonArrayByElement other;
    const auto element = [](std::size_t) { return QJsonObject{}; };
    const QJsonObject missing{{QStringLiteral("entries"), QJsonArray{}}};
    const QJsonObject another{{QStringLiteral("entries"), other.placeholder()}};
    const QJsonObject twice{{QStringLiteral("a"), writer.placeholder()}, {QStringLiteral("b"), writer.placeholder()}};
    for (const QJsonObject& document : {missing, another, twice}) {
        EXPECT_THROW(writer.to_json(document, QJsonDocument::Compact, 1, element), std::invalid_argument);
    }
}

// Several arrays of one document (a status lists its entries twice), handed
// over in pieces: the pieces together are Qt's text of the whole document.
TEST(JsonArrayByElementTest, SeveralArraysInPiecesGiveQtsOwnText)
{
    // Each array of the document needs a writer of its own, because the placeholder is what ties
    // an entry of the list below to its place in the text.
    const JsonArrayByElement top;
    const JsonArrayByElement inner;
    const auto document = [](const QJsonValue& first, const QJsonValue& second) {
        return QJsonObject{{QStringLiteral("entries"), first},
                           {QStringLiteral("count"), 3},
                           {QStringLiteral("review"), QJsonObject{{QStringLiteral("entries"), second},
                                                                  {QStringLiteral("requiresApproval"), true}}}};
    };
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{4}}) {
        QJsonArray whole;
        for (std::size_t i = 0; i < count; ++i) {
            whole.append(awkward_element(i));
        }
        for (const auto format : {QJsonDocument::Compact, QJsonDocument::Indented}) {
            // The placeholders in either order of the arrays given.
            for (const bool swapped : {false, true}) {
                // An entry holds the address of its writer, the number of elements and the
                // function that makes them. The writers must therefore live until the write is
                // over.
                std::vector<JsonArrayByElement::Array> arrays = {{&top, count, awkward_element},
                                                                 {&inner, count, awkward_element}};
                // The list need not follow the order of the text: after the swap, the array that
                // comes second in the document is given first.
                if (swapped) {
                    std::swap(arrays[0], arrays[1]);
                }
                std::string text;
                std::size_t pieces = 0;
                // A string_view does not own its characters, so each piece is copied into the text
                // as it arrives.
                JsonArrayByElement::write(document(top.placeholder(), inner.placeholder()), format, arrays,
                                          [&](std::string_view piece) {
                                              text.append(piece);
                                              ++pieces;
                                          });
                EXPECT_EQ(text, QJsonDocument(document(whole, whole)).toJson(format).toStdString())
                    << count << (format == QJsonDocument::Compact ? " compact" : " indented");
                // At least one piece for each element of each array: with 4 elements in both
                // arrays that is 8 or more. A writer that built the whole text first and handed it
                // over in one go would fail here.
                EXPECT_GE(pieces, 2 * count);
            }
        }
    }
    // Each placeholder must be there once.
    EXPECT_THROW(JsonArrayByElement::write(document(top.placeholder(), QJsonArray{}), QJsonDocument::Compact,
                                           {{&top, 1, awkward_element}, {&inner, 1, awkward_element}},
                                           [](std::string_view) {}),
                 std::invalid_argument);
}

// A status goes out as a line and as a file: one pass gives both texts, and
// each element is made once for the two, not once for each; once in all for
// an array that repeats another (a status lists its entries twice).
TEST(JsonArrayByElementTest, BothLayoutsInOnePassMakeEachElementOnce)
{
    const JsonArrayByElement top;
    const JsonArrayByElement inner;
    const auto document = [](const QJsonValue& first, const QJsonValue& second) {
        return QJsonObject{{QStringLiteral("entries"), first},
                           {QStringLiteral("count"), 3},
                           {QStringLiteral("review"), QJsonObject{{QStringLiteral("entries"), second},
                                                                  {QStringLiteral("requiresApproval"), true}}}};
    };
    // Elements with nested values, with scalars only, and with keys that
    // Qt escapes (a quote, a backslash) or that hold a member's layout.
    using Make = QJsonObject (*)(std::size_t);
    // The lambdas capture nothing, so they convert to plain function pointers and fit in one table
    // with the named makers.
    const std::vector<std::pair<const char*, Make>> makers = {
        {"nested", &awkward_element},
        {"flat", &flat_element},
        {"a key with a quote", [](std::size_t i) {
             // The text of this key has a backslash before its inner quote, so the first quote met
             // after the key opens is not the one that ends it.
             QJsonObject object = flat_element(i);
             object.insert(QStringLiteral("quote\"key"), QStringLiteral("v"));
             return object;
         }},
        {"a key that holds a member's layout", [](std::size_t i) {
             // The key contains a quote, a colon and another quote, the very sequence that
             // otherwise parts a key from a string value.
             QJsonObject object = flat_element(i);
             object.insert(QStringLiteral("a\": \"b"), static_cast<int>(i));
             return object;
         }},
        {"a key with a backslash", [](std::size_t i) {
             QJsonObject object = flat_element(i);
             object.insert(QStringLiteral("back\\slash"), true);
             return object;
         }},
        {"empty values", [](std::size_t i) {
             // Empty containers beside a scalar: values that are neither scalars nor hold anything
             // nested.
             return QJsonObject{{QStringLiteral("a"), static_cast<int>(i)},
                                {QStringLiteral("list"), QJsonArray{}},
                                {QStringLiteral("object"), QJsonObject{}}};
         }},
        {"empty", [](std::size_t) { return QJsonObject{}; }},
    };
    // Neither array given as a repeat of the other, the later one in the
    // text as a repeat of the earlier, or the earlier of the later; the
    // arrays given in either order.
    for (const auto& [kind, make] : makers) {
        // Two choices packed in one number: the remainder by 3 says which array repeats the other,
        // and values from 3 up swap the list. Variant 4, for instance, gives repeat 1 and swapped.
        for (const int variant : {0, 1, 2, 3, 4, 5}) {
            // With 0 each array makes its own elements, with 1 inner repeats top, and with 2 top
            // repeats inner.
            const int repeat = variant % 3;
            const bool repeats = repeat != 0;
            const bool swapped = variant >= 3;
            for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{4}}) {
                QJsonArray whole;
                for (std::size_t i = 0; i < count; ++i) {
                    whole.append(make(i));
                }
                std::vector<std::size_t> made;
                // The name make is a structured binding, which a C++17 lambda cannot capture
                // directly, so it is copied into a capture of its own. The list made is held by
                // reference, so both arrays record into the same one even though each has its own
                // copy of the lambda.
                const auto element = [&made, make = make](std::size_t i) {
                    made.push_back(i);
                    return make(i);
                };
                std::string compact;
                std::string indented;
                // The fourth field names the writer whose array this one repeats, or is null for
                // an array that makes its own elements.
                std::vector<JsonArrayByElement::Array> arrays = {
                    {&top, count, element, repeat == 2 ? &inner : nullptr},
                    {&inner, count, element, repeat == 1 ? &top : nullptr}};
                // The repeats point to writers and not to places in the list, so they stay right
                // after the swap. An array may then be listed before the one it repeats.
                if (swapped) {
                    std::swap(arrays[0], arrays[1]);
                }
                // The first callback takes the compact text and the second the indented one.
                JsonArrayByElement::write_both(
                    document(top.placeholder(), inner.placeholder()), arrays,
                    [&](std::string_view piece) { compact.append(piece); },
                    [&](std::string_view piece) { indented.append(piece); });
                const QJsonDocument expected(document(whole, whole));
                EXPECT_EQ(compact, expected.toJson(QJsonDocument::Compact).toStdString())
                    << kind << ' ' << count << " repeat " << repeat << (swapped ? " swapped" : "");
                EXPECT_EQ(indented, expected.toJson(QJsonDocument::Indented).toStdString())
                    << kind << ' ' << count << " repeat " << repeat << (swapped ? " swapped" : "");
                // The indices in the order they must be made. For 4 elements this is 0 to 3 twice
                // over when neither array repeats, and 0 to 3 once when one does; the two arrays
                // must not be made by turns, and the second layout must add nothing.
                std::vector<std::size_t> once;
                for (int array = 0; array < (repeats ? 1 : 2); ++array) {
                    for (std::size_t i = 0; i < count; ++i) {
                        once.push_back(i);
                    }
                }
                EXPECT_EQ(made, once) << kind << ' ' << count << " repeat " << repeat;
            }
        }
    }
}

namespace {

// Where two long texts part, with a little of each from there; empty when
// they are the same (a full comparison of texts this long is unreadable).
std::string difference(const std::string& text, const std::string& expected)
{
    if (text == expected) {
        return {};
    }
    // The form with both ends stops at the end of the shorter text, so the offset never passes
    // either size and substr cannot throw. For "abc" against "abcde" it is 3, and the message
    // shows nothing where Qt has "de".
    const auto parted = std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(parted.first - text.begin());
    return "at byte " + std::to_string(at) + " of " + std::to_string(expected.size()) + ": \"" +
           text.substr(at, 60) + "\" where Qt has \"" + expected.substr(at, 60) + "\"";
}

} // namespace

// A long array whose elements may be made on several threads at once: both
// writers still give Qt's own text, each element made once (once in all for
// a repeat), and an element that cannot be made ends the write with its
// error, whichever slice it is in.
TEST(JsonArrayByElementTest, ElementsMadeOnSeveralThreadsAreWrittenInOrder)
{
    const JsonArrayByElement top;
    const JsonArrayByElement inner;
    const auto document = [](const QJsonValue& first, const QJsonValue& second) {
        return QJsonObject{{QStringLiteral("entries"), first},
                           {QStringLiteral("review"), QJsonObject{{QStringLiteral("entries"), second}}}};
    };
    // Flat and nested elements by turns: the compact text of one comes
    // from its indented text, of the other from Qt.
    const auto make = [](std::size_t i) { return i % 3 == 0 ? awkward_element(i) : flat_element(i); };
    constexpr std::size_t kSlice = JsonArrayByElement::kSlice;
    // Counts around the borders of a slice: none, one element, exactly one slice, one element
    // more, and five slices with 7 elements over.
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, kSlice, kSlice + 1, 5 * kSlice + 7}) {
        QJsonArray whole;
        for (std::size_t i = 0; i < count; ++i) {
            whole.append(make(i));
        }
        const QJsonDocument expected(document(whole, whole));
        for (const bool repeats : {false, true}) {
            // The counters are atomic because the callback may run on several threads at once,
            // where adding to a plain int would be a data race. Only the number of calls is kept,
            // since their order is not fixed then.
            std::vector<std::atomic<int>> made(count);
            const auto element = [&made, &make](std::size_t i) {
                ++made[i];
                return make(i);
            };
            // The last field, which the tests above leave out, allows the elements of an array to
            // be made on several threads.
            const std::vector<JsonArrayByElement::Array> arrays = {
                {&top, count, element, nullptr, true}, {&inner, count, element, repeats ? &top : nullptr, true}};
            std::string compact;
            std::string indented;
            JsonArrayByElement::write_both(
                document(top.placeholder(), inner.placeholder()), arrays,
                [&](std::string_view piece) { compact.append(piece); },
                [&](std::string_view piece) { indented.append(piece); });
            EXPECT_EQ(difference(compact, expected.toJson(QJsonDocument::Compact).toStdString()), "")
                << count << ' ' << repeats;
            EXPECT_EQ(difference(indented, expected.toJson(QJsonDocument::Indented).toStdString()), "")
                << count << ' ' << repeats;
            // This must come before the calls to write below, which use the same callback and
            // raise the counters again. Without a repeat each index is made once for each of the
            // two arrays, hence 2.
            for (std::size_t i = 0; i < count; ++i) {
                ASSERT_EQ(made[i].load(), repeats ? 1 : 2) << count << " element " << i;
            }
            // The same arrays, repeats included, must also come out right when only one layout is
            // written.
            for (const auto format : {QJsonDocument::Compact, QJsonDocument::Indented}) {
                std::string text;
                JsonArrayByElement::write(document(top.placeholder(), inner.placeholder()), format, arrays,
                                          [&](std::string_view piece) { text.append(piece); });
                EXPECT_EQ(difference(text, expected.toJson(format).toStdString()), "") << count << ' ' << repeats;
            }
        }
    }
    const std::size_t count = 6 * kSlice;
    // One failure at the very first element, before any slice is done, and one several slices in,
    // when earlier slices must still go out.
    for (const std::size_t failing : {std::size_t{0}, 4 * kSlice + 3}) {
        const auto element = [&](std::size_t i) {
            if (i == failing) {
                throw std::runtime_error("no element " + std::to_string(i));
            }
            return flat_element(i);
        };
        // Since inner repeats top, the failure strikes while the first array of the text is being
        // written.
        const std::vector<JsonArrayByElement::Array> arrays = {{&top, count, element, nullptr, true},
                                                               {&inner, count, element, &top, true}};
        std::string compact;
        try {
            JsonArrayByElement::write_both(
                document(top.placeholder(), inner.placeholder()), arrays,
                [&](std::string_view piece) { compact.append(piece); }, [](std::string_view) {});
            ADD_FAILURE() << "an element that cannot be made ends the write";
        } catch (const std::runtime_error& error) {
            // The caller must get the very error the callback threw, type and message, even if it
            // arose on another thread.
            EXPECT_EQ(std::string(error.what()), "no element " + std::to_string(failing));
        }
        // Everything before the failing element's slice went out, in order.
        QJsonArray before;
        // The division rounds down to the start of the failing element's slice: 0 stays 0, and
        // with more than 3 elements to a slice 4 * kSlice + 3 becomes 4 * kSlice.
        for (std::size_t i = 0; i < failing / kSlice * kSlice; ++i) {
            before.append(flat_element(i));
        }
        // The expected text is a finished document cut just before the bracket that closes the
        // first array, so it ends with the last element and no comma. For a failure at 0 only
        // {"entries":[ is left.
        const std::string whole = QJsonDocument(document(before, QJsonArray{})).toJson(QJsonDocument::Compact).toStdString();
        EXPECT_EQ(difference(compact, whole.substr(0, whole.rfind("],\"review\""))), "") << failing;
    }
}
