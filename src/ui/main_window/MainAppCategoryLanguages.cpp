// The category-language menu (which languages the chosen model can write,
// in the interface language's order) and the interface-language switch.
#include "ui/main_window/MainApp.hpp"

#include "config/Settings.hpp"
#include "config/TranslationManager.hpp"
#include "llm/CategoryLanguagesByModel.hpp"
#include "ui/review/CategorizationDialog.hpp"
#include "ui/main_window/CategorizationProgressDialog.hpp"
#include "ui/main_window/CategoryLanguageMenuLayout.hpp"
#include "ui/main_window/UiTranslator.hpp"
#include "ui/widgets/GeneratedMnemonics.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>

#include <spdlog/spdlog.h>

namespace {

bool valid_language(CategoryLanguage language)
{
    const int value = static_cast<int>(language);
    return value >= 0 && value < kCategoryLanguageCount;
}

QString english_name(CategoryLanguage language)
{
    return valid_language(language) ? categoryLanguageToString(language) : QStringLiteral("English");
}

// The name alone, so that the letters of an earlier layout neither sort
// the entries nor carry over into this one.
QString shown_name(const QAction* action)
{
    return GeneratedMnemonics::plain_text(action->text()).trimmed();
}

} // namespace

QAction* MainApp::category_language_action(CategoryLanguage language) const
{
    return valid_language(language) ? category_language_actions[static_cast<std::size_t>(language)] : nullptr;
}

void MainApp::refresh_category_language_menu()
{
    category_language_refresh_pending = false;
    const LLMChoice choice = settings.get_llm_choice();
    const std::vector<CategoryLanguage>& supported = supported_category_languages_for_llm_choice(choice);

    for (const CategoryLanguage language : all_category_languages()) {
        if (QAction* action = category_language_action(language)) {
            const bool offered = is_category_language_supported_for_llm_choice(choice, language);
            action->setVisible(offered);
            action->setEnabled(offered);
        }
    }

    if (category_language_menu != nullptr) {
        // The previous letter ranges go with their actions; the actions
        // themselves belong to the window and are only taken out.
        for (QMenu* group : category_language_group_menus) {
            group->clear();
            group->deleteLater();
        }
        category_language_group_menus.clear();
        category_language_menu->clear();

        const auto sort_key = [this](CategoryLanguage language) {
            if (QAction* action = category_language_action(language)) {
                const QString text = shown_name(action);
                if (!text.isEmpty()) return text;
            }
            return english_name(language);
        };
        const auto has_action = [this](CategoryLanguage language) {
            return category_language_action(language) != nullptr;
        };
        for (const auto& group : CategoryLanguageMenuLayout::layout(supported, sort_key, has_action)) {
            QMenu* target = category_language_menu;
            if (!group.label.isEmpty()) {
                target = category_language_menu->addMenu(group.label);
                category_language_group_menus.push_back(target);
            }
            for (const CategoryLanguage language : group.languages) {
                QAction* action = category_language_action(language);
                action->setText(shown_name(action).replace(QStringLiteral("&"), QStringLiteral("&&")));
                target->addAction(action);
            }
        }
        // Letters are unique within each menu: the ranges among themselves,
        // each range's names among themselves. A range of more names than
        // there are free letters and digits leaves the names beyond those
        // without one; they stay reachable by the arrow keys.
        GeneratedMnemonics::assign(category_language_menu);
        for (QMenu* group : category_language_group_menus) GeneratedMnemonics::assign(group);
    }

    const CategoryLanguage current = settings.get_category_language();
    if (!is_category_language_supported_for_llm_choice(choice, current)) {
        if (current != CategoryLanguage::English) {
            core_logger->info("Resetting unsupported category language '{}' for LLM choice #{}.",
                              english_name(current).toStdString(), static_cast<int>(choice));
        }
        settings.set_category_language(CategoryLanguage::English);
    }
    if (ui_translator) ui_translator->update_language_checks();
}

void MainApp::on_category_language_selected(CategoryLanguage language)
{
    settings.set_category_language(language);
    schedule_category_language_menu_refresh();
}

void MainApp::schedule_category_language_menu_refresh()
{
    // Never rebuilt while one of its own actions is still being triggered,
    // and once for any number of picks before the loop turns.
    if (category_language_refresh_pending) return;
    category_language_refresh_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (category_language_refresh_pending) refresh_category_language_menu();
    });
}

void MainApp::on_language_selected(Language language)
{
    settings.set_language(language);
    TranslationManager::instance().set_language(language);
    if (ui_translator) ui_translator->update_language_checks();
    retranslate_ui();
    // Open dialogs retranslate from their own event handlers.
    if (review_dialog) QCoreApplication::postEvent(review_dialog.get(), new QEvent(QEvent::LanguageChange));
    if (progress_dialog) QCoreApplication::postEvent(progress_dialog.get(), new QEvent(QEvent::LanguageChange));
}
