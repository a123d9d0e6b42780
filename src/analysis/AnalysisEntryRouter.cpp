/*
 * Sorts a listing into pictures to read, documents to read and everything else to categorize, in
 * one pass that keeps the input order. An entry lands in at most one list, and the filters can
 * leave it in none. For a file the kind is decided first, then the filters, then whether its
 * content may be read, and last whether it is already settled.
 */
#include "analysis/AnalysisEntryRouter.hpp"

#include "config/FileFamily.hpp"
#include "config/Utils.hpp"
#include "content/DocumentTextAnalyzer.hpp"

#include <sys/stat.h>

namespace {

bool is_symbolic_link(const std::filesystem::path& path)
{
    // lstat describes the link itself, where stat would follow it and report the target.
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

void AnalysisEntryRouter::split_entries_for_analysis(
    const std::vector<FileEntry>& entries, bool analyze_images, bool analyze_documents, bool process_images_only,
    bool process_documents_only, bool rename_images_only, bool rename_documents_only, bool categorize_files,
    bool use_full_path_keys, const std::unordered_set<std::string>& settled_keys,
    std::vector<FileEntry>& image_entries, std::vector<FileEntry>& document_entries,
    std::vector<FileEntry>& other_entries)
{
    // The input must not be one of the output lists, as it would be emptied here.
    image_entries.clear();
    document_entries.clear();
    other_entries.clear();
    image_entries.reserve(entries.size());
    document_entries.reserve(entries.size());
    other_entries.reserve(entries.size());

    // With both flags set, pictures and documents both pass, while directories and other files
    // stay out.
    const bool any_only_filter = process_images_only || process_documents_only;
    for (const FileEntry& entry : entries) {
        // settled_keys must hold the same form of key as chosen here, or no entry is found in it.
        const std::string& lookup = use_full_path_keys ? entry.full_path : entry.file_name;
        const bool settled = settled_keys.contains(lookup);

        if (entry.type == FileType::Directory) {
            // Directories depend on neither categorize_files nor the settled keys.
            if (!any_only_filter) {
                other_entries.push_back(entry);
            }
            continue;
        }

        const auto path = Utils::utf8_to_path(entry.full_path);
        if (FileFamily::is_analysable_image(path)) {
            if (process_documents_only && !process_images_only) {
                continue;
            }
            // A link is categorized by its name alone: its target may lie
            // anywhere, and its content is not the folder's to send. Asked
            // only where content would be read.
            if (analyze_images && !is_symbolic_link(path)) {
                // A settled picture is not read again; it moves to the other list, or to none when
                // only renaming is wanted.
                if (!settled) {
                    image_entries.push_back(entry);
                } else if (!rename_images_only) {
                    other_entries.push_back(entry);
                }
            } else if (categorize_files) {
                other_entries.push_back(entry);
            }
            continue;
        }
        if (DocumentTextAnalyzer::is_supported_document(path)) {
            if (process_images_only && !process_documents_only) {
                continue;
            }
            if (analyze_documents && !is_symbolic_link(path)) {
                if (!settled) {
                    document_entries.push_back(entry);
                } else if (!rename_documents_only) {
                    other_entries.push_back(entry);
                }
            } else if (categorize_files) {
                other_entries.push_back(entry);
            }
            continue;
        }
        // Only files of neither kind get here, since both branches above end in continue.
        if (categorize_files && !any_only_filter) {
            other_entries.push_back(entry);
        }
    }
}
