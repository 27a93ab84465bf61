#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class Control;
class QLabel;
class QTabWidget;
class QWidget;

// What the pages hand to the main window by pointer: the commands that need an answering
// module, and the widgets an access level or a setting shows or hides. Nothing is looked up by
// name, so a page that forgets to register fails its own test instead of failing silently.
//
// It is also the one rule for showing a page: the tabs it hides are kept hidden whichever way
// a page is asked for (keys and wheel on the tabs, code that picks a page, reveal()).
class CommandRegistry : public QObject
{
    Q_OBJECT
public:
    explicit CommandRegistry(QObject *parent = nullptr);

    // Enabled while the module answers its probe, disabled otherwise.
    void addModuleCommand(QWidget *widget);
    // Shown only at minimumLevel (Session::Operator .. Session::Superuser) and above. A page
    // of a tab widget has its tab shown or hidden.
    void addMinimumLevel(QWidget *widget, int minimumLevel);
    // Shown only while the editors' control is visible, at every level (a page that exists
    // only with a setting); `why` is what a refused route tells the user (empty: that it is
    // not shown). Without a control the widget is never shown.
    void addCondition(QWidget *widget, Control *control, const QString &why);
    // Shows the name of the access level.
    void addLevelCaption(QLabel *label);

    void setModuleCommandsEnabled(bool enabled) const;
    // A level outside Operator .. Superuser leaves every level-gated widget as its page built
    // it.
    void applyAccessLevel(int level);

    // Empty when widget and every page above it may be shown; otherwise why not.
    QString refusal(const QWidget *widget) const;
    // Brings forward the tab pages above widget when the rule allows them all; otherwise
    // changes nothing and says why.
    bool reveal(QWidget *widget, QString *why = nullptr) const;

    QList<QWidget *> moduleCommands() const;
    QList<QWidget *> levelGated() const;

private:
    struct Gated
    {
        QPointer<QWidget> widget;
        int minimumLevel = 0;
        bool conditional = false;
        QPointer<Control> control;
        QString why;
    };
    QString ownRefusal(const QWidget *widget) const;
    void apply(QWidget *widget);
    void guard(QWidget *page);
    int allowedNear(const QTabWidget *tabs, int index, int from) const;

    int m_level = 0; // none: no level gate applies
    QList<QPointer<QWidget>> m_moduleCommands;
    QList<Gated> m_gated;
    QList<QPointer<QLabel>> m_levelCaptions;
};
