// The main window when the chosen serial port is not this user's to open: the port error box
// and then the status line that says why and what to do. Not a test: run it as a user who may
// not open PORT (the CLI's permission message is seen the same way), under a display server.
// permission_screens OUTDIR PORT [--chinese]

#include "screenshots.h"

#include "access/session.h"
#include "app/frmmain.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    options.translate(embeddedTranslations());
    const QString port = app.arguments().value(2);
    if (port.isEmpty())
        qFatal("usage: permission_screens OUTDIR PORT [--chinese]");

    Session session;
    session.AccessLevel = Session::Engineer;
    if (options.chinese)
        session.UiLanguage = QStringLiteral("Chinese");
    FrmMain window(session);
    window.addExtraPort(port);
    window.resize(1100, 720);
    window.show();
    // The first box is the port error: the whole screen with it, then it is closed; later
    // boxes (the start-up read that cannot reach the module) are closed at once.
    int boxes = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (boxes++ == 0) {
            waitMs(300);
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QStringLiteral("%1/permission_box%2.png").arg(options.outDir, options.suffix()));
        }
        box->accept();
    });
    closer.start(200);
    window.startUp();
    waitMs(1500);
    window.grab().save(
        QStringLiteral("%1/permission_status%2.png").arg(options.outDir, options.suffix()));
    return 0;
}
