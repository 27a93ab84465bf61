#pragma once

#include <array>

// The working curves of the five analogue inputs. A table holds, for every point p (0 to 15),
// the value of every sender type s: Table[p][s]; the last column is the user's own curve. An
// axis holds the resistance of each point for the sender chosen now.
constexpr int CurvePoints = 16;
constexpr int OilSenders = 14;
constexpr int TempSenders = 13;
constexpr int FuelSenders = 11;

using CurveAxis = std::array<int, CurvePoints>;
using CurveValues = std::array<int, CurvePoints>; // one sender's column
template <int Senders> using CurveTable = std::array<std::array<int, Senders>, CurvePoints>;
using OilTable = CurveTable<OilSenders>;
using TempTable = CurveTable<TempSenders>;
using FuelTable = CurveTable<FuelSenders>;
