// Pictures of the write confirmation and the write-progress dialog, in English and Chinese, for
// a person to look at (run by hand, not a test): configmanager_screens <folder> <config_zh_CN.qm>.

#include "config/configmessages.h"
#include "ui/configmanager/deliverdialog.h"
#include "ui/widgets/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QTranslator>

namespace {

// Shows the widget and runs pending events so it is laid out and painted before grab() takes the
// picture, then hides it again.
void save(QWidget &w, const QDir &dir, const QString &name)
{
    w.show();
    QApplication::processEvents();
    w.grab().save(dir.filePath(name));
    w.hide();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Exit code 2 for wrong usage, and 1 when the folder cannot be made or the translation file
    // does not load.
    if (app.arguments().size() < 3) {
        QTextStream(stderr) << "usage: configmanager_screens <folder> <config_zh_CN.qm>\n";
        return 2;
    }
    const QDir dir(app.arguments().at(1));
    if (!dir.exists() && !QDir().mkpath(dir.path()))
        return 1;
    QTranslator chinese;
    // English comes first because the Chinese translator stays installed once added; the message
    // and dialog are built inside the loop, so each pass uses the translation in force.
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("zh")}) {
        if (language == QLatin1String("zh")) {
            if (!chinese.load(app.arguments().at(2)))
                return 1;
            QApplication::installTranslator(&chinese);
        }
        const ConfigMessages::Message m = ConfigMessages::confirmWrite();
        QMessageBox box;
        MessageBoxes::prepare(box, QMessageBox::NoIcon, m.title, m.text,
                              QMessageBox::Ok | QMessageBox::Cancel);
        save(box, dir, QStringLiteral("confirm_%1.png").arg(language));
        DeliverDialog dialog;
        // A partial value, so the bar is drawn part way.
        dialog.setProgress(42);
        save(dialog, dir, QStringLiteral("deliver_%1.png").arg(language));
    }
    return 0;
}
