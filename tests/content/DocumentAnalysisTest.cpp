#include "ContentFixtures.hpp"
#include "IsolatedTest.hpp"
#include "ScriptedHttpServer.hpp"

#include "config/Utils.hpp"
#include "content/ContentAnalysisUnavailable.hpp"
#include "content/DocumentTextAnalyzer.hpp"
#include "llm/LLMClient.hpp"

#include <json/json.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using tessary::test::IsolatedTest;
using tessary::test::ScriptedDocumentClient;

std::string reply_json(const std::string& summary, const std::string& filename)
{
    return "{\"summary\":\"" + summary + "\",\"filename\":\"" + filename + "\"}";
}

class DocumentAnalysisTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        folder_ = env().make_dir("docs");
        env().set("PATH", Utils::path_to_utf8(env().make_dir("no-tools")));
    }

    std::filesystem::path write(const std::string& name, const std::string& bytes) const
    {
        tessary::test::write_file(folder_ / name, bytes);
        return folder_ / name;
    }

    std::filesystem::path folder_;
};

TEST_F(DocumentAnalysisTest, PdfGetsTheModelsSummaryAndName)
{
    const auto path = write("scan_0042.pdf", tessary::test::pdf_with_text({"Form 1040 for the year 2023"}));
    ScriptedDocumentClient client;
    client.reply = [](const std::string&) { return reply_json("Tax return 2023", "tax_return_2023"); };
    const DocumentAnalysisResult result = DocumentTextAnalyzer().analyze(path, client);
    EXPECT_EQ(result.summary, "Tax return 2023");
    EXPECT_EQ(result.suggested_name, "tax_return_2023.pdf");
    EXPECT_EQ(result.summary_attempts, 1u);
    EXPECT_EQ(result.excerpt_summaries, 1u);
    EXPECT_FALSE(result.extractive_fallback);
    ASSERT_EQ(client.prompts.size(), 1u);
    EXPECT_NE(client.prompts[0].find("Document filename: scan_0042.pdf\nDocument excerpt:\nForm 1040 for the year 2023\n\nJSON:"),
              std::string::npos);
}

// The OpenAI-compatible client against a scripted endpoint on loopback.
TEST_F(DocumentAnalysisTest, PdfThroughACustomEndpoint)
{
    tessary::test::ScriptedHttpServer endpoint;
    endpoint.server().Post("/v1/chat/completions", [](const httplib::Request&, httplib::Response& res) {
        Json::Value root;
        root["choices"][0]["message"]["role"] = "assistant";
        root["choices"][0]["message"]["content"] = R"({"summary":"Tax return 2023","filename":"tax_return_2023"})";
        res.set_content(Json::writeString(Json::StreamWriterBuilder(), root), "application/json");
    });
    endpoint.start();

    const auto path = write("scan_0042.pdf", tessary::test::pdf_with_text({"Form 1040 for the year 2023"}));
    LLMClient client("", "test-model", endpoint.base_url() + "/v1");
    const DocumentAnalysisResult result = DocumentTextAnalyzer().analyze(path, client);
    EXPECT_EQ(result.suggested_name, "tax_return_2023.pdf");
    EXPECT_EQ(result.summary, "Tax return 2023");
    const auto requests = endpoint.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].body.find("Form 1040 for the year 2023"), std::string::npos);
}

TEST_F(DocumentAnalysisTest, NamesFromTheReplyTheSummaryOrTheOldName)
{
    struct Case {
        std::string file_name;
        std::string reply;
        std::string expected;
        std::uint64_t words = 3;
    };
    const Case cases[] = {
        {"q.txt", reply_json("Quarterly figures", "Quarterly_Report_2024_Final"), "quarterly_2024_final.txt"},
        {"i.txt", reply_json("An invoice", "filename: 'Invoice ACME 2023'"), "invoice_acme_2023.txt"},
        {"d.txt", reply_json("Lakeside cabin rental agreement", "Document Summary"), "lakeside_cabin_rental.txt"},
        {"My Notes.TXT", reply_json("Document summary notes", ""), "document_my_notes.TXT"},
        {"!!!.md", reply_json("A text file", "pdf"), "document_document.md"},
        {"u.txt", reply_json("s", "\\u00dcn\\u00efc\\u00f6d\\u00e9 T\\u00ebxt"), "\xC3\xBCn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9_t\xC3\xAB" "xt.txt"},
        {"w.txt", reply_json("s", "alpha beta alpha gamma delta epsilon zeta"), "alpha_beta_gamma_delta_epsilon.txt", 5},
        {"x.txt", reply_json("s", "\\\"Quoted Name\\\"\\nsecond line"), "quoted_name.txt"},
        // A filename that is not a string counts as missing.
        {"n.txt", R"({"summary":"Garden plan","filename":7})", "garden_plan.txt"},
    };
    for (const Case& c : cases) {
        const auto path = write(c.file_name, "Some document text for the model.");
        ScriptedDocumentClient client;
        client.reply = [&](const std::string&) { return c.reply; };
        DocumentTextAnalyzer::Settings settings;
        settings.max_filename_words = c.words;
        EXPECT_EQ(DocumentTextAnalyzer(settings).analyze(path, client).suggested_name, c.expected) << c.file_name;
    }
}

TEST_F(DocumentAnalysisTest, SanitizedNamesAreCutToTheLengthLimit)
{
    const DocumentTextAnalyzer analyzer;
    // 49 letters, then "_b": the cut at 50 leaves a trailing "_" that goes.
    const std::string long_word(49, 'a');
    EXPECT_EQ(analyzer.sanitize_filename(long_word + " bcd", 3, 50), long_word);
    EXPECT_EQ(analyzer.sanitize_filename(std::string(60, 'k'), 3, 50), std::string(50, 'k'));
    EXPECT_EQ(analyzer.sanitize_filename("  \n Title line\nsecond", 3, 50), "title_line");
    EXPECT_EQ(analyzer.sanitize_filename("Alpha beta\rgamma", 3, 50), "alpha_beta");
    EXPECT_EQ(analyzer.sanitize_filename("'", 3, 50), "");
    EXPECT_EQ(DocumentTextAnalyzer::slugify(" --Hello,  World!-- "), "hello_world");
    EXPECT_EQ(DocumentTextAnalyzer::slugify("a\xFF" "b"), "ab");
    EXPECT_EQ(DocumentTextAnalyzer::normalize_filename("", "/x/Old Name.PDF"), "Old Name.PDF");
    EXPECT_EQ(DocumentTextAnalyzer::normalize_filename("new", "/x/noext"), "new");
}

TEST_F(DocumentAnalysisTest, FallbackIsLoggedAsAWarning)
{
    tessary::test::CapturedCoreLog log;
    const auto path = write("memo.txt", "Meeting moved to Friday");
    ScriptedDocumentClient client;
    client.reply = [](const std::string&) { return "no JSON here"; };
    const DocumentAnalysisResult result = DocumentTextAnalyzer().analyze(path, client);
    EXPECT_TRUE(result.extractive_fallback);
    EXPECT_EQ(result.summary, "Meeting moved to Friday");
    EXPECT_EQ(result.suggested_name, "meeting_moved_friday.txt");
    EXPECT_NE(log.text().find("warning|Using bounded extracted text as document evidence for 'memo.txt' after 1 summary attempts"),
              std::string::npos)
        << log.text();
}

TEST_F(DocumentAnalysisTest, DocumentsWithoutTextAreUnavailableWithoutARequest)
{
    tessary::test::write_script(env().make_dir("tools") / "pdftotext", "exit 1");
    env().set("PATH", Utils::path_to_utf8(env().root() / "tools"));
    const std::filesystem::path cases[] = {
        write("empty.txt", "   \n\t"),
        write("scan.pdf", tessary::test::pdf_with_text({})),
        folder_ / "missing.pdf",
    };
    for (const auto& path : cases) {
        ScriptedDocumentClient client;
        client.reply = [](const std::string&) { return reply_json("x", "y"); };
        try {
            DocumentTextAnalyzer().analyze(path, client);
            ADD_FAILURE() << path << ": expected ContentAnalysisUnavailable";
        } catch (const ContentAnalysisUnavailable& error) {
            EXPECT_STREQ(error.what(), "No extractable text") << path;
        }
        EXPECT_TRUE(client.prompts.empty()) << path;
    }
}

TEST_F(DocumentAnalysisTest, ScannedPdfIsSummarisedFromTheToolsText)
{
    tessary::test::write_script(env().make_dir("tools") / "pdftotext", "echo 'Electricity bill for May'");
    env().set("PATH", Utils::path_to_utf8(env().root() / "tools"));
    const auto path = write("scan.pdf", tessary::test::pdf_with_text({}));
    ScriptedDocumentClient client;
    client.reply = [](const std::string&) { return reply_json("Electricity bill", "electricity_bill_may"); };
    EXPECT_EQ(DocumentTextAnalyzer().analyze(path, client).suggested_name, "electricity_bill_may.pdf");
    ASSERT_EQ(client.prompts.size(), 1u);
    EXPECT_NE(client.prompts[0].find("Electricity bill for May"), std::string::npos);
}

TEST_F(DocumentAnalysisTest, CancellationIsNeverUnavailableContent)
{
    const auto path = write("a.txt", "text");
    ScriptedDocumentClient client;
    client.reply = [](const std::string&) { return reply_json("s", "n"); };
    DocumentTextAnalyzer::Settings settings;
    settings.cancel_requested = [] { return true; };
    try {
        DocumentTextAnalyzer(settings).analyze(folder_ / "missing.txt", client);
        FAIL() << "expected cancellation";
    } catch (const ContentAnalysisUnavailable&) {
        FAIL() << "cancellation comes before extraction";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Document analysis cancelled.");
    }
    EXPECT_TRUE(client.prompts.empty());
}

TEST(DocumentTextBounds, HeadAndTailKeepTheByteBudget)
{
    EXPECT_EQ(DocumentTextAnalyzer::bound_text(std::string(8000, 'a'), 8000), std::string(8000, 'a'));

    std::string long_text(6000, 'h');
    long_text += std::string(2001, 't');
    const std::string bounded = DocumentTextAnalyzer::bound_text(long_text, 8000);
    EXPECT_EQ(bounded.size(), 8000u);
    EXPECT_EQ(bounded.substr(0, 5996), std::string(5996, 'h'));
    EXPECT_EQ(bounded.substr(5996, 5), "\n...\n");
    EXPECT_EQ(bounded.substr(6001), long_text.substr(long_text.size() - 1999));

    // An incomplete last character is dropped first.
    EXPECT_EQ(DocumentTextAnalyzer::bound_text("abc\xE2\x82", 8000), "abc");
    EXPECT_EQ(DocumentTextAnalyzer::bound_text("abc\xE2\x82\xAC", 8000), "abc\xE2\x82\xAC");

    // Tiny budgets keep whole characters only.
    EXPECT_EQ(DocumentTextAnalyzer::bound_text("ab\xE2\x82\xAC" "cd", 4), "ab");
    EXPECT_EQ(DocumentTextAnalyzer::bound_text("abcdefgh", 5), "abcde");

    // The head never ends inside a character, and the tail never starts in one.
    std::string accented;
    while (accented.size() < 9000) accented += "\xC3\xA9";
    const std::string cut = DocumentTextAnalyzer::bound_text(accented, 8000);
    EXPECT_LE(cut.size(), 8000u);
    const std::size_t separator = cut.find("\n...\n");
    ASSERT_NE(separator, std::string::npos);
    EXPECT_EQ(separator % 2, 0u);
    EXPECT_EQ((cut.size() - separator - 5) % 2, 0u);
}

TEST(DocumentTextPrompt, ExcerptAndCombineForms)
{
    DocumentTextAnalyzer::Settings settings;
    settings.max_filename_words = 4;
    const DocumentTextAnalyzer analyzer(settings);
    EXPECT_EQ(analyzer.build_prompt("Body", "a.pdf", false),
              "Summarize the document excerpt below in at most 120 words. "
              "Then propose a short descriptive filename (max 4 words). "
              "Use concise descriptive words that identify the document's subject. "
              "Use English descriptive words regardless of the document's language. "
              "Preserve proper nouns and identifiers without translating them. "
              "Use underscores between words, avoid generic words like 'document', 'file', or extensions. "
              "Return JSON only in the format: {\"summary\":\"...\",\"filename\":\"...\"}.\n\n"
              "Document filename: a.pdf\nDocument excerpt:\nBody\n\nJSON:");
    const std::string combine = analyzer.build_prompt("One\nTwo", "a.pdf", true);
    EXPECT_EQ(combine.rfind("Combine these summaries of parts of one document into a summary of at most 120 words. ", 0),
              0u);
    EXPECT_NE(combine.find("Document filename: a.pdf\nPart summaries:\nOne\nTwo\n\nJSON:"), std::string::npos);
}

TEST(DocumentTextSettings, ZeroLimitsTakeTheirDefaults)
{
    DocumentTextAnalyzer::Settings settings;
    settings.max_chars = 0;
    settings.max_filename_words = 0;
    settings.max_filename_length = 0;
    settings.max_tokens = -5;
    const DocumentTextAnalyzer analyzer(settings);
    EXPECT_EQ(analyzer.settings().max_chars, 8000u);
    EXPECT_EQ(analyzer.settings().max_filename_words, 3u);
    EXPECT_EQ(analyzer.settings().max_filename_length, 50u);
    EXPECT_EQ(analyzer.settings().max_tokens, 256);
}

} // namespace
