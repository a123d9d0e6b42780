#include "categorize/WhitelistStore.hpp"

#include "config/AtomicFileWriter.hpp"
#include "config/Logger.hpp"
#include "config/Settings.hpp"
#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "config/UnicodeText.hpp"
#include "config/Utils.hpp"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string_view>
#include <unordered_set>

namespace fs = std::filesystem;

namespace {

using text_conversions::to_utf8;
using text_conversions::from_utf8;

// A value as text. An unquoted value with commas reads as a list in Qt's
// INI notation; joined again it gives the text as written.
QString read_text(const QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QStringLiteral(", "));
    }
    return value.toString();
}

std::vector<std::string> split_csv(const QString& text)
{
    const bool by_semicolon = text.contains(QLatin1Char(';'));
    QString separated = text;
    if (!by_semicolon) {
        for (QChar& c : separated) {
            if (WhitelistStore::is_list_comma(c.unicode())) c = QLatin1Char(',');
        }
    }
    std::vector<std::string> items;
    for (const QString& piece : separated.split(by_semicolon ? QLatin1Char(';') : QLatin1Char(','))) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty()) {
            items.push_back(to_utf8(trimmed));
        }
    }
    return items;
}

QString join_csv(const std::vector<std::string>& items)
{
    QStringList list;
    for (const auto& item : items) {
        list.push_back(from_utf8(item));
    }
    return list.join(QStringLiteral(", "));
}

std::string migrated_name(const std::string& name)
{
    return TextEncoding::to_lower_ascii(name) == "music" ? std::string("Audio") : name;
}

bool migrate_legacy_category_names(std::vector<std::string>& list)
{
    std::vector<std::string> migrated;
    // A set of what is kept, since lists can hold tens of thousands of names.
    std::unordered_set<std::string_view> kept;
    migrated.reserve(list.size());
    kept.reserve(list.size());
    bool changed = false;
    for (const auto& name : list) {
        std::string candidate = migrated_name(name);
        if (candidate != name) {
            changed = true;
        }
        if (kept.contains(candidate)) {
            continue;
        }
        migrated.push_back(std::move(candidate));
        kept.insert(migrated.back());
    }
    if (changed) {
        list = std::move(migrated);
    }
    return changed;
}

bool migrate_legacy_category_keys(std::unordered_map<std::string, std::vector<std::string>>& map)
{
    // Most maps have nothing to rename; they are left alone without a copy.
    if (std::none_of(map.begin(), map.end(), [](const auto& item) { return migrated_name(item.first) != item.first; })) {
        return false;
    }
    bool changed = false;
    std::unordered_map<std::string, std::vector<std::string>> migrated;
    for (const auto& [key, items] : map) {
        const std::string new_key = migrated_name(key);
        if (new_key != key) {
            changed = true;
        }
        auto& target = migrated[new_key];
        for (const auto& item : items) {
            if (std::find(target.begin(), target.end(), item) == target.end()) {
                target.push_back(item);
            }
        }
    }
    if (changed) {
        map = std::move(migrated);
    }
    return changed;
}

void log_unreadable(const std::string& path, const std::string& backup, bool copied)
{
    if (auto logger = Logger::get_logger("core_logger")) {
        if (copied) {
            logger->warn("Could not read whitelist file '{}'; it is kept unchanged and copied to '{}'", path, backup);
        } else {
            logger->warn("Could not read whitelist file '{}'; it is kept unchanged (no copy could be made)", path);
        }
    }
}

// The group name QSettings makes of a section header's text: "\\" stands for
// "/", "%XX" and "%UXXXX" for one character.
QString unescaped_section_name(const QString& raw)
{
    QString result;
    for (qsizetype i = 0; i < raw.size();) {
        const QChar ch = raw.at(i);
        if (ch == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != QLatin1Char('%') || i + 1 >= raw.size()) {
            result += ch;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        qsizetype digits = 2;
        if (raw.at(first) == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code = first + digits <= raw.size() ? raw.mid(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            result += ch;
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

// A whitelist name for the log: invalid bytes shown as "\xNN".
std::string printable_name(std::string_view raw)
{
    std::string out;
    for (std::size_t i = 0; i < raw.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(raw[i]);
        if (lead >= 0xC0) length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (lead < 0x80 || (i + length <= raw.size() && UnicodeText::decode_strict(raw.substr(i, length)))) {
            out.append(raw.substr(i, length));
            i += length;
            continue;
        }
        static const char* const kHex = "0123456789ABCDEF";
        out += "\\x";
        out += kHex[lead >> 4];
        out += kHex[lead & 0x0F];
        ++i;
    }
    return out;
}

// A list beyond the cap, as the scan found it.
struct OversizedList {
    std::string whitelist;
    std::string key;
    std::size_t entries = 0;
    std::size_t bytes = 0;
};

// What the scan of the file as written found, before QSettings reads it.
struct FileScan {
    std::unordered_set<std::string> accepted; // group names of the sections that load
    std::vector<std::string> rejected; // sections QSettings cannot give back as written
    std::vector<OversizedList> oversized;
    // With oversized lists: the file without their sections, for QSettings
    // to read instead, so a list of millions of labels is never parsed.
    QByteArray without_oversized;
    // Some text without a single section header: not a whitelist file at
    // all (QSettings reads any bytes without an error, as no groups).
    bool not_a_whitelist_file = false;
};

// Pieces of a list text as split_csv cuts it, empty ones included: an upper
// bound of its entries, found without splitting.
std::size_t raw_entry_count(std::string_view value)
{
    if (value.find(';') != std::string_view::npos) {
        return 1 + static_cast<std::size_t>(std::count(value.begin(), value.end(), ';'));
    }
    std::size_t count = 1 + static_cast<std::size_t>(std::count(value.begin(), value.end(), ','));
    for (const std::string_view comma : {std::string_view("\xEF\xBC\x8C"), std::string_view("\xE3\x80\x81"),
                                         std::string_view("\xD8\x8C")}) {
        for (std::size_t at = value.find(comma); at != std::string_view::npos; at = value.find(comma, at + 1)) {
            ++count;
        }
    }
    return count;
}

// The sections of the file as written, checked before QSettings reads it:
// QSettings takes "/" in a group name for nesting and decodes invalid UTF-8
// into replacement characters, so such a list cannot come back as the user
// wrote it. Each such section is named in `rejected`. A section with a list
// beyond the cap (entries or bytes) is named in `oversized`. `accepted`
// holds the group names of the others.
FileScan scan_file(const std::string& path)
{
    FileScan scan;
    QFile file(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    if (!file.open(QIODevice::ReadOnly)) return scan;
    const QByteArray bytes = file.readAll();
    const std::string_view all(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::string_view text = all;
    struct Section {
        std::string raw;
        std::size_t begin = 0; // offset of its header line
        std::size_t end = 0; // offset after its last line
        bool valid_text = true;
        std::vector<OversizedList> oversized;
    };
    std::vector<Section> sections;
    while (!text.empty()) {
        const std::size_t offset = all.size() - text.size();
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string_view::npos && line[first] == '[') {
            const std::size_t close = line.rfind(']');
            if (close != std::string_view::npos && close > first) {
                sections.push_back({std::string(line.substr(first + 1, close - first - 1)), offset, offset, true, {}});
            }
        }
        if (sections.empty()) continue;
        Section& section = sections.back();
        section.end = all.size() - text.size();
        const std::size_t equals = line.find('=');
        if (first != std::string_view::npos && line[first] != '[' && line[first] != ';' && line[first] != '#'
            && equals != std::string_view::npos) {
            const std::string_view value = line.substr(equals + 1);
            const std::size_t entries = raw_entry_count(value);
            if (entries > WhitelistStore::kMaxListEntries || value.size() > WhitelistStore::kMaxListBytes) {
                std::string_view key = line.substr(first, equals - first);
                while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
                section.oversized.push_back({{}, std::string(key), entries, value.size()});
                continue; // a list this long is not decoded either
            }
        }
        if (section.valid_text && !UnicodeText::decode_strict(line)) {
            section.valid_text = false;
        }
    }
    scan.not_a_whitelist_file = sections.empty() && all.find_first_not_of(" \t\r\n") != std::string_view::npos;
    std::unordered_set<std::string> oversized_names;
    for (Section& section : sections) {
        const auto raw = UnicodeText::decode_strict(section.raw);
        const std::string name = raw ? to_utf8(unescaped_section_name(*raw)) : std::string();
        if (name == WhitelistStore::kMetaGroup) continue;
        if (!section.oversized.empty()) {
            oversized_names.insert(section.raw);
            for (OversizedList& list : section.oversized) {
                list.whitelist = raw ? name : printable_name(section.raw);
                scan.oversized.push_back(std::move(list));
            }
        } else if (raw && section.valid_text && WhitelistStore::is_valid_name(name)) {
            scan.accepted.insert(name);
        } else if (raw && name != section.raw) {
            scan.rejected.push_back("\"" + name + "\" (written [" + section.raw + "])");
        } else {
            scan.rejected.push_back("\"" + printable_name(section.raw) + "\"");
        }
    }
    if (oversized_names.empty()) return scan;
    // QSettings merges sections of one name, so every section of that name
    // stays out.
    std::size_t kept_from = 0;
    for (const Section& section : sections) {
        if (!oversized_names.contains(section.raw)) continue;
        scan.without_oversized.append(bytes.constData() + kept_from, static_cast<qsizetype>(section.begin - kept_from));
        kept_from = section.end;
    }
    scan.without_oversized.append(bytes.constData() + kept_from, static_cast<qsizetype>(all.size() - kept_from));
    for (const std::string& raw : oversized_names) {
        const auto decoded = UnicodeText::decode_strict(raw);
        if (decoded) scan.accepted.erase(to_utf8(unescaped_section_name(*decoded)));
    }
    return scan;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const auto& name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

} // namespace

bool WhitelistStore::is_list_comma(char32_t c)
{
    return c == U',' || c == U'\uFF0C' || c == U'\u3001' || c == U'\u060C';
}

WhitelistStore::WhitelistStore(std::string config_dir) : file_path_(std::move(config_dir) + "/" + kFileName) {}

const std::vector<std::string>& WhitelistStore::built_in_categories()
{
    static const std::vector<std::string> categories = {
        "Archives", "Backups",  "Books",       "Configs",          "Data Exports",  "Development",
        "Documents", "Drivers", "Ebooks",      "Firmware",         "Guides",        "Images",
        "Installers", "Licenses", "Manuals",   "Audio",            "Operating Systems", "Presentations",
        "Software", "Spreadsheets", "System",  "Temporary",        "Videos",
    };
    return categories;
}

const std::vector<std::string>& WhitelistStore::document_topics()
{
    static const std::vector<std::string> topics = {
        "Invoices", "Receipts", "Taxes",  "Contracts",     "Reports",      "Statements",
        "Letters",  "Forms",    "Certificates", "Policies", "Manuals",     "Notes",
        "Presentations", "Spreadsheets", "Legal", "Insurance", "Banking",
    };
    return topics;
}

WhitelistEntry WhitelistStore::built_in_documents()
{
    WhitelistEntry entry;
    entry.categories = {"Documents"};
    entry.subcategories_by_category["Documents"] = document_topics();
    return entry;
}

bool WhitelistStore::is_valid_name(const std::string& name)
{
    return !name.empty() && name != kMetaGroup && name.find('/') == std::string::npos
        && name.find('\\') == std::string::npos;
}

bool WhitelistStore::load()
{
    entries_.clear();
    file_unreadable_ = false;
    lists_skipped_ = false;
    file_current_ = false;
    const QString path = from_utf8(file_path_);
    const std::string backup = file_path_ + kBackupSuffix;
    const QString backup_path = from_utf8(backup);
    FileScan scan = scan_file(file_path_);
    // With lists beyond the cap, QSettings reads a copy without them.
    QTemporaryFile trimmed_copy;
    QString read_path = path;
    if (!scan.oversized.empty() && trimmed_copy.open()) {
        trimmed_copy.write(scan.without_oversized);
        trimmed_copy.close();
        read_path = trimmed_copy.fileName();
    }
    scan.without_oversized.clear();
    QSettings settings(read_path, QSettings::IniFormat);
    // A copy that could not be made leaves only the whole file, which is not
    // read: that would parse the oversized lists after all.
    const bool copy_missing = !scan.oversized.empty() && read_path == path;
    if ((settings.status() != QSettings::NoError || copy_missing || scan.not_a_whitelist_file)
        && QFileInfo::exists(path)) {
        // Keep the user's file as it is, with a copy beside it, and work from
        // the built-in lists until someone saves on purpose.
        file_unreadable_ = true;
        QFile::remove(backup_path);
        log_unreadable(file_path_, backup, QFile::copy(path, backup_path));
        built_in_seed_version_ = 0;
        ensure_default_from_legacy({}, {});
        return true;
    }

    const std::unordered_set<std::string>& accepted = scan.accepted;
    if (!scan.rejected.empty() || !scan.oversized.empty()) {
        // The valid lists load; the file stays as the user wrote it, with a
        // copy beside it, since a save could not write the others back.
        lists_skipped_ = true;
        QFile::remove(backup_path);
        const bool copied = QFile::copy(path, backup_path);
        const std::string kept = copied ? " and copied to '" + backup + "'" : std::string();
        if (auto logger = Logger::get_logger("core_logger")) {
            if (!scan.rejected.empty()) {
                logger->warn("Whitelist file '{}' holds lists that were not loaded (a name with \"/\" or \"\\\", or "
                             "text that is not UTF-8): {}; the file is kept unchanged{}",
                             file_path_, joined(scan.rejected), kept);
            }
            for (const OversizedList& list : scan.oversized) {
                logger->warn("Whitelist \"{}\" in '{}' was not loaded: its list \"{}\" holds {} entries in {} bytes, "
                             "beyond the cap of {} entries or {} bytes; the file is kept unchanged{}",
                             list.whitelist, file_path_, list.key, list.entries, list.bytes, kMaxListEntries,
                             kMaxListBytes, kept);
            }
        }
    }

    built_in_seed_version_ = settings.value(QStringLiteral("__meta__/BuiltInSeedVersion"), 0).toInt();
    bool needs_saving = built_in_seed_version_ < kBuiltInSeedVersion;

    const QStringList groups = settings.childGroups();
    for (const QString& group : groups) {
        const std::string name = to_utf8(group);
        if (!is_valid_name(name) || (QFileInfo::exists(path) && !accepted.contains(name))) {
            continue;
        }
        settings.beginGroup(group);
        WhitelistEntry entry;
        entry.categories = split_csv(read_text(settings, QStringLiteral("Categories")));
        entry.subcategories = split_csv(read_text(settings, QStringLiteral("Subcategories")));
        const int size = settings.beginReadArray(QStringLiteral("SubcategoriesByCategory"));
        for (int i = 0; i < size; ++i) {
            settings.setArrayIndex(i);
            const QString category = settings.value(QStringLiteral("Category")).toString().trimmed();
            if (category.isEmpty()) {
                continue;
            }
            auto items = split_csv(read_text(settings, QStringLiteral("Subcategories")));
            if (!items.empty()) {
                entry.subcategories_by_category[to_utf8(category)] = std::move(items);
            }
        }
        settings.endArray();
        settings.endGroup();

        const bool renamed = migrate_legacy_category_names(entry.categories);
        const bool renamed_keys = migrate_legacy_category_keys(entry.subcategories_by_category);
        if (!entry.categories.empty() || !entry.subcategories.empty() || !entry.subcategories_by_category.empty()) {
            entries_[name] = std::move(entry);
        }
        if (renamed || renamed_keys) {
            needs_saving = true;
        }
    }

    if (entries_.empty()) {
        ensure_default_from_legacy({}, {});
        if (!lists_skipped_) file_current_ = save();
        return true;
    }

    if (built_in_seed_version_ <= 3) {
        const auto documents = entries_.find("Documents");
        if (documents == entries_.end()) {
            entries_["Documents"] = built_in_documents();
        } else if (documents->second.subcategories.empty() && documents->second.subcategories_by_category.empty()
                   && documents->second.categories == document_topics()) {
            documents->second = built_in_documents();
        }
    }
    if (needs_saving && !lists_skipped_) {
        file_current_ = save();
    } else {
        file_current_ = !needs_saving;
    }
    return true;
}

bool WhitelistStore::save() const
{
    const auto fail = [this](const std::string& reason) {
        if (auto logger = Logger::get_logger("core_logger")) {
            logger->error("Could not save whitelists to '{}': {}", file_path_, reason);
        }
        return false;
    };
    // Qt writes INI files through QSaveFile, whose commit() reports success
    // after a write failed on a full disk, and an empty file then replaces
    // the old one. So QSettings writes a scratch copy beside the file; the
    // copy is read back under a name QSettings has never seen (its cache
    // would answer from memory), must hold every key with its value, and
    // only then do its bytes replace the file through the checked writer.
    const QFileInfo target(from_utf8(file_path_));
    QString scratch;
    {
        QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/.whitelists.ini.XXXXXX"));
        reserve.setAutoRemove(false);
        if (!reserve.open()) return fail(to_utf8(reserve.errorString()));
        scratch = reserve.fileName();
    }
    const QString check = scratch + QStringLiteral(".check");
    const auto cleanup = qScopeGuard([&] {
        QFile::remove(scratch);
        QFile::remove(check);
    });

    std::map<QString, QString> expected;
    {
        QSettings settings(scratch, QSettings::IniFormat);
        write_entries(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError) return fail("the scratch copy could not be written");
        for (const QString& key : settings.allKeys()) expected[key] = settings.value(key).toString();
    }
    if (!QFile::rename(scratch, check)) return fail("the scratch copy could not be renamed");
    {
        QSettings written(check, QSettings::IniFormat);
        const QStringList keys = written.allKeys();
        bool complete = written.status() == QSettings::NoError && static_cast<std::size_t>(keys.size()) == expected.size();
        for (const QString& key : keys) {
            if (!complete) break;
            const auto found = expected.find(key);
            complete = found != expected.end() && found->second == written.value(key).toString();
        }
        if (!complete) return fail("the scratch copy is incomplete (the disk may be full)");
    }
    QFile copy(check);
    if (!copy.open(QIODevice::ReadOnly)) return fail(to_utf8(copy.errorString()));
    const QByteArray bytes = copy.readAll();
    copy.close();

    const fs::path path = Utils::utf8_to_path(file_path_);
    std::error_code code;
    const auto previous_time = fs::last_write_time(path, code);
    const bool had_previous = !code;
    std::string reason;
    if (!AtomicFileWriter::write(path, bytes, &reason)) return fail(reason);
    // QSettings trusts its cache of a file whose size and modification time
    // (to the millisecond) are unchanged; a replacement within the same
    // millisecond gets a later time, so the next load reads it.
    if (had_previous) {
        const auto written_time = fs::last_write_time(path, code);
        if (!code && written_time <= previous_time + std::chrono::milliseconds(1)) {
            fs::last_write_time(path, previous_time + std::chrono::milliseconds(2), code);
        }
    }
    return true;
}

void WhitelistStore::write_entries(QSettings& settings) const
{
    settings.beginGroup(QString::fromLatin1(kMetaGroup));
    settings.setValue(QStringLiteral("BuiltInSeedVersion"), kBuiltInSeedVersion);
    settings.endGroup();
    for (const auto& [name, entry] : entries_) {
        settings.beginGroup(from_utf8(name));
        settings.setValue(QStringLiteral("Categories"), join_csv(entry.categories));
        settings.setValue(QStringLiteral("Subcategories"), join_csv(entry.subcategories));
        std::vector<std::string> keys;
        for (const auto& [category, items] : entry.subcategories_by_category) {
            if (!category.empty() && !items.empty()) {
                keys.push_back(category);
            }
        }
        std::sort(keys.begin(), keys.end());
        settings.beginWriteArray(QStringLiteral("SubcategoriesByCategory"), static_cast<int>(keys.size()));
        for (std::size_t i = 0; i < keys.size(); ++i) {
            settings.setArrayIndex(static_cast<int>(i));
            settings.setValue(QStringLiteral("Category"), from_utf8(keys[i]));
            settings.setValue(QStringLiteral("Subcategories"),
                              join_csv(entry.subcategories_by_category.at(keys[i])));
        }
        settings.endArray();
        settings.endGroup();
    }
}

void WhitelistStore::ensure_default_from_legacy(const std::vector<std::string>& categories,
                                                const std::vector<std::string>& subcategories)
{
    if (!entries_.empty()) {
        return;
    }
    WhitelistEntry entry;
    entry.categories = categories.empty() ? built_in_categories() : categories;
    migrate_legacy_category_names(entry.categories);
    entry.subcategories = subcategories;
    entries_[default_name_] = std::move(entry);
    entries_["Documents"] = built_in_documents();
}

std::vector<std::string> WhitelistStore::list_names() const
{
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) {
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<WhitelistEntry> WhitelistStore::get(const std::string& name) const
{
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::string> WhitelistStore::clashing_name(const std::string& name, const std::string& except) const
{
    const QString wanted = from_utf8(name);
    for (const auto& [stored, entry] : entries_) {
        if (stored == name || stored == except) continue;
        if (QString::compare(from_utf8(stored), wanted, Qt::CaseInsensitive) == 0) return stored;
    }
    return std::nullopt;
}

bool WhitelistStore::set(const std::string& name, WhitelistEntry entry)
{
    if (!is_valid_name(name) || clashing_name(name)) {
        return false;
    }
    entries_[name] = std::move(entry);
    return true;
}

void WhitelistStore::remove(const std::string& name)
{
    entries_.erase(name);
}

void WhitelistStore::initialize_from_settings(Settings& settings)
{
    load();
    ensure_default_from_legacy(settings.get_allowed_categories(), settings.get_allowed_subcategories());
    // The file already holds what was loaded (load saved what it seeded or
    // migrated): rewriting lists of many thousand labels on every start
    // would only cost time.
    if (!file_unreadable_ && !lists_skipped_ && !file_current_) {
        save();
    }
    if (settings.get_active_whitelist().empty()) {
        settings.set_active_whitelist(default_name_);
    }
    if (const auto active = get(settings.get_active_whitelist())) {
        settings.set_allowed_categories(active->categories);
        settings.set_allowed_subcategories(active->subcategories);
        settings.set_allowed_subcategories_by_category(active->subcategories_by_category);
    }
}
