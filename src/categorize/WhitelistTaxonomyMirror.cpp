/*
 * Flattens the whitelists into one ordered run of rows and replaces the learning store's copy when
 * the hash of those rows differs from the recorded one. The sync works in a fixed order: build the
 * rows, compare the hash, clear, import, record. Recording comes last, so a run that stops at a
 * failed clear or import does not mark its rows as imported.
 */
#include "categorize/WhitelistTaxonomyMirror.hpp"

#include "categorize/WhitelistStore.hpp"

#include <QByteArrayView>
#include <QCryptographicHash>

#include <spdlog/logger.h>

#include <algorithm>

// A list "Work" with the categories B, A and the subcategory x under B gives (B, ""), (A, ""), (B,
// x), each with the source "whitelist:Work".
std::vector<UserLearningStore::TaxonomyCandidate> WhitelistTaxonomyMirror::candidates(const WhitelistStore& whitelists)
{
    std::vector<UserLearningStore::TaxonomyCandidate> result;
    for (const auto& name : whitelists.list_names()) {
        const auto entry = whitelists.get(name);
        if (!entry) {
            continue;
        }
        const std::string source = kSourcePrefix + name;
        for (const auto& category : entry->categories) {
            result.push_back({category, std::string(), source});
        }
        // The per-category map is unordered; sorted keys keep the import
        // order the same on every run.
        std::vector<std::string> keys;
        keys.reserve(entry->subcategories_by_category.size());
        for (const auto& [category, subcategories] : entry->subcategories_by_category) {
            keys.push_back(category);
        }
        std::sort(keys.begin(), keys.end());
        for (const auto& category : keys) {
            // at() cannot throw here: the keys were taken from this same map, which is not changed
            // in between.
            for (const auto& subcategory : entry->subcategories_by_category.at(category)) {
                result.push_back({category, subcategory, source});
            }
        }
    }
    return result;
}

void WhitelistTaxonomyMirror::sync(const WhitelistStore& whitelists, UserLearningStore& learning,
                                   spdlog::logger* logger)
{
    if (!learning.is_open()) {
        return;
    }
    const auto list = candidates(whitelists);
    // Lists of many thousand labels cost seconds to import, so an import
    // runs only when the lists changed since the last one. The candidates
    // come in a fixed order, so equal lists always give the same fingerprint.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto& candidate : list) {
        for (const std::string* text : {&candidate.source, &candidate.category, &candidate.subcategory}) {
            hash.addData(QByteArrayView(text->data(), static_cast<qsizetype>(text->size())));
            // The zero byte ends each field, so "ab" + "c" and "a" + "bc" hash differently. The
            // explicit length is needed because a view made from the bare literal would stop at
            // the zero and add nothing.
            hash.addData(QByteArrayView("\0", 1));
        }
    }
    const std::string fingerprint = hash.result().toHex().toStdString();
    if (learning.imported_fingerprint(kSourcePrefix) == fingerprint) {
        return;
    }

    std::string error;
    if (!learning.remove_taxonomy_candidates_with_source_prefix(kSourcePrefix, &error)) {
        if (logger) {
            logger->warn("Failed to clear whitelist taxonomy from user learning store: {}", error);
        }
        return;
    }
    // With no rows the clear alone is the whole update, and its hash is still recorded below.
    if (!list.empty()) {
        error.clear();
        if (!learning.import_taxonomy_candidates(list, &error)) {
            if (logger) {
                logger->warn("Failed to import whitelist taxonomy into user learning store: {}", error);
            }
            return;
        }
    }
    learning.record_imported_fingerprint(kSourcePrefix, fingerprint);
}
