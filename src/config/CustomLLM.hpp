#pragma once

#include <string>

// A local GGUF model the user added, stored in config.ini under "LLM_" + id.
struct CustomLLM {
    std::string id;          // "llm_" + lower-case hex when generated
    std::string name;
    std::string description;
    std::string path;        // the GGUF model file
    std::string mmproj_path; // the vision projector; may be empty
};
