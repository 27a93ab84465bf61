#include "digitbox.h"

#include "maintenance/runcounters.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>

DigitBox::DigitBox(const QString &name, qint64 maximum, QWidget *parent)
    : QLineEdit(parent), m_spinner(new QScrollBar(Qt::Vertical))
{
    setObjectName(name);
    setText(QStringLiteral("0"));
    setAlignment(Qt::AlignRight);
    m_spinner->setRange(0, int(qMin<qint64>(maximum, 2147483647)));
    m_spinner->setInvertedAppearance(true); // the upper arrow counts up
    m_spinner->setFixedSize(16, sizeHint().height());
    connect(m_spinner, &QScrollBar::valueChanged, this,
            [this](int v) { setText(QString::number(v)); });
}

void DigitBox::syncSpinner()
{
    const QSignalBlocker block(m_spinner);
    m_spinner->setValue(
        int(qBound<double>(0, RunCounters::numericValue(text()), m_spinner->maximum())));
}

void DigitBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    // A printable character that is no digit is dropped; editing and navigation keys pass.
    if (typed.size() == 1 && typed.at(0).isPrint() &&
        !RunCounters::keyAccepted(typed.at(0).unicode())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DigitBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit focusLost();
}
