#pragma once

#include "storage/one_drive/PathInspection.hpp"

#include <QString>

#include <optional>

namespace one_drive {

// The outcome of a folder creation or a move in a sync folder. Success is
// exactly an empty error code.
struct MacMutationResult {
    QString error_code;
    QString message;
    bool skipped = false;
    bool should_retry = false;
    // After a successful move: the moved item at its new place.
    std::optional<PathInspection> inspection;

    bool succeeded() const { return error_code.isEmpty(); }
};

} // namespace one_drive
