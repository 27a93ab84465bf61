// SPDX-License-Identifier: GPL-3.0-or-later
// The Trends window while the simulated genset starts and takes the load. Not a test: run it
// under a display server and look at the pictures.

#include "monitorscenario.h"
#include "screenshots.h"
#include "simwindow.h"

#include "trends/trendseries.h"
#include "ui/monitor/remoteinstrumentationpage.h"
#include "ui/trends/trendchart.h"
#include "ui/trends/trendswindow.h"

#include <QTabWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    options.translate(embeddedTranslations());

    SimWindow simWindow(options.chinese);
    ModuleSimulator &sim = simWindow.sim;
    configureShowcase(sim.state());
    EngineModel engine(sim.state());
    engine.start();
    FrmMain &window = simWindow.show();
    window.SSTab1()->setCurrentIndex(2);
    window.findChild<QTabWidget *>(QStringLiteral("SSTab9"))->setCurrentIndex(3);
    waitMs(3000); // a little standstill first

    auto *remote = window.findChild<RemoteInstrumentationPage *>();
    remote->openTrends();
    TrendsWindow *trends = remote->trendsWindow();
    QVector<int> shown;
    for (const char *label : {"Spe_lable", "Gen_ULN_Label(0)", "Gen_Freq_Label", "Oil_Label(0)",
                              "Water_Temp_label(0)", "Gen_I_Label(0)", "Gen_PW_Label(3)"})
        shown << TrendSeries::indexOf(QLatin1String(label));
    trends->setSeriesShown(shown);
    trends->chart()->setSpan(75 * 1000);

    sim.state().writeCoil(0, 0xFF00); // remote start
    sim.state().writeCoil(7, 0xFF00); // load onto the generator once it runs
    for (int i = 0; i < 140 && sim.state().holdingRegister(37) != 1; ++i)
        waitMs(500);
    waitMs(8000);
    trends->grab().save(
        QStringLiteral("%1/trends_start%2.png").arg(options.outDir, options.suffix()));

    // A page whose poll reads no measurements: nothing is recorded, and the window says so.
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("SSTab9"));
    pages->setCurrentIndex(0);
    waitMs(6000);
    trends->grab().save(
        QStringLiteral("%1/trends_mimic%2.png").arg(options.outDir, options.suffix()));
    // Back on a measurement page: the lines start anew after the gap, the steady values each
    // at a height of its own.
    pages->setCurrentIndex(3);
    waitMs(6000);
    trends->chart()->setSpan(20 * 1000);
    waitMs(1500);
    trends->grab().save(
        QStringLiteral("%1/trends_gap%2.png").arg(options.outDir, options.suffix()));
    return 0;
}
