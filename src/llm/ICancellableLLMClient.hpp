#pragma once

#include <functional>

// Implemented by clients whose requests can be aborted while they are under
// way (the remote services). The check is asked before a request and while it
// runs, from the thread that runs it; true ends the request with
// ChatCompletionCancelled. An empty check cancels nothing.
class ICancellableLLMClient {
public:
    virtual ~ICancellableLLMClient() = default;
    virtual void set_cancel_check(std::function<bool()> cancelled) = 0;
};
