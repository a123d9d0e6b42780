/*
 * Turns the last failure of a downloader into one translated sentence that names the server or the
 * folder concerned. It keeps no state and changes nothing in the downloader. When there is no
 * failure to describe the result is an empty string, which the caller has to expect.
 */
#include "ui/model_selection/DownloadFailureText.hpp"

#include "config/Utils.hpp"
#include "llm/LLMDownloader.hpp"
#include "llm/RemoteHttpRequest.hpp"
#include "ui/model_selection/LLMSelectionText.hpp"

#include <QLocale>

namespace DownloadFailureText {

using LLMSelectionText::tr_text;

QString describe(const LLMDownloader& downloader)
{
    // Held as a local copy, so the kind and the numbers in the message belong to the same failure.
    const LLMDownloader::Failure failure = downloader.last_failure();
    const QString server = QString::fromStdString(RemoteHttpRequest::host_of(downloader.get_download_url()));
    switch (failure.kind) {
    case LLMDownloader::Failure::Kind::TimedOut:
        return tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog",
                                         "Download error: the download server %1 did not answer in time. Check the "
                                         "network connection and try again."))
            .arg(server);
    case LLMDownloader::Failure::Kind::HttpError:
        // The first arg() fills %1 and the second %2, so the order of the calls matters; a status
        // of 503 ends up as "(HTTP 503)".
        return tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog",
                                         "Download error: the download server %1 answered with an error (HTTP %2). "
                                         "Try again later."))
            .arg(server)
            .arg(failure.http_status);
    case LLMDownloader::Failure::Kind::NoSpace: {
        // The destination is the path of the file, while the user needs to know the folder in
        // which to free space.
        const auto folder = Utils::utf8_to_path(downloader.get_download_destination()).parent_path();
        return tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog",
                                         "Download error: no space is left in %1. Free some space there and try "
                                         "again."))
            .arg(QString::fromStdString(Utils::path_to_utf8(folder)));
    }
    case LLMDownloader::Failure::Kind::WrongSize:
        // Passing the three strings in one arg() call replaces the markers together, so a value is
        // not searched for further markers. The sizes are written with units in the default
        // locale: 1536 bytes reads "1.50 KiB" in English.
        return tr_text(QT_TRANSLATE_NOOP("LLMSelectionDialog",
                                         "Download error: the download server %1 announced %2 for this file but "
                                         "sent %3, so its size is wrong. Try again later or use another download "
                                         "source."))
            .arg(server, QLocale().formattedDataSize(failure.announced),
                 QLocale().formattedDataSize(failure.received));
    case LLMDownloader::Failure::Kind::None:
        break;
    }
    // Reached for Kind::None; the other cases return their text directly.
    return {};
}

} // namespace DownloadFailureText
