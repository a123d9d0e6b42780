#pragma once

#include "ChildProgram.hpp"
#include "HeadlessJobTest.hpp"
#include "IsolatedTest.hpp"
#include "ScriptedHttpServer.hpp"
#include "ScriptedModelEndpoint.hpp"

#include "config/SortingMode.hpp"

#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace tessary::test {

// Runs the program as a child with this process's environment.
ProgramOutcome run_tessary(const QStringList& arguments);
// Starts the program without waiting (for stop requests during a run).
void start_tessary(QProcess& process, const QStringList& arguments);
ProgramOutcome finish_tessary(QProcess& process);

std::vector<QJsonObject> status_lines(const std::string& out);
std::vector<std::string> progress_messages(const std::string& out);
QJsonObject read_json(const std::filesystem::path& path);

// The settings of the isolated configuration folder choose a model.
void choose_custom_endpoint(const std::string& base_url, const std::string& model = "scripted");
void choose_custom_local_model(const std::filesystem::path& model_path);
void choose_no_model();
void choose_sorting_mode(SortingMode mode);

} // namespace tessary::test
