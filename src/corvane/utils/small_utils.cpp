/*
 * Builds fixed-size spacer widgets and turns text into display form, with no state kept between
 * calls beyond one constant title table.
 */
#include "corvane/utils/small_utils.h"

#include <QStringList>
#include <QWidget>

namespace corvane {

QWidget* sbh(int height, QWidget* parent) {
    // A given parent owns the gap; without one, ownership stays with the caller until a layout or
    // parent takes it.
    auto* gap = new QWidget(parent);
    gap->setFixedHeight(qMax(0, height));
    gap->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return gap;
}

QWidget* sbw(int width, QWidget* parent) {
    auto* gap = new QWidget(parent);
    gap->setFixedWidth(qMax(0, width));
    gap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return gap;
}

QString toTitleCase(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    // split() keeps empty pieces, so "a  b" becomes "a", "", "b" and join() restores both blanks.
    QStringList pieces = text.split(QLatin1Char(' '));
    for (QString& piece : pieces) {
        if (!piece.isEmpty()) {
            piece = piece.left(1).toUpper() + piece.mid(1).toLower();
        }
    }
    return pieces.join(QLatin1Char(' '));
}

QString AccountStrings::getTitle(const QString& kind) {
    static const QList<QPair<QString, QString>> titles{
        {QStringLiteral("Cash"), QStringLiteral("Cash Entry")},
        {QStringLiteral("Bank"), QStringLiteral("Bank Entry")},
        {QStringLiteral("GstExpense"), QStringLiteral("GST Expenses")},
        {QStringLiteral("Purchase"), QStringLiteral("Purchase Entry")},
        {QStringLiteral("Sales"), QStringLiteral("Sales Invoice")},
        {QStringLiteral("Credit Note"), QStringLiteral("Credit Note")},
        {QStringLiteral("Debit Note"), QStringLiteral("Debit Note")},
        {QStringLiteral("Journal"), QStringLiteral("Journal Entry")},
    };
    // The comparison is case-sensitive: "Bank" gives "Bank Entry", but "bank" matches no key and
    // comes back as "bank".
    for (const auto& [key, title] : titles) {
        if (key == kind) {
            return title;
        }
    }
    return kind;
}

} // namespace corvane
