/*
 * Shows the first page of every tab widget under root, at any depth.
 */
#include "firsttabs.h"

#include <QTabWidget>

void showFirstTabs(QWidget *root)
{
    for (QTabWidget *tabs : root->findChildren<QTabWidget *>())
        tabs->setCurrentIndex(0);
}
