/*
 * Holds both sides of the exchange with the model: the schemas sent along with a request and the
 * parsers that check the reply again. There are two stages, told apart by createFolder: false
 * while choosing among listed folders, true when proposing one. Each parser first passes the reply
 * through the same shape check and then applies the rules of its stage to targetFolder. The schema
 * builder and the shape check describe the same object, so a change to one needs the same change
 * in the other.
 */
#include "routing/FolderTreeSelectionContract.hpp"

#include "config/TextConversions.hpp"
#include "config/Utils.hpp"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <string>

namespace {

using Entry = FolderTreeCatalog::Entry;
using Selection = FolderTreeCatalog::Selection;

// Asks for the same object that parse_proposal accepts; wording and parser have to stay in step,
// or obedient replies would be refused.
constexpr std::string_view kProposalRequest =
    "The existing-folder comparison explicitly found no suitable destination. Now propose one concise new relative "
    "folder path, following the listed parent names and conventions. Return exactly one JSON object with targetFolder "
    "as a nonempty string and createFolder:true.";

constexpr std::string_view kPurposeComparisonInstruction =
    "\nPurpose-aware comparison:\n"
    "Use any folder-purpose descriptions to interpret the archive's organization. Consider the file's type, use, and "
    "subject where the evidence describes them. Preliminary labels are supporting clues; unstated details remain "
    "unknown.\n";

// A proposal of more than eight segments is refused.
constexpr long kMaxProposalSeparators = 7;

using text_conversions::from_utf8;

// Compact text with the members of every object in ascending key order (the
// toolkit's writer sorts them), so the schema text is stable byte for byte.
LLMResponseConstraint schema(const QJsonObject& target_schema, bool create_flag)
{
    // A const instead of a boolean type leaves the model one permitted value, so a reply cannot
    // switch to the other stage.
    QJsonObject create;
    create.insert(QStringLiteral("const"), create_flag);
    QJsonObject properties;
    properties.insert(QStringLiteral("targetFolder"), target_schema);
    properties.insert(QStringLiteral("createFolder"), create);
    QJsonObject root;
    root.insert(QStringLiteral("type"), QStringLiteral("object"));
    // Together with the required list this permits exactly the two members, the same rule the
    // shape check applies by counting.
    root.insert(QStringLiteral("additionalProperties"), false);
    root.insert(QStringLiteral("required"), QJsonArray{QStringLiteral("targetFolder"), QStringLiteral("createFolder")});
    root.insert(QStringLiteral("properties"), properties);
    return LLMResponseConstraint{QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString()};
}

// The reply as one JSON object of exactly targetFolder and a boolean
// createFolder equal to expected_create; nothing otherwise. No fences, no
// prose: only white space around the object is tolerated.
std::optional<QJsonObject> response_object(std::string_view reply, bool expected_create)
{
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(reply.data(), static_cast<qsizetype>(reply.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    QJsonObject object = document.object();
    // Two members, one of them targetFolder, leave room for just one more. That it is createFolder
    // follows from the next check, since a missing member reads as undefined and is not a boolean.
    if (object.size() != 2 || !object.contains(QStringLiteral("targetFolder"))) {
        return std::nullopt;
    }
    const QJsonValue create = object.value(QStringLiteral("createFolder"));
    // Text such as "true" or a number is refused too, as is a well-formed answer that belongs to
    // the other stage.
    if (!create.isBool() || create.toBool() != expected_create) {
        return std::nullopt;
    }
    return object;
}

} // namespace

// The enum lists the paths literally, so a model held to the schema cannot invent or reword a
// folder.
LLMResponseConstraint FolderTreeSelectionContract::existing_constraint(std::span<const Entry> candidates)
{
    QJsonArray paths;
    for (const Entry& candidate : candidates) {
        paths.append(from_utf8(candidate.relative_path));
    }
    // Null gives the model a way to say that none fits; without it, an enforced schema would force
    // a wrong choice. With no candidates, null is the only permitted value.
    paths.append(QJsonValue(QJsonValue::Null));
    QJsonObject target;
    target.insert(QStringLiteral("enum"), paths);
    return schema(target, false);
}

LLMResponseConstraint FolderTreeSelectionContract::proposal_constraint()
{
    QJsonObject target;
    target.insert(QStringLiteral("type"), QStringLiteral("string"));
    // Rules out only the empty string. Whether the text is a usable path is decided when the reply
    // is parsed.
    target.insert(QStringLiteral("minLength"), 1);
    return schema(target, true);
}

// Keeps "none fits" apart from an unusable reply, so a caller can react differently to each. Every
// failed check returns the same default-built reply, whose kind is Invalid.
FolderTreeSelectionContract::ExistingReply FolderTreeSelectionContract::parse_existing(
    std::string_view reply, const FolderTreeCatalog::Catalog& candidates)
{
    const ExistingReply invalid;
    const std::optional<QJsonObject> object = response_object(reply, false);
    if (!object) {
        return invalid;
    }
    const QJsonValue target = object->value(QStringLiteral("targetFolder"));
    // Has to come before the string test, which would turn an explicit null into an invalid reply.
    if (target.isNull()) {
        return ExistingReply{ExistingReply::Kind::NoSuitableFolder, std::nullopt};
    }
    if (!target.isString()) {
        return invalid;
    }
    const std::string text = target.toString().toStdString();
    const FolderTreeCatalog::ValidationResult validation = FolderTreeCatalog::validate_relative_folder_path(text);
    // Text that validation would have to alter was not copied from the list, so it is refused
    // instead of being repaired.
    if (!validation.valid || validation.normalized_path != text) {
        return invalid;
    }
    // The exact comparison goes first, so if two candidates share a comparison key, the one the
    // model spelled out is taken.
    auto found = std::find_if(candidates.entries.begin(), candidates.entries.end(),
                              [&](const Entry& entry) { return entry.relative_path == text; });
    if (found == candidates.entries.end()) {
        // The listed name in its other normal form (a model answers with the
        // composed one of a name stored decomposed): the folder on disk.
        const std::string wanted = Utils::filesystem_comparison_key(text);
        found = std::find_if(candidates.entries.begin(), candidates.entries.end(), [&](const Entry& entry) {
            return Utils::filesystem_comparison_key(entry.relative_path) == wanted;
        });
    }
    if (found == candidates.entries.end()) {
        return invalid;
    }
    // The path comes from the candidate, not from the reply, so a match by comparison key still
    // yields the spelling held in the catalog.
    return ExistingReply{ExistingReply::Kind::Selected, Selection{found->relative_path, false, true}};
}

// Applies the strict shape check before the catalog's own parser reads the same reply, then
// narrows that parser's result by depth and by exact spelling.
std::optional<FolderTreeCatalog::Selection> FolderTreeSelectionContract::parse_proposal(
    std::string_view reply, const FolderTreeCatalog::Catalog& catalog)
{
    const std::optional<QJsonObject> object = response_object(reply, true);
    if (!object) {
        return std::nullopt;
    }
    const QJsonValue target = object->value(QStringLiteral("targetFolder"));
    if (!target.isString()) {
        return std::nullopt;
    }
    std::optional<Selection> selection = FolderTreeCatalog::parse_selection(reply, catalog, true);
    if (!selection) {
        return std::nullopt;
    }
    // Separators are one fewer than segments: "a/b/c/d/e/f/g/h" has seven and passes, while a
    // ninth segment brings the count to eight and is refused.
    if (std::count(selection->target_path.begin(), selection->target_path.end(), '/') > kMaxProposalSeparators) {
        return std::nullopt;
    }
    // If the result is an existing folder, the reply must have used its exact text. Were
    // "docs/taxes" resolved to the catalog's "Docs/Taxes", the proposal would be refused. New
    // folders are exempt, as there is no stored spelling to compare with.
    if (selection->existing && target.toString().toStdString() != selection->target_path) {
        return std::nullopt;
    }
    return selection;
}

// The text is put together on the first call and kept in a static string, because the returned
// view must stay valid after the function ends.
std::string_view FolderTreeSelectionContract::proposal_instruction()
{
    // The marker line is what the prompt builder recognises the stage by.
    static const std::string kText =
        "\n" + std::string(FolderTreeCatalog::kNewFolderProposalMarker) + "\n" + std::string(kProposalRequest) + "\n";
    return kText;
}

std::string_view FolderTreeSelectionContract::purpose_comparison_instruction()
{
    return kPurposeComparisonInstruction;
}
