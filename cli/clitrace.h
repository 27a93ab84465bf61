#pragma once

#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>

class Link;

// The --trace option of the module commands: one line per transaction on stderr, or in FILE.
struct TraceRequest
{
    bool on = false;
    QString file;                  // empty: stderr
    bool missingFile = false;      // "--trace=" with nothing after it
    bool fileFromNextWord = false; // "--trace FILE" rather than "--trace=FILE"
};

// Takes "--trace", "--trace FILE" and "--trace=FILE" out of args (up to a "--"). The word
// after a bare --trace is its FILE unless it begins with '-'.
TraceRequest takeTraceOption(QStringList &args);

// Writes the trace lines of one link as its transactions end.
class CliTrace : public QObject
{
public:
    // False, with errorText, when FILE cannot be written.
    bool open(const TraceRequest &request, QString *errorText);
    void attach(Link *link);
    // Why a line could not be written, after which no more were tried; empty while all went.
    QString failure() const { return m_failure; }

private:
    QString failureText(const QString &why) const;

    QFile m_out;
    QString m_failure;
};
