/*
 * Checks how a creation date is found for PDF and DOCX files and brought to the form YYYY-MM-DD.
 * The fixture tests write small files into an isolated folder and compare the answer with the
 * expected day or with no value. The search path is cut down to one folder, so whether pdfinfo or
 * unzip answers is decided by the scripts a test installs there. For a PDF the tool is asked
 * before the bytes are searched; for a DOCX libzip is tried before unzip.
 */
#include "ExifFixtures.hpp"
#include "IsolatedTest.hpp"

#include "content/DocumentCreationDate.hpp"
#include "content/DocumentTextAnalyzer.hpp"

#include <gtest/gtest.h>

#include <zip.h>

#include <sys/stat.h>

namespace fs = std::filesystem;
namespace t = tessary::test;

namespace {

class DocumentCreationDateTest : public t::IsolatedTest {
protected:
    void SetUp() override
    {
        t::IsolatedTest::SetUp();
        // No real tool is found unless a test puts a scripted one there.
        bin_ = env().make_dir("bin");
        // Replacing PATH outright, not extending it, hides an installed pdfinfo or unzip, whose
        // answers would differ between machines. It also limits the scripts to shell built-ins,
        // since no other command can be found.
        env().set("PATH", bin_.string());
    }

    // Installing a name a second time replaces the earlier script, which the tests with several
    // cases rely on.
    void install_tool(const std::string& name, const std::string& script)
    {
        const fs::path tool = bin_ / name;
        t::write_text_file(tool, "#!/bin/sh\n" + script);
        ::chmod(tool.c_str(), 0755);
    }

    fs::path write(const std::string& name, const std::string& content)
    {
        const fs::path path = env().root() / name;
        t::write_text_file(path, content);
        return path;
    }

    // A zip archive holding the given entries.
    fs::path write_zip(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries)
    {
        const fs::path path = env().root() / name;
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (archive == nullptr) {
            throw std::runtime_error("cannot create zip");
        }
        for (const auto& [entry, content] : entries) {
            // With the last argument 0 libzip neither copies nor frees the bytes, and it reads
            // them as late as zip_close. The strings in entries must therefore stay alive until
            // then, which holds because the caller's vector outlives this call.
            zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
            zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE);
        }
        // The archive reaches the disk here; a failure has to throw, or a test expecting no date
        // would pass for want of a file.
        if (zip_close(archive) != 0) {
            throw std::runtime_error("cannot write zip");
        }
        return path;
    }

    fs::path bin_;
};

// Puts the entry as raw text into the second object, next to a Producer value, and leaves out the
// cross-reference table: the byte search needs no valid PDF structure.
std::string pdf_with_creation_date(const std::string& entry)
{
    std::string pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n";
    pdf += std::string("2 0 obj\n<< /Producer (x) ") + entry + " >>\nendobj\n";
    pdf += "trailer\n<< /Root 1 0 R /Info 2 0 R >>\n%%EOF\n";
    return pdf;
}

TEST(DocumentDateFormTest, NormaliseDateForms)
{
    // Digits are regrouped without a calendar check, so 20231399 becomes 2023-13-99. After D:
    // further digits may follow the eighth, as in D:20240305101500, while a bare run must be
    // exactly eight long. The dashed form is sought through the whole text before the compact one,
    // which is why 2001-02-03 wins although it stands later.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"2023-11-02T09:15:00+01", "2023-11-02"},
        {"D:20240305101500+01'00'", "2024-03-05"},
        {"20231399", "2023-13-99"},
        {"created 20231399 here", "2023-13-99"},
        {"x20231399", std::nullopt},         // not standing alone
        {"202311021", std::nullopt},         // nine digits
        {"D:2024030", std::nullopt},
        {"Thu Nov  2 09:15:00 2023 CET", std::nullopt},
        {"D:20240305 and 2001-02-03", "2001-02-03"}, // the first form is tried first
        {"\xd9\xa2\xd9\xa0\xd9\xa2\xd9\xa1-11-02", std::nullopt}, // digits of another script
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DocumentCreationDate::normalize_date(text), expected) << text;
    }
}

TEST_F(DocumentCreationDateTest, PdfWithoutPdfinfoIsSearchedDirectly)
{
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(
                  write("report.pdf", pdf_with_creation_date("/CreationDate (D:20240305101500+01'00')"))),
              "2024-03-05");
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(
                  write("upper.PDF", pdf_with_creation_date("/CreationDate\n  (D:19991231)"))),
              "1999-12-31");
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(write("none.pdf", pdf_with_creation_date("/Title (x)"))),
              std::nullopt);
    // An entry without a closing parenthesis, followed by a long run: no date, no crash.
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(
                  write("open.pdf", "%PDF-1.4\n/CreationDate (D:20240305" + std::string(190000, 'a'))),
              std::nullopt);
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(env().root() / "missing.pdf"), std::nullopt);
    const fs::path pipe = env().root() / "pipe.pdf";
    // A pipe that has no writer would block a plain open for reading, so an answer at all shows
    // that the file is not simply opened and waited on.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(pipe), std::nullopt);
}

TEST_F(DocumentCreationDateTest, DocumentAnalyzerGivesTheSameDates)
{
    // The analysis run asks the document analyzer; it must agree with the dating rules.
    const fs::path pdf = write("dated.pdf", pdf_with_creation_date("/CreationDate (D:20210704)"));
    EXPECT_EQ(DocumentTextAnalyzer::extract_creation_date(pdf), "2021-07-04");
    EXPECT_EQ(DocumentTextAnalyzer::extract_creation_date(write("plain.txt", "2022-01-31")), std::nullopt);
    EXPECT_EQ(DocumentTextAnalyzer::extract_creation_date(env().root() / "missing.pdf"), std::nullopt);
}

TEST_F(DocumentCreationDateTest, PdfEntryBeyondTheSearchedHeadIsNotFound)
{
    // The header takes 9 bytes and the padding a full kPdfSearchBytes, so the entry starts 9 bytes
    // past the searched part whichever value the constant has.
    std::string pdf = "%PDF-1.4\n" + std::string(DocumentCreationDate::kPdfSearchBytes, ' ');
    pdf += "/CreationDate (D:20240305)";
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(write("long.pdf", pdf)), std::nullopt);
    // NUL bytes are removed before the search, so they do not count against it.
    std::string with_nuls = "%PDF-1.4\n/Crea" + std::string(3, '\0') + "tionDate (D:20240305)";
    // The three NUL bytes sit inside the key itself; with them gone, /Crea and tionDate close up
    // to /CreationDate.
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(write("nuls.pdf", with_nuls)), "2024-03-05");
}

TEST_F(DocumentCreationDateTest, PdfinfoIsAskedFirst)
{
    const fs::path pdf = write("report.pdf", pdf_with_creation_date("/CreationDate (D:20240305)"));
    struct Case {
        const char* name;
        std::string script;
        std::string expected;
    };
    // The file's own bytes give 2024-03-05, so that expected value marks the cases where the
    // tool's output was turned down. The failing tool prints a perfectly good date and still loses
    // it through exit code 3.
    const std::vector<Case> cases{
        {"iso line", "echo 'Title:  x'\necho 'CreationDate:   2023-11-02T09:15:00+01'\n", "2023-11-02"},
        {"spaced key", "echo 'Creation Date: D:20221224'\n", "2022-12-24"},
        {"long form falls back to the bytes", "echo 'CreationDate:   Thu Nov  2 09:15:00 2023 CET'\n",
         "2024-03-05"},
        {"other lines are not read", "echo 'ModDate: 2001-01-01'\n", "2024-03-05"},
        {"failing tool", "echo 'CreationDate: 2023-11-02'\nexit 3\n", "2024-03-05"},
    };
    for (const Case& c : cases) {
        install_tool("pdfinfo", c.script);
        EXPECT_EQ(DocumentCreationDate::extract_creation_date(pdf), c.expected) << c.name;
    }
    // The tool gets one argument that opens the very file (the open
    // descriptor, so a link swapped in meanwhile is not followed).
    install_tool("pdfinfo", "[ \"$#\" = 1 ] && read -r line < \"$1\" && [ \"$line\" = '%PDF-1.4' ] && "
                            "echo 'CreationDate: 2011-11-11'\n");
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(pdf), "2011-11-11");
}

TEST_F(DocumentCreationDateTest, DocxCorePropertiesThroughLibzip)
{
    const std::string dcterms =
        "<?xml version=\"1.0\"?><cp:coreProperties><dcterms:created xsi:type=\"dcterms:W3CDTF\">"
        "2022-01-31T08:00:00Z</dcterms:created><cp:created>1999-01-01</cp:created></cp:coreProperties>";
    // Both elements are present here and the dcterms one supplies the date; 1999-01-01 would mean
    // that cp:created had been read.
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(write_zip("letter.docx", {{"docProps/core.xml", dcterms}})),
              "2022-01-31");
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(
                  write_zip("cp.DOCX", {{"docProps/core.xml", "<cp:created>2021-07-08</cp:created>"}})),
              "2021-07-08");
    // An empty first element is passed over for a later one.
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(write_zip(
                  "empty_first.docx",
                  {{"docProps/core.xml", "<dcterms:created></dcterms:created><dcterms:created>2020-02-02"
                                         "</dcterms:created>"}})),
              "2020-02-02");
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(
                  write_zip("undated.docx", {{"docProps/core.xml", "<dc:title>x</dc:title>"}})),
              std::nullopt);
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(write_zip("nocore.docx", {{"word/document.xml", "<w/>"}})),
              std::nullopt);
}

TEST_F(DocumentCreationDateTest, OnlyPdfAndDocxAreDated)
{
    const std::string core = "<dcterms:created>2022-01-31T08:00:00Z</dcterms:created>";
    // These archives carry the same entry that dates a DOCX, so the empty answer can come from the
    // extension alone.
    for (const char* name : {"sheet.xlsx", "slides.pptx", "text.odt"}) {
        EXPECT_EQ(DocumentCreationDate::extract_creation_date(write_zip(name, {{"docProps/core.xml", core}})),
                  std::nullopt)
            << name;
    }
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(write("notes.txt", "2022-01-31")), std::nullopt);
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(write("README", "2022-01-31")), std::nullopt);
}

TEST_F(DocumentCreationDateTest, UnzipStandsInWhenLibzipCannotRead)
{
    // Not a zip archive for libzip; the scripted unzip answers instead.
    const fs::path docx = write("broken.docx", "not a zip");
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(docx), std::nullopt);

    // The tool gets a path that opens the very file (read with a shell
    // built-in: the search path holds only the scripted tools).
    install_tool("unzip", "[ \"$1\" = -p ] && { read -r line < \"$2\"; [ \"$line\" = 'not a zip' ]; } && "
                          "[ \"$3\" = docProps/core.xml ] && "
                          "echo '<dcterms:created>2019-09-09T00:00:00Z</dcterms:created>'\n");
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(docx), "2019-09-09");

    // A non-zero exit voids the output here as well, even though the printed date is usable.
    install_tool("unzip", "echo '<dcterms:created>2019-09-09</dcterms:created>'\nexit 9\n");
    EXPECT_EQ(DocumentCreationDate::extract_creation_date(docx), std::nullopt);
}

} // namespace
