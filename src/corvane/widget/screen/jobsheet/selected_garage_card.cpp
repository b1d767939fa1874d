/*
 * Lays out one garage as an image band above a column of details, both built once in the
 * constructor from the card's own copy of the garage. Nothing here watches for changes, so showing
 * another garage takes a new card. The static helpers turn the garage's optional fields into what
 * the two builders draw: average rating, usable image addresses, dot count and service icons. A
 * missing field either gets a placeholder or drops its part of the layout. Control goes back to
 * the host only through the change callback, run by the button in the band.
 */
#include "corvane/widget/screen/jobsheet/selected_garage_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_network_image.h"
#include "platform/json/json.h"
#include "platform/ui/material_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace corvane {

namespace {

using platform::ui::makeMaterialIcon;

// Shared by the band and the picture in it, so both keep the same height.
constexpr int kBandHeight = 200;
constexpr int kMaxDots = 5;

// A rating read as text and parsed as a decimal number; 0 when it does not parse.
double ratingOf(const platform::json::Json& entry) {
    // An entry that is no object or has no rating yields 0, and averageRating() still counts it as
    // a review.
    if (!entry.is_object())
        return 0.0;
    const platform::json::Json* rating = platform::json::find(entry.as_object(), "rating");
    if (!rating)
        return 0.0;
    // Spaces around the number are dropped: " 4.5 " gives 4.5, while "good" gives 0.
    if (rating->is_string()) {
        bool ok = false;
        const double value = platform::json::toQString(rating->as_string()).trimmed().toDouble(&ok);
        return ok ? value : 0.0;
    }
    // Integers and fractions are stored as different kinds, so the kind is tested before the
    // matching accessor is called. Anything else, such as null or a boolean, falls through to 0.
    if (rating->is_int64())
        return double(rating->as_int64());
    if (rating->is_uint64())
        return double(rating->as_uint64());
    if (rating->is_double())
        return rating->as_double();
    return 0.0;
}

// The alpha comes first and is kept, which the paler image dots rely on: half-transparent white
// becomes #80ffffff.
QString hex(const QColor& color) {
    return color.name(QColor::HexArgb);
}

QLabel* textLabel(const QString& text, const char* name, const QString& style) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    // Names and places come from the garage's data; as plain text, a "<" or "&" in them is shown
    // as written and not taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style);
    return label;
}

} // namespace

SelectedGarageCard::SelectedGarageCard(Garage garage, std::function<void()> onChange,
                                       QWidget* parent)
    : QWidget(parent)
    , garage_(std::move(garage))
    , onChange_(std::move(onChange)) {
    setObjectName(QStringLiteral("selectedGarageCard"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute. The
    // sheet below selects by object name, so the name set above must stay the same as in the
    // selector.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(AppTheme::cardSheet(QStringLiteral("#selectedGarageCard"),
                                      CardLook().withoutOutline().withRadius(16)));
    auto* column = new QVBoxLayout(this);
    // No side or top margin, so the image band reaches the card's edges; buildDetails() sets its
    // own side margins.
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(0);
    column->addWidget(buildImageBand());
    column->addWidget(buildDetails());
}

SelectedGarageCard::Rating SelectedGarageCard::averageRating(const Garage& garage) {
    Rating out;
    // Returning here also keeps the division below from running with a count of 0.
    if (!garage.garageReviews || garage.garageReviews->isEmpty())
        return out;
    double sum = 0.0;
    for (const platform::json::Json& entry : *garage.garageReviews)
        sum += ratingOf(entry);
    out.count = int(garage.garageReviews->size());
    // Unreadable ratings pull the average down: 4, 5 and one without a rating give 9 / 3 = 3.0.
    out.average = sum / out.count;
    return out;
}

// Keeps the order of the images and skips those whose address is missing or blank.
// buildImageBand() shows the first one, and dotCount() counts what is left here, not the raw list.
QStringList SelectedGarageCard::imageUrls(const Garage& garage) {
    QStringList urls;
    for (const SalesGarageAddListGarageBusinessImage& image :
         garage.businessImage.value_or(QList<SalesGarageAddListGarageBusinessImage>{})) {
        const QString url = image.imageUrl.value_or(QString()).trimmed();
        if (!url.isEmpty())
            urls << url;
    }
    return urls;
}

int SelectedGarageCard::dotCount(const Garage& garage) {
    const qsizetype images = imageUrls(garage).size();
    // One image needs no dots, 3 images give 3, and 9 are capped at 5. The cap is an int, so the
    // type for min is spelled out.
    return images < 2 ? 0 : int(std::min<qsizetype>(images, kMaxDots));
}

QString SelectedGarageCard::serviceIcon(const QString& serviceName) {
    static const std::array<std::pair<const char*, const char*>, 8> kIcons{{
        {"haircut", "content_cut"},
        {"beard", "face"},
        {"tan", "wb_sunny"},
        {"skin", "spa"},
        {"color", "colorize"},
        {"wash", "local_car_wash"},
        {"engine", "engineering"},
        {"oil", "oil_barrel"},
    }};
    // The name is lowered before the search, so the keywords in the table must be lower case. They
    // match anywhere in the name and the first hit wins, which makes the table's order count:
    // "Engine Oil Change" contains both "engine" and "oil" and gets "engineering".
    const QString lower = serviceName.toLower();
    for (const auto& [keyword, icon] : kIcons) {
        if (lower.contains(QLatin1String(keyword)))
            return QString::fromLatin1(icon);
    }
    return QStringLiteral("miscellaneous_services");
}

QWidget* SelectedGarageCard::buildImageBand() {
    auto* band = new QFrame;
    band->setObjectName(QStringLiteral("garageImageBand"));
    band->setFixedHeight(kBandHeight);
    // The radius equals the card's 16 pixels because the band fills the card's upper corners; the
    // lower corners stay square where the details follow.
    band->setStyleSheet(QStringLiteral("#garageImageBand { background: %1; "
                                       "border-top-left-radius: 16px; "
                                       "border-top-right-radius: 16px; }")
                            .arg(hex(AppColors::grey200)));
    // A grid with a single cell: the picture or placeholder and the overlay share cell 0, 0. The
    // overlay is added last and so lies on top, which keeps its button visible and clickable.
    auto* stack = new QGridLayout(band);
    stack->setContentsMargins(0, 0, 0, 0);
    const QStringList urls = imageUrls(garage_);
    // Only the first image is loaded; the others show up just as dots.
    if (!urls.isEmpty()) {
        auto* picture = new CustomNetworkImage(urls.first(), std::nullopt, kBandHeight,
                                               CustomNetworkImage::Fit::Cover);
        picture->setObjectName(QStringLiteral("garageImage"));
        stack->addWidget(picture, 0, 0);
    } else {
        auto* icon = makeMaterialIcon(QStringLiteral("store"), 64, AppColors::grey500);
        icon->setObjectName(QStringLiteral("garageImagePlaceholder"));
        stack->addWidget(icon, 0, 0, Qt::AlignCenter);
    }

    auto* overlay = new QWidget;
    auto* column = new QVBoxLayout(overlay);
    column->setContentsMargins(12, 12, 12, 10);
    auto* top = new QHBoxLayout;
    auto* bookmark = makeMaterialIcon(QStringLiteral("bookmark"), 26, ThemeColors::accent());
    bookmark->setObjectName(QStringLiteral("garageBookmark"));
    top->addWidget(bookmark, 0, Qt::AlignTop);
    top->addStretch(1);
    auto* change = new QPushButton(tr("Change"));
    change->setObjectName(QStringLiteral("garageChangeButton"));
    change->setAccessibleName(change->text());
    change->setIcon(
        platform::ui::materialIconPixmap(QStringLiteral("edit"), 16, ThemeColors::accent()));
    change->setCursor(Qt::PointingHandCursor);
    change->setStyleSheet(QStringLiteral("QPushButton { background: white; color: %1; "
                                         "border-radius: 14px; padding: 6px 12px; "
                                         "font-weight: 600; }")
                              .arg(hex(ThemeColors::accent())));
    // The callback may be empty; the button is still drawn, but a click then does nothing.
    connect(change, &QPushButton::clicked, this, [this] {
        if (onChange_)
            onChange_();
    });
    top->addWidget(change, 0, Qt::AlignTop);
    column->addLayout(top);
    // Takes up the free height, holding the button row at the top and the dots at the bottom.
    column->addStretch(1);
    const int dots = dotCount(garage_);
    if (dots > 0) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        row->addStretch(1);
        for (int i = 0; i < dots; ++i) {
            auto* dot = new QFrame;
            dot->setObjectName(QStringLiteral("garageImageDot"));
            // The first dot is a wide solid pill for the image shown, the rest are small and half
            // transparent. Three images give widths 16, 6 and 6 with gaps of 4, 36 pixels
            // together.
            dot->setFixedSize(i == 0 ? 16 : 6, 6);
            QColor color = Qt::white;
            if (i > 0)
                color.setAlphaF(0.5);
            dot->setStyleSheet(
                QStringLiteral("background: %1; border-radius: 3px;").arg(hex(color)));
            row->addWidget(dot);
        }
        row->addStretch(1);
        column->addLayout(row);
    }
    stack->addWidget(overlay, 0, 0);
    return band;
}

QWidget* SelectedGarageCard::buildDetails() {
    auto* details = new QWidget;
    auto* column = new QVBoxLayout(details);
    column->setContentsMargins(16, 12, 16, 0);
    column->setSpacing(8);

    auto* nameRow = new QHBoxLayout;
    const QString name = garage_.businessName.value_or(QString());
    auto* title = textLabel(name.isEmpty() ? tr("Garage/Shop Name") : name, "garageName",
                            QStringLiteral("font-size: 18px; font-weight: 700;"));
    // The length of the name no longer sets a minimum width, so a long name is cut off instead of
    // widening the card. The stretch below gives it the room the distance chip leaves.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    nameRow->addWidget(title, 1);
    const QString distance = garage_.distanceKm.value_or(QString());
    // The distance is text and is shown as stored, with no unit added; without it the chip is left
    // out.
    if (!distance.isEmpty()) {
        auto* chip = new QFrame;
        chip->setObjectName(QStringLiteral("garageDistanceChip"));
        chip->setStyleSheet(QStringLiteral("#garageDistanceChip { background: %1; "
                                           "border-radius: 10px; }")
                                .arg(hex(AppColors::grey100)));
        auto* chipRow = new QHBoxLayout(chip);
        chipRow->setContentsMargins(8, 3, 8, 3);
        chipRow->addWidget(
            makeMaterialIcon(QStringLiteral("directions_walk"), 14, AppColors::grey700));
        chipRow->addWidget(textLabel(distance, "garageDistance", QString()));
        nameRow->addWidget(chip);
    }
    column->addLayout(nameRow);

    const QString location = garage_.businessLocation.value_or(QString());
    auto* place =
        textLabel(location.isEmpty() ? tr("Location details not available") : location,
                  "garageLocation", QStringLiteral("color: %1;").arg(hex(AppColors::grey600)));
    place->setWordWrap(true);
    column->addWidget(place);

    const Rating rating = averageRating(garage_);
    auto* ratingRow = new QHBoxLayout;
    ratingRow->setSpacing(6);
    ratingRow->addWidget(
        makeMaterialIcon(QStringLiteral("star"), 16, detail::argb(Shades::materialAmber600)));
    // One decimal is always shown: 4, 5 and 5 average 4.67 and read "4.7" next to "(3 reviews)".
    ratingRow->addWidget(textLabel(QString::number(rating.average, 'f', 1), "garageRating",
                                   QStringLiteral("font-weight: 700;")));
    ratingRow->addWidget(textLabel(QStringLiteral("(%1 reviews)").arg(rating.count),
                                   "garageReviewCount",
                                   QStringLiteral("color: %1;").arg(hex(AppColors::grey600))));
    const QString category = garage_.categoryName.value_or(QString());
    if (!category.isEmpty())
        ratingRow->addWidget(textLabel(
            category.toUpper(), "garageCategory",
            QStringLiteral("color: %1; font-weight: 600;").arg(hex(ThemeColors::accent()))));
    ratingRow->addStretch(1);
    column->addLayout(ratingRow);

    // Directions, call and chat: shown without an action for now.
    auto* actions = new QHBoxLayout;
    // Each word serves as icon name, accessible name and end of the object name, as in
    // "garageAction_call", so changing one changes all three.
    for (const char* icon : {"directions", "call", "chat"}) {
        auto* button = new QPushButton;
        button->setObjectName(QStringLiteral("garageAction_") + QLatin1String(icon));
        button->setAccessibleName(QString::fromLatin1(icon));
        button->setIcon(
            platform::ui::materialIconPixmap(QString::fromLatin1(icon), 20, ThemeColors::accent()));
        // Twice the 20 pixel corner radius below, which makes the button a circle.
        button->setFixedSize(40, 40);
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border-radius: 20px; }")
                                  .arg(hex(AppColors::grey100)));
        actions->addWidget(button);
    }
    actions->addStretch(1);
    column->addLayout(actions);

    const QString subCategory = garage_.subCategoryName.value_or(QString());
    if (!subCategory.isEmpty()) {
        auto* chip = textLabel(subCategory.toUpper(), "garageSubCategory",
                               QStringLiteral("background: %1; color: %2; border-radius: 10px; "
                                              "padding: 3px 10px; font-weight: 600;")
                                   .arg(hex(AppColors::grey100), hex(AppColors::grey900)));
        // Left alignment keeps the chip as wide as its text; without it the background would
        // stretch across the column.
        column->addWidget(chip, 0, Qt::AlignLeft);
    }

    const QList<SalesGarageAddListGarageBusinessService> services =
        garage_.businessService.value_or(QList<SalesGarageAddListGarageBusinessService>{});
    // Without services both the title and the strip are left out.
    if (!services.isEmpty()) {
        column->addWidget(
            textLabel(tr("SERVICES OFFERED"), "garageServicesTitle",
                      QStringLiteral("font-weight: 700; color: %1;").arg(hex(AppColors::grey700))));
        auto* strip = new QWidget;
        auto* row = new QHBoxLayout(strip);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(20);
        for (const SalesGarageAddListGarageBusinessService& service : services) {
            const QString serviceName = service.serviceName.value_or(QString());
            auto* item = new QWidget;
            item->setObjectName(QStringLiteral("garageService"));
            auto* itemColumn = new QVBoxLayout(item);
            itemColumn->setContentsMargins(0, 0, 0, 0);
            itemColumn->setSpacing(4);
            // An empty name contains none of the keywords, so it gets the general icon together
            // with the label "Service".
            auto* icon = makeMaterialIcon(serviceIcon(serviceName), 26, ThemeColors::accent());
            icon->setObjectName(QStringLiteral("garageServiceIcon"));
            itemColumn->addWidget(icon, 0, Qt::AlignHCenter);
            itemColumn->addWidget(
                textLabel(serviceName.isEmpty() ? tr("Service") : serviceName.toUpper(),
                          "garageServiceName", QStringLiteral("font-size: 11px;")),
                0, Qt::AlignHCenter);
            row->addWidget(item);
        }
        // Keeps a few services together at the left instead of spreading them over the width.
        row->addStretch(1);
        auto* scroller = new QScrollArea;
        scroller->setObjectName(QStringLiteral("garageServicesStrip"));
        // The strip has its layout and items by now, as QScrollArea expects, and the scroll area
        // takes ownership of it.
        scroller->setWidget(strip);
        // The strip fills the viewport while there is room and scrolls sideways once its items
        // need more.
        scroller->setWidgetResizable(true);
        scroller->setFixedHeight(80);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->viewport()->setAutoFillBackground(false);
        // Has to come after setWidget(), which turns this property on. Together with the
        // viewport's setting and the transparent sheet it lets the card's background show through.
        strip->setAutoFillBackground(false);
        scroller->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        column->addWidget(scroller);
    }
    return details;
}

} // namespace corvane
