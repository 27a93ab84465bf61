// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the History window after reads, a write with its backup and two event-log reads.
// Not a test: run it (offscreen will do) and look at the pictures.

#include "screenshots.h"
#include "simwindow.h"

#include "config/factorydefaultwords.h"
#include "editors/editorstate.h"
#include "ui/configmanager/configmanagerpage.h"
#include "ui/eventlog/eventlogpage.h"
#include "ui/history/historywindow.h"
#include "ui/widgets/windowarchive.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ScreenOptions options(app.arguments());
    options.translate(embeddedTranslations());
    const QString suffix = options.suffix();
    QTemporaryDir dir;

    SimWindow simWindow(options.chinese);
    ModuleState &state = simWindow.sim.state();
    state.setConfigWords(factoryDefaultWords());
    const QDateTime start = QDateTime::currentDateTime().addDays(-40);
    const int codes[] = {11, 3, 0, 70, 65, 11, 2, 8};
    for (int i = 0; i < 8; ++i)
        state.addEvent(quint8(codes[i]), start.addDays(i * 3).addSecs(i * 3700));
    FrmMain &window = simWindow.show();
    window.context().archive->setPath(dir.filePath(QStringLiteral("archive.sqlite")));
    // Every message box is answered as it opens.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    closer.start(50);
    EditorState &s = *window.context().editor;
    s.startUp();
    auto *page = window.findChild<ConfigManagerPage *>();
    page->Read_Command_Click();
    s.Start_Timers_HScroll[1]->setValue(s.Start_Timers_HScroll[1]->value() + 20);
    s.Gen_OVSet[2]->setValue(s.Gen_OVSet[2]->value() - 4);
    page->Write_Command_Click();
    window.context().ports->OpenComPort();
    window.findChild<EventLogPage *>()->ReadEvent_Command_Click();
    state.addEvent(5, QDateTime::currentDateTime());
    window.findChild<EventLogPage *>()->ReadEvent_Command_Click();
    window.ModuleMode_Command_Click(3);
    waitMs(400);
    page->Read_Command_Click();

    page->openHistory();
    HistoryWindow *history = page->historyWindow();
    history->timelineTable()->selectRow(1);
    waitMs(300);
    history->grab().save(QStringLiteral("%1/history_timeline%2.png").arg(options.outDir, suffix));
    history->findChild<QTabWidget *>(QStringLiteral("HistoryTabs"))->setCurrentIndex(1);
    // The names of events are in the language of the run: a range of dates serves both.
    history->searchEvents(QString(), start.date().addDays(5), QDate());
    waitMs(300);
    history->grab().save(QStringLiteral("%1/history_events%2.png").arg(options.outDir, suffix));
    return 0;
}
