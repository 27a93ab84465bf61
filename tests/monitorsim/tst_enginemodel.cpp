#include "sim/enginemodel.h"
#include "sim/modulestate.h"

#include <QTest>

class TstEngineModel : public QObject
{
    Q_OBJECT

private:
    // Steps the model in tenths of a second until the engine state is `state`; the states
    // passed on the way are collected.
    static bool runUntil(EngineModel &m, int state, double maxSeconds, QList<int> *seen = nullptr)
    {
        for (double t = 0; t < maxSeconds; t += 0.1) {
            m.step(0.1);
            if (seen && (seen->isEmpty() || seen->last() != m.engineState()))
                seen->append(m.engineState());
            if (m.engineState() == state)
                return true;
        }
        return false;
    }

private slots:
    void remoteStartAndStopRunTheSequences()
    {
        ModuleState s;
        EngineModel m(s);
        m.step(0.1);
        QCOMPARE(s.holdingRegister(35), quint16(0));
        QVERIFY(s.coil(60)); // auto mode

        QVERIFY(s.writeCoil(0, 0xFF00) == ModuleState::NoException);
        QList<int> seen;
        QVERIFY(runUntil(m, 9, 120, &seen));
        QCOMPARE(seen, (QList<int>{1, 2, 3, 5, 6, 7, 8, 9}));
        QVERIFY(s.coil(61)); // manual mode after a remote start
        QCOMPARE(s.holdingRegister(34), quint16(1500));
        QCOMPARE(s.holdingRegister(25), quint16(500));
        QCOMPARE(s.starts(), 1);
        QVERIFY(s.coil(73));  // fuel relay
        QVERIFY(!s.coil(72)); // start relay off once running

        QVERIFY(s.writeCoil(1, 0xFF00) == ModuleState::NoException);
        seen.clear();
        QVERIFY(runUntil(m, 0, 120, &seen));
        QCOMPARE(seen, (QList<int>{10, 11, 12, 14, 0}));
        QVERIFY(s.coil(62)); // stop mode
        QCOMPARE(s.holdingRegister(34), quint16(0));
    }

    void timersCountDownInTheirRegisters()
    {
        ModuleState s;
        s.setConfigWord(14, 4); // preheat 4 s
        EngineModel m(s);
        s.writeCoil(0, 0xFF00);
        m.step(0.1);
        QCOMPARE(s.holdingRegister(35), quint16(1));
        QCOMPARE(s.holdingRegister(39), quint16(4));
        m.step(1.0);
        QCOMPARE(s.holdingRegister(39), quint16(3));
    }

    void mainsFailureStartsAndLoadsInAuto()
    {
        ModuleState s;
        EngineModel m(s);
        m.setMainsPresent(false);
        m.step(0.1);
        QCOMPARE(s.holdingRegister(38), quint16(3)); // abnormal, transient timer running
        QVERIFY(s.holdingRegister(42) > 0);
        QVERIFY(runUntil(m, 9, 120));
        for (int i = 0; i < 30 && s.holdingRegister(37) != 1; ++i)
            m.step(0.1);
        QCOMPARE(s.holdingRegister(36), quint16(3));
        QCOMPARE(s.holdingRegister(37), quint16(1)); // ATS1 to generator
        QVERIFY(s.holdingRegister(12) > 0);
        QVERIFY(!s.coil(84));

        m.setMainsPresent(true);
        QVERIFY(runUntil(m, 0, 200));
        QCOMPARE(s.holdingRegister(37), quint16(0));
        QCOMPARE(s.holdingRegister(36), quint16(0));
    }

    void shutdownAlarmStopsTheEngineAndIsLogged()
    {
        ModuleState s;
        EngineModel m(s);
        s.writeCoil(0, 0xFF00);
        QVERIFY(runUntil(m, 9, 120));
        const int events = s.eventCount();
        m.raiseAlarm(5); // high engine temperature shutdown
        m.step(0.1);
        QVERIFY(s.coil(5));
        QVERIFY(s.coil(0));
        QCOMPARE(s.holdingRegister(35), quint16(14));
        QCOMPARE(s.eventCount(), events + 1);
        QCOMPARE(int(s.eventAt(s.eventCount()).code), 1);
        QVERIFY(runUntil(m, 0, 60));
        // The shutdown stays until a stop command, even when its cause has gone.
        m.clearAlarm(5);
        m.step(0.1);
        QVERIFY(s.coil(5));
        s.writeCoil(1, 0xFF00);
        m.step(0.1);
        QVERIFY(!s.coil(5));
        QVERIFY(!s.coil(0));
    }

    void configuredInputsAndOutputs()
    {
        ModuleState s;
        s.setConfigWord(153 + 1, 0x1100);      // input 2: user configured, warning, always active
        s.setConfigWord(204, 0x0010);          // input 2 named "Low oil pressure"
        s.setConfigWord(159 + 2, 72);          // output 3: system in auto mode
        s.setConfigWord(165 + 0, 0x8000 | 72); // LED 1: the same, unlit when true
        EngineModel m(s);
        m.setDigitalInput(2, true);
        m.step(0.1);
        QVERIFY(s.coil(65)); // contact of input 2
        QVERIFY(s.coil(48)); // its warning
        QVERIFY(s.coil(76));
        QVERIFY(!s.coil(80));
        s.writeCoil(4, 0xFF00); // manual
        m.step(0.1);
        QVERIFY(!s.coil(76));
        QVERIFY(s.coil(80));
        m.setDigitalInput(2, false);
        m.step(0.1);
        QVERIFY(!s.coil(48));
    }

    void acSystemShapesTheVoltages()
    {
        ModuleState s;
        s.setConfigWord(47, 2); // single phase, 2 wire
        EngineModel m(s);
        m.step(0.1);
        QVERIFY(s.holdingRegister(6) > 200);
        QCOMPARE(s.holdingRegister(7), quint16(0));
        QCOMPARE(s.holdingRegister(0), quint16(0));
    }
};

QTEST_GUILESS_MAIN(TstEngineModel)
#include "tst_enginemodel.moc"
