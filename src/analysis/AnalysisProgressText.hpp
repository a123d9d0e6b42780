#pragma once

#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

// A run's progress line: a translated text with its placeholders filled in
// by QString::arg, as UTF-8. A run writes one for every file, so the form of
// the translated text is found once, by Qt itself (arguments that mark their
// places), and each line is then the form's fixed pieces and its arguments'
// bytes. The bytes are those QString::arg and toUtf8 give: an argument that
// is not plain ASCII goes through QString as it always did, so that bytes
// which are not UTF-8 come out replaced as before.
class AnalysisProgressText {
public:
    // translated filled in with the arguments (%1 the first), in one pass
    // over the placeholders as QString::arg with all of them at once.
    std::string make(const QString& translated, std::initializer_list<std::string> arguments);

    // The same text made through QString alone, each time.
    static std::string make_with_qstring(const QString& translated, std::initializer_list<std::string> arguments);

private:
    // Rebuilds the form for translated and count arguments.
    void split(const QString& translated, std::size_t count);

    QString translated_;
    std::size_t count_ = 0;
    bool split_ = false;
    bool usable_ = false; // false: the text holds a marking character
    std::vector<std::string> pieces_; // one more than places_
    std::vector<std::size_t> places_; // the argument that goes between two pieces
};
