#pragma once

#include "config/Language.hpp"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

QT_BEGIN_NAMESPACE
// Test names and failures show a language code as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
QT_END_NAMESPACE

namespace tessary::test {

// One window of the interface as the language tests go through it: `open`
// builds it in the current interface language over the running test's
// isolated profile, shows it, hands every window it shows to the visitor
// (inside the dialog's own event loop when it runs modally) and closes it.
// Windows that open others (an analysis opens its progress and review
// dialogs) visit each in turn.
struct InterfaceWindow {
    std::string name;
    QSize fixed_size; // invalid: the window may take any size
    std::function<void(const std::function<void(QWidget&)>& visit)> open;
};

std::vector<InterfaceWindow> interface_windows();

// Lets layouts, polish and posted events (a language change) run.
void settle();

// The interface languages whose catalogues are complete (the build's list),
// as catalogue codes ("de", "zh_cn").
QStringList complete_language_codes();
Language language_of_code(const QString& code);

// A language test's case: a catalogue code and an index into
// interface_windows(); every window in every given language, and the case's
// test name ("de_main_window").
using LanguageWindowCase = std::tuple<QString, std::size_t>;
std::vector<LanguageWindowCase> language_window_cases(const QStringList& codes);
std::string language_window_case_name(const LanguageWindowCase& c);

// Switches the interface language as the language menu does, through the
// translation manager, and lets the windows retranslate.
void switch_interface_language(Language language);

} // namespace tessary::test
