#pragma once

#include <QWidget>

class EditorState;
class ModuleAddress;

// "Edit Config" page: module type, module address, electrify mode, night-time no-start and the
// configuration description.
class ModulePage : public QWidget
{
    Q_OBJECT
public:
    // The "Module Address" frame shows the address controls when they are given.
    explicit ModulePage(EditorState &state, ModuleAddress *address = nullptr,
                        QWidget *parent = nullptr);
};
