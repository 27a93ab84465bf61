#pragma once

class ModuleState;

// Writes records events into the module's log as if its alarms had happened over the past
// days, one every 97 minutes up to the module clock's time, cycling through the event codes
// the module knows. More than 200 records wrap the log as the module does.
void fillEventLog(ModuleState &state, int records);
