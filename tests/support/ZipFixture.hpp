#pragma once

#include <zip.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tessary::test {

// One entry of a test archive: its stored name (any bytes, "/" at the end
// for a folder), its content and the Unix mode kept in its attributes.
struct ZipEntry {
    std::string name;
    std::string data;
    zip_uint8_t system = ZIP_OPSYS_UNIX;
    zip_uint32_t mode = 0100755;
};

// Writes a deflated ZIP archive with exactly these entries, in order; a
// failure is a test failure.
void write_zip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries);

} // namespace tessary::test
