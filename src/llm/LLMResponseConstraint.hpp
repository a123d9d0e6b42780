#pragma once

#include <string>

// A JSON Schema (compact JSON text) that the answer of a constrained request
// must satisfy. Clients treat it as opaque text.
struct LLMResponseConstraint {
    std::string json_schema;
};
