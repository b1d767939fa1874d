// A small record and a card configuration over it, shared by the record card tests.
#pragma once

#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"
#include "platform/async/completion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace recordtest {

struct Job {
    QString id;
    QString status;
    std::optional<QString> vehicleNumber;
    std::optional<QString> vehicleName;
    std::optional<QString> vehicleModel;
    std::optional<QString> brand;
    std::optional<QString> mobile;
    std::optional<QString> owner;
    std::optional<QString> amount;
    std::optional<QString> draft;
};

using Config = corvane::AllCustomCardConfig<Job>;
using platform::async::detail::Completion;

inline std::shared_ptr<const Job> job(QString id, QString status = QStringLiteral("In Progress")) {
    auto made = std::make_shared<Job>();
    made->id = id;
    made->status = status;
    made->vehicleNumber = QStringLiteral("MH12AB") + id;
    made->vehicleName = QStringLiteral("Splendor Plus");
    made->brand = QStringLiteral("Hero");
    made->mobile = QStringLiteral("9876512345");
    made->owner = QStringLiteral("Ravi Kumar");
    made->amount = QStringLiteral("4600.0");
    return made;
}

// What the actions did: the ids of the records each action was given, in order.
struct Journal {
    QStringList calls;
    // Actions wait for this while it is set and open.
    std::shared_ptr<Completion> gate;
    bool fail = false;

    // An action that records `name:<id>`, then waits for the gate and may throw.
    Config::Action action(const QString& name) {
        return [this, name](std::shared_ptr<const Job> record) { return run(this, name, record); };
    }

    static QCoro::Task<> run(Journal* self, QString name, std::shared_ptr<const Job> record) {
        self->calls.append(name + QLatin1Char(':') + record->id);
        if (self->gate && !self->gate->isDone()) {
            const std::shared_ptr<Completion> gate = self->gate;
            co_await Completion::wait(gate);
        }
        if (self->fail)
            throw std::runtime_error("action failed");
    }
};

// The base configuration: getters over Job, no actions.
inline Config baseConfig(std::shared_ptr<const Job> record) {
    Config config;
    config.item = std::move(record);
    config.getId = [](const Job& j) { return j.id; };
    config.getStatus = [](const Job& j) { return j.status; };
    config.getVehicleNumber = [](const Job& j) { return j.vehicleNumber; };
    config.getVehicleName = [](const Job& j) { return j.vehicleName; };
    config.getVehicleModel = [](const Job& j) { return j.vehicleModel; };
    config.getCompanyBrand = [](const Job& j) { return j.brand; };
    config.getOwnerMobileNumber = [](const Job& j) { return j.mobile; };
    config.getOwnerName = [](const Job& j) { return j.owner; };
    config.getBillAmount = [](const Job& j) { return j.amount; };
    config.getDraftTag = [](const Job& j) { return j.draft; };
    return config;
}

// Every footer button, each action recorded in `journal`.
inline void addEveryAction(Config& config, Journal& journal) {
    config.onCall = journal.action(QStringLiteral("call"));
    config.onWhatsApp = journal.action(QStringLiteral("whatsApp"));
    config.onPdfView = journal.action(QStringLiteral("pdfView"));
    config.onJobsheetPrint = journal.action(QStringLiteral("print"));
    config.onPdfShare = journal.action(QStringLiteral("pdfShare"));
    config.onHistory = journal.action(QStringLiteral("history"));
    config.onActivity = journal.action(QStringLiteral("activity"));
    config.onEmail = journal.action(QStringLiteral("email"));
    config.onDelete = journal.action(QStringLiteral("delete"));
    config.onTap = journal.action(QStringLiteral("tap"));
    config.customActionButtons = {
        {QStringLiteral("star"), Qt::red, [&journal] { journal.calls.append("custom"); }}};
}

// The shown footer button named `name` (an old one may wait for its deletion, hidden).
inline corvane::ActionIconButton* button(const QWidget* card, const QString& name) {
    for (auto* found : card->findChildren<corvane::ActionIconButton*>(name))
        if (!found->isHidden())
            return found;
    return nullptr;
}

inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace recordtest
