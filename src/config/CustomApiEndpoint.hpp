#pragma once

#include <string>

// An OpenAI-compatible endpoint the user added, stored in config.ini under
// "CustomApi_" + id.
struct CustomApiEndpoint {
    std::string id; // "api_" + lower-case hex when generated
    std::string name;
    std::string description;
    std::string base_url;
    std::string api_key; // may be empty
    std::string model;
    bool image_analysis_enabled = false;
};
