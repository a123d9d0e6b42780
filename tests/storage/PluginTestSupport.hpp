/*
 * Gives each test a plugin folder with a runnable program in it and reads back what that program
 * was asked. SetUp copies the program and writes a manifest naming it; a test then writes a
 * scenario, loads the manifest and lets the code under test start the program. Instructions and
 * the request log pass through files in the folder, so the tests need no other channel to the
 * process.
 */
#pragma once

#include "StorageTestSupport.hpp"
#include "storage/StoragePluginManifest.hpp"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace storage_test {

// A plugin folder holding a copy of the stand-in plugin program, its
// manifest and the scenario the program follows.
class PluginTest : public StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        plugin_dir_ = env().make_dir("plugin");
        fs::copy_file(TESSARY_FAKE_STORAGE_PLUGIN, plugin_dir_ / "fake_plugin");
        write_manifest("fake_plugin");
    }

    void write_manifest(const std::string& entry_point, const std::string& provider_ids = R"(["acme"])")
    {
        // Both arguments are pasted in unescaped: entry_point lands between quotes, while
        // provider_ids must already be a JSON array.
        write_file(plugin_dir_ / "manifest.json",
                   R"({"id":"acme_plugin","name":"Acme","version":"1.0","entry_point_kind":"external_process",)"
                   R"("entry_point":")" + entry_point + R"(","provider_ids":)" + provider_ids + "}");
    }

    void scenario(const std::string& json) { write_file(plugin_dir_ / "scenario.json", json); }

    StoragePluginManifest manifest() const
    {
        std::string error;
        auto loaded = load_storage_plugin_manifest_from_file(plugin_dir_ / "manifest.json", &error);
        EXPECT_TRUE(loaded.has_value()) << error;
        // EXPECT does not stop the test, so after a failed load the caller goes on with an empty
        // manifest.
        return loaded.value_or(StoragePluginManifest{});
    }

    // The requests the program received, oldest first.
    std::vector<QJsonObject> requests() const
    {
        // Without a log file the list is empty, which is how a test sees that nothing was asked.
        std::vector<QJsonObject> result;
        std::ifstream in(plugin_dir_ / "requests.jsonl");
        for (std::string line; std::getline(in, line);) {
            result.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
        }
        return result;
    }

    const fs::path& plugin_dir() const { return plugin_dir_; }

private:
    fs::path plugin_dir_;
};

} // namespace storage_test
