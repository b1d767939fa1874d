/*
 * Checks how a GenericActivityCard turns raw optional texts into what it shows. Two data-driven
 * tests call its static helpers, one for clock times and one for blank texts; a third builds whole
 * cards and reads the labels back by object name. The third leans on the rules of the other two,
 * because a blank or "null" part leaves its widget out instead of showing it empty.
 */
#include "support/test_registry.h"

#include "history_metatypes.h"

#include "corvane/widget/cards/activity/activity_card.h"

#include <QLabel>
#include <QTest>

using corvane::GenericActivityCard;

namespace {

using Opt = std::optional<QString>;
using Texts = GenericActivityCard::Texts;

} // namespace

class ActivityCardTest : public QObject {
    Q_OBJECT
private slots:
    void formatTime_data() {
        QTest::addColumn<Opt>("stamp");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date and time") << Opt("2024-05-01 14:05:00") << "02:05 PM";
        // The zone is not applied: 09:30 with a trailing Z stays 09:30 AM, and +05:30 in the next
        // row leaves 23:59 as 11:59 PM.
        QTest::newRow("T and zone, shown as written")
            << Opt("2024-05-01T09:30:15.123Z") << "09:30 AM";
        QTest::newRow("offset") << Opt("2024-05-01T23:59:00+05:30") << "11:59 PM";
        QTest::newRow("midnight") << Opt("2024-05-01 00:00:00") << "12:00 AM";
        // Without a readable date in front, the clock part is cut out in its own spelling: "9:15
        // am" gets no leading zero and keeps its lower case.
        QTest::newRow("twelve-hour text kept") << Opt("Tue 9:15 am") << "9:15 am";
        QTest::newRow("marker without blank") << Opt("at 10:05PM sharp") << "10:05PM";
        QTest::newRow("clock only") << Opt("at 21:40") << "21:40";
        // There is no month 13, so the stamp is treated like free text: 10:20:00 gives 10:20,
        // without seconds and without AM or PM.
        QTest::newRow("impossible date falls back") << Opt("2024-13-45 10:20:00") << "10:20";
        QTest::newRow("no time") << Opt("yesterday") << "";
        QTest::newRow("empty") << Opt("") << "";
        QTest::newRow("absent") << Opt() << "";
    }
    void formatTime() {
        QFETCH(Opt, stamp);
        QFETCH(QString, shown);
        QCOMPARE(GenericActivityCard::formatTime(stamp), shown);
    }

    void textRules_data() {
        QTest::addColumn<Opt>("text");
        QTest::addColumn<bool>("has");
        QTest::addColumn<QString>("safe");
        QTest::newRow("text") << Opt("  Ravi ") << true << "Ravi";
        QTest::newRow("blank") << Opt("   ") << false << "N/A";
        // The word null counts as no text in any mix of cases, and blanks around it don't matter.
        QTest::newRow("null word") << Opt(" NuLL ") << false << "N/A";
        QTest::newRow("absent") << Opt() << false << "N/A";
    }
    void textRules() {
        QFETCH(Opt, text);
        QFETCH(bool, has);
        QFETCH(QString, safe);
        QCOMPARE(GenericActivityCard::hasText(text), has);
        QCOMPARE(GenericActivityCard::safeText(text), safe);
    }

    void entryParts() {
        // The two flags are first and last in the day. A card that is both has no neighbour to
        // join, hence no line on either side.
        GenericActivityCard bare(
            Texts{.description = QStringLiteral("  "), .userName = QStringLiteral("null")}, true,
            true);
        QCOMPARE(bare.findChild<QLabel*>(QStringLiteral("actionLabel"))->text(),
                 QStringLiteral("Activity"));
        QVERIFY(bare.findChild<QLabel*>(QStringLiteral("userLabel")) == nullptr);
        QVERIFY(bare.findChild<QWidget*>(QStringLiteral("descriptionBox")) == nullptr);
        QVERIFY(bare.findChild<QLabel*>(QStringLiteral("timeLabel")) == nullptr);
        QVERIFY(bare.findChild<QLabel*>(QStringLiteral("tagChip")) == nullptr);
        QVERIFY(!bare.showsLineAbove());
        QVERIFY(!bare.showsLineBelow());

        // Last but not first: the line comes from the card above and ends here. The action loses
        // its underscore and each word is recased, so site_VISIT reads Site Visit, while the tag
        // is only trimmed.
        GenericActivityCard full(Texts{.action = QStringLiteral("site_VISIT"),
                                       .description = QStringLiteral("  Checked brakes "),
                                       .time = QStringLiteral("2024-05-01 14:05:00"),
                                       .userName = QStringLiteral(" Ravi "),
                                       .tag = QStringLiteral(" garage ")},
                                 false, true);
        QCOMPARE(full.findChild<QLabel*>(QStringLiteral("actionLabel"))->text(),
                 QStringLiteral("Site Visit"));
        QCOMPARE(full.findChild<QLabel*>(QStringLiteral("userLabel"))->text(),
                 QStringLiteral("By Ravi"));
        QCOMPARE(full.findChild<QLabel*>(QStringLiteral("timeLabel"))->text(),
                 QStringLiteral("02:05 PM"));
        QCOMPARE(full.findChild<QLabel*>(QStringLiteral("descriptionLabel"))->text(),
                 QStringLiteral("Checked brakes"));
        QCOMPARE(full.findChild<QLabel*>(QStringLiteral("tagChip"))->text(),
                 QStringLiteral("garage"));
        QVERIFY(full.showsLineAbove());
        QVERIFY(!full.showsLineBelow());
    }
};

VELKORA_TEST(ActivityCardTest)
#include "tst_activity_card.moc"
