/*
 * Keeps, for each port, a sorted list of the module addresses seen answering, stored in QSettings.
 * It uses that list to decide whether a write to the broadcast address may go out. follow()
 * connects a link's traffic records and a bus scan's signals to seen() and silent(), which update
 * the stored list. broadcastRefusal() and windowRefusal() read the list back through known().
 */
#include "linemodules.h"

#include "busscan.h"
#include "protocol.h"

#include "link/link.h"
#include "link/networkportname.h"
#include "link/slaveaddress.h"

#include <QSettings>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

// Port names hold '/', which the settings take as a group separator.
QString linePortKey(const QString &port)
{
    // Percent-encoding turns each '/' into %2F, so a path-like port name stays one key under
    // lineModules.
    return QStringLiteral("lineModules/") + QString::fromLatin1(QUrl::toPercentEncoding(port));
}

QString addressList(const QList<int> &addresses)
{
    QStringList words;
    for (int a : addresses)
        words.append(QString::number(a));
    return words.join(QStringLiteral(", "));
}

} // namespace

QString LineModules::settingsName()
{
    return QStringLiteral("vrn4750");
}

QList<int> LineModules::known(const QString &port) const
{
    QList<int> addresses;
    const QStringList words = m_settings.value(linePortKey(port)).toStringList();
    for (const QString &w : words) {
        bool ok = false;
        const int a = w.toInt(&ok);
        // Entries that are not numbers, not valid addresses or repeats are dropped. A missing key
        // therefore gives an empty list, and any other key gives a sorted list without duplicates.
        if (ok && SlaveAddress::valid(a) && !addresses.contains(a))
            addresses.append(a);
    }
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

void LineModules::store(const QString &port, const QList<int> &addresses)
{
    QStringList words;
    for (int a : addresses)
        words.append(QString::number(a));
    // An empty list removes the key instead of storing an empty value. sync() writes the change
    // out at once.
    if (words.isEmpty())
        m_settings.remove(linePortKey(port));
    else
        m_settings.setValue(linePortKey(port), words);
    m_settings.sync();
}

void LineModules::seen(const QString &port, int address)
{
    // Nothing is recorded for an empty port name or an invalid address.
    if (port.isEmpty() || !SlaveAddress::valid(address))
        return;
    QList<int> addresses = known(port);
    if (addresses.contains(address))
        return;
    addresses.append(address);
    std::sort(addresses.begin(), addresses.end());
    store(port, addresses);
}

void LineModules::silent(const QString &port, int address)
{
    QList<int> addresses = known(port);
    // The list is stored again only when the address was actually in it.
    if (addresses.removeAll(address) > 0)
        store(port, addresses);
}

LineModules::~LineModules()
{
    // Connections made by follow() are cut here, because their lambdas capture this object.
    for (const QMetaObject::Connection &c : std::as_const(m_following))
        QObject::disconnect(c);
}

void LineModules::follow(Link &link)
{
    m_following << QObject::connect(
        &link, &Link::trafficRecorded, &link, [this, &link](const TrafficRecord &r) {
            if (r.received.isEmpty())
                return;
            // A well-formed frame from a module, whatever it says.
            using O = TrafficRecord::Outcome;
            if (r.outcome == O::Answered || r.outcome == O::OtherSlave ||
                r.outcome == O::Exception || r.outcome == O::NotEcho)
                seen(link.port()->portName(), quint8(r.received.at(0)));
        });
}

void LineModules::follow(BusScan &scan)
{
    Link &link = scan.link();
    m_following << QObject::connect(
        &scan, &BusScan::moduleFound, &scan,
        [this, &link](int address) { seen(link.port()->portName(), address); });
    m_following << QObject::connect(
        &scan, &BusScan::addressSilent, &scan,
        [this, &link](int address) { silent(link.port()->portName(), address); });
    // An answer from another address still shows that a module is there, so that address is
    // recorded as seen.
    m_following << QObject::connect(
        &scan, &BusScan::answerFromOther, &scan,
        [this, &link](int address) { seen(link.port()->portName(), address); });
}

QString LineModules::broadcastRefusal(const QString &port, bool allModules,
                                      const QString &howToOverride) const
{
    const QList<int> addresses = known(port);
    // The write is allowed when the user chose every module, or when fewer than two addresses are
    // known on the port.
    if (allModules || addresses.size() < 2)
        return QString();
    // The single-argument arg() fills %1, which appears twice; the three-argument arg() fills %2
    // to %4. With known addresses {1, 3} the list reads "1, 3".
    return tr("Nothing written: this write goes to address %1, which every module on %2 acts "
              "on, and modules answer there at addresses %3. Connect to the one module alone, "
              "or say that every module on the line is to get this write (%4).")
        .arg(Protocol::BroadcastAddress)
        .arg(port, addressList(addresses), howToOverride);
}

QString LineModules::allModulesCaption()
{
    return tr("Write to every module on the line");
}

QString LineModules::windowRefusal(const QString &port) const
{
    return broadcastRefusal(port, m_allModulesMeant,
                            tr("tick \"%1\" on Config Manager").arg(allModulesCaption()));
}

QString LineModules::broadcastNoAnswerText(const QString &port)
{
    const std::optional<NetworkPortName> name = NetworkPortName::parse(port);
    // Only a port name that parses as Modbus TCP gets an explanation; every other port gets empty
    // text.
    if (!name || name->kind != NetworkPortName::Kind::ModbusTcp)
        return QString();
    return tr("no answer to a write to unit %1: the gateway %2 seems to treat unit %1 as a "
              "broadcast and answer nothing; set the gateway to pass unit %1 on as an ordinary "
              "request and return the module's answer")
        .arg(Protocol::BroadcastAddress)
        .arg(port);
}
