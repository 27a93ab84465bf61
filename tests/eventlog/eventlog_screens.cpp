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
    int requests = 0;
    window.context().commands->applyAccessLevel(simWindow.session.AccessLevel);
    window.SSTab1()->setCurrentIndex(2);
    window.findChild<QTabWidget *>(QStringLiteral("SSTab9"))->setCurrentIndex(5);
    // Half-way through the read: its progress and Cancel under the grid.
    QObject::connect(&simWindow.sim, &ModuleSimulator::frameLogged, &window,
                     [&](const SimFrame &f) {
                         if (f.direction == SimFrame::Received && quint8(f.bytes.at(1)) == 12 &&
                             ++requests == 100)
                             showAndSave(&window, QStringLiteral("%1/eventlog_reading%2.png")
                                                      .arg(options.outDir, options.suffix()));
                     });
    window.findChild<QPushButton *>(QStringLiteral("ReadEvent_Command"))->click();
    showAndSave(&window, QStringLiteral("%1/eventlog%2.png").arg(options.outDir, options.suffix()));
    return 0;
}
