// Answers of "whatsapp_setting_list" for the settings tests, and the fixture that opens the
// controller or the page against the API double with a fake clock and a window for toasts
// and dialogs.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/screen/settings/controllers/whatsapp_setting_controller.h"
#include "corvane/widget/screen/settings/ui/whatsapp_setting_page.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "support/fake_answer.h"
#include "support/open_requests.h"

#include <QStringList>

namespace wsettest {

using platform::json::JsonArray;
using platform::json::JsonObject;

// A selection list: {name: flag} for each pair.
inline JsonArray selection(std::initializer_list<std::pair<const char*, bool>> items) {
    JsonArray out;
    for (const auto& [name, on] : items) {
        JsonObject entry;
        entry[name] = on;
        out.push_back(entry);
    }
    return out;
}

inline JsonObject sampleTemplate(const char* name, QStringList samples,
                                 const char* body = "Hi {{1}}, {{2}} is due for {{3}}.") {
    JsonObject t;
    t["template_name"] = name;
    t["header_parameter"] = "Reminder";
    t["template_body"] = body;
    t["template_footer"] = "Thank you";
    JsonArray list;
    for (const QString& sample : samples)
        list.push_back(boost::json::string(sample.toStdString()));
    t["body_samples"] = list;
    return t;
}

// A settings record of every kind: statuses of both status lists, days for both groups.
inline JsonObject settings() {
    JsonObject s;
    s["whatsapp_status_type"] = "specific";
    s["whatsapp_selected_statuses"] =
        selection({{"Created", true}, {"Ready", false}, {"Estimate Given", true}});
    s["whatsapp_service_reminder"] = 1;
    s["whatsapp_service_reminder_days"] =
        selection({{"Before 7 Days", true}, {"Same Day", false}, {"After 3 Days", true}});
    s["service_repeat_reminder_every_day"] = 3;
    s["due_payment_reminder"] = 1;
    s["due_send_first_reminder"] = 5;
    s["due_repeat_reminder_every"] = 10;
    s["appointment"] = 0;
    s["order"] = 1;
    s["order_after_received"] = 1;
    s["order_after_dispatch"] = 0;
    s["order_after_delivery"] = 1;
    s["payment_received"] = 1;
    s["inquiry_received"] = 0;
    s["inquiry_status_update"] = 1;
    s["puc_reminder"] = 0;
    s["puc_reminder_days"] = selection({{"Before 15 Days", false}, {"After 3 Days", false}});
    s["puc_repeat_reminder_every_day"] = 0;
    s["insurance_reminder"] = 1;
    s["insurance_reminder_days"] = selection({{"Same Day", true}});
    s["insurance_repeat_reminder_every_day"] = 45;
    return s;
}

inline JsonArray templates() {
    return {sampleTemplate("vehicle_service_reminder", {"Ravi", "MH12AB1234", "Service", "Monday"}),
            sampleTemplate("payment_received01", {"Ravi", "1,250.00"},
                           "Thanks {{1}}, we got Rs. {{2}}.")};
}

// {"status":1,"data":{"whatsapp_setting":record,"sample_templates":[...]}}
inline QByteArray answer(const JsonObject& record = settings(), int status = 1,
                         const JsonArray& samples = templates()) {
    JsonObject data;
    data["whatsapp_setting"] = record;
    data["sample_templates"] = samples;
    JsonObject out;
    out["status"] = status;
    out["data"] = data;
    return hometest::jsonText(out);
}

const QString kList = QStringLiteral("whatsapp_setting_list");
const QString kUpdate = QStringLiteral("whatsapp_setting_update");
const QString kUpdatePath = QStringLiteral("/api/whatsapp_setting_update");

struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;

    explicit Fixture(const QByteArray& list = answer()) {
        env.answer(kList, list);
        env.answer(kUpdate, R"({"status":1})");
        corvane::AppDialogHelper::resetLock();
        window.window.resize(560, 1600);
        window.window.show();
    }
    ~Fixture() { corvane::AppDialogHelper::resetLock(); }

    // The controller registered alone (its registration starts the load), loaded.
    std::shared_ptr<corvane::WhatsAppSettingController> controller() {
        auto c = platform::state::Registry::instance().put<corvane::WhatsAppSettingController>(
            [] { return std::make_shared<corvane::WhatsAppSettingController>(); });
        hometest::spinUntil([&c] { return !c->isLoading.get(); });
        return c;
    }
    // The page as the dashboard opens it, loaded.
    corvane::WhatsAppSettingPage* open() {
        corvane::WhatsAppSettingPage::show();
        auto* page = qobject_cast<corvane::WhatsAppSettingPage*>(window.navigator.currentPage());
        if (page != nullptr)
            hometest::spinUntil([page] { return !page->controller()->isLoading.get(); });
        idle(); // the rows built from the answer are laid out
        return page;
    }
    [[nodiscard]] QList<testsupport::RecordedRequest> saves() const {
        return env.requestsTo(kUpdate);
    }
    // Lets the 400 ms pause pass and waits for `count` saves in all.
    bool saved(qsizetype count) {
        env.clock.advance(corvane::WhatsAppSettingController::kSaveDelayMs);
        return hometest::spinUntil([this, count] { return saves().size() >= count; });
    }
    // Before a check that nothing more arrives: every answer the server does not hold back is
    // read, and a round trip brings in whatever the app sent before it.
    void idle() {
        testsupport::endOpenRequests(env.server);
        env.server.roundTrip();
    }
    [[nodiscard]] QWidget* top() const { return window.overlays->topModalContent(); }
};

inline QString sent(const testsupport::RecordedRequest& request, const char* key) {
    return hometest::valueOf(request, key);
}

} // namespace wsettest
