/*
 * Commands for the configuration page: read the module's configuration into the editors, write the
 * editors' configuration to the module, save and load configuration files, print, and open the
 * compare, history and fleet windows. Every module exchange uses the context's port manager, link
 * and module address. Reads, backups, completed writes and stopped writes are recorded in the
 * window archive when the context has one. The compare, history, fleet, delivery and verify result
 * windows are each created on first use and then reused. The history window hands its comparisons
 * to the compare dialog, and the fleet window opens a unit in the history window. Progress and
 * results go to the status line.
 */
#include "configmanagerpage.h"

#include "deliverdialog.h"
#include "verifyresultdialog.h"

#include "access/session.h"
#include "compare/configsources.h"
#include "compare/configverify.h"
#include "config/configfile.h"
#include "config/configmessages.h"
#include "config/configreader.h"
#include "config/configwriter.h"
#include "config/registermap.h"
#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "editors/editorstate.h"
#include "history/trailtexts.h"
#include "history/unitdescription.h"
#include "link/link.h"
#include "module/linemodules.h"
#include "monitor/monitormodel.h"
#include "ui/compare/comparedialog.h"
#include "ui/fleet/fleetwindow.h"
#include "ui/history/historywindow.h"
#include "ui/printing/printcommands.h"
#include "ui/widgets/broadcastwrite.h"
#include "ui/widgets/commandregistry.h"
#include "ui/widgets/controlbinder.h"
#include "ui/widgets/filedialogs.h"
#include "ui/widgets/messagebox.h"
#include "ui/widgets/statusline.h"
#include "ui/widgets/windowarchive.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Key of the "Verify after writing" choice in the settings named after the application; the choice
// is off until set.
const QString VerifySetting = QStringLiteral("config/verifyAfterWriting");

// Every command button gets the same minimum height, and an object name by which it can be found.
QPushButton *button(const QString &text, const char *name)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(36);
    return b;
}

// Every configuration message box goes through here with the same object name, taking the title
// and text from the message.
QMessageBox::StandardButton ask(QWidget *parent, QMessageBox::Icon icon,
                                const ConfigMessages::Message &m,
                                QMessageBox::StandardButtons buttons)
{
    return MessageBoxes::show(parent, icon, m.title, m.text, buttons,
                              QStringLiteral("ConfigMessage"));
}

} // namespace

ConfigManagerPage::ConfigManagerPage(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    const QString filter = ConfigMessages::fileFilter();
    // The file choosers can be replaced, like the compare dialog's; an empty path means the dialog
    // was cancelled and the command does nothing.
    chooseSaveFile = [this, filter] {
        return FileDialogs::saveFileName(this, QString(), QString(), filter);
    };
    chooseOpenFile = [this, filter] {
        return FileDialogs::openFileName(this, QString(), QString(), filter);
    };

    auto *layout = new QGridLayout(this);
    QPushButton *read = button(tr("Read from controller"), "Read_Command");
    QPushButton *write = button(tr("Write to controller"), "Write_Command");
    QPushButton *save = button(tr("Save to disk"), "Save_Command");
    QPushButton *load = button(tr("Load from disk"), "Load_Command");
    QPushButton *print = button(tr("Print configuration"), "Print_Command");
    QPushButton *exit = button(tr("Exit program"), "Exit_Command");
    auto *buttons = new QVBoxLayout;
    QPushButton *compare = button(tr("Compare..."), "CompareOpen_Command");
    QPushButton *history = button(HistoryWindow::openCaption(), "HistoryOpen_Command");
    QPushButton *fleet = button(FleetWindow::openCaption(), "FleetOpen_Command");
    // The buttons are stacked in this order; Exit comes last, under the window buttons.
    for (QPushButton *b : {read, write, save, load, print, compare, history, fleet, exit})
        buttons->addWidget(b);
    m_verify = new QCheckBox(tr("Verify after writing"));
    m_verify->setObjectName(QStringLiteral("VerifyWrite_Check"));
    // The box starts as last saved, and each toggle writes the new state back at once.
    m_verify->setChecked(QSettings(QCoreApplication::applicationName(), QString())
                             .value(VerifySetting, false)
                             .toBool());
    connect(m_verify, &QCheckBox::toggled, this, [](bool on) {
        QSettings(QCoreApplication::applicationName(), QString()).setValue(VerifySetting, on);
    });
    buttons->addWidget(m_verify);
    // Asked afresh for every run: a write meant for one module must not reach all unseen.
    m_allModules = new QCheckBox(LineModules::allModulesCaption());
    m_allModules->setObjectName(QStringLiteral("AllModulesWrite_Check"));
    m_allModules->setToolTip(tr("Configuration, counter, calibration, password and language "
                                "writes go to address 0, which every module on a shared line "
                                "acts on."));
    buttons->addWidget(m_allModules);
    // Each toggle is passed to the line modules. Without line modules it only changes the box.
    connect(m_allModules, &QCheckBox::toggled, this, [this](bool on) {
        if (m_context.lineModules)
            m_context.lineModules->setAllModulesMeant(on);
    });
    buttons->addStretch();
    layout->addLayout(buttons, 0, 0);

    // The module, the access level and the file in one panel beside the commands.
    auto *panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto *labels = new QGridLayout(panel);
    labels->setHorizontalSpacing(24);
    labels->setVerticalSpacing(12);
    labels->addWidget(new QLabel(tr("Module type")), 0, 0);
    auto *moduleLabel = new QLabel;
    // The module type and the loaded file follow the editor's own labels through ControlBinder.
    ControlBinder::bindLabel(moduleLabel, context.editor->Module_Label);
    labels->addWidget(moduleLabel, 0, 1);
    labels->addWidget(new QLabel(tr("Access level")), 1, 0);
    auto *access = new QLabel;
    access->setObjectName(QStringLiteral("Access_Label"));
    // The access level caption is filled in by the command registry; without one the label stays
    // empty.
    if (context.commands)
        context.commands->addLevelCaption(access);
    labels->addWidget(access, 1, 1);
    labels->addWidget(new QLabel(tr("File loaded")), 2, 0);
    auto *file = new QLabel;
    ControlBinder::bindLabel(file, context.editor->FileLoad_Label);
    labels->addWidget(file, 2, 1);
    labels->setColumnStretch(1, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(panel);
    side->addStretch();
    layout->addLayout(side, 0, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnMinimumWidth(0, 220);

    connect(read, &QPushButton::clicked, this, &ConfigManagerPage::Read_Command_Click);
    connect(write, &QPushButton::clicked, this, &ConfigManagerPage::Write_Command_Click);
    connect(save, &QPushButton::clicked, this, &ConfigManagerPage::Save_Command_Click);
    connect(load, &QPushButton::clicked, this, &ConfigManagerPage::Load_Command_Click);
    connect(print, &QPushButton::clicked, this, &ConfigManagerPage::Print_Command_Click);
    connect(compare, &QPushButton::clicked, this, &ConfigManagerPage::openCompare);
    connect(history, &QPushButton::clicked, this, &ConfigManagerPage::openHistory);
    connect(fleet, &QPushButton::clicked, this, &ConfigManagerPage::openFleet);
    // Exit closes the whole main window, not only this page.
    connect(exit, &QPushButton::clicked, this, [this] { window()->close(); });
}

// Reads the configuration into the editors through a RegisterMap and offers Retry after each
// failure, until a read succeeds or the user cancels.
void ConfigManagerPage::Read_Command_Click()
{
    // The configuration buttons stand on SSTab1: nothing there can be used until the read ends.
    QWidget *tabs = window()->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    // If there is no SSTab1 in the window, only this page is locked during the read.
    if (!tabs)
        tabs = this;
    tabs->setEnabled(false);
    // On every way out (success, Cancel, or no Retry) this re-enables the tabs and closes the
    // port, even if the port never opened.
    const auto end = qScopeGuard([this, tabs] {
        tabs->setEnabled(true);
        m_context.ports->closePort();
    });

    RegisterMap map(*m_context.editor);
    for (;;) {
        // Read afresh on each pass, so an address or port changed between retries is used by the
        // next try.
        const int module = m_context.address->current();
        const QString port = m_context.ports->currentPortName();
        StatusLine::show(
            this,
            port.isEmpty()
                ? tr("Reading the configuration from module %1...").arg(module)
                : tr("Reading the configuration from module %1 on %2...").arg(module).arg(port));
        // A port that does not open is reported in the same way as a module that does not answer.
        ConfigReader::Result result = ConfigReader::Result::CommunicationFailure;
        const bool opened = m_context.ports->OpenComPort();
        if (opened)
            result = ConfigReader::read(*m_context.link, quint8(module), map);
        if (result == ConfigReader::Result::Ok) {
            m_context.editor->FileLoad_Label->setCaption(ConfigMessages::moduleConfigCurrent());
            StatusLine::show(this, tr("Configuration read from module %1.").arg(module));
            // A successful read is archived as file words, together with the unit description
            // taken from the editors.
            if (m_context.archive) {
                m_context.archive->recordFileWords(this, History::ConfigKind::Read, map.fileWords(),
                                                   UnitDescription::of(*m_context.editor));
            }
            ask(this, QMessageBox::NoIcon, ConfigMessages::readComplete(), QMessageBox::Ok);
            return;
        }
        // Which port and address were tried: the way to the right ones starts there.
        if (result == ConfigReader::Result::DecodeFailure || port.isEmpty())
            StatusLine::show(this,
                             tr("The configuration was not read from module %1.").arg(module));
        else if (!opened)
            StatusLine::show(
                this, tr("Port %1 did not open: the configuration was not read from module %2.")
                          .arg(port)
                          .arg(module));
        else
            StatusLine::show(this,
                             tr("No answer from module %1 on %2: the configuration was not read.")
                                 .arg(module)
                                 .arg(port));
        // Only a failure to decode gets the read failure message. A port that did not open and a
        // missing answer both get the communication failure message.
        const ConfigMessages::Message m = result == ConfigReader::Result::DecodeFailure
                                              ? ConfigMessages::readFailure()
                                              : ConfigMessages::communicationFailure();
        // Any answer other than Retry, including closing the box, ends the command.
        if (ask(this, QMessageBox::Warning, m, QMessageBox::Retry | QMessageBox::Cancel) !=
            QMessageBox::Retry)
            return;
    }
}

// Order of steps: the line-modules check, the confirmation, opening the port, asking for the
// version, an optional backup, the delivery with its dialog, then the optional verify and the
// archive entries.
void ConfigManagerPage::Write_Command_Click()
{
    // The command ends here when BroadcastWrite::refused returns true.
    if (BroadcastWrite::refused(this, m_context))
        return;
    if (ask(this, QMessageBox::NoIcon, ConfigMessages::confirmWrite(),
            QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    QWidget *main = window();
    // Runs on every return, including those before the window was disabled, so the main window is
    // always left enabled and in front.
    const auto end = qScopeGuard([main] {
        main->setEnabled(true);
        main->raise();
        main->activateWindow();
    });
    const int module = m_context.address->current();
    // Nothing has been sent yet, so the warning can say that nothing was written.
    if (!m_context.ports->OpenComPort()) {
        StatusLine::show(this, tr("Nothing was written: the serial port did not open."));
        ask(this, QMessageBox::Warning, ConfigMessages::portOpenFailure(), QMessageBox::Ok);
        return;
    }
    RegisterMap map(*m_context.editor);
    ConfigWriter writer(*m_context.link, map);
    int version = 0;
    StatusLine::show(this, tr("Writing the configuration to module %1...").arg(module));
    // The version the module reports is used by deliver, by the register list to verify, and by
    // every archive entry of this write.
    if (!writer.identify(quint8(module), &version)) {
        StatusLine::show(
            this,
            tr("Nothing was written: module %1 did not answer the version request.").arg(module));
        return; // the port stays open for the next command
    }
    // The version is also shown on the monitoring page when there is one.
    if (m_context.monitor)
        m_context.monitor->showModuleVersion(ConfigWriter::versionText(version));
    // What the module holds is kept first, so that the write can be undone.
    WindowArchive *archive = m_context.archive;
    // When a backup is wanted and fails, the command returns before delivering anything, so no
    // write starts without its backup.
    if (archive && archive->wantsBackup()) {
        StatusLine::show(this, HistoryWindow::backupReadingText(module));
        QVector<quint16> held;
        QString why;
        if (!ConfigSources::fromModule(*m_context.link, quint8(module), &held, &why)) {
            StatusLine::show(this, HistoryWindow::backupFailedText(why));
            return;
        }
        StatusLine::show(this, tr("Writing the configuration to module %1...").arg(module));
        // The backup is recorded under the version just read, before any register changes.
        archive->recordModuleWords(this, History::ConfigKind::Backup, held, version);
    }

    // One dialog for every write: a write given up leaves it on screen with its percentage,
    // and the next write shows it again with its Cancel tied to that write.
    DeliverDialog *dialog = deliverDialog();
    // Both connections involve the local writer, so Qt drops them when the writer is destroyed at
    // return; the dialog outlives them.
    connect(dialog, &DeliverDialog::cancelRequested, &writer, &ConfigWriter::cancel);
    int lastProgress = 0;
    // lastProgress keeps the last percentage for a Stopped entry. The references captured here
    // stay valid because deliver runs to its end within this function and the connection ends with
    // the writer.
    connect(&writer, &ConfigWriter::progress, dialog, [dialog, &writer, &lastProgress](int p) {
        lastProgress = p;
        dialog->setProgress(p, writer.DeliverCancel);
    });
    dialog->setProgress(0);
    dialog->show();
    dialog->raise();
    // The main window is disabled only for the delivery itself; the dialog has no parent, so its
    // Cancel stays usable.
    main->setEnabled(false);
    // An access level of 1 makes this an operator-only write. That flag goes to deliver, to the
    // verify list, to the trail note, and decides whether the unit is updated.
    const bool operatorOnly = m_context.session && m_context.session->AccessLevel == 1;
    QElapsedTimer clock;
    clock.start();
    const ConfigWriter::Result result = writer.deliver(operatorOnly, version);
    // Elapsed time in seconds to one decimal: for example, 12345 ms gives "12.3".
    const QString seconds = QString::number(double(clock.elapsed()) / 1000.0, 'f', 1);
    // The editors' words are taken once here; both the Written entry and the Stopped entry record
    // them.
    const QVector<quint16> writtenWords = map.fileWords();
    if (result == ConfigWriter::Result::Completed) {
        dialog->setProgress(0);
        const QString written = tr("Configuration written to module %1 (version %2): %3 "
                                   "registers in %4 s.")
                                    .arg(module)
                                    .arg(ConfigWriter::versionText(version))
                                    .arg(writer.written())
                                    .arg(seconds);
        StatusLine::show(this, written);
        QString verdict;
        QVector<quint16> readBack;
        if (m_verify->isChecked()) {
            // The delivery dialog is hidden before the read-back, so that only the verify result
            // stays on screen.
            dialog->hide();
            // The verdict is what the line says last, after what was written.
            StatusLine::show(this, written + QLatin1Char(' ') +
                                       verifyWrite(map.moduleWrites(operatorOnly, version),
                                                   &readBack, &verdict));
        }
        // The port is closed only after a completed write. After a stopped write, and after the
        // earlier returns, it is left open.
        m_context.ports->closePort();
        if (archive) {
            // The Written entry records 100 percent, with a note built from operatorOnly and the
            // verdict. The verdict is empty when verify was off.
            archive->recordFileWords(this, History::ConfigKind::Written, writtenWords, QString(),
                                     version, 100, TrailTexts::writtenNote(operatorOnly, verdict));
            // The module now answers to the description written (the timers alone leave it).
            if (!operatorOnly)
                archive->updateUnit(this, UnitDescription::of(*m_context.editor), version);
            // The read-back is archived only when the verify read succeeded, because only then
            // does it hold words.
            if (!readBack.isEmpty())
                archive->recordModuleWords(this, History::ConfigKind::Read, readBack, version);
        }
    } else {
        // The message gives the registers already written and the time taken, for example "stopped
        // after 120 registers (4.2 s)", passed through BroadcastWrite::failureText.
        StatusLine::show(this, BroadcastWrite::failureText(
                                   m_context, tr("The write to module %1 stopped after %2 "
                                                 "registers (%3 s): the module is partly written.")
                                                  .arg(module)
                                                  .arg(writer.written())
                                                  .arg(seconds)));
        if (archive) {
            // The Stopped entry records the last percentage the writer reported before it stopped.
            archive->recordFileWords(this, History::ConfigKind::Stopped, writtenWords, QString(),
                                     version, lastProgress);
        }
    }
    // Given up: the dialog stays with its last percentage until its Cancel closes it.
}

// Reads the module back and checks it against the writes just made. It returns the text for the
// status line and sets the verdict used in the archive note.
QString ConfigManagerPage::verifyWrite(const QVector<RegisterMap::Write> &writes,
                                       QVector<quint16> *read, QString *verdict)
{
    StatusLine::show(this, tr("Verifying: reading the configuration back..."));
    QVector<quint16> readBack;
    QString error;
    // If the read-back fails, *read is left as it was and the verdict says nothing was read back.
    if (!ConfigSources::fromModule(*m_context.link, m_context.address->current(), &readBack,
                                   &error)) {
        *verdict = TrailTexts::notReadBack();
        return tr("The write was not verified: %1").arg(error);
    }
    *read = readBack;
    // Each row is a written register whose value did not survive the write, according to
    // ConfigVerify::mismatches.
    const QVector<ConfigComparison::Row> lost =
        ConfigVerify::mismatches(writes, readBack, m_context.editor->chinese());
    // Everything kept is one line, for the status line alone; the list of an earlier verify
    // would now mislead.
    if (lost.isEmpty()) {
        if (m_verifyResult)
            m_verifyResult->close();
    } else {
        // The result dialog is created once and then refilled on each failed verify.
        if (!m_verifyResult)
            m_verifyResult = new VerifyResultDialog(this);
        m_verifyResult->setRows(lost);
        m_verifyResult->show();
        m_verifyResult->raise();
    }
    *verdict = lost.isEmpty() ? ConfigVerify::verified() : ConfigVerify::notKept(int(lost.size()));
    return *verdict;
}

void ConfigManagerPage::openHistory()
{
    if (!m_history) {
        // The history window is created once as a separate top-level window, and its list is
        // refreshed every time it is opened.
        m_history = new HistoryWindow(m_context, this);
        m_history->setWindowFlag(Qt::Window);
        connect(m_history, &HistoryWindow::message, this,
                [this](const QString &text) { StatusLine::show(this, text); });
        connect(m_history, &HistoryWindow::compareRequested, this,
                [this](const HistoryWindow::Side &a, const HistoryWindow::Side &b) {
                    // openCompare runs first, so that m_compare exists before compareWords fills
                    // it with the two chosen entries.
                    openCompare();
                    m_compare->compareWords(a.words, a.name, b.words, b.name);
                });
    }
    m_history->refresh();
    m_history->show();
    m_history->raise();
    m_history->activateWindow();
}

void ConfigManagerPage::openFleet()
{
    if (!m_fleet) {
        m_fleet = new FleetWindow(m_context, this);
        m_fleet->setWindowFlag(Qt::Window);
        connect(m_fleet, &FleetWindow::message, this,
                [this](const QString &text) { StatusLine::show(this, text); });
        // openHistory runs first, so that m_history exists; the result is whatever selectUnit
        // reports.
        m_fleet->openInHistory = [this](const QString &unit) {
            openHistory();
            return m_history->selectUnit(unit);
        };
    }
    m_fleet->show();
    m_fleet->raise();
    m_fleet->activateWindow();
}

void ConfigManagerPage::openCompare()
{
    if (!m_compare) {
        // Created once as a separate window; its messages go to this page's status line.
        m_compare = new CompareDialog(m_context, this);
        m_compare->setWindowFlag(Qt::Window);
        connect(m_compare, &CompareDialog::message, this,
                [this](const QString &text) { StatusLine::show(this, text); });
    }
    m_compare->show();
    m_compare->raise();
    m_compare->activateWindow();
}

DeliverDialog *ConfigManagerPage::deliverDialog()
{
    // Without a parent: the dialog stays usable while the main window is disabled.
    if (!m_deliver)
        m_deliver = new DeliverDialog;
    return m_deliver;
}

// The delivery dialog has no parent, so it is deleted here; the other windows have this page as
// their parent.
ConfigManagerPage::~ConfigManagerPage()
{
    delete m_deliver;
}

void ConfigManagerPage::Save_Command_Click()
{
    const QString path = chooseSaveFile();
    if (path.isEmpty())
        return;
    ConfigMessages::Message failure;
    // When saving fails, ConfigFile::save fills in the message shown in the warning.
    if (!ConfigFile::save(*m_context.editor, path, &failure)) {
        StatusLine::show(this, tr("The configuration was not saved."));
        ask(this, QMessageBox::Warning, failure, QMessageBox::Ok);
        return;
    }
    // The path is shown with the platform's own separators.
    StatusLine::show(this, tr("Configuration saved to %1.").arg(QDir::toNativeSeparators(path)));
}

void ConfigManagerPage::Load_Command_Click()
{
    const QString path = chooseOpenFile();
    if (path.isEmpty())
        return;
    ConfigMessages::Message failure;
    QString notice;
    // When loading fails, the editors keep their configuration, and the box shows the message
    // ConfigFile::load filled in.
    if (!ConfigFile::load(*m_context.editor, path, &failure, &notice)) {
        StatusLine::show(this, tr("Nothing was loaded: the configuration stays as it was."));
        ask(this, QMessageBox::Information, failure, QMessageBox::Ok);
        return;
    }
    const QString loaded = tr("Configuration loaded from %1.").arg(QDir::toNativeSeparators(path));
    // A notice from the load, if any, follows the message after a single space.
    StatusLine::show(this, notice.isEmpty() ? loaded : loaded + QLatin1Char(' ') + notice);
}

void ConfigManagerPage::Print_Command_Click()
{
    // Printing is handed to printConfiguration with the editors' state, and this page as the
    // parent of its dialogs.
    printConfiguration(*m_context.editor, this);
}
