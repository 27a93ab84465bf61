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

} // namespace UnitDescription
