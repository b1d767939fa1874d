/*
 * Builds a tool button that opens a popup of actions and runs the callback behind the chosen one.
 * The options decide which entries exist: entries() turns the callbacks that are set, plus the
 * custom list, into records with a string value, text, colour and icon maker. menu() makes the
 * popup from these records on first use, and a click reaches it through openMenu(). A triggered
 * entry passes its value to select(), which maps it back to a callback in the options, so both
 * methods must agree on the value strings.
 */
#include "corvane/widget/screen/account/widgets/generic_action_menu.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionMenuItem>

namespace corvane {

namespace {

// An asset name names one of the app's resources when there is one, else a file.
QString assetPath(const QString& asset) {
    // For example "assets/images/whatsapp.png" is looked up as
    // ":/corvane/assets/images/whatsapp.png" first, and used unchanged as a path when no such
    // resource exists.
    const QString resource = QStringLiteral(":/corvane/") + asset;
    return QFile::exists(resource) ? resource : asset;
}

QIcon materialIcon(const QString& name, int size, const QColor& color) {
    return QIcon(platform::ui::materialIconPixmap(name, size, color));
}

// The image drawn in one colour (a custom entry's asset takes the entry's colour).
QIcon tintedImage(const QString& asset, int size, const std::optional<QColor>& tint) {
    QPixmap image(assetPath(asset));
    // An image that can't be loaded gives an empty icon, so the entry still appears with its text
    // alone.
    if (image.isNull())
        return {};
    // Fits the image inside the square without distorting it: 40 by 20 at size 20 becomes 20 by
    // 10.
    image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (tint) {
        QPainter painter(&image);
        // SourceIn keeps the alpha of the image and replaces its colours, so the fill takes the
        // image's shape. An image without transparency becomes a plain block of the tint.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), *tint);
    }
    return QIcon(image);
}

// A menu whose entries draw their text in the colour each carries ("entryColor").
class ColouredMenu final : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
        // The base call fills in the option, palette included, so it has to run before the colours
        // are replaced.
        QMenu::initStyleOption(option, action);
        const QVariant colour = action->property("entryColor");
        if (colour.isValid()) {
            option->palette.setColor(QPalette::Text, colour.value<QColor>());
            option->palette.setColor(QPalette::ButtonText, colour.value<QColor>());
            option->palette.setColor(QPalette::WindowText, colour.value<QColor>());
        }
    }
};

} // namespace

GenericActionMenu::GenericActionMenu(GenericActionMenuOptions options, QWidget* parent)
    : QToolButton(parent)
    , options_(std::move(options)) {
    setObjectName(QStringLiteral("genericActionMenu"));
    // Sizes are read from options_, since the parameter has already been moved from.
    setIcon(
        materialIcon(QStringLiteral("more_vert"), options_.iconSize, ThemeColors::secondaryText()));
    setIconSize(QSize(options_.iconSize, options_.iconSize));
    setToolTip(QStringLiteral("Actions"));
    setAccessibleName(QStringLiteral("Actions"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);

    // Opened by hand rather than as the button's menu, so that the button draws no arrow.
    connect(this, &QToolButton::clicked, this, &GenericActionMenu::openMenu);
}

// The order here is the order in the popup: view, WhatsApp, custom actions, edit, delete. Icons
// are functions rather than pixmaps, so values() can list the entries without drawing any.
std::vector<GenericActionMenu::Entry> GenericActionMenu::entries() const {
    const int icon = options_.iconSize;
    std::vector<Entry> out;
    if (options_.onView)
        out.push_back({QStringLiteral("view"), options_.viewLabel, ThemeColors::accent(), [icon] {
                           return materialIcon(QStringLiteral("picture_as_pdf"), icon,
                                               ThemeColors::accent());
                       }});
    if (options_.onWhatsApp)
        out.push_back({QStringLiteral("whatsapp"), QStringLiteral("WhatsApp Share"),
                       detail::argb(Shades::green700), [icon] {
                           return tintedImage(QStringLiteral("assets/images/whatsapp.png"), icon,
                                              std::nullopt);
                       }});
    for (qsizetype i = 0; i < options_.customActions.size(); ++i) {
        const GenericActionItem& item = options_.customActions.at(i);
        // The value carries the position, not the label, so two actions with the same label stay
        // distinct; the third one is "custom_2". The lambda holds its own copy of the item. An
        // image wins over a named icon, and with neither the icon is empty.
        out.push_back({QStringLiteral("custom_%1").arg(i), item.label, item.color, [item, icon] {
                           if (!item.imageAsset.isEmpty())
                               return tintedImage(item.imageAsset, icon, item.color);
                           if (!item.icon.isEmpty())
                               return materialIcon(item.icon, icon, item.color);
                           return QIcon();
                       }});
    }
    if (options_.onEdit)
        out.push_back({QStringLiteral("edit"), options_.editLabel, ThemeColors::accent(), [icon] {
                           return materialIcon(QStringLiteral("edit_outlined"), icon,
                                               ThemeColors::accent());
                       }});
    if (options_.onDelete)
        out.push_back({QStringLiteral("delete"), QStringLiteral("Delete"),
                       detail::argb(Shades::materialRed700), [icon] {
                           return materialIcon(QStringLiteral("delete_outline"), icon,
                                               detail::argb(Shades::materialRed700));
                       }});
    return out;
}

QMenu* GenericActionMenu::menu() const {
    if (menu_ != nullptr)
        return menu_;
    // Made when first wanted: a list builds a card, and its button, for every row that comes
    // into view, and the popup with its style sheet and icons cost more than the rest of a card.
    auto* self = const_cast<GenericActionMenu*>(this);
    // The button is the popup's parent and so deletes it. Entries, theme colours and style sheet
    // are taken at this moment, and later calls return the same popup.
    menu_ = new ColouredMenu(self);
    menu_->setObjectName(QStringLiteral("genericActionMenuPopup"));
    menu_->setStyleSheet(themed(QStringLiteral(
        "QMenu { background: @surface; border: 1px solid @line; border-radius: 12px;"
        " padding: 4px; } QMenu::item { padding: 8px 16px 8px 10px; border-radius: 8px; }"
        " QMenu::item:selected { background: @iconHover; }")));
    for (const Entry& entry : entries()) {
        QAction* action = menu_->addAction(entry.icon(), entry.text);
        action->setData(entry.value);
        // A QVariant holding an invalid QColor is itself valid, so without this test the check in
        // initStyleOption would pass and override the normal text colour.
        if (entry.color.isValid())
            action->setProperty("entryColor", entry.color);
        // The value is captured by copy because the entry belongs to a temporary list that is gone
        // once the loop ends.
        connect(action, &QAction::triggered, self,
                [self, value = entry.value] { self->select(value); });
    }
    return menu_;
}

QStringList GenericActionMenu::values() const {
    QStringList out;
    for (const Entry& entry : entries())
        out.append(entry.value);
    return out;
}

void GenericActionMenu::openMenu() {
    // Places the popup's top left corner at the button's bottom left; popup() returns at once, and
    // the choice arrives later through the triggered signal.
    menu()->popup(mapToGlobal(QPoint(0, height())));
}

void GenericActionMenu::select(const QString& value) {
    if (value.startsWith(QLatin1String("custom_"))) {
        bool ok = false;
        // Takes what follows the first underscore, so "custom_2" gives 2. A tail that isn't a
        // number, an index outside the list or an unset action does nothing.
        const int index = value.section(QLatin1Char('_'), 1).toInt(&ok);
        if (ok && index >= 0 && index < options_.customActions.size() &&
            options_.customActions.at(index).action)
            options_.customActions.at(index).action();
        return;
    }
    // Stays null for an unknown value, which is then ignored.
    const std::function<void()>* action = nullptr;
    if (value == QLatin1String("edit"))
        action = &options_.onEdit;
    else if (value == QLatin1String("whatsapp"))
        action = &options_.onWhatsApp;
    else if (value == QLatin1String("delete"))
        action = &options_.onDelete;
    else if (value == QLatin1String("view"))
        action = &options_.onView;
    if (action && *action)
        (*action)();
}

} // namespace corvane
