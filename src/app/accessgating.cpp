/*
 * Hides tabs, editor pages and controls of the main window by the session's access level, finding
 * each widget by object name and skipping any that is not found.
 */
#include "accessgating.h"

#include "access/accesslevel.h"
#include "access/session.h"

#include <QLabel>
#include <QTabWidget>

namespace {

// Tab indices: recalibratePage in "SSTab1", timersPage in "SSTab2".
constexpr int recalibratePage = 4;
constexpr int timersPage = 5;

template <typename T = QWidget> T *named(QWidget &root, const char *name)
{
    return root.findChild<T *>(QLatin1String(name));
}

void setVisible(QWidget &root, const char *name, bool visible)
{
    if (QWidget *w = named(root, name))
        w->setVisible(visible);
}

} // namespace

void applyAccessLevel(QWidget &mainWindow, const Session &session)
{
    const int level = session.AccessLevel;
    // Levels outside Operator to Superuser, such as None, change nothing.
    if (level < Session::Operator || level > Session::Superuser)
        return;

    // Engineer and Superuser keep the recalibration tab, password frame and log clearing; Operator
    // keeps only the timers page of the editor; Technician keeps all editor pages but loses
    // recalibration.
    const bool engineer = level >= Session::Engineer;
    if (auto *tabs = named<QTabWidget>(mainWindow, "SSTab1"); tabs && !engineer)
        tabs->setTabVisible(recalibratePage, false);
    if (auto *editor = named<QTabWidget>(mainWindow, "SSTab2");
        editor && level == Session::Operator) {
        for (int page = 0; page < editor->count(); ++page) {
            if (page != timersPage)
                editor->setTabVisible(page, false);
        }
    }
    setVisible(mainWindow, "ChangePassword_Frame", engineer);
    setVisible(mainWindow, "ClearLog_Command", engineer);
    if (auto *label = named<QLabel>(mainWindow, "Access_Label"))
        label->setText(AccessLevels::name(level));
}
