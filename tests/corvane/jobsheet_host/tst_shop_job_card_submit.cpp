// A shop owner's "Create Job Card" on the host screen, pressed with the mouse after the
// customer's mobile number and name were typed: which businesses save, and which refusal
// names its field. The services offered under the business's kind of work come from the
// API double, as the sign-up's sub-category gives them.
#include "support/test_registry.h"

#include "corvane/jobsheet_host/jobsheet_host_fixture.h"

#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"
#include "corvane/widget/normal_button.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using jobhosttest::Host;
using jobhosttest::kCreate;
using jobhosttest::settle;

namespace {

// Three services of the business's kind of work: none is chosen for the user.
const QByteArray kThreeServices =
    R"({"status":1,"data":[{"id":31,"name":"Screen Replacement"},)"
    R"({"id":32,"name":"Battery Replacement"},{"id":33,"name":"Software Update"}]})";

QLineEdit* editorOf(QWidget* root, const char* name) {
    auto* field = root->findChild<QWidget*>(QString::fromLatin1(name));
    return field != nullptr ? field->findChild<QLineEdit*>() : nullptr;
}

bool typeInto(QLineEdit* editor, const QString& text) {
    if (editor == nullptr)
        return false;
    QTest::mouseClick(editor, Qt::LeftButton);
    QTest::keyClicks(editor, text);
    settle();
    return true;
}

} // namespace

class ShopJobCardSubmitTest : public QObject {
    Q_OBJECT

private slots:
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    // A shop that offers no service drop-down on its form (any kind of work outside the
    // product repair flow) saves with a customer, a phone and a priced service; the product
    // repair flow asks for its drop-down's service and marks that drop-down, never the
    // services card.
    void createWithCustomerPhoneAndService_data() {
        QTest::addColumn<QString>("coreBusiness");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("mobile repair") << "Mobile Repair" << true << QString();
        QTest::newRow("electric shop") << "Electric Shop & Service" << true << QString();
        QTest::newRow("mobile repair shop, no service chosen")
            << "Mobile Repair Shop" << false << "Please select at least one service";
    }
    void createWithCustomerPhoneAndService() {
        QFETCH(QString, coreBusiness);
        QFETCH(bool, saves);
        QFETCH(QString, refusal);
        Host h(QStringLiteral("shop"));
        h.answer(QStringLiteral("register_servicelist"), kThreeServices);
        h.answer(QStringLiteral("customer_list"), R"({"status":1,"data":[]})");
        // The business's profile: its kind of work, under which three services are offered.
        h.c->coreBusiness.set(coreBusiness);
        h.c->coreServiceId.set(3);
        h.window.window.resize(900, 1000);
        h.window.window.show();
        QApplication::setActiveWindow(&h.window.window);
        h.push();
        testsupport::runTask(h.c->fetchServices(3));
        settle();
        QCOMPARE(h.c->coreServiceList.size(), 3);
        corvane::GenericJobsheetForm* form = h.state().genericForm();
        QVERIFY(form != nullptr);

        QVERIFY(typeInto(editorOf(form, "mobileField"), QStringLiteral("9876543210")));
        // The number's search runs after the typing's pause.
        h.env.clock.advance(1000);
        QVERIFY(hometest::spinUntil(
            [&h] { return h.c->customerSelectionController->hasSearched.get(); }));
        QVERIFY(typeInto(editorOf(form, "ownerNameField"), QStringLiteral("Asha Patel")));
        if (coreBusiness == QLatin1String("Mobile Repair Shop")) {
            // The product flow's product: a new one typed on its form.
            h.c->productNameController().setText(QStringLiteral("Redmi Note 12"));
        }
        // A priced service on the services card.
        h.addService(10, QStringLiteral("499"));
        auto* card = form->findChild<corvane::ServicesPartsCard*>();
        QVERIFY(card != nullptr);
        QVERIFY(!card->isErrorLook());

        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        // The check runs after the field errors have been drawn.
        settle();
        h.env.clock.advance(100);
        if (saves) {
            QVERIFY2(hometest::spinUntil([&h] { return h.count(kCreate) == 1; }),
                     qPrintable(h.toast()));
            QCOMPARE(jobhosttest::fieldOf(h.last(kCreate), QStringLiteral("mobile_number")),
                     QStringLiteral("9876543210"));
        } else {
            QVERIFY(hometest::spinUntil([&h, &refusal] { return h.toast() == refusal; }));
            QVERIFY(h.env.server.roundTrip());
            QCOMPARE(h.count(kCreate), 0);
            auto* option =
                form->findChild<corvane::BorderTextField*>(QStringLiteral("serviceOptionField"));
            QVERIFY(option != nullptr);
            QVERIFY(option->isError());
        }
        QVERIFY(!card->isErrorLook());
    }
};

VELKORA_TEST(ShopJobCardSubmitTest)
#include "tst_shop_job_card_submit.moc"
