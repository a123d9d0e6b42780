#pragma once

#include "ScriptedHttpServer.hpp"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

class Settings;

namespace tessary::test {

// An OpenAI-compatible chat reply carrying content.
std::string chat_reply(const std::string& content);

// A scripted OpenAI-compatible endpoint answering every chat request with
// one fixed content; it can hold each answer back for two seconds (a slow
// service), or until released (a peer that never answers while the test
// looks).
class ScriptedModelEndpoint {
public:
    explicit ScriptedModelEndpoint(std::string content);
    ~ScriptedModelEndpoint();

    void set_content(std::string content);
    // Chooses each answer from the request's body (its prompt names the
    // file); the fixed content answers again once this is cleared.
    void set_answer_for(std::function<std::string(const std::string& body)> answer);
    void hold_answers(bool hold) { hold_.store(hold); }
    // Holds every answer until release_answers (or the endpoint's end).
    void hold_until_released() { hold_forever_.store(true); }
    void release_answers() { hold_forever_.store(false); }
    // Runs on the server's thread before the n-th request (1-based) is answered.
    void set_before_answer(std::function<void(std::size_t)> hook);
    // The same with the request's body, for a hook that picks its request.
    void set_before_answer_to(std::function<void(std::size_t, const std::string& body)> hook);
    std::size_t chat_requests() const;
    // The program's settings choose this endpoint as their model and sort
    // the folder into generated categories in place, with no notes shown
    // first; the caller saves them.
    void sort_with(Settings& settings, const std::filesystem::path& folder) const;
    // Requests that reached the handler, answered or still held.
    std::size_t started_requests() const { return started_.load(); }
    std::string base_url() const { return server_.base_url() + "/v1"; }
    ScriptedHttpServer& server() { return server_; }

private:
    ScriptedHttpServer server_;
    mutable std::mutex mutex_;
    std::string content_;
    std::atomic<bool> hold_{false};
    std::atomic<bool> hold_forever_{false};
    std::atomic<bool> closing_{false};
    std::atomic<std::size_t> started_{0};
    std::function<void(std::size_t)> before_answer_;
    std::function<void(std::size_t, const std::string&)> before_answer_to_;
    std::function<std::string(const std::string&)> answer_for_;
};

} // namespace tessary::test
