// Screenshots of the maintenance pages against the simulated module. Not a test: run it under a
// display server and look at the pictures.

#include "screenshots.h"
#include "sim/enginemodel.h"
#include "simwindow.h"

#include "editors/editorstate.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    options.translate(embeddedTranslations());

    SimWindow simWindow(options.chinese);
    ModuleSimulator &sim = simWindow.sim;
    sim.state().setRunTime(1234, 5, 7);
    sim.state().setStarts(321);
    sim.state().setEnergyKWh(98765.4);
    // The module speaks the other language than the tool's default, so the read shows.
    sim.state().writeConfigRegister(50, options.chinese ? 1 : 0);
    EngineModel engine(sim.state());
    engine.start();
    FrmMain &window = simWindow.show();
    window.context().editor->startUp();

    const auto shot = [&](const char *name) {
        showAndSave(&window, QStringLiteral("%1/maint_%2%3.png")
                                 .arg(options.outDir, QLatin1String(name), options.suffix()));
    };
    window.SSTab1()->setCurrentIndex(4);
    auto *recal = window.findChild<QTabWidget *>(QStringLiteral("SSTab11"));
    recal->setTabVisible(2, false); // as the start-up leaves it
    waitMs(1200);
    shot("datetime");
    recal->setCurrentIndex(1);
    waitMs(1200);
    shot("enginerun");
    // An energy preset with tenths, and the status line after it.
    window.findChild<QLineEdit *>(QStringLiteral("RunText(3)"))->setText(QStringLiteral("1234.5"));
    window.findChild<QPushButton *>(QStringLiteral("RunEnergySet_Command"))->click();
    waitMs(1200);
    shot("energypreset");
    // The hidden page, for the record: the window never shows it, so it is pictured alone.
    QWidget *transducers = recal->widget(2);
    transducers->resize(recal->currentWidget()->size());
    waitMs(1200);
    if (!transducers->grab().save(
            QStringLiteral("%1/maint_transducers%2.png").arg(options.outDir, options.suffix())))
        qWarning("cannot save the transducers page");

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

    // A configuration write: the status line tells the module, the registers and the time.
    window.SSTab1()->setCurrentIndex(0);
    QTimer confirm;
    QObject::connect(&confirm, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    confirm.start(50);
    window.findChild<QPushButton *>(QStringLiteral("Write_Command"))->click();
    confirm.stop();
    waitMs(300);
    shot("configwritten");
    return 0;
}
