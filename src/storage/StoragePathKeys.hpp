#pragma once

#include <string_view>

// Whether one path lies in a folder, judged on the comparison keys a storage
// provider gives them (IStorageProvider::comparison_key), so that the cache
// and the undo agree on what a folder holds.
class StoragePathKeys {
public:
    // True when path_key lies strictly below folder_key: the folder's key,
    // ended by a separator, starts the path's and something follows. The
    // separator is "\" for a key written that way (a drive path with no "/"
    // in it), "/" otherwise; an empty folder key stands for the root.
    static bool lies_below(std::string_view path_key, std::string_view folder_key);
};
