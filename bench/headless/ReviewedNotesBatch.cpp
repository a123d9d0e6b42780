/*
 * Writes a folder of small real notes and, in the same pass, fills the entries and preview results
 * the benches hand to the plan and status writers, so both lists keep one order and length.
 */
#include "ReviewedNotesBatch.hpp"

#include "config/Utils.hpp"

#include <fstream>
#include <string>

namespace fs = std::filesystem;

ReviewedNotesBatch::ReviewedNotesBatch(const fs::path& root, std::size_t count) : folder(root / "in")
{
    fs::create_directories(folder);
    const std::string folder_text = Utils::path_to_utf8(folder);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = "note_" + std::to_string(i) + ".txt";
        // The temporary stream closes at the end of the statement, so a large count never piles up
        // open files.
        std::ofstream(folder / name) << "note " << i;
        CategorizedFile entry;
        entry.filePath = folder_text;
        entry.fileName = name;
        entry.type = FileType::File;
        entry.category = "Finance";
        entry.subcategory = "Taxes";
        entry.canonicalCategory = "Finance";
        entry.canonicalSubcategory = "Taxes";
        entry.taxonomyId = 1;
        entry.fromCache = true;
        entries.push_back(entry);

        HeadlessReviewApplyService::EntryResult result;
        result.source = folder_text + "/" + name;
        // For i = 7 this ends in in/Finance/Taxes/note_7.txt; it is only text, no such folder is
        // made here.
        result.destination = folder_text + "/Finance/Taxes/" + name;
        result.file_name = name;
        result.destination_name = name;
        result.category = "Finance";
        result.subcategory = "Taxes";
        result.message = "Waiting for review approval.";
        preview.entries.push_back(result);
    }
    preview.entry_count = count;
    apply_options.base_dir = folder_text;
    apply_options.undo_dir = Utils::path_to_utf8(root / "undo");
    apply_options.apply_changes = false;
    options.operation = HeadlessAnalysisCommand::Operation::Categorize;
    options.paths = {folder};
    options.job_id = "bench-job";
    // OwnFileCheckBench.cpp builds this same path itself to touch and measure the file, so the two
    // must change together.
    options.status_file = root / "job.json";
}
