#include "ContentFixtures.hpp"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tessary::test {

void write_zip(const std::filesystem::path& path, const std::vector<std::pair<std::string, std::string>>& entries,
               bool stored)
{
    std::filesystem::remove(path);
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw std::runtime_error("cannot create test archive");
    for (const auto& [name, text] : entries) {
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add test archive entry");
        }
        if (stored) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write test archive");
    }
}

std::string docx_document_xml(const std::vector<std::string>& runs)
{
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
                      "<w:body><w:p>";
    for (const std::string& run : runs) xml += "<w:r><w:t xml:space=\"preserve\">" + run + "</w:t></w:r>";
    xml += "</w:p></w:body></w:document>";
    return xml;
}

std::string pdf_with_text(const std::vector<std::string>& lines)
{
    std::string content;
    int y = 720;
    for (const std::string& line : lines) {
        content += "BT /F1 12 Tf 72 " + std::to_string(y) + " Td (" + line + ") Tj ET\n";
        y -= 16;
    }
    const std::vector<std::string> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char row[32];
        std::snprintf(row, sizeof row, "%010zu 00000 n \n", offset);
        pdf += row;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

namespace {

std::string syncsafe(std::size_t value)
{
    std::string out(4, '\0');
    for (int i = 3; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = static_cast<char>(value & 0x7F);
        value >>= 7;
    }
    return out;
}

std::string text_frame(const char* id, const std::string& text)
{
    const std::string body = std::string(1, '\x03') + text; // UTF-8
    return std::string(id, 4) + syncsafe(body.size()) + std::string(2, '\0') + body;
}

} // namespace

std::string mp3_with_tags(const Id3Tags& tags)
{
    std::string frames;
    if (!tags.year.empty()) frames += text_frame("TDRC", tags.year);
    if (!tags.artist.empty()) frames += text_frame("TPE1", tags.artist);
    if (!tags.album.empty()) frames += text_frame("TALB", tags.album);
    if (!tags.title.empty()) frames += text_frame("TIT2", tags.title);
    std::string out;
    if (!frames.empty()) out = std::string("ID3\x04\x00\x00", 6) + syncsafe(frames.size()) + frames;
    // MPEG-1 Layer III, 128 kbit/s, 44.1 kHz, no padding: 417 bytes a frame.
    const std::string header("\xFF\xFB\x90\x00", 4);
    for (int i = 0; i < 40; ++i) out += header + std::string(417 - 4, '\0');
    return out;
}

void write_file(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write test file");
}

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_script(const std::filesystem::path& path, const std::string& body)
{
    // The tool's own commands come from the system folders, whatever the
    // search path the test gives the program.
    write_file(path, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + body + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                           std::filesystem::perms::group_exec);
}

} // namespace tessary::test
