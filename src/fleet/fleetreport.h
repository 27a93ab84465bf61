// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fleetjob.h"
#include "inventory.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QVector>

// The report of a fleet run: one row per module with its name, port, address, result and
// detail, as the command line prints them; saved as a CSV file the way every CSV of the tool is.
class FleetReport
{
    Q_DECLARE_TR_FUNCTIONS(FleetReport)
public:
    static QStringList header();
    static QStringList row(const FleetModule &module, const FleetResult &result);
    // The command line's result line: the row's fields separated by tabs.
    static QString line(const FleetModule &module, const FleetResult &result);
    // Written whole or not at all; false with why.
    static bool save(const QString &path, const QVector<FleetModule> &modules,
                     const QVector<FleetResult> &results, QString *error);
};
