// The interface translation as the headless host installs it: English needs
// no catalogue, and a language whose catalogue is absent falls back to it.
#include "HeadlessJobSupport.hpp"

#include "config/TranslationManager.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessary::test;

TEST(TranslationManagerTest, LanguagesWithoutACatalogueFallBackToEnglish)
{
    ensure_core_application();
    TranslationManager& manager = TranslationManager::instance();
    EXPECT_EQ(manager.available_languages().size(), 19u);
    EXPECT_EQ(manager.available_languages().front().language, Language::English);
    EXPECT_TRUE(manager.available_languages().front().qm_resource.isEmpty());

    manager.initialize_for_app(QCoreApplication::instance(), Language::English);
    EXPECT_EQ(manager.current_language(), Language::English);
    EXPECT_EQ(QCoreApplication::translate("AnalysisCoordinator", "[DONE] No files to categorize."),
              QStringLiteral("[DONE] No files to categorize."));

    // No catalogue is built into this program yet.
    manager.set_language(Language::German);
    EXPECT_EQ(manager.current_language(), Language::English);
    manager.set_language(static_cast<Language>(42));
    EXPECT_EQ(manager.current_language(), Language::English);
}
