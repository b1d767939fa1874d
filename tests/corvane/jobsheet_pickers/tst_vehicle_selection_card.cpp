// The vehicle search card: when it searches, when it offers "Add New Vehicle" and with what,
// which answer opens the list when answers overtake each other, what a pick asks the host for,
// the clear button, the edit mode, and the texts of a result row.
#include "support/test_registry.h"

#include "corvane/jobsheet_pickers/card_host.h"

#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using corvane::VehicleSelectionCard;
using pickertest::car;
using pickertest::CardHost;
using pickertest::settle;
using pickertest::Vehicles;

namespace {

// Drives a VehicleSelectionCard with simulated typing and clicks, and checks what reaches a
// CardHost that stands in for the page around it. The host supplies prepared search and owner
// answers, holds the state the card writes to, and logs requests as strings such as "search:MH1"
// in `calls`. VehicleCard joins the two for most cases; those about leftover state and edit mode
// build the card directly. Answers have to be registered before the typing that asks for them.
// settle() has to run before checks on work the card puts off.
struct VehicleCard {
    // Declared before `card` so that it is destroyed after it; the card is built from
    // host.params() and must not outlive the host.
    CardHost host;
    std::unique_ptr<VehicleSelectionCard> card;

    explicit VehicleCard(bool editMode = false) {
        card = std::make_unique<VehicleSelectionCard>(host.params(editMode));
        card->resize(420, 400);
        card->show();
        settle();
        // The first frame's clean start told the host once; the cases start after it.
        QCOMPARE(host.calls, QStringList{QStringLiteral("clear")});
        host.calls.clear();
    }
    // Keys go to the editor one by one and settle() runs once at the end, so a text can start
    // several searches. Text is added to what the box already holds: type("MH") and then type("1")
    // leaves "MH1".
    void type(const QString& text) {
        QTest::keyClicks(card->searchField()->editor(), text);
        settle();
    }
    // Reads the numbers from the rows' accessible names, in the order of resultRows(), so
    // comparisons also check the order. The "Add New Vehicle" row is not among them.
    [[nodiscard]] QStringList shownNumbers() const {
        QStringList out;
        for (QWidget* row : card->resultRows())
            out << row->accessibleName();
        return out;
    }
    void clickRow(const QString& number) {
        for (QWidget* row : card->resultRows()) {
            if (row->accessibleName() == number) {
                // The cast is unchecked, so result rows must be QPushButtons. The loop is left
                // right after the click because a pick closes the list, and the row pointers must
                // not be used again.
                static_cast<QPushButton*>(row)->click();
                settle();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no row ") + number));
    }
    // What the host's list holds, as opposed to the rows on screen. A vehicle without a number
    // becomes an empty string, so the length still matches the list.
    [[nodiscard]] QStringList listNumbers() const {
        QStringList out;
        for (const auto& v : host.list.get())
            out << v.vehicleNumber.value_or(QString());
        return out;
    }
};

} // namespace

// Qt Test runs each private slot as a case and feeds it the rows of the slot with the same name
// plus `_data`. Cases build their own host, so no state passes from one to the next.
class VehicleSelectionCardTest : public QObject {
    Q_OBJECT

private slots:
    void searchesFromTheThirdCharacter() {
        VehicleCard c;
        // Both flags are raised first; otherwise the checks that typing lowers them would pass
        // without the card doing anything.
        c.host.showErrors.set(true);
        c.host.error.set(true);
        c.type(QStringLiteral("MH"));
        // Two characters must cause no host call at all, neither a search nor a clear.
        QCOMPARE(c.host.calls, QStringList());
        // Typing marks the field touched, lowers the error display and the error.
        QVERIFY(c.host.touched.get());
        QVERIFY(!c.host.showErrors.get());
        QVERIFY(!c.host.error.get());
        QCOMPARE(c.host.number.text(), QStringLiteral("MH"));
        c.type(QStringLiteral("1"));
        QCOMPARE(c.host.calls, QStringList{QStringLiteral("search:MH1")});
        QVERIFY(c.card->hasSearched.get());
        QVERIFY(!c.card->isSearching.get());
    }

    void addNewVehicleOfferedOnlyForAnEmptySuccess_data() {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<bool>("withVehicle");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<int>("rows");
        QTest::newRow("success, nothing found") << qint64(1) << false << true << 0;
        // Differs from the row above only in its status, so it shows that an empty list is not
        // enough: with status 0 the offer has to stay away.
        QTest::newRow("failure, nothing found") << qint64(0) << false << false << 0;
        QTest::newRow("success, one found") << qint64(1) << true << false << 1;
    }
    void addNewVehicleOfferedOnlyForAnEmptySuccess() {
        QFETCH(qint64, status);
        QFETCH(bool, withVehicle);
        QFETCH(bool, offered);
        QFETCH(int, rows);
        VehicleCard c;
        Vehicles found;
        if (withVehicle)
            found << car(1, QStringLiteral("MH12AB1234"));
        c.host.answers.insert(QStringLiteral("MH1"), {found, status});
        c.type(QStringLiteral("MH1"));
        QCOMPARE(c.card->addNewVehicleRow() != nullptr, offered);
        // The add row is not counted as a result, which is why the first data row expects an offer
        // together with 0 rows.
        QCOMPARE(c.card->resultRows().size(), rows);
    }

    void addNewVehiclePassesTheTypedNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("call");
        QTest::newRow("letters: upper-cased") << "mh12ab"
                                              << "add:MH12AB";
        QTest::newRow("digits only: no value") << "9876543"
                                               << "add:<none>";
    }
    void addNewVehiclePassesTheTypedNumber() {
        QFETCH(QString, typed);
        QFETCH(QString, call);
        VehicleCard c;
        c.type(typed);
        // No answer is registered for the typed text, yet the row is expected: the host's default
        // answer has to count as an empty success.
        QWidget* add = c.card->addNewVehicleRow();
        QVERIFY(add);
        // Starts from no selection, so the last check shows that asking for a new vehicle selects
        // nothing by itself.
        c.host.selected.set(std::nullopt);
        static_cast<QPushButton*>(add)->click();
        settle();
        // Only the last call is compared, because typing has already logged searches for the
        // prefixes from three characters on.
        QCOMPARE(c.host.calls.constLast(), call);
        QVERIFY(!c.host.selected.get());
    }

    void addVehicleValueOfTypedTexts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value");
        QTest::newRow("padded letters") << "  ka01 x "
                                        << "KA01 X";
        QTest::newRow("digits and spaces") << " 98765 43210 "
                                           << "<none>";
        QTest::newRow("empty") << ""
                               << "<none>";
    }
    void addVehicleValueOfTypedTexts() {
        QFETCH(QString, typed);
        QFETCH(QString, value);
        QCOMPARE(VehicleSelectionCard::addVehicleValue(typed).value_or(QStringLiteral("<none>")),
                 value);
    }

    void anOlderAnswerNeverClosesTheNewerList() {
        VehicleCard c;
        // Held searches stay unanswered until release() names their text, which lets the case
        // choose the order in which answers arrive.
        c.host.holdSearches = true;
        c.host.answers.insert(QStringLiteral("MH1"), {{car(1, QStringLiteral("MH1X"))}, 1});
        c.host.answers.insert(
            QStringLiteral("MH12"),
            {{car(2, QStringLiteral("MH12A")), car(3, QStringLiteral("MH12B"))}, 1});
        c.type(QStringLiteral("MH1"));
        c.type(QStringLiteral("2"));
        QCOMPARE(c.host.held.size(), 2);
        QVERIFY(c.card->isSearching.get());

        // The newer answer comes first and ends the searching state, although the one for "MH1" is
        // still outstanding.
        c.host.release(QStringLiteral("MH12"));
        QCOMPARE(c.shownNumbers(), (QStringList{"MH12A", "MH12B"}));
        QVERIFY(!c.card->isSearching.get());

        // The late answer carries one vehicle, MH1X. If the card took it, the two rows would be
        // replaced, so list and flags must stay exactly as they were.
        c.host.release(QStringLiteral("MH1"));
        QVERIFY(c.card->showResults.get());
        QVERIFY(c.card->hasSearched.get());
        QVERIFY(!c.card->isSearching.get());
        QCOMPARE(c.shownNumbers(), (QStringList{"MH12A", "MH12B"}));
    }

    void anOlderAnswerLeavesTheNewerSearchRunning() {
        VehicleCard c;
        c.host.holdSearches = true;
        c.host.answers.insert(QStringLiteral("MH1"), {{car(1, QStringLiteral("MH1X"))}, 1});
        // One call starts two searches: "M" and "MH" are too short, then "MH1" and "MH12" each ask
        // the host.
        c.type(QStringLiteral("MH12"));
        QCOMPARE(c.host.held.size(), 2);
        c.host.release(QStringLiteral("MH1"));
        // The opposite order of arrival: the outdated answer must neither end the searching state
        // nor show its vehicle while "MH12" is pending.
        QVERIFY(c.card->isSearching.get());
        QVERIFY(!c.card->hasSearched.get());
        QVERIFY(!c.card->showResults.get());
        c.host.release(QStringLiteral("MH12"));
        QVERIFY(!c.card->isSearching.get());
        QVERIFY(c.card->hasSearched.get());
    }

    void aPickListsTheOwnersVehiclesBeforeTheHostFills_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("ownerFails");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("no phone: the vehicle alone")
            << "" << false << QStringList{"search:GJ0", "selected:GJ01"} << QStringList{"GJ01"};
        // The phone is padded while the owner list is registered under the trimmed number, so GJ02
        // is listed only if the card trims before asking. The order of the calls also matters:
        // "owner" has to come before "selected".
        QTest::newRow("phone: the owner's vehicles, trimmed number first")
            << " 9876500001 " << false
            << QStringList{"search:GJ0", "owner:9876500001", "selected:GJ01"}
            << QStringList{"GJ01", "GJ02"};
        // The request is still logged, but it throws; the pick must go through regardless, with
        // the chosen vehicle alone in the list.
        QTest::newRow("owner list fails: the vehicle alone")
            << "9876500001" << true
            << QStringList{"search:GJ0", "owner:9876500001", "selected:GJ01"}
            << QStringList{"GJ01"};
    }
    void aPickListsTheOwnersVehiclesBeforeTheHostFills() {
        QFETCH(QString, phone);
        QFETCH(bool, ownerFails);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, listed);
        VehicleCard c;
        const auto picked = car(1, QStringLiteral("GJ01"), phone);
        // GJ09 is a second hit that no row expects afterwards, which proves that a pick replaces
        // the search results instead of keeping them.
        c.host.answers.insert(QStringLiteral("GJ0"), {{picked, car(9, QStringLiteral("GJ09"))}, 1});
        c.host.ownerVehicles.insert(QStringLiteral("9876500001"),
                                    {picked, car(2, QStringLiteral("GJ02"), phone)});
        c.host.ownerFetchThrows = ownerFails;
        c.type(QStringLiteral("GJ0"));
        c.clickRow(QStringLiteral("GJ01"));
        // Compares the whole log: the pick writes "GJ01" into the box, and that change of text
        // must not start another search.
        QCOMPARE(c.host.calls, calls);
        QCOMPARE(c.listNumbers(), listed);
        QCOMPARE(c.host.number.text(), QStringLiteral("GJ01"));
        QVERIFY(c.host.selected.get().has_value());
        QVERIFY(c.host.success.get());
        // A picked vehicle closes the list.
        QVERIFY(c.card->resultRows().isEmpty());
    }

    void theClearButtonEmptiesTheListAfterTheFrame() {
        VehicleCard c;
        c.host.answers.insert(QStringLiteral("MH1"), {{car(1, QStringLiteral("MH1X"))}, 1});
        c.type(QStringLiteral("MH1"));
        QCOMPARE(c.shownNumbers(), QStringList{"MH1X"});
        c.card->searchField()->clearButton()->click();
        // Checked before settle(): the text empties at once, while the list and the host's "clear"
        // wait. Calling settle() earlier would hide that order.
        QCOMPARE(c.host.list.size(), 1);
        QVERIFY(!c.host.calls.contains(QStringLiteral("clear")));
        QCOMPARE(c.host.number.text(), QString());
        settle();
        QVERIFY(c.host.list.isEmpty());
        QVERIFY(!c.host.selected.get());
        // Exactly one: the click and the emptied text it causes must not each tell the host.
        QCOMPARE(c.host.calls.count(QStringLiteral("clear")), 1);
        QVERIFY(c.card->resultRows().isEmpty());
    }

    void emptyingTheBoxClearsLikeTheButton() {
        VehicleCard c;
        c.host.answers.insert(QStringLiteral("MH1"), {{car(1, QStringLiteral("MH1X"))}, 1});
        c.type(QStringLiteral("MH1"));
        // Three steps, "MH", "M" and then empty. The single "clear" expected below shows that the
        // shorter texts on the way do not clear by themselves.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(c.card->searchField()->editor(), Qt::Key_Backspace);
        settle();
        QVERIFY(c.host.list.isEmpty());
        QCOMPARE(c.host.calls.count(QStringLiteral("clear")), 1);
        QVERIFY(!c.card->hasSearched.get());
    }

    void aNewJobSheetStartsFromACleanSearch() {
        // Built without VehicleCard, since the host must hold leftovers before the card exists and
        // the starting "clear" must stay in the log.
        CardHost host;
        host.number.setText(QStringLiteral("KEPT"));
        host.touched.set(true);
        host.list.assignAll({car(1, QStringLiteral("OLD"))});
        host.selected.set(car(1, QStringLiteral("OLD")));
        VehicleSelectionCard card(host.params());
        settle();
        QVERIFY(host.list.isEmpty());
        QVERIFY(!host.selected.get());
        QCOMPARE(host.calls.count(QStringLiteral("clear")), 1);
        // The text and the flags are the host's and stay.
        QCOMPARE(host.number.text(), QStringLiteral("KEPT"));
        QVERIFY(host.touched.get());
    }

    void editModeDrawsNothingAndTouchesNothing() {
        CardHost host;
        host.list.assignAll({car(1, QStringLiteral("OLD"))});
        host.selected.set(car(1, QStringLiteral("OLD")));
        VehicleSelectionCard card(host.params(true));
        settle();
        // There is no search field in edit mode, so VehicleCard::type() cannot be used on such a
        // card.
        QVERIFY(!card.searchField());
        QCOMPARE(card.height(), 0);
        QCOMPARE(host.list.size(), 1);
        // Edit mode counts as already searched from the start, though the host was never asked.
        QVERIFY(card.hasSearched.get());
        QVERIFY(host.calls.isEmpty());
    }

    // The first seven columns fill the vehicle, the last three are the expected texts. An empty
    // input means the field is not set at all.
    void rowTexts_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("ownerLine");
        QTest::newRow("all parts") << "MH12AB1234"
                                   << "Maruti"
                                   << "Swift"
                                   << "VXI"
                                   << "Asha"
                                   << "+971"
                                   << "501234567"
                                   << "MH12AB1234"
                                   << "Maruti Swift VXI"
                                   << "Asha · +971 501234567";
        // A missing number reads "Unknown" and a missing country code falls back to +91. Missing
        // brand and variant leave no stray spaces around "Swift".
        QTest::newRow("no number, no code") << ""
                                            << ""
                                            << "Swift"
                                            << ""
                                            << "Asha"
                                            << ""
                                            << "9876543210"
                                            << "Unknown"
                                            << "Swift"
                                            << "Asha · +91 9876543210";
        // Without an owner name the separator goes too, leaving just the phone.
        QTest::newRow("phone only") << "KA01"
                                    << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "+91"
                                    << "9876543210"
                                    << "KA01"
                                    << ""
                                    << "+91 9876543210";
        // Without a phone no code is shown either, so the +91 fallback applies only when there is
        // a number to put it before.
        QTest::newRow("name only") << "KA01"
                                   << "Honda"
                                   << ""
                                   << "City"
                                   << "Ravi"
                                   << ""
                                   << ""
                                   << "KA01"
                                   << "Honda City"
                                   << "Ravi";
    }
    void rowTexts() {
        QFETCH(QString, number);
        QFETCH(QString, brand);
        QFETCH(QString, name);
        QFETCH(QString, variant);
        QFETCH(QString, owner);
        QFETCH(QString, code);
        QFETCH(QString, phone);
        QFETCH(QString, first);
        QFETCH(QString, description);
        QFETCH(QString, ownerLine);
        corvane::GarageVehicleListData v;
        // Leaves the optional unset for an empty text, so the rows exercise absent fields and not
        // fields holding "".
        const auto set = [](std::optional<QString>& field, const QString& text) {
            if (!text.isEmpty())
                field = text;
        };
        set(v.vehicleNumber, number);
        set(v.companyBrand, brand);
        set(v.vehicleName, name);
        set(v.vehicleModel, variant);
        set(v.username, owner);
        set(v.countryCode, code);
        set(v.phoneno, phone);
        QCOMPARE(VehicleSelectionCard::numberText(v), first);
        QCOMPARE(VehicleSelectionCard::descriptionText(v), description);
        QCOMPARE(VehicleSelectionCard::ownerText(v), ownerLine);
    }

    void theBoxTurnsRedOnTheErrorFlag() {
        VehicleCard c;
        QVERIFY(!c.card->searchField()->hasError());
        // No settle() follows, so the box has to react to the host's flag immediately. The
        // placeholder must still be the hint while the error shows.
        c.host.error.set(true);
        QVERIFY(c.card->searchField()->hasError());
        QCOMPARE(c.card->searchField()->editor()->placeholderText(), VehicleSelectionCard::kHint);
    }
};

// Q_OBJECT in a .cpp file needs the .moc include below, named after this file; without it the
// class's meta-object code is not built in and linking fails.
VELKORA_TEST(VehicleSelectionCardTest)
#include "tst_vehicle_selection_card.moc"
