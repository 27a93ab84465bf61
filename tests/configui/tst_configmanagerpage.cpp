// "Config Manager" against the module simulator on a pseudo-terminal.

#include "access/session.h"
#include "config/configmessages.h"
#include "config/factorydefaultwords.h"
#include "config/vrnfile.h"
#include "connection/moduleaddress.h"
#include "connection/portmanager.h"
#include "editors/editorstate.h"
#include "link/link.h"
#include "link/qtserialport.h"
#include "link/retryprompt.h"
#include "module/linemodules.h"
#include "sim/modulesimulator.h"
#include "ui/configmanager/configmanagerpage.h"
#include "ui/configmanager/deliverdialog.h"

#include "modalanswerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Answers the message boxes that come up, in order, and keeps their texts.
class BoxAnswerer : public QObject
{
public:
    // ModalAnswerer hands each QMessageBox over; the box takes the next answer from the list and
    // its text is recorded. Any other modal, or a box that comes after the answers run out, is
    // declined by returning false. m_answers is declared before m_answerer, so it is built before
    // the callback can use it.
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> answers)
        : m_answers(answers), m_answerer([this](QWidget *modal) {
              auto *box = qobject_cast<QMessageBox *>(modal);
              if (!box || m_answers.isEmpty())
                  return false;
              texts << box->text();
              box->button(m_answers.takeFirst())->click();
              return true;
          })
    {
    }
    // Texts of the answered boxes only, in the order they came up.
    QStringList texts;

private:
    QList<QMessageBox::StandardButton> m_answers;
    ModalAnswerer m_answerer;
};

// Blocks of text the label shows, told apart by a gap of at least half a line: lines of one
// paragraph run together, an empty line between two paragraphs separates them.
int paragraphsShown(QLabel *label)
{
    const QImage image = label->grab().toImage();
    // The top-left pixel is taken as background; a row counts as ink when any of its pixels
    // differs from it by more than 60 grey levels.
    const QRgb background = image.pixel(0, 0);
    // With a font 16 pixels high, the gap is 8 rows: an inked row after 8 or more blank rows
    // starts a new paragraph, and closer lines join the current one. Starting blankRows at
    // gapNeeded makes the first inked row count.
    const int gapNeeded = label->fontMetrics().height() / 2;
    int paragraphs = 0;
    int blankRows = gapNeeded; // the top margin counts as a gap
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qAbs(qGray(image.pixel(x, y)) - qGray(background)) > 60;
        if (!ink) {
            ++blankRows;
            continue;
        }
        if (blankRows >= gapNeeded)
            ++paragraphs;
        blankRows = 0;
    }
    return paragraphs;
}

int registerOf(const QByteArray &request)
{
    // Bytes 2 and 3 hold the register number, high byte first: 0x00 followed by 0x25 gives 37.
    return quint8(request.at(2)) << 8 | quint8(request.at(3));
}

class NoRetry : public RetryPrompt
{
public:
    // Answers every retry question with no, so a failing write is given up without a question box.
    bool retryWrite() override { return false; }
};

} // namespace

class TstConfigManagerPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonsAndLabels();
    void readShowsTheModuleConfiguration();
    void readFailureOffersRetry();
    void writeAfterConfirmation();
    void cancelledConfirmationSendsNothing();
    void sharedLineWriteNeedsTheBox_data();
    void sharedLineWriteNeedsTheBox();
    void chineseConfirmationShowsItsThreeParagraphs_data();
    void chineseConfirmationShowsItsThreeParagraphs();
    void oneProgressDialogForEveryWrite();
    void saveAndLoad();

private:
    // m_sim, m_port, m_main, m_page and the objects placed in m_context are made anew in init and
    // deleted in cleanup around each test function. m_session, m_context and m_noRetry live for
    // the whole test object, so anything a test hooks into m_context must be taken out again.
    ModuleSimulator *m_sim = nullptr;
    QtSerialPort *m_port = nullptr;
    Session m_session;
    AppContext m_context;
    NoRetry m_noRetry;
    // The page in a main window of its own, for the status line.
    QMainWindow *m_main = nullptr;
    // Owned by m_main as its central widget, so deleting m_main deletes it too.
    ConfigManagerPage *m_page = nullptr;

    // The message currently on m_main's status bar.
    QString statusText() const { return m_main->statusBar()->currentMessage(); }
};

void TstConfigManagerPage::init()
{
    m_sim = new ModuleSimulator;
    // The pseudo-terminal is opened first because addExtraPort below needs its port name.
    QVERIFY(m_sim->openPseudoTerminal());
    m_sim->state().setConfigWords(factoryDefaultWords());
    m_port = new QtSerialPort;
    m_session.AccessLevel = Session::Engineer;
    m_context.session = &m_session;
    m_context.link = new Link(m_port);
    // With m_noRetry installed, a failed write ends without a question box, which keeps the box
    // counts in the tests exact.
    m_context.link->setRetryPrompt(&m_noRetry);
    m_context.ports = new PortManager(m_context.link);
    m_context.ports->addExtraPort(m_sim->portName());
    m_context.ports->ListComPorts();
    m_context.address = new ModuleAddress;
    m_context.editor = new EditorState(false);
    m_context.editor->useAddressControls(m_context.address->Soft_Addr_HScroll[0],
                                         m_context.address->Soft_Addr_HScroll[1]);
    m_context.editor->startUp();
    m_main = new QMainWindow;
    m_page = new ConfigManagerPage(m_context);
    m_main->setCentralWidget(m_page);
    m_main->show();
}

void TstConfigManagerPage::cleanup()
{
    // m_main goes first, taking m_page with it, before the objects the page was given; the link is
    // deleted before the port it was built on, and the simulator last.
    delete m_main;
    delete m_context.editor;
    delete m_context.address;
    delete m_context.ports;
    delete m_context.link;
    delete m_port;
    delete m_sim;
}

void TstConfigManagerPage::buttonsAndLabels()
{
    for (const char *name : {"Read_Command", "Write_Command", "Save_Command", "Load_Command",
                             "Print_Command", "Exit_Command"})
        QVERIFY2(m_page->findChild<QPushButton *>(QLatin1String(name)), name);
    auto *print = m_page->findChild<QPushButton *>(QStringLiteral("Print_Command"));
    QVERIFY(print->isEnabled()); // printing needs no module
    QCOMPARE(m_page->findChild<QLabel *>(QStringLiteral("FileLoad_Label"))->text(),
             QStringLiteral("Default"));
}

void TstConfigManagerPage::readShowsTheModuleConfiguration()
{
    QVector<quint16> words = factoryDefaultWords();
    // Changed in the module so the read visibly reaches Start_Timers_HScroll[1].
    words[13] = 77; // start delay
    m_sim->state().setConfigWords(words);
    BoxAnswerer boxes({QMessageBox::Ok});
    QString statusWhileReading;
    // Records the status text at each logged frame, so the last value is what the status line said
    // while the read was still talking to the module.
    connect(m_sim, &ModuleSimulator::frameLogged, this,
            [&](const SimFrame &) { statusWhileReading = statusText(); });
    m_page->Read_Command_Click();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Read the config complete!")});
    QCOMPARE(
        statusWhileReading,
        QStringLiteral("Reading the configuration from module 1 on %1...").arg(m_sim->portName()));
    QCOMPARE(statusText(), QStringLiteral("Configuration read from module 1."));
    QCOMPARE(m_context.editor->Start_Timers_HScroll[1]->value(), 77);
    QCOMPARE(m_page->findChild<QLabel *>(QStringLiteral("FileLoad_Label"))->text(),
             QStringLiteral("Module config current"));
    // The port is closed once the read ends, and the page is enabled afterwards.
    QVERIFY(!m_port->isOpen());
    QVERIFY(m_page->isEnabled());
}

void TstConfigManagerPage::readFailureOffersRetry()
{
    // Silent for the first block only: Retry reads all three again.
    m_sim->faults().set(FaultSwitches::Silent, 1);
    // Retry after the communication failure, Retry after the refused configuration, then Cancel on
    // the third box.
    BoxAnswerer boxes({QMessageBox::Retry, QMessageBox::Retry, QMessageBox::Cancel});
    // Every frame received after the silence sets word 186 to 9, so each read after the retry
    // returns a configuration that is refused.
    connect(m_sim, &ModuleSimulator::frameLogged, this, [this](const SimFrame &f) {
        // Once the link works, the module holds a configuration the editors refuse.
        if (f.direction == SimFrame::Received && !m_sim->faults().isOn(FaultSwitches::Silent))
            m_sim->state().setConfigWord(186, 9);
    });
    // A changed text, so a refused read that touched the editors would show.
    m_context.editor->Text1[5]->setText(QStringLiteral("kept"));
    m_page->Read_Command_Click();
    QCOMPARE(boxes.texts.value(0), QStringLiteral("The communication failure!"));
    QCOMPARE(boxes.texts.value(1), QStringLiteral("Read the config errer!"));
    QCOMPARE(boxes.texts.size(), 3);
    // Neither refusal changes the editors or the file caption.
    QCOMPARE(m_context.editor->Text1[5]->text(), QStringLiteral("kept"));
    QCOMPARE(m_context.editor->FileLoad_Label->caption(), QStringLiteral("Default"));
    QVERIFY(!m_port->isOpen());
}

void TstConfigManagerPage::writeAfterConfirmation()
{
    // Module words all 0, so word 13 reading 123 afterwards can only come from this write.
    m_sim->state().setConfigWords(QVector<quint16>(373, 0));
    m_context.editor->Start_Timers_HScroll[1]->setValue(123);
    BoxAnswerer boxes({QMessageBox::Ok});
    int highest = 0;
    // The progress dialog is up while the registers go out.
    connect(m_sim, &ModuleSimulator::frameLogged, this, [&highest](const SimFrame &f) {
        // Checked at each request the module receives; the highest progress of a visible
        // DeliverDialog must pass 90, so the bar runs nearly to the end during the write.
        if (f.direction != SimFrame::Received)
            return;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<DeliverDialog *>(w); d && d->isVisible())
                highest = std::max(highest, d->progress());
        }
    });
    m_page->Write_Command_Click();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Really write?")});
    QCOMPARE(m_sim->state().configWord(13), quint16(123));
    QVERIFY(highest > 90);
    // What was written, to which module, how much and how long it took.
    static const QRegularExpression done(
        QStringLiteral("^Configuration written to module 1 \\(version 2\\.5V\\): (\\d+) registers "
                       "in \\d+\\.\\d s\\.$"));
    const QRegularExpressionMatch m = done.match(statusText());
    QVERIFY2(m.hasMatch(), qPrintable(statusText()));
    // Requests whose second byte is 6 are counted as register writes; their number must equal the
    // count the status line reports.
    int writes = 0;
    for (const QByteArray &request : m_sim->receivedRequests())
        writes += request.at(1) == 6 ? 1 : 0;
    QCOMPARE(m.captured(1).toInt(), writes);
    QVERIFY(!m_port->isOpen());
    // The whole window, not only the page, must be enabled when the write returns.
    QVERIFY(m_page->window()->isEnabled());
}

void TstConfigManagerPage::cancelledConfirmationSendsNothing()
{
    // Cancel on the confirmation gives exactly one box, and the module receives no request at all.
    BoxAnswerer boxes({QMessageBox::Cancel});
    m_page->Write_Command_Click();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(m_sim->receivedRequests().isEmpty());
}

void TstConfigManagerPage::sharedLineWriteNeedsTheBox_data()
{
    // Whether AllModulesWrite_Check is ticked while two modules, 1 and 17, are known on the
    // simulator's port.
    QTest::addColumn<bool>("everyModule");
    QTest::newRow("box clear") << false;
    QTest::newRow("box ticked") << true;
}

void TstConfigManagerPage::sharedLineWriteNeedsTheBox()
{
    QFETCH(bool, everyModule);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Settings go to an ini file in a fresh temporary folder, so the test starts with no known
    // modules and leaves no settings behind.
    QSettings settings(dir.filePath(QStringLiteral("vrn4750.conf")), QSettings::IniFormat);
    LineModules modules(settings);
    modules.seen(m_sim->portName(), 1);
    modules.seen(m_sim->portName(), 17);
    m_context.lineModules = &modules;
    // m_context outlives this test but modules does not, so the pointer is cleared on every exit,
    // including a failed check.
    const auto unhook = qScopeGuard([this] { m_context.lineModules = nullptr; });
    m_sim->state().setConfigWords(QVector<quint16>(373, 0));
    m_context.editor->Start_Timers_HScroll[1]->setValue(123);
    auto *box = m_page->findChild<QCheckBox *>(QStringLiteral("AllModulesWrite_Check"));
    QVERIFY(box);
    box->setChecked(everyModule);
    BoxAnswerer boxes({QMessageBox::Ok});
    m_page->Write_Command_Click();
    // Ticked, the write goes through to the module and word 13 arrives.
    if (everyModule) {
        QCOMPARE(m_sim->state().configWord(13), quint16(123));
        return;
    }
    // Refused before the question and before any frame; the status line says why.
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(m_sim->receivedRequests().isEmpty());
    // The status line lists the modules on the line and names the check box's caption.
    QVERIFY2(statusText().contains(QStringLiteral("1, 17")), qPrintable(statusText()));
    QVERIFY2(statusText().contains(LineModules::allModulesCaption()), qPrintable(statusText()));
}

void TstConfigManagerPage::chineseConfirmationShowsItsThreeParagraphs_data()
{
    // The Windows style draws a message box's text without a text document, where a bare CR
    // does not break the line.
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("paragraphs");
    // The English confirmation is one paragraph; the Chinese one must show three in either style.
    QTest::newRow("English") << false << "Windows" << 1;
    QTest::newRow("Chinese, Windows style") << true << "Windows" << 3;
    QTest::newRow("Chinese, Fusion style") << true << "Fusion" << 3;
}

void TstConfigManagerPage::chineseConfirmationShowsItsThreeParagraphs()
{
    QFETCH(bool, chinese);
    QFETCH(QString, style);
    QFETCH(int, paragraphs);
    // The style is switched for the row and restored by a scope guard, so later tests run under
    // the style they had before.
    const QString previousStyle = QApplication::style()->name();
    QApplication::setStyle(style);
    QCOMPARE(QApplication::style()->name().toLower(), style.toLower());
    const auto restoreStyle =
        qScopeGuard([previousStyle] { QApplication::setStyle(previousStyle); });
    QTranslator translator;
    if (chinese) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/config_zh_CN.qm")));
        QCoreApplication::installTranslator(&translator);
        // The translation breaks its lines with a bare CR.
        QVERIFY(ConfigMessages::confirmWrite().text.contains(QLatin1String("\r\r")));
        QVERIFY(!ConfigMessages::confirmWrite().text.contains(QLatin1Char('\n')));
    }
    // A guard removes the translator on every exit, so a failed check leaves no translation behind
    // for later tests.
    const auto removeTranslator =
        qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    int shown = -1;
    // The box is measured while it is up and then cancelled, so no write is sent; shown stays -1
    // if no message box appears.
    ModalAnswerer answerer([&shown](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        shown = paragraphsShown(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
        box->button(QMessageBox::Cancel)->click();
        return true;
    });
    m_page->Write_Command_Click();
    QCOMPARE(shown, paragraphs);
}

void TstConfigManagerPage::oneProgressDialogForEveryWrite()
{
    // Collects every DeliverDialog among the top-level widgets, shown or hidden, so they can be
    // counted.
    const auto dialogs = [] {
        QList<DeliverDialog *> out;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<DeliverDialog *>(w))
                out.append(d);
        }
        return out;
    };
    // The first write gets no answer at register 37 and is given up there.
    QMetaObject::Connection silence =
        connect(m_sim, &ModuleSimulator::frameLogged, this, [this](const SimFrame &f) {
            // Switched on once the module receives a write to register 37, so that write gets no
            // answer.
            if (f.direction == SimFrame::Received && quint8(f.bytes.at(1)) == 6 &&
                registerOf(f.bytes) == 37)
                m_sim->faults().set(FaultSwitches::Silent, 1);
        });
    // Two answers cover all the boxes both writes bring up; the check after the second write
    // confirms there were two.
    BoxAnswerer boxes({QMessageBox::Ok, QMessageBox::Ok});
    m_page->Write_Command_Click();
    // Disconnected so the second write is not silenced.
    disconnect(silence);
    QCOMPARE(dialogs().size(), 1);
    DeliverDialog *dialog = dialogs().constFirst();
    QVERIFY(dialog->isVisible());
    // 36 * 100 / 372 = 3600 / 372, which is 9 in integer division.
    QCOMPARE(dialog->progress(), 36 * 100 / 372); // where the write stopped

    // The next write shows the same dialog, and its Cancel stops that write.
    m_sim->clearFrames();
    connect(m_sim, &ModuleSimulator::frameLogged, this, [dialog](const SimFrame &f) {
        // Cancel is clicked when the simulator sends its frame for register 100, so 100 must be
        // the last register written.
        if (f.direction == SimFrame::Sent && registerOf(f.bytes) == 100)
            dialog->findChild<QPushButton *>(QStringLiteral("CancelButton"))->click();
    });
    m_page->Write_Command_Click();
    QCOMPARE(boxes.texts.size(), 2);
    QCOMPARE(dialogs().size(), 1);
    // The dialog stayed visible after the failed write but is hidden after the cancelled one, and
    // only one exists.
    QVERIFY(!dialog->isVisible());
    int last = -1;
    // Finds the register of the last write request received.
    for (const QByteArray &r : m_sim->receivedRequests()) {
        if (quint8(r.at(1)) == 6)
            last = registerOf(r);
    }
    QCOMPARE(last, 100);
}

void TstConfigManagerPage::saveAndLoad()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site.Vrn"));
    // chooseSaveFile returns the path the save writes to, so no file dialog comes up.
    m_page->chooseSaveFile = [path] { return path; };
    m_page->Save_Command_Click();
    QCOMPARE(m_context.editor->FileLoad_Label->caption(), QStringLiteral("site.Vrn"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.size(), qint64(VrnFile::Length));
    f.close();

    // A file with another tag is refused with its message and changes nothing.
    const QString wrong = dir.filePath(QStringLiteral("wrong.Vrn"));
    QFile w(wrong);
    QVERIFY(w.open(QIODevice::WriteOnly));
    // The wrong tag alone is enough for a refusal, whatever the file's length.
    w.write("VRN9999A00001");
    w.close();
    m_page->chooseOpenFile = [wrong] { return wrong; };
    BoxAnswerer boxes({QMessageBox::Ok});
    m_page->Load_Command_Click();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Load in the mistake document!      ")});
    QCOMPARE(m_context.editor->FileLoad_Label->caption(), QStringLiteral("site.Vrn"));
    QCOMPARE(statusText(),
             QStringLiteral("Nothing was loaded: the configuration stays as it was."));

    // Set after saving, so the reload must bring back the saved 5.
    m_context.editor->Start_Timers_HScroll[1]->setValue(999);
    m_page->chooseOpenFile = [path] { return path; };
    m_page->Load_Command_Click();
    QCOMPARE(m_context.editor->Start_Timers_HScroll[1]->value(), 5);
    QCOMPARE(statusText(),
             QStringLiteral("Configuration loaded from %1.").arg(QDir::toNativeSeparators(path)));
    // A file cut before its last nine words loads, and the status line says what became 0.
    const QString cut = dir.filePath(QStringLiteral("cut.Vrn"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    QFile c(cut);
    QVERIFY(c.open(QIODevice::WriteOnly));
    // 364 fields, 0 to 363, so the nine words 364 to 372 are missing and load as 0.
    c.write(whole.left(8 + 5 * 364));
    c.close();
    m_page->chooseOpenFile = [cut] { return cut; };
    m_page->Load_Command_Click();
    QCOMPARE(m_context.editor->FileLoad_Label->caption(), QStringLiteral("cut.Vrn"));
    QVERIFY2(statusText().contains(QStringLiteral("words 364 to 372 were set to 0")),
             qPrintable(statusText()));
    // A cancelled dialog does nothing.
    m_page->chooseOpenFile = [] { return QString(); };
    // An empty path means the dialog was cancelled, and the caption set here must survive.
    m_context.editor->FileLoad_Label->setCaption(QStringLiteral("x"));
    m_page->Load_Command_Click();
    QCOMPARE(m_context.editor->FileLoad_Label->caption(), QStringLiteral("x"));
}

QTEST_MAIN(TstConfigManagerPage)
#include "tst_configmanagerpage.moc"
