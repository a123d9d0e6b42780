#pragma once

#include "config/Language.hpp"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QCoreApplication;
class QTranslator;

// The process-wide owner of the interface translation: installs the catalogue
// of the chosen language (and Qt's own catalogue of it) into the running
// application, and makes that language's locale the default one, so dates
// and numbers read as the texts around them do. English needs no catalogue:
// its texts are the source texts. Used from the main thread only.
class TranslationManager : public QObject {
public:
    struct LanguageInfo {
        Language language = Language::English;
        QString code;
        QString display_name;
        QString qm_resource; // empty for English
        QString suffix;      // of the help and what's-new resources; empty for English
        QString menu_text;   // the untranslated label of the language menu entry
    };

    static TranslationManager& instance();

    ~TranslationManager() override;
    TranslationManager(const TranslationManager&) = delete;
    TranslationManager& operator=(const TranslationManager&) = delete;

    void initialize(QCoreApplication* app);
    void initialize_for_app(QCoreApplication* app, Language language);
    void set_language(Language language);
    Language current_language() const { return current_; }
    const std::vector<LanguageInfo>& available_languages() const;
    // The locale of an interface language: the system's own when it speaks
    // that language (its country's dates and numbers), else the language's
    // main locale.
    static QLocale locale_for(Language language);

private:
    TranslationManager() = default;
    bool load_translation(const LanguageInfo& info);

    QPointer<QCoreApplication> app_;
    std::unique_ptr<QTranslator> app_translator_;
    std::unique_ptr<QTranslator> qt_translator_;
    bool translators_applied_ = false;
    Language current_ = Language::English;
    mutable std::vector<LanguageInfo> languages_;
};
