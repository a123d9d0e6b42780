// custom_llm_file_choice
// Shows the custom local model editor over a window, as the model dialog
// does. Prints "POPUP" whenever a popup (the file dialog's completion list)
// has just opened, "ACTIVE <title>" whenever a window has become the active
// one and, when the editor closes, "MODEL <path>" and
// "MMPROJ <path>" on lines of their own, or "REJECTED".
#include "ui/model_selection/CustomLLMDialog.hpp"
#include "ui/widgets/ActiveWindowKeeper.hpp"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // As the program does for every window.
    ActiveWindowKeeper::install();
    QWidget host;
    host.setWindowTitle(QStringLiteral("Host"));
    host.resize(700, 500);
    host.show();
    CustomLLMDialog dialog(&host);
    QTimer popups;
    popups.setInterval(20);
    bool popup_shown = false;
    QWidget* active = nullptr;
    QObject::connect(&popups, &QTimer::timeout, [&] {
        QWidget* now_active = QApplication::activeWindow();
        if (now_active != active && now_active != nullptr) {
            std::printf("ACTIVE %s\n", now_active->windowTitle().toUtf8().constData());
            std::fflush(stdout);
        }
        active = now_active;
        const bool shown = QApplication::activePopupWidget() != nullptr;
        if (shown && !popup_shown) {
            std::printf("POPUP\n");
            std::fflush(stdout);
        }
        popup_shown = shown;
    });
    popups.start();
    if (dialog.exec() != QDialog::Accepted) {
        std::printf("REJECTED\n");
        return 0;
    }
    const CustomLLM chosen = dialog.result();
    std::printf("MODEL %s\nMMPROJ %s\n", chosen.path.c_str(), chosen.mmproj_path.c_str());
    return 0;
}
