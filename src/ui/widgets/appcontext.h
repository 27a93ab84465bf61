#pragma once

// What the pages of the main window share. The main window owns all of it.
class CommandRegistry;
class EditorState;
class LineModules;
class Link;
struct LinkState;
class ModuleAddress;
class WindowArchive;
class MonitorModel;
class PollCycle;
class PortManager;
struct Session;

struct AppContext
{
    Session *session = nullptr;
    Link *link = nullptr;
    PortManager *ports = nullptr;
    // The modules seen answering on each port, shared with the CLI through the settings.
    LineModules *lineModules = nullptr;
    ModuleAddress *address = nullptr;
    LinkState *linkState = nullptr;
    MonitorModel *monitor = nullptr;
    PollCycle *poll = nullptr;
    // The configuration editors without widgets: the pages bind to its controls by name.
    EditorState *editor = nullptr;
    // Module commands and level-gated widgets, registered by the pages that build them.
    CommandRegistry *commands = nullptr;
    // What the window reads and writes, kept in the archive.
    WindowArchive *archive = nullptr;
};
