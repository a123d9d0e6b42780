/*
 * Assembles Exif test files byte by byte in memory and writes them to disk. The builder calls
 * collect entries per IFD; build() then works out where each IFD goes and writes the payload,
 * appending data too long for an entry's value field. That payload stands alone as a TIFF, goes
 * through exif_segment() into a JPEG segment, or becomes the data of a PNG chunk. Entries are not
 * validated, so tests can produce ones that a reader has to refuse.
 */
#include "ExifFixtures.hpp"

#include <zlib.h>

#include <fstream>
#include <stdexcept>

namespace tessary::test {

namespace {

// Overwrites two bytes that must already exist, so the caller sizes the buffer first. The casts
// keep the low 8 bits: 0x1234 becomes 34 12 in little-endian order and 12 34 in big-endian order.
void put16(Bytes& out, std::size_t at, std::uint16_t value, bool little_endian)
{
    out[at] = static_cast<std::uint8_t>(little_endian ? value : value >> 8);
    out[at + 1] = static_cast<std::uint8_t>(little_endian ? value >> 8 : value);
}

void put32(Bytes& out, std::size_t at, std::uint32_t value, bool little_endian)
{
    for (int i = 0; i < 4; ++i) {
        const int shift = little_endian ? 8 * i : 8 * (3 - i);
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> shift);
    }
}

void append_be32(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

} // namespace

std::vector<TiffBuilder::Entry>& TiffBuilder::list(Ifd ifd)
{
    switch (ifd) {
    case Ifd::Zero:
        return ifd0_;
    case Ifd::Exif:
        return exif_;
    case Ifd::Gps:
        return gps_;
    }
    throw std::logic_error("unknown IFD");
}

TiffBuilder& TiffBuilder::ascii(Ifd ifd, std::uint16_t tag, const std::string& text, bool zero_terminated)
{
    Entry entry;
    entry.tag = tag;
    entry.type = 2;
    entry.ascii.assign(text.begin(), text.end());
    if (zero_terminated) {
        entry.ascii.push_back(0);
    }
    // Counted after the optional zero byte: "N" gives 2 with it and 1 without, and an empty text
    // still gives 1 with it.
    entry.count = static_cast<std::uint32_t>(entry.ascii.size());
    list(ifd).push_back(std::move(entry));
    return *this;
}

TiffBuilder& TiffBuilder::rationals(Ifd ifd, std::uint16_t tag,
                                    std::vector<std::pair<std::uint32_t, std::uint32_t>> values)
{
    Entry entry;
    entry.tag = tag;
    entry.type = 5;
    // The count is in rationals, not words or bytes: three pairs give 3, although they fill six
    // words and 24 bytes.
    entry.count = static_cast<std::uint32_t>(values.size());
    for (const auto& [numerator, denominator] : values) {
        entry.words.push_back(numerator);
        entry.words.push_back(denominator);
    }
    list(ifd).push_back(std::move(entry));
    return *this;
}

// Setting value makes build() write these 32 bits straight into the entry, with no check that type
// and count agree with them. A value of 0 counts as set.
TiffBuilder& TiffBuilder::inline_value(Ifd ifd, std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                                       std::uint32_t value)
{
    Entry entry;
    entry.tag = tag;
    entry.type = type;
    entry.count = count;
    entry.value = value;
    list(ifd).push_back(std::move(entry));
    return *this;
}

TiffBuilder& TiffBuilder::pointer_type(Ifd ifd, std::uint16_t type)
{
    (ifd == Ifd::Exif ? exif_pointer_type_ : gps_pointer_type_) = type;
    return *this;
}

TiffBuilder TiffBuilder::photo(const std::string& date_time_original, const std::string& latitude_ref,
                               std::vector<std::pair<std::uint32_t, std::uint32_t>> latitude,
                               const std::string& longitude_ref,
                               std::vector<std::pair<std::uint32_t, std::uint32_t>> longitude)
{
    TiffBuilder builder;
    builder.ascii(Ifd::Exif, 36867, date_time_original);
    builder.ascii(Ifd::Gps, 1, latitude_ref);
    builder.rationals(Ifd::Gps, 2, std::move(latitude));
    builder.ascii(Ifd::Gps, 3, longitude_ref);
    builder.rationals(Ifd::Gps, 4, std::move(longitude));
    return builder;
}

Bytes TiffBuilder::build() const
{
    // The pointer entries go into a copy, so the builder stays unchanged and build() can be called
    // again.
    std::vector<Entry> ifd0 = ifd0_;
    // Pointer values are filled in once the layout is known.
    const std::size_t exif_pointer = exif_.empty() ? SIZE_MAX : ifd0.size();
    if (!exif_.empty()) {
        ifd0.push_back(Entry{34665, exif_pointer_type_, 1, {}, {}, 0});
    }
    // Taken after the Exif pointer is in place: with both sub-IFDs in use and no other IFD0
    // entries, the Exif pointer has index 0 and this one index 1.
    const std::size_t gps_pointer = gps_.empty() ? SIZE_MAX : ifd0.size();
    if (!gps_.empty()) {
        ifd0.push_back(Entry{34853, gps_pointer_type_, 1, {}, {}, 0});
    }
    // An IFD is a 2-byte entry count, 12 bytes per entry and a 4-byte offset of the next IFD. For
    // photo(), IFD0 at 8 takes 30 bytes, Exif at 38 takes 18 and GPS at 56 takes 54, so the data
    // starts at 110.
    const auto ifd_size = [](const std::vector<Entry>& entries) { return 2 + 12 * entries.size() + 4; };
    const std::size_t ifd0_at = 8;
    const std::size_t exif_at = ifd0_at + ifd_size(ifd0);
    const std::size_t gps_at = exif_at + (exif_.empty() ? 0 : ifd_size(exif_));
    std::size_t data_at = gps_at + (gps_.empty() ? 0 : ifd_size(gps_));
    if (exif_pointer != SIZE_MAX) {
        ifd0[exif_pointer].value = static_cast<std::uint32_t>(exif_at);
    }
    if (gps_pointer != SIZE_MAX) {
        ifd0[gps_pointer].value = static_cast<std::uint32_t>(gps_at);
    }

    // Zero-filled up to the data area, so the positional writes below stay in range and short
    // values are followed by zeros.
    Bytes out(data_at, 0);
    out[0] = out[1] = little_endian_ ? 'I' : 'M';
    put16(out, 2, 42, little_endian_);
    put32(out, 4, static_cast<std::uint32_t>(ifd0_at), little_endian_);

    const auto write_ifd = [&](const std::vector<Entry>& entries, std::size_t at) {
        put16(out, at, static_cast<std::uint16_t>(entries.size()), little_endian_);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& entry = entries[i];
            const std::size_t e = at + 2 + 12 * i;
            put16(out, e, entry.tag, little_endian_);
            put16(out, e + 2, entry.type, little_endian_);
            put32(out, e + 4, entry.count, little_endian_);
            Bytes data = entry.ascii;
            for (std::uint32_t word : entry.words) {
                const std::size_t w = data.size();
                data.resize(w + 4);
                put32(data, w, word, little_endian_);
            }
            if (entry.value) {
                put32(out, e + 8, *entry.value, little_endian_);
            } else if (data.size() <= 4) {
                // Short data sits at the start of the field in both byte orders: "N" and its zero
                // byte fill the first two of the four bytes.
                std::copy(data.begin(), data.end(), out.begin() + static_cast<std::ptrdiff_t>(e + 8));
            } else {
                // Read before the insert, because this is where the data is about to land.
                // Positions are kept as indexes since the insert may reallocate out.
                const std::size_t offset = out.size();
                out.insert(out.end(), data.begin(), data.end());
                // Pads to an even size so that the next offset is even, as TIFF requires; the
                // entry's count does not include the pad byte.
                if (out.size() % 2 != 0) {
                    out.push_back(0);
                }
                put32(out, e + 8, static_cast<std::uint32_t>(offset), little_endian_);
            }
        }
        put32(out, at + 2 + 12 * entries.size(), 0, little_endian_);
    };
    write_ifd(ifd0, ifd0_at);
    if (!exif_.empty()) {
        write_ifd(exif_, exif_at);
    }
    if (!gps_.empty()) {
        write_ifd(gps_, gps_at);
    }
    (void)data_at;
    return out;
}

Bytes jpeg_with_segments(const std::vector<std::pair<std::uint8_t, Bytes>>& segments)
{
    Bytes out{0xFF, 0xD8};
    for (const auto& [marker, body] : segments) {
        out.push_back(0xFF);
        out.push_back(marker);
        // The length counts its own two bytes: a 10-byte body is stored as 00 0C. A body can hold
        // at most 65533 bytes before the two-byte field overflows.
        const std::size_t length = body.size() + 2;
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), body.begin(), body.end());
    }
    const Bytes tail{0xFF, 0xDA, 0x00, 0x02, 0x11, 0x22, 0x33, 0xFF, 0xD9};
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

Bytes exif_segment(const Bytes& tiff_payload)
{
    Bytes out{'E', 'x', 'i', 'f', 0, 0};
    out.insert(out.end(), tiff_payload.begin(), tiff_payload.end());
    return out;
}

Bytes png_chunk(const std::string& type, const Bytes& data, std::optional<std::uint32_t> declared_length)
{
    Bytes out;
    // declared_length changes this field alone: the data below is still written in full, and crc32
    // is not given the length.
    append_be32(out, declared_length.value_or(static_cast<std::uint32_t>(data.size())));
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(type.data()), static_cast<uInt>(type.size()));
    crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
    append_be32(out, static_cast<std::uint32_t>(crc));
    return out;
}

Bytes png_with_chunks(const std::vector<std::pair<std::string, Bytes>>& chunks)
{
    Bytes out{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    const Bytes ihdr{0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0};
    const Bytes header = png_chunk("IHDR", ihdr);
    out.insert(out.end(), header.begin(), header.end());
    for (const auto& [type, data] : chunks) {
        const Bytes chunk = png_chunk(type, data);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    const Bytes end = png_chunk("IEND", {});
    out.insert(out.end(), end.begin(), end.end());
    return out;
}

void write_file(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this one check covers both the open
    // and the write.
    if (!out) {
        throw std::runtime_error("cannot write test file " + path.string());
    }
}

void write_text_file(const std::filesystem::path& path, const std::string& text)
{
    write_file(path, to_bytes(text));
}

Bytes to_bytes(const std::string& text)
{
    // Goes by the length of the string, so embedded zero bytes are kept and no terminator is
    // added.
    return Bytes(text.begin(), text.end());
}

} // namespace tessary::test
