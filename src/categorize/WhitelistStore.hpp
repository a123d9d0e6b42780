#pragma once

#include "categorize/WhitelistEntry.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QSettings;
class Settings;

// All named whitelists, kept in "whitelists.ini" in the configuration
// directory (Qt's INI format), with two built-in ones ("Default" and
// "Documents") seeded into a new or older file. The active whitelist's lists
// are copied into the settings, from which categorization reads them.
//
// A file that exists but cannot be read or parsed is never overwritten by the
// store on its own: it is copied to "whitelists.ini.bak", the built-in lists
// are used in memory, and only an explicit save writes the file again. A
// file with some lists that cannot be taken as written is kept the same way,
// with its other lists loaded.
class WhitelistStore {
public:
    static constexpr std::int32_t kBuiltInSeedVersion = 4;
    static constexpr const char* kFileName = "whitelists.ini";
    static constexpr const char* kBackupSuffix = ".bak";
    static constexpr const char* kMetaGroup = "__meta__";
    // The most one list of the file may hold (its raw pieces, its bytes as
    // written). A whitelist with a longer list is not loaded: a hand-edited
    // line of millions of labels would otherwise stall every start.
    static constexpr std::size_t kMaxListEntries = 100000;
    static constexpr std::size_t kMaxListBytes = 4 * 1024 * 1024;

    explicit WhitelistStore(std::string config_dir);

    // Replaces the entries by the file's content, seeding and upgrading it.
    bool load();
    // Rewrites the file; false (and logged) when it could not be written in
    // full, in which case the file keeps its old content.
    bool save() const;
    void ensure_default_from_legacy(const std::vector<std::string>& categories,
                                    const std::vector<std::string>& subcategories);

    std::vector<std::string> list_names() const;
    std::optional<WhitelistEntry> get(const std::string& name) const;
    // False, and nothing stored, for a name that is empty, "__meta__", or
    // holds "/" or "\" (none of which survives as an INI group name), and
    // for a name that clashes with another stored one (clashing_name).
    bool set(const std::string& name, WhitelistEntry entry);
    // The stored name, other than name itself and except, that the file
    // cannot keep apart from name: INI section names differ only in letter
    // case on systems that read them without regard to it, and a user
    // cannot tell "default" from "Default" in the selector either.
    std::optional<std::string> clashing_name(const std::string& name, const std::string& except = {}) const;
    void remove(const std::string& name);

    void initialize_from_settings(Settings& settings);

    const std::string& default_name() const { return default_name_; }
    std::int32_t built_in_seed_version() const { return built_in_seed_version_; }
    const std::string& file_path() const { return file_path_; }
    // The last load found a file it could not read.
    bool file_unreadable() const { return file_unreadable_; }
    // The last load left out lists it could not take as written (a name
    // with "/" or "\\", text that is not UTF-8, a list beyond the cap); the
    // file is kept as it is, with a ".bak" copy, and the store does not save
    // on its own.
    bool lists_skipped() const { return lists_skipped_; }

    static bool is_valid_name(const std::string& name);
    // The commas that separate the entries of a list: "," and the ones
    // Chinese, Japanese and Arabic keyboards type ("，", "、", "،").
    static bool is_list_comma(char32_t c);
    static const std::vector<std::string>& built_in_categories();
    static const std::vector<std::string>& document_topics();
    static WhitelistEntry built_in_documents();

private:
    void write_entries(QSettings& settings) const;

    std::string file_path_;
    std::unordered_map<std::string, WhitelistEntry> entries_;
    std::string default_name_ = "Default";
    std::int32_t built_in_seed_version_ = 0;
    bool file_unreadable_ = false;
    bool lists_skipped_ = false;
    bool file_current_ = false; // the file holds exactly what the last load gave
};
