#pragma once

#include "ui/widgets/appcontext.h"

#include <QWidget>
#include <functional>

class DeliverDialog;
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

    // The file dialogs; tests put their own choice here. An empty name is a cancelled dialog.
    std::function<QString()> chooseSaveFile;
    std::function<QString()> chooseOpenFile;

private:
    // The write-progress dialog, made at the first write and shown again by every write.
    DeliverDialog *deliverDialog();

    AppContext &m_context;
    DeliverDialog *m_deliver = nullptr;
};
