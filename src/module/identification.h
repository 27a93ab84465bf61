#pragma once

#include <QByteArray>
#include <QString>

class Link;

// Whether a module answers at an address, and which version it is. The window's probe, the
// configuration write and the command line all ask here.
class Identification
{
public:
    explicit Identification(Link &link) : m_link(link) {}

    // One holding register: any good answer means the module is there.
    bool probe(quint8 slave);
    // Function 17; the version in tenths (2.5 -> 25).
    bool readVersion(quint8 slave, int *versionTenths);

    // Bytes 2 and 3 of the identification answer are the major and the minor number.
    static int versionTenths(const QByteArray &answer);
    static QString versionText(int versionTenths); // 25 -> "2.5V"

private:
    Link &m_link;
};
