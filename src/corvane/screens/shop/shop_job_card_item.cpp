/*
 * Builds and runs a shop's job card rows on top of the garage's row item. It takes the garage's
 * card configuration for a record, replaces the texts, the status chip and three of the actions,
 * and leaves the rest to the garage. The flags from flagsOf decide which texts and chip a record
 * gets, so the same card can stand for a product, a service, a laundry order or a vehicle.
 * Callbacks hold copies of the item, whose visibility values are shared between copies.
 */
#include "corvane/screens/shop/shop_job_card_item.h"

#include "corvane/screens/garage/job_card_item_values.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card.h"
#include "corvane/widget/chips/status_dropdown_helper.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "platform/json/json.h"
#include "platform/number/amount.h"
#include "platform/state/registry.h"
#include "platform/state/rx.h"

namespace corvane {

namespace {

using Values = JobCardItemValues;

// Absent and blank texts both come out empty, so the title choice below needs a single test.
QString trimmed(const std::optional<QString>& text) {
    return text.value_or(QString()).trimmed();
}

// The service name arrives as a JSON value of no fixed type; anything but a string counts as
// having no name.
QString serviceNameOf(const ShopJobCardItem::Job& job) {
    if (job.serviceName && job.serviceName->is_string())
        return platform::json::toQString(job.serviceName->as_string()).trimmed();
    return {};
}

// The getter owns its copy of the value, so a card record can be used after the job it was made
// from is gone.
CardRecord::Text fixed(std::optional<QString> value) {
    return [value] { return value; };
}

// Gives callbacks that must return a task something to return when there is no record to act on.
QCoro::Task<> nothing() {
    co_return;
}

// No trimming here: a text of spaces alone is kept.
std::optional<QString> nonEmpty(const std::optional<QString>& text) {
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

ShopJobCardItem::Texts ShopJobCardItem::texts(const Job& job, const Flags& flags, bool employee) {
    Texts t;
    const QString productName = job.shopproduct ? trimmed(job.shopproduct->name) : QString();
    const QString brand = job.shopproduct ? trimmed(job.shopproduct->brandManufacturer) : QString();
    const QString service = serviceNameOf(job);
    const auto& vehicle = job.vehicleInfo;
    const QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment> garments =
        job.jobsheetGarment.value_or(
            QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment>{});

    // The first match wins: product name, service name, then a placeholder or value chosen by the
    // flags. A record with both a product and a service shows the product, and a real name is used
    // even when it does not fit the shop's flow.
    if (!productName.isEmpty()) {
        t.title = productName;
    } else if (!service.isEmpty()) {
        t.title = service;
    } else if (flags.product) {
        t.title = QStringLiteral("No Product");
    } else if (flags.serviceOnly) {
        t.title = QStringLiteral("No Service");
    } else if (flags.itemLaundry) {
        if (garments.isEmpty()) {
            t.title = QStringLiteral("Laundry Job");
        } else {
            const QString first = garments.first().name.value_or(QString());
            t.title = first.isEmpty() ? QStringLiteral("Laundry Job") : first;
            // With three garments of which the first is "Shirt", the owner reads "Shirt (+2)" and
            // the employee "Shirt".
            if (!employee && garments.size() > 1)
                t.title += QStringLiteral(" (+%1)").arg(garments.size() - 1);
        }
    } else if (flags.garage && !vehicle) {
        t.title = QStringLiteral("No Vehicle");
    } else {
        // Reached by a garage record that has a vehicle, and by records with none of the flags. A
        // vehicle with an empty number reads the same as no vehicle.
        const QString number = vehicle ? vehicle->vehicleNumber.value_or(QString()) : QString();
        t.title = number.isEmpty() ? QStringLiteral("No Vehicle") : number;
    }

    const bool hasBrand = !brand.isEmpty();
    // The amount is that of the first garment, not a sum: its total, else its price, else 0. A
    // laundry record without garments also shows 0.
    const auto laundryAmount = [&garments] {
        double amount = 0;
        if (!garments.isEmpty())
            amount = garments.first().totalAmount.value_or(garments.first().price.value_or(0));
        return QStringLiteral("Amt: ₹") + platform::number::textWithPointZero(amount);
    };

    // A brand takes this place even on a laundry record. Without one, two garments with a first
    // quantity of 3 read "Qty: 3 & more", and a laundry record with no garments reads "Qty: 1".
    if (hasBrand || flags.product) {
        t.part1 = brand;
    } else if (flags.itemLaundry) {
        const qint64 quantity = garments.isEmpty() ? 1 : garments.first().quantity.value_or(1);
        t.part1 = QStringLiteral("Qty: %1").arg(quantity);
        if (garments.size() >= 2)
            *t.part1 += QStringLiteral(" & more");
    } else if (!employee || flags.garage) {
        t.part1 = vehicle ? vehicle->vehicleName : std::nullopt;
    }

    // The brand does not matter to the employee, who sees the laundry amount beside it. For the
    // owner a brand or a product flow leaves this part out.
    if (employee) {
        if (flags.itemLaundry)
            t.part2 = laundryAmount();
        else if (flags.garage)
            t.part2 = vehicle ? vehicle->vehicleVariant : std::nullopt;
    } else if (!flags.product && !hasBrand) {
        if (flags.itemLaundry)
            t.part2 = laundryAmount();
        else
            t.part2 = vehicle ? vehicle->vehicleVariant : std::nullopt;
    }

    if (!flags.itemLaundry && !flags.product && !hasBrand)
        t.part3 = vehicle ? vehicle->companyBrand : std::nullopt;

    // A product flow without a brand has put an empty text in part1. Turning empty parts into none
    // lets the card tell a missing part from one with text.
    t.part1 = nonEmpty(t.part1);
    t.part2 = nonEmpty(t.part2);
    t.part3 = nonEmpty(t.part3);
    if (employee) {
        // The employee gets no amount at all when the record has none, while the owner gets
        // whatever text the helper makes of a missing amount.
        if (job.billAmount)
            t.billAmount = Values::billAmountText(job);
    } else {
        t.billAmount = Values::billAmountText(job);
    }
    t.hideVehicleLine = flags.itemLaundry;
    return t;
}

ShopJobCardItem::StatusChip ShopJobCardItem::statusChipFor(const Flags& flags, bool employee) {
    // The product test comes first but is for the owner. An employee of a product seller falls
    // through to the job card chip on a garage or laundry record, and otherwise to the shop chip.
    if (!employee && flags.product)
        return StatusChip::Product;
    if (flags.garage || flags.itemLaundry)
        return StatusChip::JobCard;
    return StatusChip::Shop;
}

// The recall status has to belong to the chip's own list, so it is derived from the chip and not
// from the flags.
QString ShopJobCardItem::recallStatusFor(StatusChip chip) {
    return chip == StatusChip::JobCard ? QStringLiteral("Created") : QStringLiteral("New Lead");
}

std::optional<qint64> ShopJobCardItem::assignedEmployeeId(const Job& job) {
    // Looks at the first assigned employee alone. If that entry has no id, the answer is
    // garageEmployeeId, even when a second entry has one.
    if (job.assigneemployee && !job.assigneemployee->isEmpty() &&
        job.assigneemployee->first().employeeId)
        return job.assigneemployee->first().employeeId;
    return job.garageEmployeeId;
}

CardRecord ShopJobCardItem::pdfViewRecord(const Job& job, bool employee) {
    CardRecord record;
    record.getInvoiceUrl = fixed(job.invoiceUrl);
    record.getJobCardNumber = fixed(job.jobCardNumber);
    record.getUsername = fixed(job.shopcustomer ? job.shopcustomer->username : std::nullopt);
    record.getStatus = fixed(job.status);
    record.getVehicleNumber =
        fixed(job.vehicleInfo ? job.vehicleInfo->vehicleNumber : std::nullopt);
    record.getInvoiceNumber = fixed(job.invoiceNumber);
    record.getInvoiceDownloadUrl = fixed(job.invoiceDownloadUrl);
    record.getCountryCode = fixed(Values::customerCountryCode(job));
    record.getPhoneNumber = fixed(Values::customerPhone(job));
    if (employee)
        record.getQrUrl = fixed(job.qrUrl);
    return record;
}

// Static with all arguments by value, so it can be stored as a plain function and stays valid
// while it is suspended.
QCoro::Task<bool> ShopJobCardItem::sendAssignment(QString jobSheetId, QString employeeIds,
                                                  std::optional<QList<EmployeeListData>> employees,
                                                  std::optional<Job> record) {
    const std::shared_ptr<CustomAddUpdateController> writer =
        platform::state::Registry::instance().put<CustomAddUpdateController>(
            [] { return std::make_shared<CustomAddUpdateController>(); });
    auto assigning =
        writer->assignEmployee(std::move(jobSheetId), std::move(employeeIds), std::move(employees),
                               {.shopJobsheet = std::move(record)});
    const bool accepted = co_await std::move(assigning);
    co_return accepted;
}

namespace {

GarageJobCardItem withShopAssignment(const GarageJobCardItem& rows) {
    // Works on a copy of the context, so the garage item passed in keeps its own way of sending
    // assignments.
    GarageJobCardItem::Context context = rows.context();
    context.sendAssignment = &ShopJobCardItem::sendAssignment;
    return GarageJobCardItem(std::move(context));
}

} // namespace

ShopJobCardItem::ShopJobCardItem(const GarageJobCardItem& rows,
                                 std::function<Flags(const Job&)> flagsOf, bool employee)
    : rows_(withShopAssignment(rows))
    , flagsOf_(std::move(flagsOf))
    , employee_(employee)
    , hidden_(std::make_shared<platform::state::Rx<bool>>(true))
    , shown_(std::make_shared<platform::state::Rx<bool>>(false)) {}

ShopJobCardItem::Config ShopJobCardItem::config(int index, const Job& job) const {
    Config c = rows_.config(index, job);
    // The flags are taken once for this record, while the getters below work out the texts from
    // the job they are handed. A change of core business shows when the configuration is built
    // again.
    const Flags flags = flagsOf_ ? flagsOf_(job) : Flags{};
    const bool employee = employee_;
    // The card's vehicle getters carry the shop's title and subtitle parts.
    c.getVehicleNumber = [flags, employee](const Job& j) -> std::optional<QString> {
        return texts(j, flags, employee).title;
    };
    c.getVehicleName = [flags, employee](const Job& j) { return texts(j, flags, employee).part1; };
    c.getVehicleModel = [flags, employee](const Job& j) { return texts(j, flags, employee).part2; };
    c.getCompanyBrand = [flags, employee](const Job& j) { return texts(j, flags, employee).part3; };
    c.getBillAmount = [flags, employee](const Job& j) {
        return texts(j, flags, employee).billAmount;
    };
    if (employee)
        c.getDraftTag = [](const Job&) { return std::optional<QString>(); };
    c.getAssignedEmployeeId = [](const Job& j) { return assignedEmployeeId(j); };
    // Plain pointers into shared values. The actions below capture a copy of this item, which
    // shares ownership of both, so the values live as long as the configuration does.
    c.hideVehicleInfo = flags.itemLaundry ? hidden_.get() : shown_.get();
    c.hideMeterInfo = hidden_.get();
    const ShopJobCardItem self = *this;
    const auto action = [self](Action which) -> Config::Action {
        // A missing record gives a finished task instead of an empty one, so the caller can still
        // await the result.
        return [self, which](Config::Record record) {
            return record ? self.run(which, *record) : nothing();
        };
    };
    c.onCall = action(Action::Call);
    c.onPdfView = action(Action::PdfView);
    c.onHistory = action(Action::History);
    const StatusChip chip = statusChipFor(flags, employee);
    const bool laundry = flags.itemLaundry;
    c.buildStatusDropdown = [self, chip, laundry](QString status, QString id) {
        return self.buildStatusDropdown(chip, laundry, status, id);
    };
    return c;
}

// Hands a copy of the item to a static coroutine. A member coroutine would keep just the this
// pointer, which may dangle after a suspension if the card is rebuilt meanwhile.
QCoro::Task<> ShopJobCardItem::run(Action action, Job job) const {
    return runIn(*this, action, std::move(job));
}

QCoro::Task<> ShopJobCardItem::runIn(ShopJobCardItem self, Action action, Job job) {
    // Read before the job is moved into the garage's run below; afterwards the record would no
    // longer be usable.
    const Flags flags = self.flagsOf_ ? self.flagsOf_(job) : Flags{};
    const bool productHistory = action == Action::History && flags.product;
    // Call, PdfView and a product seller's History are handled here. The other actions, including
    // History for a record outside the product flow, go to the garage's rows unchanged.
    if (action != Action::Call && action != Action::PdfView && !productHistory) {
        auto running = self.rows_.run(action, std::move(job));
        co_await std::move(running);
        co_return;
    }
    // The actions handled here do not pass through the garage's run, so the permission is asked
    // for explicitly.
    if (!self.rows_.permits(action))
        co_return;
    switch (action) {
    case Action::Call: {
        // The owner dials with the customer's country code, the employee without.
        CardRecord record;
        record.getPhoneNumber = fixed(Values::customerPhone(job));
        if (!self.employee_)
            record.getCountryCode = fixed(Values::customerCountryCode(job));
        auto calling = CardActionHelper::handleCall(std::move(record));
        co_await std::move(calling);
        break;
    }
    case Action::PdfView:
        if (GarageJobCardItem::hasDocument(job.invoiceUrl))
            CardActionHelper::handlePdfView(pdfViewRecord(job, self.employee_));
        break;
    // Given the test above, History in a product flow is the one action that gets here. A new
    // action handled in this method needs its own case, or it would open the customer's history.
    default:
        // A product seller's job cards have no vehicle: the history is the customer's.
        CardActionHelper::handleHistoryForCustomer<Job>(
            self.rows_.context().widget, job,
            [](const Job& j) -> std::optional<QString> {
                return j.customerId ? std::optional(QString::number(*j.customerId)) : std::nullopt;
            },
            [](const Job& j) { return j.shopcustomer ? j.shopcustomer->username : std::nullopt; });
        break;
    }
}

QWidget* ShopJobCardItem::build(QWidget* parent, int index, const Job& job) const {
    return makeJobsheetCard(config(index, job), parent);
}

QWidget* ShopJobCardItem::buildStatusDropdown(StatusChip chip, bool laundry, const QString& status,
                                              const QString& jobSheetId) const {
    // The callbacks own a copy of the rows, because the chip can call them long after this
    // function has returned.
    const GarageJobCardItem rows = rows_;
    const QString recallTo = recallStatusFor(chip);
    const auto recall = [rows, recallTo](QString id) {
        return rows.changeStatus(std::move(id), recallTo);
    };
    const auto update = [rows](QString id, QString next) {
        return rows.changeStatus(std::move(id), std::move(next));
    };
    // The chip picks the builder, and all three share the recall and update callbacks. The laundry
    // flag goes to the job card builder, as that chip serves both garage and laundry records. The
    // lock is read when the chip is built, so a later change needs a rebuild to show.
    switch (chip) {
    case StatusChip::Product:
        return StatusDropdownHelper::buildProductJobCardStatusDropdown(
            status, jobSheetId, recall, [](QString) {}, update);
    case StatusChip::JobCard:
        return StatusDropdownHelper::buildJobCardStatusDropdown(status, jobSheetId, recall, update,
                                                                rows.statusChipLocked(), laundry);
    case StatusChip::Shop:
        return StatusDropdownHelper::buildShopJobCardStatusDropdown(
            status, jobSheetId, recall, [](QString) {}, update, rows.statusChipLocked());
    }
    return nullptr;
}

} // namespace corvane
