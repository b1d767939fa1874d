/*
 * Shows the WhatsApp dashboard as four tabs over one page stack, opening on Settings, where a
 * banner of totals with a date filter sits above a menu of further screens. The dashboard
 * controller holds the report and the chosen range; changes to the report refresh the tiles, and
 * changes to the range rebuild the filter dropdown. The filter's choices go back to the
 * controller, while taps on count tiles and most menu rows push a page through
 * openAndMaybeFetch(). The tab index ties together the tab table, the page stack and the tab
 * buttons, so all three must keep the same order.
 */
#include "corvane/screens/whatsapp/whatsapp_dashboard_screen.h"

#include "corvane/screens/whatsapp/campaigns/whatsapp_campaign_list_screen.h"
#include "corvane/screens/whatsapp/message_logs/whatsapp_message_log_screen.h"
#include "corvane/screens/whatsapp/templates/whatsapp_template_list_screen.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/whatsapp_shades.h"
#include "corvane/whatsapp_chat/views/whatsapp_chat_contact_list_screen.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_status_tint.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/cards/stat/stat_cards_row_widget.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/screen/settings/ui/whatsapp_setting_page.h"
#include "corvane/widget/web_preset_dropdown.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/state/registry.h"
#include "platform/ui/date_range_picker.h"
#include "platform/ui/material_icon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The filled icon marks the current tab and the outlined one the others. Where both names are
// equal, as for Calls, only colour and weight tell the current tab apart.
struct TabSpec {
    QString label;
    QString outlinedIcon;
    QString filledIcon;
};

// The position in this list is the tab index used everywhere else: for the title, the page in the
// stack and the constants such as Calls and Settings. Moving an entry means moving its page in the
// constructor as well.
const QList<TabSpec>& tabSpecs() {
    static const QList<TabSpec> specs{
        {QStringLiteral("Chats"), QStringLiteral("chat_bubble_outline"),
         QStringLiteral("chat_bubble")},
        {QStringLiteral("Calls"), QStringLiteral("call"), QStringLiteral("call")},
        {QStringLiteral("Updates"), QStringLiteral("circle_notifications"),
         QStringLiteral("circle_notifications")},
        {QStringLiteral("Settings"), QStringLiteral("grid_view"), QStringLiteral("grid_view")}};
    return specs;
}

struct RowSpec {
    QString title;
    QString subtitle;
    QString icon;
};

// The title is more than a label: openRow() compares it to choose the destination and menuRow()
// finds the row by it. A title changed here but not in openRow() leaves a row that does nothing
// when clicked.
const QList<RowSpec>& rowSpecs() {
    static const QList<RowSpec> specs{
        {QStringLiteral("Chats"), QStringLiteral("View WhatsApp conversations with customers"),
         QStringLiteral("chat")},
        {QStringLiteral("Message Logs"),
         QStringLiteral("View detailed logs of all WhatsApp messages"), QStringLiteral("list_alt")},
        {QStringLiteral("WhatsApp Settings"),
         QStringLiteral("Configure alerts, reminders & notifications"), QStringLiteral("settings")},
        {QStringLiteral("Message Templates"),
         QStringLiteral("Create and manage WhatsApp message templates"),
         QStringLiteral("description")},
        {QStringLiteral("Campaigns"), QStringLiteral("Create and manage marketing campaigns"),
         QStringLiteral("campaign")}};
    return specs;
}

// A menu row: an icon in a rounded square, the title over the subtitle, a chevron.
QPushButton* menuRowButton(const RowSpec& spec) {
    auto* row = new QPushButton();
    row->setObjectName(QStringLiteral("whatsAppDashboardRow"));
    row->setAccessibleName(spec.title);
    row->setCursor(Qt::PointingHandCursor);
    // QPushButton works out its size from its own text and icon, which are unset here, and not
    // from the layout inside it. The minimum height makes room for the two lines of text.
    row->setMinimumHeight(64);
    row->setStyleSheet(themed(QStringLiteral(
        "QPushButton#whatsAppDashboardRow { background: @surface; border: none; text-align: left; }"
        "QPushButton#whatsAppDashboardRow:hover { background: @rowHighlight; }")));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 10, 12, 10);
    line->setSpacing(14);
    auto* icon = new QLabel();
    icon->setFixedSize(40, 40);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(platform::ui::materialIconPixmap(spec.icon, 22, WhatsAppShades::currentTab()));
    icon->setStyleSheet(themed(QStringLiteral("background: @quietFill; border-radius: 10px;")));
    line->addWidget(icon);
    auto* words = new QVBoxLayout();
    words->setSpacing(2);
    auto* title = new QLabel(spec.title);
    title->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 15px; font-weight: 600;")));
    auto* subtitle = new QLabel(spec.subtitle);
    subtitle->setStyleSheet(themed(QStringLiteral("color: @secondaryText; font-size: 12px;")));
    words->addWidget(title);
    words->addWidget(subtitle);
    line->addLayout(words, 1);
    line->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("chevron_right"), 22,
                                                   ThemeColors::subtleText()));
    // The labels lie on top of the button; letting mouse events pass through them keeps clicks,
    // hover and the hand cursor with the button. This must come after the layout is filled, since
    // that is what makes the labels children of the row.
    for (QLabel* label : row->findChildren<QLabel*>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return row;
}

// The object name is the prefix plus the name as given, so "More options" becomes
// "whatsAppDashboardMore options", space included. Lookups by object name have to use that form.
QToolButton* inertIconButton(const QString& icon, const QString& name) {
    auto* button = new QToolButton();
    button->setObjectName(QStringLiteral("whatsAppDashboard") + name);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setAutoRaise(true);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 22, ThemeColors::headingText())));
    return button;
}

} // namespace

// One table for the whole program, returned by reference so that entries can be replaced. The
// entries are matched to the fields by position. Each call of an entry makes a new page. Tiles and
// menu rows read the table at the click, so a replacement reaches them at once; the inbox tab is
// read only while a dashboard is constructed.
WhatsAppDashboardScreen::Destinations& WhatsAppDashboardScreen::destinations() {
    static Destinations table{
        [] { return static_cast<QWidget*>(new WhatsAppTemplateListScreen()); },
        [] { return static_cast<QWidget*>(new WhatsAppCampaignListScreen()); },
        [] { return static_cast<QWidget*>(new WhatsAppMessageLogScreen()); },
        [] { return new WhatsAppChatContactListScreen(); },
        [] { return new WhatsAppChatContactListScreen(true); },
    };
    return table;
}

QStringList WhatsAppDashboardScreen::tabLabels() {
    QStringList labels;
    for (const TabSpec& spec : tabSpecs())
        labels << spec.label;
    return labels;
}

WhatsAppDashboardScreen::WhatsAppDashboardScreen(QWidget* parent)
    : ControllerPage(
          [] {
              // This lambda runs to produce an argument for the base class, before the screen
              // exists, so it must not use this or any member.
              auto& registry = platform::state::Registry::instance();
              // Found registered: fetched again with the range it keeps; made here: its init
              // fetches.
              if (auto found = registry.tryFind<WhatsAppDashboardController>()) {
                  platform::async::fireAndForget(found->fetchDashboardReport(), found.get());
                  return found;
              }
              // Kept when the screen closes (until logout), with the range chosen.
              return registry.put<WhatsAppDashboardController>(
                  [] { return std::make_shared<WhatsAppDashboardController>(); }, QString(), true);
          }(),
          parent) {
    setObjectName(QStringLiteral("whatsAppDashboardScreen"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#whatsAppDashboardScreen { background: @panel; }")));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The title is a label of its own, handed to the app bar as a widget, so that setCurrentTab()
    // can change its text without building the bar again.
    title_ = new QLabel();
    title_->setObjectName(QStringLiteral("whatsAppDashboardTitle"));
    title_->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 18px; font-weight: 700;")));
    AppBarOptions bar;
    bar.centerTitle = false;
    bar.titleWidget = title_;
    for (const auto& [icon, name] :
         {std::pair{QStringLiteral("photo_camera"), QStringLiteral("Camera")},
          std::pair{QStringLiteral("search"), QStringLiteral("Search")},
          std::pair{QStringLiteral("more_vert"), QStringLiteral("More options")}}) {
        QToolButton* button = inertIconButton(icon, name);
        barButtons_.append(button);
        bar.actions.append(button);
    }
    column->addWidget(customAppBar(QString(), bar));

    // The pages go in by tab order: 0 Chats, 1 Calls, 2 Updates, 3 Settings. setCurrentTab() and
    // page() use the tab index directly as the stack index.
    pages_ = new QStackedWidget();
    pages_->addWidget(destinations().inboxTab());
    pages_->addWidget(buildComingSoon(Calls));
    pages_->addWidget(buildComingSoon(Updates));
    pages_->addWidget(buildSettings());
    column->addWidget(pages_, 1);

    auto* bottom = new QWidget();
    bottom->setObjectName(QStringLiteral("whatsAppDashboardTabs"));
    bottom->setAttribute(Qt::WA_StyledBackground, true);
    bottom->setStyleSheet(themed(QStringLiteral(
        "#whatsAppDashboardTabs { background: @surface; border-top: 1px solid @line; }")));
    auto* tabsRow = new QHBoxLayout(bottom);
    tabsRow->setContentsMargins(0, 4, 0, 4);
    tabsRow->setSpacing(0);
    for (int i = 0; i < tabSpecs().size(); ++i) {
        auto* tab = new QToolButton();
        tab->setObjectName(QStringLiteral("whatsAppDashboardTab"));
        tab->setAccessibleName(tabSpecs().at(i).label);
        tab->setText(tabSpecs().at(i).label);
        tab->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tab->setAutoRaise(true);
        tab->setCursor(Qt::PointingHandCursor);
        tab->setIconSize(QSize(24, 24));
        tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // The index is captured by value; a reference to the loop variable would be dangling by
        // the time of a click.
        connect(tab, &QToolButton::clicked, this, [this, i] { setCurrentTab(i); });
        tabs_.append(tab);
        tabsRow->addWidget(tab);
    }
    column->addWidget(bottom);

    WhatsAppDashboardController* c = controller();
    // The watches come after the widgets they update. A new report only makes the existing tiles
    // read again, while the label and both dates each rebuild the filter, so a change that touches
    // all three rebuilds it three times.
    watches_.push_back(c->report.listen([this](const auto&) { refreshTiles(); }));
    watches_.push_back(c->selectedPresetLabel.listen([this](const auto&) { rebuildFilter(); }));
    watches_.push_back(c->startDate.listen([this](const auto&) { rebuildFilter(); }));
    watches_.push_back(c->endDate.listen([this](const auto&) { rebuildFilter(); }));
    // Has to come last, since it needs the title, the pages and the tab buttons. Without it the
    // stack would stay on its first page, Chats, with an empty title and tabs without icons.
    setCurrentTab(Settings);
}

// The controller stays registered after the screen closes and can change later, so the callbacks
// that capture this screen are dropped before anything else is torn down.
WhatsAppDashboardScreen::~WhatsAppDashboardScreen() {
    watches_.clear();
}

QString WhatsAppDashboardScreen::title() const {
    return title_->text();
}

// QStackedWidget returns nullptr for an index without a page.
QWidget* WhatsAppDashboardScreen::page(int tab) const {
    return pages_->widget(tab);
}

// An index outside the table is ignored and the current tab stays. Otherwise every tab button is
// restyled, not just the two that change: for tab 0 the title reads "Chats", the first button gets
// the filled icon, the current colour and weight 700, and the other three get the outlined icon,
// the idle colour and weight 400.
void WhatsAppDashboardScreen::setCurrentTab(int tab) {
    if (tab < 0 || tab >= tabSpecs().size())
        return;
    current_ = tab;
    pages_->setCurrentIndex(tab);
    title_->setText(tabSpecs().at(tab).label);
    for (int i = 0; i < tabs_.size(); ++i) {
        const bool on = i == tab;
        const QColor colour = on ? WhatsAppShades::currentTab() : WhatsAppShades::idleTab();
        const TabSpec& spec = tabSpecs().at(i);
        tabs_.at(i)->setIcon(QIcon(platform::ui::materialIconPixmap(
            on ? spec.filledIcon : spec.outlinedIcon, 24, colour)));
        tabs_.at(i)->setStyleSheet(
            QStringLiteral("QToolButton { color: %1; font-size: 12px; font-weight: %2; border: "
                           "none; padding: 4px; }")
                .arg(colour.name(), on ? QStringLiteral("700") : QStringLiteral("400")));
    }
}

// The icon and the label come from the tab's own entry, so tab must be a valid index into
// tabSpecs(). The equal stretches above and below keep the group in the middle of the page.
QWidget* WhatsAppDashboardScreen::buildComingSoon(int tab) {
    auto* page = new QWidget();
    auto* column = new QVBoxLayout(page);
    column->addStretch(1);
    column->addWidget(platform::ui::makeMaterialIcon(tabSpecs().at(tab).outlinedIcon, 56,
                                                     WhatsAppShades::idleTab()),
                      0, Qt::AlignHCenter);
    auto* label = new QLabel(tabSpecs().at(tab).label);
    label->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 18px; font-weight: 700;")));
    column->addWidget(label, 0, Qt::AlignHCenter);
    auto* soon = new QLabel(QStringLiteral("Coming soon"));
    soon->setStyleSheet(themed(QStringLiteral("color: @secondaryText; font-size: 14px;")));
    column->addWidget(soon, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

QWidget* WhatsAppDashboardScreen::buildSettings() {
    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("whatsAppDashboardSettings"));
    scroll->setAccessibleName(QStringLiteral("Settings"));
    // The content follows the width of the scroll area. That is also how a resized window reaches
    // the tiles: the slot inside the banner gets a Resize event and eventFilter() lays the tiles
    // out again.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 24);
    column->setSpacing(16);

    banner_ = new QWidget();
    banner_->setObjectName(QStringLiteral("whatsAppDashboardBanner"));
    banner_->setAttribute(Qt::WA_StyledBackground, true);
    banner_->setStyleSheet(themed(
        QStringLiteral("#whatsAppDashboardBanner { background: @surface; border: 1px solid @line; "
                       "border-radius: 14px; }")));
    auto* bannerColumn = new QVBoxLayout(banner_);
    bannerColumn->setContentsMargins(14, 14, 14, 14);
    bannerColumn->setSpacing(12);
    auto* head = new QHBoxLayout();
    auto* heading = new QLabel(QStringLiteral("WhatsApp Business Integration"));
    heading->setWordWrap(true);
    heading->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 16px; font-weight: 700;")));
    head->addWidget(heading, 1);
    // The dropdown is replaced whenever the range changes. A slot of its own keeps its place
    // beside the heading, so that the rest of the banner is left alone.
    filterSlot_ = new QWidget();
    auto* filterLayout = new QHBoxLayout(filterSlot_);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    head->addWidget(filterSlot_);
    bannerColumn->addLayout(head);
    tilesSlot_ = new QWidget();
    tilesColumn_ = new QVBoxLayout(tilesSlot_);
    tilesColumn_->setContentsMargins(0, 0, 0, 0);
    tilesColumn_->setSpacing(8);
    bannerColumn->addWidget(tilesSlot_);
    // The slot is a plain QWidget, so the screen has to watch its Resize events from outside to
    // learn the width the layout gives it.
    tilesSlot_->installEventFilter(this);
    column->addWidget(banner_);

    auto* manage = new QLabel(QStringLiteral("Manage your business"));
    manage->setStyleSheet(
        themed(QStringLiteral("color: @headingText; font-size: 16px; font-weight: 700;")));
    column->addWidget(manage);
    auto* menu = new QWidget();
    menu->setObjectName(QStringLiteral("whatsAppDashboardMenu"));
    menu->setAttribute(Qt::WA_StyledBackground, true);
    menu->setStyleSheet(themed(
        QStringLiteral("#whatsAppDashboardMenu { background: @surface; border: 1px solid @line; "
                       "border-radius: 14px; }")));
    auto* menuColumn = new QVBoxLayout(menu);
    menuColumn->setContentsMargins(0, 4, 0, 4);
    menuColumn->setSpacing(0);
    for (int i = 0; i < rowSpecs().size(); ++i) {
        // Dividers go between rows only, so five rows get four.
        if (i > 0) {
            auto* divider = new QFrame();
            divider->setFixedHeight(1);
            // The line starts where the text does: 16 for the row's left margin, 40 for the icon
            // square and 14 for the spacing make 70.
            divider->setStyleSheet(themed(QStringLiteral("background: @line; margin-left: 70px;")));
            menuColumn->addWidget(divider);
        }
        QPushButton* row = menuRowButton(rowSpecs().at(i));
        // A copy for the lambda below, which hands it to openRow() at each click.
        const QString title = rowSpecs().at(i).title;
        connect(row, &QPushButton::clicked, this, [this, title] { openRow(title); });
        rows_.append(row);
        menuColumn->addWidget(row);
    }
    column->addWidget(menu);
    column->addStretch(1);
    scroll->setWidget(content);
    // Both need the slots made above. The slot has not been laid out yet, so the tiles are built
    // for a provisional width; if the real width differs, the first Resize event builds them
    // again.
    rebuildFilter();
    rebuildTiles();
    return scroll;
}

// The dropdown gets its label and dates when it is made, so a new range is shown by replacing it.
// Without the slot there is nowhere to put it and the call does nothing. On the first run filter_
// is null, and deleting null has no effect.
void WhatsAppDashboardScreen::rebuildFilter() {
    if (!filterSlot_)
        return;
    delete filter_.data();
    const WhatsAppDashboardController* c = controller();
    filter_ = new WebPresetDropdown(
        c->selectedPresetLabel.get(), c->startDate.get(), c->endDate.get(),
        [this](const QString& label) {
            WhatsAppDashboardController* c = controller();
            // "Custom Range" is no preset the controller could apply by itself: the dates must
            // first be asked for, so it goes to the picker. Any other label goes straight to the
            // controller.
            if (label == QLatin1String("Custom Range"))
                platform::async::fireAndForget(pickCustomRange(), this);
            else
                platform::async::fireAndForget(c->applyPreset(label), c);
        },
        [this] {
            WhatsAppDashboardController* c = controller();
            platform::async::fireAndForget(c->clearDateFilter(), c);
        });
    filterSlot_->layout()->addWidget(filter_);
}

// Builds the tiles again only when the usable width has changed. Widths below 320 count as 320, so
// going from 300 to 280 changes nothing. The early return also ends a chain of events: new tiles
// can change the slot's height, which sends another Resize with the same width.
void WhatsAppDashboardScreen::rebuildTiles() {
    const int width = std::max(320, tilesSlot_->width());
    if (width == tilesWidth_)
        return;
    tilesWidth_ = width;
    // Taking an item out of a layout does not delete its widget, so both are deleted here. tiles_
    // keeps plain pointers to the cards and must be emptied as well before new ones are added, or
    // refreshTiles() would touch deleted cards.
    while (QLayoutItem* item = tilesColumn_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    tiles_.clear();
    WhatsAppDashboardController* c = controller();
    // Reads the report at the time of the call, not when the tile is built, which is why
    // refreshTiles() can show new totals on existing cards. Before the first report arrives the
    // text is "0".
    const auto amount = [c](WhatsAppStatus status) {
        const std::optional<WhatsAppDashboardReport> r = c->report.get();
        if (!r)
            return QStringLiteral("0");
        switch (status) {
        case WhatsAppStatus::total:
            return whatsAppAmountText(r->total, r->totalCharge);
        case WhatsAppStatus::sent:
            return whatsAppAmountText(r->sent, r->sentCharge);
        case WhatsAppStatus::delivered:
            return whatsAppAmountText(r->delivered, r->deliveredCharge);
        case WhatsAppStatus::read:
            return whatsAppAmountText(r->read, r->readCharge);
        case WhatsAppStatus::pending:
            return whatsAppAmountText(r->pending, r->pendingCharge);
        case WhatsAppStatus::failed:
            return whatsAppAmountText(r->failed, r->failedCharge);
        }
        // Reached only for a value outside the cases above. With no default in the switch, a
        // compiler can still warn when a status is added without a case.
        return QStringLiteral("0");
    };
    // This helper captures by reference and is used only while rebuildTiles() runs. The getValue
    // function inside it lives on in the card, so it copies what it needs. The title also becomes
    // the object name by which tile() finds the card.
    const auto statusTile = [&](WhatsAppStatus status, bool fill) {
        const WhatsAppStatusTint tint = WhatsAppStatusTint::of(status);
        StatCard::Params params;
        params.title = tint.title;
        params.getValue = [amount, status] { return amount(status); };
        params.backgroundColor = tint.background;
        params.borderColor = tint.border();
        params.fillWidth = fill;
        auto* card = new StatCard(params);
        card->setObjectName(tint.title);
        tiles_.append(card);
        return card;
    };
    // Makes a tile for a plain count that opens a page when tapped: read picks the number from the
    // report, destination builds the page and name is its route. As the card outlives this call,
    // its functions hold copies of all three.
    const auto countTile = [&](const QString& title, bool fill,
                               std::function<qint64(const WhatsAppDashboardReport&)> read,
                               std::function<QWidget*()> destination, const QString& name) {
        StatCard::Params params;
        params.title = title;
        params.getValue = [c, read] {
            const std::optional<WhatsAppDashboardReport> r = c->report.get();
            return QString::number(r ? read(*r) : 0);
        };
        // The lists opened from a tile never fetch the totals afterwards.
        params.onTap = [this, destination, name] {
            platform::async::fireAndForget(openAndMaybeFetch(destination, name, false), this);
        };
        params.fillWidth = fill;
        auto* card = new StatCard(params);
        card->setObjectName(title);
        tiles_.append(card);
        return card;
    };
    const qreal rowWidth = width;
    // Templates and Failed take a full line each, with three pairs between them, which makes eight
    // tiles. In each pair the first card keeps its own width and the second fills the rest.
    tilesColumn_->addWidget(countTile(
        QStringLiteral("Templates"), true,
        [](const WhatsAppDashboardReport& r) { return r.totoalTemplates; },
        [] { return destinations().templates(); }, QStringLiteral("/whatsappTemplates")));
    // The paired rows are scroll areas, which would paint a frame and background of their own;
    // both are taken away so that the banner's surface shows through. The inner widget may be
    // absent, hence the check.
    const auto named = [](StatCardsRowWidget* row, const QString& name) {
        row->setAccessibleName(name);
        row->setFrameShape(QFrame::NoFrame);
        row->viewport()->setAutoFillBackground(false);
        if (QWidget* inner = row->widget())
            inner->setAutoFillBackground(false);
        row->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        return row;
    };
    // C++ does not fix the order in which the two card arguments are evaluated, so a pair may
    // enter tiles_ either way round. Look cards up with tile() and not by position.
    tilesColumn_->addWidget(named(
        new StatCardsRowWidget(
            rowWidth,
            countTile(
                QStringLiteral("Campaigns"), false,
                [](const WhatsAppDashboardReport& r) { return r.totoalCampaign; },
                [] { return destinations().campaigns(); }, QStringLiteral("/whatsappCampaigns")),
            statusTile(WhatsAppStatus::total, true)),
        QStringLiteral("Campaigns and Total")));
    tilesColumn_->addWidget(
        named(new StatCardsRowWidget(rowWidth, statusTile(WhatsAppStatus::sent, false),
                                     statusTile(WhatsAppStatus::delivered, true)),
              QStringLiteral("Sent and Delivered")));
    tilesColumn_->addWidget(
        named(new StatCardsRowWidget(rowWidth, statusTile(WhatsAppStatus::read, false),
                                     statusTile(WhatsAppStatus::pending, true)),
              QStringLiteral("Read and Pending")));
    tilesColumn_->addWidget(statusTile(WhatsAppStatus::failed, true));
}

bool WhatsAppDashboardScreen::eventFilter(QObject* watched, QEvent* event) {
    // The tiles are laid out for the width the banner gives them.
    if (watched == tilesSlot_ && event->type() == QEvent::Resize)
        rebuildTiles();
    // The event is passed on in every case, so the rebuild only reacts to the resize and does not
    // swallow it.
    return ControllerPage::eventFilter(watched, event);
}

// Enough for new numbers, since the cards fetch their value again through getValue. Only a change
// of width needs rebuildTiles().
void WhatsAppDashboardScreen::refreshTiles() {
    for (StatCard* tile : tiles_)
        tile->refresh();
}

// Gives nullptr for an unknown title. A change of width deletes the cards, so a pointer from here
// should not be kept across a resize.
StatCard* WhatsAppDashboardScreen::tile(const QString& title) const {
    for (StatCard* card : tiles_)
        if (card->objectName() == title)
            return card;
    return nullptr;
}

// Matches the accessible name, which menuRowButton() sets to the row's title.
QWidget* WhatsAppDashboardScreen::menuRow(const QString& title) const {
    for (QWidget* row : rows_)
        if (row->accessibleName() == title)
            return row;
    return nullptr;
}

// The title decides; an unknown one does nothing. Message Templates and Campaigns pass true, so
// the totals are fetched again when their page closes with true. The tiles that open the same two
// lists pass false. The settings page opens through its own show() and its result is not looked at
// here.
void WhatsAppDashboardScreen::openRow(const QString& title) {
    if (title == QLatin1String("Chats"))
        platform::async::fireAndForget(openAndMaybeFetch([] { return destinations().inbox(); },
                                                         QStringLiteral("/whatsappChat"), false),
                                       this);
    else if (title == QLatin1String("Message Logs"))
        platform::async::fireAndForget(
            openAndMaybeFetch([] { return destinations().messageLogs(); },
                              QStringLiteral("/whatsappMessageLogs"), false),
            this);
    else if (title == QLatin1String("WhatsApp Settings"))
        WhatsAppSettingPage::show();
    else if (title == QLatin1String("Message Templates"))
        platform::async::fireAndForget(openAndMaybeFetch([] { return destinations().templates(); },
                                                         QStringLiteral("/whatsappTemplates"),
                                                         true),
                                       this);
    else if (title == QLatin1String("Campaigns"))
        platform::async::fireAndForget(openAndMaybeFetch([] { return destinations().campaigns(); },
                                                         QStringLiteral("/whatsappCampaigns"),
                                                         true),
                                       this);
}

// The parameters are taken by value because the coroutine goes on long after the caller's
// statement has ended; references to temporaries, such as the route name, would dangle after the
// first wait.
QCoro::Task<> WhatsAppDashboardScreen::openAndMaybeFetch(std::function<QWidget*()> builder,
                                                         QString name, bool fetchOnTrue) {
    // The screen can be destroyed while the opened page is up, so the guard is asked after the
    // wait, before going on. The shared pointer keeps the controller alive through both waits.
    const platform::async::Guard alive(this);
    std::shared_ptr<WhatsAppDashboardController> c = sharedController();
    auto opening = AppNavigation::to(
        [builder](const platform::nav::RouteSettings&) -> QWidget* { return builder(); }, name);
    const QVariant result = co_await std::move(opening);
    // Only a real bool true leads to a fetch. A page closed without a result gives an invalid
    // QVariant and stops here, and so does a number 1, which toBool() alone would have accepted.
    if (!alive || !fetchOnTrue || !(result.typeId() == QMetaType::Bool && result.toBool()))
        co_return;
    auto fetching = c->fetchDashboardReport();
    co_await std::move(fetching);
}

// Asks for a start and an end date and hands them to the controller. The filter is not touched
// here: it is rebuilt by the watches once the controller's values change.
QCoro::Task<> WhatsAppDashboardScreen::pickCustomRange() {
    const platform::async::Guard alive(this);
    const WhatsAppDashboardController* c = controller();
    std::optional<platform::ui::DateRange> initial;
    // The picker starts with a selection only when both ends are set; with a single date it opens
    // without one.
    if (c->startDate.get() && c->endDate.get())
        initial = platform::ui::DateRange{*c->startDate.get(), *c->endDate.get()};
    auto picking =
        platform::ui::showDateRangePicker(this, QDate(2000, 1, 1), QDate(2100, 1, 1), initial);
    const std::optional<platform::ui::DateRange> range = co_await std::move(picking);
    // Without a chosen range nothing is applied and the present filter stays. The same holds if
    // the screen went away while the picker was open.
    if (!alive || !range)
        co_return;
    // Holds its own share of the controller, so the work can finish even if the screen closes
    // meanwhile; nothing after the wait touches the screen.
    std::shared_ptr<WhatsAppDashboardController> shared = sharedController();
    auto applying = shared->applyCustomRange(range->start, range->end);
    co_await std::move(applying);
}

} // namespace corvane
