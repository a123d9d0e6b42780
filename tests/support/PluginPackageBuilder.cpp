/*
 * Makes signed plugin packages for tests, as a folder or zipped, with a key generated on the spot.
 * The builder's calls only record files, listing entries and edits; nothing reaches the disk until
 * write_folder turns the record into payload files, a JSON listing of digests and a signature over
 * that listing's exact bytes. write_archive runs write_folder into a scratch folder and hands the
 * result to zip_folder, which carries the file modes over. Apart from that path,
 * write_zip_with_zero_entry streams a huge entry through a libzip callback, so its zeros are never
 * held in memory whole.
 */
#include "PluginPackageBuilder.hpp"

#include <QJsonArray>
#include <QJsonDocument>

#include <openssl/evp.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <sys/stat.h>
#include <stdexcept>

namespace fs = std::filesystem;

namespace tessary::test {

TestSigningKey::TestSigningKey(std::string key_id) : key_id_(std::move(key_id))
{
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    // EVP_PKEY_CTX_free accepts null, so one branch serves both a missing context and a failed key
    // generation.
    if (!context || EVP_PKEY_keygen_init(context) != 1 || EVP_PKEY_keygen(context, &key_) != 1) {
        EVP_PKEY_CTX_free(context);
        throw std::runtime_error("cannot make a test Ed25519 key");
    }
    EVP_PKEY_CTX_free(context);
}

TestSigningKey::~TestSigningKey()
{
    EVP_PKEY_free(key_);
}

FolderStructurePluginPublicKey TestSigningKey::public_key() const
{
    FolderStructurePluginPublicKey result;
    result.key_id = key_id_;
    // The length goes in as the room in the buffer and comes back as the bytes written; a raw
    // Ed25519 public key takes 32.
    std::size_t length = result.key.size();
    EVP_PKEY_get_raw_public_key(key_, result.key.data(), &length);
    return result;
}

std::string TestSigningKey::public_key_base64() const
{
    const auto key = public_key();
    // 32 raw bytes become 44 base64 characters, the last one a padding "=".
    return QByteArray(reinterpret_cast<const char*>(key.key.data()), 32).toBase64().toStdString();
}

std::string TestSigningKey::key_list_entry() const
{
    return key_id_ + ":" + public_key_base64();
}

QByteArray TestSigningKey::sign(const QByteArray& message) const
{
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    unsigned char signature[64];
    std::size_t length = sizeof signature;
    // Ed25519 does its own hashing, so the digest type must stay null and the message must be
    // signed in one EVP_DigestSign call; OpenSSL has no update and final steps for it. The result
    // is 64 bytes, the size of the buffer.
    const bool ok = EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key_) == 1
                    && EVP_DigestSign(context, signature, &length,
                                      reinterpret_cast<const unsigned char*>(message.constData()),
                                      static_cast<std::size_t>(message.size()))
                           == 1;
    EVP_MD_CTX_free(context);
    if (!ok) throw std::runtime_error("cannot sign with the test key");
    return QByteArray(reinterpret_cast<const char*>(signature), static_cast<qsizetype>(length));
}

namespace {

// State of one zero_source. The offset never passes the size, so the subtraction in the read step
// cannot wrap around.
struct ZeroSource {
    std::uint64_t size = 0;
    std::uint64_t offset = 0;
};

// libzip calls this for each step of reading an entry, with a meaning of data and length that
// depends on the command.
zip_int64_t zero_source(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* source = static_cast<ZeroSource*>(state);
    switch (command) {
    // Opening rewinds, so a source that is opened again yields its full size once more.
    case ZIP_SOURCE_OPEN: source->offset = 0; return 0;
    case ZIP_SOURCE_READ: {
        const std::uint64_t left = source->size - source->offset;
        // The last read is cut to what is left and the next returns 0, which libzip takes as the
        // end: a size of 10 read in blocks of 8 gives 8, 2, 0.
        const std::uint64_t count = std::min<std::uint64_t>(left, length);
        std::memset(data, 0, count);
        source->offset += count;
        return static_cast<zip_int64_t>(count);
    }
    case ZIP_SOURCE_CLOSE: return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        // Only fields flagged in valid count for libzip, so the size and its flag must be set
        // together.
        stat->size = source->size;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: return 2 * sizeof(int);
    // The source owns its state, and this is the one place that deletes it.
    case ZIP_SOURCE_FREE: delete source; return 0;
    case ZIP_SOURCE_SUPPORTS:
        // Must name the commands handled above; seeking is left out, so libzip reads the entry
        // from front to back. The -1 ends the argument list.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default: return -1;
    }
}

} // namespace

void write_zip_with_zero_entry(const fs::path& archive, const std::string& name, std::uint64_t size)
{
    // The archive is first written with its small manifest alone and then opened again to take the
    // large entry. 0100644 is a regular file with rw-r--r--.
    write_zip(archive, {{"manifest.json", "{}", ZIP_OPSYS_UNIX, 0100644}});
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), 0, &error);
    if (!zip) throw std::runtime_error("cannot reopen test archive");
    // The state lives on the heap because libzip reads the source later, when the archive is
    // closed.
    zip_source_t* source = zip_source_function(zip, &zero_source, new ZeroSource{size, 0});
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error("cannot add the zero entry");
    // bzip2 packs a gigabyte of zeros into a few KB; deflate needs about 1 MB.
    if (zip_compression_method_supported(ZIP_CM_BZIP2, 1)) {
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_BZIP2, 9);
    } else {
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    // Here the zeros are pulled through zero_source, compressed and written; the calls above only
    // queued that work.
    if (zip_close(zip) != 0) throw std::runtime_error("cannot write test archive");
}

void zip_folder(const fs::path& root, const fs::path& archive)
{
    std::vector<ZipEntry> entries;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        const std::string name = item.path().lexically_relative(root).generic_string();
        if (item.is_directory()) {
            // The trailing slash marks a folder entry in a zip. Folders get the fixed mode 040755,
            // whatever they have on disk.
            entries.push_back({name + "/", {}, ZIP_OPSYS_UNIX, 040755});
        } else {
            std::ifstream in(item.path(), std::ios::binary);
            struct stat info {};
            ::lstat(item.path().c_str(), &info);
            // 0100000 marks a regular file and 07777 keeps the setuid, setgid and sticky bits as
            // well: a file with 04755 is stored as 0104755.
            const zip_uint32_t mode = 0100000 | (static_cast<zip_uint32_t>(info.st_mode) & 07777);
            entries.push_back({name, std::string(std::istreambuf_iterator<char>(in), {}), ZIP_OPSYS_UNIX, mode});
        }
    }
    write_zip(archive, entries);
}

PluginPackageBuilder& PluginPackageBuilder::add(const std::string& path, const std::string& content)
{
    files_.push_back({path, content, true});
    return *this;
}

PluginPackageBuilder& PluginPackageBuilder::add_with_mode(const std::string& path, const std::string& content,
                                                         unsigned mode)
{
    files_.push_back({path, content, true, mode});
    return *this;
}

// The file is written like the others but gets no listing entry, so the signature does not cover
// it.
PluginPackageBuilder& PluginPackageBuilder::add_unlisted(const std::string& path, const std::string& content)
{
    files_.push_back({path, content, false});
    return *this;
}

// The digest is taken as given, and no file is written for the path.
PluginPackageBuilder& PluginPackageBuilder::list_entry(const std::string& path, const std::string& sha256)
{
    extra_listing_.emplace_back(path, sha256);
    return *this;
}

// Edits run in the order added, after the listing is filled and before signing, so an edited
// manifest still carries a matching signature.
PluginPackageBuilder& PluginPackageBuilder::edit_signature_manifest(std::function<void(QJsonObject&)> edit)
{
    edits_.push_back(std::move(edit));
    return *this;
}

PluginPackageBuilder& PluginPackageBuilder::signature_form(SignatureForm form)
{
    form_ = form;
    return *this;
}

std::string PluginPackageBuilder::sha256_hex(const std::string& content)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(content.data(), content.size(), digest, &length, EVP_sha256(), nullptr);
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(length)).toHex().toStdString();
}

// Files already in root stay there unless a recorded path overwrites them. A path added twice is
// listed twice, while the later content ends up on disk.
QByteArray PluginPackageBuilder::write_folder(const fs::path& root, const TestSigningKey& key) const
{
    fs::create_directories(root);
    QJsonArray listing;
    for (const auto& file : files_) {
        const fs::path target = root / file.path;
        fs::create_directories(target.parent_path());
        // The unnamed stream closes at the end of this statement, so the content is out before the
        // mode is set. chmod sets the exact mode, which file creation would have narrowed by the
        // umask.
        std::ofstream(target, std::ios::binary) << file.content;
        ::chmod(target.c_str(), file.mode);
        if (file.listed) {
            listing.append(QJsonObject{{"path", QString::fromStdString(file.path)},
                                       {"sha256", QString::fromStdString(sha256_hex(file.content))}});
        }
    }
    for (const auto& [path, digest] : extra_listing_) {
        listing.append(QJsonObject{{"path", QString::fromStdString(path)}, {"sha256", QString::fromStdString(digest)}});
    }
    QJsonObject manifest{{"algorithm", "ed25519"}, {"key_id", QString::fromStdString(key.key_id())}, {"files", listing}};
    for (const auto& edit : edits_) edit(manifest);
    QByteArray bytes = QJsonDocument(manifest).toJson(QJsonDocument::Indented);
    QByteArray signature = key.sign(bytes);
    // A raw signature beside a line feed must not itself start or end with a
    // blank byte, or trimming would eat it; re-sign a varied text then.
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    // Ed25519 gives the same signature for the same text, so only a changed text can help. Each
    // round replaces "comment" with the next number. Six byte values count as blank, so about one
    // signature in twenty needs another round.
    for (int round = 0; form_ == SignatureForm::RawWithLineFeed && (blank(signature.front()) || blank(signature.back()));
         ++round) {
        manifest.insert("comment", QString::number(round));
        bytes = QJsonDocument(manifest).toJson(QJsonDocument::Indented);
        signature = key.sign(bytes);
    }
    std::ofstream(root / "plugin-signature.json", std::ios::binary) << bytes.toStdString();
    QByteArray written;
    switch (form_) {
    case SignatureForm::Raw: written = signature; break;
    case SignatureForm::RawWithLineFeed: written = signature + "\n"; break;
    case SignatureForm::Base64WithLineFeed: written = signature.toBase64() + "\n"; break;
    case SignatureForm::Base64Url:
        // The URL alphabet without padding makes 86 characters of the 64 bytes, where plain base64
        // makes 88.
        written = signature.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        break;
    // One byte short of a full 64-byte signature.
    case SignatureForm::Truncated: written = signature.left(63); break;
    }
    std::ofstream(root / "plugin-signature.sig", std::ios::binary) << written.toStdString();
    return bytes;
}

void PluginPackageBuilder::write_archive(const fs::path& archive, const TestSigningKey& key) const
{
    // For "out/plugin.zip" this is "out/plugin.zip.contents". It is cleared first, or files left
    // from an earlier run would be zipped too.
    const fs::path scratch = archive.parent_path() / (archive.filename().string() + ".contents");
    fs::remove_all(scratch);
    write_folder(scratch, key);
    zip_folder(scratch, archive);
    fs::remove_all(scratch);
}

// The three values go into the JSON text as they are, so a quote or backslash in them must come
// already escaped. The builder is returned by value and can take more files before it is written.
PluginPackageBuilder PluginPackageBuilder::folder_structure_plugin(const std::string& id, const std::string& version,
                                                                  const std::string& name)
{
    PluginPackageBuilder builder;
    builder.add("manifest.json", R"({
  "id": ")" + id + R"(",
  "name": ")" + name + R"(",
  "description": "Keeps a Johnny.Decimal archive in order.",
  "version": ")" + version + R"(",
  "entry_point_kind": "folder_structure_profile",
  "profile_paths": ["profiles/johnny_decimal.json"],
  "platforms": ["linux", "macos"]
})");
    // This path must match the one in the manifest's "profile_paths".
    builder.add("profiles/johnny_decimal.json", R"({
  "id": "johnny_decimal",
  "name": "Johnny.Decimal",
  "description": "Areas, categories and ids.",
  "structure_kind": "johnny_decimal",
  "detectors": ["johnny_decimal_like"],
  "initial_directories": ["10-19 Administration", "10-19 Administration/11 Finance"],
  "prompt_guidance": ["Keep every file inside its numbered category.", "Prefer an existing AC.ID folder."],
  "new_folder_guidance": "Number new categories inside their area."
})");
    return builder;
}

} // namespace tessary::test
