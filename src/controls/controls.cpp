/*
 * Implements each control's setters so that only a real change stores the value and emits a
 * signal. Appearance changes go out as appearanceChanged and value changes as the control's own
 * signal. ScrollBar and ComboList also keep their value or index valid when the range or entries
 * change.
 */
#include "controls.h"

#include <algorithm>

Control::Control(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
}

void Control::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit appearanceChanged();
}

void Control::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit appearanceChanged();
}

void Control::setCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    emit appearanceChanged();
}

bool ScrollBar::setValue(int value)
{
    if (!inRange(value))
        return false;
    if (value != m_value) {
        m_value = value;
        emit valueChanged(value);
    }
    return true;
}

void ScrollBar::setRange(int minimum, int maximum)
{
    // Bounds given in reverse are swapped, so setRange(10, 1) sets 1..10.
    if (maximum < minimum)
        std::swap(minimum, maximum);
    if (minimum == m_min && maximum == m_max)
        return;
    m_min = minimum;
    m_max = maximum;
    // appearanceChanged goes out before valueChanged, so a value listener already sees the new
    // range. For example, value 0 with new range 1..10 becomes 1 and valueChanged(1) follows.
    emit appearanceChanged();
    const int pulled = std::clamp(m_value, m_min, m_max);
    if (pulled != m_value) {
        m_value = pulled;
        emit valueChanged(pulled);
    }
}

void ScrollBar::setSteps(int smallChange, int largeChange)
{
    // Steps are stored without checks or any signal.
    m_small = smallChange;
    m_large = largeChange;
}

void CheckBox::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    // A check change is announced through clicked, the same signal a user click gives.
    emit clicked();
}

void ComboList::setEntries(const QStringList &entries)
{
    m_entries = entries;
    // A selection past the new end drops to -1 without clicked; an index still in range keeps
    // pointing at whatever entry now sits there.
    if (m_index >= count())
        m_index = -1;
    emit appearanceChanged();
}

void ComboList::addEntry(const QString &entry)
{
    m_entries.append(entry);
    emit appearanceChanged();
}

void ComboList::clear()
{
    m_entries.clear();
    // The selection is reset without emitting clicked.
    m_index = -1;
    emit appearanceChanged();
}

bool ComboList::setIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    if (index != m_index) {
        m_index = index;
        // Going from a selected entry to -1 also emits clicked, with currentText then empty.
        emit clicked();
    }
    return true;
}

QString ComboList::currentText() const
{
    return m_index >= 0 ? m_entries.at(m_index) : QString();
}

void TextBox::setText(const QString &text)
{
    // Text longer than the limit keeps its first maxLength characters; a limit of 0 or less keeps
    // it whole.
    const QString t = m_maxLength > 0 ? text.left(m_maxLength) : text;
    if (t == m_text)
        return;
    m_text = t;
    emit changed();
}

void TextBox::setMaxLength(int maxLength)
{
    m_maxLength = maxLength;
    emit appearanceChanged();
    // Passing the held text through setText cuts it to the new limit; changed follows because the
    // cut text differs.
    if (m_maxLength > 0 && m_text.size() > m_maxLength)
        setText(m_text);
}
