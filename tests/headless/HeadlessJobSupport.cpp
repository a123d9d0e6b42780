/*
 * Starts the program under test as a child process and prepares the settings it will read. The
 * choose_ functions load the stored settings, change the model or sorting choice and save them, so
 * they have to run before the child starts. The remaining helpers turn the child's output and its
 * JSON files into objects that a test can compare.
 */
#include "HeadlessJobSupport.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"

#include <QFile>
#include <QJsonDocument>

#include <json/json.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace tessary::test {

void start_tessary(QProcess& process, const QStringList& arguments)
{
    start_program(process, QStringLiteral(TESSARY_EXECUTABLE), arguments);
}

ProgramOutcome finish_tessary(QProcess& process)
{
    return finish_program(process, std::chrono::minutes(4));
}

ProgramOutcome run_tessary(const QStringList& arguments)
{
    QProcess process;
    start_tessary(process, arguments);
    return finish_tessary(process);
}

std::vector<QJsonObject> status_lines(const std::string& out)
{
    std::vector<QJsonObject> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        // A line that is not a JSON object still adds an empty object, so positions in the result
        // match the output lines and a bad line shows up as missing values.
        lines.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
    }
    return lines;
}

std::vector<std::string> progress_messages(const std::string& out)
{
    std::vector<std::string> messages;
    for (const auto& line : status_lines(out)) {
        if (line.value("status").toString() == "running") {
            messages.push_back(line.value("message").toString().toStdString());
        }
    }
    return messages;
}

QJsonObject read_json(const fs::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file and a file without a JSON object give the same empty result, so a test
        // sees both as absent values.
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

void choose_custom_endpoint(const std::string& base_url, const std::string& model)
{
    Settings settings;
    settings.load();
    CustomApiEndpoint endpoint;
    endpoint.name = "Scripted";
    endpoint.base_url = base_url;
    endpoint.model = model;
    const std::string id = settings.upsert_custom_api_endpoint(endpoint);
    settings.set_active_custom_api_id(id);
    // Storing the endpoint and making its id active is followed by this choice, which selects the
    // custom remote kind.
    settings.set_llm_choice(LLMChoice::Remote_Custom);
    settings.save();
}

void choose_custom_local_model(const fs::path& model_path)
{
    Settings settings;
    settings.load();
    CustomLLM llm;
    llm.name = "Tiny";
    llm.path = Utils::path_to_utf8(model_path);
    const std::string id = settings.upsert_custom_llm(llm);
    settings.set_active_custom_llm_id(id);
    settings.set_llm_choice(LLMChoice::Custom);
    settings.save();
}

void choose_sorting_mode(SortingMode mode)
{
    Settings settings;
    settings.load();
    settings.set_sorting_mode(mode);
    settings.save();
}

void choose_no_model()
{
    Settings settings;
    settings.load();
    settings.set_llm_choice(LLMChoice::Unset);
    settings.save();
}

} // namespace tessary::test
