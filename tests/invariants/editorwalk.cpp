/*
 * Drives the configuration editors through sequences of simulated user and file actions, and after
 * each action checks that invariants still hold. EditorWalk builds steps from a seed or raw bytes.
 * run creates a fresh Walker, which owns two Editors sets: one the steps act on, and a mirror that
 * saved files and written images are loaded into for comparison. holds checks input functions,
 * ranges, ordering, a save-and-load round trip and a write-and-read round trip, in that order. It
 * runs once before the first step and again after each step that acts. shrink replays shorter
 * sequences that still break the same check.
 */
#include "editorwalk.h"

#include "config/configfile.h"
#include "config/configwords.h"
#include "config/registermap.h"
#include "config/vrnfile.h"
#include "config/wordcodecs.h"
#include "editors/editorrules.h"
#include "editors/editorstate.h"
#include "editors/optiongroup.h"
#include "editors/timefields.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <iterator>

namespace {

// decodeImage picks a word from 0 to 372 of this count, and holds builds the written image with
// exactly this many words.
constexpr int ImageWords = 373;
// Files kept for later loads; older ones are written over.
constexpr int Kept = 16;
// Every so many checks the saved configuration goes through a real file; in between through
// the same text in memory, which costs far less than a synced write.
constexpr int DiskEvery = 8;

// The editors of one walk, started as the window starts them at an access level, with the
// controls of the configuration sorted by kind in the order of the table of words.
struct Editors
{
    // map is declared after s, so it is constructed with an already built state. The rules and
    // access level are set before startUp, and controls are collected only after it.
    explicit Editors(int accessLevel) : s(false), map(s)
    {
        EditorRules::attach(s)->setAccessLevel(accessLevel);
        s.startUp();
        collect();
    }

    void collect()
    {
        // A control named by several rows of the table is taken once, at its first row.
        QSet<const Control *> seen;
        // The buttons of the four option groups are kept apart from plain check boxes, because
        // choosing an option only ever sets it.
        QSet<const CheckBox *> options;
        for (const OptionGroup *g :
             {s.mainsRuleGroup(), s.maintenanceGroup(), s.schedulerGroup(), s.electrifyGroup()})
            for (const CheckBox *b : g->buttons())
                options.insert(b);
        for (const ConfigWord *row = ConfigWords::begin(); row != ConfigWords::end(); ++row) {
            for (int i = 0; i < row->controlCount(); ++i) {
                Control *c = s.controls()->find(row->controlName(i));
                if (!c || seen.contains(c))
                    continue;
                seen.insert(c);
                // The electrify word carries ElectrifyMode, which a start with no button
                // chosen holds as 0: the words compare it, not the buttons.
                // The current module address is the link's: a read sets it to the setting.
                if (!s.electrifyGroup()->buttons().contains(c) && c != s.Soft_Addr_HScroll[0])
                    all << c;
                if (auto *b = qobject_cast<ScrollBar *>(c)) {
                    bars << b;
                } else if (auto *l = qobject_cast<ComboList *>(c)) {
                    lists << l;
                } else if (auto *k = qobject_cast<CheckBox *>(c)) {
                    (options.contains(k) ? optionButtons : checks) << k;
                } else if (auto *t = qobject_cast<TextBox *>(c)) {
                    // A text box counts as a number when its word uses the Text or FlagText codec
                    // or it has a spinner; any other non-time box is free text.
                    if (s.isTimeBox(t))
                        times << t;
                    else if (row->codec == &Codecs::Text || row->codec == &Codecs::FlagText ||
                             s.spinnerOf(t))
                        numbers << t;
                    else
                        texts << t;
                }
            }
        }
    }

    // Every control's value as the configuration sees it. A number box shows what was typed
    // (a fraction stays); its word stands for it.
    QStringList snapshot() const
    {
        // Values follow the order of all, which is what lets firstDifference use the position to
        // name the control.
        QStringList v;
        for (const Control *c : all) {
            if (auto *b = qobject_cast<const ScrollBar *>(c))
                v << QString::number(b->value());
            else if (auto *l = qobject_cast<const ComboList *>(c))
                v << QString::number(std::max(l->index(), 0)); // none is the first entry
            else if (auto *k = qobject_cast<const CheckBox *>(c))
                v << QString::number(k->isChecked());
            else if (auto *t = qobject_cast<const TextBox *>(c))
                v << (numbers.contains(t) ? QString() : t->text());
            else
                v << QString();
        }
        return v;
    }

    EditorState s;
    RegisterMap map;
    QVector<Control *> all;
    QVector<ScrollBar *> bars;
    QVector<ComboList *> lists;
    QVector<CheckBox *> checks;
    QVector<CheckBox *> optionButtons;
    QVector<TextBox *> numbers;
    QVector<TextBox *> times;
    QVector<TextBox *> texts;
};

// The first control whose value differs, as "name: a / b".
QString firstDifference(const Editors &e, const QStringList &a, const QStringList &b)
{
    // Both lists come from Editors built the same way, so they have the same length. The result is
    // empty when they agree.
    for (int i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return QStringLiteral("%1: %2 / %3").arg(e.all[i]->name(), a[i], b[i]);
    }
    return QString();
}

QString firstWordDifference(const QVector<quint16> &a, const QVector<quint16> &b)
{
    // Only the common length is compared, and the result is empty when those words agree.
    for (int k = 0; k < std::min(a.size(), b.size()); ++k) {
        if (a[k] != b[k])
            return QStringLiteral("word %1: %2 / %3").arg(k).arg(a[k]).arg(b[k]);
    }
    return QString();
}

// Visibility and enabled state are read at the moment of the step, so the same pick can land on
// another control as pages change.
template <class T> QVector<T *> usable(const QVector<T *> &controls)
{
    QVector<T *> v;
    for (T *c : controls) {
        if (c->isVisible() && c->isEnabled())
            v << c;
    }
    return v;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

class Walker
{
public:
    // Both editor sets start at the same level. The ordering state at start-up is the baseline
    // that holds compares with, and m_extra is held by reference, so the check must outlive the
    // walker.
    Walker(int accessLevel, const QString &folder, const EditorWalk::Check &extra)
        : m_level(accessLevel), m_folder(folder), m_extra(extra), e(accessLevel),
          mirror(accessLevel)
    {
        for (int g = 0; g < OrderingRules::GroupCount; ++g)
            m_inOrder[g] = ordering().inOrder(OrderingRules::Group(g));
    }

    // Runs one step; false when it found nothing to act on.
    bool act(const WalkStep &step, QString *line, QString *check, QString *detail);
    // The checks after a step that acted.
    bool holds(bool userStep, QString *check, QString *detail);

private:
    OrderingRules &ordering() { return EditorRules::of(e.s)->ordering(); }
    // Levels below 2 are treated as Operator.
    bool operatorOnly() const { return m_level < 2; }
    QVector<ScrollBar *> reachableBars() const;

    bool moveBar(const WalkStep &step, QString *line);
    bool typeNumber(const WalkStep &step, QString *line);
    bool typeTime(const WalkStep &step, QString *line);
    bool typeText(const WalkStep &step, QString *line);
    bool spinNumber(const WalkStep &step, QString *line);
    bool spinTime(const WalkStep &step, QString *line);
    bool click(const WalkStep &step, QString *line);
    bool choose(const WalkStep &step, QString *line);
    bool loadFile(const WalkStep &step, QString *line, QString *check, QString *detail);
    bool decodeImage(const WalkStep &step, QString *line, QString *check, QString *detail);

    int m_level;
    QString m_folder;
    const EditorWalk::Check &m_extra;
    Editors e;
    Editors mirror;
    bool m_inOrder[OrderingRules::GroupCount] = {};
    // Files the tool saved along the walk.
    QStringList m_files;
    int m_checks = 0;
    int m_filesSaved = 0;
};

QVector<ScrollBar *> Walker::reachableBars() const
{
    QVector<ScrollBar *> bars = usable(e.bars);
    if (operatorOnly()) {
        // An Operator has the "Timers" page only.
        bars.erase(std::remove_if(bars.begin(), bars.end(),
                                  [this](ScrollBar *b) {
                                      return !std::count(std::begin(e.s.Start_Timers_HScroll),
                                                         std::end(e.s.Start_Timers_HScroll), b) &&
                                             !std::count(std::begin(e.s.Load_Timers_HScroll),
                                                         std::end(e.s.Load_Timers_HScroll), b);
                                  }),
                   bars.end());
    }
    return bars;
}

bool Walker::moveBar(const WalkStep &step, QString *line)
{
    const QVector<ScrollBar *> bars = reachableBars();
    if (bars.isEmpty())
        return false;
    // pick chooses the bar and value chooses the target. For example, v = 30 gives case 2, with
    // direction (30>>2)%2 = 1, upward, and size 1 + (30>>3)%8 = 4, so the bar moves up 4 and is
    // clamped to its range.
    ScrollBar *b = bars[step.pick % bars.size()];
    const int v = step.value;
    int to = 0;
    switch (v % 4) {
    case 0:
        to = b->minimum();
        break;
    case 1:
        to = b->maximum();
        break;
    case 2:
        to = std::clamp(b->value() + ((v >> 2) % 2 ? 1 : -1) * (1 + (v >> 3) % 8), b->minimum(),
                        b->maximum());
        break;
    default:
        // Any value in the range, for example minimum + 7 when v>>2 is 7 and the range spans more
        // than 7.
        to = b->minimum() + int((v >> 2) % (b->maximum() - b->minimum() + 1));
        break;
    }
    *line = QStringLiteral("move %1 from %2 to %3").arg(b->name()).arg(b->value()).arg(to);
    b->setValue(to);
    return true;
}

bool Walker::typeNumber(const WalkStep &step, QString *line)
{
    const QVector<TextBox *> boxes = usable(e.numbers);
    if (operatorOnly() || boxes.isEmpty())
        return false;
    TextBox *box = boxes[step.pick % boxes.size()];
    const ScrollBar *spinner = e.s.spinnerOf(box);
    const int v = step.value;
    QString text;
    // The six cases type, in order: a number from -5 to 69994, one below the minimum, 0 to 2 above
    // the maximum, a decimal fraction, nothing, and a non-number. For example, v = 8 gives case 2
    // and types the maximum plus 1.
    switch (v % 6) {
    case 0:
        text = QString::number(int(v >> 3) % 70000 - 5);
        break;
    case 1:
        text = QString::number(spinner ? spinner->minimum() - 1 : -1);
        break;
    case 2:
        text = QString::number(spinner ? spinner->maximum() + (v >> 3) % 3 : 32768);
        break;
    case 3:
        text = QStringLiteral("%1.%2").arg((v >> 3) % 700).arg(v % 10);
        break;
    case 4:
        break;
    default:
        text = QStringLiteral("1x");
        break;
    }
    *line = QStringLiteral("type %1 into %2 and leave it").arg(quoted(text), box->name());
    box->setText(text);
    // The typed text is only acted on when focus leaves the box, as it is for a user.
    e.s.numberBoxFocusLost(box);
    return true;
}

bool Walker::typeTime(const WalkStep &step, QString *line)
{
    const QVector<TextBox *> boxes = usable(e.times);
    if (operatorOnly() || boxes.isEmpty())
        return false;
    TextBox *box = boxes[step.pick % boxes.size()];
    const int v = step.value;
    // Both fields can run to 99, so out-of-range times are typed too. For example, v = 1234 gives
    // hours 34 and minutes 12.
    const int hours = v % 100;
    const int minutes = (v / 100) % 100;
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    QString text;
    // The form comes from higher bits of pick: a one-digit hour such as "4:12", missing minutes
    // such as "34:", or a full "34:12".
    switch ((step.pick >> 8) % 4) {
    case 0:
        text = QString::number(hours % 10) + QLatin1Char(':') + two(minutes);
        break;
    case 1:
        text = two(hours) + QLatin1Char(':');
        break;
    default:
        text = two(hours) + QLatin1Char(':') + two(minutes);
        break;
    }
    *line = QStringLiteral("type %1 into %2 and leave it").arg(quoted(text), box->name());
    box->setText(text);
    e.s.timeBoxFocusLost(box);
    return true;
}

bool Walker::typeText(const WalkStep &step, QString *line)
{
    const QVector<TextBox *> boxes = usable(e.texts);
    if (operatorOnly() || boxes.isEmpty())
        return false;
    TextBox *box = boxes[step.pick % boxes.size()];
    // Seeded from the step, so a replayed step types the same characters.
    QRandomGenerator chars(step.value);
    QString text;
    if (box == e.s.DTPicker1) {
        // A time picker: only times of day.
        text = TimeFields::text({step.value % 24, (step.value / 24) % 60});
    } else {
        // The length runs from 0 to maxLength inclusive.
        const int length = int(step.value % (box->maxLength() + 1));
        // Every box but Text1[5] gets digits, and Text1[5] gets printable ASCII from space to
        // tilde.
        const bool digits = box != e.s.Text1[5]; // the telephone boxes take digits only
        for (int i = 0; i < length; ++i)
            text += digits ? QChar(u'0' + chars.bounded(10)) : QChar(u' ' + chars.bounded(95));
    }
    *line = QStringLiteral("type %1 into %2").arg(quoted(text), box->name());
    box->setText(text);
    return true;
}

bool Walker::spinNumber(const WalkStep &step, QString *line)
{
    QVector<TextBox *> boxes;
    // Only number boxes that have a spinner can be spun.
    for (TextBox *t : usable(e.numbers)) {
        if (e.s.spinnerOf(t))
            boxes << t;
    }
    if (operatorOnly() || boxes.isEmpty())
        return false;
    TextBox *box = boxes[step.pick % boxes.size()];
    ScrollBar *spinner = e.s.spinnerOf(box);
    const bool up = step.value % 2;
    *line = QStringLiteral("click %1 on the spinner of %2").arg(up ? "up" : "down", box->name());
    // At the end of its range a click moves nothing, and nothing is written.
    const int to = std::clamp(spinner->value() + (up ? 1 : -1) * spinner->smallChange(),
                              spinner->minimum(), spinner->maximum());
    if (to != spinner->value()) {
        spinner->setValue(to);
        e.s.spinnerMoved(spinner);
    }
    return true;
}

bool Walker::spinTime(const WalkStep &step, QString *line)
{
    const QVector<TextBox *> boxes = usable(e.times);
    if (operatorOnly() || boxes.isEmpty())
        return false;
    TextBox *box = boxes[step.pick % boxes.size()];
    const bool hours = step.value % 2;
    const int steps = (step.value >> 1) % 2 ? 1 : -1;
    *line = QStringLiteral("select the %1 of %2 and click %3")
                .arg(hours ? "hours" : "minutes", box->name(), steps > 0 ? "up" : "down");
    e.s.timeSpinnerStep(box, hours, steps);
    return true;
}

bool Walker::click(const WalkStep &step, QString *line)
{
    const QVector<CheckBox *> checks = usable(e.checks);
    const QVector<CheckBox *> options = usable(e.optionButtons);
    const int n = int(checks.size() + options.size());
    if (operatorOnly() || n == 0)
        return false;
    // Check boxes come first, then option buttons. For example, with 3 check boxes and 2 option
    // buttons, pick 9 gives i = 4, which is options[1].
    const int i = step.pick % n;
    if (i < checks.size()) {
        CheckBox *b = checks[i];
        *line = QStringLiteral("%1 %2").arg(b->isChecked() ? "untick" : "tick", b->name());
        b->setChecked(!b->isChecked());
    } else {
        CheckBox *b = options[i - int(checks.size())];
        *line = QStringLiteral("choose the option %1").arg(b->name());
        b->setChecked(true);
    }
    return true;
}

bool Walker::choose(const WalkStep &step, QString *line)
{
    QVector<ComboList *> lists;
    for (ComboList *l : usable(e.lists)) {
        // Empty lists are skipped, because value is taken modulo the entry count.
        if (l->count() > 0)
            lists << l;
    }
    if (operatorOnly() || lists.isEmpty())
        return false;
    ComboList *l = lists[step.pick % lists.size()];
    const int index = step.value % l->count();
    *line = QStringLiteral("choose entry %1 %2 of %3")
                .arg(index)
                .arg(quoted(l->entries().at(index)), l->name());
    l->setIndex(index);
    return true;
}

bool Walker::loadFile(const WalkStep &step, QString *line, QString *check, QString *detail)
{
    if (m_files.isEmpty())
        return false;
    // A file saved earlier in this run is loaded into the main editors. A failure is reported
    // through check, so run does not call holds after it.
    const QString path = m_files[step.pick % m_files.size()];
    *line = QStringLiteral("load %1").arg(QFileInfo(path).fileName());
    ConfigMessages::Message failure;
    if (!ConfigFile::load(e.s, path, &failure)) {
        *check = QStringLiteral("a saved file loads again");
        *detail = failure.text;
    }
    return true;
}

bool Walker::decodeImage(const WalkStep &step, QString *line, QString *check, QString *detail)
{
    // A read of a module configured as the editors are, one word aside: the configuration
    // decoded stands on its own, so a shrunk sequence keeps its meaning.
    QVector<quint16> words = e.map.fileWords();
    const int v = step.value;
    // For example, v = 400 alters word 400 % 373 = 27 using case (400/373) % 4 = 1, adding 1. Case
    // 0 decodes the unaltered image.
    const int k = v % ImageWords;
    const quint16 was = words[k];
    switch ((v / ImageWords) % 4) {
    case 1:
        words[k] = quint16(was + 1);
        break;
    case 2:
        words[k] = quint16(was - 1);
        break;
    case 3:
        words[k] = quint16(was ^ (1u << (step.pick % 16)));
        break;
    default:
        break;
    }
    *line = QStringLiteral("decode a read of the editors' configuration with word %1 = %2 "
                           "(was %3)")
                .arg(k)
                .arg(words[k])
                .arg(was);
    // A refused image must leave both the words and the controls as they were, and must give a
    // reason.
    const QVector<quint16> before = e.map.fileWords();
    const QStringList shown = e.snapshot();
    QString error;
    // An accepted image is checked by holds afterwards, as a non-user step, so ordering it breaks
    // is not blamed on it.
    if (!e.map.decode(words, &error)) {
        *line += QStringLiteral(": refused");
        QString difference = firstWordDifference(before, e.map.fileWords());
        if (difference.isEmpty())
            difference = firstDifference(e, shown, e.snapshot());
        if (!difference.isEmpty() || error.isEmpty()) {
            *check = QStringLiteral("a refused image changes nothing");
            *detail = error.isEmpty() ? QStringLiteral("no reason given") : difference;
        }
    }
    return true;
}

bool Walker::act(const WalkStep &step, QString *line, QString *check, QString *detail)
{
    // KindCount only counts the kinds and never acts.
    switch (step.kind) {
    case WalkStep::MoveBar:
        return moveBar(step, line);
    case WalkStep::TypeNumber:
        return typeNumber(step, line);
    case WalkStep::TypeTime:
        return typeTime(step, line);
    case WalkStep::TypeText:
        return typeText(step, line);
    case WalkStep::SpinNumber:
        return spinNumber(step, line);
    case WalkStep::SpinTime:
        return spinTime(step, line);
    case WalkStep::Click:
        return click(step, line);
    case WalkStep::Choose:
        return choose(step, line);
    case WalkStep::LoadFile:
        return loadFile(step, line, check, detail);
    case WalkStep::DecodeImage:
        return decodeImage(step, line, check, detail);
    case WalkStep::KindCount:
        break;
    }
    return false;
}

bool Walker::holds(bool userStep, QString *check, QString *detail)
{
    EditorState &s = e.s;
    // Fills in the broken check and its detail. The first broken check ends the round.
    const auto fail = [check, detail](const QString &name, const QString &why) {
        *check = name;
        *detail = why;
        return false;
    };

    // Each of the six inputs must remember the function it shows. A function above 0 may sit on
    // only one input, each input being compared with the ones before it, while 0 may repeat.
    for (int k = 0; k < 6; ++k) {
        const int function = s.Edit_DIn_Combo[k]->index();
        if (s.LastInputFunction[k] != function)
            return fail(QStringLiteral("the last accepted input function is the one shown"),
                        QStringLiteral("input %1 shows %2, remembers %3")
                            .arg(k + 1)
                            .arg(function)
                            .arg(s.LastInputFunction[k]));
        for (int j = 0; j < k; ++j) {
            if (function > 0 && s.Edit_DIn_Combo[j]->index() == function)
                return fail(QStringLiteral("no fixed input function on two inputs"),
                            QStringLiteral("inputs %1 and %2 hold %3")
                                .arg(j + 1)
                                .arg(k + 1)
                                .arg(s.Edit_DIn_Combo[k]->currentText()));
        }
    }

    // All controls of the state are checked, including those left out of the walk's own lists.
    for (const Control *c : s.controls()->all()) {
        if (auto *b = qobject_cast<const ScrollBar *>(c); b && !b->inRange(b->value()))
            return fail(QStringLiteral("every value inside its control's range"),
                        QStringLiteral("%1 = %2 outside %3..%4")
                            .arg(b->name())
                            .arg(b->value())
                            .arg(b->minimum())
                            .arg(b->maximum()));
        if (auto *l = qobject_cast<const ComboList *>(c); l && l->index() >= l->count())
            return fail(QStringLiteral("every value inside its control's range"),
                        QStringLiteral("%1 at entry %2 of %3")
                            .arg(l->name())
                            .arg(l->index())
                            .arg(l->count()));
    }
    for (const TextBox *t : e.times) {
        TimeFields::Kind kind;
        s.isTimeBox(t, &kind);
        // A time box must hold exactly five characters and parse into the range of its kind.
        if (t->text().size() != 5 || !TimeFields::fits(TimeFields::parse(t->text()), kind))
            return fail(QStringLiteral("every value inside its control's range"),
                        QStringLiteral("%1 reads %2").arg(t->name(), quoted(t->text())));
    }

    for (int g = 0; g < OrderingRules::GroupCount; ++g) {
        const bool now = ordering().inOrder(OrderingRules::Group(g));
        // Only a user step that takes a group from in order to out of order fails. A load or
        // decode may leave a group out of order, and the new state becomes the baseline.
        if (userStep && m_inOrder[g] && !now) {
            QStringList levels;
            for (int i = 0; i < ordering().barCount(OrderingRules::Group(g)); ++i) {
                const ScrollBar *b = ordering().bars(OrderingRules::Group(g))[i];
                levels << QStringLiteral("%1 = %2").arg(b->name()).arg(b->value());
            }
            return fail(QStringLiteral("the ordering rules hold"),
                        levels.join(QStringLiteral(", ")));
        }
        m_inOrder[g] = now;
    }

    // What the tool saves loads again into other editors, to the same words and controls.
    const QVector<quint16> words = e.map.fileWords();
    const QStringList shown = e.snapshot();
    ConfigMessages::Message failure;
    // Checks 0, 8, 16 and so on go through disk, the start-up check among them. The name cycles
    // saved-00 to saved-15, so the 17th disk save writes saved-00 again, and m_files stops growing
    // at 16 paths.
    if (m_checks++ % DiskEvery == 0) {
        const QString path = QDir(m_folder).filePath(
            QStringLiteral("saved-%1.Vrn").arg(m_filesSaved++ % Kept, 2, 10, QLatin1Char('0')));
        if (!ConfigFile::save(s, path, &failure))
            return fail(QStringLiteral("the editors save"), failure.text);
        if (!ConfigFile::load(mirror.s, path, &failure))
            return fail(QStringLiteral("a saved file loads again"), failure.text);
        if (m_files.size() < Kept)
            m_files << path;
    } else {
        // The same text a save would write is parsed back in memory and fed to the mirror's map.
        const VrnFile::Parsed parsed = VrnFile::LoadConfigVal1(VrnFile::SaveConfigVal1(words));
        QString error;
        if (parsed.status != VrnFile::Parsed::Ok)
            return fail(QStringLiteral("a saved file loads again"),
                        QStringLiteral("field %1 refused").arg(parsed.field));
        if (!mirror.map.EditConfig_Value(parsed.image, &error))
            return fail(QStringLiteral("a saved file loads again"), error);
    }
    // Controls are compared only when the words agree, so the first reported difference is a word
    // when there is one.
    QString difference = firstWordDifference(words, mirror.map.fileWords());
    if (difference.isEmpty())
        difference = firstDifference(e, shown, mirror.snapshot());
    if (!difference.isEmpty())
        return fail(QStringLiteral("a saved file loads to the same editors"), difference);

    // What a module write sends reads back to the same editors.
    QVector<quint16> written(ImageWords);
    // Each word as it would be sent to the module; only the controls are compared after the mirror
    // reads them.
    for (int k = 0; k < ImageWords; ++k)
        written[k] = e.map.word(k, RegisterMap::Target::Module);
    QString error;
    if (!mirror.map.decode(written, &error))
        return fail(QStringLiteral("what is written reads back"), error);
    difference = firstDifference(e, shown, mirror.snapshot());
    if (!difference.isEmpty())
        return fail(QStringLiteral("what is written reads back to the same editors"), difference);

    // The extra check runs last; a non-empty string is the reason it failed.
    if (m_extra) {
        const QString why = m_extra(s);
        if (!why.isEmpty())
            return fail(QStringLiteral("the extra check"), why);
    }
    return true;
}

} // namespace

EditorWalk::EditorWalk(int accessLevel, const QString &folder)
    : m_accessLevel(accessLevel), m_folder(folder)
{
}

QVector<WalkStep> EditorWalk::fromSeed(quint32 seed, int count)
{
    // How often each kind comes: mostly the editing a user does, now and then a load or a read.
    static const int weights[WalkStep::KindCount] = {24, 8, 8, 4, 8, 8, 14, 16, 4, 6};
    int total = 0;
    for (int w : weights)
        total += w;
    // The same seed always gives the same steps.
    QRandomGenerator random(seed);
    QVector<WalkStep> steps;
    steps.reserve(count);
    for (int i = 0; i < count; ++i) {
        int r = random.bounded(total);
        int kind = 0;
        while (r >= weights[kind])
            r -= weights[kind++];
        steps.append(
            {WalkStep::Kind(kind), quint16(random.bounded(65536)), quint16(random.bounded(65536))});
    }
    return steps;
}

QVector<WalkStep> EditorWalk::fromBytes(const QByteArray &bytes)
{
    QVector<WalkStep> steps;
    // Every five bytes make one step: a kind byte taken modulo KindCount, then a big-endian pick
    // and value. For example, 02 01 02 00 05 gives kind 2, pick 258 and value 5. Trailing bytes
    // short of five are ignored.
    for (qsizetype i = 0; i + 4 < bytes.size(); i += 5) {
        const auto b = [&](qsizetype j) { return quint8(bytes[i + j]); };
        steps.append({WalkStep::Kind(b(0) % WalkStep::KindCount), quint16(b(1) << 8 | b(2)),
                      quint16(b(3) << 8 | b(4))});
    }
    return steps;
}

WalkOutcome EditorWalk::run(const QVector<WalkStep> &steps) const
{
    WalkOutcome out;
    QDir(m_folder).mkpath(QStringLiteral("."));
    // A fresh walker per run keeps replays independent. Its file list starts empty, so loads only
    // reach files saved in this run, though saves reuse names in the folder.
    Walker walker(m_accessLevel, m_folder, m_extra);
    QString check, detail;
    // A failure before any step is reported as step 0, with "at start-up" before the detail.
    if (!walker.holds(false, &check, &detail)) {
        out.failedStep = 0;
        out.check = check;
        out.detail = QStringLiteral("at start-up: ") + detail;
        return out;
    }
    for (int i = 0; i < steps.size(); ++i) {
        ++out.stepsTried;
        QString line;
        // A step that finds nothing to act on is counted as tried, but not logged or checked.
        if (!walker.act(steps[i], &line, &check, &detail))
            continue;
        ++out.stepsRun;
        out.log << line;
        const bool userStep =
            steps[i].kind != WalkStep::LoadFile && steps[i].kind != WalkStep::DecodeImage;
        // A failure reported by the step itself skips holds.
        if (check.isEmpty())
            walker.holds(userStep, &check, &detail);
        if (!check.isEmpty()) {
            out.failedStep = i;
            out.check = check;
            out.detail = detail;
            return out;
        }
    }
    return out;
}

QVector<WalkStep> EditorWalk::shrink(const QVector<WalkStep> &failing, int replayBudget,
                                     int *replays) const
{
    int used = 0;
    // A negative failedStep means the run passed; a passing sequence is returned unchanged.
    WalkOutcome first = run(failing);
    ++used;
    if (first.failedStep < 0) {
        if (replays)
            *replays = used;
        return failing;
    }
    const QString check = first.check;
    // Steps after the failing one cannot matter. For example, a failure at step 29 keeps 30 steps
    // and starts with runs of 15.
    QVector<WalkStep> best = failing.mid(0, first.failedStep + 1);
    // Drop runs of steps, long runs first, keeping every cut that still fails the same check;
    // single steps until a pass drops none.
    qsizetype chunk = std::max<qsizetype>(best.size() / 2, 1);
    while (used < replayBudget) {
        bool dropped = false;
        for (qsizetype start = 0; start < best.size() && used < replayBudget;) {
            QVector<WalkStep> candidate = best;
            candidate.remove(start, std::min(chunk, best.size() - start));
            const WalkOutcome o = run(candidate);
            ++used;
            // Only the same broken check counts, and the candidate is cut after its own failing
            // step.
            if (o.failedStep >= 0 && o.check == check) {
                best = candidate.mid(0, o.failedStep + 1);
                dropped = true;
            } else {
                // After a cut, start stays where it is, because later steps slide into the removed
                // place.
                start += chunk;
            }
        }
        // The run length halves down to 1. At 1, passes repeat until one drops nothing or the
        // replay budget, which counts the first run too, is spent.
        if (chunk > 1)
            chunk /= 2;
        else if (!dropped)
            break;
    }
    if (replays)
        *replays = used;
    return best;
}

QString EditorWalk::report(const WalkOutcome &outcome)
{
    QString text;
    // Log lines are numbered from 1, followed by the broken check and its detail.
    for (int i = 0; i < outcome.log.size(); ++i)
        text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(outcome.log[i]);
    text += QStringLiteral("  broken: %1 (%2)\n").arg(outcome.check, outcome.detail);
    return text;
}
