#pragma once

#include <QString>

namespace one_drive {

// Whether a folder lies inside a File Provider domain of a sync client.
struct SyncRootDetection {
    bool matched = false;
    // A well-formed domain identifier was found on the way up.
    bool file_provider_domain = false;
    // That identifier belongs to another File Provider.
    bool other_provider = false;
    int confidence = 0;
    QString detection_source;
    QString display_name;
    QString message;
};

} // namespace one_drive
