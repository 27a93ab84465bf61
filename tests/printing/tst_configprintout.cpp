/*
 * Checks ConfigPrintout::pages against editor states built by startedEditors: how copies repeat
 * the pages, where the header texts sit, which rows print "<Disabled>", how oil pressure is
 * written in three units, which clock the stamp uses, the Chinese prefixes and layout, and that
 * every text fits its page. Rows are read through rowValues, which collects the texts on a
 * caption's line to the right of it, left to right. So each check compares what a reader sees
 * after a caption. Each test builds its own editor state, and only ambientPrefixesInChinese
 * installs a translator, removing it when it ends.
 */
#include "printoutfixture.h"

#include "printing/configprintout.h"
#include "printing/printfonts.h"

#include <QTest>
#include <QTranslator>

class TestConfigPrintout : public QObject
{
    Q_OBJECT
    const QDateTime m_now{QDate(2026, 3, 4), QTime(9, 15)};

    // Returns the first of the three footer texts the page holds, or an empty string if it holds
    // none. The three differ only in their trailing characters, and copiesAreCollated expects each
    // page to match exactly one of them.
    static QString pageLine(const Page &p)
    {
        for (const QString &t : {QStringLiteral("Page 1 of 3."), QStringLiteral("Page 2 of 3 "),
                                 QStringLiteral("Page 3 of 3 .")}) {
            if (p.find(t))
                return t;
        }
        return {};
    }

private slots:
    void copiesAreCollated()
    {
        auto s = startedEditors(false);
        // The third argument is the number of copies: 2 copies of the 3-page printout give 6 pages
        // in the order 1,2,3,1,2,3, which lines[i % 3] checks; for example, i = 4 expects "Page 2
        // of 3 ".
        const Pages pages = ConfigPrintout::pages(*s, m_now, 2);
        QCOMPARE(pages.size(), 6);
        const QString lines[3] = {"Page 1 of 3.", "Page 2 of 3 ", "Page 3 of 3 ."};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(pageLine(pages[i]), lines[i % 3]);
        // Zero copies give no pages at all, not one copy.
        QVERIFY(ConfigPrintout::pages(*s, m_now, 0).isEmpty());
        // The header of every page: title, module type after the title, file, description.
        for (const Page &p : pages) {
            QVERIFY(p.find("VRN4750A for windows."));
            const PageText *title = p.find("Configuration for ");
            const PageText *type = p.find("VRN4750A Module");
            QVERIFY(title && type);
            // The same y and a larger x mean the module type is printed on the title's line, after
            // it.
            QCOMPARE(type->y, title->y);
            QVERIFY(type->x > title->x);
            QVERIFY(p.find(s->FileLoad_Label->caption()));
        }
        QCOMPARE(rowValues(pages[0], "Module Addr"), QStringList{"1"});
    }

    void generatorNotFitted()
    {
        auto s = startedEditors(false);
        // Turned on first so the generator rows show values, then turned off so that each
        // generator row must read "<Disabled>".
        s->box(ProtectionBox::GeneratorFitted)->setChecked(true);
        Pages pages = ConfigPrintout::pages(*s, m_now);
        QVERIFY(rowValues(pages[0], "Generator fitted ").value(0).startsWith("Yes      poles "));
        QVERIFY(rowValues(pages[1], "Loading voltage").value(0).endsWith("V Ph-N"));

        s->box(ProtectionBox::GeneratorFitted)->setChecked(false);
        pages = ConfigPrintout::pages(*s, m_now);
        QCOMPARE(rowValues(pages[0], "Generator fitted "), QStringList{"No"});
        for (const char *row :
             {"Under volts shutdown", "Under volts pre_alarm", "Over volts pre_alarm",
              "Over volts shtudown", "Under frequency shtudown", "Under frequency pre_alarm",
              "Over frequency pre_alarm", "Over frequency shutdown", "Loading voltage",
              "Loading frequency", "Generator CT primary", "Generator full load rating",
              "Delayed overcurrent"})
            QCOMPARE(rowValues(pages[1], row), QStringList{"<Disabled>"});
        // The under-current row is not the generator's.
        QCOMPARE(rowValues(pages[1], "under Current"),
                 QStringList{s->HScroll1_Label[0]->caption()});
        // The crank-disconnect row on the third page also follows the generator box.
        QCOMPARE(rowValues(pages[2], "Crank disconnect on generator frequency"),
                 QStringList{"<Disabled>"});
    }

    // Only index 3 is an analogue input; indexes 0 to 2 must all print as disabled.
    void oilInputType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("analogue");
        QTest::newRow("not used") << 0 << false;
        QTest::newRow("switch closed") << 1 << false;
        QTest::newRow("switch open") << 2 << false;
        QTest::newRow("VDO 5 bar") << 3 << true;
    }
    void oilInputType()
    {
        QFETCH(int, type);
        QFETCH(bool, analogue);
        auto s = startedEditors(false);
        s->Edit_OilIn_Combo[0]->setIndex(type);
        s->box(ProtectionBox::OilPreAlarm)->setChecked(true);
        // 68 kPa goes into the shutdown setting [0], and the test requires setValue to accept it.
        // On an analogue input the shutdown row then reads 0.68 bar, 9.9 PSI and 68 kPa, followed
        // by the unit caption.
        QVERIFY(s->OPInSet_Alarm[0]->setValue(68));
        const Page page = ConfigPrintout::pages(*s, m_now).at(0);
        const QStringList pre = rowValues(page, "Low oil pressure input1 pre-alarm");
        const QStringList shutdown = rowValues(page, "Low oil pressure input1 shutdown");
        if (analogue) {
            QCOMPARE(shutdown, (QStringList{"0.68 / 9.9 / 68", "(Bar/PSI/KPa)"}));
            // The pre-alarm row holds the values of settings [1] and [2], then the unit caption.
            QCOMPARE(pre.size(), 3);
            QCOMPARE(pre.at(0), ConfigPrintout::oilPressure(s->OPInSet_Alarm[1]->value()));
            QCOMPARE(pre.at(1), ConfigPrintout::oilPressure(s->OPInSet_Alarm[2]->value()));
        } else {
            // Disabled, and no Return value, whatever the check box says.
            QCOMPARE(pre, (QStringList{"<Disabled>", "(Bar/PSI/KPa)"}));
            QCOMPARE(shutdown, (QStringList{"<Disabled>", "(Bar/PSI/KPa)"}));
        }
    }

    void oilPressureInThreeUnits_data()
    {
        QTest::addColumn<int>("kpa");
        QTest::addColumn<QString>("text");
        // Bar has two decimals, PSI has one and kPa none: 400 kPa is written as 4.00, 58.0 and
        // 400.
        QTest::newRow("68") << 68 << "0.68 / 9.9 / 68";
        QTest::newRow("0") << 0 << "0.00 / 0.0 / 0";
        QTest::newRow("400") << 400 << "4.00 / 58.0 / 400";
    }
    void oilPressureInThreeUnits()
    {
        QFETCH(int, kpa);
        QFETCH(QString, text);
        QCOMPARE(ConfigPrintout::oilPressure(kpa), text);
    }

    void eachPrintShowsTheEditorsAndTheClockOfThatMoment()
    {
        auto s = startedEditors(false);
        s->StartNum_Text->setText("3");
        // pages reads the editors when it is called, so changing StartNum_Text between the two
        // calls must change only the second printout.
        const Pages first = ConfigPrintout::pages(*s, m_now);
        s->StartNum_Text->setText("5");
        const QDateTime later = m_now.addSecs(3600);
        const Pages second = ConfigPrintout::pages(*s, later);
        QCOMPARE(rowValues(first[0], "Number of start attempts"), QStringList{"3"});
        QCOMPARE(rowValues(second[0], "Number of start attempts"), QStringList{"5"});
        const QLocale l = QLocale::system();
        // The expected stamp is the system locale's short date, two spaces, then the short time,
        // so it matches whatever locale runs the test.
        const QString stamp = l.toString(later.date(), QLocale::ShortFormat) + "  " +
                              l.toString(later.time(), QLocale::ShortFormat);
        QCOMPARE(rowValues(second[1], "Printed on"), QStringList{stamp});
        // The earlier printout must not carry the later time anywhere on its second page.
        QVERIFY(!first[1].find(stamp));
    }

    void ambientPrefixesInChinese()
    {
        QTranslator translator;
        // The English pass runs before the translator is installed, so one test covers both
        // languages.
        QVERIFY(translator.load(":/i18n/printing_zh_CN.qm"));
        for (bool chinese : {false, true}) {
            if (chinese)
                QCoreApplication::installTranslator(&translator);
            auto s = startedEditors(chinese);
            s->Edit_TemIn_Combo[1]->setIndex(3);
            s->box(ProtectionBox::CoolantPreAlarm)->setChecked(true);
            s->Edit_TemIn_Combo[0]->setIndex(3);
            const Pages pages = ConfigPrintout::pages(*s, m_now);
            const QString upper = s->TInSet_Alarm_label[4]->caption();
            const QString lower = s->TInSet_Alarm_label[5]->caption();
            const QString warn = s->TInSet_Alarm_label[3]->caption();
            if (chinese) {
                QCOMPARE(rowValues(pages[0], "机房温度高"),
                         (QStringList{"上限 " + upper, "下限 " + lower}));
                QCOMPARE(rowValues(pages[0], "机房温度高警告"), QStringList{"警告 " + warn});
                // The module type stands first and the title follows it.
                const PageText *type = pages[0].find(s->Module_Option[1]->caption());
                const PageText *title = pages[0].find("配置清单");
                QVERIFY(type && title);
                // In Chinese the module type stands at x = 450 and the title follows it, the
                // reverse of the English order checked in copiesAreCollated.
                QCOMPARE(type->x, 450.0);
                QVERIFY(title->x > type->x);
                // The file label is written differently on the first page and on later pages:
                // without and with a space before the dash.
                QVERIFY(pages[0].find("文件—"));
                QVERIFY(pages[1].find("文件 —"));
                QVERIFY(pages[2].find("第3页 共3页"));
            } else {
                QCOMPARE(rowValues(pages[0], "High environment temp input "),
                         (QStringList{upper, lower}));
                QCOMPARE(rowValues(pages[0], "High environment temp pre-alarm"), QStringList{warn});
            }
        }
        // Removing the translator keeps later tests in English.
        QCoreApplication::removeTranslator(&translator);
    }

    void everyTextStaysOnItsPage()
    {
        for (bool chinese : {false, true}) {
            auto s = startedEditors(chinese);
            // All six Check1 boxes are ticked before every page is checked for fit.
            for (int i = 0; i < 6; ++i)
                s->Check1[i]->setChecked(true);
            for (const Page &p : ConfigPrintout::pages(*s, m_now)) {
                for (const PageText &t : p.texts) {
                    // Each text needs 200 units of room below its y inside PageHeight, and its
                    // measured width from x must end before PageWidth. A failure names the text
                    // that overflows.
                    QVERIFY2(t.y + 200 < ConfigPrintout::PageHeight, qPrintable(t.text));
                    QVERIFY2(t.x + PrintFonts::width(t.text, t.font) < ConfigPrintout::PageWidth,
                             qPrintable(t.text));
                }
            }
        }
    }
};

QTEST_MAIN(TestConfigPrintout)
#include "tst_configprintout.moc"
