// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../cli/simprocess.h"

#include <QEventLoop>
#include <QTimer>

// Runs a program (vrn4750-cli, or a wrapper around it) to its end while this program's event loop
// goes on, so that a simulator in this process answers it.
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

inline QString cliExe()
{
    return QString::fromLocal8Bit(qgetenv("VRN_CLI_EXE"));
}

inline CliRun runCliServed(const QStringList &args, int timeoutMs = 60000)
{
    return runProgramServed(cliExe(), args, timeoutMs);
}
