#pragma once

#include <QWidget>

class EditorState;

// "Edit Config" page: sMS telephone numbers and the maintenance timer.
class SmsPage : public QWidget
{
    Q_OBJECT
public:
    explicit SmsPage(EditorState &state, QWidget *parent = nullptr);
};
