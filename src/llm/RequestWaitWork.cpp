/*
 * Points each thread at the work inside its innermost live Scope, so scopes must end in reverse
 * order on that thread; a Scope holding an empty function mutes the outer one meanwhile.
 */
#include "llm/RequestWaitWork.hpp"

#include <utility>

namespace {

thread_local std::function<void()>* current_work = nullptr;
thread_local bool running = false;

} // namespace

RequestWaitWork::Scope::Scope(std::function<void()> work)
    : work_(std::move(work))
    , previous_(current_work)
{
    current_work = &work_;
}

RequestWaitWork::Scope::~Scope()
{
    current_work = previous_;
}

void RequestWaitWork::run() noexcept
{
    if (current_work == nullptr || !*current_work || running) {
        return;
    }
    running = true;
    try {
        (*current_work)();
    } catch (...) {
        // The work keeps its own failures; none may end a transfer.
    }
    running = false;
}
