/*
 * Builds progress lines by cutting a translated text once into fixed UTF-8 pieces and joining them
 * with the arguments on each call. The cut form is kept for the last text and argument count, and
 * made again when either differs. Texts that already hold a marking character, and calls with more
 * than five arguments, go through QString each time. Making a line can replace the kept form
 * without a lock, so threads must not use one object at the same time.
 */
#include "analysis/AnalysisProgressText.hpp"

#include "config/TextEncoding.hpp"

#include <algorithm>

namespace {

// Characters of the private use area stand for the arguments while Qt finds
// their places; a text that holds one of them is made through QString.
constexpr char16_t kFirstMark = 0xE000;
constexpr std::size_t kMostArguments = 5;

QString fill(const QString& text, const std::vector<QString>& a)
{
    // One pass over the placeholders, so that an argument holding "%2" is
    // never filled in itself.
    switch (a.size()) {
    case 0: return text;
    case 1: return text.arg(a[0]);
    case 2: return text.arg(a[0], a[1]);
    case 3: return text.arg(a[0], a[1], a[2]);
    case 4: return text.arg(a[0], a[1], a[2], a[3]);
    default: return text.arg(a[0], a[1], a[2], a[3], a[4]);
    }
}

void append_utf8(std::string& out, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

std::string AnalysisProgressText::make_with_qstring(const QString& translated,
                                                    std::initializer_list<std::string> arguments)
{
    std::vector<QString> a;
    a.reserve(arguments.size());
    for (const auto& argument : arguments) {
        a.push_back(QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size())));
    }
    std::string out;
    append_utf8(out, fill(translated, a));
    return out;
}

void AnalysisProgressText::split(const QString& translated, std::size_t count)
{
    translated_ = translated;
    count_ = count;
    split_ = true;
    pieces_.clear();
    places_.clear();
    const std::size_t marks = std::min(count, kMostArguments);
    // More arguments than fill can place, or a text whose own characters would be taken for marks,
    // rule out the kept form.
    usable_ = count <= kMostArguments && std::none_of(translated.begin(), translated.end(), [](QChar c) {
                  return c.unicode() >= kFirstMark && c.unicode() < kFirstMark + kMostArguments;
              });
    if (!usable_) {
        return;
    }
    std::vector<QString> a;
    for (std::size_t i = 0; i < marks; ++i) {
        a.push_back(QString(QChar(static_cast<char16_t>(kFirstMark + i))));
    }
    // With two arguments, "%2 of %1" becomes mark 1, " of ", mark 0, which gives the pieces "", "
    // of ", "" and the places 1, 0.
    const QString form = fill(translated, a);
    qsizetype start = 0;
    for (qsizetype i = 0; i < form.size(); ++i) {
        const char16_t c = form.at(i).unicode();
        if (c >= kFirstMark && c < kFirstMark + marks) {
            pieces_.emplace_back();
            append_utf8(pieces_.back(), form.mid(start, i - start));
            places_.push_back(c - kFirstMark);
            start = i + 1;
        }
    }
    // The tail is added even when empty, so a text without placeholders still has a front piece
    // and make can read pieces_[i + 1] after every place.
    pieces_.emplace_back();
    append_utf8(pieces_.back(), form.mid(start));
}

std::string AnalysisProgressText::make(const QString& translated, std::initializer_list<std::string> arguments)
{
    if (!split_ || count_ != arguments.size() || translated != translated_) {
        split(translated, arguments.size());
    }
    if (!usable_) {
        return make_with_qstring(translated, arguments);
    }
    const std::string* a = arguments.begin();
    std::string out = pieces_.front();
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const std::string& argument = a[places_[i]];
        if (TextEncoding::is_ascii(argument)) {
            out += argument;
        } else {
            append_utf8(out, QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size())));
        }
        out += pieces_[i + 1];
    }
    return out;
}
