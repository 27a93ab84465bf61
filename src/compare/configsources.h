// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <functional>

class EditorState;
class Link;

// Where a configuration to compare comes from: a configuration file, the module, or the editors.
// Each gives the 373 words without touching the editors.
class ConfigSources
{
    Q_DECLARE_TR_FUNCTIONS(ConfigSources)
public:
    // False with the reason when the file cannot be read or is no configuration file.
    // `notice` says when the file was cut short or has more after its last word (see
    // ConfigFile::load); it is emptied otherwise.
    static bool fromFile(const QString &path, QVector<quint16> *words, QString *error,
                         QString *notice = nullptr);
    // The read of "Read from controller" (three blocks), without decoding. blockDone hears of
    // each block (1 to 3); false from it cancels. The port must be open.
    static bool fromModule(Link &link, quint8 slave, QVector<quint16> *words, QString *error,
                           const std::function<bool(int)> &blockDone = {});
    // The editors' configuration as a file would carry it.
    static QVector<quint16> fromEditors(EditorState &state);
};
