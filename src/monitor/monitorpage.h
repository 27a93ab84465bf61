#pragma once

// The pages of the monitoring tab, in the order they are shown.
namespace MonitorPage {
enum Page : int { Mimic, Alarms, Status, Engine, Generator, EventLog };

// The engine and generator pages show measurements: their poll reads more, less often.
inline bool showsMeasurements(int page)
{
    return page == Engine || page == Generator;
}
} // namespace MonitorPage
