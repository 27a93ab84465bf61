#include "printing/eventlogprintout.h"
#include "printing/insertcard.h"
#include "printing/pagerenderer.h"
#include "printing/printfonts.h"

#include <QImage>
#include <QPainter>

#include <QTest>

class TestTablesAndCards : public QObject
{
    Q_OBJECT

    static QVector<EventLogRow> grid(int dataRows)
    {
        QVector<EventLogRow> rows{{"No.", "Date", "Time", "Event"}};
        for (int i = 1; i <= dataRows; ++i)
            rows.append({QString::number(i), "2026-01-02", "03:04:05", QString("Event %1").arg(i)});
        return rows;
    }
    static QVector<double> horizontalLines(const Page &p)
    {
        QVector<double> ys;
        for (const PageLine &l : p.lines) {
            // Every horizontal line spans the table from its left to its right border.
            if (l.y1 == l.y2 && l.x1 == 517 && l.x2 == 7321)
                ys.append(l.y1);
            else if (l.y1 == l.y2)
                ys.append(-1);
        }
        return ys;
    }

private slots:
    void headingAndOneEmptyRow()
    {
        QVector<EventLogRow> rows{{"No.", "Date", "Time", "Event"}, {}};
        const Pages pages = EventLogPrintout::pages(rows, 16838);
        QCOMPARE(pages.size(), 1);
        const Page &p = pages[0];
        QVERIFY(p.find("VRN4750A for windows."));
        QVERIFY(p.find("Event log for VRN4750A Module"));
        QCOMPARE(p.find("Page 1")->x, 567.0);
        QCOMPARE(p.find("VRN4750A for windows.")->y, 567.0);
        QCOMPARE(p.find("No.")->y, 1500.0);
        QCOMPARE(p.find("Event")->x, 3402.0);
        // Two rows: their top borders and the bottom border; five verticals a row.
        QCOMPARE(horizontalLines(p), (QVector<double>{1450, 1750, 2050}));
        QCOMPARE(p.lines.size(), 2 * 6 + 1);
        QCOMPARE(p.texts.size(), 3 + 4);
        QCOMPARE(p.texts.last().font.points, 8.0);
        QCOMPARE(p.texts.first().font.points, 12.0);
        QVERIFY(p.texts.first().font.bold && !p.texts.last().font.bold);
    }

    void longLogContinuesOnHeadedPages()
    {
        // An A4 page (16838 twips) breaks after grid row 47: (47 + 10) × 300 > 16838.
        const QVector<EventLogRow> rows = grid(119); // 120 grid rows
        const Pages pages = EventLogPrintout::pages(rows, 16838);
        QCOMPARE(pages.size(), 3);
        for (int n = 0; n < 3; ++n) {
            QVERIFY(pages[n].find("VRN4750A for windows."));
            QVERIFY(pages[n].find(QString("Page %1").arg(n + 1)));
        }
        QCOMPARE(pages[0].find("47")->y, 52 * 300.0);
        QVERIFY(!pages[0].find("48"));
        QCOMPARE(horizontalLines(pages[0]).last(), 53 * 300.0 - 50);
        // The next row opens the new page with its top border 1450 twips down.
        QCOMPARE(pages[1].find("48")->y, 1500.0);
        QCOMPARE(horizontalLines(pages[1]).first(), 1450.0);
        QCOMPARE(pages[2].find("96")->y, 1500.0);
        QCOMPARE(pages[2].find("119")->y, (119 - 96 + 5) * 300.0);
        QCOMPARE(horizontalLines(pages[2]).last(), (120 - 96 + 5) * 300.0 - 50);
        // A log whose last row falls on the break leaves no empty page behind.
        QCOMPARE(EventLogPrintout::pages(grid(47), 16838).size(), 1);
    }

    void cardsPerPage_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("pageWidth");
        QTest::addColumn<QVector<int>>("cardsPerPage");
        QTest::newRow("ten") << 10 << 11906.0 << QVector<int>{9, 1};
        QTest::newRow("minus three") << -3 << 11906.0 << QVector<int>{3};
        QTest::newRow("none") << 0 << 11906.0 << QVector<int>{};
        QTest::newRow("nine") << 9 << 11906.0 << QVector<int>{9};
        // Only the first column fits: card 0 and those below it.
        QTest::newRow("narrow page") << 4 << 3500.0 << QVector<int>{3, 1};
    }
    void cardsPerPage()
    {
        QFETCH(int, count);
        QFETCH(double, pageWidth);
        QFETCH(QVector<int>, cardsPerPage);
        InsertCard card;
        card.led[0] = "Mains on";
        const Pages pages = InsertCardPrintout::pages(card, count, pageWidth, 16838);
        QCOMPARE(pages.size(), cardsPerPage.size());
        for (int i = 0; i < pages.size(); ++i) {
            // Block, frame and four legend labels per card.
            QCOMPARE(pages[i].rects.size(), 6 * cardsPerPage[i]);
            QCOMPARE(pages[i].texts.size(), 4 * cardsPerPage[i]);
        }
        if (pages.isEmpty())
            return;
        // The last page is filled from the top left.
        const Page &last = pages.last();
        QCOMPARE(last.rects[1].x, 300.0);
        QCOMPARE(last.rects[1].y, 300.0);
        QCOMPARE(last.rects[1].width, 3118.0);
        QCOMPARE(last.rects[0].fill, QColor(Qt::black));
        QCOMPARE(last.texts[0].text, QString("Mains on"));
        QCOMPARE(last.texts[0].colour, QColor(Qt::white));
        // A 10-point legend is 200 twips high, centred on its 555-twip place.
        QCOMPARE(last.texts[0].y, 300 + 240 + (555 - 200) / 2.0);
    }

    void legendsStayOnTheirLabels()
    {
        InsertCard card;
        card.font.points = 14;
        card.background = Qt::black;
        card.led[0] = "GENERATOR AVAILABLE ON LOAD 1"; // far wider than its label
        card.led[1] = "Mains";
        const Page page = InsertCardPrintout::pages(card, 2, 11906, 16838).first();
        const PageText &wide = page.texts[0];
        // The premise: centred on its label it would reach into the next card's block.
        QVERIFY(420 + (2100 + PrintFonts::width(wide.text, card.font)) / 2 > 3420 + 200);
        // A label is 2100 twips wide and 20 twips a point high, centred on its place, painted
        // in the background colour; its legend is cut to it.
        const QRectF label(420, 300 + 240 + (555 - 280) / 2.0, 2100, 280);
        QCOMPARE(wide.clip, label);
        QCOMPARE(wide.height, 280.0);
        QVERIFY(std::any_of(page.rects.begin(), page.rects.end(), [&](const PageRect &r) {
            return QRectF(r.x, r.y, r.width, r.height) == label && r.fill == card.background;
        }));
        QVERIFY(!InsertCardPrintout::legendFits(card.led[0], card.font, 0));
        QVERIFY(InsertCardPrintout::legendFits(card.led[1], card.font, 1));
        QVERIFY(InsertCardPrintout::legendFits(QString(), card.font, 2));
        // Chinese glyphs are as high as the label: they fit it.
        QVERIFY(InsertCardPrintout::legendFits("市电正常", InsertCard::defaultFont(), 3));

        // Drawn, nothing of it shows beside the label: the next card's block left of its own
        // labels stays black, and so does this card's.
        const double scale = 0.05; // pixels per twip
        QImage image(600, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PageRenderer::drawPage(page, painter, scale);
        painter.end();
        int whiteOutside = 0;
        int whiteInside = 0;
        for (int y = int(label.top() * scale) + 1; y < int(label.bottom() * scale); ++y) {
            for (int x : {int(300 * scale) + 1, int(3420 * scale) + 1, int(3420 * scale) + 4})
                whiteOutside += qGray(image.pixel(x, y)) > 128;
            for (int x = int(label.left() * scale); x < int(label.right() * scale); ++x)
                whiteInside += qGray(image.pixel(x, y)) > 128;
        }
        QCOMPARE(whiteOutside, 0);
        QVERIFY(whiteInside > 20); // the legend is drawn, white on black

        // A size too large for the card keeps the label within the card.
        card.font.points = 60;
        const Page big = InsertCardPrintout::pages(card, 1, 11906, 16838).first();
        for (const PageText &t : big.texts)
            QVERIFY(QRectF(300, 300, 3118, 3118).contains(t.clip));
        QVERIFY(!InsertCardPrintout::legendFits("Mains", card.font, 0));
    }

    void insertRecordRoundTrip()
    {
        InsertCard card;
        card.led[0] = "  Mains";
        card.led[1] = "Generator on load";
        card.led[2] = QString(40, 'x'); // longer than its column
        card.led[3] = "ATS";
        card.font.family = "Liberation Serif";
        card.font.points = 9.75;
        card.font.bold = false;
        card.font.italic = true;
        card.font.strikeOut = true;
        card.background = QColor(0x12, 0x34, 0x56);
        const QByteArray record = card.SaveInsert();
        QCOMPARE(record.size(), 212);
        QVERIFY(record.endsWith("\r\n"));
        QCOMPARE(record.mid(30, 30), QByteArray(13, ' ') + "Generator on load");
        QCOMPARE(record.mid(150, 10), QByteArray("      9.75"));
        QCOMPARE(record.mid(190, 10), QByteArray::number(0x563412).rightJustified(10, ' '));
        QCOMPARE(record.mid(200, 10), QByteArray("         0"));

        InsertCard back;
        back.LoadInsert(QString::fromUtf8(record));
        QCOMPARE(back.led[0], QString("Mains")); // leading blanks are lost
        QCOMPARE(back.led[1], card.led[1]);
        QCOMPARE(back.led[2], QString(30, 'x'));
        QCOMPARE(back.led[3], card.led[3]);
        QCOMPARE(back.font, card.font);
        QCOMPARE(back.background, card.background);

        // The defaults: Arial 10 bold, black stored as 0.
        const QByteArray defaults = InsertCard().SaveInsert();
        QCOMPARE(defaults.mid(120, 30).trimmed(), QByteArray("Arial"));
        QCOMPARE(defaults.mid(150, 40), QByteArray("        10      True     False     False"));
        QCOMPARE(defaults.mid(190, 10), QByteArray("         0"));

        // A font name longer than its column is cut to fit; the fields after it stay in place.
        card.font.family = QString(35, 'F');
        const QByteArray cut = card.SaveInsert();
        QCOMPARE(cut.size(), 212);
        QCOMPARE(cut.mid(120, 30), QByteArray(30, 'F'));
        QCOMPARE(cut.mid(150, 10), QByteArray("      9.75"));

        // A size its column can hold exactly is saved exactly: a loaded file saves what it gave.
        card.font.points = 10.1234567;
        QCOMPARE(card.SaveInsert().mid(150, 10), QByteArray("10.1234567"));
    }

    void shortOrDamagedRecordLoadsWhatItsColumnsHold()
    {
        InsertCard card;
        card.LoadInsert("LED one");
        QCOMPARE(card.led[0], QString("LED one"));
        QCOMPARE(card.led[1], QString());
        QCOMPARE(card.font.points, 10.0); // no size: the size stays
        card.LoadInsert(QString(150, ' ') + "     -4.5");
        QCOMPARE(card.font.points, 10.0);
    }

    // A size the card cannot hold refuses the whole record: nothing of it is applied.
    void sizeBeyondTheCardIsRefused()
    {
        InsertCard card;
        card.led[0] = QStringLiteral("Mains");
        const QByteArray before = card.SaveInsert();
        QString error;
        QVERIFY(!card.LoadInsert(QString(30, 'X') + QString(120, ' ') + "      5000", &error));
        QCOMPARE(card.SaveInsert(), before);
        QVERIFY2(error.contains("characters 151 to 160") && error.contains("5000"),
                 qPrintable(error));
        QVERIFY(card.LoadInsert(QString(30, 'X') + QString(120, ' ') + "     155.9", &error));
        QCOMPARE(card.font.points, InsertCard::maxPoints());
        QCOMPARE(card.led[0], QString(30, 'X'));
    }
};

QTEST_MAIN(TestTablesAndCards)
#include "tst_tablesandcards.moc"
