/*
 * Plays several starts of the program against each other with SingleInstanceCoordinator objects in
 * one process. The first to acquire holds a lock and listens on a socket; a later one gets false
 * from acquire_primary_instance and passes its message on. The primary's callback runs when the
 * event loop turns, so a test sets the callback, acquires, lets the later object do its work,
 * calls process_events and only then compares. With a profile folder given, a lock and a note
 * belonging to the profile also reach starts that use another runtime folder.
 */
#include "IsolatedTest.hpp"
#include "TestApplication.hpp"

#include "app/SingleInstanceCoordinator.hpp"
#include "config/Utils.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <unistd.h>

using namespace tessary::test;

namespace {

class SingleInstanceTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        ensure_core_application();
        // Only named here, not created: the first test relies on the coordinator making the folder
        // itself.
        runtime_ = env().root() / "runtime" / "not-yet";
        env().set("TESSARY_SINGLE_INSTANCE_RUNTIME_DIR", Utils::path_to_utf8(runtime_));
    }

    // Lets the primary handle what is pending on its socket.
    static void process_events()
    {
        // Processing events does not wait when nothing is pending, so a single round could miss a
        // message that arrives a moment later. The count is fixed instead of stopping at the first
        // message, so that an unwanted second one shows up too.
        for (int i = 0; i < 50; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }

    std::filesystem::path runtime_;
};

} // namespace

TEST_F(SingleInstanceTest, NamesDependOnTheIdAndLiveInTheRuntimeFolder)
{
    const QString normal = QStringLiteral("dev.quennet.Tessary");
    const QString test = QStringLiteral("dev.quennet.Tessary.Test");
    EXPECT_TRUE(SingleInstanceCoordinator::build_server_name(normal).startsWith(
        QStringLiteral("dev.quennet.Tessary.instance.")));
    // The prefix takes 29 characters, 19 for the id and 10 for ".instance.", and a tail of 32
    // follows.
    EXPECT_EQ(SingleInstanceCoordinator::build_server_name(normal).size(), 29 + 32);
    EXPECT_NE(SingleInstanceCoordinator::build_server_name(normal), SingleInstanceCoordinator::build_server_name(test));
    // An id of nothing but white space falls back to the normal id, so a blank one cannot open a
    // second, separate instance.
    EXPECT_EQ(SingleInstanceCoordinator::build_server_name(QStringLiteral("   ")),
              SingleInstanceCoordinator::build_server_name(normal));

    // Constructing is enough to create the folder and settle every path; nothing is acquired in
    // this test.
    SingleInstanceCoordinator a(normal);
    SingleInstanceCoordinator b(test);
    SingleInstanceCoordinator blank(QStringLiteral(" \t"));
    EXPECT_TRUE(std::filesystem::is_directory(runtime_)); // created on demand
    const QString folder = QString::fromStdString(Utils::path_to_utf8(runtime_));
    EXPECT_EQ(a.lock_file_path(), folder + "/" + SingleInstanceCoordinator::build_server_name(normal) + ".lock");
    EXPECT_EQ(a.activation_file_path(), a.lock_file_path() + ".activation");
    EXPECT_TRUE(a.socket_path().startsWith(folder + "/tsry-"));
    EXPECT_TRUE(a.socket_path().endsWith(QStringLiteral(".sock")));
    EXPECT_NE(a.socket_path(), b.socket_path());
    EXPECT_NE(a.lock_file_path(), b.lock_file_path());
    EXPECT_EQ(blank.socket_path(), a.socket_path());
}

TEST_F(SingleInstanceTest, ALongRuntimeFolderMovesOnlyTheSocketToTmp)
{
    // "tsry-" + 32 + ".sock" is 42 bytes; with the slash the folder may take 60
    // bytes and stay, 61 bytes move the socket.
    const std::string base = Utils::path_to_utf8(env().root());
    // Leaves room for the slash and at least two letters of padding (60 - 57 - 1 = 2). With a
    // longer root the unsigned subtraction below could wrap around to a huge length.
    ASSERT_LT(base.size(), 58u);
    for (const std::size_t folder_bytes : {std::size_t(60), std::size_t(61)}) {
        // Pads to the exact size: a root of 40 bytes gets a slash and 19 letters for 60, or 20
        // letters for 61.
        const std::string folder = base + "/" + std::string(folder_bytes - base.size() - 1, 'd');
        ASSERT_EQ(folder.size(), folder_bytes);
        env().set("TESSARY_SINGLE_INSTANCE_RUNTIME_DIR", folder);
        SingleInstanceCoordinator coordinator(QStringLiteral("dev.quennet.Tessary"));
        const QString socket = coordinator.socket_path();
        if (folder_bytes == 60) {
            // 60 for the folder, 1 for the slash and 42 for the name make 103. Unix socket
            // addresses hold only short paths, so one byte more already sends the socket
            // elsewhere.
            EXPECT_EQ(socket.toUtf8().size(), 103);
            EXPECT_TRUE(socket.startsWith(QString::fromStdString(folder)));
        } else {
            // /tmp is shared, so the user id in the name keeps the sockets of different users
            // apart.
            EXPECT_TRUE(socket.startsWith(QStringLiteral("/tmp/tsry-%1-").arg(::geteuid()))) << socket.toStdString();
            // The lock is an ordinary file without that short limit and stays in the configured
            // folder.
            EXPECT_TRUE(coordinator.lock_file_path().startsWith(QString::fromStdString(folder)));
        }
    }
}

TEST_F(SingleInstanceTest, TheSecondInstanceHandsItsRequestToTheFirst)
{
    SingleInstanceCoordinator primary(QStringLiteral("dev.quennet.Tessary"));
    QStringList received;
    primary.set_activation_callback([&received](QString message) { received << message; });
    ASSERT_TRUE(primary.acquire_primary_instance());
    EXPECT_TRUE(primary.is_primary_instance());

    {
        // Destroyed before the primary processes any event, so the request has to outlive its
        // sender, just as it does when a second program exits at once.
        SingleInstanceCoordinator second(QStringLiteral("dev.quennet.Tessary"));
        second.set_activation_message(QStringLiteral("show-review-history"));
        EXPECT_FALSE(second.acquire_primary_instance());
        EXPECT_FALSE(second.is_primary_instance());
    }
    process_events();
    EXPECT_EQ(received, QStringList{QStringLiteral("show-review-history")});
    EXPECT_FALSE(QFile::exists(primary.activation_file_path()));

    {
        SingleInstanceCoordinator third(QStringLiteral("dev.quennet.Tessary"));
        EXPECT_FALSE(third.acquire_primary_instance());
        EXPECT_FALSE(QFile::exists(primary.activation_file_path())); // no message, no file
    }
    process_events();
    // A start without a message still activates the primary, which then gets an empty string. The
    // list keeps the first request, so nothing was delivered twice.
    EXPECT_EQ(received, (QStringList{QStringLiteral("show-review-history"), QString()}));

    // Another id is not kept out.
    SingleInstanceCoordinator other(QStringLiteral("dev.quennet.Tessary.Test"));
    EXPECT_TRUE(other.acquire_primary_instance());
}

// Two later starts close together, before the first has looked: each one's
// request arrives whole and once, and no request file stays behind.
TEST_F(SingleInstanceTest, TwoStartsCloseTogetherEachGetTheirRequestThrough)
{
    SingleInstanceCoordinator primary(QStringLiteral("dev.quennet.Tessary"));
    QStringList received;
    primary.set_activation_callback([&received](QString message) { received << message; });
    ASSERT_TRUE(primary.acquire_primary_instance());
    const QStringList requests{QStringLiteral("show-review-history"), QStringLiteral("show-cache-maintenance"),
                               QStringLiteral("show-llm-selection")};
    // No events are processed between the starts, so all the requests are waiting at once. A
    // single shared slot would keep only the last of them.
    for (const QString& request : requests) {
        SingleInstanceCoordinator later(QStringLiteral("dev.quennet.Tessary"));
        later.set_activation_message(request);
        EXPECT_FALSE(later.acquire_primary_instance());
    }
    process_events();
    // Order counts as well: requests arrive in the order of the starts.
    EXPECT_EQ(received, requests);
    const QFileInfo activation(primary.activation_file_path());
    // The wildcard also catches request files whose names add something to the activation file's
    // name, which a check of the plain path would miss.
    EXPECT_EQ(activation.absoluteDir().entryList({activation.fileName() + QStringLiteral("*")},
                                                 QDir::Files | QDir::Hidden),
              QStringList());
}

// A later start reads the note of the profile's primary at any moment: it
// finds none, or a whole one, never an empty or half-written note.
TEST_F(SingleInstanceTest, ThePrimarysNoteIsNeverSeenHalfWritten)
{
    const QString profile = QString::fromStdString(Utils::path_to_utf8(env().make_dir("profile")));
    QString note;
    {
        // Never acquires, so the path is known to the reader before the first note is written.
        SingleInstanceCoordinator probe(QStringLiteral("dev.quennet.Tessary"), profile);
        note = probe.primary_note_path();
    }
    const std::string note_path = note.toStdString();
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> whole{0};
    std::thread reader([&] {
        while (!done.load()) {
            std::ifstream in(note_path, std::ios::binary);
            // No note is a valid answer, since it comes and goes with each primary; only the
            // content of an opened file is judged.
            if (!in) continue;
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            // Two lines, each ended.
            if (std::count(text.begin(), text.end(), '\n') == 2 && text.back() == '\n') {
                ++whole;
            } else {
                ++torn;
            }
        }
    });
    // Each round makes a new primary and drops it again, so the note is written and removed up to
    // 400 times under the reader's eyes. The first torn read ends the loop early.
    for (int i = 0; i < 400 && torn.load() == 0; ++i) {
        SingleInstanceCoordinator primary(QStringLiteral("dev.quennet.Tessary"), profile);
        ASSERT_TRUE(primary.acquire_primary_instance());
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Must come before join, or the reader would loop on and join would never return.
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    // Without this the test would also pass if the reader had never found a note to judge.
    EXPECT_GT(whole.load(), 0) << "the reader saw no note at all";
}

TEST_F(SingleInstanceTest, AStaleSocketFileDoesNotBlockANewPrimaryAndCleanUpRemovesIt)
{
    QString socket;
    {
        // Gives the socket's path and, by being constructed, creates the folder in which the stale
        // file is placed.
        SingleInstanceCoordinator probe(QStringLiteral("dev.quennet.Tessary"));
        socket = probe.socket_path();
    }
    // An ordinary file takes the place of a socket left behind by a program that ended without
    // tidying up.
    QFile stale(socket);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    {
        SingleInstanceCoordinator primary(QStringLiteral("dev.quennet.Tessary"));
        int calls = 0;
        // A callback without a parameter is accepted too, for callers that do not need the
        // message.
        primary.set_activation_callback([&calls] { ++calls; });
        ASSERT_TRUE(primary.acquire_primary_instance());
        SingleInstanceCoordinator second(QStringLiteral("dev.quennet.Tessary"));
        EXPECT_FALSE(second.acquire_primary_instance());
        process_events();
        EXPECT_EQ(calls, 1); // the listener works again
    }
    // Going out of scope has removed the socket, so the next start finds nothing stale.
    EXPECT_FALSE(QFile::exists(socket));
    SingleInstanceCoordinator again(QStringLiteral("dev.quennet.Tessary"));
    EXPECT_TRUE(again.acquire_primary_instance()); // the lock was released
}

TEST_F(SingleInstanceTest, AnUnreachablePrimaryLeavesNoActivationFile)
{
    SingleInstanceCoordinator primary(QStringLiteral("dev.quennet.Tessary"));
    ASSERT_TRUE(primary.acquire_primary_instance());
    // Only the path goes; the primary keeps its lock. The later start is therefore still refused
    // but cannot deliver its request.
    QFile::remove(primary.socket_path()); // listener gone: lock-only protection
    SingleInstanceCoordinator second(QStringLiteral("dev.quennet.Tessary"));
    second.set_activation_message(QStringLiteral("show-llm-selection"));
    EXPECT_FALSE(second.acquire_primary_instance());
    // The request is withdrawn when it cannot be delivered, so it does not lie there unread.
    EXPECT_FALSE(QFile::exists(second.activation_file_path()));
    const QFileInfo activation(second.activation_file_path());
    EXPECT_EQ(activation.absoluteDir().entryList({activation.fileName() + QStringLiteral("*")},
                                                 QDir::Files | QDir::Hidden),
              QStringList());
}

TEST_F(SingleInstanceTest, ASecondStartOnTheSameProfileFromAnotherRuntimeFolderIsKeptOutAndHeard)
{
    const QString profile = QString::fromStdString(Utils::path_to_utf8(env().make_dir("profile")));
    const QString other_profile = QString::fromStdString(Utils::path_to_utf8(env().make_dir("other-profile")));
    const QString id = QStringLiteral("dev.quennet.Tessary");
    // Set before the primary is constructed. The switch to the second folder further down affects
    // only coordinators made after it.
    env().set("TESSARY_SINGLE_INSTANCE_RUNTIME_DIR", Utils::path_to_utf8(env().root() / "runtime-a"));
    QString note;
    {
        SingleInstanceCoordinator primary(id, profile);
        QStringList received;
        primary.set_activation_callback([&received](QString message) { received << message; });
        ASSERT_TRUE(primary.acquire_primary_instance());
        note = primary.primary_note_path();
        EXPECT_TRUE(QFile::exists(note));

        env().set("TESSARY_SINGLE_INSTANCE_RUNTIME_DIR", Utils::path_to_utf8(env().root() / "runtime-b"));
        {
            SingleInstanceCoordinator second(id, profile);
            // With different runtime locks the refusal can come only from the profile, which is
            // the case this test is about.
            ASSERT_NE(second.lock_file_path(), primary.lock_file_path());
            second.set_activation_message(QStringLiteral("show-review-history"));
            EXPECT_FALSE(second.acquire_primary_instance());
        }
        process_events();
        // The request crosses from one runtime folder to the other, although the later start
        // computes different paths from its own environment.
        EXPECT_EQ(received, QStringList{QStringLiteral("show-review-history")});
        EXPECT_FALSE(QFile::exists(primary.activation_file_path()));

        // The runtime lock the refused start took for a moment is free again,
        // and another profile is not kept out.
        SingleInstanceCoordinator elsewhere(id, other_profile);
        EXPECT_TRUE(elsewhere.acquire_primary_instance());
    }
    // The note goes away with its primary, so it does not point later starts to an instance that
    // has ended.
    EXPECT_FALSE(QFile::exists(note));
    // Runs with the second runtime folder, so it needs the runtime lock that "elsewhere" held and
    // the profile lock that "primary" held.
    SingleInstanceCoordinator again(id, profile);
    EXPECT_TRUE(again.acquire_primary_instance()); // both locks were released
}
