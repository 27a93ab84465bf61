// Screenshots of the monitoring pages while the simulated module runs its start sequence with
// a warning raised. Not a test: run it under a display server and look at the pictures.

#include "monitorscenario.h"

#include "access/session.h"
#include "app/frmmain.h"
#include "link/portmanager.h"
#include "sim/modulesimulator.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <vector>

static void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString outDir = args.value(1, QStringLiteral("/work/screens"));
    const bool chinese = args.contains(QStringLiteral("--chinese"));
    QDir().mkpath(outDir);

    // Every area's Chinese texts, as the login loads them.
    std::vector<std::unique_ptr<QTranslator>> translators;
    const QStringList qms = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")});
    for (const QString &qm : qms) {
        auto t = std::make_unique<QTranslator>();
        if (chinese && t->load(QStringLiteral(":/i18n/") + qm)) {
            app.installTranslator(t.get());
            translators.push_back(std::move(t));
        }
    }

    ModuleSimulator sim;
    if (!sim.openPseudoTerminal())
        qFatal("no pty: %s", qPrintable(sim.errorString()));
    configureShowcase(sim.state());
    EngineModel engine(sim.state());
    engine.start();

    Session session;
    session.AccessLevel = Session::Engineer;
    if (chinese)
        session.UiLanguage = QStringLiteral("Chinese");
    FrmMain window(session);
    window.addExtraPort(sim.portName());
    window.context().ports->ListComPorts();
    window.resize(1100, 720);
    window.show();
    window.SSTab1()->setCurrentIndex(2);

    // Remote start with a warning input closed and a charge-fail warning raised.
    engine.setDigitalInput(2, true);
    engine.raiseAlarm(44);
    sim.state().writeCoil(0, 0xFF00);
    sim.state().writeCoil(7, 0xFF00); // load onto the generator once it runs
    waitMs(6500);                     // into the safety-on state

    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("SSTab9"));
    const char *const names[] = {"mimic", "alarms", "status", "engine", "generator", "eventlog"};
    const QString suffix = chinese ? QStringLiteral("_zh") : QString();
    for (int p = 0; p < 6; ++p) {
        if (p == 3) {
            // The measurement pages once the generator carries the load.
            for (int i = 0; i < 120 && sim.state().holdingRegister(37) != 1; ++i)
                waitMs(500);
        }
        tabs->setCurrentIndex(p);
        waitMs(1600);
        window.grab().save(
            QStringLiteral("%1/monitor_%2%3.png").arg(outDir, QLatin1String(names[p]), suffix));
    }
    tabs->setCurrentIndex(0);
    waitMs(1600);
    window.grab().save(QStringLiteral("%1/monitor_mimic_onload%2.png").arg(outDir, suffix));
    return 0;
}
