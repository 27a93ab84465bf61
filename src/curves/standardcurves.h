#pragma once

#include "curvearrays.h"

// The curves of the standard senders, as the module's sender lists number them.
namespace StandardCurves {

constexpr int OilUserSender = 13;
constexpr int TempUserSender = 12;
constexpr int FuelUserSender = 10;

// Fills every standard column (the user column is left alone).
void loadOil(OilTable &table);
void loadTemp(TempTable &table);
void loadFuel(FuelTable &table);

// The axis a sender brings when it is chosen; false for the user curve, whose axis stays.
bool oilAxis(int sender, CurveAxis &axis);
bool tempAxis(int sender, CurveAxis &axis);
bool fuelAxis(int sender, CurveAxis &axis);

} // namespace StandardCurves
