// One categorization request of the OpenAI-compatible client, as a job sends
// it (through the failure watch and the request runner, with a stop check and
// a deadline), against a bare libcurl POST of the same body to the same
// loopback server over one kept connection: what the client's request path
// costs beyond the request itself.
#include "ScriptedHttpServer.hpp"

#include "categorize/ServerFailureWatch.hpp"
#include "llm/CurlTls.hpp"
#include "llm/LLMClient.hpp"
#include "llm/LLMRequestRunner.hpp"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace {

const char* kReply = R"({"choices":[{"message":{"role":"assistant","content":"Finance : Taxes"}}]})";

std::unique_ptr<tessary::test::ScriptedHttpServer> start_server()
{
    auto server = std::make_unique<tessary::test::ScriptedHttpServer>();
    // A kept connection serves many requests, as a model server's does.
    server->server().set_keep_alive_max_count(100000);
    server->server().Post("/v1/chat/completions", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kReply, "application/json");
    });
    server->start();
    return server;
}

std::size_t discard(char*, std::size_t size, std::size_t count, void*)
{
    return size * count;
}

void BM_ClientRequest(benchmark::State& state)
{
    CurlTls::initialize();
    auto server = start_server();
    LLMClient client("", "scripted", server->base_url() + "/v1");
    std::atomic<bool> stop{false};
    client.set_cancel_check([&stop] { return stop.load(std::memory_order_acquire); });
    ServerFailureWatch watched(client);
    const std::string context = "Known categories: Finance, Travel, Photos.";
    int i = 0;
    for (auto _ : state) {
        const std::string name = "note_" + std::to_string(i++) + ".txt";
        auto answer = LLMRequestRunner::run(
            watched, [&] { return watched.categorize_file(name, name, FileType::File, context); },
            std::chrono::seconds(60), nullptr);
        benchmark::DoNotOptimize(answer);
    }
}

void BM_BarePost(benchmark::State& state)
{
    CurlTls::initialize();
    auto server = start_server();
    // The client's own body for one file, so both send the same bytes.
    LLMClient client("", "scripted", server->base_url() + "/v1");
    const std::string body = client.make_payload("note_0.txt", "note_0.txt", FileType::File,
                                                 "Known categories: Finance, Travel, Photos.");
    const std::string url = server->base_url() + "/v1/chat/completions";
    CURL* curl = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard);
    for (auto _ : state) {
        if (curl_easy_perform(curl) != CURLE_OK) {
            state.SkipWithError("the POST failed");
            break;
        }
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

} // namespace

BENCHMARK(BM_ClientRequest)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_BarePost)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
