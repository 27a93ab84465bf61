// Screenshots of the curve editors and the SMS selections, in English or (with --chinese) in
// Chinese. Not a test: run it under a display server and look at the pictures.

#include "curves/curveedit.h"
#include "editors/editorstate.h"
#include "ui/curves/curvedialog.h"
#include "ui/editconfig/editconfigpage.h"
#include "ui/sms/smssetdialog.h"
#include "ui/widgets/appcontext.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

void save(QWidget *w, const QString &path)
{
    w->show();
    QApplication::processEvents();
    w->grab().save(path);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString outDir = args.value(1, QStringLiteral("/work/screens"));
    const bool chinese = args.contains(QStringLiteral("--chinese"));
    QDir().mkpath(outDir);
    // The compiled Chinese texts are given as further arguments (*.qm).
    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const QString &arg : args) {
        if (!chinese || !arg.endsWith(QLatin1String(".qm")))
            continue;
        auto t = std::make_unique<QTranslator>();
        if (t->load(arg)) {
            app.installTranslator(t.get());
            translators.push_back(std::move(t));
        }
    }
    const QString suffix = chinese ? QStringLiteral("_zh") : QString();

    EditorState s(chinese);
    s.FillOptionLists();
    s.StandCurve_Value();
    s.Stand_Value();
    s.Edit_OilIn_Combo[0]->setIndex(4);
    s.Edit_FuelIn_Combo->setIndex(3);

    {
        CurveDialog oil(s, CurveInput::Oil1);
        oil.edit().select(5);
        oil.edit().setCurrentValue(29);
        save(&oil, outDir + QStringLiteral("/curve_oil%1.png").arg(suffix));
        oil.pressCancel();
    }
    {
        CurveDialog temperature(s, CurveInput::Coolant);
        temperature.edit().select(4);
        temperature.edit().setCurrentValue(100);
        save(&temperature, outDir + QStringLiteral("/curve_temperature%1.png").arg(suffix));
        temperature.pressCancel();
    }
    {
        CurveDialog fuel(s, CurveInput::Fuel);
        fuel.edit().select(14);
        save(&fuel, outDir + QStringLiteral("/curve_fuel%1.png").arg(suffix));
        fuel.pressCancel();
    }
    {
        s.SmsAlarmMask.select(3, false);
        s.SmsAlarmMask.select(39, false);
        SmsSetDialog alarms(s, SmsSetDialog::Kind::Alarm);
        save(&alarms, outDir + QStringLiteral("/sms_alarms%1.png").arg(suffix));
        SmsSetDialog details(s, SmsSetDialog::Kind::Detail);
        save(&details, outDir + QStringLiteral("/sms_details%1.png").arg(suffix));
    }
    AppContext context;
    context.editor = &s;
    EditConfigPage page(context);
    page.resize(1000, 680);
    s.hide_Check[30]->setChecked(true);
    page.SSTab2()->setCurrentIndex(2);
    save(&page, outDir + QStringLiteral("/page_inputs%1.png").arg(suffix));
    page.SSTab2()->setCurrentIndex(10);
    save(&page, outDir + QStringLiteral("/page_sms%1.png").arg(suffix));
    return 0;
}
