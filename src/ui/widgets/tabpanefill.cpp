/*
 * Paints each page of a tab widget with an opaque background in the colour the style draws for the
 * tab pane. paneColour renders the style's tab frame into an offscreen image and samples its
 * middle pixel. fill sets that colour as each page's Window role with auto-fill on. Refill is
 * owned by the tab widget and runs fill again on style or palette changes.
 */
#include "tabpanefill.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>

namespace {

QColor paneColour(QTabWidget *tabs)
{
    // Large enough that the middle pixel is pane, not frame.
    constexpr int side = 48;
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.rect = QRect(0, 0, side, side);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // Filled with the window colour first, so a style that leaves the pane transparent yields that
    // colour rather than transparent black.
    image.fill(tabs->palette().window().color());
    {
        QPainter painter(&image);
        tabs->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, tabs);
    }
    return image.pixelColor(side / 2, side / 2);
}

void fill(QTabWidget *tabs)
{
    const QColor colour = paneColour(tabs);
    // Covers the pages present now; a page added later is filled on the next style or palette
    // change.
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget *page = tabs->widget(i);
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, colour);
        page->setPalette(palette);
        page->setAutoFillBackground(true);
    }
}

class Refill : public QObject
{
public:
    explicit Refill(QTabWidget *tabs) : QObject(tabs), m_tabs(tabs)
    {
        tabs->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_tabs &&
            (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange))
            fill(m_tabs);
        // Returns false so the tab widget still handles the event itself.
        return false;
    }

private:
    QTabWidget *m_tabs;
};

} // namespace

namespace TabPaneFill {

void apply(QTabWidget *tabs)
{
    fill(tabs);
    // Parented to the tab widget, so it is deleted along with it.
    new Refill(tabs);
}

} // namespace TabPaneFill
