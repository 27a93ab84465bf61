/*
 * Edits one insert card: four line edits show the LED legends in the card's font on its
 * background, sized and placed as the printout draws them, with a red frame behind any legend that
 * will not fit. m_card holds font, colour and the other fields, while legends and insert type live
 * in the widgets and are merged by card(). Loading parses into a copy and applies it through
 * setCard(); saving and printing take card(). File, font, colour and print steps are function
 * objects so tests can answer in their place.
 */
#include "textinsertdialog.h"

#include "printcommands.h"

#include "platform/inputfile.h"
#include "platform/outputfile.h"
#include "printing/printfonts.h"
#include "ui/widgets/filedialogs.h"
#include "ui/widgets/statusline.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Converts the printout's twips to screen pixels: 1440 twips to the inch over 96 pixels to the
// inch.
constexpr double TwipsPerPixel = 15; // at 96 dots to the inch
constexpr int BoxWidth = 200;
constexpr int BoxCentre[4] = {30, 80, 130, 180}; // vertical centres, pixels

QPushButton *button(const QString &text, const char *name)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(30);
    return b;
}

QString fileFilter()
{
    return TextInsertDialog::tr("Config Files (*.ert)");
}

// The numeric value of a text as the number box keeps it; none counts as 0.
int numberIn(const QString &text)
{
    // Reads an optional sign and the leading digits, ignoring the rest: " 12abc" gives 12, "-7"
    // gives -7, while "abc", "-" or a number too long for 64 bits fails in toLongLong and gives 0.
    // The result is clamped to plus or minus MaxCopies.
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t.at(end) == QLatin1Char('-') || t.at(end) == QLatin1Char('+')))
        ++end;
    while (end < t.size() && t.at(end).isDigit())
        ++end;
    bool ok = false;
    const qint64 v = t.left(end).toLongLong(&ok);
    return ok ? int(std::clamp<qint64>(v, -MaxCopies, MaxCopies)) : 0;
}

} // namespace

TextInsertDialog::TextInsertDialog(const QStringList &legends, bool chinese, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TextInsert"));
    setWindowTitle(tr("Insert card creator"));

    // The default file dialogs have no caption or start folder, only the .ert filter; an empty
    // path means cancelled.
    chooseSaveFile = [this] {
        return FileDialogs::saveFileName(this, QString(), QString(), fileFilter());
    };
    chooseOpenFile = [this] {
        return FileDialogs::openFileName(this, QString(), QString(), fileFilter());
    };
    chooseFont = [this](QFont *font) {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, *font, this);
        if (ok)
            *font = chosen;
        return ok;
    };
    chooseColour = [this](const QColor &c) { return QColorDialog::getColor(c, this); };
    print = [this](const InsertCard &card, int count) { printInsertCards(card, count, this); };

    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("SSTab1"));
    layout->addWidget(m_pages);

    // "Insert Manager"
    auto *manager = new QWidget;
    auto *grid = new QGridLayout(manager);
    grid->addWidget(new QLabel(tr("Insert type")), 0, 0);
    m_type = new QComboBox;
    m_type->setObjectName(QStringLiteral("InsertType_Combo"));
    m_type->addItem(tr("VRN4750A Module"));
    m_type->setCurrentIndex(0);
    grid->addWidget(m_type, 0, 1);
    grid->addWidget(new QLabel(tr("File loaded")), 1, 0);
    m_file = new QLabel(tr("None"));
    m_file->setObjectName(QStringLiteral("FileLoad_Label"));
    grid->addWidget(m_file, 1, 1);
    QPushButton *load = button(tr("Load Insert"), "LoadInsert_Command");
    QPushButton *save = button(tr("Save Insert"), "SaveInsert_Command");
    QPushButton *printButton = button(tr("Print Insert"), "PrintInsert_Command");
    QPushButton *exit = button(tr("Exit Program"), "Exit_Command");
    if (chinese) {
        for (QPushButton *b : {load, save, printButton, exit}) {
            QFont f = b->font();
            f.setFamilies({QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC")});
            b->setFont(f);
        }
    }
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {load, save, printButton, exit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->addWidget(new QLabel(tr("print the number")), 3, 0);
    m_copies = new QLineEdit(QStringLiteral("0"));
    m_copies->setObjectName(QStringLiteral("PrintCopies"));
    m_copies->setMaxLength(6);
    m_copies->setMaximumWidth(80);
    grid->addWidget(m_copies, 3, 1);
    grid->setRowStretch(4, 1);
    m_pages->addTab(manager, tr("Insert Manager"));

    // "Text Insert"
    auto *text = new QWidget;
    auto *textLayout = new QHBoxLayout(text);
    m_boxArea = new QWidget;
    m_boxArea->setFixedSize(BoxWidth + 20, 215);
    for (int k = 0; k < 4; ++k) {
        m_led[k] = new QLineEdit(legends.value(k).left(InsertCard::TextWidth), m_boxArea);
        m_led[k]->setObjectName(QStringLiteral("LED%1").arg(k + 1));
        // Each legend fits its column of the insert file.
        m_led[k]->setMaxLength(InsertCard::TextWidth);
        m_led[k]->setFrame(false);
        m_marks[k] = new QFrame(m_boxArea);
        m_marks[k]->setObjectName(QStringLiteral("LEDFit%1").arg(k + 1));
        m_marks[k]->setStyleSheet(QStringLiteral("QFrame { background: #e02020; }"));
        // Lowered below the edit and 2 pixels larger on each side, the red frame shows only as an
        // outline.
        m_marks[k]->lower();
        m_marks[k]->hide();
        connect(m_led[k], &QLineEdit::textChanged, this, [this, k] {
            placeText(k);
            markFit();
        });
    }
    m_fitNote = new QLabel(tr("A legend outlined in red does not fit its card at this font size "
                              "and is cut at the edges when printed."));
    m_fitNote->setObjectName(QStringLiteral("LegendFit_Note"));
    m_fitNote->setWordWrap(true);
    m_fitNote->setStyleSheet(QStringLiteral("QLabel { color: #c01010; }"));
    m_fitNote->hide();
    auto *boxColumn = new QVBoxLayout;
    boxColumn->addWidget(m_boxArea);
    boxColumn->addWidget(m_fitNote);
    boxColumn->addStretch();
    textLayout->addLayout(boxColumn);
    auto *side = new QVBoxLayout;
    QPushButton *font = button(tr("Font"), "Font_Command");
    QPushButton *colour = button(tr("Back Color"), "BackColor_Command");
    QPushButton *defaults = button(tr("       Default       font and colours"), "Default_Command");
    for (QPushButton *b : {font, colour, defaults})
        side->addWidget(b);
    side->addStretch();
    textLayout->addLayout(side);
    m_pages->addTab(text, tr("Text Insert"));

    // "Logo Insert" stays hidden.
    m_pages->addTab(new QWidget, tr("Logo Insert"));
    m_pages->setTabVisible(2, false);

    connect(load, &QPushButton::clicked, this, &TextInsertDialog::LoadInsert_Click);
    connect(save, &QPushButton::clicked, this, &TextInsertDialog::SaveInsert_Click);
    connect(printButton, &QPushButton::clicked, this, &TextInsertDialog::PrintInsert_Click);
    connect(exit, &QPushButton::clicked, this, &QDialog::close);
    connect(font, &QPushButton::clicked, this, &TextInsertDialog::Font_Click);
    connect(colour, &QPushButton::clicked, this, &TextInsertDialog::BackColor_Click);
    connect(defaults, &QPushButton::clicked, this, &TextInsertDialog::Default_Click);
    connect(m_copies, &QLineEdit::editingFinished, this, &TextInsertDialog::PrintCopies_LostFocus);

    // Defaults go in before the first layout, which needs every box and mark built.
    m_card.applyDefaults();
    layoutBoxes();
}

InsertCard TextInsertDialog::card() const
{
    InsertCard c = m_card;
    for (int k = 0; k < 4; ++k)
        c.led[k] = m_led[k]->text();
    c.insertType = m_type->currentIndex() < 0 ? 0 : m_type->currentIndex();
    return c;
}

void TextInsertDialog::setCard(const InsertCard &card)
{
    m_card = card;
    // The family is cut to the same width Font_Click keeps.
    m_card.font.family = m_card.font.family.left(InsertCard::TextWidth);
    for (int k = 0; k < 4; ++k)
        m_led[k]->setText(card.led[k].left(InsertCard::TextWidth));
    // An insert type outside the combo's items leaves the current selection, so card() then
    // reports that selection instead.
    if (card.insertType >= 0 && card.insertType < m_type->count())
        m_type->setCurrentIndex(card.insertType);
    layoutBoxes();
}

int TextInsertDialog::printCount() const
{
    return std::abs(numberIn(m_copies->text()));
}

// Boxes 20 twips high per point, each keeping its vertical centre; white on the background.
void TextInsertDialog::layoutBoxes()
{
    QFont f = PrintFonts::font(m_card.font);
    f.setPointSizeF(m_card.font.points);
    // Whole pixels covering the label: a Chinese glyph is as high as the label itself.
    const int height = std::max(
        8, int(std::ceil(InsertCardPrintout::legendHeight(m_card.font.points) / TwipsPerPixel -
                         0.01)));
    const QString style =
        QStringLiteral("QLineEdit { color: white; background: %1; padding: 0px; border: none; }")
            .arg(m_card.background.name());
    for (int k = 0; k < 4; ++k) {
        m_led[k]->setFont(f);
        m_led[k]->setStyleSheet(style);
        // Each box keeps its centre: at height 14 the first spans y 23 to 37.
        m_led[k]->setGeometry(10, BoxCentre[k] - height / 2, BoxWidth, height);
        m_marks[k]->setGeometry(m_led[k]->geometry().adjusted(-2, -2, 2, 2));
        placeText(k);
    }
    markFit();
}

// A box as high as its label cuts what a line edit puts outside it: the line of a font with
// Chinese in it is taller than its size, and the edit centres that line. Like the printout,
// the box centres the letters themselves, so whole glyphs show whenever they fit the label.
void TextInsertDialog::placeText(int k)
{
    QLineEdit *box = m_led[k];
    // An empty box is placed as if it held "Xg", so its placement matches typical text.
    const QString text = box->text().isEmpty() ? QStringLiteral("Xg") : box->text();
    const QRectF ink = QFontMetricsF(box->font()).tightBoundingRect(text);
    // The baseline that puts the ink's middle at the box's middle, with ink.top() negative above
    // the baseline: box 14, ink from -10 to 3 gives (14 - 13) / 2 + 10 = 10.5.
    const double baseline = (box->height() - ink.height()) / 2 - ink.top();
    // Aligned to the top, the edit puts its baseline LineEditTopGap and the font's ascent below
    // the top of its text area.
    constexpr int LineEditTopGap = 1;
    // The margin is the wanted baseline less the ascent and the gap the edit adds; it may be
    // negative to pull a tall line up: baseline 10.5 rounds to 11, ascent 12 gives -2.
    const int top = int(std::lround(baseline)) - box->fontMetrics().ascent() - LineEditTopGap;
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    box->setTextMargins(0, top, 0, 0);
}

// Beyond the cards themselves: a legend that would be cut on the card is outlined in red.
void TextInsertDialog::markFit()
{
    bool any = false;
    for (int k = 0; k < 4; ++k) {
        const bool fits = InsertCardPrintout::legendFits(m_led[k]->text(), m_card.font, k);
        m_marks[k]->setVisible(!fits);
        m_led[k]->setToolTip(fits ? QString()
                                  : tr("This legend does not fit its card at this font size: "
                                       "it is cut at the edges when printed."));
        any = any || !fits;
    }
    m_fitNote->setVisible(any);
}

void TextInsertDialog::Font_Click()
{
    // Starts the dialog from the edit's font with the card's family and size, so the other
    // attributes carry over.
    QFont font = m_led[0]->font();
    font.setFamily(m_card.font.family);
    font.setPointSizeF(m_card.font.points);
    if (!chooseFont(&font))
        return;
    m_card.font.family = font.family().left(InsertCard::TextWidth);
    // pointSizeF() is -1 for a pixel-sized font, in which case the old size is kept.
    m_card.font.points = font.pointSizeF() > 0 ? font.pointSizeF() : m_card.font.points;
    m_card.font.bold = font.bold();
    m_card.font.italic = font.italic();
    m_card.font.strikeOut = font.strikeOut();
    layoutBoxes();
}

void TextInsertDialog::BackColor_Click()
{
    const QColor c = chooseColour(m_card.background);
    if (!c.isValid())
        return;
    m_card.background = c;
    layoutBoxes();
}

void TextInsertDialog::Default_Click()
{
    m_card.applyDefaults();
    layoutBoxes();
}

void TextInsertDialog::SaveInsert_Click()
{
    const QString path = chooseSaveFile();
    if (path.isEmpty())
        return;
    QString why;
    // On failure the reason goes to the status line and the label keeps the previous file name.
    if (!OutputFile::write(path, card().SaveInsert(), &why)) {
        StatusLine::show(this, QDir::toNativeSeparators(path) + QStringLiteral(": ") + why);
        return; // the old file untouched
    }
    m_file->setText(QFileInfo(path).fileName());
}

void TextInsertDialog::LoadInsert_Click()
{
    const QString path = chooseOpenFile();
    if (path.isEmpty())
        return;
    QByteArray bytes;
    QString why;
    if (!InputFile::read(path, InsertCard::MaxFileBytes, &bytes, &why)) {
        StatusLine::show(this, QDir::toNativeSeparators(path) + QStringLiteral(": ") + why);
        return;
    }
    // Parsing into a copy leaves the dialog untouched when the text is rejected; setCard runs only
    // on success.
    InsertCard c = card();
    if (!c.LoadInsert(QString::fromUtf8(bytes), &why)) {
        StatusLine::show(this, why);
        return;
    }
    m_file->setText(QFileInfo(path).fileName());
    setCard(c);
}

void TextInsertDialog::PrintCopies_LostFocus()
{
    // Rewrites the box as the clamped number: "  5x" becomes "5", and an empty box "0".
    m_copies->setText(QString::number(numberIn(m_copies->text())));
}

void TextInsertDialog::PrintInsert_Click()
{
    // Normalising first makes the count printed match what the box then shows.
    PrintCopies_LostFocus();
    print(card(), printCount());
}
