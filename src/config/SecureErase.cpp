#include "config/SecureErase.hpp"

#include <openssl/crypto.h>

void SecureErase::wipe(std::string& secret)
{
    // Growing to the capacity makes every owned byte part of the text, so the
    // clear reaches what an earlier, longer value may have left behind.
    secret.resize(secret.capacity());
    if (!secret.empty()) {
        OPENSSL_cleanse(secret.data(), secret.size());
    }
    secret.clear();
}
