// Seeded walks over the editors at each access level, with what must hold after every step
// (editorwalk.h). The run is bounded by its number of steps. A failure prints the seed and the
// shortest sequence found that still fails; VRN_WALK_SEED=N (with VRN_WALK_STEPS=M) replays
// one walk.

#include "editorwalk.h"

#include "editors/editorstate.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Steps each access level is walked for, in walks of WalkLength steps.
constexpr int StepBudget = 1200;
constexpr int WalkLength = 150;
constexpr int ShrinkReplays = 400;

} // namespace

class TstEditorWalk : public QObject
{
    Q_OBJECT
private slots:
    void walksKeepTheInvariants_data();
    void walksKeepTheInvariants();
    void shrunkSequenceIsMinimal();
};

void TstEditorWalk::walksKeepTheInvariants_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("Operator") << 1;
    QTest::newRow("Technician") << 2;
    QTest::newRow("Engineer") << 3;
    QTest::newRow("Superuser") << 4;
}

void TstEditorWalk::walksKeepTheInvariants()
{
    QFETCH(int, level);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVector<quint32> seeds;
    int length = WalkLength;
    if (qEnvironmentVariableIsSet("VRN_WALK_SEED")) {
        seeds << quint32(qEnvironmentVariableIntValue("VRN_WALK_SEED"));
        if (qEnvironmentVariableIsSet("VRN_WALK_STEPS"))
            length = qEnvironmentVariableIntValue("VRN_WALK_STEPS");
    } else {
        for (int i = 0; i < StepBudget / WalkLength; ++i)
            seeds << quint32(level * 1000 + i);
    }
    const EditorWalk walk(level, dir.path());
    int stepsRun = 0;
    QElapsedTimer clock;
    clock.start();
    for (const quint32 seed : seeds) {
        const QVector<WalkStep> steps = EditorWalk::fromSeed(seed, length);
        const WalkOutcome outcome = walk.run(steps);
        stepsRun += outcome.stepsRun;
        if (outcome.failedStep < 0)
            continue;
        const qint64 foundMs = clock.elapsed();
        int replays = 0;
        const WalkOutcome shrunk = walk.run(walk.shrink(steps, ShrinkReplays, &replays));
        QFAIL(qPrintable(QStringLiteral("seed %1 at access level %2: \"%3\" broken after step %4 "
                                        "of the walk (%5 steps run in all, %6 ms); shrunk in %7 "
                                        "replays (%8 ms) to %9 steps:\n%10")
                             .arg(seed)
                             .arg(level)
                             .arg(outcome.check)
                             .arg(outcome.failedStep + 1)
                             .arg(stepsRun)
                             .arg(foundMs)
                             .arg(replays)
                             .arg(clock.elapsed() - foundMs)
                             .arg(shrunk.log.size())
                             .arg(EditorWalk::report(shrunk))));
    }
    qInfo("%d steps run in %lld ms", stepsRun, qint64(clock.elapsed()));
}

// A check planted here (the scheduler never switched on) is found, and its shrunk sequence
// still fails it while no single step can be left out.
void TstEditorWalk::shrunkSequenceIsMinimal()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    EditorWalk walk(4, dir.path());
    const QString planted = QStringLiteral("the scheduler is on");
    walk.setExtraCheck([planted](const EditorState &s) {
        return s.box(ProtectionBox::ExerciseScheduler)->isChecked() ? planted : QString();
    });
    QVector<WalkStep> failing;
    for (quint32 seed = 1; seed <= 20 && failing.isEmpty(); ++seed) {
        const QVector<WalkStep> steps = EditorWalk::fromSeed(seed, 200);
        if (walk.run(steps).failedStep >= 0)
            failing = steps;
    }
    QVERIFY2(!failing.isEmpty(), "no walk switched the scheduler on");

    const QVector<WalkStep> shrunk = walk.shrink(failing, ShrinkReplays);
    const WalkOutcome outcome = walk.run(shrunk);
    QCOMPARE(outcome.failedStep, int(shrunk.size()) - 1);
    QCOMPARE(outcome.detail, planted);
    QVERIFY(shrunk.size() < failing.size());
    for (int i = 0; i < shrunk.size(); ++i) {
        QVector<WalkStep> fewer = shrunk;
        fewer.remove(i);
        const WalkOutcome o = walk.run(fewer);
        QVERIFY2(
            o.failedStep < 0 || o.detail != planted,
            qPrintable(
                QStringLiteral("step %1 can go:\n%2").arg(i + 1).arg(EditorWalk::report(outcome))));
    }
}

QTEST_GUILESS_MAIN(TstEditorWalk)
#include "tst_editorwalk.moc"
