/*
 * Flattens one side's groups and their open accounts into a single list of rows and paints those
 * rows. rowsOf does the flattening once per setGroups call, data hands out the stored rows by
 * role, and the delegate reads only these roles. Opening or closing a group does not edit the
 * rows: setGroups has to be called again with the new set of keys. sizeHint and paint share the
 * height constants and must agree on the gap above a group.
 */
#include "corvane/widget/screen/account/report/final_account_report/final_account_group_model.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"
#include "platform/ui/material_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace corvane {

namespace {

// A missing amount gives an empty text, so nothing is drawn at the right of the row.
QString amountText(const std::optional<platform::json::Json>& amount) {
    return amount ? account_report::formatCurrencyValue(*amount) : QString();
}

} // namespace

// Puts each group directly before its accounts: two groups, the first open with 3 accounts, give 5
// rows. Keys in `expanded` that match no group are ignored.
QList<FinalAccountGroupModel::Row>
FinalAccountGroupModel::rowsOf(FinalAccountReportController::Side side,
                               const QList<FinalAccountGroup>& groups,
                               const QSet<QString>& expanded) {
    QList<Row> out;
    for (int g = 0; g < groups.size(); ++g) {
        const FinalAccountGroup& group = groups.at(g);
        const QList<FinalAccountAccount> accounts =
            group.accounts.value_or(QList<FinalAccountAccount>{});
        Row row;
        row.groupIndex = g;
        // The key contains the position g, so `groups` must be the same filtered list the keys
        // were made from; in another list the positions shift and open groups no longer match.
        row.key = FinalAccountReportController::groupKey(side, g, group);
        row.name = group.groupName.value_or(QString());
        row.amount = amountText(group.amount);
        row.hasAccounts = !accounts.isEmpty();
        // expandAll also adds the keys of groups without accounts; the first condition keeps those
        // from being marked open.
        row.open = row.hasAccounts && expanded.contains(row.key);
        out.append(row);
        if (!row.open)
            continue;
        for (int a = 0; a < accounts.size(); ++a) {
            Row line;
            line.isGroup = false;
            line.groupIndex = g;
            line.accountIndex = a;
            // An account row carries its group's key, so KeyRole leads to the group from either
            // kind of row.
            line.key = row.key;
            line.name = accounts.at(a).accountName.value_or(QString());
            line.amount = amountText(accounts.at(a).amount);
            out.append(line);
        }
    }
    return out;
}

// Resets the whole model, so views drop their selection and indexes. The rows are built from
// groups_ because the parameter has been moved from by then.
void FinalAccountGroupModel::setGroups(FinalAccountReportController::Side side,
                                       QList<FinalAccountGroup> groups,
                                       const QSet<QString>& expanded) {
    beginResetModel();
    groups_ = std::move(groups);
    rows_ = rowsOf(side, groups_, expanded);
    endResetModel();
}

int FinalAccountGroupModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant FinalAccountGroupModel::data(const QModelIndex& index, int role) const {
    // A valid index may still be older than the last reset, so its row is checked against the
    // present size.
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const Row& row = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row.name;
    case IsGroupRole:
        return row.isGroup;
    case AmountRole:
        return row.amount;
    case KeyRole:
        return row.key;
    case HasAccountsRole:
        return row.hasAccounts;
    case OpenRole:
        return row.open;
    case GroupIndexRole:
        return row.groupIndex;
    case AccountIndexRole:
        return row.accountIndex;
    default:
        return {};
    }
}

// A group row is 58 px high, 52 for the card and 6 for the gap above it; an account row is 36 px.
QSize FinalAccountRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    const bool group = index.data(FinalAccountGroupModel::IsGroupRole).toBool();
    return {option.rect.width(), group ? kGroupHeight + kGap : kAccountHeight};
}

void FinalAccountRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool group = index.data(FinalAccountGroupModel::IsGroupRole).toBool();
    const QString name = index.data(Qt::DisplayRole).toString();
    const QString amount = index.data(FinalAccountGroupModel::AmountRole).toString();
    // Skips the gap at the top of a group row, which leaves the 52 px card. Account rows use their
    // full height and so join without a gap.
    QRect box = option.rect.adjusted(12, group ? kGap : 0, -12, 0);
    QFont font = option.font;
    font.setPixelSize(group ? 14 : 13);
    font.setBold(group);
    if (group) {
        QPainterPath card;
        // The half pixel inset puts the 1 px outline on pixel centres, which keeps it sharp with
        // antialiasing on.
        card.addRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        painter->fillPath(card, ThemeColors::surface());
        painter->setPen(ThemeColors::divider());
        painter->drawPath(card);
    } else {
        painter->fillRect(box, ThemeColors::surface());
        painter->setPen(ThemeColors::divider());
        painter->drawLine(box.topLeft() + QPoint(16, 0), box.topRight() - QPoint(16, 0));
    }
    QRect inner = box.adjusted(group ? 14 : 28, 0, -14, 0);
    if (!group) {
        const QPixmap indent = platform::ui::materialIconPixmap(
            QStringLiteral("subdirectory_arrow_right"), 16, ThemeColors::secondaryText());
        painter->drawPixmap(inner.left(), inner.center().y() - 8, indent);
        inner.setLeft(inner.left() + 22);
    }
    if (group && index.data(FinalAccountGroupModel::HasAccountsRole).toBool()) {
        const bool open = index.data(FinalAccountGroupModel::OpenRole).toBool();
        const QPixmap arrow = platform::ui::materialIconPixmap(
            open ? QStringLiteral("keyboard_arrow_up") : QStringLiteral("keyboard_arrow_down"), 22,
            ThemeColors::secondaryText());
        painter->drawPixmap(inner.right() - 22, inner.center().y() - 11, arrow);
        // Reserves the 22 px arrow and 6 px of space, so the amount ends left of the arrow. A
        // group without accounts keeps its amount at the edge.
        inner.setRight(inner.right() - 28);
    }
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const int amountWidth = metrics.horizontalAdvance(amount);
    painter->setPen(ThemeColors::accent());
    painter->drawText(inner, Qt::AlignRight | Qt::AlignVCenter, amount);
    painter->setPen(ThemeColors::strongText());
    // The amount is drawn in full and the name gets the rest: with 300 px inside and an 80 px
    // amount, the name has 208 px and is elided beyond that.
    const QRect nameRect = inner.adjusted(0, 0, -(amountWidth + 12), 0);
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(name, Qt::ElideRight, nameRect.width()));
    painter->restore();
}

} // namespace corvane
