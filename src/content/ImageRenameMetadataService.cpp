/*
 * Turns a photo's capture date and GPS position into a prefix for its suggested file name.
 * enrich_suggested_name drives the work: it reads the EXIF data, passes a complete position to
 * resolve_place_prefix and hands date and place to apply_prefix_to_filename. Place lookup goes
 * from the option and network checks to the SQLite cache and then to the geocoder, whose
 * understood answers are written back to the cache. The database handle, the time of the last
 * request and the remembered network state live in the object and are used without locking.
 * Failures along the way leave the date or place out instead of being reported.
 */
#include "content/ImageRenameMetadataService.hpp"

#include "categorize/CategoryDateSuffix.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "config/Version.hpp"
#include "llm/CurlTls.hpp"
#include "llm/TransferUrlPolicy.hpp"
#include "store/SqliteStatement.hpp"

#include <curl/curl.h>
#include <json/json.h>

#include <QString>
#include <QUrl>

#include <array>
#include <iomanip>
#include <locale>
#include <memory>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Limits the whole transfer, redirects included, so a stalled geocoder holds up one name for about
// this long at most.
constexpr long kRequestTimeoutSeconds = 8;
constexpr long kMaxRedirects = 5;
constexpr std::chrono::nanoseconds kRequestSpacing = std::chrono::seconds(1);

// Order of preference from small place to large: pick_place_name takes the first key with usable
// text, so "country" is used when nothing closer is given.
constexpr std::array<const char*, 9> kAddressKeys{"city",         "town",   "village", "hamlet", "municipality",
                                                  "suburb",       "county", "state",   "country"};

// The primary key on both coordinate texts is what the ON CONFLICT clause in upsert_cache relies
// on. place_slug may be NULL, which records that the geocoder answered but knew no place.
constexpr const char* kCreateTableSql =
    "CREATE TABLE IF NOT EXISTS reverse_geocode_cache ("
    "latitude_key TEXT NOT NULL, "
    "longitude_key TEXT NOT NULL, "
    "place_slug TEXT, "
    "updated_at DATETIME DEFAULT CURRENT_TIMESTAMP, "
    "PRIMARY KEY (latitude_key, longitude_key));";

// Receives the reply during the transfer. too_large is kept apart from the text so that
// reverse_geocode can reject a body that was cut off.
struct ReplyBody {
    std::string text;
    bool too_large = false;
};

// Appends the received bytes; a body beyond the ceiling ends the transfer.
std::size_t write_callback(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* body = static_cast<ReplyBody*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the text never grows beyond the ceiling. Returning 0 for a
    // non-empty block tells libcurl that the write failed, and it aborts the transfer.
    if (body->text.size() + bytes > ImageRenameMetadataService::kMaxReplyBytes) {
        body->too_large = true;
        return 0;
    }
    body->text.append(data, bytes);
    return bytes;
}

// These deleters let the early returns in reverse_geocode release the handle and the header list.
struct CurlEasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct CurlListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// The geocoder learns where the user's photos were taken, so it is reached
// over https only (plain http only on this machine's loopback, for tests).
// The base must be a plain address: the query is ours.
struct GeocoderBase {
    std::string url;
    bool plain_http = false;
};

// A configured address that fails a check gives no base at all; it does not fall back to the
// default geocoder. The address is returned as it was written, because reverse_geocode appends its
// own "?" and parameters to it.
std::optional<GeocoderBase> geocoder_base()
{
    std::string base = ImageRenameMetadataService::kDefaultGeocoderUrl;
    if (const auto configured = Utils::getenv_utf8(ImageRenameMetadataService::kGeocoderUrlVariable);
        configured && !configured->empty()) {
        base = *configured;
    }
    const QUrl url(QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size())), QUrl::StrictMode);
    // A base that already has a query or fragment would swallow the appended parameters or give a
    // second "?", so it is refused here.
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment()) {
        return std::nullopt;
    }
    if (!TransferUrlPolicy::is_allowed(base)) {
        return std::nullopt;
    }
    return GeocoderBase{base, url.scheme().toLower() == QLatin1String("http")};
}

// Tries the address parts, then "name", then the first part of "display_name". Blank text counts
// as missing: with "city" set to " " and "town" to "Vence" the result is "Vence".
std::optional<std::string> pick_place_name(const Json::Value& answer)
{
    if (!answer.isObject()) {
        return std::nullopt;
    }
    if (answer.isMember("address") && answer["address"].isObject()) {
        const Json::Value& address = answer["address"];
        for (const char* key : kAddressKeys) {
            if (address.isMember(key) && address[key].isString()) {
                std::string name = TextEncoding::trim_ascii(address[key].asString());
                if (!name.empty()) {
                    return name;
                }
            }
        }
    }
    if (answer.isMember("name") && answer["name"].isString()) {
        std::string name = TextEncoding::trim_ascii(answer["name"].asString());
        if (!name.empty()) {
            return name;
        }
    }
    if (answer.isMember("display_name") && answer["display_name"].isString()) {
        // The string must be a named local because the view taken from it below would otherwise
        // outlive it. "Louvre, Paris, France" gives "Louvre"; without a comma, find returns npos
        // and the whole text is used.
        const std::string display = answer["display_name"].asString();
        std::string name = TextEncoding::trim_ascii(std::string_view(display).substr(0, display.find(',')));
        if (!name.empty()) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace

// The default options leave reverse geocoding off, so a service built this way adds dates but no
// places.
ImageRenameMetadataService::ImageRenameMetadataService(std::string config_dir)
    : ImageRenameMetadataService(std::move(config_dir), Options{})
{
}

ImageRenameMetadataService::ImageRenameMetadataService(std::string config_dir, Options options)
    : config_dir_(std::move(config_dir)), options_(std::move(options))
{
    // Without a cache the service still works; every lookup then asks.
    open_cache_db();
}

ImageRenameMetadataService::~ImageRenameMetadataService()
{
    // SQLite closes a connection only once its prepared statements are finalized; upsert_cache
    // therefore finalizes its own before it returns.
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

// Can be called again: an open database is kept, and a failed attempt leaves db_ null so that a
// later call may retry. db_ is set only after the table exists, so the cache methods need to test
// nothing but the pointer.
bool ImageRenameMetadataService::open_cache_db()
{
    if (db_ != nullptr) {
        return true;
    }
    if (config_dir_.empty()) {
        return false;
    }
    const fs::path dir = Utils::utf8_to_path(config_dir_);
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) {
        return false;
    }
    const std::string file = Utils::path_to_utf8(dir / kCacheFileName);
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must still be closed.
        // Closing a null handle does nothing.
        sqlite3_close(handle);
        return false;
    }
    char* message = nullptr;
    if (sqlite3_exec(handle, kCreateTableSql, nullptr, nullptr, &message) != SQLITE_OK) {
        sqlite3_free(message);
        sqlite3_close(handle);
        return false;
    }
    db_ = handle;
    return true;
}

bool ImageRenameMetadataService::network_available()
{
    // The probe's answer is kept for the life of the object, so a connection that comes or goes
    // later is not noticed.
    if (!network_state_) {
        network_state_ = options_.network_probe ? options_.network_probe() : Utils::is_network_available();
    }
    return *network_state_;
}

// Yields a slug, or nothing when lookup is off, the network is missing, the request fails or no
// place is known there. May block for the request spacing plus the request itself.
std::optional<std::string> ImageRenameMetadataService::resolve_place_prefix(double latitude, double longitude)
{
    if (!options_.enable_reverse_geocoding) {
        return std::nullopt;
    }
    if (!network_available()) {
        return std::nullopt;
    }
    // Rounding happens before the cache is asked, so photos taken close together share one row and
    // one request. The same texts go into the URL, which keeps the stored answer true to its key.
    const std::string latitude_key = format_coord_key(latitude);
    const std::string longitude_key = format_coord_key(longitude);

    const PlaceLookupResult cached = lookup_cache(latitude_key, longitude_key);
    // A row with a NULL slug also ends the lookup here, so a position without a known place is not
    // asked for again.
    if (cached.answered) {
        return cached.place_slug;
    }

    // At most one request a second, counted from the end of the previous one.
    if (last_request_time_) {
        // If the last request ended 300 ms ago, this sleeps for the remaining 700 ms. The steady
        // clock keeps changes of the system time from stretching or skipping the wait.
        const auto passed = std::chrono::steady_clock::now() - *last_request_time_;
        if (passed < kRequestSpacing) {
            std::this_thread::sleep_for(kRequestSpacing - passed);
        }
    }
    PlaceLookupResult result;
    try {
        result = reverse_geocode(latitude_key, longitude_key);
    } catch (...) {
        // A request that throws still counts towards the spacing, so the time is stored before the
        // exception goes on.
        last_request_time_ = std::chrono::steady_clock::now();
        throw;
    }
    last_request_time_ = std::chrono::steady_clock::now();

    // Failed requests are not stored, so a timeout or a bad status does not mark the position as
    // having no place. The result of the write is ignored: without the row the next lookup simply
    // asks again.
    if (result.answered) {
        upsert_cache(latitude_key, longitude_key, result.place_slug);
    }
    return result.place_slug;
}

ImageRenameMetadataService::PlaceLookupResult ImageRenameMetadataService::lookup_cache(
    const std::string& latitude_key, const std::string& longitude_key) const
{
    PlaceLookupResult result;
    // A missing database or a statement that cannot be prepared looks like a cache miss, which
    // sends the caller to the geocoder.
    if (db_ == nullptr) {
        return result;
    }
    SqliteStatement statement(
        db_, "SELECT place_slug FROM reverse_geocode_cache WHERE latitude_key = ? AND longitude_key = ?;");
    if (!statement.ok()) {
        return result;
    }
    statement.bind_text(1, latitude_key);
    statement.bind_text(2, longitude_key);
    if (statement.step() == SQLITE_ROW) {
        result.answered = true;
        if (!statement.column_is_null(0)) {
            std::string slug = statement.column_text(0);
            if (!slug.empty()) {
                result.place_slug = std::move(slug);
            }
        }
    }
    return result;
}

// Returns an SQLite result code; 0, the value of SQLITE_OK, is also returned when there is no
// database to write to.
int ImageRenameMetadataService::upsert_cache(const std::string& latitude_key, const std::string& longitude_key,
                                             const std::optional<std::string>& place_slug) const
{
    if (db_ == nullptr) {
        return 0;
    }
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v2(
        db_,
        "INSERT INTO reverse_geocode_cache (latitude_key, longitude_key, place_slug, updated_at) "
        "VALUES (?, ?, ?, CURRENT_TIMESTAMP) "
        "ON CONFLICT(latitude_key, longitude_key) DO UPDATE SET "
        "place_slug = excluded.place_slug, updated_at = CURRENT_TIMESTAMP;",
        -1, &statement, nullptr);
    if (prepared != SQLITE_OK) {
        sqlite3_finalize(statement);
        return prepared;
    }
    sqlite3_bind_text(statement, 1, latitude_key.data(), static_cast<int>(latitude_key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, longitude_key.data(), static_cast<int>(longitude_key.size()), SQLITE_TRANSIENT);
    if (place_slug && !place_slug->empty()) {
        sqlite3_bind_text(statement, 3, place_slug->data(), static_cast<int>(place_slug->size()), SQLITE_TRANSIENT);
    } else {
        // An absent and an empty slug are both stored as NULL, the form that lookup_cache reads
        // back as answered without a place.
        sqlite3_bind_null(statement, 3);
    }
    sqlite3_step(statement);
    // The result of sqlite3_step needs no check of its own, because sqlite3_finalize returns the
    // error of the last failed step.
    return sqlite3_finalize(statement);
}

// Sends one request and does not touch the cache or the spacing; resolve_place_prefix takes care
// of both. Every failure returns a result with answered still false.
ImageRenameMetadataService::PlaceLookupResult ImageRenameMetadataService::reverse_geocode(
    const std::string& latitude_key, const std::string& longitude_key)
{
    PlaceLookupResult result;
    const std::unique_ptr<CURL, CurlEasyDeleter> curl(curl_easy_init());
    if (!curl) {
        return result;
    }
    CurlTls::configure(curl.get());

    const auto base = geocoder_base();
    if (!base) {
        return result;
    }
    // Keys of finite coordinates consist of digits, a point and perhaps a minus sign, so they need
    // no percent-encoding.
    const std::string url = base->url + "?format=jsonv2&addressdetails=1&zoom=10&lat=" + latitude_key +
                            "&lon=" + longitude_key;
    const std::string user_agent = "Tessary/" + APP_VERSION.to_numeric_string() + " (reverse-geocoder)";

    // libcurl keeps just the pointers to this body and to the header list, so both must live until
    // curl_easy_perform has returned.
    ReplyBody body;
    std::unique_ptr<curl_slist, CurlListDeleter> headers(curl_slist_append(nullptr, "Accept: application/json"));
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, base->plain_http ? "http,https" : "https");
    curl_easy_setopt(curl.get(), CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kRequestTimeoutSeconds);
    // Redirects are followed, but only to https.
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &write_callback);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, user_agent.c_str());
    if (headers) {
        curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    }

    const CURLcode code = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // By default libcurl reports CURLE_OK for a 404 as well, so the status needs its own test.
    if (code != CURLE_OK || status != 200 || body.too_large) {
        return result;
    }

    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value answer;
    std::string errors;
    if (!reader->parse(body.text.data(), body.text.data() + body.text.size(), &answer, &errors)) {
        return result;
    }
    // Set as soon as the reply parses as JSON. A reply without a usable name thus counts as "no
    // place known" and is cached that way.
    result.answered = true;
    if (const auto name = pick_place_name(answer)) {
        std::string slug = TextEncoding::place_slug(*name);
        if (!slug.empty()) {
            result.place_slug = std::move(slug);
        }
    }
    return result;
}

std::string ImageRenameMetadataService::format_coord_key(double value)
{
    std::ostringstream stream;
    // The classic locale guarantees a decimal point and no digit grouping; a key written as
    // "48,857" would miss the cached rows and spoil the URL.
    stream.imbue(std::locale::classic());
    stream << std::fixed << std::setprecision(3) << value;
    std::string key = stream.str();
    // -0.0004 is printed as "-0.000" and becomes "0.000", so both sides of zero share a key.
    // "-0.500" contains another digit and keeps its sign.
    if (!key.empty() && key.front() == '-' &&
        key.find_first_not_of("0.", 1) == std::string::npos) {
        key.erase(0, 1);
    }
    return key;
}

std::string ImageRenameMetadataService::slugify(const std::string& text)
{
    return TextEncoding::place_slug(text);
}

std::string ImageRenameMetadataService::enrich_suggested_name(const fs::path& image_path,
                                                              const std::string& suggested_name)
{
    if (suggested_name.empty()) {
        return suggested_name;
    }
    const ExifMetadata metadata = extract_exif_metadata(image_path);
    std::optional<std::string> place;
    // Half a position is useless, so the lookup needs both values; the date is still applied
    // without them.
    if (metadata.latitude && metadata.longitude) {
        place = resolve_place_prefix(*metadata.latitude, *metadata.longitude);
    }
    return apply_prefix_to_filename(suggested_name, metadata.capture_date, place);
}

// Puts date and place, in that order, before the stem and keeps the extension. Without a usable
// part the name comes back unchanged.
std::string ImageRenameMetadataService::apply_prefix_to_filename(const std::string& name,
                                                                 const std::optional<std::string>& date,
                                                                 const std::optional<std::string>& place)
{
    if (name.empty()) {
        return name;
    }
    std::vector<std::string> parts;
    // Only the ASCII date forms of generated names go in front of a name.
    if (date && !date->empty() && CategoryDateSuffix::is_generated_date_text(*date)) {
        parts.push_back(*date);
    }
    if (place && !place->empty()) {
        // The place may be any text here, so it is turned into a slug before it becomes part of a
        // file name.
        std::string slug = TextEncoding::place_slug(*place);
        if (!slug.empty()) {
            parts.push_back(std::move(slug));
        }
    }
    if (parts.empty()) {
        return name;
    }

    const fs::path path = Utils::utf8_to_path(name);
    std::string stem = Utils::path_to_utf8(path.stem());
    std::string extension = Utils::path_to_utf8(path.extension());
    // A name that ends in a separator has no stem; it is then used whole.
    if (stem.empty()) {
        stem = name;
        extension.clear();
    }
    std::string prefix = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        prefix += "_" + parts[i];
    }
    // Keeps a second run from adding the prefix twice. The underscore is part of the test, so the
    // prefix "paris" is still added to "parisian_cafe.jpg".
    if (stem == prefix || stem.starts_with(prefix + "_")) {
        return name;
    }
    return prefix + "_" + stem + extension;
}
