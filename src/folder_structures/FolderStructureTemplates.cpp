/*
 * Holds the table of built-in folder structures, extends it with plugin profiles and creates a
 * chosen structure on disk. The table is built once and shared, so lookups hand out pointers into
 * it, while the list with plugins is a fresh copy for the caller. Creation by id looks up the
 * built-in descriptor and passes it to the descriptor overload, which does the disk work. That
 * overload checks the destination first, then goes through the folders in order and sorts them
 * into created and existing ones. It stops at the first failure and leaves on disk what it has
 * made so far.
 */
#include "folder_structures/FolderStructureTemplates.hpp"

#include "config/Utils.hpp"
#include "routing/FolderTreeCatalog.hpp"

#include <QtGlobal>

#include <system_error>

namespace fs = std::filesystem;

namespace {

using Descriptor = FolderStructureTemplates::Descriptor;
using Id = FolderStructureTemplates::Id;
using Result = FolderStructureTemplates::CreationResult;

// Names and descriptions are translated by the dialog in context
// "FolderStructureTemplates"; the folder names are not.
std::vector<Descriptor> built_in()
{
    // The order here is the order callers see and is independent of the Id values.
    // QT_TRANSLATE_NOOP only marks a literal for extraction and yields it unchanged, so the texts
    // must stay literals. Keep parents before children: if "Documents/PDFs" came first,
    // create_directories would make "Documents" along the way, and "Documents" itself would then
    // be reported as existing instead of created.
    return {
        {Id::MediaTypeFolders,
         {},
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Media type folders"),
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "General-purpose folders for Downloads, grouped by file type and common use."),
         true,
         {"Documents",
          "Documents/PDFs",
          "Documents/Text and Notes",
          "Documents/Spreadsheets",
          "Documents/Presentations",
          "Documents/Manuals and Guides",
          "Documents/Research and Articles",
          "Documents/Forms",
          "Documents/Contracts and Legal",
          "Documents/Invoices and Receipts",
          "Documents/Personal Records",
          "Images",
          "Images/Photos",
          "Images/Screenshots",
          "Images/Design Assets",
          "Videos",
          "Videos/Movies and TV",
          "Videos/Tutorials and Courses",
          "Videos/Recordings",
          "Audio",
          "Audio/Music",
          "Audio/Podcasts",
          "Audio/Audiobooks",
          "Audio/Recordings",
          "Ebooks",
          "Archives",
          "Archives/Backups",
          "Installers",
          "Installers/Applications",
          "Installers/Drivers and Firmware",
          "Installers/Operating Systems",
          "Disk Images",
          "Code",
          "Code/Source Code",
          "Code/Scripts",
          "Code/Web Pages",
          "Data",
          "Data/Data Exports",
          "Data/Databases",
          "Data/Configuration Files",
          "Fonts",
          "3D and CAD",
          "3D and CAD/3D Models",
          "3D and CAD/CAD Drawings",
          "Torrents",
          "Other"}},
        {Id::JohnnyDecimalStarter,
         {},
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Johnny.Decimal starter"),
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Numbered areas and categories for a Johnny.Decimal-like archive."),
         true,
         {"10-19 Admin",
          "10-19 Admin/11 Finance",
          "10-19 Admin/12 Contracts",
          "10-19 Admin/13 Vendors",
          "10-19 Admin/14 Legal",
          "20-29 Work",
          "20-29 Work/21 Projects",
          "20-29 Work/22 Proposals",
          "20-29 Work/23 Meeting Notes",
          "20-29 Work/24 Client Briefs",
          "30-39 Personal",
          "30-39 Personal/31 Travel",
          "30-39 Personal/32 Health",
          "30-39 Personal/33 Family",
          "30-39 Personal/34 Home",
          "40-49 Media",
          "40-49 Media/41 Photos",
          "40-49 Media/42 Videos",
          "40-49 Media/43 Screenshots",
          "40-49 Media/44 Design Assets",
          "50-59 Reference",
          "50-59 Reference/51 Manuals",
          "50-59 Reference/52 Research",
          "50-59 Reference/53 Articles",
          "50-59 Reference/54 Notes",
          "90-99 Archive",
          "90-99 Archive/91 Completed",
          "90-99 Archive/92 Old Projects"}},
        {Id::Para,
         {},
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "PARA"),
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Projects, Areas, Resources, and Archives for personal knowledge work."),
         true,
         {"Projects", "Projects/Active", "Projects/Waiting", "Areas", "Areas/Home", "Areas/Work", "Resources",
          "Resources/Reading", "Resources/Templates", "Archives", "Archives/Completed"}},
        {Id::GtdWorkflow,
         {},
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "GTD workflow"),
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Getting Things Done style folders for inboxes, actions, projects, and reference."),
         true,
         {"Inbox", "Next Actions", "Waiting For", "Projects", "Someday Maybe", "Reference", "Archive"}},
        {Id::Chronological, {}, QT_TRANSLATE_NOOP("FolderStructureTemplates", "Chronological folders"), QT_TRANSLATE_NOOP("FolderStructureTemplates", "Date-based folders. Planned for a later version."), false, {}},
        {Id::ClientProjectDeliverable,
         {},
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Client, project, deliverable"),
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Client and project workspaces. Planned for a later version."),
         false,
         {}},
        {Id::DepartmentFolders,
         {},
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Department folders"),
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Business-oriented folders grouped by department or function."),
         true,
         {"Administration", "Customer Support", "Engineering", "Finance", "Human Resources", "IT", "Legal",
          "Marketing", "Operations", "Sales"}},
        {Id::StatusLifecycle,
         {},
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Status lifecycle"),
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Workflow folders grouped by review, progress, approval, and archive status."),
         true,
         {"Inbox", "To Review", "In Progress", "Waiting", "Approved", "Published", "Archived", "Rejected"}},
        {Id::KnowledgeBase,
         {},
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Knowledge base"),
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Zettelkasten-adjacent folders for notes, references, topics, and maps of content."),
         true,
         {"Inbox", "Fleeting Notes", "Literature Notes", "Permanent Notes", "References", "Topics",
          "Maps of Content", "Archive"}},
        {Id::NumberedPrefixFolders,
         {},
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Numbered prefix folders"),
         QT_TRANSLATE_NOOP("FolderStructureTemplates", "Simple numeric prefixes for predictable ordering in any file manager."),
         true,
         {"01 Inbox", "02 Projects", "03 Documents", "04 Media", "05 Reference", "06 Software", "07 Finance",
          "08 Personal", "09 Archive", "99 Misc"}},
    };
}

// Takes the partly filled result and keeps its folder lists, so a caller can still see what was
// created before the failure.
Result failure(Result result, std::string message)
{
    result.success = false;
    result.error_message = std::move(message);
    return result;
}

} // namespace

// The local static is initialized on first use, once even with several threads. Its elements stay
// in place afterwards, which is what keeps the pointers from find() valid.
const std::vector<Descriptor>& FolderStructureTemplates::all()
{
    static const std::vector<Descriptor> descriptors = built_in();
    return descriptors;
}

std::vector<Descriptor> FolderStructureTemplates::all_with_plugins(
    const std::vector<FolderStructurePluginProfile>& profiles)
{
    std::vector<Descriptor> descriptors = all();
    for (const auto& profile : profiles) {
        // The profile loader accepts an unavailable profile without directories; such a profile
        // has nothing to offer here and is left out.
        if (profile.template_directories.empty()) {
            continue;
        }
        // Positional initialization: the values must follow the field order of Descriptor, where
        // id, name and description are neighbouring strings that the compiler would let you swap.
        descriptors.push_back({Id::JohnnyDecimalStarter, profile.id, profile.name, profile.description,
                               profile.available, profile.template_directories});
    }
    return descriptors;
}

// Searches the built-in structures, not the plugin ones. The caller doesn't own the returned
// pointer; nullptr means the number matches no table entry, as with an Id cast from an unknown
// integer.
const Descriptor* FolderStructureTemplates::find(Id id)
{
    for (const Descriptor& descriptor : all()) {
        if (descriptor.id == id) {
            return &descriptor;
        }
    }
    return nullptr;
}

Result FolderStructureTemplates::create(const fs::path& destination_root, Id id)
{
    const Descriptor* descriptor = find(id);
    if (descriptor == nullptr) {
        return failure({}, "Unknown folder structure.");
    }
    return create(destination_root, *descriptor);
}

// There is no rollback: after a failure part way through, earlier folders remain and are listed in
// the result. Running it again is how to resume, since existing folders are accepted. On an empty
// destination PARA reports 11 created folders; a second run reports 11 existing ones and also
// succeeds.
Result FolderStructureTemplates::create(const fs::path& destination_root, const Descriptor& descriptor)
{
    Result result;
    if (!descriptor.available) {
        return failure(std::move(result), "This folder structure is not available yet.");
    }
    if (destination_root.empty()) {
        return failure(std::move(result), "Choose a destination folder.");
    }
    // A relative path would depend on the current directory of the process, so it is refused
    // before the disk is touched.
    if (!destination_root.has_root_directory()) {
        return failure(std::move(result), "Choose an absolute destination folder.");
    }
    std::error_code ec;
    const fs::file_status status = fs::status(destination_root, ec);
    // A missing path may set ec as well as give not_found. That case is fine because the folder is
    // created below; other errors, such as denied access, end here.
    if (ec && status.type() != fs::file_type::not_found) {
        return failure(std::move(result), "Could not inspect the destination folder.");
    }
    if (fs::exists(status) && !fs::is_directory(status)) {
        return failure(std::move(result), "The destination path is not a folder.");
    }
    // Missing parents are created too. The destination itself is not entered in created_folders,
    // which covers just the folders of the structure.
    if (!fs::exists(status)) {
        ec.clear();
        fs::create_directories(destination_root, ec);
        if (ec) {
            return failure(std::move(result), "Could not create the destination folder.");
        }
    }
    for (const std::string& relative : descriptor.relative_folders) {
        // Validation happens folder by folder, so an invalid entry late in the list stops the run
        // after earlier folders were made.
        const auto validated = FolderTreeCatalog::validate_relative_folder_path(relative);
        if (!validated.valid) {
            return failure(std::move(result), "The folder structure contains an invalid folder path.");
        }
        // Building a path straight from std::string would use the native narrow encoding, which on
        // Windows need not be UTF-8.
        const fs::path target = destination_root / Utils::utf8_to_path(validated.normalized_path);
        ec.clear();
        // The error code is not tested here. If the query fails with file_type::none, exists() is
        // false and the creation below gets to report the problem.
        const fs::file_status target_status = fs::status(target, ec);
        if (fs::exists(target_status)) {
            if (!fs::is_directory(target_status)) {
                return failure(std::move(result), "A file already exists where a folder should be created.");
            }
            result.existing_folders.push_back(target);
            continue;
        }
        ec.clear();
        const bool made = fs::create_directories(target, ec);
        if (made && !ec) {
            result.created_folders.push_back(target);
            continue;
        }
        std::error_code check;
        // create_directories returns false without an error if the folder is already there, for
        // example because another process made it after the status query. That counts as existing,
        // not as a failure.
        if (!ec && fs::is_directory(target, check)) {
            result.existing_folders.push_back(target);
            continue;
        }
        return failure(std::move(result), "Could not create one or more folders.");
    }
    // Reached when the loop finishes without a failure; an available descriptor with no folders
    // also succeeds, with just the destination in place.
    result.success = true;
    return result;
}
