#pragma once

#include <QWidget>

class EditorState;

// "Edit Config" page: start conditions and transfer-switch options.
class StartPage : public QWidget
{
    Q_OBJECT
public:
    explicit StartPage(EditorState &state, QWidget *parent = nullptr);
};
