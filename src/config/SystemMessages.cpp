/*
 * Each message function hands its English text to system_message as a literal, and dgettext looks
 * it up anew on every call, so no result is kept here.
 */
#include "config/SystemMessages.hpp"

#include <libintl.h>

namespace SystemMessages {

std::string system_message(const char* message_id) { return dgettext(kDomain, message_id); }

std::string invalid_directory_path() { return system_message("Invalid directory path."); }

std::string no_internet_connection()
{
    return system_message("No internet connection. Please check your network and try again.");
}

std::string no_files_to_categorize() { return system_message("There are no files or directories to categorize."); }

} // namespace SystemMessages
