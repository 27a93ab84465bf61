#include "remotecommand.h"

#include "maintenanceprotocol.h"

#include "link/link.h"

using namespace MaintenanceProtocol;

bool RemoteCommand::send(quint8 slave, int coil)
{
    if (!isRemoteCommand(coil))
        return false;
    Transaction t = Transaction::write(slave, Protocol::WriteCoil, coil, CoilOn);
    t.timeoutMs = RemoteTimeoutMs;
    t.keepAnswer = true; // the answer goes to Rxd_Buf as a read's does
    return m_link.transact(t) == Link::Result::Ok;
}
