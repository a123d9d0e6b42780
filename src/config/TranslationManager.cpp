/*
 * Swaps the application's translators when the interface language changes, working from a fixed
 * table of languages. An application is bound first; a language chosen before that is only
 * recorded, with no translator installed and the default locale left alone. Once bound, a change
 * drops both old translators, loads the application's catalogue and then Qt's, installs them and
 * sets the default locale. If the application's catalogue cannot be loaded, the state becomes
 * English, so the recorded language matches the texts on screen.
 */
#include "config/TranslationManager.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTranslator>

#include <algorithm>

namespace {

// The strings pass through fromLatin1, so a character outside Latin-1 here would come out garbled.
struct LanguageRow {
    Language language;
    const char* code;
    const char* name;
    const char* resource;
    const char* suffix;
    const char* menu_text;
};

// The order of available_languages().
constexpr LanguageRow kRows[] = {
    {Language::English, "en", "English", "", "", "&English"},
    {Language::Portuguese, "pt-PT", "Portuguese", ":/i18n/tessary_pt_pt.qm", "_pt_pt", "&Portuguese"},
    {Language::Polish, "pl", "Polish", ":/i18n/tessary_pl.qm", "_pl", "&Polish"},
    {Language::Russian, "ru", "Russian", ":/i18n/tessary_ru.qm", "_ru", "&Russian"},
    {Language::Ukrainian, "uk", "Ukrainian", ":/i18n/tessary_uk.qm", "_uk", "&Ukrainian"},
    {Language::Dutch, "nl", "Dutch", ":/i18n/tessary_nl.qm", "_nl", "&Dutch"},
    {Language::Swedish, "sv", "Swedish", ":/i18n/tessary_sv.qm", "_sv", "&Swedish"},
    {Language::Icelandic, "is", "Icelandic", ":/i18n/tessary_is.qm", "_is", "&Icelandic"},
    {Language::Norwegian, "nb", "Norwegian", ":/i18n/tessary_nb.qm", "_nb", "&Norwegian"},
    {Language::Finnish, "fi", "Finnish", ":/i18n/tessary_fi.qm", "_fi", "&Finnish"},
    {Language::Danish, "da", "Danish", ":/i18n/tessary_da.qm", "_da", "&Danish"},
    {Language::French, "fr", "French", ":/i18n/tessary_fr.qm", "_fr", "&French"},
    {Language::German, "de", "German", ":/i18n/tessary_de.qm", "_de", "&German"},
    {Language::Hindi, "hi", "Hindi", ":/i18n/tessary_hi.qm", "_hi", "&Hindi"},
    {Language::Italian, "it", "Italian", ":/i18n/tessary_it.qm", "_it", "&Italian"},
    {Language::Spanish, "es", "Spanish", ":/i18n/tessary_es.qm", "_es", "&Spanish"},
    {Language::Turkish, "tr", "Turkish", ":/i18n/tessary_tr.qm", "_tr", "&Turkish"},
    {Language::Korean, "ko", "Korean", ":/i18n/tessary_ko.qm", "_ko", "&Korean"},
    {Language::SimplifiedChinese, "zh-CN", "Simplified Chinese", ":/i18n/tessary_zh_cn.qm", "_zh_cn", "&Simplified Chinese"},
};

// Keeps the row order, so the first entry is English, which set_language falls back on.
std::vector<TranslationManager::LanguageInfo> build_languages()
{
    std::vector<TranslationManager::LanguageInfo> languages;
    for (const auto& row : kRows) {
        languages.push_back({row.language, QString::fromLatin1(row.code), QString::fromLatin1(row.name),
                             QString::fromLatin1(row.resource), QString::fromLatin1(row.suffix),
                             QString::fromLatin1(row.menu_text)});
    }
    return languages;
}

} // namespace

TranslationManager& TranslationManager::instance()
{
    static TranslationManager manager;
    return manager;
}

TranslationManager::~TranslationManager()
{
    // The application may already be gone at process exit: delete without
    // removing.
    qt_translator_.reset();
    app_translator_.reset();
}

const std::vector<TranslationManager::LanguageInfo>& TranslationManager::available_languages() const
{
    // Filled once and not changed afterwards, so references and iterators into the list stay
    // valid.
    if (languages_.empty()) {
        languages_ = build_languages();
    }
    return languages_;
}

// While an application is bound, passing another one or null first takes the translators out;
// after null, set_language only records again.
void TranslationManager::initialize(QCoreApplication* app)
{
    // The QPointer turns null when the application is destroyed, so a later one is bound as if it
    // were the first.
    if (app_) {
        if (app_.data() == app) {
            return;
        }
        if (app_translator_) {
            QCoreApplication::removeTranslator(app_translator_.get());
        }
        if (qt_translator_) {
            QCoreApplication::removeTranslator(qt_translator_.get());
        }
    } else if (app == nullptr) {
        return;
    }
    app_ = app;
    // Makes the next set_language install again even when the language is the same.
    translators_applied_ = false;
    if (!app_translator_) {
        app_translator_ = std::make_unique<QTranslator>();
    }
    available_languages();
}

void TranslationManager::initialize_for_app(QCoreApplication* app, Language language)
{
    // Binding must come first: without an application set_language would only record the language.
    initialize(app);
    set_language(language);
}

void TranslationManager::set_language(Language language)
{
    const auto& languages = available_languages();
    auto entry = std::find_if(languages.begin(), languages.end(),
                              [language](const LanguageInfo& info) { return info.language == language; });
    if (entry == languages.end()) {
        entry = languages.begin(); // English
    }
    language = entry->language;
    if (!app_) {
        current_ = language;
        return;
    }
    // The flag matters because current_ starts as English and may have been recorded before
    // binding: comparing languages alone would skip the first real installation.
    if (translators_applied_ && current_ == language) {
        return;
    }
    if (qt_translator_) {
        QCoreApplication::removeTranslator(qt_translator_.get());
    }
    // New objects, so nothing of the previous language remains if a load below fails.
    qt_translator_ = std::make_unique<QTranslator>();
    if (app_translator_) {
        QCoreApplication::removeTranslator(app_translator_.get());
        app_translator_ = std::make_unique<QTranslator>();
    }
    if (language == Language::English) {
        current_ = Language::English;
        translators_applied_ = true;
        QLocale::setDefault(locale_for(current_));
        return;
    }
    // After a failure current_ is English, so a later request for the same language tries the load
    // again.
    if (!load_translation(*entry)) {
        current_ = Language::English;
        translators_applied_ = true;
        QLocale::setDefault(locale_for(current_));
        return;
    }
    // "pt-PT" becomes "pt_PT", giving ":/i18n/qtbase_pt_PT.qm".
    QString qt_code = entry->code;
    qt_code.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString qt_resource = QStringLiteral(":/i18n/qtbase_%1.qm").arg(qt_code);
    // Without this catalogue only Qt's own texts stay untranslated, so a failure warns and goes
    // on.
    if (qt_translator_->load(qt_resource)) {
        QCoreApplication::installTranslator(qt_translator_.get());
    } else {
        qWarning("Bundled Qt translation is missing: %s", qt_resource.toLocal8Bit().constData());
    }
    // Installed last because Qt asks the newest translator first: the application's wording wins
    // for a text both catalogues hold.
    QCoreApplication::installTranslator(app_translator_.get());
    current_ = language;
    translators_applied_ = true;
    QLocale::setDefault(locale_for(current_));
}

QLocale TranslationManager::locale_for(Language language)
{
    const auto& languages = instance().available_languages();
    const auto entry = std::find_if(languages.begin(), languages.end(),
                                    [language](const LanguageInfo& info) { return info.language == language; });
    QString code = entry != languages.end() ? entry->code : QStringLiteral("en");
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QLocale wanted(code);
    const QLocale system = QLocale::system();
    // Norwegian is one interface language for both written forms.
    const bool same_language = system.language() == wanted.language()
        || (wanted.language() == QLocale::NorwegianBokmal && system.language() == QLocale::NorwegianNynorsk);
    // A system set to de_AT keeps Austrian formats for German, while one set to fr_FR gets the
    // main German locale. Chinese must also agree in script: zh_TW is Traditional, so it does not
    // stand in for zh_CN.
    if (same_language && (system.language() != QLocale::Chinese || system.script() == wanted.script())) {
        return system;
    }
    return wanted;
}

// Tries the embedded resource, then a file of the same name ("tessary_de.qm" for German) in
// folders near the executable and under the working directory; the first that loads wins.
bool TranslationManager::load_translation(const LanguageInfo& info)
{
    if (!app_translator_) {
        return false;
    }
    if (!info.qm_resource.isEmpty() && app_translator_->load(info.qm_resource)) {
        return true;
    }
    const QString file_name = QFileInfo(info.qm_resource).fileName();
    if (file_name.isEmpty()) {
        return false;
    }
    QStringList directories;
    if (QCoreApplication::instance() != nullptr) {
        const QDir executable_dir(QCoreApplication::applicationDirPath());
        directories << QDir::cleanPath(executable_dir.filePath(QStringLiteral("i18n")))
                    << QDir::cleanPath(executable_dir.filePath(QStringLiteral("../i18n")))
                    << QDir::cleanPath(executable_dir.filePath(QStringLiteral("../Resources/i18n")));
    }
    // Cleaned, so that the same folder reached two ways is tried once.
    const QDir working_dir = QDir::current();
    directories << QDir::cleanPath(working_dir.filePath(QStringLiteral("app/resources/i18n")))
                << QDir::cleanPath(working_dir.filePath(QStringLiteral("resources/i18n")));
    // The first of two equal entries stays, so folders near the executable keep their priority.
    directories.removeDuplicates();
    for (const QString& directory : directories) {
        const QString candidate = QDir(directory).filePath(file_name);
        // A file that exists but does not load is passed over for the next folder.
        if (QFileInfo::exists(candidate) && app_translator_->load(candidate)) {
            return true;
        }
    }
    return false;
}
