#pragma once

#include "config/registermap.h"
#include "ui/widgets/appcontext.h"

#include <QWidget>
#include <functional>

class CompareDialog;
class HistoryWindow;
class DeliverDialog;
class FleetWindow;
class QCheckBox;
class VerifyResultDialog;
class QLabel;
class QPushButton;

// "Config Manager": read, write, save and load the configuration, and what it came from.
class ConfigManagerPage : public QWidget
{
    Q_OBJECT
public:
    explicit ConfigManagerPage(AppContext &context, QWidget *parent = nullptr);
    ~ConfigManagerPage() override;

    void Read_Command_Click();
    void Write_Command_Click();
    void Save_Command_Click();
    void Load_Command_Click();
    void Print_Command_Click();
    // "Compare...": the comparison window, made once and shown again.
    void openCompare();
    CompareDialog *compareDialog() const { return m_compare; }
    VerifyResultDialog *verifyResult() const { return m_verifyResult; }
    // "History...": the archive's window, made once and shown again.
    void openHistory();
    HistoryWindow *historyWindow() const { return m_history; }
    // "Fleet...": one job at many modules, made once and shown again.
    void openFleet();
    FleetWindow *fleetWindow() const { return m_fleet; }

    // The file dialogs; tests put their own choice here. An empty name is a cancelled dialog.
    std::function<QString()> chooseSaveFile;
    std::function<QString()> chooseOpenFile;

private:
    // The write-progress dialog, made at the first write and shown again by every write.
    DeliverDialog *deliverDialog();

    AppContext &m_context;
    // After a complete write with "Verify after writing": read back, list what was not kept.
    // Returns the line for the status bar; verdict gets it as the archive keeps it and read
    // the words read back.
    QString verifyWrite(const QVector<RegisterMap::Write> &writes, QVector<quint16> *read,
                        QString *verdict);

    DeliverDialog *m_deliver = nullptr;
    CompareDialog *m_compare = nullptr;
    HistoryWindow *m_history = nullptr;
    FleetWindow *m_fleet = nullptr;
    VerifyResultDialog *m_verifyResult = nullptr;
    QCheckBox *m_verify = nullptr;
    QCheckBox *m_allModules = nullptr; // a write to address 0 meant for every module on the line
};
