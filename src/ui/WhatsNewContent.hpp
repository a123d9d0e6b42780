#pragma once

#include "config/Language.hpp"

#include <QString>

// The release notes shown once per new version. None are written yet.
namespace WhatsNewContent {

// Empty when there is no note for that version.
QString markdown_for_version(const QString& version, Language language);

} // namespace WhatsNewContent
