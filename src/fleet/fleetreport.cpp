// SPDX-License-Identifier: GPL-3.0-or-later
#include "fleetreport.h"

#include "platform/csv.h"

QStringList FleetReport::header()
{
    // The header is translated in the FleetReport context, so a saved report's header follows the
    // running language.
    return {tr("Name"), tr("Port"), tr("Address"), tr("Result"), tr("Detail")};
}

QStringList FleetReport::row(const FleetModule &module, const FleetResult &result)
{
    // One line each: a detail never carries the line's separators.
    QString detail = result.detail;
    // The replacements work on a copy, so the result's own detail is left as it was.
    detail.replace(QLatin1Char('\t'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The address is written in decimal. The result column is only ever "ok" or "failed".
    return {module.name, module.port, QString::number(module.address), result.resultWord(), detail};
}

QString FleetReport::line(const FleetModule &module, const FleetResult &result)
{
    return row(module, result).join(QLatin1Char('\t'));
}

bool FleetReport::save(const QString &path, const QVector<FleetModule> &modules,
                       const QVector<FleetResult> &results, QString *error)
{
    QList<QStringList> rows{header()};
    // Rows are paired by index. Any modules or results beyond the end of the shorter list are left
    // out of the file.
    for (int i = 0; i < modules.size() && i < results.size(); ++i)
        rows.append(row(modules.at(i), results.at(i)));
    return Csv::save(path, rows, error);
}
