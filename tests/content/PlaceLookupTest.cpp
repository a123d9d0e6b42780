/*
 * Checks how a photo's date and position become a file name prefix, using a local HTTP server as
 * the geocoder and a SQLite cache in the test's configuration folder. A position is rounded to a
 * cell key, the cell is looked up in the cache, and a request is sent only if the cell has no
 * stored answer; the place is then slugged and put before the suggested name. The fixture's canned
 * reply and request times are shared with the server's handler under one mutex. Tests that need
 * the geocoder must call start_geocoder before a lookup.
 */
#include "ExifFixtures.hpp"
#include "IsolatedTest.hpp"
#include "ScriptedHttpServer.hpp"

#include "content/ImageRenameMetadataService.hpp"
#include "llm/CurlTls.hpp"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <mutex>

using tessary::test::TiffBuilder;
namespace fs = std::filesystem;
namespace t = tessary::test;

namespace {

// One row of the service's cache table, read back for comparison.
struct CacheRow {
    std::string latitude_key;
    std::string longitude_key;
    // Empty stands for SQL NULL: the geocoder answered but gave no usable place. That differs from
    // having no row, which means the cell still has to be asked.
    std::optional<std::string> place_slug;
    bool operator==(const CacheRow&) const = default;
};

// Lets a failed EXPECT_EQ on rows print their contents, with a cached miss shown as NULL.
std::ostream& operator<<(std::ostream& out, const CacheRow& row)
{
    return out << row.latitude_key << " | " << row.longitude_key << " | " << row.place_slug.value_or("NULL");
}

class PlaceLookupTest : public t::IsolatedTest {
protected:
    // The base set-up comes first, and CurlTls is initialised before a test body can send a
    // request.
    void SetUp() override
    {
        t::IsolatedTest::SetUp();
        CurlTls::initialize();
    }

    // The geocoder answers every request with the current reply.
    void start_geocoder()
    {
        // Runs on a server thread while the test thread may call reply(), so the reply is read
        // under the lock. The arrival time is stored here for the test that measures the gap
        // between requests.
        server_.server().Get("/reverse", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            request_times_.push_back(std::chrono::steady_clock::now());
            response.status = status_;
            response.set_content(body_, content_type_);
        });
        // Points at the plain http /reverse route, so a client that followed it would leave an
        // entry in request_times_.
        server_.server().Get("/redirect-to-http", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(server_.base_url() + "/reverse");
        });
        // The server tries patterns in the order they were registered, so this catch-all has to
        // come last or it would hide the routes above.
        server_.server().Get(R"(.*)", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
        });
        server_.start();
        // Set only once the server is running; the service under test takes the geocoder's address
        // from this variable.
        env().set("TESSARY_NOMINATIM_URL", server_.base_url() + "/reverse");
    }

    // Swaps status, body and type under one lock, so a request can't get the new status with the
    // old body. The type goes back to JSON unless the caller names another.
    void reply(int status, std::string body, std::string content_type = "application/json")
    {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
        content_type_ = std::move(content_type);
    }

    // Each call makes a new service over the same configuration folder, so services made within
    // one test share a cache file. The probe keeps a pointer to the fixture, counts its calls and
    // answers with the given online value, so no real network check is involved.
    std::unique_ptr<ImageRenameMetadataService> make_service(bool enabled = true, bool online = true)
    {
        ImageRenameMetadataService::Options options;
        options.enable_reverse_geocoding = enabled;
        options.network_probe = [this, online] {
            ++probe_calls_;
            return online;
        };
        return std::make_unique<ImageRenameMetadataService>(env().config_dir().string(), std::move(options));
    }

    // Comes from the server's own record, whereas request_times_ grows only in the /reverse
    // handler.
    std::size_t request_count() const { return server_.requests().size(); }

    // Reads the file through a connection of its own, not through the service. A missing file, a
    // missing table and an empty table all give an empty list, so an empty result only shows that
    // no row can be read.
    std::vector<CacheRow> cache_rows() const
    {
        std::vector<CacheRow> rows;
        const fs::path file = env().config_dir() / "image_place_cache.db";
        sqlite3* db = nullptr;
        // Read-only mode doesn't create a missing file, so looking at the cache can't bring it
        // into being. SQLite may hand out a handle even when opening fails, which is why the
        // failure path closes it too.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return rows;
        }
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT latitude_key, longitude_key, place_slug FROM reverse_geocode_cache "
                           "ORDER BY latitude_key, longitude_key;",
                           -1, &statement, nullptr);
        // If preparing fails the statement stays null, the loop is skipped, and finalizing null
        // does nothing.
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
            CacheRow row;
            // SQLite owns this text and may release it at the next step; the assignment copies it
            // into the row.
            row.latitude_key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            row.longitude_key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            // For NULL the text pointer would be null, which a std::string can't be built from, so
            // the type is checked first.
            if (sqlite3_column_type(statement, 2) != SQLITE_NULL) {
                row.place_slug = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

    // Wraps the built EXIF data in an APP1 segment of a JPEG, which is where EXIF readers look for
    // it.
    fs::path write_photo(const std::string& name, const TiffBuilder& builder)
    {
        const fs::path path = env().root() / name;
        t::write_file(path, t::jpeg_with_segments({{0xE1, t::exif_segment(builder.build())}}));
        return path;
    }

    t::ScriptedHttpServer server_;
    // Guards the request times and the three reply fields below, which the handler and the test
    // thread both use.
    std::mutex mutex_;
    std::vector<std::chrono::steady_clock::time_point> request_times_;
    int status_ = 200;
    std::string body_ = R"({"address":{"city":"Paris"}})";
    std::string content_type_ = "application/json";
    std::atomic<int> probe_calls_{0};
};

// The sign goes only when the rounded value is zero: -0.0004 becomes "0.000", but -0.0006 becomes
// "-0.001". Without this, one cell on the equator or the zero meridian would have two keys.
// Rounding can reach the end of the range, as -89.9999 gives "-90.000".
TEST(CoordinateKeyTest, ThreeDecimalsWithoutNegativeZero)
{
    const std::vector<std::pair<double, std::string>> cases{
        {48.85661, "48.857"}, {2.35, "2.350"},    {-12.5, "-12.500"}, {-0.0004, "0.000"},
        {0.0, "0.000"},       {-0.0, "0.000"},    {48.8, "48.800"},   {-0.0006, "-0.001"},
        {180.0, "180.000"},   {-89.9999, "-90.000"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ImageRenameMetadataService::format_coord_key(value), expected) << value;
    }
}

TEST_F(PlaceLookupTest, PhotoGetsDateAndPlaceAndTheCellIsAskedOnce)
{
    start_geocoder();
    const auto service = make_service();
    // Degrees, minutes and seconds are fractions: 48 + 51/60 + 24/3600 is 48.85667, so the key is
    // "48.857"; 2 + 21/60 is 2.35, so the other key is "2.350".
    const fs::path photo = write_photo(
        "photo.jpg", TiffBuilder::photo("2021:06:05 14:33:10", "N", {{48, 1}, {51, 1}, {2400, 100}}, "E",
                                        {{2, 1}, {21, 1}, {0, 1}}));
    EXPECT_EQ(service->enrich_suggested_name(photo, "sunset_beach.jpg"), "2021-06-05_paris_sunset_beach.jpg");
    EXPECT_EQ(cache_rows(), (std::vector<CacheRow>{{"48.857", "2.350", "paris"}}));

    const auto requests = server_.requests();
    // Stops the test here on a wrong count, because front() on an empty list is undefined.
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests.front();
    EXPECT_EQ(request.path, "/reverse");
    // The request carries the rounded cell keys, not the photo's exact position. Comparing whole
    // multimaps ignores the order of the parameters but fails on an extra or repeated one.
    const std::multimap<std::string, std::string> expected_params{
        {"format", "jsonv2"}, {"addressdetails", "1"}, {"zoom", "10"}, {"lat", "48.857"}, {"lon", "2.350"}};
    const std::multimap<std::string, std::string> params(request.params.begin(), request.params.end());
    EXPECT_EQ(params, expected_params);
    // Matched as a whole, so a change to the version the service sends has to be made here as
    // well.
    EXPECT_EQ(request.headers.find("User-Agent")->second, "Tessary/2.1.2 (reverse-geocoder)");
    EXPECT_EQ(request.headers.find("Accept")->second, "application/json");

    // A second photo a few metres away lies in the same cell: no request.
    const fs::path second = write_photo(
        "second.jpg", TiffBuilder::photo("2021:06:06 09:00:00", "N", {{48, 1}, {51, 1}, {2410, 100}}, "E",
                                         {{2, 1}, {21, 1}, {5, 10}}));
    EXPECT_EQ(service->enrich_suggested_name(second, "tower.jpg"), "2021-06-06_paris_tower.jpg");
    EXPECT_EQ(request_count(), 1u);

    // A later service (next run) uses the same cache file.
    const auto next_run = make_service();
    // This service has looked up nothing yet, so "paris" can only come from the file the first one
    // wrote.
    EXPECT_EQ(next_run->resolve_place_prefix(48.8566, 2.3501), "paris");
    EXPECT_EQ(request_count(), 1u);
}

TEST_F(PlaceLookupTest, NoLookupWhenSwitchedOffOrOffline)
{
    start_geocoder();
    {
        // Stores an answer for the very cell asked for below. The empty results therefore show
        // that being switched off or offline wins even over a cached place.
        const auto seed = make_service();
        seed->upsert_cache("48.857", "2.350", "paris");
    }
    const int probes_before = probe_calls_;
    const auto disabled = make_service(false);
    EXPECT_EQ(disabled->resolve_place_prefix(48.8566, 2.35), std::nullopt);
    // A disabled service returns before it asks whether there is a network.
    EXPECT_EQ(probe_calls_, probes_before);

    const auto offline = make_service(true, false);
    // The three positions lie in different cells, 48.857, 49.857 and 50.857, yet the probe runs
    // once: the service remembers its answer.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(offline->resolve_place_prefix(48.8566 + i, 2.35), std::nullopt);
    }
    EXPECT_EQ(probe_calls_, probes_before + 1);
    EXPECT_EQ(request_count(), 0u);
}

TEST_F(PlaceLookupTest, CachedMissGivesNothingWithoutARequest)
{
    start_geocoder();
    const auto service = make_service();
    service->upsert_cache("10.000", "20.000", std::nullopt);
    EXPECT_EQ(service->resolve_place_prefix(10.0, 20.0), std::nullopt);
    EXPECT_EQ(request_count(), 0u);
    // The two parts of the result are separate: answered says that the cell has a row, place_slug
    // whether that row holds a place. The neighbouring key 10.001 has no row, so it is not
    // answered.
    const auto cached = service->lookup_cache("10.000", "20.000");
    EXPECT_TRUE(cached.answered);
    EXPECT_FALSE(cached.place_slug);
    EXPECT_FALSE(service->lookup_cache("10.001", "20.000").answered);
}

TEST_F(PlaceLookupTest, GeocoderAnswers)
{
    start_geocoder();
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::optional<std::string> slug;
        // Whether the reply settles the cell. It is compared with the result's answered flag,
        // which is true for a readable reply without a usable place and false for a failed one.
        bool cached;
    };
    // The address keys have a fixed rank, so town wins although county comes first in the JSON.
    // Blank or non-string values are passed over, then name is tried, then display_name up to its
    // first comma.
    const std::vector<Case> cases{
        {"town before county", 200, R"({"address":{"county":"Ille-et-Vilaine","town":"Saint-Malo"}})", "saint_malo",
         true},
        {"blank city falls through", 200, R"({"address":{"city":"  ","town":"Dinan"}})", "dinan", true},
        {"non-string city falls through", 200, R"({"address":{"city":7,"village":"Cancale"}})", "cancale", true},
        {"name when no address key", 200, R"({"address":{"road":"Rue"},"name":"Mont Saint-Michel"})",
         "mont_saint_michel", true},
        {"display name up to the comma", 200, R"({"display_name":"Paris, \u00cele-de-France, France"})", "paris",
         true},
        {"nothing usable is a cached miss", 200, R"({"place_id":1})", std::nullopt, true},
        {"punctuation only is a cached miss", 200, R"({"name":"!!!"})", std::nullopt, true},
        {"server error", 500, R"({"address":{"city":"Paris"}})", std::nullopt, false},
        {"html body", 200, "<html><body>busy</body></html>", std::nullopt, false},
        {"too large a body", 200, std::string(ImageRenameMetadataService::kMaxReplyBytes + 10, ' '), std::nullopt,
         false},
    };
    const auto service = make_service();
    int cell = 0;
    for (const Case& c : cases) {
        reply(c.status, c.body);
        // The counter serves as the latitude, giving "0.000", "1.000" and so on.
        const std::string latitude_key = ImageRenameMetadataService::format_coord_key(cell);
        const auto before = request_count();
        // Every case in its own cell; the second spacing is not waited for here.
        const auto result = ImageRenameMetadataService::reverse_geocode(latitude_key, "1.000");
        // Exactly one request for each case, so an error reply isn't tried again.
        EXPECT_EQ(request_count(), before + 1) << c.name;
        EXPECT_EQ(result.answered, c.cached) << c.name;
        EXPECT_EQ(result.place_slug, c.slug) << c.name;
        ++cell;
    }
    // Through the service: a failed request is not cached, an answer is.
    reply(500, "");
    EXPECT_EQ(service->resolve_place_prefix(50.0, 1.0), std::nullopt);
    // The static calls in the loop wrote nothing either, so the table is still empty here.
    EXPECT_TRUE(cache_rows().empty());
    reply(200, R"({"address":{"city":"Lille"}})");
    // The same cell as the failed call: it gets a place only because the failure left no row
    // behind.
    EXPECT_EQ(service->resolve_place_prefix(50.0, 1.0), "lille");
    EXPECT_EQ(cache_rows(), (std::vector<CacheRow>{{"50.000", "1.000", "lille"}}));
    reply(200, R"({"place_id":1})");
    // A reply without a place is stored as a NULL row, so this cell won't be asked again.
    EXPECT_EQ(service->resolve_place_prefix(51.0, 1.0), std::nullopt);
    EXPECT_EQ(cache_rows(), (std::vector<CacheRow>{{"50.000", "1.000", "lille"}, {"51.000", "1.000", std::nullopt}}));
}

// The second lookup waits rather than giving up, so it still returns a place and the test takes at
// least a second. Two different cells are needed, since the cache would answer a repeat without a
// request.
TEST_F(PlaceLookupTest, RequestsToNewCellsAreASecondApart)
{
    start_geocoder();
    const auto service = make_service();
    EXPECT_EQ(service->resolve_place_prefix(48.0, 2.0), "paris");
    EXPECT_EQ(service->resolve_place_prefix(49.0, 2.0), "paris");
    std::lock_guard lock(mutex_);
    // The times are taken on arrival at the server, so the gap is the one the geocoder sees. The
    // assertion protects the indexing below.
    ASSERT_EQ(request_times_.size(), 2u);
    EXPECT_GE(request_times_[1] - request_times_[0], std::chrono::seconds(1));
}

TEST_F(PlaceLookupTest, GeocoderAddressMustBeHttpsOrLoopback)
{
    start_geocoder();
    const std::vector<std::string> refused{
        "http://geocoder.example/reverse",          // plain http off this machine
        server_.base_url() + "/reverse?key=abc",     // a query of its own
        "ftp://127.0.0.1/reverse",
        "not a url",
    };
    for (const std::string& url : refused) {
        env().set("TESSARY_NOMINATIM_URL", url);
        // A refusal looks the same as a failed request, so the request count after the loop is
        // what proves that nothing was sent.
        EXPECT_FALSE(ImageRenameMetadataService::reverse_geocode("1.000", "2.000").answered) << url;
    }
    EXPECT_EQ(request_count(), 0u);

    // Redirects are followed only to https.
    env().set("TESSARY_NOMINATIM_URL", server_.base_url() + "/redirect-to-http");
    // This server's plain http address is accepted as the configured one, but not as the target of
    // a redirect. The empty list of times shows that /reverse was never reached.
    EXPECT_FALSE(ImageRenameMetadataService::reverse_geocode("1.000", "2.000").answered);
    std::lock_guard lock(mutex_);
    EXPECT_TRUE(request_times_.empty());
}

TEST_F(PlaceLookupTest, WithoutACacheEveryLookupAsks)
{
    start_geocoder();
    // A configuration folder that cannot be created: a file stands in its way.
    const fs::path blocker = env().root() / "blocker";
    t::write_text_file(blocker, "x");
    ImageRenameMetadataService::Options options;
    // Lookups must still work without a cache: the place is returned but not remembered, so
    // lookup_cache finds nothing and upsert_cache reports 0. An empty folder name leaves the
    // service without a cache in the same way.
    options.enable_reverse_geocoding = true;
    options.network_probe = [] { return true; };
    ImageRenameMetadataService service((blocker / "config").string(), std::move(options));
    EXPECT_FALSE(service.open_cache_db());
    EXPECT_EQ(service.resolve_place_prefix(48.0, 2.0), "paris");
    EXPECT_FALSE(service.lookup_cache("48.000", "2.000").answered);
    EXPECT_EQ(service.upsert_cache("48.000", "2.000", "paris"), 0);

    ImageRenameMetadataService no_folder("", ImageRenameMetadataService::Options{});
    EXPECT_FALSE(no_folder.open_cache_db());
}

// The prefix is date, then place, joined by underscores. It isn't added twice, but a match must
// end at an underscore or at the end of the stem: "2021-06-05_paris.jpg" stays as it is, while
// "2021-06-05_parisian.jpg" gets the prefix. The place is slugged and the name keeps its own case.
// A part that is empty or unusable is left out without affecting the other, and an empty name
// stays empty.
TEST(NamePrefixTest, PrefixRules)
{
    struct Case {
        std::string name;
        std::optional<std::string> date;
        std::optional<std::string> place;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"sunset_beach.jpg", "2021-06-05", "paris", "2021-06-05_paris_sunset_beach.jpg"},
        {"sunset_beach.jpg", "2021-06-05", std::nullopt, "2021-06-05_sunset_beach.jpg"},
        {"sunset_beach.jpg", std::nullopt, "paris", "paris_sunset_beach.jpg"},
        {"sunset_beach", "2021-06-05", "paris", "2021-06-05_paris_sunset_beach"},
        {"Sunset.JPG", "2021-06-05", "Saint Malo", "2021-06-05_saint_malo_Sunset.JPG"},
        {"2021-06-05_paris_sunset_beach.jpg", "2021-06-05", "paris", "2021-06-05_paris_sunset_beach.jpg"},
        {"2021-06-05_paris.jpg", "2021-06-05", "paris", "2021-06-05_paris.jpg"},
        {"2021-06-05_parisian.jpg", "2021-06-05", "paris", "2021-06-05_paris_2021-06-05_parisian.jpg"},
        {"sunset.jpg", std::nullopt, "!!!", "sunset.jpg"},
        {"sunset.jpg", "", "", "sunset.jpg"},
        {"", "2021-06-05", "paris", ""},
        {".hidden", "2021-06-05", std::nullopt, "2021-06-05_.hidden"},
        {"archive.tar.gz", "2021-06-05", std::nullopt, "2021-06-05_archive.tar.gz"},
        // Only the ASCII date forms go into a name.
        {"sunset.jpg", "2021-06-05; rm", std::nullopt, "sunset.jpg"},
        {"sunset.jpg", "\xd9\xa2\xd9\xa0\xd9\xa2\xd9\xa1-06-05", "paris", "paris_sunset.jpg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImageRenameMetadataService::apply_prefix_to_filename(c.name, c.date, c.place), c.expected)
            << c.name;
    }
}

TEST_F(PlaceLookupTest, EnrichmentWithoutMetadataOrSuggestion)
{
    const auto service = make_service();
    const fs::path plain = env().root() / "plain.jpg";
    t::write_file(plain, t::jpeg_with_segments({}));
    EXPECT_EQ(service->enrich_suggested_name(plain, "beach.jpg"), "beach.jpg");
    // An empty suggestion never reads the image (which does not exist).
    EXPECT_EQ(service->enrich_suggested_name(env().root() / "missing.jpg", ""), "");
    // A date without a position asks no one.
    TiffBuilder dated;
    // Tag 306 is TIFF's DateTime. Its colons become hyphens in the prefix.
    dated.ascii(TiffBuilder::Ifd::Zero, 306, "2020:01:01 10:00:00");
    EXPECT_EQ(service->enrich_suggested_name(write_photo("dated.jpg", dated), "beach.jpg"),
              "2020-01-01_beach.jpg");
    // Geocoding is on in this service, so a count of zero shows that the network is probed only
    // once a position is known.
    EXPECT_EQ(probe_calls_, 0);
}

} // namespace
