/*
 * Maps table rows to records by sequence number. While not paused, the record numbered seq sits at
 * ring index seq - (totalAdded - size), so the oldest record kept is totalAdded - size. The rows
 * are either the range m_first..m_end-1 or, with only failures shown, the ascending numbers in
 * m_failures. A single-shot timer gathers the recorder's added signals into one update(). That
 * update removes rows whose records have left the ring and appends rows for new ones, with
 * row-level signals. Filtering and clearing reset the model instead. While paused, firstKept,
 * endKept and bySequence read a copy of the ring, so rows and cells stand still.
 */
#include "traffictablemodel.h"

#include "link/trafficrecorder.h"

#include <QBrush>
#include <QColor>

TrafficTableModel::TrafficTableModel(TrafficRecorder *recorder, QObject *parent)
    : QAbstractTableModel(parent), m_recorder(recorder), m_headers(TrafficFormat::headers())
{
    m_batch.setSingleShot(true);
    m_batch.setInterval(DefaultBatchMs);
    connect(&m_batch, &QTimer::timeout, this, &TrafficTableModel::update);
    // One timer start per record at most; the rows follow once per interval.
    connect(recorder, &TrafficRecorder::added, this, [this] {
        // Only the first record after an update starts the timer, so records arriving within the
        // interval share one update; while paused nothing starts, as setPaused(false) calls update
        // itself.
        if (!m_paused && !m_batch.isActive())
            m_batch.start();
    });
    connect(recorder, &TrafficRecorder::cleared, this, [this] {
        // The frozen copy goes too, so a paused table empties on clear as well.
        m_frozen.clear();
        m_frozenFirst = 0;
        rebuild();
    });
    rebuild();
}

qint64 TrafficTableModel::firstKept() const
{
    if (m_paused)
        return m_frozenFirst;
    // For example, 1200 records added to a ring holding 1000 leaves record 200 as the oldest kept.
    return m_recorder->totalAdded() - m_recorder->size();
}

qint64 TrafficTableModel::endKept() const
{
    if (m_paused)
        return m_frozenFirst + qint64(m_frozen.size());
    return m_recorder->totalAdded();
}

const TrafficRecord *TrafficTableModel::bySequence(qint64 seq) const
{
    // With firstKept 200, record 250 is ring index 50; record 150 gives -50 and record 1200
    // reaches endKept, and both give null.
    const qint64 i = seq - firstKept();
    if (seq >= endKept() || i < 0)
        return nullptr;
    return m_paused ? &m_frozen[size_t(i)] : &m_recorder->at(int(i));
}

qint64 TrafficTableModel::sequenceOf(int row) const
{
    // No bounds check here: record() checks the row before calling this.
    return m_onlyFailures ? m_failures[size_t(row)] : m_first + row;
}

const TrafficRecord *TrafficTableModel::record(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    return bySequence(sequenceOf(row));
}

int TrafficTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_onlyFailures ? int(m_failures.size()) : int(m_end - m_first);
}

int TrafficTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : TrafficFormat::ColumnCount;
}

QVariant TrafficTableModel::data(const QModelIndex &index, int role) const
{
    // An invalid index, or a row whose record has left the ring, gives an empty value for every
    // role.
    const TrafficRecord *r = index.isValid() ? record(index.row()) : nullptr;
    if (!r)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // A port opened again has no request to describe.
        if (!r->isTransaction() && index.column() >= TrafficFormat::Slave &&
            index.column() <= TrafficFormat::Value)
            return {};
        // Only the cell asked for is formatted: the view asks for the rows in sight.
        switch (index.column()) {
        case TrafficFormat::Time:
            return TrafficFormat::time(*r);
        case TrafficFormat::Slave:
            return r->slave;
        case TrafficFormat::Function:
            return r->function;
        case TrafficFormat::Start:
            return r->start;
        case TrafficFormat::Value:
            return r->value;
        case TrafficFormat::Tx:
            return TrafficFormat::hex(r->request);
        case TrafficFormat::Rx:
            return TrafficFormat::hex(r->received);
        case TrafficFormat::Outcome:
            return TrafficFormat::outcomeColumn(*r);
        case TrafficFormat::Ms:
            return TrafficFormat::milliseconds(*r);
        }
        // A column outside the enum falls through to the empty value at the end.
        break;
    // The byte and outcome columns can be too narrow for their text, so their full text is also
    // given as a tooltip.
    case Qt::ToolTipRole:
        if (index.column() == TrafficFormat::Tx)
            return TrafficFormat::hex(r->request);
        if (index.column() == TrafficFormat::Rx)
            return TrafficFormat::hex(r->received);
        if (index.column() == TrafficFormat::Outcome)
            return TrafficFormat::outcomeColumn(*r);
        break;
    case Qt::TextAlignmentRole:
        // Both this test and the one above take Slave through Value as consecutive columns of the
        // enum.
        if ((index.column() >= TrafficFormat::Slave && index.column() <= TrafficFormat::Value) ||
            index.column() == TrafficFormat::Ms)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Qt::ForegroundRole:
        // A failed row has dark red text on a light red background.
        if (r->failed())
            return QBrush(QColor(0xa0, 0, 0));
        break;
    case Qt::BackgroundRole:
        if (r->failed())
            return QBrush(QColor(0xff, 0xe4, 0xe1));
        break;
    default:
        break;
    }
    return {};
}

QVariant TrafficTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // value() gives an empty string for a section past the list.
    return m_headers.value(section);
}

void TrafficTableModel::setOnlyFailures(bool only)
{
    // Setting the same filter again costs no reset.
    if (m_onlyFailures == only)
        return;
    m_onlyFailures = only;
    rebuild();
}

void TrafficTableModel::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    if (paused) {
        update(); // the rows match the ring before it is copied
        // m_frozenFirst takes the live numbering before m_paused flips, so the numbers in m_first,
        // m_end and m_failures still name the same records in the copy.
        m_frozenFirst = firstKept();
        m_frozen.clear();
        m_frozen.reserve(size_t(m_recorder->size()));
        for (int i = 0; i < m_recorder->size(); ++i)
            m_frozen.push_back(m_recorder->at(i));
        m_paused = true;
    } else {
        // The flag drops first so firstKept and endKept read the live ring again; update() then
        // removes what the ring lost during the pause and appends what arrived.
        m_paused = false;
        m_frozen.clear();
        // shrink_to_fit hands back the copy's memory, which clear() alone keeps.
        m_frozen.shrink_to_fit();
        update();
    }
}

void TrafficTableModel::rebuild()
{
    // A pending batch is cancelled, since the reset takes in everything the ring holds now.
    m_batch.stop();
    beginResetModel();
    m_first = firstKept();
    m_end = endKept();
    m_failures.clear();
    if (m_onlyFailures) {
        // Checks every record kept, so a reset with only failures shown costs one pass over the
        // ring.
        for (qint64 seq = m_first; seq < m_end; ++seq) {
            if (bySequence(seq)->failed())
                m_failures.push_back(seq);
        }
    }
    endResetModel();
}

void TrafficTableModel::update()
{
    m_batch.stop();
    if (m_paused)
        return;
    const qint64 first = firstKept();
    const qint64 end = endKept();
    // A falling end can't be expressed as removed or inserted rows, so the model is reset.
    if (end < m_end) { // fewer than shown: cleared meanwhile
        rebuild();
        return;
    }
    // Rows whose records the ring has dropped.
    if (m_onlyFailures) {
        size_t dropped = 0;
        // m_failures is ascending, so the numbers below the oldest kept record form a prefix.
        while (dropped < m_failures.size() && m_failures[dropped] < first)
            ++dropped;
        if (dropped) {
            beginRemoveRows({}, 0, int(dropped) - 1);
            m_failures.erase(m_failures.begin(), m_failures.begin() + qint64(dropped));
            endRemoveRows();
        }
    } else if (m_first < first) {
        // With rows 100..299 and oldest kept 150, rows 0..49 go. With oldest kept 400, the minimum
        // limits the removal to all 200 rows, and m_first and m_end then move up to 400.
        const qint64 dropped = qMin(first, m_end) - m_first;
        beginRemoveRows({}, 0, int(dropped) - 1);
        // m_first moves between begin and end so rowCount() already reports the smaller count when
        // endRemoveRows() signals.
        m_first += dropped;
        endRemoveRows();
        m_first = qMax(m_first, first);
        m_end = qMax(m_end, m_first);
    }
    // The new ones.
    const qint64 from = qMax(m_end, first);
    if (from >= end) {
        // m_end still moves up, so records that left unseen aren't looked for again.
        m_end = end;
        return;
    }
    if (m_onlyFailures) {
        std::vector<qint64> failed;
        for (qint64 seq = from; seq < end; ++seq) {
            if (bySequence(seq)->failed())
                failed.push_back(seq);
        }
        // m_end moves past the records just checked even when none failed, so they are not checked
        // again; no rows and no rowsAppended follow.
        m_end = end;
        if (failed.empty())
            return;
        const int row = int(m_failures.size());
        beginInsertRows({}, row, row + int(failed.size()) - 1);
        m_failures.insert(m_failures.end(), failed.begin(), failed.end());
        endInsertRows();
    } else {
        // The count is taken before m_end moves: with 200 rows, from 300 and end 310 the new rows
        // are 200..209.
        const int row = rowCount();
        beginInsertRows({}, row, row + int(end - from) - 1);
        m_end = end;
        endInsertRows();
    }
    // Sent only when rows were inserted; the panel then scrolls to the newest row.
    emit rowsAppended();
}
