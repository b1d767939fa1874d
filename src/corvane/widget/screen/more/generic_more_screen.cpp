/*
 * Builds a menu page as a scrolling column: a body that is thrown away and made again, above a
 * logout and version block that is built once. The constructor makes the fixed parts first, then
 * rebuild() puts the body at the top; setParams(), a tap on a section header and a change of a
 * group's expanded flag all come back to rebuild(). The body is derived from params_ and
 * expandedSections_, so a change to either shows only after a rebuild. buildSections() files the
 * menu entries under section titles, buildGrid() lays them out as tiles, and a tile with
 * sub-entries opens them in a bottom sheet. Refreshing runs as a coroutine that must outlive
 * neither its callback nor the page unnoticed.
 */
#include "corvane/widget/screen/more/generic_more_screen.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/phone_link_text.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/menu_grid_card.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/screen/contact_us/controllers/contact_us_controller.h"
#include "corvane/widget/screen/contact_us/helpline_rows.h"
#include "corvane/widget/screen/generic_home/home_scroll_position.h"
#include "corvane/widget/screen/more/more_refresh_handle.h"
#include "platform/async/fire_and_forget.h"
#include "platform/config/app_config.h"
#include "platform/services/services.h"
#include "platform/services/url_launcher.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/rx_rebuilder.h"

#include <QAbstractScrollArea>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Shared by the column stretches, the cell arithmetic and the placeholder count, in the page's
// grids and in the sheet's grid, so all of them keep the same width per tile.
constexpr int kColumns = 4;
QColor kPrimary() {
    return ThemeColors::accent();
}
// Sub-entry tiles all take the brand colour (the tile draws its square at a light tint of it,
// so the icon stays readable), instead of a colour of their own title.
const QColor kSubItemTint = kPrimary();

// Keeps every one of the four columns (and the spacing between them) in a grid holding fewer
// than four tiles: the layout drops empty columns, which would widen the few tiles there are
// beyond a quarter of the row. The places are hidden but keep their share of the width.
void holdEmptyColumns(QGridLayout* layout, int tiles, QWidget* grid) {
    // Three tiles get one placeholder, in column 3; an empty grid gets four. With four or more
    // tiles the first row is already full, so the loop does not run, and a short last row needs no
    // help because the row above it holds the columns.
    for (int c = tiles; c < kColumns; ++c) {
        auto* place = new QWidget(grid);
        place->setObjectName(QStringLiteral("moreEmptyPlace"));
        QSizePolicy policy = place->sizePolicy();
        // Without this a hidden widget takes no space in a layout, and the column would collapse
        // just as if the placeholder were not there.
        policy.setRetainSizeWhenHidden(true);
        place->setSizePolicy(policy);
        place->hide();
        layout->addWidget(place, 0, c);
    }
}

// Plain text is forced because QLabel otherwise guesses the format, and a title or subtitle that
// happens to look like markup would be rendered as rich text instead of shown as written.
QLabel* textLabel(const QString& text, const QString& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style);
    return label;
}

QFrame* whiteCard(const QString& name, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(name);
    card->setStyleSheet(AppTheme::cardSheet(QLatin1Char('#') + name, CardLook().withRadius(14)));
    return card;
}

// An asset name ("assets/images/whatsapp.png") names one of the app's resources when there is
// one; otherwise it is taken as a file path.
QString assetPath(const QString& asset) {
    if (asset.isEmpty())
        return asset;
    // For example, "assets/images/whatsapp.png" is looked up as
    // ":/corvane/assets/images/whatsapp.png". An empty name has returned already, since the bare
    // prefix names no image.
    const QString resource = QStringLiteral(":/corvane/") + asset;
    return QFile::exists(resource) ? resource : asset;
}

} // namespace

// The titles that may head a section of their own. buildSections() files by this list and
// watchExpandedFlags() repeats the same test, so both follow a change made here.
const QStringList GenericMoreScreen::kSectionTitles = {
    QStringLiteral("Dashboard"), QStringLiteral("Transaction"),    QStringLiteral("Report"),
    QStringLiteral("Employee"),  QStringLiteral("Account Master"), QStringLiteral("Integration"),
    QStringLiteral("Settings"),  QStringLiteral("Marketplace")};

// The order in which sections appear: the titles above plus "Others", which collects the entries
// that match none of them. A title added to kSectionTitles must be added here too, or its entries
// are filed but never shown.
const QStringList GenericMoreScreen::kSectionOrder = {
    QStringLiteral("Dashboard"), QStringLiteral("Transaction"),    QStringLiteral("Report"),
    QStringLiteral("Employee"),  QStringLiteral("Account Master"), QStringLiteral("Integration"),
    QStringLiteral("Settings"),  QStringLiteral("Others"),         QStringLiteral("Marketplace")};

// Indexed by a toggle's position modulo 4 in buildHeaderToggles(), so a change of the array's size
// has to change that modulo as well.
const std::array<QColor, 4> GenericMoreScreen::kToggleAccents = {
    QColor(Shades::emerald500), QColor(Shades::blue500), QColor(Shades::amber500),
    QColor(Shades::pink500)};

// The order matters: contactUs_ must be set before the first rebuild(), whose helpline host
// watches its data, and scroll_, column_ and the bottom section must exist because rebuild() reads
// the scroll position, inserts into the column and updates the version label.
GenericMoreScreen::GenericMoreScreen(Params params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("genericMoreScreen"));
    // Lets the page take the keyboard focus by click or Tab, which keyPressEvent() needs to
    // receive F5.
    setFocusPolicy(Qt::StrongFocus);
    // The page takes the focus for its keys; a screen reader names it by its title.
    setAccessibleName(params_.title);
    setAutoFillBackground(true);

    // The contact data of the helpline block: one shared controller, registered (not
    // permanent) by the first menu that needs it; a load that failed is tried again here.
    auto& registry = platform::state::Registry::instance();
    contactUs_ =
        registry.put<ContactUsController>([] { return std::make_shared<ContactUsController>(); });
    // The load starts only when there is no data and no load under way, so a second menu that
    // shares the controller does not start the same request twice.
    if (!contactUs_->contactUsData.get().has_value() && !contactUs_->isLoading.get())
        platform::async::fireAndForget(contactUs_->fetchContactUsData(), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* refresh = new QToolButton(this);
    refresh->setObjectName(QStringLiteral("moreRefreshButton"));
    refresh->setAccessibleName(QStringLiteral("Refresh"));
    refresh->setToolTip(QStringLiteral("Refresh (F5)"));
    refresh->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("refresh"), 22,
                                                            ThemeColors::headingText())));
    refresh->setIconSize(QSize(22, 22));
    refresh->setAutoRaise(true);
    refresh->setCursor(Qt::PointingHandCursor);
    // The button and the F5 key take the same path, so the guard in runRefresh() covers both.
    connect(refresh, &QToolButton::clicked, this,
            [this] { platform::async::fireAndForget(runRefresh(), this); });
    refreshButton_ = refresh;
    AppBarOptions bar;
    bar.showBackButton = false;
    bar.actions = {refresh};
    layout->addWidget(customAppBar(params_.title, bar, this));

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("moreScrollArea"));
    scroll_->setAccessibleName(QStringLiteral("Menu"));
    // The tiles take the focus (and bring themselves into view); the area itself needs none.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll_);
    content->setObjectName(QStringLiteral("moreContent"));
    content->setStyleSheet(
        QStringLiteral("#moreContent { background: %1; }").arg(ThemeColors::panel().name()));
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(16, 16, 16, 24);
    column_->setSpacing(0);
    scroll_->setWidget(content);
    layout->addWidget(scroll_, 1);

    // The bottom section and the stretch go in first and stay; rebuild() later inserts the body at
    // index 0, above them. The stretch takes the spare height when the menu is shorter than the
    // window.
    column_->addWidget(buildBottomSection());
    column_->addStretch(1);

    // Both handles are optional. The scroll controller is attached only now because it needs the
    // finished scroll area.
    if (params_.scrollController)
        params_.scrollController->attach(scroll_);
    if (params_.refreshIndicatorKey)
        params_.refreshIndicatorKey->attach(this);
    rebuild();
}

GenericMoreScreen::~GenericMoreScreen() = default;

// Replaces the whole configuration and remakes the body. Sections the user has collapsed stay
// collapsed, because expandedSections_ is not part of params_.
void GenericMoreScreen::setParams(Params params) {
    // Both are copied before params_ is overwritten, so that the new handles can be compared with
    // the old ones. A handle that stays the same is not attached a second time.
    const auto oldScroll = params_.scrollController;
    const auto oldHandle = params_.refreshIndicatorKey;
    params_ = std::move(params);
    setAccessibleName(params_.title);
    if (params_.scrollController && params_.scrollController != oldScroll)
        params_.scrollController->attach(scroll_);
    if (params_.refreshIndicatorKey && params_.refreshIndicatorKey != oldHandle)
        params_.refreshIndicatorKey->attach(this);
    rebuild();
}

// The one place where the body is replaced. It is called by the constructor, when body_ is still
// null, and after that by each change that alters the tiles or sections.
void GenericMoreScreen::rebuild() {
    // Read before the old body leaves the column, since taking it out shortens the content. The
    // value is put back at the end, where the scroll bar clamps it to its range.
    const int offset = scroll_->verticalScrollBar()->value();
    if (body_) {
        // The change may come from inside the old body (a tile's action): delete it later.
        body_->hide();
        column_->removeWidget(body_);
        body_->deleteLater();
    }
    body_ = buildBody();
    // The bottom section stays: only the body above it is made again.
    column_->insertWidget(0, body_);
    // The version label belongs to the bottom section, which is not remade, so its text has to be
    // brought up to date by hand.
    if (version_)
        version_->setText(QStringLiteral("v") + params_.appVersion);
    // Watches are renewed on every rebuild because setParams() may have brought entries with other
    // flags.
    watchExpandedFlags();
    scroll_->verticalScrollBar()->setValue(offset);
}

// Returns a widget without a parent; inserting it into the column gives it one. The profile header
// builder is called again for each body, because the previous header is deleted along with the
// previous body.
QWidget* GenericMoreScreen::buildBody() {
    auto* body = new QWidget();
    body->setObjectName(QStringLiteral("moreBody"));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The builder may be unset or may return null; in both cases the header and the gap below it
    // are left out.
    header_ = params_.profileHeaderBuilder ? params_.profileHeaderBuilder() : nullptr;
    if (header_) {
        layout->addWidget(header_);
        layout->addSpacing(16);
    }
    layout->addWidget(buildAllMenuItems());
    return body;
}

// Sorts the entries into sections. A "Report" entry with three sub-entries gives three tiles under
// Report and no tile of its own; a "Report" entry without any gives one tile, itself. An entry
// with an unlisted title goes whole, sub-entries included, under "Others". Entries that share a
// listed title add to the same section in the order given.
QList<GenericMoreScreen::Section>
GenericMoreScreen::buildSections(const QList<MoreMenuItem>& menuItems) {
    // Works on a copy, so the added entry does not end up in params_ and pile up with each
    // rebuild.
    QList<MoreMenuItem> working = menuItems;
    MoreMenuItem devices;
    devices.icon = QStringLiteral("devices");
    devices.title = QStringLiteral("Login Devices");
    devices.onTap = [] {
        platform::async::fireAndForget(
            AppNavigation::toNamedFromDashboard(QStringLiteral("/multipleLogout")));
    };
    // This title is not a listed one, so the entry lands last under "Others", and that section is
    // therefore present even when the menu is given no entries.
    working.append(devices);

    QHash<QString, QList<MoreMenuItem>> filed;
    for (const MoreMenuItem& item : working) {
        if (kSectionTitles.contains(item.title)) {
            if (!item.subItems.isEmpty())
                filed[item.title].append(item.subItems);
            else
                filed[item.title].append(item);
        } else {
            filed[QStringLiteral("Others")].append(item);
        }
    }
    QList<Section> sections;
    for (const QString& title : kSectionOrder) {
        // Sections without entries are skipped here, so no header appears above an empty card.
        const auto found = filed.constFind(title);
        if (found != filed.cend() && !found->isEmpty())
            sections.append(Section{title, *found});
    }
    return sections;
}

QWidget* GenericMoreScreen::buildAllMenuItems() {
    auto* menu = new QWidget();
    menu->setObjectName(QStringLiteral("moreMenuColumn"));
    auto* layout = new QVBoxLayout(menu);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The previous block belongs to the body being replaced, so the pointer is cleared before the
    // new menu decides whether it has one.
    toggleBlock_ = nullptr;
    if (hasHeaderToggles()) {
        toggleBlock_ = buildHeaderToggles();
        layout->addWidget(toggleBlock_);
        layout->addSpacing(16);
    }
    for (const Section& section : buildSections(params_.menuItems)) {
        layout->addWidget(buildMenuSection(section));
        layout->addSpacing(12);
    }
    // The contact data may arrive after the body is built. Watching it in a host of its own lets
    // the helpline follow the data without remaking the tiles.
    auto* helpline = new platform::ui::RxRebuilder([this] { return buildOfficeHelpline(); });
    helpline->setObjectName(QStringLiteral("moreHelplineHost"));
    helpline->watch(contactUs_->contactUsData);
    layout->addWidget(helpline);
    layout->addSpacing(16);
    return menu;
}

// The header is built whether or not the section is open, so a collapsed section can be opened
// again. Its card and tiles exist only while it is open.
QWidget* GenericMoreScreen::buildMenuSection(const Section& section) {
    auto* box = new QWidget();
    box->setObjectName(QStringLiteral("moreSection"));
    box->setProperty("sectionTitle", section.title);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    const bool expanded = isSectionExpanded(section.title);
    auto* header = new QPushButton(box);
    header->setObjectName(QStringLiteral("moreSectionHeader"));
    header->setProperty("sectionTitle", section.title);
    header->setAccessibleName(section.title);
    header->setFlat(true);
    header->setCursor(Qt::PointingHandCursor);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(4, 0, 4, 0);
    headerRow->addWidget(textLabel(section.title,
                                   QStringLiteral("font-size: 15px; font-weight: 700; color: %1;")
                                       .arg(ThemeColors::headingText().name()),
                                   header));
    headerRow->addStretch(1);
    headerRow->addWidget(platform::ui::makeMaterialIcon(
        expanded ? QStringLiteral("keyboard_arrow_up") : QStringLiteral("keyboard_arrow_down"), 22,
        ThemeColors::mutedText(), header));
    header->setMinimumHeight(32);
    header->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    const QString title = section.title;
    // The title is captured by value because the Section passed in is a temporary of the caller.
    // The rebuild also replaces the header being clicked, which works because the old body is
    // deleted later and not at once.
    connect(header, &QPushButton::clicked, this, [this, title] {
        expandedSections_[title] = !isSectionExpanded(title);
        rebuild();
    });
    layout->addWidget(header);

    if (expanded) {
        QFrame* card = whiteCard(QStringLiteral("moreSectionCard"), box);
        auto* cardLayout = new QVBoxLayout(card);
        cardLayout->setContentsMargins(8, 12, 8, 12);
        // Tells only whether some group in this section has an expanded flag, not whether the flag
        // is set; buildGrid() reads the flag itself.
        bool inline_ = false;
        for (const MoreMenuItem& item : section.items)
            inline_ = inline_ || (!item.subItems.isEmpty() && item.isExpanded);
        cardLayout->addWidget(buildGrid(section.items, inline_));
        layout->addWidget(card);
    }
    return box;
}

// An expanded group is followed directly by its sub-entries in the same run of cells. With a group
// of two open sub-entries and then a plain entry, the group takes cell 0, its sub-entries 1 and 2,
// and the plain entry 3; the next one starts row 1.
QWidget* GenericMoreScreen::buildGrid(const QList<MoreMenuItem>& items, bool withInline) {
    auto* grid = new QWidget();
    grid->setObjectName(QStringLiteral("moreGrid"));
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(10);
    for (int c = 0; c < kColumns; ++c)
        layout->setColumnStretch(c, 1);
    int index = 0;
    // Turns the running index into a cell: index 5 gives row 1, column 1. Every tile must go
    // through here, since the final index is also the tile count passed to holdEmptyColumns().
    const auto place = [&](MenuGridCard* tile) {
        layout->addWidget(tile, index / kColumns, index % kColumns);
        ++index;
    };
    for (const MoreMenuItem& item : items) {
        place(buildGridItem(item));
        if (withInline && !item.subItems.isEmpty() && item.isExpanded && item.isExpanded->get()) {
            for (const MoreMenuItem& sub : item.subItems)
                place(buildGridItem(sub, true));
        }
    }
    holdEmptyColumns(layout, index, grid);
    return grid;
}

MenuGridCard* GenericMoreScreen::buildGridItem(const MoreMenuItem& item, bool isSubItem) {
    MenuGridCard::Params card;
    card.title = item.title;
    card.icon = item.icon;
    card.imageAsset = assetPath(item.imagePath);
    if (isSubItem)
        card.color = kSubItemTint;
    const QPointer<GenericMoreScreen> self(this);
    // The entry is copied into the action, since the list it came from may be replaced by
    // setParams() while the tile still exists. A disabled entry ignores the tap, and sub-entries
    // take precedence: when there are some, the sheet opens and the entry's own onTap is not run.
    card.onTap = [self, item] {
        if (item.isDisabled || !self)
            return;
        if (!item.subItems.isEmpty()) {
            self->showSubItemsBottomSheet(item.title, item.subItems);
            return;
        }
        if (item.onTap)
            item.onTap();
    };
    auto* tile = new MenuGridCard(std::move(card));
    tile->setObjectName(QStringLiteral("moreTile"));
    tile->setProperty("isSubItem", isSubItem);
    return tile;
}

void GenericMoreScreen::showSubItemsBottomSheet(const QString& title,
                                                const QList<MoreMenuItem>& subItems) {
    const QPointer<GenericMoreScreen> self(this);
    // The title and entries are captured by value, because the references passed in belong to the
    // tile that was tapped and that tile can be replaced by a rebuild. The page is held through a
    // QPointer, and the builder checks it before reading params_.
    auto builder = [self, title, subItems]() -> QWidget* {
        auto* sheet = new QFrame();
        sheet->setObjectName(QStringLiteral("moreSubItemSheet"));
        sheet->setProperty("sheetTitle", title);
        sheet->setStyleSheet(
            AppTheme::panelSheet(QStringLiteral("#moreSubItemSheet"), AppTheme::Panel::Sheet, 20));
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(16, 10, 16, 24);
        layout->setSpacing(14);
        auto* handle = new QFrame(sheet);
        handle->setFixedSize(40, 4);
        handle->setStyleSheet(AppTheme::dragHandleSheet());
        layout->addWidget(handle, 0, Qt::AlignHCenter);
        auto* heading = textLabel(title,
                                  QStringLiteral("font-size: 17px; font-weight: 700; color: %1;")
                                      .arg(ThemeColors::headingText().name()),
                                  sheet);
        heading->setObjectName(QStringLiteral("moreSheetTitle"));
        layout->addWidget(heading);
        // A fresh card is built for the sheet, since a widget has one parent and the card in the
        // header block cannot be shown in both places.
        if (self && title == QLatin1String("Settings") && self->params_.customerModeToggle &&
            self->params_.customerModeToggle->show)
            layout->addWidget(self->buildCustomerModeCard());
        if (!subItems.isEmpty()) {
            auto* grid = new QWidget(sheet);
            grid->setObjectName(QStringLiteral("moreGrid"));
            auto* gridLayout = new QGridLayout(grid);
            gridLayout->setContentsMargins(0, 0, 0, 0);
            gridLayout->setHorizontalSpacing(4);
            gridLayout->setVerticalSpacing(10);
            for (int c = 0; c < kColumns; ++c)
                gridLayout->setColumnStretch(c, 1);
            int index = 0;
            for (const MoreMenuItem& item : subItems) {
                MenuGridCard::Params card;
                card.title = item.title;
                card.icon = item.icon;
                card.imageAsset = assetPath(item.imagePath);
                card.color = kSubItemTint;
                auto* tile = new MenuGridCard(card, grid);
                tile->setObjectName(QStringLiteral("moreTile"));
                tile->setProperty("isSubItem", true);
                const QPointer<MenuGridCard> guard(tile);
                // Set after construction so the tap can close the sheet it sits in.
                QObject::connect(tile, &QAbstractButton::clicked, tile, [guard, item] {
                    if (item.isDisabled || !guard)
                        return;
                    // The action is copied out first, then the sheet is closed, then the action
                    // runs. In this order an action that opens a page or another sheet does not do
                    // so with this one still on top, and it does not rely on the tile after
                    // closing.
                    const auto action = item.onTap;
                    platform::ui::OverlayHost::closeEnclosing(guard);
                    if (action)
                        action();
                });
                gridLayout->addWidget(tile, index / kColumns, index % kColumns);
                ++index;
            }
            holdEmptyColumns(gridLayout, index, grid);
            layout->addWidget(grid);
        }
        return sheet;
    };
    SheetStyle style;
    style.isScrollControlled = true;
    style.backgroundColor = QColor(Qt::transparent);
    platform::async::fireAndForget(
        AppDialogHelper::showModalBottomSheet(this, std::move(builder), style), this);
}

// Derives a card title from the toggle's label. "Switch back to Salesman Mode" is lowered, cut
// after "switch back to", stripped of " mode" to leave "salesman", and becomes "Salesman Mode".
// Only the first letter is raised again, so "shop owner" gives "Shop owner Mode". An empty label,
// one without the phrase, or one with nothing after it gives "Customer Mode".
QString GenericMoreScreen::getToggleTitle(const QString& label) {
    const QString fallback = QStringLiteral("Customer Mode");
    if (label.isEmpty())
        return fallback;
    const QString lower = label.toLower();
    const QString marker = QStringLiteral("switch back to");
    if (!lower.contains(marker))
        return fallback;
    const QStringList parts = lower.split(marker);
    if (parts.size() < 2)
        return fallback;
    QString role = parts.at(1).trimmed();
    role.replace(QStringLiteral(" mode"), QString());
    role = role.trimmed();
    if (role.isEmpty())
        return fallback;
    return role.left(1).toUpper() + role.mid(1) + QStringLiteral(" Mode");
}

// Must agree with what buildHeaderToggles() adds; otherwise the menu would begin with an empty
// block and its gap.
bool GenericMoreScreen::hasHeaderToggles() const {
    return (params_.customerModeToggle.has_value() && params_.customerModeToggle->show) ||
           !params_.headerToggles.isEmpty();
}

QWidget* GenericMoreScreen::buildHeaderToggles() {
    auto* block = new QWidget();
    block->setObjectName(QStringLiteral("moreHeaderToggles"));
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // The customer-mode switch has its place here, at the head of the block.
    if (params_.customerModeToggle && params_.customerModeToggle->show)
        layout->addWidget(buildCustomerModeCard());
    for (int i = 0; i < params_.headerToggles.size(); ++i) {
        const BusinessModeToggleConfig& toggle = params_.headerToggles.at(i);
        // Copied because the switch's callback outlives this loop, while the reference points into
        // params_, which setParams() replaces.
        const auto onChanged = toggle.onChanged;
        // Accents repeat after four cards, so the fifth takes the first colour again. The switch
        // is drawn off and its own argument is ignored: a tap reports true, as a request to enter
        // that mode.
        QWidget* card =
            buildToggleCard(toggle.title, toggle.subtitle, kToggleAccents.at(std::size_t(i % 4)),
                            QStringLiteral("business"), false, [onChanged](bool) {
                                if (onChanged)
                                    onChanged(true);
                            });
        card->setObjectName(QStringLiteral("moreHeaderToggleCard"));
        layout->addWidget(card);
    }
    return block;
}

// The card has no parent yet; the layout it is added to supplies one. The callback is handed to
// the switch as it is, so the callers decide what a tap reports.
QWidget* GenericMoreScreen::buildToggleCard(const QString& title, const QString& subtitle,
                                            const QColor& accent, const QString& icon, bool value,
                                            std::function<void(bool)> onTap) {
    QFrame* card = whiteCard(QStringLiteral("moreToggleCard"), nullptr);
    card->setProperty("accent", accent);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    auto* badge = platform::ui::makeMaterialIcon(icon, 22, Qt::white, card);
    badge->setFixedSize(40, 40);
    badge->setAlignment(Qt::AlignCenter);
    // A radius of 20 on the fixed 40 by 40 badge makes it a full circle; the two sizes have to
    // change together.
    badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 20px;").arg(accent.name()));
    row->addWidget(badge);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* heading = textLabel(title,
                              QStringLiteral("font-size: 14px; font-weight: 700; color: %1;")
                                  .arg(ThemeColors::headingText().name()),
                              card);
    heading->setObjectName(QStringLiteral("moreToggleTitle"));
    texts->addWidget(heading);
    auto* sub = textLabel(
        subtitle,
        QStringLiteral("font-size: 12px; color: %1;").arg(ThemeColors::mutedText().name()), card);
    sub->setObjectName(QStringLiteral("moreToggleSubtitle"));
    sub->setWordWrap(true);
    texts->addWidget(sub);
    row->addLayout(texts, 1);
    auto* toggle = new CustomSwitch(value, std::move(onTap), card);
    toggle->setObjectName(QStringLiteral("moreToggleSwitch"));
    toggle->setAccessibleName(title);
    row->addWidget(toggle);
    return card;
}

// Precondition: params_.customerModeToggle holds a value, since it is dereferenced without a check
// here. Both callers test it first.
QWidget* GenericMoreScreen::buildCustomerModeCard() {
    const CustomerModeToggle toggle = *params_.customerModeToggle;
    const auto onChanged = toggle.onChanged;
    const bool value = toggle.value;
    // The callback gets the opposite of the value the card was built with, not the switch's
    // argument: a card built with true reports false. The captured value stays the same until a
    // rebuild makes a new card.
    QWidget* card = buildToggleCard(getToggleTitle(toggle.label), toggle.label, kPrimary(),
                                    QStringLiteral("person"), value, [onChanged, value](bool) {
                                        if (onChanged)
                                            onChanged(!value);
                                    });
    card->setObjectName(QStringLiteral("moreCustomerModeCard"));
    return card;
}

// Runs as the builder of the helpline host, and returns null when there is nothing to show: no
// data yet, data without an office helpline, or a helpline for which no card is built. helpline_
// is set on each way out, so it does not keep pointing at an earlier block.
QWidget* GenericMoreScreen::buildOfficeHelpline() {
    const auto& data = contactUs_->contactUsData.get();
    if (!data.has_value() || !data->officeHelpline.has_value()) {
        helpline_ = nullptr;
        return nullptr;
    }
    const ContactUsListOfficeHelpline& office = *data->officeHelpline;
    auto* block = new QWidget();
    block->setObjectName(QStringLiteral("moreHelpline"));
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(textLabel(QStringLiteral("Helpline"),
                                QStringLiteral("font-size: 15px; font-weight: 700; color: %1;")
                                    .arg(ThemeColors::headingText().name()),
                                block));
    // Lightness runs from 0 to 255, so a window colour in the lower half counts as a dark theme.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    QWidget* card = HelplineRows::buildCard(office, QStringLiteral("moreHelplineCard"),
                                            QStringLiteral("moreHelpline"), dark, block);
    if (card == nullptr) {
        // The block has no parent at this point, so nothing else would free it; its heading label
        // is deleted with it.
        delete block;
        helpline_ = nullptr;
        return nullptr;
    }
    layout->addWidget(card);
    helpline_ = block;
    return block;
}

QWidget* GenericMoreScreen::buildBottomSection() {
    auto* bottom = new QWidget();
    bottom->setObjectName(QStringLiteral("moreBottom"));
    auto* layout = new QVBoxLayout(bottom);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* logout = new QPushButton(QStringLiteral("Logout"), bottom);
    logout->setObjectName(QStringLiteral("dashboardLogoutButton"));
    logout->setAccessibleName(QStringLiteral("Logout"));
    logout->setIcon(
        QIcon(platform::ui::materialIconPixmap(QStringLiteral("logout"), 20, Qt::white)));
    logout->setCursor(Qt::PointingHandCursor);
    logout->setMinimumHeight(48);
    logout->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; "
                                         "font-size: 15px; font-weight: 600; border: none; "
                                         "border-radius: 12px; }")
                              .arg(ThemeColors::danger().name()));
    // The callback is looked up at the time of the click, so the button, though built once,
    // follows whatever setParams() last supplied.
    connect(logout, &QPushButton::clicked, this, [this] {
        if (params_.onLogout)
            params_.onLogout();
    });
    logout_ = logout;
    layout->addWidget(logout);
    auto* version =
        textLabel(QStringLiteral("v") + params_.appVersion,
                  QStringLiteral("background: %1; color: %2; font-size: 11px; "
                                 "border-radius: 8px; padding: 3px 10px;")
                      .arg(ThemeColors::track().name(), ThemeColors::mutedText().name()),
                  bottom);
    version->setObjectName(QStringLiteral("moreVersion"));
    version_ = version;
    layout->addWidget(version, 0, Qt::AlignHCenter);
    return bottom;
}

// Drops the old subscriptions before adding new ones, so that one flag change does not cause a
// rebuild for each earlier body.
void GenericMoreScreen::watchExpandedFlags() {
    expandedWatches_.clear();
    // Only groups that can show inline rebuild the page when their flag changes.
    for (const MoreMenuItem& item : params_.menuItems) {
        // Mirrors the filing in buildSections(): a listed title with sub-entries is replaced by
        // them, so their flags count and its own does not. Any other entry is looked at itself.
        const QList<MoreMenuItem> candidates =
            kSectionTitles.contains(item.title) && !item.subItems.isEmpty()
                ? item.subItems
                : QList<MoreMenuItem>{item};
        for (const MoreMenuItem& entry : candidates) {
            if (entry.subItems.isEmpty() || !entry.isExpanded)
                continue;
            expandedWatches_.push_back(entry.isExpanded->listen([this](bool) { rebuild(); }));
        }
    }
}

// Runs the menu's refresh callback, one at a time. A call made while another is running, or with
// no callback set, returns at once.
QCoro::Task<> GenericMoreScreen::runRefresh() {
    if (refreshing_ || !params_.onRefresh)
        co_return;
    QPointer<GenericMoreScreen> self(this);
    refreshing_ = true;
    refreshButton_->setEnabled(false);
    // The copy lives in the coroutine frame. If setParams() replaces params_ during the wait, the
    // callable and what it captures must still exist, since a coroutine lambda reads its captures
    // through the closure object.
    auto action = params_.onRefresh;
    // Catching everything lets control reach the lines below, so a failed refresh still clears
    // refreshing_ and enables the button again.
    try {
        auto running = action();
        co_await std::move(running);
    } catch (...) {
        // The menus' loads log their own failures.
    }
    // The page may have been destroyed during the wait. Members must not be touched before this
    // check, which also covers the case of a failed load.
    if (!self)
        co_return;
    refreshing_ = false;
    refreshButton_->setEnabled(true);
}

// Reads the titles from the widgets that are there, not from params_. Collapsed sections are
// included, since their box and header are built all the same.
QStringList GenericMoreScreen::shownSections() const {
    QStringList titles;
    if (!body_)
        return titles;
    for (const QWidget* box : body_->findChildren<QWidget*>(QStringLiteral("moreSection")))
        titles << box->property("sectionTitle").toString();
    return titles;
}

// A title with no entry in the map counts as open, so sections start expanded and only those the
// user has toggled are stored.
bool GenericMoreScreen::isSectionExpanded(const QString& title) const {
    return expandedSections_.value(title, true);
}

// Finds the header by its "sectionTitle" property, because all headers share one object name.
// Gives null for a section that is not in the current body.
QAbstractButton* GenericMoreScreen::sectionHeader(const QString& title) const {
    if (!body_)
        return nullptr;
    for (auto* header : body_->findChildren<QAbstractButton*>(QStringLiteral("moreSectionHeader")))
        if (header->property("sectionTitle").toString() == title)
            return header;
    return nullptr;
}

// Gives an empty list for an unknown section and also for a collapsed one, which has no grid and
// no tiles.
QList<MenuGridCard*> GenericMoreScreen::tilesOf(const QString& section) const {
    if (!body_)
        return {};
    for (QWidget* box : body_->findChildren<QWidget*>(QStringLiteral("moreSection"))) {
        if (box->property("sectionTitle").toString() != section)
            continue;
        QList<MenuGridCard*> tiles = box->findChildren<MenuGridCard*>();
        auto* grid = box->findChild<QGridLayout*>();
        if (grid == nullptr)
            return tiles;
        // In the grid's reading order.
        QList<MenuGridCard*> ordered;
        // Layout items come back in the order they were added, which is how buildGrid() fills the
        // cells. The cast leaves out the hidden placeholders, which are plain widgets.
        for (int i = 0; i < grid->count(); ++i)
            if (auto* tile = qobject_cast<MenuGridCard*>(grid->itemAt(i)->widget()))
                ordered << tile;
        return ordered;
    }
    return {};
}

// Returns the first tile whose text matches, so a title used twice gives only one of them. Tiles
// of collapsed sections and of an open sheet are not found, as they are not in the body.
MenuGridCard* GenericMoreScreen::tile(const QString& title) const {
    if (!body_)
        return nullptr;
    for (auto* card : body_->findChildren<MenuGridCard*>())
        if (card->text() == title)
            return card;
    return nullptr;
}

// F5 is accepted even when a refresh is already running and the call does nothing; other keys go
// on to the base class.
void GenericMoreScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) {
        platform::async::fireAndForget(runRefresh(), this);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace corvane
