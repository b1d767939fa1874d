// A host double for the vehicle search card and the customer vehicle list: it owns the
// observables the pickers write, records every callback as "name:value", answers searches
// from a table (at once, or held until the test releases them) and lists an owner's vehicles
// by phone number.
#pragma once

#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "corvane/utils/validation_rx_bool.h"
#include "corvane/widget/screen/jobsheet/vehicle_selection_card.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/pending_result.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "settle_events.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <utility>

namespace pickertest {

using corvane::GarageVehicleListData;
using Vehicles = QList<GarageVehicleListData>;

// An empty argument leaves its field unset instead of storing an empty string, so car(7, "") has
// an id and no vehicleNumber at all.
inline GarageVehicleListData car(qint64 id, const QString& number, const QString& phone = {},
                                 const QString& owner = {}) {
    GarageVehicleListData v;
    v.id = id;
    if (!number.isEmpty())
        v.vehicleNumber = number;
    if (!phone.isEmpty())
        v.phoneno = phone;
    if (!owner.isEmpty())
        v.username = owner;
    return v;
}

struct CardHost {
    // The defaults double as the answer for a text no test put in the table: no vehicles, with
    // status 1.
    struct Answer {
        Vehicles vehicles;
        qint64 status = 1;
    };

    corvane::TextEditingController number;
    platform::state::Rx<bool> error{false};
    platform::state::Rx<bool> success{false};
    platform::state::Rx<bool> touched{false};
    corvane::ValidationRxBool showErrors{false};
    platform::state::Rx<std::optional<GarageVehicleListData>> selected;
    platform::state::RxList<GarageVehicleListData> list;
    platform::state::Rx<qint64> status{0};

    QStringList calls;
    QHash<QString, Answer> answers;
    QHash<QString, Vehicles> ownerVehicles;
    // Read when a search starts, so turning it off later does not free the searches already
    // waiting.
    bool holdSearches = false;
    bool ownerFetchThrows = false;
    // Searches waiting for release, oldest first.
    QList<std::pair<QString, std::shared_ptr<platform::async::PendingResult>>> held;
    int searchSerial = 0;

    QCoro::Task<> search(QString text) {
        calls << QStringLiteral("search:") + text;
        // Taken before any wait, so a held search can tell on waking that a newer one has started.
        // If "M" takes 1 and "MH" takes 2, "M" finds 2 in searchSerial and leaves the list alone,
        // whichever is released first.
        const int serial = ++searchSerial;
        if (holdSearches) {
            auto gate = std::make_shared<platform::async::PendingResult>();
            held.append({text, gate});
            auto waiting = platform::async::PendingResult::wait(gate);
            co_await std::move(waiting);
        }
        // Like the job sheet controller, only the newest search fills the list.
        if (serial != searchSerial)
            co_return;
        // Looked up after the wait, so a held search returns what the table says at release. The
        // list is filled before the status is set, so a listener on the status already sees the
        // new vehicles.
        const Answer answer = answers.value(text);
        list.assignAll(answer.vehicles);
        status.set(answer.status);
    }
    QCoro::Task<> fetchOwner(QString phone) {
        calls << QStringLiteral("owner:") + phone;
        // This body is a coroutine, so the exception is kept in the task and comes out where the
        // task is awaited, not at the call. The call is logged by then.
        if (ownerFetchThrows)
            throw std::runtime_error("owner list failed");
        list.assignAll(ownerVehicles.value(phone));
        co_return;
    }
    // Releases the held search for `text`.
    void release(const QString& text) {
        // Completes every gate held under this text and leaves the entries in the list; the serial
        // check in search() decides which of them may write.
        for (const auto& [heldText, gate] : held) {
            if (heldText == text)
                gate->complete();
        }
        settle();
    }

    // Hands out addresses of this host's members and callbacks that capture this, so the host must
    // outlive the card built from them.
    corvane::VehicleSelectionCardParams params(bool editMode = false) {
        corvane::VehicleSelectionCardParams p;
        p.vehicleNumberController = &number;
        p.vehicleNumberError = &error;
        p.vehicleNumberSuccess = &success;
        p.vehicleNumberTouched = &touched;
        p.showValidationErrors = &showErrors;
        p.selectedVehicle = &selected;
        p.vehicleSearchList = &list;
        p.vehicleSearchStatus = &status;
        p.onSearch = [this](QString text) { return search(std::move(text)); };
        p.onFetchOwnerVehicles = [this](QString phone) { return fetchOwner(std::move(phone)); };
        p.onClear = [this] { calls << QStringLiteral("clear"); };
        p.onVehicleSelected = [this](GarageVehicleListData v) -> QCoro::Task<> {
            calls << QStringLiteral("selected:") + v.vehicleNumber.value_or(QString());
            // The outer lambda is no coroutine, so the log entry above is written during the call
            // itself. The inner one captures nothing, so its task can outlive the temporary
            // lambda.
            return []() -> QCoro::Task<> { co_return; }();
        };
        p.onAddNewVehicle = [this](std::optional<QString> value) -> QCoro::Task<> {
            calls << QStringLiteral("add:") + value.value_or(QStringLiteral("<none>"));
            return []() -> QCoro::Task<> { co_return; }();
        };
        p.isEditMode = editMode;
        return p;
    }
};

} // namespace pickertest
