/*
 * Answers label and look requests from one static table of known actions. Both public lookups take
 * the same three steps: a missing or empty action gets a fixed answer, a known one is found by its
 * normalised key through a hash of table positions, and the rest falls through to a computed or
 * default answer. Table and hash are each built on first use and not changed afterwards.
 */
#include "corvane/utils/helper/activity_action_helper.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"

#include <QHash>
#include <QStringList>

namespace corvane {

namespace {

// Written with the words as the server sends them; the keys are normalised once when read.
QList<ActivityActionHelper::Action> buildTable() {
    struct Row {
        const char* key;
        const char* label;
        const char* icon;
        QColor color;
    };
    const QColor green = StandardShades::green;
    const QColor blue = StandardShades::blue;
    const QColor orange = StandardShades::orange;
    const QColor red = StandardShades::red;
    // The font has outlined forms of the pencil and of the bell only; the other outlined
    // icons are drawn in their regular form.
    const Row rows[] = {
        {"created", "Created", "add_circle_outline", green},
        {"updated", "Updated", "mode_edit_outline", blue},
        {"payment_added", "Payment Added", "payment", green},
        {"payment_updated", "Payment Updated", "payment", green},
        {"payment_deleted", "Payment Deleted", "payment", orange},
        {"payment_discount", "Payment Discount", "payment", orange},
        {"status_changed", "Status Changed", "swap_horiz", blue},
        {"reminder_updated", "Reminder Updated", "notifications_active", orange},
        {"image_deleted", "Image Deleted", "delete_outline", red},
        {"employee_assigned", "Employee Assigned", "person_add", green},
        {"work_check", "Work Check", "check_circle_outline", green},
        {"remark_add_update", "Remark Added/Updated", "comment", blue},
        {"remark_delete", "Remark Deleted", "comment", red},
        {"service_part_employee_change", "Service/Part/Employee Changed", "swap_horizontal_circle",
         blue},
        {"remark_created", "Remark Created", "comment", blue},
        {"remark_updated", "Remark Updated", "comment", blue},
        {"Call Back", "Call Back", "phone_callback", blue},
        {"Price Issue", "Price Issue", "price_change", orange},
        {"Registration Done", "Registration Done", "verified_user", green},
        {"Live App Demo", "Live App Demo", "verified_user", green},
    };
    QList<ActivityActionHelper::Action> table;
    for (const Row& row : rows) {
        // Stored keys go through the same normalizeAction as looked-up words, so "Call Back" is
        // held as "call_back"; a key stored raw with a blank or capital would not match. The label
        // keeps its own spelling.
        table.append({ActivityActionHelper::normalizeAction(QString::fromUtf8(row.key)),
                      QString::fromUtf8(row.label),
                      {QString::fromUtf8(row.icon), row.color}});
    }
    return table;
}

// Gives a pointer into the shared static table, not a copy, so callers must not delete it; null
// means no row matches.
const ActivityActionHelper::Action* findAction(const QString& action) {
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> out;
        const auto& table = ActivityActionHelper::knownActions();
        // Should two rows normalise to the same key, the later one replaces the earlier in the
        // hash.
        for (qsizetype i = 0; i < table.size(); ++i)
            out.insert(table.at(i).key, i);
        return out;
    }();
    // For example " Call Back " becomes "call_back", which the hash maps to position 16 of the
    // table.
    const auto it = index.constFind(ActivityActionHelper::normalizeAction(action));
    return it == index.cend() ? nullptr : &ActivityActionHelper::knownActions().at(it.value());
}

} // namespace

QString ActivityActionHelper::normalizeAction(const QString& text) {
    // Trimming comes first, or outer blanks would turn into "_" and stay. Inner blanks are
    // replaced one by one, so two in a row give "__".
    QString key = text.trimmed();
    key.replace(QLatin1Char(' '), QLatin1Char('_'));
    return key.toLower();
}

QString ActivityActionHelper::formatActionText(const std::optional<QString>& action) {
    if (!action || action->isEmpty())
        return QStringLiteral("Activity");
    if (const Action* known = findAction(*action))
        return known->label;
    // Splits the received text, not the normalised key, so blanks within a piece survive: "site
    // visit_DONE" becomes "Site visit Done".
    QStringList pieces = action->split(QLatin1Char('_'));
    for (QString& piece : pieces) {
        if (!piece.isEmpty())
            piece = piece.left(1).toUpper() + piece.mid(1).toLower();
    }
    return pieces.join(QLatin1Char(' '));
}

ActionIconAndColor
ActivityActionHelper::getActionIconAndColor(const std::optional<QString>& action) {
    if (!action || action->isEmpty())
        return emptyActionLook();
    if (const Action* known = findAction(*action))
        return known->look;
    return unknownActionLook();
}

const QList<ActivityActionHelper::Action>& ActivityActionHelper::knownActions() {
    // Returning this one list by reference is what keeps the pointers from findAction valid.
    static const QList<Action> table = buildTable();
    return table;
}

ActionIconAndColor ActivityActionHelper::emptyActionLook() {
    return {QStringLiteral("info_outline"), StandardShades::grey600};
}

ActionIconAndColor ActivityActionHelper::unknownActionLook() {
    // The accent is asked for on each call, unlike the row colours, which are fixed when the table
    // is built.
    return {QStringLiteral("notifications_none"), ThemeColors::accent()};
}

} // namespace corvane
