/*
 * Checks the verifier of folder-structure plugin packages by signing a small good package and
 * changing one thing at a time, either before the signature is made or on disk afterwards. The
 * main test is a table whose rows give both kinds of change and the exact error text, with an
 * empty text for a package that passes. Two further tests look at which key is used for a key id,
 * and at a signature made outside this program. A row works only in the order build, sign, change
 * on disk, verify.
 */
#include "plugin_packages/FolderStructurePluginPackageVerifier.hpp"

#include "IsolatedTest.hpp"
#include "PluginPackageBuilder.hpp"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using tessary::test::PluginPackageBuilder;
using tessary::test::TestSigningKey;
using Form = PluginPackageBuilder::SignatureForm;

namespace {

// These texts are compared in full and shared by several rows, so a reworded message in the
// verifier has to be reworded here too.
constexpr const char* kInvalidEntry = "Folder-structure plugin signature manifest contains an invalid file hash entry.";
constexpr const char* kUnsigned = "Folder-structure plugin contains an unsigned payload file.";
constexpr const char* kExecutable = "Folder-structure plugin packages cannot contain executable payload files.";

// The payload file and the digest in hand-written lists both come from this constant, so its text
// can change without making the two disagree.
const std::string kManifest = R"({"id": "p", "name": "P", "version": "1", "entry_point_kind": "folder_structure_profile"})";

// Replaces the "files" list of the signature manifest.
std::function<void(QJsonObject&)> listing(std::vector<std::pair<std::string, std::string>> entries)
{
    // The entries are captured by value because the builder runs this function after listing() has
    // returned and its parameter is gone.
    return [entries](QJsonObject& manifest) {
        QJsonArray files;
        for (const auto& [path, digest] : entries) {
            files.append(QJsonObject{{"path", QString::fromStdString(path)}, {"sha256", QString::fromStdString(digest)}});
        }
        // Inserting under a key that exists replaces its value, so the entries the builder wrote
        // itself disappear. Passing no entries leaves an empty list, not a missing one.
        manifest.insert("files", files);
    };
}

// Hashes the same bytes the tests package as manifest.json, so a list written by hand with this
// digest describes the real file.
std::string digest_of_manifest()
{
    return PluginPackageBuilder::sha256_hex(kManifest);
}

// Truncates first, so nothing of the old content remains behind a shorter one. The table writes
// "Guide" over "guide": the length stays 5 and only the hash can tell them apart.
void overwrite(const fs::path& file, const std::string& content)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

// One row of the table. A change made in build is covered by the signature, while a change made in
// after happens behind its back; the same edit can therefore lead to different errors depending on
// where it is placed.
struct Mutation {
    const char* name;
    std::function<void(PluginPackageBuilder&)> build;
    std::function<void(const fs::path& root)> after;  // changes on disk after signing
    const char* expected_error;                       // empty: passes
};

// GoogleTest makes a new fixture object for each test, so the tests share no key and no package
// folder.
class FolderStructurePluginPackageVerifierTest : public tessary::test::IsolatedTest {
protected:
    TestSigningKey key_{"key_id"};
};

// Each row starts from a package with just manifest.json, so the row's own change is the one
// reason for its result. The error text is compared as well as the verdict, which shows that a
// package was refused by the intended check and not by an earlier one.
TEST_F(FolderStructurePluginPackageVerifierTest, MutationsOfAGoodPackage)
{
    const std::string good = digest_of_manifest();
    std::string upper = good;
    // The cast to unsigned char is needed because toupper() is undefined for negative values, and
    // char may be signed.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Cuts the 64 digits into 10, 20 and 34 and puts blanks, a tab and line ends between them.
    // Without those characters it is the good digest again, which the "digest spaced" row expects
    // to pass.
    const std::string spaced = good.substr(0, 10) + " \t\n" + good.substr(10, 20) + "\r\n " + good.substr(30);
    // Functions that do nothing stand in for an absent step, since calling an empty std::function
    // would throw.
    const auto none = [](PluginPackageBuilder&) {};
    const auto on_disk_none = [](const fs::path&) {};
    const std::vector<Mutation> mutations = {
        {"good package", none, on_disk_none, ""},
        {"one byte of the signature manifest", none,
         [](const fs::path& root) {
             // Opening for reading and writing keeps the existing bytes; opening for writing alone
             // would empty the file and test something else.
             std::fstream file(root / "plugin-signature.json", std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(1);  // the line feed after "{": still the same JSON
             file.put(' ');
         },
         "Folder-structure plugin signature verification failed."},
        {"raw 64 bytes", [](auto& b) { b.signature_form(Form::Raw); }, on_disk_none, ""},
        {"raw 64 bytes and a line feed", [](auto& b) { b.signature_form(Form::RawWithLineFeed); }, on_disk_none, ""},
        {"Base64 and a line feed", [](auto& b) { b.signature_form(Form::Base64WithLineFeed); }, on_disk_none, ""},
        {"Base64url", [](auto& b) { b.signature_form(Form::Base64Url); }, on_disk_none, ""},
        {"63 bytes", [](auto& b) { b.signature_form(Form::Truncated); }, on_disk_none,
         "Folder-structure plugin signature is missing or invalid."},
        {"no signature file", none, [](const fs::path& root) { fs::remove(root / "plugin-signature.sig"); },
         "Folder-structure plugin signature is missing or invalid."},
        {"no signature manifest", none, [](const fs::path& root) { fs::remove(root / "plugin-signature.json"); },
         "Failed to read folder-structure plugin signature manifest."},
        {"algorithm with blanks and capitals",
         [](auto& b) { b.edit_signature_manifest([](QJsonObject& m) { m.insert("algorithm", " ED25519 "); }); },
         on_disk_none, ""},
        {"algorithm rsa", [](auto& b) { b.edit_signature_manifest([](QJsonObject& m) { m.insert("algorithm", "rsa"); }); },
         on_disk_none, "Folder-structure plugin signature manifest has unsupported metadata."},
        {"key id in other case",
         [](auto& b) { b.edit_signature_manifest([](QJsonObject& m) { m.insert("key_id", "KEY_ID"); }); },
         on_disk_none, "Folder-structure plugin was signed by an untrusted key."},
        {"digest upper-case", [&](auto& b) { b.edit_signature_manifest(listing({{"manifest.json", upper}})); },
         on_disk_none, ""},
        {"digest spaced", [&](auto& b) { b.edit_signature_manifest(listing({{"manifest.json", spaced}})); },
         on_disk_none, ""},
        {"digest of 63 digits",
         [&](auto& b) { b.edit_signature_manifest(listing({{"manifest.json", good.substr(1)}})); }, on_disk_none,
         kInvalidEntry},
        {"digest with a g",
         [&](auto& b) { b.edit_signature_manifest(listing({{"manifest.json", "g" + good.substr(1)}})); },
         on_disk_none, kInvalidEntry},
        {"./manifest.json then manifest.json",
         [&](auto& b) {
             // Both names mean the same file and the later entry decides. Sixty-four zeros have
             // the form of a digest, so the entry gets past the format check; here the good digest
             // comes second and replaces it.
             b.edit_signature_manifest(listing({{"./manifest.json", std::string(64, '0')}, {"manifest.json", good}}));
         },
         on_disk_none, ""},
        {"manifest.json then ./manifest.json",
         [&](auto& b) {
             // The same pair the other way round: now the wrong digest comes last, so the row ends
             // at the hash comparison and not at the entry check.
             b.edit_signature_manifest(listing({{"manifest.json", good}, {"./manifest.json", std::string(64, '0')}}));
         },
         on_disk_none, "Folder-structure plugin payload hash verification failed."},
        {"listed ../x", [&](auto& b) { b.list_entry("../x", good); }, on_disk_none, kInvalidEntry},
        {"listed /x", [&](auto& b) { b.list_entry("/x", good); }, on_disk_none, kInvalidEntry},
        {"listed empty path", [&](auto& b) { b.list_entry("", good); }, on_disk_none, kInvalidEntry},
        {"listed plugin-signature.sig", [&](auto& b) { b.list_entry("plugin-signature.sig", good); }, on_disk_none,
         "Folder-structure plugin signature cannot list signature files as payload."},
        {"listed tools/run.SH", [](auto& b) { b.add("tools/run.SH", "echo"); }, on_disk_none, kExecutable},
        {"unlisted tools/lib.py", [](auto& b) { b.add_unlisted("tools/lib.py", "x"); }, on_disk_none, kExecutable},
        {"unlisted docs/readme.txt", [](auto& b) { b.add_unlisted("docs/readme.txt", "x"); }, on_disk_none, kUnsigned},
        {"unlisted docs/plugin-signature.json", [](auto& b) { b.add_unlisted("docs/plugin-signature.json", "{}"); },
         on_disk_none, kUnsigned},
        {"a listed .sh", [](auto& b) { b.add(".sh", "not a script"); }, on_disk_none, ""},
        {"manifest not listed",
         [](auto& b) { b.add("other.txt", "x").edit_signature_manifest([](QJsonObject& m) {
             // manifest.json was added first, so its entry is the first in the list. other.txt
             // keeps the list from becoming empty, which would give the "contains no file hashes"
             // error instead. toArray() returns a copy, so the shortened list has to be inserted
             // again.
             QJsonArray files = m.value("files").toArray();
             files.removeFirst();
             m.insert("files", files);
         }); },
         on_disk_none, "Folder-structure plugin signature must cover manifest.json."},
        {"no file hashes", [](auto& b) { b.edit_signature_manifest(listing({})); }, on_disk_none,
         "Folder-structure plugin signature manifest contains no file hashes."},
        {"missing payload", [](auto& b) { b.add("docs/guide.txt", "guide"); },
         [](const fs::path& root) { fs::remove(root / "docs" / "guide.txt"); },
         "Folder-structure plugin signature references a missing payload file."},
        {"changed payload", [](auto& b) { b.add("docs/guide.txt", "guide"); },
         [](const fs::path& root) { overwrite(root / "docs" / "guide.txt", "Guide"); },
         "Folder-structure plugin payload hash verification failed."},
        {"an empty folder", none, [](const fs::path& root) { fs::create_directories(root / "empty" / "deeper"); }, ""},
        {"a link", [](auto& b) { b.add("docs/guide.txt", "guide"); },
         [](const fs::path& root) { fs::create_symlink("guide.txt", root / "docs" / "alias.txt"); },
         "Folder-structure plugin packages cannot contain symbolic links."},
        {"a link to a folder", none,
         [](const fs::path& root) { fs::create_directory_symlink("/etc", root / "etc"); },
         "Folder-structure plugin packages cannot contain symbolic links."},
    };
    // Folders are numbered because row names hold blanks and slashes. With its own folder, no row
    // sees files left by the one before.
    int index = 0;
    for (const auto& mutation : mutations) {
        // Adds the row's name to a failure message, as the expectations below are the same lines
        // for the whole table.
        SCOPED_TRACE(mutation.name);
        PluginPackageBuilder builder;
        builder.add("manifest.json", kManifest);
        // Runs after manifest.json was added and before signing, so the row can edit the list and
        // rely on that file coming first.
        mutation.build(builder);
        const fs::path root = env().make_dir("package-" + std::to_string(index++));
        builder.write_folder(root, key_);
        mutation.after(root);
        // A marker value shows whether the verifier wrote to the output: it must name the key on
        // success and leave the caller's string alone on failure.
        std::string signer = "untouched";
        std::string error;
        const bool passed = verify_folder_structure_plugin_package(root, {key_.public_key()}, &signer, &error);
        // The string starts out empty, so for a passing row this also checks that success writes
        // no error text.
        EXPECT_EQ(error, mutation.expected_error);
        EXPECT_EQ(passed, std::string(mutation.expected_error).empty());
        EXPECT_EQ(signer, passed ? "key_id" : "untouched");
    }
}

// The key is looked up by its id before the signature is checked. An empty key list has a message
// of its own that tells the user what to configure. The null signer in these calls shows that a
// caller may leave that output out.
TEST_F(FolderStructurePluginPackageVerifierTest, NoTrustedKeysOrAnotherKey)
{
    const fs::path root = env().make_dir("package");
    PluginPackageBuilder().add("manifest.json", kManifest).write_folder(root, key_);
    std::string error;
    EXPECT_FALSE(verify_folder_structure_plugin_package(root, {}, nullptr, &error));
    EXPECT_EQ(error, "No trusted folder-structure plugin signing keys are configured, so no plugin package can be "
                     "accepted. To trust a publisher, add its key to FolderStructurePluginTrustedKeys in the "
                     "[Settings] section of config.ini and start Tessary again.");

    // A key of the same id that did not sign the package.
    TestSigningKey impostor{"key_id"};
    EXPECT_FALSE(verify_folder_structure_plugin_package(root, {impostor.public_key()}, nullptr, &error));
    EXPECT_EQ(error, "Folder-structure plugin signature verification failed.");
    // The first key of that id decides.
    EXPECT_FALSE(verify_folder_structure_plugin_package(root, {impostor.public_key(), key_.public_key()}, nullptr,
                                                        &error));
    EXPECT_TRUE(verify_folder_structure_plugin_package(root, {key_.public_key(), impostor.public_key()}, nullptr,
                                                       &error));
}

// The signature is made by the openssl command, not by this program's code.
TEST_F(FolderStructurePluginPackageVerifierTest, AcceptsASignatureMadeByTheOpensslCommand)
{
    const fs::path dir = env().make_dir("openssl");
    const fs::path root = dir / "package";
    // The builder needs a key to write a package. This one supplies the key id and a first
    // signature, which the openssl command overwrites below.
    TestSigningKey placeholder{"openssl-key"};
    PluginPackageBuilder().add("manifest.json", kManifest).write_folder(root, placeholder);
    const std::string key_file = (dir / "key.pem").string();
    const std::string public_file = (dir / "public.der").string();
    const std::string quiet = " >/dev/null 2>&1";
    // Needs an openssl command on the path that knows Ed25519. The steps are assertions because
    // each later command reads a file made by an earlier one.
    ASSERT_EQ(std::system(("openssl genpkey -algorithm ed25519 -out '" + key_file + "'" + quiet).c_str()), 0);
    ASSERT_EQ(std::system(("openssl pkey -in '" + key_file + "' -pubout -outform DER -out '" + public_file + "'" + quiet)
                              .c_str()),
              0);
    // Ed25519 signs the message itself and not a digest of it, hence -rawin. The output is the raw
    // signature without Base64, and it replaces the builder's file under the same name.
    ASSERT_EQ(std::system(("openssl pkeyutl -sign -rawin -inkey '" + key_file + "' -in '"
                           + (root / "plugin-signature.json").string() + "' -out '"
                           + (root / "plugin-signature.sig").string() + "'" + quiet)
                              .c_str()),
              0);
    std::ifstream in(public_file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string der((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GE(der.size(), 32u);
    FolderStructurePluginPublicKey key;
    key.key_id = "openssl-key";
    // The DER form of an Ed25519 public key is a short header followed by the 32 key bytes, so the
    // last 32 bytes are the raw key. The size check above keeps end() - 32 inside the string.
    std::copy(der.end() - 32, der.end(), key.key.begin());
    std::string signer;
    std::string error;
    EXPECT_TRUE(verify_folder_structure_plugin_package(root, {key}, &signer, &error)) << error;
    EXPECT_EQ(signer, "openssl-key");
    // The placeholder has the right id, but its own signature is gone, so the check has to fail.
    // This proves that the signature on disk is the one from openssl.
    EXPECT_FALSE(verify_folder_structure_plugin_package(root, {placeholder.public_key()}, &signer, &error));
}

} // namespace
