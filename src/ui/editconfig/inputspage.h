#pragma once

#include <QWidget>

class EditorState;

// "Edit Config" page: analogue sender inputs with their alarm levels, the six digital inputs and
// the pile voltage.
class InputsPage : public QWidget
{
    Q_OBJECT
public:
    explicit InputsPage(EditorState &state, QWidget *parent = nullptr);
};
