// The main window after a port that would not open was chosen: the status line with the port's
// reason. Not a test: porterror_screens [OUTDIR] [--chinese] [PORT] (tcp://127.0.0.1:1 unless
// given).

#include "screenshots.h"
#include "simwindow.h"

#include "connection/portmanager.h"

#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    options.translate(embeddedTranslations());
    QString port = QStringLiteral("tcp://127.0.0.1:1");
    for (const QString &a : app.arguments().mid(2)) {
        if (!a.startsWith(QLatin1String("--")))
            port = a;
    }

    SimWindow w(options.chinese);
    FrmMain &window = w.show();
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    closer.start(50);
    window.context().ports->takeTypedEntry(port);
    waitMs(500);
    window.grab().save(QStringLiteral("%1/port-error%2.png").arg(options.outDir, options.suffix()));
    return 0;
}
