#pragma once

#include <QWidget>

class EditorState;
class QListWidget;

// "Edit Config" page: SMS switch, telephone numbers, the SMS selections and the maintenance
// timer. `List1` shows the events of the alarm mask whenever the page is shown.
class SmsPage : public QWidget
{
    Q_OBJECT
public:
    explicit SmsPage(EditorState &state, QWidget *parent = nullptr);

    void refillList();

protected:
    void showEvent(QShowEvent *event) override;

private:
    EditorState &m_state;
    QListWidget *m_list = nullptr;
};
