/*
 * Keeps the port list in COM_Combo and the chosen entry in m_current. Choosing an entry closes the
 * port, then opens the new one through m_link->whenFree and reports the result by signal. A
 * failure of the open port is held in m_lost and a refused open in m_denied, each reported once
 * until clearLost empties both on a successful open or a new choice. ListComPorts rebuilds the
 * list by trying each candidate and leaves the port closed.
 */
#include "portmanager.h"

#include "link/link.h"
#include "link/networkport.h"
#include "link/networkportname.h"
#include "link/transport.h"

#include <QRegularExpression>
#include <QSerialPortInfo>

PortManager::PortManager(Link *link, QObject *parent)
    : QObject(parent), m_link(link), m_port(link->port()),
      m_allowanceMs(NetworkPort::DefaultAllowanceMs)
{
    connect(&m_combo, &ComboList::clicked, this, &PortManager::onComboClick);
    // onPortFailed reports only the first failure until clearLost runs.
    connect(m_port, &Transport::failed, this, &PortManager::onPortFailed);
}

void PortManager::onPortFailed()
{
    if (!m_lost.isEmpty())
        return;
    // Named as the user chose it (a by-id link, say), not as the device it led to.
    m_lost = m_current.isEmpty() ? m_port->portName() : m_current;
    emit portLost(m_lost);
}

void PortManager::clearLost()
{
    // portBack goes out only when a loss or refusal had been reported, so opening a healthy port
    // signals nothing.
    if (m_lost.isEmpty() && m_denied.isEmpty())
        return;
    m_lost.clear();
    m_denied.clear();
    emit portBack();
}

void PortManager::noteDenied(const QString &entry)
{
    // Repeated refusals of the same entry stay silent; a refusal of another entry replaces the
    // stored one and is reported.
    if (m_denied == entry)
        return;
    m_denied = entry;
    emit accessDenied(entry);
}

void PortManager::addExtraPort(const QString &name)
{
    if (!name.isEmpty() && !m_extra.contains(name))
        m_extra.append(name);
}

void PortManager::addNetworkPort(const QString &name)
{
    // Only names that parse as network ports are kept, each once.
    if (NetworkPortName::parse(name) && !m_network.contains(name))
        m_network.append(name);
}

bool PortManager::takeTypedEntry(const QString &text)
{
    const QString name = text.trimmed();
    // indexOf matches exactly, case included. So "com3" typed into a list holding "COM3" is not
    // found, and since comNumber gives 3 it is added as a new entry.
    int index = int(m_combo.entries().indexOf(name));
    const bool network = NetworkPortName::parse(name).has_value();
    if (index < 0) {
        // An unlisted name is accepted only as a network port, a path starting with '/', or COMn
        // with n above 0. "COM0" or a plain word returns false and leaves the list as it was.
        if (!network && !name.startsWith(QLatin1Char('/')) && comNumber(name) == 0)
            return false;
        m_combo.addEntry(name);
        index = m_combo.count() - 1;
    }
    // Taking the entry already chosen opens it again, as choosing it in the list does.
    if (index == m_combo.index())
        m_combo.setIndex(-1);
    m_combo.setIndex(index);
    // Kept for the next runs once it opened: a mistyped host is not offered again.
    if (network && m_port->isOpen() && !m_network.contains(name)) {
        m_network.append(name);
        emit networkPortAdded(name);
    }
    return true;
}

void PortManager::setNetworkAllowanceMs(int ms)
{
    // Negative values become 0; an unchanged value emits nothing.
    ms = qMax(0, ms);
    if (ms == m_allowanceMs)
        return;
    m_allowanceMs = ms;
    emit networkAllowanceChanged(ms);
}

QStringList PortManager::candidatePorts() const
{
    // System ports, extra ones first, come before the remembered network ports, and a network name
    // already present is not repeated.
    QStringList names = systemPorts();
    for (const QString &name : m_network) {
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

QStringList PortManager::systemPorts() const
{
    QList<FoundPort> found;
#ifdef Q_OS_WIN
    for (int n = 1; n <= 16; ++n) {
        const QString name = QStringLiteral("COM%1").arg(n);
        found.append({name, QStringLiteral("\\\\.\\") + name});
    }
    // Windows port names know no case: "com3" is COM3.
    return mergePorts(m_extra, found, Qt::CaseInsensitive);
#else
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        found.append({info.portName(), info.systemLocation()});
    return mergePorts(m_extra, found, Qt::CaseSensitive);
#endif
}

QStringList PortManager::mergePorts(const QStringList &extra, const QList<FoundPort> &found,
                                    Qt::CaseSensitivity cs)
{
    QStringList names;
    for (const QString &name : extra) {
        // A match on either the name or the device path counts. For example, an extra
        // "/dev/ttyUSB0" hides a found port named "ttyUSB0" at that location.
        if (!names.contains(name, cs))
            names.append(name);
    }
    for (const FoundPort &port : found) {
        if (!names.contains(port.name, cs) && !names.contains(port.location, cs))
            names.append(port.name);
    }
    return names;
}

void PortManager::ListComPorts()
{
    // Closing first lets TryComPort open each candidate. The list is rebuilt from nothing, so a
    // typed entry that is not a candidate is dropped.
    m_port->close();
    m_combo.clear();
    for (const QString &name : candidatePorts()) {
        if (TryComPort(name))
            m_combo.addEntry(name);
    }
    if (m_combo.count() > 0)
        m_combo.setIndex(0);
}

bool PortManager::TryComPort(const QString &name)
{
    // Set for each name tried; choosing entry 0 below runs onComboClick, which sets it again for
    // the chosen entry.
    ComPortNumber = comNumber(name);
    if (NetworkPortName::isNetwork(name))
        return true;
    switch (m_link->open(name)) {
    case Transport::OpenResult::Opened:
        // An opened port is closed again at once: listing only checks that it can be opened.
        m_port->close();
        return true;
    case Transport::OpenResult::Busy:
        return true; // held by another program: still listed
    case Transport::OpenResult::Denied:
        return true; // listed, so that choosing it tells why it cannot be used
    case Transport::OpenResult::Failed:
    case Transport::OpenResult::Connecting: // not from the link
        break;
    }
    return false;
}

bool PortManager::OpenComPort()
{
    if (m_port->isOpen())
        return true;
    if (m_current.isEmpty())
        return false;
    const Transport::OpenResult r = m_link->open(m_current);
    // A refusal is still noted, so accessDenied fires once per entry; Busy and Failed just return
    // false.
    if (r == Transport::OpenResult::Denied)
        noteDenied(m_current);
    if (r != Transport::OpenResult::Opened)
        return false;
    clearLost();
    return true;
}

void PortManager::closePort()
{
    m_port->close();
}

int PortManager::comNumber(const QString &entry)
{
    // The regex is built once and matched against the whole entry, case ignored. "com12" gives 12,
    // while "COM", "COM3a" and "COM0" give 0.
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(entry);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString PortManager::messageName(const QString &entry)
{
    const int n = comNumber(entry);
    // "COM7" gives "7"; "/dev/ttyS0" stays as it is.
    return n > 0 ? QString::number(n) : entry;
}

void PortManager::onComboClick()
{
    const QString entry = m_combo.currentText();
    if (entry.isEmpty())
        return;
    m_current = entry;
    ComPortNumber = comNumber(entry);
    // Gives up a connection still being made, and the wait of a transaction on the port.
    m_port->close();
    clearLost(); // a port chosen anew replaces the lost one, whether it opens or not
    // openChosen reads m_current when it runs, not the entry held at this point.
    m_link->whenFree(this, "open the chosen port", [this] { openChosen(); });
}

void PortManager::openChosen()
{
    const QString entry = m_current;
    const Transport::OpenResult r = m_link->open(entry);
    // Emitted after the open is tried, whatever its result.
    emit portChosen();
    switch (r) {
    case Transport::OpenResult::Opened:
    case Transport::OpenResult::Connecting: // not from the link
        break;
    case Transport::OpenResult::Denied:
        noteDenied(entry);
        emit openFailed(entry, QString());
        break;
    case Transport::OpenResult::Busy:
        emit openFailed(entry, tr("the port is held by another program"));
        break;
    case Transport::OpenResult::Failed:
        emit openFailed(entry, m_port->errorString());
        break;
    }
}
