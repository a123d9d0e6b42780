#pragma once

#include "config/TranslationManager.hpp"

#include <QCoreApplication>

namespace tessary::test {

// The interface language a test's texts are looked up in, back to English
// when it ends; a core application is made for it when there is none.
class ScopedInterfaceLanguage {
public:
    explicit ScopedInterfaceLanguage(Language language)
    {
        static int argc = 1;
        static char name[] = "tessary_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication* app =
            QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
        TranslationManager::instance().initialize_for_app(app, language);
    }
    ~ScopedInterfaceLanguage() { TranslationManager::instance().set_language(Language::English); }
    ScopedInterfaceLanguage(const ScopedInterfaceLanguage&) = delete;
    ScopedInterfaceLanguage& operator=(const ScopedInterfaceLanguage&) = delete;
};

} // namespace tessary::test
