#pragma once

#include <QObject>

class Link;
class RegisterMap;

// Writes the editors' configuration to the module, one register per request to slave 0.
class ConfigWriter : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Completed,
        IdentifyFailed, // no valid answer to the version request: nothing written
        GaveUp,         // the user chose Cancel after a write got no answer
        Busy,           // the link refused a write unasked: another request was running
        Cancelled,      // DeliverCancel was set between two registers
    };

    ConfigWriter(Link &link, RegisterMap &map, QObject *parent = nullptr);

    // Function 17 to the module's own address; the version in tenths (2.5 -> 25).
    bool identify(quint8 slave, int *versionTenths);
    // Clears DeliverCancel, then writes. Progress is reported after every register.
    Result deliver(bool operatorOnly, int versionTenths);

    // Registers the last deliver() had written when it ended.
    int written() const { return m_written; }

    // Honoured after the register in progress.
    void cancel() { DeliverCancel = true; }
    bool DeliverCancel = false;

    static QString versionText(int versionTenths); // 25 -> "2.5V"

signals:
    void progress(int percent);

private:
    Link &m_link;
    RegisterMap &m_map;
    int m_written = 0;
};
