// The books of every business: one table of postings that every write fills and every report
// reads. A posting belongs to a source (the voucher, job card, payment or sale that made it: its
// kind, id and the number the user sees), falls on a day, and debits or credits one account of
// the chart in paise; a GST posting also names its part (CGST, SGST or IGST, output or input)
// and its taxable value, and a stock movement names the product, the quantity in or out and its
// value. `post` replaces what the source posted before (an update reposts, `remove` takes it
// away) and refuses lines whose debits and credits differ; it runs inside the request's
// transaction, so a refused write leaves the books as they were.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace standin {

class StandinServer;

class Books final {
public:
    struct Source {
        // "sale", "purchase", "credit_note", "debit_note", "gst_expense", "expense", "cash",
        // "bank", "journal", "quick_entry", "job_card", "job_card_payment", "amc_sale",
        // "amc_payment".
        QString kind;
        qint64 id = 0;
        // As the user sees it ("SI-001", "JC-0051"); may be empty.
        QString number;
    };

    struct Line {
        qint64 account = 0;
        qint64 debit = 0;
        qint64 credit = 0;
        // "CGST", "SGST" or "IGST" on a GST posting, else empty; with "output" or "input".
        QString gstPart{};
        QString gstSide{};
        qint64 taxable = 0;
        // What the line is to its document: "party" (whom the bill is settled with), "value"
        // (its taxable value, transport included), "discount", "gst", "round", or empty.
        QString role{};
    };

    struct Movement {
        qint64 product = 0;
        // Thousandths of a unit; positive in, negative out.
        qint64 quantityMilli = 0;
        // The value the document gives the movement (the cost of a purchase).
        qint64 value = 0;
    };

    struct Posting {
        qint64 id = 0;
        QString day;
        Source source;
        qint64 account = 0;
        qint64 debit = 0;
        qint64 credit = 0;
        QString gstPart;
        QString gstSide;
        qint64 taxable = 0;
        QString role;
    };

    struct StockMovement {
        QString day;
        Source source;
        qint64 product = 0;
        qint64 quantityMilli = 0;
        qint64 value = 0;
    };

    // What an account did: its postings before a period, and within it.
    struct Totals {
        qint64 before = 0;
        qint64 debit = 0;
        qint64 credit = 0;
        // The last day it was posted to, up to the end of the period.
        QString lastDay;
        [[nodiscard]] qint64 closing() const { return before + debit - credit; }
    };

    explicit Books(StandinServer& server)
        : m_server(server) {}

    // Replaces the postings and movements of `source` by these; lines with neither a debit nor a
    // credit are left out. Refuses the request ("Debit and credit amounts must be equal") when
    // the lines do not balance, and "Account not found" for an account the owner lacks.
    void post(qint64 owner, const QString& day, const Source& source, const QList<Line>& lines,
              const QList<Movement>& movements = {});
    // Takes away everything `source` posted.
    void remove(qint64 owner, const QString& kind, qint64 id);
    // Whether `source` has postings.
    [[nodiscard]] bool posted(qint64 owner, const QString& kind, qint64 id);

    // The owner's postings, by day then as posted; narrowed to an account and a period when
    // given (days as "yyyy-MM-dd", inclusive).
    [[nodiscard]] QList<Posting> postings(qint64 owner, std::optional<qint64> account = {},
                                          const QString& from = {}, const QString& to = {});
    // Debits less credits of an account up to and including `to` (all days when empty), the
    // opening balance not counted.
    [[nodiscard]] qint64 balance(qint64 owner, qint64 account, const QString& to = {});
    // Debits less credits of an account within the period (either bound may be empty).
    [[nodiscard]] qint64 movement(qint64 owner, qint64 account, const QString& from,
                                  const QString& to);

    // Every account's totals for the period (either bound may be empty), by account id.
    [[nodiscard]] QHash<qint64, Totals> totals(qint64 owner, const QString& from,
                                               const QString& to);
    // The postings of one source.
    [[nodiscard]] QList<Posting> postingsOf(qint64 owner, const QString& kind, qint64 id);
    // The owner's stock movements up to `to` (all when empty), by day then as posted; of one
    // product when given.
    [[nodiscard]] QList<StockMovement> stockMovements(qint64 owner, std::optional<qint64> product,
                                                      const QString& to = {});

    // A product's stock over a period at weighted average cost: its opening (the opening
    // quantity and amount entered on the product, then every movement before the period),
    // what came in (purchases, sales returns) and went out (sales, job card parts, purchase
    // returns) within it, and its closing. Quantities in thousandths, values in paise.
    struct StockLine {
        QString day;
        Source source;
        qint64 quantityMilli = 0;
        qint64 value = 0;
        // The average cost of one unit after the line.
        qint64 rate = 0;
    };
    struct Stock {
        qint64 openingMilli = 0;
        qint64 openingValue = 0;
        qint64 inMilli = 0;
        qint64 inValue = 0;
        qint64 outMilli = 0;
        qint64 outValue = 0;
        qint64 closingMilli = 0;
        qint64 closingValue = 0;
        // The movements of the period, at cost.
        QList<StockLine> lines;
    };
    [[nodiscard]] Stock stock(qint64 owner, qint64 product, const QString& from, const QString& to);
    // The value of all the owner's stock at the end of `day` (all movements when empty), and
    // at the start (only what was entered on the products) when `beforeEverything`.
    [[nodiscard]] qint64 stockValue(qint64 owner, const QString& day);
    [[nodiscard]] qint64 openingStockValue(qint64 owner);
    // The products whose stock the owner keeps (the catalogue it sells from).
    [[nodiscard]] QList<qint64> products(qint64 owner);

    // Makes the tables; every call of the others makes sure too.
    void ensureTables();

private:
    StandinServer& m_server;
};

} // namespace standin
