/*
 * Maps each CurveInput to its table and axis members: both oil inputs use OilTable, coolant and
 * ambient use TempTable, and fuel has its own table. column and setColumn copy one sender's 16
 * values out of or into a table through readColumn and writeColumn, which treat a sender outside
 * the table's width as absent. Each switch lets Fuel fall out to the return after it, so any
 * enumerator value not named in a case also reaches the fuel members.
 */
#include "curveset.h"

#include <utility>

namespace {

template <class Table> CurveValues readColumn(const Table &table, int sender)
{
    CurveValues values{};
    // table[0].size() is the sender count of that table type: 14 for oil, 13 for temperature and
    // 11 for fuel. A sender of -1 or 14 on an oil table returns 16 zeros.
    if (sender < 0 || sender >= int(table[0].size()))
        return values;
    for (int p = 0; p < CurvePoints; ++p)
        values[p] = table[p][sender];
    return values;
}

template <class Table> void writeColumn(Table &table, int sender, const CurveValues &values)
{
    // An out-of-range sender writes nothing and reports nothing.
    if (sender < 0 || sender >= int(table[0].size()))
        return;
    for (int p = 0; p < CurvePoints; ++p)
        table[p][sender] = values[p];
}

} // namespace

int CurveSet::senderCount(CurveInput input)
{
    switch (input) {
    case CurveInput::Oil1:
    case CurveInput::Oil2:
        return OilSenders;
    case CurveInput::Coolant:
    case CurveInput::Ambient:
        return TempSenders;
    case CurveInput::Fuel:
        break;
    }
    return FuelSenders;
}

CurveAxis &CurveSet::axis(CurveInput input)
{
    // Reuses the const lookup and casts the const away. This is valid because *this is non-const
    // in this overload.
    return const_cast<CurveAxis &>(std::as_const(*this).axis(input));
}

const CurveAxis &CurveSet::axis(CurveInput input) const
{
    switch (input) {
    case CurveInput::Oil1:
        return OPCurveAxis;
    case CurveInput::Oil2:
        return OPCurveAxis2;
    case CurveInput::Coolant:
        return TemCurveAxis;
    case CurveInput::Ambient:
        return TemCurveAxis2;
    case CurveInput::Fuel:
        break;
    }
    return FuelCurveAxis;
}

CurveValues CurveSet::column(CurveInput input, int sender) const
{
    switch (input) {
    case CurveInput::Oil1:
        return readColumn(OPCurveTable, sender);
    case CurveInput::Oil2:
        return readColumn(OPCurveTable2, sender);
    case CurveInput::Coolant:
        return readColumn(TemCurveTable, sender);
    case CurveInput::Ambient:
        return readColumn(TemCurveTable2, sender);
    case CurveInput::Fuel:
        break;
    }
    return readColumn(FuelCurveTable, sender);
}

void CurveSet::setColumn(CurveInput input, int sender, const CurveValues &values)
{
    switch (input) {
    case CurveInput::Oil1:
        return writeColumn(OPCurveTable, sender, values);
    case CurveInput::Oil2:
        return writeColumn(OPCurveTable2, sender, values);
    case CurveInput::Coolant:
        return writeColumn(TemCurveTable, sender, values);
    case CurveInput::Ambient:
        return writeColumn(TemCurveTable2, sender, values);
    case CurveInput::Fuel:
        break;
    }
    writeColumn(FuelCurveTable, sender, values);
}

void CurveSet::markAllChanged()
{
    // Emits once per input, in enumerator order, so a listener sees five signals.
    for (CurveInput input : {CurveInput::Oil1, CurveInput::Oil2, CurveInput::Coolant,
                             CurveInput::Ambient, CurveInput::Fuel})
        emit changed(input);
}
