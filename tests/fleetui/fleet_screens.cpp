// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the Fleet window after a configuration read at four modules on three lines, one
// of them a port that is not there. Not a test: run it (offscreen will do) and look at them.

#include "screenshots.h"
#include "simwindow.h"

#include "config/factorydefaultwords.h"
#include "fleet/fleetjob.h"
#include "ui/configmanager/configmanagerpage.h"
#include "ui/fleet/fleetwindow.h"
#include "ui/widgets/windowarchive.h"

#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    options.translate(embeddedTranslations());
    QTemporaryDir dir;

    // One line with two modules, one serial device server, one port that is not there.
    ModuleSimulator shared, server;
    if (!shared.openPseudoTerminal() || !server.openPseudoTerminal() ||
        !server.listen(QHostAddress::LocalHost, 0, TcpLine::Kind::Raw))
        qFatal("no simulators");
    shared.state().setConfigWords(factoryDefaultWords());
    shared.setAddresses({1, 2});
    server.state().setConfigWords(factoryDefaultWords());
    const QString inventory = dir.filePath(QStringLiteral("site.txt"));
    {
        QFile f(inventory);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("# North site\n"
                               "Pump house\t%1\t1\n"
                               "Pump house standby\t%1\t2\n"
                               "Hospital\t%2\t1\n"
                               "Depot\t/dev/ttyUSB7\t1\n"
                               "Workshop\t/dev/ttyUSB8\t3\n")
                    .arg(shared.portName(), server.listenUrls().first())
                    .toUtf8());
    }

    SimWindow simWindow(options.chinese);
    FrmMain &window = simWindow.show();
    window.context().archive->setPath(dir.filePath(QStringLiteral("archive.sqlite")));
    auto *page = window.findChild<ConfigManagerPage *>();
    page->openFleet();
    FleetWindow *fleet = page->fleetWindow();
    fleet->loadInventory(inventory);
    fleet->setTicked(4, false);
    fleet->setJob(FleetJob::Kind::ReadConfig);
    fleet->setFolder(dir.path());
    QEventLoop ended;
    QObject::connect(fleet, &FleetWindow::runFinished, &ended, &QEventLoop::quit);
    if (!fleet->run())
        qFatal("the run did not start: %s", qPrintable(fleet->statusText()));
    ended.exec();
    fleet->table()->selectRow(2);
    waitMs(300);
    const QString path = QStringLiteral("%1/fleet%2.png").arg(options.outDir, options.suffix());
    if (!fleet->grab().save(path))
        qFatal("cannot save %s", qPrintable(path));
    return 0;
}
