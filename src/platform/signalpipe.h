#pragma once

#include <QList>
#include <QObject>

#include <initializer_list>

class QSocketNotifier;

// POSIX signals brought into the event loop: the handler only writes the signal's number to a
// socket pair, and received() is emitted from the loop, where any work is safe. One object at
// a time may listen; where there are no POSIX signals, listen() says false.
class SignalPipe : public QObject
{
    Q_OBJECT
public:
    explicit SignalPipe(QObject *parent = nullptr);
    ~SignalPipe() override;

    // Installs the handler for each signal; false if that failed or another object listens.
    bool listen(std::initializer_list<int> signalNumbers);

signals:
    void received(int signalNumber);

private:
    int m_fd[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    QList<int> m_signals; // set to this object's handler
};
