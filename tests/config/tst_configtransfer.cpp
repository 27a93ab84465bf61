// The configuration read and write over a pseudo-terminal against the module simulator.

#include "editorsfixture.h"

#include "config/configfile.h"
#include "config/configimage.h"
#include "config/configreader.h"
#include "config/configwriter.h"
#include "config/factorydefaultwords.h"
#include "link/link.h"
#include "link/qtserialport.h"
#include "link/retryprompt.h"
#include "sim/modulesimulator.h"

#include <QTemporaryDir>
#include <QtTest>

#include <iterator>

namespace {

// Answers the link's retry question from a counter and counts each question in asked. With retries
// at 1 the first answer is yes and every later one is no.
class ScriptedPrompt : public RetryPrompt
{
public:
    bool retryWrite() override
    {
        ++asked;
        return retries-- > 0;
    }
    int retries = 0;
    int asked = 0;
};

// The register and value of a function-6 request, or -1.
int writtenRegister(const QByteArray &frame)
{
    // A function-6 request is 8 bytes: slave, function, register high and low bytes, value high
    // and low bytes, and the CRC. Any other frame, reads included, gives -1.
    return frame.size() == 8 && quint8(frame[1]) == 6 ? (quint8(frame[2]) << 8 | quint8(frame[3]))
                                                      : -1;
}

} // namespace

// init and cleanup give every slot a fresh simulator on a pseudo-terminal, with a serial port and
// a Link on top of it. The simulator starts with the factory default words.
class TstConfigTransfer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fullRead();
    void readFailures_data();
    void readFailures();
    void fullWrite_data();
    void fullWrite();
    void operatorWrite();
    void cancelInProgressDialogAfterRegister100();
    void cancelInRetryBoxAtRegister37();
    void retryResendsTheSameRegister();
    void writeRefusedWhileAnotherRequestWaitsIsBusy();
    void readSaveLoadWriteSendsWhatTheModuleHolds();

private:
    QVector<int> writtenRegisters() const;

    ModuleSimulator *m_sim = nullptr;
    QtSerialPort *m_port = nullptr;
    Link *m_link = nullptr;
    ScriptedPrompt m_prompt;
};

void TstConfigTransfer::init()
{
    m_sim = new ModuleSimulator;
    // The simulator must open its terminal first, because the port opens the name the simulator
    // reports.
    QVERIFY2(m_sim->openPseudoTerminal(), qPrintable(m_sim->errorString()));
    m_sim->state().setConfigWords(factoryDefaultWords());
    m_port = new QtSerialPort;
    QCOMPARE(m_port->open(m_sim->portName()), Transport::OpenResult::Opened);
    m_link = new Link(m_port);
    // m_prompt lives as long as the test object, so it is reset here to clear retries and asked
    // between slots.
    m_prompt = ScriptedPrompt();
    m_link->setRetryPrompt(&m_prompt);
}

void TstConfigTransfer::cleanup()
{
    // Objects are deleted in reverse order of creation: the link before the port it uses, and the
    // port before the simulator that owns the terminal.
    delete m_link;
    delete m_port;
    delete m_sim;
}

// Lists the registers of the write requests the simulator received, in order of arrival. A write
// to any slave other than 0 replaces the whole list with -1000 minus that slave, for example
// -1001, so any list comparison fails with the slave visible.
QVector<int> TstConfigTransfer::writtenRegisters() const
{
    QVector<int> regs;
    for (const QByteArray &f : m_sim->receivedRequests()) {
        const int reg = writtenRegister(f);
        if (reg >= 0) {
            if (quint8(f[0]) != 0)
                return {-1000 - quint8(f[0])}; // every write goes to slave 0
            regs << reg;
        }
    }
    return regs;
}

void TstConfigTransfer::fullRead()
{
    Editors source;
    // The reader's decoding is checked below through three values: a mains level of 478, the
    // description text, and the over-voltage label of 300V Ph-N.
    source.s.Edit_Misc_ACsys_Combo[0]->setIndex(1); // line-to-line mains levels above 360
    source.s.Text1[5]->setText(QStringLiteral("Plant room 2"));
    source.s.Soft_Addr_HScroll[0]->setValue(1);
    source.s.Gen_OVSet[2]->setValue(300);
    QVector<quint16> words = source.words();
    m_sim->state().setConfigWords(words);

    Editors e;
    QString detail;
    // Reads into fresh editors, so each checked value can only have come from the module.
    QCOMPARE(ConfigReader::read(*m_link, 1, e.map, &detail), ConfigReader::Result::Ok);
    QCOMPARE(e.s.Mains_VSet[3]->value(), 478);
    QCOMPARE(e.s.Text1[5]->text(), QStringLiteral("Plant room 2"));
    QCOMPARE(e.s.Gen_OVSet_Label[2]->caption(), QStringLiteral("300V Ph-N"));
    // Module data words read back as the module keeps them, not as the file would.
    QVector<quint16> held = m_sim->state().configWords();
    QVector<quint16> decoded = e.words();
    // Unused words are skipped. Every other decoded word must equal what the simulator holds.
    for (int k = 0; k < 373; ++k) {
        if (!ConfigImage::isUnused(k))
            QCOMPARE(decoded[k], held[k]);
    }
    // Three blocks with the expected starts and quantities.
    const QVector<QByteArray> requests = m_sim->receivedRequests();
    // The whole configuration is read in three requests. The first is compared as hex against its
    // own last four hex digits, its CRC, so only the leading bytes are spelled out.
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests[0].toHex(), QByteArray("0103003200"
                                             "7d") +
                                      requests[0].toHex().right(4));
    // Index 3 is the low byte of the start register and index 5 the low byte of the quantity: the
    // third block starts at 300 and asks for 123 words.
    QCOMPARE(quint8(requests[2][3]), quint8(300 & 0xFF));
    QCOMPARE(quint8(requests[2][5]), quint8(123));
}

void TstConfigTransfer::readFailures_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("failingBlockStart");
    QTest::addColumn<int>("requestsSeen");
    // failingBlockStart is the start register of the block to damage. requestsSeen is how many
    // requests arrive before the reader stops, so a failure must end the read at that block.
    QTest::newRow("wrong CRC in block 2") << int(FaultSwitches::BadCrc) << 175 << 2;
    QTest::newRow("exception for block 3") << int(FaultSwitches::Exception) << 300 << 3;
    QTest::newRow("one byte too many in block 1") << int(FaultSwitches::ExtraByte) << 50 << 1;
    QTest::newRow("silent block 2") << int(FaultSwitches::Silent) << 175 << 2;
    // Late by more than the fixed wait: nothing is there when the 500 ms are over.
    QTest::newRow("block 3 too late") << int(FaultSwitches::Delay) << 300 << 3;
}

void TstConfigTransfer::readFailures()
{
    QFETCH(int, fault);
    QFETCH(int, failingBlockStart);
    QFETCH(int, requestsSeen);
    bool failing = false;
    QByteArray lateAnswer;
    // The fault is set as the request for the chosen block arrives, with a count of 1, so only
    // that answer is spoiled. Once failing, each frame the simulator sends is kept as the late
    // answer.
    connect(m_sim, &ModuleSimulator::frameLogged, this, [&](const SimFrame &f) {
        if (failing && f.direction == SimFrame::Sent)
            lateAnswer = f.bytes;
        if (f.direction == SimFrame::Received && f.bytes.size() == 8 &&
            (quint8(f.bytes[2]) << 8 | quint8(f.bytes[3])) == failingBlockStart) {
            failing = true;
            if (fault == FaultSwitches::Delay)
                m_sim->faults().setDelay(700, 1);
            else
                m_sim->faults().set(FaultSwitches::Fault(fault), 1);
        }
    });
    Editors e;
    e.s.Text1[5]->setText(QStringLiteral("untouched"));
    const QVector<quint16> before = e.words();
    QString detail;
    // A failed read must leave the editors' words exactly as they were and the link idle. Nothing
    // from the blocks that did arrive is applied.
    QCOMPARE(ConfigReader::read(*m_link, 1, e.map, &detail),
             ConfigReader::Result::CommunicationFailure);
    QVERIFY(detail.contains(QStringLiteral("block")));
    QCOMPARE(m_sim->receivedRequests().size(), requestsSeen);
    QCOMPARE(e.words(), before);
    QVERIFY(m_link->isIdle());
    // The next attempt reads all three blocks again (after a late answer has come and gone,
    // as it has by the time a user presses Retry: it has reached the port, and the next
    // request clears it away).
    if (fault == FaultSwitches::Delay) {
        // This waits until the late bytes have been sent and all of them sit in the port's buffer,
        // so the retry really starts with stale data present.
        QTRY_VERIFY(!lateAnswer.isEmpty());
        QTRY_COMPARE(m_link->port()->bytesAvailable(), qint64(lateAnswer.size()));
    }
    m_sim->clearFrames();
    disconnect(m_sim, &ModuleSimulator::frameLogged, this, nullptr);
    // With the handler gone no fault is set again, and a complete read must take exactly three
    // requests.
    QCOMPARE(ConfigReader::read(*m_link, 1, e.map, &detail), ConfigReader::Result::Ok);
    QCOMPARE(m_sim->receivedRequests().size(), 3);
}

void TstConfigTransfer::fullWrite_data()
{
    QTest::addColumn<int>("minor");
    // identify reports the version as 20 plus the minor number, as checked below.
    QTest::newRow("version 2.4") << 4;
    QTest::newRow("version 2.5") << 5;
}

void TstConfigTransfer::fullWrite()
{
    QFETCH(int, minor);
    m_sim->state().setVersion(2, quint8(minor));
    // The module starts all zero, so every written value is visible in what it holds afterwards.
    m_sim->state().setConfigWords(QVector<quint16>(373, 0));
    Editors e;
    e.s.maintenanceGroup()->select(1);
    ConfigWriter writer(*m_link, e.map);
    int version = 0;
    QVERIFY(writer.identify(1, &version));
    QCOMPARE(version, 20 + minor);
    QVector<int> progress;
    connect(&writer, &ConfigWriter::progress, [&progress](int p) { progress << p; });
    m_sim->clearFrames();
    // The first argument is false here and true in operatorWrite. The written registers must
    // follow the map's moduleWrites plan for the same version exactly.
    QCOMPARE(writer.deliver(false, version), ConfigWriter::Result::Completed);
    const QVector<int> regs = writtenRegisters();
    // The order itself is the register map's (tested there); on the line it arrives as planned.
    QVector<int> expected;
    for (const RegisterMap::Write &w : e.map.moduleWrites(false, version))
        expected << w.reg;
    QCOMPARE(regs, expected);
    QCOMPARE(progress.last(), 100);
    // What the module holds now is what the editors say.
    const QVector<quint16> held = m_sim->state().configWords();
    // Each written register must now hold the editors' module-side value.
    for (int k : expected)
        QCOMPARE(held[k], e.map.word(k, RegisterMap::Target::Module));
}

void TstConfigTransfer::operatorWrite()
{
    Editors e;
    ConfigWriter writer(*m_link, e.map);
    QVector<int> progress;
    connect(&writer, &ConfigWriter::progress, [&progress](int p) { progress << p; });
    QCOMPARE(writer.deliver(true, 25), ConfigWriter::Result::Completed);
    // Only the operator registers are written, in the order of RegisterMap::OperatorRegisters.
    QCOMPARE(writtenRegisters(), (QVector<int>(std::begin(RegisterMap::OperatorRegisters),
                                               std::end(RegisterMap::OperatorRegisters))));
    // Progress rises by 5 per report and reaches 100 at the twentieth.
    QCOMPARE(progress.mid(0, 4), (QVector<int>{5, 10, 15, 20}));
    QCOMPARE(progress.at(19), 100);
}

void TstConfigTransfer::cancelInProgressDialogAfterRegister100()
{
    Editors e;
    ConfigWriter writer(*m_link, e.map);
    // The user's Cancel arrives while register 100 is on its way.
    connect(m_sim, &ModuleSimulator::frameLogged, this, [&writer](const SimFrame &f) {
        if (f.direction == SimFrame::Received && writtenRegister(f.bytes) == 100)
            writer.cancel();
    });
    QCOMPARE(writer.deliver(false, 25), ConfigWriter::Result::Cancelled);
    const QVector<int> regs = writtenRegisters();
    QCOMPARE(regs.last(), 100);
    QVERIFY(!regs.contains(101));
}

void TstConfigTransfer::cancelInRetryBoxAtRegister37()
{
    Editors e;
    ConfigWriter writer(*m_link, e.map);
    // The silent fault is set with no count once register 37 arrives. The prompt was reset with no
    // retries, so its single question is answered no and the writer gives up.
    connect(m_sim, &ModuleSimulator::frameLogged, this, [this](const SimFrame &f) {
        if (f.direction == SimFrame::Received && writtenRegister(f.bytes) == 37)
            m_sim->faults().set(FaultSwitches::Silent);
    });
    QCOMPARE(writer.deliver(false, 25), ConfigWriter::Result::GaveUp);
    QCOMPARE(m_prompt.asked, 1);
    QVector<int> expected;
    // The full write is expected to send registers 0 to 37 in ascending order before it stops.
    for (int k = 0; k <= 37; ++k)
        expected << k;
    QCOMPARE(writtenRegisters(), expected);
}

void TstConfigTransfer::retryResendsTheSameRegister()
{
    Editors e;
    m_prompt.retries = 1;
    ConfigWriter writer(*m_link, e.map);
    connect(m_sim, &ModuleSimulator::frameLogged, this, [this](const SimFrame &f) {
        // Register 5 is not among the operator registers, so this fault is never set. The write
        // completes and the prompt is never asked.
        if (f.direction == SimFrame::Received && writtenRegister(f.bytes) == 5)
            m_sim->faults().set(FaultSwitches::Silent, 1);
    });
    QCOMPARE(writer.deliver(true, 25), ConfigWriter::Result::Completed); // 5 is no timer
    QCOMPARE(m_prompt.asked, 0);
    m_sim->clearFrames();
    disconnect(m_sim, &ModuleSimulator::frameLogged, this, nullptr);
    int silenced = 0;
    // Only the first answer to register 14 is silenced, and silenced counts arrivals. With retries
    // at 1 the prompt says yes and the same register is sent again.
    connect(m_sim, &ModuleSimulator::frameLogged, this, [this, &silenced](const SimFrame &f) {
        if (f.direction == SimFrame::Received && writtenRegister(f.bytes) == 14 && silenced++ == 0)
            m_sim->faults().set(FaultSwitches::Silent, 1);
    });
    QCOMPARE(writer.deliver(true, 25), ConfigWriter::Result::Completed);
    QCOMPARE(m_prompt.asked, 1);
    const QVector<int> regs = writtenRegisters();
    // The operator write begins with 234 and 13, then 14 twice: the lost request and its resend.
    QCOMPARE(regs.mid(0, 4), (QVector<int>{234, 13, 14, 14}));
}

void TstConfigTransfer::writeRefusedWhileAnotherRequestWaitsIsBusy()
{
    Editors e;
    ConfigWriter writer(*m_link, e.map);
    // The write starts while a read waits for its answer: the link refuses it without asking
    // anyone, so it is busy, not given up, and nothing of it goes out.
    ConfigWriter::Result inner = ConfigWriter::Result::Completed;
    // requestSent fires as the read's request goes out, and the write is started inside that
    // handler. The single-shot connection keeps the handler from running again for the writer's
    // own requests.
    connect(
        m_link, &Link::requestSent, this, [&] { inner = writer.deliver(false, 25); },
        Qt::SingleShotConnection);
    QVERIFY(m_link->Read(1, 3, 246, 1, 7));
    // The link refuses the write outright: the result is Busy without the prompt being asked, and
    // no register is counted or sent.
    QCOMPARE(inner, ConfigWriter::Result::Busy);
    QCOMPARE(m_prompt.asked, 0);
    QCOMPARE(writer.written(), 0);
    QVERIFY(writtenRegisters().isEmpty());
}

void TstConfigTransfer::readSaveLoadWriteSendsWhatTheModuleHolds()
{
    // A module holding a configuration the tool wrote, with a digital oil switch.
    Editors source;
    source.s.Edit_OilIn_Combo[0]->setIndex(2);
    source.s.box(ProtectionBox::CrankDisconnectOnOil)->setChecked(true);
    source.s.mainsRuleGroup()->select(1);
    source.s.maintenanceGroup()->select(2);
    QVector<quint16> module(373, 0);
    // The module image is exactly what the source editors plan to write, so it is a configuration
    // the tool itself produced.
    for (const auto &w : source.map.moduleWrites(false, 25))
        module[w.reg] = w.value;
    m_sim->state().setConfigWords(module);
    // held is taken back from the simulator, so it reflects what the simulator stores.
    const QVector<quint16> held = m_sim->state().configWords();

    Editors e;
    QString detail;
    // The image is then read into editors, saved to a file, loaded into other editors and written
    // back.
    QCOMPARE(ConfigReader::read(*m_link, 1, e.map, &detail), ConfigReader::Result::Ok);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("module.Vrn"));
    ConfigMessages::Message failure;
    QVERIFY(ConfigFile::save(e.s, path, &failure));
    Editors loaded;
    QVERIFY2(ConfigFile::load(loaded.s, path, &failure), qPrintable(failure.text));
    ConfigWriter writer(*m_link, loaded.map);
    m_sim->clearFrames();
    QCOMPARE(writer.deliver(false, 25), ConfigWriter::Result::Completed);
    for (const QByteArray &f : m_sim->receivedRequests()) {
        const int reg = writtenRegister(f);
        if (reg < 0)
            continue;
        // The value is bytes 4 and 5 of the request, high byte first. Each one must equal what the
        // module held before the round trip.
        const quint16 value = quint16(quint8(f[4]) << 8 | quint8(f[5]));
        QVERIFY2(value == held[reg], qPrintable(QStringLiteral("register %1: sent %2, held %3")
                                                    .arg(reg)
                                                    .arg(value)
                                                    .arg(held[reg])));
    }
}

QTEST_GUILESS_MAIN(TstConfigTransfer)
#include "tst_configtransfer.moc"
