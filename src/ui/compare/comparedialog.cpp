// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparedialog.h"

#include "comparisontable.h"

#include "compare/comparisonprintout.h"
#include "compare/configsources.h"
#include "config/configmessages.h"
#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "editors/editorstate.h"
#include "link/link.h"
#include "platform/csv.h"
#include "ui/printing/printjob.h"
#include "ui/widgets/commandregistry.h"
#include "ui/widgets/filedialogs.h"
#include "ui/widgets/windowarchive.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Side A starts as the editors, from m_shown's default, and side B is set to the module. The table
// exists only after the source rows are built, and showSources fills it once, near the end.
CompareDialog::CompareDialog(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("CompareDialog"));
    setWindowTitle(tr("Compare configurations"));
    // Both choosers can be replaced; an empty name means the dialog was cancelled.
    chooseFile = [this] {
        return FileDialogs::openFileName(this, QString(), QString(), ConfigMessages::fileFilter());
    };
    chooseCsvFile = [this] {
        return FileDialogs::saveFileName(this, QString(), QString(), tr("CSV files (*.csv)"));
    };

    auto *sources = new QGridLayout;
    // Side 0 is A and side 1 is B. The items are added in the order of Source, because a combo
    // index is cast straight to Source.
    for (int side = 0; side < 2; ++side) {
        m_source[side] = new QComboBox;
        m_source[side]->setObjectName(side == 0 ? QStringLiteral("CompareSourceA")
                                                : QStringLiteral("CompareSourceB"));
        m_source[side]->addItems(
            {tr("Configuration in the editors"), tr("Configuration file..."), tr("Module")});
        m_file[side] = new QLabel;
        sources->addWidget(new QLabel(side == 0 ? tr("A:") : tr("B:")), side, 0);
        sources->addWidget(m_source[side], side, 1);
        sources->addWidget(m_file[side], side, 2);
        connect(m_source[side], QOverload<int>::of(&QComboBox::activated), this,
                [this, side](int index) {
                    // Starting from the stored path means that switching to Editors or Module
                    // keeps the last file remembered for the side.
                    QString path = m_path[side];
                    if (index == File) {
                        path = chooseFile();
                        if (path.isEmpty()) {
                            // No file chosen: the side stays what it was.
                            setSource(side, m_shown[side], m_path[side]);
                            return;
                        }
                    }
                    // setSource clears the result only when the source, or the file of a file
                    // source, really changed.
                    setSource(side, Source(index), path);
                });
    }
    sources->setColumnStretch(2, 1);
    // m_table is still null at this point, so setSource skips showSources.
    setSource(1, Module);

    m_compare = new QPushButton(tr("Compare"));
    m_compare->setObjectName(QStringLiteral("Compare_Command"));
    m_cancel = new QPushButton(tr("Cancel"));
    m_cancel->setObjectName(QStringLiteral("CompareCancel_Command"));
    m_cancel->setEnabled(false);
    m_progress = new QProgressBar;
    // The value is set to the block numbers that fromModule's callback reports, and the bar is
    // full at 3.
    m_progress->setRange(0, 3);
    m_progress->setFormat(tr("Reading the module: %p%"));
    m_progress->hide();
    auto *run = new QHBoxLayout;
    run->addWidget(m_compare);
    run->addWidget(m_progress, 1);
    run->addWidget(m_cancel);
    run->addStretch();

    m_onlyDifferences = new QCheckBox(tr("Only differences"));
    m_onlyDifferences->setObjectName(QStringLiteral("OnlyDifferences_Check"));
    // Checked by default, so only differing rows are shown until the box is cleared.
    m_onlyDifferences->setChecked(true);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("CompareSummary_Label"));
    auto *filter = new QHBoxLayout;
    filter->addWidget(m_onlyDifferences);
    filter->addStretch();
    filter->addWidget(m_summary);

    m_table = new ComparisonTable;
    m_table->setObjectName(QStringLiteral("Comparison_Table"));

    m_csv = new QPushButton(tr("Save as CSV..."));
    m_csv->setObjectName(QStringLiteral("CompareCsv_Command"));
    m_print = new QPushButton(tr("Print..."));
    m_print->setObjectName(QStringLiteral("ComparePrint_Command"));
    auto *close = new QPushButton(tr("Close"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_csv);
    bottom->addWidget(m_print);
    bottom->addStretch();
    bottom->addWidget(close);
    // Saving and printing stay off until there is a result; showRows turns them on whenever m_rows
    // is not empty.
    m_csv->setEnabled(false);
    m_print->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sources);
    layout->addLayout(run);
    layout->addLayout(filter);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);
    // What a double-click could not do is told here, where the user is looking.
    m_status = new QStatusBar;
    m_status->setObjectName(QStringLiteral("CompareStatus_Bar"));
    m_status->setSizeGripEnabled(false);
    layout->addWidget(m_status);
    resize(980, 640);
    // The first fill of the table, with headers from the initial sources' names.
    showSources();

    connect(m_compare, &QPushButton::clicked, this, &CompareDialog::compare);
    connect(m_cancel, &QPushButton::clicked, this, &CompareDialog::cancel);
    connect(m_onlyDifferences, &QCheckBox::toggled, this, &CompareDialog::showRows);
    connect(m_table, &ComparisonTable::settingActivated, this, &CompareDialog::goTo);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // An empty path means nothing happens; otherwise the outcome, saved or not, goes to the main
    // window's status bar.
    connect(m_csv, &QPushButton::clicked, this, [this] {
        const QString path = chooseCsvFile();
        if (path.isEmpty())
            return;
        QString error;
        emit message(saveCsv(path, &error) ? tr("Comparison saved to %1.").arg(path)
                                           : tr("The comparison was not saved: %1").arg(error));
    });
    // The rows shown when Print is pressed are copied into the page builder. The summary is taken
    // from all of m_rows when the pages are made.
    connect(m_print, &QPushButton::clicked, this, [this] {
        const QVector<ConfigComparison::Row> rows = shownRows();
        PrintJob::run(this, tr("Configuration comparison"), [this, rows](const QSizeF &area) {
            return ComparisonPrintout::pages(rows, m_names[0], m_names[1],
                                             ConfigComparison::summary(m_rows), area,
                                             QDateTime::currentDateTime());
        });
    });
}

void CompareDialog::setSource(int side, Source source, const QString &path)
{
    // A file source counts as changed when its path differs. Choosing the same source again, with
    // the same file, keeps the result.
    const bool changed = source != m_shown[side] || (source == File && path != m_path[side]);
    m_shown[side] = source;
    // Also puts the combo back after a cancelled file choice, since activating File has already
    // moved the combo there.
    m_source[side]->setCurrentIndex(source);
    // The path is stored only for a file source; choosing another source leaves the last path in
    // place.
    if (source == File)
        m_path[side] = path;
    m_file[side]->setText(source == File ? QFileInfo(m_path[side]).fileName() : QString());
    m_file[side]->setToolTip(source == File ? m_path[side] : QString());
    if (changed && m_table)
        showSources();
}

void CompareDialog::showSources()
{
    // The notice replaces the summary only when a result was actually thrown away; with no result,
    // showRows has just left the summary empty.
    const bool cleared = !m_rows.isEmpty();
    m_rows.clear();
    m_names[0] = sourceName(0);
    m_names[1] = sourceName(1);
    showRows();
    if (cleared)
        m_summary->setText(tr("The sources changed: press Compare to compare them."));
}

QString CompareDialog::sourceName(int side) const
{
    // Reads the combo rather than m_shown; setSource keeps the two equal.
    switch (Source(m_source[side]->currentIndex())) {
    case Editors:
        return tr("Editors");
    case File:
        return QFileInfo(m_path[side]).fileName();
    case Module:
        return tr("Module");
    }
    // Reached only for an index outside Source.
    return {};
}

bool CompareDialog::load(int side, QVector<quint16> *words, QString *error)
{
    // Editors and File answer here; Module leaves the switch for the serial read below.
    switch (Source(m_source[side]->currentIndex())) {
    case Editors:
        *words = ConfigSources::fromEditors(*m_context.editor);
        return true;
    case File:
        if (m_path[side].isEmpty()) {
            *error = tr("no file chosen");
            return false;
        }
        return ConfigSources::fromFile(m_path[side], words, error);
    case Module:
        break;
    }
    // A context without a port manager is reported in the same way as a port that did not open.
    if (!m_context.ports || !m_context.ports->OpenComPort()) {
        *error = ConfigMessages::portOpenFailure().text;
        return false;
    }
    // Once the port is open, it is closed on every way out: success, failure or cancel.
    const auto closePort = qScopeGuard([this] { m_context.ports->closePort(); });
    m_progress->setValue(0);
    m_progress->show();
    // The callback moves the bar and returns !m_cancelled, which passes a press on Cancel on to
    // the read.
    if (!ConfigSources::fromModule(*m_context.link, m_context.address->current(), words, error,
                                   [this](int block) {
                                       m_progress->setValue(block);
                                       return !m_cancelled;
                                   }))
        return false;
    // Only a successful module read is archived, as a Read.
    if (m_context.archive)
        m_context.archive->recordModuleWords(this, History::ConfigKind::Read, *words);
    return true;
}

// Runs the same comparison step as compare, on words and names given from outside. The source
// combos keep their choice; only their labels show the given names.
bool CompareDialog::compareWords(const QVector<quint16> &a, const QString &nameA,
                                 const QVector<quint16> &b, const QString &nameB)
{
    QString error;
    QVector<ConfigComparison::Row> rows;
    if (!ConfigComparison::compare(a, b, m_context.editor->chinese(), &rows, &error)) {
        m_summary->setText(error);
        emit message(error);
        return false;
    }
    m_rows = rows;
    m_names[0] = nameA;
    m_names[1] = nameB;
    // The labels show the given names with no tooltip, until setSource sets that side again.
    for (int side = 0; side < 2; ++side) {
        m_file[side]->setText(m_names[side]);
        m_file[side]->setToolTip(QString());
    }
    showRows();
    emit message(ConfigComparison::summary(m_rows));
    return true;
}

// setBusy(true) clears any pending cancel and locks the sources; the guard unlocks them on every
// return.
bool CompareDialog::compare()
{
    setBusy(true);
    const auto idle = qScopeGuard([this] { setBusy(false); });
    QVector<quint16> words[2];
    for (int side = 0; side < 2; ++side) {
        QString error;
        // Both sides the module: one read serves both.
        if (side == 1 && m_source[1]->currentIndex() == Module &&
            m_source[0]->currentIndex() == Module) {
            words[1] = words[0];
            continue;
        }
        // The first side that fails stops the run, and the message names that side: for example,
        // "B could not be read: no file chosen".
        if (!load(side, &words[side], &error)) {
            m_summary->setText(
                tr("%1 could not be read: %2")
                    .arg(side == 0 ? QStringLiteral("A") : QStringLiteral("B"), error));
            emit message(m_summary->text());
            return false;
        }
    }
    QString error;
    QVector<ConfigComparison::Row> rows;
    // If the comparison fails, the earlier m_rows and its table stay as they were.
    if (!ConfigComparison::compare(words[0], words[1], m_context.editor->chinese(), &rows,
                                   &error)) {
        m_summary->setText(error);
        emit message(error);
        return false;
    }
    m_rows = rows;
    // The names come from the sources now chosen, replacing any names that compareWords set.
    m_names[0] = sourceName(0);
    m_names[1] = sourceName(1);
    showRows();
    emit message(ConfigComparison::summary(m_rows));
    return true;
}

// With "Only differences" cleared, every row is kept; either way, the rows stay in m_rows' order.
QVector<ConfigComparison::Row> CompareDialog::shownRows() const
{
    QVector<ConfigComparison::Row> shown;
    for (const ConfigComparison::Row &r : m_rows) {
        if (r.differs || !m_onlyDifferences->isChecked())
            shown << r;
    }
    return shown;
}

void CompareDialog::showRows()
{
    // Each source header carries its side: for example, "A: Editors".
    m_table->setRows(shownRows(), QStringLiteral("A: ") + m_names[0],
                     QStringLiteral("B: ") + m_names[1]);
    // The summary counts all rows, not only those shown; it is empty when there is no result.
    m_summary->setText(m_rows.isEmpty() ? QString() : ConfigComparison::summary(m_rows));
    m_csv->setEnabled(!m_rows.isEmpty());
    m_print->setEnabled(!m_rows.isEmpty());
}

// The file holds only the rows shown, so the differences filter applies to the CSV as well.
bool CompareDialog::saveCsv(const QString &path, QString *error)
{
    return Csv::save(path, ConfigComparison::table(shownRows(), m_names[0], m_names[1]), error);
}

// Finds the setting's editor in the main window: first a widget named after the row's control,
// else the SSTab2 page whose caption matches the row's page.
void CompareDialog::goTo(const ConfigComparison::Row &row)
{
    // A dialog without a parent has no main window to search, so the double-click does nothing.
    QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main)
        return;
    QWidget *target = main->findChild<QWidget *>(row.control);
    if (!target) {
        // Settings without a widget of their own (curves, SMS selections): their page.
        auto *pages = main->findChild<QTabWidget *>(QStringLiteral("SSTab2"));
        for (int i = 0; pages && i < pages->count(); ++i) {
            // Tab captions can hold '&' mnemonics, which are removed before the match. The loop
            // does not stop at a match, so the last matching tab wins.
            if (pages->tabText(i).remove(QLatin1Char('&')) == row.page)
                target = pages->widget(i);
        }
    }
    if (!target) {
        m_status->showMessage(tr("%1 is not on an editor page.").arg(row.caption));
        return;
    }
    // The access level and the settings decide which pages may be shown, here as anywhere.
    const CommandRegistry ungated;
    // When the context has no command registry, a default-constructed one decides instead.
    const CommandRegistry &rule = m_context.commands ? *m_context.commands : ungated;
    QString why;
    // When the target is refused, the reason goes to this dialog's own status bar and focus stays
    // here.
    if (!rule.reveal(target, &why)) {
        m_status->showMessage(tr("Cannot go to %1: %2.").arg(row.caption, why));
        return;
    }
    m_status->clearMessage();
    main->raise();
    main->activateWindow();
    // Focus moves only after the main window has been raised and activated.
    target->setFocus(Qt::OtherFocusReason);
    emit message(tr("%1 (%2)").arg(row.caption, row.page));
}

void CompareDialog::setBusy(bool busy)
{
    // Every change of busy state clears m_cancelled, so a cancel left from an earlier run does not
    // stop the next one. The bar is shown only by a module read, and hidden when the run ends.
    m_cancelled = false;
    m_compare->setEnabled(!busy);
    m_cancel->setEnabled(busy);
    for (QComboBox *c : m_source)
        c->setEnabled(!busy);
    if (!busy)
        m_progress->hide();
}
