// SPDX-License-Identifier: GPL-3.0-or-later
#include "configcomparison.h"

#include "settingrows.h"

#include "config/configwords.h"

#include "config/configimage.h"
#include "config/registermap.h"
#include "editors/editorstate.h"
#include "platform/csv.h"

#include <algorithm>
#include <memory>

namespace {

// The editors as start-up leaves them, then the image decoded into them.
std::unique_ptr<EditorState> decoded(const QVector<quint16> &words, bool chinese, QString *error)
{
    // Shorter images are padded with zero words and longer ones are cut to ConfigImage::Words. For
    // example, a 10-word image is decoded as those 10 words followed by zeros.
    auto s = std::make_unique<EditorState>(chinese);
    s->startUp();
    QVector<quint16> full = words.mid(0, ConfigImage::Words);
    full.resize(ConfigImage::Words);
    // If decoding fails, the caller gets null and the reason is left in error.
    if (!RegisterMap(*s).decode(full, error))
        return nullptr;
    return s;
}

// For example, "On" with words {3, 0} becomes "On [3 0]".
QString withWords(const QString &text, const QVector<quint16> &words)
{
    QStringList numbers;
    for (quint16 w : words)
        numbers << QString::number(w);
    return text + QStringLiteral(" [") + numbers.join(QLatin1Char(' ')) + QLatin1Char(']');
}

} // namespace

bool ConfigComparison::compare(const QVector<quint16> &a, const QVector<quint16> &b, bool chinese,
                               QVector<Row> *rows, QString *error)
{
    // Both decodings share this reason text; only the failing one is reported.
    QString why;
    const auto first = decoded(a, chinese, &why);
    if (!first) {
        if (error)
            *error = tr("the first configuration does not fit the editors (%1)").arg(why);
        return false;
    }
    const auto second = decoded(b, chinese, &why);
    if (!second) {
        if (error)
            *error = tr("the second configuration does not fit the editors (%1)").arg(why);
        return false;
    }
    // The rows are cleared only after both images have decoded, so a failure leaves the caller's
    // rows untouched.
    rows->clear();
    for (const SettingRows::Setting &setting : SettingRows::all()) {
        Row row;
        row.word = setting.word;
        // A setting with an item takes one word; otherwise it spans its row's count of words.
        row.words = setting.item >= 0 ? 1 : setting.row->count;
        row.caption = setting.caption;
        row.page = setting.page;
        row.control = setting.control;
        row.a = SettingRows::value(*first, setting);
        row.b = SettingRows::value(*second, setting);
        const QVector<quint16> wordsA = SettingRows::words(*first, setting);
        const QVector<quint16> wordsB = SettingRows::words(*second, setting);
        // A row differs when either the shown text or the underlying words differ.
        row.differs = row.a != row.b || wordsA != wordsB;
        // Alike on screen yet not alike in the module: the numbers tell them apart.
        if (row.differs && row.a == row.b) {
            row.a = withWords(row.a, wordsA);
            row.b = withWords(row.b, wordsB);
        }
        rows->append(row);
    }
    return true;
}

// Counts the rows marked as differing.
int ConfigComparison::differences(const QVector<Row> &rows)
{
    return int(std::count_if(rows.begin(), rows.end(), [](const Row &r) { return r.differs; }));
}

QStringList ConfigComparison::columns()
{
    return {tr("Word"), tr("Page"), tr("Setting")};
}

QList<QStringList> ConfigComparison::table(const QVector<Row> &rows, const QString &nameA,
                                           const QString &nameB)
{
    QList<QStringList> out;
    // The header row holds the three fixed columns, both source names and "Differs", followed by
    // one row per setting.
    out << (columns() << nameA << nameB << tr("Differs"));
    for (const Row &r : rows) {
        out << QStringList{QString::number(r.word),         r.page, r.caption, r.a, r.b,
                           r.differs ? tr("Yes") : tr("No")};
    }
    return out;
}

QByteArray ConfigComparison::csv(const QVector<Row> &rows, const QString &nameA,
                                 const QString &nameB)
{
    return Csv::encode(table(rows, nameA, nameB));
}

// For example, 3 differing rows out of 120 give "3 of 120 settings differ".
QString ConfigComparison::summary(const QVector<Row> &rows)
{
    return tr("%1 of %2 settings differ").arg(differences(rows)).arg(rows.size());
}
