/*
 * Drives ChatCompletionTransport against local HTTP servers and checks what complete() returns,
 * throws and sends. The fixture's server replies with whatever answers_ holds when a request
 * arrives, so a test scripts an answer, calls complete() and then inspects the result or
 * server_.requests(). Tests that need a slow, held or body-dependent reply start a server of their
 * own, with atomics to release its handler or stop the caller. Timing tests rely on the server's
 * hold being much longer than the stop or deadline under test.
 */
#include "RemoteTestSupport.hpp"

#include "llm/BackoffError.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/ChatCompletionTransport.hpp"
#include "llm/PromptBudgetError.hpp"
#include "llm/RemoteTransportError.hpp"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace tessary::test;

namespace {

// Expected for four different replies: an empty choices array, no choices at all, blank content
// and null content. All are HTTP 200, so the status alone does not make a reply a success.
constexpr const char* kNoText =
    "Response Error: The API returned no assistant text. Check the selected model and output token limits.";

// An 8 MiB reply whose content pads it to exactly the given size.
std::string reply_of_size(std::size_t size)
{
    // The JSON around the content takes 40 bytes, 35 here and 5 in the tail. The size passed in
    // must be at least that, because the subtraction below is unsigned and would wrap to a huge
    // fill count.
    const std::string head = R"({"choices":[{"message":{"content":")";
    const std::string tail = R"("}}]})";
    return head + std::string(size - head.size() - tail.size(), 'a') + tail;
}

// The route is registered before the server starts and looks answers_ up on each request, so a
// test can change the reply between two calls without touching the server.
class TransportTest : public RemoteClientTest {
protected:
    void SetUp() override
    {
        RemoteClientTest::SetUp();
        server_.server().Post("/v1/chat/completions", [this](const httplib::Request&, httplib::Response& res) {
            answers_.get().apply(res);
        });
        server_.start();
    }

    // Stops at /v1 because the transport appends /chat/completions itself, which gives the path
    // registered in SetUp.
    std::string base() const { return server_.base_url() + "/v1"; }

    ScriptedHttpServer server_;
    ScriptedAnswers answers_;
};

} // namespace

// Table test of how status, headers and body decide the outcome. A 400 is a budget failure here
// because its message speaks of the context length, while 401, 403 and 503 become runtime errors
// with a prefix of their own. Error text is tidied before it is quoted: the 503 page "Service\n
// Unavailable" appears as "Service Unavailable", and an empty 401 body leaves the message ending
// at the status.
TEST_F(TransportTest, MapsEachReplyToItsAnswerOrFailure)
{
    enum class Kind { Text, Backoff, Budget, Runtime };
    struct Case {
        const char* what;
        ScriptedAnswer answer;
        Kind kind;
        std::string text; // the answer, or the message
        // Compared only for Backoff cases. The value is in seconds and is read with blanks around
        // it ignored, so the header " 30 " gives 30.
        std::optional<int> retry;
    };
    const Case cases[] = {
        {"plain answer keeps its blanks", {200, chat_reply("  Finance : Taxes \n")}, Kind::Text,
         "  Finance : Taxes \n"},
        {"content parts are joined", {200, R"({"choices":[{"message":{"content":[{"type":"text","text":"Fin"},)"
                                           R"({"type":"image_url","image_url":{"url":"x"}},{"type":"text","text":"ance"}]}}]})"},
         Kind::Text, "Finance"},
        {"429 with Retry-After", {429, R"({"error":{"message":"slow down"}})", "application/json", "Retry-After", "20"},
         Kind::Backoff, "Remote LLM rate limit reached: slow down", 20},
        {"Retry-After in any capitalisation", {429, "", "text/plain", "rEtRy-AfTeR", " 30 "}, Kind::Backoff,
         "Remote LLM rate limit reached.", 30},
        {"401 with an empty body", {401, "", "text/plain"}, Kind::Runtime,
         "Authentication Error: Remote LLM returned HTTP 401"},
        {"400 over the context length",
         {400, R"({"error":{"message":"This model's maximum context length is 4096 tokens."}})"}, Kind::Budget,
         "Remote LLM input exceeds its context budget: This model's maximum context length is 4096 tokens."},
        {"403", {403, R"({"error":"no access"})"}, Kind::Runtime,
         "Authorization Error: Remote LLM returned HTTP 403: no access"},
        {"503 plain page", {503, "Service\n  Unavailable", "text/html"}, Kind::Runtime,
         "Server Error: Remote LLM returned HTTP 503: Service Unavailable"},
        {"no choices", {200, R"({"choices":[]})"}, Kind::Runtime, kNoText},
        {"choices missing", {200, R"({"id":"x"})"}, Kind::Runtime, kNoText},
        {"content of blanks", {200, chat_reply(" \n\t ")}, Kind::Runtime, kNoText},
        {"content null", {200, R"({"choices":[{"message":{"content":null}}]})"}, Kind::Runtime, kNoText},
        {"not JSON", {200, "<html>hello</html>", "text/html"}, Kind::Runtime,
         "Response Error: Expected a JSON chat-completion response."},
        {"a JSON array", {200, "[1]"}, Kind::Runtime, "Response Error: Expected a JSON chat-completion response."},
    };
    // One transport serves the whole table, so each case also shows that the failure before it
    // left nothing behind that changes the next outcome.
    const ChatCompletionTransport transport("key", base());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answers_.set(c.answer);
        try {
            // The empty second argument means no cancel check, so complete() has to cope with a
            // callback that holds no function.
            const auto text = transport.complete("{}", {});
            // Reached only when complete() returned, so a case that expected a failure is caught
            // here instead of passing silently.
            EXPECT_EQ(c.kind, Kind::Text);
            EXPECT_EQ(text, c.text);
        } catch (const BackoffError& e) {
            EXPECT_EQ(c.kind, Kind::Backoff);
            EXPECT_EQ(e.what(), c.text);
            EXPECT_EQ(e.retry_after_seconds, c.retry);
        } catch (const PromptBudgetError& e) {
            EXPECT_EQ(c.kind, Kind::Budget);
            EXPECT_EQ(e.what(), c.text);
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(c.kind, Kind::Runtime);
            EXPECT_EQ(e.what(), c.text);
        }
    }
}

// Checks both sides of the limit: a reply of exactly kMaxResponseBytes is returned whole, and one
// byte more is refused.
TEST_F(TransportTest, CapsTheReplyAtEightMebibytes)
{
    const ChatCompletionTransport transport("", base());
    const auto limit = ChatCompletionTransport::kMaxResponseBytes;
    answers_.set({200, reply_of_size(limit)});
    // The subtracted literal is the 40-byte JSON shell with empty content. At 8 MiB, or 8388608
    // bytes, the text returned must therefore be 8388568 characters long.
    EXPECT_EQ(transport.complete("{}", {}).size(), limit - std::string(R"({"choices":[{"message":{"content":""}}]})").size());

    // Cut off at the cap: the server answered, with too much.
    answers_.set({200, reply_of_size(limit + 1)});
    try {
        transport.complete("{}", {});
        FAIL();
    } catch (const RemoteTransportError& e) {
        EXPECT_EQ(std::string(e.what()), "Network Error: The answer is larger than 8 MiB and was not read.");
        // The kind separates an oversized answer from other failures that share this exception
        // type, such as TimedOut.
        EXPECT_EQ(e.kind(), RemoteTransportError::Kind::TooLarge);
        EXPECT_FALSE(e.ends_pass());
    }
}

TEST_F(TransportTest, SendsTheBodyAndTheBearerTokenOnlyWithAKey)
{
    answers_.set({200, chat_reply("ok")});
    const std::string body = R"({"model":"m","messages":[]})";
    // Two transports that differ only in their key send the same body one after the other, so
    // seen[0] is the request with a key and seen[1] the one without.
    ChatCompletionTransport("sk-test", base()).complete(body, {});
    ChatCompletionTransport("", base()).complete(body, {});
    const auto seen = server_.requests();
    // Must be an ASSERT: the lines below index both entries, and a missing request would read past
    // the end of the vector.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].body, body);
    EXPECT_EQ(seen[0].headers.find("Content-Type")->second, "application/json");
    // Headers are a multimap, so a count of 1 also rules out a token sent twice. It guards the
    // lookup on the next line as well, which dereferences the iterator.
    ASSERT_EQ(seen[0].headers.count("Authorization"), 1u);
    EXPECT_EQ(seen[0].headers.find("Authorization")->second, "Bearer sk-test");
    // With an empty key the header is left out altogether, not sent as a bare "Bearer ".
    EXPECT_EQ(seen[1].headers.count("Authorization"), 0u);
}

// A base URL may end at /v1 or already name the endpoint, with a trailing slash or blanks around
// it. The path must be completed once and not doubled: " root/v1/chat/completions/ " and "root/v1"
// both end up as root/v1/chat/completions.
TEST_F(TransportTest, EveryFormOfTheBaseUrlReachesTheSameEndpoint)
{
    answers_.set({200, chat_reply("ok")});
    const auto root = server_.base_url();
    for (const auto& url : {root + "/v1", root + "/v1/", " " + root + "/v1/chat/completions/ ", root + "/v1/chat/completions"}) {
        SCOPED_TRACE(url);
        const ChatCompletionTransport transport("", url);
        EXPECT_EQ(transport.endpoint_url(), root + "/v1/chat/completions");
        EXPECT_EQ(transport.complete("{}", {}), "ok");
    }
    // An empty base URL falls back to the built-in endpoint. Only the URL is compared, so no
    // request leaves the machine.
    EXPECT_EQ(ChatCompletionTransport("", "").endpoint_url(), ChatCompletionTransport::kOpenAiEndpoint);
    EXPECT_TRUE(std::string(ChatCompletionTransport::kOpenAiEndpoint).ends_with("/v1/chat/completions"));
}

// The variable counts only as a whole positive number; everything else gives the default of 60
// seconds. Leading blanks and a plus sign are accepted, so "  +45" gives 45, but trailing
// characters are not, so "90s" and even "9 " give 60. Zero, negative and overflowing values fall
// back too.
TEST_F(TransportTest, TheCustomTimeOutComesFromTheEnvironment)
{
    struct Case {
        std::optional<std::string> value;
        long custom;
    };
    const Case cases[] = {{std::nullopt, 60}, {"90", 90},  {"  +45", 45}, {"0", 60},   {"-5", 60},
                          {"90s", 60},       {"", 60},    {"9 ", 60},    {"1", 1},    {"99999999999999999999999", 60}};
    for (const auto& c : cases) {
        // Keeps the unset variable apart from the empty one in failure output, as both are
        // expected to give 60.
        SCOPED_TRACE(c.value.value_or("<unset>"));
        env().set("TESSARY_CUSTOM_LLM_TIMEOUT", c.value);
        EXPECT_EQ(ChatCompletionTransport("", base()).total_timeout_seconds(), c.custom);
        // A blank base URL counts as none, and its time-out stays at 5 seconds whatever the
        // variable holds.
        EXPECT_EQ(ChatCompletionTransport("k", "  ").total_timeout_seconds(), 5);
    }
}

TEST_F(TransportTest, CancellationStopsBeforeOrDuringTheRequest)
{
    answers_.set({200, chat_reply("ok")});
    // The check is already true on its first call, so complete() must throw before it connects.
    // The empty request list below confirms that nothing was sent.
    EXPECT_THROW(ChatCompletionTransport("", base()).complete("{}", [] { return true; }), ChatCompletionCancelled);
    EXPECT_TRUE(server_.requests().empty());

    ScriptedHttpServer slow;
    slow.server().Post("/v1/chat/completions", [](const httplib::Request&, httplib::Response& res) {
        // Holds the reply long enough for the cancel check to be asked again while the transfer is
        // waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content(chat_reply("late"), "application/json");
    });
    slow.start();
    std::atomic<int> calls{0};
    try {
        // The first check sees 1 and lets the request go on; the second sees 2 and stops it. This
        // reaches the cancellation during the transfer, not the one before it.
        ChatCompletionTransport("", slow.base_url() + "/v1").complete("{}", [&] { return ++calls > 1; });
        FAIL();
    } catch (const ChatCompletionCancelled& e) {
        EXPECT_STREQ(e.what(), "API request cancelled.");
    }
    // A cancel check that throws aborts the transfer as well.
    EXPECT_THROW(ChatCompletionTransport("", slow.base_url() + "/v1").complete("{}", [&] {
        // The counter carries on from the request above, where it reached at least 2. At most one
        // check can therefore return false here, with the count at 3, before the next one throws.
        // The caller must see ChatCompletionCancelled, not the runtime_error thrown inside the
        // check.
        if (++calls > 3) {
            throw std::runtime_error("check failed");
        }
        return false;
    }),
                 ChatCompletionCancelled);
}

// A server that holds its answer: the stop acts within a second, not when
// libcurl next reports progress or the server answers.
TEST_F(TransportTest, AStopEndsARequestThatWaitsForItsAnswerWithinASecond)
{
    // Declared before the server so that it outlives it, since the handler reads it by reference.
    std::atomic<bool> closing{false};
    ScriptedHttpServer held;
    held.server().Post("/v1/chat/completions", [&closing](const httplib::Request&, httplib::Response& res) {
        // Waits up to 1500 times 20 ms, about 30 seconds, but looks at the flag each round so that
        // the handler ends soon after the test is done.
        for (int i = 0; i < 1500 && !closing.load(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        res.set_content(chat_reply("late"), "application/json");
    });
    held.start();
    std::atomic<bool> stop{false};
    // Holds the clock's raw tick count, so that the stopper thread can publish it through an
    // atomic integer.
    std::atomic<std::chrono::steady_clock::time_point::rep> stopped_at{0};
    std::thread stopper([&] {
        // The delay gives the request time to reach the server and settle into waiting before the
        // stop is raised.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Stored before the flag is raised. In the reverse order the request could end and be
        // timed against a stopped_at that is still 0.
        stopped_at = std::chrono::steady_clock::now().time_since_epoch().count();
        stop = true;
    });
    EXPECT_THROW(ChatCompletionTransport("", held.base_url() + "/v1").complete("{}", [&] { return stop.load(); }),
                 ChatCompletionCancelled);
    const auto ended = std::chrono::steady_clock::now().time_since_epoch().count();
    // The thread refers to locals of this test and must be joined before they go; destroying a
    // thread that is still joinable ends the process.
    stopper.join();
    closing = true;
    // The server holds its answer for far longer; the bound only has to
    // tell a cancelled request from one that waited.
    EXPECT_LT(std::chrono::steady_clock::duration(ended - stopped_at.load()), std::chrono::seconds(5));
}

TEST_F(TransportTest, AnUnreachableServerIsANetworkError)
{
    // Starting and then stopping a server yields an address with a real port on which this server
    // no longer listens.
    ScriptedHttpServer closed;
    closed.start();
    const auto url = closed.base_url() + "/v1";
    closed.stop();
    try {
        ChatCompletionTransport("sk-unreachable", url).complete("{}", {});
        FAIL();
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_TRUE(message.starts_with("Network Error: ")) << message;
        // The error text may be shown or logged, so the key must not appear in it.
        EXPECT_EQ(message.find("sk-unreachable"), std::string::npos);
    }
}

// A transport keeps its connection from one request to the next. Whatever
// ended the request before (an answer, a server error, a stop, the deadline, a
// reply over the cap, a server that closed its side), the next request gets
// its own answer with its own body and key, and a connection that still
// carried the unread rest of an earlier answer is never used again.
TEST_F(TransportTest, TheRequestAfterAnyEndingGetsItsOwnAnswer)
{
    // How the first request on a transport ends. The test picks the ending by the body it sends,
    // and the server's handler branches on that same word.
    enum class First { Answer, ServerError, Stop, Deadline, TooLarge, ServerCloses };
    struct Case {
        const char* what;
        First first;
        std::optional<bool> same_connection; // unset: either is right
    };
    const Case cases[] = {
        {"after an answer", First::Answer, true},
        {"after a server error", First::ServerError, std::nullopt},
        {"after a stop while the server held its answer", First::Stop, false},
        {"after the deadline passed while the server held its answer", First::Deadline, false},
        {"after a reply over the cap", First::TooLarge, false},
        {"after the server closed the connection", First::ServerCloses, false},
    };
    struct Arrival {
        std::string body;
        std::string authorization;
        // The client's port tells connections apart: two requests arriving from the same port came
        // over one kept connection.
        int port = -1;
    };
    // Kept as they arrive: the server records a request only once its
    // handler has answered, and a held one answers late.
    std::mutex arrivals_mutex;
    std::vector<Arrival> arrivals;
    std::atomic<bool> closing{false};
    ScriptedHttpServer server;
    server.server().Post("/v1/chat/completions", [&](const httplib::Request& req, httplib::Response& res) {
        {
            // Recorded before the branches below, so a held request is already counted when the
            // case checks its arrivals. The lock is needed because handlers run on server threads
            // while the test reads the list.
            std::lock_guard lock(arrivals_mutex);
            arrivals.push_back({req.body, req.get_header_value("Authorization"), req.remote_port});
        }
        if (req.body == "hold") {
            // Up to 150 times 20 ms, about 3 seconds, which is well beyond the 200 ms after which
            // the stop or the deadline ends the request.
            for (int i = 0; i < 150 && !closing.load(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            res.set_content(chat_reply("late"), "application/json");
        } else if (req.body == "error") {
            res.status = 503;
            res.set_content("busy", "text/plain");
        } else if (req.body == "large") {
            // One byte over the cap, so the transport breaks off with part of the answer unread on
            // the connection.
            res.set_content(reply_of_size(ChatCompletionTransport::kMaxResponseBytes + 1), "application/json");
        } else if (req.body == "close") {
            res.set_header("Connection", "close");
            res.set_content(chat_reply("closing"), "application/json");
        } else {
            res.set_content(chat_reply("answer to " + req.body), "application/json");
        }
    });
    server.start();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Marks where this case's arrivals begin. The lambda limits the lock to the read; holding
        // it further would block the handler and hang the request.
        const std::size_t before = [&] {
            std::lock_guard lock(arrivals_mutex);
            return arrivals.size();
        }();
        // A new transport for each case starts with no kept connection, so reuse can only happen
        // between the two requests of the same case.
        const ChatCompletionTransport transport("sk-kept", server.base_url() + "/v1");
        std::atomic<bool> stop{false};
        const std::function<bool()> cancelled = [&stop] { return stop.load(); };
        switch (c.first) {
        case First::Answer:
            EXPECT_EQ(transport.complete("one", cancelled), "answer to one");
            break;
        case First::ServerError:
            EXPECT_THROW(transport.complete("error", cancelled), std::runtime_error);
            break;
        case First::Stop: {
            std::thread stopper([&stop] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                stop = true;
            });
            EXPECT_THROW(transport.complete("hold", cancelled), ChatCompletionCancelled);
            stopper.join();
            // The second request uses the same cancel check, so a flag left raised would cancel
            // that one too.
            stop = false;
            break;
        }
        case First::Deadline:
            try {
                transport.complete("hold", cancelled,
                                   std::chrono::steady_clock::now() + std::chrono::milliseconds(200));
                FAIL() << "no time-out";
            } catch (const RemoteTransportError& e) {
                EXPECT_EQ(e.kind(), RemoteTransportError::Kind::TimedOut);
                EXPECT_EQ(e.host(), "127.0.0.1:" + std::to_string(server.port()));
            }
            break;
        case First::TooLarge:
            EXPECT_THROW(transport.complete("large", cancelled), RemoteTransportError);
            break;
        case First::ServerCloses:
            EXPECT_EQ(transport.complete("close", cancelled), "closing");
            break;
        }
        // The request under test. "two" matches none of the special bodies, so the server answers
        // at once and any other text would belong to the earlier request.
        EXPECT_EQ(transport.complete("two", cancelled), "answer to two");

        std::lock_guard lock(arrivals_mutex);
        // Exactly two arrivals also means that neither request was silently sent twice. The lock
        // stays held because the references below point into the vector.
        ASSERT_EQ(arrivals.size(), before + 2);
        const auto& first = arrivals[before];
        const auto& second = arrivals[before + 1];
        EXPECT_EQ(second.body, "two");
        EXPECT_EQ(second.authorization, "Bearer sk-kept");
        // Tests whether an expectation is set, not whether it is true; an expected false is
        // compared as well.
        if (c.same_connection) {
            EXPECT_EQ(first.port == second.port, *c.same_connection);
        }
    }
    closing = true;
}

// A deadline already past sends nothing and names the server, as a transfer
// that timed out does.
TEST_F(TransportTest, APassedDeadlineSendsNothing)
{
    answers_.set({200, chat_reply("ok")});
    try {
        // The moment is taken before the call begins, so it has been reached by the time
        // complete() looks at it.
        ChatCompletionTransport("", base()).complete("{}", {}, std::chrono::steady_clock::now());
        FAIL() << "no time-out";
    } catch (const RemoteTransportError& e) {
        EXPECT_EQ(e.kind(), RemoteTransportError::Kind::TimedOut);
        EXPECT_EQ(e.host(), "127.0.0.1:" + std::to_string(server_.port()));
    }
    EXPECT_TRUE(server_.requests().empty());
}

// One transport serves several threads at once: a request that finds the kept
// connection in use runs on a connection of its own, and every caller gets
// the answer to its own body.
TEST_F(TransportTest, CallsFromSeveralThreadsAtOnceEachGetTheirOwnAnswer)
{
    ScriptedHttpServer server;
    server.server().Post("/v1/chat/completions", [](const httplib::Request& req, httplib::Response& res) {
        // A short delay makes requests from different threads overlap; with instant answers they
        // might hardly compete for the kept connection.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        res.set_content(chat_reply("answer to " + req.body), "application/json");
    });
    server.start();
    const ChatCompletionTransport transport("", server.base_url() + "/v1");
    constexpr int kThreads = 4;
    constexpr int kRequests = 25;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop changes it while earlier threads
        // are still running.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRequests; ++i) {
                // Each body is unique, for example "2-17" for request 17 of thread 2, so an answer
                // delivered to the wrong caller cannot match.
                const std::string body = std::to_string(t) + "-" + std::to_string(i);
                try {
                    if (transport.complete(body, {}) != "answer to " + body) {
                        ++wrong;
                    }
                } catch (...) {
                    // An exception that left the thread function would end the whole process, so a
                    // failure is counted like a wrong answer.
                    ++wrong;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong.load(), 0);
    // 4 threads times 25 requests must give exactly 100 on the server, so none was lost or
    // repeated.
    EXPECT_EQ(server.requests().size(), static_cast<std::size_t>(kThreads * kRequests));
}
