#include "llm/RemoteHttpSession.hpp"

#include <curl/curl.h>

RemoteHttpSession::~RemoteHttpSession()
{
    // The multi handle goes first: it closes the connections it keeps while
    // the easy handle that last used them still exists.
    if (multi_ != nullptr) {
        curl_multi_cleanup(multi_);
    }
    if (easy_ != nullptr) {
        curl_easy_cleanup(easy_);
    }
}
