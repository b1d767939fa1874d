/*
 * Resolves colour names to colours and writes them into style sheets. themed() finds each @name
 * token, asks byName(), which tries the replaceable theme roles before the fixed palette shades,
 * and inserts the colour as hex text. The role table is shared by the whole process, and
 * setRoles() swaps its contents. The WhatsApp shades at the end are plain constants that
 * setRoles() does not affect.
 */
#include "corvane/utils/theme_colors.h"

#include <QHash>
#include <QRegularExpression>

namespace corvane {

namespace {

// Constant-initialised: every widget of every translation unit reads the same table, whatever
// the order of start-up.
ThemeRoles& currentRoles() {
    static ThemeRoles roles;
    return roles;
}

using NameTable = QHash<QString, QRgb>;

// The shades by name; the roles are read from the current table on each call.
const NameTable& shadesByName() {
    // Built once on first use, which suits shades because their values are fixed; roles can change
    // and so are not cached here.
    static const NameTable table = [] {
        NameTable names;
#define VELKORA_SHADE_ENTRY(shade, value) names.insert(QStringLiteral(#shade), value);
        VELKORA_PALETTE_SHADES(VELKORA_SHADE_ENTRY)
#undef VELKORA_SHADE_ENTRY
        return names;
    }();
    return table;
}

std::optional<QRgb> roleByName(QStringView name) {
    const ThemeRoles& roles = currentRoles();
// Expands to one comparison per role, so a role added to the list macro can be found by name
// without a change here.
#define VELKORA_ROLE_ENTRY(role, value)                                                            \
    if (name == QLatin1String(#role))                                                              \
        return roles.role;
    VELKORA_THEME_ROLES(VELKORA_ROLE_ENTRY)
#undef VELKORA_ROLE_ENTRY
    return std::nullopt;
}

// An opaque colour becomes "#14B8A6"; with alpha 128 it becomes "#8014B8A6", alpha first, as Qt
// reads eight-digit colours.
QString sheetColor(const QColor& color) {
    // Upper-case hex digits, as the sheets have always been written.
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toUpper();
}

} // namespace

const ThemeRoles& ThemeColors::roles() {
    return currentRoles();
}

// Only the table changes: references from roles() see the new values, but sheets already made by
// themed() keep their old hex text until they are built again.
void ThemeColors::setRoles(const ThemeRoles& roles) {
    currentRoles() = roles;
}

std::optional<QColor> ThemeColors::byName(QStringView name) {
    // Roles come first, so a role hides a palette shade of the same name.
    if (const std::optional<QRgb> role = roleByName(name))
        return QColor::fromRgba(*role);
    const NameTable& shades = shadesByName();
    const auto it = shades.constFind(name.toString());
    if (it == shades.constEnd())
        return std::nullopt;
    // fromRgba() keeps the stored alpha, which fromRgb() would drop.
    return QColor::fromRgba(it.value());
}

QString themed(const QString& sheet) {
    // The name takes in all letters and digits that follow, so a token must be ended by some other
    // character, such as ";" or a blank.
    static const QRegularExpression token(QStringLiteral("@([A-Za-z][A-Za-z0-9]*)"));
    QString out;
    out.reserve(sheet.size());
    qsizetype from = 0;
    for (auto it = token.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // from marks the end of the last token. In "color:@ink;" the token spans 6 to 10, so
        // "color:" is copied here and ";" by the tail copy after the loop.
        out += QStringView(sheet).mid(from, match.capturedStart() - from);
        const std::optional<QColor> color = ThemeColors::byName(match.capturedView(1));
        Q_ASSERT_X(color.has_value(), "themed", "unknown colour name in a style sheet");
        // Where assertions are compiled out, an unknown name stays in the sheet as written, with
        // its @.
        out += color ? sheetColor(*color) : match.captured(0);
        from = match.capturedEnd();
    }
    // Without tokens, from is still 0 and the whole sheet is copied unchanged.
    out += QStringView(sheet).mid(from);
    return out;
}

} // namespace corvane

// --- The WhatsApp module's own shades (corvane/utils/whatsapp_shades.h) ---------------------

#include "corvane/utils/whatsapp_shades.h"

namespace corvane {

QColor WhatsAppShades::deliveredAccent() {
    return detail::argb(0xFF14B8A6);
}
QColor WhatsAppShades::pendingBackground() {
    return detail::argb(0xFFFEFCE8);
}
QColor WhatsAppShades::pendingAccent() {
    return detail::argb(0xFFEAB308);
}
QColor WhatsAppShades::currentTab() {
    return detail::argb(0xFF128C7E);
}
QColor WhatsAppShades::idleTab() {
    return detail::argb(0xFF8696A0);
}
QColor WhatsAppShades::rowWithoutId() {
    return detail::argb(0xFFF0F2F5);
}
QColor WhatsAppShades::chatBackdrop() {
    return detail::argb(0xFFEFEAE2);
}
QColor WhatsAppShades::bubbleText() {
    return detail::argb(0xFF111B21);
}
QColor WhatsAppShades::bubbleMutedText() {
    return detail::argb(0xFF667781);
}
QColor WhatsAppShades::bubbleDivider() {
    return detail::argb(0xFFE9EDEF);
}
QColor WhatsAppShades::messagingTeal() {
    return detail::argb(0xFF008069);
}
// The badge shades come in pairs of dark text on a light background; change both together to keep
// the text readable.
QColor WhatsAppShades::okBadgeText() {
    return detail::argb(0xFF03543F);
}
QColor WhatsAppShades::okBadgeBackground() {
    return detail::argb(0xFFDEF7EC);
}
QColor WhatsAppShades::badBadgeText() {
    return detail::argb(0xFF9B1C1C);
}
QColor WhatsAppShades::badBadgeBackground() {
    return detail::argb(0xFFFDE8E8);
}
// A blue, separate from the teal of deliveredAccent(); changing one does not change the other.
QColor WhatsAppShades::deliveredBadgeText() {
    return detail::argb(0xFF1E429F);
}
QColor WhatsAppShades::deliveredBadgeBackground() {
    return detail::argb(0xFFE1EFFE);
}
QColor WhatsAppShades::sentBadgeText() {
    return detail::argb(0xFF3730A3);
}
QColor WhatsAppShades::sentBadgeBackground() {
    return detail::argb(0xFFE0E7FF);
}
QColor WhatsAppShades::inboxGreen() {
    return detail::argb(0xFF00A884);
}
QColor WhatsAppShades::readTick() {
    return detail::argb(0xFF53B63C);
}
QColor WhatsAppShades::outgoingBubble() {
    return detail::argb(0xFFE7FFDB);
}
QColor WhatsAppShades::conversationBar() {
    return detail::argb(0xFF075E54);
}
QColor WhatsAppShades::dateChip() {
    return detail::argb(0xFFE1F3FB);
}

} // namespace corvane
