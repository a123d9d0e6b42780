#include "ScriptedModelEndpoint.hpp"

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
        const std::size_t ordinal = started_.fetch_add(1) + 1;
        std::function<void(std::size_t)> hook;
        {
            std::lock_guard lock(mutex_);
            hook = before_answer_;
        }
        if (hook) {
            hook(ordinal);
        }
        for (int i = 0; i < 40 && hold_.load() && !closing_.load(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        while (hold_forever_.load() && !closing_.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::lock_guard lock(mutex_);
        if (!special_needle_.empty() && req.body.find(special_needle_) != std::string::npos) {
            res.status = special_status_;
            if (special_status_ >= 400) {
                res.set_content(R"({"error":{"message":")" + special_content_ + R"(","type":"server_error"}})",
                                "application/json");
            } else {
                res.set_content(chat_reply(special_content_), "application/json");
            }
            return;
        }
        res.set_content(chat_reply(content_), "application/json");
    });
    server_.start();
}

ScriptedModelEndpoint::~ScriptedModelEndpoint()
{
    closing_.store(true);
    server_.stop();
}

void ScriptedModelEndpoint::set_before_answer(std::function<void(std::size_t)> hook)
{
    std::lock_guard lock(mutex_);
    before_answer_ = std::move(hook);
}

void ScriptedModelEndpoint::answer_requests_containing(std::string needle, std::string content, int status)
{
    std::lock_guard lock(mutex_);
    special_needle_ = std::move(needle);
    special_content_ = std::move(content);
    special_status_ = status;
}

void ScriptedModelEndpoint::set_content(std::string content)
{
    std::lock_guard lock(mutex_);
    content_ = std::move(content);
}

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

} // namespace tessary::test
