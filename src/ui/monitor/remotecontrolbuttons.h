#pragma once

class QGridLayout;

namespace RemoteControlButtons {

// The mode buttons ModuleMode_Command(0..4) of the remote-control panel, in the given row of its
// grid: Test, Auto, Manual and Stop under their mode lamps (columns 0..3), Start after them.
void addTo(QGridLayout *grid, int row);

} // namespace RemoteControlButtons
