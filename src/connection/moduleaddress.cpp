/*
 * Builds the address controls in its own set and ties them together by signals. Moving current bar
 * 0 updates its label, the setting bar and the spinner. Moving the spinner updates the text box
 * and bar 0, and asks for a probe. The chains stop because setValue raises nothing when the value
 * is unchanged.
 */
#include "moduleaddress.h"

#include "link/slaveaddress.h"

ModuleAddress::ModuleAddress(QObject *parent) : QObject(parent)
{
    for (int i = 0; i < 2; ++i) {
        Soft_Addr_HScroll[i] = m_controls.add<ScrollBar>(QStringLiteral("Soft_Addr_HScroll"), i);
        Soft_Addr_HScroll[i]->setRange(SlaveAddress::Lowest, SlaveAddress::Highest);
        // Every control starts at address 1, matching the captions and text set beside it.
        Soft_Addr_HScroll[i]->setValue(1);
        Soft_ADDR_Label[i] = m_controls.add<Label>(QStringLiteral("Soft_ADDR_Label"), i);
        Soft_ADDR_Label[i]->setCaption(QStringLiteral("1"));
        connect(Soft_Addr_HScroll[i], &ScrollBar::valueChanged, this,
                [this, i] { scrollChanged(i); });
    }
    Soft_ADDR_TextBox = m_controls.add<TextBox>(QStringLiteral("Soft_ADDR_TextBox"));
    Soft_ADDR_TextBox->setText(QStringLiteral("1"));
    Soft_ADDR_UpDown = m_controls.add<ScrollBar>(QStringLiteral("Soft_ADDR_UpDown"));
    Soft_ADDR_UpDown->setRange(SlaveAddress::Lowest, SlaveAddress::Highest);
    Soft_ADDR_UpDown->setValue(1);
    connect(Soft_ADDR_UpDown, &ScrollBar::valueChanged, this, [this](int v) {
        Soft_ADDR_TextBox->setText(QString::number(v)); // the spinner's buddy box
        Soft_Addr_HScroll[0]->setValue(v);
        emit probeRequested();
    });
}

quint8 ModuleAddress::current() const
{
    return quint8(Soft_Addr_HScroll[0]->value());
}

void ModuleAddress::textBoxFocusLost()
{
    // clamped turns any text into an address in range. Writing it back replaces what was typed,
    // and setting the spinner moves bar 0 through the spinner's handler, which requests a probe if
    // the value changed.
    const int value = SlaveAddress::clamped(Soft_ADDR_TextBox->text());
    Soft_ADDR_TextBox->setText(QString::number(value));
    Soft_ADDR_UpDown->setValue(value);
}

void ModuleAddress::scrollChanged(int i)
{
    const int v = Soft_Addr_HScroll[i]->value();
    Soft_ADDR_Label[i]->setCaption(QString::number(v));
    if (i == 0) {
        // When bar 0 moves, the spinner follows and its handler emits probeRequested. Its own
        // setValue back on bar 0 carries the same value and so raises nothing.
        Soft_Addr_HScroll[1]->setValue(v); // the setting follows the current address
        Soft_ADDR_UpDown->setValue(v);
    }
}
