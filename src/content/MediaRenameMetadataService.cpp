/*
 * Builds a file name from the tags MediaInfo finds in a media file. Control runs from
 * suggest_name, which filters by extension, through extract_metadata, which opens the file and
 * fills up to four optional fields, to compose_filename, which slugs and joins them. The constant
 * tables drive the lookups: an earlier parameter beats a later one, and the general stream is
 * asked before the audio or video stream. An empty or unchanged result ends as no suggestion.
 */
#include "content/MediaRenameMetadataService.hpp"

#include "config/RegularFile.hpp"
#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "config/UnicodeText.hpp"
#include "config/Utils.hpp"

#include <MediaInfo/MediaInfo.h>

#include <QString>

#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

using MediaInfoLib::MediaInfo;
using MediaInfoLib::stream_t;

using FieldTable = std::array<const wchar_t*, 6>;

// Order is priority, since query_first_field stops at the first parameter with text. A table must
// fill its six slots: a slot left out would be a null pointer passed to MediaInfo.
const FieldTable kArtistGeneral{L"Performer", L"Album_Artist", L"Artist", L"Composer", L"Track/Performer",
                                L"Track/Artist"};
const FieldTable kArtistAudio = kArtistGeneral;
const FieldTable kAlbumGeneral{L"Album", L"Track/Album", L"Movie", L"Collection", L"Show", L"PackageName"};
const FieldTable kTitleGeneral{L"Title", L"Track", L"Track/Title", L"Song", L"Movie", L"Name"};
const FieldTable kTitleAudio{L"Title", L"Track", L"Track/Title", L"Song", L"Name", L"Encoded_Library/Name"};
const FieldTable kArtistVideoGeneral{L"Performer", L"Director", L"Composer", L"Producer", L"Artist",
                                     L"Encoded_Library/Name"};
const FieldTable kAlbumVideoGeneral{L"Movie", L"Show", L"Album", L"Collection", L"Season", L"PackageName"};
const FieldTable kTitleVideoGeneral{L"Title", L"Movie", L"Track", L"Episode", L"Name", L"Series"};
const FieldTable kTitleVideoStream{L"Title", L"Track", L"Name", L"Movie", L"Episode", L"Series"};

// Entries need the leading dot and lower case to match what extension_lower returns. This set and
// kVideoExtensions share no entry, so a file takes either the audio or the video branch in
// extract_metadata.
const std::unordered_set<std::string> kAudioExtensions{
    ".aac", ".aif", ".aiff", ".alac", ".ape", ".flac", ".m4a", ".mp3", ".ogg", ".oga", ".opus", ".wav", ".wma",
};
const std::unordered_set<std::string> kVideoExtensions{
    ".3gp", ".avi", ".flv", ".m4v", ".mkv", ".mov", ".mp4", ".mpeg", ".mpg", ".mts", ".m2ts", ".ts", ".webm", ".wmv",
};

// Streams are tried from top to bottom. The general stream ranks the plain Date last, while the
// audio and video streams place it before the mastered and tagged dates.
const std::vector<std::pair<stream_t, FieldTable>>& year_table()
{
    static const std::vector<std::pair<stream_t, FieldTable>> table{
        {MediaInfoLib::Stream_General,
         {L"Recorded_Date", L"Released_Date", L"Encoded_Date", L"Mastered_Date", L"Tagged_Date", L"Date"}},
        {MediaInfoLib::Stream_Audio,
         {L"Recorded_Date", L"Released_Date", L"Encoded_Date", L"Date", L"Mastered_Date", L"Tagged_Date"}},
        {MediaInfoLib::Stream_Video,
         {L"Recorded_Date", L"Released_Date", L"Encoded_Date", L"Date", L"Mastered_Date", L"Tagged_Date"}},
    };
    return table;
}

std::string extension_lower(const std::filesystem::path& path)
{
    std::string extension = Utils::path_to_utf8(path.extension());
    for (char& c : extension) {
        // Folds ASCII letters without consulting the locale, so ".MP3" becomes ".mp3" and the
        // bytes of other characters stay as they are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return extension;
}

bool is_supported_audio(const std::filesystem::path& path)
{
    // A file named just ".mp3" has no extension by the filesystem library's rules and is refused.
    return path.has_extension() && kAudioExtensions.count(extension_lower(path)) != 0;
}

bool is_supported_video(const std::filesystem::path& path)
{
    return path.has_extension() && kVideoExtensions.count(extension_lower(path)) != 0;
}

using text_conversions::to_utf8;

// Looks at the first stream of the given kind and trims ASCII whitespace from both ends. A value
// of nothing but blanks counts as missing, so the search moves on to the next parameter.
std::optional<std::string> query_first_field(MediaInfo& info, stream_t kind, const FieldTable& table)
{
    for (const wchar_t* parameter : table) {
        const std::wstring value = info.Get(kind, 0, parameter, MediaInfoLib::Info_Text, MediaInfoLib::Info_Name);
        std::string text = to_utf8(QString::fromStdWString(value));
        std::size_t begin = 0;
        std::size_t end = text.size();
        while (begin < end && TextEncoding::is_ascii_space(text[begin])) ++begin;
        while (end > begin && TextEncoding::is_ascii_space(text[end - 1])) --end;
        if (end > begin) return text.substr(begin, end - begin);
    }
    return std::nullopt;
}

// Hands MediaInfo the file's bytes from our own stream. Its own file opening
// turns the wide path into the C library's multibyte form, which fails for
// any non-ASCII name under a non-UTF-8 locale (and for names that are not
// UTF-8 at all); the stream opens the path byte for byte.
bool open_from_stream(MediaInfo& info, const std::filesystem::path& path)
{
    // Tags come only from a regular file, never through a symbolic link.
    const RegularFile file = RegularFile::open(path);
    if (!file) return false;
    std::ifstream in(file.descriptor_path(), std::ios::binary);
    if (!in) return false;
    const std::uintmax_t size = file.size();
    if (info.Open_Buffer_Init(size, 0) == 0) return false;
    std::vector<char> buffer(64 * 1024);
    std::size_t accepted = 0;
    // Jumps back and forth never make the parser read the file more than a
    // few times over.
    const std::uintmax_t feed_limit = 4 * size + buffer.size();
    std::uintmax_t fed = 0;
    // The test comes before the read, so a short overshoot is possible. A 1 MiB file has a limit
    // of 4 MiB plus 64 KiB, which is 65 full chunks.
    while (fed < feed_limit) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize got = in.gcount();
        // The byte count decides, not the stream state: the last, shorter read sets the fail bit
        // yet still delivers bytes that must be fed.
        if (got <= 0) break;
        fed += static_cast<std::uintmax_t>(got);
        const auto* bytes = reinterpret_cast<const ZenLib::int8u*>(buffer.data());
        const std::size_t status = info.Open_Buffer_Continue(bytes, static_cast<std::size_t>(got));
        // Bit 0 reports that the parser has recognised the format. It is collected over the whole
        // loop because it decides the return value, while bit 3 below means the parser has
        // finished.
        accepted |= status & 0x01;
        if ((status & 0x08) != 0) break;
        const ZenLib::int64u wanted = info.Open_Buffer_Continue_GoTo_Get();
        // All bits set means the parser asks for no jump and simply takes the next chunk.
        if (wanted != static_cast<ZenLib::int64u>(-1)) {
            if (wanted >= size) break;
            // A short read leaves the fail bit set, and seekg would then do nothing, so the state
            // is cleared first.
            in.clear();
            in.seekg(static_cast<std::streamoff>(wanted));
            if (!in) break;
            // Tells the parser the offset of the next chunk; otherwise it would take those bytes
            // as following the previous ones.
            info.Open_Buffer_Init(size, wanted);
        }
    }
    // Must run before the tags are queried, also when the loop stopped early, so that the parser
    // completes what it has gathered.
    info.Open_Buffer_Finalize();
    return accepted != 0;
}

} // namespace

bool MediaRenameMetadataService::is_supported_media(const std::filesystem::path& path)
{
    return is_supported_audio(path) || is_supported_video(path);
}

std::optional<std::string> MediaRenameMetadataService::suggest_name(const std::filesystem::path& path) const
{
    if (!is_supported_media(path)) return std::nullopt;
    const std::optional<MetadataFields> fields = extract_metadata(path);
    if (!fields) return std::nullopt;
    std::string name = compose_filename(path, *fields);
    if (name.empty()) return std::nullopt;
    // A proposal that differs from the present name just in ASCII case counts as unchanged.
    if (TextEncoding::to_lower_ascii(name) == TextEncoding::to_lower_ascii(Utils::path_to_utf8(path.filename()))) {
        return std::nullopt;
    }
    return name;
}

std::optional<MediaRenameMetadataService::MetadataFields>
MediaRenameMetadataService::extract_metadata(const std::filesystem::path& path)
{
    const bool audio = is_supported_audio(path);
    const bool video = is_supported_video(path);
    if (!audio && !video) return std::nullopt;

    MediaInfo info;
    const std::string utf8_path = Utils::path_to_utf8(path);
    const std::wstring wide_path =
        QString::fromUtf8(utf8_path.data(), static_cast<qsizetype>(utf8_path.size())).toStdWString();
    // MediaInfo's own opening goes first. For a pure ASCII path its failure is final, as the
    // stream fallback exists for names it could not convert.
    if (info.Open(wide_path) == 0) {
        if (TextEncoding::is_ascii(utf8_path) || !open_from_stream(info, path)) return std::nullopt;
    }

    MetadataFields fields;
    if (audio) {
        fields.artist = query_first_field(info, MediaInfoLib::Stream_General, kArtistGeneral);
        if (!fields.artist) fields.artist = query_first_field(info, MediaInfoLib::Stream_Audio, kArtistAudio);
        fields.album = query_first_field(info, MediaInfoLib::Stream_General, kAlbumGeneral);
        fields.title = query_first_field(info, MediaInfoLib::Stream_General, kTitleGeneral);
        if (!fields.title) fields.title = query_first_field(info, MediaInfoLib::Stream_Audio, kTitleAudio);
    }
    // Fills just the fields that are still empty, so a value found earlier would win.
    if (video) {
        if (!fields.artist) fields.artist = query_first_field(info, MediaInfoLib::Stream_General, kArtistVideoGeneral);
        if (!fields.album) fields.album = query_first_field(info, MediaInfoLib::Stream_General, kAlbumVideoGeneral);
        if (!fields.title) {
            fields.title = query_first_field(info, MediaInfoLib::Stream_General, kTitleVideoGeneral);
            if (!fields.title) fields.title = query_first_field(info, MediaInfoLib::Stream_Video, kTitleVideoStream);
        }
    }
    // The first stream with any date text settles the year. If that text holds no usable year, the
    // field stays empty and later streams are not asked.
    for (const auto& [kind, table] : year_table()) {
        if (const std::optional<std::string> value = query_first_field(info, kind, table)) {
            fields.year = normalize_year(*value);
            break;
        }
    }
    info.Close();

    if (!fields.year && !fields.artist && !fields.album && !fields.title) return std::nullopt;
    return fields;
}

std::string MediaRenameMetadataService::compose_filename(const std::filesystem::path& path,
                                                         const MetadataFields& fields)
{
    const std::string file_name = Utils::path_to_utf8(path.filename());
    // A path ending in a slash has no file name; the empty result makes suggest_name offer
    // nothing.
    if (file_name.empty()) return {};
    if (!fields.year && !fields.artist && !fields.album && !fields.title) return file_name;
    const std::string stem = Utils::path_to_utf8(path.stem());
    const std::string extension = Utils::path_to_utf8(path.extension());

    std::vector<std::string> parts;
    if (fields.year) {
        // Callers may pass fields of their own, so a full date such as "1984-05-01" is cut to
        // "1984" here; a year that is already normalized passes unchanged.
        if (const std::optional<std::string> year = normalize_year(*fields.year)) parts.push_back(*year);
    }
    for (const std::optional<std::string>* field : {&fields.artist, &fields.album}) {
        if (*field && !(*field)->empty()) {
            std::string slug = slugify(**field);
            if (!slug.empty()) parts.push_back(std::move(slug));
        }
    }
    std::string title = fields.title ? slugify(*fields.title) : std::string();
    // Without a usable title the old stem takes its place, so files sharing artist and album stay
    // distinguishable: "bells.mp3" with the artist "Lanterns" gives "lanterns_bells.mp3".
    if (title.empty()) title = slugify(stem);
    if (!title.empty()) parts.push_back(std::move(title));
    // Reached when tags exist but nothing in them or in the stem survives slugging; returning the
    // old name makes suggest_name offer nothing.
    if (parts.empty()) return file_name;

    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += '_';
        joined += part;
    }
    return joined + extension;
}

std::optional<std::string> MediaRenameMetadataService::normalize_year(const std::string& text)
{
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    while (i < text.size()) {
        if (!is_digit(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && is_digit(text[end])) ++end;
        if (end - i == 4) {
            // The run is exactly four ASCII digits, so stoi can neither throw nor overflow.
            const int value = std::stoi(text.substr(i, 4));
            if (value >= 1900 && value <= 2100) return text.substr(i, 4);
        }
        // Skips the whole run, so no year is cut out of a longer number: "20240101" yields
        // nothing, while "1850, 1999" passes over 1850 and yields "1999".
        i = end;
    }
    return std::nullopt;
}

std::string MediaRenameMetadataService::slugify(const std::string& text)
{
    QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Decoding turns invalid UTF-8 into replacement characters; they are dropped here to keep them
    // out of the name.
    decoded.remove(QChar(QChar::ReplacementCharacter));
    // Composes accents first, so a letter typed as base plus combining mark gives the same slug as
    // its single-character form.
    decoded = decoded.normalized(QString::NormalizationForm_C);

    const QString out = UnicodeText::slug_words(decoded).join(QLatin1Char('_'));
    return to_utf8(out);
}
