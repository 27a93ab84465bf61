// The clock, counter, calibration and password helpers of the "Re-calibrate" and "Setup" pages,
// fed any text and any value: results stay within their documented ranges and the round trips
// the helpers promise hold (clock text to registers and back, a box's shown text sends what
// the typed text sent, a password's digits read back as the password).
#include "fuzzsupport.h"

#include "maintenance/calibrationreadings.h"
#include "maintenance/modulepassword.h"
#include "maintenance/runcounters.h"
#include "module/addresses.h"
#include "module/moduleclock.h"
#include "module/runcountercodec.h"

#include <cmath>

namespace {

bool hasControl(const QString &s)
{
    for (const QChar c : s) {
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

QString text(FuzzBytes &in)
{
    return QString::fromUtf8(in.bytes(in.byte() % 48));
}

void clock(FuzzBytes &in)
{
    const int v = in.byte() % 100;
    FUZZ_CHECK(ModuleClock::fromBcd(ModuleClock::toBcd(v)) == v);
    const quint8 b = in.byte();
    if ((b >> 4) <= 9 && (b & 15) <= 9)
        FUZZ_CHECK(ModuleClock::toBcd(ModuleClock::fromBcd(b)) == b);

    // Any text: a moment in the module's range or nothing; a moment gives registers that read
    // back as that moment, and its own text parses to it again.
    const QDateTime t = ModuleClock::parse(text(in));
    if (!t.isValid())
        return;
    const QDate d = t.date();
    const QTime time = t.time();
    FUZZ_CHECK(d.year() >= ModuleClock::FirstYear && d.year() <= ModuleClock::LastYear);
    FUZZ_CHECK(ModuleClock::parse(t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) == t);
    const auto regs = ModuleClock::registerValues(d, time);
    const int fields[6] = {d.year() % 100, d.month(),     d.day(),
                           time.hour(),    time.minute(), time.second()};
    for (int r = 0; r < 6; ++r) {
        FUZZ_CHECK(regs[size_t(r)] <= 0x99);
        FUZZ_CHECK(ModuleClock::fromBcd(quint8(regs[size_t(r)])) == fields[r]);
        FUZZ_CHECK(ModuleClock::registerValue(r, t) == regs[size_t(r)]);
    }
    FUZZ_CHECK(regs[6] <= 6 && regs[6] == ModuleClock::dayOfWeek(d));
}

void counters(FuzzBytes &in)
{
    const int box = in.byte() % RunCounters::BoxCount;
    const QString typed = text(in);
    const double max = double(RunCounters::maximum(box));
    const QString shown = RunCounters::normalised(box, typed);
    const double v = RunCounters::numericValue(shown);
    FUZZ_CHECK(std::isfinite(v) && v >= 0 && v <= max);
    FUZZ_CHECK(RunCounters::normalised(box, shown) == shown);
    const qint64 sent = RunCounters::sentValue(box, typed);
    FUZZ_CHECK(sent >= 0 && double(sent) <= (box == RunCounters::Energy ? max * 10 : max));
    // What the box shows once it loses the focus sends what the typed text would have sent.
    FUZZ_CHECK(RunCounters::sentValue(box, shown) == sent);
    if (box == RunCounters::Energy) {
        // The single keeps 24 bits of the tenths.
        const double kwh = RunCounterCodec::energyKWh(RunCounterCodec::energyHalves(sent));
        FUZZ_CHECK(std::fabs(kwh * 10 - double(sent)) <= double(sent) / (1 << 23));
    }
    const quint16 low = quint16(in.byte() | in.byte() << 8);
    const quint16 high = quint16(in.byte() | in.byte() << 8);
    RunCounterCodec::energyKWh({low, high}); // any bit pattern, NaN included

    // The counter answer as the monitoring page and the "Engine Run" page show it.
    QByteArray answer = in.bytes(17);
    answer.append(QByteArray(17 - answer.size(), '\0'));
    const RunCounterCodec::Reading counted = RunCounterCodec::decode(answer);
    const QString energy = RunCounterCodec::energyText(counted);
    FUZZ_CHECK(energy.endsWith(QLatin1String(" kWh")));
    FUZZ_CHECK(!energy.contains(QLatin1String("nan")) && !energy.contains(QLatin1String("inf")));
    FUZZ_CHECK(RunCounterCodec::startsText(counted).toInt() ==
               (quint8(answer.at(9)) << 8 | quint8(answer.at(10))));
    FUZZ_CHECK(RunCounterCodec::runTimeText(counted).count(QLatin1Char(':')) == 2);
    answer.truncate(13);
    const ModuleClock::Reading clock = ModuleClock::decode(answer);
    FUZZ_CHECK(ModuleClock::dateText(clock).startsWith(QLatin1String("20")));
    FUZZ_CHECK(ModuleClock::timeText(clock).count(QLatin1Char(':')) == 2);
}

void calibration(FuzzBytes &in)
{
    const int type = in.byte() + in.byte(); // low byte + high byte of the type register
    const quint16 value = quint16(in.byte() | in.byte() << 8);
    using Reading = CalibrationReadings::Reading;
    const Reading readings[] = {CalibrationReadings::temperature(type, value),
                                CalibrationReadings::oilPressure(type, value),
                                CalibrationReadings::fuelLevel(type, value)};
    const bool analogue = type > 2 && value != Protocol::OpenSender;
    for (const Reading &r : readings) {
        FUZZ_CHECK(!r.text.isEmpty() && !hasControl(r.text));
        FUZZ_CHECK(r.sliderEnabled == analogue);
        if (analogue)
            FUZZ_CHECK(r.text.startsWith(QString::number(value / (&r == &readings[1] ? 100 : 1))));
    }
}

void password(FuzzBytes &in)
{
    const quint8 key = in.byte();
    const ModulePassword::KeyOutcome k = ModulePassword::keyPressed(key);
    FUZZ_CHECK(k.text.size() == 1 && k.text.at(0) >= QLatin1Char('0') &&
               k.text.at(0) <= QLatin1Char('9'));
    FUZZ_CHECK(k.advance == (key >= '0' && key <= '9'));

    QStringList boxes;
    for (int i = 0; i < ModulePassword::Digits; ++i)
        boxes << text(in).left(in.byte() % 3);
    const int v = ModulePassword::value(boxes);
    FUZZ_CHECK(v >= 0 && v <= ModulePassword::Maximum);

    const int stored = int(in.byte() | in.byte() << 8) - 1000; // a word, and beyond
    const QStringList digits = ModulePassword::digits(stored);
    FUZZ_CHECK(digits.size() == ModulePassword::Digits);
    for (const QString &d : digits)
        FUZZ_CHECK(d.size() == 1 && d.at(0) >= QLatin1Char('0') && d.at(0) <= QLatin1Char('9'));
    if (stored >= 0 && stored <= ModulePassword::Maximum)
        FUZZ_CHECK(ModulePassword::value(digits) == stored);

    // From the command line: one to four decimal digits, read as they stand.
    const QString typed = text(in);
    const int parsed = ModulePassword::parse(typed);
    FUZZ_CHECK(parsed >= -1 && parsed <= ModulePassword::Maximum);
    if (parsed >= 0)
        FUZZ_CHECK(ModulePassword::digits(parsed).join(QString()) ==
                   typed.rightJustified(ModulePassword::Digits, QLatin1Char('0')));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    FuzzBytes in(data, size);
    while (!in.atEnd()) {
        switch (in.byte() % 4) {
        case 0:
            clock(in);
            break;
        case 1:
            counters(in);
            break;
        case 2:
            calibration(in);
            break;
        case 3:
            password(in);
            break;
        }
    }
    return 0;
}
