/*
 * Checks which files count as analysable documents and images, how their text is pulled out, and
 * how external tools are run for it. Extraction is driven through DocumentTextAnalyzer: plain text
 * is read directly, office files go through the XML reader, and a PDF gives up its text layer or,
 * lacking one, is handed to pdftotext. The fixture writes the documents into one folder and
 * scripted tools into another that is the whole search path. The tool runner tests build on that
 * fixture and call ContentToolProcess straight, checking exit status, arguments, streams, output
 * size and time limit.
 */
#include "ContentFixtures.hpp"
#include "IsolatedTest.hpp"

#include "config/FileFamily.hpp"
#include "config/Utils.hpp"
#include "content/ContentToolProcess.hpp"
#include "content/DocumentFileRoutines.hpp"
#include "content/DocumentTextAnalyzer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using tessary::test::IsolatedTest;

TEST(SupportedFiles, DocumentsByExtension)
{
    for (const char* name : {"Report.PDF", "report.pdf", "a.docx", "b.XLSX", "c.pptx", "d.odt", "e.ods", "f.odp",
                             "g.txt", "h.md", "i.markdown", "j.rtf", "k.csv", "l.tsv", "m.log", "n.json", "o.xml",
                             "p.yml", "q.yaml", "r.ini", "s.cfg", "t.conf", "u.html", "v.htm", "w.tex", "x.rst"}) {
        EXPECT_TRUE(DocumentTextAnalyzer::is_supported_document(name)) << name;
    }
    // Just the last extension counts, so d.pdf.zip is no document, and a name that is nothing but
    // .pdf is a hidden file without an extension.
    for (const char* name : {"README", "a.doc", "b.xls", "c.ppt", ".pdf", "d.pdf.zip", "e.jpg"}) {
        EXPECT_FALSE(DocumentTextAnalyzer::is_supported_document(name)) << name;
    }
}

TEST(SupportedFiles, ImagesByExtension)
{
    for (const char* name : {"photo.JPG", "scan.Tiff.png", "a.jpeg", "b.bmp", "c.gif", "d.webp", "e.tga", "f.psd",
                             "g.hdr", "h.pic", "i.pnm", "j.ppm", "k.pgm", "l.pbm"}) {
        EXPECT_TRUE(FileFamily::is_analysable_image(name)) << name;
    }
    for (const char* name : {"photo.tif", "archive.tar.gz", "README", ".png", "x.heic"}) {
        EXPECT_FALSE(FileFamily::is_analysable_image(name)) << name;
    }
}

class DocumentTextExtractionTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        folder_ = env().make_dir("docs");
        tools_ = env().make_dir("tools");
        // Only the test's own tools are found: the installed PDF tools stay out.
        env().set("PATH", Utils::path_to_utf8(tools_));
    }

    std::filesystem::path write(const std::string& name, const std::string& bytes) const
    {
        tessary::test::write_file(folder_ / name, bytes);
        return folder_ / name;
    }

    void script(const std::string& name, const std::string& body) const
    {
        tessary::test::write_script(tools_ / name, body);
    }

    std::filesystem::path folder_;
    std::filesystem::path tools_;
};

TEST_F(DocumentTextExtractionTest, PlainTextIsBoundedCleanedAndCollapsed)
{
    constexpr char raw[] = "  first\t\tline\r\n\n second\0\0line  ";
    // The length is passed because the array holds NUL bytes, at the first of which a plain C
    // string would end; minus 1 leaves out the terminator.
    std::string text(raw, sizeof raw - 1);
    text += std::string(10000, 'z');
    const std::string extracted = DocumentTextAnalyzer().extract_text(write("notes.txt", text));
    // NUL bytes vanish without leaving a space, so second and line close up. Of the 8000 bytes
    // read, 31 are the opening and 7969 are z; the opening shrinks to 22, which makes 7991.
    EXPECT_EQ(extracted.rfind("first line secondline ", 0), 0u) << extracted.substr(0, 40);
    // Bounded to the first 8000 bytes before the clean-up; two NUL bytes and
    // the collapsed whitespace make it shorter still.
    EXPECT_LT(extracted.size(), 8000u);
    EXPECT_EQ(extracted.find('\0'), std::string::npos);

    EXPECT_EQ(DocumentTextAnalyzer().extract_text(write("blank.md", " \t\r\n\v\f ")), "");
    EXPECT_EQ(DocumentTextAnalyzer().extract_text(write("README", "words")), "");
    EXPECT_EQ(DocumentTextAnalyzer().extract_text(write("legacy.doc", "words")), "");
    EXPECT_EQ(DocumentTextAnalyzer().extract_text(folder_ / "missing.txt"), "");
}

TEST_F(DocumentTextExtractionTest, OfficeDocumentsGoThroughTheXmlReader)
{
    const std::filesystem::path path = folder_ / "letter.docx";
    tessary::test::write_zip(path, {{"word/document.xml", tessary::test::docx_document_xml({"Hello", "World"})}});
    EXPECT_EQ(DocumentTextAnalyzer().extract_text(path), "Hello World");
    const std::filesystem::path slides = folder_ / "deck.pptx";
    tessary::test::write_zip(slides, {{"ppt/slides/slide2.xml", "<p:sld xmlns:p=\"p\" xmlns:a=\"a\"><a:t>Second</a:t></p:sld>"}});
    EXPECT_EQ(DocumentTextAnalyzer().extract_text(slides), "Second");
}

TEST_F(DocumentTextExtractionTest, PdfTextLayer)
{
    // A tool is installed on purpose: if it were consulted, its sentence would take the place of
    // the text layer.
    script("pdftotext", "echo tool must not run; exit 0");
    const auto path = write("hello.pdf", tessary::test::pdf_with_text({"Hello World"}));
    EXPECT_EQ(DocumentTextAnalyzer().extract_text(path), "Hello World");

    const auto lines = write("lines.PDF", tessary::test::pdf_with_text({"First line", "Second   line"}));
    EXPECT_EQ(DocumentTextAnalyzer().extract_text(lines), "First line Second line");
}

TEST_F(DocumentTextExtractionTest, PdfTextIsCutAtTheByteLimitEvenInsideACharacter)
{
    // \351 is e-acute: two bytes in UTF-8.
    const auto path = write("accents.pdf", tessary::test::pdf_with_text({"\\351\\351\\351\\351\\351\\351"}));
    DocumentTextAnalyzer::Settings settings;
    settings.max_chars = 5;
    // Each character takes two bytes, so five bytes hold two of them and the lead byte C3 of a
    // third. A user of this text must expect an incomplete character at its end.
    EXPECT_EQ(DocumentTextAnalyzer(settings).extract_text(path), "\xC3\xA9\xC3\xA9\xC3");
}

TEST_F(DocumentTextExtractionTest, PdfWithoutTextLayerFallsBackToTheTool)
{
    const auto path = write("scan.pdf", tessary::test::pdf_with_text({}));

    // No tool on the search path.
    EXPECT_EQ(DocumentTextAnalyzer().extract_text(path), "");

    // The tool gets the layout options, a path that opens the file and "-"
    // for standard output.
    script("pdftotext", "[ \"$1\" = -layout ] && [ \"$2\" = -q ] && [ \"$4\" = - ] || exit 3\n"
                        "printf 'Scanned   text\\n\\nfrom %s\\n' \"$(head -c 5 \"$3\")\"");
    // head prints the first five bytes of the file behind the third argument, so %PDF- in the
    // result shows that this path really opens the document.
    EXPECT_EQ(DocumentTextAnalyzer().extract_text(path), "Scanned text from %PDF-");

    DocumentTextAnalyzer::Settings settings;
    settings.max_chars = 7;
    EXPECT_EQ(DocumentTextAnalyzer(settings).extract_text(path), "Scanned");

    // Output already printed is thrown away when the tool reports failure; half a document is not
    // passed off as its text.
    script("pdftotext", "echo partial; exit 1");
    EXPECT_EQ(DocumentTextAnalyzer().extract_text(path), "");

    // A file that is no PDF at all takes the same way.
    script("pdftotext", "echo from tool");
    EXPECT_EQ(DocumentTextAnalyzer().extract_text(write("broken.pdf", "%PDF-garbage")), "from tool");
}

// A link in the folder may point at any file the user can read: no reader
// takes text through it, whatever its target's kind, inside or outside.
TEST_F(DocumentTextExtractionTest, NoTextIsReadThroughASymbolicLink)
{
    const auto outside = env().make_dir("outside");
    tessary::test::write_file(outside / "secret.txt", "root:x:0:0:root:/root:/bin/bash\n");
    tessary::test::write_file(outside / "secret.pdf", tessary::test::pdf_with_text({"Secret text"}));
    tessary::test::write_zip(outside / "secret.docx",
                             {{"word/document.xml", tessary::test::docx_document_xml({"Secret", "words"})}});
    const auto inside = write("inside.txt", "Inside text");
    // This tool answers any call, so a linked PDF that reached the fallback would give tool text
    // instead of nothing.
    script("pdftotext", "echo tool text");
    struct Case {
        const char* link;
        std::filesystem::path target;
    };
    // A text file, a PDF and a DOCX are linked from outside the folder; the fourth target lies
    // inside, to show that the link itself is refused and not the place it points to.
    for (const Case& c : {Case{"passwd-link.txt", outside / "secret.txt"}, Case{"scan-link.pdf", outside / "secret.pdf"},
                          Case{"letter-link.docx", outside / "secret.docx"}, Case{"inside-link.txt", inside}}) {
        const auto link = folder_ / c.link;
        std::filesystem::create_symlink(c.target, link);
        EXPECT_EQ(DocumentTextAnalyzer().extract_text(link), "") << c.link;
        EXPECT_EQ(DocumentFileRoutines::read_file_prefix(link, 100), "") << c.link;
        EXPECT_EQ(DocumentTextAnalyzer::extract_creation_date(link), std::nullopt) << c.link;
    }
    // The targets themselves read as ever.
    EXPECT_EQ(DocumentTextAnalyzer().extract_text(inside), "Inside text");
    EXPECT_EQ(DocumentTextAnalyzer().extract_text(outside / "secret.docx"), "Secret words");
}

class ToolProcessTest : public DocumentTextExtractionTest {
protected:
    // The tool is started by its full path and needs no lookup. The 15 seconds are ample for the
    // quick scripts; the timeout test passes 300 ms instead.
    std::optional<std::string> run(const std::string& body, const QStringList& arguments = {}, int timeout_ms = 15000)
    {
        script("tool", body);
        return ContentToolProcess::run(DocumentFileRoutines::path_to_qstring(tools_ / "tool"), arguments, timeout_ms);
    }
};

TEST_F(ToolProcessTest, OutputOnlyOnSuccess)
{
    // The expected string is built with its length, since output may contain NUL bytes and must
    // keep them.
    EXPECT_EQ(run("printf 'a\\0b'"), std::string("a\0b", 3));
    EXPECT_EQ(run("echo text; exit 2"), std::nullopt);
    EXPECT_EQ(run("kill -SEGV $$"), std::nullopt);
    EXPECT_EQ(ContentToolProcess::run(QStringLiteral("/nonexistent/tool"), {}, 1000), std::nullopt);
}

TEST_F(ToolProcessTest, ArgumentsReachTheToolUntouched)
{
    const QString tricky = QStringLiteral("$(touch injected); *  'x' \"y\"");
    EXPECT_EQ(run("printf '%s|%s' \"$1\" \"$2\"", {tricky, QStringLiteral("two words")}),
              "$(touch injected); *  'x' \"y\"|two words");
    // Had a shell expanded the argument, touch would have left this file in the working directory.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "injected"));
}

TEST_F(ToolProcessTest, InputIsClosedAndErrorOutputDiscarded)
{
    // A tool that reads its input ends at once instead of waiting for it.
    EXPECT_EQ(run("cat; echo done"), "done\n");
    // Error output far beyond a pipe's buffer neither blocks the tool nor shows.
    EXPECT_EQ(run("head -c 2000000 /dev/zero >&2; echo ok"), "ok\n");
}

TEST_F(ToolProcessTest, OutputIsCutAtTheCap)
{
    // The tool writes 30 million bytes, more than the cap; reaching it ends the collection but
    // still counts as success, with the bytes so far as the result.
    const std::optional<std::string> output = run("head -c 30000000 /dev/zero | tr '\\0' a");
    ASSERT_TRUE(output.has_value());
    EXPECT_EQ(output->size(), ContentToolProcess::kDefaultOutputLimit);
    EXPECT_EQ(output->find_first_not_of('a'), std::string::npos);
}

TEST_F(ToolProcessTest, ToolThatOutlivesItsTimeIsKilled)
{
    const std::filesystem::path marker = tools_ / "still-running";
    // The script prints at once and then sleeps for 30 seconds against a limit of 300 ms; what it
    // printed before time ran out is not returned.
    EXPECT_EQ(run("echo early; sleep 30; touch '" + Utils::path_to_utf8(marker) + "'", {}, 300), std::nullopt);
    // An endless writer ends the same way, with bounded memory.
    EXPECT_EQ(run("yes", {}, 300), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

} // namespace
