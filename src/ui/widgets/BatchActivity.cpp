/*
 * Counts the open batch scopes in one shared state and uses the counts to hold back calls and
 * notify listeners. A Scope raises the counts when built and lowers them when destroyed;
 * when_idle() queues its call while the depth is above zero, and the end of the outermost scope
 * hands the queue to the event loop. The state has no lock, so all of it must stay on one thread.
 */
#include "ui/widgets/BatchActivity.hpp"

#include <QMetaObject>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The GUI thread's own state: batches only ever run there.
struct State {
    int depth = 0;
    int moving = 0;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
    std::vector<std::pair<QPointer<QObject>, std::function<void(bool)>>> listeners;
};

State& state()
{
    static State value;
    return value;
}

void tell_listeners(bool moving)
{
    auto& listeners = state().listeners;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [](const auto& entry) { return entry.first.isNull(); }),
                    listeners.end());
    // A listener may add another; the copy keeps the walk valid.
    const auto current = listeners;
    for (const auto& [context, listener] : current) {
        if (!context.isNull()) listener(moving);
    }
}

} // namespace

BatchActivity::Scope::Scope(bool moves_files) : moves_files_(moves_files)
{
    ++state().depth;
    if (moves_files_ && state().moving++ == 0) tell_listeners(true);
}

BatchActivity::Scope::~Scope()
{
    // Listeners hear false before depth drops, so running() is still true inside them and a
    // when_idle() call made there is queued.
    if (moves_files_ && --state().moving == 0) tell_listeners(false);
    if (--state().depth > 0) return;
    auto waiting = std::move(state().waiting);
    state().waiting.clear();
    for (auto& [context, call] : waiting) {
        if (context.isNull()) continue;
        QObject* target = context.data();
        // The target is also the receiver, so Qt discards the queued call if the object is
        // destroyed before delivery.
        QMetaObject::invokeMethod(
            target, [target, call = std::move(call)]() mutable { when_idle(target, std::move(call)); },
            Qt::QueuedConnection);
    }
}

bool BatchActivity::running()
{
    return state().depth > 0;
}

void BatchActivity::when_idle(QObject* context, std::function<void()> call)
{
    if (context == nullptr || !call) return;
    if (!running()) {
        call();
        return;
    }
    state().waiting.emplace_back(QPointer<QObject>(context), std::move(call));
}

void BatchActivity::watch(QObject* context, std::function<void(bool)> listener)
{
    if (context == nullptr || !listener) return;
    state().listeners.emplace_back(QPointer<QObject>(context), std::move(listener));
}
