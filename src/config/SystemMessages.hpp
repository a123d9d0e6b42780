#pragma once

#include <string>

// The few messages that follow the process locale (LANG, LANGUAGE) rather
// than the interface language: they come from the gettext catalogue of the
// domain that start-up binds. The catalogues are built from
// resources/locale/<lang>.po; xgettext finds the texts by the keyword
// system_message.
namespace SystemMessages {

inline constexpr const char* kDomain = "dev.quennet.Tessary";

// The translation of a message id in kDomain; the id itself without one.
std::string system_message(const char* message_id);

std::string invalid_directory_path();
std::string no_internet_connection();
std::string no_files_to_categorize();

} // namespace SystemMessages
