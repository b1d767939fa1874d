// The six registers of GST bills, in menu order, each with its route, title, endpoint and the
// registry tag of its controller ("RegisterType." + the value's name), from one table.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace corvane {

enum class RegisterType {
    sales,
    purchase,
    creditNoteWithStock,
    creditNoteWithoutStock,
    debitNoteWithStock,
    debitNoteWithoutStock,
};

struct RegisterTypeInfo {
    RegisterType type;
    QString name;     // "sales"
    QString route;    // "/salesRegisterReport"
    QString title;    // "Sales Register"
    QString endpoint; // "sales_register_report"
    [[nodiscard]] QString tag() const { return QStringLiteral("RegisterType.") + name; }
};

class RegisterTypes final {
public:
    RegisterTypes() = delete;

    // The six, in order.
    [[nodiscard]] static const QList<RegisterTypeInfo>& all();
    [[nodiscard]] static const RegisterTypeInfo& of(RegisterType type);
    [[nodiscard]] static std::optional<RegisterType> byRoute(const QString& route);
};

} // namespace corvane
