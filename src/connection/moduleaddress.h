#pragma once

#include "controls/controls.h"

#include <QObject>

// The module address controls: the "Current" address every request goes to, the "Setting"
// that the configuration gives the module, and the quick box with its spinner on the
// monitoring tab. They keep each other consistent.
class ModuleAddress : public QObject
{
    Q_OBJECT
public:
    explicit ModuleAddress(QObject *parent = nullptr);

    // The current slave address: the value of Soft_Addr_HScroll(0).
    quint8 current() const;

    ScrollBar *Soft_Addr_HScroll[2];
    Label *Soft_ADDR_Label[2];
    TextBox *Soft_ADDR_TextBox;
    ScrollBar *Soft_ADDR_UpDown;

    ControlSet *controls() { return &m_controls; }

    // Lost focus of Soft_ADDR_TextBox: the text becomes an address in range.
    void textBoxFocusLost();

signals:
    // The spinner moved: the tab shown is entered again so the module there is probed.
    void probeRequested();

private:
    void scrollChanged(int i);

    ControlSet m_controls;
};
