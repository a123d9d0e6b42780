/*
 * Checks the reader that pulls plain text out of the XML inside DOCX, XLSX and OpenDocument
 * archives. The tests build an archive, name the entries to look in and compare the joined text,
 * cut to a byte limit. The outcomes fall into three groups that callers can tell apart: empty text
 * when there is nothing to read, ContentAnalysisUnavailable when the XML itself cannot be used,
 * and another std::runtime_error for cancellation, a read failure or the scan limit.
 */
#include "ContentFixtures.hpp"
#include "IsolatedTest.hpp"

#include "content/ContentAnalysisUnavailable.hpp"
#include "content/DocumentXmlTextExtractor.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using tessary::test::IsolatedTest;

const std::vector<const char*> kDocx{"word/document.xml"};
// Order matters: entries are tried from first to last and the first that yields text wins, so the
// sheets are a substitute for shared strings, not an addition.
const std::vector<const char*> kXlsx{"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"};
const std::vector<const char*> kOpenDocument{"content.xml"};

std::string nested(int levels, const std::string& inner)
{
    std::string xml;
    for (int i = 0; i < levels; ++i) xml += "<e>";
    xml += inner;
    for (int i = 0; i < levels; ++i) xml += "</e>";
    return xml;
}

// Both texts sit in the same kind of paragraph element and differ just in their ancestor, so a
// reader that goes by element name alone would return the style text too.
std::string open_document(const std::string& body_text, const std::string& outside_text)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
           R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0">)"
           "<office:automatic-styles><text:p>" +
           outside_text +
           "</text:p></office:automatic-styles>"
           "<office:body><office:text><text:h>Heading</text:h><text:p>" +
           body_text + "</text:p></office:text></office:body></office:document-content>";
}

class DocumentXmlTest : public IsolatedTest {
protected:
    std::filesystem::path archive(const std::string& name,
                                  const std::vector<std::pair<std::string, std::string>>& entries,
                                  bool stored = false)
    {
        // A folder per archive name keeps the archives of one test apart.
        const std::filesystem::path path = env().make_dir("docs-" + name) / name;
        tessary::test::write_zip(path, entries, stored);
        return path;
    }

    static std::string extract(const std::filesystem::path& path, const std::vector<const char*>& entries,
                               std::uint64_t max_bytes = 8000, std::function<bool()> cancel = {})
    {
        return DocumentXmlTextExtractor::extract(path, entries, max_bytes, cancel);
    }
};

TEST_F(DocumentXmlTest, WordRunsAreJoinedBySingleSpaces)
{
    const auto path = archive("a.docx", {{"word/document.xml", tessary::test::docx_document_xml({"Hello", "World"})}});
    EXPECT_EQ(extract(path, kDocx), "Hello World");

    const auto spaced = archive("b.docx", {{"word/document.xml", tessary::test::docx_document_xml({"  two\n  lines "})}});
    EXPECT_EQ(extract(spaced, kDocx), "two lines");
}

TEST_F(DocumentXmlTest, SpreadsheetTakesSharedStringsElseSheetValues)
{
    const std::string sheet = R"(<worksheet><sheetData><row><c><v>42</v></c><c><v>3.5</v></c></row></sheetData></worksheet>)";
    const auto values_only = archive("v.xlsx", {{"xl/worksheets/sheet1.xml", sheet}});
    EXPECT_EQ(extract(values_only, kXlsx), "42 3.5");

    const auto with_strings = archive(
        "s.xlsx", {{"xl/sharedStrings.xml", "<sst><si><t>Name</t></si><si><t>Total</t></si></sst>"},
                   {"xl/worksheets/sheet1.xml", sheet}});
    // The sheet with 42 and 3.5 is in this archive as well, but its values do not follow the
    // shared strings.
    EXPECT_EQ(extract(with_strings, kXlsx), "Name Total");

    // An empty first entry is passed over.
    const auto empty_first = archive("e.xlsx", {{"xl/sharedStrings.xml", ""},
                                                {"xl/worksheets/sheet1.xml", "<worksheet/>"},
                                                {"xl/worksheets/sheet2.xml", sheet}});
    // Two ways of having no text are passed over: an entry of zero bytes, which is not reported as
    // malformed XML, and a worksheet without values.
    EXPECT_EQ(extract(empty_first, kXlsx), "42 3.5");
}

TEST_F(DocumentXmlTest, OpenDocumentReadsOnlyParagraphsInsideTheBody)
{
    const auto path = archive("a.odt", {{"content.xml", open_document("Body text", "Style text")}});
    EXPECT_EQ(extract(path, kOpenDocument), "Heading Body text");
}

TEST_F(DocumentXmlTest, ByteLimitNeverSplitsACharacter)
{
    const auto plain = archive("a.docx", {{"word/document.xml", tessary::test::docx_document_xml({"abcdef", "ghijkl"})}});
    // Six bytes, one for the joining space and three of the next run fill the limit of 10:
    // separators count too.
    EXPECT_EQ(extract(plain, kDocx, 10), "abcdef ghi");

    // Three two-byte characters with five bytes of room: two fit, reading stops.
    const auto wide = archive("b.docx", {{"word/document.xml",
                                          tessary::test::docx_document_xml({"\xC3\xA9\xC3\xA9\xC3\xA9", "more"})}});
    // Two characters take four of the five bytes. The one left over is not filled with a space or
    // with anything from the next run.
    EXPECT_EQ(extract(wide, kDocx, 5), "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(extract(wide, kDocx, 0), "");
}

TEST_F(DocumentXmlTest, NestingLimit)
{
    const auto deep_enough = archive("a.docx", {{"word/document.xml", nested(255, "<t>ok</t>")}});
    EXPECT_EQ(extract(deep_enough, kDocx), "ok"); // 256 levels with the text element

    const auto too_deep = archive("b.docx", {{"word/document.xml", nested(257, "")}});
    try {
        extract(too_deep, kDocx);
        FAIL() << "expected ContentAnalysisUnavailable";
    } catch (const ContentAnalysisUnavailable& error) {
        EXPECT_STREQ(error.what(), "Document XML nesting is too deep.");
    }
}

TEST_F(DocumentXmlTest, MalformedXmlAndEntityBombsAreUnavailable)
{
    std::string bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol \"lollollollollollollollollollol\">\n";
    std::string previous = "lol";
    // Each level refers ten times to the one before, so lol1 stands for 10 copies of the first
    // text and lol9 for 10 to the power of 9. The file stays small, but its expansion would take
    // gigabytes, so the reader has to refuse it.
    for (int level = 1; level <= 9; ++level) {
        const std::string name = "lol" + std::to_string(level);
        bomb += "<!ENTITY " + name + " \"";
        for (int i = 0; i < 10; ++i) bomb += "&" + previous + ";";
        bomb += "\">\n";
        previous = name;
    }
    bomb += "]>\n<w:document xmlns:w=\"w\"><w:t>&" + previous + ";</w:t></w:document>";

    const std::pair<std::string, std::string> cases[] = {
        {"bomb", bomb},
        {"truncated", "<w:document xmlns:w=\"w\"><w:body><w:p"},
        {"mismatched", "<a><t></b></a>"},
    };
    for (const auto& [name, xml] : cases) {
        const auto path = archive(name + ".docx", {{"word/document.xml", xml}});
        try {
            extract(path, kDocx);
            ADD_FAILURE() << name << ": expected ContentAnalysisUnavailable";
        } catch (const ContentAnalysisUnavailable& error) {
            EXPECT_EQ(std::string(error.what()).rfind("Invalid document XML: ", 0), 0u) << name << ": " << error.what();
            EXPECT_GT(std::string(error.what()).size(), std::string("Invalid document XML: ").size()) << name;
        }
    }
}

TEST_F(DocumentXmlTest, MissingArchiveOrEntriesGiveEmptyText)
{
    const std::filesystem::path folder = env().make_dir("plain");
    tessary::test::write_file(folder / "fake.docx", "not a zip archive");
    // A file that is no archive, an absent one and an archive without the wanted entry are alike:
    // no text, no exception.
    EXPECT_EQ(extract(folder / "fake.docx", kDocx), "");
    EXPECT_EQ(extract(folder / "missing.docx", kDocx), "");
    const auto other = archive("o.docx", {{"word/other.xml", "<t>x</t>"}});
    EXPECT_EQ(extract(other, kDocx), "");
}

TEST_F(DocumentXmlTest, CancellationIsAPlainError)
{
    const auto path = archive("a.docx", {{"word/document.xml", tessary::test::docx_document_xml({"Hello"})}});
    // The handler for ContentAnalysisUnavailable comes first because a handler for
    // std::runtime_error ahead of it would also catch types derived from that, and the two
    // outcomes could not be told apart.
    try {
        // The callback says yes from its first call, so even a document this short has to ask at
        // least once.
        extract(path, kDocx, 8000, [] { return true; });
        FAIL() << "expected cancellation";
    } catch (const ContentAnalysisUnavailable&) {
        FAIL() << "cancellation must not read as unavailable content";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Document analysis cancelled.");
    }
}

TEST_F(DocumentXmlTest, CorruptEntryIsAReadError)
{
    // The entry is stored uncompressed; otherwise the word would not appear in the bytes and could
    // not be altered in place.
    const auto path = archive("a.docx", {{"word/document.xml", tessary::test::docx_document_xml({"Hello"})}}, true);
    std::string bytes = tessary::test::read_file(path);
    const std::size_t at = bytes.find("Hello");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'J'; // still well-formed XML, but the checksum no longer matches
    tessary::test::write_file(path, bytes);
    try {
        extract(path, kDocx);
        FAIL() << "expected a read error";
    } catch (const ContentAnalysisUnavailable&) {
        FAIL() << "a read error is not unavailable content";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Could not read document XML.");
    }
}

TEST_F(DocumentXmlTest, ScanStopsAfterTheBoundWithoutText)
{
    std::string xml = "<w:document xmlns:w=\"w\">";
    // The filler text stands directly in a paragraph and not in a text element, so it uses up the
    // scan limit without contributing any text.
    const std::string filler = "<w:p>" + std::string(4000, 'x') + "</w:p>";
    while (xml.size() <= static_cast<std::size_t>(DocumentXmlTextExtractor::kScanLimitBytes)) xml += filler;
    xml += "<w:t>late</w:t></w:document>";
    const auto path = archive("big.docx", {{"word/document.xml", xml}});
    xml.clear();
    try {
        // The one text element lies beyond the limit. The reader raises an error rather than
        // returning empty text, which would look like a document with nothing in it.
        extract(path, kDocx);
        FAIL() << "expected the scan limit";
    } catch (const ContentAnalysisUnavailable&) {
        FAIL() << "the scan limit is not unavailable content";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Document XML exceeds the bounded scan limit before enough text can be extracted.");
    }
}

} // namespace
