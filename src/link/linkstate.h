#pragma once

// Flags shared by the tab entry, the probe and the poll cycle.
struct LinkState
{
    bool Link_Lost = false;
    bool ComErr_Flag = false;
};
