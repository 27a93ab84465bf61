/*
 * Starts the program. A version request is answered before any GUI exists, then the port option
 * (and, on Unix, the simulator option) is parsed and the login dialog runs. Only an accepted login
 * builds the main window, which is given the connection memory and any extra ports before the
 * event loop starts. The simulator and its engine live in main's scope, so they outlast the event
 * loop. The start-up sequence is queued with a zero-delay timer, so it runs only after the window
 * is shown and the loop is running.
 */
#include "appicon.h"
#include "frmmain.h"

#include "access/passwordfile.h"
#include "access/superuserpassword.h"
#include "connection/connectionmemory.h"
#ifdef Q_OS_UNIX
#include "sim/enginemodel.h"
#include "sim/modulesimulator.h"
#endif
#include "ui/login/frmlogin.h"
#include "ui/login/uitranslation.h"
#include "vrnversion.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char *argv[])
{
    // The version is asked for when reporting a fault, often from a shell without a display,
    // where the window's application could not start.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            std::printf("vrn4750 %s\n", VRN_VERSION);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vrn4750"));
    QApplication::setApplicationVersion(QStringLiteral(VRN_VERSION));
    // Every window (the login first) shows the icon; a Wayland desktop finds the entry by name.
    QApplication::setWindowIcon(appIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("vrn4750"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QStringLiteral("Serial device, tcp://HOST:PORT or mbtcp://HOST:PORT "
                       "to list first and use."),
        QStringLiteral("name"));
    parser.addOption(portOption);
#ifdef Q_OS_UNIX
    // The built-in simulator needs a pseudo-terminal: only where there are such.
    const QCommandLineOption simOption(
        QStringLiteral("simulator"),
        QStringLiteral("Run a built-in module simulator on a pseudo-terminal and use it."));
    parser.addOption(simOption);
#endif
    // process() prints help or the version and exits by itself for --help and --version, and it
    // also exits on an unknown option.
    parser.process(app);

    QString simPort;
#ifdef Q_OS_UNIX
    std::unique_ptr<ModuleSimulator> simulator;
    std::unique_ptr<EngineModel> engine;
    // If the pseudo-terminal cannot be opened, the program ends with status 1 before any login;
    // otherwise its name later becomes an extra port.
    if (parser.isSet(simOption)) {
        simulator = std::make_unique<ModuleSimulator>();
        if (!simulator->openPseudoTerminal()) {
            qCritical("Cannot start the module simulator: %s",
                      qPrintable(simulator->errorString()));
            return 1;
        }
        simPort = simulator->portName();
        // The engine is built on the simulator's state and started before login.
        engine = std::make_unique<EngineModel>(simulator->state());
        engine->start();
    }
#endif

    // The translators loaded at login serve the whole run.
    UiTranslation translation;
    PasswordFile passwords(PasswordFile::defaultPath(), PasswordFile::defaultSetupLogPath());
    // The superuser password hash is read from the application's settings.
    const QSettings settings(QApplication::applicationName(), QString());
    frmLogin login(passwords, SuperuserPassword::hashFrom(settings), translation);
    if (login.exec() != QDialog::Accepted)
        return 0;
    // The window is built only from an accepted login's session; a rejected login returns 0 above.
    FrmMain window(login.session());
    QSettings connectionSettings(QApplication::applicationName(), QString());
    ConnectionMemory connectionMemory(connectionSettings);
    window.useConnectionMemory(&connectionMemory);
    // The simulator's port is added before any --port value.
    if (!simPort.isEmpty())
        window.addExtraPort(simPort);
    if (parser.isSet(portOption))
        window.addExtraPort(parser.value(portOption));
    window.show();
    QTimer::singleShot(0, &window, &FrmMain::startUp);
    return app.exec();
}
