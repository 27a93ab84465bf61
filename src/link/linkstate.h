#pragma once

#include <array>

// Flags shared by the tab entry, the probe and the poll cycle.
struct LinkState
{
    bool Link_Lost = false;
    bool ComErr_Flag = false;
    // Configured function (alarm-name code) of digital inputs 1 to 6, read on entering the
    // monitoring tab.
    std::array<int, 6> InputType{};
};
