#pragma once

#include <QList>

class QWidget;
class ControlSet;

// Binds every widget under root whose objectName matches a control of the set: texts and
// visibility of labels, lit state of lamps, the colour of output indicators, list entries.
// The widgets follow the controls from then on. Returns the widgets bound.
QList<QWidget *> bindMonitorControls(QWidget *root, ControlSet *controls);
