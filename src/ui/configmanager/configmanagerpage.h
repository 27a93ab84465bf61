#pragma once

#include "ui/widgets/appcontext.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

// "Config Manager": read, write, save and load the configuration, and what it came from.
class ConfigManagerPage : public QWidget
{
    Q_OBJECT
public:
    explicit ConfigManagerPage(AppContext &context, QWidget *parent = nullptr);

    void Read_Command_Click();
    void Write_Command_Click();
    void Save_Command_Click();
    void Load_Command_Click();
    void Print_Command_Click();

    // The file dialogs; tests put their own choice here. An empty name is a cancelled dialog.
    std::function<QString()> chooseSaveFile;
    std::function<QString()> chooseOpenFile;

private:
    AppContext &m_context;
};
