#pragma once

#include "ChildProgram.hpp"
#include "IsolatedTest.hpp"
#include "ScriptedHttpServer.hpp"

#include "config/SortingMode.hpp"

#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace tessary::test {

// A path as a command-line argument of the program.
QString path_text(const std::filesystem::path& path);

// Runs the program as a child with this process's environment.
ProgramOutcome run_tessary(const QStringList& arguments);
// Starts the program without waiting (for stop requests during a run).
void start_tessary(QProcess& process, const QStringList& arguments);
ProgramOutcome finish_tessary(QProcess& process);

std::vector<QJsonObject> status_lines(const std::string& out);
std::vector<std::string> progress_messages(const std::string& out);
QJsonObject read_json(const std::filesystem::path& path);

// An OpenAI-compatible chat reply carrying content.
std::string chat_reply(const std::string& content);

// The settings of the isolated configuration folder choose a model.
void choose_custom_endpoint(const std::string& base_url, const std::string& model = "scripted");
void choose_custom_local_model(const std::filesystem::path& model_path);
void choose_no_model();
void choose_sorting_mode(SortingMode mode);

// A scripted OpenAI-compatible endpoint answering every chat request with
// one fixed content; it can hold each answer back for two seconds (a slow
// service).
class ScriptedModelEndpoint {
public:
    explicit ScriptedModelEndpoint(std::string content);
    ~ScriptedModelEndpoint();

    void set_content(std::string content);
    void hold_answers(bool hold) { hold_.store(hold); }
    // Runs on the server's thread before the n-th request (1-based) is answered.
    void set_before_answer(std::function<void(std::size_t)> hook);
    std::size_t chat_requests() const;
    // Requests that reached the handler, answered or still held.
    std::size_t started_requests() const { return started_.load(); }
    std::string base_url() const { return server_.base_url() + "/v1"; }
    ScriptedHttpServer& server() { return server_; }

private:
    ScriptedHttpServer server_;
    mutable std::mutex mutex_;
    std::string content_;
    std::atomic<bool> hold_{false};
    std::atomic<bool> closing_{false};
    std::atomic<std::size_t> started_{0};
    std::function<void(std::size_t)> before_answer_;
};

// Gives this test process the application object Qt needs.
void ensure_core_application();

} // namespace tessary::test
