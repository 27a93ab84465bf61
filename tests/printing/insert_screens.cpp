// Screenshots of the insert card creator, in English or (with --chinese) in Chinese, with a
// legend too wide for its card. Not a test: run it under a display server and look.

#include "screenshots.h"
#include "ui/printing/textinsertdialog.h"

#include <QTabWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    options.translate(embeddedTranslations());
    const QStringList legends =
        options.chinese
            ? QStringList{"市电正常", "发电机合闸页面", "自动模式文本", "报警停机"}
            : QStringList{"Mains available", "GENERATOR AVAILABLE ON LOAD 1", "Auto", "Alarm"};
    for (double points : {10.0, 20.0}) {
        TextInsertDialog dialog(legends, options.chinese);
        dialog.chooseFont = [points](QFont *f) {
            f->setPointSizeF(points);
            return true;
        };
        dialog.Font_Click();
        dialog.findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        showAndSave(&dialog, QStringLiteral("%1/insert_text_%2pt%3.png")
                                 .arg(options.outDir)
                                 .arg(points)
                                 .arg(options.suffix()));
    }
    return 0;
}
