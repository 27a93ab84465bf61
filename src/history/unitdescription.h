// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

class EditorState;

// The description text a unit is recognised by, as the editors show it.
namespace UnitDescription {

QString of(const EditorState &state);
// Of a configuration's 373 words, decoded as the UI language packs it; empty when they do not
// decode.
QString of(const QVector<quint16> &words, bool chinese);

// A configuration read from the module as it is archived: the words read-config would save
// of it (the editors' file words, which is what makes a saved archive entry byte-identical
// to that file) and its description. The words as read when they do not decode.
struct ArchivedRead
{
    QVector<quint16> words;
    QString description;
};
ArchivedRead archivedRead(const QVector<quint16> &read, bool chinese);

} // namespace UnitDescription
