#pragma once

#include <QProcess>
#include <QStringList>

// vrn4750-sim in a process of its own; its pseudo-terminal is the first line it prints.
class SimProcess
{
public:
    explicit SimProcess(const QStringList &args = {})
    {
        m_process.setProgram(QString::fromLocal8Bit(qgetenv("VRN_SIM_EXE")));
        m_process.setArguments(args);
        m_process.start();
        if (m_process.waitForStarted() && m_process.waitForReadyRead(10000))
            m_port = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    ~SimProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    QString port() const { return m_port; }
    // The next line printed (the URL of a TCP port after the line's path), or "".
    QString nextLine(int timeoutMs = 10000)
    {
        if (!m_process.canReadLine())
            m_process.waitForReadyRead(timeoutMs);
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }

private:
    QProcess m_process;
    QString m_port;
};

// Runs vrn4750-cli to its end.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// What a finished run of the tool left; one that did not start, or is still running (it is
// killed), gives an empty CliRun.
inline CliRun collectCliRun(QProcess &p)
{
    CliRun r;
    if (p.error() == QProcess::FailedToStart)
        return r;
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

inline CliRun runCli(const QStringList &args, int timeoutMs = 60000)
{
    QProcess p;
    p.start(QString::fromLocal8Bit(qgetenv("VRN_CLI_EXE")), args);
    p.waitForFinished(timeoutMs);
    return collectCliRun(p);
}
