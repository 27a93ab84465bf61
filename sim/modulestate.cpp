/*
 * Simulates the module's registers, coils, clock, run counters, energy, calibration and event log,
 * with no I/O of its own. The function-semantics methods check a request's count first
 * (IllegalValue), then its address range (IllegalAddress), and read or change state only once both
 * pass. Reads go through holdingRegister, which lays live values over the plain m_holding array:
 * the clock, calibration, counters, energy halves and log status. The clock is kept only as an
 * offset from the host clock, so it runs at the host's rate.
 */
#include "modulestate.h"

#include "module/moduleclock.h"

namespace {

// Modbus limits per read: 125 registers are 250 data bytes, which still fit the answer's one-byte
// byte count.
constexpr int MaxRegistersPerRead = 125;
constexpr int MaxCoilsPerRead = 2000;

// The module clock is wall time without a zone: keep the arithmetic in UTC so that a change of
// daylight saving on the host neither shifts nor breaks it.
QDateTime naive(const QDateTime &t)
{
    // The date and time fields are kept as they are and only relabelled UTC: 02:30 local stays
    // 02:30, with no zone conversion.
    return QDateTime(t.date(), t.time(), Qt::UTC);
}

// Maps a configuration word index to its slot in m_calibration, or -1 for any other word; reads,
// writes and isModuleDataWord all use it, so the three calibration words never live in m_holding.
int calibrationIndex(int word)
{
    switch (word) {
    case ModuleState::CalibrationTempWord:
        return 0;
    case ModuleState::CalibrationOilWord:
        return 1;
    case ModuleState::CalibrationFuelWord:
        return 2;
    default:
        return -1;
    }
}

// Keeps the last two decimal digits, zero-padded: 2031 gives "31" and 7 gives "07".
QByteArray twoDigits(int v)
{
    return QByteArray::number(v % 100).rightJustified(2, '0');
}

} // namespace

ModuleState::ModuleState()
    : m_holding(HoldingCount, 0), m_input(InputRegisterCount, 0), m_coils(CoilCount, false),
      m_events(EventCapacity)
{
    // Runs after the vectors are sized, since it writes into them by index.
    setLiveDefaults();
}

void ModuleState::setLiveDefaults()
{
    // A generator running on load beside healthy mains, 400/230 V, 50 Hz, every state at rest.
    const quint16 live[Protocol::Measurements.count] = {
        400,    400, 400,     // mains L-L
        400,    400, 400,     // generator L-L
        230,    230, 230,     // mains L-N
        230,    230, 230,     // generator L-N
        52,     50,  51,      // generator current L1..L3
        0x0055,               // power factor 0.85, lagging
        0,                    // unused
        82,                   // coolant temperature, degC
        0,      350,          // -, oil pressure kPa
        0,      76,           // -, fuel level %
        264,                  // battery 26.4 V
        275,                  // charge alternator 27.5 V
        500,    500,          // mains / generator frequency 50.0 Hz
        10,     10,  10,  30, // kW L1..L3, total
        12,     12,  12,  36, // kVA L1..L3, total
        1500,                 // engine speed
        0,      0,   0,   0,  // engine, supervisor, load switching, mains detection states
        0,      0,   0,   0,  // their timers
    };
    // The table's declared size is the block's count, so it fills exactly the measurement block
    // from Protocol::Measurements.start; any missing initializers would be zero.
    for (int i = 0; i < Protocol::Measurements.count; ++i)
        m_holding[Protocol::Measurements.start + i] = live[i];

    m_input[0] = 25;  // ambient temperature, degC
    m_input[1] = 0;   // not used by the tool
    m_input[2] = 340; // oil pressure 2, kPa
    m_input[3] = 265; // pile voltage 26.5 V

    // Clearing first leaves the three coils below as the only ones set.
    m_coils.fill(false);
    m_coils[60] = true; // auto mode
    m_coils[84] = true; // mains normal
    m_coils[86] = true; // generator normal
}

void ModuleState::setHostClock(std::function<QDateTime()> now)
{
    // Read under the old clock and stored again under the new one, so the module shows the same
    // time across the change; swapping first would shift it by the difference between the two
    // clocks.
    const QDateTime module = moduleTime();
    m_hostClock = std::move(now);
    setModuleTime(module);
}

QDateTime ModuleState::hostNow() const
{
    // Without a host clock the current local time is used; either way it is relabelled UTC.
    return naive(m_hostClock ? m_hostClock() : QDateTime::currentDateTime());
}

// ---- Function semantics ----

ModuleState::Exception ModuleState::readHoldingRegisters(int start, int count,
                                                         QVector<quint16> *values) const
{
    // A request that is bad in both count and address answers IllegalValue. With start 440 and
    // count 20, the count passes but 460 exceeds HoldingCount, so the answer is IllegalAddress.
    if (count < 1 || count > MaxRegistersPerRead)
        return IllegalValue;
    if (start < 0 || start + count > HoldingCount)
        return IllegalAddress;
    values->resize(count);
    // Through holdingRegister, so overlaid words read their live values rather than m_holding.
    for (int i = 0; i < count; ++i)
        (*values)[i] = holdingRegister(start + i);
    return NoException;
}

ModuleState::Exception ModuleState::readInputRegisters(int start, int count,
                                                       QVector<quint16> *values) const
{
    if (count < 1 || count > MaxRegistersPerRead)
        return IllegalValue;
    // Input registers are numbered from FirstInputRegister, not from 0.
    if (start < FirstInputRegister || start + count > FirstInputRegister + InputRegisterCount)
        return IllegalAddress;
    values->resize(count);
    for (int i = 0; i < count; ++i)
        (*values)[i] = inputRegister(start + i);
    return NoException;
}

ModuleState::Exception ModuleState::readCoils(int start, int count, QVector<bool> *bits) const
{
    if (count < 1 || count > MaxCoilsPerRead)
        return IllegalValue;
    if (start < 0 || start + count > CoilCount)
        return IllegalAddress;
    *bits = m_coils.mid(start, count);
    return NoException;
}

// k is the configuration word index. Calibration words go to m_calibration, and counters and
// energy halves go to their own fields; any other word lands in m_holding at ConfigReadOffset + k.
ModuleState::Exception ModuleState::writeConfigRegister(int k, quint16 value)
{
    if (k < 0 || k >= ConfigWordCount)
        return IllegalAddress;
    if (const int c = calibrationIndex(k); c >= 0) {
        if (value < CalibrationMin || value > CalibrationMax)
            return IllegalValue;
        m_calibration[c] = value;
        return NoException;
    }
    switch (k) {
    case Protocol::CounterSecondsRegister:
    case Protocol::CounterMinutesRegister:
        // Seconds and minutes take 0..59, while hours and starts take any 16-bit value.
        if (value > 59)
            return IllegalValue;
        (k == Protocol::CounterSecondsRegister ? m_runSeconds : m_runMinutes) = quint8(value);
        return NoException;
    case Protocol::CounterHoursRegister:
        m_runHours = value;
        return NoException;
    case Protocol::CounterStartsRegister:
        m_starts = value;
        return NoException;
    case Protocol::EnergyLowRegister:
        m_energy.low = value;
        // Writing either half drops the carried remainder, which belonged to the previous value.
        m_energyRemainder = 0;
        return NoException;
    case Protocol::EnergyHighRegister:
        m_energy.high = value;
        m_energyRemainder = 0;
        return NoException;
    case LogStatusWord:
        return IllegalAddress; // kept by the log itself
    case PasswordWord:
        if (value > 9999)
            return IllegalValue;
        // Password up to 9999, language 0 or 1; both then fall through to the common store.
        break;
    case LanguageWord:
        if (value > 1)
            return IllegalValue;
        break;
    default:
        break;
    }
    // A value registered with keepOnWrite for k replaces the written one, yet the write is still
    // answered NoException, so only a read-back shows the difference.
    m_holding[ConfigReadOffset + k] = m_keptOnWrite.value(k, value);
    return NoException;
}

ModuleState::Exception ModuleState::writeClockRegister(int reg, quint16 value)
{
    if (reg < Protocol::ClockWriteFirst ||
        reg >= Protocol::ClockWriteFirst + Protocol::ClockWriteCount)
        return IllegalAddress;
    // Relative index: 0..5 are year, month, day, hour, minute and second in BCD; 6 is the day of
    // week.
    reg -= Protocol::ClockWriteFirst;
    if (reg == 6) {
        if (value > 6)
            return IllegalValue;
        // Qt numbers days 1 Monday..7 Sunday, so % 7 makes Sunday 0. The written day is kept as an
        // offset: on a Wednesday (3), writing 5 stores (5-3+7)%7 = 2, and dayOfWeek then gives
        // (3+2)%7 = 5.
        const int natural = moduleTime().date().dayOfWeek() % 7;
        m_dayOfWeekOffset = (int(value) - natural + 7) % 7;
        return NoException;
    }
    // The value must fit a byte and pass ModuleClock::isBcd; its decoded value is then checked
    // against the field's range.
    if (value > 0xFF || !ModuleClock::isBcd(quint8(value)))
        return IllegalValue;
    const int v = ModuleClock::fromBcd(quint8(value));
    // Indexed by reg 0..5; year 0..99 stands for 2000..2099.
    static const int lowest[6] = {0, 1, 1, 0, 0, 0};
    static const int highest[6] = {99, 12, 31, 23, 59, 59};
    if (v < lowest[reg] || v > highest[reg])
        return IllegalValue;

    // The other fields come from the current module time, so only the written field changes.
    const QDateTime now = moduleTime();
    int year = now.date().year(), month = now.date().month(), day = now.date().day();
    int hour = now.time().hour(), minute = now.time().minute(), second = now.time().second();
    int msec = now.time().msec();
    switch (reg) {
    case 0:
        year = 2000 + v;
        break;
    case 1:
        month = v;
        break;
    case 2:
        day = v;
        break;
    case 3:
        hour = v;
        break;
    case 4:
        minute = v;
        break;
    case 5:
        second = v;
        msec = 0; // the second starts when it is set
        break;
    }
    // The fields are written one by one; a day that the month does not have is held at its
    // last day until the day itself is written.
    day = qMin(day, QDate(year, month, 1).daysInMonth());
    // For example, on 31 January writing month 2 of 2001 gives 28 February; a later day write sets
    // the day itself. Storing the result as an offset keeps the clock running from the set time.
    setModuleTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC));
    return NoException;
}

ModuleState::Exception ModuleState::writeCoil(int coil, quint16 value)
{
    // Each "on" write queues the coil again, duplicates included, until takeRemoteCommands; 0x0000
    // is accepted and ignored.
    if (!MaintenanceProtocol::isRemoteCommand(coil))
        return IllegalAddress;
    if (value == MaintenanceProtocol::CoilOn)
        m_remoteCommands.append(coil);
    else if (value != 0x0000)
        return IllegalValue;
    return NoException;
}

ModuleState::Exception ModuleState::eventRecord(int n, QByteArray *payload) const
{
    if (n < 1 || n > EventCapacity)
        return IllegalAddress;
    // Slot n is stored at index n - 1.
    const Event &e = m_events.at(n - 1);
    payload->clear();
    payload->append(char(e.code));
    // An empty or undated slot still gives 13 bytes: its code followed by twelve 0xFF bytes.
    if (e.code == EmptyEventCode || !e.when.isValid()) {
        payload->append(QByteArray(12, char(0xFF)));
        return NoException;
    }
    const QDate d = e.when.date();
    const QTime t = e.when.time();
    // Two ASCII digits each, year mod 100: 2031-04-09 12:05:00 gives "310409120500".
    payload->append(twoDigits(d.year()) + twoDigits(d.month()) + twoDigits(d.day()) +
                    twoDigits(t.hour()) + twoDigits(t.minute()) + twoDigits(t.second()));
    return NoException;
}

ModuleState::Exception ModuleState::clearLogCommand(int reg, quint16 value)
{
    // Only this register, together with ClearValue, clears the log.
    if (reg != ClearLogRegister)
        return IllegalAddress;
    if (value != EventLogProtocol::ClearValue)
        return IllegalValue;
    clearEventLog();
    return NoException;
}

// ---- Direct access ----

quint16 ModuleState::holdingRegister(int address) const
{
    // Out of range reads 0; readHoldingRegisters checks the range before calling.
    if (address < 0 || address >= HoldingCount)
        return 0;
    // Computed from the module time and day of week on every read.
    if (address >= ClockRegister && address < ClockRegister + Protocol::Clock.count)
        return ModuleClock::readRegister(address - ClockRegister, moduleTime(), dayOfWeek());
    // Calibration and counter words read their own fields and the log status is computed; every
    // other address falls back to m_holding.
    const int k = address - ConfigReadOffset;
    if (const int c = calibrationIndex(k); c >= 0)
        return m_calibration[c];
    switch (k) {
    case Protocol::CounterSecondsRegister:
        return m_runSeconds;
    case Protocol::CounterMinutesRegister:
        return m_runMinutes;
    case Protocol::CounterHoursRegister:
        return m_runHours;
    case Protocol::CounterStartsRegister:
        return m_starts;
    case Protocol::EnergyLowRegister:
        return m_energy.low;
    case Protocol::EnergyHighRegister:
        return m_energy.high;
    case LogStatusWord:
        return eventLogStatus();
    default:
        // Password, language and kept-on-write values are read from here.
        return m_holding.at(address);
    }
}

void ModuleState::setHoldingRegister(int address, quint16 value)
{
    // Writes raw storage: for overlaid addresses (clock, counters, calibration, log status) the
    // value is stored but reads never show it.
    if (address >= 0 && address < HoldingCount)
        m_holding[address] = value;
}

quint16 ModuleState::inputRegister(int address) const
{
    const int i = address - FirstInputRegister;
    // Addresses outside the input block read 0; setInputRegister ignores them likewise.
    return i >= 0 && i < InputRegisterCount ? m_input.at(i) : 0;
}

void ModuleState::setInputRegister(int address, quint16 value)
{
    const int i = address - FirstInputRegister;
    if (i >= 0 && i < InputRegisterCount)
        m_input[i] = value;
}

bool ModuleState::coil(int n) const
{
    // Out-of-range coils read false.
    return n >= 0 && n < CoilCount && m_coils.at(n);
}

void ModuleState::setCoil(int n, bool on)
{
    if (n >= 0 && n < CoilCount)
        m_coils[n] = on;
}

bool ModuleState::isModuleDataWord(int k)
{
    // The module data words are the calibration words plus every index from CounterSecondsRegister
    // through LogStatusWord.
    return calibrationIndex(k) >= 0 ||
           (k >= Protocol::CounterSecondsRegister && k <= LogStatusWord);
}

quint16 ModuleState::configWord(int k) const
{
    // Goes through holdingRegister, so module data words show their live values.
    return k >= 0 && k < ConfigWordCount ? holdingRegister(ConfigReadOffset + k) : 0;
}

void ModuleState::setConfigWord(int k, quint16 value)
{
    // Module data words are skipped, so loading a configuration leaves counters, calibration and
    // log status alone; unlike writeConfigRegister, this ignores m_keptOnWrite and checks no value
    // range.
    if (k >= 0 && k < ConfigWordCount && !isModuleDataWord(k))
        m_holding[ConfigReadOffset + k] = value;
}

void ModuleState::setConfigWords(const QVector<quint16> &words)
{
    // Extra words are ignored, and a shorter vector leaves the remaining words as they were.
    const int n = qMin(int(words.size()), ConfigWordCount);
    for (int k = 0; k < n; ++k)
        setConfigWord(k, words.at(k));
}

QVector<quint16> ModuleState::configWords() const
{
    QVector<quint16> words(ConfigWordCount);
    for (int k = 0; k < ConfigWordCount; ++k)
        words[k] = configWord(k);
    return words;
}

void ModuleState::setVersion(quint8 major, quint8 minor)
{
    m_versionMajor = major;
    m_versionMinor = minor;
}

// ---- Clock ----

QDateTime ModuleState::moduleTime() const
{
    return hostNow().addMSecs(m_clockOffsetMs);
}

void ModuleState::setModuleTime(const QDateTime &t)
{
    // Example: with the host at 10:00:00 and t at 09:59:30, the offset is -30000 ms.
    m_clockOffsetMs = hostNow().msecsTo(naive(t));
}

int ModuleState::dayOfWeek() const
{
    // Qt's Monday..Sunday (1..7) becomes Sunday 0 through % 7, then the offset set by
    // writeClockRegister is added.
    return (moduleTime().date().dayOfWeek() % 7 + m_dayOfWeekOffset) % 7;
}

// ---- Counters ----

double ModuleState::energyKWh() const
{
    return RunCounterCodec::energyKWh(m_energy);
}

void ModuleState::setRunTime(int hours, int minutes, int seconds)
{
    // Clamps each value to its field's range instead of wrapping.
    m_runHours = quint16(qBound(0, hours, 65535));
    m_runMinutes = quint8(qBound(0, minutes, 59));
    m_runSeconds = quint8(qBound(0, seconds, 59));
}

void ModuleState::setEnergyKWh(double kWh)
{
    // The counter holds tenths of a kWh: 123.4 kWh is passed as 1234.0.
    m_energy = RunCounterCodec::fromSingle(float(kWh * 10.0));
    m_energyRemainder = 0;
}

void ModuleState::addRunSeconds(int seconds)
{
    // Works in seconds and saturates between zero and 65535 h 59 min 59 s. Example: 1 h 59 min 50
    // s plus 15 s is 7205 s, which gives 2 h 0 min 5 s.
    qint64 total = qint64(m_runHours) * 3600 + m_runMinutes * 60 + m_runSeconds + seconds;
    total = qBound<qint64>(0, total, 65535LL * 3600 + 59 * 60 + 59);
    m_runHours = quint16(total / 3600);
    m_runMinutes = quint8(total / 60 % 60);
    m_runSeconds = quint8(total % 60);
}

void ModuleState::addStart()
{
    // Saturates at 0xFFFF instead of wrapping to 0.
    if (m_starts < 0xFFFF)
        ++m_starts;
}

void ModuleState::addEnergyKWh(double kWh)
{
    // The counter is a single; keep what it cannot hold so that small steps still add up.
    const double total =
        double(RunCounterCodec::toSingle(m_energy)) + kWh * 10.0 + m_energyRemainder;
    // Above 16,777,216 tenths a single steps by 2, so adding 0.05 kWh (0.5) to 17,000,000 leaves
    // it unchanged and keeps 0.5 here; the third such step reaches 17,000,001.5 and stores
    // 17,000,002.
    const float stored = float(total);
    m_energyRemainder = total - double(stored);
    m_energy = RunCounterCodec::fromSingle(stored);
}

quint16 ModuleState::calibration(int word) const
{
    const int c = calibrationIndex(word);
    // An unknown word reads 0.
    return c >= 0 ? m_calibration[c] : 0;
}

// ---- Event log ----

void ModuleState::addEvent(quint8 code, const QDateTime &when)
{
    // Cycles through slots 1..EventCapacity: 0 (empty) becomes 1, and the last slot wraps to 1,
    // overwriting the oldest record.
    const int slot = m_newestSlot % EventCapacity + 1;
    m_events[slot - 1] = Event{code, when};
    m_newestSlot = slot;
    // The count stops at capacity once the log wraps.
    if (m_eventCount < EventCapacity)
        ++m_eventCount;
}

void ModuleState::clearEventLog()
{
    // Resets every slot to the empty code with an invalid time, so eventRecord answers the 0xFF
    // fill.
    m_events.fill(Event{});
    m_eventCount = 0;
    m_newestSlot = 0;
}

quint16 ModuleState::eventLogStatus() const
{
    // Before wrapping, the status is just the count, with a high byte of 0.
    if (m_eventCount < EventCapacity)
        return quint16(m_eventCount);
    // When full with newest slot 5, the status is 5 << 8 | EventCapacity; a newest slot equal to
    // capacity is encoded as 0.
    const int newest = m_newestSlot == EventCapacity ? 0 : m_newestSlot;
    return quint16(newest << 8 | EventCapacity);
}

ModuleState::Event ModuleState::eventAt(int slot) const
{
    // An out-of-range slot gives an empty event.
    return slot >= 1 && slot <= EventCapacity ? m_events.at(slot - 1) : Event{};
}

QVector<int> ModuleState::takeRemoteCommands()
{
    QVector<int> taken;
    // The swap hands over the queue and leaves it empty in one step.
    taken.swap(m_remoteCommands);
    return taken;
}
