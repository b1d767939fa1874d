/*
 * Turns pages of customers into list rows and keeps their ticks by customer id, apart from the
 * rows. Customers enter through appendPage, which leaves out those without an id, so the other
 * methods can dereference the id of a held row unchecked. The ticks live in a set for lookups and
 * in a list for their order, and the two must change together. A toggle from a view runs through
 * setData into setTicked and leaves as dataChanged for the check role, followed by ticksChanged.
 */
#include "corvane/screens/whatsapp/templates/customer_choice_model.h"

namespace corvane {

namespace {

bool filled(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

} // namespace

QString CustomerChoiceModel::titleOf(const CustomerChoice& customer) {
    return customer.username.value_or(QStringLiteral("Unnamed Customer"));
}

QStringList CustomerChoiceModel::linesOf(const CustomerChoice& customer) {
    QStringList lines;
    if (filled(customer.phoneno)) {
        QString phone = QStringLiteral("Phone: ");
        if (filled(customer.countryCode))
            phone += QLatin1Char('+') + *customer.countryCode + QLatin1Char(' ');
        lines << phone + *customer.phoneno;
    }
    if (filled(customer.companyName))
        lines << QStringLiteral("Company: ") + *customer.companyName;
    return lines;
}

// Tests the same two fields as linesOf, so a line added there has to be counted here too.
int CustomerChoiceModel::lineCountOf(const CustomerChoice& customer) {
    return (filled(customer.phoneno) ? 1 : 0) + (filled(customer.companyName) ? 1 : 0);
}

int CustomerChoiceModel::appendPage(const QList<CustomerChoice>& page) {
    // Counted first because beginInsertRows needs the exact range before rows_ changes: with 20
    // rows held and 8 of 10 new customers having an id, it announces rows 20 to 27. With none, the
    // range would end before it starts, hence the early return.
    qsizetype withId = 0;
    for (const CustomerChoice& customer : page)
        withId += customer.id ? 1 : 0;
    if (withId == 0)
        return 0;
    const int first = customerCount();
    beginInsertRows({}, first, first + int(withId) - 1);
    rows_.reserve(first + withId);
    for (const CustomerChoice& customer : page)
        if (customer.id)
            rows_.append(customer);
    endInsertRows();
    return int(withId);
}

void CustomerChoiceModel::clearRows() {
    if (rowCount() == 0)
        return;
    beginResetModel();
    rows_.clear();
    dropLoadingRow();
    endResetModel();
}

// The pointer goes into rows_, so don't hold it across an append or a clear.
const CustomerChoice* CustomerChoiceModel::customerAt(int row) const {
    return row >= 0 && row < customerCount() ? &rows_.at(row) : nullptr;
}

bool CustomerChoiceModel::isTicked(int row) const {
    const CustomerChoice* customer = customerAt(row);
    return customer && ticked_.contains(*customer->id);
}

// The id must not be ticked yet: the set would ignore a second insert, but order_ would list and
// count it twice.
void CustomerChoiceModel::tick(qint64 id) {
    ticked_.insert(id);
    order_.append(id);
}

void CustomerChoiceModel::setTicked(int row, bool ticked) {
    const CustomerChoice* customer = customerAt(row);
    // An unchanged state emits nothing, and this test also keeps tick's precondition.
    if (!customer || ticked == ticked_.contains(*customer->id))
        return;
    const qint64 id = *customer->id;
    if (ticked) {
        tick(id);
    } else {
        ticked_.remove(id);
        order_.removeOne(id);
    }
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::CheckStateRole});
    emit ticksChanged();
}

// Adds the missing ticks in row order and signals once at the end instead of once per row.
void CustomerChoiceModel::tickAll() {
    for (const CustomerChoice& customer : rows_)
        if (!ticked_.contains(*customer.id))
            tick(*customer.id);
    announceAllChecks();
}

void CustomerChoiceModel::clearTicks() {
    ticked_.clear();
    order_.clear();
    announceAllChecks();
}

void CustomerChoiceModel::announceAllChecks() {
    // Without customers there is no valid row range to announce, but ticksChanged still goes out,
    // since ticks can outlive their rows.
    if (customerCount() > 0)
        emit dataChanged(index(0), index(customerCount() - 1), {Qt::CheckStateRole});
    emit ticksChanged();
}

QStringList CustomerChoiceModel::tickOrder() const {
    QStringList ids;
    ids.reserve(order_.size());
    for (const qint64 id : order_)
        ids << QString::number(id);
    return ids;
}

int CustomerChoiceModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return recordAndLoadingRows();
}

QVariant CustomerChoiceModel::data(const QModelIndex& index, int role) const {
    // Past this check a null customer can only mean the loading row.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CustomerChoice* customer = customerAt(index.row());
    switch (role) {
    case IsLoadingRowRole:
        return customer == nullptr;
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return customer ? titleOf(*customer) : QStringLiteral("Loading more");
    case Qt::AccessibleDescriptionRole:
        return customer ? linesOf(*customer).join(QStringLiteral(", ")) : QString();
    case LinesRole:
        return customer ? linesOf(*customer) : QStringList();
    case Qt::CheckStateRole:
        if (!customer)
            return {};
        return ticked_.contains(*customer->id) ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool CustomerChoiceModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || !customerAt(index.row()))
        return false;
    setTicked(index.row(), value.toInt() != Qt::Unchecked);
    return true;
}

Qt::ItemFlags CustomerChoiceModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (!customerAt(index.row()))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

} // namespace corvane
