// SPDX-License-Identifier: GPL-3.0-or-later
// "Compare..." and "Verify after writing" on Config Manager, in the main window against the
// simulator.

#include "simwindow.h"

#include "compare/settingrows.h"
#include "config/configfile.h"
#include "config/factorydefaultwords.h"
#include "editors/editorstate.h"
#include "ui/compare/comparedialog.h"
#include "ui/compare/comparisontable.h"
#include "ui/configmanager/configmanagerpage.h"
#include "ui/configmanager/verifyresultdialog.h"
#include "ui/widgets/statusline.h"

#include "modalanswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Answers the confirmation of a write with OK.
void confirmNextWrite()
{
    // Clicks OK on a message box. For any other modal widget the handler returns false.
    ModalAnswerer::answerNext([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        box->button(QMessageBox::Ok)->click();
        return true;
    });
}

} // namespace

// init builds a new simulator and window for each test and cleanup destroys them, so every test
// starts with factory defaults in both the editors and the module.
class TstCompareUi : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void editorsAgainstModule();
    void headersFollowTheSources();
    void doubleClickGoesToTheEditor();
    void fileAgainstEditorsSavedAsCsv();
    void cancelledModuleReadChangesNothing();
    void everySettingIsOnThePageItNames();
    void verifyAfterWriting_data();
    void verifyAfterWriting();

private:
    // The dialog is opened through the page, as the menu does, and fetched back from it.
    CompareDialog *openDialog()
    {
        m_page->openCompare();
        return m_page->compareDialog();
    }
    // m_window and m_page point into the window this owns. They are stale after cleanup() resets
    // it.
    std::unique_ptr<SimWindow> m_sim;
    FrmMain *m_window = nullptr;
    ConfigManagerPage *m_page = nullptr;
};

void TstCompareUi::init()
{
    m_sim = std::make_unique<SimWindow>(false);
    // The module starts with the same factory words that startUp gives the editors.
    m_sim->sim.state().setConfigWords(factoryDefaultWords());
    m_window = &m_sim->show();
    // The editors as start-up leaves them: the factory defaults the module holds too.
    EditorState &editor = *m_window->context().editor;
    editor.startUp();
    m_page = m_window->findChild<ConfigManagerPage *>();
    QVERIFY(m_page);
}

void TstCompareUi::cleanup()
{
    m_sim.reset();
}

void TstCompareUi::editorsAgainstModule()
{
    // Start_Timers_HScroll[1] is the editor for word 13, Start delay, which is the single row
    // expected below.
    m_window->context().editor->Start_Timers_HScroll[1]->setValue(123);
    CompareDialog *dialog = openDialog();
    dialog->setSource(0, CompareDialog::Editors);
    dialog->setSource(1, CompareDialog::Module);
    // compare() returns true when both sources were read.
    QVERIFY(dialog->compare());
    // Only the differences, coloured, with the count of all.
    ComparisonTable *table = dialog->table();
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("13"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Start delay"));
    // Column 3 holds side A's value, and a differing row gets the difference colour.
    QCOMPARE(table->item(0, 3)->background().color(), ComparisonTable::differenceColour());
    // rows() holds every setting compared, including those the table hides.
    const int all = int(dialog->rows().size());
    auto *summary = dialog->findChild<QLabel *>(QStringLiteral("CompareSummary_Label"));
    QCOMPARE(summary->text(), QStringLiteral("1 of %1 settings differ").arg(all));
    dialog->findChild<QCheckBox *>(QStringLiteral("OnlyDifferences_Check"))->setChecked(false);
    QCOMPARE(table->rowCount(), all);
    // Row 1 is an unchanged setting, so it keeps the default background.
    QVERIFY(table->item(1, 3)->background() != QBrush(ComparisonTable::differenceColour()));
    // The editors were compared, not changed.
    QCOMPARE(m_window->context().editor->Start_Timers_HScroll[1]->value(), 123);
}

void TstCompareUi::headersFollowTheSources()
{
    CompareDialog *dialog = openDialog();
    ComparisonTable *table = dialog->table();
    const auto headers = [table] {
        QStringList out;
        for (int c = 0; c < table->columnCount(); ++c)
            out << table->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    };
    auto *csv = dialog->findChild<QPushButton *>(QStringLiteral("CompareCsv_Command"));
    // Before the first comparison, the sources as chosen.
    const QStringList columns{"Word", "Page", "Setting"};
    // Each value column is headed by "A: " or "B: " followed by the source's name.
    QCOMPARE(headers(), columns + QStringList({"A: Editors", "B: Module"}));

    m_window->context().editor->Start_Timers_HScroll[1]->setValue(123);
    QVERIFY(dialog->compare());
    QCOMPARE(table->rowCount(), 1);
    // Another source: the result of the old ones goes, under the new heading.
    dialog->setSource(1, CompareDialog::Editors);
    QCOMPARE(headers(), columns + QStringList({"A: Editors", "B: Editors"}));
    // Changing a source clears the table and the rows, disables CSV export and asks for a new
    // comparison.
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(dialog->rows().isEmpty());
    QVERIFY(!csv->isEnabled());
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("CompareSummary_Label"))->text(),
             QStringLiteral("The sources changed: press Compare to compare them."));
    // The same source chosen again keeps the result.
    QVERIFY(dialog->compare());
    const int all = int(dialog->rows().size());
    // Choosing the source that is already set changes nothing, so the result stays.
    dialog->setSource(1, CompareDialog::Editors);
    QCOMPARE(int(dialog->rows().size()), all);
}

void TstCompareUi::doubleClickGoesToTheEditor()
{
    // Lowering Gen_OVSet[2] by 3 gives exactly one difference against the module.
    m_window->context().editor->Gen_OVSet[2]->setValue(
        m_window->context().editor->Gen_OVSet[2]->value() - 3);
    CompareDialog *dialog = openDialog();
    dialog->setSource(1, CompareDialog::Module);
    QVERIFY(dialog->compare());
    QCOMPARE(dialog->table()->rowCount(), 1);
    // A double click on the Setting column opens the Edit Config tab and the page that holds the
    // editor.
    emit dialog->table()->cellDoubleClicked(0, 2);
    QCOMPARE(m_window->SSTab1()->currentIndex(), 1); // Edit Config
    auto *pages = m_window->findChild<QTabWidget *>(QStringLiteral("SSTab2"));
    QCOMPARE(pages->tabText(pages->currentIndex()), QStringLiteral("Generator"));
    QWidget *editor = m_window->findChild<QWidget *>(QStringLiteral("Gen_OVSet(2)"));
    QVERIFY(editor);
    QVERIFY(editor->isVisibleTo(m_window));
}

void TstCompareUi::fileAgainstEditorsSavedAsCsv()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("site.Vrn"));
    EditorState &editor = *m_window->context().editor;
    // The file captures the editors before Start_Timers_HScroll[2], the editor for word 14
    // (Pre-heat), is raised by 4.
    QVERIFY(ConfigFile::save(editor, file, nullptr));
    editor.Start_Timers_HScroll[2]->setValue(editor.Start_Timers_HScroll[2]->value() + 4);

    CompareDialog *dialog = openDialog();
    auto *a = dialog->findChild<QComboBox *>(QStringLiteral("CompareSourceA"));
    auto *b = dialog->findChild<QComboBox *>(QStringLiteral("CompareSourceB"));
    // A file dialog given up leaves the side as it was.
    dialog->chooseFile = [] { return QString(); };
    b->setCurrentIndex(CompareDialog::File);
    // Sets the index and then emits activated, as a user's pick would. On an empty name, B returns
    // to Module.
    emit b->activated(CompareDialog::File);
    QCOMPARE(b->currentIndex(), int(CompareDialog::Module));

    dialog->chooseFile = [file] { return file; };
    a->setCurrentIndex(CompareDialog::File);
    emit a->activated(CompareDialog::File);
    dialog->setSource(1, CompareDialog::Editors);
    QVERIFY(dialog->compare());
    QCOMPARE(dialog->table()->rowCount(), 1);
    QCOMPARE(dialog->table()->item(0, 0)->text(), QStringLiteral("14"));
    // The header shows the file name, not its path.
    QCOMPARE(dialog->table()->horizontalHeaderItem(3)->text(), QStringLiteral("A: site.Vrn"));

    const QString csv = dir.filePath(QStringLiteral("diff.csv"));
    QString error;
    QVERIFY2(dialog->saveCsv(csv, &error), qPrintable(error));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QVERIFY(lines[0].contains("\"site.Vrn\",\"Editors\""));
    QVERIFY(lines[1].startsWith("\"14\",\"Timers\",\"Pre-heat\""));
    // The three pieces are the header, the one row, and the empty piece after the final newline.
    QCOMPARE(lines.size(), 3);
}

void TstCompareUi::cancelledModuleReadChangesNothing()
{
    CompareDialog *dialog = openDialog();
    dialog->setSource(1, CompareDialog::Module);
    // Cancel while the first block is on its way.
    connect(&m_sim->sim, &ModuleSimulator::frameLogged, dialog, [dialog](const SimFrame &f) {
        if (f.direction == SimFrame::Received)
            dialog->cancel();
    });
    // A cancelled read makes compare() return false and leaves no rows.
    QVERIFY(!dialog->compare());
    QVERIFY(dialog->rows().isEmpty());
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("CompareSummary_Label"))
                ->text()
                .contains(QStringLiteral("cancelled")));
    // The read stops after the first request reaches the simulator.
    QCOMPARE(m_sim->sim.receivedRequests().size(), 1);
}

void TstCompareUi::everySettingIsOnThePageItNames()
{
    auto *pages = m_window->findChild<QTabWidget *>(QStringLiteral("SSTab2"));
    int checked = 0;
    for (const SettingRows::Setting &s : SettingRows::all()) {
        QWidget *w = m_window->findChild<QWidget *>(s.control);
        // Settings with no widget, or with one outside the pages, are skipped.
        if (!w || !pages->isAncestorOf(w))
            continue;
        int tab = -1;
        // The loop leaves the last page that contains the widget in tab. The page name must then
        // match.
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->widget(i)->isAncestorOf(w))
                tab = i;
        }
        QVERIFY2(tab >= 0 && pages->tabText(tab) == s.page,
                 qPrintable(QStringLiteral("%1 (%2) is on %3, not %4")
                                .arg(s.caption, s.control, pages->tabText(tab), s.page)));
        ++checked;
    }
    // At least 100 settings must be checked, so the loop cannot pass by skipping almost
    // everything.
    QVERIFY(checked > 100);
}

void TstCompareUi::verifyAfterWriting_data()
{
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<QString>("text");
    QTest::newRow("keeps everything")
        << QList<int>{} << "Verified: the module holds every setting written.";
    QTest::newRow("keeps two words otherwise")
        << QList<int>{13, 32} << "Settings the module did not keep: 2";
}

void TstCompareUi::verifyAfterWriting()
{
    QFETCH(QList<int>, kept);
    // The simulator keeps 300 in each listed word, whatever the write sends.
    for (int k : kept)
        m_sim->sim.state().keepOnWrite(k, 300);
    auto *verify = m_page->findChild<QCheckBox *>(QStringLiteral("VerifyWrite_Check"));
    QVERIFY(verify);
    verify->setChecked(true);
    // Ticking the box stores the choice in the application's settings under
    // config/verifyAfterWriting.
    QVERIFY(QSettings(QCoreApplication::applicationName(), QString())
                .value(QStringLiteral("config/verifyAfterWriting"))
                .toBool());
    // The handler is armed before the write, because the confirmation is modal and would block the
    // click.
    confirmNextWrite();
    m_page->Write_Command_Click();
    QFETCH(QString, text);
    // The status line ends with the verdict: nothing said after it hides it.
    const QString status = StatusLine::current(m_window);
    QVERIFY2(status.endsWith(text), qPrintable(status));
    QVERIFY2(status.startsWith(QLatin1String("Configuration written to module 1")),
             qPrintable(status));
    VerifyResultDialog *result = m_page->verifyResult();
    // Everything kept is one line, on the status line alone.
    if (kept.isEmpty()) {
        // When everything was kept, the result dialog is either never made or hidden.
        QVERIFY(!result || !result->isVisible());
        // Unticked again so the stored setting is off for the tests after this one.
        verify->setChecked(false);
        return;
    }
    QVERIFY(result && result->isVisible());
    QCOMPARE(result->text(), text);
    QCOMPARE(result->table()->rowCount(), kept.size());
    for (int i = 0; i < kept.size(); ++i) {
        // One row per word not kept, in the order written. Columns 3 and 4, the value written and
        // the value read back, differ.
        QCOMPARE(result->table()->item(i, 0)->text(), QString::number(kept[i]));
        QVERIFY(result->table()->item(i, 3)->text() != result->table()->item(i, 4)->text());
    }
    verify->setChecked(false);
}

QTEST_MAIN(TstCompareUi)
#include "tst_compareui.moc"
