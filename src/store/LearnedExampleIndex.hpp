#pragma once

#include "store/UserLearningStore.hpp"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The learned entries of a user learning store in the form retrieval needs,
// read from the database once: each entry's labels, counts and stored vector,
// and for every distinct token of its labels and example texts the weight
// that token adds to the entry's score. A retrieval then costs one look-up
// per query token and one dot product per entry, instead of reading and
// tokenising every example again. The ranking is exactly that of reading the
// rows each time: the same candidates, scores, similarities and order.
class LearnedExampleIndex {
public:
    using Candidate = UserLearningStore::RetrievedCandidate;

    // Reads every entry with its examples and its vector of the embedding
    // model. False, leaving the index empty, when the read failed.
    bool load(sqlite3* db, std::string_view embedding_model);

    // The best entries for the query, at most limit of them.
    std::vector<Candidate> retrieve(std::string_view query, std::size_t limit) const;

    std::size_t entry_count() const { return entries_.size(); }

private:
    struct Entry {
        int id = 0;
        std::string category;
        std::string subcategory;
        std::string source;
        int example_count = 0;
        std::uint32_t families = 0; // UserLearningStore::example_family_bit of its examples
    };
    struct Posting {
        std::uint32_t entry = 0;
        int weight = 0;
    };

    // Entries' vectors side by side in groups of kLanes, component by
    // component, so the dot products of a group run as independent sums
    // (each still added up in component order, as a single cosine would).
    static constexpr std::size_t kLanes = 8;

    void add_text(std::uint32_t entry, std::string_view text, int weight);
    void add_vector(std::uint32_t entry, const std::vector<float>& vector);
    void clear();

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::uint32_t> token_ids_;
    std::vector<std::vector<Posting>> postings_; // by token id, entries ascending
    // The vectors of the query's dimension, by slot (an entry without one
    // has similarity 0): dimension * kLanes floats per group, each vector's
    // sum of squares, and the entry each slot belongs to.
    std::vector<float> vector_groups_;
    std::vector<double> vector_sums_;
    std::vector<std::uint32_t> slot_entries_;
    // No two entries share both labels: the ranking is then a strict order
    // and the best few can be picked without sorting everything.
    bool labels_unique_ = true;

    // Scratch of load(): the token buffer and the distinct tokens of a text.
    std::string token_buffer_;
    std::vector<std::uint32_t> text_tokens_;
};
