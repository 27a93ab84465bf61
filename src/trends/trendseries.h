// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

// The measurements a trend can follow: every number the monitoring pages show, by the label
// that shows it. The unit is the one the label's text carries.
class TrendSeries
{
    Q_DECLARE_TR_FUNCTIONS(TrendSeries)
public:
    struct Series
    {
        const char *label; // the monitor label, e.g. "Gen_ULN_Label(0)"
        const char *name;  // untranslated caption
        const char *unit;  // as the label writes it; "" for a plain number
    };

    static const QVector<Series> &all();
    static int count() { return int(all().size()); }
    // The series a monitor label shows; -1 for none.
    static int indexOf(const QString &label);
    static QString caption(int series);
    static QString unit(int series);
    // "Generator L1-N (V)"; a plain number has no brackets.
    static QString header(int series);

    // The leading number of a label's text ("230 V " -> 230, "1.03 Bar ..." -> 1.03); NaN for
    // a text without one ("XXX", "High", "+ + +").
    static double number(const QString &text);
};
