/*
 * Paints the custom pieces of the monitoring pages with QPainter: round lamps, clickable banners,
 * contact drawings, and the mimic of mains, transfer switch, generator and load. Lamps and contact
 * strokes are separate named widgets, so showing, hiding or lighting them by name changes the
 * drawing. The mimic lays out its lamp children itself on each resize and redraws the switch blade
 * from the load-switching state.
 */
#include "monitorwidgets.h"

#include <QPainter>
#include <QPainterPath>

LampWidget::LampWidget(const QString &name, const QColor &lit, QWidget *parent)
    : QWidget(parent), m_lit(lit)
{
    setObjectName(name);
    setFixedSize(18, 18);
}

void LampWidget::setOn(bool on)
{
    // Repaints only on a change, so repeated updates with the same value cost no paint.
    if (m_on == on)
        return;
    m_on = on;
    update();
}

void LampWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(m_on ? m_lit : QColor(Qt::white));
    // Inset by 1.5 pixels so that the 1-pixel antialiased outline stays inside the 18 by 18
    // widget.
    p.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs first; then clicked is emitted on every press, whichever mouse button
    // is used.
    QLabel::mousePressEvent(event);
    emit clicked();
}

ContactStroke::ContactStroke(const QString &name, const QLine &line, QWidget *parent)
    : QWidget(parent), m_line(line)
{
    setObjectName(name);
    // Mouse events pass through to the contact beneath. The fixed 90 by 30 geometry at the origin
    // matches ContactBase, so stroke and base coordinates coincide.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 90, 30);
}

void ContactStroke::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 160), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m_line);
}

ContactBase::ContactBase(QWidget *parent) : QWidget(parent)
{
    setFixedSize(90, 30);
}

void ContactBase::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // Leads run in from each edge to just short of the terminals at x 30 and 60, where the blade
    // strokes start and end.
    p.drawLine(0, 20, 28, 20);
    p.drawLine(62, 20, 90, 20);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(30, 20), 2.5, 2.5);
    p.drawEllipse(QPointF(60, 20), 2.5, 2.5);
}

MimicWidget::MimicWidget(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(560, 260);
}

void MimicWidget::setLoadSwitching(int state)
{
    if (m_load == state)
        return;
    m_load = state;
    update();
}

void MimicWidget::resizeEvent(QResizeEvent *)
{
    // Lamps beside the mains and generator feeders (see paintEvent for the geometry).
    const int w = width();
    // Lamps are found by objectName among the mimic's children, and a missing one is skipped. Each
    // is centred on its point: with width 560, MAINS_SHUT_LED centres on (220, 150), so the
    // 18-pixel lamp moves to (211, 141).
    const auto place = [this](const char *name, int x, int y) {
        if (QWidget *lamp = findChild<QWidget *>(QLatin1String(name)))
            lamp->move(x - lamp->width() / 2, y - lamp->height() / 2);
    };
    place("MAINS_NORMAL_LED", 70, 150);
    place("MAINS_SHUT_LED", w / 2 - 60, 150);
    place("GEN_SHUT_LED", w / 2 + 60, 150);
    place("GEN_NORMAL_LED", w - 70, 150);
}

void MimicWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int busY = 110;
    const QPoint mainsPole(w / 2 - 40, busY), genPole(w / 2 + 40, busY);
    const QPoint pivot(w / 2, busY + 60);
    const QColor line(40, 40, 40);

    p.setPen(QPen(line, 2));
    // Mains: a supply symbol on the left, feeding its contact pole.
    p.drawEllipse(QPoint(70, busY), 26, 26);
    p.drawLine(96, busY, mainsPole.x(), busY);
    // Generator on the right: a circle with "G".
    p.drawEllipse(QPoint(w - 70, busY), 26, 26);
    p.drawLine(w - 96, busY, genPole.x(), busY);
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    p.setFont(f);
    p.drawText(QRect(44, busY - 26, 52, 52), Qt::AlignCenter, QStringLiteral("~"));
    p.drawText(QRect(w - 96, busY - 26, 52, 52), Qt::AlignCenter, QStringLiteral("G"));
    // Restores the widget font for the captions after the enlarged bold symbol font.
    p.setFont(font());
    p.drawText(QRect(20, busY - 70, 100, 30), Qt::AlignCenter, tr("Mains"));
    p.drawText(QRect(w - 120, busY - 70, 100, 30), Qt::AlignCenter, tr("Generator"));

    // The transfer switch: two fixed poles and a blade from the load pivot.
    p.setBrush(Qt::white);
    p.drawEllipse(mainsPole, 4, 4);
    p.drawEllipse(genPole, 4, 4);
    p.drawEllipse(pivot, 4, 4);
    // States 0, 2 and 4 put the blade on the mains pole, and 1, 3 and 5 on the generator pole.
    // Anything else, including the initial -1, leaves it open. At width 560 the pivot is (280,
    // 170): state 2 ends the blade at (244, 113) in green, and state 6 ends it at (280, 125),
    // pointing up between the poles, in red.
    const bool onMains = m_load == 0 || m_load == 2 || m_load == 4;
    const bool onGen = m_load == 1 || m_load == 3 || m_load == 5;
    QPoint bladeEnd = pivot + QPoint(0, -45);
    if (onMains)
        bladeEnd = mainsPole + QPoint(4, 3);
    else if (onGen)
        bladeEnd = genPole + QPoint(-4, 3);
    p.setPen(QPen(onMains || onGen ? QColor(0, 140, 0) : QColor(160, 0, 0), 3, Qt::SolidLine,
                  Qt::RoundCap));
    p.drawLine(pivot, bladeEnd);
    p.setPen(QPen(line, 1));
    p.drawText(QRect(w / 2 - 60, busY - 45, 120, 20), Qt::AlignCenter, tr("ATS1"));

    // The load below the switch.
    p.setPen(QPen(line, 2));
    p.drawLine(pivot, pivot + QPoint(0, 40));
    const QRect load(w / 2 - 40, pivot.y() + 40, 80, 30);
    p.drawRect(load);
    p.drawText(load, Qt::AlignCenter, tr("Load"));
}
