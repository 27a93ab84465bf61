#pragma once

class QWidget;
struct AppContext;

namespace BroadcastWrite {

// A write to address 0 that every module on the current line would act on, unmeant: said on
// the status line, and true. Asked by every page before such a write's first question or frame.
bool refused(const QWidget *page, const AppContext &context);

} // namespace BroadcastWrite
