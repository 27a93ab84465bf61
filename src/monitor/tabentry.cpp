/*
 * Turns the AC-system index read from the module into an ordered list of label, phase and
 * visibility changes for the monitoring pages. Each case appends its entries through a local
 * helper that pairs every label with every phase. Index 0 shows all labels on phases 0 to 2. Index
 * 2 keeps only phase 0. Labels and phases a case does not name keep their state, and an unknown
 * index gives an empty list.
 */
#include "tabentry.h"

namespace TabEntry {

QList<LabelVisibility> acSystemVisibility(int acSystem)
{
    QList<LabelVisibility> out;
    // Appends one entry per label and phase, with labels as the outer loop: {ULL, I} with {0, 1}
    // gives ULL/0, ULL/1, I/0, I/1.
    const auto set = [&out](const QStringList &labels, std::initializer_list<int> phases,
                            bool visible) {
        for (const QString &label : labels)
            for (int phase : phases)
                out.append({label, phase, visible});
    };
    const QString ULN = QStringLiteral("Gen_ULN_Label"), ULL = QStringLiteral("Gen_ULL_Label"),
                  I = QStringLiteral("Gen_I_Label"), PW = QStringLiteral("Gen_PW_Label"),
                  PVA = QStringLiteral("Gen_PVA_Label"), Cos = QStringLiteral("Gen_Cos_Label"),
                  MLN = QStringLiteral("Mains_ULN_label"), MLL = QStringLiteral("Mains_ULL_label");
    switch (acSystem) {
    case 0: // 3 phase, 4 wire
        set({ULN, ULL, I, PW, PVA, Cos, MLN, MLL}, {0, 1, 2}, true);
        break;
    case 1: // 3 phase, 3 wire
        set({ULL, I, MLL}, {0, 1, 2}, true);
        set({ULN, PW, PVA, Cos, MLN}, {0, 1, 2}, false);
        break;
    case 2: // single phase, 2 wire
        set({ULN, I, PW, PVA, Cos, MLN}, {1, 2}, false);
        set({MLL, ULL}, {0, 1, 2}, false);
        set({ULN, I, PW, PVA, Cos, MLN}, {0}, true);
        break;
    case 3: // 2 phase, 3 wire
        set({ULN, I, MLN, Cos, PVA, PW}, {2}, false);
        set({ULL, MLL}, {1, 2}, false);
        set({ULN, MLN}, {1}, true);
        break;
    // Any other index adds nothing, so the pages stay as they were.
    default:
        break;
    }
    return out;
}

} // namespace TabEntry
