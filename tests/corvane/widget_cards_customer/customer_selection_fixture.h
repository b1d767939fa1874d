// What the customer selection tests stand on: the API double with fake services and a fake
// clock, the shared list controller registered, one CustomerSelectionController, the stored
// customer record of customer_record.json and helpers that run a search to its end.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "support/run_task.h"
#include "support/test_paths.h"

#include <QFile>
#include <QTest>

#include <memory>

namespace custseltest {

using corvane::CustomerSelectionController;
using platform::json::JsonObject;

inline const QString kCustomerList = QStringLiteral("/api/customer_list");

// The stored record of customer_record.json with the keys of `patch` (a JSON object text)
// replaced or added.
inline JsonObject record(const QByteArray& patch = {}) {
    QFile file(testsupport::testDataDir() + QStringLiteral("/customer_record.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("customer_record.json is missing");
    const QByteArray text = file.readAll();
    JsonObject out =
        boost::json::parse(std::string_view(text.constData(), size_t(text.size()))).as_object();
    if (!patch.isEmpty()) {
        const boost::json::object changes =
            boost::json::parse(std::string_view(patch.constData(), size_t(patch.size())))
                .as_object();
        for (const auto& change : changes)
            out[change.key()] = change.value();
    }
    return out;
}

// A "customer_list" answer holding the given records.
inline QByteArray answerWith(const QList<JsonObject>& records) {
    boost::json::array data;
    for (const JsonObject& one : records)
        data.push_back(one);
    JsonObject answer;
    answer["status"] = 1;
    answer["data"] = std::move(data);
    return hometest::jsonText(answer);
}

inline testsupport::FakeAnswer customers(const QList<JsonObject>& records) {
    return testsupport::FakeAnswer::json(answerWith(records));
}

struct Fixture {
    hometest::ApiEnvironment env;
    std::shared_ptr<corvane::CustomListController> lists =
        platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); });
    std::unique_ptr<CustomerSelectionController> c =
        std::make_unique<CustomerSelectionController>();

    // Types the number into the mobile field and asks for its search (not yet run).
    void type(const QString& number, CustomerSelectionController::SearchOptions options = {}) {
        c->mobile.setText(number);
        testsupport::runTask(c->searchCustomerByPhone(number, std::move(options)));
    }
    // Lets the pending search start and waits until it has ended.
    bool runSearch() {
        env.clock.advance(500);
        return QTest::qWaitFor([this] { return !c->isSearching.get(); }, 5000);
    }
    // Types the number and runs its search with this answer.
    bool search(const QString& number, const testsupport::FakeAnswer& answer,
                CustomerSelectionController::SearchOptions options = {}) {
        env.server.queueAnswer(kCustomerList, answer);
        type(number, std::move(options));
        return runSearch();
    }
    [[nodiscard]] int requestCount() const {
        return int(env.server.requestsTo(kCustomerList).size());
    }
};

// Makes the app look like it shows a window: phone rows and countries follow the record.
struct WithUi {
    platform::nav::Navigator navigator;
    WithUi() { navigator.makeCurrent(); }
};

} // namespace custseltest
