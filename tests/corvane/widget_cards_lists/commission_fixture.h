// Commission, commission report and appointment card configurations over the list card test
// record, every input given.
#pragma once

#include "list_card_fixture.h"

#include "corvane/widget/cards/appointment/appointment_card_config.h"
#include "corvane/widget/cards/commission/commission_card_config.h"
#include "corvane/widget/cards/commission/commission_report_card_config.h"

namespace listcards {

// Maps one list card test record onto the configurations of three cards, so a test states only
// what it changes. The getters read shared fields under each card's own names: headline is the
// vehicle number, first the vehicle name, second the variant or model, and third the company
// brand. Actions come from the journal, which they keep by pointer, so it must outlive the cards.
// The commission and report configurations turn an empty status into no status, while the
// appointment one passes it on as it is.
inline corvane::CommissionCardConfig<Rec> commissionConfig(Record record, Journal& journal) {
    corvane::CommissionCardConfig<Rec> row{
        .buildCustomSection = nullptr,
        .item = std::move(record),
        .getCompanyBrand = [](const Rec& r) { return r.third; },
        .getId = [](const Rec& r) { return r.id; },
        .getStatus =
            [](const Rec& r) { return r.status.isEmpty() ? OptText() : OptText(r.status); },
        .getVehicleVariant = [](const Rec& r) { return r.second; },
        .getVehicleName = [](const Rec& r) { return r.first; },
        .getVehicleNumber = [](const Rec& r) { return r.headline; },
        .onTap = journal.action(QStringLiteral("tap")),
    };
    // Designated initializers must follow the order in which the members are declared. The members
    // from here on are assigned by name instead, so their order does not matter.
    row.getOwnerName = [](const Rec& r) { return r.owner; };
    row.getOwnerMobileNumber = [](const Rec& r) { return r.mobile; };
    row.onCall = journal.action(QStringLiteral("call"));
    row.onWhatsApp = journal.action(QStringLiteral("whatsApp"));
    row.onEmail = journal.action(QStringLiteral("email"));
    row.onPdfView = journal.action(QStringLiteral("pdfView"));
    row.onPdfShare = journal.action(QStringLiteral("pdfShare"));
    row.onJobsheetPrint = journal.action(QStringLiteral("print"));
    return row;
}

// A missing label leaves the card with its own text, Bill Amount. The flag is borrowed, not owned:
// it must outlive the card, and null leaves the subtitle unreduced. Email and PDF sharing are
// null, so the footer has only call, WhatsApp, PDF view and history; no tap action is set for the
// body.
inline corvane::CommissionReportCardConfig<Rec>
commissionReportConfig(Record record, Journal& journal, std::optional<QString> label,
                       platform::state::Rx<bool>* hideVehicle = nullptr) {
    return {
        .item = std::move(record),
        .getId = [](const Rec& r) { return r.id; },
        .getVehicleNumber = [](const Rec& r) { return r.headline; },
        .getVehicleName = [](const Rec& r) { return r.first; },
        .getVehicleModel = [](const Rec& r) { return r.second; },
        .getCompanyBrand = [](const Rec& r) { return r.third; },
        .getStatus =
            [](const Rec& r) { return r.status.isEmpty() ? OptText() : OptText(r.status); },
        .getOwnerName = [](const Rec& r) { return r.owner; },
        .getOwnerMobileNumber = [](const Rec& r) { return r.mobile; },
        .getBillAmount = [](const Rec& r) { return r.amount; },
        .getAssignedEmployeeName = [](const Rec& r) { return r.employee; },
        .getBillingDate = [](const Rec& r) { return r.billingDate; },
        .onCall = journal.action(QStringLiteral("call")),
        .onWhatsApp = journal.action(QStringLiteral("whatsApp")),
        .onEmail = nullptr,
        .onPdfView = journal.action(QStringLiteral("pdfView")),
        .onPdfShare = nullptr,
        .onHistory = journal.action(QStringLiteral("history")),
        .hideVehicleInfo = hideVehicle,
        .hideMeterInfo = nullptr,
        .billAmountLabel = std::move(label),
        .buildCustomSection = nullptr,
    };
}

// A given builder replaces the status chip with the widget it returns; it is called with status
// and id, such as Pending and 31. Null keeps the chip. The index is fixed at 4 so that a test can
// find it unchanged in the card's inputs.
inline corvane::AppointmentCardConfig<Rec>
appointmentConfig(Record record, Journal& journal,
                  std::function<QWidget*(QString, QString)> statusBuilder = nullptr) {
    return {
        .item = std::move(record),
        .index = 4,
        .getId = [](const Rec& r) { return r.id; },
        .getVehicleNumber = [](const Rec& r) { return r.headline; },
        .getVehicleName = [](const Rec& r) { return r.first; },
        .getVehicleModel = [](const Rec& r) { return r.second; },
        .getCompanyBrand = [](const Rec& r) { return r.third; },
        .getOwnerName = [](const Rec& r) { return r.owner; },
        .getStatus = [](const Rec& r) { return r.status; },
        .getOwnerMobileNumber = [](const Rec& r) { return r.mobile; },
        .buildStatusDropdown = std::move(statusBuilder),
        .onCall = journal.action(QStringLiteral("call")),
        .onWhatsApp = journal.action(QStringLiteral("whatsApp")),
        .onHistory = journal.action(QStringLiteral("history")),
        .onActivity = journal.action(QStringLiteral("activity")),
        .hideVehicleInfo = nullptr,
        .hideMeterInfo = nullptr,
    };
}

} // namespace listcards
