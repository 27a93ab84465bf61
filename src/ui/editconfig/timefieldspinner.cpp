#include "timefieldspinner.h"

#include "controls/controls.h"
#include "ui/widgets/controlbinder.h"

#include <QLineEdit>
#include <QMouseEvent>

TimeFieldSpinner::TimeFieldSpinner(QLineEdit *edit, TextBox *box, ScrollBar *spinner, int hourLimit,
                                   QWidget *parent)
    : QSpinBox(parent), m_edit(edit), m_box(box), m_hourLimit(hourLimit)
{
    ControlBinder::bindSpinBox(this, spinner);
    setFixedWidth(18);
    setFocusPolicy(Qt::NoFocus);
    m_edit->installEventFilter(this);
}

void TimeFieldSpinner::selectField(bool hours)
{
    m_edit->setSelection(hours ? 0 : 3, 2);
}

bool TimeFieldSpinner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::MouseButtonRelease) {
        // After the colon the minutes, otherwise the hours.
        const bool hours = m_edit->cursorPosition() < 3;
        selectField(hours);
        setValue(m_box->text().mid(hours ? 0 : 3, 2).toInt());
        return true;
    }
    return QSpinBox::eventFilter(watched, event);
}

void TimeFieldSpinner::stepBy(int steps)
{
    if (!m_edit->hasSelectedText())
        selectField(true);
    if (m_edit->selectedText().size() != 2)
        return;
    const bool hours = m_edit->selectionStart() == 0;
    QSpinBox::stepBy(steps);
    const int limit = hours ? m_hourLimit : 60;
    if (steps > 0 && value() >= limit)
        setValue(limit - 1);
    QString text = m_box->text();
    text.replace(hours ? 0 : 3, 2, QStringLiteral("%1").arg(value(), 2, 10, QLatin1Char('0')));
    if (steps < 0 && m_hourLimit == 100 && text == QLatin1String("00:00"))
        text = QStringLiteral("00:01"); // a run lasts at least a minute
    m_box->setText(text);
    selectField(hours);
}
