// SPDX-License-Identifier: GPL-3.0-or-later
#include "configverify.h"

#include "settingrows.h"

#include "config/configimage.h"
#include "config/configwords.h"

#include <QSet>

namespace {

// Builds a row for a lost word that no setting row accounted for. Caption and control come from
// the word-table row holding k when there is one, and stay empty otherwise. Both values are plain
// numbers, and the row always counts as differing.
ConfigComparison::Row rawRow(int k, quint16 written, quint16 read)
{
    ConfigComparison::Row row;
    row.word = k;
    if (const ConfigWord *word = ConfigWords::rowOf(k)) {
        row.caption = SettingRows::caption(*word);
        row.control = word->controlName(0);
    }
    row.a = QString::number(written);
    row.b = QString::number(read);
    row.differs = true;
    return row;
}

} // namespace

QVector<ConfigComparison::Row> ConfigVerify::mismatches(const QVector<RegisterMap::Write> &writes,
                                                        const QVector<quint16> &readBack,
                                                        bool chinese)
{
    // Resized to exactly 373 words, so a short read-back counts as 0 past its end and every index
    // used below is in range.
    QVector<quint16> read = readBack;
    read.resize(ConfigImage::Words);
    // What the module would hold had it kept every word written.
    QVector<quint16> written = read;
    QSet<int> lost;
    // Writes to registers outside 0 to 372 are ignored. Every write whose value is not what was
    // read back marks its word as lost.
    for (const RegisterMap::Write &w : writes) {
        if (w.reg < 0 || w.reg >= ConfigImage::Words)
            continue;
        written[w.reg] = w.value;
        if (read[w.reg] != w.value)
            lost.insert(w.reg);
    }
    QVector<ConfigComparison::Row> out;
    // Nothing lost means no rows, and neither image is decoded.
    if (lost.isEmpty())
        return out;

    QVector<ConfigComparison::Row> rows;
    QSet<int> shown;
    // Compares the written image with the read one through the editors. If either image fails to
    // decode, rows stays empty and every lost word falls through to a raw row below.
    if (ConfigComparison::compare(written, read, chinese, &rows)) {
        for (const ConfigComparison::Row &row : rows) {
            if (!row.differs)
                continue;
            bool hit = false;
            // A row counts when any word of its span was lost. For example, word 10 with words 3
            // checks 10, 11 and 12.
            for (int k = row.word; k < row.word + row.words; ++k) {
                if (lost.contains(k)) {
                    hit = true;
                    shown.insert(k);
                }
            }
            if (hit)
                out << row;
        }
    }
    // Words the settings above do not account for (or an image read back that the editors
    // refuse) are listed by their numbers.
    QList<int> rest(lost.begin(), lost.end());
    // Sorted so the raw rows are appended in word order.
    std::sort(rest.begin(), rest.end());
    for (int k : rest) {
        if (!shown.contains(k))
            out << rawRow(k, written[k], read[k]);
    }
    // The stable sort keeps rows sharing a first word in the order they were added, so raw rows
    // follow the setting rows of the same word.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto &x, const auto &y) { return x.word < y.word; });
    return out;
}
