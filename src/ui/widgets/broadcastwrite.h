#pragma once

class QString;
class QWidget;
struct AppContext;

namespace BroadcastWrite {

// A write to address 0 that every module on the current line would act on, unmeant: said on
// the status line, and true. Asked by every page before such a write's first question or frame.
bool refused(const QWidget *page, const AppContext &context);

// What a page says of such a write that failed: failure, and when a Modbus TCP gateway answered
// nothing, what it seems to do with address 0 and what to set there (the CLI's words).
QString failureText(const AppContext &context, const QString &failure);

} // namespace BroadcastWrite
