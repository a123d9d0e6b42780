#pragma once

#include <QString>

namespace tessary::test {

// Everything a widget test or a screenshot run needs before the QApplication
// exists: the offscreen platform (no display needed), a fixed locale
// (LC_ALL=C.UTF-8, LANGUAGE empty) so a machine's language never changes
// what the widgets say, and no desktop icon theme.
void prepare_widget_process_environment();

// After the QApplication exists: no icon theme, so every icon is the style's
// fallback unless a test installs its own theme.
void prepare_widget_application();

} // namespace tessary::test
