// The main window on the monitoring tab after the serial adapter was pulled out, with the
// status line that says so; the line traffic of the lost time; and a window on a serial device
// server that hangs up half way through every answer. Not a test: run it under a display
// server and look at the pictures.
// unplug_screens [OUTDIR] [--chinese]

#include "screenshots.h"

#include "access/session.h"
#include "app/frmmain.h"
#include "app/linediagnostics.h"
#include "connection/portmanager.h"
#include "sim/enginemodel.h"
#include "sim/modulesimulator.h"
#include "ui/traffic/trafficpanel.h"

#include <QApplication>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    options.translate(embeddedTranslations());

    QTemporaryDir dir;
    ModuleSimulator sim;
    sim.setLinkPath(dir.filePath(QStringLiteral("usb-FTDI_adapter-if00-port0")));
    if (!sim.openPseudoTerminal())
        qFatal("no pty: %s", qPrintable(sim.errorString()));
    EngineModel engine(sim.state());
    engine.start();

    Session session;
    session.AccessLevel = Session::Engineer;
    if (options.chinese)
        session.UiLanguage = QStringLiteral("Chinese");
    FrmMain window(session);
    window.addExtraPort(sim.linkPath());
    window.resize(1100, 720);
    window.show();
    // The start-up read ends with its completion message.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    closer.start(50);
    window.startUp();
    window.SSTab1()->setCurrentIndex(2);
    waitMs(1500);
    sim.unplug();
    waitMs(1500);
    window.grab().save(
        QStringLiteral("%1/unplugged_monitoring%2.png").arg(options.outDir, options.suffix()));
    window.lineDiagnostics()->openPanel();
    waitMs(1500);
    sim.plugIn();
    waitMs(400);
    window.grab().save(
        QStringLiteral("%1/unplugged_traffic%2.png").arg(options.outDir, options.suffix()));
    window.lineDiagnostics()->panel()->hide();

    // Nothing was ever read through a server that hangs up mid-answer.
    ModuleSimulator server;
    server.setTcpDrop(TcpLine::Drop::MidAnswer);
    if (!server.listen(QHostAddress::LocalHost, 0, TcpLine::Kind::Raw))
        qFatal("no tcp: %s", qPrintable(server.errorString()));
    FrmMain dropped(session);
    dropped.addExtraPort(server.listenUrls().value(0));
    dropped.context().ports->ListComPorts();
    dropped.resize(1100, 720);
    dropped.show();
    dropped.SSTab1()->setCurrentIndex(FrmMain::MonitoringTab);
    waitMs(2000);
    dropped.grab().save(
        QStringLiteral("%1/dropped_connection%2.png").arg(options.outDir, options.suffix()));
    return 0;
}
