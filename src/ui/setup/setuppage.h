#pragma once

#include "ui/widgets/appcontext.h"

#include <QWidget>

class QComboBox;
class QTabWidget;
class QVBoxLayout;

// "Setup": the serial port, the tool's passwords and the module's password and language.
class SetupPage : public QWidget
{
    Q_OBJECT
public:
    explicit SetupPage(AppContext &context, QWidget *parent = nullptr);

    QTabWidget *SSTab10() const { return m_tabs; }

private:
    QWidget *buildCommunications();
    void refreshPorts();

    AppContext &m_context;
    QTabWidget *m_tabs;
    QComboBox *m_combo = nullptr;
    QVBoxLayout *m_commsLayout = nullptr;
};
