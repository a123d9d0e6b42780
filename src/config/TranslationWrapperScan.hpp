#pragma once

#include <QString>

#include <vector>

// Finds the interface texts that lupdate cannot see because they reach
// QCoreApplication::translate through a helper with a fixed context
// ("tr_main(\"Ready\")" translates in "MainApp"). A table names the helpers
// per source file and their context; the scan turns every call with a
// literal text into a QT_TRANSLATE_NOOP entry of a generated source that
// lupdate reads with the real ones. The literal is copied as written
// (adjacent literals over several lines, escapes and all), so lupdate
// decodes it exactly as it would at the call.
//
// The scan also lists every translate call whose context is fixed but whose
// text is computed: each one is a helper (or a lookup of texts marked
// elsewhere) that the table must name, so that a new helper cannot hide its
// texts unnoticed. Qt Core only; used by the scan_translation_wrappers tool
// and its tests.
class TranslationWrapperScan {
public:
    // One table row: in the files matching `file_pattern` (relative to the
    // source root, "*" matching within one path segment), calls of `name`
    // translate in `context`. The name "-" declares that the file's
    // translate calls in `context` with a computed text look up texts
    // marked elsewhere (or Qt's own words) and hide nothing.
    struct Wrapper {
        QString file_pattern;
        QString name;
        QString context;
    };

    struct Text {
        QString context;
        QString literal; // as spelled in the source, adjacent literals joined by a blank
        QString file;
        int line = 0;
    };

    // A translate call with a fixed context and a text lupdate cannot read.
    struct Site {
        QString file;
        int line = 0;
        QString context;
    };

    // Rows of "<file pattern> <name> <context>"; "#" starts a comment.
    static bool parse_table(const QString& table, std::vector<Wrapper>& rows, QString& error);

    // `file` is the path relative to the source root, `source` its text.
    static std::vector<Text> wrapped_texts(const QString& file, const QString& source,
                                           const std::vector<Wrapper>& table);
    static std::vector<Site> computed_text_sites(const QString& file, const QString& source);
    // Helper calls whose text is marked QT_TRANSLATE_NOOP in another context
    // than the helper's: the marked entry is never the one looked up. The
    // site's context is the marked one.
    static std::vector<Site> mismatched_marks(const QString& file, const QString& source,
                                              const std::vector<Wrapper>& table);
    // The sites no table row accounts for.
    static std::vector<Site> uncovered(const std::vector<Site>& sites, const std::vector<Wrapper>& table);

    // The source lupdate reads: one QT_TRANSLATE_NOOP per distinct text.
    static QString generated_source(const std::vector<Text>& texts);
};
