/*
 * Backs plugin tests with a loopback server that lists packages at /catalog and hands out the
 * archives written under the profile. A test writes an archive, describes it with entry_for,
 * publishes that with serve and then makes a manager. The handlers run beside the test, so the
 * state they share is atomic or guarded by the mutex.
 */
#pragma once

#include "IsolatedTest.hpp"
#include "PluginPackageBuilder.hpp"
#include "ScriptedHttpServer.hpp"
#include "config/Utils.hpp"
#include "folder_structures/FolderStructurePluginManager.hpp"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace tessary::test {

// A profile with a folder-structure plugin manager that trusts the key
// "test-key", and a catalog served on loopback. The catalog variable is
// always set: to blanks (no catalog) until serve() points it at the server,
// so no test ever reaches the built-in address.
class FolderStructurePluginFixture : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        env().set("TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_URL", "   ");
        auto& http = server_.server();
        http.Get("/catalog", [this](const httplib::Request&, httplib::Response& response) {
            ++catalog_requests_;
            arrived_ = true;
            // Keeps the reply back while hold_ is set, for at most 400 x 25 ms = 10 seconds. The
            // wait comes before the lock, so serve() can still change the answer meanwhile.
            for (int i = 0; i < 400 && hold_.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
            std::lock_guard lock(mutex_);
            response.status = catalog_status_;
            response.set_content(catalog_, "application/json");
        });
        http.Get(R"(/packages/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            std::ifstream in(env().root() / "archives" / request.matches[1].str(), std::ios::binary);
            response.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "application/zip");
        });
        server_.start();
    }

    void TearDown() override
    {
        // Cleared before the stop, so that a handler in the hold loop finishes within about 25 ms
        // instead of sitting out its 10 seconds.
        hold_ = false;
        server_.stop();
        IsolatedTest::TearDown();
    }

    // Points the catalog variable at the server (before a manager is made).
    void serve(const std::string& catalog, int status = 200)
    {
        {
            std::lock_guard lock(mutex_);
            catalog_ = catalog;
            catalog_status_ = status;
        }
        env().set("TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_URL", catalog_url());
    }
    std::string catalog_url() const { return server_.base_url() + "/catalog"; }

    template <typename Manager = FolderStructurePluginManager>
    std::shared_ptr<Manager> make_manager() const
    {
        return std::make_shared<Manager>(Utils::path_to_utf8(env().config_dir()), std::vector{key_.public_key()});
    }

    std::filesystem::path archive(const std::string& version = "1.0.0", const std::string& id = "johnny_decimal_support",
                                  const std::string& name = "Johnny.Decimal Support",
                                  const TestSigningKey* key = nullptr) const
    {
        // Gives johnny_decimal_support-1.0.0.tsryplugin by default, in the folder the /packages
        // handler reads. Another key signs the package with one that make_manager does not list.
        const auto path = env().make_dir("archives") / (id + "-" + version + ".tsryplugin");
        PluginPackageBuilder::folder_structure_plugin(id, version, name).write_archive(path, key ? *key : key_);
        return path;
    }

    // A catalog entry whose package is the archive on the server.
    std::string entry_for(const std::filesystem::path& archive_file, const std::string& id, const std::string& name,
                          const std::string& version) const
    {
        // The hash is of the file as it is now, so rewriting the archive afterwards makes the
        // entry stale. The values go into the JSON unescaped and must hold no quotes or
        // backslashes.
        std::ifstream in(archive_file, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        return R"({"id": ")" + id + R"(", "name": ")" + name + R"(", "version": ")" + version
               + R"(", "description": "From the catalog.", "package_download_url": ")" + server_.base_url()
               + "/packages/" + archive_file.filename().string() + R"(", "package_sha256": ")"
               + PluginPackageBuilder::sha256_hex(bytes) + "\"}";
    }

    TestSigningKey key_{"test-key"};
    // The handlers use the fields below, which are destroyed before the server, so TearDown has to
    // stop it first.
    ScriptedHttpServer server_;
    std::mutex mutex_;
    std::string catalog_ = "[]";
    int catalog_status_ = 200;
    std::atomic<bool> hold_{false};
    std::atomic<bool> arrived_{false};
    std::atomic<int> catalog_requests_{0};
};

} // namespace tessary::test
