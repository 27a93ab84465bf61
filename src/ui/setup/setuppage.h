#pragma once

#include "ui/widgets/appcontext.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QTabWidget;
class QLabel;
class QPushButton;
class QVBoxLayout;
class FindModulesDialog;
class ModulePasswordPage;

// "Setup": the serial port (or a network port typed into its list), the tool's passwords and
// the module's password and language.
class SetupPage : public QWidget
{
    Q_OBJECT
public:
    explicit SetupPage(AppContext &context, QWidget *parent = nullptr);

    QTabWidget *SSTab10() const { return m_tabs; }
    // "Remote control enabled": the remote-control panel is shown exactly while it is ticked.
    QCheckBox *Control_Check() const { return m_controlCheck; }
    ModulePasswordPage *modulePasswordPage() const { return m_modulePassword; }
    // "Find modules...": opens the scan dialog (made on first use).
    FindModulesDialog *openFindModules();
    static QString findModulesCaption() { return tr("Find modules..."); }

private:
    QWidget *buildCommunications();
    void refreshPorts();
    // The text typed into the port list, taken on Enter.
    void takeTypedPort();
    // The status line after the user chose a port: whether it opened.
    void tellPortChosen(const QString &name);

    AppContext &m_context;
    QTabWidget *m_tabs;
    QComboBox *m_combo = nullptr;
    QLabel *m_addressLabel = nullptr;
    FindModulesDialog *m_findModules = nullptr;
    QSpinBox *m_allowance = nullptr;
    QVBoxLayout *m_commsLayout = nullptr;
    QCheckBox *m_controlCheck = nullptr;
    ModulePasswordPage *m_modulePassword = nullptr;
};
