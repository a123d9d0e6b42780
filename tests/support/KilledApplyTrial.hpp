#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace tessary::test {

// The tree of one apply that a test kills: kFiles sources in in/, each
// going to out/Cat<i%10>/Sub<i%3>/ under its own name, an undo folder and a
// configuration folder of its own. Shared by the headless and the window
// kill tests, which check the same promise after every kill.
struct KilledApplyTrial {
    static constexpr int kFiles = 200;

    std::filesystem::path root;

    std::filesystem::path in() const { return root / "in"; }
    std::filesystem::path out() const { return root / "out"; }
    std::filesystem::path undo() const { return root / "undo"; }
    std::filesystem::path config() const { return root / "config"; }
    std::filesystem::path source(int i) const;
    std::filesystem::path destination(int i) const;
    static std::string content_of(int i);
    static std::string category_of(int i);
    static std::string subcategory_of(int i);

    // Writes the sources.
    void prepare_sources() const;

    // After a kill: every file exactly once, byte for byte; each moved one
    // listed in the newest undo plan; undoing that plan brings every file it
    // lists back. The problems found, one text each (empty: none); moved
    // receives the files found at their destination before the undo.
    std::vector<std::string> check_after_kill(std::set<int>& moved, const std::string& history_dir) const;
};

} // namespace tessary::test
