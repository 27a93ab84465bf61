// SPDX-License-Identifier: GPL-3.0-or-later
#include "archivelocation.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <optional>

namespace {

// SCHEME://[USERINFO@]HOSTPORT/DATABASE[REST]: the parts are checked one by one so that each
// mistake is told for what it is.
const QRegularExpression &serverForm()
{
    static const QRegularExpression form(
        QStringLiteral("^postgres(?:ql)?://(?:([^@/]*)@)?([^/]*)(?:/([^?#]*))?(.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    return form;
}

// Percent-decodes a part, so %2Frun becomes /run.
QString decoded(const QString &part)
{
    return QUrl::fromPercentEncoding(part.toUtf8());
}

} // namespace

bool ArchiveLocation::isServer(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

// Text that is not a server address is taken as a file path, unchanged. A refused address has
// server and error set and every other field empty.
ArchiveLocation ArchiveLocation::parse(const QString &text)
{
    ArchiveLocation l;
    if (!isServer(text)) {
        l.file = text;
        return l;
    }
    const auto refuse = [&text](const QString &why) {
        ArchiveLocation bad;
        bad.server = true;
        bad.error =
            tr("%1 is not postgresql://USER@HOST[:PORT]/DATABASE: %2").arg(shown(text), why);
        return bad;
    };
    const QRegularExpressionMatch m = serverForm().match(text);
    if (!m.hasMatch())
        return refuse(tr("it cannot be read"));
    const QString userInfo = m.captured(1);
    // The colon is looked for before decoding, so only a literal USER:PASSWORD form is refused.
    if (userInfo.contains(QLatin1Char(':')))
        return refuse(tr("a password does not go into the address; give it in PGPASSWORD or "
                         "~/.pgpass"));
    // A fourth group that is not empty means a ? or # part follows the database.
    if (!m.captured(4).isEmpty())
        return refuse(tr("it takes nothing after the database's name"));
    l.server = true;
    l.user = decoded(userInfo);
    l.database = decoded(m.captured(3));
    if (l.database.isEmpty())
        return refuse(tr("the database's name is missing"));

    QString hostPort = m.captured(2);
    std::optional<QString> port;
    // An IPv6 address holds colons, so a port can follow only the closing bracket. The bracketed
    // address is not percent-decoded.
    if (hostPort.startsWith(QLatin1Char('['))) { // [IPv6]:PORT
        const qsizetype close = hostPort.indexOf(QLatin1Char(']'));
        if (close < 0)
            return refuse(tr("the host's closing ] is missing"));
        const QString after = hostPort.mid(close + 1);
        if (!after.isEmpty() && !after.startsWith(QLatin1Char(':')))
            return refuse(tr("only :PORT may follow the host"));
        if (!after.isEmpty())
            port = after.mid(1);
        l.host = hostPort.mid(1, close - 1);
    } else {
        // The last colon splits off the port, so "h:" gives an empty port, which is refused below.
        const qsizetype colon = hostPort.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0) {
            port = hostPort.mid(colon + 1);
            hostPort.truncate(colon);
        }
        l.host = decoded(hostPort);
    }
    if (port) {
        bool ok = false;
        // An empty or non-numeric port fails toInt and is refused with the range message.
        l.port = port->toInt(&ok);
        if (!ok || l.port < 1 || l.port > 65535)
            return refuse(tr("the port is not a number from 1 to 65535"));
    }
    return l;
}

QString ArchiveLocation::shown(const QString &text)
{
    if (!isServer(text))
        return QDir::toNativeSeparators(text);
    const QRegularExpressionMatch m = serverForm().match(text);
    // Removes from the colon to the end of the user info and keeps the @, so me:pw@h/db is shown
    // as me@h/db. Text that does not match is shown unchanged.
    const qsizetype colon = m.captured(1).indexOf(QLatin1Char(':'));
    if (!m.hasMatch() || colon < 0)
        return text;
    // USER:PASSWORD@ loses the password.
    QString without = text;
    return without.remove(m.capturedStart(1) + colon, m.capturedLength(1) - colon);
}
