#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <string>

class RemoteTransportError;

// What a user is told when a model server that cannot be reached ends a
// run: the server by its host (never more of its address), what failed in
// plain words, what to check, and how many files were analysed and kept in
// the cache before. The transfer's own text is for the log.
class ModelServerFailureText {
public:
    using Translate = std::function<QString(const char*)>;

    ModelServerFailureText() = delete;

    static std::string compose(const RemoteTransportError& error, std::size_t analyzed, std::size_t pending,
                               const Translate& translate);
};
