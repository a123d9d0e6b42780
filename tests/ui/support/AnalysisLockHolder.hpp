#pragma once

#include "config/Utils.hpp"

#include <QProcess>
#include <QString>

#include <filesystem>
#include <string>

namespace tessary::test {

// Takes the shared analysis lock in another process, as a headless job does
// (the analysis_lock_holder program, named by TESSARY_TEST_LOCK_HOLDER).
class AnalysisLockHolder {
public:
    explicit AnalysisLockHolder(const std::filesystem::path& runtime_dir)
    {
        process_.setProgram(QStringLiteral(TESSARY_TEST_LOCK_HOLDER));
        process_.setArguments({QStringLiteral("hold"), QString::fromStdString(Utils::path_to_utf8(runtime_dir))});
        process_.start();
    }
    ~AnalysisLockHolder()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    AnalysisLockHolder(const AnalysisLockHolder&) = delete;
    AnalysisLockHolder& operator=(const AnalysisLockHolder&) = delete;

    // The holder's next line ("LOCKED <pid>", "RELEASED"), empty when none came.
    std::string read_line()
    {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(20000)) return {};
        }
        return process_.readLine().trimmed().toStdString();
    }
    bool locked() { return read_line().rfind("LOCKED ", 0) == 0; }
    void release() { process_.write("\n"); }

private:
    QProcess process_;
};

} // namespace tessary::test
