#pragma once

// The process's standard streams as a start finds them. A job started with
// a stream closed (`>&-`, a service manager, a cron daemon) would otherwise
// have that descriptor handed to the first file it opens: its output would
// land in a log file, or every log line twice in one.
namespace StandardStreams {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null (reading
// for 0, writing for the others). Call before anything opens a file.
void open_closed_on_null();

} // namespace StandardStreams
