#pragma once

#include <QCoreApplication>

// One window-less application object for the whole test process; local
// sockets and queued calls need one.
inline void ensure_core_application()
{
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "test_app";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
}
