// The maintenance pages of the real main window against an in-process simulated module.

#include "access/session.h"
#include "app/frmmain.h"
#include "config/registermap.h"
#include "connection/portmanager.h"
#include "editors/editorstate.h"
#include "sim/modulesimulator.h"

#include "modalanswerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <memory>

class TstMaintenancePages : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModuleSimulator> m_sim;
    std::unique_ptr<FrmMain> m_window;

    template <class T> T *find(const QString &name)
    {
        T *w = m_window->findChild<T *>(name);
        if (!w)
            qWarning("no widget %s", qPrintable(name));
        return w;
    }
    QString text(const char *name) { return find<QLabel>(QLatin1String(name))->text(); }
    QString status() const { return m_window->statusBar()->currentMessage(); }

private slots:
    void init()
    {
        m_sim = std::make_unique<ModuleSimulator>();
        QVERIFY(m_sim->openPseudoTerminal());
        Session session;
        session.AccessLevel = Session::Engineer;
        m_window = std::make_unique<FrmMain>(session);
        m_window->addExtraPort(m_sim->portName());
        m_window->context().ports->ListComPorts();
        // The editors as the start-up leaves them: the module language list is theirs.
        m_window->context().editor->startUp();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        m_sim.reset();
    }

    // The clock timer runs only on "Re-calibrate"; its ticks fill the readings from the module.
    void clockTimerFollowsTheTab()
    {
        m_sim->state().setModuleTime(QDateTime(QDate(2009, 3, 27), QTime(14, 5, 9), Qt::UTC));
        m_sim->state().setStarts(77);
        // In English the coolant reading starts at zero, in both units.
        const QString startText = QStringLiteral("0°C        32°F");
        QCOMPARE(text("CaliTemp_Label"), startText);
        m_window->SSTab1()->setCurrentIndex(4);
        QVERIFY(m_window->Time_Timer.isActive());
        QTRY_COMPARE(text("Date_Label"), QStringLiteral("2009 - 03 - 27"));
        QVERIFY(text("Time_Label").startsWith(QStringLiteral("14 : 05 : ")));
        QTRY_COMPARE(text("Run_Label(1)"), QStringLiteral("77"));
        // The hidden calibration page is kept up to date too.
        QTRY_VERIFY(text("CaliTemp_Label") != startText);
        m_window->SSTab1()->setCurrentIndex(3);
        QVERIFY(!m_window->Time_Timer.isActive());
    }

    void clockSetFromThePickers()
    {
        m_window->SSTab1()->setCurrentIndex(4);
        find<QDateEdit>("Date_DTPicker")->setDate(QDate(2012, 7, 1)); // a Sunday
        find<QTimeEdit>("Time_DTPicker")->setTime(QTime(6, 30, 0));
        find<QPushButton>("TimeSet_Command")->click();
        QTRY_COMPARE(m_sim->state().moduleTime().date(), QDate(2012, 7, 1));
        QCOMPARE(m_sim->state().dayOfWeek(), 0);
        QTRY_VERIFY(m_window->Time_Timer.isActive());
        QTRY_COMPARE(text("Date_Label"), QStringLiteral("2012 - 07 - 01"));
        QCOMPARE(status(), QStringLiteral("Module clock set to 2012-07-01 06:30:00."));
    }

    // A counter preset clicked while the clock is still being written waits for the line; the
    // clock timer runs again once both have ended, and not while either runs.
    void overlappingCommandsRestartTheClockTimer()
    {
        m_window->SSTab1()->setCurrentIndex(4);
        QTRY_VERIFY(find<QPushButton>("RunNumSet_Command")->isEnabled());
        find<QLineEdit>("RunText(2)")->setText(QStringLiteral("321"));
        bool stoppedMeanwhile = false;
        QTimer::singleShot(0, this, [&] {
            stoppedMeanwhile = !m_window->Time_Timer.isActive();
            find<QPushButton>("RunNumSet_Command")->click();
        });
        find<QDateEdit>("Date_DTPicker")->setDate(QDate(2015, 5, 5));
        find<QPushButton>("TimeSet_Command")->click();
        QTRY_COMPARE(m_sim->state().starts(), 321);
        QCOMPARE(m_sim->state().moduleTime().date(), QDate(2015, 5, 5));
        QVERIFY(stoppedMeanwhile);
        QTRY_VERIFY(find<QPushButton>("RunNumSet_Command")->isEnabled());
        QVERIFY(m_window->Time_Timer.isActive());
        QCOMPARE(status(), QStringLiteral("Number of starts preset to 321."));
    }

    // A module that does not answer: Retry sends the clock again from register 0, Cancel ends;
    // the clock timer runs again afterwards.
    void clockFailureAsksRetry()
    {
        m_window->SSTab1()->setCurrentIndex(4);
        m_sim->faults().set(FaultSwitches::Silent);
        int asked = 0;
        ModalAnswerer answer([&asked](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || box->objectName() != QLatin1String("TimeSetFailure"))
                return false;
            ++asked;
            box->button(asked == 1 ? QMessageBox::Retry : QMessageBox::Cancel)->click();
            return true;
        });
        m_sim->clearFrames();
        find<QPushButton>("TimeSet_Command")->click();
        QTRY_COMPARE_WITH_TIMEOUT(asked, 2, 15000);
        int clockWrites = 0;
        for (const QByteArray &request : m_sim->receivedRequests()) {
            if (request.at(1) == 6) {
                QCOMPARE(request.at(3), char(0)); // each attempt stopped at register 0
                ++clockWrites;
            }
        }
        QCOMPARE(clockWrites, 2);
        QVERIFY(m_window->Time_Timer.isActive());
        QVERIFY(find<QPushButton>("TimeSet_Command")->isEnabled());
    }

    // Letters never reach a counter box; leaving a box clamps them all; "Set" presets them.
    void counterBoxes()
    {
        m_window->SSTab1()->setCurrentIndex(4);
        find<QTabWidget>("SSTab11")->setCurrentIndex(1);
        auto *hours = find<QLineEdit>("RunText(0)");
        auto *minutes = find<QLineEdit>("RunText(1)");
        hours->setFocus();
        hours->selectAll();
        QTest::keyClicks(hours, "7a0-000");
        QCOMPARE(hours->text(), QStringLiteral("70000"));
        minutes->setFocus();
        QCOMPARE(hours->text(), QStringLiteral("65535"));
        minutes->selectAll();
        QTest::keyClicks(minutes, "75");
        hours->setFocus();
        QCOMPARE(minutes->text(), QStringLiteral("59"));
        find<QPushButton>("RuntimeSet_Command")->click();
        QTRY_COMPARE(m_sim->state().runHours(), 65535);
        QCOMPARE(m_sim->state().runMinutes(), 59);
        QTRY_COMPARE(text("Run_Label(0)"), QStringLiteral("65535:59:0"));
    }

    // The energy box takes one decimal place, typed or pasted; 1234.5 kWh reaches the module
    // as such, not as 12345.
    void energyBoxTakesTenths()
    {
        m_window->SSTab1()->setCurrentIndex(4);
        find<QTabWidget>("SSTab11")->setCurrentIndex(1);
        auto *energy = find<QLineEdit>("RunText(3)");
        energy->setFocus();
        energy->selectAll();
        QTest::keyClicks(energy, "1234.5.6");
        QCOMPARE(energy->text(), QStringLiteral("1234.5"));
        QGuiApplication::clipboard()->setText(QStringLiteral("99x"));
        energy->selectAll();
        energy->paste();
        QCOMPARE(energy->text(), QStringLiteral("1234.5"));
        find<QLineEdit>("RunText(0)")->setFocus();
        QCOMPARE(energy->text(), QStringLiteral("1234.5"));
        find<QPushButton>("RunEnergySet_Command")->click();
        QTRY_COMPARE(text("Run_Label(2)"), QStringLiteral("1234.5 kWh"));
    }

    // The remote panel shows only while "Remote control enabled" is ticked; its Start button
    // sends coil 0 to the module.
    void remotePanel()
    {
        auto *check = find<QCheckBox>("Control_Check");
        auto *panel = find<QWidget>("Remotecontrol_Box");
        m_window->SSTab1()->setCurrentIndex(2);
        QVERIFY(!check->isChecked());
        QVERIFY(!panel->isVisible());
        check->setChecked(true);
        QVERIFY(panel->isVisible());
        auto *start = find<QPushButton>("ModuleMode_Command(0)");
        QTRY_VERIFY(start->isEnabled());
        start->click();
        QTRY_COMPARE(m_sim->state().remoteCommands(), QVector<int>{0});
        QTRY_VERIFY(m_window->Sample_Timer.isActive());
        QCOMPARE(status(), QStringLiteral("Remote command \"Start\" sent to module 1."));
    }

    void modulePasswordPage()
    {
        m_sim->state().writeConfigRegister(49, 4321);
        m_sim->state().writeConfigRegister(50, 0);
        m_window->SSTab1()->setCurrentIndex(3);
        find<QTabWidget>("SSTab10")->setCurrentIndex(1);
        QTRY_COMPARE(find<QLineEdit>("ModulePass_text(0)")->text(), QStringLiteral("4"));
        QCOMPARE(find<QLineEdit>("ModulePass_text(3)")->text(), QStringLiteral("1"));

        auto *second = find<QLineEdit>("ModulePass_text(1)");
        second->setFocus();
        QTest::keyClick(second, Qt::Key_X, Qt::NoModifier);
        QCOMPARE(second->text(), QStringLiteral("0"));
        QVERIFY(second->hasFocus());
        QTest::keyClick(second, Qt::Key_7);
        QCOMPARE(second->text(), QStringLiteral("7"));
        QVERIFY(find<QLineEdit>("ModulePass_text(2)")->hasFocus());
        // An emptied box counts as 0.
        find<QLineEdit>("ModulePass_text(3)")->clear();
        find<QPushButton>("ModulePassSet_Command")->click();
        QTRY_COMPARE(m_sim->state().modulePassword(), quint16(4720));
        QTRY_COMPARE(status(), QStringLiteral("Module password set."));
        find<QComboBox>("Modulelanguage_Combo")->setCurrentIndex(1);
        find<QPushButton>("ModLanguage_Command")->click();
        QTRY_COMPARE(status(), QStringLiteral("Module language set to English."));
        QCOMPARE(m_sim->state().moduleLanguage(), quint16(1));
    }

    // The page's language list is word 50 of the editors: it starts where they do, shows what
    // a load or a read put there, and a choice made on it goes into the next write or save.
    void moduleLanguageIsTheEditorsWord()
    {
        EditorState &editor = *m_window->context().editor;
        auto *language = find<QComboBox>("Modulelanguage_Combo");
        QCOMPARE(language->currentText(), QStringLiteral("English"));
        RegisterMap map(editor);
        QVector<quint16> words = map.fileWords();
        words[50] = 0;
        QVERIFY(map.decode(words));
        QCOMPARE(language->currentText(), QStringLiteral("Chinese"));
        language->setCurrentIndex(1);
        QCOMPARE(editor.Modulelanguage_Combo->index(), 1);
        QCOMPARE(map.word(50, RegisterMap::Target::Module), quint16(1));
        QCOMPARE(map.fileWords().at(50), quint16(1));

        m_sim->state().writeConfigRegister(50, 0);
        m_window->SSTab1()->setCurrentIndex(3);
        find<QTabWidget>("SSTab10")->setCurrentIndex(1);
        QTRY_COMPARE(language->currentIndex(), 0);
        QCOMPARE(editor.Modulelanguage_Combo->index(), 0);
    }
};

QTEST_MAIN(TstMaintenancePages)
#include "tst_maintenancepages.moc"
