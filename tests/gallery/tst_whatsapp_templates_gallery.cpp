// Renders the WhatsApp template screens to PNG files under gallery/ beside this test program:
// previews, the two cards idle and busy, the template list, its report and the customer
// select dialog; and checks that every keyboard stop has a name.
#include "support/test_registry.h"

#include "gallery_support.h"
#include "whatsapp_template_gallery_answers.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/screens/whatsapp/templates/whatsapp_customer_select_dialog.h"
#include "corvane/screens/whatsapp/templates/whatsapp_template_create_screen.h"
#include "corvane/screens/whatsapp/templates/whatsapp_template_list_screen.h"
#include "corvane/screens/whatsapp/templates/whatsapp_template_report_screen.h"
#include "corvane/screens/whatsapp/widgets/whatsapp_mobile_card.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_badge_colours.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_list_card.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_template_preview.h"
#include "corvane/widget/normal_button.h"
#include "platform/async/fire_and_forget.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using gallerytest::checkFocusStopsWithinHaveNames;
using gallerytest::galleryPath;

namespace {

QWidget* onPanel(QWidget* content, int width) {
    auto* panel = new QWidget();
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setStyleSheet(corvane::themed(QStringLiteral("background: @panel;")));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(content);
    column->addStretch(1);
    panel->resize(width, 10);
    return panel;
}

void saveTemplates(QWidget* widget, const QString& name) {
    widget->show();
    widget->adjustSize();
    hometest::spinUntil([] { return false; }, 100);
    checkFocusStopsWithinHaveNames(widget);
    QVERIFY(widget->grab().save(galleryPath(name)));
}

} // namespace

class WhatsAppTemplatesGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void previews() {
        using corvane::WpButtonType;
        const QList<corvane::WpMessageButton> buttons{
            {WpButtonType::quickReply, QStringLiteral("Yes, I'm interested"), {}, {}, {}},
            {WpButtonType::urlButton,
             QStringLiteral("Track order"),
             QStringLiteral("https://example.com/track/{{1}}"),
             {},
             QStringLiteral("abc")},
            {WpButtonType::phoneNumber,
             QStringLiteral("Call us"),
             {},
             QStringLiteral("+91900"),
             {}},
            {WpButtonType::copyCode, QString(), {}, {}, QStringLiteral("SAVE10")}};
        std::unique_ptr<QWidget> full(
            onPanel(new corvane::WhatsAppTemplatePreview(
                        QStringLiteral("Exciting News!"),
                        QStringLiteral("Hello {{1}}, your code is {{2}} and your link is ready.\n"
                                       "Markup stays text: <b>bold</b>"),
                        QStringLiteral("Please reach out if you have questions."), buttons,
                        QStringList{QStringLiteral("Ravi")}),
                    520));
        saveTemplates(full.get(), QStringLiteral("whatsapp_template_preview_full"));
        std::unique_ptr<QWidget> bare(onPanel(
            new corvane::WhatsAppTemplatePreview(std::nullopt, QStringLiteral("A body only."),
                                                 QStringLiteral("  "), std::nullopt, std::nullopt),
            520));
        saveTemplates(bare.get(), QStringLiteral("whatsapp_template_preview_bare"));
    }

    void cards() {
        for (bool busy : {false, true}) {
            const auto colours =
                corvane::WhatsAppBadgeColours::ofTemplateStatus(QStringLiteral("APPROVED"));
            auto* list = new corvane::WhatsAppListCard(
                {QStringLiteral("A template with a rather long name that is cut at the end"),
                 QStringLiteral("APPROVED"),
                 colours.background,
                 colours.text,
                 new corvane::WhatsAppTemplatePreview(std::nullopt, QStringLiteral("Hi {{1}}"),
                                                      std::nullopt, std::nullopt,
                                                      QStringList{QStringLiteral("Ravi")}),
                 {corvane::whatsAppMetaTag(QStringLiteral("UTILITY")),
                  corvane::whatsAppMetaTag(QStringLiteral("en"))},
                 {}});
            const auto sent =
                corvane::WhatsAppBadgeColours::ofDeliveryStatus(QStringLiteral("sent"));
            auto* mobile = new corvane::WhatsAppMobileCard(
                {QStringLiteral("Diwali offer to every customer who visited this year"),
                 corvane::whatsAppBadge(QStringLiteral("running"), sent.background, sent.text),
                 {new QLabel(QStringLiteral("Template: service_offer")),
                  new QLabel(QStringLiteral("Scheduled: 01-11-2024"))},
                 {new QLabel(QStringLiteral("Sent 120 / 140"))},
                 {new QLabel(QStringLiteral("Pause"))},
                 busy});
            auto* both = new QWidget();
            auto* column = new QVBoxLayout(both);
            column->addWidget(list);
            column->addWidget(mobile);
            std::unique_ptr<QWidget> panel(onPanel(both, 480));
            saveTemplates(panel.get(), busy ? QStringLiteral("whatsapp_cards_busy")
                                            : QStringLiteral("whatsapp_cards_idle"));
        }
    }

    void listReportAndDialog() {
        hometest::ApiEnvironment env;
        hometest::AppWindow app;
        env.answer(QStringLiteral("wp_language_list"), R"({"status":1,"data":{"en":"English"}})");
        env.answer(QStringLiteral("wp_category_list"), R"({"status":1,"data":{}})");
        env.answer(QStringLiteral("wp_dynamic_parameter_list"), R"({"status":1,"data":{}})");
        env.answer(QStringLiteral("whatsapp_template_list"), templategallery::kTemplates);
        env.answer(QStringLiteral("whatsapp_template_campaign_user_report_list"),
                   templategallery::kReport);
        env.answer(QStringLiteral("customer_list"), templategallery::kCustomers);
        corvane::AppDialogHelper::resetLock();
        app.window.resize(560, 1100);
        app.window.show();
        app.navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new corvane::WhatsAppTemplateListScreen();
            },
            QStringLiteral("/whatsappTemplates"));
        auto* list =
            qobject_cast<corvane::WhatsAppTemplateListScreen*>(app.navigator.currentPage());
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT(list->controller()->templates.size() == 3, 5000);
        hometest::spinUntil([] { return false; }, 400);
        checkFocusStopsWithinHaveNames(list);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_template_list"))));

        list->sendTemplate(list->controller()->templates.at(0));
        corvane::WhatsAppCustomerSelectDialog* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (dialog = app.window.findChild<corvane::WhatsAppCustomerSelectDialog*>()) != nullptr &&
                dialog->loadedCount() == 4,
            5000);
        hometest::spinUntil([] { return false; }, 300);
        dialog->setTicked(0, true);
        dialog->setTicked(2, true);
        hometest::spinUntil([] { return false; }, 100);
        checkFocusStopsWithinHaveNames(dialog);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_customer_select"))));
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        hometest::spinUntil([] { return false; }, 200);

        list->viewReport(list->controller()->templates.at(0));
        corvane::WhatsAppTemplateReportScreen* report = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((report = qobject_cast<corvane::WhatsAppTemplateReportScreen*>(
                                      app.navigator.currentPage())) != nullptr &&
                                     report->controller()->reportList.size() == 3,
                                 5000);
        hometest::spinUntil([] { return false; }, 400);
        checkFocusStopsWithinHaveNames(report);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_template_report"))));
    }

    void createScreen() {
        hometest::ApiEnvironment env;
        hometest::AppWindow app;
        env.answer(QStringLiteral("wp_language_list"),
                   R"json({"status":1,"data":{"en":"English","hi":"Hindi"}})json");
        env.answer(QStringLiteral("wp_category_list"),
                   R"json({"status":1,"data":{"UTILITY":"Utility","MARKETING":"Marketing"}})json");
        env.answer(QStringLiteral("wp_dynamic_parameter_list"),
                   R"json({"status":1,"data":{"customer_name":"Customer Name"}})json");
        corvane::AppDialogHelper::resetLock();
        app.window.resize(560, 1600);
        app.window.show();
        auto c = corvane::WhatsAppTemplateController::findOrPut();
        QTRY_VERIFY_WITH_TIMEOUT(!c->dynamicParameters.get().isEmpty(), 5000);
        const auto open = [&app] {
            app.navigator.push(
                [](const platform::nav::RouteSettings&) -> QWidget* {
                    return new corvane::WhatsAppTemplateCreateScreen();
                },
                QStringLiteral("/whatsappTemplateForm"));
            hometest::spinUntil([] { return false; }, 300);
            return qobject_cast<corvane::WhatsAppTemplateCreateScreen*>(
                app.navigator.currentPage());
        };
        c->resetForm();
        corvane::WhatsAppTemplateCreateScreen* empty = open();
        QVERIFY(empty);
        checkFocusStopsWithinHaveNames(empty);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_template_create"))));
        // The error states after a submit of the empty form.
        QTest::mouseClick(empty->submitButton(), Qt::LeftButton);
        hometest::spinUntil([] { return false; }, 700);
        QVERIFY(
            app.window.grab().save(galleryPath(QStringLiteral("whatsapp_template_create_errors"))));
        app.navigator.back();
        hometest::spinUntil([] { return false; }, 100);

        corvane::WhatsAppTemplateListItem item;
        item.id = 4;
        item.templateName = QStringLiteral("job_ready");
        item.category = QStringLiteral("UTILITY");
        item.languageCode = QStringLiteral("en");
        item.headerParameter = QStringLiteral("Your Vehicle Is Ready");
        item.templateBody = QStringLiteral("Hi {{1}}, your {{2}} is ready. Pickup code {{3}}.");
        item.bodySamples = {QStringLiteral("Ravi"), QStringLiteral("Swift")};
        item.parameters = {QStringLiteral("customer_name")};
        item.templateFooter = QStringLiteral("Thank You");
        using corvane::WpButtonType;
        item.messageButtons = QList<corvane::WpMessageButton>{
            {WpButtonType::quickReply, QStringLiteral("Thanks"), {}, {}, {}},
            {WpButtonType::phoneNumber,
             QStringLiteral("Call Us"),
             {},
             QStringLiteral("+919000000001"),
             {}},
            {WpButtonType::dynamicUrl,
             QStringLiteral("Track"),
             QStringLiteral("https://example.com/track/{{1}}"),
             {},
             QStringLiteral("abc123")}};
        c->initEditForm(item);
        corvane::WhatsAppTemplateCreateScreen* edit = open();
        checkFocusStopsWithinHaveNames(edit);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_template_edit"))));
        edit->openAddDialog(WpButtonType::dynamicUrl);
        QWidget* dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = app.window.findChild<QWidget*>(
                                      QStringLiteral("templateAddButtonDialog"))) != nullptr,
                                 5000);
        hometest::spinUntil([] { return false; }, 200);
        checkFocusStopsWithinHaveNames(dialog);
        QVERIFY(app.window.grab().save(
            galleryPath(QStringLiteral("whatsapp_template_dynamic_url_dialog"))));
    }
};

VELKORA_TEST(WhatsAppTemplatesGalleryTest)
#include "tst_whatsapp_templates_gallery.moc"
