#pragma once

#include "editors/inputrules.h"

#include <QObject>

class EditorState;
class QWidget;

// What the editor rules show on the pages: the blink of a level a rule has moved, and the
// duplicate-input warning as a message box.
class EditorRulesView : public QObject, public RuleWarnings
{
    Q_OBJECT
public:
    EditorRulesView(QWidget *pages, EditorState &state);
    ~EditorRulesView() override;

    void warn(const QString &title, const QString &text) override;

private:
    void blink(int code, bool shown);

    QWidget *m_pages;
    EditorState &m_state;
};
