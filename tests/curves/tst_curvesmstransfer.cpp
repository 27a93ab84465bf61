// A user curve and both SMS masks travel through the module and a file: read, edit, write,
// read back, save and load, against the module simulator over a pseudo-terminal.

#include "config/configfile.h"
#include "config/configreader.h"
#include "config/configwriter.h"
#include "config/factorydefaultwords.h"
#include "config/registermap.h"
#include "editors/curvecommands.h"
#include "editors/editorstate.h"
#include "link/link.h"
#include "link/qtserialport.h"
#include "sim/modulesimulator.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Runs one pass against a ModuleSimulator on a pseudo-terminal. It reads the configuration into a
// fresh EditorState, edits oil input 2 into a user curve and changes both SMS masks, then writes
// it back and checks the module's words. It then reads those words into a second state and saves
// and loads a file into a third. Editors bundles a started EditorState with the RegisterMap built
// over it. The state is declared before the map, so it exists when the map's constructor takes it,
// and startUp runs before any read. Each read, save or load gets its own Editors, so whatever is
// compared comes only from the transfer.
struct Editors
{
    Editors() : s(false), map(s) { s.startUp(); }
    EditorState s;
    RegisterMap map;
};

} // namespace

class TstCurveSmsTransfer : public QObject
{
    Q_OBJECT
private slots:
    void readEditWriteReadBack();
};

void TstCurveSmsTransfer::readEditWriteReadBack()
{
    ModuleSimulator sim;
    QVERIFY2(sim.openPseudoTerminal(), qPrintable(sim.errorString()));
    QVector<quint16> words = factoryDefaultWords();
    // Words 370 and 371 are the detail mask, and the read must copy them unchanged into
    // SmsDetailMask.
    words[370] = 0x1234; // details as some module holds them
    words[371] = 0;
    sim.state().setConfigWords(words);
    QtSerialPort port;
    QCOMPARE(port.open(sim.portName()), Transport::OpenResult::Opened);
    Link link(&port);

    Editors e;
    QString detail;
    QCOMPARE(ConfigReader::read(link, 1, e.map, &detail), ConfigReader::Result::Ok);
    QCOMPARE(e.s.SmsDetailMask, (Sms::DetailMask{{0x1234, 0}}));

    // Oil input 2 on "VDO 10 bar", then edited into a user curve.
    e.s.Edit_OilIn_Combo[1]->setIndex(4);
    std::unique_ptr<CurveEdit> edit(CurveCommands::open(e.s, CurveInput::Oil2));
    edit->select(5);
    edit->setCurrentValue(77);
    edit->setResistanceText(5, QStringLiteral("85"));
    edit->resistanceFocusLost(5);
    edit->select(15);
    edit->dragTo(-1); // to the top: 200 PSI
    CurveCommands::accept(e.s, CurveInput::Oil2, *edit);
    // Clearing events 39 and 0 and setting detail 20 gives alarm words 0xFFFE, 0xFFFF and 0x017F
    // and detail words 0x1234 and 0x0010. Detail 20 is bit 4 of the second detail word.
    e.s.SmsAlarmMask.select(int(SmsEvent::SmsEnable), false);
    e.s.SmsAlarmMask.select(int(SmsEvent::HighWaterTempWarn), false);
    e.s.SmsDetailMask.select(int(SmsDetail::AlarmState), true);

    ConfigWriter writer(link, e.map);
    QCOMPARE(writer.deliver(false, 25), ConfigWriter::Result::Completed);
    // Curve values are held ×10 in the words: 77 becomes 770 at 279 + 5, and 200 becomes 2000 at
    // 279 + 15. The axis follows from 295, with point 6 keeping 96. The low byte of word 278 holds
    // oil 2's sender, 13 for the user column.
    const QVector<quint16> held = sim.state().configWords();
    QCOMPARE(held[278] & 0xFF, 13); // "User defined"
    QCOMPARE(held[279 + 5], quint16(770));
    QCOMPARE(held[279 + 15], quint16(2000));
    QCOMPARE(held[295 + 5], quint16(85));
    QCOMPARE(held[295 + 6], quint16(96));
    QCOMPARE(held[367], quint16(0xFFFE));
    QCOMPARE(held[368], quint16(0xFFFF));
    QCOMPARE(held[369], quint16(0x017F));
    QCOMPARE(held[370], quint16(0x1234));
    QCOMPARE(held[371], quint16(0x0010));

    // A second state read from the same module must match the edited state in sender, user column,
    // axis and both masks.
    Editors back;
    QCOMPARE(ConfigReader::read(link, 1, back.map, &detail), ConfigReader::Result::Ok);
    QCOMPARE(back.s.Edit_OilIn_Combo[1]->index(), 13);
    QCOMPARE(back.s.curves.column(CurveInput::Oil2, 13), e.s.curves.column(CurveInput::Oil2, 13));
    QCOMPARE(back.s.OPCurveAxis2, e.s.OPCurveAxis2);
    QCOMPARE(back.s.SmsAlarmMask, e.s.SmsAlarmMask);
    QCOMPARE(back.s.SmsDetailMask, e.s.SmsDetailMask);

    // The file round trip saves the read-back state, and loading into a third state must give the
    // same curve, axis and masks.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("edited.Vrn"));
    ConfigMessages::Message failure;
    QVERIFY(ConfigFile::save(back.s, path, &failure));
    Editors loaded;
    QVERIFY2(ConfigFile::load(loaded.s, path, &failure), qPrintable(failure.text));
    QCOMPARE(loaded.s.Edit_OilIn_Combo[1]->index(), 13);
    QCOMPARE(loaded.s.curves.column(CurveInput::Oil2, 13), e.s.curves.column(CurveInput::Oil2, 13));
    QCOMPARE(loaded.s.OPCurveAxis2, e.s.OPCurveAxis2);
    QCOMPARE(loaded.s.SmsAlarmMask, e.s.SmsAlarmMask);
    QCOMPARE(loaded.s.SmsDetailMask, e.s.SmsDetailMask);
}

QTEST_GUILESS_MAIN(TstCurveSmsTransfer)
#include "tst_curvesmstransfer.moc"
