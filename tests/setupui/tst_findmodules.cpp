// "Find modules..." on the Setup page, in the window, against two simulated modules.

#include "simwindow.h"

#include "connection/moduleaddress.h"
#include "ui/setup/findmodulesdialog.h"
#include "ui/setup/setuppage.h"
#include "ui/widgets/statusline.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <memory>

class TstFindModules : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void scanListsModulesAndTakesTheChosenAddress();
    void cancelKeepsWhatWasFound();
    void closingMidScanStopsTheScan();

private:
    // Opens the dialog from the Setup page's button, set to scan from..to.
    FindModulesDialog *openDialog(int from, int to);
    static bool waitForEnd(FindModulesDialog *dialog);
    static QStringList rows(const QTreeWidget *list);

    std::unique_ptr<SimWindow> m_window;
};

void TstFindModules::init()
{
    m_window = std::make_unique<SimWindow>(false);
    // The window polls module 1; a second module answers at 6 with another version.
    m_window->sim.setAddresses({1, 6});
    m_window->sim.module(6)->setVersion(1, 7);
    m_window->show();
}

void TstFindModules::cleanup()
{
    m_window.reset();
}

FindModulesDialog *TstFindModules::openDialog(int from, int to)
{
    FrmMain &window = *m_window->window;
    auto *find = window.findChild<QPushButton *>(QStringLiteral("FindModules_Command"));
    if (!find)
        return nullptr;
    find->click();
    auto *dialog = window.findChild<FindModulesDialog *>();
    if (dialog)
        dialog->setRange(from, to);
    return dialog;
}

bool TstFindModules::waitForEnd(FindModulesDialog *dialog)
{
    QSignalSpy finished(&dialog->scan(), &BusScan::finished);
    return !dialog->scan().isRunning() || finished.wait(30000);
}

QStringList TstFindModules::rows(const QTreeWidget *list)
{
    QStringList r;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        r << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1);
    return r;
}

void TstFindModules::scanListsModulesAndTakesTheChosenAddress()
{
    FrmMain &window = *m_window->window;
    FindModulesDialog *dialog = openDialog(1, 7);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    auto *take = dialog->findChild<QPushButton *>(QStringLiteral("Scan_Take"));
    dialog->findChild<QPushButton *>(QStringLiteral("Scan_Start"))->click();
    QVERIFY(!take->isEnabled()); // nothing to take while it scans
    QVERIFY(waitForEnd(dialog));

    QCOMPARE(rows(dialog->list()), (QStringList{"1 2.5V", "6 1.7V"}));
    QVERIFY2(dialog->statusText().contains(QLatin1String("modules found: 2")),
             qPrintable(dialog->statusText()));
    // The poll is back once the scan let go of the line.
    QVERIFY(!window.context().link->isHeld());

    dialog->list()->setCurrentItem(dialog->list()->topLevelItem(1));
    QVERIFY(take->isEnabled());
    take->click();
    QVERIFY(!dialog->isVisible());
    ModuleAddress *address = window.context().address;
    QCOMPARE(int(address->current()), 6);
    // The controls that show the address follow, as when it is set by hand.
    QCOMPARE(address->Soft_ADDR_TextBox->text(), QStringLiteral("6"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Setup_Addr_Label"))->text(),
             QStringLiteral("6"));
    QCOMPARE(StatusLine::current(&window), QStringLiteral("Module address set to 6."));
}

void TstFindModules::cancelKeepsWhatWasFound()
{
    FindModulesDialog *dialog = openDialog(1, 40);
    QVERIFY(dialog);
    auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("Scan_Cancel"));
    // Cancel as soon as the first module is listed.
    connect(&dialog->scan(), &BusScan::moduleFound, cancel, &QPushButton::click,
            Qt::QueuedConnection);
    dialog->startScan();
    QVERIFY(waitForEnd(dialog));
    QCOMPARE(dialog->scan().end(), BusScan::End::Cancelled);
    QCOMPARE(rows(dialog->list()), QStringList{"1 2.5V"});
    QVERIFY(dialog->scan().done() < 40);
    QVERIFY2(dialog->statusText().contains(QLatin1String("cancelled")),
             qPrintable(dialog->statusText()));
    QCOMPARE(int(m_window->window->context().address->current()), 1);
}

void TstFindModules::closingMidScanStopsTheScan()
{
    FindModulesDialog *dialog = openDialog(2, 40);
    QVERIFY(dialog);
    dialog->startScan();
    QSignalSpy progress(&dialog->scan(), &BusScan::progress);
    QVERIFY(progress.wait(5000));
    dialog->reject();
    // It stays until the probe on the line is over, then goes without a further probe.
    QVERIFY(dialog->scan().isRunning());
    QVERIFY(waitForEnd(dialog));
    QCOMPARE(dialog->scan().end(), BusScan::End::Cancelled);
    QVERIFY(!dialog->isVisible());
    QVERIFY(dialog->scan().done() < 5);
}

QTEST_MAIN(TstFindModules)
#include "tst_findmodules.moc"
