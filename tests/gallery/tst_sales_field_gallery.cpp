// Renders the field-sales building blocks to PNG files under gallery/ beside this test program:
// the business form for a verified owner, the lead form with its errors shown, the last
// follow-up card, and the salesman's business list with cards and with an empty tab searched.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/widget_garage_shop/garage_shop_fixture.h"
#include "corvane/widget_history/panels_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/screen/sales/generic_sales_garage_list.h"

#include <boost/json/parse.hpp>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using corvane::GenericGarageShopForm;
using corvane::GenericSalesGarageList;
using corvane::SalesGarageTabConfig;
using gallerytest::galleryDir;
using gallerytest::saveSettled;
using garageshoptest::Caller;

namespace {

// Each option group keeps its names and its selected flags in two parallel lists, so both need the
// same length and order. The texts at the end are the selected names joined by hand: {true, false}
// over the natures gives "Automobile", {true, true} over the services gives "Servicing, Denting".
// Nothing here derives one from the other, so a changed flag needs its text changed too.
void fillOptions(Caller& caller) {
    caller.natureOptions.names = {QStringLiteral("Automobile"), QStringLiteral("Electronics")};
    caller.natureOptions.selected.assignAll({true, false});
    caller.coreOptions.names = {QStringLiteral("Four Wheeler"), QStringLiteral("Two Wheeler")};
    caller.coreOptions.selected.assignAll({true, false});
    caller.serviceOptions.names = {QStringLiteral("Servicing"), QStringLiteral("Denting")};
    caller.serviceOptions.selected.assignAll({true, true});
    caller.nature.text.setText(QStringLiteral("Automobile"));
    caller.core.text.setText(QStringLiteral("Four Wheeler"));
    caller.service.text.setText(QStringLiteral("Servicing, Denting"));
}

// A stand-in business card: name and city on a rounded white card.
QWidget* card(QWidget* parent, const QString& name, std::function<void()>) {
    // The label is a child of the widget handed in, which deletes it. The callback parameter has
    // no name and is dropped, so a click on this card does nothing.
    auto* box =
        new QLabel(name + QStringLiteral("\nPune, Maharashtra  \u00B7  2 days ago"), parent);
    box->setMargin(14);
    box->setStyleSheet(QStringLiteral(
        "QLabel { background: white; border: 1px solid #E4E4E4; border-radius: 10px; }"));
    return box;
}

} // namespace

// Each slot declares its environment first, then the data, then the widget under test. Locals are
// destroyed in reverse, so the form or list goes while the values it is bound to are still alive;
// keep that order when adding a slot.
class SalesFieldGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void ownerForm() {
        panelstest::Environment env(QStringLiteral("salesman"));
        Caller caller;
        fillOptions(caller);
        caller.businessName.text.setText(QStringLiteral("Ravi Motors"));
        caller.businessName.valid.set(true);
        caller.phone2.setText(QStringLiteral("9845011111"));
        GenericGarageShopForm form(caller.bindings(false));
        form.resize(480, 2400);
        form.show();
        QVERIFY(saveSettled(&form, QStringLiteral("garage_shop_form_owner")));
    }

    void leadFormWithErrors() {
        panelstest::Environment env(QStringLiteral("salesman"));
        Caller caller;
        fillOptions(caller);
        // The error flags are set by hand and no validator is called in this slot. The half-typed
        // addresses are only sample text, and the lead phone shows an error with no text set at
        // all.
        caller.showValidation.set(true);
        caller.leadPhone.error.set(true);
        caller.leadEmail.text.setText(QStringLiteral("asha@"));
        caller.leadEmail.error.set(true);
        caller.businessEmail.text.setText(QStringLiteral("ravi@motors"));
        caller.businessEmail.error.set(true);
        caller.callStatusError.set(true);
        GenericGarageShopForm form(caller.bindings(true));
        form.resize(480, 1400);
        form.show();
        QVERIFY(saveSettled(&form, QStringLiteral("garage_shop_form_lead_errors")));
    }

    void followUpCard() {
        panelstest::Environment env(QStringLiteral("salesman"));
        Caller caller;
        // The adjacent raw strings join into one JSON object. Malformed text makes parse throw,
        // and as_object throws if the outer value is not an object. The 12 days are plain data,
        // not worked out here from the visit date.
        caller.lastFollowup.set(corvane::SalesGarageAddListGarageLastFollowup::fromJson(
            boost::json::parse(R"({"assigned_employee":"Asha Rao",)"
                               R"("last_visit_date":"2024-05-01","follow_up_date":"2024-05-20",)"
                               R"("call_status":"Interested","remark":"Demo on Monday",)"
                               R"("days_since_last_visit":12})")
                .as_object()));
        GenericGarageShopForm form(caller.bindings(false));
        form.resize(480, 900);
        form.show();
        // Events queued by show are handled before the card is looked up by its object name.
        // findChild gives null when there is no such child, and the check below ends the slot
        // before the pointer is used.
        logouttest::drainEvents();
        QWidget* cardWidget = form.findChild<QWidget*>(QStringLiteral("lastFollowupCard"));
        QVERIFY(cardWidget);
        QVERIFY(saveSettled(cardWidget, QStringLiteral("garage_shop_followup_card")));
    }

    // The row tag is also the name the picture is saved under, so tags must be unique and usable
    // as file names. The tab number is a zero-based index into in.tabs: 0 is the list with three
    // names, 2 is the empty "Lead" list.
    void businessList_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("query");
        QTest::newRow("sales_list_with_cards") << 0 << QString();
        QTest::newRow("sales_list_empty_tab_searched") << 2 << QStringLiteral("ravi");
    }
    void businessList() {
        QFETCH(int, tab);
        QFETCH(QString, query);
        panelstest::Environment env(QStringLiteral("salesman"));
        auto mine = std::make_shared<platform::state::RxList<QString>>();
        mine->assignAll({QStringLiteral("Ravi Motors"), QStringLiteral("Sai Auto Works"),
                         QStringLiteral("Shree Tyres")});
        auto near = std::make_shared<platform::state::RxList<QString>>();
        auto leads = std::make_shared<platform::state::RxList<QString>>();
        // A factory rather than one value: each call makes a new flag, so the three tabs do not
        // share theirs.
        const auto off = [] { return std::make_shared<platform::state::Rx<bool>>(false); };
        GenericSalesGarageList::Inputs<QString> in;
        in.title = QStringLiteral("Garage List");
        in.tabs = {
            {QStringLiteral("My List"), mine, off(), QStringLiteral("No Garages yet")},
            {QStringLiteral("Near me"), near, off(),
             QStringLiteral("No Already Added Garages yet")},
            {QStringLiteral("Lead"), leads, off(), QStringLiteral("No Without OTP Garages yet")}};
        in.searchText = std::make_shared<platform::state::Rx<QString>>();
        // The match ignores case, so "ravi" finds "Ravi Motors". An empty query is contained in
        // every name, which leaves the first data row unfiltered.
        in.searchFilter = [](const QString& name, const QString& q) {
            return name.contains(q, Qt::CaseInsensitive);
        };
        in.cardBuilder = card;
        GenericSalesGarageList list(in);
        list.resize(420, 760);
        list.show();
        list.selectTab(tab);
        // The query goes in through the same shared value the list was given, after the tab is
        // chosen, so the search text arrives with the wanted tab already current.
        in.searchText->set(query);
        QVERIFY(saveSettled(&list, QString::fromLatin1(QTest::currentDataTag())));
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included below it;
// without that the members declared by Q_OBJECT would have no definition.
VELKORA_TEST(SalesFieldGalleryTest)
#include "tst_sales_field_gallery.moc"
