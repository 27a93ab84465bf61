/*
 * Serves two masks through one dialog class, chosen by Kind: the alarm events and the status
 * details. There is one check box per used bit. The boxes are laid out in columns of 14 rows for
 * alarms or 11 for details, start from the current mask's selection, and turn red when checked.
 * Default and All Select only change the boxes. pressOk alone writes the EditorState mask, and
 * after Default on the details it starts from the default mask, so that mask's other bits are
 * written too.
 */
#include "smssetdialog.h"

#include "editors/editorstate.h"
#include "editors/smsmasks.h"
#include "ui/widgets/modaldialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SmsSetDialog::SmsSetDialog(EditorState &state, Kind kind, QWidget *parent)
    : QDialog(parent), m_state(state), m_kind(kind)
{
    const bool alarm = kind == Kind::Alarm;
    setObjectName(alarm ? QStringLiteral("SMSAlarmSet") : QStringLiteral("SMSDetailSet"));
    setWindowTitle(alarm ? tr("SMS Alarm Set") : tr("SMS Detai lSet"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto *frame =
        new QGroupBox(alarm ? tr("Option", "SMS alarm frame") : tr("Option", "SMS detail frame"));
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    const int count = alarm ? Sms::EventCount : Sms::DetailCount;
    const int rows = alarm ? 14 : 11;
    for (int i = 0; i < count; ++i) {
        auto *box = new QCheckBox(alarm ? Sms::eventText(i) : Sms::detailText(i));
        box->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        connect(box, &QCheckBox::toggled, this, [box] { colour(box); });
        // Boxes fill one column before starting the next. Alarm box 20, with 14 rows, goes to row
        // 6 of column 1.
        grid->addWidget(box, i % rows, i / rows);
        m_boxes << box;
    }
    // The Tag property holds the last box index, the same value lastIndex returns.
    setProperty("Tag", QString::number(count - 1));

    auto *defaults = new QPushButton(tr("Default"));
    defaults->setObjectName(QStringLiteral("Command1(0)"));
    auto *all = new QPushButton(tr("All Select"));
    all->setObjectName(QStringLiteral("Command1(1)"));
    auto *ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("OKButton"));
    auto *cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(defaults, &QPushButton::clicked, this, &SmsSetDialog::pressDefault);
    connect(all, &QPushButton::clicked, this, &SmsSetDialog::pressAllSelect);
    connect(ok, &QPushButton::clicked, this, &SmsSetDialog::pressOk);
    // Cancel only rejects the dialog, so the boxes' state is discarded and no mask changes.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ok->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addWidget(all);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    // The dialog stays at the size its layout needs.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setChecked(alarm ? m_state.SmsAlarmMask.selection(count)
                     : m_state.SmsDetailMask.selection(count));
}

bool SmsSetDialog::run(EditorState &state, Kind kind, QWidget *mainWindow)
{
    // Without a parent, so the dialog stays usable while the main window is disabled.
    SmsSetDialog dialog(state, kind);
    // Returns true only when the dialog ended as Accepted, which pressOk does through accept().
    return execOverMainWindow(dialog, mainWindow) == QDialog::Accepted;
}

QList<bool> SmsSetDialog::checked() const
{
    QList<bool> list;
    for (QCheckBox *box : m_boxes)
        list << box->isChecked();
    return list;
}

void SmsSetDialog::setChecked(const QList<bool> &checked)
{
    for (int i = 0; i < m_boxes.size(); ++i) {
        // value(i) gives false past the end of the list, so a shorter list leaves the remaining
        // boxes unchecked. colour is called here as well, because setChecked with an unchanged
        // state emits no toggled.
        m_boxes[i]->setChecked(checked.value(i));
        colour(m_boxes[i]);
    }
}

void SmsSetDialog::colour(QCheckBox *box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, box->isChecked() ? checkedColour() : QColor(Qt::black));
    box->setPalette(palette);
}

void SmsSetDialog::pressDefault()
{
    // The default alarm selection is every event; the detail defaults show their boxes and
    // take effect with OK, like every other change here: the whole default mask then, its
    // unused bits included.
    if (m_kind == Kind::Alarm) {
        pressAllSelect();
    } else {
        setChecked(Sms::DefaultDetailMask.selection(Sms::DetailCount));
        // The flag stays set for the rest of the dialog's life, even if All Select is pressed
        // afterwards.
        m_detailDefaultChosen = true;
    }
}

void SmsSetDialog::pressAllSelect()
{
    setChecked(QList<bool>(m_boxes.size(), true));
}

void SmsSetDialog::pressOk()
{
    if (m_kind == Kind::Alarm) {
        m_state.SmsAlarmMask.setSelection(checked());
    } else {
        // The detail mask is edited as a copy and assigned back whole. Its base is the default
        // mask when Default was pressed, so its unused bits come from there.
        Sms::DetailMask mask =
            m_detailDefaultChosen ? Sms::DefaultDetailMask : m_state.SmsDetailMask;
        mask.setSelection(checked());
        m_state.SmsDetailMask = mask;
    }
    accept();
}
