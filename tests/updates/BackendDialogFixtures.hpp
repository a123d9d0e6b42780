#pragma once

#include "IsolatedTest.hpp"
#include "WaitFor.hpp"
#include "support/FakeBackendPacks.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Utils.hpp"
#include "llm/BackendInstallPaths.hpp"
#include "llm/BackendPackCatalog.hpp"
#include "updates/BackendSetupDialog.hpp"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <ostream>

// Failure messages show a text as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tessary::test {

// A widget of the dialog by its object name; a missing one fails the test.
template <typename Widget>
Widget* child(const QWidget& parent, const char* name)
{
    auto* widget = parent.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

inline QString button_text(const QWidget& parent, const char* name)
{
    auto* button = child<QAbstractButton>(parent, name);
    return button != nullptr ? button->text() : QString();
}

inline QString label_text(const QWidget& parent, const char* name)
{
    auto* label = child<QLabel>(parent, name);
    return label != nullptr ? label->text() : QString();
}

// Whether some label of the dialog shows exactly this text.
inline bool shows_label(const QWidget& parent, const QString& text)
{
    for (const QLabel* label : parent.findChildren<QLabel*>()) {
        if (label->text() == text) return true;
    }
    return false;
}

// An isolated profile with an application folder holding a pack list, and
// the options the openers would build over it.
class BackendDialogTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        env().set("TESSARY_BACKEND_PACK_BASE_URL", std::nullopt);
        app_ = make_application_folder(env().make_dir("app"));
        downloads_ = env().config_dir() / "backend-downloads";
    }

    // The pack list of the application folder: the build's CPU pack, or the
    // made-up files (a GPU runtime among them) of a test pack list.
    void use_fake_packs(std::vector<FakePackFile> files)
    {
        files_ = std::move(files);
        write_fake_application(app_, files_);
    }

    BackendSetupDialog::Options options(std::optional<BackendHardwareSupport> hardware = BackendHardwareSupport{}) const
    {
        BackendSetupDialog::Options options;
        options.application_dir = app_;
        options.downloads_dir = downloads_;
        options.hardware = hardware;
        return options;
    }

    std::filesystem::path root() const { return BackendInstallPaths::root(app_); }
    std::filesystem::path manifest() const { return BackendInstallPaths::manifest_path(app_); }
    std::string build_id() const { return BackendPackCatalog(app_, "").build_id(); }

    std::filesystem::path app_;
    std::filesystem::path downloads_;
    std::vector<FakePackFile> files_;
};

// The made-up pack list of the GPU cases: a CPU runtime and a Vulkan runtime.
inline std::vector<FakePackFile> cpu_and_vulkan_files()
{
    std::vector<FakePackFile> files;
    for (const auto& file : fake_pack_files()) {
        if (file.runtime == "wocuda") files.push_back(file);
    }
    files.push_back({"wvulkan", "libggml-vulkan.so", "vulkan backend"});
    return files;
}

} // namespace tessary::test
