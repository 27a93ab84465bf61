/*
 * Builds the exercise scheduler page as one switched frame. It holds an on-line check box, a
 * weekly or monthly day selection and two time fields. Each time field is a masked line edit
 * followed by a TimeFieldSpinner, both tied to the same text box in the state. When editing
 * finishes, the state is asked to bring the typed time within its limits.
 */
#include "schedulerpage.h"

#include "pagekit.h"
#include "timefieldspinner.h"

#include "editors/editorstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

SchedulerPage::SchedulerPage(EditorState &s, QWidget *parent) : QWidget(parent)
{
    PageKit kit(s);
    auto *page = new QVBoxLayout(this);
    QGridLayout *grid = nullptr;
    QGroupBox *scheduler = kit.switchedFrame(s.box(ProtectionBox::ExerciseScheduler),
                                             tr("     Enable exercise scheduler"), &grid);
    // Row 0 holds the enable switch, so this check box goes in row 1.
    grid->addWidget(
        kit.check(s.box(ProtectionBox::ScheduledRunsOnLine), tr("Scheduled runs are ON-LINE")), 1,
        0, 1, 3);

    // This needs its own grid pointer: passing &grid would send the time rows below into the
    // select frame instead of the scheduler frame.
    QGridLayout *select = nullptr;
    QGroupBox *selectFrame = PageKit::frame(tr("Select"), &select, QStringLiteral("Select_Frame"));
    // Both options become children of the select frame, so choosing weekly clears monthly and
    // choosing monthly clears weekly.
    select->addWidget(kit.option(s.Option1[0], tr("Start weekly")), 0, 0);
    QComboBox *weekly = kit.combo(s.Edit_Day_Combo[0]);
    select->addWidget(weekly, 0, 1, Qt::AlignLeft);
    select->addWidget(kit.option(s.Option1[1], tr("Start monthly")), 1, 0);
    QComboBox *monthly = kit.combo(s.Edit_Day_Combo[1]);
    select->addWidget(monthly, 1, 1, Qt::AlignLeft);
    select->setColumnMinimumWidth(2, 0);
    grid->addWidget(selectFrame, 2, 0, 1, 3);

    const struct
    {
        const char *caption;
        TextBox *box;
        const char *captionName;
    } times[] = {{QT_TR_NOOP("Start time"), s.RichTextBox1, "StartTime_Label"},
                 {QT_TR_NOOP("Run duration"), s.RichTextBox2, "RunDuration_Label"}};
    // Rows 0 to 2 hold the switch, the on-line check box and the select frame.
    int row = 3;
    for (const auto &t : times) {
        grid->addWidget(PageKit::text(tr(t.caption), QLatin1String(t.captionName)), row, 0);
        QLineEdit *edit = kit.line(t.box);
        // The mask accepts two digits, a colon and two digits.
        edit->setInputMask(QStringLiteral("99:99"));
        edit->setMaximumWidth(70);
        // The mask lets "25:70" through: leaving the box puts it within its limits.
        QObject::connect(edit, &QLineEdit::editingFinished, t.box,
                         [state = &s, box = t.box] { state->timeBoxFocusLost(box); });
        auto *holder = new QWidget;
        auto *layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(edit);
        layout->addWidget(new TimeFieldSpinner(edit, s, t.box));
        layout->addStretch();
        // The edit and its spinner share a holder with no spacing, so they stay together in column
        // 1.
        grid->addWidget(holder, row, 1);
        ++row;
    }
    page->addWidget(scheduler);
    page->addStretch();
}
