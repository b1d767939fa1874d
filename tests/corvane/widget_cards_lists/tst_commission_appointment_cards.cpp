// The commission, commission report and appointment cards: what the generic record card shows
// for each, their defaults, and what a click on the card body does.
#include "commission_fixture.h"
#include "support/test_registry.h"

#include "platform/state/rx.h"

using corvane::AllCustomCard;
using namespace listcards;

namespace {

// Builds cards from one sample record and compares what their widgets show, such as label texts,
// chip text and button names, with expected strings. The record passes through a fixture
// configuration and then a make function, and the test owns the resulting card. Clicks are
// followed through a journal, which gains an entry like tap:31 when an action runs. Journals and
// flags are declared before the cards that refer to them, so the cards are destroyed first. Only
// status and brand vary between samples.
Record sample(QString status = QStringLiteral("Approved"), OptText brand = text("Hero")) {
    return rec({.id = "31",
                .status = status,
                .headline = text("Vikram Singh"),
                .first = text("Oil change"),
                .second = text("10%"),
                .third = brand,
                .owner = text("Ravi Kumar"),
                .mobile = text("9876512345"),
                .amount = text("4600.0"),
                .billingDate = text("10-06-2024"),
                .employee = text("Vikram"),
                .meter = text("12850")});
}

// Everything the card shows, in one line.
QString shown(const AllCustomCard& card) {
    return QStringList{labelText(&card, "cardTitle"),
                       labelText(&card, "cardSubtitle"),
                       statusShown(&card),
                       labelText(&card, "ownerName"),
                       amountText(&card),
                       buttonNames(card).join(QLatin1Char(','))}
        .join(QLatin1Char('|'));
}

} // namespace

// The class has no fields: each test makes its own journal and cards, so nothing passes from one
// slot to the next.
class CommissionAppointmentCardsTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Commission card ----

    void commissionStatus_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("chip");
        QTest::newRow("given") << "Approved"
                               << "chip:Approved";
        // The fixture turns the empty status into no status at all, and the card then shows
        // Unknown for it.
        QTest::newRow("none") << ""
                              << "chip:Unknown";
    }
    void commissionStatus() {
        QFETCH(QString, status);
        QFETCH(QString, chip);
        Journal journal;
        std::unique_ptr<AllCustomCard> card(
            corvane::makeCommissionCard(commissionConfig(sample(status), journal)));
        QCOMPARE(statusShown(card.get()), chip);
        // The card's own status must agree with its chip, including the Unknown fallback.
        QCOMPARE(card->status(), status.isEmpty() ? QStringLiteral("Unknown") : status);
    }

    // Built without the two flags: the brand alone as subtitle (none when empty), no meter line.
    void commissionDefaultFlags_data() {
        QTest::addColumn<OptText>("brand");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("brand") << text("Hero") << "Hero";
        // text("") is an optional holding an empty string, while OptText() in the next row holds
        // nothing. Both must lead to an empty subtitle.
        QTest::newRow("empty brand") << text("") << "";
        QTest::newRow("no brand") << OptText() << "";
    }
    void commissionDefaultFlags() {
        QFETCH(OptText, brand);
        QFETCH(QString, subtitle);
        Journal journal;
        auto config =
            corvane::commissionCardConfig(commissionConfig(sample("Approved", brand), journal));
        // The row gives no flags, so the configuration has to bring its own, both true. Each
        // pointer is tested before it is read, so a null one fails the check instead of being
        // dereferenced.
        QVERIFY(config.hideMeterInfo && config.hideMeterInfo->get());
        QVERIFY(config.hideVehicleInfo && config.hideVehicleInfo->get());
        // With a meter getter in place there is a reading, 12850, that could be shown, so the
        // missing meter line below can only be due to the flag.
        config.getMeterReading = [](const Rec& r) { return r.meter; };
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        QCOMPARE(labelText(card.get(), "cardSubtitle"), subtitle);
        QVERIFY(!card->findChild<QWidget*>(QStringLiteral("meterReading")));
    }

    void commissionFlagsGiven() {
        Journal journal;
        platform::state::Rx<bool> hideVehicle(false);
        auto row = commissionConfig(sample(), journal);
        row.hideVehicleInfo = &hideVehicle;
        std::unique_ptr<AllCustomCard> card(corvane::makeCommissionCard(row));
        QCOMPARE(labelText(card.get(), "cardSubtitle"), QStringLiteral("Oil change · 10% · Hero"));
        // The flag changes after the card is built, and the subtitle must shrink from "Oil change
        // · 10% · Hero" to "Hero". No events are processed in between, so the card has to update
        // within set() itself.
        hideVehicle.set(true);
        QCOMPARE(labelText(card.get(), "cardSubtitle"), QStringLiteral("Hero"));
    }

    // The accepted-but-unused inputs change nothing; the footer has no history or activity.
    void commissionUnusedInputs() {
        Journal journal;
        platform::state::Rx<bool> hideService(true);
        // Both rows start from the same sample and journal, so any difference between the two
        // cards would have to come from the extra inputs.
        auto plain = commissionConfig(sample(), journal);
        auto extra = commissionConfig(sample(), journal);
        extra.isCommissionRow = true;
        extra.getOwnerEmail = [](const Rec&) { return text("ravi@example.in"); };
        extra.getCountryCode = [](const Rec&) { return text("+91"); };
        extra.hideServiceInfo = &hideService;
        std::unique_ptr<AllCustomCard> a(corvane::makeCommissionCard(plain));
        std::unique_ptr<AllCustomCard> b(corvane::makeCommissionCard(extra));
        QCOMPARE(shown(*b), shown(*a));
        QCOMPARE(buttonNames(*a), (QStringList{"callButton", "whatsAppButton", "pdfViewButton",
                                               "printButton", "pdfShareButton", "emailButton"}));
        const auto config = corvane::commissionCardConfig(extra);
        // The row has set no index, and the generic card gets -1.
        QCOMPARE(config.index, -1);
        QVERIFY(!config.onHistory && !config.onActivity);
        QVERIFY(config.customActionButtons.isEmpty());
        // A click on the body reaches the row's tap action.
        clickBody(a.get());
        // Both cards write to this journal, so the single entry also shows that building them ran
        // no action and that only the clicked card answered.
        QCOMPARE(journal.calls, QStringList{"tap:31"});
    }

    void commissionSectionAndRightSide() {
        Journal journal;
        auto row = commissionConfig(sample(), journal);
        // The labels are made without a parent. The lookups below search only the card's
        // descendants, so finding them proves that the card has taken them in.
        row.buildCustomSection = [](const Rec&) {
            auto* label = new QLabel(QStringLiteral("Services: 3"));
            label->setObjectName(QStringLiteral("commissionSection"));
            return label;
        };
        row.buildRightSideContent = [](const Rec&) {
            auto* label = new QLabel(QStringLiteral("Edit"));
            label->setObjectName(QStringLiteral("commissionRight"));
            return label;
        };
        std::unique_ptr<AllCustomCard> card(corvane::makeCommissionCard(row));
        QCOMPARE(labelText(card.get(), "commissionSection"), QStringLiteral("Services: 3"));
        QCOMPARE(labelText(card.get(), "commissionRight"), QStringLiteral("Edit"));
    }

    // ---- Commission report card ----

    void commissionReport_data() {
        QTest::addColumn<std::optional<QString>>("label");
        QTest::addColumn<OptText>("date");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("dateLine");
        // The record's amount "4600.0" is shown as ₹4600. The date line is the text of all labels
        // in the row run together, which is why "Vikram" follows the date without a space.
        QTest::newRow("no label") << std::optional<QString>() << text("10-06-2024")
                                  << "₹4600|Bill Amount"
                                  << "Date: 10-06-2024Vikram";
        QTest::newRow("own label")
            << std::optional<QString>("Commission") << text("10-06-2024") << "₹4600|Commission"
            << "Date: 10-06-2024Vikram";
    }
    void commissionReport() {
        QFETCH(std::optional<QString>, label);
        QFETCH(OptText, date);
        QFETCH(QString, amount);
        QFETCH(QString, dateLine);
        Journal journal;
        std::unique_ptr<AllCustomCard> card(
            corvane::makeCommissionReportCard(commissionReportConfig(sample(), journal, label)));
        QCOMPARE(amountText(card.get()), amount);
        auto* row = card->findChild<QWidget*>(QStringLiteral("billingDateRow"));
        // Ends the test here if the row is missing, before the pointer is used below.
        QVERIFY(row);
        // Texts are joined in the order in which findChildren() returns the labels, so a swapped
        // date and employee would fail as well.
        QStringList texts;
        for (const QLabel* l : row->findChildren<QLabel*>())
            texts.append(l->text());
        QCOMPARE(texts.join(QString()), dateLine);
        QVERIFY(row->findChild<QLabel*>(QStringLiteral("assignedEmployee")));
        // Email and PDF share are absent because the fixture leaves their actions null.
        QCOMPARE(buttonNames(*card),
                 (QStringList{"callButton", "whatsAppButton", "pdfViewButton", "historyButton"}));
        // Without the flags nothing is reduced.
        QCOMPARE(labelText(card.get(), "cardSubtitle"), QStringLiteral("Oil change · 10% · Hero"));
        // A click on the body does nothing.
        clickBody(card.get());
        // clickBody() processes events after the click, so a queued action would have reached the
        // journal by now.
        QCOMPARE(journal.calls, QStringList());
    }

    // The flag is already true when the card is built, so the reduced subtitle must be there from
    // the start. The null status string counts as empty and ends up as Unknown.
    void commissionReportStatusAndFlag() {
        Journal journal;
        platform::state::Rx<bool> hideVehicle(true);
        std::unique_ptr<AllCustomCard> card(corvane::makeCommissionReportCard(
            commissionReportConfig(sample(QString()), journal, std::nullopt, &hideVehicle)));
        QCOMPARE(statusShown(card.get()), QStringLiteral("chip:Unknown"));
        QCOMPARE(labelText(card.get(), "cardSubtitle"), QStringLiteral("Hero"));
    }

    // ---- Appointment card ----

    void appointment_data() {
        QTest::addColumn<bool>("builder");
        QTest::addColumn<QString>("status");
        QTest::newRow("no builder") << false << "chip:Pending";
        QTest::newRow("builder") << true << "list:Pending";
    }
    void appointment() {
        QFETCH(bool, builder);
        QFETCH(QString, status);
        Journal journal;
        QStringList given;
        std::unique_ptr<AllCustomCard> card(corvane::makeAppointmentCard(
            appointmentConfig(sample(QStringLiteral("Pending")), journal,
                              builder ? listcards::statusBuilder(&given) : nullptr)));
        QCOMPARE(statusShown(card.get()), status);
        // The builder must be called exactly once, with the status first and the record id second.
        // A second call would add another entry and fail.
        QCOMPARE(given, builder ? QStringList{"Pending/31"} : QStringList());
        if (!builder) {
            // The generic card's colours for a pending status.
            const auto colours = AllCustomCard::statusColors(QStringLiteral("Pending"));
            // Requires only that Pending has a background different from the one for an empty
            // status; no exact colour is fixed.
            QVERIFY(colours.background != AllCustomCard::statusColors(QString()).background);
        }
        QCOMPARE(labelText(card.get(), "cardTitle"), QStringLiteral("Vikram Singh"));
        QCOMPARE(labelText(card.get(), "cardSubtitle"), QStringLiteral("Oil change · 10% · Hero"));
        QCOMPARE(card->inputs().index, 4);
        QCOMPARE(buttonNames(*card),
                 (QStringList{"callButton", "whatsAppButton", "historyButton", "activityButton"}));
        // No tap action is set, so the body click must leave the journal empty. It also shows and
        // lays out the card, which the button click below relies on.
        clickBody(card.get());
        QCOMPARE(journal.calls, QStringList());
        QTest::mouseClick(button(card.get(), QStringLiteral("historyButton")), Qt::LeftButton);
        settle();
        // Events are processed before the journal is read. A single entry means that the history
        // action ran once and that nothing from the earlier body click arrived late.
        QCOMPARE(journal.calls, QStringList{"history:31"});
    }
};

VELKORA_TEST(CommissionAppointmentCardsTest)
#include "tst_commission_appointment_cards.moc"
