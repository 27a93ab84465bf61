#pragma once

#include "printing/insertcard.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

// The insert card creator: the four LED legends with their common font and background, saved
// to and loaded from .ert files, printed up to nine cards a page.
class TextInsertDialog : public QDialog
{
    Q_OBJECT
public:
    // `legends`: the LED texts of the configuration; `chinese`: the run's language.
    TextInsertDialog(const QStringList &legends, bool chinese, QWidget *parent = nullptr);

    // The card as the editor holds it now.
    InsertCard card() const;
    // Applies a card to the four boxes (and resizes them).
    void setCard(const InsertCard &card);
    // The absolute card count in PrintCopies (0 prints nothing).
    int printCount() const;

    void LoadInsert_Click();
    void SaveInsert_Click();
    void PrintInsert_Click();
    void Font_Click();
    void BackColor_Click();
    void Default_Click();

    // The dialogs; tests put their own answers here. Empty or invalid answers are a cancel.
    std::function<QString()> chooseSaveFile;
    std::function<QString()> chooseOpenFile;
    std::function<bool(QFont *)> chooseFont;
    std::function<QColor(const QColor &)> chooseColour;
    std::function<void(const InsertCard &, int)> print;

private:
    void layoutBoxes();
    void placeText(int k);
    void markFit();
    void PrintCopies_LostFocus();

    InsertCard m_card;
    QTabWidget *m_pages = nullptr;
    QWidget *m_boxArea = nullptr;
    QLineEdit *m_led[4] = {};
    QFrame *m_marks[4] = {};
    QLabel *m_fitNote = nullptr;
    QLineEdit *m_copies = nullptr;
    QLabel *m_file = nullptr;
    QComboBox *m_type = nullptr;
};
