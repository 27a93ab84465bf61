#pragma once

#include "ui/widgets/appcontext.h"

#include <QWidget>

class QTabWidget;

// "Edit Config": the tab control SSTab2 with one page per group of settings, every control
// bound by name to the editor state.
class EditConfigPage : public QWidget
{
    Q_OBJECT
public:
    explicit EditConfigPage(AppContext &context, QWidget *parent = nullptr);

    QTabWidget *SSTab2() const { return m_tabs; }

private:
    AppContext &m_context;
    QTabWidget *m_tabs;
};
