/*
 * Builds ZIP archives for tests through libzip, with the entry names, contents and attributes the
 * caller lists.
 */
#include "ZipFixture.hpp"

#include <gtest/gtest.h>

namespace tessary::test {

void write_zip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& entry : entries) {
        // The final 0 leaves the buffer with the caller; libzip reads it during zip_close, so
        // entries must outlive that call.
        zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << entry.name;
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
        // Unix modes sit in the upper 16 bits: 0100755 is 0x81ED, stored as 0x81ED0000.
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, entry.system,
                                         entry.mode << 16);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

} // namespace tessary::test
