// What the due payments screen needs besides the due list and the payment writes:
//
// - "customer_list" with "type" "cash_bank": the accounts a payment goes through, the
//   business's "Cash" account (group "Cash-in-hand"), its bank accounts and its "Discount"
//   account (the other types are answered as before).
// - "garage_shop_due_payment_excel_export": the due payment report, opened as a link (GET)
//   with the session token in "userToken", "format" ("excel" or "pdf") and optionally
//   "search". It lists the signed-in business's job cards with money due as the due list
//   answers them (job card, customer, phone, vehicle, billing date, due amount), as an .xlsx
//   workbook or a PDF. Without a session it answers the sign-out envelope; another format is
//   refused.
#pragma once

#include "platform/json/json.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QHttpServerRequest;
class QUrlQuery;
class QHttpServerResponder;

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class DuePaymentEndpoints final {
public:
    static constexpr const char* kEndpoint = "garage_shop_due_payment_excel_export";
    static constexpr const char* kXlsxType =
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

    explicit DuePaymentEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

    [[nodiscard]] static bool isExport(const QString& endpoint);
    // An export link opened: the signed-in user of its "userToken" and its "format" ("excel"
    // or "pdf"). Nothing, with the refusal answered ("User Not Authorized", a wrong format),
    // otherwise.
    struct Link {
        qint64 userId = 0;
        QString format;
    };
    [[nodiscard]] static std::optional<Link> openLink(StandinServer& server,
                                                      const QString& endpoint,
                                                      const QUrlQuery& query,
                                                      QHttpServerResponder& responder);
    void serve(const QHttpServerRequest& request, QHttpServerResponder& responder);

    // The report's column titles.
    [[nodiscard]] static const QStringList& columns();
    // A PDF of one page (or more, 40 rows a page) listing `rows` under `title`, written by Qt's
    // PDF writer in Noto Sans (Devanagari and Gujarati for the letters it lacks), the fonts
    // embedded: a "₹", a Hindi or Gujarati name and "Café" print as typed. Needs a
    // QGuiApplication (the stand-in's main makes one on the offscreen platform).
    [[nodiscard]] static QByteArray pdf(const QString& title, const QStringList& titles,
                                        const QList<QStringList>& rows);

private:
    [[nodiscard]] platform::json::JsonObject cashBankAccounts(EndpointCall& call);
    [[nodiscard]] QList<QStringList> rowsFor(qint64 userId, const QString& search);

    StandinServer& m_server;
};

} // namespace standin
