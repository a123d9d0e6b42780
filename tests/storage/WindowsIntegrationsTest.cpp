/*
 * Pins down the fallback behaviour where Windows integration is absent: status queries give
 * neutral values, actions fail with one shared message, and no path counts as a network location.
 */
#include "storage/ExplorerExtensionManager.hpp"
#include "storage/WindowsNetworkLocations.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WindowsIntegrationsTest, ExplorerExtensionIsUnavailable)
{
    const ExplorerExtensionManager manager;
    const auto status = manager.inspect();
    EXPECT_EQ(status.state, 0);
    EXPECT_FALSE(status.first_detail.has_value());
    EXPECT_FALSE(status.second_detail.has_value());
    EXPECT_FALSE(status.flag);
    EXPECT_FALSE(manager.can_open_settings());
    EXPECT_FALSE(manager.can_open_activity_window());

    using Action = bool (ExplorerExtensionManager::*)(std::string*) const;
    // The three actions share a signature, so one loop over member pointers covers them.
    for (Action action : {&ExplorerExtensionManager::open_install_page, &ExplorerExtensionManager::open_settings,
                          &ExplorerExtensionManager::open_activity_window}) {
        // Old text shows that the message is replaced, not appended to.
        std::string error = "previous text";
        EXPECT_FALSE((manager.*action)(&error));
        EXPECT_EQ(error, "The Windows Explorer extension is only available on Windows.");
        // The error pointer is optional.
        EXPECT_FALSE((manager.*action)(nullptr));
    }
}

TEST(WindowsIntegrationsTest, NetworkLocationsAreNeverRecognised)
{
    // Even well-formed UNC and drive paths must be refused here.
    for (const std::string path : {"\\\\server\\share\\x", "//server/share", "Z:\\", "/mnt/share"}) {
        EXPECT_FALSE(WindowsNetworkLocations::is_unc_path(path));
        EXPECT_FALSE(WindowsNetworkLocations::is_remote_drive_root(path));
        EXPECT_FALSE(WindowsNetworkLocations::is_network_location_path(path));
        EXPECT_TRUE(WindowsNetworkLocations::unc_share_root(path).empty());
    }
}

} // namespace
