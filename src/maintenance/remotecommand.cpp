#include "remotecommand.h"

#include "maintenanceprotocol.h"

#include "link/link.h"

using namespace MaintenanceProtocol;

bool RemoteCommand::send(quint8 slave, int coil)
{
    if (!isRemoteCommand(coil))
        return false;
    Transaction t;
    t.slave = slave;
    t.function = Protocol::WriteCoil;
    t.startAddress = coil;
    t.countOrValue = CoilOn;
    t.answerLength = Protocol::echoAnswerLength;
    t.timeoutMs = RemoteTimeoutMs;
    t.checkCrc = false; // taken as it comes
    return m_link.transact(t) == Link::Result::Ok;
}
