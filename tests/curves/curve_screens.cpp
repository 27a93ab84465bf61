// Screenshots of the curve editors and the SMS selections, in English or (with --chinese) in
// Chinese. Not a test: run it under a display server and look at the pictures.

#include "curves/curveedit.h"
#include "editors/editorstate.h"
#include "screenshots.h"
#include "ui/curves/curvedialog.h"
#include "ui/editconfig/editconfigpage.h"
#include "ui/sms/smssetdialog.h"
#include "ui/widgets/appcontext.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTabWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    const QString &outDir = options.outDir;
    // The compiled Chinese texts are given as further arguments (*.qm).
    options.translate(app.arguments().filter(QRegularExpression(QStringLiteral("\\.qm$"))));
    const QString suffix = options.suffix();

    // The state's language follows the parsed options, so the pictures match the translation that
    // was loaded.
    EditorState s(options.chinese);
    s.startUp();
    // The sender choices are set before any dialog is built, so each curve dialog opens on the
    // curve of the chosen sender.
    s.Edit_OilIn_Combo[0]->setIndex(4);
    s.Edit_FuelIn_Combo->setIndex(3);

    {
        // Each dialog lives in its own block and is closed by pressCancel, so it is gone before
        // the next one is built.
        CurveDialog oil(s, CurveInput::Oil1);
        oil.edit().select(5);
        oil.edit().setCurrentValue(29);
        showAndSave(&oil, outDir + QStringLiteral("/curve_oil%1.png").arg(suffix));
        oil.pressCancel();
    }
    {
        CurveDialog temperature(s, CurveInput::Coolant);
        temperature.edit().select(4);
        temperature.edit().setCurrentValue(100);
        showAndSave(&temperature, outDir + QStringLiteral("/curve_temperature%1.png").arg(suffix));
        temperature.pressCancel();
    }
    {
        // An axis of four-digit resistances, as files and modules hold them.
        const int userColumn = CurveSet::userColumn(CurveInput::Ambient);
        s.Edit_TemIn_Combo[1]->setIndex(userColumn);
        for (int p = 0; p < CurvePoints; ++p)
            s.TemCurveAxis2[p] = 1000 + p * 599;
        CurveDialog large(s, CurveInput::Ambient);
        large.edit().select(15);
        showAndSave(&large, outDir + QStringLiteral("/curve_axis_1000_9999%1.png").arg(suffix));
        large.pressCancel();
    }
    {
        CurveDialog fuel(s, CurveInput::Fuel);
        fuel.edit().select(14);
        showAndSave(&fuel, outDir + QStringLiteral("/curve_fuel%1.png").arg(suffix));
        fuel.pressCancel();
    }
    {
        // Entries 3 and 39 are set false before the dialog is built, so the alarm picture shows
        // some entries unselected.
        s.SmsAlarmMask.select(3, false);
        s.SmsAlarmMask.select(39, false);
        SmsSetDialog alarms(s, SmsSetDialog::Kind::Alarm);
        showAndSave(&alarms, outDir + QStringLiteral("/sms_alarms%1.png").arg(suffix));
        SmsSetDialog details(s, SmsSetDialog::Kind::Detail);
        showAndSave(&details, outDir + QStringLiteral("/sms_details%1.png").arg(suffix));
    }
    AppContext context;
    context.editor = &s;
    EditConfigPage page(context);
    page.resize(1000, 680);
    // The SMS box is checked before the pictures are taken; page 2 is "Inputs" and page 10 is
    // "SMS".
    s.box(ProtectionBox::SmsEnabled)->setChecked(true);
    page.SSTab2()->setCurrentIndex(2);
    showAndSave(&page, outDir + QStringLiteral("/page_inputs%1.png").arg(suffix));
    page.SSTab2()->setCurrentIndex(10);
    showAndSave(&page, outDir + QStringLiteral("/page_sms%1.png").arg(suffix));
    return 0;
}
