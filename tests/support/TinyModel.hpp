#pragma once

#include <filesystem>

namespace tessary::test {

// The tiny GGUF test model, written on first use into a temporary folder that
// lives until the test process ends. Answers without a grammar are noise of
// printable ASCII; with a grammar they are well-formed.
class TinyModel {
public:
    enum class ChatTemplate { Without, With };

    static std::filesystem::path path(ChatTemplate chat_template = ChatTemplate::With);
    // The tiny multimodal projector that goes with the tiny model: a small
    // image encoder with an MLP projector to the model's width, random
    // weights, written once per process like the model.
    static std::filesystem::path projector_path();
    // Folder of the llama.cpp runtime pack built by scripts/install-deps.sh.
    static std::filesystem::path pack_dir();
};

} // namespace tessary::test
