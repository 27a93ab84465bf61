#pragma once

#include <QList>
#include <QPointer>

class QLabel;
class QWidget;

// What the pages hand to the main window by pointer: the commands that need an answering
// module, and the widgets an access level shows or hides. Nothing is looked up by name, so a
// page that forgets to register fails its own test instead of failing silently.
class CommandRegistry
{
public:
    // Enabled while the module answers its probe, disabled otherwise.
    void addModuleCommand(QWidget *widget);
    // Shown only at minimumLevel (Session::Operator .. Session::Superuser) and above. A page
    // of a tab widget has its tab shown or hidden.
    void addMinimumLevel(QWidget *widget, int minimumLevel);
    // Shows the name of the access level.
    void addLevelCaption(QLabel *label);

    void setModuleCommandsEnabled(bool enabled) const;
    // A level outside Operator .. Superuser leaves every widget as its page built it.
    void applyAccessLevel(int level) const;

    QList<QWidget *> moduleCommands() const;
    QList<QWidget *> levelGated() const;

private:
    struct Gated
    {
        QPointer<QWidget> widget;
        int minimumLevel;
    };
    QList<QPointer<QWidget>> m_moduleCommands;
    QList<Gated> m_gated;
    QList<QPointer<QLabel>> m_levelCaptions;
};
