// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

// One module of a fleet: the unit's name, the port it is reached on (anything --port takes)
// and its address there.
struct FleetModule
{
    QString name;
    QString port;
    int address = 1;
    int lineNumber = 0; // in the inventory text, from 1
};

// A refused line of an inventory and why.
struct InventoryError
{
    int lineNumber = 0;
    QString text;
};

// The fleet's inventory: a plain text, one module a line, NAME<TAB>PORT<TAB>ADDRESS; lines
// that are blank or begin with '#' hold nothing. The whole text is checked before anything
// is used, so that a bad line stops the job before any module is contacted.
class Inventory
{
    Q_DECLARE_TR_FUNCTIONS(Inventory)
public:
    // True with every module in order; false with every bad line in errors (modules then
    // untouched).
    static bool parse(const QString &text, QVector<FleetModule> *modules,
                      QVector<InventoryError> *errors);
    // As parse, of a file; a file that cannot be read is one error at line 0.
    static bool load(const QString &path, QVector<FleetModule> *modules,
                     QVector<InventoryError> *errors);
    // "line N: why" (or the text alone for line 0).
    static QString errorLine(const InventoryError &error);

    // The unit's name as a file name: letters, digits, '-', '_' and '.' kept, anything else
    // (path separators, spaces, control characters) becomes '_'; never empty, never hidden.
    static QString safeFileName(const QString &name);
    // Ports that are the same line give the same key: a network port by scheme, host (any
    // case) and port number, a device by the file it resolves to.
    static QString lineKey(const QString &port);
};
