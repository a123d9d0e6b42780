// Stands in for "xdg-open" in the preview tests: appends each argument it is
// given, one per line, to the file named by TESSARY_TEST_OPENER_RECORD.
#include "config/Utils.hpp"

#include <fstream>

int main(int argc, char** argv)
{
    const auto record = Utils::getenv_utf8("TESSARY_TEST_OPENER_RECORD");
    if (!record) return 2;
    const std::string partial = *record + ".partial";
    {
        std::ofstream out(Utils::utf8_to_path(partial), std::ios::binary | std::ios::trunc);
        for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
    }
    // Renamed only when complete, so the test never reads half a record.
    std::filesystem::rename(Utils::utf8_to_path(partial), Utils::utf8_to_path(*record));
    return 0;
}
