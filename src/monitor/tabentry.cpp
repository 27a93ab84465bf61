#include "tabentry.h"

namespace TabEntry {

QString moduleVersion(const QByteArray &answer)
{
    const double version = quint8(answer.at(2)) + quint8(answer.at(3)) / 10.0;
    return QString::number(version, 'f', 1) + QLatin1Char('V');
}

std::array<int, 6> inputTypes(const QByteArray &answer)
{
    const quint8 b3 = quint8(answer.at(3)), b4 = quint8(answer.at(4));
    const quint8 b5 = quint8(answer.at(5)), b6 = quint8(answer.at(6));
    return {b4 & 0x0F, b4 >> 4, b3 & 0x0F, b6 & 0x0F, b6 >> 4, b5 & 0x0F};
}

QList<LabelVisibility> acSystemVisibility(int acSystem)
{
    QList<LabelVisibility> out;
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
    default:
        break;
    }
    return out;
}

} // namespace TabEntry
