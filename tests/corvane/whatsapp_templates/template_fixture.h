// The template controller against the API double: a fake clock, a window whose toasts can be
// read, a page widget standing for the screen that asked (deleting it closes the page), and
// builders of list answers.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/whatsapp_integration/controllers/whatsapp_template_controller.h"
#include "platform/state/registry.h"
#include "support/fake_answer.h"

#include <QPointer>
#include <QWidget>

namespace templatetest {

using platform::json::JsonArray;
using platform::json::JsonObject;

const QString kList = QStringLiteral("whatsapp_template_list");

// `count` templates with ids from `firstId`, named "<prefix><id>".
inline JsonArray templates(int count, int firstId = 1, const char* prefix = "t") {
    JsonArray out;
    for (int i = 0; i < count; ++i) {
        JsonObject t;
        t["id"] = firstId + i;
        t["template_name"] =
            QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(firstId + i).toStdString();
        t["template_status"] = "APPROVED";
        out.push_back(t);
    }
    return out;
}

// {"status":1,"data":rows,"total_page":pages}; pages 0 leaves "total_page" out.
inline QByteArray listAnswer(const JsonArray& rows, int pages = 1) {
    JsonObject out;
    out["status"] = 1;
    out["data"] = rows;
    if (pages > 0)
        out["total_page"] = pages;
    JsonObject summary;
    summary["Total"] = qint64(rows.size());
    out["summary"] = summary;
    return hometest::jsonText(out);
}

inline QStringList namesOf(const corvane::WhatsAppTemplateController& c) {
    QStringList out;
    for (const auto& t : c.templates.get())
        out.append(t.templateName.value_or(QString()));
    return out;
}

struct Fixture {
    hometest::ApiEnvironment env;
    hometest::AppWindow window;
    QPointer<QWidget> page;

    Fixture() {
        env.answer(QStringLiteral("wp_language_list"), R"({"status":1,"data":{"en":"English"}})");
        env.answer(QStringLiteral("wp_category_list"),
                   R"({"status":1,"data":{"UTILITY":"Utility"}})");
        env.answer(QStringLiteral("wp_dynamic_parameter_list"),
                   R"({"status":1,"data":{"customer_name":"Customer Name"}})");
        env.answer(kList, listAnswer(templates(2)));
        window.window.resize(480, 800);
        page = new QWidget(&window.window);
        window.window.show();
    }

    // The registered controller with its options loaded.
    std::shared_ptr<corvane::WhatsAppTemplateController> controller() {
        auto c = corvane::WhatsAppTemplateController::findOrPut();
        hometest::spinUntil([&c] { return !c->dynamicParameters.get().isEmpty(); });
        return c;
    }

    [[nodiscard]] int listRequests() const { return int(env.requestsTo(kList).size()); }
    // Lets every answer on its way arrive.
    void settle() {
        env.server.roundTrip();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace templatetest
