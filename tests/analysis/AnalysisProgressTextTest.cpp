// A run's progress lines made from a kept form of each translated text must
// be byte for byte what QString::arg and toUtf8 make of it: in every form a
// catalogue gives (placeholders moved, repeated, next to a literal percent
// sign), with arguments that hold placeholders, non-ASCII text, bytes that
// are not UTF-8, and when the translated text changes between two lines.

#include "analysis/AnalysisProgressText.hpp"

#include <QTranslator>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

std::string hex(const std::string& text)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (const unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
        out += ' ';
    }
    return out;
}

struct Line {
    const char* text;
    std::vector<std::string> arguments;
};

// Every line with the same kept forms, twice over, so that a form is both
// made and reused and a changed text replaces the form it had.
void expect_same_bytes(AnalysisProgressText& kept, const QString& translated, const std::vector<std::string>& a)
{
    const auto with = [&](auto&& make) {
        switch (a.size()) {
        case 0: return make(translated, {});
        case 1: return make(translated, {a[0]});
        case 2: return make(translated, {a[0], a[1]});
        case 3: return make(translated, {a[0], a[1], a[2]});
        case 4: return make(translated, {a[0], a[1], a[2], a[3]});
        case 5: return make(translated, {a[0], a[1], a[2], a[3], a[4]});
        default: return make(translated, {a[0], a[1], a[2], a[3], a[4], a[5]});
        }
    };
    const std::string expected = with([](const QString& t, std::initializer_list<std::string> args) {
        return AnalysisProgressText::make_with_qstring(t, args);
    });
    const std::string made =
        with([&](const QString& t, std::initializer_list<std::string> args) { return kept.make(t, args); });
    EXPECT_EQ(made, expected) << translated.toStdString() << "\nmade:     " << hex(made)
                              << "\nexpected: " << hex(expected);
}

} // namespace

TEST(AnalysisProgressTextTest, KeptFormsMakeTheBytesOfQString)
{
    const std::vector<Line> lines = {
        {"[SORT] %1 (%2)", {"note_1.txt", "File"}},
        {"[SORT] %1 (%2)", {"Straße ünïcode.txt", "Datei"}},
        {"[SORT] %1 (%2)", {"bad_\xff\xfe_\xc3.txt", "Fichier"}},
        {"[SORT] %1 (%2)", {std::string("nul\0byte", 8), ""}},
        {"[SORT] %1 (%2)", {"holds %2 and %1", "%1"}},
        {"(%2) %1 — %2", {"moved", "repeated"}},
        {"[VISION] Decoding image batch %1/%2 (%3%)", {"1", "4", "25"}},
        {"%L1 and %01 and %%1 and %100", {"a", "b"}},
        {"[SCAN] Exploring %1", {"/home/u/下载"}},
        {"no place at all", {}},
        {"\xee\x80\x80 marked %1", {"x"}},
        {"%5 %4 %3 %2 %1", {"a", "b", "c", "d", "e"}},
        {"%1 %2 %3 %4 %5 %6", {"a", "b", "c", "d", "e", "f"}},
        {"%3 then %1", {"a", "b"}},
    };
    AnalysisProgressText kept;
    for (int round = 0; round < 2; ++round) {
        for (const Line& line : lines) {
            expect_same_bytes(kept, QString::fromUtf8(line.text), line.arguments);
        }
    }
    // One form per text, as a run keeps them, through the same lines.
    for (const Line& line : lines) {
        AnalysisProgressText own;
        expect_same_bytes(own, QString::fromUtf8(line.text), line.arguments);
        expect_same_bytes(own, QString::fromUtf8(line.text), line.arguments);
    }
}

TEST(AnalysisProgressTextTest, CataloguesTextsComeOutAsQStringMakesThem)
{
    const std::vector<Line> lines = {
        {"[SORT] %1 (%2)", {"note_7.txt", "Directory"}},
        {"[SORT] %1 (%2)", {"Grüße_\xff.pdf", "File"}},
        {"[SCAN] Exploring %1", {"/home/u/in"}},
        {"[DOC] Analyzing %1", {"report.docx"}},
        {"[VISION] Decoding image batch %1/%2 (%3%)", {"2", "8", "25"}},
        {"[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5", {"a.png", "1", "2", "3", "6"}},
    };
    for (const char* code : {"de", "ru", "zh_cn", "hi", "ko", "tr"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/tessary_%1.qm").arg(QLatin1String(code)))) << code;
        AnalysisProgressText kept;
        for (const Line& line : lines) {
            QString translated = translator.translate("AnalysisCoordinator", line.text);
            if (translated.isEmpty()) translated = QString::fromUtf8(line.text);
            expect_same_bytes(kept, translated, line.arguments);
        }
    }
}
