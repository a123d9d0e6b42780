#include "config/Version.hpp"

#include <cstdio>

int main()
{
    std::printf("Tessary %s\n", APP_VERSION.to_string().c_str());
    return 0;
}
