/*
 * Answers chat requests through one handler that counts them and can hold them back. The
 * constructor registers that handler before it starts the server; a request then passes the
 * counter, the two hooks, the timed hold, the open-ended hold and the choice of content, in that
 * order. The setters share a mutex with the handler, while the hold flags and the counter are
 * atomics.
 */
#include "ScriptedModelEndpoint.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "config/Version.hpp"

#include <json/json.h>

#include <chrono>
#include <thread>

namespace tessary::test {

std::string chat_reply(const std::string& content)
{
    Json::Value root;
    root["choices"][0]["message"]["role"] = "assistant";
    root["choices"][0]["message"]["content"] = content;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, root);
}

ScriptedModelEndpoint::ScriptedModelEndpoint(std::string content) : content_(std::move(content))
{
    server_.server().Post("/v1/chat/completions", [this](const httplib::Request& req, httplib::Response& res) {
        // fetch_add returns the old value, so the first request gets 0 + 1 = 1.
        const std::size_t ordinal = started_.fetch_add(1) + 1;
        std::function<void(std::size_t)> hook;
        std::function<void(std::size_t, const std::string&)> hook_to;
        {
            // The hooks are copied under the lock and run after its release, so a hook may block
            // or call the setters without a deadlock.
            std::lock_guard lock(mutex_);
            hook = before_answer_;
            hook_to = before_answer_to_;
        }
        if (hook) {
            hook(ordinal);
        }
        if (hook_to) {
            hook_to(ordinal, req.body);
        }
        // At most 40 steps of 50 ms, 2 s in all; the flags are read again at each step, so
        // clearing one ends the hold early.
        for (int i = 0; i < 40 && hold_.load() && !closing_.load(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        while (hold_forever_.load() && !closing_.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // answer_for_ runs with the mutex held, so it must not call this endpoint's setters.
        std::lock_guard lock(mutex_);
        res.set_content(chat_reply(answer_for_ ? answer_for_(req.body) : content_), "application/json");
    });
    server_.start();
}

ScriptedModelEndpoint::~ScriptedModelEndpoint()
{
    // Must come before stop(), which joins the server's thread: a handler still held would keep
    // that join waiting.
    closing_.store(true);
    server_.stop();
}

void ScriptedModelEndpoint::set_before_answer(std::function<void(std::size_t)> hook)
{
    std::lock_guard lock(mutex_);
    before_answer_ = std::move(hook);
}

void ScriptedModelEndpoint::set_before_answer_to(std::function<void(std::size_t, const std::string&)> hook)
{
    std::lock_guard lock(mutex_);
    before_answer_to_ = std::move(hook);
}

void ScriptedModelEndpoint::set_answer_for(std::function<std::string(const std::string& body)> answer)
{
    std::lock_guard lock(mutex_);
    answer_for_ = std::move(answer);
}

void ScriptedModelEndpoint::set_content(std::string content)
{
    std::lock_guard lock(mutex_);
    content_ = std::move(content);
}

// The server records a request after its handler has returned, so a held one counts in
// started_requests() but not yet here.
std::size_t ScriptedModelEndpoint::chat_requests() const
{
    std::size_t count = 0;
    for (const auto& request : server_.requests()) {
        if (request.path == "/v1/chat/completions") {
            ++count;
        }
    }
    return count;
}

void ScriptedModelEndpoint::sort_with(Settings& settings, const std::filesystem::path& folder) const
{
    CustomApiEndpoint custom;
    custom.name = "Scripted";
    custom.base_url = base_url();
    custom.model = "scripted";
    settings.set_active_custom_api_id(settings.upsert_custom_api_endpoint(custom));
    settings.set_llm_choice(LLMChoice::Remote_Custom);
    settings.set_sorting_mode(SortingMode::GeneratedCategories);
    settings.set_sort_folder(Utils::path_to_utf8(folder));
    settings.set_destination_folder(std::string());
    settings.set_whats_new_version_shown(APP_VERSION.to_numeric_string());
}

} // namespace tessary::test
