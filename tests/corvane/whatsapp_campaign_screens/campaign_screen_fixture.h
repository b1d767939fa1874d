// The campaign screens offscreen against the API double and the fake clock: a window with a
// navigator and an overlay host, answers for the list, the templates, the master lists of the
// filter sheet and the customer search, and helpers to reach the cards, dialogs and sheets.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/screens/whatsapp/campaigns/whatsapp_campaign_card.h"
#include "corvane/screens/whatsapp/campaigns/whatsapp_campaign_create_screen.h"
#include "corvane/screens/whatsapp/campaigns/whatsapp_campaign_list_screen.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/paged_list_view.h"
#include "support/fake_answer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace campaignscreentest {

using platform::json::JsonArray;
using platform::json::JsonObject;

const QString kList = QStringLiteral("campaign_list");
const QString kCustomers = QStringLiteral("customer_list");
const QString kCreate = QStringLiteral("campaign_create");
const QString kStatus = QStringLiteral("whatsapp_campaign_status_update");

inline QString path(const QString& endpoint) {
    return QStringLiteral("/api/") + endpoint;
}

// Campaigns with ids from `firstId`, titled "<prefix><id>", all of one status.
inline JsonArray campaigns(int count, int firstId = 1, const char* status = "running") {
    JsonArray out;
    for (int i = 0; i < count; ++i) {
        JsonObject row;
        row["id"] = firstId + i;
        row["campaign_title"] = QStringLiteral("c%1").arg(firstId + i).toStdString();
        row["status"] = status;
        row["schedule_type"] = "now";
        row["schedule_at"] = "2025-03-07 21:05:00";
        out.push_back(row);
    }
    return out;
}

inline QByteArray listAnswer(const JsonArray& rows, int pages = 1) {
    JsonObject out;
    out["status"] = 1;
    out["data"] = rows;
    out["total_page"] = pages;
    JsonObject summary;
    summary["Total"] = qint64(rows.size());
    summary["sent"] = 4;
    out["summary"] = summary;
    return hometest::jsonText(out);
}

struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow app;

    Fixture() {
        corvane::AppDialogHelper::resetLock();
        env.answer(kList, listAnswer(campaigns(3)));
        env.answer(
            QStringLiteral("whatsapp_template_list"),
            R"({"status":1,"data":[{"id":7,"template_name":"offer_1","category":"MARKETING",)"
            R"("template_status":"APPROVED"},{"id":8,"template_name":"plain",)"
            R"("template_status":"APPROVED"}]})");
        env.answer(QStringLiteral("vehicle_company_suggestion"),
                   R"({"status":1,"company":[{"name":"Tata"},{"name":"Honda"}]})");
        env.answer(QStringLiteral("vehicle_typelist"),
                   R"({"status":1,"vehicle_type":[{"id":2,"name":"Car"}]})");
        env.answer(QStringLiteral("fuel_typelist"),
                   R"({"status":1,"fuel_type":[{"id":3,"name":"Petrol"}]})");
        env.answer(QStringLiteral("gear_typelist"),
                   R"({"status":1,"gear_type":[{"id":4,"name":"Manual"}]})");
        env.answer(QStringLiteral("group_name_list"),
                   R"({"status":1,"data":[{"id":11,"name":"Gold"},{"id":12,"name":"Silver"}]})");
        env.answer(kCustomers, R"({"status":1,"data":[{"id":21,"username":"Priya",)"
                               R"("phoneno":"9876543210"},{"id":22,"username":"Ravi",)"
                               R"("phoneno":"9123456780"}],"total_page":1})");
        env.answer(kCreate, R"({"status":1,"message":"Campaign created"})");
        env.answer(kStatus, R"({"status":1,"message":"Updated"})");
        app.window.resize(560, 900);
        app.window.show();
    }

    [[nodiscard]] int requestsTo(const QString& endpoint) const {
        return int(env.requestsTo(endpoint).size());
    }
    void settle(int turns = 5) {
        env.server.roundTrip();
        for (int i = 0; i < turns; ++i)
            QCoreApplication::processEvents();
    }
    // Moves the fake clock in small steps, letting the event loop run between them.
    void pass(int ms) {
        for (int done = 0; done < ms; done += 50) {
            env.clock.advance(50);
            QCoreApplication::processEvents();
        }
        settle();
    }

    corvane::WhatsAppCampaignListScreen* openList() {
        app.navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new corvane::WhatsAppCampaignListScreen();
            },
            QStringLiteral("/whatsappCampaigns"));
        auto* screen =
            qobject_cast<corvane::WhatsAppCampaignListScreen*>(app.navigator.currentPage());
        hometest::spinUntil([screen] {
            return !screen->controller()->isLoading.get() &&
                   !screen->controller()->isTemplatesLoading.get();
        });
        settle();
        screen->list()->layoutNow();
        return screen;
    }

    corvane::WhatsAppCampaignCreateScreen* openCreate() {
        auto c = corvane::WhatsAppCampaignController::findOrPut();
        hometest::spinUntil([&c] { return !c->isLoading.get() && !c->isTemplatesLoading.get(); });
        c->resetForm();
        app.navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new corvane::WhatsAppCampaignCreateScreen();
            },
            QStringLiteral("/whatsappCampaignCreate"));
        auto* screen =
            qobject_cast<corvane::WhatsAppCampaignCreateScreen*>(app.navigator.currentPage());
        hometest::spinUntil([screen] {
            return screen->lists()->groupNameList.size() > 0 &&
                   screen->lists()->gearTypeList.size() > 0;
        });
        settle();
        return screen;
    }

    [[nodiscard]] QWidget* topModal() const { return app.overlays->topModalContent(); }

    static void click(QWidget* widget) {
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
};

// A visible button under `root` named `name` (object name) whose text or accessible name is
// `text` (any when empty).
inline QAbstractButton* button(QWidget* root, const QString& name, const QString& text = {}) {
    if (!root)
        return nullptr;
    for (auto* b : root->findChildren<QAbstractButton*>(name))
        if (text.isEmpty() || b->text() == text || b->accessibleName() == text)
            return b;
    return nullptr;
}

inline QString labelText(QWidget* root, const QString& name) {
    const auto* label = root ? root->findChild<QLabel*>(name) : nullptr;
    return label ? label->text() : QString();
}

} // namespace campaignscreentest
