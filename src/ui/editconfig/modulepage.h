#pragma once

#include <QWidget>

class EditorState;

// "Edit Config" page: module type, electrify mode, night-time no-start and the configuration
// description.
class ModulePage : public QWidget
{
    Q_OBJECT
public:
    explicit ModulePage(EditorState &state, QWidget *parent = nullptr);
};
