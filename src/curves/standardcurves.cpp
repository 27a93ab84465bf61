/*
 * Holds the standard sender curves, one 16-value row per sender, and copies them into the column
 * layout of the working tables. The axis functions give the resistance points a sender brings when
 * it is chosen. Each value array has exactly as many rows as its user column index: 13 for oil, 12
 * for temperature and 10 for fuel. Because load writes only that many columns, the user column is
 * never reached.
 */
#include "standardcurves.h"

#include <cstddef>

namespace {

using Points = std::array<int, 16>;

// Columns 0 to 2 are "not used" and the two switch entries: all zero.
const Points oilValues[] = {
    {},
    {},
    {},
    {0, 0, 12, 20, 27, 33, 38, 44, 52, 59, 66, 75, 75, 75, 75, 75},
    {0, 0, 26, 35, 49, 61, 73, 87, 102, 118, 136, 150, 150, 150, 150, 150},
    {75, 75, 75, 75, 60, 51, 43, 35, 30, 25, 21, 17, 14, 11, 0, 0},
    {94, 94, 94, 94, 94, 79, 65, 54, 43, 35, 27, 22, 16, 10, 0, 0},
    {102, 102, 102, 91, 78, 66, 54, 43, 35, 29, 23, 18, 14, 8, 0, 0},
    {0, 0, 29, 58, 72, 101, 145, 145, 145, 145, 145, 145, 145, 145, 145, 145},
    {0, 0, 0, 0, 0, 0, 0, 20, 36, 51, 66, 82, 96, 102, 102, 102},
    {0, 0, 14, 29, 43, 58, 72, 87, 101, 116, 130, 145, 145, 145, 145, 145},
    {0, 0, 14, 29, 43, 58, 72, 87, 101, 116, 130, 145, 145, 145, 145, 145},
    {0, 0, 14, 29, 43, 58, 72, 87, 101, 116, 130, 145, 145, 145, 145, 145},
};

// Twelve rows: columns 0 to 11 of TempTable, leaving column 12 (TempUserSender) as it is.
const Points tempValues[] = {
    {},
    {},
    {},
    {163, 110, 85, 73, 64, 56, 53, 48, 44, 41, 39, 37, 36, 35, 35, 35},
    {225, 147, 121, 105, 95, 88, 83, 78, 74, 70, 67, 65, 64, 63, 63, 63},
    {180, 112, 93, 80, 72, 65, 60, 56, 52, 49, 46, 44, 41, 40, 38, 36},
    {140, 110, 100, 90, 80, 60, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40},
    {180, 115, 93, 80, 73, 66, 61, 57, 53, 50, 48, 45, 43, 41, 39, 38},
    {163, 140, 120, 100, 90, 80, 60, 50, 40, 35, 30, 30, 30, 30, 30, 30},
    {140, 120, 100, 80, 60, 50, 45, 40, 35, 35, 35, 35, 35, 35, 35, 35},
    {163, 130, 110, 100, 80, 60, 40, 30, 20, 20, 20, 20, 20, 20, 20, 20},
    {0, 0, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 160},
};

// Ten rows: columns 0 to 9 of FuelTable, leaving column 10 (FuelUserSender) as it is.
const Points fuelValues[] = {
    {},
    {},
    {},
    {0, 14, 32, 51, 69, 88, 107, 126, 145, 163, 182, 201, 220, 239, 255, 255},
    {100, 63, 29, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {115, 100, 85, 70, 55, 40, 25, 10, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 37, 71, 107, 142, 178, 213, 249, 255, 255, 255, 255, 255, 255, 255, 255},
    {0, 110, 213, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
    {116, 64, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {100, 100, 75, 50, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

Points evenAxis(int step)
{
    Points a{};
    // Evenly spaced points from 0: step 16 gives 0, 16, ... 240, and step 32 gives 0, 32, ... 480.
    for (int p = 0; p < 16; ++p)
        a[p] = step * p;
    return a;
}

template <class Table, std::size_t N> void load(Table &table, const Points (&values)[N])
{
    // Transposes the data: row s of the value array becomes column s of the table. N is the
    // array's own row count, so the columns at N and above stay untouched.
    for (std::size_t s = 0; s < N; ++s) {
        for (int p = 0; p < CurvePoints; ++p)
            table[p][s] = values[s][p];
    }
}

} // namespace

namespace StandardCurves {

void loadOil(OilTable &table)
{
    load(table, oilValues);
}

void loadTemp(TempTable &table)
{
    load(table, tempValues);
}

void loadFuel(FuelTable &table)
{
    load(table, fuelValues);
}

bool oilAxis(int sender, CurveAxis &axis)
{
    // Senders 8, 10, 11 and 12 have their own axes. Every other sender from 0 to 12 gets the even
    // step-16 axis.
    switch (sender) {
    case 8:
        axis = {0, 10, 50, 86, 100, 132, 168, 200, 240, 240, 240, 240, 240, 240, 240, 240};
        return true;
    case 10:
        axis = {0, 35, 47, 59, 78, 98, 116, 134, 148, 162, 177, 192, 200, 240, 240, 240};
        return true;
    case 11:
        axis = {0, 10, 29, 49, 68, 88, 103, 119, 134, 149, 163, 178, 240, 240, 240, 240};
        return true;
    case 12:
        axis = {0, 24, 36, 48, 68, 88, 119, 134, 149, 163, 177, 200, 240, 240, 240, 240};
        return true;
    default:
        // The user sender 13, anything above it and negative indexes return false with the axis
        // left exactly as it was.
        if (sender < 0 || sender >= OilUserSender)
            return false;
        axis = evenAxis(16);
        return true;
    }
}

bool tempAxis(int sender, CurveAxis &axis)
{
    // Senders 6, 8, 9, 10 and 11 have their own axes. The others from 0 to 11 get the even step-32
    // axis; 12 and above, or negative indexes, return false.
    switch (sender) {
    case 6:
        axis = {0, 21, 28, 39, 56, 116, 258, 258, 258, 258, 258, 258, 258, 258, 258, 258};
        return true;
    case 8:
        axis = {0, 19, 32, 56, 77, 106, 217, 362, 508, 749, 990, 990, 990, 990, 990, 990};
        return true;
    case 9:
        axis = {0, 47, 77, 133, 246, 300, 350, 400, 450, 480, 480, 480, 480, 480, 480, 480};
        return true;
    case 10:
        axis = {0, 17, 28, 36, 64, 128, 288, 510, 732, 780, 780, 780, 780, 780, 780, 780};
        return true;
    case 11:
        axis = {0, 100, 108, 112, 116, 120, 124, 127, 131, 135, 139, 143, 147, 151, 154, 162};
        return true;
    default:
        if (sender < 0 || sender >= TempUserSender)
            return false;
        axis = evenAxis(32);
        return true;
    }
}

bool fuelAxis(int sender, CurveAxis &axis)
{
    // Only sender 9 has its own axis. Senders 0 to 9 otherwise get step 32, and 10 and above, or
    // negative indexes, return false.
    if (sender == 9) {
        axis = {0, 7, 21, 34, 71, 107, 128, 156, 196, 224, 224, 224, 224, 224, 224, 224};
        return true;
    }
    if (sender < 0 || sender >= FuelUserSender)
        return false;
    axis = evenAxis(32);
    return true;
}

} // namespace StandardCurves
