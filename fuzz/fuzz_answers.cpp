// The decoders of the module's answers, fed as a poll feeds them: a series of answers of any
// length and content into one monitoring model, so the lists that persist between polls see
// arbitrary histories. Also the one-shot decoders of the tab entry and the version answer.
#include "fuzzsupport.h"

#include "config/configwriter.h"
#include "module/identification.h"
#include "module/registers.h"
#include "monitor/measurements.h"
#include "monitor/monitormodel.h"
#include "monitor/statetexts.h"
#include "monitor/tabentry.h"
#include "monitor/tabentryreads.h"

#include <QSet>

namespace {

void checkNoDuplicates(const QStringList &list)
{
    FUZZ_CHECK(QSet<QString>(list.begin(), list.end()).size() == list.size());
}

QStringList names(const char *stem, int count)
{
    QStringList l;
    for (int i = 0; i < count; ++i)
        l << QStringLiteral("%1 %2").arg(QLatin1String(stem)).arg(i);
    return l;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    FuzzBytes in(data, size);
    MonitorModel model;
    // Short function lists, so codes beyond them occur.
    model.setFunctionLists(names("in", in.byte() % 80), names("out", in.byte() % 80));
    std::array<int, 6> inputType{};
    for (int &t : inputType)
        t = in.byte();

    // Each answer has the length its read asks for: the link passes no other (see fuzz_link).
    const auto answer = [&in](int length) {
        QByteArray a = in.bytes(size_t(length));
        a.append(QByteArray(length - int(a.size()), '\0'));
        return a;
    };
    while (!in.atEnd()) {
        const quint8 op = in.byte();
        switch (op % 11) {
        case 0:
            model.Display_Status(answer(18), inputType);
            break;
        case 1:
            model.Set_TimesDisplay_Value(answer(21));
            break;
        case 2:
            model.Set_Display_Value(answer(91));
            break;
        case 3:
            model.showClock(answer(13));
            break;
        case 4:
            model.showCounters(answer(17));
            break;
        case 5:
            model.Set_Display_InOutLed_Value(answer(37));
            break;
        case 6: {
            const int reg = 104 + op / 11;
            const quint16 type = Registers::value(answer(7), reg, reg);
            model.setSenderType(MonitorModel::SenderInput(op / 11 % 5), Protocol::senderType(type));
            model.showSenderRegisters(answer(15));
            model.showInputRegisters(answer(13));
            break;
        }
        case 7:
            inputType = TabEntryReads::decodeInputTypes(answer(9));
            for (int t : inputType)
                FUZZ_CHECK(t >= 0 && t <= 15);
            break;
        case 8:
            FUZZ_CHECK(
                Identification::versionText(Identification::versionTenths(answer(6))).size() < 16);
            break;
        case 9:
            TabEntry::acSystemVisibility(quint8(answer(7).at(4)));
            ConfigWriter::versionText(op);
            break;
        case 10:
            model.alarmsTick();
            break;
        }
        const StatusView &s = model.status();
        checkNoDuplicates(s.WARN_List);
        checkNoDuplicates(s.SHUTDOWN_List);
        checkNoDuplicates(s.TRIP_List);
        FUZZ_CHECK(model.list(QStringLiteral("WARN_List"))->entries() == s.WARN_List);
        FUZZ_CHECK(model.list(QStringLiteral("SHUTDOWN_List"))->entries() == s.SHUTDOWN_List);
        FUZZ_CHECK(model.list(QStringLiteral("TRIP_List"))->entries() == s.TRIP_List);
    }
    return 0;
}
