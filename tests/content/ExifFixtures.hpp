#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessary::test {

using Bytes = std::vector<std::uint8_t>;

// Writes a TIFF payload (header, IFD0, an Exif IFD and a GPS IFD, then the
// data) entry by entry, in either byte order. The pointers to the Exif and
// GPS IFDs are added to IFD0 when those IFDs have entries.
class TiffBuilder {
public:
    enum class Ifd { Zero, Exif, Gps };

    explicit TiffBuilder(bool little_endian = true) : little_endian_(little_endian) {}

    // An ASCII entry; the count includes the zero byte unless told otherwise.
    TiffBuilder& ascii(Ifd ifd, std::uint16_t tag, const std::string& text, bool zero_terminated = true);
    TiffBuilder& rationals(Ifd ifd, std::uint16_t tag, std::vector<std::pair<std::uint32_t, std::uint32_t>> values);
    // An entry whose 4-byte value field holds value.
    TiffBuilder& inline_value(Ifd ifd, std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value);
    // The type of the automatic pointer entry of a sub-IFD (LONG unless changed).
    TiffBuilder& pointer_type(Ifd ifd, std::uint16_t type);

    // The usual photo: DateTimeOriginal and a GPS position as degrees,
    // minutes and seconds over their denominators.
    static TiffBuilder photo(const std::string& date_time_original, const std::string& latitude_ref,
                             std::vector<std::pair<std::uint32_t, std::uint32_t>> latitude,
                             const std::string& longitude_ref,
                             std::vector<std::pair<std::uint32_t, std::uint32_t>> longitude);

    Bytes build() const;

private:
    struct Entry {
        std::uint16_t tag = 0;
        std::uint16_t type = 0;
        std::uint32_t count = 0;
        Bytes ascii;
        std::vector<std::uint32_t> words; // rationals as numerator, denominator pairs
        std::optional<std::uint32_t> value;
    };
    std::vector<Entry>& list(Ifd ifd);

    bool little_endian_;
    std::vector<Entry> ifd0_;
    std::vector<Entry> exif_;
    std::vector<Entry> gps_;
    std::uint16_t exif_pointer_type_ = 4;
    std::uint16_t gps_pointer_type_ = 4;
};

// A JPEG: SOI, the given segments (marker, body without the length), a
// start of scan with a few bytes, EOI.
Bytes jpeg_with_segments(const std::vector<std::pair<std::uint8_t, Bytes>>& segments);
// The body of an APP1 Exif segment: "Exif" 00 00 and the payload.
Bytes exif_segment(const Bytes& tiff_payload);
// A PNG: signature, IHDR, the given chunks (type, data), IEND.
Bytes png_with_chunks(const std::vector<std::pair<std::string, Bytes>>& chunks);
// A chunk whose declared length differs from its data.
Bytes png_chunk(const std::string& type, const Bytes& data, std::optional<std::uint32_t> declared_length = {});

void write_file(const std::filesystem::path& path, const Bytes& bytes);
void write_text_file(const std::filesystem::path& path, const std::string& text);
Bytes to_bytes(const std::string& text);

} // namespace tessary::test
