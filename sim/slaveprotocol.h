#pragma once

#include "link/requestframe.h"

#include <QByteArray>
#include <QtGlobal>

class ModuleState;

// The module's side of a Modbus RTU exchange: one 8-byte request (CRC already checked) in,
// the answer out. Every request of the service tool is 8 bytes long, whatever its function.
namespace SlaveProtocol {

constexpr int RequestSize = RequestFrame::Size;
constexpr int ExceptionSize = 5;

// The answer the module gives, CRC included. The address byte of the answer repeats the
// request's, so a request to address 0 is answered as 0.
QByteArray answer(ModuleState &state, const QByteArray &request);

// Address, function | 0x80, code, CRC.
QByteArray exception(quint8 address, quint8 function, quint8 code);

} // namespace SlaveProtocol
