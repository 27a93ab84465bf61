// The main window on the monitoring tab after the serial adapter was pulled out, with the
// status line that says so. Not a test: run it under a display server and look at the picture.
// unplug_screens [OUTDIR] [--chinese]

#include "screenshots.h"

#include "access/session.h"
#include "app/frmmain.h"
#include "connection/portmanager.h"
#include "sim/enginemodel.h"
#include "sim/modulesimulator.h"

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
    return 0;
}
