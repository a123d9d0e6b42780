/*
 * Shared helpers for tests that talk to a fake model service over HTTP. A test puts a
 * ScriptedAnswer into ScriptedAnswers, the server's handler takes a copy and applies it to the
 * response, and the JSON helpers build or read the bodies. RemoteClientTest sets up libcurl around
 * each test.
 */
#pragma once

#include "CapturedLog.hpp"
#include "IsolatedTest.hpp"
#include "ScriptedHttpServer.hpp"

#include "llm/CurlTls.hpp"

#include <json/json.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>

namespace tessary::test {

class CapturedCoreLogger : public tessary::test::CapturedLog {
public:
    // "%+" is spdlog's own default line format.
    CapturedCoreLogger() : CapturedLog("core_logger", "%+") {}
};

// One scripted answer of a fake model service, replaceable between requests.
struct ScriptedAnswer {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";
    std::string header_name;
    std::string header_value;

    void apply(httplib::Response& res) const
    {
        res.status = status;
        // An empty name means no extra header.
        if (!header_name.empty()) {
            res.set_header(header_name, header_value);
        }
        res.set_content(body, content_type);
    }
};

// The lock lets a test replace the answer while a server thread reads it. get returns a copy, so
// the lock is not held while the response is written.
class ScriptedAnswers {
public:
    void set(ScriptedAnswer answer)
    {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    ScriptedAnswer get() const
    {
        std::lock_guard lock(mutex_);
        return answer_;
    }

private:
    mutable std::mutex mutex_;
    ScriptedAnswer answer_;
};

// libcurl set up as the program does it, in an isolated environment.
class RemoteClientTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        CurlTls::initialize();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: libcurl goes first, while the isolated environment
        // still exists.
        curl_global_cleanup();
        IsolatedTest::TearDown();
    }
};

inline Json::Value parse_json(const std::string& text)
{
    Json::CharReaderBuilder builder;
    builder["strictRoot"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
        // Marks the test as failed but does not stop it; the caller still gets a value back.
        ADD_FAILURE() << "not JSON: " << errors << "\n" << text;
    }
    return root;
}

inline std::string chat_reply(const std::string& content)
{
    Json::Value root;
    root["choices"][0]["message"]["role"] = "assistant";
    root["choices"][0]["message"]["content"] = content;
    Json::StreamWriterBuilder writer;
    // Writes the JSON on one line.
    writer["indentation"] = "";
    return Json::writeString(writer, root);
}

} // namespace tessary::test
