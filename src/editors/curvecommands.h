#pragma once

#include "curves/curveedit.h"
#include "curves/curveset.h"

class EditorState;

// What the curve editors' commands do to the editors: open on the curve of the sender chosen
// now, OK stores the edit as the input's "User defined" curve, Cancel copies the chosen
// sender's curve into the user column.
namespace CurveCommands {

CurveKind kindOf(CurveInput input);

// Runs the input's sender click first, so the axis matches the sender chosen, then starts an
// edit of that sender's curve and axis.
CurveEdit *open(EditorState &state, CurveInput input, QObject *parent = nullptr);
// User column and axis from the edit, then "User defined" chosen in the input's list (its
// click keeps the axis).
void accept(EditorState &state, CurveInput input, const CurveEdit &edit);
// The user column becomes a copy of the chosen sender's column; the axis stays.
void cancel(EditorState &state, CurveInput input);

} // namespace CurveCommands
