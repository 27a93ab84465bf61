#pragma once

#include <QWidget>

class EditorState;

// "Edit Config" page: generator voltage, frequency and current protections.
class GeneratorPage : public QWidget
{
    Q_OBJECT
public:
    explicit GeneratorPage(EditorState &state, QWidget *parent = nullptr);
};
