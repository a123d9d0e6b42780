/*
 * Checks how the registry picks a provider, using fakes with fixed answers beside the real local
 * provider. Detection and resolution are tested on the same registrations because they can differ:
 * a detection-only provider may win detection, but resolution must return one that can operate.
 * Registration order matters throughout, since it settles ties and decides the fallback, and
 * replacing the local provider changes that order.
 */
#include "storage/StorageProviderRegistry.hpp"

#include "storage/LocalFsProvider.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A provider that answers every detection the same way and does nothing else.
class FakeProvider : public IStorageProvider {
public:
    FakeProvider(std::string id, bool matched, int confidence, bool detection_only = false)
        : id_(std::move(id)), matched_(matched), confidence_(confidence), detection_only_(detection_only)
    {
    }

    std::string id() const override { return id_; }
    StorageProviderDetection detect(const std::string&) const override
    {
        StorageProviderDetection detection;
        // A detector reports the id of the service it recognises, not its own: "onedrive_detector"
        // is cut at position 8 to "onedrive". Without the suffix, find returns npos and substr
        // keeps the whole id.
        detection.provider_id = detection_only_ ? id_.substr(0, id_.find("_detector")) : id_;
        detection.matched = matched_;
        detection.detection_only = detection_only_;
        detection.confidence = confidence_;
        detection.detection_source = "fake";
        return detection;
    }
    // From here on the overrides return empty or false results; they exist because the interface
    // requires them, and the registry tests look only at id and detect.
    StorageProviderCapabilities capabilities() const override { return {}; }
    std::vector<FileEntry> list_directory(const std::string&, FileScanOptions) const override { return {}; }
    StoragePathStatus inspect_path(const std::string&) const override { return {}; }
    StorageMovePreflight preflight_move(const std::string&, const std::string&) const override { return {}; }
    bool path_exists(const std::string&) const override { return false; }
    bool ensure_directory(const std::string&, std::string*) const override { return false; }
    StorageMutationResult move_entry(const std::string&, const std::string&) const override { return {}; }
    StorageMutationResult undo_move(const std::string&, const std::string&) const override { return {}; }
    StorageMutationResult undo_move(const std::string&, const std::string&,
                                    const std::vector<std::string>&) const override
    {
        return {};
    }

private:
    std::string id_;
    bool matched_;
    int confidence_;
    bool detection_only_;
};

std::shared_ptr<IStorageProvider> fake(std::string id, bool matched, int confidence, bool detection_only = false)
{
    return std::make_shared<FakeProvider>(std::move(id), matched, confidence, detection_only);
}

TEST(StorageProviderRegistryTest, EmptyRegistry)
{
    StorageProviderRegistry registry;
    // With nothing registered there is no fallback either, so the result is null and callers have
    // to check for it.
    EXPECT_EQ(registry.resolve_for("/x"), nullptr);
    EXPECT_EQ(registry.find_by_id("local_fs"), nullptr);
    // Detection returns a value, not a pointer, so "nothing found" shows as an unmatched result
    // with an empty id and zero confidence.
    const auto detection = registry.detect("/x");
    EXPECT_FALSE(detection.matched);
    EXPECT_TRUE(detection.provider_id.empty());
    EXPECT_EQ(detection.confidence, 0);
    EXPECT_FALSE(StorageProviderDetection{}.matched);
}

// One registration order with the expected answers. The providers are shared pointers built once
// for the table, which works because the fakes never change after construction.
struct TieCase {
    const char* name;
    std::vector<std::shared_ptr<IStorageProvider>> providers;
    const char* detected_provider;
    // The test reads only the "_detector" ending of this text, to decide whether the winning
    // detection should be marked detection-only.
    const char* detected_source_id; // the provider object whose detection won
    const char* resolved;
};

class RegistryTieTest : public ::testing::TestWithParam<TieCase> {};

TEST_P(RegistryTieTest, DetectAndResolve)
{
    const auto& c = GetParam();
    StorageProviderRegistry registry;
    // Registers in table order, which is part of each case: with two matches at 90, the earlier
    // one wins.
    for (const auto& provider : c.providers) registry.register_builtin(provider);
    const auto detection = registry.detect("/folder");
    EXPECT_EQ(detection.provider_id, c.detected_provider);
    EXPECT_EQ(detection.detection_only, std::string(c.detected_source_id).ends_with("_detector"));
    const auto resolved = registry.resolve_for("/folder");
    // Stops here on null, since the next line dereferences the result.
    ASSERT_NE(resolved, nullptr);
    EXPECT_EQ(resolved->id(), c.resolved);
}

// Worked cases: a detector at 100 beats dropbox at 90 in detection, yet resolution skips it and
// returns dropbox. At 70 against 70 the operating provider wins although it was registered later.
// When only a detector matches, resolution falls back to the first registered provider, even
// though that one did not match. An unmatched provider is ignored whatever its confidence, as
// dropbox at 90 shows.
INSTANTIATE_TEST_SUITE_P(
    Table, RegistryTieTest,
    ::testing::Values(
        TieCase{"two_operating_at_90_first_wins",
                {std::make_shared<LocalFsProvider>(), fake("dropbox", true, 90), fake("pcloud", true, 90)},
                "dropbox", "dropbox", "dropbox"},
        TieCase{"detection_only_100_against_operating_90",
                {std::make_shared<LocalFsProvider>(), fake("onedrive_detector", true, 100, true),
                 fake("dropbox", true, 90)},
                "onedrive", "onedrive_detector", "dropbox"},
        TieCase{"operating_displaces_earlier_detection_only_on_a_tie",
                {std::make_shared<LocalFsProvider>(), fake("dropbox_detector", true, 70, true),
                 fake("dropbox", true, 70)},
                "dropbox", "dropbox", "dropbox"},
        TieCase{"only_detection_only_matches_falls_back_to_first",
                {fake("first", false, 0), fake("dropbox_detector", true, 70, true), fake("other", false, 0)},
                "dropbox", "dropbox_detector", "first"},
        TieCase{"local_fallback_when_nothing_else_matches",
                {std::make_shared<LocalFsProvider>(), fake("dropbox", false, 90)},
                "local_fs", "local_fs", "local_fs"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StorageProviderRegistryTest, SecondLocalProviderReplacesTheFirstAndMovesToTheEnd)
{
    StorageProviderRegistry registry;
    // None of the three fakes matches, so resolve_for can only return the fallback, which makes
    // the registration order visible.
    auto first_local = fake("local_fs", false, 0);
    auto other = fake("other", false, 0);
    auto second_local = fake("local_fs", false, 0);
    registry.register_builtin(first_local);
    registry.register_builtin(other);
    registry.register_builtin(second_local);
    // A null provider is ignored, so the count below stays at two.
    registry.register_builtin(nullptr);

    ASSERT_EQ(registry.providers().size(), 2u);
    // Pointers are compared because both local fakes have the same id, and an id check could not
    // tell which one was kept.
    EXPECT_EQ(registry.providers()[0], other);
    EXPECT_EQ(registry.providers()[1], second_local);
    EXPECT_EQ(registry.find_by_id("local_fs"), second_local);
    // The fallback is now the provider that came next.
    EXPECT_EQ(registry.resolve_for("/x"), other);
    // Ids are compared with case.
    EXPECT_EQ(registry.find_by_id("LOCAL_FS"), nullptr);

    registry.clear();
    EXPECT_TRUE(registry.providers().empty());
}

} // namespace
