// Clock, counters, calibration, remote commands and module settings against the simulated
// module over a pseudo-terminal.

#include "link/link.h"
#include "link/qtserialport.h"
#include "link/retryprompt.h"
#include "maintenance/calibrationservice.h"
#include "maintenance/clockservice.h"
#include "maintenance/counterservice.h"
#include "maintenance/modulesettings.h"
#include "maintenance/remotecommand.h"
#include "sim/enginemodel.h"
#include "sim/modulesimulator.h"

#include <QTest>

#include <memory>

namespace {

// A retry prompt that always declines and counts how often it was asked, so a test can tell
// whether a failed write reached the prompt.
class GiveUp : public RetryPrompt
{
public:
    bool retryWrite() override
    {
        ++asked;
        return false;
    }
    int asked = 0;
};

// The fixed UTC instant that the simulator's host clock returns in every test.
const QDateTime pinnedHost(QDate(2026, 6, 1), QTime(8, 0, 0), Qt::UTC);

} // namespace

class TestMaintenanceSim : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The pseudo-terminal must be open before the serial port can open its name; the link then
        // holds both the port and the prompt by pointer.
        m_sim = std::make_unique<ModuleSimulator>();
        QVERIFY(m_sim->openPseudoTerminal());
        m_sim->state().setHostClock([] { return pinnedHost; }); // the module clock stands still
        m_port = std::make_unique<QtSerialPort>();
        QCOMPARE(m_port->open(m_sim->portName()), Transport::OpenResult::Opened);
        m_link = std::make_unique<Link>(m_port.get());
        m_link->setRetryPrompt(&m_prompt);
        // The prompt is a member shared by every test function, so its count is reset for each
        // one.
        m_prompt.asked = 0;
    }
    void cleanup()
    {
        // Torn down in reverse order: the link goes before the port it points to, and the port
        // before the terminal it is connected to.
        m_link.reset();
        m_port.reset();
        m_sim.reset();
    }

    void clockRoundTrip()
    {
        m_sim->setAddress(5);
        ClockService clock(*m_link);
        QVERIFY(clock.set(5, QDate(2009, 3, 27), QTime(14, 5, 9)));
        ClockService::Reading r;
        QVERIFY(clock.read(5, &r));
        // Readings come back with spaced separators. 27 March 2009 is a Friday, stored as weekday
        // 5 with Sunday as 0.
        QCOMPARE(r.date, QStringLiteral("2009 - 03 - 27"));
        QCOMPARE(r.time, QStringLiteral("14 : 05 : 09"));
        QCOMPARE(m_sim->state().dayOfWeek(), 5);

        const QDateTime pc(QDate(2031, 12, 7), QTime(6, 7, 8)); // a Sunday
        // setFrom takes the time from the given callable instead of the host clock, so the written
        // value is known exactly.
        QVERIFY(clock.setFrom(5, [pc] { return pc; }));
        QVERIFY(clock.read(5, &r));
        QCOMPARE(r.date, QStringLiteral("2031 - 12 - 07"));
        QCOMPARE(r.time, QStringLiteral("06 : 07 : 08"));
        QCOMPARE(m_sim->state().dayOfWeek(), 0);
        QVERIFY(!clock.read(6, &r)); // nobody at another address
    }

    void counterRoundTrip()
    {
        CounterService counters(*m_link);
        QVERIFY(counters.presetRunTime(1234, 5).ok());
        QVERIFY(counters.presetStarts(77).ok());
        QVERIFY(counters.presetEnergy(12345).ok());
        CounterService::Reading r;
        QVERIFY(counters.read(1, &r));
        // 12345 tenths read back as 1234.5 kWh, and the run time shows as unpadded colon-separated
        // fields.
        QCOMPARE(r.hoursRun, QStringLiteral("1234:5:0"));
        QCOMPARE(r.starts, QStringLiteral("77"));
        QCOMPARE(r.energy, QStringLiteral("1234.5 kWh"));
    }

    // The module refuses 75 minutes: the preset stops there and says which register failed.
    void refusedPresetIsReported()
    {
        CounterService counters(*m_link);
        QVERIFY(counters.presetRunTime(10, 0).ok());
        // The module refuses 75 minutes at register 272. The hours are written after it, so they
        // stay at the 10 set before.
        const CounterService::Result r = counters.presetRunTime(99, 75);
        QCOMPARE(r.failedRegister, 272);
        QCOMPARE(m_sim->state().runHours(), 10); // the hours were not written after it
    }

    void counterAdvancesWhileRunning()
    {
        EngineModel engine(m_sim->state());
        // Starting from 1:59:30, the 120 engine steps after the remote start must carry the hour
        // field to 2, and the one start must be counted.
        m_sim->state().setRunTime(1, 59, 30);
        m_sim->state().writeCoil(0, 0xFF00); // remote start
        for (int i = 0; i < 120; ++i)
            engine.step(1.0);
        CounterService::Reading r;
        QVERIFY(CounterService(*m_link).read(1, &r));
        QVERIFY2(r.hoursRun.startsWith(QStringLiteral("2:")), qPrintable(r.hoursRun));
        QCOMPARE(r.starts, QStringLiteral("1"));
    }

    void calibration()
    {
        EngineModel engine(m_sim->state());
        engine.step(1.0);
        CalibrationService cal(*m_link);
        QVERIFY(cal.writeValue(CalibrationService::Temperature, 1200));
        QVERIFY(cal.writeValue(CalibrationService::OilPressure, 950));
        QVERIFY(!cal.writeValue(CalibrationService::FuelLevel, 700)); // out of the module's range
        engine.step(0.1);
        // A tick reads both the raw values and the formatted readings, and its flags report
        // whether each read succeeded.
        CalibrationService::Tick t = cal.tick(1);
        QVERIFY(t.valuesRead);
        QCOMPARE(t.values[0], quint16(1200));
        QCOMPARE(t.values[1], quint16(950));
        // The refused fuel write left that value at 1000.
        QCOMPARE(t.values[2], quint16(1000));
        QVERIFY(t.readingsRead);
        // The factory senders are analogue: the coolant at rest (25 °C) reads 20 % high.
        QCOMPARE(t.readings[0].text.left(5), QStringLiteral("30°C "));
        QVERIFY(t.readings[0].sliderEnabled);

        // Restoring the defaults needs no retry, so the prompt stays unasked, and the last three
        // requests the simulator received are its writes.
        QVERIFY(cal.restoreDefaults());
        QCOMPARE(m_prompt.asked, 0);
        const QList<QByteArray> writes =
            m_sim->receivedRequests().mid(m_sim->receivedRequests().size() - 3);
        // Byte 3 is the register's low byte, hence 267 & 0xFF. The defaults go to 265, 263 and
        // 267, in that order.
        QCOMPARE(quint8(writes.at(0).at(3)), quint8(265));
        QCOMPARE(quint8(writes.at(1).at(3)), quint8(263));
        QCOMPARE(quint8(writes.at(2).at(3)), quint8(267 & 0xFF));
        t = cal.tick(1);
        QCOMPARE(t.values, (std::array<quint16, 3>{1000, 1000, 1000}));
    }

    void remoteCommandReachesModule()
    {
        QVERIFY(RemoteCommand(*m_link).send(1, 7));
        // The simulator records each coil command it received.
        QCOMPARE(m_sim->state().remoteCommands(), QVector<int>{7});
    }

    void passwordAndLanguage()
    {
        ModuleSettings settings(*m_link);
        QVERIFY(settings.setPassword(42));
        // Chinese is stored as language value 0, as the read below shows.
        QVERIFY(settings.setLanguage(ModuleSettings::Chinese));
        QCOMPARE(settings.readPassword(1), 42);
        QCOMPARE(settings.readLanguage(1), 0);
        // 10000 needs a fifth digit. The module's refusal reaches the GiveUp prompt once, which
        // declines, so the stored password stays 42.
        QVERIFY(!settings.setPassword(10000)); // refused by the module: the prompt was asked
        QCOMPARE(m_prompt.asked, 1);
        QCOMPARE(settings.readPassword(1), 42);
    }

private:
    std::unique_ptr<ModuleSimulator> m_sim;
    std::unique_ptr<QtSerialPort> m_port;
    std::unique_ptr<Link> m_link;
    GiveUp m_prompt;
};

// Runs without a GUI application; the moc include supplies the meta-object code for the Q_OBJECT
// class defined in this file.
QTEST_GUILESS_MAIN(TestMaintenanceSim)
#include "tst_maintenancesim.moc"
