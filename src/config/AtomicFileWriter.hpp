#pragma once

#include <QByteArray>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Replaces a file the program owns with new content, so that the file holds
// either its old bytes or all of the new ones, never a part. The content goes
// to a new hidden file beside the target; only when every byte reached it
// (each write checked, then fsync and close, whose errors a full disk or a
// network file system report late) is it renamed over the target. On any
// failure the target keeps its old bytes, the temporary file is removed and
// the reason comes back as text ("No space left on device").
//
// Qt's QSaveFile is not used for this: its commit() reports success after a
// buffered write failed with ENOSPC and renames an empty file over the target.
class AtomicFileWriter {
public:
    struct Options {
        // Read and write for the owner only, from the first byte on. Without
        // it the file keeps the mode of the file it replaces, or gets the
        // usual mode for a new file (0666 less the umask).
        bool owner_only = false;
        // Sync the file before the rename and its folder after it, so the
        // new content survives a crash or a power cut. Off only for files
        // that may be lost (diagnostics).
        bool durable = true;
        // Runs after the content is synced and before the rename; lets a test
        // stop the program between the two.
        std::function<void()> before_replace;
    };

    // A target that is a symbolic link is followed: the link stays, its file
    // gets the content. A read-only file is not replaced (EACCES), even where
    // its folder would allow the rename.
    static bool write(const std::filesystem::path& target, std::string_view bytes, const Options& options,
                      std::string* error);
    static bool write(const std::filesystem::path& target, std::string_view bytes, std::string* error)
    {
        return write(target, bytes, Options{}, error);
    }
    static bool write(const std::filesystem::path& target, const QByteArray& bytes, const Options& options,
                      std::string* error)
    {
        return write(target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), options,
                     error);
    }
    static bool write(const std::filesystem::path& target, const QByteArray& bytes, std::string* error)
    {
        return write(target, bytes, Options{}, error);
    }

    // The content made piece by piece, for content too large to hold whole:
    // produce hands each piece to the sink in order. After a failed write
    // the sink drops what follows, and the target keeps its old bytes.
    using Sink = std::function<void(std::string_view)>;
    using Producer = std::function<void(const Sink&)>;
    static bool write_pieces(const std::filesystem::path& target, const Producer& produce, const Options& options,
                             std::string* error);

    // For tests where no small file system can be mounted: the function is
    // asked for each write with the target path and returns an errno value
    // that the write then fails with (0 lets the write go on). An empty
    // function removes the fault.
    using WriteFault = std::function<int(const std::filesystem::path& target)>;
    static void set_write_fault_for_tests(WriteFault fault);
};
