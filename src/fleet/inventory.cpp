// SPDX-License-Identifier: GPL-3.0-or-later
#include "inventory.h"

#include "link/networkport.h"
#include "link/networkportname.h"
#include "link/slaveaddress.h"
#include "platform/inputfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

constexpr QChar Tab = QLatin1Char('\t');

// A name's file name compared as a case-blind file system would.
QString fileKey(const QString &name)
{
    // Case folding is used, so names differing only in case, such as "Gen-A" and "gen-a", get one
    // key and cannot both be accepted.
    return Inventory::safeFileName(name).toCaseFolded();
}

} // namespace

// Checks every line and collects all errors instead of stopping at the first. The outputs are set
// as a whole: modules only on full success; errors are replaced on failure and cleared on success.
bool Inventory::parse(const QString &text, QVector<FleetModule> *modules,
                      QVector<InventoryError> *errors)
{
    QVector<FleetModule> found;
    QVector<InventoryError> bad;
    QHash<QString, int> names;     // name -> its line
    QHash<QString, int> fileNames; // file name key -> its line
    // Splitting on line feeds, then chopping a trailing carriage return from each line, accepts
    // both Unix and Windows line ends.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        // Blank lines and comment lines are skipped but still counted, so the reported line
        // numbers match the file.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const auto refuse = [&](const QString &why) { bad.append({number, why}); };
        // The untrimmed line is split, and each field is trimmed afterwards. Exactly three fields
        // are needed, as in "G1\tCOM3\t5".
        const QStringList fields = line.split(Tab);
        if (fields.size() != 3) {
            refuse(tr("expected NAME, PORT and ADDRESS separated by tabs, found %1 field(s)")
                       .arg(fields.size()));
            continue;
        }
        FleetModule m;
        m.name = fields.at(0).trimmed();
        m.port = fields.at(1).trimmed();
        m.lineNumber = number;
        const QString addressText = fields.at(2).trimmed();
        if (m.name.isEmpty()) {
            refuse(tr("the name is empty"));
            continue;
        }
        if (m.port.isEmpty()) {
            refuse(tr("the port of %1 is empty").arg(m.name));
            continue;
        }
        // A port that looks like a network name must parse completely. Any other text is taken
        // here as a device path without a check.
        if (NetworkPortName::isNetwork(m.port) && !NetworkPortName::parse(m.port)) {
            refuse(tr("the port %1: %2").arg(m.port, NetworkPort::malformedNameText()));
            continue;
        }
        bool ok = false;
        m.address = addressText.toInt(&ok);
        if (!ok || !SlaveAddress::valid(m.address)) {
            refuse(tr("the address \"%1\" of %2 is not a number from %3 to %4")
                       .arg(addressText, m.name)
                       .arg(SlaveAddress::Lowest)
                       .arg(SlaveAddress::Highest));
            continue;
        }
        // Names are compared exactly. A later line with the same name is refused, and the first
        // line keeps it.
        if (const auto it = names.constFind(m.name); it != names.constEnd()) {
            refuse(tr("the name %1 is already that of line %2").arg(m.name).arg(*it));
            continue;
        }
        // Two units whose files would be one file would overwrite each other's.
        const QString key = fileKey(m.name);
        if (const auto it = fileNames.constFind(key); it != fileNames.constEnd()) {
            refuse(tr("the name %1 gives the same file name (%2) as line %3")
                       .arg(m.name, safeFileName(m.name))
                       .arg(*it));
            continue;
        }
        // Both maps are filled only for accepted lines, so a refused line never makes a later line
        // count as a duplicate.
        names.insert(m.name, number);
        fileNames.insert(key, number);
        found.append(m);
    }
    if (!bad.isEmpty()) {
        if (errors)
            *errors = bad;
        return false;
    }
    if (modules)
        *modules = found;
    if (errors)
        errors->clear();
    return true;
}

bool Inventory::load(const QString &path, QVector<FleetModule> *modules,
                     QVector<InventoryError> *errors)
{
    QByteArray bytes;
    QString why;
    // An inventory of hundreds of modules is a few tens of kilobytes.
    constexpr qint64 MaxBytes = 4 * 1024 * 1024;
    if (!InputFile::read(path, MaxBytes, &bytes, &why)) {
        if (errors)
            *errors = {{0, tr("cannot read %1: %2").arg(QDir::toNativeSeparators(path), why)}};
        return false;
    }
    return parse(QString::fromUtf8(bytes), modules, errors);
}

QString Inventory::errorLine(const InventoryError &error)
{
    if (error.lineNumber <= 0)
        return error.text;
    return tr("line %1: %2").arg(error.lineNumber).arg(error.text);
}

QString Inventory::safeFileName(const QString &name)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        // Letters and digits of any script are kept. Every other character, spaces and slashes
        // included, becomes an underscore, so "Gen 1/A" gives "Gen_1_A".
        const bool keep = c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') ||
                          c == QLatin1Char('.');
        safe.append(keep ? c : QLatin1Char('_'));
    }
    // Neither hidden nor "." or "..".
    if (safe.isEmpty() || safe.startsWith(QLatin1Char('.')))
        safe.prepend(QLatin1Char('_'));
    return safe;
}

QString Inventory::lineKey(const QString &port)
{
    // Network ports are keyed by kind, lower-cased host and port number. Hosts that differ only in
    // case share a line, while Modbus TCP and plain TCP to one host stay two lines.
    if (const std::optional<NetworkPortName> n = NetworkPortName::parse(port)) {
        const QString scheme = n->kind == NetworkPortName::Kind::ModbusTcp ? QStringLiteral("mbtcp")
                                                                           : QStringLiteral("tcp");
        return QStringLiteral("%1://%2:%3").arg(scheme, n->host.toLower()).arg(n->port);
    }
    // Two names of one device (a symbolic link, a path with "..") are one line.
    const QFileInfo device(port);
    // canonicalFilePath is empty for a device that does not exist. Such a port falls back to its
    // cleaned path, so "/dev/../dev/ttyS0" gives "/dev/ttyS0".
    const QString canonical = device.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(port) : canonical;
}
