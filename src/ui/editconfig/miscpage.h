#pragma once

#include <QWidget>

class EditorState;

// "Edit Config" page: generator sensing, magnetic pickup, AC systems, voltage transformer and start
// attempts.
class MiscPage : public QWidget
{
    Q_OBJECT
public:
    explicit MiscPage(EditorState &state, QWidget *parent = nullptr);
};
