/*
 * Decides from the name alone whether a path counts as a supported image: the extension is
 * lower-cased and looked up in a fixed set, and the file itself is never opened.
 */
#include "content/LlavaImageAnalyzer.hpp"

#include "config/Utils.hpp"

#include <string>
#include <unordered_set>

namespace {

// The extension as the path library defines it (empty for "README" and for
// ".png"), ASCII letters lower-cased.
std::string path_extension_lower(const std::filesystem::path& path)
{
    std::string extension = Utils::path_to_utf8(path.extension());
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return extension;
}

const std::unordered_set<std::string>& supported_image_extensions()
{
    static const std::unordered_set<std::string> extensions{
        ".jpg", ".jpeg", ".png", ".bmp", ".gif", ".webp", ".tga",
        ".psd", ".hdr",  ".pic", ".pnm", ".ppm", ".pgm",  ".pbm",
    };
    return extensions;
}

} // namespace

bool LlavaImageAnalyzer::is_supported_image(const std::filesystem::path& path)
{
    // "photo.JPG" yields ".jpg" and matches, while "README" yields an empty string and is refused.
    const std::string extension = path_extension_lower(path);
    return !extension.empty() && supported_image_extensions().count(extension) != 0;
}
