#pragma once

#include "store/UserLearningStore.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Where the categorization rules get the user's learned examples from: the
// learning store (absent when null or when its database is not open), or a
// retrieval function standing in for it.
class LearnedCandidateSource {
public:
    using Candidate = UserLearningStore::RetrievedCandidate;
    using Retrieve = std::function<std::vector<Candidate>(const std::string& query, std::size_t limit)>;

    LearnedCandidateSource() = default;
    LearnedCandidateSource(std::nullptr_t) {}
    LearnedCandidateSource(const UserLearningStore* store) : store_(store) {}
    explicit LearnedCandidateSource(Retrieve retrieve) : retrieve_(std::move(retrieve)) {}

    bool present() const { return store_ != nullptr ? store_->is_open() : static_cast<bool>(retrieve_); }

    // Best first, at most limit; empty when absent.
    std::vector<Candidate> retrieve(const std::string& query, std::size_t limit) const
    {
        if (store_ != nullptr) {
            return store_->is_open() ? store_->retrieve_taxonomy_candidates(query, limit) : std::vector<Candidate>{};
        }
        return retrieve_ ? retrieve_(query, limit) : std::vector<Candidate>{};
    }

private:
    const UserLearningStore* store_ = nullptr;
    Retrieve retrieve_;
};
