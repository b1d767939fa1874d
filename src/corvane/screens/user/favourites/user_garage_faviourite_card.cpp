/*
 * Turns one business record into a card, then keeps its shown picture, its dots and the state of
 * its bookmark up to date. Static helpers derive the texts, the stars and the picture list from
 * the record; the constructor builds the picture area and the rows from them, then starts the
 * timer and the subscription. Dots, arrow keys and the timer all go through showPicture(), which
 * also restyles the dots. The bookmark hands its toggle to the shared controller and is disabled
 * while that controller lists the business as in flight.
 */
#include "corvane/screens/user/favourites/user_garage_faviourite_card.h"

#include "corvane/screens/user/favourites/controller/user_faviourite_controller.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_network_image.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/rules.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace corvane {

namespace {

constexpr int kIconSize = 20;
constexpr int kStarSize = 16;
constexpr int kDotSize = 8;

QString trimmedOrEmpty(const std::optional<QString>& text) {
    return text.value_or(QString()).trimmed();
}

// A review's rating cut to a whole number; 0 when it has none or it cannot be read.
qint64 wholeRating(const platform::json::Json& review) {
    // The cut drops the fraction and does not round: 4.9 counts as 4. Anything unreadable gives 0
    // instead of an error, so one odd review cannot stop the card from being built.
    if (!review.is_object())
        return 0;
    const auto* rating = review.as_object().if_contains("rating");
    if (!rating)
        return 0;
    // Signed integers, unsigned integers and doubles are separate kinds in the JSON value, and
    // reading one as another throws, so each is tested before it is read.
    if (rating->is_int64())
        return rating->as_int64();
    if (rating->is_uint64())
        return qint64(rating->as_uint64());
    if (rating->is_double())
        return qint64(std::trunc(rating->as_double()));
    if (rating->is_string()) {
        bool ok = false;
        // Text is trimmed and read with a decimal point whatever the locale: " 4.7 " gives 4,
        // while "4,7" and "four" fail and give 0.
        const double value =
            QString::fromUtf8(rating->as_string().data(), qsizetype(rating->as_string().size()))
                .trimmed()
                .toDouble(&ok);
        return ok ? qint64(std::trunc(value)) : 0;
    }
    return 0;
}

QLabel* iconLabel(const QString& name, int size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(platform::ui::materialIconPixmap(name, size, color));
    label->setFixedSize(size, size);
    return label;
}

// A rounded chip named `name`.
QLabel* chip(const QString& name, const QString& text, QWidget* parent) {
    auto* box = new QLabel(text, parent);
    box->setObjectName(name);
    // The object name doubles as the selector, which keeps the rule to labels of that name. It is
    // filled in before themed() handles the colour names.
    box->setStyleSheet(themed(QStringLiteral("#%1 { background: @neutralFill; color: @text;"
                                             " border-radius: 10px; padding: 3px 10px;"
                                             " font-size: 12px; }")
                                  .arg(name)));
    return box;
}

// The dark fade over the lower part of a picture.
class PictureShade final : public QWidget {
public:
    explicit PictureShade(QWidget* parent)
        : QWidget(parent) {
        // Mouse events pass this widget by, so it takes no click meant for the card or a dot.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The gradient starts at half height, and above its start the first colour simply
        // continues, so the upper half stays clear. At a height of 160 the opacity climbs from 0
        // at y 80 to 150 at y 160. Both ends share one colour, so only the opacity changes.
        QLinearGradient fade(0, height() / 2.0, 0, height());
        QColor clear = ThemeColors::shadow();
        clear.setAlpha(0);
        QColor dark = ThemeColors::shadow();
        dark.setAlpha(150);
        fade.setColorAt(0, clear);
        fade.setColorAt(1, dark);
        painter.fillRect(rect(), fade);
    }
};

} // namespace

// pictures_ is computed from record_, which works because record_ is declared before it in the
// class: members are initialised in declaration order, whatever the order written here. The card
// keeps its own record and does not follow later changes to the list.
UserGarageFaviouriteCard::UserGarageFaviouriteCard(
    SalesGarageAddListGarage record, std::shared_ptr<UserFaviouriteController> controller,
    bool isMarkedFavourite, QWidget* parent)
    : QWidget(parent)
    , record_(std::move(record))
    , controller_(std::move(controller))
    , isMarkedFavourite_(isMarkedFavourite)
    , pictures_(pictureUrls(record_)) {
    setObjectName(QStringLiteral("userGarageFaviouriteCard"));
    // A QWidget subclass needs this attribute for its style sheet's background and border to be
    // painted.
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    // Lets the card take focus by click as well as by Tab, so the arrow and Return keys reach
    // keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(record_.businessName.value_or(QStringLiteral("Garage name unavailable")));
    setStyleSheet(themed(
        QStringLiteral("#userGarageFaviouriteCard { background: @surface; border: 1px solid @line;"
                       " border-radius: 12px; }")));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(8);
    column->addWidget(buildImageArea());
    auto* details = new QVBoxLayout();
    details->setContentsMargins(12, 0, 12, 0);
    details->setSpacing(6);
    details->addWidget(buildNameLine());
    details->addWidget(buildChips());
    auto* category = new QLabel(categoryLine(record_), this);
    category->setObjectName(QStringLiteral("favouriteCategory"));
    category->setStyleSheet(themed(QStringLiteral("color: @secondaryText; font-size: 12px;")));
    details->addWidget(category);
    auto* address = new QLabel(this);
    address->setObjectName(QStringLiteral("favouriteAddress"));
    address->setStyleSheet(themed(QStringLiteral("color: @mutedText; font-size: 12px;")));
    const QString addressText = addressLine(record_);
    address->setText(addressText);
    address->setToolTip(addressText);
    address->setMinimumWidth(0);
    // With its width ignored, a long address is cut at the card's edge instead of forcing the card
    // wider; the tooltip holds the whole text.
    address->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    details->addWidget(address);
    details->addWidget(buildRatingLine());
    column->addLayout(details);

    // Turns by itself, wrapping, only above three pictures.
    if (pictures_.size() > 3) {
        // The threshold must match the one in showPicture(). With four pictures the step from
        // index 3 asks for 4 and lands on 0; with three it would be clamped and stay on the last
        // picture.
        autoTurn_ = platform::async::Clock::instance().callEvery(
            kAutoTurnMs, this, [this] { showPicture(current_ + 1); });
    }
    // A card without a controller is allowed: it gets no subscription, and its bookmark does
    // nothing when clicked.
    if (controller_) {
        watches_.push_back(
            controller_->togglesInFlight.listen([this](const auto&) { updateBookmark(); }));
    }
    // The card may be built while its business's toggle is already on its way, so the bookmark's
    // state is set once here as well as on changes.
    updateBookmark();
}

UserGarageFaviouriteCard::~UserGarageFaviouriteCard() {
    // The timer's callback uses the bare this, so it is stopped before the members it works on are
    // destroyed.
    autoTurn_.cancel();
}

UserGarageFaviouriteCard::Rating
UserGarageFaviouriteCard::ratingOf(const std::optional<QList<platform::json::Json>>& reviews) {
    Rating rating;
    const QList<platform::json::Json> all = reviews.value_or(QList<platform::json::Json>());
    rating.count = int(all.size());
    // Leaves before the division below, which would otherwise divide by zero. The stars keep their
    // default, all empty.
    if (rating.count == 0) {
        rating.text = QStringLiteral("No reviews yet");
        return rating;
    }
    qint64 sum = 0;
    for (const auto& review : all)
        sum += wholeRating(review);
    // Each rating is cut before it is added, so 4.9 and 3.2 give (4 + 3) / 2 = 3.5 and not 4.05. A
    // review that counts as 0 still enlarges the divisor.
    rating.average = double(sum) / double(rating.count);
    for (int i = 0; i < 5; ++i) {
        // What remains of the average for this star. An average of 3.5 leaves 3.5, 2.5, 1.5, 0.5
        // and -0.5: three full stars, a half and an empty one. The unrounded average is compared,
        // so 3.46 gives no half star although the text shows 3.5.
        const double left = rating.average - i;
        rating.stars[std::size_t(i)] = left >= 1     ? Star::Full
                                       : left >= 0.5 ? Star::Half
                                                     : Star::Empty;
    }
    // Two reviews averaging 3.5 read "3.5 • 2 reviews"; a single one drops the final s.
    rating.text = QString::number(rating.average, 'f', 1) + QStringLiteral(" • ") +
                  QString::number(rating.count) + QStringLiteral(" review") +
                  (rating.count == 1 ? QString() : QStringLiteral("s"));
    return rating;
}

QString UserGarageFaviouriteCard::categoryLine(const SalesGarageAddListGarage& record) {
    // Trimming comes before the test, so a part made of spaces counts as missing. Each part falls
    // back alone: "Tyres" without a subcategory reads "Tyres | Subcategory not provided".
    const QString category = trimmedOrEmpty(record.categoryName);
    const QString sub = trimmedOrEmpty(record.subCategoryName);
    return (category.isEmpty() ? QStringLiteral("Category not provided") : category) +
           QStringLiteral(" | ") +
           (sub.isEmpty() ? QStringLiteral("Subcategory not provided") : sub);
}

QString UserGarageFaviouriteCard::addressLine(const SalesGarageAddListGarage& record) {
    // An address that has no text form falls through to the location. A location that is present
    // is returned as it stands, even when it is empty; only a missing one gives the fixed text.
    if (record.businessAddress) {
        if (const auto text = platform::json::rules::anyAsText(*record.businessAddress))
            return *text;
    }
    if (record.businessLocation)
        return *record.businessLocation;
    return QStringLiteral("Address not provided");
}

QStringList UserGarageFaviouriteCard::pictureUrls(const SalesGarageAddListGarage& record) {
    QStringList urls;
    // An entry without an address keeps its place, so it still counts towards the dots and the
    // limit for turning by itself. A missing list gives no pictures.
    if (record.businessImage)
        for (const auto& image : *record.businessImage)
            urls.append(image.imageUrl.value_or(QString()));
    return urls;
}

QWidget* UserGarageFaviouriteCard::buildImageArea() {
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("favouriteImageArea"));
    area->setFixedHeight(kImageHeight);
    area->setAttribute(Qt::WA_StyledBackground);
    area->setStyleSheet(themed(QStringLiteral(
        "#favouriteImageArea { background: @neutralFill; border-top-left-radius: 12px;"
        " border-top-right-radius: 12px; }")));
    auto* grid = new QStackedLayout(area);
    // Keeps the layers visible together; the default mode would show one and hide the others.
    grid->setStackingMode(QStackedLayout::StackAll);
    // This path leaves stack_ null and dots_ empty, which showPicture() and updateDots() allow
    // for.
    if (pictures_.isEmpty()) {
        auto* placeholder = iconLabel(QStringLiteral("image"), 48, ThemeColors::mutedText(), area);
        placeholder->setObjectName(QStringLiteral("favouriteImagePlaceholder"));
        auto* holder = new QWidget(area);
        auto* centre = new QHBoxLayout(holder);
        centre->addWidget(placeholder, 0, Qt::AlignCenter);
        grid->addWidget(holder);
        return area;
    }
    auto* pictures = new QWidget(area);
    // This inner stack keeps the default mode, so one picture shows at a time; its indices match
    // those of pictures_ and dots_.
    stack_ = new QStackedLayout(pictures);
    for (const QString& url : pictures_) {
        auto* image = new CustomNetworkImage(url, std::nullopt, kImageHeight,
                                             CustomNetworkImage::Fit::Cover, nullptr, pictures);
        image->setObjectName(QStringLiteral("favouritePicture"));
        stack_->addWidget(image);
    }
    auto* overlay = new QWidget(area);
    // With one picture there are no dots, so the overlay lets the mouse through. With more it must
    // take part in hit testing for its dots to be clickable; a click beside them is ignored by the
    // plain overlay and travels up to the card.
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents, pictures_.size() < 2);
    auto* overlayColumn = new QVBoxLayout(overlay);
    overlayColumn->setContentsMargins(0, 0, 0, 10);
    overlayColumn->addStretch(1);
    if (pictures_.size() >= 2) {
        auto* dotRow = new QHBoxLayout();
        dotRow->setSpacing(6);
        dotRow->addStretch(1);
        for (int i = 0; i < pictures_.size(); ++i) {
            auto* dot = new QToolButton(overlay);
            dot->setObjectName(QStringLiteral("favouriteDot"));
            dot->setFixedSize(kDotSize, kDotSize);
            dot->setCursor(Qt::PointingHandCursor);
            dot->setAccessibleName(QStringLiteral("Picture %1").arg(i + 1));
            // The index is captured by value, so each dot keeps its own number after the loop has
            // moved on.
            connect(dot, &QToolButton::clicked, this, [this, i] { showPicture(i); });
            dotRow->addWidget(dot);
            dots_.append(dot);
        }
        dotRow->addStretch(1);
        overlayColumn->addLayout(dotRow);
    }
    grid->addWidget(pictures);
    grid->addWidget(new PictureShade(area));
    grid->addWidget(overlay);
    // A stacked layout keeps its current widget in front, here the pictures, so the overlay is
    // raised explicitly or they would cover the dots.
    overlay->raise();
    updateDots();
    return area;
}

QWidget* UserGarageFaviouriteCard::buildNameLine() {
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    auto* name = new QLabel(line);
    name->setObjectName(QStringLiteral("favouriteName"));
    const QString text = record_.businessName && !record_.businessName->isEmpty()
                             ? *record_.businessName
                             : QStringLiteral("Garage name unavailable");
    name->setText(text);
    name->setToolTip(text);
    // The name takes the width the bookmark leaves and is cut when too long, instead of pushing
    // the bookmark out of the card.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    name->setStyleSheet(themed(QStringLiteral("color: @headingText; font-size: 16px;"
                                              " font-weight: 700;")));
    row->addWidget(name, 1);
    bookmark_ = new QToolButton(line);
    bookmark_->setObjectName(QStringLiteral("favouriteBookmark"));
    bookmark_->setAutoRaise(true);
    bookmark_->setCursor(Qt::PointingHandCursor);
    bookmark_->setIconSize(QSize(kIconSize + 4, kIconSize + 4));
    // The icon and the accessible name are fixed here from the flag the card was built with.
    // updateBookmark() changes only whether the button is enabled, so a changed favourite needs a
    // new card to look different.
    bookmark_->setIcon(QIcon(platform::ui::materialIconPixmap(
        isMarkedFavourite_ ? QStringLiteral("bookmark") : QStringLiteral("bookmark_border"),
        kIconSize + 4,
        isMarkedFavourite_ ? detail::argb(Shades::orange500) : detail::argb(Shades::grey500))));
    bookmark_->setAccessibleName(isMarkedFavourite_ ? QStringLiteral("Remove from favourites")
                                                    : QStringLiteral("Add to favourites"));
    connect(bookmark_, &QToolButton::clicked, this, [this] {
        // Without an id there is nothing to send, so the click ends here.
        if (!controller_ || !record_.id)
            return;
        // The task is given the controller as its context and not the card: a toggle that succeeds
        // reloads the list, and this card may be gone before the task ends.
        platform::async::fireAndForget(
            controller_->garageFaviourite(QString::number(*record_.id), isMarkedFavourite_),
            controller_.get());
    });
    row->addWidget(bookmark_);
    return line;
}

QWidget* UserGarageFaviouriteCard::buildChips() {
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The distance as received.
    row->addWidget(
        chip(QStringLiteral("favouriteDistance"), record_.distanceKm.value_or(QString()), line));
    // A missing count reads "0 repairs", whereas a missing distance leaves its chip blank.
    row->addWidget(
        chip(QStringLiteral("favouriteRepairs"),
             record_.vehicleRepairCount.value_or(QStringLiteral("0")) + QStringLiteral(" repairs"),
             line));
    row->addStretch(1);
    return line;
}

QWidget* UserGarageFaviouriteCard::buildRatingLine() {
    const Rating rating = ratingOf(record_.garageReviews);
    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("favouriteRating"));
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    const QColor star = detail::argb(Shades::amber500);
    for (const Star s : rating.stars) {
        const QString icon = s == Star::Full   ? QStringLiteral("star")
                             : s == Star::Half ? QStringLiteral("star_half")
                                               : QStringLiteral("star_border");
        auto* label = iconLabel(icon, kStarSize, star, line);
        // The pixmap does not tell which star was drawn, so the icon's name is kept beside it as a
        // property.
        label->setProperty("star", icon);
        row->addWidget(label);
    }
    auto* text = new QLabel(rating.text, line);
    text->setObjectName(QStringLiteral("favouriteRatingText"));
    text->setStyleSheet(themed(QStringLiteral("color: @secondaryText; font-size: 12px;")));
    row->addSpacing(6);
    row->addWidget(text);
    row->addStretch(1);
    return line;
}

void UserGarageFaviouriteCard::showPicture(int index) {
    // Without pictures there is no stack to move, yet the arrow keys still call this.
    if (pictures_.isEmpty() || !stack_)
        return;
    const int count = int(pictures_.size());
    if (count > 3)
        index = ((index % count) + count) % count;
    else
        index = std::clamp(index, 0, count - 1);
    // Set before updateDots(), which reads it to find the dot to highlight.
    current_ = index;
    stack_->setCurrentIndex(index);
    updateDots();
}

void UserGarageFaviouriteCard::updateDots() {
    // Dot i belongs to picture i. With fewer than two pictures there are no dots and the loop does
    // nothing.
    for (int i = 0; i < dots_.size(); ++i) {
        dots_[i]->setStyleSheet(themed(
            i == current_ ? QStringLiteral("QToolButton { background: @onAccent; border: none;"
                                           " border-radius: 4px; }")
                          : QStringLiteral("QToolButton { background: @mutedText; border: none;"
                                           " border-radius: 4px; }")));
        dots_[i]->setProperty("current", i == current_);
    }
}

void UserGarageFaviouriteCard::updateBookmark() {
    if (!bookmark_)
        return;
    // The set is keyed by the id as text, the same form the click handler passes to the
    // controller. A card without a controller or an id is never busy.
    const bool busy = controller_ && record_.id &&
                      controller_->togglesInFlight.contains(QString::number(*record_.id));
    bookmark_->setEnabled(!busy);
}

void UserGarageFaviouriteCard::openBusiness() {
    // The page receives the whole record, not just its id. "tabIndex" is present but holds an
    // invalid QVariant, so no tab is named.
    const QVariantMap arguments{{QStringLiteral("garage"), QVariant::fromValue(record_)},
                                {QStringLiteral("tabIndex"), QVariant()}};
    platform::async::fireAndForget(
        AppNavigation::toNamed(QStringLiteral("/garageShopProfile"), arguments));
}

void UserGarageFaviouriteCard::mouseReleaseEvent(QMouseEvent* event) {
    // The release must fall inside the card, so pressing and then dragging off it opens nothing.
    // The bookmark and the dots accept the clicks they handle, which therefore do not arrive here.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        openBusiness();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void UserGarageFaviouriteCard::keyPressEvent(QKeyEvent* event) {
    // A handled key returns without the base call and so stays accepted; an enclosing view does
    // not act on it too. Other keys go to QWidget, which lets them pass to the parent.
    switch (event->key()) {
    case Qt::Key_Left:
        showPicture(current_ - 1);
        return;
    case Qt::Key_Right:
        showPicture(current_ + 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openBusiness();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace corvane
