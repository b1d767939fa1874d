// Renders the campaign screens to PNG files under gallery/ beside this test program: the list
// with a card of every badge kind and one busy, the list's empty state, the create form with
// its errors and with recipients chosen, the filter sheet and the recipients preview; and
// checks that every keyboard stop has a name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/whatsapp_campaign_screens/campaign_screen_fixture.h"

#include "corvane/screens/whatsapp/campaigns/campaign_recipients_dialog.h"
#include "corvane/utils/app_theme.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/paged_list_view.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

using gallerytest::checkFocusStopsWithinHaveNames;
using gallerytest::galleryPath;

namespace {

const QByteArray kCampaigns =
    R"({"status":1,"total_page":1,"summary":{"Total":142,"total_charge":"118.36","sent":40,)"
    R"("sent_charge":"35.2","delivered":51,"delivered_charge":"44.88","read":38,)"
    R"("read_charge":"33.44","pending":6,"pending_charge":"4.84","failed":7},"data":[)"
    R"({"id":1,"campaign_title":"Diwali Special Offer","status":"completed",)"
    R"("customer_type":"customer","schedule_type":"now","created_at":"2025-10-20 10:15:00"},)"
    R"({"id":2,"campaign_title":"Monsoon service camp","status":"running",)"
    R"("customer_type":"account_customer","schedule_type":"now",)"
    R"("created_at":"2025-07-01 09:00:00"},)"
    R"({"id":3,"campaign_title":"New year greetings","status":"pending",)"
    R"("schedule_type":"later","schedule_at":"2025-12-31 23:30:00"},)"
    R"({"id":4,"campaign_title":"Free checkup week","status":"paused",)"
    R"("customer_type":"customer_lead","schedule_type":"later",)"
    R"("schedule_at":"2025-08-15 10:00:00"},)"
    R"({"id":5,"status":"running","schedule_type":"now"}]})";

} // namespace

class WhatsAppCampaignsGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void listWithEveryBadgeAndOneBusy() {
        campaignscreentest::Fixture f;
        f.env.answer(campaignscreentest::kList, kCampaigns);
        auto* screen = f.openList();
        auto* c = screen->controller();
        c->updatingCampaignId.set(2);
        c->isStatusUpdating.set(true);
        hometest::spinUntil([] { return false; }, 300);
        screen->list()->layoutNow();
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(f.app.window.grab().save(galleryPath(QStringLiteral("whatsapp_campaigns_list"))));
        c->isStatusUpdating.set(false);
    }

    void emptyList() {
        campaignscreentest::Fixture f;
        f.env.answer(campaignscreentest::kList, R"({"status":1,"data":[],"total_page":1})");
        auto* screen = f.openList();
        hometest::spinUntil([] { return false; }, 200);
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(f.app.window.grab().save(galleryPath(QStringLiteral("whatsapp_campaigns_empty"))));
    }

    void createFormWithErrorsAndRecipients() {
        campaignscreentest::Fixture f;
        auto* screen = f.openCreate();
        auto* c = screen->controller();
        c->isScheduled.set(true);
        screen->pressSubmit();
        QTRY_VERIFY(c->titleError.get());
        hometest::spinUntil([] { return false; }, 700);
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(f.app.window.grab().save(
            galleryPath(QStringLiteral("whatsapp_campaign_create_errors"))));

        screen->titleField()->editor()->setFocus();
        QTest::keyClicks(screen->titleField()->editor(), QStringLiteral("Diwali special offer"));
        c->titleError.set(false);
        c->selectedTemplateId.set(QStringLiteral("7"));
        c->templateError.set(false);
        c->isScheduled.set(false);
        c->scheduleError.set(false);
        for (const auto& [id, name] :
             {std::pair{21, "Priya Sharma"}, std::pair{22, "Ravi Kumar"}, std::pair{23, ""}}) {
            corvane::CustomerListData customer;
            customer.id = id;
            customer.username = QString::fromLatin1(name);
            customer.phoneno = QStringLiteral("98765432%1").arg(id);
            c->addDirectContact(customer);
        }
        hometest::spinUntil([] { return false; }, 200);
        QVERIFY(f.app.window.grab().save(
            galleryPath(QStringLiteral("whatsapp_campaign_create_recipients"))));

        campaignscreentest::Fixture::click(screen->previewChip());
        QTRY_VERIFY(qobject_cast<corvane::CampaignRecipientsDialog*>(f.topModal()));
        auto* dialog = qobject_cast<corvane::CampaignRecipientsDialog*>(f.topModal());
        dialog->list()->layoutNow();
        hometest::spinUntil([] { return false; }, 300);
        checkFocusStopsWithinHaveNames(dialog);
        QVERIFY(f.app.window.grab().save(
            galleryPath(QStringLiteral("whatsapp_campaign_recipients_preview"))));
        dialog->clearAllButton()->click();
        QTRY_VERIFY(!f.topModal());

        corvane::AppDialogHelper::resetLock();
        campaignscreentest::Fixture::click(screen->filterButton());
        QTRY_VERIFY(qobject_cast<corvane::GenericFilterSheet*>(f.topModal()));
        hometest::spinUntil([] { return false; }, 400);
        checkFocusStopsWithinHaveNames(f.topModal());
        QVERIFY(f.app.window.grab().save(
            galleryPath(QStringLiteral("whatsapp_campaign_filter_sheet"))));
    }
};

VELKORA_TEST(WhatsAppCampaignsGalleryTest)
#include "tst_whatsapp_campaigns_gallery.moc"
