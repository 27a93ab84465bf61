#pragma once

#include <QWidget>

class EditorState;

// "Edit Config" page: the four LED indicators.
class LedPage : public QWidget
{
    Q_OBJECT
public:
    explicit LedPage(EditorState &state, QWidget *parent = nullptr);
};
