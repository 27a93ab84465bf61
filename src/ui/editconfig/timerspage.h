#pragma once

#include <QWidget>

class EditorState;

// "Edit Config" page: start timers and load/stopping timers.
class TimersPage : public QWidget
{
    Q_OBJECT
public:
    explicit TimersPage(EditorState &state, QWidget *parent = nullptr);
};
