#include "timefields.h"

#include "controls/controls.h"

#include <algorithm>

namespace {

constexpr int HoursField = 0;
constexpr int MinutesField = 3;
constexpr int FieldWidth = 2;

} // namespace

TimeField::TimeField(TextBox *text, ScrollBar *spinner, Kind kind, QObject *parent)
    : QObject(parent), m_text(text), m_spinner(spinner), m_kind(kind)
{
}

int TimeField::fieldLimit(bool hours) const
{
    if (!hours)
        return 59;
    return m_kind == Kind::StartTime ? 23 : 99;
}

void TimeField::setSelection(int start, int length)
{
    if (start == m_start && length == m_length)
        return;
    m_start = start;
    m_length = length;
    emit selectionChanged(start, length);
}

void TimeField::select(int start)
{
    setSelection(start, FieldWidth);
}

void TimeField::click(int caret)
{
    const int start = caret >= MinutesField ? MinutesField : HoursField;
    select(start);
    const int number = m_text->text().mid(start, FieldWidth).toInt();
    m_spinner->setValue(std::clamp(number, m_spinner->minimum(), m_spinner->maximum()));
}

void TimeField::upClick()
{
    m_spinner->setValue(std::min(m_spinner->value() + 1, m_spinner->maximum()));
    editField(true);
}

void TimeField::downClick()
{
    m_spinner->setValue(std::max(m_spinner->value() - 1, m_spinner->minimum()));
    editField(false);
}

void TimeField::writeField(int start, int value)
{
    QString t = m_text->text();
    t.replace(start, FieldWidth, QStringLiteral("%1").arg(value, FieldWidth, 10, QLatin1Char('0')));
    m_text->setText(t);
}

void TimeField::editField(bool up)
{
    if (m_length == 0)
        select(HoursField);
    // Only a whole field is edited: anything else would break the hh:mm form.
    if (m_length != FieldWidth || (m_start != HoursField && m_start != MinutesField))
        return;
    const bool hours = m_start == HoursField;
    writeField(m_start, m_spinner->value());
    select(m_start);
    const int limit = fieldLimit(hours);
    if (up && m_spinner->value() > limit) {
        m_spinner->setValue(limit);
        writeField(m_start, limit);
        select(m_start);
    }
    if (!up && m_kind == Kind::Duration && m_text->text() == QLatin1String("00:00"))
        m_text->setText(QStringLiteral("00:01"));
}
