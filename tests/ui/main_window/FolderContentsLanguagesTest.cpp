// The folder-contents view in every complete language (and English), both
// when the window starts in it and after a switch from English: the header
// and the type of a folder read as the language's catalogue says (Qt's own
// catalogue has nothing for several languages), sizes and dates are written
// as the language's locale writes them, and each column is as wide as its
// header and its cells need, so no translated text is cut; the same once a
// batch that moved files has had the view read the folder afresh.
#include "InterfaceWindows.hpp"

#include "IsolatedTest.hpp"
#include "ScopedInterfaceLanguage.hpp"
#include "WaitFor.hpp"
#include "config/Settings.hpp"
#include "config/TranslationCatalogCheck.hpp"
#include "config/TranslationManager.hpp"
#include "config/Utils.hpp"
#include "ui/main_window/FolderContentsModel.hpp"
#include "ui/main_window/FolderViewModel.hpp"
#include "ui/main_window/MainApp.hpp"
#include "ui/widgets/BatchActivity.hpp"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QStackedWidget>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// The catalogue's translations of the view's own texts; English gives them back.
std::map<QString, QString> catalogue_texts(const QString& code)
{
    std::map<QString, QString> texts;
    for (const char* source : {"Name", "Size", "Type", "Date Modified", "Folder"}) {
        texts[QString::fromLatin1(source)] = QString::fromLatin1(source);
    }
    if (code == QLatin1String("en")) return texts;
    std::vector<TranslationCatalogCheck::Message> messages;
    QString error;
    EXPECT_TRUE(TranslationCatalogCheck::read(
        QStringLiteral(TESSARY_TEST_CATALOGUE_DIR "/tessary_%1.ts").arg(code), messages, error))
        << error.toStdString();
    for (const auto& message : messages) {
        if (message.context == QLatin1String("FolderContentsModel") && texts.count(message.source)) {
            texts[message.source] = message.translation;
        }
    }
    return texts;
}

Language language_of(const QString& code)
{
    return code == QLatin1String("en") ? Language::English : language_of_code(code);
}

class FolderContentsLanguagesTest : public IsolatedTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        folder = env().make_dir("contents");
        // Folders besides one picture: the Type column is no wider than the
        // word for a folder or for the picture's type needs.
        for (const char* name : {"Archive", "Projects"}) fs::create_directories(folder / name);
        std::ofstream(folder / "photo.png") << std::string(123456, 'x');
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(24 * 40));
        }
    }
    void TearDown() override
    {
        TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), Language::English);
        IsolatedTest::TearDown();
    }

    std::unique_ptr<MainApp> open(Language language)
    {
        TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), language);
        settings = std::make_unique<Settings>();
        settings->load();
        settings->set_language(language);
        settings->set_show_file_explorer(true);
        settings->set_sort_folder(Utils::path_to_utf8(folder));
        EXPECT_TRUE(settings->save());
        auto window = std::make_unique<MainApp>(*settings, false, true);
        window->resize(1100, 700);
        window->show();
        return window;
    }

    // The row of a name in the view, once the folder is listed.
    QModelIndex row_of(MainApp& window, const char* name, int column)
    {
        FolderViewModel& model = *window.folder_contents_model;
        const QModelIndex index = model.index(QString::fromStdString(Utils::path_to_utf8(folder / name)));
        return index.sibling(index.row(), column);
    }

    void expect_view_in(MainApp& window, const QString& code)
    {
        ASSERT_TRUE(window.folder_contents_view && window.folder_contents_model);
        ASSERT_EQ(window.results_stack->currentIndex(), window.folder_contents_page);
        FolderViewModel& model = *window.folder_contents_model;
        ASSERT_TRUE(wait_for([&] {
            return model.rowCount(window.folder_contents_view->rootIndex()) == 3
                && !model.data(row_of(window, "photo.png", 2)).toString().isEmpty();
        })) << model.filePath(window.folder_contents_view->rootIndex()).toStdString() << " holds "
             << model.rowCount(window.folder_contents_view->rootIndex());
        settle();
        QTreeView& view = *window.folder_contents_view;
        const auto texts = catalogue_texts(code);
        const QString headers[] = {texts.at("Name"), texts.at("Size"), texts.at("Type"), texts.at("Date Modified")};
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), headers[column]) << column;
        }
        EXPECT_EQ(model.data(row_of(window, "Archive", 2)).toString(), texts.at("Folder"));

        const QLocale locale = TranslationManager::locale_for(language_of(code));
        const QModelIndex picture = row_of(window, "photo.png", 0);
        EXPECT_EQ(model.data(picture.sibling(picture.row(), 1)).toString(), locale.formattedDataSize(123456));
        // The picture's type in the language, also where the shared MIME
        // database has no text in it (Hindi, Icelandic).
        if (code != QLatin1String("en")) {
            EXPECT_NE(model.data(picture.sibling(picture.row(), 2)).toString(), QStringLiteral("PNG image"));
        }
        EXPECT_EQ(model.data(picture.sibling(picture.row(), 3)).toString(),
                  locale.toString(model.lastModified(picture), QLocale::ShortFormat));

        // Each column but the last, which takes the rest, fits its header
        // and its cells.
        for (int column = 0; column < 3; ++column) {
            const QAbstractItemView& cells = view; // the measure is public there
            const int needed = std::max(view.header()->sectionSizeHint(column), cells.sizeHintForColumn(column));
            EXPECT_GE(view.columnWidth(column), needed)
                << "column " << column << " (" << model.headerData(column, Qt::Horizontal).toString().toStdString()
                << ") in " << code.toStdString();
        }
    }

    fs::path folder;
    std::unique_ptr<Settings> settings;
};

TEST_P(FolderContentsLanguagesTest, TheViewShowsTheLanguageFromTheStart)
{
    auto window = open(language_of(GetParam()));
    expect_view_in(*window, GetParam());
    window->shutdown();
}

TEST_P(FolderContentsLanguagesTest, TheViewFollowsASwitchFromEnglish)
{
    auto window = open(Language::English);
    expect_view_in(*window, QStringLiteral("en"));
    window->on_language_selected(language_of(GetParam()));
    settle();
    expect_view_in(*window, GetParam());
    window->shutdown();
}

// A batch that moves files has the views read the folder afresh once it has
// ended: the fresh view still writes the language's texts, sizes and dates.
TEST_P(FolderContentsLanguagesTest, TheViewKeepsTheLanguageOnceABatchHasMovedFiles)
{
    auto window = open(language_of(GetParam()));
    expect_view_in(*window, GetParam());
    { const BatchActivity::Scope moving(true); }
    settle();
    expect_view_in(*window, GetParam());
    window->shutdown();
}

QStringList codes()
{
    QStringList list{QStringLiteral("en")};
    list << complete_language_codes();
    return list;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FolderContentsLanguagesTest);
INSTANTIATE_TEST_SUITE_P(Languages, FolderContentsLanguagesTest, ::testing::ValuesIn(codes()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace

// A count of bytes takes the plural form its language gives that count (the
// locale's own word has one form for all: "2 байты"); larger sizes keep the
// locale's units.
TEST(FolderContentsSizeTest, ACountOfBytesTakesThePluralFormOfItsLanguage)
{
    struct Case {
        Language language;
        qint64 bytes;
        const char* shown;
    };
    const Case cases[] = {
        {Language::Russian, 1, "1 байт"},     {Language::Russian, 2, "2 байта"},   {Language::Russian, 5, "5 байт"},
        {Language::Russian, 22, "22 байта"},  {Language::Ukrainian, 2, "2 байти"}, {Language::Ukrainian, 5, "5 байтів"},
        {Language::Polish, 2, "2 bajty"},     {Language::Polish, 5, "5 bajtów"},   {Language::German, 1, "1 Byte"},
        {Language::German, 1000, "1.000 Bytes"}, {Language::French, 1, "1 octet"}, {Language::Finnish, 2, "2 tavua"},
    };
    for (const Case& c : cases) {
        const ScopedInterfaceLanguage language(c.language);
        EXPECT_EQ(FolderContentsModel::size_text(c.bytes).toStdString(), c.shown) << static_cast<int>(c.language);
        EXPECT_EQ(FolderContentsModel::size_text(2048), QLocale().formattedDataSize(2048));
    }
}
