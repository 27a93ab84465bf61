// Screenshots of "Find modules..." after a scan of a line with two modules, and of the Setup
// page with its button. Not a test: run it under a display server and look at the pictures.

#include "screenshots.h"
#include "simwindow.h"

#include "ui/setup/findmodulesdialog.h"
#include "ui/setup/setuppage.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    options.translate(embeddedTranslations());

    SimWindow simWindow(options.chinese);
    simWindow.sim.setAddresses({4, 17});
    simWindow.sim.module(17)->setVersion(2, 3);
    FrmMain &window = simWindow.show();
    window.SSTab1()->setCurrentWidget(window.findChild<SetupPage *>());
    waitMs(500);
    const QString suffix = options.suffix();
    showAndSave(&window, options.outDir + QStringLiteral("/setup_find_modules%1.png").arg(suffix));

    window.findChild<QPushButton *>(QStringLiteral("FindModules_Command"))->click();
    auto *dialog = window.findChild<FindModulesDialog *>();
    dialog->setRange(1, 20);
    QEventLoop untilEnd;
    QObject::connect(&dialog->scan(), &BusScan::finished, &untilEnd, &QEventLoop::quit);
    dialog->startScan();
    // Mid-scan, then at the end with the second module chosen.
    waitMs(2000);
    showAndSave(dialog, options.outDir + QStringLiteral("/scan_running%1.png").arg(suffix));
    if (dialog->scan().isRunning())
        untilEnd.exec();
    dialog->list()->setCurrentItem(dialog->list()->topLevelItem(1));
    showAndSave(dialog, options.outDir + QStringLiteral("/scan_done%1.png").arg(suffix));
    return 0;
}
