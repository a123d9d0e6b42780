#pragma once

#include <QString>

#include <string>
#include <vector>

// The reasons the analysis, the folder-name translation and the apply of
// a reviewed entry give for an entry or a request that failed. They are made in English, where they are
// stored (plans, the cache, the log); a window shows them in its language.
// Each reason is one of the sentences below, its parts filled in as "%1",
// "%2"; a part that is itself one of them is shown translated too, and so
// is each of two sentences given one after the other.
class ShownReasonText {
public:
    static constexpr const char* kContext = "ShownReasonText";

    // The English sentences, with "%1", "%2" where parts go.
    static const std::vector<const char*>& sentences();
    // The reason in the current interface language; a reason that is not
    // one of the sentences is shown as it is.
    static QString translated(const QString& reason);
    static QString translated(const std::string& reason);
    // Whether the reason is one of the sentences, parts and all.
    static bool is_known(const QString& reason);
};
