/*
 * Returns the program icon from the built-in resources.
 */
#include "appicon.h"

QIcon appIcon()
{
    return QIcon(QStringLiteral(":/icons/vrn4750.svg"));
}
