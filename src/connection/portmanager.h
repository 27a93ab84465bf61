#pragma once

#include "controls/controls.h"

#include <QObject>
#include <QStringList>

class Link;
class Transport;

// The one serial port of the tool: which ports exist, which is chosen, opening it on demand
// through the link, which waits for a network connection.
class PortManager : public QObject
{
    Q_OBJECT
public:
    explicit PortManager(Link *link, QObject *parent = nullptr);

    Transport *port() const { return m_port; }
    // The port list on the "Setup" tab; choosing an entry opens that port.
    ComboList *COM_Combo() { return &m_combo; }

    // Device paths given by the user (--port): listed first, so the first one is chosen.
    void addExtraPort(const QString &name);
    // Network ports typed in earlier runs: listed after the ports the system reports.
    void addNetworkPort(const QString &name);
    QStringList networkPorts() const { return m_network; }
    // A port name typed into the list: an entry already there, a network port (tcp://HOST:PORT,
    // mbtcp://HOST:PORT) or a device path, listed and chosen. False for anything else.
    bool takeTypedEntry(const QString &text);

    // Milliseconds a network port adds to each answer time-out; the owner of the port applies
    // them (networkAllowanceChanged).
    int networkAllowanceMs() const { return m_allowanceMs; }
    void setNetworkAllowanceMs(int ms);

    // Candidates: COM1..COM16 on Windows, elsewhere the ports the system reports.
    QStringList candidatePorts() const;
    // A port the system offers, by name and by device path.
    struct FoundPort
    {
        QString name;
        QString location;
    };
    // The extra ports first, then every found port not given already (by name or path);
    // each port once.
    static QStringList mergePorts(const QStringList &extra, const QList<FoundPort> &found,
                                  Qt::CaseSensitivity cs);
    // Fills COM_Combo with every usable port (a busy one too) and selects the first entry.
    // Network ports are listed untried: a server that is off now may be on when chosen.
    void ListComPorts();
    bool TryComPort(const QString &name);
    // True if the port is open afterwards; no message.
    bool OpenComPort();
    void closePort();

    // The number of "COMn" entries, or 0 for a port with another kind of name.
    static int comNumber(const QString &entry);
    // How a port is named in messages: the number for "COMn", the name otherwise.
    static QString messageName(const QString &entry);

    int ComPortNumber = 1;
    QString currentPortName() const { return m_current; }
    // The open port failed (an unplugged adapter) and has not been opened since.
    bool isPortLost() const { return !m_lost.isEmpty(); }
    QString lostPortName() const { return m_lost; }

signals:
    // The open port named entry failed: the adapter may have been pulled. Reported once, until
    // the port opens again or another is chosen (portBack).
    void portLost(const QString &entry);
    // This user may not open the port named entry (see PortAccess); told once per port, until
    // portBack.
    void accessDenied(const QString &entry);
    // The lost or refused port opened, or another port was chosen.
    void portBack();

    // The chosen port could not be opened: the window shows the message for entry, and the
    // port's own reason ("Connection refused", "No such file or directory"). The reason is
    // empty for a port this user may not open: accessDenied tells that.
    void openFailed(const QString &entry, const QString &reason);
    // A port was chosen in the list (the poll stops until the monitoring tab is entered again).
    void portChosen();
    // A network port was typed in and listed (to be remembered for the next runs).
    void networkPortAdded(const QString &name);
    void networkAllowanceChanged(int ms);

private:
    // The extra ports and the ports the system reports.
    QStringList systemPorts() const;
    void onComboClick();
    void openChosen();
    void onPortFailed();
    void clearLost();
    void noteDenied(const QString &entry);

    Link *m_link;
    Transport *m_port;
    ComboList m_combo{QStringLiteral("COM_Combo")};
    QStringList m_extra;
    QStringList m_network;
    int m_allowanceMs;
    QString m_current;
    QString m_lost;
    QString m_denied;
};
