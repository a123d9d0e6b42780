#pragma once

#include <string_view>

// Names other programs give a file while they are still making it: a
// browser's or a download manager's partial download, an office suite's
// lock file. Such a file is not the user's document yet (it is renamed or
// removed when its program is done), so it is neither analysed nor moved.
class TransientFileNames {
public:
    static bool is_transient(std::string_view name);
};
