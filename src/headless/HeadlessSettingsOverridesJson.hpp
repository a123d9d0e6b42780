#pragma once

#include "headless/HeadlessSettingsOverrides.hpp"

#include <QJsonObject>

#include <filesystem>
#include <string>
#include <string_view>

// Reads the per-job overrides file. A value of the wrong JSON type leaves its
// field unset; it never fails the read.
class HeadlessSettingsOverridesJson {
public:
    static HeadlessSettingsOverrides from_json(const QJsonObject& object);
    // Also: jobs of the older file-manager caller ("explorer-" ids) whose file
    // says nothing of the sorting mode sort into generated categories.
    static HeadlessSettingsOverrides from_json_for_job(const QJsonObject& object, std::string_view job_id);

    // Replaces *overrides with the file's content. On failure *overrides is
    // left alone and error (when given) says why: the file cannot be opened,
    // is not JSON, or its "destinationFolder" is not absolute, not a folder
    // or cannot be created (an empty one keeps the default destination).
    static bool read_file(const std::filesystem::path& file, std::string_view job_id,
                          HeadlessSettingsOverrides* overrides, std::string* error);
};
