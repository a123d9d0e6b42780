#pragma once

#include <QString>

namespace tessary::test {

// Everything a widget test or a screenshot run needs before the QApplication
// exists: the offscreen platform (no display needed), a fixed locale
// (LC_ALL=C.UTF-8, LANGUAGE empty) so a machine's language never changes
// what the widgets say, and no desktop icon theme.
void prepare_widget_process_environment();

// Before the QApplication exists, after prepare_widget_process_environment:
// one offscreen screen of this size (the platform's default is larger), for
// windows that size themselves after the screen. The screen description is
// written into the given folder, which must outlive the application.
void use_offscreen_screen(int width, int height, const QString& folder);

// After the QApplication exists: no icon theme, so every icon is the style's
// fallback unless a test installs its own theme; combo boxes announced as the
// program announces them.
void prepare_widget_application();

} // namespace tessary::test
