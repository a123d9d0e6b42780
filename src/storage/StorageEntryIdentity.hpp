#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>

// Which file-system object an entry or a folder is: its device and inode,
// the one thing a swap of names, a link or a copy of the same name, size
// and time cannot fake. Unknown (both 0) where nothing was recorded.
struct StorageEntryIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool known() const { return inode != 0; }
    bool operator==(const StorageEntryIdentity&) const = default;

    static StorageEntryIdentity of(const struct stat& status)
    {
        return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
    }
    // The folder or entry a path leads to now, links followed (the path as
    // the user gave it); unknown when there is none.
    static StorageEntryIdentity at_path(const std::string& path)
    {
        struct stat status{};
        return !path.empty() && ::stat(path.c_str(), &status) == 0 ? of(status) : StorageEntryIdentity{};
    }
    // "<device>:<inode>" in decimal, empty when unknown: the form kept in
    // plans and the history, exact for any value (a JSON number is not).
    std::string text() const
    {
        return known() ? std::to_string(device) + ":" + std::to_string(inode) : std::string();
    }
    // Unknown for anything but that form.
    static StorageEntryIdentity from_text(const std::string& text)
    {
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return {};
        const auto number = [](const std::string& digits) -> std::optional<std::uint64_t> {
            if (digits.empty() || digits.size() > 20) return std::nullopt;
            std::uint64_t value = 0;
            for (const char c : digits) {
                if (c < '0' || c > '9') return std::nullopt;
                const std::uint64_t next = value * 10 + static_cast<std::uint64_t>(c - '0');
                if (next / 10 != value) return std::nullopt;
                value = next;
            }
            return value;
        };
        const auto device = number(text.substr(0, colon));
        const auto inode = number(text.substr(colon + 1));
        if (!device || !inode) return {};
        return {*device, *inode};
    }
};

// What a move recorded of the objects it worked on: the entry as it stands
// at its destination, the folder it came from and the folder it went into.
// An undo takes back only that entry, from that folder, into that folder.
struct StorageMoveIdentity {
    StorageEntryIdentity entry;
    StorageEntryIdentity source_folder;
    StorageEntryIdentity destination_folder;

    bool operator==(const StorageMoveIdentity&) const = default;
};
