/*
 * Recognises network port names by their scheme and splits a well-formed one into kind, host and
 * port, using QUrl in strict mode.
 */
#include "networkportname.h"

#include <QUrl>

namespace {
const QString rawScheme = QStringLiteral("tcp");
const QString modbusScheme = QStringLiteral("mbtcp");
} // namespace

bool NetworkPortName::isNetwork(const QString &name)
{
    return name.startsWith(rawScheme + QLatin1String("://"), Qt::CaseInsensitive) ||
           name.startsWith(modbusScheme + QLatin1String("://"), Qt::CaseInsensitive);
}

std::optional<NetworkPortName> NetworkPortName::parse(const QString &name)
{
    if (!isNetwork(name))
        return std::nullopt;
    const QUrl url(name, QUrl::StrictMode);
    // url.port() is -1 when no port is written, so a missing port fails here. So does user info, a
    // query, a fragment or any path other than a single slash.
    if (!url.isValid() || url.host().isEmpty() || url.port() < 1 || !url.userInfo().isEmpty() ||
        !(url.path().isEmpty() || url.path() == QLatin1String("/")) || url.hasQuery() ||
        url.hasFragment())
        return std::nullopt;
    NetworkPortName n;
    n.kind = url.scheme().compare(modbusScheme, Qt::CaseInsensitive) == 0 ? Kind::ModbusTcp
                                                                          : Kind::RawTcp;
    n.host = url.host();
    n.port = quint16(url.port());
    return n;
}
