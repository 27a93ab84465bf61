// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configcomparison.h"

#include "config/registermap.h"

// After a complete write: which of the settings written the module did not keep.
class ConfigVerify
{
    Q_DECLARE_TR_FUNCTIONS(ConfigVerify)
public:
    // The settings whose written words read back otherwise, value written in a, value read in
    // b. A word that reads back otherwise without a setting the editors show differently is
    // listed with both numbers.
    static QVector<ConfigComparison::Row> mismatches(const QVector<RegisterMap::Write> &writes,
                                                     const QVector<quint16> &readBack,
                                                     bool chinese);

    static QString verified() { return tr("Verified: the module holds every setting written."); }
    static QString notKept(int settings)
    {
        return tr("Settings the module did not keep: %1").arg(settings);
    }
};
