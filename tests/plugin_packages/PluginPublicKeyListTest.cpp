#include "plugin_packages/PluginPublicKeyList.hpp"

#include "IsolatedTest.hpp"

#include <QByteArray>

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::string bytes_of(int length, char fill)
{
    return std::string(static_cast<std::size_t>(length), fill);
}

TEST(PluginPublicKeyListTest, ParsesEntriesInOrderAndSkipsBadOnes)
{
    // 0xfb bytes give "+" and "/" in Base64 and "-" and "_" in Base64url.
    const QByteArray first = QByteArray::fromStdString(bytes_of(32, '\xfb'));
    const QByteArray second = QByteArray::fromStdString(bytes_of(32, '\xff'));
    const std::string b64 = first.toBase64().toStdString();
    const std::string b64url = second.toBase64(QByteArray::Base64UrlEncoding).toStdString();
    ASSERT_NE(b64.find('+'), std::string::npos);
    ASSERT_NE(b64url.find('_'), std::string::npos);

    const auto keys = PluginPublicKeyList::parse("a:" + b64 + ";b:" + b64url);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].key_id, "a");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(keys[0].key.data()), 32), first);
    EXPECT_EQ(keys[1].key_id, "b");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(keys[1].key.data()), 32), second);

    const std::string short_key = QByteArray::fromStdString(bytes_of(31, 'k')).toBase64().toStdString();
    struct Case {
        std::string text;
        std::size_t count;
    };
    const Case cases[] = {
        {"no-colon" + b64, 0},
        {" :" + b64, 0},
        {"c: ", 0},
        {"d:" + short_key, 0},
        {"e:" + b64 + "!", 0},
        {" , ;e : " + b64 + " ,, no-colon ; f:" + short_key, 1},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PluginPublicKeyList::parse(c.text).size(), c.count);
    }
}

TEST(PluginPublicKeyListTest, NoKeyIsBuiltInByDefault)
{
    EXPECT_TRUE(default_folder_structure_plugin_public_keys().empty());
}

class ConfiguredKeysTest : public tessary::test::IsolatedTest {};

TEST_F(ConfiguredKeysTest, ReadsTheSettingsKey)
{
    const std::string b64 = QByteArray::fromStdString(bytes_of(32, 'k')).toBase64().toStdString();
    const auto config = env().make_dir("cfg") / "config.ini";
    EXPECT_TRUE(PluginPublicKeyList::configured_folder_structure_keys(config.string()).empty());
    std::ofstream(config) << "[Other]\nFolderStructurePluginTrustedKeys = x:" << b64
                          << "\n[Settings]\nFolderStructurePluginTrustedKeys = mine:" << b64 << "\n";
    const auto keys = PluginPublicKeyList::configured_folder_structure_keys(config.string());
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].key_id, "mine");
}

} // namespace
