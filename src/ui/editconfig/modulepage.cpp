/*
 * Builds the module page as a vertical stack of frames: module type, an optional module address
 * frame, the electrify mode, the night-time no-start settings and a free-text description. Each
 * control is bound through PageKit. The night-time start time is a text box in the state, kept in
 * step with a QTimeEdit by two connections that each write only when the value differs.
 */
#include "modulepage.h"

#include "pagekit.h"

#include "connection/moduleaddress.h"
#include "editors/editorstate.h"
#include "ui/widgets/controlbinder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

ModulePage::ModulePage(EditorState &s, ModuleAddress *address, QWidget *parent) : QWidget(parent)
{
    PageKit kit(s);
    auto *page = new QVBoxLayout(this);

    QGridLayout *grid = nullptr;
    QGroupBox *type = PageKit::frame(tr("Module Type"), &grid);
    // A single radio option bound to Module_Option[1].
    grid->addWidget(kit.option(s.Module_Option[1], tr("VRN4750A Module")), 0, 0);
    page->addWidget(type);

    // The address frame is built only when an address object is passed; its default is null.
    if (address) {
        // "Current" is the address every request goes to, "Setting" the one the
        // configuration gives the module.
        QGroupBox *frame = PageKit::frame(tr("Module Address"), &grid);
        kit.threshold(grid, 0, tr("Current", "module address"), address->Soft_Addr_HScroll[0],
                      address->Soft_ADDR_Label[0]);
        kit.threshold(grid, 1, tr("Setting", "module address"), address->Soft_Addr_HScroll[1],
                      address->Soft_ADDR_Label[1]);
        page->addWidget(frame);
    }

    QGroupBox *electrify = PageKit::frame(tr("Electrify mode set"), &grid);
    const QString modes[3] = {tr("Stop"), tr("Manual"), tr("Auto")};
    auto *modeRow = new QHBoxLayout;
    // The three mode buttons all become children of the electrify frame, so they are mutually
    // exclusive.
    for (int i = 0; i < 3; ++i)
        modeRow->addWidget(kit.option(s.Option3[i], modes[i]));
    modeRow->addStretch();
    grid->addLayout(modeRow, 0, 0, 1, 3);
    page->addWidget(electrify);

    QGroupBox *night = PageKit::frame(tr("Nighttime Not Start"), &grid);
    // This is HScroll1 entry 3, the one entry the inputs page's pile frame does not use.
    kit.threshold(grid, 0, tr("Keep on time"), s.HScroll1[3], s.HScroll1_Label[3],
                  QStringLiteral("Label2(147)"));
    grid->addWidget(PageKit::text(tr("Beginning time(h:m)"), QStringLiteral("Label2(149)")), 1, 0);
    // DTPicker1 keeps "hh:mm"; the picker shows it as a time.
    auto *picker = new QTimeEdit;
    picker->setObjectName(QStringLiteral("DTPicker1"));
    picker->setDisplayFormat(QStringLiteral("HH:mm"));
    TextBox *time = s.DTPicker1;
    const auto show = [picker, time] {
        // Text that does not parse as HH:mm gives an invalid time and leaves the picker as it is.
        const QTime t = QTime::fromString(time->text(), QStringLiteral("HH:mm"));
        // Comparing with the picker's time stops a loop: setTime emits timeChanged, which writes
        // the text back, the text then matches, and nothing more changes.
        if (t.isValid() && t != picker->time())
            picker->setTime(t);
    };
    // Runs once so the picker starts at the stored time rather than its default.
    show();
    // The picker is the connection's context, so the connection ends when the picker is destroyed.
    QObject::connect(time, &TextBox::changed, picker, show);
    QObject::connect(picker, &QTimeEdit::timeChanged, time, [time](const QTime &t) {
        time->setText(t.toString(QStringLiteral("HH:mm")));
    });
    grid->addWidget(picker, 1, 1, Qt::AlignLeft);
    page->addWidget(night);

    QGroupBox *description = PageKit::frame(tr("Configuration description"), &grid);
    // Text1[5] holds the description; its line edit spans all three grid columns.
    grid->addWidget(kit.line(s.Text1[5]), 0, 0, 1, 3);
    page->addWidget(description);
    page->addStretch();
}
