#include "storage/StoragePathKeys.hpp"

bool StoragePathKeys::lies_below(std::string_view path_key, std::string_view folder_key)
{
    const bool backslashes =
        folder_key.find('\\') != std::string_view::npos && folder_key.find('/') == std::string_view::npos;
    const char separator = backslashes ? '\\' : '/';
    const bool ended = !folder_key.empty() && folder_key.back() == separator;
    const std::size_t prefix = folder_key.size() + (ended ? 0 : 1);
    return path_key.size() > prefix && path_key.starts_with(folder_key) && path_key[prefix - 1] == separator;
}
