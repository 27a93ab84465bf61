// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

class EditorState;
struct ConfigWord;

// The settings of a configuration one by one, as the editors show them: one per row of the
// word table, one per curve point and one per SMS event or detail. The words that carry no
// setting have none.
class SettingRows
{
    Q_DECLARE_TR_FUNCTIONS(SettingRows)
public:
    struct Setting
    {
        const ConfigWord *row = nullptr;
        int word = 0;    // the word a person looks for: the row's first, or the point's own
        int item = -1;   // curve point or SMS bit; -1 for a whole row
        QString caption; // in the language of the run
        QString page;    // the editor page that shows it (or where else the tool sets it)
        QString control; // the on-screen name of its first control, for going to it
    };

    // Every setting in word order (the same list for every configuration), captions in the
    // language loaded now.
    static QVector<Setting> all();

    // The setting's value in the state, as its editor shows it.
    static QString value(const EditorState &s, const Setting &setting);
    // The words the setting stands for, as the configuration file carries them: two states
    // that differ here differ in the setting even when the texts look alike.
    static QVector<quint16> words(const EditorState &s, const Setting &setting);

    // The caption of the word table in the language of the run.
    static QString caption(const ConfigWord &row);
};
