/*
 * Edits one sender curve (oil pressure, temperature or fuel level) in a fixed-size dialog built on
 * a CurveChart, whose twip layout places every child widget. The dialog gets a CurveEdit from
 * CurveCommands::open and then only mirrors it: the resistance boxes, the spin box and the
 * readouts write into the edit, and the edit's changed signal drives refresh back into the
 * widgets. An event filter on every child previews keys, so the arrow keys move or step the
 * selected point wherever the focus is. OK and Cancel end the edit just once, guarded by m_done,
 * through CurveCommands::accept or cancel. CSV export and import go through the edit's own text
 * form.
 */
#include "curvedialog.h"

#include "curvechart.h"

#include "curves/curveedit.h"
#include "editors/curvecommands.h"
#include "editors/editorstate.h"
#include "ui/widgets/filedialogs.h"
#include "ui/widgets/messagebox.h"
#include "ui/widgets/modaldialog.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <QValidator>

namespace {

QLabel *caption(QWidget *parent, const QString &text, const QString &name,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(align);
    return label;
}

// A value display that cannot be typed in or focused, right-aligned like a number; refresh fills
// it.
QLineEdit *readout(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

// The digit rule of the resistance boxes for every way text gets in: typing, pasting (menu,
// Shift+Insert, middle button), dropping and input methods all pass a line edit's validator.
// The user makes no box longer than three characters; a longer value (from a file or a module)
// is shown whole, and an edit may change its digits but not lengthen it.
class ResistanceValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // The limit is the longer of three and the given length. A five-digit value loaded from a
    // file, such as "12345", sets it to 5, while a fresh box allows 3.
    void allowLength(int length) { m_longest = std::max(TypedDigits, length); }
    State validate(QString &input, int &) const override
    {
        // Too-long input is Invalid rather than Intermediate, so the line edit refuses the
        // keystroke or paste outright. Empty text passes both checks and is Acceptable.
        if (input.size() > m_longest)
            return Invalid;
        for (QChar c : input) {
            // Only ASCII digits pass; signs, spaces and decimal points are refused.
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        }
        return Acceptable;
    }

private:
    static constexpr int TypedDigits = 3;
    int m_longest = TypedDigits;
};

CurveDialog::CurveDialog(EditorState &state, CurveInput input, QWidget *parent)
    : QDialog(parent), m_state(state), m_input(input),
      m_edit(CurveCommands::open(state, input, this))
{
    // Fixed border, no minimise, maximise or close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // build must come first, because refresh reads the boxes, spin box and readouts it creates.
    // The changed connection comes last, so no update arrives before those widgets exist.
    build();
    refresh();
    connect(m_edit, &CurveEdit::changed, this, &CurveDialog::refresh);
}

CurveDialog::~CurveDialog() = default;

void CurveDialog::build()
{
    const CurveKind kind = m_edit->kind();
    const bool oil = kind == CurveKind::OilPressure;
    const bool temperature = kind == CurveKind::Temperature;
    setObjectName(oil ? QStringLiteral("OPCurve") : QStringLiteral("TemFuelCurve"));
    setWindowTitle(oil           ? tr("Edit Custom Oil Pressure sender")
                   : temperature ? tr("Edit Custom Temperature sender")
                                 : tr("Edit Custom Fuel Level sender"));

    // The scale follows the parent's screen when there is a parent, otherwise this dialog's own
    // screen.
    const double scale = CurveChart::scaleFor(parent() ? static_cast<QWidget *>(parent()) : this);
    m_chart = new CurveChart(*m_edit, scale, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chart);
    // SetFixedSize makes the dialog exactly the chart's fixed size, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Texts keep the design's proportions: sizes in twips, scaled like everything else.
    QFont base = font();
    // Text is 165 twips high, like the chart's axis labels, but never below 9 pixels. For example,
    // a scale of 0.1 gives 16.5, which rounds to 17 pixels.
    base.setPixelSize(qMax(9, qRound(165 * scale)));
    setFont(base);
    QFont big = base;
    big.setPixelSize(qRound(220 * scale));
    big.setBold(true);

    const CurveChartLayout &design = m_chart->layout();
    const QRectF frame = design.frame;
    const QString unit = oil ? tr("PSI") : temperature ? tr("℃") : tr("%");

    QLabel *title = caption(m_chart,
                            oil           ? tr("Oil pressure sender curve")
                            : temperature ? tr("Temperature sender curve")
                                          : tr("Fuel level sender curve"),
                            QStringLiteral("Label2(1)"), Qt::AlignCenter);
    title->setFont(big);
    m_chart->place(title, {frame.left(), frame.top() - 480, frame.width(), 330});
    m_chart->place(caption(m_chart, unit, QStringLiteral("Label2(4)")),
                   {60, frame.top() - 420, 900, 240});

    // Resistance boxes under the columns; the first is fixed.
    const double boxTop = frame.bottom() + 135;
    for (int p = 0; p < CurvePoints; ++p) {
        auto *box = new QLineEdit(m_chart);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(p));
        box->setAlignment(Qt::AlignCenter);
        m_boxes[p] = box;
        m_validators[p] = new ResistanceValidator(box);
        box->setValidator(m_validators[p]);
        connect(box, &QLineEdit::textChanged, this, [this, p](const QString &text) {
            // Each change to the text, including the first setBoxText, widens the validator's
            // limit to the current length (never below three) and refits the font.
            m_validators[p]->allowLength(int(text.size()));
            fitBoxFont(p);
        });
        setBoxText(p, m_edit->resistanceText(p));
        // The first point's resistance cannot be edited here: its box is read-only, frameless,
        // unfocusable and greyed.
        if (p == 0) {
            box->setReadOnly(true);
            box->setFrame(false);
            box->setFocusPolicy(Qt::NoFocus);
            QPalette grey = box->palette();
            grey.setColor(QPalette::Base, QColor(192, 192, 192));
            box->setPalette(grey);
        }
        // Each box is 435 twips wide and centred on its point's column; 217.5 is half of 435.
        m_chart->place(box, {design.columns[p] - 217.5, boxTop, 435, 285});
        // textEdited fires only for the user's edits, not for setText, so refresh writing a box
        // does not feed back into the edit.
        connect(box, &QLineEdit::textEdited, this,
                [this, p](const QString &text) { m_edit->setResistanceText(p, text); });
        box->installEventFilter(this);
    }
    // "Ohms" heads the row in the narrow margin left of the first box, a size smaller.
    QLabel *ohmsUnit = caption(m_chart, tr("Ohms"), QStringLiteral("Label2(3)"),
                               Qt::AlignRight | Qt::AlignVCenter);
    QFont small = base;
    small.setPixelSize(qMax(8, qRound(140 * scale)));
    ohmsUnit->setFont(small);
    // The label ends 225 twips left of the first column, just clear of the first box, whose left
    // edge is 217.5 twips from that column.
    m_chart->place(ohmsUnit, {0, boxTop, qreal(design.columns[0] - 225), 285});

    // Readouts of the selected point.
    const double row = frame.bottom() + 560;
    m_chart->place(caption(m_chart, tr("Value under cursor"), QStringLiteral("Label2(2)")),
                   {frame.left(), row, 1800, 300});
    m_ohms = caption(m_chart, QString(), QStringLiteral("display_Ohms"), Qt::AlignCenter);
    m_ohms->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_chart->place(m_ohms, {frame.left() + 1850, row, 1250, 300});
    m_spin = new QSpinBox(m_chart);
    m_spin->setObjectName(QStringLiteral("Display_PIS"));
    // The range runs from 0 to the curve's full scale, and each change goes straight to the edit's
    // selected point.
    m_spin->setRange(0, m_edit->fullScale());
    m_spin->setAlignment(Qt::AlignRight);
    m_chart->place(m_spin, {frame.left() + 3200, row, 1000, 300});
    connect(m_spin, &QSpinBox::valueChanged, m_edit, &CurveEdit::setCurrentValue);
    m_chart->place(caption(m_chart, unit, QStringLiteral("Label2(0)")),
                   {frame.left() + 4260, row, 450, 300});
    // m_text2 and m_text3 stay null for kinds that lack them. Fuel level has neither, temperature
    // has m_text2 for °F, and oil pressure has both, for kPa and Bar.
    if (kind != CurveKind::FuelLevel) {
        m_text2 = readout(m_chart, QStringLiteral("Text2"));
        m_chart->place(m_text2, {frame.left() + 4800, row, 700, 300});
        m_chart->place(caption(m_chart, oil ? tr("kPa") : tr("°F"), QStringLiteral("Label2(5)")),
                       {frame.left() + 5550, row, 450, 300});
    }
    if (oil) {
        m_text3 = readout(m_chart, QStringLiteral("Text3"));
        m_chart->place(m_text3, {frame.left() + 6050, row, 750, 300});
        m_chart->place(caption(m_chart, tr("Bar"), QStringLiteral("Label2(6)")),
                       {frame.left() + 6850, row, 450, 300});
    }

    // Buttons: Cancel is the default and the cancel button.
    const double buttons = CurveChart::DesignHeight - 430;
    auto *exportButton = new QPushButton(tr("Export CSV..."), m_chart);
    exportButton->setObjectName(QStringLiteral("ExportCsv_Command"));
    m_chart->place(exportButton, {frame.left(), buttons, 1650, 360});
    auto *importButton = new QPushButton(tr("Import CSV..."), m_chart);
    importButton->setObjectName(QStringLiteral("ImportCsv_Command"));
    m_chart->place(importButton, {frame.left() + 1750, buttons, 1650, 360});
    auto *ok = new QPushButton(tr("OK"), m_chart);
    ok->setObjectName(QStringLiteral("OKButton"));
    auto *cancel = new QPushButton(tr("Cancel"), m_chart);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    // No button becomes the default when it takes focus, so Enter never triggers OK; previewKey
    // maps Enter to Cancel as well.
    for (QPushButton *b : {exportButton, importButton, ok, cancel})
        b->setAutoDefault(false);
    cancel->setDefault(true);
    m_chart->place(ok, {frame.right() - 2350, buttons, 1100, 360});
    m_chart->place(cancel, {frame.right() - 1100, buttons, 1100, 360});
    connect(ok, &QPushButton::clicked, this, &CurveDialog::pressOk);
    connect(cancel, &QPushButton::clicked, this, &CurveDialog::pressCancel);
    connect(exportButton, &QPushButton::clicked, this, &CurveDialog::chooseExport);
    connect(importButton, &QPushButton::clicked, this, &CurveDialog::chooseImport);

    // Keys are previewed by the dialog, wherever the focus is.
    for (QWidget *w : m_chart->findChildren<QWidget *>())
        w->installEventFilter(this);
    // The chart filters its own keys too, and it takes focus on a click so that the arrow keys
    // reach the dialog afterwards.
    m_chart->installEventFilter(this);
    m_chart->setFocusPolicy(Qt::ClickFocus);
}

void CurveDialog::refresh()
{
    for (int p = 0; p < CurvePoints; ++p) {
        // A box is rewritten only when its text differs, so a box being typed in keeps its cursor
        // while the edit agrees with it.
        if (m_boxes[p]->text() != m_edit->resistanceText(p))
            setBoxText(p, m_edit->resistanceText(p));
    }
    m_ohms->setText(tr("%1 Ohms").arg(m_edit->ohmsShown()));
    if (m_spin->value() != m_edit->currentValue()) {
        // The signal is blocked so that putting the edit's value into the spin box does not call
        // setCurrentValue back.
        const QSignalBlocker quiet(m_spin);
        m_spin->setValue(m_edit->currentValue());
    }
    // Oil pressure fills both readouts. Any other kind with m_text2, which is temperature, shows
    // Fahrenheit; fuel level has no readouts.
    if (m_edit->kind() == CurveKind::OilPressure) {
        m_text2->setText(m_edit->kPaText());
        m_text3->setText(m_edit->barText());
    } else if (m_text2) {
        m_text2->setText(m_edit->fahrenheitText());
    }
}

void CurveDialog::setBoxText(int p, const QString &text)
{
    // The limit is raised to the new text's length first, so later edits of a long value are not
    // refused for length.
    m_validators[p]->allowLength(int(text.size()));
    m_boxes[p]->setText(text);
}

// A value longer than the box was made for (four or five digits) is shown whole in a smaller
// size rather than cut at the edges.
void CurveDialog::fitBoxFont(int p)
{
    QLineEdit *box = m_boxes[p];
    QFont f = font();
    // What a line edit leaves for its text: its frame and a margin of 2 each side, the cursor.
    const int frame =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    // Room left for the text. For example, a width of 60 with a frame of 2 gives 60 - 4 - 4 - 1 =
    // 51 pixels.
    const double room = box->width() - 2 * frame - 2 * 2 - 1;
    const double needed = QFontMetricsF(f).horizontalAdvance(box->text());
    if (needed > room && room > 0 && f.pixelSize() > 0)
        f.setPixelSize(std::max(6, int(f.pixelSize() * room / needed)));
    if (box->font() != f)
        box->setFont(f);
}

void CurveDialog::run(EditorState &state, CurveInput input, QWidget *mainWindow)
{
    // Without a parent, so the dialog stays usable while the main window is disabled.
    CurveDialog dialog(state, input);
    execOverMainWindow(dialog, mainWindow);
}

void CurveDialog::pressOk()
{
    // m_done lets OK and Cancel act only once, since buttons, keys and a window close can each
    // arrive.
    if (m_done)
        return;
    // A box still being typed in counts as left.
    if (const int p = boxIndex(focusWidget()); p >= 0)
        m_edit->resistanceFocusLost(p);
    // m_done is set before accepting, so the FocusOut a box gets as the dialog closes no longer
    // reaches the edit.
    m_done = true;
    CurveCommands::accept(m_state, m_input, *m_edit);
    accept();
}

void CurveDialog::pressCancel()
{
    if (m_done)
        return;
    m_done = true;
    CurveCommands::cancel(m_state, m_input);
    // This calls QDialog::reject directly, because this class overrides reject to call
    // pressCancel.
    QDialog::reject();
}

void CurveDialog::reject()
{
    // Escape and every other reject go through pressCancel, so CurveCommands::cancel runs once at
    // most.
    pressCancel();
}

void CurveDialog::closeEvent(QCloseEvent *event)
{
    // No close box; a close from the window system is Cancel.
    if (!m_done)
        pressCancel();
    // The close is always allowed, because the edit has already been ended by this point.
    event->accept();
}

int CurveDialog::boxIndex(QObject *watched) const
{
    for (int p = 0; p < CurvePoints; ++p) {
        if (m_boxes[p] == watched)
            return p;
    }
    return -1;
}

bool CurveDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Every key goes to previewKey; a true result swallows the key before the watched widget sees
    // it.
    if (event->type() == QEvent::KeyPress)
        return previewKey(watched, static_cast<QKeyEvent *>(event));
    // A resize refits the box's font, because the room for text depends on the box's width.
    if (event->type() == QEvent::Resize) {
        if (const int p = boxIndex(watched); p >= 0)
            fitBoxFont(p);
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving a box hands its text to the edit's focus-lost rule, but only while the dialog is
        // still open.
        if (const int p = boxIndex(watched); p >= 0 && !m_done)
            m_edit->resistanceFocusLost(p);
    }
    return QDialog::eventFilter(watched, event);
}

void CurveDialog::keyPressEvent(QKeyEvent *event)
{
    // Keys sent to the dialog itself get the same preview as keys sent to its children.
    if (!previewKey(this, event))
        QDialog::keyPressEvent(event);
}

bool CurveDialog::previewKey(QObject *watched, QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        m_edit->selectLeft();
        return true;
    case Qt::Key_Right:
        m_edit->selectRight();
        return true;
    case Qt::Key_Up:
        m_edit->stepUp();
        return true;
    case Qt::Key_Down:
        m_edit->stepDown();
        return true;
    // Return, Enter and Escape all cancel, which matches Cancel being the default button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        pressCancel();
        return true;
    default:
        break;
    }
    const int p = boxIndex(watched);
    // Tab and Backtab move the focus on; leaving the box runs its axis rule.
    if (p < 0 || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    // Keys the edit refuses are swallowed; accepted keys go on to the box.
    if (!CurveEdit::acceptsKey(event->key(), event->text()))
        return true;
    // Backspace in an oil box first syncs the box's text into the edit, and oilBackspace's result
    // decides whether the box still gets the key.
    if (event->key() == Qt::Key_Backspace && m_edit->kind() == CurveKind::OilPressure) {
        // The box may hold more than the edit knows while typing goes on.
        m_edit->setResistanceText(p, m_boxes[p]->text());
        return m_edit->oilBackspace(p);
    }
    return false;
}

bool CurveDialog::exportCsv(const QString &path, QString *why) const
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves any existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_edit->toCsv()) < 0 || !file.commit()) {
        if (why)
            *why = file.errorString();
        return false;
    }
    return true;
}

bool CurveDialog::importCsv(const QString &path, QString *why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = file.errorString();
        return false;
    }
    // One byte more than a curve file may hold tells an oversized file.
    return m_edit->fromCsv(file.read(CurveEdit::MaxCsvBytes + 1), why);
}

void CurveDialog::chooseExport()
{
    const QString path =
        FileDialogs::saveFileName(this, tr("Export CSV"), QString(), tr("CSV files (*.csv)"));
    // An empty path is a cancelled file dialog.
    if (path.isEmpty())
        return;
    QString why;
    if (!exportCsv(path, &why))
        MessageBoxes::show(this, QMessageBox::Warning, tr("Export CSV"),
                           tr("The curve was not saved: %1").arg(why));
}

void CurveDialog::chooseImport()
{
    const QString path =
        FileDialogs::openFileName(this, tr("Import CSV"), QString(), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    QString why;
    // The reason, whether from opening the file or from fromCsv, appears under the fixed first
    // line of the message.
    if (!importCsv(path, &why))
        MessageBoxes::show(this, QMessageBox::Warning, tr("Import CSV"),
                           tr("The curve was not imported; nothing changed.\n%1").arg(why));
}
