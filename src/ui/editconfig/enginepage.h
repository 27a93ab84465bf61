#pragma once

#include <QWidget>

class EditorState;

// "Edit Config" page: crank disconnect, speed protections and the plant battery.
class EnginePage : public QWidget
{
    Q_OBJECT
public:
    explicit EnginePage(EditorState &state, QWidget *parent = nullptr);
};
