#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tessary::test {

// The warnings Qt prints while it lives (one at a time: the handler is the
// process's), each also passed on to the handler before it.
class QtWarnings {
public:
    QtWarnings() : previous_(qInstallMessageHandler(&QtWarnings::record))
    {
        seen().clear();
        previous() = previous_;
    }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    // Those that hold the text.
    QStringList containing(const QString& text) const { return seen().filter(text); }

private:
    static QStringList& seen()
    {
        static QStringList messages;
        return messages;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg) seen() << message;
        if (previous() != nullptr) previous()(type, context, message);
    }

    QtMessageHandler previous_;
};

} // namespace tessary::test
