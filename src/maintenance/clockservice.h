#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class Link;

// The module clock: read as Protocol::Clock, set field by field at the module's own address.
class ClockService
{
public:
    explicit ClockService(Link &link) : m_link(link) {}

    struct Reading
    {
        QString date; // Date_Label: "20YY - MM - DD"
        QString time; // Time_Label: "HH : MM : SS"
    };
    bool read(quint8 slave, Reading *reading, bool background = false);

    // Writes the seven clock fields in order, each only after the previous one was answered; false
    // at the first write without an answer (the writes made stay in the module).
    bool set(quint8 slave, const QDate &date, const QTime &time);
    // As set(), each field taken from the clock now() at the moment its write is made.
    bool setFrom(quint8 slave, const std::function<QDateTime()> &now);

private:
    bool write(quint8 slave, const std::function<quint16(int)> &valueOf);

    Link &m_link;
};
