/*
 * Builds a garage's profile page from the controller's observed values and runs the actions
 * started from its buttons. A change to a watched value makes the outer rebuilder throw the page
 * away and call buildPage again, so the build methods read state and leave it unchanged. The
 * bottom bar has a rebuilder of its own, so the access controller's loading flag redraws the bar
 * alone. Actions that wait run as coroutines: they hold a guard, a QPointer or a shared copy of
 * the controller across the wait and then write results back into the controller, which brings the
 * page up to date. Booking and favourite toggling go through two process-wide functions bound from
 * outside, and both may be empty.
 */
#include "corvane/widget/screen/garage_shop_detail/garage_shop_profile_page.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/productservice/product_card_chip.h"
#include "corvane/widget/cards/productservice/product_image_slider.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/garage_access_controller.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/helper/review_dialog_helper.h"
#include "corvane/widget/review/review_input_widget.h"
#include "corvane/widget/review/reviews_card.h"
#include "corvane/widget/screen/sales/garage_profile_dialog_helper.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Registry;
using Controller = GarageShopProfileController;

// These colours are computed once at start-up and then stay fixed, while the ThemeColors values
// used below are asked for again on each build.
const QColor kBorder = detail::argb(Shades::gray200);
const QColor kDark = detail::argb(Shades::gray900);
const QColor kGrey = detail::argb(Shades::gray500);
const QColor kRed = detail::argb(Shades::red600);
const QColor kAmber = detail::argb(Shades::amber600);
const QColor kBlue = detail::argb(Shades::blue600);
const QColor kGreen = detail::argb(Shades::green600);
const QColor kIndigo = detail::argb(Shades::indigo600);

const QString kBullet = QStringLiteral(" \u2022 ");
// Shared by the edit and the access request actions, which both stop with this message when the
// garage has no partner.
const QString kNoPartners = QStringLiteral("No partners available for this garage");

// The function-local static is created on first use, so a bind call made during start-up finds it
// ready whatever the initialisation order. It starts empty, and bookAppointment tests it before
// calling.
GarageShopProfilePage::BookAppointment& bookAppointmentSlot() {
    static GarageShopProfilePage::BookAppointment open;
    return open;
}

// One toggle serves all pages in the process. While it is empty, buildPhotos leaves the heart
// disabled.
GarageShopProfilePage::FavouriteToggle& favouriteToggleSlot() {
    static GarageShopProfilePage::FavouriteToggle toggle;
    return toggle;
}

// Weights are given as plain numbers on Qt's 100 to 900 scale, so 400 is normal and 700 is bold.
// Pass a name when the label has to be found later; without one the object name stays empty.
QLabel* textLabel(const QString& text, int pixelSize, int weight, const QColor& color,
                  QWidget* parent, const QString& name = {}) {
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    // Font and palette are read from the label, changed and set back, so the family and the other
    // colour roles stay as the label had them.
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    // Much of the text comes from garage data. Plain text mode shows a name such as "<b>Auto</b>"
    // exactly as typed; the default mode would guess that it is rich text and render it.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Returns a card whose vertical layout is already installed with the title as its first item.
// Callers append their own rows through card->layout(), so the layout has to exist before the card
// is returned.
QWidget* titledCard(const QString& name, const QString& title, QWidget* parent) {
    auto* card = new ProductCardChip(ThemeColors::surface(), 12, kBorder, parent);
    card->setObjectName(name);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    column->addWidget(textLabel(title, 15, 700, kDark, card, QStringLiteral("cardTitle")));
    return card;
}

// The button carries only an icon, so the same text serves as the accessible name and the tooltip.
// The fixed 36 pixel size goes with the 18 pixel radius in the style: half the side gives a
// circle, so change both together.
QToolButton* roundButton(const QString& name, const QString& accessible, const QString& icon,
                         const QColor& color, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    button->setToolTip(accessible);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 20, color, 2.0)));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(36, 36);
    button->setStyleSheet(
        themed(QStringLiteral("QToolButton { background: @surface; border: 1px solid @line;"
                              " border-radius: 18px; }")));
    return button;
}

// The photos with the controls laid over them: back (top left), the heart (top right) and the
// distance pill (bottom left).
class PhotoArea final : public QWidget {
public:
    // Takes over four widgets built without a parent. The pill may be null, but the slider, back
    // button and heart must exist, because resizeEvent uses them without a check.
    PhotoArea(QWidget* slider, QWidget* back, QWidget* heart, QWidget* pill, QWidget* parent)
        : QWidget(parent)
        , slider_(slider)
        , back_(back)
        , heart_(heart)
        , pill_(pill) {
        setObjectName(QStringLiteral("photoArea"));
        slider_->setParent(this);
        // Reparenting comes first because raise() orders a widget among its current siblings;
        // after it the controls lie above the slider and receive the clicks.
        for (QWidget* overlay : {back_, heart_, pill_}) {
            if (overlay) {
                overlay->setParent(this);
                overlay->raise();
            }
        }
        // The height is fixed, so in practice only the width changes and the heart is the control
        // that moves with it.
        setFixedHeight(ProductImageSlider::kHeight);
    }

protected:
    // There is no layout here, since the controls overlap the photos, so each position is worked
    // out by hand with a 12 pixel margin. In an area 400 wide the 36 pixel heart goes to x = 400 -
    // 36 - 12 = 352.
    void resizeEvent(QResizeEvent*) override {
        slider_->setGeometry(rect());
        back_->move(12, 12);
        heart_->move(width() - heart_->width() - 12, 12);
        if (pill_) {
            // Outside a layout nothing gives the pill its preferred size, so it is sized first;
            // the next line needs its real height to sit 12 pixels above the bottom edge.
            pill_->adjustSize();
            pill_->move(12, height() - pill_->height() - 12);
        }
    }

private:
    // Plain pointers are enough: the constructor made these widgets children of this one, so Qt
    // deletes them with it. Only pill_ can be null.
    QWidget* slider_;
    QWidget* back_;
    QWidget* heart_;
    QWidget* pill_;
};

} // namespace

// Replaces an earlier binding. Binding an empty function turns booking off: the button still
// shows, but pressing it does nothing.
void GarageShopProfilePage::bindBookAppointment(BookAppointment open) {
    bookAppointmentSlot() = std::move(open);
}

// The slot is read while the photos are built, so a page already on screen enables or disables its
// heart only at its next rebuild. Bind before the page is created to have it right from the start.
void GarageShopProfilePage::bindFavouriteToggle(FavouriteToggle toggle) {
    favouriteToggleSlot() = std::move(toggle);
}

// Fetches the controllers first and creates the rebuilder after them, because buildPage reads
// controller_ and access_.
GarageShopProfilePage::GarageShopProfilePage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("garageShopProfilePage"));
    auto& registry = Registry::instance();
    // Held through a shared pointer, which lets the coroutines and callbacks below keep a copy and
    // go on using the controller after the page is gone.
    controller_ =
        registry.put<GarageShopProfileController>([] { return std::make_shared<Controller>(); });
    (void)registry.put<CustomAddUpdateController>(
        [] { return std::make_shared<CustomAddUpdateController>(); });
    // The access controller is optional and looked up only here. If it is not registered at this
    // point, access_ stays null for the life of the page, and the code that uses it has to check.
    if (registry.isRegistered<GarageAccessController>())
        access_ = registry.find<GarageAccessController>();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    page_ = new platform::ui::RxRebuilder([this] { return buildPage(); }, this);
    // These are the values whose change rebuilds the whole page. A new value read by a build
    // method needs a watch here too, or the page keeps showing the old one until something else
    // triggers a rebuild.
    page_->watch(controller_->garage);
    page_->watch(controller_->averageRating);
    page_->watch(controller_->reviewCount);
    page_->watch(controller_->currentUserId);
    page_->watch(controller_->loginType);
    page_->watch(controller_->tabIndex);
    column->addWidget(page_);
}

GarageShopProfilePage::~GarageShopProfilePage() = default;

// --- What the page shows -----------------------------------------------------------------------

QString GarageShopProfilePage::titleOf(const Garage& business) {
    // The business name wins whenever it is set, even if it is empty; only an absent one leads on
    // to the first partner's username and then to the fixed word.
    if (business.businessName)
        return *business.businessName;
    if (business.partner && !business.partner->isEmpty() && business.partner->first().username)
        return *business.partner->first().username;
    return QStringLiteral("Garage");
}

// Both parts are trimmed so that stray blanks don't widen the gaps round the bullet: "Car " and "
// Tyres" give "Car • Tyres". A missing part counts as empty and the bullet stays.
QString GarageShopProfilePage::categoryLineOf(const Garage& business) {
    return business.categoryName.value_or(QString()).trimmed() + kBullet +
           business.subCategoryName.value_or(QString()).trimmed();
}

// An average of zero means there is nothing to average, so it reads "N/A" instead of "0.0". A
// positive one gets one decimal: 4.26 becomes "4.3" and 4 becomes "4.0".
QString GarageShopProfilePage::ratingValueText(double average) {
    return average > 0 ? QString::number(average, 'f', 1) : QStringLiteral("N/A");
}

// Zero and anything below it read "No Reviews"; a count of 12 reads "12 Reviews".
QString GarageShopProfilePage::ratingFooterText(qint64 count) {
    return count < 1 ? QStringLiteral("No Reviews")
                     : QString::number(count) + QStringLiteral(" Reviews");
}

QString GarageShopProfilePage::partnerNameOf(const std::optional<QString>& username) {
    return Controller::safe(username, QStringLiteral("Partner"));
}

// Trimming comes first so that " ravi" gives "R" and not a blank. Text with nothing left gives
// "P", the initial of the fallback name used by partnerNameOf.
QString GarageShopProfilePage::avatarLetterOf(const QString& shownName) {
    const QString trimmed = shownName.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("P") : trimmed.left(1).toUpper();
}

// The order of the tests matters. A salesman who already has the garage in his list gets the
// owner's labels, so that case has to come before the general salesman one; whoever is left gets
// booking. buildBottomBar compares the first label to choose its buttons, so a changed wording
// must be changed there as well.
QStringList GarageShopProfilePage::bottomBarLabels() const {
    if (controller_->isOwner() || (controller_->isSalesman() && controller_->isGarageInMyList()))
        return {QStringLiteral("Edit Profile"), QStringLiteral("Activity")};
    if (controller_->isSalesman())
        return {QStringLiteral("Request Access"), QStringLiteral("Activity")};
    return {QStringLiteral("Book Appointment")};
}

// Runs again on each rebuild and returns a new widget without a parent, which the rebuilder takes.
// The business is held by reference, which is enough because nothing here waits.
QWidget* GarageShopProfilePage::buildPage() {
    const auto& business = controller_->garage.get();
    if (!business)
        return buildEmpty();
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildPhotos(*business, page));
    // Created without a parent because the form wrapper takes it in. The stretch of 1 gives the
    // wrapper the height left over between the photos and the bar.
    auto* content = buildContent(*business, nullptr);
    column->addWidget(FormUIHelper::buildRedesignFormWrapper(content), 1);
    // The bar sits in a nested rebuilder, so a change of the loading flag replaces only the
    // buttons and leaves the photos and the content as they are.
    auto* bar = new platform::ui::RxRebuilder([this] { return buildBottomBar(); }, page);
    bar->setObjectName(QStringLiteral("bottomBarHolder"));
    if (access_)
        bar->watch(access_->isLoading);
    column->addWidget(bar);
    return page;
}

QWidget* GarageShopProfilePage::buildEmpty() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // Equal stretches above and below keep the message in the middle of the page.
    column->addStretch(1);
    column->addWidget(textLabel(QStringLiteral("Garage data not available"), 15, 500,
                                ThemeColors::secondaryText(), page, QStringLiteral("emptyText")),
                      0, Qt::AlignCenter);
    column->addStretch(1);
    return page;
}

// Builds the slider and its controls without parents and hands them to PhotoArea, which adopts and
// places them.
QWidget* GarageShopProfilePage::buildPhotos(const Garage& business, QWidget* parent) {
    auto* slider = new ProductImageSlider(Controller::getImageUrls(business));
    QToolButton* back = roundButton(QStringLiteral("backButton"), QStringLiteral("Back"),
                                    QStringLiteral("arrow_back"), kDark, nullptr);
    connect(back, &QToolButton::clicked, this, [] { AppNavigation::back(); });
    // The heart shows whether the business is one of the viewer's favourites; a customer's
    // click adds it to them or takes it out.
    const bool favourite = business.isFavourite.value_or(QString()) == QLatin1String("1");
    QToolButton* heart = roundButton(
        QStringLiteral("favouriteMark"),
        favourite ? QStringLiteral("Remove from favourites") : QStringLiteral("Add to favourites"),
        favourite ? QStringLiteral("favorite") : QStringLiteral("favorite_border"),
        favourite ? kRed : kDark, nullptr);
    // The state is also kept as a dynamic property, so it can be read from the button without
    // comparing icons or tooltips.
    heart->setProperty("favourite", favourite);
    // Toggling needs a bound function and a viewer who is neither the owner nor a salesman. For
    // others the heart still shows its state but is disabled and has no click handler.
    const bool mayToggle =
        favouriteToggleSlot() && !controller_->isOwner() && !controller_->isSalesman();
    // A rebuild can happen while a toggle is still running; the flag makes the new heart start
    // disabled. toggleFavourite clears it and causes another build, which enables the heart again.
    heart->setEnabled(mayToggle && !favouriteToggling_);
    if (mayToggle)
        connect(heart, &QToolButton::clicked, this,
                [this] { platform::async::fireAndForget(toggleFavourite(), this); });
    QWidget* pill = nullptr;
    // Without a distance the pill stays null, which PhotoArea accepts. A distance of "3 km" reads
    // "3 km AWAY".
    if (Controller::hasText(business.distanceKm)) {
        pill = buildPillTag(Controller::safe(business.distanceKm) + QStringLiteral(" AWAY"),
                            ThemeColors::surface(), kBorder, kDark, QStringLiteral("location_on"),
                            nullptr);
        pill->setObjectName(QStringLiteral("distancePill"));
    }
    return new PhotoArea(slider, back, heart, pill, parent);
}

// Asks the bound function to flip the mark and changes the shown state only once that succeeds, so
// a failed request leaves the old heart in place.
QCoro::Task<> GarageShopProfilePage::toggleFavourite() {
    // A copy, not a reference: the controller's garage may be replaced during the wait, and the id
    // and old state are compared with the new value afterwards.
    const auto business = controller_->garage.get();
    // The copy keeps the callable alive while its task runs, even if another function is bound
    // meanwhile.
    const FavouriteToggle toggle = favouriteToggleSlot();
    // The flag also stops a second click on the heart already on screen, which is not disabled
    // until the next rebuild.
    if (!business || !business->id || favouriteToggling_ || !toggle)
        co_return;
    const platform::async::Guard alive(this);
    const bool favourite = business->isFavourite.value_or(QString()) == QLatin1String("1");
    favouriteToggling_ = true;
    // The function receives the state before the change: for business 42 already marked, the call
    // is toggle("42", true) and means removal.
    auto toggling = toggle(QString::number(*business->id), favourite);
    const bool changed = co_await std::move(toggling);
    // The page may have been destroyed during the wait, so this test must come before a member is
    // touched.
    if (!alive)
        co_return;
    // Cleared before the rebuild or the set below, because both build a new heart that reads this
    // flag; cleared later, the heart would stay disabled.
    favouriteToggling_ = false;
    const auto now = controller_->garage.get();
    // On failure, or when the garage has changed to another business, no value is written and so
    // no watcher fires. The explicit rebuild re-enables a heart that was built while the flag was
    // set.
    if (!changed || !now || now->id != business->id) {
        page_->rebuild();
        co_return;
    }
    // Starts from the current value, not the copy taken before the wait, so fields refreshed in
    // between are kept and only the mark differs.
    Garage toggled = *now;
    toggled.isFavourite = favourite ? QStringLiteral("0") : QStringLiteral("1");
    controller_->garage.set(toggled);
}

// The footer comes before the label and the value in the parameters, though it is drawn last.
// These are all strings, so swapped arguments compile without a word.
QWidget* GarageShopProfilePage::buildInfoCard(const QColor& accent, const QString& icon,
                                              const QString& footer, const QString& label,
                                              const QString& value, const QString& name,
                                              QWidget* parent) {
    auto* card = new ProductCardChip(ThemeColors::surface(), 12, kBorder, parent);
    card->setObjectName(name);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(4);
    auto* head = new QHBoxLayout;
    head->setSpacing(6);
    head->addWidget(platform::ui::makeMaterialIcon(icon, 18, accent, card));
    QLabel* title = textLabel(label, 12, 500, kGrey, card, QStringLiteral("label"));
    // With no minimum width and an ignored size hint, a long label can be cut short and doesn't
    // force its card wider than the one beside it.
    title->setMinimumWidth(0);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    head->addWidget(title, 1);
    column->addLayout(head);
    column->addWidget(textLabel(value, 18, 700, kDark, card, QStringLiteral("value")));
    column->addWidget(textLabel(footer, 11, 400, kGrey, card, QStringLiteral("footer")));
    return card;
}

// The icon and the text share one colour. The pill keeps to its content's width, so a row with
// spare room does not stretch it.
QWidget* GarageShopProfilePage::buildPillTag(const QString& text, const QColor& background,
                                             const QColor& border, const QColor& textColor,
                                             const QString& icon, QWidget* parent) {
    auto* pill = new ProductCardChip(background, 14, border, parent);
    auto* line = new QHBoxLayout(pill);
    line->setContentsMargins(10, 4, 10, 4);
    line->setSpacing(4);
    line->addWidget(platform::ui::makeMaterialIcon(icon, 14, textColor, pill));
    line->addWidget(textLabel(text, 12, 700, textColor, pill, QStringLiteral("value")));
    pill->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return pill;
}

// Adds the sections in the order they appear on screen. Services, contacts and about return null
// when they have nothing to show and are skipped, so no empty card and no extra spacing is left
// behind.
QWidget* GarageShopProfilePage::buildContent(const Garage& business, QWidget* parent) {
    auto* content = new QWidget(parent);
    content->setObjectName(QStringLiteral("profileContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    QLabel* title =
        textLabel(titleOf(business), 22, 700, kDark, content, QStringLiteral("titleText"));
    title->setWordWrap(true);
    column->addWidget(title);
    column->addWidget(textLabel(categoryLineOf(business), 13, 500, kIndigo, content,
                                QStringLiteral("categoryText")));
    if (Controller::hasText(business.timeAgo))
        column->addWidget(textLabel(QStringLiteral("Opened ") + Controller::safe(business.timeAgo),
                                    12, 400, kGrey, content, QStringLiteral("openedText")));

    const double average = controller_->averageRating.get();
    const qint64 count = controller_->reviewCount.get();
    auto* grid = new QVBoxLayout;
    grid->setSpacing(10);
    // List order is grid order, left to right and then down. A salesman gets four cards and other
    // viewers three.
    QList<QWidget*> cards{
        buildInfoCard(kAmber, QStringLiteral("star"), ratingFooterText(count),
                      QStringLiteral("Rating"), ratingValueText(average),
                      QStringLiteral("ratingCard"), content),
        buildInfoCard(kBlue, QStringLiteral("directions_car"), QStringLiteral("Vehicles"),
                      QStringLiteral("Repaired"),
                      Controller::safe(business.vehicleRepairCount, QStringLiteral("0")),
                      QStringLiteral("vehiclesCard"), content),
    };
    // The access a salesman holds to the business: only he has one, and an empty value means he
    // has asked for none.
    if (controller_->isSalesman())
        cards.append(
            buildInfoCard(kGreen, QStringLiteral("verified_user"), QStringLiteral("Current Status"),
                          QStringLiteral("Access"),
                          Controller::safe(business.accessGarage, QStringLiteral("Not requested")),
                          QStringLiteral("accessCard"), content));
    cards.append(buildInfoCard(kIndigo, QStringLiteral("store"), QStringLiteral("Live Profile"),
                               QStringLiteral("Status"), QStringLiteral("Active"),
                               QStringLiteral("statusCard"), content));
    // Takes the cards in pairs. With three cards the first round places 0 and 1, and the second
    // places 2 next to a stretch of equal weight, which keeps it from filling the whole row.
    for (qsizetype first = 0; first < cards.size(); first += 2) {
        auto* line = new QHBoxLayout;
        line->setSpacing(10);
        line->addWidget(cards.at(first), 1);
        if (first + 1 < cards.size())
            line->addWidget(cards.at(first + 1), 1);
        else
            line->addStretch(1);
        grid->addLayout(line);
    }
    column->addLayout(grid);
    column->addWidget(buildLocation(business, content));
    if (QWidget* services = buildServices(business, content))
        column->addWidget(services);
    if (QWidget* contacts = buildContacts(business, content))
        column->addWidget(contacts);
    if (QWidget* about = buildAbout(business, content))
        column->addWidget(about);
    // Reviews are shown to customers only, so the write, edit and delete handlers set up in
    // buildReviews are reached from a customer's page.
    if (controller_->isCustomer())
        column->addWidget(buildReviews(content));
    return content;
}

// Unlike the optional sections below, this card is added for each business, whatever its address
// holds.
QWidget* GarageShopProfilePage::buildLocation(const Garage& business, QWidget* parent) {
    QWidget* card =
        titledCard(QStringLiteral("locationCard"), QStringLiteral("Business Location"), parent);
    QLabel* address = textLabel(Controller::buildFullAddress(business), 13, 400,
                                ThemeColors::secondaryText(), card, QStringLiteral("addressText"));
    address->setWordWrap(true);
    card->layout()->addWidget(address);
    auto* map = new QPushButton(QStringLiteral("View on Map"), card);
    map->setObjectName(QStringLiteral("viewOnMapButton"));
    map->setFlat(true);
    map->setCursor(Qt::PointingHandCursor);
    map->setIcon(QIcon(
        platform::ui::materialIconPixmap(QStringLiteral("map"), 16, ThemeColors::accent(), 2.0)));
    map->setStyleSheet(themed(
        QStringLiteral("QPushButton { background: transparent; color: @accent; font-weight: 600;"
                       " border: none; text-align: left; padding: 0; }")));
    // The page is the connection's context and the task's owner argument; the map itself is opened
    // by the controller, from its own garage value.
    connect(map, &QPushButton::clicked, this,
            [this] { platform::async::fireAndForget(controller_->openMap(), this); });
    card->layout()->addWidget(map);
    return card;
}

// Returns null for a missing list as well as an empty one, which tells buildContent to leave the
// card out.
QWidget* GarageShopProfilePage::buildServices(const Garage& business, QWidget* parent) {
    if (!business.businessService || business.businessService->isEmpty())
        return nullptr;
    QWidget* card =
        titledCard(QStringLiteral("servicesCard"), QStringLiteral("Services Offered"), parent);
    auto* flow = new QWidget(card);
    auto* rows = new QVBoxLayout(flow);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    QHBoxLayout* line = nullptr;
    int inLine = 0;
    for (const auto& service : *business.businessService) {
        // Starts a new row on the first pass, when there is none yet, and after each third pill.
        // Seven services give rows of 3, 3 and 1.
        if (!line || inLine == 3) {
            line = new QHBoxLayout;
            line->setSpacing(6);
            rows->addLayout(line);
            inLine = 0;
        }
        QWidget* pill =
            buildPillTag(service.serviceName.value_or(QString()), detail::argb(Shades::indigo50),
                         kBorder, kIndigo, QStringLiteral("build"), flow);
        pill->setObjectName(QStringLiteral("servicePill"));
        line->addWidget(pill);
        ++inLine;
    }
    for (auto* layout : flow->findChildren<QHBoxLayout*>())
        layout->addStretch(1);
    card->layout()->addWidget(flow);
    return card;
}

// Adds one row per partner: an avatar with an initial, the name, and a call button where there is
// a number. Returns null when there are no partners.
QWidget* GarageShopProfilePage::buildContacts(const Garage& business, QWidget* parent) {
    if (!business.partner || business.partner->isEmpty())
        return nullptr;
    QWidget* card =
        titledCard(QStringLiteral("contactsCard"), QStringLiteral("Business Contacts"), parent);
    for (const auto& partner : *business.partner) {
        auto* row = new QWidget(card);
        row->setObjectName(QStringLiteral("partnerRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        line->setSpacing(10);
        const QString name = partnerNameOf(partner.username);
        // A 36 pixel square with a radius of 18 and no border makes a plain circle for the
        // initial.
        auto* avatar = new ProductCardChip(detail::argb(Shades::indigo50), 18, std::nullopt, row);
        avatar->setFixedSize(36, 36);
        auto* letter = new QHBoxLayout(avatar);
        letter->setContentsMargins(0, 0, 0, 0);
        letter->addWidget(textLabel(avatarLetterOf(Controller::safe(partner.username)), 15, 700,
                                    kIndigo, avatar, QStringLiteral("avatarLetter")),
                          0, Qt::AlignCenter);
        line->addWidget(avatar);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(textLabel(name, 14, 600, kDark, row, QStringLiteral("partnerName")));
        texts->addWidget(textLabel(QStringLiteral("Partner / Contact"), 11, 400, kGrey, row));
        line->addLayout(texts, 1);
        // This test also protects the dereference of phoneno below, so it has to reject an absent
        // number as well as an unusable one.
        if (Controller::hasText(partner.phoneno)) {
            QToolButton* call =
                roundButton(QStringLiteral("phoneButton"), QStringLiteral("Call ") + name,
                            QStringLiteral("phone"), kGreen, row);
            // Number and code are copied because the click comes long after this loop, when the
            // garage value that holds the partner may have been replaced.
            const QString phone = *partner.phoneno;
            const std::optional<QString> code = partner.countryCode;
            // The inner coroutine lambda captures nothing and takes its data as parameters. Its
            // closure is a temporary that is gone once the call expression ends, while parameters
            // are kept in the coroutine's own frame until it finishes.
            connect(call, &QToolButton::clicked, this, [this, phone, code] {
                // A number that cannot be dialled shows nothing here.
                platform::async::fireAndForget(
                    [](QString number, std::optional<QString> prefix) -> QCoro::Task<> {
                        try {
                            auto dialling = CardActionHelper::makePhoneCall(std::move(number),
                                                                            std::move(prefix));
                            co_await std::move(dialling);
                        } catch (...) {
                        }
                    }(phone, code),
                    this);
            });
            line->addWidget(call);
        }
        card->layout()->addWidget(row);
    }
    return card;
}

// The about text arrives as a JSON value and is turned into text first, so the check for usable
// content works on what would be shown.
QWidget* GarageShopProfilePage::buildAbout(const Garage& business, QWidget* parent) {
    std::optional<QString> about;
    // Absent and JSON null both leave the text unset, which keeps a null from being converted and
    // displayed.
    if (business.aboutBusiness && !business.aboutBusiness->is_null())
        about = platform::json::anyAsText(*business.aboutBusiness);
    if (!Controller::hasText(about))
        return nullptr;
    QWidget* card =
        titledCard(QStringLiteral("aboutCard"), QStringLiteral("About Business"), parent);
    QLabel* text = textLabel(Controller::safe(about), 13, 400, ThemeColors::secondaryText(), card,
                             QStringLiteral("aboutText"));
    text->setWordWrap(true);
    card->layout()->addWidget(text);
    return card;
}

// Wires the reviews card to the controller through functions, so it reads the current list and
// figures when it asks and not a snapshot from build time.
QWidget* GarageShopProfilePage::buildReviews(QWidget* parent) {
    ReviewsCard::Params params;
    const std::shared_ptr<Controller> controller = controller_;
    // Hands out a reference to the controller's own list. The captured shared pointer keeps that
    // list alive for as long as the card holds this function.
    params.getReviews = [controller]() -> ReviewsCard::ReviewList& { return controller->reviews; };
    params.getReviewAddByCheck = [controller]() -> std::optional<QString> {
        const auto& business = controller->garage.get();
        return business ? business->reviewAddByCheck : std::nullopt;
    };
    // This one is a plain copy taken now; the page watches currentUserId, so a new user leads to a
    // new card with the new id.
    params.currentUserId = controller_->currentUserId.get();
    params.getAverageRating = [controller] { return controller->averageRating.get(); };
    params.getTotalReviews = [controller] { return controller->reviewCount.get(); };
    // Writing and editing open the same dialog, which works out from the business and the list
    // which of the two applies.
    params.onWriteReview = [this] { showWriteReviewDialog(); };
    params.onEditReview = [this] { showWriteReviewDialog(); };
    params.onDeleteReview = [this](QWidget* context, const ReviewCard::Review& review) {
        showDeleteReviewDialog(context, review);
    };
    auto* card = new ReviewsCard(std::move(params), parent);
    card->setObjectName(QStringLiteral("reviewsCard"));
    return card;
}

// Filled marks the main action and outlined the secondary one. The icon is a ready-made pixmap
// that the style sheet can't recolour, so its colour is chosen here to match the text.
QPushButton* GarageShopProfilePage::barButton(const QString& text, const QString& icon,
                                              const QString& name, bool filled, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(44);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(
        icon, 18, filled ? ThemeColors::onAccent() : ThemeColors::accent(), 2.0)));
    button->setStyleSheet(
        themed(filled ? QStringLiteral("QPushButton { background: @accent; color: @onAccent;"
                                       " border: none; border-radius: 10px; font-weight: 600; }"
                                       "QPushButton:disabled { background: @disabledFill;"
                                       " color: @disabledText; }")
                      : QStringLiteral("QPushButton { background: @surface; color: @accent;"
                                       " border: 1px solid @accent; border-radius: 10px;"
                                       " font-weight: 600; }"
                                       "QPushButton:disabled { color: @disabledText;"
                                       " border-color: @line; }")));
    return button;
}

// Chooses the buttons by the first label. The widget has no parent until the rebuilder takes it.
QWidget* GarageShopProfilePage::buildBottomBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("profileBottomBar"));
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(16, 10, 16, 14);
    line->setSpacing(12);
    const QStringList labels = bottomBarLabels();
    // Called in the two branches that have an activity button, after their first button is added,
    // so it lands on the right.
    const auto activity = [this, bar] {
        QPushButton* button = barButton(QStringLiteral("Activity"), QStringLiteral("history"),
                                        QStringLiteral("activityButton"), true, bar);
        connect(button, &QPushButton::clicked, this, [this] { showActivitiesDialog(); });
        return button;
    };
    if (labels.first() == QLatin1String("Edit Profile")) {
        QPushButton* edit = barButton(labels.first(), QStringLiteral("edit"),
                                      QStringLiteral("editProfileButton"), false, bar);
        connect(edit, &QPushButton::clicked, this,
                [this] { platform::async::fireAndForget(navigateToEdit(), this); });
        line->addWidget(edit, 1);
        line->addWidget(activity(), 1);
    } else if (labels.first() == QLatin1String("Request Access")) {
        // Without an access controller there is no request to wait for, so the button stays
        // enabled. While loading, text and icon change and the button is disabled, which prevents
        // a second request from it.
        const bool busy = access_ && access_->isLoading.get();
        QPushButton* request =
            barButton(busy ? QStringLiteral("Requesting...") : QStringLiteral("Request Access"),
                      busy ? QStringLiteral("hourglass_empty") : QStringLiteral("lock_open"),
                      QStringLiteral("requestAccessButton"), false, bar);
        request->setEnabled(!busy);
        connect(request, &QPushButton::clicked, this,
                [this] { platform::async::fireAndForget(requestAccess(), this); });
        line->addWidget(request, 1);
        line->addWidget(activity(), 1);
    } else {
        QPushButton* book = barButton(labels.first(), QStringLiteral("event_available"),
                                      QStringLiteral("bookAppointmentButton"), true, bar);
        connect(book, &QPushButton::clicked, this, [this] { bookAppointment(); });
        line->addWidget(book, 1);
    }
    return bar;
}

// --- Actions -----------------------------------------------------------------------------------

void GarageShopProfilePage::showWriteReviewDialog() {
    // Decides between a new review and an edit, then opens the input sheet with matching texts and
    // start values. Nothing is saved here; the sheet calls back into submitReview.
    const auto& business = controller_->garage.get();
    if (!business)
        return;
    // A missing value counts as "false", so a customer can't write a review unless the business
    // data says otherwise. The comparison is exact: other text lets the dialog open.
    const QString allowed = business->customerReviewAddCheck.value_or(QStringLiteral("false"));
    if (allowed == QLatin1String("false")) {
        ModernToast::showError(
            QStringLiteral("Customer can only add review when their vehicle is repaired at this "
                           "garage"),
            this);
        return;
    }
    const bool editMode = business->reviewAddByCheck.value_or(QString()) == QLatin1String("1");
    double startRating = 0.0;
    QString startMessage;
    std::optional<QString> reviewId;
    if (editMode) {
        // Only the viewer's own entry is edited; without one the viewer writes a new review.
        if (const auto index = controller_->ownReviewIndex()) {
            // The lookup and the read happen without a wait between them, so the index still fits
            // the list.
            const Review& own = controller_->reviews.at(*index);
            startRating = Controller::ratingNumber(Controller::getReviewRating(own));
            startMessage = Controller::getReviewMessage(own).value_or(QString());
            reviewId = Controller::getReviewId(own);
        }
    }
    // Both parts are needed. If the business says a review exists but the viewer's entry has no id
    // or isn't in the list, the sheet opens empty as a new review, and submitReview makes the same
    // test and adds one.
    const bool updating = editMode && reviewId.has_value();
    ReviewInputWidget::Params params;
    params.isUpdate = updating;
    if (updating) {
        params.initialRating = startRating;
        params.initialMessage = startMessage;
    }
    params.submitLabel =
        updating ? QStringLiteral("Update Review") : QStringLiteral("Submit Review");
    // The sheet may still call back after the page is gone; the QPointer turns null then and the
    // submit reports failure.
    const QPointer<GarageShopProfilePage> self(this);
    params.onSubmit = [self, editMode, reviewId](double rating,
                                                 QString message) -> QCoro::Task<bool> {
        if (!self)
            co_return false;
        // The captures are read only before the wait. Saving can close the sheet that holds this
        // function, so after the wait only the local result is used.
        auto submitting = self->submitReview(rating, std::move(message), editMode, reviewId);
        const bool done = co_await std::move(submitting);
        co_return done;
    };
    SheetStyle style;
    style.isScrollControlled = true;
    // The builder holds its own copy of the parameters, because this method returns without
    // waiting for the sheet.
    platform::async::fireAndForget(AppDialogHelper::showModalBottomSheet(
                                       this,
                                       [params]() -> QWidget* {
                                           auto* sheet = new ReviewInputWidget(params);
                                           sheet->setObjectName(QStringLiteral("reviewSheet"));
                                           return sheet;
                                       },
                                       style),
                                   this);
}

// Updates the viewer's existing review or adds a new one, then closes the sheet. Returns false
// when the save failed, which leaves the sheet open, and true when it worked.
QCoro::Task<bool> GarageShopProfilePage::submitReview(double rating, QString message, bool editMode,
                                                      std::optional<QString> reviewId) {
    const platform::async::Guard alive(this);
    // The review sheet the press came from: it closes by identity once the review is saved.
    const QPointer<QWidget> sheet = AppNavigation::currentScreen();
    // The local copy keeps the controller alive across the waits, even if the page is destroyed
    // meanwhile.
    const std::shared_ptr<Controller> controller = controller_;
    controller->message.set(message);
    controller->setRating(rating);
    if (editMode && reviewId) {
        auto updating = controller->updateReview(*reviewId, message, rating);
        const bool done = co_await std::move(updating);
        // Reports the real outcome even if the page is gone: a saved update still returns true,
        // but the list and the sheet are left alone.
        if (!done || !alive)
            co_return done;
        // The list shows the change at once: the viewer's entry takes the new rating and text.
        if (const auto index = controller->ownReviewIndex()) {
            // Works on a copy and puts it back with setAt, so the change goes through the observed
            // list.
            Review entry = controller->reviews.at(*index);
            const auto whole = static_cast<qint64>(rating);
            // An entry is either a raw JSON object or a typed record, and both have to be handled.
            // std::get throws for a kind other than the record, so a third kind would need its own
            // branch.
            if (auto* object = std::get_if<platform::json::JsonObject>(&entry)) {
                (*object)["rating"] = whole;
                (*object)["message"] = platform::json::toJsonString(message);
            } else {
                auto& record = std::get<ReviewListReview>(entry);
                record.rating = whole;
                record.message = message;
            }
            // The entry has to be stored before the statistics are recomputed, or the average
            // would still count the old rating.
            controller->reviews.setAt(*index, std::move(entry));
            controller->recomputeStats();
        }
        AppNavigation::close(sheet);
        co_return true;
    }
    // This reference is used only before the next wait, because the add may replace the garage
    // value. A business without an id sends an empty one.
    const auto& business = controller->garage.get();
    const QString id = business && business->id ? QString::number(*business->id) : QString();
    auto adding = controller->addReview(id, message, rating);
    const bool done = co_await std::move(adding);
    if (!done || !alive)
        co_return done;
    // The add reloads the business, which brings the new review with its statistics.
    AppNavigation::close(sheet);
    co_return true;
}

// The deletion and the update of the page are separate callbacks. The request holds the controller
// and can finish without the page, while the follow-up goes through a QPointer and is skipped once
// the page is gone.
void GarageShopProfilePage::showDeleteReviewDialog(QWidget* context, const Review& review) {
    const QPointer<GarageShopProfilePage> self(this);
    const std::shared_ptr<Controller> controller = controller_;
    ReviewDialogHelper::showDeleteReviewDialog(
        context ? context : this,
        [self](const QString& id) {
            if (self)
                self->afterReviewDeleted(id);
        },
        [controller](QString id) { return controller->deleteReview(std::move(id)); },
        Controller::getReviewId(review).value_or(QString()));
}

// Brings the local list in line after a deletion without reloading the business.
void GarageShopProfilePage::afterReviewDeleted(const QString& reviewId) {
    const std::shared_ptr<Controller> controller = controller_;
    const qsizetype removed = controller->reviews.removeWhere([&reviewId](const Review& entry) {
        return Controller::getReviewId(entry).value_or(QString()) == reviewId;
    });
    // If no entry had this id, the figures are still right and nothing needs recomputing.
    if (removed == 0)
        return;
    controller->recomputeStats();
    // With the last review gone, the viewer can't have one either, so the mark goes back to "0"
    // and the next dialog starts as a new review. The business is copied, changed and set again so
    // that the page's watcher sees it.
    if (controller->reviews.isEmpty() && controller->garage.get()) {
        Garage business = *controller->garage.get();
        business.reviewAddByCheck = QStringLiteral("0");
        controller->garage.set(std::move(business));
    }
}

// Opens the edit form for the garage's single partner and waits until it closes. Without partners
// it shows an error.
QCoro::Task<> GarageShopProfilePage::navigateToEdit() {
    const auto& business = controller_->garage.get();
    if (!business)
        co_return;
    const auto partners = business->partner.value_or(QList<SalesGarageAddListGaragePartner>{});
    if (partners.isEmpty()) {
        ModernToast::showError(kNoPartners, this);
        co_return;
    }
    // Which partner to open for a business with several is not decided: nothing opens.
    if (partners.size() != 1)
        co_return;
    // The tab the viewer came from sets the two flags: tab 1 gives true and false, tab 2 gives
    // false and true, and other tabs give false for both.
    const auto tab = controller_->tabIndex.get();
    // Ids travel as text, and a missing one becomes an empty string, so the form gets each key in
    // either case.
    const QVariantMap arguments{
        {QStringLiteral("garageId"), business->id ? QString::number(*business->id) : QString()},
        {QStringLiteral("partnerId"),
         partners.first().id ? QString::number(*partners.first().id) : QString()},
        {QStringLiteral("isFromAlreadyAddedTab"), tab == 1},
        {QStringLiteral("withoutOtp"), tab == 2},
    };
    auto editing = openLeadForm(arguments);
    co_await std::move(editing);
}

// Shared by the edit and the access flows. The garage is reloaded only when the form closes with
// true; leaving it another way costs no request.
QCoro::Task<> GarageShopProfilePage::openLeadForm(QVariantMap arguments) {
    // The form can stay open for a long time. After the wait only this local copy is used, not the
    // page, so the reload works even if the page is gone.
    const std::shared_ptr<Controller> controller = controller_;
    auto opening = AppNavigation::toNamed(QStringLiteral("/salesgarageeditlist"), arguments);
    const QVariant result = co_await std::move(opening);
    // The type is tested first because toBool() also turns other values into true, such as a
    // non-zero number or the text "saved".
    if (result.typeId() == QMetaType::Bool && result.toBool()) {
        auto reloading = controller->refreshGarageData();
        co_await std::move(reloading);
    }
}

// Offers two routes: the bound choice dialog if the salesman lists are active, otherwise a direct
// request for the first partner.
QCoro::Task<> GarageShopProfilePage::requestAccess() {
    const auto& business = controller_->garage.get();
    if (!business)
        co_return;
    // The list is copied because the choice flow works on it while dialogs are open and the garage
    // may be replaced.
    const auto partners = business->partner.value_or(QList<SalesGarageAddListGaragePartner>{});
    if (partners.isEmpty()) {
        ModernToast::showError(kNoPartners, this);
        co_return;
    }
    const Controller::SalesmanLists& salesman = Controller::salesmanLists();
    // Each function is tested before it is used, as an empty one can't be called. If one is
    // unbound or the lists are inactive, the direct request below is taken.
    if (salesman.isActive && salesman.isActive() && salesman.showAccessChoice) {
        const QPointer<GarageShopProfilePage> self(this);
        // Runs when access is granted, possibly after the page has gone; the QPointer makes it do
        // nothing then.
        const auto granted = [self](QString partnerId) {
            if (self)
                platform::async::fireAndForget(self->openLeadFormAfterAccess(std::move(partnerId)),
                                               self.data());
        };
        const std::shared_ptr<Controller> controller = controller_;
        // Reloads the garage so that the shown access state follows the request. It is tied to the
        // controller and not to the page, so it doesn't depend on the page still being there.
        const auto requested = [controller] {
            platform::async::fireAndForget(controller->refreshGarageData(), controller.get());
        };
        // A copy: the flow runs on it while dialogs are open, whatever is bound meanwhile.
        const auto choose = salesman.showAccessChoice;
        auto choosing = choose(business->id ? QString::number(*business->id) : QString(), granted,
                               requested, partners);
        co_await std::move(choosing);
        // The choice flow handles the request itself, so the direct one below must not follow it.
        co_return;
    }
    // The direct route needs a partner id to send and a registered access controller; lacking
    // either, it ends without a message.
    if (!partners.first().id || !access_)
        co_return;
    // The local copy keeps the access controller alive until the request has finished.
    const std::shared_ptr<GarageAccessController> access = access_;
    auto requesting = access->sendGarageAccessRequest(QString::number(*partners.first().id));
    co_await std::move(requesting);
}

// Goes straight to the form once access is granted. Here the flags are fixed and don't follow the
// tab: the garage counts as already added, and isFromAccessRequest, which navigateToEdit doesn't
// pass, marks the route.
QCoro::Task<> GarageShopProfilePage::openLeadFormAfterAccess(QString partnerId) {
    const auto& business = controller_->garage.get();
    if (!business)
        co_return;
    const QVariantMap arguments{
        {QStringLiteral("garageId"), business->id ? QString::number(*business->id) : QString()},
        {QStringLiteral("partnerId"), partnerId},
        {QStringLiteral("isFromAlreadyAddedTab"), true},
        {QStringLiteral("isFromAccessRequest"), true},
        {QStringLiteral("withoutOtp"), false},
    };
    auto editing = openLeadForm(arguments);
    co_await std::move(editing);
}

// Hands the page and the business to the bound function. Without a business or a binding the press
// has no effect.
void GarageShopProfilePage::bookAppointment() {
    const auto& business = controller_->garage.get();
    if (!business || !bookAppointmentSlot())
        return;
    bookAppointmentSlot()(this, *business);
}

// The business is fetched at the press, so the dialog gets the current value and not the one the
// bar was built with.
void GarageShopProfilePage::showActivitiesDialog() {
    if (const auto& business = controller_->garage.get())
        GarageProfileDialogHelper::showGarageActivitiesDialog(this, *business);
}

} // namespace corvane
