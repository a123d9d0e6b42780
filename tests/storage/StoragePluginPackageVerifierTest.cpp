/*
 * Builds small plugin packages, signs them with a test key, alters them or withholds the key, and
 * checks that verification gives the expected result and exact message. A row's build step changes
 * the package before signing and its after step changes the folder afterwards, which separates a
 * badly made package from a tampered one. The built-in bundle fixture goes further: it zips the
 * signed folder, extracts it, verifies the extracted copy and then applies the payload rule for
 * bundles. Path normalisation is tested separately, on plain strings.
 */
#include "PluginPackageBuilder.hpp"
#include "StorageTestSupport.hpp"
#include "storage/StoragePluginArchiveExtractor.hpp"
#include "storage/StoragePluginPackageVerifier.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using namespace storage_test;
using tessary::test::PluginPackageBuilder;
using tessary::test::TestSigningKey;

const char* kManifest = R"({"id":"acme","name":"Acme","version":"1.0.0","entry_point_kind":"external_process",)"
                        R"("entry_point":"bin/provider","provider_ids":["acme"]})";

// One package variant and its expected outcome. Both functions may be null, in which case the test
// skips that step and the standard three-file package stays as it was.
struct VerifyRow {
    const char* name;
    std::function<void(PluginPackageBuilder&)> build;
    std::function<void(const fs::path& root)> after; // changes on disk after signing
    const char* error;                               // empty: verifies
    // False leaves the key list empty, so the verifier has nothing to compare the signer with.
    bool trust_key = true;
};

class StorageVerifyTest : public StorageTest, public ::testing::WithParamInterface<VerifyRow> {};

TEST_P(StorageVerifyTest, ChecksThePackage)
{
    const TestSigningKey key("storage-test-key");
    PluginPackageBuilder builder;
    // The standard files go in before the row's build step runs, so a row amends this package and
    // has to replace the builder when it wants a different listing for one of these files.
    builder.add("manifest.json", kManifest).add_with_mode("bin/provider", "#!/bin/sh\n", 0755).add("share/z.json", "{}");
    if (GetParam().build) GetParam().build(builder);
    const fs::path root = env().make_dir("package");
    // Signing happens here. Whatever build changed is covered by the signature; whatever after
    // changes is not.
    builder.write_folder(root, key);
    if (GetParam().after) GetParam().after(root);

    std::vector<StoragePluginPackagePublicKey> keys;
    if (GetParam().trust_key) keys.push_back(key.public_key());
    if (!*GetParam().error && !GetParam().trust_key) keys.clear();
    StoragePluginPackageVerification verification;
    // A marker value shows what the verifier does with its output: a refusal must leave it in
    // place, while a success must replace it and not merely add to it.
    verification.signed_paths = {"stale"};
    std::string error;
    const bool ok = verify_storage_plugin_package(root, keys, &verification, &error);
    if (*GetParam().error) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(error, GetParam().error);
        EXPECT_EQ(verification.signed_paths, std::set<std::string>{"stale"});
    } else {
        ASSERT_TRUE(ok) << error;
        EXPECT_EQ(verification.signer_key_id, "storage-test-key");
        // Exact set equality proves two things: "stale" is gone, and the signature's own files are
        // not reported among the signed paths.
        EXPECT_EQ(verification.signed_paths, (std::set<std::string>{"bin/provider", "manifest.json", "share/z.json"}));
        EXPECT_EQ(verification.manifest_bytes, kManifest);
    }
}

// Several rows break more than one rule, so their messages also fix the order of checks.
// "bin\tool" and the link share/etc are both unlisted, yet the unsafe path is reported and not the
// unsigned file. The two listing rows use 64 hex digits, the length of a SHA-256, so the path is
// what gets refused. The row name becomes part of the test name, so it must be unique and use only
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Rows, StorageVerifyTest,
    ::testing::Values(
        VerifyRow{"Good", nullptr, nullptr, ""},
        VerifyRow{"DotSlashCountsAsThePath",
                  [](PluginPackageBuilder& b) {
                      // Starts afresh because the standard builder already lists manifest.json;
                      // adding "./manifest.json" to that one would name the same file twice.
                      b = PluginPackageBuilder();
                      // The file is written without a listing, then listed by hand with its true
                      // hash under the "./" spelling. The test still expects "manifest.json" in
                      // signed_paths, so the listed path must be normalised before it is matched.
                      b.add_unlisted("manifest.json", kManifest)
                          .add_with_mode("bin/provider", "#!/bin/sh\n", 0755)
                          .add("share/z.json", "{}")
                          .list_entry("./manifest.json", PluginPackageBuilder::sha256_hex(kManifest));
                  },
                  nullptr, ""},
        VerifyRow{"ManifestListedTwice",
                  [](PluginPackageBuilder& b) {
                      // The hash is the correct one, so the repetition alone causes the refusal,
                      // even though both entries agree.
                      b.list_entry("manifest.json", PluginPackageBuilder::sha256_hex(kManifest));
                  },
                  nullptr, "Storage plugin signature manifest contains duplicate file entries."},
        VerifyRow{"BackslashListing",
                  [](PluginPackageBuilder& b) { b.list_entry("bin\\provider", std::string(64, 'a')); }, nullptr,
                  "Storage plugin signature manifest contains an invalid file hash entry."},
        VerifyRow{"TrailingSlashListing", [](PluginPackageBuilder& b) { b.list_entry("bin/", std::string(64, 'a')); },
                  nullptr, "Storage plugin signature manifest contains an invalid file hash entry."},
        VerifyRow{"PresentFileWithBackslash",
                  [](PluginPackageBuilder& b) { b.add_unlisted("bin\\tool", "x"); }, nullptr,
                  "Storage plugin package contains an unsafe payload path."},
        VerifyRow{"SymbolicLinkToAListedFile", nullptr,
                  [](const fs::path& root) {
                      // The path stays listed and signed, but a link now stands there. The
                      // expected message is about the path and not the hash, so a link is refused
                      // before its target's content counts.
                      fs::remove(root / "share/z.json");
                      fs::create_symlink("/etc/hostname", root / "share/z.json");
                  },
                  "Storage plugin package contains an unsafe payload path."},
        VerifyRow{"LinkToAFolder", nullptr,
                  [](const fs::path& root) { fs::create_directory_symlink("/etc", root / "share/etc"); },
                  "Storage plugin package contains an unsafe payload path."},
        VerifyRow{"UnknownKeyBeforeHashing",
                  [](PluginPackageBuilder& b) {
                      // The edit is made before signing, and the after step then deletes a listed
                      // file. Getting the untrusted-key message shows that the key id is looked up
                      // before the missing payload is noticed.
                      b.edit_signature_manifest([](QJsonObject& m) { m.insert("key_id", "someone-else"); });
                  },
                  [](const fs::path& root) { fs::remove(root / "share/z.json"); },
                  "Storage plugin package was signed by an untrusted key."},
        VerifyRow{"UnsignedExtraFile", nullptr, [](const fs::path& root) { write_file(root / "extra.txt", "x"); },
                  "Storage plugin package contains an unsigned payload file."},
        VerifyRow{"EditedProgram", nullptr, [](const fs::path& root) { write_file(root / "bin/provider", "edited"); },
                  "Storage plugin payload hash verification failed."},
        VerifyRow{"NoKey", nullptr, nullptr, "No trusted storage plugin signing keys are configured.", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoragePackagePathTest, StricterThanTheFolderStructureRule)
{
    using StoragePluginPackagePaths::safe_relative_package_path;
    // Accepted spellings come back in one normal form: "./" is dropped, "a/../b" shrinks to "b"
    // and a doubled slash becomes one.
    EXPECT_EQ(safe_relative_package_path("./manifest.json"), "manifest.json");
    EXPECT_EQ(safe_relative_package_path("a/../b"), "b");
    EXPECT_EQ(safe_relative_package_path("bin//tool"), "bin/tool");
    // A ".." is fine while it stays inside the package, so "a/../b" passes but "a/../.." climbs
    // out and is refused. Backslashes, a trailing slash, absolute paths and paths that name
    // nothing are refused too.
    for (const char* refused : {"a\\b.json", "a/", "../b", "/etc/x", ".", "", "a/../.."}) {
        EXPECT_FALSE(safe_relative_package_path(refused)) << refused;
    }
}

class BuiltinPayloadTest : public StorageTest {
protected:
    // A signed built-in bundle, extracted as an install extracts it.
    bool validate(const std::string& tag, const std::function<void(PluginPackageBuilder&)>& build,
                  const std::string& add_folder, std::string* error)
    {
        // The error pointer must not be null, because a failed verification prints the text it
        // points to. The tag names the source folder, the archive and the output folder, so calls
        // within one test use different tags.
        const TestSigningKey key;
        PluginPackageBuilder builder;
        builder.add("manifest.json", R"({"id":"cloud_storage_compat","name":"C","version":"2.0.0",)"
                                     R"("entry_point_kind":"builtin_bundle","entry_point":"cloud_storage_compat_bundle"})");
        if (build) build(builder);
        const fs::path root = env().make_dir(tag);
        builder.write_folder(root, key);
        // The folder is added after signing and holds no file, so it has no entry in the signature
        // listing.
        if (!add_folder.empty()) fs::create_directories(root / add_folder);
        const fs::path archive = env().root() / (tag + ".tsryplugin");
        tessary::test::zip_folder(root, archive);
        const auto extraction = StoragePluginArchiveExtractor::extract_archive(archive, env().make_dir(tag + "-out"));
        EXPECT_TRUE(extraction.ok()) << extraction.error;
        StoragePluginPackageVerification verification;
        // Verification has to succeed before the payload rule is tried; otherwise a refusal could
        // come from a bad signature and not from the extra content.
        EXPECT_TRUE(verify_storage_plugin_package(extraction.manifest_path.parent_path(), {key.public_key()},
                                                  &verification, error))
            << *error;
        return validate_builtin_payload(extraction, verification, error);
    }
};

TEST_F(BuiltinPayloadTest, OnlyManifestAndSignature)
{
    std::string error;
    // An empty folder carries no payload, so it is tolerated.
    EXPECT_TRUE(validate("folder", nullptr, "docs", &error)) << error;
    // readme.txt is added before signing, so it is listed and verifies. The refusal therefore
    // comes from the bundle rule alone.
    EXPECT_FALSE(validate("file", [](PluginPackageBuilder& b) { b.add("docs/readme.txt", "hello"); }, "", &error));
    EXPECT_EQ(error, "A declarative storage package can contain only its manifest and signature.");
}

} // namespace
