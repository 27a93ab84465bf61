// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

// Two configuration images setting by setting, each decoded into editors of its own, so the
// values read as the editors show them. The words that carry no setting are not compared.
class ConfigComparison
{
    Q_DECLARE_TR_FUNCTIONS(ConfigComparison)
public:
    struct Row
    {
        int word = 0;
        int words = 1; // the words it spans from word
        QString caption;
        QString page;
        QString control; // the on-screen name of the setting's first control
        QString a, b;    // the values as the editors show them
        bool differs = false;
    };

    // False when an image does not fit the editors; error then names the side and the word.
    // Words past the end of a short image count as 0.
    static bool compare(const QVector<quint16> &a, const QVector<quint16> &b, bool chinese,
                        QVector<Row> *rows, QString *error = nullptr);

    static int differences(const QVector<Row> &rows);

    // The captions of the columns before the two values, for every table of a comparison.
    static QStringList columns();

    // The table as the window and the command line save it: a header naming both sources, then
    // one line per row given.
    static QList<QStringList> table(const QVector<Row> &rows, const QString &nameA,
                                    const QString &nameB);
    static QByteArray csv(const QVector<Row> &rows, const QString &nameA, const QString &nameB);

    // "3 of 251 settings differ".
    static QString summary(const QVector<Row> &rows);
};
