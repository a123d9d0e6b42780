#include "IsolatedTest.hpp"

#include "config/IniConfig.hpp"
#include "config/Utils.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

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

TEST_F(IniConfigTest, WindowsLineEndsAndAByteOrderMarkAreNotSpecial)
{
    const auto ini = load("\xEF\xBB\xBF[First]\nx = 1\n[Second]\r\ny = 2\r\n");
    EXPECT_EQ(ini.getValue("\xEF\xBB\xBF[First]", "x", "-"), "-");
    EXPECT_EQ(ini.getValue("", "x", "-"), "1");       // the header behind the mark is not one
    EXPECT_EQ(ini.getValue("", "y", "-"), "2\r");     // "[Second]\r" is no header either
    EXPECT_FALSE(ini.hasSection("Second"));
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
