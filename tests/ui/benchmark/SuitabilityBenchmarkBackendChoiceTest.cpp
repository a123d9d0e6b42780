// The compatibility check's backend choice in a program with the build's own
// pack list beside it: the CPU-only pack list offers no GPU backend.

#include "ui/benchmark/SuitabilityBenchmarkDialog.hpp"

#include "IsolatedTest.hpp"
#include "config/Settings.hpp"

#include <QComboBox>
#include <QCoreApplication>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class SuitabilityBenchmarkBackendChoiceTest : public tessary::test::IsolatedTest {};

TEST_F(SuitabilityBenchmarkBackendChoiceTest, OnlyBackendsThisBuildHasAreOfferedBeforeAnyRun)
{
    ASSERT_TRUE(std::filesystem::exists(QCoreApplication::applicationDirPath().toStdString() + "/BackendPacks.json"));
    Settings settings;
    SuitabilityBenchmarkDialog dialog(settings, nullptr, env().make_dir("runtime"));
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("benchmarkBackendCombo"));
    ASSERT_NE(combo, nullptr);
    // Listed is offered: a screen reader reads a disabled entry out too.
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i) offered << combo->itemData(i).toString();
    EXPECT_EQ(offered, (QStringList{"auto", "all", "cpu"}));
}

} // namespace
