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
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    ASSERT_NE(model, nullptr);
    QStringList offered;
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->item(i)->isEnabled()) offered << model->item(i)->data(Qt::UserRole).toString();
    }
    EXPECT_EQ(offered, (QStringList{"auto", "all", "cpu"}));
}

} // namespace
