#pragma once

class QWidget;
class Settings;

// Every save of the settings that the window makes goes through here. A
// failed save is logged each time; the first one of the session is also
// shown in a box with the file's path and the reason, so settings that never
// reach the disk are not lost without a word (and a save that fails on every
// change does not bring a box each time).
class SettingsSaver {
public:
    static bool save(Settings& settings, QWidget* parent);
};
