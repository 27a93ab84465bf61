#pragma once

#include <QStringList>

// vrn4750-cli fleet INVENTORY COMMAND [options]: one job at every module of an inventory.
int runFleet(const QStringList &args);
