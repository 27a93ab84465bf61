/*
 * Seeds a module's event log with a run of past alarm events that ends at the module clock's
 * current time. The records are spaced evenly and their codes cycle in order through a fixed table
 * of 41 codes.
 */
#include "eventlogfill.h"

#include "modulestate.h"

namespace {

// Shutdowns, trips and the named input alarms (alarm name + 63).
constexpr int codes[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                         14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 58, 59,
                         64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76};
constexpr int spacingSeconds = 97 * 60;

} // namespace

void fillEventLog(ModuleState &state, int records)
{
    const QDateTime newest = state.moduleTime();
    constexpr int codeCount = int(sizeof(codes) / sizeof(codes[0]));
    for (int i = 0; i < records; ++i) {
        // Records go in oldest first. With records = 3, the ages are 2, 1 and 0, so the stamps are
        // the newest time minus 194 minutes, minus 97 minutes, and the newest time itself.
        const int age = records - 1 - i;
        state.addEvent(quint8(codes[i % codeCount]), newest.addSecs(-qint64(age) * spacingSeconds));
    }
}
