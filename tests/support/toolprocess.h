#pragma once

#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <csignal>

// The programs under test as a user starts them: vrn4750-sim and vrn4750-cli in processes of
// their own. CTest names them in VRN_SIM_EXE and VRN_CLI_EXE (cmake/VrnModule.cmake).

inline QString simExe()
{
    return qEnvironmentVariable("VRN_SIM_EXE");
}

inline QString cliExe()
{
    return qEnvironmentVariable("VRN_CLI_EXE");
}

// vrn4750-sim in a process of its own; its pseudo-terminal is the first line it prints. One that
// refused its options prints none: port() is "" and process() tells how it ended.
class SimProcess
{
public:
    explicit SimProcess(const QStringList &args = {})
    {
        m_process.setProgram(simExe());
        m_process.setArguments(args);
        m_process.start();
        if (m_process.waitForStarted())
            m_port = nextLine();
    }
    ~SimProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;

    QString port() const { return m_port; }
    // The next whole line printed (the URL of a TCP port after the line's path), or "" when
    // none came within the time.
    QString nextLine(int timeoutMs = 10000)
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(timeoutMs))
                return QString();
        }
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    // Asks it to end as a service manager does; true when it ended by itself with status 0.
    bool endWithSigterm(int timeoutMs = 10000)
    {
        if (m_process.state() == QProcess::NotRunning)
            return false;
        ::kill(pid_t(m_process.processId()), SIGTERM);
        return m_process.waitForFinished(timeoutMs) &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    // True once it has ended, by itself or within the time.
    bool waitForEnd(int timeoutMs = 10000)
    {
        return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_port;
};

// A finished run of a program.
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

// Runs vrn4750-cli to its end; this process waits meanwhile.
inline CliRun runCli(const QStringList &args, int timeoutMs = 60000)
{
    QProcess p;
    p.start(cliExe(), args);
    p.waitForFinished(timeoutMs);
    return collectCliRun(p);
}

// Runs a program (vrn4750-cli, or a wrapper around it) to its end while this program's event loop
// goes on, so that a simulator or a scripted peer in this process answers it.
inline CliRun runProgramServed(const QString &program, const QStringList &args,
                               int timeoutMs = 60000)
{
    QProcess p;
    QEventLoop loop;
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    p.start(program, args);
    if (p.waitForStarted())
        loop.exec();
    return collectCliRun(p);
}

inline CliRun runCliServed(const QStringList &args, int timeoutMs = 60000)
{
    return runProgramServed(cliExe(), args, timeoutMs);
}
