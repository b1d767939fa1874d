// The "Create Campaign" page offscreen: an empty submit marks every missing input at once and
// sends nothing, the direct contact search starts only from three characters and 500 ms after
// the last key, a picked customer becomes a recipient chip, a valid form posts once (button
// and Enter), the filter sheet's group takes effect without "Apply" and a chip tapped off sends
// no filter, the preview dialog closes with its last recipient, and the template items read.
#include "campaign_screen_fixture.h"

#include "corvane/screens/whatsapp/campaigns/campaign_recipients_dialog.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/test_registry.h"

#include <QPushButton>
#include <QToolButton>
#include <QVariantAnimation>

using campaignscreentest::Fixture;
using campaignscreentest::kCreate;
using campaignscreentest::kCustomers;
using corvane::CustomerListData;
using corvane::WhatsAppCampaignCreateScreen;
using corvane::WhatsAppTemplateListItem;

namespace {

QAbstractButton* chipOf(QWidget* root, const QString& option) {
    for (auto* b : root->findChildren<QAbstractButton*>(QStringLiteral("filterChip")))
        if (b->property("option").toString() == option && b->isVisible())
            return b;
    return nullptr;
}

CustomerListData customer(qint64 id, const char* name) {
    CustomerListData c;
    c.id = id;
    c.username = QString::fromLatin1(name);
    c.phoneno = QStringLiteral("98765%1").arg(id);
    return c;
}

} // namespace

class CampaignCreateScreenTest : public QObject {
    Q_OBJECT
private slots:
    void templateItems_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("label");
        QTest::newRow("category in lower case") << "offer_1"
                                                << "MARKETING"
                                                << "offer_1 (marketing)";
        QTest::newRow("no category: the name alone") << "plain"
                                                     << ""
                                                     << "plain";
    }
    void templateItems() {
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(QString, label);
        WhatsAppTemplateListItem item;
        item.templateName = name;
        if (!category.isEmpty())
            item.category = category;
        QCOMPARE(WhatsAppCampaignCreateScreen::templateLabel(item), label);
    }

    void emptySubmitMarksEveryMissingInput() {
        Fixture f;
        WhatsAppCampaignCreateScreen* screen = f.openCreate();
        auto* c = screen->controller();
        QVERIFY(screen->templateField());
        // A title of blanks is missing too.
        screen->titleField()->setFocus();
        QTest::keyClicks(screen->titleField()->editor(), QStringLiteral("   "));
        screen->scheduleSwitch()->click();
        QVERIFY(c->isScheduled.get());
        Fixture::click(screen->submitButton());
        QTRY_VERIFY(c->titleError.get());
        QVERIFY(c->templateError.get());
        QVERIFY(c->scheduleError.get());
        QTRY_VERIFY(screen->shake()->animation()->state() == QAbstractAnimation::Running ||
                    screen->shake()->offset() != 0.0);
        QVERIFY(screen->titleField()->hasError());
        QVERIFY(screen->templateField()->hasError());
        f.pass(600);
        QCOMPARE(f.requestsTo(kCreate), 0);
        // An edit clears only its own flag.
        QTest::keyClicks(screen->titleField()->editor(), QStringLiteral("Diwali"));
        QVERIFY(!c->titleError.get());
        QVERIFY(c->templateError.get());
    }

    void contactSearchStartsAtThreeCharactersAfterTheQuiet() {
        Fixture f;
        WhatsAppCampaignCreateScreen* screen = f.openCreate();
        auto* field = screen->contactField();
        field->editor()->setFocus();
        QTest::keyClicks(field->editor(), QStringLiteral("ab"));
        f.pass(700);
        QCOMPARE(f.requestsTo(kCustomers), 0);
        QTest::keyClicks(field->editor(), QStringLiteral("c"));
        f.pass(400);
        QCOMPARE(f.requestsTo(kCustomers), 0);
        f.pass(200);
        QTRY_COMPARE(f.requestsTo(kCustomers), 1);
        const auto request = f.env.requestsTo(kCustomers).first();
        QCOMPARE(hometest::textOf(request, "search"), QStringLiteral("abc"));
        QCOMPARE(hometest::textOf(request, "type"), QStringLiteral("customer"));
        QTRY_COMPARE(field->suggestionCount(), 2);
        QCOMPARE(field->displayTexts().first(), QStringLiteral("Priya (9876543210)"));

        field->pickByPointer(0);
        f.settle();
        QCOMPARE(screen->controller()->selectedUsers.size(), 1);
        QCOMPARE(screen->controller()->directContact.get(), QStringLiteral("21"));
        QCOMPARE(screen->contactText()->text(), QString());
        QVERIFY(screen->previewChip()->isVisibleTo(screen));
        QCOMPARE(screen->previewChip()->text(), QStringLiteral("Preview (1)"));
    }

    void aValidFormPostsOnce() {
        Fixture f;
        WhatsAppCampaignCreateScreen* screen = f.openCreate();
        auto* c = screen->controller();
        f.env.server.setAnswer(campaignscreentest::path(kCreate),
                               testsupport::FakeAnswer::json(R"({"status":1})").heldBack());
        screen->titleField()->setFocus();
        QTest::keyClicks(screen->titleField()->editor(), QStringLiteral("Diwali offer"));
        c->selectedTemplateId.set(QStringLiteral("7"));
        c->addDirectContact(customer(21, "Priya"));
        c->addDirectContact(customer(22, "Ravi"));
        QTest::keyClick(screen->titleField()->editor(), Qt::Key_Return);
        Fixture::click(screen->submitButton());
        QTest::keyClick(screen->titleField()->editor(), Qt::Key_Return);
        QTRY_COMPARE(f.requestsTo(kCreate), 1);
        f.pass(300);
        QCOMPARE(f.requestsTo(kCreate), 1);
        const auto request = f.env.requestsTo(kCreate).first();
        QCOMPARE(hometest::textOf(request, "campaign_title"), QStringLiteral("Diwali offer"));
        QCOMPARE(hometest::textOf(request, "template_id"), QStringLiteral("7"));
        QCOMPARE(hometest::textOf(request, "direct_contact"), QStringLiteral("21,22"));
        QCOMPARE(hometest::textOf(request, "schedule_type"), QStringLiteral("now"));
        f.env.server.releaseHeld(campaignscreentest::path(kCreate));
        QTRY_VERIFY(f.app.navigator.currentPage() != screen);
    }

    void aFailedCreateKeepsThePageAndItsInputs() {
        Fixture f;
        f.env.answer(kCreate, R"({"status":0,"message":"Template paused"})");
        WhatsAppCampaignCreateScreen* screen = f.openCreate();
        auto* c = screen->controller();
        screen->titleField()->setFocus();
        QTest::keyClicks(screen->titleField()->editor(), QStringLiteral("Sale"));
        c->selectedTemplateId.set(QStringLiteral("8"));
        Fixture::click(screen->submitButton());
        QTRY_COMPARE(f.requestsTo(kCreate), 1);
        QTRY_VERIFY(!c->isSubmitting.get());
        f.settle();
        QCOMPARE(f.app.navigator.currentPage(), screen);
        QCOMPARE(screen->titleField()->text(), QStringLiteral("Sale"));
        QCOMPARE(c->selectedTemplateId.get(), QStringLiteral("8"));
        // It can be sent again.
        Fixture::click(screen->submitButton());
        QTRY_COMPARE(f.requestsTo(kCreate), 2);
    }

    void filterSheetGroupAndChipsOff() {
        Fixture f;
        WhatsAppCampaignCreateScreen* screen = f.openCreate();
        auto* c = screen->controller();
        Fixture::click(screen->filterButton());
        QTRY_VERIFY(qobject_cast<corvane::GenericFilterSheet*>(f.topModal()));
        auto* sheet = qobject_cast<corvane::GenericFilterSheet*>(f.topModal());
        // The group tab: a tap takes effect at once.
        const corvane::GenericFilterTab& groups = sheet->config().filterTabs.last();
        QCOMPARE(groups.title, QStringLiteral("Customer Group"));
        QCOMPARE(groups.suggestions->size(), 2);
        groups.onSuggestionTap(groups.suggestions->at(1));
        QCOMPARE(screen->groupText()->text(), QStringLiteral("Silver"));
        // "Customer Type" starts on "customer"; tapping it again leaves none.
        QAbstractButton* selected = chipOf(sheet, QStringLiteral("customer"));
        QVERIFY(selected);
        Fixture::click(selected);
        QCOMPARE(c->selectedCustomerTypes.size(), 0);
        Fixture::click(sheet->closeButton());
        QTRY_VERIFY(!f.topModal());
        QCOMPARE(c->customerGroupId.get(), QStringLiteral("12"));
        QCOMPARE(c->customerType.get(), QStringLiteral("customer"));

        // Opened again, the selection starts from what is sent; off again, then "Apply".
        corvane::AppDialogHelper::resetLock();
        Fixture::click(screen->filterButton());
        QTRY_VERIFY(qobject_cast<corvane::GenericFilterSheet*>(f.topModal()));
        sheet = qobject_cast<corvane::GenericFilterSheet*>(f.topModal());
        QCOMPARE(c->selectedCustomerTypes.get(), QStringList({"customer"}));
        Fixture::click(chipOf(sheet, QStringLiteral("customer")));
        Fixture::click(chipOf(sheet, QStringLiteral("Tata")));
        Fixture::click(sheet->applyButton());
        QTRY_VERIFY(!f.topModal());
        QCOMPARE(c->customerType.get(), QString());
        QCOMPARE(c->companyBrand.get(), QStringLiteral("Tata"));

        screen->titleField()->setFocus();
        QTest::keyClicks(screen->titleField()->editor(), QStringLiteral("Gold"));
        c->selectedTemplateId.set(QStringLiteral("7"));
        Fixture::click(screen->submitButton());
        QTRY_COMPARE(f.requestsTo(kCreate), 1);
        const auto request = f.env.requestsTo(kCreate).first();
        QCOMPARE(hometest::textOf(request, "customer_group_id"), QStringLiteral("12"));
        QCOMPARE(hometest::textOf(request, "company_brand"), QStringLiteral("Tata"));
        QVERIFY(!hometest::keysOf(request).contains(QStringLiteral("customer_type")));
    }

    void previewClosesWithItsLastRecipient() {
        Fixture f;
        WhatsAppCampaignCreateScreen* screen = f.openCreate();
        auto* c = screen->controller();
        QVERIFY(!screen->previewChip()->isVisibleTo(screen));
        c->addDirectContact(customer(21, "Priya"));
        c->addDirectContact(customer(22, ""));
        QCOMPARE(screen->previewChip()->text(), QStringLiteral("Preview (2)"));
        Fixture::click(screen->previewChip());
        QTRY_VERIFY(qobject_cast<corvane::CampaignRecipientsDialog*>(f.topModal()));
        auto* dialog = qobject_cast<corvane::CampaignRecipientsDialog*>(f.topModal());
        QCOMPARE(dialog->width(), corvane::CampaignRecipientsDialog::kWidth);
        QCOMPARE(dialog->totalLabel()->text(), QStringLiteral("Total selected: 2"));
        dialog->list()->layoutNow();
        QVERIFY(dialog->deleteButtonAt(1));
        QCOMPARE(dialog->deleteButtonAt(1)->accessibleName(),
                 QStringLiteral("Remove Unnamed Customer"));
        Fixture::click(dialog->deleteButtonAt(1));
        QCOMPARE(dialog->totalLabel()->text(), QStringLiteral("Total selected: 1"));
        dialog->list()->layoutNow();
        Fixture::click(dialog->deleteButtonAt(0));
        QTRY_VERIFY(!f.topModal());
        QCOMPARE(c->selectedUsers.size(), 0);
        QVERIFY(!screen->previewChip()->isVisibleTo(screen));
    }
};

VELKORA_TEST(CampaignCreateScreenTest)
#include "tst_campaign_create_screen.moc"
