/*
 * Builds the re-calibration page as three tabs and runs its reads and writes over the shared link.
 * Time_Timer_Tick reads the clock, the counters and the sender calibration in turn and fills the
 * labels and sliders, skipping any tick while the link is busy. Each write command first pauses
 * the clock timer and disables its own controls, then queues its work with whenFree. When that
 * work ends it calls resumeClockTimer, which queues again behind pending commands before
 * restarting the timer, and then re-enables the controls and reports through the status line, the
 * archive trail or a message box.
 */
#include "recalibratepage.h"

#include "digitbox.h"

#include "access/session.h"
#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "editors/labelformats.h"
#include "history/trailtexts.h"
#include "link/link.h"
#include "link/linkstate.h"
#include "maintenance/clockservice.h"
#include "maintenance/counterservice.h"
#include "maintenance/maintenanceprotocol.h"
#include "maintenance/runcounters.h"
#include "module/moduleclock.h"
#include "ui/widgets/broadcastwrite.h"
#include "ui/widgets/commandregistry.h"
#include "ui/widgets/messagebox.h"
#include "ui/widgets/statusline.h"
#include "ui/widgets/windowarchive.h"

#include <QDateEdit>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// A read-only value label. designText is what it shows until the first successful read, and widest
// is a sample of the longest expected reading, used to size it.
QLabel *reading(const QString &name, const QString &designText, const QString &widest)
{
    auto *l = new QLabel(designText);
    l->setObjectName(name);
    // Plain text, so whatever text the module's reading produces is never taken as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral(
        "background: white; color: #003080; border: 1px solid #a0a0a0; padding: 2px 6px;"));
    // The extra 20 pixels cover the style sheet's 6 px side padding and 1 px borders, with a
    // little to spare.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(widest) + 20);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

QPushButton *button(const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(name);
    return b;
}

QString indexed(const char *name, int i)
{
    // For example, indexed("RunText", 2) gives "RunText(2)". The indexed object names on this page
    // follow this pattern.
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// A page whose frames keep their natural size in the top left corner.
QWidget *column(QWidget *content)
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *h = new QHBoxLayout;
    h->addWidget(content);
    h->addStretch();
    v->addLayout(h);
    v->addStretch();
    return page;
}

// A slider's "Click": the mouse let go of it, or a key moved it.
class SliderClick : public QObject
{
public:
    // Parented to the slider, so the filter is deleted with it.
    SliderClick(QSlider *slider, std::function<void()> onClick)
        : QObject(slider), m_onClick(std::move(onClick))
    {
        slider->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease)
            QTimer::singleShot(0, parent(), m_onClick);
        // The event is never consumed, so the slider still handles its own releases.
        return false;
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

RecalibratePage::RecalibratePage(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_calibration(*context.link)
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab11"));
    m_tabs->addTab(buildDateTime(), tr("Date / Time"));
    m_tabs->addTab(buildEngineRun(), tr("Engine Run"));
    const int transducers = m_tabs->addTab(buildTransducers(), tr("Transducers"));
    // The Transducers widgets are still created, because Time_Timer_Tick and the calibration
    // commands use its sliders and labels.
    m_tabs->setTabVisible(transducers, false); // built, but never shown
    // Not by the keys on the tabs either.
    if (CommandRegistry *commands = m_context.commands)
        commands->addCondition(m_tabs->widget(transducers), nullptr, QString());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);

    // This must come after the addTab calls, since the build functions are what fill these member
    // pointers.
    if (CommandRegistry *commands = m_context.commands) {
        for (QWidget *w : std::initializer_list<QWidget *>{
                 m_timeSet, m_pcTime, m_counterSet[0], m_counterSet[1], m_counterSet[2],
                 m_sliders[0], m_sliders[1], m_sliders[2], m_caliDefault})
            commands->addModuleCommand(w);
    }
}

QWidget *RecalibratePage::buildDateTime()
{
    auto *frame = new QGroupBox(tr("Module clock"));
    auto *grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(12);
    // The labels start with placeholder text until the first successful read. Their widths come
    // from the widest date and time samples.
    m_dateLabel = reading(QStringLiteral("Date_Label"), QStringLiteral("XXXX/XX/XX"),
                          QStringLiteral("2099 - 12 - 31"));
    m_timeLabel = reading(QStringLiteral("Time_Label"), QStringLiteral("XX:XX:XX"),
                          QStringLiteral("23 : 59 : 59"));
    grid->addWidget(new QLabel(tr("Module date")), 0, 0);
    grid->addWidget(m_dateLabel, 0, 1);
    grid->addWidget(new QLabel(tr("Module time")), 1, 0);
    grid->addWidget(m_timeLabel, 1, 1);

    // One snapshot is taken, so both pickers start from the same instant.
    const QDateTime now = QDateTime::currentDateTime();
    m_datePicker = new QDateEdit(now.date());
    m_datePicker->setObjectName(QStringLiteral("Date_DTPicker"));
    m_datePicker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_datePicker->setCalendarPopup(true);
    // Only the new date is limited, to the years the module clock supports. The time picker keeps
    // its full day range.
    m_datePicker->setDateRange(QDate(ModuleClock::FirstYear, 1, 1),
                               QDate(ModuleClock::LastYear, 12, 31));
    m_timePicker = new QTimeEdit(now.time());
    m_timePicker->setObjectName(QStringLiteral("Time_DTPicker"));
    m_timePicker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    grid->addWidget(new QLabel(tr("New date")), 2, 0);
    grid->addWidget(m_datePicker, 2, 1);
    grid->addWidget(new QLabel(tr("New time")), 3, 0);
    grid->addWidget(m_timePicker, 3, 1);

    m_timeSet = button(QStringLiteral("TimeSet_Command"), tr("Set"));
    m_pcTime = button(QStringLiteral("PCTime_Command"), tr("Use PC time"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(m_timeSet);
    buttons->addWidget(m_pcTime);
    buttons->addStretch();
    grid->addLayout(buttons, 4, 0, 1, 2);
    connect(m_timeSet, &QPushButton::clicked, this, &RecalibratePage::TimeSet_Command_Click);
    connect(m_pcTime, &QPushButton::clicked, this, &RecalibratePage::PCTime_Command_Click);
    return column(frame);
}

QWidget *RecalibratePage::buildEngineRun()
{
    auto *frame = new QGroupBox(tr("Engine run counters"));
    auto *grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(8);
    const char *const captions[] = {QT_TR_NOOP("Hours run"), QT_TR_NOOP("Number of starts"),
                                    QT_TR_NOOP("Generator energy")};
    const char *const buttons[] = {"RuntimeSet_Command", "RunNumSet_Command",
                                   "RunEnergySet_Command"};
    const QString widest[] = {QStringLiteral("65535:59:59"), QStringLiteral("65535"),
                              QStringLiteral("2147483647.0 kWh")};
    // Box i is made for RunCounters box i. runTextValue and RunText_LostFocus pass this same array
    // index back to RunCounters, so the order must stay hours, minutes, starts, energy.
    for (int i = 0; i < 4; ++i)
        m_runText[size_t(i)] = new DigitBox(indexed("RunText", i), i);
    for (DigitBox *box : m_runText) {
        // All four boxes get one width, wide enough for ten digits plus room for the frame.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("2147483647")) +
                             16);
        box->spinner()->setObjectName(
            box->objectName().replace(QStringLiteral("RunText"), QStringLiteral("UpDown14")));
        // Leaving any box normalises all four, not just the one left.
        connect(box, &DigitBox::focusLost, this, &RecalibratePage::RunText_LostFocus);
    }
    // Box and spinner side by side, with an optional unit after them.
    const auto entry = [](DigitBox *box, const QString &unit) {
        auto *h = new QHBoxLayout;
        h->setSpacing(0);
        h->addWidget(box);
        h->addWidget(box->spinner());
        if (!unit.isEmpty()) {
            h->addSpacing(4);
            h->addWidget(new QLabel(unit));
        }
        h->addStretch();
        return h;
    };

    grid->addWidget(new QLabel(tr("Reading")), 0, 1);
    // The header spans two columns, because the hours run row holds both the hours and the minutes
    // boxes.
    grid->addWidget(new QLabel(tr("New value")), 0, 2, 1, 2);
    // There are three counters but four boxes. Row i+1 holds counter i's label, reading and Set
    // button, and the Set button always sits in column 4.
    for (int i = 0; i < 3; ++i) {
        m_runLabels[size_t(i)] = reading(indexed("Run_Label", i), QString(), widest[i]);
        m_counterSet[size_t(i)] = button(QLatin1String(buttons[i]), tr("Set"));
        grid->addWidget(new QLabel(tr(captions[i])), i + 1, 0);
        grid->addWidget(m_runLabels[size_t(i)], i + 1, 1);
        grid->addWidget(m_counterSet[size_t(i)], i + 1, 4);
    }
    grid->addLayout(entry(m_runText[0], tr("Hrs")), 1, 2);
    grid->addLayout(entry(m_runText[1], tr("Mins")), 1, 3);
    grid->addLayout(entry(m_runText[2], QString()), 2, 2);
    grid->addLayout(entry(m_runText[3], tr("kWh")), 3, 2);
    connect(m_counterSet[0], &QPushButton::clicked, this,
            &RecalibratePage::RuntimeSet_Command_Click);
    connect(m_counterSet[1], &QPushButton::clicked, this,
            &RecalibratePage::RunNumSet_Command_Click);
    connect(m_counterSet[2], &QPushButton::clicked, this,
            &RecalibratePage::RunEnergySet_Command_Click);
    return column(frame);
}

QWidget *RecalibratePage::buildTransducers()
{
    auto *frame = new QGroupBox(tr("Sender calibration"));
    auto *grid = new QGridLayout(frame);
    const char *const captions[] = {QT_TR_NOOP("Coolant temperature"), QT_TR_NOOP("Oil pressure"),
                                    QT_TR_NOOP("Fuel level")};
    const char *const sliders[] = {"Temp_Slider", "Oil_Slider", "Fuel_Slider"};
    const char *const labels[] = {"CaliTemp_Label", "CaliOil_Label", "CaliFuel_Label"};
    for (int s = 0; s < CalibrationService::SenderCount; ++s) {
        auto *slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(QLatin1String(sliders[s]));
        // The slider works in the protocol's raw calibration units and starts on the standard
        // value until a tick reads the module's own.
        slider->setRange(MaintenanceProtocol::CalibrationMinimum,
                         MaintenanceProtocol::CalibrationMaximum);
        slider->setValue(MaintenanceProtocol::CalibrationStandard);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(50);
        slider->setMinimumWidth(240);
        // The write is tied to release rather than valueChanged, so dragging sends one write for
        // the final position instead of one per step. A key press sends one per key release.
        new SliderClick(slider, [this, s] { Slider_Click(CalibrationService::Sender(s)); });
        m_sliders[size_t(s)] = slider;
        // The English form starts the coolant reading at zero, in both units.
        const bool english = !(m_context.session && m_context.session->chinese());
        m_readings[size_t(s)] = reading(QLatin1String(labels[s]),
                                        s == 0 && english ? LabelFormats::celsius(0) : QString(),
                                        QStringLiteral("2.55 Bar     370.0PSI     2550KPa"));
        grid->addWidget(new QLabel(tr(captions[s])), s, 0);
        grid->addWidget(new QLabel(QStringLiteral("-")), s, 1);
        grid->addWidget(slider, s, 2);
        grid->addWidget(new QLabel(QStringLiteral("+")), s, 3);
        grid->addWidget(m_readings[size_t(s)], s, 4);
    }
    m_caliDefault =
        button(QStringLiteral("CaliDefault_Command"), tr("Restore default calibration"));
    // Row 3 is the row after the three senders.
    grid->addWidget(m_caliDefault, 3, 0, 1, 3, Qt::AlignLeft);
    connect(m_caliDefault, &QPushButton::clicked, this,
            &RecalibratePage::CaliDefault_Command_Click);
    return column(frame);
}

void RecalibratePage::Time_Timer_Tick()
{
    // The reads wait in local event loops; a tick that comes meanwhile is skipped, and so is
    // one that a tab change let through while a command waits for the line or uses it.
    Link &link = *m_context.link;
    // Any tick that finds the link busy is skipped as a whole. Nothing is read on it, and the next
    // tick tries again.
    if (!link.isIdle())
        return;
    // The address is taken once, so all three reads in a tick ask the same module.
    const quint8 slave = m_context.address->current();

    ClockService::Reading clock;
    // Each part updates its widgets only if its read succeeded. A failed read leaves the previous
    // values on show.
    if (ClockService(link).read(slave, &clock, true)) {
        m_dateLabel->setText(clock.date);
        m_timeLabel->setText(clock.time);
    }
    CounterService::Reading counters;
    if (CounterService(link).read(slave, &counters, true)) {
        m_runLabels[0]->setText(counters.hoursRun);
        m_runLabels[1]->setText(counters.starts);
        m_runLabels[2]->setText(counters.energy);
    }
    const CalibrationService::Tick cal = m_calibration.tick(slave, true);
    for (int s = 0; s < CalibrationService::SenderCount; ++s) {
        if (cal.valuesRead) {
            // The module's value is set with valueChanged blocked, so reading it back does not
            // look like a user change to anything listening on the slider.
            const QSignalBlocker block(m_sliders[size_t(s)]);
            m_sliders[size_t(s)]->setValue(cal.values[size_t(s)]);
        }
        if (cal.readingsRead) {
            m_readings[size_t(s)]->setText(cal.readings[size_t(s)].text);
            // A slider disabled here also turns away clicks, because Slider_Click returns early
            // for a disabled slider.
            m_sliders[size_t(s)]->setEnabled(cal.readings[size_t(s)].sliderEnabled);
        }
    }
}

void RecalibratePage::pauseClockTimer()
{
    // A null check is needed because the timer arrives later through setTimeTimer and may never be
    // set.
    if (m_timeTimer)
        m_timeTimer->stop();
}

void RecalibratePage::resumeClockTimer()
{
    // Queued behind every command still waiting for the line: the clock starts again after the
    // last one.
    m_context.link->whenFree(this, "resume the clock", [this] {
        // As the window runs it: while this tab is shown and the module answers.
        const auto *tabs = qobject_cast<const QStackedWidget *>(parentWidget());
        // If the page's parent is not a QStackedWidget, shown is false and the timer stays
        // stopped.
        const bool shown = tabs && tabs->currentWidget() == this;
        // With no link state known, the module is taken to answer.
        const bool answers = !(m_context.linkState && m_context.linkState->ComErr_Flag);
        if (m_timeTimer && shown && answers)
            m_timeTimer->start();
    });
}

void RecalibratePage::TimeSet_Command_Click()
{
    setClock(false);
}

void RecalibratePage::PCTime_Command_Click()
{
    setClock(true);
}

void RecalibratePage::setClock(bool fromPc)
{
    pauseClockTimer();
    // Both clock buttons stay disabled from the click until the queued write has run, so only one
    // clock write is pending at a time.
    m_timeSet->setEnabled(false);
    m_pcTime->setEnabled(false);
    m_context.link->whenFree(this, nullptr, [this, fromPc] {
        // Each Retry loops inside the same queued call, so a retried write keeps the line and
        // nothing queued behind it runs in between.
        for (;;) {
            ClockService clock(*m_context.link);
            const quint8 slave = m_context.address->current();
            bool ok;
            QDateTime moment;
            if (fromPc) {
                const QDateTime now = QDateTime::currentDateTime();
                // With fromPc, the pickers are moved to the PC time first, so the status line
                // below reports the value being written.
                m_datePicker->setDate(now.date());
                m_timePicker->setTime(now.time());
                // moment holds what the callback last returned inside setFrom, so the trail
                // records that instant, not the earlier picker value.
                ok = clock.setFrom(slave, [&moment] {
                    moment = QDateTime::currentDateTime();
                    return moment;
                });
            } else {
                moment = QDateTime(m_datePicker->date(), m_timePicker->time());
                ok = clock.set(slave, m_datePicker->date(), m_timePicker->time());
            }
            // The timer and buttons come back before the outcome is reported. On Retry they are
            // paused and disabled again at the bottom of the loop.
            resumeClockTimer();
            m_timeSet->setEnabled(true);
            m_pcTime->setEnabled(true);
            if (ok) {
                // The status line shows the pickers, and the trail shows moment. With fromPc these
                // can differ by the time that passed between the two readings of the clock.
                StatusLine::show(this, tr("Module clock set to %1 %2.")
                                           .arg(m_datePicker->date().toString(Qt::ISODate),
                                                m_timePicker->time().toString(Qt::ISODate)));
                if (m_context.archive)
                    m_context.archive->recordTrail(this, TrailTexts::clockSet(moment, fromPc));
                return;
            }
            StatusLine::show(this, tr("The module clock was not set."));
            // Any answer but Retry, including closing the box, ends the attempt with the clock not
            // set.
            if (MessageBoxes::show(this, QMessageBox::Information, tr("Error"),
                                   tr("Time setting failure! Please try again!    "),
                                   QMessageBox::Retry | QMessageBox::Cancel,
                                   QStringLiteral("TimeSetFailure")) != QMessageBox::Retry)
                return;
            // A port lost with its adapter is opened again once it is back.
            if (m_context.ports)
                m_context.ports->OpenComPort();
            pauseClockTimer();
            m_timeSet->setEnabled(false);
            m_pcTime->setEnabled(false);
        }
    });
}

void RecalibratePage::presetCounters(const std::function<CounterService::Result()> &preset,
                                     const QString &done, const QString &trail)
{
    // When refused, the method returns before anything is paused or disabled, so no state needs
    // restoring.
    if (BroadcastWrite::refused(this, m_context))
        return;
    pauseClockTimer();
    // All three Set buttons are disabled, not just the one clicked, so only one preset can be
    // queued at a time.
    for (QPushButton *b : m_counterSet)
        b->setEnabled(false);
    // preset, done and trail are captured by value, because the lambda runs after this call has
    // returned.
    m_context.link->whenFree(this, nullptr, [this, preset, done, trail] {
        const CounterService::Result result = preset();
        resumeClockTimer();
        for (QPushButton *b : m_counterSet)
            b->setEnabled(true);
        StatusLine::show(this, result.ok()
                                   ? done
                                   : BroadcastWrite::failureText(
                                         m_context, CounterService::failureMessage(result)));
        if (result.ok() && m_context.archive)
            m_context.archive->recordTrail(this, trail);
        // A preset the module did not take must not pass for done.
        if (!result.ok()) {
            MessageBoxes::show(this, QMessageBox::Information, tr("Error"),
                               CounterService::failureMessage(result), QMessageBox::Ok,
                               QStringLiteral("CounterSetFailure"));
        }
    });
}

qint64 RecalibratePage::runTextValue(int box) const
{
    // box indexes both m_runText and RunCounters, and must be one of the four box numbers.
    return RunCounters::sentValue(box, m_runText[size_t(box)]->text());
}

void RecalibratePage::RuntimeSet_Command_Click()
{
    // Values are taken at the click, so edits made while the preset waits for the line do not
    // change it. For example, hours 12 and minutes 5 give the status "Hours run preset to
    // 12:5:0.", with no zero padding.
    const qint64 hours = runTextValue(RunCounters::Hours);
    const qint64 minutes = runTextValue(RunCounters::Minutes);
    presetCounters(
        [this, hours, minutes] {
            return CounterService(*m_context.link).presetRunTime(hours, minutes);
        },
        tr("Hours run preset to %1:%2:0.").arg(hours).arg(minutes),
        TrailTexts::runTimePreset(hours, minutes));
}

void RecalibratePage::RunNumSet_Command_Click()
{
    const qint64 starts = runTextValue(RunCounters::Starts);
    presetCounters([this, starts] { return CounterService(*m_context.link).presetStarts(starts); },
                   tr("Number of starts preset to %1.").arg(starts),
                   TrailTexts::startsPreset(starts));
}

void RecalibratePage::RunEnergySet_Command_Click()
{
    const qint64 tenths = runTextValue(RunCounters::Energy);
    // The energy box is sent in tenths. For example, 1234 tenths is shown and archived as "123.4".
    const QString energy = QString::number(double(tenths) / 10.0, 'f', 1);
    presetCounters([this, tenths] { return CounterService(*m_context.link).presetEnergy(tenths); },
                   tr("Generator energy preset to %1 kWh.").arg(energy),
                   TrailTexts::energyPreset(energy));
}

void RecalibratePage::RunText_LostFocus()
{
    for (int i = 0; i < RunCounters::BoxCount; ++i) {
        DigitBox *box = m_runText[size_t(i)];
        const QString shown = RunCounters::normalised(i, box->text());
        // The text is rewritten only when normalising changed it, since setText would otherwise
        // clear the box's undo history for nothing.
        if (box->text() != shown)
            box->setText(shown);
        // The spinner follows every box, including boxes whose text did not change.
        box->syncSpinner();
    }
}

void RecalibratePage::setSlidersEnabled(bool enabled)
{
    for (QSlider *s : m_sliders)
        s->setEnabled(enabled);
}

void RecalibratePage::Slider_Click(CalibrationService::Sender sender)
{
    QSlider *slider = m_sliders[size_t(sender)];
    // A slider the last tick disabled, or one disabled while a write is pending, sends nothing.
    if (!slider->isEnabled())
        return;
    // All sliders are locked, not just this one, until the queued write finishes.
    setSlidersEnabled(false);
    pauseClockTimer();
    m_context.link->whenFree(this, nullptr, [this, sender, slider] {
        // Silent either way: the next tick shows what the module holds.
        m_calibration.writeValue(sender, quint16(slider->value()));
        resumeClockTimer();
        setSlidersEnabled(true);
    });
}

void RecalibratePage::CaliDefault_Command_Click()
{
    if (BroadcastWrite::refused(this, m_context))
        return;
    setSlidersEnabled(false);
    pauseClockTimer();
    m_caliDefault->setEnabled(false);
    m_context.link->whenFree(this, nullptr, [this] {
        // The sliders jump to the standard value before the restore runs, with signals blocked.
        // The next tick shows what the module actually holds.
        for (QSlider *s : m_sliders) {
            const QSignalBlocker block(s);
            s->setValue(MaintenanceProtocol::CalibrationStandard);
        }
        const bool restored = m_calibration.restoreDefaults();
        StatusLine::show(
            this, restored ? tr("Default calibration restored.")
                           : BroadcastWrite::failureText(
                                 m_context, tr("The default calibration was not fully restored.")));
        if (restored && m_context.archive)
            m_context.archive->recordTrail(this, TrailTexts::calibrationRestored());
        resumeClockTimer();
        setSlidersEnabled(true);
        m_caliDefault->setEnabled(true);
    });
}
