// The services-and-parts card on a real job sheet controller and the API double: what it draws
// for each state, the add action by mouse and keyboard, the work tick of an employee and the
// item employees an owner assigns (a refused assignment puts the statuses back).
#include "support/test_registry.h"

#include "corvane/jobsheet/jobsheet_fixture.h"
#include "corvane/widget_chips/chip_test_window.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/widget/bottomsheets/services/generic/generic_service_selection_screen.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"
#include "corvane/widget/chips/employee_assign_chip.h"
#include "corvane/widget/chips/employee_assign_dialog.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_services_card_source.h"
#include "platform/json/text_forms.h"
#include "platform/ui/toast_bar.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using corvane::ServicesPartsCard;
using corvane::ServicesPartsCardOptions;

namespace {

// The names of the two requests the card sends: tests queue answers under them, read the last body
// sent and count the calls. kChange goes with an owner's assignment, kCheck with an employee's
// tick.
const QString kChange = QStringLiteral("garage_shop_jobsheet_service_part_assign_employee_change");
const QString kCheck = QStringLiteral("garage_shop_jobsheet_check_work");

// processEvents() called outside a running event loop leaves deferred deletions waiting, so they
// are sent explicitly. Without that, rows the card has replaced could still turn up in
// findChild(). Several rounds are run because a deletion or a rebuild can queue more work.
void settle() {
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

corvane::EmployeeListData employee(qint64 id) {
    corvane::EmployeeListData one;
    one.id = id;
    one.username = QStringLiteral("Employee %1").arg(id);
    return one;
}

corvane::ComplainListComplaints complaint(qint64 id) {
    corvane::ComplainListComplaints c;
    c.id = id;
    c.name = QStringLiteral("Complaint %1").arg(id);
    return c;
}

// With amc false the AMC field is left as the type sets it, and no "0" is written. The name and
// the id belong together: service(5) is "Service 5" and its row is found under "service_5".
corvane::ServiceListVehicleService service(qint64 id, double price = 100, bool amc = false) {
    corvane::ServiceListVehicleService s;
    s.id = id;
    s.name = QStringLiteral("Service %1").arg(id);
    s.price = price;
    if (amc)
        s.isAmcService = QStringLiteral("1");
    return s;
}

corvane::VehicleProductListVehicleProducts part(qint64 id, double price = 50) {
    corvane::VehicleProductListVehicleProducts p;
    p.id = id;
    p.name = QStringLiteral("Part %1").arg(id);
    p.price = price;
    return p;
}

QString textAt(const boost::json::value& body, const char* key) {
    const auto* value = body.as_object().if_contains(key);
    return value ? platform::json::anyAsText(*value) : QStringLiteral("<none>");
}

// Whole amounts without decimals, others as written (the job card form's rule in short).
QString plainAmount(double amount) {
    // The 'g' format drops trailing zeros: 300.0 gives "300" and 250.5 gives "250.5". It keeps 12
    // significant digits and turns to exponent form from 1e12 up, far above the amounts used here.
    return QString::number(amount, 'g', 12);
}

// Joins a job sheet fixture, a window and at most one card. A test sets the controller and the
// picks first and then calls open(); the lookups below dereference card, so they need that call to
// have been made.
struct Env : jobsheettest::Fixture {
    chiptest::ChipWindow window;
    // Hides the fixture's member of the same name. This one is a plain pointer to the controller
    // make() returned, so code that needs the fixture's own member has to write Fixture::c.
    corvane::GenericJobsheetController* c = nullptr;
    // A guarded pointer, because the card is handed to the window: if it is destroyed there, this
    // turns null and the delete in the destructor does nothing.
    QPointer<ServicesPartsCard> card;
    int addCalls = 0;

    // An empty userId writes no preference at all. Tests use that for a user without an id, or to
    // store the id themselves in another form.
    explicit Env(const QString& login = QStringLiteral("garage"), const QString& userId = {}) {
        c = &make(login);
        if (!userId.isEmpty())
            env.fakes.preferences->setString(corvane::Constants::kUserId, userId);
        settle();
    }
    // This body runs before the members and the base are destroyed, so the card goes while its
    // window and controller still exist. The events that follow clear deferred deletions at a time
    // when that is still true.
    ~Env() {
        delete card.data();
        settle();
    }

    // The job sheet source is replaced whatever the caller passed, so each card reads this
    // fixture's controller. The amount format is filled in only when the caller left it empty.
    ServicesPartsCard& open(ServicesPartsCardOptions o = {}) {
        o.jobsheet = std::make_shared<corvane::JobsheetServicesCardSource>(Fixture::c);
        if (!o.formatAmount)
            o.formatAmount = plainAmount;
        card = window.place(new ServicesPartsCard(std::move(o)));
        settle();
        return *card;
    }
    // A saved job sheet "7" with these assigned employees.
    void saved(const QList<qint64>& employees = {}) {
        // Employees are added to those already on the job sheet, not put in their place. The "7"
        // set here is the jobsheet_id the request tests expect in the body.
        c->selectedJobsheetId.set(QStringLiteral("7"));
        for (const qint64 id : employees)
            c->selectedEmployees.add(employee(id));
        settle();
    }

    // Hidden rows are still children of the card, so they are filtered out. The order of
    // findChildren() follows the widget tree and need not be the order on screen, hence the sort
    // by the position each row carries.
    [[nodiscard]] QList<QWidget*> rows() const {
        QList<QWidget*> out;
        for (QWidget* w : card->findChildren<QWidget*>(QStringLiteral("servicesPartsRow")))
            if (w->isVisible())
                out.append(w);
        std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) {
            return a->property("position").toInt() < b->property("position").toInt();
        });
        return out;
    }
    // Keys are the kind and the id, as in "service_5" or "part_6". Since only visible rows are
    // searched, a hidden row gives null, and tick(), link() and chip() pass that null on as "not
    // there".
    [[nodiscard]] QWidget* row(const QString& key) const {
        for (QWidget* w : rows())
            if (w->property("itemKey").toString() == key)
                return w;
        return nullptr;
    }
    [[nodiscard]] static QString text(QWidget* row, const char* name) {
        auto* l = row ? row->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
        return l ? l->text() : QStringLiteral("<none>");
    }
    [[nodiscard]] QCheckBox* tick(const QString& key) const {
        QWidget* r = row(key);
        return r ? r->findChild<QCheckBox*>(QStringLiteral("workTick")) : nullptr;
    }
    [[nodiscard]] QPushButton* link(const QString& key) const {
        QWidget* r = row(key);
        return r ? r->findChild<QPushButton*>(QStringLiteral("assignLinkButton")) : nullptr;
    }
    [[nodiscard]] corvane::EmployeeAssignChip* chip(const QString& key) const {
        QWidget* r = row(key);
        return r ? r->findChild<corvane::EmployeeAssignChip*>(QStringLiteral("assignChip"))
                 : nullptr;
    }
    // The add action shown now: the band's button or the empty box's button.
    [[nodiscard]] QPushButton* addButton() const {
        // The band's button is tried first and has to be visible to count. Null means that no add
        // action is offered, as on a read-only card.
        for (const char* name : {"servicesPartsAddBandButton", "servicesPartsAddButton"}) {
            auto* b = card->findChild<QPushButton*>(QString::fromLatin1(name));
            if (b && b->isVisible())
                return b;
        }
        return nullptr;
    }
    // With no toast up this is an empty string, so a test can expect silence by comparing with
    // QString().
    [[nodiscard]] QString toast() const {
        const auto* bar = window.overlays->toast();
        return bar ? bar->text() : QString();
    }
    // Events are run after the click, so a rebuild it causes is finished on return. Pointers to
    // rows or buttons fetched earlier may then be stale and are best looked up again.
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        settle();
    }
};

} // namespace

class ServicesPartsCardTest : public QObject {
    Q_OBJECT

private slots:
    // The lock is static and shared by the tests. It is reset on both sides, so one that fails
    // with a dialog open does not block the next.
    void init() { corvane::AppDialogHelper::resetLock(); }
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // What is drawn for read-only and editable cards, with and without picks.
    void states_data() {
        // The drawn column holds the object name of the card's content, with "" for a card that
        // draws nothing. The add action is missing exactly in the two read-only rows.
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<bool>("addAction");
        QTest::newRow("read-only, empty: nothing") << true << false << "" << false;
        QTest::newRow("read-only with items: no add band")
            << true << true << "servicesPartsCardFrame" << false;
        QTest::newRow("empty: dashed box with its button")
            << false << false << "servicesPartsEmptyBox" << true;
        QTest::newRow("items: card with the add band")
            << false << true << "servicesPartsCardFrame" << true;
    }
    void states() {
        QFETCH(bool, readOnly);
        QFETCH(bool, picked);
        QFETCH(QString, drawn);
        QFETCH(bool, addAction);
        Env f;
        if (picked)
            f.selection().selectedServices.add(service(1));
        ServicesPartsCardOptions o;
        o.readOnly = readOnly;
        ServicesPartsCard& card = f.open(o);
        // Null content is turned into an empty string, so one comparison covers both "nothing
        // drawn" and "this box drawn".
        QCOMPARE(card.content() ? card.content()->objectName() : QString(), drawn);
        QCOMPARE(f.addButton() != nullptr, addAction);
        if (drawn == QLatin1String("servicesPartsEmptyBox")) {
            QVERIFY(card.findChild<QLabel*>(QStringLiteral("emptyTitle")));
            QCOMPARE(card.findChild<QLabel*>(QStringLiteral("emptyTitle"))->text(),
                     QStringLiteral("No services or parts added yet"));
        }
    }

    // The job sheet's services error: a red dashed box while empty, white once one is picked;
    // red solid border when the picks are there but still flagged.
    void errorLook() {
        Env f;
        // The flag is set before the card is built, so the first look has to come from the current
        // value and not from a change signal.
        f.c->servicesError.set(true);
        ServicesPartsCard& card = f.open();
        QWidget* box = card.content();
        QCOMPARE(box->objectName(), QStringLiteral("servicesPartsEmptyBox"));
        QVERIFY(box->property("dashed").toBool());
        QCOMPARE(box->property("borderColor").value<QColor>(), QColor(0xEF, 0x44, 0x44));
        QCOMPARE(box->property("fillColor").value<QColor>(), QColor(0xFE, 0xF2, 0xF2));

        f.selection().selectedServices.add(service(1));
        settle();
        // The content is fetched again after each change, because going from the empty box to the
        // card frame can replace the widget and leave box pointing at a deleted one. The pick
        // alone does not clear the red border, as the flag is still set.
        QVERIFY(card.content()->property("errorLook").toBool());
        QCOMPARE(card.content()->property("borderColor").value<QColor>(), QColor(0xEF, 0x44, 0x44));

        // Picking clears the flag in the form; the card follows the flag.
        f.c->servicesError.set(false);
        settle();
        QWidget* frame = card.content();
        QCOMPARE(frame->objectName(), QStringLiteral("servicesPartsCardFrame"));
        QVERIFY(!frame->property("errorLook").toBool());
        QCOMPARE(frame->property("fillColor").value<QColor>(), QColor(Qt::white));

        // Being empty is no error in itself: with the flag off the box returns with the border
        // C4B5FD, not with the red EF4444 it had at the start.
        f.selection().selectedServices.clear();
        settle();
        QCOMPARE(card.content()->property("borderColor").value<QColor>(), QColor(0xC4, 0xB5, 0xFD));
    }

    // Both lists are in the order complaints, services, parts: shown says which kinds the card
    // offers, picks how many of each are selected. The numbers do not reach the text, so two
    // services still read "Services".
    void buttonTexts_data() {
        QTest::addColumn<QList<bool>>("shown");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QString>("expected");
        const QList<bool> all{true, true, true};
        QTest::newRow("all kinds, nothing picked")
            << all << QList<int>{0, 0, 0} << "Add Complaints & Services & Spare Parts";
        QTest::newRow("services only")
            << QList<bool>{false, true, false} << QList<int>{0, 0, 0} << "Add Services";
        QTest::newRow("no kind shown")
            << QList<bool>{false, false, false} << QList<int>{0, 0, 0} << "Add Items";
        QTest::newRow("a complaint and a part picked")
            << all << QList<int>{1, 0, 1} << "Complaints, Parts Added";
        QTest::newRow("every kind picked")
            << all << QList<int>{1, 2, 1} << "Complaints, Services, Parts Added";
        // Three parts are picked but their kind is hidden, so only the one service counts and the
        // text is "Services Added".
        QTest::newRow("picked parts of a hidden kind do not count")
            << QList<bool>{true, true, false} << QList<int>{0, 1, 3} << "Services Added";
        // A service and a part are picked, yet both kinds are hidden. Nothing visible is picked,
        // so the text falls back to the invitation for the one kind shown.
        QTest::newRow("only hidden kinds picked: the empty texts")
            << QList<bool>{true, false, false} << QList<int>{0, 1, 1} << "Add Complaints";
    }
    void buttonTexts() {
        QFETCH(QList<bool>, shown);
        QFETCH(QList<int>, picks);
        QFETCH(QString, expected);
        Env f;
        for (int i = 0; i < picks[0]; ++i)
            f.selection().selectedComplaints.add(complaint(i + 1));
        for (int i = 0; i < picks[1]; ++i)
            f.selection().selectedServices.add(service(i + 1));
        for (int i = 0; i < picks[2]; ++i)
            f.selection().selectedVehicleProducts.add(part(i + 1));
        ServicesPartsCardOptions o;
        o.showComplaints = shown[0];
        o.showServices = shown[1];
        o.showSpareParts = shown[2];
        ServicesPartsCard& card = f.open(o);
        QCOMPARE(card.getButtonText(), expected);
        QVERIFY(f.addButton());
        // The accessible name carries the plain text with a single "&", since it is read out and
        // not parsed for shortcuts. The doubling belongs to the drawn text alone.
        QCOMPARE(f.addButton()->accessibleName(), expected);
        // "&" is shown, not taken as a shortcut mark.
        QCOMPARE(f.addButton()->text(),
                 QString(expected).replace(QLatin1Char('&'), QStringLiteral("&&")));
    }

    // Rows in kind order with positions counted over every kind, hidden ones included.
    void rowOrderAndPositions() {
        Env f;
        f.selection().selectedComplaints.addAll({complaint(1), complaint(2)});
        f.selection().selectedServices.add(service(5));
        f.selection().selectedVehicleProducts.addAll({part(8), part(9)});
        ServicesPartsCardOptions o;
        // Hiding services removes the row but not its place in the count. The complaints stand at
        // 0 and 1, service 5 would be 2, so the parts come at 3 and 4.
        o.showServices = false;
        f.open(o);
        QStringList seen;
        for (QWidget* r : f.rows()) {
            // The dot's colour follows the position in the full count and not the order on screen:
            // part 8 is the third row drawn but has position 3, so it is odd and marked "g".
            auto* dot = r->findChild<QWidget*>(QStringLiteral("statusDot"));
            seen << QStringLiteral("%1@%2%3")
                        .arg(r->property("itemKey").toString())
                        .arg(r->property("position").toInt())
                        .arg(dot->property("even").toBool() ? QStringLiteral("b")
                                                            : QStringLiteral("g"));
        }
        QCOMPARE(seen, (QStringList{"complaint_1@0b", "complaint_2@1g", "part_8@3g", "part_9@4b"}));
        QCOMPARE(Env::text(f.row(QStringLiteral("complaint_1")), "itemSubtitle"),
                 QStringLiteral("Complaint"));
        // A complaint has no price, so its row has no price label at all, not an empty one.
        QCOMPARE(Env::text(f.row(QStringLiteral("complaint_1")), "itemPrice"),
                 QStringLiteral("<none>"));
    }

    void scrollFromTenRows_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("nine rows stand in a column") << 9 << false;
        QTest::newRow("ten rows scroll") << 10 << true;
    }
    void scrollFromTenRows() {
        QFETCH(int, count);
        QFETCH(bool, scrolls);
        Env f;
        for (int i = 0; i < count; ++i)
            f.selection().selectedComplaints.add(complaint(i + 1));
        ServicesPartsCard& card = f.open();
        auto* list = card.findChild<corvane::PagedListView*>(QStringLiteral("servicesPartsScroll"));
        // The scrolling list exists from ten rows on. With nine the lookup gives null and the
        // checks inside the block below are skipped.
        QCOMPARE(list != nullptr, scrolls);
        QCOMPARE(f.rows().size(), count);
        if (list) {
            QCOMPARE(list->maximumHeight(), 280);
            QVERIFY(list->height() <= 280);
            QCOMPARE(list->scrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            // A maximum above zero means the rows are taller than the view, so there is something
            // to scroll. The bar is set to show always, so its presence alone would not prove
            // that.
            QVERIFY(list->verticalScrollBar()->maximum() > 0);
        }
    }

    // Prices, quantities and amounts of service and part rows.
    void prices_data() {
        // Three values are markers: an empty typedPrice means no price field is made, a negative
        // quantity means the part's quantity field is removed, and the 0.0 of the service rows is
        // not used.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("listPrice");
        QTest::addColumn<bool>("amc");
        QTest::addColumn<QString>("typedPrice");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("price");
        QTest::newRow("AMC-covered service at a list price")
            << "service" << 500.0 << true << "" << 0.0 << "Service · Qty: 1"
            << "₹0 (AMC)";
        // The service is not AMC-covered and has a list price of 500, yet a typed 0 shows the same
        // "₹0 (AMC)" as a covered one.
        QTest::newRow("typed price 0 reads as AMC")
            << "service" << 500.0 << false << "0" << 0.0 << "Service · Qty: 1"
            << "₹0 (AMC)";
        // The spaces around " 300 " are trimmed before reading, and the typed price replaces the
        // list price of 100.
        QTest::newRow("typed price wins over the list price")
            << "service" << 100.0 << false << " 300 " << 0.0 << "Service · Qty: 1"
            << "₹300";
        QTest::newRow("list price without a field")
            << "service" << 250.5 << false << "" << 0.0 << "Service · Qty: 1"
            << "₹250.5";
        // Unreadable text counts as 0 and does not fall back to the list price of 100. It also
        // gets no "(AMC)", so it stays apart from a typed 0.
        QTest::newRow("unreadable typed price shows 0")
            << "service" << 100.0 << false << "abc" << 0.0 << "Service · Qty: 1"
            << "₹0";
        QTest::newRow("part 2 at 150")
            << "part" << 150.0 << false << "" << 2.0 << "Part · Qty: 2 × ₹150"
            << "₹300";
        // The typed 10 replaces the list price of 99 in the subtitle and in the amount: 2.5 × 10 =
        // 25. Quantities may be fractions.
        QTest::newRow("two and a half parts at a typed 10")
            << "part" << 99.0 << false << "10" << 2.5 << "Part · Qty: 2.5 × ₹10"
            << "₹25";
        QTest::newRow("part without a quantity counts one")
            << "part" << 40.0 << false << "" << -1.0 << "Part · Qty: 1 × ₹40"
            << "₹40";
    }
    void prices() {
        QFETCH(QString, kind);
        QFETCH(double, listPrice);
        QFETCH(bool, amc);
        QFETCH(QString, typedPrice);
        QFETCH(double, quantity);
        QFETCH(QString, subtitle);
        QFETCH(QString, price);
        Env f;
        auto& s = f.selection();
        QString key;
        if (kind == QLatin1String("service")) {
            s.selectedServices.add(service(4, listPrice, amc));
            if (!typedPrice.isEmpty())
                s.getPriceController(4, typedPrice);
            key = QStringLiteral("service_4");
        } else {
            s.selectedVehicleProducts.add(part(6, listPrice));
            if (!typedPrice.isEmpty())
                s.getvehicleproductsPriceController(6, typedPrice);
            // Zero would be a real quantity, so the test for "none given" is a negative number. In
            // that case the field is removed, and the row has to count one part by itself.
            if (quantity >= 0)
                s.getVehicleProductQuantityController(6)->set(quantity);
            else
                s.vehicleProductQuantityControllers.remove(6);
            key = QStringLiteral("part_6");
        }
        // Prices and quantities are in place before the card opens, so the rows show them from the
        // first build.
        settle();
        f.open();
        QCOMPARE(Env::text(f.row(key), "itemSubtitle"), subtitle);
        QCOMPARE(Env::text(f.row(key), "itemPrice"), price);
        auto* priceLabel = f.row(key)->findChild<QLabel*>(QStringLiteral("itemPrice"));
        // The label's amc property has to agree with its text, for covered services and for a
        // typed 0 alike.
        QCOMPARE(priceLabel->property("amc").toBool(), price.contains(QStringLiteral("AMC")));
    }

    void commissionLabels_data() {
        // Text that reads as a number goes through the amount format and gets the currency sign: "
        // 150 " becomes "Commission: ₹150". Other text is trimmed and kept as written, so " 10% "
        // becomes "Commission: 10%". Absent and blank texts give no label.
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<std::optional<QString>>("label");
        QTest::newRow("none") << std::optional<QString>() << std::optional<QString>();
        QTest::newRow("blank") << std::optional<QString>(QStringLiteral("  "))
                               << std::optional<QString>();
        QTest::newRow("number") << std::optional<QString>(QStringLiteral(" 150 "))
                                << std::optional<QString>(QStringLiteral("Commission: ₹150"));
        QTest::newRow("decimal") << std::optional<QString>(QStringLiteral("12.5"))
                                 << std::optional<QString>(QStringLiteral("Commission: ₹12.5"));
        QTest::newRow("words") << std::optional<QString>(QStringLiteral(" 10% "))
                               << std::optional<QString>(QStringLiteral("Commission: 10%"));
    }
    void commissionLabels() {
        QFETCH(std::optional<QString>, text);
        QFETCH(std::optional<QString>, label);
        QCOMPARE(ServicesPartsCard::formatCommissionLabel(text, plainAmount), label);
        // Under the rows of a card given commission readers.
        Env f;
        f.selection().selectedServices.add(service(2));
        f.selection().selectedVehicleProducts.add(part(3));
        ServicesPartsCardOptions o;
        // Each reader answers for one id, 2 for the service and 3 for the part. A card that asked
        // the wrong reader, or asked with the wrong id, would show no label and fail the rows that
        // expect one.
        o.serviceCommissionText = [text](qint64 id) {
            return id == 2 ? text : std::optional<QString>();
        };
        o.productCommissionText = [text](qint64 id) {
            return id == 3 ? text : std::optional<QString>();
        };
        f.open(o);
        for (const char* key : {"service_2", "part_3"})
            QCOMPARE(Env::text(f.row(QString::fromLatin1(key)), "itemCommission"),
                     label.value_or(QStringLiteral("<none>")));
    }

    // Who sees the tick and the "Assign Employee" link.
    void tickAndLinkVisibility_data() {
        // The tick needs a saved job sheet, an employee login, a user id and no lock from the
        // server. The link needs a saved job sheet, a login that is no employee, and at least one
        // assigned employee with an id other than 0. The rows change these conditions to show what
        // each one does.
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<bool>("savedSheet");
        QTest::addColumn<QList<qint64>>("employees");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<bool>("tickDisabled");
        QTest::addColumn<QString>("tick"); // "none", "on", "greyed"
        QTest::addColumn<bool>("link");
        const QList<qint64> staff{3, 5};
        QTest::newRow("owner, no job sheet id")
            << "garage"
            << "1" << false << staff << false << false << "none" << false;
        QTest::newRow("employee, no job sheet id")
            << "garage_employee"
            << "42" << false << staff << false << false << "none" << false;
        QTest::newRow("owner on a saved job sheet")
            << "garage"
            << "1" << true << staff << false << false << "none" << true;
        QTest::newRow("owner without employees of an id")
            << "shop"
            << "1" << true << QList<qint64>{0} << false << false << "none" << false;
        QTest::newRow("employee on a saved job sheet")
            << "garage_employee"
            << "42" << true << staff << false << false << "on" << false;
        QTest::newRow("shop employee") << "shop_employee"
                                       << "42" << true << staff << false << false << "on" << false;
        QTest::newRow("employee without a user id")
            << "garage_employee"
            << "" << true << staff << false << false << "none" << false;
        QTest::newRow("employee, delivered: greyed")
            << "garage_employee"
            << "42" << true << staff << true << false << "greyed" << false;
        QTest::newRow("employee, tick locked by the server: absent")
            << "garage_employee"
            << "42" << true << staff << false << true << "none" << false;
        // The login type is compared with its letter case, so "Garage_Employee" is treated as an
        // owner: no tick, but the link is shown.
        QTest::newRow("login type in other letters is no employee")
            << "Garage_Employee"
            << "42" << true << staff << false << false << "none" << true;
    }
    void tickAndLinkVisibility() {
        QFETCH(QString, login);
        QFETCH(QString, userId);
        QFETCH(bool, savedSheet);
        QFETCH(QList<qint64>, employees);
        QFETCH(bool, delivered);
        QFETCH(bool, tickDisabled);
        QFETCH(QString, tick);
        QFETCH(bool, link);
        Env f(login, userId);
        f.selection().selectedServices.add(service(5));
        f.selection().selectedVehicleProducts.add(part(6));
        // Without a saved sheet the employees are still added, so the missing job sheet id is what
        // hides the link and not an empty staff list.
        if (savedSheet)
            f.saved(employees);
        else
            for (const qint64 id : employees)
                f.c->selectedEmployees.add(employee(id));
        if (tickDisabled) {
            // The lock is kept per employee and item: user 42 for service 5 here, and for part 6
            // in the map below. A locked tick is left out, whereas a delivered job sheet keeps it
            // and greys it.
            f.c->employeeServiceCheckDisabled[42][5] = true;
            f.c->employeeProductCheckDisabled[42][6] = true;
        }
        if (delivered)
            f.c->jobStatus.set(QStringLiteral("delivered"));
        f.open();
        for (const char* key : {"service_5", "part_6"}) {
            const QString k = QString::fromLatin1(key);
            QCheckBox* box = f.tick(k);
            // Folds three outcomes into one word: no tick, a working one and a disabled one. The
            // expected value then tells absent from greyed.
            QCOMPARE(box ? (box->isEnabled() ? QStringLiteral("on") : QStringLiteral("greyed"))
                         : QStringLiteral("none"),
                     tick);
            QCOMPARE(f.link(k) != nullptr, link);
        }
        // Complaints carry neither.
        QVERIFY(!f.card->findChild<QCheckBox*>(QStringLiteral("workTick")) || tick != "none");
    }

    // The role is read after the first frame: until then the user counts as an owner.
    void roleArrivesAfterTheFirstFrame() {
        Env f(QStringLiteral("garage_employee"), QStringLiteral("42"));
        f.selection().selectedServices.add(service(5));
        f.saved({3});
        ServicesPartsCardOptions o;
        // Env::open() is not used, because two cards are built from the same options here: one
        // placed in the window and one left without it.
        o.jobsheet = std::make_shared<corvane::JobsheetServicesCardSource>(f.Fixture::c);
        auto* card = f.window.place(new ServicesPartsCard(o));
        f.card = card;
        // ChipWindow::place has let the queued read run; a fresh card has not.
        auto fresh = std::make_unique<ServicesPartsCard>(o);
        // An unset role is not the same as "not an employee", though the card draws the owner's
        // link meanwhile. The check has to come before any events run, or the queued read would
        // have settled it.
        QVERIFY(!fresh->isEmployee().has_value());
        QVERIFY(fresh->findChild<QPushButton*>(QStringLiteral("assignLinkButton")));
        // Runs the queued read. The role becomes true, the stored text "42" becomes the number 42,
        // and the owner's link is gone without the card being built again by the test.
        settle();
        QCOMPARE(fresh->isEmployee(), std::optional<bool>(true));
        QCOMPARE(fresh->currentEmployeeId(), std::optional<qint64>(42));
        QVERIFY(!fresh->findChild<QPushButton*>(QStringLiteral("assignLinkButton")));
        QVERIFY(f.tick(QStringLiteral("service_5")));
    }

    // An employee ticks a service or a part; the answer decides what stays.
    void employeeTick_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("userIdKind"); // "text" or "number"
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("stays");
        QTest::newRow("service, accepted") << "service_5"
                                           << "text" << QByteArray(R"({"status":1})") << true;
        QTest::newRow("part, accepted, id stored as a number")
            << "part_6"
            << "number" << QByteArray(R"({"success":1})") << true;
        QTest::newRow("service, refused")
            << "service_5"
            << "text" << QByteArray(R"({"status":0,"message":"Locked"})") << false;
    }
    void employeeTick() {
        QFETCH(QString, key);
        QFETCH(QString, userIdKind);
        QFETCH(QByteArray, answer);
        QFETCH(bool, stays);
        Env f(QStringLiteral("garage_employee"));
        // The Env above was made without a user id, so the preference can be written here in
        // either form. The card has to read 42 from a number as well as from text.
        if (userIdKind == QLatin1String("number"))
            f.env.fakes.preferences->setValue(corvane::Constants::kUserId, qint64(42));
        else
            f.env.fakes.preferences->setString(corvane::Constants::kUserId, QStringLiteral("42"));
        f.selection().selectedServices.add(service(5));
        f.selection().selectedVehicleProducts.add(part(6));
        f.saved({42});
        // The answer is held back until releaseHeld(). That gives the test a moment after the
        // request has gone out and before its result is known.
        f.queueHeld(kCheck, answer);
        f.open();
        QCheckBox* box = f.tick(key);
        QVERIFY(box);
        QVERIFY(!box->isChecked());
        f.click(box);
        // Waits until the request has reached the server double, so the body read below is the one
        // this click sent.
        QVERIFY(f.env.server.waitForHeld(1));
        const bool isService = key.startsWith(QLatin1String("service"));
        // The tick shows at once.
        QCOMPARE(f.card->checkStatus(42, isService, isService ? 5 : 6), 1);
        const auto body = f.last(kCheck).json();
        QCOMPARE(textAt(body, "employee_id"), QStringLiteral("42"));
        QCOMPARE(textAt(body, "jobsheet_id"), QStringLiteral("7"));
        QCOMPARE(textAt(body, "is_check"), QStringLiteral("1"));
        QCOMPARE(textAt(body, "service_id"), isService ? QStringLiteral("5") : "<none>");
        QCOMPARE(textAt(body, "product_id"), isService ? "<none>" : QStringLiteral("6"));
        f.env.server.releaseHeld();
        // The status was already 1 before the answer, so an accepted tick just stays. A refused
        // one goes from 1 back to 0, and that takes a moment, hence the repeated check.
        QTRY_COMPARE(f.card->checkStatus(42, isService, isService ? 5 : 6), stays ? 1 : 0);
        settle();
        QCOMPARE(f.tick(key)->isChecked(), stays);
        // An accepted tick is silent. A refused one shows the card's own text, not the "Locked"
        // sent by the server.
        QCOMPARE(f.toast(), stays ? QString() : QStringLiteral("Failed to update work status"));
    }

    // A delivered job sheet: ticks do nothing, the add band is inert, the empty button too.
    void deliveredLocks() {
        Env f(QStringLiteral("garage_employee"), QStringLiteral("42"));
        f.selection().selectedServices.add(service(5));
        f.saved({42});
        bool delivered = true;
        ServicesPartsCardOptions o;
        // The callback reads the variable by reference, so the test can change the delivered state
        // later without telling the card.
        o.isDelivered = [&delivered] { return delivered; };
        ServicesPartsCard& card = f.open(o);
        QVERIFY(card.isDeliveredStatus());
        const int depth = f.window.navigator.depth();
        QPushButton* band = f.addButton();
        QVERIFY(band && !band->isEnabled());
        auto* focus =
            card.findChild<corvane::KeyboardFocusHelper*>(QStringLiteral("servicesPartsAddBand"));
        QVERIFY(focus && focus->isDisabled() && focus->focusPolicy() == Qt::NoFocus);
        // The lock is tried by two ways: a click on the disabled button, and a direct call to the
        // handler, which does not pass through the button and so has to check the state itself.
        f.click(band);
        card.handleAddItemsTap();
        settle();
        QCOMPARE(f.window.navigator.depth(), depth);
        QVERIFY(!f.tick(QStringLiteral("service_5"))->isEnabled());

        f.selection().selectedServices.clear();
        settle();
        QPushButton* empty = f.addButton();
        // Unlike the band, the empty box's button stays enabled while delivered. The tap is
        // refused in its handler, so the depth stays as it was.
        QVERIFY(empty && empty->isEnabled());
        f.click(empty);
        QCOMPARE(f.window.navigator.depth(), depth);
        QCOMPARE(f.count(kCheck), 0);

        // No signal is sent and no widget is rebuilt. The same button now opens the selection
        // page, because the delivered state is asked for at the moment of the tap.
        delivered = false;
        f.click(empty);
        QCOMPARE(f.window.navigator.currentRoute(),
                 corvane::GenericServiceSelectionScreen::kRouteName);
    }

    // The owner's chip: Done sets the item's statuses at once and sends the chosen ids; a
    // refusal puts every status back as it was.
    void ownerAssigns_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("taken");
        QTest::newRow("service, accepted") << "service_5" << QByteArray(R"({"status":1})") << true;
        QTest::newRow("service, refused")
            << "service_5" << QByteArray(R"({"status":0,"message":"Not allowed"})") << false;
        QTest::newRow("part, refused")
            << "part_6" << QByteArray(R"({"status":0,"message":"Not allowed"})") << false;
    }
    void ownerAssigns() {
        QFETCH(QString, key);
        QFETCH(QByteArray, answer);
        QFETCH(bool, taken);
        Env f(QStringLiteral("garage"), QStringLiteral("1"));
        f.selection().selectedServices.add(service(5));
        f.selection().selectedVehicleProducts.add(part(6));
        f.saved({3, 5, 9});
        const bool isService = key.startsWith(QLatin1String("service"));
        const qint64 item = isService ? 5 : 6;
        // A reference to the controller's own map and not a copy, so later checks through it see
        // what the card wrote. It is keyed by employee first and by item second.
        auto& statuses =
            isService ? f.c->employeeServiceCheckStatus : f.c->employeeProductCheckStatus;
        // Employee 9 starts with the item, while 3 and 5 have no entry at all. That difference
        // between no entry and 0 is checked again after a refusal.
        statuses[9][item] = 1;
        // The picker lists the job sheet's own employees.
        f.c->getEmployeeList = [jobsheet =
                                    f.c]() -> platform::state::RxList<corvane::EmployeeListData>& {
            return jobsheet->selectedEmployees;
        };
        f.queueHeld(kChange, answer);
        f.open();

        f.click(f.link(key));
        QCOMPARE(f.link(key)->accessibleName(), QStringLiteral("Cancel"));
        corvane::EmployeeAssignChip* chip = f.chip(key);
        QVERIFY(chip);
        // The chip takes its label from the statuses: of the three employees on the job sheet only
        // 9 has a 1 for this item.
        QCOMPARE(chip->label(), QStringLiteral("Employee 9"));
        // 3 and 5 in, 9 out.
        f.click(chip->pill());
        auto* dialog = f.window.topDialog<corvane::EmployeeAssignDialog>();
        QVERIFY(dialog);
        // A click turns a row over, so 3 and 5 are switched on and 9, chosen at the start, is
        // switched off. Rows are found by text contained in them, so ids where one begins with
        // another, such as 3 and 30, would be mixed up.
        for (QAbstractButton* r : dialog->rows()) {
            if (r->text().contains(QStringLiteral("Employee 3")) ||
                r->text().contains(QStringLiteral("Employee 5")) ||
                r->text().contains(QStringLiteral("Employee 9")))
                f.click(r);
        }
        f.click(dialog->doneButton());
        QVERIFY(f.env.server.waitForHeld(1));
        // Set at once: 0 for every employee of the job sheet, then 1 for the chosen.
        QCOMPARE(f.card->checkStatus(3, isService, item), 1);
        QCOMPARE(f.card->checkStatus(5, isService, item), 1);
        QCOMPARE(f.card->checkStatus(9, isService, item), 0);
        const auto body = f.last(kChange).json();
        // The body carries the whole new choice as ids joined by commas. Employee 9 is taken off
        // by being left out, not by a request of its own.
        QCOMPARE(textAt(body, "employee_id"), QStringLiteral("3,5"));
        QCOMPARE(textAt(body, "jobsheet_id"), QStringLiteral("7"));
        QCOMPARE(textAt(body, isService ? "service_id" : "product_id"), QString::number(item));
        QCOMPARE(textAt(body, isService ? "product_id" : "service_id"), QStringLiteral("<none>"));

        f.env.server.releaseHeld();
        settle();
        // Accepted, 9 stays at 0. Refused, it has to come back to the 1 it had before Done was
        // pressed.
        QTRY_VERIFY(f.card->checkStatus(9, isService, item) == (taken ? 0 : 1));
        // An accepted change reloads the job sheet.
        if (taken)
            QTRY_VERIFY(f.count(QStringLiteral("garage_shop_jobcard_list")) > 0);
        settle();
        if (!taken) {
            QCOMPARE(f.card->checkStatus(3, isService, item), 0);
            // Stricter than the check above, since checkStatus() gives 0 for a missing entry too.
            // The entries added for 3 and 5 have to be gone, not just set to 0. value() is used
            // because operator[] would insert the entry being looked for.
            QVERIFY(!statuses.value(3).contains(item));
            QVERIFY(!statuses.value(5).contains(item));
            QCOMPARE(statuses.value(9).value(item), 1);
            // The label is back to the employee who had the item, so the chip follows the restored
            // statuses and not the choice made in the dialog.
            QCOMPARE(f.chip(key)->label(), QStringLiteral("Employee 9"));
        }
        // The row stays in edit mode until the link is tapped again (an accepted change
        // reloads the job sheet, which may redraw the rows from the server's answer).
        QVERIFY(f.card->editModeKeys().contains(key));
        if (!taken)
            QVERIFY(f.chip(key));
    }

    // "Cancel" closes the chip without sending anything; Enter on the link works as a click.
    void cancelHidesTheChip() {
        Env f(QStringLiteral("garage"), QStringLiteral("1"));
        f.selection().selectedServices.add(service(5));
        f.saved({3});
        f.open();
        auto* focus = f.row(QStringLiteral("service_5"))
                          ->findChild<corvane::KeyboardFocusHelper*>(QStringLiteral("assignLink"));
        QVERIFY(focus);
        // The focus is given with a mouse reason, so that what opens the chip is the Enter key
        // that follows and not the arrival of the focus.
        focus->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(focus, Qt::Key_Return);
        settle();
        QVERIFY(f.chip(QStringLiteral("service_5")));
        QCOMPARE(f.link(QStringLiteral("service_5"))->accessibleName(), QStringLiteral("Cancel"));
        f.click(f.link(QStringLiteral("service_5")));
        QVERIFY(!f.chip(QStringLiteral("service_5")));
        QCOMPARE(f.link(QStringLiteral("service_5"))->accessibleName(),
                 QStringLiteral("Assign Employee"));
        QVERIFY(f.card->editModeKeys().isEmpty());
        QCOMPARE(f.count(kChange), 0);
        // Opening and closing the chip leaves no trace: no request was sent, and the status map
        // did not gain an entry, not even a 0.
        QVERIFY(f.c->employeeServiceCheckStatus.isEmpty());
    }

    // The add action by keyboard: Enter on the focused band, and the band opening by itself
    // when Tab reaches it; a host's own action replaces the selection page.
    void addActionByKeyboard_data() {
        // The picked column decides which widget is under test: with a service picked it is the
        // band of the card, otherwise the button in the empty box. The viaTab column replaces the
        // Enter key by focus that arrives with a Tab reason.
        QTest::addColumn<bool>("picked");
        QTest::addColumn<bool>("viaTab");
        QTest::addColumn<bool>("hostAction");
        QTest::newRow("Enter on the add band") << true << false << false;
        QTest::newRow("Tab reaching the add band") << true << true << false;
        QTest::newRow("Enter on the empty box's button") << false << false << false;
        QTest::newRow("a host's own action") << true << false << true;
    }
    void addActionByKeyboard() {
        QFETCH(bool, picked);
        QFETCH(bool, viaTab);
        QFETCH(bool, hostAction);
        Env f;
        if (picked)
            f.selection().selectedServices.add(service(5));
        ServicesPartsCardOptions o;
        int hostCalls = 0;
        // The callback is set only for the host row. In the others it stays empty, and the card
        // opens its own selection page.
        if (hostAction)
            o.onAddItems = [&hostCalls] { ++hostCalls; };
        ServicesPartsCard& card = f.open(o);
        // Keyboard focus needs an active window, so the window is activated before the focus is
        // moved.
        f.window.window.activateWindow();
        auto* focus = card.findChild<corvane::KeyboardFocusHelper*>(
            picked ? QStringLiteral("servicesPartsAddBand")
                   : QStringLiteral("servicesPartsAddFocus"));
        QVERIFY(focus && focus->isFocusStop());
        const int depth = f.window.navigator.depth();
        if (viaTab) {
            // No key is sent in this branch. The focus arriving with the Tab reason has to be
            // enough to open the page.
            focus->setFocus(Qt::TabFocusReason);
        } else {
            // A mouse reason does not open the page by itself, so the Enter key alone accounts for
            // the result. With a Tab reason here the page could open before the key is pressed.
            focus->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(focus, Qt::Key_Return);
        }
        settle();
        if (hostAction) {
            QCOMPARE(hostCalls, 1);
            // The host's action takes the place of the page and is not run in addition to it: one
            // call, and the navigator is as deep as before.
            QCOMPARE(f.window.navigator.depth(), depth);
            return;
        }
        // Exactly one page more. If the focus and the key each opened the page, the depth would
        // grow by two.
        QCOMPARE(f.window.navigator.depth(), depth + 1);
        QCOMPARE(f.window.navigator.currentRoute(),
                 corvane::GenericServiceSelectionScreen::kRouteName);
    }
};

VELKORA_TEST(ServicesPartsCardTest)
#include "tst_services_parts_card.moc"
