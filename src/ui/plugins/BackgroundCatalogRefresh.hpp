#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// A plugin dialog's remote catalog refresh, off the GUI thread. The worker
// holds its own share of the manager, so closing the dialog never pulls the
// manager from under it; the outcome reaches
// `dialog->finish_catalog_refresh(success, error, show_errors)` on the GUI
// thread, and only while the dialog still exists. Both plugin dialogs run
// it the same way: one refresh at a time (their busy flag), the list again
// after a success, the failure shown only when asked.
class BackgroundCatalogRefresh {
public:
    template <typename Dialog, typename Manager>
    static void start_unless_running(Dialog* dialog, const std::shared_ptr<Manager>& manager,
                                     std::atomic<bool>& running, bool show_errors)
    {
        if (!manager || running.exchange(true)) return;
        dialog->update_selection_state();
        start(dialog, manager, show_errors);
    }

    template <typename Dialog>
    static void finish(Dialog* dialog, std::atomic<bool>& running, bool success, bool show_errors,
                       const std::function<void()>& show_failure)
    {
        running.store(false);
        if (success) dialog->populate_plugins();
        dialog->update_selection_state();
        if (!success && show_errors) show_failure();
    }

    template <typename Dialog, typename Manager>
    static void start(Dialog* dialog, std::shared_ptr<Manager> manager, bool show_errors)
    {
        QPointer<Dialog> guard(dialog);
        std::thread([manager = std::move(manager), guard, show_errors] {
            std::string error;
            const bool success = manager->refresh_remote_catalog(&error);
            // Posted through the application object, which outlives every
            // dialog, so a dialog destroyed meanwhile is never the receiver.
            QCoreApplication* application = QCoreApplication::instance();
            if (guard.isNull() || application == nullptr) return;
            QMetaObject::invokeMethod(
                application,
                [guard, success, error, show_errors] {
                    if (guard) guard->finish_catalog_refresh(success, error, show_errors);
                },
                Qt::QueuedConnection);
        }).detach();
    }
};
