#pragma once

#include <QString>

class LLMDownloader;

// What a user is told when a download fails for a reason the program can
// name: the server took too long, answered with an error, gave a wrong size,
// or the disk is full. libcurl's own words stay in the log.
namespace DownloadFailureText {

// Empty when the downloader's last failure has no words of its own (its
// error text is then all there is).
QString describe(const LLMDownloader& downloader);

} // namespace DownloadFailureText
