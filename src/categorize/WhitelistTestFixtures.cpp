/*
 * Builds a fixed whitelist of 99 categories with twelve short sample files, and writes such files
 * into a folder. The preset is plain data made anew on each call, so a caller may change its copy.
 * Only names and contents reach the disk; the expected category stays in the preset for the caller
 * to compare with.
 */
#include "categorize/WhitelistTestFixtures.hpp"

#include "config/Utils.hpp"

#include <fstream>
#include <stdexcept>

WhitelistTestFixtures::Preset WhitelistTestFixtures::large_whitelist_preset()
{
    Preset preset;
    preset.name = "Test - Large Whitelist LLM";
    // The numbered fillers, 0 to 79, come first, so the categories the samples expect sit behind
    // them, from index 80 on. No sample expects a filler.
    for (int i = 0; i < 80; ++i) {
        preset.categories.push_back("Archive Bucket " + std::to_string(i));
    }
    // The cloud sign is followed by a variation selector, a code point of its own. A sample's
    // expected category must repeat both, as a string without the selector compares unequal.
    for (const char* name : {"Documents", "Manuals", "Spreadsheets", "Invoices", "Receipts", "Bank Statements",
                             "Certificates", "Presentations", "Source Code", "Research Papers", "Photos",
                             "Screenshots", "Installation Guides", "AB Testing \u2601\uFE0F", "Abroad \u2601\uFE0F",
                             "Contracts", "Reports", "Tax Documents", "Project Notes"}) {
        preset.categories.emplace_back(name);
    }
    // Each expected category must be spelled exactly like an entry of the list above. The contents
    // are one line of plain text whatever the extension, so "nikon_camera_manual.pdf" has no PDF
    // structure for a parser to read.
    preset.sample_files = {
        {"nikon_camera_manual.pdf",
         "Camera manual sample: aperture setup, lens maintenance, and operating instructions.\n", "Manuals"},
        {"quarterly_budget_spreadsheet.xlsx",
         "Spreadsheet sample: quarterly budget figures by department and month.\n", "Spreadsheets"},
        {"acme_invoice_2024_03.pdf", "Invoice sample: ACME services billed for March 2024 with amount due.\n",
         "Invoices"},
        {"bank_statement_march_2024.pdf",
         "Bank statement sample: account transactions and closing balance for March 2024.\n", "Bank Statements"},
        {"warranty_certificate_laptop.pdf", "Certificate sample: laptop warranty certificate with serial number.\n",
         "Certificates"},
        {"product_launch_presentation.pptx", "Presentation sample: product launch slides with roadmap and pricing.\n",
         "Presentations"},
        {"backup_script_python.py", "Source code sample: Python script that backs up a folder to an archive.\n",
         "Source Code"},
        {"ab_testing_cloud_notes.txt", "Experiment notes sample: A/B testing results for the cloud sign-up page.\n",
         "AB Testing \u2601\uFE0F"},
        {"linux_installation_guide.md", "Installation guide sample: step-by-step Linux installation instructions.\n",
         "Installation Guides"},
        {"holiday_photo_beach.jpg", "Photo sample placeholder: family holiday beach image.\n", "Photos"},
        {"dashboard_screenshot.png", "Screenshot sample placeholder: analytics dashboard screen capture.\n",
         "Screenshots"},
        {"contract_vendor_services.pdf", "Contract sample: vendor services agreement with terms and signatures.\n",
         "Contracts"},
    };
    return preset;
}

void WhitelistTestFixtures::write_sample_files(const std::filesystem::path& folder, const Preset& preset)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The error code decides, not the return value: create_directories also returns false when the
    // folder already exists, which is fine here.
    if (ec) {
        throw std::runtime_error("Could not create test sample directory: " + ec.message());
    }
    for (const auto& sample : preset.sample_files) {
        const auto path = folder / Utils::utf8_to_path(sample.file_name);
        // Truncating lets a second run into the same folder replace the earlier samples; files
        // with other names stay. Binary mode writes the bytes without newline translation.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out.is_open()) {
            // Samples written before this one stay in the folder when this throws.
            throw std::runtime_error("Could not write test sample file: " + Utils::path_to_utf8(path));
        }
        out.write(sample.content.data(), static_cast<std::streamsize>(sample.content.size()));
    }
}
