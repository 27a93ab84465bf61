// Screenshots of the maintenance pages against the simulated module. Not a test: run it under a
// display server and look at the pictures.

#include "access/session.h"
#include "app/frmmain.h"
#include "link/portmanager.h"
#include "sim/enginemodel.h"
#include "sim/modulesimulator.h"

#include <QApplication>
#include <QCheckBox>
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
    sim.state().setRunTime(1234, 5, 7);
    sim.state().setStarts(321);
    sim.state().setEnergyKWh(98765.4);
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

    const QString suffix = chinese ? QStringLiteral("_zh") : QString();
    const auto shot = [&](const char *name) {
        window.grab().save(
            QStringLiteral("%1/maint_%2%3.png").arg(outDir, QLatin1String(name), suffix));
    };
    window.SSTab1()->setCurrentIndex(4);
    auto *recal = window.findChild<QTabWidget *>(QStringLiteral("SSTab11"));
    recal->setTabVisible(2, false); // as the start-up leaves it
    waitMs(1200);
    shot("datetime");
    recal->setCurrentIndex(1);
    waitMs(1200);
    shot("enginerun");
    // The hidden page, for the record: shown here only to look at its layout.
    recal->setTabVisible(2, true);
    recal->setCurrentIndex(2);
    waitMs(1200);
    shot("transducers");

    window.SSTab1()->setCurrentIndex(3);
    window.findChild<QCheckBox *>(QStringLiteral("Control_Check"))->setChecked(true);
    waitMs(300);
    shot("setup");
    window.findChild<QTabWidget *>(QStringLiteral("SSTab10"))->setCurrentIndex(1);
    waitMs(800);
    shot("modulepassword");

    window.SSTab1()->setCurrentIndex(2);
    waitMs(2000);
    shot("remotepanel");
    return 0;
}
