#pragma once

#include <QWidget>

class EditorState;

// "Edit Config" page: the six relay outputs.
class OutputsPage : public QWidget
{
    Q_OBJECT
public:
    explicit OutputsPage(EditorState &state, QWidget *parent = nullptr);
};
