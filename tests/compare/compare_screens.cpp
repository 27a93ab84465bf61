// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of "Compare..." with differences and of the verify result after a write to a module
// that refuses a word. Not a test: run it under a display server and look at the pictures.

#include "screenshots.h"
#include "simwindow.h"

#include "compare/comparisonprintout.h"
#include "config/factorydefaultwords.h"
#include "editors/editorstate.h"
#include "printing/pagerenderer.h"
#include "ui/compare/comparedialog.h"
#include "ui/compare/comparisontable.h"
#include "ui/configmanager/configmanagerpage.h"
#include "ui/configmanager/verifyresultdialog.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    options.translate(embeddedTranslations());
    const QString suffix = options.suffix();

    SimWindow simWindow(options.chinese);
    simWindow.sim.state().setConfigWords(factoryDefaultWords());
    FrmMain &window = simWindow.show();
    EditorState &s = *window.context().editor;
    s.startUp();
    // An engineer's changes in the editors, not yet written.
    s.Start_Timers_HScroll[1]->setValue(s.Start_Timers_HScroll[1]->value() + 20);
    s.Gen_OVSet[2]->setValue(s.Gen_OVSet[2]->value() - 4);
    s.box(ProtectionBox::SmsEnabled)->setChecked(!s.box(ProtectionBox::SmsEnabled)->isChecked());
    s.Text1[0]->setText(QStringLiteral("13800138000"));
    s.SmsAlarmMask.select(3, false);
    s.Edit_Generator_Action_Combo->setIndex(s.Edit_Generator_Action_Combo->index() == 0 ? 1 : 0);
    // Both ends of the ambient temperature range, each under its own caption.
    s.TInSet_Alarm[4]->setValue(s.TInSet_Alarm[4]->value() + 2);
    s.TInSet_Alarm[5]->setValue(s.TInSet_Alarm[5]->value() - 2);

    auto *page = window.findChild<ConfigManagerPage *>();
    page->openCompare();
    CompareDialog *dialog = page->compareDialog();
    dialog->setSource(0, CompareDialog::Editors);
    dialog->setSource(1, CompareDialog::Module);
    waitMs(100);
    // Before the first comparison: the table headed by the sources chosen.
    dialog->grab().save(QStringLiteral("%1/compare_fresh%2.png").arg(options.outDir, suffix));
    dialog->compare();
    waitMs(300);
    dialog->grab().save(QStringLiteral("%1/compare_dialog%2.png").arg(options.outDir, suffix));
    // The printout of all settings, as "Print..." exports it.
    QString error;
    PageRenderer::writePdf(ComparisonPrintout::pages(
                               dialog->rows(), QStringLiteral("Editors"), QStringLiteral("Module"),
                               ConfigComparison::summary(dialog->rows()),
                               PageRenderer::pdfPageTwips(), QDateTime::currentDateTime()),
                           QStringLiteral("%1/compare_print%2.pdf").arg(options.outDir, suffix),
                           &error);
    // Another source: the result of the old ones is cleared.
    dialog->setSource(1, CompareDialog::Editors);
    waitMs(100);
    dialog->grab().save(QStringLiteral("%1/compare_changed%2.png").arg(options.outDir, suffix));
    dialog->close();

    // A module that keeps everything written: one status line, no window.
    page->findChild<QCheckBox *>(QStringLiteral("VerifyWrite_Check"))->setChecked(true);
    QTimer::singleShot(200, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    page->Write_Command_Click();
    waitMs(300);
    window.grab().save(QStringLiteral("%1/verify_kept%2.png").arg(options.outDir, suffix));

    // The module keeps another value in the start delay.
    simWindow.sim.state().keepOnWrite(13, 7);
    page->findChild<QCheckBox *>(QStringLiteral("VerifyWrite_Check"))->setChecked(true);
    QTimer::singleShot(200, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    page->Write_Command_Click();
    waitMs(300);
    if (VerifyResultDialog *result = page->verifyResult())
        result->grab().save(QStringLiteral("%1/verify_result%2.png").arg(options.outDir, suffix));
    window.grab().save(QStringLiteral("%1/verify_window%2.png").arg(options.outDir, suffix));
    page->findChild<QCheckBox *>(QStringLiteral("VerifyWrite_Check"))->setChecked(false);

    // An Operator double-clicks a mains setting: the page stays hidden and the window says why.
    SimWindow operatorWindow(options.chinese);
    operatorWindow.sim.state().setConfigWords(factoryDefaultWords());
    operatorWindow.session.AccessLevel = Session::Operator;
    FrmMain &restricted = operatorWindow.show();
    operatorWindow.startUpAcceptingMessages();
    restricted.context().editor->Mains_VSet[0]->setValue(
        restricted.context().editor->Mains_VSet[0]->value() + 5);
    auto *operatorPage = restricted.findChild<ConfigManagerPage *>();
    operatorPage->openCompare();
    CompareDialog *refusing = operatorPage->compareDialog();
    refusing->setSource(0, CompareDialog::Editors);
    refusing->setSource(1, CompareDialog::Module);
    refusing->compare();
    if (refusing->table()->rowCount() > 0)
        emit refusing->table()->cellDoubleClicked(0, 2);
    waitMs(300);
    refusing->grab().save(QStringLiteral("%1/compare_refused%2.png").arg(options.outDir, suffix));
    return 0;
}
