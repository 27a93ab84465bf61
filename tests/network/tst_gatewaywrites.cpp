// The window's writes to address 0 behind a Modbus TCP gateway that takes unit 0 as a
// broadcast and answers nothing: every page's status line says what that seems to be and what
// to set, as the CLI does; behind a serial device server the failure is told as before.

#include "access/session.h"
#include "app/frmmain.h"
#include "connection/portmanager.h"
#include "editors/editorstate.h"
#include "module/linemodules.h"
#include "sim/modulesimulator.h"
#include "ui/widgets/statusline.h"

#include "modalanswerer.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

#include <memory>

class TstGatewayWrites : public QObject
{
    Q_OBJECT
private slots:
    void silentUnitZeroIsExplained_data();
    void silentUnitZeroIsExplained();
};

void TstGatewayWrites::silentUnitZeroIsExplained_data()
{
    QTest::addColumn<int>("kind"); // TcpLine::Kind
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("failure"); // the page's own words, which stay first
    const int gateway = int(TcpLine::Kind::Gateway);
    QTest::newRow("Config Manager write") << gateway << "Write_Command"
                                          << "The write to module 1 stopped after 0 registers";
    QTest::newRow("counter preset") << gateway << "RunNumSet_Command"
                                    << "Counter setting failure! The module did not take";
    QTest::newRow("default calibration") << gateway << "CaliDefault_Command"
                                         << "The default calibration was not fully restored.";
    QTest::newRow("module password") << gateway << "ModulePassSet_Command"
                                     << "The module password was not set.";
    QTest::newRow("module language") << gateway << "ModLanguage_Command"
                                     << "The module language was not set.";
    QTest::newRow("serial device server") << int(TcpLine::Kind::Raw) << "ModulePassSet_Command"
                                          << "The module password was not set.";
}

void TstGatewayWrites::silentUnitZeroIsExplained()
{
    QFETCH(int, kind);
    QFETCH(QString, button);
    QFETCH(QString, failure);
    ModuleSimulator sim;
    QVERIFY(sim.listen(QHostAddress::LocalHost, 0, TcpLine::Kind(kind)));
    const QString port = sim.listenUrls().value(0);
    // Heard, acted on by nobody, never answered: what such a gateway does with unit 0.
    connect(&sim, &ModuleSimulator::frameLogged, this, [&sim](const SimFrame &f) {
        if (f.direction == SimFrame::Received && quint8(f.bytes.at(0)) == 0)
            sim.faults().set(FaultSwitches::Silent, 1);
    });
    Session session;
    session.AccessLevel = Session::Engineer;
    auto window = std::make_unique<FrmMain>(session);
    window->context().editor->startUp(); // the module language list is the editors'
    window->show();
    // The question before a configuration write, the retry box and the failure boxes.
    ModalAnswerer answerer([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        const bool retryBox = box->button(QMessageBox::Retry) != nullptr;
        QAbstractButton *answer = box->button(retryBox ? QMessageBox::Cancel : QMessageBox::Ok);
        if (!answer)
            return false;
        answer->click();
        return true;
    });
    QVERIFY(window->context().ports->takeTypedEntry(port));
    QVERIFY(window->TypeComErr()); // the module answers at its own address
    auto *command = window->findChild<QPushButton *>(button);
    QVERIFY(command);
    QVERIFY(command->isEnabled());
    sim.clearFrames();
    command->click();
    QTRY_VERIFY_WITH_TIMEOUT(StatusLine::current(window.get()).startsWith(failure), 15000);
    QVERIFY(!sim.receivedRequests().isEmpty());
    QCOMPARE(quint8(sim.receivedRequests().last().at(0)), quint8(0));

    const QString status = StatusLine::current(window.get());
    QString explained = LineModules::broadcastNoAnswerText(port);
    QCOMPARE(explained.isEmpty(), kind != int(TcpLine::Kind::Gateway));
    if (explained.isEmpty()) {
        QVERIFY2(!status.contains(QStringLiteral("broadcast")), qPrintable(status));
        return;
    }
    explained[0] = explained.at(0).toUpper();
    QVERIFY2(status.endsWith(QLatin1Char(' ') + explained), qPrintable(status));
}

QTEST_MAIN(TstGatewayWrites)
#include "tst_gatewaywrites.moc"
