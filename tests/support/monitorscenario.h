#pragma once

#include "config/factorydefaultwords.h"
#include "sim/enginemodel.h"
#include "sim/modulestate.h"

// A module configured so that every monitoring display has something to show: analogue
// senders, a named warning input, outputs and LEDs with telling functions (two of them
// switching the transfer switch).
inline void configureShowcase(ModuleState &state)
{
    state.setConfigWords(factoryDefaultWords());
    state.setConfigWord(47, 0);            // 3 phase, 4 wire
    state.setConfigWord(54, 4);            // oil pressure: analogue sender
    state.setConfigWord(87, 3);            // coolant: analogue sender
    state.setConfigWord(120, 3);           // fuel level: analogue sender
    state.setConfigWord(278, 0);           // oil pressure 2: not used
    state.setConfigWord(311, 3);           // ambient: analogue sender
    state.setConfigWord(153, 0x0000 | 13); // input 1: remote start on load
    state.setConfigWord(154, 0x1100);      // input 2: user configured, warning, always active
    state.setConfigWord(204, 0x0020);      // input 2 named "Low oil pressure"
    const int outputs[] = {8, 9, 58, 59, 20, 72};
    for (int j = 0; j < 6; ++j)
        state.setConfigWord(159 + j, outputs[j]);
    const int leds[] = {38, 50, 23, 22};
    for (int j = 0; j < 4; ++j)
        state.setConfigWord(165 + j, leds[j]);
}
