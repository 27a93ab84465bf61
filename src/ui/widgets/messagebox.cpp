/*
 * Builds and runs modal message boxes whose text is always plain, with every line end turned into
 * "\n". prepare applies withLineBreaks and the box settings. show builds a box on the stack,
 * prepares it, names it when asked, and returns the result of exec() as a standard button.
 */
#include "messagebox.h"

#include <QRegularExpression>

namespace MessageBoxes {

QString withLineBreaks(const QString &text)
{
    // "\r\n?" matches CR LF or a lone CR, while a lone LF is left alone. For example, "a\rb\r\nc"
    // becomes "a\nb\nc".
    static const QRegularExpression breaks(QStringLiteral("\r\n?"));
    // The copy is needed because replace works in place and the argument is const.
    return QString(text).replace(breaks, QStringLiteral("\n"));
}

void prepare(QMessageBox &box, QMessageBox::Icon icon, const QString &title, const QString &text,
             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    box.setIcon(icon);
    box.setWindowTitle(title);
    // Plain text: a text with "<" in it must not turn into rich text, which ignores the breaks.
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineBreaks(text));
    box.setStandardButtons(buttons);
    // With NoButton, the box chooses its own default.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
}

QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                 const QString &text, QMessageBox::StandardButtons buttons,
                                 const QString &objectName,
                                 QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(parent);
    prepare(box, icon, title, text, buttons, defaultButton);
    if (!objectName.isEmpty())
        box.setObjectName(objectName);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace MessageBoxes
