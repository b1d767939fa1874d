// The campaign controller against the API double: a fake clock, a window whose toasts can be
// read, a page widget standing for the screen that asked, and builders of answers.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/whatsapp_integration/controllers/whatsapp_campaign_controller.h"
#include "support/fake_answer.h"

#include <QPointer>
#include <QWidget>

namespace campaigntest {

using platform::json::JsonArray;
using platform::json::JsonObject;

const QString kList = QStringLiteral("campaign_list");
const QString kCustomers = QStringLiteral("customer_list");

// `count` campaigns with ids from `firstId`, titled "<prefix><id>", all of one status.
inline JsonArray campaigns(int count, int firstId = 1, const char* prefix = "c",
                           const char* status = "running") {
    JsonArray out;
    for (int i = 0; i < count; ++i) {
        JsonObject row;
        row["id"] = firstId + i;
        row["campaign_title"] =
            QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(firstId + i).toStdString();
        row["status"] = status;
        out.push_back(row);
    }
    return out;
}

inline QByteArray listAnswer(const JsonArray& rows, int pages = 1, int status = 1) {
    JsonObject out;
    out["status"] = status;
    out["data"] = rows;
    out["total_page"] = pages;
    JsonObject summary;
    summary["Total"] = qint64(rows.size());
    out["summary"] = summary;
    return hometest::jsonText(out);
}

// A customer list page: customers with the given ids, named "n<id>".
inline QByteArray customerPage(std::initializer_list<int> ids, int pages) {
    JsonArray rows;
    for (const int id : ids) {
        JsonObject row;
        row["id"] = id;
        row["username"] = QStringLiteral("n%1").arg(id).toStdString();
        rows.push_back(row);
    }
    JsonObject out;
    out["status"] = 1;
    out["data"] = rows;
    out["total_page"] = pages;
    return hometest::jsonText(out);
}

inline QStringList titlesOf(const corvane::WhatsAppCampaignController& c) {
    QStringList out;
    for (const auto& row : c.campaigns.get())
        out.append(row.campaignTitle.value_or(QString()));
    return out;
}

inline corvane::CustomerListData customer(std::optional<qint64> id) {
    corvane::CustomerListData c;
    c.id = id;
    return c;
}

struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;
    QPointer<QWidget> page;

    Fixture() {
        env.answer(kList, listAnswer(campaigns(2)));
        env.answer(
            QStringLiteral("whatsapp_template_list"),
            R"({"status":1,"data":[{"id":1,"template_name":"a","template_status":"APPROVED"},)"
            R"({"id":2,"template_name":"b","template_status":"approved"},)"
            R"({"id":3,"template_name":"c","template_status":"PENDING"}]})");
        window.window.resize(480, 800);
        page = new QWidget(&window.window);
        window.window.show();
    }

    // The registered controller after its first load and its templates.
    std::shared_ptr<corvane::WhatsAppCampaignController> controller() {
        auto c = corvane::WhatsAppCampaignController::findOrPut();
        hometest::spinUntil([&c] { return !c->isLoading.get() && !c->isTemplatesLoading.get(); });
        settle();
        return c;
    }

    [[nodiscard]] int requestsTo(const QString& endpoint) const {
        return int(env.requestsTo(endpoint).size());
    }
    void settle() {
        env.server.roundTrip();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace campaigntest
