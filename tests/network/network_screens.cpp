// The "Setup" tab with a Modbus TCP gateway typed into the port list and chosen, a write to
// unit 0 the gateway does not answer, and the main window after the connection to it dropped.
// Not a test: run it under a display server and look at the pictures.
// network_screens [OUTDIR] [--chinese]

#include "screenshots.h"
#include "simwindow.h"

#include "access/session.h"
#include "app/frmmain.h"
#include "sim/enginemodel.h"
#include "sim/modulesimulator.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    options.translate(embeddedTranslations());

    SimWindow w(options.chinese);
    ModuleSimulator &sim = w.sim;
    if (!sim.listen(QHostAddress::LocalHost, 0, TcpLine::Kind::Gateway))
        qFatal("no listener: %s", qPrintable(sim.errorString()));
    EngineModel engine(sim.state());
    engine.start();
    FrmMain &window = w.show();
    w.startUpAcceptingMessages();

    // Typed into the port list, as a user does.
    window.SSTab1()->setCurrentIndex(FrmMain::SetupTab);
    auto *combo = window.findChild<QComboBox *>(QStringLiteral("COM_Combo"));
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), sim.listenUrls().value(0));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    waitMs(500);
    window.grab().save(
        QStringLiteral("%1/setup_network_port%2.png").arg(options.outDir, options.suffix()));

    // The module password set through a gateway that takes unit 0 as a broadcast and answers
    // nothing: the status line says so (the boxes are accepted as they come).
    const QMetaObject::Connection silence =
        QObject::connect(&sim, &ModuleSimulator::frameLogged, [&sim](const SimFrame &f) {
            if (f.direction == SimFrame::Received && quint8(f.bytes.at(0)) == 0)
                sim.faults().set(FaultSwitches::Silent, 1);
        });
    window.TypeComErr();
    if (auto *set = window.findChild<QPushButton *>(QStringLiteral("ModulePassSet_Command")))
        set->click();
    waitMs(2500);
    window.grab().save(
        QStringLiteral("%1/gateway_unit0_silent%2.png").arg(options.outDir, options.suffix()));
    QObject::disconnect(silence);

    window.SSTab1()->setCurrentIndex(FrmMain::MonitoringTab);
    waitMs(1500);
    window.grab().save(
        QStringLiteral("%1/monitoring_over_mbtcp%2.png").arg(options.outDir, options.suffix()));
    sim.close();
    waitMs(1500);
    window.grab().save(
        QStringLiteral("%1/network_connection_lost%2.png").arg(options.outDir, options.suffix()));
    return 0;
}
