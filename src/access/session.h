#pragma once

#include <QString>

// Fixed at login for the whole run.
struct Session
{
    enum Level { None = 0, Operator = 1, Technician = 2, Engineer = 3, Superuser = 4 };

    // "Chinese" or "Engliah", as the login sets it; compared with "Chinese" where texts differ
    // beyond translation.
    QString UiLanguage = QStringLiteral("Engliah");
    int AccessLevel = None;

    bool chinese() const { return UiLanguage == QLatin1String("Chinese"); }
};
