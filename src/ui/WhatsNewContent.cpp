/*
 * Returns an empty string for each version and language asked for.
 */
#include "ui/WhatsNewContent.hpp"

namespace WhatsNewContent {

QString markdown_for_version(const QString&, Language) { return {}; }

} // namespace WhatsNewContent
