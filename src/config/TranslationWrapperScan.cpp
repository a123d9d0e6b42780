/*
 * Searches C++ sources by patterns of neighbouring tokens instead of parsing them: a source is cut
 * into tokens, names bound to a single literal are collected, and each scan walks the list looking
 * for a name, a parenthesis and what follows. The table decides which helper names count in which
 * file; the search for computed texts runs without it, and its sites are held against the table
 * afterwards. Literals keep their quotes all the way into the generated source, while contexts are
 * bare words. Macros and conditional blocks are not evaluated, so code in a disabled branch is
 * scanned too.
 */
#include "config/TranslationWrapperScan.hpp"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

// Literal is a plain or u8 string, the only kind taken as a text or context. OtherLiteral covers
// raw and wide strings and character literals: they hold their place in the list but do not match
// as texts.
enum class Kind { Identifier, Literal, OtherLiteral, Punctuation, Number };

// The text is the full spelling, quotes and prefix included; the line counts from 1 and is where
// the token starts.
struct Token {
    Kind kind;
    QString text;
    int line;
};

bool identifier_start(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool identifier_char(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The tokens of a C++ source as far as the scan needs them: comments are
// dropped, string and character literals are kept whole (raw strings too, so
// that nothing inside them is mistaken for code).
std::vector<Token> tokenize(const QString& s)
{
    std::vector<Token> tokens;
    int line = 1;
    const qsizetype n = s.size();
    qsizetype i = 0;
    // For tokens and comments that are skipped in one step: the newlines inside them do not pass
    // the main loop, and later line numbers would fall behind.
    auto count_lines = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k) {
            if (s[k] == QLatin1Char('\n')) ++line;
        }
    };
    while (i < n) {
        const QChar c = s[i];
        if (c == QLatin1Char('\n')) {
            ++line;
            ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Stops in front of the newline, which the branch above then counts.
        if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('/')) {
            while (i < n && s[i] != QLatin1Char('\n')) ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            count_lines(i, stop);
            i = stop;
            continue;
        }
        if (identifier_start(c)) {
            qsizetype j = i;
            while (j < n && identifier_char(s[j])) ++j;
            const QString word = s.mid(i, j - i);
            // An encoding prefix or raw marker directly before a quote.
            if (j < n && s[j] == QLatin1Char('"')) {
                static const QStringList prefixes = {QStringLiteral("u8"), QStringLiteral("u"), QStringLiteral("U"),
                                                     QStringLiteral("L")};
                static const QStringList raw = {QStringLiteral("R"), QStringLiteral("u8R"), QStringLiteral("uR"),
                                                QStringLiteral("UR"), QStringLiteral("LR")};
                // The delimiter stands between the quote and the parenthesis: R"x(a"b)x" has the
                // delimiter x and ends only at )x", so the inner quote is harmless. If either end
                // is missing, the token takes the rest of the source.
                if (raw.contains(word)) {
                    const qsizetype open = s.indexOf(QLatin1Char('('), j);
                    const QString delimiter = s.mid(j + 1, open - j - 1);
                    const QString close = QLatin1Char(')') + delimiter + QLatin1Char('"');
                    const qsizetype end = open < 0 ? -1 : s.indexOf(close, open);
                    const qsizetype stop = end < 0 ? n : end + close.size();
                    // Pushed before the lines are counted, so the token carries its first line.
                    tokens.push_back({Kind::OtherLiteral, s.mid(i, stop - i), line});
                    count_lines(i, stop);
                    i = stop;
                    continue;
                }
                if (prefixes.contains(word)) {
                    qsizetype k = j + 1;
                    while (k < n && s[k] != QLatin1Char('"') && s[k] != QLatin1Char('\n')) {
                        // A backslash takes the next character with it, so \" does not end the
                        // literal. This can carry k past the end, hence the min below.
                        k += s[k] == QLatin1Char('\\') ? 2 : 1;
                    }
                    const qsizetype stop = std::min(n, k + 1);
                    // u8 texts are UTF-8 like plain ones; wide ones are not texts of ours.
                    tokens.push_back({word == QLatin1String("u8") ? Kind::Literal : Kind::OtherLiteral,
                                      s.mid(i, stop - i), line});
                    i = stop;
                    continue;
                }
            }
            tokens.push_back({Kind::Identifier, word, line});
            i = j;
            continue;
        }
        // The apostrophe belongs to the number: in 1'000 it would otherwise open a character
        // literal and hide the code after it.
        if (c.isDigit()) {
            qsizetype j = i;
            while (j < n && (identifier_char(s[j]) || s[j] == QLatin1Char('.') || s[j] == QLatin1Char('\''))) ++j;
            tokens.push_back({Kind::Number, s.mid(i, j - i), line});
            i = j;
            continue;
        }
        // Closes only at the same quote that opened it, so the character literal '"' does not
        // start a string.
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype k = i + 1;
            while (k < n && s[k] != c && s[k] != QLatin1Char('\n')) {
                k += s[k] == QLatin1Char('\\') ? 2 : 1;
            }
            const qsizetype stop = std::min(n, k + 1);
            tokens.push_back({c == QLatin1Char('"') ? Kind::Literal : Kind::OtherLiteral, s.mid(i, stop - i), line});
            i = stop;
            continue;
        }
        // Kept as one token, so that the scans recognise a qualified name by looking at the single
        // token before it.
        if (i + 1 < n) {
            const QString two = s.mid(i, 2);
            if (two == QLatin1String("::") || two == QLatin1String("->")) {
                tokens.push_back({Kind::Punctuation, two, line});
                i += 2;
                continue;
            }
        }
        tokens.push_back({Kind::Punctuation, QString(c), line});
        ++i;
    }
    return tokens;
}

// False past the end of the list, so callers may probe ahead without checking the size.
bool is(const std::vector<Token>& t, std::size_t i, const char* text)
{
    return i < t.size() && t[i].kind == Kind::Punctuation && t[i].text == QLatin1String(text);
}

bool matches(const QString& pattern, const QString& file)
{
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern));
    return re.match(file).hasMatch();
}

// The run of adjacent literals starting at `i`; `end` is the index after it.
QStringList literal_run(const std::vector<Token>& t, std::size_t i, std::size_t& end)
{
    // With no literal at `i` the result is empty and `end` stays at `i`.
    QStringList parts;
    end = i;
    // lupdate reads plain literals only; a u8 one holds the same UTF-8 text.
    while (end < t.size() && t[end].kind == Kind::Literal) {
        const QString& text = t[end++].text;
        parts << (text.startsWith(QLatin1String("u8")) ? text.mid(2) : text);
    }
    return parts;
}

// Names given one literal in the file, with the literal as spelled:
// "const char* kContext = \"X\";", "constexpr char kContext[] = \"X\";",
// "... kContext{\"X\"}".
std::map<QString, QString> literal_constants(const std::vector<Token>& t)
{
    std::map<QString, QString> constants;
    // Types and scopes are not looked at. For kContext[] = "X"; the brackets are stepped over, the
    // literal follows the equals sign and the semicolon ends it.
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        if (t[i].kind != Kind::Identifier) continue;
        std::size_t j = i + 1;
        if (is(t, j, "[") && is(t, j + 1, "]")) j += 2;
        if (!is(t, j, "=") && !is(t, j, "{")) continue;
        std::size_t end = 0;
        const QStringList parts = literal_run(t, j + 1, end);
        // Two adjacent literals, or an expression going on after the first, do not make a
        // constant.
        if (parts.size() == 1 && (is(t, end, ";") || is(t, end, "}"))) {
            // emplace keeps the first literal when a name occurs again in the file.
            constants.emplace(t[i].text, parts.front());
        }
    }
    return constants;
}

} // namespace

// Stops at the first malformed line, leaving the rows read before it in `rows`; `error` is written
// only on failure.
bool TranslationWrapperScan::parse_table(const QString& table, std::vector<Wrapper>& rows, QString& error)
{
    rows.clear();
    const QStringList lines = table.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0) line.truncate(hash);
        // Splitting on white space also drops the carriage return of a CRLF line. No field can
        // hold a blank or a "#".
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (fields.isEmpty()) continue;
        if (fields.size() != 3) {
            // Blank and comment lines count too, so the number is the one an editor shows.
            error = QStringLiteral("line %1: expected \"<file pattern> <name> <context>\"").arg(n + 1);
            return false;
        }
        rows.push_back({fields[0], fields[1], fields[2]});
    }
    return true;
}

// Collects the literal first arguments of the helper calls in one file; calls with a computed
// argument are left out without a report.
std::vector<TranslationWrapperScan::Text> TranslationWrapperScan::wrapped_texts(const QString& file,
                                                                                const QString& source,
                                                                                const std::vector<Wrapper>& table)
{
    std::map<QString, QString> context_of; // wrapper name -> context, for this file
    for (const auto& row : table) {
        // When several matching rows give one name, the last one decides the context.
        if (row.name != QLatin1String("-") && matches(row.file_pattern, file)) context_of[row.name] = row.context;
    }
    std::vector<Text> texts;
    if (context_of.empty()) return texts;
    const std::vector<Token> t = tokenize(source);
    const auto constants = literal_constants(t);
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        // A helper's own definition also has this shape, but a parameter type follows the
        // parenthesis instead of a literal, so it drops out below.
        if (t[i].kind != Kind::Identifier || !is(t, i + 1, "(")) continue;
        const auto found = context_of.find(t[i].text);
        if (found == context_of.end()) continue;
        // A qualified name is some other function of that name (QObject::tr);
        // a member call through an object (deps_.tr) is the helper.
        if (i > 0 && is(t, i - 1, "::")) continue;
        std::size_t end = 0;
        // In tr_main("Ready" " now", 3) the literals sit at i + 2 and i + 3, and `end` is i + 4,
        // the comma.
        QStringList parts = literal_run(t, i + 2, end);
        // A constant of this file holding the literal counts as the literal.
        if (parts.isEmpty() && i + 2 < t.size() && t[i + 2].kind == Kind::Identifier) {
            const auto constant = constants.find(t[i + 2].text);
            if (constant != constants.end()) {
                parts << constant->second;
                end = i + 3;
            }
        }
        // The literal must be the whole argument: in tr_main("Ready" + name) a plus follows, and
        // the call is skipped.
        if (parts.isEmpty() || !(is(t, end, ")") || is(t, end, ","))) continue;
        // Each part still has its own quotes, so joining with a blank leaves them adjacent
        // literals, and an escape at the end of one cannot run into the next.
        texts.push_back({found->second, parts.join(QLatin1Char(' ')), file, t[i].line});
    }
    return texts;
}

std::vector<TranslationWrapperScan::Site> TranslationWrapperScan::mismatched_marks(const QString& file,
                                                                                  const QString& source,
                                                                                  const std::vector<Wrapper>& table)
{
    std::map<QString, QString> context_of;
    for (const auto& row : table) {
        if (row.name != QLatin1String("-") && matches(row.file_pattern, file)) context_of[row.name] = row.context;
    }
    std::vector<Site> sites;
    if (context_of.empty()) return sites;
    const std::vector<Token> t = tokenize(source);
    // The bound covers the longest look ahead, t[i + 4], which is indexed directly.
    for (std::size_t i = 0; i + 4 < t.size(); ++i) {
        if (t[i].kind != Kind::Identifier || !is(t, i + 1, "(") || (i > 0 && is(t, i - 1, "::"))) continue;
        const auto found = context_of.find(t[i].text);
        if (found == context_of.end()) continue;
        if (t[i + 2].kind != Kind::Identifier || t[i + 2].text != QLatin1String("QT_TRANSLATE_NOOP") ||
            !is(t, i + 3, "(") || t[i + 4].kind != Kind::Literal) {
            continue;
        }
        // Cuts off the two quotes to compare with the bare context of the table: "MainApp" is 9
        // units long with them, 7 without.
        const QString marked = t[i + 4].text.mid(1, t[i + 4].text.size() - 2);
        if (marked != found->second) sites.push_back({file, t[i].line, marked});
    }
    return sites;
}

// Looks at calls named translate, qualified or not. With kContext a constant of the file,
// translate("MainApp", text) and translate(kContext, "Ready") are sites; translate("MainApp",
// "Ready") is not.
std::vector<TranslationWrapperScan::Site> TranslationWrapperScan::computed_text_sites(const QString& file,
                                                                                     const QString& source)
{
    const std::vector<Token> t = tokenize(source);
    const auto constants = literal_constants(t);
    std::vector<Site> sites;
    for (std::size_t i = 0; i + 3 < t.size(); ++i) {
        if (t[i].kind != Kind::Identifier || t[i].text != QLatin1String("translate") || !is(t, i + 1, "(")) continue;
        QString context;
        std::size_t after = 0;
        bool literal_context = false;
        const QStringList parts = literal_run(t, i + 2, after);
        if (parts.size() == 1) {
            context = parts.front().mid(1, parts.front().size() - 2);
            literal_context = true;
        } else if (parts.isEmpty() && t[i + 2].kind == Kind::Identifier) {
            const auto constant = constants.find(t[i + 2].text);
            if (constant == constants.end()) continue; // not a fixed context
            context = constant->second.mid(1, constant->second.size() - 2);
            // The constant is one token, so the comma is expected right after it.
            after = i + 3;
        } else {
            continue;
        }
        // Anything but a comma means the literal or constant was not the whole context argument,
        // or that no text follows.
        if (!is(t, after, ",")) continue;
        std::size_t end = 0;
        const QStringList text = literal_run(t, after + 1, end);
        // lupdate reads a literal text only next to a literal context.
        if (literal_context && !text.isEmpty()) continue;
        sites.push_back({file, t[i].line, context});
    }
    return sites;
}

// The helper's name is not compared: one row, "-" or a real helper, accounts for every site of its
// context in the files it matches.
std::vector<TranslationWrapperScan::Site> TranslationWrapperScan::uncovered(const std::vector<Site>& sites,
                                                                           const std::vector<Wrapper>& table)
{
    std::vector<Site> missing;
    for (const auto& site : sites) {
        const bool covered = std::any_of(table.begin(), table.end(), [&](const Wrapper& row) {
            return row.context == site.context && matches(row.file_pattern, site.file);
        });
        if (!covered) missing.push_back(site);
    }
    return missing;
}

QString TranslationWrapperScan::generated_source(const std::vector<Text>& texts)
{
    // The set drops repeats and sorts by context, then literal, so the output does not depend on
    // the order in which files were scanned.
    std::set<std::pair<QString, QString>> distinct;
    for (const auto& text : texts) distinct.emplace(text.context, text.literal);
    QString out = QStringLiteral(
        "// Generated by scan_translation_wrappers: the texts that reach translate through a helper\n"
        "// with a fixed context, for lupdate only (never compiled).\n"
        "#include <QtGlobal>\n\n"
        "static const char* const wrapped_texts[] = {\n");
    for (const auto& [context, literal] : distinct) {
        // One arg call with both values fills them in a single pass, so a "%1" inside a text stays
        // as it is; chained calls would replace it. The literal brings its own quotes, hence none
        // around %2.
        out += QStringLiteral("    QT_TRANSLATE_NOOP(\"%1\", %2),\n").arg(context, literal);
    }
    out += QStringLiteral("};\n");
    return out;
}
