// Writes sample printouts as PDFs and a screenshot of the insert card creator, in English and
// in Chinese, for looking at them: printout_samples OUTDIR.
#include "printoutfixture.h"

#include "printing/configprintout.h"
#include "printing/eventlogprintout.h"
#include "printing/insertcard.h"
#include "printing/pagerenderer.h"
#include "ui/printing/printjob.h"
#include "ui/printing/textinsertdialog.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QTabWidget>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    for (bool chinese : {false, true}) {
        const QString tag = chinese ? "zh" : "en";
        if (chinese) {
            for (const QString &qm : QDir(":/i18n").entryList({"*.qm"})) {
                auto *t = new QTranslator(&app);
                if (t->load(":/i18n/" + qm))
                    QCoreApplication::installTranslator(t);
            }
        }
        auto s = startedEditors(chinese);
        s->Text1[5]->setText(chinese ? "站点一号" : "Site one standby set");
        s->Check1[0]->setChecked(true);
        s->Check1[4]->setChecked(true);
        s->Check1[5]->setChecked(true);
        s->Edit_OilIn_Combo[0]->setIndex(3);
        s->box(ProtectionBox::OilPreAlarm)->setChecked(true);
        s->Edit_TemIn_Combo[1]->setIndex(3);
        s->box(ProtectionBox::CoolantPreAlarm)->setChecked(true);
        s->Text1[0]->setText("13800138000");
        s->mainsRuleGroup()->select(1);
        s->maintenanceGroup()->select(1);
        QString error;
        PageRenderer::writePdf(ConfigPrintout::pages(*s, QDateTime::currentDateTime()),
                               out + "/config_" + tag + ".pdf", &error);
        InsertCard card;
        card.led[0] = chinese ? "市电正常" : "Mains available";
        card.led[1] = "Generator on load";
        card.led[2] = "Auto";
        card.led[3] = "Common alarm";
        const QSizeF a4 = PageRenderer::pdfPageTwips();
        PageRenderer::writePdf(InsertCardPrintout::pages(card, 10, a4.width(), a4.height()),
                               out + "/cards_" + tag + ".pdf", &error);
        TextInsertDialog dialog({card.led[0], card.led[1], card.led[2], card.led[3]}, chinese);
        dialog.show();
        dialog.grab().save(out + "/textinsert_manager_" + tag + ".png");
        dialog.findChild<QTabWidget *>("SSTab1")->setCurrentIndex(1);
        dialog.grab().save(out + "/textinsert_text_" + tag + ".png");
        PrintChoiceDialog choice;
        choice.show();
        choice.grab().save(out + "/printchoice_" + tag + ".png");
    }
    QVector<EventLogRow> rows{{"序号", "日期", "时间", "事件"}};
    for (int i = 1; i <= 120; ++i)
        rows.append({QString::number(i), "2026-01-02", "03:04:05", QString("Event %1").arg(i)});
    writeEventLogPdf(rows, out + "/eventlog.pdf");
    return 0;
}
