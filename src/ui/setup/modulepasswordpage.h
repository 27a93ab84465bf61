#pragma once

#include "ui/widgets/appcontext.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

// "Module Password" of "Setup": the module's front-panel password as four digit boxes and its
// display language, each with its own "Set".
class ModulePasswordPage : public QWidget
{
    Q_OBJECT
public:
    explicit ModulePasswordPage(AppContext &context, QWidget *parent = nullptr);

    // Entering the page: the module's language (register 100), then its password (99).
    void readFromModule();

    void ModulePassSet_Command_Click();
    void ModLanguage_Command_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPassword(int password);
    void ModulePass_text_KeyPress(int index, int charCode);

    AppContext &m_context;
    std::array<QLineEdit *, 4> m_digits{};
    std::array<QScrollBar *, 4> m_spinners{};
    QPushButton *m_passSet = nullptr;
    QComboBox *m_language = nullptr;
    QPushButton *m_languageSet = nullptr;
};
