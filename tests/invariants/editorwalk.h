#pragma once

// Model-based walks over the configuration editor: sequences of what a user and the tool do
// to the editors, each followed by a check of what must always hold. Shared by the bounded
// run of the test suite and the fuzz target for long runs.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class EditorState;

// One thing done to the editors. The numbers pick the control and the value among those the
// user can reach when the step runs, so a step keeps a meaning once steps before it are gone.
struct WalkStep
{
    enum Kind : quint8 {
        MoveBar,     // drag a scroll bar
        TypeNumber,  // type into a number box and leave it
        TypeTime,    // type into an "hh:mm" box (what its mask lets through) and leave it
        TypeText,    // a telephone number, the description or the night-time clock
        SpinNumber,  // one click on a number box's spinner
        SpinTime,    // one click on a time box's spinner, on the hours or the minutes
        Click,       // a check box or an option button
        Choose,      // a list entry
        LoadFile,    // load a file the tool saved earlier in the walk
        DecodeImage, // decode a read image: a configuration seen earlier, one word changed
        KindCount
    };
    Kind kind = MoveBar;
    quint16 pick = 0;
    quint16 value = 0;
};

struct WalkOutcome
{
    int failedStep = -1; // the step after which a check failed; -1 when all held
    QString check;       // the name of the check that failed
    QString detail;
    QStringList log;    // the steps run, one line each, as the user would tell them
    int stepsRun = 0;   // steps that found something to act on
    int stepsTried = 0; // steps taken from the sequence
};

class EditorWalk
{
public:
    // An extra check after every step: an empty answer means it holds.
    using Check = std::function<QString(const EditorState &)>;

    // access level 1 (Operator) to 4 (Superuser); folder: an empty folder for the files.
    EditorWalk(int accessLevel, const QString &folder);

    void setExtraCheck(Check check) { m_extra = std::move(check); }

    static QVector<WalkStep> fromSeed(quint32 seed, int count);
    // Five bytes a step (kind, pick, value); what is left over is ignored.
    static QVector<WalkStep> fromBytes(const QByteArray &bytes);

    // Runs the steps on freshly started editors, checking after each; stops at the first
    // failure.
    WalkOutcome run(const QVector<WalkStep> &steps) const;

    // A shorter sequence that fails the same check: steps are dropped while it still fails,
    // within `replayBudget` replays.
    QVector<WalkStep> shrink(const QVector<WalkStep> &failing, int replayBudget,
                             int *replays = nullptr) const;

    // The failure as printed: the steps of the shrunk sequence and the check that failed.
    static QString report(const WalkOutcome &outcome);

private:
    int m_accessLevel;
    QString m_folder;
    Check m_extra;
};
