#pragma once

#include <stdexcept>
#include <string>

// One item cannot be analysed by its content (an image that does not decode,
// a document without extractable text, malformed document XML). Callers go on
// without content evidence for that item; every other exception of an
// analyzer means the analysis itself failed.
class ContentAnalysisUnavailable : public std::runtime_error {
public:
    explicit ContentAnalysisUnavailable(const std::string& message) : std::runtime_error(message) {}
};
