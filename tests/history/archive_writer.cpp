// SPDX-License-Identifier: GPL-3.0-or-later
// One engineer's program archiving as fast as it can, for the test of two writers at once:
// archive_writer ARCHIVE WRITER ROUNDS. Each round it meets the site module of that round (the
// other writer meets the same one), keeps its configuration and one of its own unit's, a trail
// entry, the site's fixed event log and its own unit's growing one. Exit 0 when every record
// was kept; otherwise the first failure on stderr and exit 1.
#include "writerrounds.h"

#include "history/archive.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "usage: archive_writer ARCHIVE WRITER ROUNDS\n";
        return 2;
    }
    const int writer = args.at(2).toInt();
    const int rounds = args.at(3).toInt();
    Archive archive;
    const auto failed = [&archive](const char *what, int round) {
        QTextStream(stderr) << what << " in round " << round << ": " << archive.errorText() << '\n';
        return 1;
    };
    if (!archive.open(args.at(1)))
        return failed("open", -1);
    const qint64 own = archive.recogniseUnit(WriterRounds::ownUnit(writer));
    if (!own)
        return failed("own unit", -1);
    const qint64 shared = archive.recogniseUnit(WriterRounds::sharedUnit());
    if (!shared)
        return failed("shared unit", -1);
    for (int round = 0; round < rounds; ++round) {
        const qint64 site = archive.recogniseUnit(WriterRounds::site(round));
        if (!site)
            return failed("recogniseUnit", round);
        History::ConfigRecord read;
        read.words = WriterRounds::siteWords(round);
        if (!archive.recordConfiguration(site, read))
            return failed("site configuration", round);
        read.words = WriterRounds::ownWords(writer, round);
        if (!archive.recordConfiguration(own, read))
            return failed("own configuration", round);
        if (!archive.recordTrail(site, {WriterRounds::trailText(writer, round), {}, {}}))
            return failed("trail", round);
        if (!archive.recordEvents(shared, WriterRounds::sharedRead()))
            return failed("shared events", round);
        if (!archive.recordEvents(own, WriterRounds::ownRead(round)))
            return failed("own events", round);
    }
    return 0;
}
