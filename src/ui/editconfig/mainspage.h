#pragma once

#include <QWidget>

class EditorState;

// "Edit Config" page: mains voltage and frequency levels and the mains-present rule.
class MainsPage : public QWidget
{
    Q_OBJECT
public:
    explicit MainsPage(EditorState &state, QWidget *parent = nullptr);
};
