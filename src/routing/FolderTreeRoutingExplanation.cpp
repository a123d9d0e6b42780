/*
 * Turns the facts of one routing decision into short sentences in a fixed order: labels, archive
 * pattern, readable name, closest match and, last, the decision. Each group has its own condition,
 * so an unset part of the context drops its sentence without affecting the others. The sentences
 * are gathered in a list first and joined at the end, which keeps the line breaks out of the
 * conditions.
 */
#include "routing/FolderTreeRoutingExplanation.hpp"

#include <vector>

std::string FolderTreeRoutingExplanation::build(const Context& context)
{
    std::vector<std::string> lines;

    if (!context.subcategory.empty()) {
        lines.push_back("AI category: " + context.category + " / " + context.subcategory + ".");
    } else if (!context.category.empty()) {
        lines.push_back("AI category: " + context.category + ".");
    }

    // Shown only where the labels would have led elsewhere; an equal path would just repeat the
    // decision line.
    if (!context.semantic_target_path.empty() && context.semantic_target_path != context.target_path) {
        lines.push_back("Semantic target: " + context.semantic_target_path + ".");
    }

    // The chain yields at most one line, so the order matters: a profile with several flags set is
    // described by the first that matches, and detected alone gives the general wording.
    const FolderStructurePattern::Profile& profile = context.profile;
    if (profile.johnny_decimal_like) {
        lines.emplace_back("Archive pattern: Johnny.Decimal-like area/category ranges detected.");
    } else if (profile.numbered_prefix) {
        lines.emplace_back("Archive pattern: numbered folder prefixes detected.");
    } else if (profile.alphabetic_prefix) {
        lines.emplace_back("Archive pattern: alphabetic folder-code prefixes detected.");
    } else if (profile.detected) {
        lines.emplace_back("Archive pattern: existing folder naming conventions detected.");
    }

    const std::string readable = FolderStructurePattern::human_label_path(context.target_path);
    if (!readable.empty() && readable != context.target_path) {
        lines.push_back("Readable target: " + readable + ".");
    }

    // The match need not be the chosen folder. With a new or empty target the paths differ and it
    // is worded as the closest one.
    if (context.semantic_match) {
        const std::string& matched = context.semantic_match->entry.relative_path;
        lines.push_back((matched == context.target_path ? "Matched existing folder: " : "Closest existing folder: ")
                        + matched + " (score " + std::to_string(context.semantic_match->score) + ").");
    }

    if (!context.target_path.empty()) {
        // Existence is tested first, so a context with both flags set reads as an existing target.
        if (context.target_exists) {
            lines.push_back("Decision: use existing target " + context.target_path + ".");
        } else if (context.create_folder) {
            lines.push_back("Decision: suggest new target " + context.target_path + "; it will be created if approved.");
        } else {
            lines.push_back("Decision: use target " + context.target_path + ".");
        }
    }

    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) {
            text += "\n";
        }
        text += line;
    }
    return text;
}
