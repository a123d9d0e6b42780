// EXIF reading of ImageRenameMetadataService: the capture date and GPS
// position of JPEG, TIFF and PNG photos parsed here, of HEIF photos asked of
// exiftool.

#include "content/ImageRenameMetadataService.hpp"

#include "config/RegularFile.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "content/ContentToolProcess.hpp"

#include <json/json.h>

#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A crafted file must not make us read gigabytes: an "eXIf" chunk larger
// than this is refused, and a TIFF file is read only this far (every offset
// beyond it is then out of bounds and read as missing).
constexpr std::uint32_t kMaxPngExifBytes = 1u << 20;
constexpr std::uintmax_t kMaxTiffBytes = std::uintmax_t{64} << 20;
// exiftool's JSON for one file is small; more than this is not its answer.
constexpr std::size_t kMaxExiftoolOutput = 262144 + 4095;

// DateTime and the two IFD pointers are looked up in the first directory, the other dates in the
// Exif directory and the GPS tags in the GPS directory. GPS tags have small numbers of their own,
// so they mean something just within that directory.
constexpr std::uint16_t kTagDateTime = 306;
constexpr std::uint16_t kTagExifIfd = 34665;
constexpr std::uint16_t kTagDateTimeOriginal = 36867;
constexpr std::uint16_t kTagDateTimeDigitized = 36868;
constexpr std::uint16_t kTagGpsIfd = 34853;
constexpr std::uint16_t kTagGpsLatitudeRef = 1;
constexpr std::uint16_t kTagGpsLatitude = 2;
constexpr std::uint16_t kTagGpsLongitudeRef = 3;
constexpr std::uint16_t kTagGpsLongitude = 4;

// The count of an ASCII value is its length in bytes, a LONG takes 4 bytes, and a RATIONAL takes
// 8: a 32-bit numerator followed by a 32-bit denominator.
constexpr std::uint16_t kTypeAscii = 2;
constexpr std::uint16_t kTypeLong = 4;
constexpr std::uint16_t kTypeRational = 5;

// One 12-byte directory entry with its numbers already in host order. value_offset holds the last
// four bytes read as a number, which is an offset just when the value does not fit into them.
// entry_offset is kept so that short text can be read from its original bytes, since the
// conversion to a number loses their order.
struct TiffEntry {
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::uint32_t value_offset = 0;
    std::size_t entry_offset = 0;
};

// Offsets inside the TIFF data count from the byte after this six-byte header, so the readers
// strip it before they return a payload.
bool starts_with_exif_header(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::array<std::uint8_t, 6> kExif{'E', 'x', 'i', 'f', 0, 0};
    return size >= kExif.size() && std::equal(kExif.begin(), kExif.end(), data);
}

// "II" 2A 00 or "MM" 00 2A; sets the byte order.
bool starts_with_tiff_header(const std::uint8_t* data, std::size_t size, bool* little_endian = nullptr)
{
    // Tested before the bytes are touched, so short or empty data is simply no match.
    // little_endian stays unchanged when there is no match.
    if (size < 4) {
        return false;
    }
    if (data[0] == 'I' && data[1] == 'I' && data[2] == 0x2A && data[3] == 0x00) {
        if (little_endian != nullptr) {
            *little_endian = true;
        }
        return true;
    }
    if (data[0] == 'M' && data[1] == 'M' && data[2] == 0x00 && data[3] == 0x2A) {
        if (little_endian != nullptr) {
            *little_endian = false;
        }
        return true;
    }
    return false;
}

// Callers check the bounds first.
std::uint16_t read_u16(const Bytes& payload, std::size_t offset, bool little_endian)
{
    const std::uint16_t a = payload[offset];
    const std::uint16_t b = payload[offset + 1];
    return little_endian ? static_cast<std::uint16_t>(a | (b << 8)) : static_cast<std::uint16_t>((a << 8) | b);
}

// Builds the value from its most significant byte down. The bytes 08 00 00 00 give 8 in
// little-endian order and 0x08000000 in big-endian order.
std::uint32_t read_u32(const Bytes& payload, std::size_t offset, bool little_endian)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t byte = payload[offset + (little_endian ? 3 - i : i)];
        value = (value << 8) | byte;
    }
    return value;
}

// PNG lengths are big-endian whatever byte order the EXIF data inside uses. Widening each byte
// first keeps a top byte of 0x80 or more from being shifted into the sign bit of an int.
std::uint32_t read_be32(const std::array<unsigned char, 4>& bytes)
{
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

// False on a short read, in which case the buffer may be partly filled. A request for zero bytes
// succeeds, as happens with a JPEG segment of length 2.
bool read_exact(std::istream& in, void* buffer, std::size_t size)
{
    in.read(static_cast<char*>(buffer), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(in.gcount()) == size;
}

// Walks the segments of a JPEG up to the first one with an Exif header and returns the TIFF data
// behind that header. The data itself is not examined; parse_tiff_payload checks its byte order
// and offsets.
std::optional<Bytes> read_jpeg_exif_payload(const fs::path& path)
{
    const RegularFile file = RegularFile::open(path);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in(file.descriptor_path(), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    if (in.get() != 0xFF || in.get() != 0xD8) {
        return std::nullopt;
    }
    while (true) {
        int byte = in.get();
        if (byte == std::char_traits<char>::eof()) {
            return std::nullopt;
        }
        // Bytes between segments that do not start a marker are skipped, so the walk finds its way
        // back after stray data.
        if (byte != 0xFF) {
            continue;
        }
        int marker = in.get();
        // A marker may be preceded by any number of 0xFF fill bytes; the first other byte is the
        // marker code.
        while (marker == 0xFF) {
            marker = in.get();
        }
        if (marker == std::char_traits<char>::eof()) {
            return std::nullopt;
        }
        // 0xFF followed by zero is an escaped data byte, not a marker.
        if (marker == 0x00) {
            continue;
        }
        // The image ends or its compressed data begins here. The EXIF segment belongs before that
        // point, so the search stops without reading the picture.
        if (marker == 0xD9 || marker == 0xDA) {
            return std::nullopt;
        }
        // These markers stand alone. Reading a length after them would take the next marker's
        // bytes for a size.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            continue;
        }
        std::array<unsigned char, 2> length_bytes{};
        if (!read_exact(in, length_bytes.data(), length_bytes.size())) {
            return std::nullopt;
        }
        // The length counts its own two bytes: 00 10 means 16, so 14 bytes of content follow. A
        // value below 2 has to be refused, because length - 2 would wrap around to a huge unsigned
        // number.
        const std::size_t length = (std::size_t{length_bytes[0]} << 8) | length_bytes[1];
        if (length < 2) {
            return std::nullopt;
        }
        if (marker != 0xE1) {
            in.seekg(static_cast<std::streamoff>(length - 2), std::ios::cur);
            // Seeking beyond the end of a file need not fail by itself; in that case the next
            // get() reports the end and the walk stops there.
            if (!in) {
                return std::nullopt;
            }
            continue;
        }
        // The two-byte length keeps this buffer at 65533 bytes or less, so it needs no ceiling of
        // its own.
        Bytes segment(length - 2);
        if (!read_exact(in, segment.data(), segment.size())) {
            return std::nullopt;
        }
        // The same marker is also used for other metadata such as XMP, so a segment without the
        // Exif header is passed over and the walk goes on.
        if (starts_with_exif_header(segment.data(), segment.size())) {
            return Bytes(segment.begin() + 6, segment.end());
        }
    }
}

// Accepts a TIFF file, or a file of bare EXIF data that begins with the Exif header. In both cases
// the result starts at the TIFF header, as parse_tiff_payload expects.
std::optional<Bytes> read_tiff_exif_payload(const fs::path& path)
{
    const RegularFile file = RegularFile::open(path);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in(file.descriptor_path(), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The head decides whether the rest is worth reading.
    std::array<std::uint8_t, 8> head{};
    if (!read_exact(in, head.data(), head.size())) {
        return std::nullopt;
    }
    const bool tiff = starts_with_tiff_header(head.data(), head.size());
    if (!tiff && !starts_with_exif_header(head.data(), head.size())) {
        return std::nullopt;
    }
    const std::uintmax_t file_size = file.size();
    // The buffer is sized from this value and the head is copied into it, so it must hold at least
    // those eight bytes.
    if (file_size < head.size()) {
        return std::nullopt;
    }
    Bytes data(static_cast<std::size_t>(std::min(file_size, kMaxTiffBytes)));
    std::copy(head.begin(), head.end(), data.begin());
    // The head has already been taken from the stream, so reading continues behind it. A file that
    // turns out shorter than its stated size gives nothing rather than a buffer padded with zeros.
    if (!read_exact(in, data.data() + head.size(), data.size() - head.size())) {
        return std::nullopt;
    }
    if (tiff) {
        return data;
    }
    if (data.size() <= 6) {
        return std::nullopt;
    }
    Bytes payload(data.begin() + 6, data.end());
    // The eight-byte head showed just two bytes behind the Exif header, too few to recognise a
    // byte order, so the check is made here on the stripped data.
    if (!starts_with_tiff_header(payload.data(), payload.size())) {
        return std::nullopt;
    }
    return payload;
}

// Steps from chunk to chunk until it meets "eXIf" or the end. A chunk is a 4-byte length, a 4-byte
// type, the data and a 4-byte checksum.
std::optional<Bytes> read_png_exif_payload(const fs::path& path)
{
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    const RegularFile file = RegularFile::open(path);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in(file.descriptor_path(), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::array<unsigned char, 8> signature{};
    if (!read_exact(in, signature.data(), signature.size()) || signature != kSignature) {
        return std::nullopt;
    }
    while (true) {
        std::array<unsigned char, 4> length_bytes{};
        std::array<unsigned char, 4> type{};
        if (!read_exact(in, length_bytes.data(), 4) || !read_exact(in, type.data(), 4)) {
            return std::nullopt;
        }
        // Counts the data alone, without type and checksum. An IHDR chunk of 13 bytes is therefore
        // skipped by moving 17 bytes on from here.
        const std::uint32_t length = read_be32(length_bytes);
        const std::string_view type_text(reinterpret_cast<const char*>(type.data()), type.size());
        if (type_text == "eXIf") {
            // Must come before the allocation, since a 32-bit length can ask for almost 4 GiB.
            if (length > kMaxPngExifBytes) {
                return std::nullopt;
            }
            Bytes data(length);
            std::array<unsigned char, 4> crc{};
            // The checksum is read to make sure that the chunk is complete; its value is not
            // compared.
            if (!read_exact(in, data.data(), data.size()) || !read_exact(in, crc.data(), crc.size())) {
                return std::nullopt;
            }
            // The chunk may carry the JPEG-style Exif header in front of the TIFF data. It is
            // removed so that offsets count from the TIFF header.
            if (starts_with_exif_header(data.data(), data.size())) {
                return Bytes(data.begin() + 6, data.end());
            }
            return data;
        }
        if (type_text == "IEND") {
            return std::nullopt;
        }
        // Skipped by seeking, never read: its length is whatever the file says.
        in.seekg(static_cast<std::streamoff>(length) + 4, std::ios::cur);
        if (!in) {
            return std::nullopt;
        }
    }
}

// Reads one directory: a 2-byte count followed by 12-byte entries. False means that the table does
// not lie wholly inside the payload, and entries is then empty. Bounds of the values that entries
// point to are left to the functions that read them.
bool parse_ifd_entries(const Bytes& payload, bool little_endian, std::uint32_t offset, std::vector<TiffEntry>& entries)
{
    entries.clear();
    const std::uint64_t size = payload.size();
    if (std::uint64_t{offset} + 2 > size) {
        return false;
    }
    const std::uint16_t count = read_u16(payload, offset, little_endian);
    // Computed in 64 bits so that an offset near the 32-bit limit cannot wrap past the test. Two
    // entries at offset 8 need 8 + 2 + 24 = 34 bytes. The reads in the loop rely on this single
    // check.
    if (std::uint64_t{offset} + 2 + 12 * std::uint64_t{count} > size) {
        return false;
    }
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Within an entry the tag is at byte 0, the type at 2, the count at 4 and the value or its
        // offset at 8. The second entry of a directory at offset 8 starts at 8 + 2 + 12 = 22.
        const std::size_t at = std::size_t{offset} + 2 + 12 * i;
        TiffEntry entry;
        entry.tag = read_u16(payload, at, little_endian);
        entry.type = read_u16(payload, at + 2, little_endian);
        entry.count = read_u32(payload, at + 4, little_endian);
        entry.value_offset = read_u32(payload, at + 8, little_endian);
        entry.entry_offset = at;
        entries.push_back(entry);
    }
    return true;
}

// Only the first entry with a tag counts.
const TiffEntry* find_entry(const std::vector<TiffEntry>& entries, std::uint16_t tag)
{
    for (const TiffEntry& entry : entries) {
        if (entry.tag == tag) {
            return &entry;
        }
    }
    return nullptr;
}

// Returns the text up to its first NUL and trimmed, or nothing for another type, a value outside
// the payload or blank text.
std::optional<std::string> read_ascii_value(const Bytes& payload, const TiffEntry& entry)
{
    if (entry.type != kTypeAscii || entry.count == 0) {
        return std::nullopt;
    }
    // Up to four bytes are stored in the entry itself. A GPS reference "N" with its NUL has count
    // 2 and is read at entry_offset + 8; a date of 20 bytes is read at value_offset.
    const std::uint64_t start = entry.count <= 4 ? std::uint64_t{entry.entry_offset} + 8 : entry.value_offset;
    if (start + entry.count > payload.size()) {
        return std::nullopt;
    }
    const auto* begin = reinterpret_cast<const char*>(payload.data() + start);
    std::string_view text(begin, entry.count);
    // The count normally includes the closing NUL, which would otherwise stay in the string. Text
    // without one is used to its full count.
    const std::size_t zero = text.find('\0');
    if (zero != std::string_view::npos) {
        text = text.substr(0, zero);
    }
    std::string stripped = TextEncoding::trim_ascii(text);
    if (stripped.empty()) {
        return std::nullopt;
    }
    return stripped;
}

// Reads the first three fractions, which for GPS are degrees, minutes and seconds. Three of them
// take 24 bytes and cannot fit into the entry, so value_offset is always a real offset here.
std::optional<std::array<double, 3>> read_rational_triplet(const Bytes& payload, const TiffEntry& entry,
                                                           bool little_endian)
{
    if (entry.type != kTypeRational || entry.count < 3) {
        return std::nullopt;
    }
    if (std::uint64_t{entry.value_offset} + 8 * std::uint64_t{entry.count} > payload.size()) {
        return std::nullopt;
    }
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t at = std::size_t{entry.value_offset} + 8 * i;
        const std::uint32_t numerator = read_u32(payload, at, little_endian);
        const std::uint32_t denominator = read_u32(payload, at + 4, little_endian);
        // One unusable fraction discards all three, because a position with a part missing would
        // point to a different place.
        if (denominator == 0) {
            return std::nullopt;
        }
        values[i] = static_cast<double>(numerator) / static_cast<double>(denominator);
    }
    return values;
}

std::optional<double> decode_gps_coordinate(const std::array<double, 3>& triplet, char reference)
{
    for (double value : triplet) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    double coordinate = triplet[0] + triplet[1] / 60.0 + triplet[2] / 3600.0;
    if (!std::isfinite(coordinate)) {
        return std::nullopt;
    }
    if (reference == 'S' || reference == 'W') {
        coordinate = -coordinate;
    }
    return coordinate;
}

// ASCII digits only, so a date taken from a file always has the form that
// names and category labels accept.
std::optional<std::string> normalize_exif_date_value(const std::string& text)
{
    // Built once, on the first call, since compiling a regular expression is costly. The search
    // accepts a date anywhere in the text, so "2021:06:05 14:30:00" gives "2021-06-05" and the
    // time is dropped.
    static const std::regex pattern("([0-9]{4})[:\\-]([0-9]{2})[:\\-]([0-9]{2})", std::regex::ECMAScript);
    std::smatch match;
    if (!std::regex_search(text, match, pattern)) {
        return std::nullopt;
    }
    return match[1].str() + "-" + match[2].str() + "-" + match[3].str();
}

// Gives the first letter of a GPS reference in upper case. A missing or unreadable reference
// becomes NUL, which matches none of the directions the caller accepts, so such a position is
// dropped.
char reference_letter(const Bytes& payload, const std::vector<TiffEntry>& entries, std::uint16_t tag)
{
    const TiffEntry* entry = find_entry(entries, tag);
    if (entry == nullptr) {
        return '\0';
    }
    const auto text = read_ascii_value(payload, *entry);
    if (!text || text->empty()) {
        return '\0';
    }
    char letter = (*text)[0];
    if (letter >= 'a' && letter <= 'z') {
        letter = static_cast<char>(letter - 'a' + 'A');
    }
    return letter;
}

// Returns the entry that points to a nested directory. An offset of 0 is refused because the TIFF
// header itself lies there; other offsets are checked by parse_ifd_entries.
const TiffEntry* sub_ifd_pointer(const std::vector<TiffEntry>& entries, std::uint16_t tag)
{
    const TiffEntry* entry = find_entry(entries, tag);
    if (entry == nullptr || entry->type != kTypeLong || entry->count != 1 || entry->value_offset == 0) {
        return nullptr;
    }
    return entry;
}

// Reads the first directory and, from there, the Exif and GPS directories. Links to further
// directories are not followed, so offsets that point back at each other cannot cause an endless
// loop. A damaged part leaves its own fields empty and does not stop the others from being read.
ExifMetadata parse_tiff_payload(const Bytes& payload)
{
    ExifMetadata result;
    bool little_endian = true;
    // Eight bytes are the least that hold the byte order mark and the offset of the first
    // directory, which is read next at byte 4.
    if (payload.size() < 8 || !starts_with_tiff_header(payload.data(), payload.size(), &little_endian)) {
        return result;
    }
    std::vector<TiffEntry> ifd0;
    if (!parse_ifd_entries(payload, little_endian, read_u32(payload, 4, little_endian), ifd0)) {
        return result;
    }

    // This is the general date of the file and serves as a fallback; a date in DateTimeOriginal
    // replaces it below.
    if (const TiffEntry* entry = find_entry(ifd0, kTagDateTime)) {
        if (const auto text = read_ascii_value(payload, *entry)) {
            result.capture_date = normalize_exif_date_value(*text);
        }
    }

    if (const TiffEntry* pointer = sub_ifd_pointer(ifd0, kTagExifIfd)) {
        std::vector<TiffEntry> exif;
        if (parse_ifd_entries(payload, little_endian, pointer->value_offset, exif)) {
            if (const TiffEntry* entry = find_entry(exif, kTagDateTimeOriginal)) {
                if (const auto text = read_ascii_value(payload, *entry)) {
                    result.capture_date = normalize_exif_date_value(*text);
                }
            }
            // DateTimeDigitized fills in while no date is set, so it does not replace a DateTime
            // already taken from the first directory.
            if (!result.capture_date) {
                if (const TiffEntry* entry = find_entry(exif, kTagDateTimeDigitized)) {
                    if (const auto text = read_ascii_value(payload, *entry)) {
                        result.capture_date = normalize_exif_date_value(*text);
                    }
                }
            }
        }
    }

    if (const TiffEntry* pointer = sub_ifd_pointer(ifd0, kTagGpsIfd)) {
        std::vector<TiffEntry> gps;
        if (parse_ifd_entries(payload, little_endian, pointer->value_offset, gps)) {
            const char latitude_ref = reference_letter(payload, gps, kTagGpsLatitudeRef);
            const char longitude_ref = reference_letter(payload, gps, kTagGpsLongitudeRef);
            std::optional<std::array<double, 3>> latitude;
            std::optional<std::array<double, 3>> longitude;
            if (const TiffEntry* entry = find_entry(gps, kTagGpsLatitude)) {
                latitude = read_rational_triplet(payload, *entry, little_endian);
            }
            if (const TiffEntry* entry = find_entry(gps, kTagGpsLongitude)) {
                longitude = read_rational_triplet(payload, *entry, little_endian);
            }
            // The sign of a coordinate comes from its reference letter alone. Without valid
            // letters the hemisphere is unknown, so no position is reported.
            if (latitude && longitude && (latitude_ref == 'N' || latitude_ref == 'S') &&
                (longitude_ref == 'E' || longitude_ref == 'W')) {
                const auto lat = decode_gps_coordinate(*latitude, latitude_ref);
                const auto lon = decode_gps_coordinate(*longitude, longitude_ref);
                // Both values are set together or not at all, which spares callers half a
                // position. A latitude of 95 degrees discards the longitude too.
                if (lat && lon && *lat >= -90.0 && *lat <= 90.0 && *lon >= -180.0 && *lon <= 180.0) {
                    result.latitude = lat;
                    result.longitude = lon;
                }
            }
        }
    }
    return result;
}

// A missing field, a field of another type and blank text all come back as nothing, so the caller
// can go on to its next choice.
std::optional<std::string> json_string_field(const Json::Value& value, const char* key)
{
    if (!value.isObject() || !value.isMember(key) || !value[key].isString()) {
        return std::nullopt;
    }
    std::string text = TextEncoding::trim_ascii(value[key].asString());
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

// Accepts a JSON number or a number written as a string, since either may appear in the output.
// Other types, null included, count as missing.
std::optional<double> json_number_field(const Json::Value& value, const char* key)
{
    if (!value.isObject() || !value.isMember(key)) {
        return std::nullopt;
    }
    const Json::Value& field = value[key];
    switch (field.type()) {
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue:
        return field.asDouble();
    case Json::stringValue: {
        const std::string text = TextEncoding::trim_ascii(field.asString());
        if (text.empty()) {
            return std::nullopt;
        }
        return TextEncoding::parse_number(text);
    }
    default:
        return std::nullopt;
    }
}

// Runs exiftool on one file and reads date and position from its JSON output. A missing program, a
// failed run and unusable output all give empty metadata. The -n option asks for plain numbers, so
// no degree text has to be taken apart.
ExifMetadata read_with_exiftool(const fs::path& path, int timeout_ms)
{
    ExifMetadata result;
    const std::string utf8_path = Utils::path_to_utf8(path);
    if (utf8_path.empty()) {
        return result;
    }
    const auto program = ContentToolProcess::find_executable(QStringLiteral("exiftool"));
    if (!program) {
        return result;
    }
    // An argument vector, so a file name is never read as shell syntax; "--"
    // keeps a name that begins with "-" from being read as an option.
    const QStringList arguments{QStringLiteral("-j"),           QStringLiteral("-n"),
                                QStringLiteral("-DateTimeOriginal"), QStringLiteral("-CreateDate"),
                                QStringLiteral("-DateTime"),     QStringLiteral("-GPSLatitude"),
                                QStringLiteral("-GPSLongitude"), QStringLiteral("--"),
                                QString::fromUtf8(utf8_path.data(), static_cast<qsizetype>(utf8_path.size()))};
    const auto output = ContentToolProcess::run(*program, arguments, timeout_ms, kMaxExiftoolOutput);
    if (!output || output->empty()) {
        return result;
    }

    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(output->data(), output->data() + output->size(), &root, &errors)) {
        return result;
    }
    // exiftool -j prints an array with one object per file; a single file was asked for, so the
    // first object is the answer.
    if (!root.isArray() || root.empty() || !root[0].isObject()) {
        return result;
    }
    const Json::Value& record = root[0];
    // In order of preference. Text without a recognisable date does not end the search; the next
    // field is tried.
    for (const char* key : {"DateTimeOriginal", "CreateDate", "DateTime"}) {
        if (const auto text = json_string_field(record, key)) {
            if (auto date = normalize_exif_date_value(*text)) {
                result.capture_date = std::move(date);
                break;
            }
        }
    }
    const auto latitude = json_number_field(record, "GPSLatitude");
    const auto longitude = json_number_field(record, "GPSLongitude");
    // The finite test matters because a number may have come from text. As with the parsed files,
    // both coordinates are taken or neither.
    if (latitude && longitude && std::isfinite(*latitude) && std::isfinite(*longitude) &&
        std::fabs(*latitude) <= 90.0 && std::fabs(*longitude) <= 180.0) {
        result.latitude = latitude;
        result.longitude = longitude;
    }
    return result;
}

} // namespace

// Finds the EXIF payload with one of the three readers and parses it, turning to exiftool for HEIF
// names when no reader finds any.
ExifMetadata ImageRenameMetadataService::extract_exif_metadata(const fs::path& path) const
{
    // Only regular files are read: opening a named pipe would wait for a
    // writer that never comes.
    std::error_code error;
    // With the error argument a missing or unreachable path gives false here instead of an
    // exception.
    if (!fs::is_regular_file(path, error)) {
        return {};
    }
    const std::string extension = TextEncoding::to_lower_ascii(Utils::path_to_utf8(path.extension()));
    const bool heif_family = extension == ".heic" || extension == ".heif" || extension == ".hif";

    // The extension just picks the reader to try first. When it finds nothing, all three are tried
    // in turn, so PNG data named "photo.jpg" is still read. The reader chosen first may run a
    // second time and then fails again without effect.
    std::optional<Bytes> payload;
    if (extension == ".jpg" || extension == ".jpeg") {
        payload = read_jpeg_exif_payload(path);
    } else if (extension == ".tif" || extension == ".tiff") {
        payload = read_tiff_exif_payload(path);
    } else if (extension == ".png") {
        payload = read_png_exif_payload(path);
    }
    if (!payload) {
        payload = read_jpeg_exif_payload(path);
    }
    if (!payload) {
        payload = read_tiff_exif_payload(path);
    }
    if (!payload) {
        payload = read_png_exif_payload(path);
    }
    // A payload settles the matter even if no date or position is found in it; exiftool is not
    // asked as well, whatever the extension.
    if (payload) {
        return parse_tiff_payload(*payload);
    }
    if (!heif_family) {
        return {};
    }
    return read_with_exiftool(path, options_.exiftool_timeout_ms);
}

// Reads and parses the file anew on each call, position included. Code that needs both date and
// position gets them from one call to extract_exif_metadata.
std::optional<std::string> ImageRenameMetadataService::extract_capture_date(const fs::path& path) const
{
    return extract_exif_metadata(path).capture_date;
}

// Gives callers outside this file the same date rule that the EXIF and exiftool paths use.
std::optional<std::string> ImageRenameMetadataService::normalize_exif_date(const std::string& text)
{
    return normalize_exif_date_value(text);
}
