// SPDX-License-Identifier: GPL-3.0-or-later
// What the window keeps in the archive, and the History window, against the simulator.

#include "simwindow.h"

#include "access/session.h"
#include "config/configfile.h"
#include "config/factorydefaultwords.h"
#include "config/registermap.h"
#include "connection/portmanager.h"
#include "editors/editorstate.h"
#include "eventlog/eventtexts.h"
#include "history/archive.h"
#include "history/archivelocation.h"
#include "module/linemodules.h"
#include "ui/compare/comparedialog.h"
#include "ui/configmanager/configmanagerpage.h"
#include "ui/eventlog/eventlogpage.h"
#include "ui/history/historywindow.h"
#include "ui/widgets/commandregistry.h"
#include "ui/widgets/windowarchive.h"

#include "modalanswerer.h"
#include "testarchives.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using History::ConfigKind;

namespace {

// Answers the next message box (a write's confirmation, a read's completion) with OK.
void okNextBox()
{
    ModalAnswerer::answerNext([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        box->button(QMessageBox::Ok)->click();
        return true;
    });
}

QList<ConfigKind> kinds(const QVector<History::ConfigEntry> &configs)
{
    QList<ConfigKind> out;
    for (const History::ConfigEntry &c : configs)
        out << c.kind;
    return out;
}

QDateTime at(const char *text)
{
    return QDateTime::fromString(QLatin1String(text), Qt::ISODate);
}

} // namespace

class TstHistoryWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void archivesReadsWritesWithBackupAndTheTrail();
    void archivesEachEventOnce();
    void archiveThatCannotBeUpdatedLeavesTheReadAsItIs();
    void listsAndComparesTwoReads();
    void savesTheArchivedImageAsReadConfigSavesIt();
    void loadsOnlyWhereTheLevelMayWrite_data();
    void loadsOnlyWhereTheLevelMayWrite();
    void searchesTheEventHistory_data();
    void searchesTheEventHistory();
    void renamesAndMergesUnits();
    void aWriteIsUndoneFromItsBackup();
    void typedArchiveAddressIsUsedOrRefused();

private:
    void readConfig()
    {
        okNextBox();
        m_page->Read_Command_Click();
    }
    void writeConfig()
    {
        okNextBox();
        m_page->Write_Command_Click();
    }
    void readEvents()
    {
        QVERIFY(m_window->context().ports->OpenComPort());
        m_window->findChild<EventLogPage *>()->ReadEvent_Command_Click();
    }
    Archive &archive()
    {
        Archive *a = m_window->context().archive->archive();
        if (!a)
            qFatal("archive not open");
        return *a;
    }
    // The only unit's configurations.
    QVector<History::ConfigEntry> configs()
    {
        const QVector<History::Unit> units = archive().units();
        return units.size() == 1 ? archive().configurations(units.first().id)
                                 : QVector<History::ConfigEntry>();
    }
    HistoryWindow *openHistory()
    {
        m_page->openHistory();
        return m_page->historyWindow();
    }

    TestArchives m_archives;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SimWindow> m_sim;
    FrmMain *m_window = nullptr;
    ConfigManagerPage *m_page = nullptr;
};

void TstHistoryWindow::initTestCase()
{
    VRN_NEED_TEST_ARCHIVES(m_archives);
}

void TstHistoryWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_sim = std::make_unique<SimWindow>(false);
    m_sim->sim.state().setConfigWords(factoryDefaultWords());
    m_window = &m_sim->show();
    m_window->context().editor->startUp();
    WindowArchive *archive = m_window->context().archive;
    QVERIFY(archive);
    archive->setPath(m_archives.fresh(QString::fromLatin1(QTest::currentTestFunction())));
    archive->setArchiving(true);
    archive->setBackupBeforeWrite(true);
    m_page = m_window->findChild<ConfigManagerPage *>();
    QVERIFY(m_page);
}

void TstHistoryWindow::cleanup()
{
    m_sim.reset();
    m_dir.reset();
}

void TstHistoryWindow::archivesReadsWritesWithBackupAndTheTrail()
{
    EditorState &editor = *m_window->context().editor;
    readConfig();
    const QVector<quint16> held = RegisterMap(editor).fileWords();
    QCOMPARE(kinds(configs()), (QList<ConfigKind>{ConfigKind::Read}));

    editor.Start_Timers_HScroll[1]->setValue(editor.Start_Timers_HScroll[1]->value() + 9);
    const QVector<quint16> written = RegisterMap(editor).fileWords();
    writeConfig();
    const QVector<History::ConfigEntry> after = configs();
    QCOMPARE(kinds(after),
             (QList<ConfigKind>{ConfigKind::Read, ConfigKind::Backup, ConfigKind::Written}));
    // The backup is what the module held before the write, the written one what was sent.
    QCOMPARE(*archive().configurationWords(after.at(1).id), held);
    QCOMPARE(after.at(1).settingsChanged, 0);
    QCOMPARE(*archive().configurationWords(after.at(2).id), written);
    QCOMPARE(after.at(2).settingsChanged, 1);
    QCOMPARE(after.at(2).by.accessLevel, QStringLiteral("Engineer"));

    // Without the backup setting the write reads nothing first.
    m_window->context().archive->setBackupBeforeWrite(false);
    writeConfig();
    QCOMPARE(kinds(configs()).mid(3), (QList<ConfigKind>{ConfigKind::Written}));

    // A remote command the module answered joins the trail.
    QVERIFY(m_window->context().ports->OpenComPort());
    m_window->ModuleMode_Command_Click(0);
    QTRY_COMPARE(archive().trail(archive().units().first().id).size(), 1);
    QCOMPARE(archive().trail(archive().units().first().id).first().what,
             QStringLiteral("Remote command: start"));
}

void TstHistoryWindow::archivesEachEventOnce()
{
    ModuleState &state = m_sim->sim.state();
    state.addEvent(0, at("2024-03-01T10:00:00"));
    state.addEvent(3, at("2024-03-05T11:00:00"));
    readEvents();
    state.addEvent(11, at("2024-04-02T09:00:00"));
    readEvents();
    const QVector<History::Unit> units = archive().units();
    QCOMPARE(units.size(), 1);
    QList<int> codes;
    for (const History::ArchivedEvent &e : archive().events(units.first().id))
        codes << e.event.code;
    QCOMPARE(codes, (QList<int>{0, 3, 11}));

    // A read cut short joins nothing: its gap could not be told from the ring's.
    state.addEvent(70, at("2024-04-20T08:00:00"));
    auto *page = m_window->findChild<EventLogPage *>();
    auto *grid = page->findChild<QTableWidget *>(QStringLiteral("Event_MSFlexGrid"));
    const QMetaObject::Connection cancel = connect(grid->model(), &QAbstractItemModel::rowsInserted,
                                                   page, [page] { page->cancelRead(); });
    readEvents();
    disconnect(cancel);
    QCOMPARE(archive().events(units.first().id).size(), 3);
}

void TstHistoryWindow::archiveThatCannotBeUpdatedLeavesTheReadAsItIs()
{
    // A damaged archive (on a server: another program's database): told, never written over;
    // the read itself is done as always.
    QString path = m_dir->filePath(QStringLiteral("damaged.sqlite"));
    const QByteArray junk(4096, 'x');
    if (TestArchives::onServer()) {
        path = m_archives.fresh(QStringLiteral("foreign"));
        QVERIFY(m_archives.exec(path, QStringLiteral("CREATE TABLE t (x INTEGER)")));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(junk);
    }
    m_window->context().archive->setPath(path);
    EditorState &editor = *m_window->context().editor;
    const int held = editor.Start_Timers_HScroll[1]->value();
    editor.Start_Timers_HScroll[1]->setValue(held + 9);
    readConfig();
    QCOMPARE(editor.Start_Timers_HScroll[1]->value(), held);
    QCOMPARE(editor.FileLoad_Label->caption(), QStringLiteral("Module config current"));
    const QString status = m_window->statusBar()->currentMessage();
    QVERIFY2(status.startsWith(QStringLiteral("Configuration read from module 1.")),
             qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral("was not updated")), qPrintable(status));
    if (TestArchives::onServer()) {
        QCOMPARE(m_archives
                     .value(path, QStringLiteral("SELECT string_agg(table_name, ',') FROM "
                                                 "information_schema.tables WHERE table_schema = "
                                                 "current_schema()"))
                     .toString(),
                 QStringLiteral("t"));
        return;
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), junk);
}

void TstHistoryWindow::listsAndComparesTwoReads()
{
    readConfig();
    EditorState &editor = *m_window->context().editor;
    const int delay = editor.Start_Timers_HScroll[1]->value();
    editor.Start_Timers_HScroll[1]->setValue(delay + 5);
    editor.Gen_OVSet[2]->setValue(editor.Gen_OVSet[2]->value() - 2);
    writeConfig(); // backup, written: the module now holds two settings more
    readConfig();

    HistoryWindow *history = openHistory();
    QVERIFY(history && history->isVisible());
    QCOMPARE(history->unitsTable()->rowCount(), 1);
    QCOMPARE(history->timeline().size(), 4);
    QTableWidget *timeline = history->timelineTable();
    QCOMPARE(timeline->rowCount(), 4);
    QCOMPARE(timeline->item(0, 1)->text(), QStringLiteral("Configuration read"));
    QCOMPARE(timeline->item(0, 2)->text(), QStringLiteral("first"));
    QCOMPARE(timeline->item(1, 1)->text(), QStringLiteral("Backup before a write"));
    QCOMPARE(timeline->item(2, 2)->text(), QStringLiteral("2"));
    QCOMPARE(timeline->item(3, 2)->text(), QStringLiteral("0"));

    // The first read and the last side by side in the Compare window.
    QVERIFY(history->compareConfigurations(history->timeline().at(0).config.id,
                                           history->timeline().at(3).config.id));
    CompareDialog *compare = m_page->compareDialog();
    QVERIFY(compare && compare->isVisible());
    int differing = 0;
    for (const ConfigComparison::Row &r : compare->rows())
        differing += r.differs ? 1 : 0;
    QCOMPARE(differing, 2);
}

void TstHistoryWindow::savesTheArchivedImageAsReadConfigSavesIt()
{
    readConfig();
    // What read-config saves of this read: the editors' file.
    const QString fromEditors = m_dir->filePath(QStringLiteral("editors.Vrn"));
    QVERIFY(ConfigFile::save(*m_window->context().editor, fromEditors, nullptr));
    HistoryWindow *history = openHistory();
    const QString fromArchive = m_dir->filePath(QStringLiteral("archive.Vrn"));
    QVERIFY(history->saveConfiguration(history->timeline().first().config.id, fromArchive));
    QFile a(fromEditors), b(fromArchive);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray bytes = a.readAll();
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(b.readAll(), bytes);
}

void TstHistoryWindow::loadsOnlyWhereTheLevelMayWrite_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("loads");
    QTest::newRow("Operator") << int(Session::Operator) << false;
    QTest::newRow("Technician") << int(Session::Technician) << true;
    QTest::newRow("Superuser") << int(Session::Superuser) << true;
}

void TstHistoryWindow::loadsOnlyWhereTheLevelMayWrite()
{
    QFETCH(int, level);
    QFETCH(bool, loads);
    readConfig();
    m_window->context().session->AccessLevel = level;
    m_window->context().commands->applyAccessLevel(level);
    EditorState &editor = *m_window->context().editor;
    const int delay = editor.Start_Timers_HScroll[1]->value();
    editor.Start_Timers_HScroll[1]->setValue(delay + 7);

    HistoryWindow *history = openHistory();
    auto *load = history->findChild<QPushButton *>(QStringLiteral("HistoryLoad_Command"));
    QVERIFY(load);
    QCOMPARE(load->isVisibleTo(history), loads);
    QCOMPARE(history->loadIntoEditors(history->timeline().first().config.id), loads);
    QCOMPARE(editor.Start_Timers_HScroll[1]->value(), loads ? delay : delay + 7);
    if (!loads)
        QVERIFY2(history->statusText().startsWith(QStringLiteral("Nothing was loaded")),
                 qPrintable(history->statusText()));
}

void TstHistoryWindow::searchesTheEventHistory_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("everything") << QString() << QDate() << QDate() << QList<int>{0, 3, 11, 70};
    QTest::newRow("text, any case") << "SPEED" << QDate() << QDate() << QList<int>{3, 70};
    QTest::newRow("dates, both ends kept")
        << QString() << QDate(2024, 3, 5) << QDate(2024, 4, 2) << QList<int>{3, 11};
    QTest::newRow("text from a date") << "speed" << QDate(2024, 4, 1) << QDate() << QList<int>{70};
    QTest::newRow("nothing matches") << "coolant" << QDate() << QDate() << QList<int>{};
}

void TstHistoryWindow::searchesTheEventHistory()
{
    QFETCH(QString, text);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QList<int>, codes);
    ModuleState &state = m_sim->sim.state();
    state.addEvent(0, at("2024-03-01T10:00:00"));
    state.addEvent(3, at("2024-03-05T11:00:00"));
    state.addEvent(11, at("2024-04-02T09:00:00"));
    state.addEvent(70, at("2024-04-20T08:00:00"));
    readEvents();
    HistoryWindow *history = openHistory();
    history->searchEvents(text, from, to);
    QList<int> found;
    for (const History::ArchivedEvent &e : history->events())
        found << e.event.code;
    QCOMPARE(found, codes);
    QTableWidget *table = history->eventsTable();
    QCOMPARE(table->rowCount(), codes.size());
    for (int r = 0; r < codes.size(); ++r)
        QCOMPARE(table->item(r, 3)->text(), EventTexts::Event_Type(codes.at(r)));

    // The rows shown, as CSV: a header and one line each.
    const QString csv = m_dir->filePath(QStringLiteral("events.csv"));
    QVERIFY(history->saveEventsCsv(csv));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().count("\r\n"), codes.size() + 1);
}

void TstHistoryWindow::renamesAndMergesUnits()
{
    readConfig();
    // The same module on another address: another unit.
    Archive &a = archive();
    const qint64 other = a.recogniseUnit({QStringLiteral("/dev/ttyUSB9"), 7, QString(), 0});
    QVERIFY(other);
    HistoryWindow *history = openHistory();
    QCOMPARE(history->unitsTable()->rowCount(), 2);
    QVERIFY(history->selectUnit(QStringLiteral("module 7 on /dev/ttyUSB9")));
    // A name another unit has is refused and changes nothing.
    const QString first = a.units().first().name == QStringLiteral("module 7 on /dev/ttyUSB9")
                              ? a.units().last().name
                              : a.units().first().name;
    QVERIFY(!history->renameUnit(first));
    QVERIFY(history->statusText().startsWith(QStringLiteral("The unit was not renamed")));
    QVERIFY(history->renameUnit(QStringLiteral("Pump house")));
    QCOMPARE(history->currentUnitName(), QStringLiteral("Pump house"));
    QVERIFY(history->mergeInto(first));
    QCOMPARE(history->unitsTable()->rowCount(), 1);
    QCOMPARE(history->currentUnitName(), first);
    QCOMPARE(history->timeline().size(), 1);
}

void TstHistoryWindow::aWriteIsUndoneFromItsBackup()
{
    readConfig();
    const QVector<quint16> before = m_sim->sim.state().configWords();
    EditorState &editor = *m_window->context().editor;
    editor.Start_Timers_HScroll[1]->setValue(editor.Start_Timers_HScroll[1]->value() + 11);
    editor.Gen_OVSet[2]->setValue(editor.Gen_OVSet[2]->value() - 3);
    writeConfig();
    QVERIFY(m_sim->sim.state().configWords() != before);

    HistoryWindow *history = openHistory();
    qint64 backup = 0;
    for (const History::TimelineEntry &e : history->timeline()) {
        if (e.isConfiguration && e.config.kind == ConfigKind::Backup)
            backup = e.config.id;
    }
    QVERIFY(backup);
    QVERIFY(history->loadIntoEditors(backup));
    writeConfig();
    QCOMPARE(m_sim->sim.state().configWords(), before);
}

// The History window's archive box: an address typed and Enter uses that archive from then on
// (kept in the settings the CLI reads); one with a password is refused, told and never kept.
void TstHistoryWindow::typedArchiveAddressIsUsedOrRefused()
{
    HistoryWindow *history = openHistory();
    auto *box = history->findChild<QLineEdit *>(QStringLiteral("HistoryArchiveFile_Edit"));
    QVERIFY(box);
    const QString before = m_window->context().archive->path();
    const QString secret = QStringLiteral("postgresql://eng:s3cret@db.example/site");
    box->setText(secret);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY2(
        history->statusText().contains(QStringLiteral("a password does not go into the address")),
        qPrintable(history->statusText()));
    QVERIFY(!history->statusText().contains(QStringLiteral("s3cret")));
    QCOMPARE(m_window->context().archive->path(), before);
    QCOMPARE(box->text(), ArchiveLocation::shown(before));

    const QString next = m_archives.fresh(QStringLiteral("typed"));
    box->setText(next);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(history->statusText(),
             QStringLiteral("The archive is now %1.").arg(ArchiveLocation::shown(next)));
    QCOMPARE(m_window->context().archive->path(), next);
    QCOMPARE(QSettings(LineModules::settingsName(), QString())
                 .value(QStringLiteral("history/archiveFile"))
                 .toString(),
             next);
    readConfig();
    QCOMPARE(m_archives.value(next, QStringLiteral("SELECT count(*) FROM configs")).toInt(), 1);
    QTRY_COMPARE(history->unitsTable()->rowCount(), 1);
}

QTEST_MAIN(TstHistoryWindow)
#include "tst_historywindow.moc"
