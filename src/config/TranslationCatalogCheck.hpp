#pragma once

#include <QString>

#include <vector>

// Checks of the interface catalogues (Qt .ts files): a translation must keep
// what the program fills in or relies on (placeholders, mnemonics, line and
// markup structure, edge spaces, the ellipsis), and in a language that is to
// be complete every text must be finished. Also compares a committed
// catalogue with a freshly updated copy, to find texts lupdate would add or
// drop. Qt Core only; used by the check_translations tool and its tests.
class TranslationCatalogCheck {
public:
    struct Message {
        QString context;
        QString source;
        QString translation;
        bool unfinished = false;
        // The plural forms of a text with a count ("%n"), in the order
        // of the language's rules; empty for any other text.
        std::vector<QString> forms = {};
    };

    struct Problem {
        QString context;
        QString source;
        QString reason;
    };

    // The messages of a .ts file; false with `error` set when it cannot be read.
    static bool read(const QString& path, std::vector<Message>& messages, QString& error);

    // What is wrong with one translation of a source text; empty when nothing.
    static std::vector<QString> check_translation(const QString& source, const QString& translation);

    // Every problem of a catalogue. `complete`: unfinished or empty
    // translations are faults too (otherwise they are skipped).
    static std::vector<Problem> check_messages(const std::vector<Message>& messages, bool complete);

    // Texts the updated copy has and the committed file lacks, and texts the
    // committed file keeps that vanished from the sources.
    static std::vector<Problem> compare_sources(const std::vector<Message>& committed,
                                                const std::vector<Message>& updated);
};
