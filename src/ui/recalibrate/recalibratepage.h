#pragma once

#include "ui/widgets/appcontext.h"

#include <QWidget>

class QTabWidget;

// "Re-calibrate": the module clock, the run counters and the transducers.
class RecalibratePage : public QWidget
{
    Q_OBJECT
public:
    explicit RecalibratePage(AppContext &context, QWidget *parent = nullptr);

    QTabWidget *SSTab11() const { return m_tabs; }

private:
    AppContext &m_context;
    QTabWidget *m_tabs;
};
