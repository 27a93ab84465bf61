// SPDX-License-Identifier: GPL-3.0-or-later
#include "fleetarchive.h"

#include "history/archive.h"

#include <QMetaObject>
#include <QThread>

FleetArchive::FleetArchive(const QString &path, const QString &origin, QObject *parent)
    : QObject(parent), m_path(path), m_origin(origin)
{
}

FleetArchive::~FleetArchive() = default;

// Only the first failure is reported through failed(). After that, m_failed makes usable() return
// false, so every later record is dropped without another signal.
void FleetArchive::fail(const QString &why)
{
    if (!m_failed)
        emit failed(why);
    m_failed = true;
}

bool FleetArchive::usable()
{
    if (m_failed)
        return false;
    if (m_archive)
        return true;
    // The Archive is made before open() so that a failed open can still give its error text. The
    // object stays set, but m_failed keeps it from being used.
    m_archive = std::make_unique<Archive>();
    if (!m_archive->open(m_path)) {
        fail(m_archive->errorText());
        return false;
    }
    return true;
}

void FleetArchive::post(std::function<void()> work)
{
    // In this object's own thread the work runs at once. From a line thread it is queued, so every
    // write happens one at a time in this thread.
    if (QThread::currentThread() == thread())
        work();
    else // queued events of one sender keep their order
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

qint64 FleetArchive::unit(const FleetModule &module, const QString &description, int versionTenths)
{
    if (!usable())
        return 0;
    // Each inventory name is recognised once per run; later records reuse the cached id.
    if (const auto it = m_units.constFind(module.name); it != m_units.constEnd())
        return *it;
    // The inventory names the unit: made under that name when the archive has none.
    const qint64 id = m_archive->recogniseUnit(
        {module.port, module.address, description, versionTenths}, module.name);
    // An id of 0 means the archive refused the unit. 0 is also what the callers test to skip their
    // write.
    if (!id)
        fail(m_archive->errorText());
    else
        m_units.insert(module.name, id);
    return id;
}

void FleetArchive::recordConfiguration(const FleetModule &module, History::ConfigKind kind,
                                       const QVector<quint16> &words, const QString &description,
                                       int versionTenths, int progress, const QString &verify)
{
    // The copy capture takes module, words and the texts by value, because the caller's objects
    // may be gone by the time a queued call runs.
    post([=] {
        const qint64 u = unit(module, description, versionTenths);
        if (!u)
            return;
        History::ConfigRecord r;
        r.kind = kind;
        r.words = words;
        r.progress = progress;
        r.verify = verify;
        r.by.origin = m_origin;
        r.by.accessLevel = m_accessLevel;
        if (!m_archive->recordConfiguration(u, r))
            fail(m_archive->errorText());
    });
}

void FleetArchive::updateUnit(const FleetModule &module, const QString &description,
                              int versionTenths)
{
    post([=] {
        // The unit is looked up without a description. If it is new, it is made that way, and the
        // given description and version are then written by updateUnit.
        const qint64 u = unit(module, QString(), 0);
        if (u &&
            !m_archive->updateUnit(u, {module.port, module.address, description, versionTenths}))
            fail(m_archive->errorText());
    });
}

void FleetArchive::recordEvents(const FleetModule &module,
                                const QVector<History::Event> &newestFirst)
{
    post([=] {
        const qint64 u = unit(module, QString(), 0);
        if (u && !m_archive->recordEvents(u, newestFirst))
            fail(m_archive->errorText());
    });
}

void FleetArchive::recordTrail(const FleetModule &module, const QString &what)
{
    post([=] {
        const qint64 u = unit(module, QString(), 0);
        if (!u)
            return;
        History::TrailRecord r;
        r.what = what;
        r.by.origin = m_origin;
        r.by.accessLevel = m_accessLevel;
        if (!m_archive->recordTrail(u, r))
            fail(m_archive->errorText());
    });
}
