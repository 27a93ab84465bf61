/*
 * Asks one module over the link whether it is there and which version it is. The version is taken
 * from the link's receive buffer after a successful read.
 */
#include "identification.h"

#include "addresses.h"
#include "moduleread.h"

bool Identification::probe(quint8 slave)
{
    return Protocol::read(m_link, slave, Protocol::Probe);
}

bool Identification::readVersion(quint8 slave, int *versionTenths)
{
    if (!Protocol::read(m_link, slave, Protocol::Version))
        return false;
    *versionTenths = Identification::versionTenths(m_link.Rxd_Buf());
    return true;
}

int Identification::versionTenths(const QByteArray &answer)
{
    return 10 * quint8(answer.at(2)) + quint8(answer.at(3));
}

QString Identification::versionText(int versionTenths)
{
    return QString::number(versionTenths / 10.0, 'f', 1) + QLatin1Char('V');
}
