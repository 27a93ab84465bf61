// Pages filled in their tab pane's colour: they look as before, and a value changing on one no
// longer makes the tab widget and the window behind it paint again.
#include "ui/widgets/tabpanefill.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

struct Tabs
{
    QTabWidget tabs;
    QLabel *value = nullptr;
    Tabs()
    {
        auto *page = new QWidget;
        auto *v = new QVBoxLayout(page);
        value = new QLabel(QStringLiteral("25 °C"));
        v->addWidget(value);
        v->addStretch();
        tabs.addTab(page, QStringLiteral("Engine"));
        tabs.addTab(new QWidget, QStringLiteral("Other"));
        tabs.resize(300, 200);
    }
};

class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TstTabPaneFill : public QObject
{
    Q_OBJECT
private slots:
    void pagesLookAsBefore()
    {
        Tabs plain, filled;
        TabPaneFill::apply(&filled.tabs);
        const QImage before = plain.tabs.grab().toImage();
        const QImage after = filled.tabs.grab().toImage();
        QCOMPARE(after.size(), before.size());
        const QRect page = filled.tabs.widget(0)->geometry();
        // The page's inside, away from the frame's shaded edge.
        for (const QPoint &p :
             {page.center(), page.bottomRight() - QPoint(10, 10), page.topLeft() + QPoint(10, 60)})
            QCOMPARE(after.pixelColor(p), before.pixelColor(p));
        QVERIFY(filled.tabs.widget(1)->autoFillBackground());
    }

    void aChangedValueRepaintsOnlyItsPage()
    {
        for (const bool fill : {false, true}) {
            Tabs t;
            if (fill)
                TabPaneFill::apply(&t.tabs);
            t.tabs.show();
            QVERIFY(QTest::qWaitForWindowExposed(&t.tabs));
            QTest::qWait(100); // the first paint is done
            PaintCounter counter;
            t.tabs.installEventFilter(&counter);
            // What a lamp does when it changes (a new text also asks the layouts again, which
            // repaints a tab widget's frame by itself).
            t.value->update();
            QTest::qWait(50);
            // Without the fill the tab widget paints under the label each time (the fault this
            // guards against); with it, never.
            QCOMPARE(counter.paints > 0, !fill);
        }
    }
};

QTEST_MAIN(TstTabPaneFill)
#include "tst_tabpanefill.moc"
