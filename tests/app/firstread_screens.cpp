// The window's status bar in its first hour: the first read failing at start-up with the port
// remembered from the last run gone (two modules on the line, neither at address 1); the same
// after "Find modules..." found them; after a refused network port and then a working one;
// after a write whose verify found two settings not kept. Not a test: run it and look at the
// pictures. firstread_screens [OUTDIR] [--chinese]

#include "screenshots.h"
#include "simwindow.h"

#include "connection/connectionmemory.h"
#include "connection/moduleaddress.h"
#include "module/busscan.h"
#include "ui/configmanager/configmanagerpage.h"
#include "ui/setup/findmodulesdialog.h"
#include "ui/setup/setuppage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>

namespace {

// Answers every message box: Cancel where it is offered (a read's Retry), Ok otherwise.
void answerBoxes(QTimer &timer)
{
    QObject::connect(&timer, &QTimer::timeout, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QAbstractButton *b = box->button(QMessageBox::Cancel);
        if (!b || box->text().contains(QLatin1String("write"), Qt::CaseInsensitive))
            b = box->button(QMessageBox::Ok);
        if (b)
            b->click();
    });
    timer.start(50);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    options.translate(embeddedTranslations());
    const auto save = [&](QWidget &w, const char *name) {
        w.grab().save(QStringLiteral("%1/%2%3.png")
                          .arg(options.outDir, QLatin1String(name), options.suffix()));
    };

    QSettings settings(QStringLiteral("firstread_screens"), QString());
    ConnectionMemory memory(settings);
    memory.remember(QStringLiteral("/dev/ttyUSB3"), 1);

    SimWindow w(options.chinese);
    w.sim.setAddresses({4, 17});
    // Started without --port: the simulator's line stands among the ports found.
    w.window = std::make_unique<FrmMain>(w.session);
    FrmMain &window = *w.window;
    window.context().ports->addExtraPort(w.sim.portName());
    window.resize(1000, 700);
    window.show();
    window.useConnectionMemory(&memory);
    QTimer boxes;
    answerBoxes(boxes);
    window.startUp();
    waitMs(500);
    save(window, "first_read_failed");

    window.SSTab1()->setCurrentIndex(FrmMain::MonitoringTab);
    waitMs(1500);
    FindModulesDialog *find = window.findChild<SetupPage *>()->openFindModules();
    find->setRange(1, 20);
    QEventLoop scanning;
    QObject::connect(&find->scan(), &BusScan::finished, &scanning, &QEventLoop::quit);
    QTimer::singleShot(30000, &scanning, &QEventLoop::quit);
    find->startScan();
    scanning.exec();
    waitMs(300);
    save(window, "after_scan");
    find->close();

    window.SSTab1()->setCurrentIndex(FrmMain::SetupTab);
    auto *combo = window.findChild<QComboBox *>(QStringLiteral("COM_Combo"));
    combo->setEditText(QStringLiteral("tcp://127.0.0.1:1"));
    emit combo->lineEdit()->returnPressed();
    waitMs(300);
    const int sim = combo->findText(w.sim.portName());
    combo->setCurrentIndex(sim);
    emit combo->activated(sim);
    waitMs(300);
    save(window, "port_chosen");

    // Module 4 keeps two settings of its own.
    window.context().address->Soft_Addr_HScroll[0]->setValue(4);
    w.sim.module(4)->keepOnWrite(13, 300);
    w.sim.module(4)->keepOnWrite(32, 300);
    window.SSTab1()->setCurrentIndex(FrmMain::ConfigManagerTab);
    window.findChild<QCheckBox *>(QStringLiteral("VerifyWrite_Check"))->setChecked(true);
    window.findChild<QCheckBox *>(QStringLiteral("AllModulesWrite_Check"))->setChecked(true);
    window.findChild<ConfigManagerPage *>()->Write_Command_Click();
    waitMs(300);
    save(window, "verify_written");
    return 0;
}
