#pragma once

#include "ChildProgram.hpp"

#include <QProcess>

#include <string>

namespace tessary::test {

// Permission checks (a read-only folder, a file without write access) mean
// nothing to root, and the tests may run as root. These run a child as the
// unprivileged user "nobody" instead, when this process is root; as any
// other user the child runs as that user.
class NormalUser {
public:
    static bool is_root();
    // Makes the process, once started, drop to the normal user before it runs
    // its program (no effect unless this process is root).
    static void run_as_normal_user(QProcess& process);
    // Runs the current test once more, alone, in a new process of this test
    // program as the normal user. The test body takes the other branch
    // there, since the child is not root.
    static ProgramOutcome rerun_current_test();
    // Whether the normal user can reach and start this test program and
    // make the test's temporary folders: a checkout inside a folder only its
    // owner may enter (mktemp -d makes one), or a TMPDIR of root's own,
    // cannot be rerun that way.
    static bool can_rerun_current_test();
    // Whether the normal user may create entries in the folder. Only for
    // root: it forks and drops to that user to ask.
    static bool normal_user_can_write(const std::string& folder);
};

} // namespace tessary::test
