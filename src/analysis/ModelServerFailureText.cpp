/*
 * Composes the message shown when a model server failure ends an analysis. It has three
 * paragraphs: what failed, what to check, and how much work was kept. The texts here are only
 * marked for translation; compose translates each one first and fills in the placeholders
 * afterwards, so the lookup sees the exact source text.
 */
#include "analysis/ModelServerFailureText.hpp"

#include "llm/RemoteHttpRequest.hpp"
#include "llm/RemoteTransportError.hpp"

#include <QCoreApplication>

namespace {

// The macro only marks the text for extraction and yields it unchanged, which is why these can be
// compile-time constants. The context name has to be the one the translate function looks texts up
// under.
constexpr const char* kWhatToCheck =
    QT_TRANSLATE_NOOP("AnalysisCoordinator", "Check that the server is running and reachable, and that the model "
                                             "chosen in Settings > Select LLM is the one it serves.");
constexpr const char* kAnalyzedBefore =
    QT_TRANSLATE_NOOP("AnalysisCoordinator", "Files analyzed before the failure: %1 of %2. Their results are kept in "
                                             "the cache; the next analysis asks only for the rest.");

// Returns the untranslated source text. Every text has %1 for the host; RequestsRefused and
// TooLarge also have %2, which compose must fill. A new kind with a second placeholder needs a
// branch there too.
const char* what_failed(RemoteTransportError::Kind kind)
{
    switch (kind) {
    case RemoteTransportError::Kind::Refused:
        return QT_TRANSLATE_NOOP("AnalysisCoordinator",
                                 "The analysis stopped: the model server at %1 refused the connection.");
    case RemoteTransportError::Kind::NoAnswer:
        return QT_TRANSLATE_NOOP("AnalysisCoordinator",
                                 "The analysis stopped: the model server at %1 closed the connection without an "
                                 "answer.");
    case RemoteTransportError::Kind::TimedOut:
        return QT_TRANSLATE_NOOP("AnalysisCoordinator",
                                 "The analysis stopped: the model server at %1 did not answer in time.");
    case RemoteTransportError::Kind::HostNotFound:
        return QT_TRANSLATE_NOOP("AnalysisCoordinator",
                                 "The analysis stopped: the model server %1 could not be found.");
    case RemoteTransportError::Kind::ServerErrors:
        return QT_TRANSLATE_NOOP("AnalysisCoordinator",
                                 "The analysis stopped: the model server at %1 answered every request with a "
                                 "server error.");
    case RemoteTransportError::Kind::RequestsRefused:
        return QT_TRANSLATE_NOOP("AnalysisCoordinator",
                                 "The analysis stopped: the model server at %1 could not process any of the first "
                                 "requests (%2).");
    case RemoteTransportError::Kind::TooLarge:
        return QT_TRANSLATE_NOOP("AnalysisCoordinator",
                                 "The analysis stopped: the model server at %1 sent an answer larger than %2 MiB, "
                                 "which was not read.");
    // Other leaves the switch for the general text at the end, as would a value outside the
    // enumeration.
    case RemoteTransportError::Kind::Other:
        break;
    }
    return QT_TRANSLATE_NOOP("AnalysisCoordinator", "The analysis stopped: the model server at %1 could not be "
                                                    "reached.");
}

} // namespace

std::string ModelServerFailureText::compose(const RemoteTransportError& error, std::size_t analyzed,
                                            std::size_t pending, const Translate& translate)
{
    // Without a translate function the source text is used as it stands, in English.
    const auto translated = [&translate](const char* text) {
        return translate ? translate(text) : QString::fromUtf8(text);
    };
    // An unknown host shows as "?", so the sentence still reads whole.
    const QString host = error.host().empty() ? QStringLiteral("?") : QString::fromStdString(error.host());
    // QString::arg replaces the lowest numbered marker left. Once the host has taken %1, %2 is the
    // lowest, so the next single arg call fills it.
    QString what = translated(what_failed(error.kind())).arg(host);
    if (error.kind() == RemoteTransportError::Kind::RequestsRefused) {
        what = what.arg(QString::fromStdString(error.what()));
    } else if (error.kind() == RemoteTransportError::Kind::TooLarge) {
        // Integer division gives whole MiB: a limit of 8388608 bytes would print as 8, and a
        // remainder would be dropped.
        what = what.arg(QString::number(RemoteHttpRequest::kMaxResponseBytes / (1024 * 1024)));
    }
    // A server that was reached and answered is not to be checked for
    // running: the pass that gave up on it says what it knows.
    const QString check =
        error.advice.empty() ? translated(kWhatToCheck) : QString::fromStdString(error.advice);
    // Both numbers go into one arg call. pending is printed as the total, so 12 analyzed with 40
    // pending reads "12 of 40".
    const QString text = what + QStringLiteral("\n\n") + check + QStringLiteral("\n\n") +
                         translated(kAnalyzedBefore).arg(QString::number(analyzed), QString::number(pending));
    return text.toStdString();
}
