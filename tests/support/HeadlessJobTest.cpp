/*
 * Sets up a headless job for a test: SetUp adds a work folder with an empty input folder to the
 * isolated environment, and the helpers fill that folder and build the job's command line.
 */
#include "HeadlessJobTest.hpp"

#include "config/Utils.hpp"

#include <QCoreApplication>

#include <fstream>

namespace tessary::test {

QString path_text(const std::filesystem::path& path)
{
    return QString::fromStdString(Utils::path_to_utf8(path));
}

void ensure_core_application()
{
    if (QCoreApplication::instance() == nullptr) {
        // These are static because QCoreApplication keeps referring to argc and argv for as long
        // as it lives.
        static int argc = 1;
        static char name[] = "test_headless";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
}

void HeadlessJobTest::SetUp()
{
    // Goes first, as the folders below are made in the environment of the base class.
    IsolatedTest::SetUp();
    ensure_core_application();
    work = env().make_dir("work");
    in = work / "in";
    std::filesystem::create_directories(in);
}

void HeadlessJobTest::write_two_notes() const
{
    std::ofstream(in / "a.txt") << "first quarter invoice";
    std::ofstream(in / "b.txt") << "tax notes";
}

QStringList HeadlessJobTest::categorize(const QStringList& extra) const
{
    return QStringList{"--headless", "--operation", "categorize", "--path", path_text(in), "--status-file",
                       path_text(work / "job.json")} +
           extra;
}

} // namespace tessary::test
