// What a headless job writes about a batch, run by the real program: a
// rerun that finds every file in the cache, and the final statuses and plan
// of a fixed batch, which keep their members and values.
#include "HeadlessJobSupport.hpp"

#include "config/Utils.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

std::string read_text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// Times, ids and the test's own folder are what differs from run to run.
QJsonValue comparable(const QJsonValue& value, const QString& root)
{
    static const QStringList kVarying = {"updatedAtUtc", "createdAtUtc", "startedAtUtc", "jobId", "pid",
                                         "mtime",        "mtimeNsec",   "identity", "baseDirIdentity"};
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            it.value() = kVarying.contains(it.key()) ? QJsonValue(QStringLiteral("<varies>"))
                                                     : comparable(it.value(), root);
            if (it.key() == QLatin1String("entries") && it.value().isArray()) {
                // The order of a folder's listing is the file system's.
                std::vector<QByteArray> texts;
                for (const QJsonValue& entry : it.value().toArray()) {
                    texts.push_back(QJsonDocument(entry.toObject()).toJson(QJsonDocument::Compact));
                }
                std::sort(texts.begin(), texts.end());
                QJsonArray sorted;
                for (const QByteArray& text : texts) {
                    sorted.append(QJsonDocument::fromJson(text).object());
                }
                it.value() = sorted;
            }
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it) {
            *it = comparable(*it, root);
        }
        return array;
    }
    if (value.isString()) {
        return QString(value.toString()).replace(root, QStringLiteral("<root>"));
    }
    return value;
}

class HeadlessBatchOutputTest : public HeadlessJobTest {
protected:
    QString root() const { return path_text(env().root()); }
};

} // namespace

// Every file of the folder is in the cache already: the rerun sends nothing,
// lists the cached results in a few lines rather than a status per file, and
// no running line grows with the folder (the preview lists a run of entries
// at a time); the final status still lists every entry.
TEST_F(HeadlessBatchOutputTest, ACachedRerunSendsNoRequestAndKeepsEveryRunningLineShort)
{
    constexpr int kFiles = 400;
    for (int i = 0; i < kFiles; ++i) {
        std::ofstream(in / ("note_" + std::to_string(i) + ".txt")) << "note " << i;
    }
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    const auto first = run_tessary(categorize({"--review-only"}));
    ASSERT_EQ(first.exit_code, 0) << first.err;
    ASSERT_EQ(endpoint.chat_requests(), static_cast<std::size_t>(kFiles));

    const auto rerun = run_tessary(categorize({"--review-only"}));
    ASSERT_EQ(rerun.exit_code, 0) << rerun.err;
    EXPECT_EQ(endpoint.chat_requests(), static_cast<std::size_t>(kFiles));

    constexpr std::size_t kLongestRunningLine = 64 * 1024;
    std::size_t running_lines = 0;
    std::size_t running_bytes = 0;
    std::size_t listed = 0;
    QJsonObject final_status;
    for (const std::string& line : lines_of(rerun.out)) {
        const QJsonObject status = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        ASSERT_FALSE(status.isEmpty()) << line.substr(0, 200);
        if (status.value("status").toString() != "running") {
            final_status = status;
            continue;
        }
        ++running_lines;
        running_bytes += line.size() + 1;
        EXPECT_LE(line.size(), kLongestRunningLine) << status.value("message").toString().toStdString();
        if (status.contains("firstEntryIndex")) {
            // Each preview goes on where the one before stopped.
            EXPECT_EQ(status.value("firstEntryIndex").toInteger(), static_cast<qint64>(listed));
            listed += static_cast<std::size_t>(status.value("entries").toArray().size());
            EXPECT_EQ(status.value("entryCount").toInteger(), kFiles);
        }
    }
    EXPECT_LT(running_lines, static_cast<std::size_t>(kFiles / 10));
    EXPECT_LE(running_bytes, static_cast<std::size_t>(kFiles) * 1024);
    EXPECT_GT(listed, 0u);
    EXPECT_EQ(final_status.value("status").toString(), "review_required");
    EXPECT_EQ(final_status.value("entries").toArray().size(), kFiles);
    EXPECT_EQ(final_status.value("review").toObject().value("entries").toArray().size(), kFiles);
    EXPECT_EQ(read_json(work / "job.json"), final_status);
    const auto messages = progress_messages(rerun.out);
    std::string all_messages;
    for (const auto& message : messages) {
        all_messages += message + '\n';
    }
    EXPECT_NE(all_messages.find("[ARCHIVE] Already categorized highlights:\n  - [File] "), std::string::npos);
    EXPECT_NE(all_messages.find("  - [File] note_399.txt -> Finance / Taxes\n"), std::string::npos);
}

// A fixed batch, half of it cached from an earlier run, prepared for review
// and then applied: the final statuses and the plan hold what they held
// before their entries were written one at a time (times, ids and the test's
// folder aside). TESSARY_RECORD_BATCH_OUTPUTS names a file to write what
// this build gives instead, to record the expected form.
TEST_F(HeadlessBatchOutputTest, TheFinalStatusesAndPlanHoldTheirMembersAndValues)
{
    const std::vector<std::pair<std::string, std::string>> notes = {
        {"invoice_march.txt", "invoice for march"}, {"tax_return.txt", "tax return 2023"},
        {"holiday.txt", "photo notes of the holiday"}, {"recipe.txt", "a recipe"},
        {"unknown.txt", "nothing to say"},          {"rent.txt", "rent invoice"},
    };
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    endpoint.set_answer_for([](const std::string& body) {
        if (body.find("holiday") != std::string::npos) return std::string("Media : Photos");
        if (body.find("recipe") != std::string::npos) return std::string("Food : Recipes");
        if (body.find("unknown") != std::string::npos) return std::string("CON : AUX");
        return std::string("Finance : Taxes");
    });
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    for (std::size_t i = 0; i < 3; ++i) {
        std::ofstream(in / notes[i].first) << notes[i].second;
    }
    ASSERT_EQ(run_tessary(categorize({"--review-only"})).exit_code, 0);
    for (std::size_t i = 3; i < notes.size(); ++i) {
        std::ofstream(in / notes[i].first) << notes[i].second;
    }
    const auto review = run_tessary(categorize({"--review-only"}));
    ASSERT_EQ(review.exit_code, 0) << review.err;
    const QJsonObject prepared = read_json(work / "job.json");
    const QJsonObject plan = read_json(work / "job.review.json");
    ASSERT_EQ(prepared.value("status").toString(), "review_required") << review.out;
    const QJsonObject prepared_line =
        QJsonDocument::fromJson(QByteArray::fromStdString(lines_of(review.out).back())).object();
    EXPECT_EQ(prepared_line, prepared);

    const auto applied_run =
        run_tessary({"--headless-apply", "--review-file", path_text(work / "job.review.json"), "--status-file",
                     path_text(work / "apply.json")});
    ASSERT_EQ(applied_run.exit_code, 0) << applied_run.err;
    const QJsonObject applied = read_json(work / "apply.json");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(lines_of(applied_run.out).back())).object(), applied);

    const QJsonObject outputs{{"prepared", comparable(prepared, root())},
                              {"plan", comparable(plan, root())},
                              {"applied", comparable(applied, root())}};
    if (const char* record = std::getenv("TESSARY_RECORD_BATCH_OUTPUTS"); record != nullptr && *record != '\0') {
        QFile file(QString::fromLocal8Bit(record));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(outputs).toJson(QJsonDocument::Indented));
        GTEST_SKIP() << "recorded to " << record;
    }
    const QJsonObject expected =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(read_text(fs::path(TESSARY_TEST_SOURCE_DIR) / "support" / "headless_batch_outputs.json")))
            .object();
    ASSERT_FALSE(expected.isEmpty());
    for (const QString& part : {QStringLiteral("prepared"), QStringLiteral("plan"), QStringLiteral("applied")}) {
        EXPECT_EQ(QJsonDocument(outputs.value(part).toObject()).toJson().toStdString(),
                  QJsonDocument(expected.value(part).toObject()).toJson().toStdString())
            << part.toStdString();
    }
}

// An apply refused because the reviewed folder was replaced since lists each
// entry with its reason, in the line and in the file, like any final status.
TEST_F(HeadlessBatchOutputTest, AnApplyRefusedForAReplacedFolderListsEveryEntry)
{
    const std::vector<std::string> names = {"a.txt", "b.txt", "c.txt"};
    for (const auto& name : names) {
        std::ofstream(in / name) << "note " << name;
    }
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    ASSERT_EQ(run_tessary(categorize({"--review-only"})).exit_code, 0);
    // Another folder of the same name, holding the same files.
    const fs::path old_folder = in.parent_path() / "in.old";
    fs::rename(in, old_folder);
    fs::create_directories(in);
    for (const auto& name : names) {
        fs::rename(old_folder / name, in / name);
    }

    const auto refused = run_tessary({"--headless-apply", "--review-file", path_text(work / "job.review.json"),
                                      "--status-file", path_text(work / "apply.json")});
    EXPECT_EQ(refused.exit_code, 1) << refused.err;
    const QJsonObject line = QJsonDocument::fromJson(QByteArray::fromStdString(lines_of(refused.out).back())).object();
    EXPECT_EQ(line.value("status").toString(), "failed");
    EXPECT_EQ(read_json(work / "apply.json"), line);
    for (const QJsonValue& entries : {line.value("entries"), line.value("review").toObject().value("entries")}) {
        ASSERT_EQ(entries.toArray().size(), static_cast<qsizetype>(names.size())) << refused.out;
        for (const QJsonValue& entry : entries.toArray()) {
            EXPECT_TRUE(entry.toObject().value("skipped").toBool()) << refused.out;
            EXPECT_EQ(entry.toObject().value("message").toString(), line.value("error").toString());
        }
    }
    for (const auto& name : names) {
        EXPECT_TRUE(fs::is_regular_file(in / name)) << name;
    }
}
