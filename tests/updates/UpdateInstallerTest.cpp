// The installer path of the updater: the package cache, the digest check,
// the ZIP extractor, launch requests and the libcurl download on loopback.
// Nothing here installs anything; the path is exercised as a Windows build
// would use it.
#include "IsolatedTest.hpp"
#include "ScriptedHttpServer.hpp"
#include "ZipFixture.hpp"

#include "config/Settings.hpp"
#include "updates/UpdateArchiveExtractor.hpp"
#include "updates/UpdateInstaller.hpp"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// Qt gives the digest in lower case. That is the form compute_sha256 is compared with; offer()
// changes the case on purpose.
std::string sha256_hex(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// Opened as binary so that no line-end conversion changes the bytes. A file that cannot be opened
// gives "", so a comparison with real content fails instead of throwing.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The stream is a temporary, so the file is flushed and closed before the function returns and can
// be read or hashed at once. Old content is replaced; a missing parent folder is not created.
void write_file(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Looks for leftovers of an unfinished download or extraction. It searches subfolders too, so a
// .part file inside a ".contents" folder is found, and a folder that was never created counts as
// having none.
bool has_part_file(const fs::path& folder)
{
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        return false;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".part") {
            return true;
        }
    }
    return false;
}

// Tests the installer with a download function that only writes a file, so prepare() runs its real
// cache, digest and extraction steps without a network. The settings, the call count and the last
// URL are made anew for each test.
class UpdateInstallerTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: Settings is built after it, and the updates folder
        // lies inside the config folder that Settings reports.
        IsolatedTest::SetUp();
        settings_ = std::make_unique<Settings>();
    }

    // A download function that copies `bytes` into the destination and
    // counts its calls.
    UpdateInstaller::DownloadFunction serving(std::string bytes)
    {
        // The bytes are copied into the function, but the counters are reached through `this`, so
        // an installer holding it must not be used after the fixture is gone. A test can serve
        // bytes that differ from those given to offer() to force a digest mismatch.
        return [this, bytes](const std::string& url, const fs::path& destination, const auto& progress,
                             const auto&) {
            ++downloads_;
            last_url_ = url;
            // prepare() is also called without a progress function, and calling an empty
            // std::function would throw.
            if (progress) {
                progress(0.5, "Downloaded half");
            }
            write_file(destination, bytes);
        };
    }

    // Builds an offer whose digest fits `bytes`, written in upper case with blanks around it.
    // Every successful prepare() in these tests therefore also shows that the digest is normalised
    // before it is compared.
    UpdateInfo offer(const std::string& url, const std::string& bytes) const
    {
        UpdateInfo info;
        info.current_version = "2.1.3";
        info.installer_url = url;
        info.installer_sha256 = "  " + QString::fromStdString(sha256_hex(bytes)).toUpper().toStdString() + "\n";
        info.download_url = url;
        return info;
    }

    // Held by pointer because it can be built only in SetUp, after the base class is ready.
    std::unique_ptr<Settings> settings_;
    // Counts the calls of every function made by serving() in one test; the reuse tests rely on it
    // staying at 1.
    int downloads_ = 0;
    std::string last_url_;
};

TEST_F(UpdateInstallerTest, CachePathsFollowTheVersionAndTheUrlsFileName)
{
    const UpdateInstaller installer(*settings_);
    const fs::path updates = fs::path(settings_->get_config_dir()) / "updates";
    EXPECT_EQ(installer.updates_dir(), updates);
    UpdateInfo info;
    info.current_version = "2.1.3";
    // The file name is the last part of the URL path with %20 decoded and the query "?x=1" cut
    // off.
    info.installer_url = "https://example.invalid/files/Tessary%20Setup.exe?x=1";
    EXPECT_EQ(installer.package_path_for(info), updates / "v2.1.3-Tessary Setup.exe");
    // The space in the version becomes an underscore, while a space in the file name, as in the
    // case before, is kept.
    info.current_version = "2.2.0 beta";
    info.installer_url = "https://example.invalid/Setup.exe";
    EXPECT_EQ(installer.package_path_for(info), updates / "v2.2.0_beta-Setup.exe");
    info.current_version = "2.1.3";
    // A URL that ends in a slash has no file name, so a fixed one takes its place.
    info.installer_url = "https://example.invalid/files/";
    EXPECT_EQ(installer.package_path_for(info), updates / "v2.1.3-tsry-update-installer");
    // The extraction folder is the package path with ".contents" added, so it lies beside the
    // package and each package has its own.
    EXPECT_EQ(installer.extracted_installer_root_for(updates / "v2.1.3-p.zip"), updates / "v2.1.3-p.zip.contents");
}

TEST_F(UpdateInstallerTest, APackageIsDownloadedOnceVerifiedAndReused)
{
    const std::string bytes = "MZ installer bytes";
    const UpdateInstaller installer(*settings_, serving(bytes));
    const UpdateInfo info = offer("https://example.invalid/v/Setup.exe", bytes);

    std::vector<std::string> labels;
    // The labels are collected in order because they show which steps ran. "Downloaded half" comes
    // from serving() and marks where the download falls between the cache check and the digest
    // check.
    const auto progress = [&](double, const std::string& label) { labels.push_back(label); };
    const auto first = installer.prepare(info, progress, {});
    ASSERT_EQ(first.status, UpdatePreparationResult::Status::Ready) << first.message;
    EXPECT_EQ(first.installer_path, installer.updates_dir() / "v2.1.3-Setup.exe");
    EXPECT_EQ(read_file(first.installer_path), bytes);
    EXPECT_EQ(labels, (std::vector<std::string>{"Checking cached installer", "Downloaded half", "Verifying installer"}));
    EXPECT_EQ(downloads_, 1);
    EXPECT_EQ(last_url_, info.installer_url);

    // Cleared so that the second list shows only the second run. It holds just the cache check:
    // the stored package still matches its digest, so nothing is downloaded.
    labels.clear();
    const auto second = installer.prepare(info, progress, {});
    ASSERT_EQ(second.status, UpdatePreparationResult::Status::Ready);
    EXPECT_EQ(labels, (std::vector<std::string>{"Checking cached installer"}));
    EXPECT_EQ(downloads_, 1);
    EXPECT_FALSE(has_part_file(installer.updates_dir()));
}

TEST_F(UpdateInstallerTest, AZipPackageIsExtractedAfreshEveryTime)
{
    const fs::path zip = env().make_dir("src") / "p.zip";
    // The installer sits in a folder, after another file and with its extension in capitals, so
    // the extractor has to search the entries, ignore case and keep the path inside the archive.
    write_zip(zip, {{"docs/readme.txt", "read me"}, {"bin/Setup.EXE", "MZ zip installer"}});
    const std::string bytes = read_file(zip);
    const UpdateInstaller installer(*settings_, serving(bytes));
    const UpdateInfo info = offer("https://example.invalid/p.zip", bytes);

    const auto first = installer.prepare(info, {}, {});
    ASSERT_EQ(first.status, UpdatePreparationResult::Status::Ready) << first.message;
    const fs::path contents = installer.updates_dir() / "v2.1.3-p.zip.contents";
    EXPECT_EQ(first.installer_path, contents / "bin" / "Setup.EXE");
    EXPECT_EQ(read_file(first.installer_path), "MZ zip installer");
    // Only the installer is written out; the other entry does not even leave its folder behind.
    EXPECT_FALSE(fs::exists(contents / "docs"));

    // Changes the extracted copy but not the cached ZIP. The digest covers only the ZIP, so a
    // reused copy would go unnoticed; extracting again on every run is what brings the right bytes
    // back.
    write_file(first.installer_path, "tampered");
    std::vector<std::string> labels;
    const auto second =
        installer.prepare(info, [&](double, const std::string& label) { labels.push_back(label); }, {});
    ASSERT_EQ(second.status, UpdatePreparationResult::Status::Ready);
    EXPECT_EQ(read_file(second.installer_path), "MZ zip installer");
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Checking cached installer", "Extracting installer from update package"}));
    EXPECT_EQ(downloads_, 1);
}

TEST_F(UpdateInstallerTest, FailuresLeaveNoPartialFile)
{
    const std::string bytes = "MZ";
    // The digest belongs to "MZ", so the installer below, which serves "other bytes", must fail
    // the check after a download that itself succeeded.
    UpdateInfo info = offer("https://example.invalid/Setup.exe", bytes);

    const UpdateInstaller wrong(*settings_, serving("other bytes"));
    const auto mismatch = wrong.prepare(info, {}, {});
    EXPECT_EQ(mismatch.status, UpdatePreparationResult::Status::Failed);
    EXPECT_EQ(mismatch.message, "The downloaded installer failed SHA-256 verification.");
    EXPECT_FALSE(has_part_file(wrong.updates_dir()));
    // A package that fails the check must not reach its final name, where the next run would look
    // for a cached one.
    EXPECT_FALSE(fs::exists(wrong.package_path_for(info)));

    const UpdateInstaller cancelled(*settings_, [](const std::string&, const fs::path& destination, const auto&,
                                                   const auto& cancel) {
        // The partial file is written before the throw; otherwise there would be nothing to clean
        // up and the check below would prove nothing. The function for the failing download does
        // the same.
        write_file(destination, "part");
        if (cancel && cancel()) {
            throw UpdateInstaller::DownloadCanceledError();
        }
    });
    // A cancel is reported with a status of its own, not as Failed, so a caller can tell the
    // user's choice from an error.
    const auto canceled = cancelled.prepare(info, {}, [] { return true; });
    EXPECT_EQ(canceled.status, UpdatePreparationResult::Status::Canceled);
    EXPECT_EQ(canceled.message, "Download cancelled");
    EXPECT_FALSE(has_part_file(cancelled.updates_dir()));

    const UpdateInstaller throwing(*settings_, [](const std::string&, const fs::path& destination, const auto&,
                                                  const auto&) {
        write_file(destination, "part");
        throw std::runtime_error("Installer download failed: boom");
    });
    const auto failed = throwing.prepare(info, {}, {});
    EXPECT_EQ(failed.status, UpdatePreparationResult::Status::Failed);
    // The text of the exception becomes the result's message unchanged, and prepare() itself does
    // not throw.
    EXPECT_EQ(failed.message, "Installer download failed: boom");
    EXPECT_FALSE(has_part_file(throwing.updates_dir()));

    // The digest is cleared first, with the URL still there, to reach its message. Once the URL is
    // gone as well, both are missing and the URL is the one reported, so it is checked first.
    info.installer_sha256.clear();
    EXPECT_EQ(wrong.prepare(info, {}, {}).message, "No installer SHA-256 is available for this update.");
    info.installer_url.clear();
    EXPECT_EQ(wrong.prepare(info, {}, {}).message, "No installer URL is available for this update.");
}

TEST_F(UpdateInstallerTest, DigestCheckIgnoresSpacesAndCase)
{
    const UpdateInstaller installer(*settings_);
    const fs::path file = env().make_dir("d") / "f.bin";
    write_file(file, "abc");
    const std::string digest = sha256_hex("abc");
    EXPECT_EQ(installer.compute_sha256(file), digest);
    EXPECT_TRUE(installer.verify_file(file, " " + QString::fromStdString(digest).toUpper().toStdString() + "\t"));
    // Blanks are dropped inside the digest too, not only at its ends, so one copied in two pieces
    // still matches.
    EXPECT_TRUE(installer.verify_file(file, digest.substr(0, 10) + " " + digest.substr(10)));
    // One digit short, 63 instead of 64, is a mismatch: part of a digest is not enough. An empty
    // digest does not match either, so it cannot be used to skip the check.
    EXPECT_FALSE(installer.verify_file(file, digest.substr(1)));
    EXPECT_FALSE(installer.verify_file(file, ""));
    // For a missing file verify_file answers false, while compute_sha256 throws. Callers of the
    // second one need to handle the exception.
    EXPECT_FALSE(installer.verify_file(file.parent_path() / "missing", digest));
    EXPECT_THROW(installer.compute_sha256(file.parent_path() / "missing"), std::runtime_error);
}

TEST_F(UpdateInstallerTest, LaunchRequestsAndTheInertDefaults)
{
    using R = UpdateInstaller::LaunchRequest;
    // An .msi is not a program, so its path becomes an argument of msiexec.exe after "/i". An .exe
    // is started directly with no arguments. The extension is compared without regard to case.
    const auto msi = UpdateInstaller::build_launch_request("/c/x.msi");
    EXPECT_EQ(msi.program, "msiexec.exe");
    EXPECT_EQ(msi.arguments, (std::vector<std::string>{"/i", "/c/x.msi"}));
    EXPECT_EQ(UpdateInstaller::build_launch_request("/c/X.MSI").program, "msiexec.exe");
    const R exe = UpdateInstaller::build_launch_request("/c/Setup.exe");
    EXPECT_EQ(exe.program, "/c/Setup.exe");
    EXPECT_TRUE(exe.arguments.empty());

    // Without an injected launch function, launch() starts nothing and returns false, so these
    // tests cannot run an installer by accident.
    const UpdateInstaller installer(*settings_);
    EXPECT_FALSE(installer.supports_auto_install(UpdateInfo{}));
    EXPECT_FALSE(installer.launch("/c/Setup.exe"));
    bool launched = false;
    // The empty second argument leaves the download function unset. The lambda's assignment also
    // yields true, which launch() passes on as its own result.
    const UpdateInstaller injected(*settings_, {}, [&](const fs::path&) { return launched = true; });
    EXPECT_TRUE(injected.launch("/c/Setup.exe"));
    EXPECT_TRUE(launched);
}

// One archive and its outcome. Just one of the two expected strings is filled in, and an empty
// expected_installer sends the row to the error checks.
struct ZipCase {
    const char* name;
    std::vector<ZipEntry> entries;
    std::string expected_installer; // relative to the destination; "" when it fails
    std::string expected_error;
};

TEST_F(UpdateInstallerTest, ExtractorTakesExactlyOneSafeInstaller)
{
    // Harmless oddities are tidied up: the folder entry "dir/" is skipped and "./dir//x.msi" lands
    // at dir/x.msi. A parent step, an absolute path or a backslash makes the archive fail instead
    // of being repaired. The backslash matters because Windows reads it as a folder separator,
    // although it is an ordinary character on Linux.
    const std::vector<ZipCase> cases = {
        {"installer and a readme", {{"Setup.EXE", "MZ"}, {"readme.txt", "r"}}, "Setup.EXE", ""},
        {"installer in a folder", {{"dir/", ""}, {"./dir//x.msi", "MSI"}}, "dir/x.msi", ""},
        {"two candidates",
         {{"a.exe", "1"}, {"b.msi", "2"}},
         "",
         "The ZIP archive contains multiple installer candidates. Keep only one .exe or .msi file in the package."},
        {"parent path", {{"../x.exe", "1"}}, "", "The ZIP archive contains an unsafe installer path."},
        {"absolute path", {{"/tmp/x.exe", "1"}}, "", "The ZIP archive contains an unsafe installer path."},
        {"backslash", {{"sub\\x.exe", "1"}}, "", "The ZIP archive contains an unsafe installer path."},
        {"no installer", {{"readme.txt", "r"}}, "", "The ZIP archive does not contain an installer (.exe or .msi)."},
    };
    for (const auto& c : cases) {
        // The row's index is its address minus the start of the vector, which works only because c
        // is a reference and not a copy. Each row gets its own folder, so no output of an earlier
        // row can satisfy a later check.
        const fs::path folder = env().make_dir(std::string("zip-") + std::to_string(&c - cases.data()));
        const fs::path zip = folder / "p.zip";
        write_zip(zip, c.entries);
        const auto result = UpdateArchiveExtractor::extract_installer(zip, folder / "out");
        if (c.expected_installer.empty()) {
            EXPECT_TRUE(result.installer_path.empty()) << c.name;
            EXPECT_EQ(result.error, c.expected_error) << c.name;
        } else {
            EXPECT_EQ(result.installer_path, folder / "out" / c.expected_installer) << c.name << ": " << result.error;
            EXPECT_TRUE(result.error.empty()) << c.name;
        }
        EXPECT_FALSE(has_part_file(folder / "out")) << c.name;
    }

    const fs::path folder = env().make_dir("other");
    // The extension decides before the content does: "PK" is how a ZIP starts, yet ".zipx" is
    // refused by name.
    write_file(folder / "p.zipx", "PK");
    EXPECT_EQ(UpdateArchiveExtractor::extract_installer(folder / "p.zipx", folder / "out").error,
              "Only ZIP update packages are supported.");
    EXPECT_TRUE(UpdateArchiveExtractor::supports_archive("x.ZIP"));
    EXPECT_FALSE(UpdateArchiveExtractor::supports_archive("x.zipx"));
    write_file(folder / "broken.zip", "not an archive");
    const auto broken = UpdateArchiveExtractor::extract_installer(folder / "broken.zip", folder / "out");
    EXPECT_TRUE(broken.installer_path.empty());
    // For a damaged archive only the presence of an error is checked, not its wording.
    EXPECT_FALSE(broken.error.empty());
}

TEST_F(UpdateInstallerTest, AnInstallerOverTheLimitIsRefused)
{
    const fs::path folder = env().make_dir("big");
    write_zip(folder / "p.zip", {{"Setup.exe", std::string(4096, 'x')}});
    // The third argument is the size limit in bytes. The 4096-byte installer is over the 1024
    // allowed, so it is refused and leaves no partial file.
    const auto result = UpdateArchiveExtractor::extract_installer(folder / "p.zip", folder / "out", 1024);
    EXPECT_TRUE(result.installer_path.empty());
    EXPECT_EQ(result.error, "The installer inside the ZIP archive is too large.");
    EXPECT_FALSE(has_part_file(folder / "out"));
}

// Adds real transfers from servers on this machine. The low speed time is set through a static
// function and so outlives a test; it is put back here even when the test has failed.
class InstallerDownloadTest : public UpdateInstallerTest {
protected:
    void TearDown() override
    {
        UpdateInstaller::set_low_speed_time(30);
        UpdateInstallerTest::TearDown();
    }
};

TEST_F(InstallerDownloadTest, DownloadsOverLoopbackWithProgressLabels)
{
    ScriptedHttpServer server;
    // The size gives a label with a known rounding: 200000 / 1024 = 195.3125, shown as 195.31 KB.
    const std::string body(200000, 'b');
    server.server().Get("/Setup.exe", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "application/octet-stream");
    });
    // The first redirect stays on this server and should be followed. The second one, "/to-file",
    // leads to a file: URL and should not, or a server could have a local file copied in as the
    // download.
    server.server().Get("/moved", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "/Setup.exe");
    });
    server.server().Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "file:///etc/hostname");
    });
    server.start();
    const fs::path folder = env().make_dir("dl");

    std::vector<std::string> labels;
    UpdateInstaller::default_download(server.base_url() + "/moved", folder / "a",
                                      [&](double, const std::string& label) { labels.push_back(label); }, {});
    EXPECT_EQ(read_file(folder / "a"), body);
    ASSERT_FALSE(labels.empty());
    // Only the last label is fixed, since the number and size of the steps before it depend on how
    // the data arrives.
    EXPECT_EQ(labels.back(), "Downloaded 195.31 KB / 195.31 KB");

    try {
        // No route is registered for this path, so the server answers 404. The download has to
        // report that as an error and not save the error page as an installer.
        UpdateInstaller::default_download(server.base_url() + "/missing", folder / "b", {}, {});
        FAIL() << "a 404 was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Installer download failed: HTTP response code said error");
    }
    EXPECT_THROW(UpdateInstaller::default_download(server.base_url() + "/to-file", folder / "c", {}, {}),
                 std::runtime_error);
    // This cancel function says yes the first time it is asked. The result is the separate cancel
    // type, which prepare() needs in order to report Canceled.
    EXPECT_THROW(UpdateInstaller::default_download(server.base_url() + "/Setup.exe", folder / "d", {},
                                                   [] { return true; }),
                 UpdateInstaller::DownloadCanceledError);
    try {
        // Names under .invalid never resolve. The exact message shows that the address rule
        // refused the URL, not a failed name lookup.
        UpdateInstaller::default_download("http://example.invalid/Setup.exe", folder / "e", {}, {});
        FAIL() << "plain http to another host was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Installer download failed: only HTTPS sources are allowed (plain HTTP only "
                                         "on this machine's loopback address).");
    }
}

TEST_F(InstallerDownloadTest, RedirectsAreHeldToTheAddressRule)
{
    // 127.0.0.2 stands for a host elsewhere: plain http never reaches it,
    // whatever the first address was; another loopback name is still here.
    ScriptedHttpServer elsewhere;
    elsewhere.server().Get(".*", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("not the installer", "application/octet-stream");
    });
    elsewhere.start("127.0.0.2");
    ScriptedHttpServer server;
    server.server().Get("/Setup.exe", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("installer", "application/octet-stream");
    });
    server.server().Get("/by-name", [&](const httplib::Request&, httplib::Response& res) {
        // The port is read when the request comes in, after start() has chosen it. The host name
        // changes from the server's own address to localhost, which still counts as loopback.
        res.set_redirect("http://localhost:" + std::to_string(server.port()) + "/Setup.exe");
    });
    server.server().Get("/elsewhere", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(elsewhere.base_url() + "/Setup.exe");
    });
    server.start();
    const fs::path folder = env().make_dir("dl");

    UpdateInstaller::default_download(server.base_url() + "/by-name", folder / "a", {}, {});
    EXPECT_EQ(read_file(folder / "a"), "installer");
    try {
        UpdateInstaller::default_download(server.base_url() + "/elsewhere", folder / "b", {}, {});
        FAIL() << "a redirect to plain http elsewhere was followed";
    } catch (const UpdateInstaller::DownloadCanceledError&) {
        FAIL() << "a refused redirect was reported as a cancel";
    } catch (const std::runtime_error& e) {
        // After a redirect the message ends with the refused address, which the caller never gave
        // and could not otherwise know. The message for a refused first address has no such
        // ending.
        EXPECT_EQ(std::string(e.what()), "Installer download failed: only HTTPS sources are allowed (plain HTTP "
                                         "only on this machine's loopback address): "
                                             + elsewhere.base_url() + "/Setup.exe");
    }
    // The error alone could also come after contact was made; the empty request list shows that
    // the second server was never asked.
    EXPECT_TRUE(elsewhere.requests().empty());
}

TEST_F(InstallerDownloadTest, AStalledBodyFailsOnTheLowSpeedLimit)
{
    ScriptedHttpServer server;
    // Atomic because the server's handler reads it on another thread while the test writes it.
    std::atomic<bool> release{false};
    server.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        // Announces 1 << 20 bytes (1 MiB) but delivers two and then goes quiet, so the client has
        // a live connection with data still to come.
        res.set_content_provider(1 << 20, "application/octet-stream",
                                 [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     if (offset == 0) {
                                         sink.write("MZ", 2);
                                         return true;
                                     }
                                     // Waits at most 100 times 50 ms, about 5 seconds: far longer
                                     // than the 1 second limit set below, yet bounded if the
                                     // client never gives up.
                                     for (int i = 0; i < 100 && !release; ++i) {
                                         std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                     }
                                     return false;
                                 });
    });
    server.start();
    // Must be set before the download starts. TearDown puts it back to 30.
    UpdateInstaller::set_low_speed_time(1);
    const fs::path folder = env().make_dir("slow");
    try {
        UpdateInstaller::default_download(server.base_url() + "/slow", folder / "a", {}, {});
        FAIL() << "a stalled transfer succeeded";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("Installer download failed: ")) << e.what();
    }
    // Ends the handler's wait at its next 50 ms step, so the server need not sit out the full 5
    // seconds.
    release = true;
}

TEST_F(InstallerDownloadTest, PrepareThroughTheRealDownloadRemovesThePartialFileOn404)
{
    // Started without any route, so every path gives 404.
    ScriptedHttpServer server;
    server.start();
    // With no download function injected, prepare() goes through default_download. This is the one
    // test here that joins the two; the digest of "MZ" does not matter because the download fails
    // before any check.
    const UpdateInstaller installer(*settings_);
    const UpdateInfo info = offer(server.base_url() + "/Setup.exe", "MZ");
    const auto result = installer.prepare(info, {}, {});
    EXPECT_EQ(result.status, UpdatePreparationResult::Status::Failed);
    EXPECT_EQ(result.message, "Installer download failed: HTTP response code said error");
    EXPECT_FALSE(has_part_file(installer.updates_dir()));
}

} // namespace
