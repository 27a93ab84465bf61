/*
 * Sends the register list that RegisterMap builds from the editors to the module, one register
 * write at a time, and reports progress between writes. identify and versionText delegate to
 * Identification on the same link. deliver clears the cancel flag, snapshots all writes up front,
 * stops at the first failed write, and classifies the stop as Busy or GaveUp from the link's last
 * result.
 */
#include "configwriter.h"

#include "registermap.h"

#include "link/link.h"
#include "module/identification.h"
#include "module/protocol.h"

ConfigWriter::ConfigWriter(Link &link, RegisterMap &map, QObject *parent)
    : QObject(parent), m_link(link), m_map(map)
{
}

bool ConfigWriter::identify(quint8 slave, int *versionTenths)
{
    return Identification(m_link).readVersion(slave, versionTenths);
}

QString ConfigWriter::versionText(int versionTenths)
{
    return Identification::versionText(versionTenths);
}

ConfigWriter::Result ConfigWriter::deliver(bool operatorOnly, int versionTenths)
{
    // The hold object lives until deliver returns, so it spans every write and every early return.
    const Link::Hold hold(m_link);
    // Clearing here means a cancel left over from an earlier run cannot stop this one.
    DeliverCancel = false;
    m_written = 0;
    // Taken from the editors before the first write: the editors do not change meanwhile.
    const QVector<RegisterMap::Write> writes = m_map.moduleWrites(operatorOnly, versionTenths);
    for (const RegisterMap::Write &w : writes) {
        // A write that fails leaves m_written at the count of registers already accepted.
        if (!m_link.WriteConfig_Value(Protocol::BroadcastAddress, Protocol::WriteRegister, w.reg,
                                      w.value))
            return m_link.lastResult() == Link::Result::Busy ? Result::Busy : Result::GaveUp;
        ++m_written;
        // Writes with a negative progress neither report nor check DeliverCancel, so a cancel
        // waits until the next write that carries progress.
        if (w.progress < 0)
            continue; // description characters go out as one run
        emit progress(w.progress);
        // Checked after the progress signal, so a handler connected to progress can set the flag
        // and stop the very next write.
        if (DeliverCancel)
            return Result::Cancelled;
    }
    emit progress(100);
    return Result::Completed;
}
