// The "Line traffic" panel while the window monitors a module that answers badly now and then,
// and the window after the module address was set wrong (the status line, greyed values).
// Not a test: run it under a display server and look at the pictures.
// traffic_screens [OUTDIR] [--chinese]

#include "screenshots.h"
#include "simwindow.h"

#include "access/session.h"
#include "app/frmmain.h"
#include "app/linediagnostics.h"
#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "controls/controls.h"
#include "monitor/monitorpage.h"
#include "sim/enginemodel.h"
#include "sim/modulesimulator.h"
#include "ui/traffic/trafficpanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QTabWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    options.translate(embeddedTranslations());

    SimWindow w(options.chinese);
    ModuleSimulator &sim = w.sim;
    EngineModel engine(sim.state());
    engine.start();
    FrmMain &window = w.show();
    // First opened in the window's own size: every counter and ten rows in sight.
    window.resize(1000, 700);
    w.startUpAcceptingMessages();
    window.SSTab1()->setCurrentIndex(FrmMain::MonitoringTab);
    window.findChild<QTabWidget *>(QStringLiteral("SSTab9"))
        ->setCurrentIndex(MonitorPage::Generator);
    window.lineDiagnostics()->openPanel();
    waitMs(1500);
    window.grab().save(
        QStringLiteral("%1/traffic_panel_default%2.png").arg(options.outDir, options.suffix()));
    window.resize(1200, 900);

    // A noisy line: each fault for a few requests, with good answers between.
    const FaultSwitches::Fault faults[] = {FaultSwitches::BadCrc, FaultSwitches::Silent,
                                           FaultSwitches::ExtraByte, FaultSwitches::Exception,
                                           FaultSwitches::ShortByte};
    for (FaultSwitches::Fault f : faults) {
        sim.faults().set(f, 2);
        waitMs(1500);
    }
    sim.faults().set(FaultSwitches::BadCrc, 1);
    waitMs(700);
    window.grab().save(
        QStringLiteral("%1/traffic_panel%2.png").arg(options.outDir, options.suffix()));
    auto *onlyFailures = window.findChild<QCheckBox *>(QStringLiteral("TrafficOnlyFailures_Check"));
    onlyFailures->setChecked(true);
    waitMs(300);
    window.grab().save(
        QStringLiteral("%1/traffic_panel_failures%2.png").arg(options.outDir, options.suffix()));
    onlyFailures->setChecked(false);

    // A wrong address: nobody answers; the values stay as they were, greyed.
    window.lineDiagnostics()->panel()->hide();
    window.context().address->Soft_ADDR_UpDown->setValue(9);
    waitMs(2500);
    window.grab().save(
        QStringLiteral("%1/wrong_address%2.png").arg(options.outDir, options.suffix()));
    window.findChild<QTabWidget *>(QStringLiteral("SSTab9"))->setCurrentIndex(0);
    waitMs(800);
    window.grab().save(
        QStringLiteral("%1/wrong_address_mimic%2.png").arg(options.outDir, options.suffix()));
    window.lineDiagnostics()->openPanel();
    onlyFailures->setChecked(true);
    waitMs(800);
    window.grab().save(
        QStringLiteral("%1/wrong_address_failures%2.png").arg(options.outDir, options.suffix()));
    return 0;
}
