// Every text the windows show is in the user's language: each window is
// opened in English and again in a complete language, and a text that shows
// at the same place in both, unchanged, is English the catalogues do not
// cover (set outside tr(), or never set again after a switch). Texts a
// language keeps as they are in English ("OK", "Status" in German: the
// catalogue gives the source back), names and paths, and texts with no word
// of the interface's English in them (numbers, model and file names) are
// not English to the user and do not count.
#include "InterfaceWindows.hpp"
#include "ShownTexts.hpp"

#include "IsolatedTest.hpp"
#include "config/TranslationManager.hpp"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace tessary::test;

namespace {

// A language's catalogue as the check reads it.
struct CatalogueTexts {
    std::set<QString> sources;   // every English source text
    std::set<QString> kept_same; // sources whose translation is the source itself
    std::set<QString> words;     // the words of the sources, lower case
};

const QRegularExpression& word_pattern()
{
    static const QRegularExpression pattern(QStringLiteral("[A-Za-z]{3,}"));
    return pattern;
}

CatalogueTexts read_catalogue(const QString& code)
{
    CatalogueTexts texts;
    QFile file(QStringLiteral(TESSARY_TEST_CATALOGUE_DIR "/tessary_%1.ts").arg(code));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            texts.sources.insert(source);
            for (auto it = word_pattern().globalMatch(source); it.hasNext();) {
                texts.words.insert(it.next().captured().toLower());
            }
        } else if (xml.name() == QLatin1String("translation")) {
            // A plural's forms are child elements: never the source itself.
            if (xml.readElementText(QXmlStreamReader::SkipChildElements) == source) texts.kept_same.insert(source);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    return texts;
}

// The words of the interface's English in a text, leaving out paths, file
// names and words that are not written as words are (CPU, GGUF, LLaVA).
int english_words(const QString& text, const CatalogueTexts& catalogue)
{
    static const QRegularExpression file_name(QStringLiteral(R"(^[\w\-]+\.\w{1,5}$)"));
    int count = 0;
    for (const QString& token : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (token.contains(QLatin1Char('/')) || token.contains(QLatin1Char('\\')) || token.contains(QLatin1Char('@')) ||
            file_name.match(token).hasMatch()) {
            continue;
        }
        for (auto it = word_pattern().globalMatch(token); it.hasNext();) {
            const QString word = it.next().captured();
            const bool written_as_word = word.mid(1) == word.mid(1).toLower();
            if (written_as_word && catalogue.words.count(word.toLower())) ++count;
        }
    }
    return count;
}

// The texts of a window shown in another language that are still English:
// the same text at the same place as in English, a catalogue source the
// language does not keep as it is, or prose of two English words or more.
QStringList untranslated(const std::vector<ShownText>& english, const std::vector<ShownText>& shown,
                         const CatalogueTexts& catalogue)
{
    // The places that show the user's names (or the names a model gave):
    // whitelists and the folders of a structure.
    static const QStringList names_of_the_user{QStringLiteral("#whitelistSelector"), QStringLiteral("#whitelistList"),
                                               QStringLiteral("#folderStructurePreviewList")};
    std::multimap<QString, QString> before;
    for (const ShownText& text : english) before.emplace(text.where, text.text);
    QStringList found;
    for (const ShownText& text : shown) {
        const auto [first, last] = before.equal_range(text.where);
        const bool unchanged = std::any_of(first, last, [&](const auto& entry) { return entry.second == text.text; });
        if (!unchanged || catalogue.kept_same.count(text.text)) continue;
        if (std::any_of(names_of_the_user.begin(), names_of_the_user.end(),
                        [&](const QString& place) { return text.where.contains(place + QLatin1Char('/')) ||
                                                           text.where.contains(place + QLatin1Char(' ')); })) {
            continue;
        }
        if (catalogue.sources.count(text.text) || english_words(text.text, catalogue) >= 2) {
            const QString line = text.where + QStringLiteral(": \"") + text.text + QLatin1Char('"');
            if (!found.contains(line)) found << line;
        }
    }
    return found;
}

class InterfaceShownTextTest : public IsolatedTest, public ::testing::WithParamInterface<LanguageWindowCase> {
protected:
    void TearDown() override
    {
        TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), Language::English);
        IsolatedTest::TearDown();
    }
};

// A text set outside the catalogues is found; one looked up is not, nor a
// file name, a product's name or a text German keeps as it is.
TEST_F(InterfaceShownTextTest, TheCheckFindsAShownTextSetOutsideTheCatalogues)
{
    const auto build = [] {
        auto window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(new QLabel(QCoreApplication::translate("QObject", "Edit whitelist")));
        layout->addWidget(new QLabel(QStringLiteral("Choose the folder whose files should be sorted")));
        layout->addWidget(new QLabel(QStringLiteral("Edit whitelist")));
        layout->addWidget(new QLabel(QStringLiteral("Quarterly report 2025.pdf")));
        layout->addWidget(new QLabel(QStringLiteral("Tessary 2.1 / CPU")));
        layout->addWidget(new QPushButton(QCoreApplication::translate("QObject", "OK")));
        window->show();
        return window;
    };
    switch_interface_language(Language::English);
    const auto english = shown_texts(*build());
    switch_interface_language(Language::German);
    const auto german = shown_texts(*build());
    const QStringList found = untranslated(english, german, read_catalogue(QStringLiteral("de")));
    ASSERT_EQ(found.size(), 2) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(found[0].endsWith(QStringLiteral("\"Choose the folder whose files should be sorted\"")));
    EXPECT_TRUE(found[1].endsWith(QStringLiteral("\"Edit whitelist\"")));
}

TEST_P(InterfaceShownTextTest, EveryShownTextIsInTheLanguage)
{
    const auto& [code, index] = GetParam();
    const InterfaceWindow window = interface_windows().at(index);
    const auto collect = [&](Language language) {
        switch_interface_language(language);
        std::vector<std::vector<ShownText>> visits;
        window.open([&](QWidget& shown) { visits.push_back(shown_texts(shown)); });
        return visits;
    };
    const auto english = collect(Language::English);
    // A fresh profile, so that a window shown once (what's new) shows again.
    IsolatedTest::TearDown();
    IsolatedTest::SetUp();
    const auto shown = collect(language_of_code(code));
    ASSERT_FALSE(shown.empty());
    ASSERT_EQ(shown.size(), english.size());
    const CatalogueTexts catalogue = read_catalogue(code);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QStringList found = untranslated(english[i], shown[i], catalogue);
        EXPECT_TRUE(found.isEmpty()) << window.name << " (window " << i << ") in " << code.toStdString() << ", "
                                     << found.size() << " English text(s):\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
    }
}

std::vector<LanguageWindowCase> cases() { return language_window_cases(complete_language_codes()); }

std::string case_name(const ::testing::TestParamInfo<LanguageWindowCase>& info)
{
    return language_window_case_name(info.param);
}

INSTANTIATE_TEST_SUITE_P(CompleteLanguages, InterfaceShownTextTest, ::testing::ValuesIn(cases()), case_name);

} // namespace
