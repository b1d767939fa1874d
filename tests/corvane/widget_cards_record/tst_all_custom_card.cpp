// The generic record card: what it shows for its getters, the draft look, the footer and its
// busy flags.
#include "record_fixture.h"
#include "support/test_registry.h"

#include "corvane/widget/record_card_state.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/state/rx.h"

#include <QLabel>
#include <QLayout>

#include <QTest>
#include <QWheelEvent>
#include <boost/json/parse.hpp>

using corvane::AllCustomCard;
using corvane::CardExpiryEntry;
using namespace recordtest;

using OptText = std::optional<QString>;
using Expiries = QList<CardExpiryEntry>;
// Registers the list type with Qt's meta-type system, so that QTest can keep an Expiries column in
// its rows and QFETCH can read it back. The macro has to stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(Expiries)

namespace {

// The result holds a value even for "", so text("") is a present but empty field while OptText()
// is an absent one. Many rows rely on that difference, for instance the two title rows that expect
// "" and "No Vehicle Number".
OptText text(const char* value) {
    return QString::fromUtf8(value);
}

// Fills all three optional fields, so entries with an absent date or days are written out with
// braces instead. The default days suits the rows where only the type and date matter.
CardExpiryEntry entry(const char* type, const char* date, const char* days = "5 days") {
    return {QString::fromUtf8(type), QString::fromUtf8(date), QString::fromUtf8(days)};
}

QString labelText(const QWidget* card, const char* name) {
    const auto* label = card->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// Keeps the order in which the card hands out its buttons, so comparing the list checks the order
// as well as the set.
QStringList buttonNames(const AllCustomCard& card) {
    QStringList names;
    for (auto* b : card.actionButtons())
        names.append(b->objectName());
    return names;
}

} // namespace

// QTest runs a slot once for each row that the slot of the same name with _data adds. The rules
// for texts, dates and colours are checked through static functions without a card, the rest on
// built cards. Where a test uses a Journal, it must be declared before the card: the actions keep
// a raw pointer to it, and locals are destroyed in reverse order, so the card goes first.
class AllCustomCardTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Header ----

    void title_data() {
        QTest::addColumn<OptText>("number");
        QTest::addColumn<QString>("title");
        // A plain literal may go into a QString column because QTest turns const char* into
        // QString. An OptText column needs text() or OptText(), since the type streamed in has to
        // match the column.
        QTest::newRow("number") << text("MH12AB1000") << "MH12AB1000";
        QTest::newRow("none") << OptText() << "No Vehicle Number";
        // The fallback depends on the number being absent, not on it being empty: a present "" is
        // returned as it is.
        QTest::newRow("empty stays empty") << text("") << "";
    }

    void title() {
        QFETCH(OptText, number);
        QFETCH(QString, title);
        QCOMPARE(AllCustomCard::titleText(number), title);
    }

    void subtitle_data() {
        QTest::addColumn<OptText>("name");
        QTest::addColumn<OptText>("model");
        QTest::addColumn<OptText>("brand");
        QTest::addColumn<bool>("hideVehicleInfo");
        QTest::addColumn<QString>("emptyMessage");
        QTest::addColumn<QString>("subtitle");
        const QString noInfo = QStringLiteral("No Vehicle Info");
        QTest::newRow("all three") << text("Splendor") << text("Plus") << text("Hero") << false
                                   << noInfo << "Splendor · Plus · Hero";
        // An empty part is dropped together with its separator, so "Splendor", "", "Hero" gives
        // one dot between two names and not two dots in a row.
        QTest::newRow("gaps left out")
            << text("Splendor") << text("") << text("Hero") << false << noInfo << "Splendor · Hero";
        QTest::newRow("all empty")
            << OptText() << text("") << OptText() << false << noInfo << noInfo;
        // The message for an empty subtitle comes from the caller, so a list can show its own
        // wording in place of the usual one.
        QTest::newRow("custom empty message")
            << OptText() << OptText() << OptText() << false << "No location"
            << "No location";
        // Hiding the vehicle info drops the name and the model even when both are given; the brand
        // stays.
        QTest::newRow("hidden: brand only")
            << text("Splendor") << text("Plus") << text("Hero") << true << noInfo << "Hero";
        // The hidden mode has no fallback: without a brand the subtitle is empty, although an
        // empty message was passed.
        QTest::newRow("hidden without brand")
            << text("Splendor") << OptText() << text("") << true << noInfo << "";
    }

    void subtitle() {
        QFETCH(OptText, name);
        QFETCH(OptText, model);
        QFETCH(OptText, brand);
        QFETCH(bool, hideVehicleInfo);
        QFETCH(QString, emptyMessage);
        QFETCH(QString, subtitle);
        QCOMPARE(AllCustomCard::subtitleText(name, model, brand, hideVehicleInfo, emptyMessage),
                 subtitle);
    }

    void headerValue_data() {
        QTest::addColumn<bool>("preferExpiry");
        QTest::addColumn<Expiries>("expiries");
        QTest::addColumn<OptText>("amount");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("label");
        const Expiries none;
        // The earlier date stands second, so taking simply the first entry would fail the "expiry
        // preferred" row.
        const Expiries dated{entry("Insurance", "15-08-2025"), entry("PUC", "01-08-2025")};
        // Neither date can be read: one has slashes for separators, the other has letters for the
        // day.
        const Expiries unreadable{entry("Insurance", "15/08/2025"), entry("PUC", "aa-08-2025")};
        // A zero amount is still an amount and is shown as ₹0 with its label. Only an empty or
        // absent amount, in the next two rows, clears both the value and the label.
        QTest::newRow("amount 0.0") << false << none << text("0.0") << "₹0"
                                    << "Bill Amount";
        QTest::newRow("empty amount") << false << none << text("") << ""
                                      << "";
        QTest::newRow("no amount") << false << none << OptText() << ""
                                   << "";
        QTest::newRow("1500.0") << false << none << text("1500.0") << "₹1500"
                                << "Bill Amount";
        // Only a zero fraction is cut: "1500.0" becomes ₹1500 above, while "1500.05" keeps its
        // decimals.
        QTest::newRow("1500.05") << false << none << text("1500.05") << "₹1500.05"
                                 << "Bill Amount";
        QTest::newRow("expiry preferred") << true << dated << text("1500.0") << "01-08-2025"
                                          << "PUC";
        // Preferring the expiry is not enough; when no entry has a readable date, the header falls
        // back to the amount and to the amount's label.
        QTest::newRow("expiry unreadable: amount")
            << true << unreadable << text("1500.0") << "₹1500"
            << "Bill Amount";
        QTest::newRow("expiry not preferred") << false << dated << text("99.0") << "₹99"
                                              << "Bill Amount";
    }

    void headerValue() {
        QFETCH(bool, preferExpiry);
        QFETCH(Expiries, expiries);
        QFETCH(OptText, amount);
        QFETCH(QString, value);
        QFETCH(QString, label);
        // The last argument labels the amount only. When an expiry is shown, its label is the type
        // of that entry, such as "PUC".
        const auto shown = AllCustomCard::headerValue(preferExpiry, expiries, amount,
                                                      QStringLiteral("Bill Amount"));
        QCOMPARE(shown.value, value);
        QCOMPARE(shown.label, label);
    }

    // The header on a built card: a label the list gives, and the list's own content.
    void headerOnCard() {
        // With id "1" the fixture gives the number "MH12AB1" and the amount "4600.0". It sets no
        // vehicle model, which is why the subtitle below has two parts.
        auto config = baseConfig(job(QStringLiteral("1")));
        config.billAmountLabel = QStringLiteral("Due");
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        QCOMPARE(labelText(card.get(), "cardTitle"), QStringLiteral("MH12AB1"));
        QCOMPARE(labelText(card.get(), "cardSubtitle"), QStringLiteral("Splendor Plus · Hero"));
        QCOMPARE(labelText(card.get(), "cardHeaderValue"), QStringLiteral("₹4600"));
        QCOMPARE(labelText(card.get(), "cardHeaderLabel"), QStringLiteral("Due"));

        config.buildHeaderCustomContent = [](const Job&) {
            auto* own = new QLabel(QStringLiteral("own"));
            own->setObjectName(QStringLiteral("ownHeader"));
            return own;
        };
        // The new card is built before reset deletes the old one, so for a moment two cards for
        // record 1 exist side by side.
        card.reset(corvane::makeAllCustomCard(config));
        QVERIFY(card->findChild<QLabel*>(QStringLiteral("ownHeader")));
        // The list's own content takes the place of the value label; it is not added next to it.
        QCOMPARE(labelText(card.get(), "cardHeaderValue"), QStringLiteral("<none>"));
    }

    // ---- Expiries ----

    void earliestExpiry_data() {
        QTest::addColumn<Expiries>("expiries");
        QTest::addColumn<int>("earliest"); // index, -1 for none
        QTest::newRow("empty") << Expiries{} << -1;
        QTest::newRow("earliest wins")
            << Expiries{entry("A", "15-08-2025"), entry("B", "01-08-2025")} << 1;
        // Read as a date, 15 July would come before 1 August and give index 0. The expected 1
        // shows that the entry was skipped.
        QTest::newRow("slashes skipped")
            << Expiries{entry("A", "15/07/2025"), entry("B", "01-08-2025")} << 1;
        QTest::newRow("letters skipped")
            << Expiries{entry("A", "xx-07-2025"), entry("B", "01-08-2025")} << 1;
        // An empty date and an absent one are treated alike: both entries are passed over and the
        // third, at index 2, is found.
        QTest::newRow("empty date skipped") << Expiries{{text("A"), text(""), text("")},
                                                        {text("B"), OptText(), OptText()},
                                                        entry("C", "01-08-2025")}
                                            << 2;
        QTest::newRow("nothing readable")
            << Expiries{entry("A", "2025/08/01"), entry("B", "x")} << -1;
        // A later entry has to be strictly earlier in time to replace the one found so far, so a
        // tie leaves index 0.
        QTest::newRow("equal dates keep the first")
            << Expiries{entry("A", "01-08-2025"), entry("B", "01-08-2025")} << 0;
        // 31 April becomes 1 May, which ties with B, and the first of equal dates wins. If the
        // date were rejected as invalid, B would be left alone and the index would be 1.
        QTest::newRow("31 April carries to 1 May, equal keeps the first")
            << Expiries{entry("A", "31-04-2025"), entry("B", "01-05-2025")} << 0;
        QTest::newRow("31 April is after 30 April")
            << Expiries{entry("A", "31-04-2025"), entry("B", "30-04-2025")} << 1;
    }

    void earliestExpiry() {
        QFETCH(Expiries, expiries);
        QFETCH(int, earliest);
        const auto found = AllCustomCard::earliestExpiry(expiries);
        // This comparison must come before the indexing below. For the rows with -1, a wrongly
        // found entry fails here and leaves the function, so expiries[-1] is never read.
        QCOMPARE(found.has_value(), earliest >= 0);
        if (found) {
            // The whole entry comes back, not only its date.
            QCOMPARE(found->type, expiries[earliest].type);
            QCOMPARE(found->days, expiries[earliest].days);
        }
    }

    void expiryDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        // The order is day, month, year, separated by hyphens.
        QTest::newRow("plain") << "15-08-2025" << QDate(2025, 8, 15);
        QTest::newRow("day 31 of a 30-day month") << "31-04-2025" << QDate(2025, 5, 1);
        // Month 13 carries into January of the next year, in the same way as a day past the end of
        // its month carries into the next month.
        QTest::newRow("month 13") << "01-13-2025" << QDate(2026, 1, 1);
        // Day 0 counts back to the last day of the month before. For March 2024 that is 29
        // February, as 2024 is a leap year.
        QTest::newRow("day 0") << "00-03-2024" << QDate(2024, 2, 29);
        // Exactly three parts are needed. With two or four nothing is read, which these rows write
        // as a null QDate.
        QTest::newRow("two parts") << "08-2025" << QDate();
        QTest::newRow("four parts") << "1-1-1-2025" << QDate();
    }

    void expiryDate() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        const auto read = AllCustomCard::expiryDate(text);
        // A date that was not read becomes a null QDate here, and that equals the QDate() the
        // failing rows expect.
        QCOMPARE(read.value_or(QDate()), date);
    }

    // The expiry rows list every entry, also those left out of the header choice.
    void expiryRows() {
        // The first entry has slashes in its date. It still gets a row with the text as given, but
        // it cannot be chosen for the header, so the header shows the PUC entry although that one
        // comes second.
        auto config = baseConfig(job(QStringLiteral("1")));
        config.getUpcomingExpiryStatus = [](const Job&) {
            return std::optional<Expiries>(
                Expiries{entry("Insurance", "15/08/2025", "12 days"), entry("PUC", "01-08-2025")});
        };
        config.preferExpiryInHeader = true;
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        const auto rows = card->findChildren<QWidget*>(QStringLiteral("expiryRow"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0]->findChild<QLabel*>(QStringLiteral("expiryType"))->text(),
                 QStringLiteral("Insurance (15/08/2025)"));
        QCOMPARE(rows[0]->findChild<QLabel*>(QStringLiteral("expiryDays"))->text(),
                 QStringLiteral("12 days"));
        QCOMPARE(labelText(card.get(), "cardHeaderValue"), QStringLiteral("01-08-2025"));
        QCOMPARE(labelText(card.get(), "cardHeaderLabel"), QStringLiteral("PUC"));
    }

    void expiryFromJson() {
        // The number 5 in the JSON comes back as the text "5". The extra "status" key does no harm
        // to the other fields.
        const auto parsed = CardExpiryEntry::fromJson(
            boost::json::parse(R"({"type":"PUC","date":"01-08-2025","days":5,"status":"due"})"));
        QCOMPARE(parsed.type, text("PUC"));
        QCOMPARE(parsed.date, text("01-08-2025"));
        QCOMPARE(parsed.days, text("5"));
        // JSON that is not an object does not throw: it gives an entry with all three fields
        // absent.
        const auto empty = CardExpiryEntry::fromJson(boost::json::parse("[1]"));
        QVERIFY(!empty.type && !empty.date && !empty.days);
    }

    // ---- Reminder and status ----

    void reminder_data() {
        QTest::addColumn<OptText>("days");
        QTest::addColumn<std::optional<qint64>>("km");
        QTest::addColumn<QString>("line");
        const std::optional<qint64> noKm;
        QTest::newRow("neither") << OptText() << noKm << "";
        // An empty text and 0 km count as nothing to remind of, so the whole line is empty,
        // without labels or a separator.
        QTest::newRow("empty days, km 0") << text("") << std::optional<qint64>(0) << "";
        QTest::newRow("days only") << text("5") << std::optional<qint64>(0) << "Due Days: 5";
        QTest::newRow("km only") << text("") << std::optional<qint64>(1500) << "KM: 1500";
        QTest::newRow("both") << text("5") << std::optional<qint64>(1500)
                              << "Due Days: 5 • KM: 1500";
        // Kilometres are shown only when above zero; -1 is left out just as 0 is.
        QTest::newRow("negative km") << text("3") << std::optional<qint64>(-1) << "Due Days: 3";
        // A reminder past its day reads as overdue, by how many days.
        QTest::newRow("days -34") << text("-34") << noKm << "Overdue: 34 days";
        // A single day takes the singular "day"; the 34 days above take the plural.
        QTest::newRow("days -1") << text("-1") << noKm << "Overdue: 1 day";
        // Zero days is due today and not yet overdue, so it keeps the "Due Days" wording.
        QTest::newRow("days 0") << text("0") << noKm << "Due Days: 0";
        // Spaces around the number are ignored when it is read, and they do not appear in the line
        // either.
        QTest::newRow("days -34, km")
            << text(" -34 ") << std::optional<qint64>(1500) << "Overdue: 34 days • KM: 1500";
        // A leading minus alone does not make a reminder overdue. The text has to be a number;
        // otherwise it is shown unchanged after "Due Days".
        QTest::newRow("days not a number") << text("-soon") << noKm << "Due Days: -soon";
    }

    void reminder() {
        QFETCH(OptText, days);
        QFETCH(std::optional<qint64>, km);
        QFETCH(QString, line);
        QCOMPARE(AllCustomCard::reminderText(days, km), line);
    }

    void statusColors_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        // The values are written as alpha, red, green, blue. The leading FF makes each colour
        // opaque, and fromRgba keeps that alpha.
        const QColor green = QColor::fromRgba(0xFF047857);
        const QColor blue = QColor::fromRgba(0xFF1D4ED8);
        const QColor orange = QColor::fromRgba(0xFFC2410C);
        const QColor grey = QColor::fromRgba(0xFF4B5563);
        const QColor greenFill = QColor::fromRgba(0xFFECFDF5);
        const QColor blueFill = QColor::fromRgba(0xFFEFF6FF);
        QTest::newRow("delivered") << "Delivered" << greenFill << green;
        // The keyword only has to occur somewhere in the status, so the words around it do not
        // matter. The "progress" row shows that upper case and outer spaces do not matter either.
        QTest::newRow("closed") << "Closed Job" << greenFill << green;
        QTest::newRow("received") << "Order Received" << greenFill << green;
        QTest::newRow("process") << "In Process" << blueFill << blue;
        QTest::newRow("progress") << " IN PROGRESS " << blueFill << blue;
        QTest::newRow("pending") << "Payment Pending" << QColor::fromRgba(0xFFFFF7ED) << orange;
        QTest::newRow("ready") << "Ready for Dispatch" << greenFill << green;
        // A status without a known keyword gets the grey pair, so there is a colour for any text.
        QTest::newRow("none matches") << "Created" << QColor::fromRgba(0xFFF3F4F6) << grey;
        // Order decides: "process" comes before "pending".
        QTest::newRow("first match wins") << "Pending process" << blueFill << blue;
    }

    void statusColors() {
        QFETCH(QString, status);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        const auto colors = AllCustomCard::statusColors(status);
        QCOMPARE(colors.background, background);
        QCOMPARE(colors.text, foreground);
    }

    void statusChipText() {
        // Each word gets a capital first letter and the rest in lower case, so the input's own
        // capitals are not kept.
        QCOMPARE(AllCustomCard::statusChipText(QStringLiteral("IN PROGRESS")),
                 QStringLiteral("In Progress"));
        // Both spaces between the words survive: the text is not tidied up, only its letters
        // change.
        QCOMPARE(AllCustomCard::statusChipText(QStringLiteral("ready  for")),
                 QStringLiteral("Ready  For"));
    }

    // A rebuild with another record reads its status again; the record's state stays.
    void rebuildReadsTheNewStatus() {
        // Both configurations use id "1", so the second is an update of the same record. That is
        // the condition under which the state pointer is expected to stay the same.
        std::unique_ptr<AllCustomCard> card(
            corvane::makeAllCustomCard(baseConfig(job(QStringLiteral("1"), "Pending"))));
        corvane::RecordCardState* state = card->state();
        QCOMPARE(card->status(), QStringLiteral("Pending"));
        card->setInputs(
            corvane::bindAllCustomCard(baseConfig(job(QStringLiteral("1"), "DELIVERED"))));
        // Runs the deferred deletes. A replaced chip still waiting for its deletion would be found
        // by findChildren below and make the list longer than one.
        settle();
        QCOMPARE(card->status(), QStringLiteral("DELIVERED"));
        QCOMPARE(card->state(), state);
        const auto chips = card->findChildren<QLabel*>(QStringLiteral("statusChip"));
        QStringList shown;
        for (auto* chip : chips)
            shown.append(chip->text());
        // The chip shows the status with its capitals adjusted, while status() above returns
        // "DELIVERED" as the record has it.
        QCOMPARE(shown, QStringList{QStringLiteral("Delivered")});
    }

    // ---- Draft ----

    void draft_data() {
        QTest::addColumn<OptText>("tag");
        QTest::addColumn<bool>("hideStatusBanner");
        QTest::addColumn<bool>("draft");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<int>("inset");
        QTest::newRow("draft") << text("draft") << false << true << true << 42;
        // The tag is compared with its case, so "Draft" gives neither the draft look nor the wider
        // inset.
        QTest::newRow("Draft is not a draft") << text("Draft") << false << false << false << 14;
        // The record stays a draft when the banner is hidden, but the inset follows the banner:
        // without it the right margin is 14, not 42.
        QTest::newRow("banner hidden") << text("draft") << true << true << false << 14;
        QTest::newRow("no tag") << OptText() << false << false << false << 14;
    }

    void draft() {
        QFETCH(OptText, tag);
        QFETCH(bool, hideStatusBanner);
        QFETCH(bool, draft);
        QFETCH(bool, banner);
        QFETCH(int, inset);
        // job() returns a pointer to a const record, so the test copies the record to be able to
        // change its tag before the card is built.
        auto record = std::make_shared<Job>(*job(QStringLiteral("1")));
        record->draft = tag;
        auto config = baseConfig(record);
        config.hideStatusBanner = hideStatusBanner;
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        QCOMPARE(card->isDraft(), draft);
        QCOMPARE(card->showsBanner(), banner);
        QCOMPARE(card->rightInset(), inset);
        // Without a banner the widget must not exist at all; a hidden one would still be found and
        // fail the comparison.
        QCOMPARE(card->findChild<QWidget*>(QStringLiteral("draftBanner")) != nullptr, banner);
        QCOMPARE(card->findChild<QWidget*>(QStringLiteral("cardBody"))
                     ->layout()
                     ->contentsMargins()
                     .right(),
                 inset);
    }

    // ---- Footer ----

    void noCallbacksLeavesTheStatusControl() {
        std::unique_ptr<AllCustomCard> card(
            corvane::makeAllCustomCard(baseConfig(job(QStringLiteral("1")))));
        QVERIFY(card->actionButtons().isEmpty());
        QCOMPARE(labelText(card.get(), "statusChip"), QStringLiteral("In Progress"));

        // The empty status is passed explicitly because job() would otherwise fill in "In
        // Progress". With no status there is no chip.
        card.reset(corvane::makeAllCustomCard(baseConfig(job(QStringLiteral("2"), QString()))));
        QVERIFY(card->actionButtons().isEmpty());
        QVERIFY(!card->findChild<QLabel*>(QStringLiteral("statusChip")));
    }

    void buttonsInOrder() {
        Journal journal;
        auto config = baseConfig(job(QStringLiteral("1")));
        addEveryAction(config, journal);
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        // The custom button stands before delete, although the fixture sets the custom buttons
        // last. The tap action is set too but adds no button, since it belongs to the card itself.
        QCOMPARE(buttonNames(*card),
                 (QStringList{"callButton", "whatsAppButton", "pdfViewButton", "printButton",
                              "pdfShareButton", "historyButton", "activityButton", "emailButton",
                              "customActionButton", "deleteButton"}));
        QCOMPARE(button(card.get(), "callButton")->params().color, QColor::fromRgba(0xFF2E7D32));
        QCOMPARE(button(card.get(), "deleteButton")->params().color, QColor::fromRgba(0xFF9B2C2C));
        QVERIFY(button(card.get(), "whatsAppButton")->shownChild());
    }

    // A strip wider than the card moves with a sideways wheel; a vertical wheel passes on.
    void actionStripScrollsSideways() {
        Journal journal;
        auto config = baseConfig(job(QStringLiteral("1")));
        addEveryAction(config, journal);
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        // The width is chosen small enough for the ten buttons not to fit. The check on the
        // content width below confirms this, as the strip would otherwise have nothing to scroll.
        card->resize(260, card->heightForWidth(260));
        card->show();
        settle();
        auto* strip = card->findChild<QWidget*>(QStringLiteral("cardActions"));
        // The buttons share one parent that slides inside the strip, so the scroll position can be
        // read as that widget's x: 0 at the start, negative once scrolled.
        QWidget* content = button(card.get(), "callButton")->parentWidget();
        QCOMPARE(content->x(), 0);
        QVERIFY(content->width() > strip->width());
        const QPointF at(10, 10);
        QWheelEvent vertical(at, strip->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(strip, &vertical);
        // The event is left unaccepted, so a vertical wheel over the strip can still scroll
        // whatever surrounds the card.
        QVERIFY(!vertical.isAccepted());
        QCOMPARE(content->x(), 0);
        QWheelEvent sideways(at, strip->mapToGlobal(at), {}, QPoint(-120, 0), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(strip, &sideways);
        // An angle delta of -120 moves the content 100 pixels to the left.
        QCOMPARE(content->x(), -100);
        // Never past the last button.
        QWheelEvent far(at, strip->mapToGlobal(at), {}, QPoint(-12000, 0), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(strip, &far);
        // At the rate above, -12000 would ask for 10000 pixels more. The movement stops where the
        // right edge of the content meets the right edge of the strip, leaving no empty space
        // after the last button.
        QCOMPARE(content->x() + content->width(), strip->width());
    }

    // With an ordinary mouse (no sideways wheel) Shift with the wheel moves the strip, and a
    // button reached with Tab is brought into view.
    void actionStripReachesEveryButton() {
        Journal journal;
        auto config = baseConfig(job(QStringLiteral("1")));
        addEveryAction(config, journal);
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        card->resize(260, card->heightForWidth(260));
        card->show();
        settle();
        auto* strip = card->findChild<QWidget*>(QStringLiteral("cardActions"));
        QWidget* content = button(card.get(), "callButton")->parentWidget();
        const QPointF at(10, 10);
        // The delta is vertical, as an ordinary mouse sends it; only the Shift modifier differs
        // from the vertical wheel in the test above. The result is the same 100 pixels as for a
        // sideways wheel.
        QWheelEvent shifted(at, strip->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                            Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(strip, &shifted);
        QVERIFY(shifted.isAccepted());
        QCOMPARE(content->x(), -100);

        QWidget* last = nullptr;
        // Picks the rightmost child by position, so the check does not depend on the order of
        // creation. isVisibleTo leaves out hidden children, which would never take the focus.
        for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(content) && (!last || child->x() > last->x()))
                last = child;
        }
        QVERIFY(last);
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        // The focus event is sent straight to the button, so the result does not depend on the
        // test window being the active one.
        QCoreApplication::sendEvent(last, &focusIn);
        // The button's position is mapped into the strip's coordinates, because its own x is
        // relative to the sliding content. The whole button has to lie inside, not only a part of
        // it.
        const QRect shown(last->mapTo(strip, QPoint(0, 0)), last->size());
        QVERIFY2(strip->rect().contains(shown), "the focused button is out of view");
        QWidget* first = button(card.get(), "callButton");
        QCoreApplication::sendEvent(first, &focusIn);
        // Focusing the first button scrolls all the way back, so the strip follows the focus in
        // both directions.
        QCOMPARE(content->x(), 0);
    }

    void statusControlPrecedence() {
        auto config = baseConfig(job(QStringLiteral("7"), QStringLiteral("Pending")));
        QString dropdownArgs;
        config.buildStatusDropdown = [&dropdownArgs](QString status, QString id) {
            // Records what the builder is given: the status first, then the id, hence "Pending/7".
            dropdownArgs = status + QLatin1Char('/') + id;
            auto* own = new QLabel;
            own->setObjectName(QStringLiteral("statusDropdown"));
            return own;
        };
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        QVERIFY(card->findChild<QLabel*>(QStringLiteral("statusDropdown")));
        QVERIFY(!card->findChild<QLabel*>(QStringLiteral("statusChip")));
        QCOMPARE(dropdownArgs, QStringLiteral("Pending/7"));

        // The dropdown builder stays set in the same configuration, so the card has to choose. The
        // right side content wins over the dropdown, and the dropdown won over the chip above.
        config.buildRightSideContent = [](const Job&) {
            auto* own = new QLabel;
            own->setObjectName(QStringLiteral("rightSide"));
            return own;
        };
        card.reset(corvane::makeAllCustomCard(config));
        QVERIFY(card->findChild<QLabel*>(QStringLiteral("rightSide")));
        QVERIFY(!card->findChild<QLabel*>(QStringLiteral("statusDropdown")));
    }

    void noMobileGreysCallAndWhatsApp_data() {
        QTest::addColumn<OptText>("mobile");
        QTest::newRow("none") << OptText();
        QTest::newRow("empty") << text("");
    }

    void noMobileGreysCallAndWhatsApp() {
        QFETCH(OptText, mobile);
        Journal journal;
        auto record = std::make_shared<Job>(*job(QStringLiteral("1")));
        record->mobile = mobile;
        auto config = baseConfig(record);
        addEveryAction(config, journal);
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        // The card needs a size and has to be shown and laid out before the clicks, so that the
        // buttons have real positions to be clicked at.
        card->resize(420, card->heightForWidth(420));
        card->show();
        settle();
        for (const char* name : {"callButton", "whatsAppButton"}) {
            QVERIFY(button(card.get(), name)->params().isDisabled);
            QTest::mouseClick(button(card.get(), name), Qt::LeftButton);
        }
        // This click shows that clicks do arrive in this setup. The journal then holds only its
        // entry, so the two clicks on the greyed buttons started nothing.
        QTest::mouseClick(button(card.get(), "pdfViewButton"), Qt::LeftButton);
        settle();
        QCOMPARE(journal.calls, QStringList{"pdfView:1"});
    }

    // Every footer click reaches its action with the record, the card's tap too.
    void clicksReachActions() {
        Journal journal;
        auto config = baseConfig(job(QStringLiteral("4")));
        addEveryAction(config, journal);
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        card->resize(420, card->heightForWidth(420));
        card->show();
        settle();
        for (const char* name : {"callButton", "printButton", "historyButton", "emailButton",
                                 "customActionButton", "deleteButton"}) {
            // The button is looked up by name for every click and not kept, because a rebuild may
            // have replaced it; button() skips an old one that is hidden and waiting for deletion.
            QTest::mouseClick(button(card.get(), name), Qt::LeftButton);
            settle();
        }
        // This point lies on the card away from the footer buttons, so the click counts as a tap
        // on the card.
        QTest::mouseClick(card.get(), Qt::LeftButton, {}, QPoint(20, 20));
        settle();
        // "custom" carries no id because that callback is given no record. "tap:4" appears once,
        // at the end, so the footer clicks before it did not set off the card's tap as well.
        QCOMPARE(journal.calls, (QStringList{"call:4", "print:4", "history:4", "email:4", "custom",
                                             "delete:4", "tap:4"}));
    }

    // A running flagged action spins and ignores clicks; its flag goes when it ends, also when
    // it throws.
    void slowActionSpinsAndIgnoresClicks_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("succeeds") << false;
        QTest::newRow("throws") << true;
    }

    void slowActionSpinsAndIgnoresClicks() {
        QFETCH(bool, fails);
        Journal journal;
        // The gate is not complete yet, so the action records its call and then waits. That holds
        // it in the running state for the checks below.
        journal.gate = std::make_shared<Completion>();
        // The action looks at this flag only after the gate, so in the "throws" row the exception
        // comes once the gate completes and not at the click.
        journal.fail = fails;
        auto config = baseConfig(job(QStringLiteral("1")));
        addEveryAction(config, journal);
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        card->resize(420, card->heightForWidth(420));
        card->show();
        settle();
        QTest::mouseClick(button(card.get(), "whatsAppButton"), Qt::LeftButton);
        settle();
        QVERIFY(card->state()->isBusy(AllCustomCard::kWhatsAppFlag));
        QVERIFY(button(card.get(), "whatsAppButton")->params().isLoading);
        QVERIFY(button(card.get(), "whatsAppButton")->spinner());
        // The busy flag belongs to one action; the other buttons do not spin with it.
        QVERIFY(!button(card.get(), "callButton")->params().isLoading);
        QTest::mouseClick(button(card.get(), "whatsAppButton"), Qt::LeftButton);
        settle();
        // One entry after two clicks: the second, made while the action was running, was ignored.
        QCOMPARE(journal.calls, QStringList{"whatsApp:1"});

        journal.gate->complete();
        settle();
        // Holds for both rows, so the flag is taken down on the way out of an action that throws
        // too.
        QVERIFY(!card->state()->isBusy(AllCustomCard::kWhatsAppFlag));
        QVERIFY(!button(card.get(), "whatsAppButton")->params().isLoading);
    }

    // A card destroyed while its action runs is not touched afterwards; the record's state is
    // cleared.
    void cardDeletedMidAction() {
        Journal journal;
        journal.gate = std::make_shared<Completion>();
        auto config = baseConfig(job(QStringLiteral("1")));
        addEveryAction(config, journal);
        // A raw pointer, because the test deletes the card itself in the middle of the action.
        auto* card = corvane::makeAllCustomCard(config);
        card->resize(420, card->heightForWidth(420));
        card->show();
        settle();
        QTest::mouseClick(button(card, "pdfShareButton"), Qt::LeftButton);
        // A shared pointer taken before the delete keeps the state alive, so its flag can still be
        // read once the card is gone.
        const std::shared_ptr<corvane::RecordCardState> state = card->sharedState();
        QVERIFY(state->isBusy(AllCustomCard::kPdfShareFlag));
        delete card;
        // The action resumes only now, with the card already deleted. The journal it writes
        // through is a local of this test and still exists.
        journal.gate->complete();
        settle();
        QVERIFY(!state->isBusy(AllCustomCard::kPdfShareFlag));
    }

    void hideBottomSectionDropsTheFooter() {
        Journal journal;
        auto config = baseConfig(job(QStringLiteral("1")));
        addEveryAction(config, journal);
        // The actions and the status are all set, so the empty footer below comes from this flag
        // alone.
        config.hideBottomSection = true;
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        QVERIFY(!card->findChild<QWidget*>(QStringLiteral("cardFooter")));
        QVERIFY(card->actionButtons().isEmpty());
        QVERIFY(!card->findChild<QLabel*>(QStringLiteral("statusChip")));
        QVERIFY(!card->findChild<QWidget*>(QStringLiteral("cardDivider")));
    }

    void hideVehicleInfoRedraws() {
        // The configuration is given the addresses of both flags. They are declared before the
        // card, so they are destroyed after it and the pointers stay valid for its whole life.
        platform::state::Rx<bool> hideVehicle(false);
        platform::state::Rx<bool> hideMeter(true);
        auto config = baseConfig(job(QStringLiteral("1")));
        config.hideVehicleInfo = &hideVehicle;
        config.hideMeterInfo = &hideMeter;
        config.getMeterReading = [](const Job&) { return text("12850"); };
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        QCOMPARE(labelText(card.get(), "cardSubtitle"), QStringLiteral("Splendor Plus · Hero"));
        hideVehicle.set(true);
        // Read right after the change, without settle: the subtitle is updated within set()
        // itself.
        QCOMPARE(labelText(card.get(), "cardSubtitle"), QStringLiteral("Hero"));
        hideVehicle.set(false);
        QCOMPARE(labelText(card.get(), "cardSubtitle"), QStringLiteral("Splendor Plus · Hero"));
        // The meter flag is read at build only.
        QVERIFY(!card->findChild<QWidget*>(QStringLiteral("meterReading")));
        hideMeter.set(false);
        QVERIFY(!card->findChild<QWidget*>(QStringLiteral("meterReading")));
        // The flag is already false here, so only building the card again brings the meter reading
        // in.
        card.reset(corvane::makeAllCustomCard(config));
        QVERIFY(card->findChild<QWidget*>(QStringLiteral("meterReading")));
    }

    // The content rows: owner with the employee chip of the list (given the selected employee),
    // the date row with the assignee pill when there is no chip, the category chip.
    void contentRows() {
        auto config = baseConfig(job(QStringLiteral("5")));
        config.getBillingDate = [](const Job&) { return text("12-06-2024"); };
        config.getAssignedEmployeeName = [](const Job&) { return text(" Vikram "); };
        config.getAssignedEmployeeId = [](const Job&) { return std::optional<qint64>(7); };
        config.getCategoryName = [](const Job&) { return text("Two wheeler"); };
        std::unique_ptr<AllCustomCard> card(corvane::makeAllCustomCard(config));
        QCOMPARE(labelText(card.get(), "ownerName"), QStringLiteral("Ravi Kumar"));
        // The pill shows the name as the getter returns it, with its outer spaces.
        QCOMPARE(labelText(card.get(), "assignedEmployee"), QStringLiteral(" Vikram "));
        // The row is looked up first because its text label has the general name "value", which
        // the category chip uses as well.
        QCOMPARE(card->findChild<QWidget*>(QStringLiteral("billingDateRow"))
                     ->findChild<QLabel*>(QStringLiteral("value"))
                     ->text(),
                 QStringLiteral("12-06-2024"));
        QCOMPARE(card->findChild<QWidget*>(QStringLiteral("categoryChip"))
                     ->findChild<QLabel*>(QStringLiteral("value"))
                     ->text(),
                 QStringLiteral("Two wheeler"));

        std::optional<corvane::EmployeeListData> selected;
        QString chipArgs;
        // The builder stores its arguments in locals captured by reference, so they can be checked
        // after the card is built. It has no use for the callback it is given.
        config.buildEmployeeDropdown =
            [&](QString id, std::optional<corvane::EmployeeListData> e,
                std::function<void(std::optional<corvane::EmployeeListData>)>, QString status) {
                selected = e;
                chipArgs = id + QLatin1Char('/') + status;
                return new QLabel(QStringLiteral("chip"));
            };
        card.reset(corvane::makeAllCustomCard(config));
        QCOMPARE(chipArgs, QStringLiteral("5/In Progress"));
        // Checked before the accesses below, as reading an empty optional through -> is undefined.
        QVERIFY(selected);
        QCOMPARE(selected->id, std::optional<qint64>(7));
        // The name given to the employee chip is trimmed, unlike the pill's text above, which kept
        // its spaces.
        QCOMPARE(selected->username, text("Vikram"));
        // With a chip from the list the card leaves out its own pill, so the employee is not shown
        // twice.
        QCOMPARE(labelText(card.get(), "assignedEmployee"), QStringLiteral("<none>"));
    }
};

VELKORA_TEST(AllCustomCardTest)
#include "tst_all_custom_card.moc"
