#pragma once

#include "controls/controls.h"

#include <QObject>
#include <QVector>

// Option buttons that exclude each other: checking one unchecks the others. The group never
// forces a selection, so "none selected" is a state the configuration can carry.
class OptionGroup : public QObject
{
    Q_OBJECT
public:
    explicit OptionGroup(const QVector<CheckBox *> &buttons, QObject *parent = nullptr);

    // Index within the group, -1 when none is selected.
    int selected() const;
    void select(int index);
    const QVector<CheckBox *> &buttons() const { return m_buttons; }

signals:
    // A button became the selected one.
    void selectionChanged(int index);

private:
    QVector<CheckBox *> m_buttons;
};
