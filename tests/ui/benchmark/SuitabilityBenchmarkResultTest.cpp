#include "ui/benchmark/SuitabilityBenchmarkResult.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using SuitabilityBenchmark::Result;
using SuitabilityBenchmark::deserialize_results;
using SuitabilityBenchmark::failed_pairs;
using SuitabilityBenchmark::merge_result;
using SuitabilityBenchmark::serialize_results;

namespace {

Result text_result()
{
    Result r;
    r.model_key = "text:/m/t.gguf|9|1";
    r.model_path = "/m/t.gguf";
    r.label = "Custom: tiny";
    r.backend = "cpu";
    r.choice = 8;
    r.categorization_success = true;
    r.categorization_seconds = 1.5;
    r.document_seconds = 2;
    r.tested_at = "2025-03-01T09:15:42Z";
    return r;
}

bool same(const Result& a, const Result& b)
{
    return a.model_key == b.model_key && a.model_path == b.model_path && a.visual_id == b.visual_id &&
           a.label == b.label && a.backend == b.backend && a.choice == b.choice && a.visual == b.visual &&
           a.categorization_success == b.categorization_success && a.document_success == b.document_success &&
           a.image_success == b.image_success && a.categorization_seconds == b.categorization_seconds &&
           a.document_seconds == b.document_seconds && a.image_seconds == b.image_seconds &&
           a.detail == b.detail && a.tested_at == b.tested_at;
}

// One stored element with one field replaced by raw JSON (or removed when empty).
std::string document_with(const std::string& key, const std::string& raw)
{
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"backend", "\"cpu\""},       {"categorizationSeconds", "1"}, {"categorizationSuccess", "true"},
        {"choice", "4"},              {"detail", "\"\""},             {"documentSeconds", "1"},
        {"documentSuccess", "true"},  {"imageSeconds", "0"},          {"imageSuccess", "false"},
        {"label", "\"L\""},           {"modelKey", "\"text:k\""},     {"modelPath", "\"/m\""},
        {"testedAt", "\"t\""},        {"visual", "false"},            {"visualId", "\"\""},
    };
    std::string object;
    for (const auto& [name, value] : fields) {
        const std::string v = name == key ? raw : value;
        if (v.empty()) continue;
        if (!object.empty()) object += ",";
        object += "\"" + name + "\":" + v;
    }
    return "{\"version\":1,\"results\":[{" + object + "}]}";
}

} // namespace

TEST(SuitabilityBenchmarkResultTest, OneTextResultIsWrittenByteForByteAndReadBackExactly)
{
    const std::vector<Result> list{text_result()};
    const std::string json = serialize_results(list);
    EXPECT_EQ(json,
              "{\"results\":[{\"backend\":\"cpu\",\"categorizationSeconds\":1.5,\"categorizationSuccess\":true,"
              "\"choice\":8,\"detail\":\"\",\"documentSeconds\":2,\"documentSuccess\":false,\"imageSeconds\":0,"
              "\"imageSuccess\":false,\"label\":\"Custom: tiny\",\"modelKey\":\"text:/m/t.gguf|9|1\","
              "\"modelPath\":\"/m/t.gguf\",\"testedAt\":\"2025-03-01T09:15:42Z\",\"visual\":false,"
              "\"visualId\":\"\"}],\"version\":1}");
    const auto back = deserialize_results(json);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(same(back[0], list[0]));
}

TEST(SuitabilityBenchmarkResultTest, AListOfAcceptableEntriesRoundTripsInOrder)
{
    std::vector<Result> list;
    for (const char* backend : {"cpu", "cuda", "vulkan", "metal"}) {
        Result r = text_result();
        r.backend = backend;
        r.detail = "d \"quoted\" \xc3\xa9";
        list.push_back(r);
    }
    Result visual = text_result();
    visual.visual = true;
    visual.visual_id = "qwen3.5-4b";
    visual.image_success = true;
    visual.image_seconds = 12.345;
    visual.choice = 0;
    list.push_back(visual);
    Result nine = text_result();
    nine.model_key = "text:other";
    nine.choice = 9;
    nine.categorization_seconds = 0.1;
    list.push_back(nine);

    const auto back = deserialize_results(serialize_results(list));
    ASSERT_EQ(back.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_TRUE(same(back[i], list[i])) << i;
    }
}

TEST(SuitabilityBenchmarkResultTest, DocumentsTheReaderRefusesGiveAnEmptyList)
{
    const std::string good = document_with("", "");
    ASSERT_EQ(deserialize_results(good).size(), 1u);
    for (const std::string& text : {std::string(), std::string("not json"), std::string("[" + good + "]"),
                                    std::string("{\"version\":2,\"results\":[]}"),
                                    std::string("{\"version\":\"1\",\"results\":[]}"),
                                    std::string("{\"version\":1,\"results\":{}}"), std::string("{\"version\":1}")}) {
        EXPECT_TRUE(deserialize_results(text).empty()) << text;
    }
    std::string v2 = good;
    v2.replace(v2.find("\"version\":1"), 11, "\"version\":2");
    EXPECT_TRUE(deserialize_results(v2).empty());
    std::string v_text = good;
    v_text.replace(v_text.find("\"version\":1"), 11, "\"version\":\"1\"");
    EXPECT_TRUE(deserialize_results(v_text).empty());
}

TEST(SuitabilityBenchmarkResultTest, ElementsAreKeptOrDroppedByField)
{
    struct Case {
        const char* key;
        const char* raw; // "" removes the key
        bool kept;
    };
    const Case cases[] = {
        {"backend", "\"CPU\"", false},       {"backend", "\"gpu\"", false},
        {"backend", "\"\"", false},          {"backend", "\"cuda\"", true},
        {"backend", "\"vulkan\"", true},     {"backend", "\"metal\"", true},
        {"choice", "-1", false},             {"choice", "10", false},
        {"choice", "4.5", false},            {"choice", "", false},
        {"choice", "\"4\"", false},          {"choice", "0", true},
        {"choice", "9", true},               {"categorizationSeconds", "", false},
        {"documentSeconds", "null", false},  {"imageSeconds", "\"1\"", false},
        {"imageSeconds", "-0.5", false},     {"documentSeconds", "0", true},
        {"imageSeconds", "-0.0", true},      {"label", "\"\"", false},
        {"modelPath", "\"\"", false},        {"modelKey", "", false},
        {"modelKey", "3", false},            {"visualId", "\"\"", true},
        {"visualId", "", true},              {"testedAt", "\"\"", true},
        {"detail", "", true},                {"visual", "", true},
    };
    for (const Case& c : cases) {
        const auto list = deserialize_results(document_with(c.key, c.raw));
        EXPECT_EQ(list.size(), c.kept ? 1u : 0u) << c.key << "=" << c.raw;
    }
    // A non-object element reads as an empty object and is dropped; the rest stays.
    std::string mixed = document_with("", "");
    mixed.insert(mixed.find("[") + 1, "7,");
    EXPECT_EQ(deserialize_results(mixed).size(), 1u);
}

TEST(SuitabilityBenchmarkResultTest, ADuplicatePairTakesTheSecondValuesAtTheFirstPlace)
{
    Result a = text_result();
    Result other = text_result();
    other.model_key = "text:other";
    Result a2 = text_result();
    a2.detail = "second";
    a2.categorization_seconds = 7;
    Result a_visual = text_result();
    a_visual.visual = true;

    // Written unmerged, as another writer might have stored it.
    std::string json = serialize_results({a, other});
    const std::string tail = serialize_results({a2, a_visual});
    const auto open = tail.find('[') + 1;
    const auto close = tail.rfind(']');
    json.insert(json.rfind(']'), "," + tail.substr(open, close - open));

    const auto list = deserialize_results(json);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(same(list[0], a2));
    EXPECT_TRUE(same(list[1], other));
    EXPECT_TRUE(same(list[2], a_visual));
}

TEST(SuitabilityBenchmarkResultTest, MergeReplacesInPlaceOrAppends)
{
    std::vector<Result> list{text_result()};
    Result other = text_result();
    other.backend = "metal";
    merge_result(list, other);
    ASSERT_EQ(list.size(), 2u);
    Result again = text_result();
    again.detail = "new";
    merge_result(list, again);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].detail, "new");
    EXPECT_EQ(list[1].backend, "metal");
}

TEST(SuitabilityBenchmarkResultTest, FailedPairsAreTheOnesThatDidNotPass)
{
    Result visual_ok = text_result();
    visual_ok.visual = true;
    visual_ok.image_success = true;
    visual_ok.categorization_success = false;
    Result visual_bad = visual_ok;
    visual_bad.model_key = "visual:bad";
    visual_bad.image_success = false;
    visual_bad.categorization_success = true;
    visual_bad.document_success = true;
    Result text_half = text_result();
    text_half.model_key = "text:half";
    text_half.image_success = true;
    Result text_ok = text_result();
    text_ok.model_key = "text:ok";
    text_ok.document_success = true;

    const auto failed = failed_pairs({visual_ok, visual_bad, text_half, text_ok});
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[0].model_key, "visual:bad");
    EXPECT_EQ(failed[1].model_key, "text:half");
}
