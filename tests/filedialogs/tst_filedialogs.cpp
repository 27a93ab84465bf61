// Every save and load dialog of the window: a save adds the extension of its filter when the
// name typed has none, a load also offers every file.

#include "editors/editorstate.h"
#include "monitor/monitormodel.h"
#include "printing/configprintout.h"
#include "trends/trendrecorder.h"
#include "ui/compare/comparedialog.h"
#include "ui/configmanager/configmanagerpage.h"
#include "ui/curves/curvedialog.h"
#include "ui/eventlog/eventlogpage.h"
#include "ui/printing/printjob.h"
#include "ui/printing/textinsertdialog.h"
#include "ui/trends/trendswindow.h"
#include "ui/widgets/appcontext.h"
#include "ui/widgets/filedialogs.h"

#include "modalanswerer.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// The editors as start-up leaves them.
struct Editors
{
    // Runs startUp at construction, so the editor state handed to the pages is already in its
    // start-up form.
    Editors() : s(false) { s.startUp(); }
    EditorState s;
};

// Answers the modal dialogs that come up while `action` runs: the print choice by its PDF
// button, a file dialog by typing `name` (or by Cancel when `name` is empty).
struct Seen
{
    // Set when the last file dialog seen was a save dialog.
    bool saving = false;
    // The dialog's default suffix, which the dialog adds to a typed name that has no extension.
    QString extension;
    // The dialog's name filters. If this is still empty afterwards, no file dialog came up.
    QStringList filters;
};

// The answerer lives until action() returns, so every modal opened during the action goes through
// the handler. The returned Seen describes the last file dialog handled.
Seen answer(const QString &name, const std::function<void()> &action)
{
    Seen seen;
    ModalAnswerer answerer([&](QWidget *modal) {
        // A print run first asks how to print, and choosing PDF leads on to the file dialog.
        if (auto *choice = qobject_cast<PrintChoiceDialog *>(modal)) {
            choice->findChild<QPushButton *>(QStringLiteral("PrintChoice_Pdf"))->click();
            return true;
        }
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        seen.saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        seen.extension = dialog->defaultSuffix();
        seen.filters = dialog->nameFilters();
        // An empty name cancels the dialog, which is how the load rows are answered.
        if (name.isEmpty()) {
            dialog->reject();
            return true;
        }
        // The folder first: a dialog opens in the folder of the last one (an earlier row's).
        dialog->setDirectory(QFileInfo(name).absolutePath());
        // Typed, as a user does: selectFile() leaves the name box alone while it has the focus,
        // and the dialog then takes the name offered or, with none, enters the folder.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(QFileInfo(name).fileName());
        // accept then takes the typed name, and a save adds the default suffix when that name has
        // no extension.
        QMetaObject::invokeMethod(dialog, "accept"); // protected in QFileDialog
        return true;
    });
    action();
    return seen;
}

} // namespace

class TestFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    // withExtension adds the first filter's extension only when the final name has none. Any
    // extension already typed is kept, even one that does not match, and a dot in a folder name
    // does not count. An empty path, as from a cancelled dialog, stays empty.
    void extensions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none typed") << "/d/site"
                                    << "Config Files (*.Vrn)"
                                    << "/d/site.Vrn";
        QTest::newRow("typed") << "/d/site.vrn"
                               << "Config Files (*.Vrn)"
                               << "/d/site.vrn";
        QTest::newRow("another typed") << "/d/site.bak"
                                       << "PDF files (*.pdf)"
                                       << "/d/site.bak";
        QTest::newRow("dot in the folder") << "/d.x/cards"
                                           << "(*.ert)"
                                           << "/d.x/cards.ert";
        // With two filters, the extension comes from the first one, csv.
        QTest::newRow("two filters") << "/d/log"
                                     << "CSV files (*.csv);;All files (*)"
                                     << "/d/log.csv";
        QTest::newRow("cancelled") << ""
                                   << "CSV files (*.csv)"
                                   << "";
    }
    void extensions()
    {
        QFETCH(QString, path);
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(FileDialogs::withExtension(path, FileDialogs::extensionOf(filter)), expected);
    }

    // One row per dialog site: whether it saves, and the extension that its first filter (and, for
    // a save, its default suffix) must show.
    void everyDialogOfTheWindow_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("extension"); // saving: the file written as "site.<ext>"
        QTest::newRow("configuration save") << "config save" << true << "Vrn";
        QTest::newRow("configuration load") << "config load" << false << "Vrn";
        QTest::newRow("insert save") << "insert save" << true << "ert";
        QTest::newRow("insert load") << "insert load" << false << "ert";
        QTest::newRow("curve export") << "curve export" << true << "csv";
        QTest::newRow("curve import") << "curve import" << false << "csv";
        QTest::newRow("event log CSV") << "event csv" << true << "csv";
        QTest::newRow("PDF export") << "pdf" << true << "pdf";
        QTest::newRow("comparison CSV") << "compare csv" << true << "csv";
        QTest::newRow("trends CSV") << "trends csv" << true << "csv";
        QTest::newRow("trends picture") << "trends picture" << true << "png";
    }
    void everyDialogOfTheWindow()
    {
        QFETCH(QString, site);
        QFETCH(bool, saving);
        QFETCH(QString, extension);
        QTemporaryDir dir;
        // Loads get an empty name and so are cancelled. Saves type "site" in a temporary folder
        // and expect site.<ext> to be written.
        const QString typed = saving ? dir.filePath(QStringLiteral("site")) : QString();
        Editors e;
        AppContext context;
        context.editor = &e.s;
        Seen seen;
        if (site.startsWith("config")) {
            ConfigManagerPage page(context);
            seen = answer(typed, [&] {
                QPushButton *b = page.findChild<QPushButton *>(
                    saving ? QStringLiteral("Save_Command") : QStringLiteral("Load_Command"));
                b->click();
            });
        } else if (site.startsWith("insert")) {
            TextInsertDialog dialog({"Mains", "Gen", "Auto", "Alarm"}, false);
            seen = answer(typed, [&] {
                dialog
                    .findChild<QPushButton *>(saving ? QStringLiteral("SaveInsert_Command")
                                                     : QStringLiteral("LoadInsert_Command"))
                    ->click();
            });
        } else if (site.startsWith("curve")) {
            CurveDialog dialog(e.s, CurveInput::Oil1);
            seen = answer(typed, [&] {
                dialog
                    .findChild<QPushButton *>(saving ? QStringLiteral("ExportCsv_Command")
                                                     : QStringLiteral("ImportCsv_Command"))
                    ->click();
            });
            // The curve dialog is dismissed after the export or import.
            dialog.pressCancel();
        } else if (site == "compare csv") {
            CompareDialog dialog(context);
            dialog.setSource(1, CompareDialog::Editors);
            // The comparison must succeed first, so the CSV button has a result to save.
            QVERIFY(dialog.compare());
            seen = answer(typed, [&] {
                dialog.findChild<QPushButton *>(QStringLiteral("CompareCsv_Command"))->click();
            });
        } else if (site.startsWith("trends")) {
            MonitorModel model;
            TrendRecorder recorder(&model, 10);
            TrendsWindow window(&recorder);
            seen = answer(typed, [&] {
                window
                    .findChild<QPushButton *>(site.endsWith("csv")
                                                  ? QStringLiteral("TrendCsv_Command")
                                                  : QStringLiteral("TrendPicture_Command"))
                    ->click();
            });
        } else if (site == "event csv") {
            EventLogPage page(context);
            // The slot is called directly on a fresh page that has read no rows, yet the check
            // below still expects site.csv to be written.
            seen = answer(typed, [&] { page.SaveCsv_Command_Click(); });
        } else {
            // The remaining row is the PDF export. PrintJob::run with no parent shows the print
            // choice, which is answered with PDF, and then the file dialog for the PDF.
            seen = answer(typed, [&] {
                PrintJob::run(nullptr, QStringLiteral("Configuration"), [&e](const QSizeF &) {
                    return ConfigPrintout::pages(e.s, QDateTime::currentDateTime());
                });
            });
        }
        QCOMPARE(seen.saving, saving);
        // Empty filters mean the handler never met a file dialog.
        QVERIFY2(!seen.filters.isEmpty(), "no file dialog came up");
        QVERIFY2(seen.filters.first().contains("*." + extension),
                 qPrintable(seen.filters.join(";")));
        // A save must have written site.<ext> and not the bare name, while a load must also offer
        // All files (*).
        if (saving) {
            QCOMPARE(seen.extension, extension);
            QVERIFY2(QFile::exists(typed + "." + extension),
                     qPrintable(QDir(dir.path()).entryList(QDir::Files).join(",")));
            QVERIFY(!QFile::exists(typed));
        } else {
            QVERIFY2(seen.filters.contains(QStringLiteral("All files (*)")),
                     qPrintable(seen.filters.join(";")));
        }
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
