#pragma once

#include "CapturedLog.hpp"
#include "llm/CompletionBudget.hpp"
#include "llm/ILLMClient.hpp"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tessary::test {

// Writes a ZIP archive whose entries hold the given texts (deflated unless
// stored is set).
void write_zip(const std::filesystem::path& path, const std::vector<std::pair<std::string, std::string>>& entries,
               bool stored = false);

// A word-processing document whose body holds one paragraph of these runs.
std::string docx_document_xml(const std::vector<std::string>& runs);

// A one-page PDF drawing each line in Helvetica (WinAnsi encoding, so octal
// escapes such as \351 give accented letters); no lines: a page without text.
std::string pdf_with_text(const std::vector<std::string>& lines);

struct Id3Tags {
    std::string year;
    std::string artist;
    std::string album;
    std::string title;
};
// An ID3v2.4 tag (UTF-8 text frames; empty fields are left out) before a few
// silent MPEG-1 Layer III frames.
std::string mp3_with_tags(const Id3Tags& tags);

void write_file(const std::filesystem::path& path, const std::string& bytes);
std::string read_file(const std::filesystem::path& path);
// An executable /bin/sh script.
void write_script(const std::filesystem::path& path, const std::string& body);

// A model client that answers document prompts from a script and records them.
class ScriptedDocumentClient : public ILLMClient {
public:
    std::function<std::optional<CompletionBudget>(const std::string& prompt)> budget;
    std::function<std::string(const std::string& prompt)> reply;
    std::vector<std::string> prompts;

    std::string categorize_file(const std::string&, const std::string&, FileType, const std::string&) override
    {
        return "NO_MATCH";
    }
    std::string complete_prompt(const std::string& prompt, int max_tokens) override
    {
        return complete_document_prompt(prompt, max_tokens);
    }
    std::optional<CompletionBudget> completion_budget(const std::string& prompt, int) const override
    {
        return budget ? budget(prompt) : std::nullopt;
    }
    std::string complete_document_prompt(const std::string& prompt, int) override
    {
        prompts.push_back(prompt);
        return reply ? reply(prompt) : std::string();
    }
    void set_prompt_logging_enabled(bool) override {}
};

class CapturedCoreLog : public tessary::test::CapturedLog {
public:
    CapturedCoreLog() : CapturedLog("core_logger", "%l|%v", spdlog::level::info) {}
};

} // namespace tessary::test
