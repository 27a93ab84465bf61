/*
 * Builds a counter entry box whose validator accepts or rejects each whole proposed text through
 * RunCounters::typeable for its box index. A vertical scroll bar serves as its spinner. Moving the
 * spinner rewrites the text, syncSpinner moves the spinner back to the text's value without
 * echoing it, and focusLost is emitted after the base focus-out handling.
 */
#include "digitbox.h"

#include "maintenance/runcounters.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QValidator>

namespace {

class CounterValidator : public QValidator
{
public:
    CounterValidator(int box, QObject *parent) : QValidator(parent), m_box(box) {}
    State validate(QString &input, int &) const override
    {
        // Only Acceptable or Invalid come back, never Intermediate, so an edit typeable refuses is
        // dropped at once rather than kept half-typed.
        return RunCounters::typeable(m_box, input) ? Acceptable : Invalid;
    }

private:
    int m_box;
};

} // namespace

DigitBox::DigitBox(const QString &name, int box, QWidget *parent)
    : QLineEdit(parent), m_spinner(new QScrollBar(Qt::Vertical))
{
    const qint64 maximum = RunCounters::maximum(box);
    setObjectName(name);
    setValidator(new CounterValidator(box, this));
    setText(QStringLiteral("0"));
    setAlignment(Qt::AlignRight);
    // QScrollBar holds an int range, so a box maximum above 2147483647 is clipped there and the
    // spinner stops at the clip.
    m_spinner->setRange(0, int(qMin<qint64>(maximum, 2147483647)));
    m_spinner->setInvertedAppearance(true); // the upper arrow counts up
    m_spinner->setFixedSize(16, sizeHint().height());
    connect(m_spinner, &QScrollBar::valueChanged, this,
            [this](int v) { setText(QString::number(v)); });
}

void DigitBox::syncSpinner()
{
    // With valueChanged blocked, the clamped integer is not written back as text, so a typed value
    // beyond the spinner's range stays as typed while the spinner sits at 0 or its maximum.
    const QSignalBlocker block(m_spinner);
    m_spinner->setValue(
        int(qBound<double>(0, RunCounters::numericValue(text()), m_spinner->maximum())));
}

void DigitBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit focusLost();
}
