#pragma once

#include "IsolatedTest.hpp"

#include <QString>
#include <QStringList>

#include <filesystem>

namespace tessary::test {

// A path as a command-line argument of the program.
QString path_text(const std::filesystem::path& path);

// Gives this test process the application object Qt needs.
void ensure_core_application();

// A headless job's test: its own home and settings, Qt's application object,
// and a work folder holding the folder the job sorts ("in").
class HeadlessJobTest : public IsolatedTest {
protected:
    void SetUp() override;

    // Two short notes, a.txt and b.txt, in the folder sorted.
    void write_two_notes() const;
    // A categorize job of the folder, its status in work/job.json.
    QStringList categorize(const QStringList& extra = {}) const;

    std::filesystem::path work;
    std::filesystem::path in;
};

} // namespace tessary::test
