// review_ticks <folder>
// Shows the review of three files of <folder>/in over a window, as the
// program does after an analysis, until it is closed.
#include "ReviewTrial.hpp"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: review_ticks <folder>\n");
        return 2;
    }
    QApplication app(argc, argv);
    ReviewTrial trial(argv[1]);
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) trial.add(name, name, "Finance", "Taxes");
    trial.show();
    return 0;
}
