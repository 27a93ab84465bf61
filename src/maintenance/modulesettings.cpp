/*
 * Reads the password and the language from one module at its own address, and writes them at the
 * broadcast address, all through the shared link.
 */
#include "modulesettings.h"

#include "maintenanceprotocol.h"
#include "module/registerread.h"

#include "link/link.h"
#include "module/registers.h"

using namespace MaintenanceProtocol;

int ModuleSettings::readLanguage(quint8 slave)
{
    if (!RegisterRead::holding(m_link, slave, LanguageReadRegister, 1))
        return -1;
    // Only the low byte of the answer's register is returned.
    return Registers::low(
        Registers::value(m_link.Rxd_Buf(), LanguageReadRegister, LanguageReadRegister));
}

int ModuleSettings::readPassword(quint8 slave)
{
    if (!RegisterRead::holding(m_link, slave, PasswordReadRegister, 1))
        return -1;
    return Registers::value(m_link.Rxd_Buf(), PasswordReadRegister, PasswordReadRegister);
}

bool ModuleSettings::setPassword(int password)
{
    // Sent to the broadcast address, so every module on the line takes it; the result is whatever
    // WriteConfig_Value reports.
    return m_link.WriteConfig_Value(Protocol::BroadcastAddress, Protocol::WriteRegister,
                                    PasswordRegister, password);
}

bool ModuleSettings::setLanguage(int language)
{
    return m_link.WriteConfig_Value(Protocol::BroadcastAddress, Protocol::WriteRegister,
                                    LanguageRegister, language);
}
