#pragma once

#include "config/Language.hpp"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace tessary::screenshots {

// One named picture of a window in a fixed state. The function builds the
// window, brings it into that state and returns the grab; it may throw.
struct Scene {
    QString name;
    std::function<QImage()> grab;
};

// Every scene, in the order they are written. Later windows add theirs here.
std::vector<Scene> all_scenes();
// The runtime setup and management dialogs.
std::vector<Scene> backend_scenes();
// The bulk edit dialog and the review history window.
std::vector<Scene> review_history_scenes();
// The review dialog's apply and dry run, undo of the last run, the backend offer.
std::vector<Scene> review_apply_scenes();

// The two fixed palettes the scenes are painted with.
enum class Theme { Light, Dark };

// The review, its history, About, the category-language menu and the
// whitelist form in German, French, Hindi, Chinese and Russian, with labels
// and folder names in Arabic and Hindi, light and dark.
std::vector<Scene> language_scenes();
// The review history in a language, with right-to-left folder names.
QImage review_history_in(Language language, Theme theme);
// The history in German with names and labels in Arabic, Hebrew, Persian,
// Thai and Sinhala and an emoji family.
QImage review_history_scripts(Theme theme);
void apply_theme(Theme theme);

// The window's grab with the given open menus painted where they show.
QImage grab_with_popups(QWidget& window, const std::vector<QWidget*>& popups);

} // namespace tessary::screenshots
