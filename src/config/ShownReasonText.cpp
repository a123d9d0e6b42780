/*
 * Shows an English reason in the user's language by recognising which sentence of a fixed list it
 * was made from. The list feeds two tables, built at first use and then kept: a hash for sentences
 * without parts and a pattern for each sentence. match() consults the hash, then the patterns, and
 * returns the sentence with the texts that stood in its placeholders. translated() looks up that
 * sentence's translation and puts the parts back, translating each part in the same way. Text that
 * fits neither one sentence nor two in a row comes back unchanged.
 */
#include "config/ShownReasonText.hpp"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace {

// The sentence points at a literal of the list, so it stays valid for the whole run. The parts are
// in the order in which they stood in the reason, the first at index 0; this equals "%1" only
// because the listed sentences number their placeholders from left to right, starting at 1.
struct Match {
    const char* sentence = nullptr;
    QStringList parts;
};

// A sentence as a pattern over the whole reason, each "%n" a part.
const std::vector<QRegularExpression>& patterns()
{
    // Built once, on the first call; the language makes that initialisation thread-safe. The list
    // has one pattern per sentence in the same order, including sentences without parts, because
    // match() pairs the two lists by index.
    static const std::vector<QRegularExpression> compiled = [] {
        std::vector<QRegularExpression> list;
        // One digit only, so "%10" would be read as "%1" followed by a "0". No sentence can have
        // more than nine parts.
        static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        for (const char* sentence : ShownReasonText::sentences()) {
            const QString text = QString::fromUtf8(sentence);
            QString pattern;
            qsizetype from = 0;
            for (auto it = placeholder.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // The fixed text has to be escaped: full stops, brackets and the like would
                // otherwise act as pattern syntax. For "Invalid folder: %1" the placeholder covers
                // positions 16 to 17, so the first 16 characters are escaped, "(.+)" is added and
                // from becomes 18.
                pattern += QRegularExpression::escape(text.mid(from, m.capturedStart() - from));
                // At least one character is required, so a reason whose part is empty is not
                // recognised. The match is greedy: where the text between two parts occurs more
                // than once, the last place divides them, and 'a : b : c' in the whitelist
                // sentence gives "a : b" and "c".
                pattern += QStringLiteral("(.+)");
                from = m.capturedEnd();
            }
            pattern += QRegularExpression::escape(text.mid(from));
            // Anchored at both ends, so that a sentence merely contained in a longer text does not
            // count as a match. The option lets a part run over line breaks, as an error text from
            // elsewhere may.
            list.emplace_back(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
        }
        return list;
    }();
    return compiled;
}

// The sentences without parts, found by a look-up: most reasons are one of
// them, and a batch's status gives one per entry.
const QHash<QString, const char*>& whole_sentences()
{
    static const QHash<QString, const char*> table = [] {
        QHash<QString, const char*> whole;
        for (const char* sentence : ShownReasonText::sentences()) {
            const QString text = QString::fromUtf8(sentence);
            // A sentence with any percent sign stays out of the hash, even if the sign were no
            // placeholder. Nothing is lost by that, as patterns() covers the full list.
            if (!text.contains(QLatin1Char('%'))) whole.insert(text, sentence);
        }
        return whole;
    }();
    return table;
}

// Finds the one sentence that makes up the whole reason, or nothing. The cheap look-up comes
// first; after it the patterns are tried in list order and the first that fits wins, so an unknown
// text costs a run through all of them.
std::optional<Match> match(const QString& reason)
{
    if (const auto whole = whole_sentences().constFind(reason); whole != whole_sentences().constEnd()) {
        return Match{whole.value(), {}};
    }
    const auto& sentences = ShownReasonText::sentences();
    const auto& compiled = patterns();
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        // compiled[i] belongs to sentences[i]; leaving a sentence out of patterns() would pair
        // each later reason with the wrong text.
        const QRegularExpressionMatch m = compiled[i].match(reason);
        if (!m.hasMatch()) continue;
        Match found{sentences[i], {}};
        // Group 0 is the whole match, so the parts start at 1. For a pattern without groups
        // lastCapturedIndex() is 0 and the parts stay empty.
        for (int part = 1; part <= m.lastCapturedIndex(); ++part) found.parts << m.captured(part);
        return found;
    }
    return std::nullopt;
}

} // namespace

// The reasons that can be translated, each of which must equal the text as it is produced, to the
// letter and the full stop. Rewording one side alone makes the reason unknown, and it is then
// shown in English. Some sentences stand here with and without a full stop: "The model's answer is
// not a valid category: %1." brings its own, so the reason put into it has none.
const std::vector<const char*>& ShownReasonText::sentences()
{
    // QT_TRANSLATE_NOOP leaves the literal as it is and marks it for Qt's translation tools under
    // the context named first, which has to be the one translated() asks for. A new sentence needs
    // some fixed text around its placeholders, numbered upwards from "%1". Where two sentences
    // could fit the same reason, put the narrower one first.
    static const std::vector<const char*> list{
        // The analysis of one entry.
        QT_TRANSLATE_NOOP("ShownReasonText", "The model's answer is not valid UTF-8 text."),
        QT_TRANSLATE_NOOP("ShownReasonText", "The model's answer is malformed JSON or markup (cut short or broken)."),
        QT_TRANSLATE_NOOP("ShownReasonText", "The model found no suitable permitted category."),
        QT_TRANSLATE_NOOP("ShownReasonText", "The model's answer has a label with nothing visible in it."),
        QT_TRANSLATE_NOOP("ShownReasonText", "The model found no suitable category."),
        QT_TRANSLATE_NOOP("ShownReasonText", "The model's answer '%1 : %2' lies outside the active whitelist."),
        QT_TRANSLATE_NOOP("ShownReasonText", "The model's answer is not a valid category: %1."),
        QT_TRANSLATE_NOOP("ShownReasonText", "The model could not categorize this entry: %1"),
        QT_TRANSLATE_NOOP("ShownReasonText", "The local model did not answer any of the first requests in time. %1"),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "The model was not asked: the remote service's settings or key are missing."),
        QT_TRANSLATE_NOOP("ShownReasonText", "The model was not asked: the run was stopped."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Failed to create LLM client."),
        // Why a label is not a valid category.
        QT_TRANSLATE_NOOP("ShownReasonText", "Category or subcategory is empty"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Category or subcategory exceeds max length"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Category or subcategory contains disallowed characters"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Category or subcategory looks like a file extension"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Category or subcategory is a reserved name"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Category or subcategory has leading/trailing space or dot"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Category and subcategory are identical"),
        // The translation of a folder structure's names.
        QT_TRANSLATE_NOOP("ShownReasonText", "The starter structure contains an invalid folder path."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "The model did not return the requested folder-name translations. Try again."),
        QT_TRANSLATE_NOOP("ShownReasonText", "The model returned an incomplete folder-name translation. Try again."),
        QT_TRANSLATE_NOOP("ShownReasonText", "A folder-name translation is missing. Try again."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "Two folders received the same translated name. Try translating again."),
        QT_TRANSLATE_NOOP("ShownReasonText", "The translated folder path is invalid. Try translating again."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Folder-name translation failed."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Select an LLM in Settings > Select LLM to translate folder names."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "Another analysis or compatibility check is running. Try again when it finishes."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Could not load the selected LLM for folder-name translation."),
        // Why a reviewed entry was not applied (the headless status).
        QT_TRANSLATE_NOOP("ShownReasonText", "Waiting for review approval."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Not applied: the job was stopped."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Could not save the undo plan."),
        QT_TRANSLATE_NOOP("ShownReasonText", "No absolute destination folder is set."),
        QT_TRANSLATE_NOOP("ShownReasonText", "No undo folder is set."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Filename is invalid."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Filename contains disallowed characters."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Filename has leading/trailing space or dot."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Filename is a reserved name."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Category or subcategory exceeds max length."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Category or subcategory contains disallowed characters."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Category or subcategory looks like a file extension."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Category or subcategory is a reserved name."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Category or subcategory has leading/trailing space or dot."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Category and subcategory are identical."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Rename-only entry skipped by categorization operation."),
        QT_TRANSLATE_NOOP("ShownReasonText", "No rename suggested."),
        QT_TRANSLATE_NOOP("ShownReasonText", "No rename needed."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Rename failed."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Target folder does not exist."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Could not create target folder."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Move failed."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Category is missing."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Another entry names the same file."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Entry folder is not an absolute path."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Entry file name is not a single path component."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Entry lies outside the reviewed paths."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Entry changed after review: it was a folder and is now a file."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Entry changed after review: it was a file and is now a folder."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "Entry changed after review: its size was %1 bytes and is now %2 bytes."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Entry changed after review: it was modified after the review."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Entry changed after review: it is another file than the one reviewed."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "Entry changed after review: its folder now leads outside the chosen folder."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "Not analysed or moved: its path is longer than the system allows (%1 bytes, at most %2)."),
        // Why the move batch left an entry where it was, or did not take it back.
        QT_TRANSLATE_NOOP("ShownReasonText", "Source path is missing."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Destination path already exists."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Destination path is missing."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Source path already exists."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Not moved: a link that would no longer reach its target."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "Not moved: the file is in use by another program (it may still be being written)."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Not moved: a partial download or a lock file of another program."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "Not moved: the new name is longer than the system allows (%1 bytes, at most %2)."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "Not moved: the destination path is longer than the system allows (%1 bytes, at most %2)."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Not taken back: the entry there is not the one that was moved."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "Not taken back: '%1' is no longer the folder the entry was moved into."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Not taken back: '%1' is no longer the folder the entry came from."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "Nothing was moved: '%1' is no longer the folder that was reviewed (it was replaced, or "
                          "swapped for a link, since)."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "Copy completed, but failed to remove source '%1': %2. Complete copy retained at '%3'."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "Copy completed, but the source changed while it was being copied, so it was kept at "
                          "'%1'. The copy at '%2' may lack the latest changes."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "Copy completed, but entries of the source changed or appeared while it was being moved, "
                          "so they were kept at '%1'. The copy at '%2' may lack them."),
        QT_TRANSLATE_NOOP("ShownReasonText", "The destination folder cannot be made: '%1' is a file."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Destination folder leads outside the chosen folder through '%1'."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Target folder must be relative."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Target folder is empty."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Target folder path is too long."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Target folder contains an invalid path segment."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Target folder segment is too long."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Target folder contains disallowed characters."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Target folder segment has leading/trailing space or dot."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Target folder segment is a reserved name."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Target folder lies outside the destination folder."),
        QT_TRANSLATE_NOOP("ShownReasonText", "Invalid category/subcategory: %1"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Invalid folder: %1"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Invalid file name: %1"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Invalid destination file name: %1"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Source folder is empty"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Source folder is not an absolute path"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Destination folder is not an absolute path"),
        QT_TRANSLATE_NOOP("ShownReasonText", "File name is empty"),
        QT_TRANSLATE_NOOP("ShownReasonText", "File name is . or .."),
        QT_TRANSLATE_NOOP("ShownReasonText", "File name contains a path separator"),
        // Why the routing into an existing folder tree chose no folder.
        QT_TRANSLATE_NOOP("ShownReasonText", "No target folder was chosen in '%1': the folder request failed: %2"),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "No target folder could be chosen: the destination '%1' has no folders to sort into and "
                          "new folders are not allowed (sorting mode: existing folder tree)."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "No existing folder of '%1' suits this entry and new folders are not allowed."),
        QT_TRANSLATE_NOOP("ShownReasonText", "No valid target folder could be chosen in '%1'."),
        QT_TRANSLATE_NOOP("ShownReasonText",
                          "No target folder was chosen in '%1': the model's folder answer could not be read."),
        // Why the review plans nothing for a row (its Destination's tooltip).
        QT_TRANSLATE_NOOP("ShownReasonText", "Invalid rename: %1"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Validation failed: %1"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Invalid target folder: %1"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Target folder does not exist"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Filename is empty"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Filename is invalid"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Filename contains disallowed characters"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Filename has leading/trailing space or dot"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Filename is a reserved name"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Invalid model or row"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Base dir empty"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Missing file/category item"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Missing row metadata"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Missing target folder item"),
        QT_TRANSLATE_NOOP("ShownReasonText", "Exception building preview record"),
    };
    return list;
}

namespace {

// A reason made of two sentences, the second after the first's full stop and a space (what
// the model said about an entry, then why no folder was chosen): the place
// where the second begins, or nothing.
std::optional<qsizetype> second_sentence_at(const QString& reason)
{
    // The condition ends the loop at -1, when no space is left, and also at 0, so that the
    // character before the space can be read below. A reason that begins with a space is therefore
    // never split.
    for (qsizetype space = reason.indexOf(QLatin1Char(' ')); space > 0;
         space = reason.indexOf(QLatin1Char(' '), space + 1)) {
        // Cheap test first: only a space after a full stop is worth the two matches that follow.
        if (reason.at(space - 1) != QLatin1Char('.')) continue;
        // Both halves must be known sentences, so a full stop inside a file name or inside a
        // two-sentence entry does not split by itself. In "The model found no suitable category.
        // Move failed." the space is at 37: the left half is the first 37 characters with their
        // full stop, and 38 is returned. The halves are tested with match() alone, so they are not
        // split further here.
        if (match(reason.left(space)) && match(reason.mid(space + 1))) return space + 1;
    }
    return std::nullopt;
}

} // namespace

QString ShownReasonText::translated(const QString& reason)
{
    // The whole reason is tried before any split. A sentence that ends in a placeholder thus takes
    // all the text after it as its part, several sentences included, and that part is split, if
    // need be, when it is translated in turn.
    const std::optional<Match> found = match(reason);
    if (!found) {
        if (const auto second = second_sentence_at(reason)) {
            // The result points at the start of the second sentence, so one less is the space: the
            // left half ends before it and the space is put back by hand. With 38 that is left(37)
            // and mid(38).
            return translated(reason.left(*second - 1)) + QLatin1Char(' ') + translated(reason.mid(*second));
        }
        // The usual end for parts such as names, sizes and messages of the system: they are no
        // listed sentence and pass through as they are.
        return reason;
    }
    // One pass over the translated sentence, so that a part holding "%1"
    // is never filled in again.
    const QString sentence = QCoreApplication::translate(kContext, found->sentence);
    // Unlike the placeholder in patterns(), this one captures the digit, since a translation may
    // put the parts in another order. Without an installed translation, translate() returns the
    // English sentence and the reason is put together again as it was.
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    QString shown;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(sentence); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        shown += sentence.mid(from, m.capturedStart() - from);
        // From the placeholder's number to an index: "%1" is parts[0]. The pattern admits 1 to 9,
        // so the index is never negative.
        const qsizetype part = m.captured(1).toInt() - 1;
        // A number without a part, such as "%3" in a translation of a sentence with two, stays
        // visible as text instead of reading past the list. Parts may be reasons themselves:
        // "Validation failed: Filename is empty" gives the part "Filename is empty", which is then
        // found in the hash. This recursion ends because each sentence has fixed text, which makes
        // a part shorter than its reason; a sentence of "%1" alone would never end.
        shown += part < found->parts.size() ? translated(found->parts[part]) : m.captured();
        from = m.capturedEnd();
    }
    // Adds what follows the last placeholder; for a sentence without any, from is still 0 and this
    // is the whole translation.
    return shown + sentence.mid(from);
}

QString ShownReasonText::translated(const std::string& reason)
{
    // The length is passed along, so a null character inside the text does not cut it short. Bytes
    // that are not valid UTF-8 become replacement characters; inside a part they do not keep the
    // sentence from being recognised.
    return translated(QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size())));
}

bool ShownReasonText::is_known(const QString& reason)
{
    // The same two tests as in translated(), so true means that the text is looked up rather than
    // handed back. It says nothing about the parts, which may be unknown, nor about whether the
    // current language has a translation.
    return match(reason).has_value() || second_sentence_at(reason).has_value();
}
