// Screenshots of the "Event log" page after a read of a wrapped log from the simulated module.
// Not a test: run it under a display server and look at the pictures.
//   eventlog_screens [OUTDIR] [--chinese]

#include "access/session.h"
#include "app/frmmain.h"
#include "link/portmanager.h"
#include "sim/eventlogfill.h"
#include "sim/modulesimulator.h"
#include "ui/widgets/commandregistry.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>

#include <memory>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString outDir = args.value(1, QStringLiteral("/work/screens"));
    const bool chinese = args.contains(QStringLiteral("--chinese"));
    QDir().mkpath(outDir);

    std::vector<std::unique_ptr<QTranslator>> translators;
    if (chinese) {
        for (const QString &qm :
             QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")})) {
            auto t = std::make_unique<QTranslator>();
            if (t->load(QStringLiteral(":/i18n/") + qm)) {
                app.installTranslator(t.get());
                translators.push_back(std::move(t));
            }
        }
    }

    ModuleSimulator sim;
    if (!sim.openPseudoTerminal())
        qFatal("no pty: %s", qPrintable(sim.errorString()));
    fillEventLog(sim.state(), 230);

    Session session;
    session.AccessLevel = Session::Engineer;
    if (chinese)
        session.UiLanguage = QStringLiteral("Chinese");
    FrmMain window(session);
    window.addExtraPort(sim.portName());
    window.context().ports->ListComPorts();
    window.context().commands->applyAccessLevel(session.AccessLevel);
    window.resize(1100, 720);
    window.show();
    window.SSTab1()->setCurrentIndex(2);
    window.findChild<QTabWidget *>(QStringLiteral("SSTab9"))->setCurrentIndex(5);
    window.findChild<QPushButton *>(QStringLiteral("ReadEvent_Command"))->click();
    QCoreApplication::processEvents();

    const QString file = QDir(outDir).filePath(chinese ? QStringLiteral("eventlog_zh.png")
                                                       : QStringLiteral("eventlog.png"));
    if (!window.grab().save(file))
        qFatal("cannot save %s", qPrintable(file));
    return 0;
}
