#pragma once

// Widget-free editing controls. The configuration lives in these objects, named as on screen;
// views bind real widgets to them by name. Setting a value from code raises the same change
// signal as a user change; setting the value a control already has raises nothing.

#include <QHash>
#include <QObject>
#include <QStringList>

class Control : public QObject
{
    Q_OBJECT
public:
    explicit Control(const QString &name, QObject *parent = nullptr);

    QString name() const { return objectName(); }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Caption of labels, check boxes, option buttons and frames; empty for the others.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

signals:
    // Visibility, enabling, caption, range or entries changed: views refresh themselves.
    void appearanceChanged();

private:
    bool m_visible = true;
    bool m_enabled = true;
    QString m_caption;
};

// Scroll bar or spinner: an integer inside [minimum, maximum].
class ScrollBar : public Control
{
    Q_OBJECT
public:
    using Control::Control;

    int value() const { return m_value; }
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    bool inRange(int v) const { return v >= m_min && v <= m_max; }
    // A value outside the range is refused (false) and changes nothing.
    bool setValue(int value);
    // The value is pulled into the new range; the change signal follows if it moved.
    void setRange(int minimum, int maximum);
    int smallChange() const { return m_small; }
    int largeChange() const { return m_large; }
    void setSteps(int smallChange, int largeChange);

signals:
    void valueChanged(int value);

private:
    int m_value = 0;
    int m_min = 0;
    int m_max = 32767;
    int m_small = 1;
    int m_large = 1;
};

// Check box or option button.
class CheckBox : public Control
{
    Q_OBJECT
public:
    using Control::Control;

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

signals:
    void clicked();

private:
    bool m_checked = false;
};

// Combo or list box with a single selection (-1: none).
class ComboList : public Control
{
    Q_OBJECT
public:
    using Control::Control;

    const QStringList &entries() const { return m_entries; }
    void setEntries(const QStringList &entries);
    void addEntry(const QString &entry);
    void clear();
    int count() const { return int(m_entries.size()); }
    int index() const { return m_index; }
    // An index outside -1..count-1 is refused (false) and changes nothing.
    bool setIndex(int index);
    QString currentText() const;

signals:
    void clicked();

private:
    QStringList m_entries;
    int m_index = -1;
};

class TextBox : public Control
{
    Q_OBJECT
public:
    using Control::Control;

    QString text() const { return m_text; }
    void setText(const QString &text);
    // 0: no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength);

signals:
    void changed();

private:
    QString m_text;
    int m_maxLength = 0;
};

// Display-only text.
class Label : public Control
{
    Q_OBJECT
public:
    using Control::Control;
};

// Owns controls and finds them by name ("Gen_OVSet(0)").
class ControlSet : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    template <class T> T *add(const QString &name)
    {
        auto *c = new T(name, this);
        m_byName.insert(name, c);
        return c;
    }
    template <class T> T *add(const QString &name, int index)
    {
        return add<T>(indexedName(name, index));
    }
    // Registers a control owned elsewhere, so it can be found through this set.
    void adopt(Control *control) { m_byName.insert(control->name(), control); }

    Control *find(const QString &name) const { return m_byName.value(name); }
    template <class T> T *find(const QString &name) const { return qobject_cast<T *>(find(name)); }
    QList<Control *> all() const { return m_byName.values(); }

    static QString indexedName(const QString &name, int index)
    {
        return QStringLiteral("%1(%2)").arg(name).arg(index);
    }

private:
    QHash<QString, Control *> m_byName;
};
