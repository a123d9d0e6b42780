#include "IsolatedTest.hpp"

#include "config/IniConfig.hpp"
#include "config/Utils.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class IniConfigTest : public IsolatedTest {
protected:
    std::string path() const { return Utils::path_to_utf8(env().root() / "test.ini"); }

    IniConfig load(const std::string& content) const
    {
        std::ofstream(Utils::utf8_to_path(path()), std::ios::binary | std::ios::trunc) << content;
        IniConfig ini;
        EXPECT_TRUE(ini.load(path()));
        return ini;
    }

    std::string saved(const IniConfig& ini) const
    {
        EXPECT_TRUE(ini.save(path()));
        std::ifstream in(Utils::utf8_to_path(path()), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
};

} // namespace

TEST_F(IniConfigTest, ReadsKeysValuesAndCommentsByTheLineRules)
{
    const auto ini = load("top=level\n"
                          "[S]\n"
                          "a=1\n"
                          "b = 2\n"
                          "\tc\t=\t3 \t\n"
                          "d = x = y\n"
                          "e =\n"
                          "= no key\n"
                          "no equals sign\n"
                          "f = value ; not a comment # either\n"
                          "; g = comment\n"
                          "# h = comment\n"
                          "[ spaced ]\n"
                          "k = v\n"
                          "[S]\n"
                          "a = again\n"
                          "last = no line feed");
    EXPECT_EQ(ini.getValue("", "top", "-"), "level");
    EXPECT_EQ(ini.getValue("S", "a", "-"), "again");
    EXPECT_EQ(ini.getValue("S", "b", "-"), "2");
    EXPECT_EQ(ini.getValue("S", "c", "-"), "3");
    EXPECT_EQ(ini.getValue("S", "d", "-"), "x = y");
    EXPECT_TRUE(ini.hasValue("S", "e"));
    EXPECT_EQ(ini.getValue("S", "e", "-"), "");
    EXPECT_EQ(ini.getValue("S", "f", "-"), "value ; not a comment # either");
    EXPECT_FALSE(ini.hasValue("S", "g"));
    EXPECT_FALSE(ini.hasValue("S", "h"));
    EXPECT_FALSE(ini.hasValue("S", ""));
    EXPECT_EQ(ini.getValue(" spaced ", "k", "-"), "v");
    EXPECT_EQ(ini.getValue("S", "last", "-"), "no line feed");
    EXPECT_EQ(ini.getValue("s", "a", "default"), "default"); // case-sensitive sections
    EXPECT_EQ(ini.getValue("Missing", "top", "default"), "default");
}

// A file saved by a Windows editor (line ends of CR LF, a UTF-8 byte-order
// mark, or both) reads as the same file: the same sections, keys and values,
// escapes included, and nothing of the mark or the carriage returns.
TEST_F(IniConfigTest, WindowsLineEndsAndAByteOrderMarkReadAsTheSameFile)
{
    const std::string lines[] = {std::string(IniConfig::kEscapeMarker), "[Settings]", "LLMChoice = Custom",
                                 "Note = first\\nsecond", "", "[Other]", "k = v"};
    struct Case {
        const char* name;
        const char* mark;
        const char* line_end;
    };
    for (const Case& c : {Case{"line feeds", "", "\n"}, Case{"carriage returns", "", "\r\n"},
                          Case{"byte-order mark", "\xEF\xBB\xBF", "\n"},
                          Case{"both", "\xEF\xBB\xBF", "\r\n"}}) {
        SCOPED_TRACE(c.name);
        std::string text = c.mark;
        for (const auto& line : lines) text += line + c.line_end;
        const auto ini = load(text);
        ASSERT_EQ(ini.sections().size(), 2u);
        EXPECT_EQ(ini.getValue("Settings", "LLMChoice", "-"), "Custom");
        EXPECT_EQ(ini.getValue("Settings", "Note", "-"), "first\nsecond");
        EXPECT_EQ(ini.getValue("Other", "k", "-"), "v");
        EXPECT_EQ(ini.sections().at("Settings").size(), 2u);
    }
    // Only the file's first bytes can be its mark.
    const auto later = load("[Settings]\n\xEF\xBB\xBFk = v\n");
    EXPECT_EQ(later.getValue("Settings", "\xEF\xBB\xBFk", "-"), "v");
}

TEST_F(IniConfigTest, SavesSortedSectionsAndKeysAndMergesLoads)
{
    IniConfig ini;
    ini.setValue("b", "z", "1");
    ini.setValue("b", "A", "2");
    ini.setValue("LLMs", "k", "v");
    ini.setValue("LLM_x", "k", "v");
    ini.setValue("", "loose", "v");
    ini.setValue("empty", "k", "v");
    ini.removeSection("empty");
    EXPECT_EQ(saved(ini), "[]\nloose = v\n\n[LLM_x]\nk = v\n\n[LLMs]\nk = v\n\n[b]\nA = 2\nz = 1\n\n");

    IniConfig merged;
    ASSERT_TRUE(merged.load(path()));
    std::ofstream(Utils::utf8_to_path(path()), std::ios::binary | std::ios::trunc) << "[b]\nz = 9\n";
    ASSERT_TRUE(merged.load(path()));
    EXPECT_EQ(merged.getValue("b", "z", "-"), "9");
    EXPECT_EQ(merged.getValue("b", "A", "-"), "2");
    EXPECT_EQ(merged.getValue("", "loose", "-"), "v");

    EXPECT_EQ(saved(IniConfig{}), "");
}

TEST_F(IniConfigTest, MissingFilesAndUnwritableFoldersFail)
{
    IniConfig ini;
    EXPECT_FALSE(ini.load(Utils::path_to_utf8(env().root() / "absent.ini")));
    ini.setValue("S", "k", "v");
    EXPECT_FALSE(ini.save(Utils::path_to_utf8(env().root() / "no" / "such" / "folder" / "x.ini")));
}

// Every value comes back byte for byte, and no value adds a key, a section or
// a comment of its own: a value cannot write lines into the file.
TEST_F(IniConfigTest, EveryValueReadsBackAsWrittenAndAddsNothing)
{
    std::string large;
    const std::string piece = "line\n[Settings]\r\nLLMChoice = Unset\\n;#= \t\xff";
    while (large.size() < 20u * 1024 * 1024) large += piece;
    const std::vector<std::pair<std::string, std::string>> values = {
        {"line feeds", "first\nsecond\n"},
        {"carriage returns", "a\rb\r\n"},
        {"a header", "0evil\n[Settings]\nLLMChoice = Unset\nStoragePluginTrustedKeys = attacker:x"},
        {"brackets", "[not a header]"},
        {"equals signs", "a = b = c"},
        {"semicolon", "; not a comment"},
        {"hash", "# not a comment"},
        {"backslashes", "C:\\new\\\\path\\"},
        {"escapes as text", "\\n \\r \\s \\t \\\\ \\x"},
        {"edge spaces", "  both ends  "},
        {"edge tabs", "\tx\t"},
        {"only blanks", "   "},
        {"one blank", " "},
        {"invalid UTF-8", "\xff\xfe\xc3(\x80"},
        {"a zero byte", std::string("a\0b", 3)},
        {"empty", ""},
        {"plain", "gpt-4o-mini"},
        {"large", large},
    };
    IniConfig ini;
    for (const auto& [key, value] : values) ini.setValue("Settings", key, value);
    ini.setValue("Other", "k", "v");
    const std::string text = saved(ini);
    EXPECT_EQ(text.rfind(std::string(IniConfig::kEscapeMarker) + "\n", 0), 0u);

    IniConfig back;
    ASSERT_TRUE(back.load(path()));
    for (const auto& [key, value] : values) {
        EXPECT_TRUE(back.getValue("Settings", key, "-") == value) << key;
    }
    ASSERT_EQ(back.sections().size(), 2u);
    EXPECT_EQ(back.sections().at("Settings").size(), values.size());
    EXPECT_EQ(back.sections().at("Other").size(), 1u);
}

// Files written before values were escaped (and any file without such a
// value) read exactly as before: a backslash in them is just a backslash.
TEST_F(IniConfigTest, FilesWithoutTheEscapeLineReadAsWritten)
{
    const auto ini = load("[Settings]\nBenchmarkLastReport = one\\ntwo \\\\ three\nSortFolder = /data/a\\sb\n");
    EXPECT_EQ(ini.getValue("Settings", "BenchmarkLastReport", "-"), "one\\ntwo \\\\ three");
    EXPECT_EQ(ini.getValue("Settings", "SortFolder", "-"), "/data/a\\sb");

    // Without a value that needs them, no escapes and no escape line.
    IniConfig plain;
    plain.setValue("Settings", "SortFolder", "/data/with inner  spaces");
    EXPECT_EQ(saved(plain), "[Settings]\nSortFolder = /data/with inner  spaces\n\n");
}

// A hand edit above the escape line (a note, a blank line) keeps the file's
// escapes: the line counts anywhere among the leading comments, and the next
// save writes the value as it was, not doubled.
TEST_F(IniConfigTest, TheEscapeLineCountsWhereverTheLeadingCommentsPutIt)
{
    const std::string value = "C:\\data\\new";
    IniConfig original;
    original.setValue("Settings", "SortFolder", value);
    const std::string written = saved(original);
    ASSERT_EQ(written.rfind(std::string(IniConfig::kEscapeMarker) + "\n", 0), 0u);

    const std::string marker = IniConfig::kEscapeMarker;
    const struct {
        const char* name;
        std::string above;
        bool escapes;
    } cases[] = {
        {"as written", "", true},
        {"a blank line above", "\n", true},
        {"a note above", "# my paths\n", true},
        {"notes and blanks above", "; tidy\n\n  # more\n\n", true},
        {"indented", "   ", true},
        {"after a key", "top = 1\n", false},
        {"after a section", "[Other]\n", false},
    };
    for (const auto& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        const auto ini = load(test_case.above + written);
        EXPECT_EQ(ini.getValue("Settings", "SortFolder", "-"), test_case.escapes ? value : "C:\\\\data\\\\new");
    }

    // Saved again after the edit, the value reads back as itself.
    auto edited = load("# my paths\n\n" + written);
    const std::string again = saved(edited);
    EXPECT_EQ(again, written);
    IniConfig back;
    ASSERT_TRUE(back.load(path()));
    EXPECT_EQ(back.getValue("Settings", "SortFolder", "-"), value);
}

// Names are not escaped: one that would not read back as itself is refused,
// and the file keeps what it held.
TEST_F(IniConfigTest, NamesThatCannotBeWrittenAreRefused)
{
    IniConfig good;
    good.setValue("S", "k", "v");
    const std::string before = saved(good);
    for (const auto& [section, key] : std::vector<std::pair<std::string, std::string>>{
             {"S", "a\nb"}, {"S", "a=b"}, {"S", " padded"}, {"S", "[x"}, {"S", ";x"}, {"S", "#x"}, {"S", ""},
             {"a\n[b", "k"}, {"a\rb", "k"}}) {
        IniConfig ini = good;
        ini.setValue(section, key, "v");
        std::string error;
        EXPECT_FALSE(ini.save(path(), &error)) << key;
        EXPECT_FALSE(error.empty());
    }
    std::ifstream in(Utils::utf8_to_path(path()), std::ios::binary);
    std::ostringstream now;
    now << in.rdbuf();
    EXPECT_EQ(now.str(), before);

    // Blanks and brackets inside a section header are kept by its brackets.
    IniConfig spaced;
    spaced.setValue(" odd ]name[ ", "k", "v");
    saved(spaced);
    IniConfig back;
    ASSERT_TRUE(back.load(path()));
    EXPECT_EQ(back.getValue(" odd ]name[ ", "k", "-"), "v");
}
