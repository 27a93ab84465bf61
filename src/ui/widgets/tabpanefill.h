#pragma once

class QTabWidget;

// Draws the pages of a tab widget opaque, in the colour the style gives the tab pane. A value
// that changes on a transparent page makes every ancestor under it paint again (the tab frames
// and the main window, once per label update); an opaque page stops the repaint at itself, which
// is most of what monitoring costs. The colour is read back from the style's own pane drawing,
// so the pages look as before; a style or palette change applies it again.
namespace TabPaneFill {

void apply(QTabWidget *tabs);

} // namespace TabPaneFill
