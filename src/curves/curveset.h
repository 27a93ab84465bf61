#pragma once

#include "curvearrays.h"

#include <QObject>

// The five analogue inputs that carry a curve.
enum class CurveInput { Oil1, Oil2, Coolant, Ambient, Fuel };

// The working curves of every input: a value table per input (all sender types) and the
// resistance axis of the sender chosen now. Whoever changes them says so with markChanged(),
// so views and printouts can follow without polling.
class CurveSet : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    OilTable OPCurveTable{}, OPCurveTable2{};
    CurveAxis OPCurveAxis{}, OPCurveAxis2{};
    TempTable TemCurveTable{}, TemCurveTable2{};
    CurveAxis TemCurveAxis{}, TemCurveAxis2{};
    FuelTable FuelCurveTable{};
    CurveAxis FuelCurveAxis{};

    // Sender types of an input's list; the last one is "User defined".
    static int senderCount(CurveInput input);
    static int userColumn(CurveInput input) { return senderCount(input) - 1; }

    CurveAxis &axis(CurveInput input);
    const CurveAxis &axis(CurveInput input) const;
    // The 16 values of one sender column (an invalid column reads as zeros).
    CurveValues column(CurveInput input, int sender) const;
    void setColumn(CurveInput input, int sender, const CurveValues &values);

    void markChanged(CurveInput input) { emit changed(input); }
    // After a decode or the start-up load, which touch every input.
    void markAllChanged();

signals:
    void changed(CurveInput input);
};
