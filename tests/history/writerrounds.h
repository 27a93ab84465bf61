// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "config/configimage.h"
#include "history/historyrecords.h"

#include <QDateTime>
#include <QString>
#include <QVector>

// What archive_writer keeps in each round, for it and for the test that checks the result.
namespace WriterRounds {

// Each round's own site module, met by both writers: they must make it once.
inline History::UnitKey site(int round)
{
    return {QStringLiteral("tcp://site%1:4001").arg(round), 1, QStringLiteral("Site %1").arg(round),
            25};
}
inline History::UnitKey sharedUnit()
{
    return {QStringLiteral("tcp://shared:4001"), 1, QStringLiteral("Shared"), 25};
}
inline History::UnitKey ownUnit(int writer)
{
    return {QStringLiteral("/dev/ttyUSB%1").arg(writer), 1, QStringLiteral("Writer %1").arg(writer),
            25};
}

inline QVector<quint16> words(int seed)
{
    QVector<quint16> w(ConfigImage::Words, 0);
    w[0] = quint16(seed);
    w[1] = quint16(seed >> 16);
    return w;
}
// The same image from both writers: kept once.
inline QVector<quint16> siteWords(int round)
{
    return words(round + 1);
}
inline QVector<quint16> ownWords(int writer, int round)
{
    return words(100000 * (writer + 1) + round);
}

inline QString trailText(int writer, int round)
{
    return QStringLiteral("writer %1 round %2").arg(writer).arg(round);
}

inline History::Event event(int n)
{
    const QDateTime at(QDate(2026, 1, 1), QTime(0, 0));
    return {n % 13, at.addSecs(60 * n).toString(QStringLiteral("yyyy-MM-dd")),
            at.addSecs(60 * n).toString(QStringLiteral("HH:mm:ss"))};
}
// Newest first, as the module gives them.
inline QVector<History::Event> ring(int logged, int held = 200)
{
    QVector<History::Event> r;
    for (int n = logged - 1; n >= 0 && r.size() < held; --n)
        r << event(n);
    return r;
}
// The shared module's log, read alike by both writers in every round.
inline QVector<History::Event> sharedRead()
{
    return ring(30);
}
// A writer's own module logs three more before each round's read; its ring wraps at 200.
inline int ownLogged(int round)
{
    return 3 * (round + 1);
}
inline QVector<History::Event> ownRead(int round)
{
    return ring(ownLogged(round));
}

} // namespace WriterRounds
