// Screenshots of the "Event log" page after a read of a wrapped log from the simulated module.
// Not a test: run it under a display server and look at the pictures.
//   eventlog_screens [OUTDIR] [--chinese]

#include "screenshots.h"
#include "sim/eventlogfill.h"
#include "simwindow.h"
#include "ui/widgets/commandregistry.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    options.translate(embeddedTranslations());

    SimWindow simWindow(options.chinese);
    fillEventLog(simWindow.sim.state(), 230);
    FrmMain &window = simWindow.show();
    window.context().commands->applyAccessLevel(simWindow.session.AccessLevel);
    window.SSTab1()->setCurrentIndex(2);
    window.findChild<QTabWidget *>(QStringLiteral("SSTab9"))->setCurrentIndex(5);
    window.findChild<QPushButton *>(QStringLiteral("ReadEvent_Command"))->click();
    showAndSave(&window, QStringLiteral("%1/eventlog%2.png").arg(options.outDir, options.suffix()));
    return 0;
}
