#pragma once

// The main window, at the engineer's level, talking to a simulated module over a pseudo-terminal.

#include "access/session.h"
#include "app/frmmain.h"
#include "connection/portmanager.h"
#include "sim/modulesimulator.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <memory>

struct SimWindow
{
    ModuleSimulator sim;
    Session session;
    std::unique_ptr<FrmMain> window;

    explicit SimWindow(bool chinese)
    {
        if (!sim.openPseudoTerminal())
            qFatal("no pty: %s", qPrintable(sim.errorString()));
        session.AccessLevel = Session::Engineer;
        if (chinese)
            session.UiLanguage = QStringLiteral("Chinese");
    }

    // Once the simulated module is set up: the window with the simulator's port listed.
    FrmMain &show()
    {
        window = std::make_unique<FrmMain>(session);
        window->addExtraPort(sim.portName());
        window->context().ports->ListComPorts();
        window->resize(1100, 720);
        window->show();
        return *window;
    }

    // Accepts every message box as it opens, for the pictures (the start-up read ends with its
    // completion message), then starts the window up.
    void startUpAcceptingMessages()
    {
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->accept();
        });
        closer.start(50);
        window->startUp();
    }

private:
    QTimer closer;
};
