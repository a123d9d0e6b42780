// review_batch_timer_box <folder> <rows>
// Applies <rows> files of <folder>/in through a real review dialog shown over
// a window, while a timer opens a message box ("Timer box") in one of the
// batch's breaks, as an update check's answer or a download's end would.
// Prints "BOX" when the box is open and, once the apply has ended,
// "MOVED <n> BOX_CLOSED <0|1> BOX_DURING_BATCH <0|1>".
#include "ReviewTrial.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: review_batch_timer_box <folder> <rows>\n");
        return 2;
    }
    QApplication app(argc, argv);
    ReviewTrial trial(argv[1]);
    const int rows = std::stoi(argv[2]);
    for (int i = 0; i < rows; ++i) {
        trial.add("file" + std::to_string(i) + ".txt", std::to_string(i), "Cat" + std::to_string(i % 20),
                  "Sub" + std::to_string(i % 5));
    }
    QWidget& host = trial.host;
    CategorizationDialog& dialog = trial.review();
    bool box_closed = false;
    bool box_during_batch = false;
    QTimer start;
    start.setInterval(50);
    QObject::connect(&start, &QTimer::timeout, [&] {
        if (dialog.batch_progress != nullptr || dialog.model->rowCount() != rows || !dialog.isVisible() ||
            !dialog.confirm_button->isEnabled()) {
            return;
        }
        start.stop();
        QTimer::singleShot(150, &host, [&] {
            box_during_batch = dialog.batch_progress != nullptr;
            QMessageBox box(QMessageBox::Information, QStringLiteral("Timer box"),
                            QStringLiteral("A box opened while the batch runs."), QMessageBox::Ok, &host);
            QTimer::singleShot(0, &box, [] {
                std::printf("BOX\n");
                std::fflush(stdout);
            });
            box.exec();
            box_closed = true;
        });
        dialog.confirm_button->click();
        std::printf("MOVED %zu BOX_CLOSED %d BOX_DURING_BATCH %d\n", dialog.move_history.size(), box_closed ? 1 : 0,
                    box_during_batch ? 1 : 0);
        std::fflush(stdout);
        dialog.accept();
    });
    start.start();
    trial.show();
    return 0;
}
