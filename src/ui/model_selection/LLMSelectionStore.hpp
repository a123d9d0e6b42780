#pragma once

class LLMSelectionDialog;
class Settings;

// What an opener of the model selection keeps after the dialog was accepted.
class LLMSelectionStore {
public:
    // Copies the dialog's getters into the settings (in memory; the caller
    // saves): keys, models, choice, downloads flag, storage folder, visual
    // model, and the custom model or endpoint id only for the choice that
    // uses it. A runtime-pack button may have closed the dialog on an
    // incomplete choice (OpenAI without a key, a model not downloaded): then
    // only the storage folder and the downloads flag are taken, and the
    // stored choice, keys, ids and visual model stay as they were.
    static void store(const LLMSelectionDialog& dialog, Settings& settings);
};
