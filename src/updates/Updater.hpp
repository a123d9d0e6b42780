#pragma once

class Settings;

// The background update check. Not built yet: begin() starts nothing, so no
// outcome is ever posted.
class Updater {
public:
    Updater(Settings& settings, bool development_mode);

    void begin();

private:
    Settings& settings_;
    bool development_mode_;
};
