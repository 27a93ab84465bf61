// Screenshots of the monitoring pages while the simulated module runs its start sequence with
// a warning raised. Not a test: run it under a display server and look at the pictures.

#include "monitorscenario.h"
#include "screenshots.h"
#include "simwindow.h"

#include <QApplication>
#include <QTabWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    const QString &outDir = options.outDir;
    options.translate(embeddedTranslations());

    SimWindow simWindow(options.chinese);
    ModuleSimulator &sim = simWindow.sim;
    configureShowcase(sim.state());
    EngineModel engine(sim.state());
    engine.start();
    FrmMain &window = simWindow.show();
    window.SSTab1()->setCurrentIndex(2);

    // Remote start with a warning input closed and a charge-fail warning raised.
    engine.setDigitalInput(2, true);
    engine.raiseAlarm(44);
    sim.state().writeCoil(0, 0xFF00);
    sim.state().writeCoil(7, 0xFF00); // load onto the generator once it runs
    waitMs(6500);                     // into the safety-on state

    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("SSTab9"));
    const char *const names[] = {"mimic", "alarms", "status", "engine", "generator", "eventlog"};
    const QString suffix = options.suffix();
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
