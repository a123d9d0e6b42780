/*
 * Converts a list of benchmark results to compact JSON text and back, and answers questions about
 * such a list: whether a result passed, whether two results describe the same pair, and which
 * results have not passed. Nothing here keeps state; the caller owns the list and hands it in.
 * Writing takes the entries as they are, while reading checks each one and skips those with
 * missing or out-of-range fields. The reader adds entries through the same merge that callers use,
 * so a list read back holds one entry per pair.
 */
#include "ui/benchmark/SuitabilityBenchmarkResult.hpp"

#include "config/JsonFields.hpp"
#include "config/TextConversions.hpp"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <utility>

namespace SuitabilityBenchmark {

namespace {

using text_conversions::from_utf8;
using json_fields::string_member;

// The match is exact, so "CPU" or an empty name is refused. deserialize_results drops entries with
// a backend not listed here, so a new backend has to be added or its results vanish on reading.
bool known_backend(const std::string& backend)
{
    return backend == "cpu" || backend == "cuda" || backend == "vulkan" || backend == "metal";
}

// A stored time: a finite number of zero or more; nothing otherwise.
bool read_seconds(const QJsonObject& object, const char* key, double& out)
{
    // A missing key or a value that is no number becomes -1 and fails the next check, instead of
    // passing for a time of 0.
    const double value = object.value(QLatin1String(key)).toDouble(-1);
    if (!std::isfinite(value) || value < 0) {
        return false;
    }
    out = value;
    return true;
}

} // namespace

bool passed(const Result& result)
{
    // These flags outrank the step results, which may stem from an earlier run: not_run with
    // image_success set is still not a pass.
    if (result.stopped || result.not_run) {
        return false;
    }
    if (result.visual) {
        return result.image_success;
    }
    return result.categorization_success && result.document_success;
}

bool same_pair(const Result& a, const Result& b)
{
    return a.model_key == b.model_key && a.backend == b.backend && a.visual == b.visual;
}

void merge_result(std::vector<Result>& results, Result result)
{
    for (Result& entry : results) {
        if (same_pair(entry, result)) {
            // The whole entry is replaced, so nothing of the old one survives. Returning here also
            // matters because result has been moved from and must not be appended.
            entry = std::move(result);
            return;
        }
    }
    results.push_back(std::move(result));
}

std::vector<Result> failed_pairs(const std::vector<Result>& results)
{
    std::vector<Result> failed;
    for (const Result& entry : results) {
        if (!passed(entry)) {
            failed.push_back(entry);
        }
    }
    return failed;
}

std::string serialize_results(const std::vector<Result>& results)
{
    QJsonArray array;
    for (const Result& r : results) {
        QJsonObject object;
        object.insert(QStringLiteral("modelKey"), from_utf8(r.model_key));
        object.insert(QStringLiteral("modelPath"), from_utf8(r.model_path));
        object.insert(QStringLiteral("visualId"), from_utf8(r.visual_id));
        object.insert(QStringLiteral("label"), from_utf8(r.label));
        object.insert(QStringLiteral("backend"), from_utf8(r.backend));
        object.insert(QStringLiteral("choice"), r.choice);
        object.insert(QStringLiteral("visual"), r.visual);
        object.insert(QStringLiteral("categorizationSuccess"), r.categorization_success);
        object.insert(QStringLiteral("documentSuccess"), r.document_success);
        object.insert(QStringLiteral("imageSuccess"), r.image_success);
        object.insert(QStringLiteral("categorizationSeconds"), r.categorization_seconds);
        object.insert(QStringLiteral("documentSeconds"), r.document_seconds);
        object.insert(QStringLiteral("imageSeconds"), r.image_seconds);
        object.insert(QStringLiteral("detail"), from_utf8(r.detail));
        object.insert(QStringLiteral("testedAt"), from_utf8(r.tested_at));
        // Only when set, so earlier lists read the same.
        if (r.stopped) object.insert(QStringLiteral("stopped"), true);
        if (r.not_run) object.insert(QStringLiteral("notRun"), true);
        array.append(object);
    }
    QJsonObject root;
    // deserialize_results accepts this number alone; with another one here it would return an
    // empty list.
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("results"), array);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::vector<Result> deserialize_results(const std::string& json)
{
    std::vector<Result> results;
    // Text that fails to parse gives a null document, whose object is empty; the version then
    // reads as 0 and the list stays empty.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(json.data(), static_cast<qsizetype>(json.size())));
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("version")).toInt(0) != 1) {
        return results;
    }
    const QJsonValue list = root.value(QStringLiteral("results"));
    if (!list.isArray()) {
        return results;
    }
    for (const QJsonValue& element : list.toArray()) {
        const QJsonObject object = element.toObject();
        Result r;
        r.model_key = string_member(object, "modelKey");
        r.model_path = string_member(object, "modelPath");
        r.visual_id = string_member(object, "visualId");
        r.label = string_member(object, "label");
        r.backend = string_member(object, "backend");
        r.choice = object.value(QStringLiteral("choice")).toInt(-1);
        if (r.model_key.empty() || r.model_path.empty() || r.label.empty() || r.choice < 0 || r.choice > 9 ||
            !known_backend(r.backend)) {
            continue;
        }
        r.visual = object.value(QStringLiteral("visual")).toBool(false);
        r.categorization_success = object.value(QStringLiteral("categorizationSuccess")).toBool(false);
        r.document_success = object.value(QStringLiteral("documentSuccess")).toBool(false);
        r.image_success = object.value(QStringLiteral("imageSuccess")).toBool(false);
        // All three times must be valid whatever the kind: a visual result without documentSeconds
        // is skipped too.
        if (!read_seconds(object, "categorizationSeconds", r.categorization_seconds) ||
            !read_seconds(object, "documentSeconds", r.document_seconds) ||
            !read_seconds(object, "imageSeconds", r.image_seconds)) {
            continue;
        }
        r.detail = string_member(object, "detail");
        r.tested_at = string_member(object, "testedAt");
        r.stopped = object.value(QStringLiteral("stopped")).toBool(false);
        r.not_run = object.value(QStringLiteral("notRun")).toBool(false);
        // For a repeated pair the later entry wins but takes the earlier place: A, B, A2 becomes
        // A2, B.
        merge_result(results, std::move(r));
    }
    return results;
}

} // namespace SuitabilityBenchmark
