// The services card in the job card form's "SERVICES & PARTS" slot: the kinds it offers, the
// view-only mode, the form's lock and the form's money format.
#include "support/test_registry.h"

#include "corvane/jobsheet_form/jobsheet_form_fixture.h"

#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"

#include <QLabel>
#include <QTest>

using corvane::ServicesPartsCard;
using jobformtest::FormHost;
using jobformtest::GenericJobsheetForm;

namespace {

// Null has two causes, a form without the slot and a slot without a card. The "hidden" row of
// placement() accepts either.
ServicesPartsCard* cardIn(GenericJobsheetForm& form) {
    QWidget* slot = form.sectionSlot(GenericJobsheetForm::Slot::ServicesCard);
    return slot ? slot->findChild<ServicesPartsCard*>() : nullptr;
}

} // namespace

class JobsheetFormServicesSlotTest : public QObject {
    Q_OBJECT

private slots:
    // An empty buttonText is used for two different outcomes: a card that draws nothing, and no
    // card at all. The hidden column tells them apart.
    void placement_data() {
        QTest::addColumn<bool>("complaintsOnly");
        QTest::addColumn<bool>("viewOnly");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("buttonText"); // "" when nothing is drawn
        QTest::newRow("every kind")
            << false << false << false << "Add Complaints & Services & Spare Parts";
        QTest::newRow("complaints only") << true << false << false << "Add Complaints";
        QTest::newRow("view only, nothing picked: nothing drawn") << false << true << false << "";
        QTest::newRow("services and bill hidden: no card") << false << false << true << "";
    }
    void placement() {
        QFETCH(bool, complaintsOnly);
        QFETCH(bool, viewOnly);
        QFETCH(bool, hidden);
        QFETCH(QString, buttonText);
        FormHost host;
        auto o = FormHost::pickers();
        o.complaintsOnly = complaintsOnly;
        o.servicesViewOnly = viewOnly;
        o.hideServicesAndBill = hidden;
        GenericJobsheetForm& form = host.open(std::move(o));
        ServicesPartsCard* card = cardIn(form);
        // Compares both ways: a card that is there although hidden fails, and so does a card
        // missing from a form that should show it. After this the pointer can be used unless
        // hidden is set.
        QCOMPARE(card == nullptr, hidden);
        if (hidden)
            return;
        // In view-only mode with nothing picked the card itself exists but its content() is null,
        // so the text is compared only when there is content.
        QCOMPARE(card->content() != nullptr, !buttonText.isEmpty());
        if (card->content())
            QCOMPARE(card->getButtonText(), buttonText);
    }

    // The card is locked while the form is, and shows money the form's way.
    void lockAndMoney_data() {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << 1200.0 << "₹1200";
        QTest::newRow("one trailing zero dropped") << 12.5 << "₹12.5";
        QTest::newRow("two decimals") << 12.05 << "₹12.05";
    }
    void lockAndMoney() {
        QFETCH(double, price);
        QFETCH(QString, shown);
        FormHost host;
        corvane::ServiceListVehicleService service;
        service.id = 3;
        service.name = QStringLiteral("Wash");
        service.price = price;
        // The service is picked before the form opens, so its price label belongs to the card's
        // first build.
        host.selection().selectedServices.add(service);
        GenericJobsheetForm& form = host.open();
        ServicesPartsCard* card = cardIn(form);
        QVERIFY(card);
        auto* label = card->findChild<QLabel*>(QStringLiteral("itemPrice"));
        QVERIFY(label);
        QCOMPARE(label->text(), shown);
        QVERIFY(!card->isDeliveredStatus());
        // The flag changes while the form is open, so the card has to follow it live and not just
        // read it when built. The form's lock reaches the card as its delivered status, which was
        // false a moment before.
        host.c->shouldDisableFields.set(true);
        jobformtest::settle();
        QVERIFY(card->isDeliveredStatus());
        // Locking keeps the add button in place and disables it. The null test comes first because
        // a band that vanished would also be a failure.
        auto* band = card->findChild<QWidget*>(QStringLiteral("servicesPartsAddBandButton"));
        QVERIFY(band && !band->isEnabled());
    }
};

VELKORA_TEST(JobsheetFormServicesSlotTest)
#include "tst_jobsheet_form_services_slot.moc"
