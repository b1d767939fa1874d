// The chart of accounts of a business: its groups and every account it can post to, each named
// by one id in every answer and every request.
//
// - Groups: the system groups (ids 1 to 31, one spelling each, every one under its main group:
//   Assets, Liabilities, Income or Expenses) and the business's own (AccountGroupEndpoints).
// - Accounts, kept where the screens that edit them keep them: customers (their own ids, group
//   "Sundry Debtors"), the business's bank accounts (their own ids, "Bank Accounts"), the
//   account parties (ids from 500001, the group they were saved with) and the ledger accounts
//   the system makes (ids from 900001): every business starts with Cash, Discount, Sales, Service
//   Income, Parts Sales, Sales Returns, Purchase, Purchase Returns, output and input CGST, SGST
//   and IGST, Round Off, AMC Income and Capital.
// A write that names an account the business lacks is refused with "Account not found".
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace standin {

class StandinServer;

class Chart final {
public:
    struct Group {
        qint64 id;
        const char* name;
        const char* mainGroup;
        const char* superGroup;
    };
    static constexpr qint64 kPartyIdBase = 500000;
    static constexpr qint64 kLedgerIdBase = 900000;
    // Bank accounts added from now on take ids above this, apart from the customers' ids.
    static constexpr qint64 kBankIdBase = 700000;

    // The system groups, by id.
    [[nodiscard]] static const std::array<Group, 31>& systemGroups();
    // The system group of that name (any case); none for another name.
    [[nodiscard]] static const Group* systemGroup(const QString& name);
    // The main group ("Assets", "Liabilities", "Income", "Expenses") of a system group name;
    // empty for another name.
    [[nodiscard]] static QString mainGroupOf(const QString& groupName);

    // The ledger accounts every business starts with, in the order they are made.
    enum class Standard {
        Cash,
        Discount,
        Sales,
        ServiceIncome,
        PartsSales,
        SalesReturns,
        Purchase,
        PurchaseReturns,
        OutputCgst,
        OutputSgst,
        OutputIgst,
        InputCgst,
        InputSgst,
        InputIgst,
        RoundOff,
        AmcIncome,
        Capital,
    };

    struct Account {
        qint64 id = 0;
        QString name;
        QString groupName;
        QString mainGroup;
        QString phone;
        QString countryCode;
        QString gstNumber;
        QString city;
        QString state;
        QString country;
        // The id of its group: a system group's, or one of the business's own groups.
        qint64 groupId = 0;
        // The opening balance as entered, debit positive.
        qint64 openingPaise = 0;
        // A customer of the business (the job cards' customers).
        bool customer = false;
    };

    explicit Chart(StandinServer& server)
        : m_server(server) {}

    // Makes the owner's starting ledger accounts that are not there yet.
    void ensure(qint64 owner);
    // The id of one of the starting accounts.
    [[nodiscard]] qint64 standard(qint64 owner, Standard which);
    // The account of that id, when the owner has it.
    [[nodiscard]] std::optional<Account> find(qint64 owner, qint64 id);
    // The account, refusing the request with "Account not found" when there is none.
    Account require(qint64 owner, std::optional<qint64> id);
    // Every account of the owner: the ledger accounts, the bank accounts, the account parties,
    // the customers.
    [[nodiscard]] QList<Account> accounts(qint64 owner);
    // The id a newly added bank account takes.
    [[nodiscard]] qint64 nextBankId();
    // Whether the group name is a cash or bank group (the cash and bank books).
    [[nodiscard]] static bool isCash(const QString& groupName);
    [[nodiscard]] static bool isBank(const QString& groupName);

private:
    [[nodiscard]] bool hasTable(const char* name);
    // The group a stored account's group text stands for, in the chart's one spelling.
    [[nodiscard]] static QString spelled(const QString& groupName);

    StandinServer& m_server;
};

} // namespace standin
