// The voucher list routes: each registers a voucher controller of its row's class (not
// permanent, under the row's tag) and builds the entry list screen for it.
#pragma once

#include "platform/state/registry.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace corvane {

struct VoucherRouteRow {
    QString kind;           // the controller's voucher kind ("Credit Note")
    QString tag;            // registry tag; empty for none
    bool debitSide = false; // the expense rows preset the payment type "Debit"
    std::optional<bool> withStock;
    QString title; // the list title
    QString label; // the kind label
    std::optional<QString> formTitle;
};

// Steps 1 to 4 of a voucher list route: a controller of class C with the row's kind (payment
// type "Debit" when the row says so) is registered, not permanent, under the row's tag; when
// one of that class and tag is registered already, that one is used and none is built. The
// registered controller gets the row's with-stock flag.
template <typename C>
std::shared_ptr<C> registerVoucherController(const VoucherRouteRow& row) {
    std::shared_ptr<C> registered = platform::state::Registry::instance().put<C>(
        [&row] {
            auto fresh = std::make_shared<C>(row.kind);
            if (row.debitSide) {
                fresh->paymentType.set(QStringLiteral("Debit"));
            }
            return fresh;
        },
        row.tag, false);
    if (row.withStock.has_value()) {
        registered->withStock.set(*row.withStock);
    }
    return registered;
}

} // namespace corvane
