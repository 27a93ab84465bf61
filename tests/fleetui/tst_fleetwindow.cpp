// SPDX-License-Identifier: GPL-3.0-or-later
// The Fleet window against simulated modules: the inventory, a job at every ticked module with
// one dead port, cancelling, the write's confirmation and the access levels.

#include "simwindow.h"

#include "access/session.h"
#include "config/factorydefaultwords.h"
#include "config/vrnfile.h"
#include "fleet/fleetjob.h"
#include "history/archive.h"
#include "ui/configmanager/configmanagerpage.h"
#include "ui/fleet/fleetwindow.h"
#include "ui/history/historywindow.h"
#include "ui/widgets/commandregistry.h"
#include "ui/widgets/windowarchive.h"

#include "modalanswerer.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Answers the next message box with the button given.
void answerNextBox(QMessageBox::StandardButton button)
{
    // The callback clicks the requested button only when the modal is a message box that has that
    // button, and returns false for any other modal without touching it.
    ModalAnswerer::answerNext([button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box || !box->button(button))
            return false;
        box->button(button)->click();
        return true;
    });
}

} // namespace

// Each test gets a new temporary folder and a simulated main window with archiving on and the
// Fleet window open (init); cleanup removes them in the order a running job needs.
class TstFleetWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadsAnInventoryAndRefusesABadOneByLine();
    void runsAtTheTickedModulesWithOneDeadPort();
    void cancelStopsTheLineAndReportsEveryModule();
    void writesOnlyOnceConfirmed();
    void jobsThatChangeAModuleFollowTheLevel_data();
    void jobsThatChangeAModuleFollowTheLevel();

private:
    // A simulated module on a pseudo-terminal of its own, factory configuration.
    ModuleSimulator &addSim()
    {
        // The simulators are owned through unique_ptr, so the reference returned stays valid when
        // later calls grow the vector.
        m_sims.push_back(std::make_unique<ModuleSimulator>());
        ModuleSimulator &sim = *m_sims.back();
        // qFatal ends the whole test program, not only the current test function, when no
        // pseudo-terminal can be had.
        if (!sim.openPseudoTerminal())
            qFatal("no pty: %s", qPrintable(sim.errorString()));
        sim.state().setConfigWords(factoryDefaultWords());
        return sim;
    }
    QString writeInventory(const QString &name, const QByteArray &text)
    {
        // The file goes into the test's temporary folder; a short write aborts, so no test ever
        // loads a half-written inventory.
        const QString path = m_dir->filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Runs the window's job and waits for its end.
    bool runToEnd()
    {
        // The spy exists before run() is called, so a runFinished emitted at once is still
        // counted; the result is false if the job did not start or did not end within 30 s.
        QSignalSpy ended(m_fleet, &FleetWindow::runFinished);
        if (!m_fleet->run())
            return false;
        return ended.wait(30000);
    }
    QString cell(int row, FleetWindow::Column column) const
    {
        // A cell never filled has no item; returning an empty string lets tests compare untouched
        // cells with QString().
        const QTableWidgetItem *item = m_fleet->table()->item(row, column);
        return item ? item->text() : QString();
    }
    void setLevel(int level)
    {
        // Both the session's level and the command registry are changed; the level test reads the
        // job buttons shown and run()'s refusal, which may come from either.
        m_window->context().session->AccessLevel = level;
        m_window->context().commands->applyAccessLevel(level);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SimWindow> m_sim;
    std::vector<std::unique_ptr<ModuleSimulator>> m_sims;
    FrmMain *m_window = nullptr;
    ConfigManagerPage *m_page = nullptr;
    FleetWindow *m_fleet = nullptr;
};

void TstFleetWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_sim = std::make_unique<SimWindow>(false);
    m_window = &m_sim->show();
    WindowArchive *archive = m_window->context().archive;
    archive->setPath(m_dir->filePath(QStringLiteral("archive.sqlite")));
    // Archiving and the backup before a write are on, so a read lands in the archive that
    // showInHistory later opens.
    archive->setArchiving(true);
    archive->setBackupBeforeWrite(true);
    m_page = m_window->findChild<ConfigManagerPage *>();
    QVERIFY(m_page);
    m_page->openFleet();
    m_fleet = m_page->fleetWindow();
    QVERIFY(m_fleet && m_fleet->isVisible());
}

void TstFleetWindow::cleanup()
{
    m_sim.reset(); // the windows first: a run still going ends with them
    m_sims.clear();
    m_dir.reset();
}

void TstFleetWindow::loadsAnInventoryAndRefusesABadOneByLine()
{
    // The comment line and the empty line give no rows, so two rows are expected, each with
    // tab-separated name, port and address.
    const QString good =
        writeInventory(QStringLiteral("good.txt"), "# site A\n"
                                                   "Pump house\t/dev/ttyUSB0\t1\n"
                                                   "\n"
                                                   "Hospital\ttcp://10.0.0.5:4001\t17\n");
    QVERIFY(m_fleet->loadInventory(good));
    QTableWidget *table = m_fleet->table();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(cell(1, FleetWindow::NameColumn), QStringLiteral("Hospital"));
    QCOMPARE(cell(1, FleetWindow::PortColumn), QStringLiteral("tcp://10.0.0.5:4001"));
    QCOMPARE(cell(1, FleetWindow::AddressColumn), QStringLiteral("17"));
    // A freshly loaded module starts ticked.
    QVERIFY(m_fleet->isTicked(0) && m_fleet->isTicked(1));
    QVERIFY(m_fleet->inventoryErrors().isEmpty());

    // Two bad lines, both named by number; the modules shown stay those of the good file.
    const QString bad = writeInventory(QStringLiteral("bad.txt"), "Depot\t/dev/ttyUSB1\t1\n"
                                                                  "Mill\t/dev/ttyUSB2\n"
                                                                  "# fine\n"
                                                                  "Yard\t/dev/ttyUSB3\t900\n");
    QVERIFY(!m_fleet->loadInventory(bad));
    const QStringList errors = m_fleet->inventoryErrors();
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors.at(0).startsWith(QStringLiteral("line 2:")), qPrintable(errors.at(0)));
    QVERIFY2(errors.at(1).startsWith(QStringLiteral("line 4:")), qPrintable(errors.at(1)));
    // A refused file leaves the table of the last good one as it was.
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(cell(0, FleetWindow::NameColumn), QStringLiteral("Pump house"));
    QVERIFY2(m_fleet->statusText().contains(QStringLiteral("was not loaded")),
             qPrintable(m_fleet->statusText()));

    // A file that is not there is refused the same way.
    QVERIFY(!m_fleet->loadInventory(m_dir->filePath(QStringLiteral("missing.txt"))));
    // A missing file gives a single error, and the table still holds the good file's rows.
    QCOMPARE(m_fleet->inventoryErrors().size(), 1);
    QCOMPARE(table->rowCount(), 2);
}

void TstFleetWindow::runsAtTheTickedModulesWithOneDeadPort()
{
    ModuleSimulator &pump = addSim();
    ModuleSimulator &hospital = addSim();
    // The second module sits at address 2 behind a raw TCP listener, so one run uses a serial line
    // and a network line.
    hospital.setAddress(2);
    QVERIFY(hospital.listen(QHostAddress::LocalHost, 0, TcpLine::Kind::Raw));
    // The path is never created in the folder, so opening it fails.
    const QString dead = m_dir->filePath(QStringLiteral("no-such-port"));
    // The unticked module would fail: nothing answers at address 9.
    const QString inventory = writeInventory(
        QStringLiteral("site.txt"),
        QStringLiteral("Pump house\t%1\t1\nHospital\t%2\t2\nDepot\t%3\t1\nSpare\t%1\t9\n")
            .arg(pump.portName(), hospital.listenUrls().first(), dead)
            .toUtf8());
    QVERIFY(m_fleet->loadInventory(inventory));
    // Row 3, address 9 on the pump's line, is unticked; any result in its cells would show it was
    // contacted.
    m_fleet->setTicked(3, false);
    // The folder is made before the run so the saved files have somewhere to go.
    QDir(m_dir->path()).mkdir(QStringLiteral("configs"));
    m_fleet->setJob(FleetJob::Kind::ReadConfig);
    m_fleet->setFolder(m_dir->filePath(QStringLiteral("configs")));
    QVERIFY(runToEnd());

    QCOMPARE(cell(0, FleetWindow::ResultColumn), QStringLiteral("ok"));
    QCOMPARE(cell(1, FleetWindow::ResultColumn), QStringLiteral("ok"));
    QCOMPARE(cell(2, FleetWindow::ResultColumn), QStringLiteral("failed"));
    QVERIFY2(cell(2, FleetWindow::DetailColumn).contains(dead),
             qPrintable(cell(2, FleetWindow::DetailColumn)));
    // An unticked module gets neither a result nor a progress text.
    QCOMPARE(cell(3, FleetWindow::ResultColumn), QString());
    QCOMPARE(cell(3, FleetWindow::ProgressColumn), QString());
    // The counts cover only ticked modules: two ok and Depot failed; Spare is not counted.
    QCOMPARE(m_fleet->statusText(), QStringLiteral("Read configuration done: 2 ok, 1 failed."));
    QCOMPARE(m_window->statusBar()->currentMessage(), m_fleet->statusText());
    // Each live module's file, named after its unit, holds what that module holds.
    const QString saved = m_dir->filePath(QStringLiteral("configs/Hospital.Vrn"));
    QFile f(saved);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(saved));
    const VrnFile::Parsed parsed = VrnFile::LoadConfigVal1(f.readAll());
    QCOMPARE(parsed.status, VrnFile::Parsed::Ok);
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("configs/Pump_house.Vrn"))));
    // Exactly two files: the dead port left none.
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("configs"))).entryList(QDir::Files).size(), 2);

    // The report: a header and the three modules run, in inventory order.
    const QString report = m_dir->filePath(QStringLiteral("report.csv"));
    // After the header line at index 0, the modules follow in inventory order, so Pump house is at
    // 1, Hospital at 2 and Depot at 3.
    QVERIFY(m_fleet->saveReport(report));
    QFile r(report);
    QVERIFY(r.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = r.readAll().split('\n');
    QCOMPARE(lines.size(), 5); // four lines and the empty rest after the last line end
    QVERIFY2(lines.at(1).contains("\"Pump house\"") && lines.at(1).contains("\"ok\""),
             lines.at(1).constData());
    QVERIFY2(lines.at(3).contains("\"Depot\"") && lines.at(3).contains("\"failed\""),
             lines.at(3).constData());

    // A module's row opens its unit in the History window, the read kept under its name.
    QVERIFY(m_fleet->showInHistory(1));
    HistoryWindow *history = m_page->historyWindow();
    QVERIFY(history && history->isVisible());
    QCOMPARE(history->currentUnitName(), QStringLiteral("Hospital"));
    QCOMPARE(history->timeline().size(), 1);
    QCOMPARE(history->timeline().first().config.kind, History::ConfigKind::Read);
    QCOMPARE(history->timeline().first().config.by.accessLevel, QStringLiteral("Engineer"));
    // The dead module left nothing to show, and says so.
    QVERIFY(!m_fleet->showInHistory(2));
    QVERIFY2(m_fleet->statusText().contains(QStringLiteral("Depot")),
             qPrintable(m_fleet->statusText()));
}

void TstFleetWindow::cancelStopsTheLineAndReportsEveryModule()
{
    // Three modules on one line at 9600 baud: the line is still at its first when cancelled.
    ModuleSimulator &line = addSim();
    // Three addresses on one pseudo-terminal share one line; wire-time emulation slows each reply,
    // so the cancel arrives while the first module is still being read.
    line.setAddresses({1, 2, 3});
    line.setWireTimeEmulation(true);
    const QString inventory = writeInventory(
        QStringLiteral("line.txt"),
        QStringLiteral("A\t%1\t1\nB\t%1\t2\nC\t%1\t3\n").arg(line.portName()).toUtf8());
    QVERIFY(m_fleet->loadInventory(inventory));
    m_fleet->setJob(FleetJob::Kind::ReadConfig);
    m_fleet->setFolder(m_dir->path());
    QSignalSpy ended(m_fleet, &FleetWindow::runFinished);
    QVERIFY(m_fleet->run());
    // The cancel is clicked straight after run() returns, before any event loop has let the line
    // move on.
    QVERIFY(m_fleet->isRunning());
    auto *cancel = m_fleet->findChild<QPushButton *>(QStringLiteral("FleetCancel_Command"));
    QVERIFY(cancel->isEnabled());
    cancel->click();
    QVERIFY(ended.wait(30000));
    QVERIFY(!m_fleet->isRunning());
    // Once the run has ended, the cancel button is disabled again.
    QVERIFY(!cancel->isEnabled());
    // Every module has its result; the last was never begun, and nothing was saved whole that
    // was not reported ok.
    for (int r = 0; r < 3; ++r)
        QVERIFY2(!cell(r, FleetWindow::ResultColumn).isEmpty(), qPrintable(QString::number(r)));
    // C was never begun: its result is failed, with the not-started detail and a cancelled
    // progress text.
    QCOMPARE(cell(2, FleetWindow::ResultColumn), QStringLiteral("failed"));
    QCOMPARE(cell(2, FleetWindow::DetailColumn), FleetTexts::notStarted());
    QCOMPARE(cell(2, FleetWindow::ProgressColumn), QStringLiteral("cancelled"));
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        // The row comes from the letter: A gives 0, C gives 2.
        const int row = name.at(0).unicode() - 'A';
        // A file exists for a module exactly when its row reports ok.
        QCOMPARE(QFile::exists(m_dir->filePath(name + QStringLiteral(".Vrn"))),
                 cell(row, FleetWindow::ResultColumn) == QStringLiteral("ok"));
    }
    QVERIFY2(m_fleet->statusText().startsWith(QStringLiteral("Read configuration cancelled:")),
             qPrintable(m_fleet->statusText()));
}

void TstFleetWindow::writesOnlyOnceConfirmed()
{
    ModuleSimulator &sim = addSim();
    // The words the module holds now, kept to prove a refused write changed nothing.
    const QVector<quint16> held = sim.state().configWords();
    QVector<quint16> wanted = held;
    wanted[13] = quint16(wanted.at(13) + 7); // a timer
    const QString file = m_dir->filePath(QStringLiteral("site.Vrn"));
    QString error;
    // The configuration file differs from the module only in word 13.
    QVERIFY2(VrnFile::write(file, VrnFile::SaveConfigVal1(wanted), &error), qPrintable(error));
    QVERIFY(m_fleet->loadInventory(writeInventory(
        QStringLiteral("one.txt"), QStringLiteral("Only\t%1\t1\n").arg(sim.portName()).toUtf8())));
    m_fleet->setJob(FleetJob::Kind::WriteConfig);
    m_fleet->setConfigFile(file);
    m_fleet->setVerify(true);

    // A file that is not a configuration is refused before any question or module.
    const QString junk = m_dir->filePath(QStringLiteral("junk.Vrn"));
    {
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("not a configuration\n") > 0);
    }
    // With the junk file chosen, the write must be refused before any confirmation is asked.
    m_fleet->setConfigFile(junk);
    {
        // The answerer declines every modal, so the refusal must come before any question is
        // shown.
        const ModalAnswerer noQuestion([](QWidget *) { return false; });
        QVERIFY(!m_fleet->run());
    }
    QVERIFY2(m_fleet->statusText().startsWith(QStringLiteral("Nothing was written: ")) &&
                 m_fleet->statusText().contains(QStringLiteral("junk.Vrn")),
             qPrintable(m_fleet->statusText()));
    // No row result: no module was contacted.
    QCOMPARE(cell(0, FleetWindow::ResultColumn), QString());

    m_fleet->setConfigFile(file);
    // Cancel on the confirmation: run() returns false, the status says nothing was written and the
    // module keeps its words.
    answerNextBox(QMessageBox::Cancel);
    QVERIFY(!m_fleet->run());
    QCOMPARE(m_fleet->statusText(), QStringLiteral("Nothing was written."));
    QCOMPARE(cell(0, FleetWindow::ResultColumn), QString());
    QCOMPARE(sim.state().configWords(), held);

    // Ok on the confirmation lets the run go ahead; word 13 then matches the file.
    answerNextBox(QMessageBox::Ok);
    QVERIFY(runToEnd());
    QCOMPARE(cell(0, FleetWindow::ResultColumn), QStringLiteral("ok"));
    QCOMPARE(sim.state().configWords().at(13), wanted.at(13));
    QCOMPARE(m_fleet->statusText(), QStringLiteral("Write configuration done: 1 ok, 0 failed."));
}

// Probe and read are offered at every level; writing from Technician up, setting the clock from
// Engineer up.
void TstFleetWindow::jobsThatChangeAModuleFollowTheLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<bool>("setsClock");
    QTest::newRow("Operator") << int(Session::Operator) << false << false;
    QTest::newRow("Technician") << int(Session::Technician) << true << false;
    QTest::newRow("Engineer") << int(Session::Engineer) << true << true;
    QTest::newRow("Superuser") << int(Session::Superuser) << true << true;
}

void TstFleetWindow::jobsThatChangeAModuleFollowTheLevel()
{
    QFETCH(int, level);
    QFETCH(bool, writes);
    QFETCH(bool, setsClock);
    ModuleSimulator &sim = addSim();
    QVERIFY(m_fleet->loadInventory(writeInventory(
        QStringLiteral("one.txt"), QStringLiteral("Only\t%1\t1\n").arg(sim.portName()).toUtf8())));
    setLevel(level);
    // A button that does not exist counts as not shown; isVisibleTo asks whether it would be
    // visible when the Fleet window is.
    const auto shown = [this](const char *name) {
        auto *b = m_fleet->findChild<QRadioButton *>(QLatin1String(name));
        return b && b->isVisibleTo(m_fleet);
    };
    QVERIFY(shown("FleetJob_probe") && shown("FleetJob_read-config"));
    QCOMPARE(shown("FleetJob_write-config"), writes);
    QCOMPARE(shown("FleetJob_clock"), setsClock);

    // Chosen from code all the same, a job the level may not do contacts no module.
    m_fleet->setJob(FleetJob::Kind::ClockPc);
    // The module's clock is set far in the past, so its date shows whether it was changed.
    sim.state().setModuleTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    if (!setsClock) {
        QVERIFY(!m_fleet->run());
        QVERIFY2(m_fleet->statusText().startsWith(QStringLiteral("Set clock to PC time is not "
                                                                 "done")),
                 qPrintable(m_fleet->statusText()));
        QCOMPARE(cell(0, FleetWindow::ResultColumn), QString());
        QCOMPARE(sim.state().moduleTime().date(), QDate(2001, 2, 3));
        return;
    }
    QVERIFY(runToEnd());
    QCOMPARE(cell(0, FleetWindow::ResultColumn), QStringLiteral("ok"));
    // After a set, the module's time lies within 120 s of the PC's.
    QVERIFY(qAbs(sim.state().moduleTime().secsTo(QDateTime::currentDateTime())) < 120);
}

QTEST_MAIN(TstFleetWindow)
#include "tst_fleetwindow.moc"
