#pragma once

#include <QWidget>

class EditorState;

// "Edit Config" page: the exercise scheduler.
class SchedulerPage : public QWidget
{
    Q_OBJECT
public:
    explicit SchedulerPage(EditorState &state, QWidget *parent = nullptr);
};
