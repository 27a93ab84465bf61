#include "configwriter.h"

#include "registermap.h"

#include "link/link.h"

ConfigWriter::ConfigWriter(Link &link, RegisterMap &map, QObject *parent)
    : QObject(parent), m_link(link), m_map(map)
{
}

bool ConfigWriter::identify(quint8 slave, int *versionTenths)
{
    if (!m_link.Read(slave, 17, 0, 1, 6))
        return false;
    const QByteArray &answer = m_link.Rxd_Buf();
    *versionTenths = 10 * quint8(answer[2]) + quint8(answer[3]);
    return true;
}

QString ConfigWriter::versionText(int versionTenths)
{
    return QStringLiteral("%1V").arg(QString::number(versionTenths / 10.0, 'f', 1));
}

ConfigWriter::Result ConfigWriter::deliver(bool operatorOnly, int versionTenths)
{
    const Link::Hold hold(m_link);
    DeliverCancel = false;
    // Taken from the editors before the first write: the editors do not change meanwhile.
    const QVector<RegisterMap::Write> writes = m_map.moduleWrites(operatorOnly, versionTenths);
    for (const RegisterMap::Write &w : writes) {
        if (!m_link.WriteConfig_Value(0, 6, w.reg, w.value))
            return Result::GaveUp;
        if (w.progress < 0)
            continue; // description characters go out as one run
        emit progress(w.progress);
        if (DeliverCancel)
            return Result::Cancelled;
    }
    emit progress(100);
    return Result::Completed;
}
