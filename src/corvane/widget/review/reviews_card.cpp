/*
 * Lays out the reviews section in a column: heading, optional rating summary, optional write
 * button, then the list. The constructor asks the getters for the average, the count and the
 * reviewed flag once, so those parts stay as they were built. The list goes through buildList(),
 * which reads the reviews afresh each time the rebuilder calls it. The accessors for cards and
 * empty texts look into the rebuilder's current child instead of keeping pointers, since a redraw
 * replaces those widgets.
 */
#include "corvane/widget/review/reviews_card.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "platform/number/amount.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLabel* boldLabel(const QString& text, int pixelSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

} // namespace

ReviewsCard::ReviewsCard(Params params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("reviewsCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("star_outline"), 22,
                                                     ThemeColors::accent(), this));
    header->addWidget(boldLabel(QStringLiteral("Reviews & Ratings"), 18, this));
    header->addStretch(1);
    column->addLayout(header);

    // Either getter may be left unset. A missing count reads as 0, which leaves the summary out
    // whatever the average is.
    const double average = params_.getAverageRating ? params_.getAverageRating() : 0.0;
    const qint64 total = params_.getTotalReviews ? params_.getTotalReviews() : 0;
    if (total > 0) {
        summary_ = buildSummary(average, total);
        column->addWidget(summary_);
    }

    // For a customer who has already reviewed, no button is made and writeButton() stays null.
    if (!hasUserReview()) {
        writeButton_ = new QPushButton(QStringLiteral("Write a Review"), this);
        writeButton_->setObjectName(QStringLiteral("writeReviewButton"));
        writeButton_->setIcon(QIcon(
            platform::ui::materialIconPixmap(QStringLiteral("edit"), 18, AppColors::white, 1.0)));
        writeButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        writeButton_->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; "
                           "padding: 10px; }")
                .arg(ThemeColors::accent().name()));
        connect(writeButton_, &QPushButton::clicked, this, &ReviewsCard::handleWriteReview);
        column->addWidget(writeButton_);
    }

    // The builder uses the card through this; the rebuilder is the card's child, so it is
    // destroyed with the card. Without a getReviews getter nothing is watched and buildList()
    // shows the empty state.
    list_ = new platform::ui::RxRebuilder([this] { return buildList(); }, this);
    if (params_.getReviews)
        list_->watch(params_.getReviews());
    column->addWidget(list_);
}

// A missing getter and a missing value both count as "0". The comparison is on the exact text, so
// "01" or "true" would count as not reviewed.
bool ReviewsCard::hasUserReview() const {
    const std::optional<QString> check =
        params_.getReviewAddByCheck ? params_.getReviewAddByCheck() : std::nullopt;
    return check.value_or(QStringLiteral("0")) == QLatin1String("1");
}

// The flag is asked for again on each call, because the button may have been built before the
// customer's review was added. In that case the click leads to editing instead of a second review.
void ReviewsCard::handleWriteReview() {
    if (hasUserReview()) {
        if (params_.onEditReview)
            params_.onEditReview();
    } else if (params_.onWriteReview) {
        params_.onWriteReview();
    }
}

// Gives "0 reviews", "1 review" and "2 reviews".
QString ReviewsCard::countText(qint64 total) {
    return QString::number(total) + QStringLiteral(" review") +
           (total == 1 ? QString() : QStringLiteral("s"));
}

// Besides building the box, this stores the text and marks it draws, so averageText() and
// summaryStars() report what is on screen. Without a summary they keep their initial empty values.
QWidget* ReviewsCard::buildSummary(double average, qint64 total) {
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("reviewsSummary"));
    box->setStyleSheet(
        AppTheme::cardSheet(QStringLiteral("#reviewsSummary"),
                            CardLook().withFill(AppColors::blue50).withoutOutline()));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(16);

    auto* ratingBox = new QVBoxLayout;
    ratingBox->setSpacing(4);
    averageText_ = platform::number::fixed1(average);
    auto* averageLabel = boldLabel(averageText_, 28, box);
    averageLabel->setObjectName(QStringLiteral("averageRating"));
    ratingBox->addWidget(averageLabel, 0, Qt::AlignHCenter);
    auto* stars = new QHBoxLayout;
    stars->setSpacing(1);
    // The marks come from the unrounded average, not from the text beside them: 3.7 gives three
    // full stars, a half and an empty one.
    summaryStars_ = reviewStarMarks(average);
    for (const ReviewStarMark mark : summaryStars_)
        stars->addWidget(platform::ui::makeMaterialIcon(QString::fromLatin1(reviewStarIcon(mark)),
                                                        14, StandardShades::orange, box));
    ratingBox->addLayout(stars);
    row->addLayout(ratingBox);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* count = boldLabel(countText(total), 15, box);
    count->setObjectName(QStringLiteral("reviewCount"));
    texts->addWidget(count);
    auto* note =
        new QLabel(QStringLiteral("Based on real experiences from Velkora customers."), box);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::grey600.name()));
    texts->addWidget(note);
    row->addLayout(texts, 1);
    return box;
}

// The returned widget has no parent; its contents are parented to it, so deleting it removes the
// whole list part.
QWidget* ReviewsCard::buildList() {
    auto* part = new QWidget;
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    const QList<ReviewCard::Review> reviews =
        params_.getReviews ? params_.getReviews().get() : QList<ReviewCard::Review>{};
    if (reviews.isEmpty()) {
        auto* empty = new QWidget(part);
        empty->setObjectName(QStringLiteral("noReviews"));
        auto* emptyColumn = new QVBoxLayout(empty);
        emptyColumn->setSpacing(6);
        emptyColumn->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("reviews"), 40,
                                                              AppColors::grey400, empty),
                               0, Qt::AlignHCenter);
        auto* title = boldLabel(QStringLiteral("No reviews yet"), 15, empty);
        // emptyTexts() finds the two labels by these object names, so a rename must be made in
        // both places.
        title->setObjectName(QStringLiteral("emptyTitle"));
        emptyColumn->addWidget(title, 0, Qt::AlignHCenter);
        auto* line = new QLabel(QStringLiteral("Be the first to review this business"), empty);
        line->setObjectName(QStringLiteral("emptyLine"));
        line->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::grey600.name()));
        emptyColumn->addWidget(line, 0, Qt::AlignHCenter);
        column->addWidget(empty);
        return part;
    }
    for (const ReviewCard::Review& review : reviews) {
        ReviewCard::Params card;
        card.review = review;
        card.currentUserId = params_.currentUserId;
        card.onEdit = params_.onEditReview;
        // The review is captured by value because the list it comes from is local to this call.
        // The context handed on is the whole card, which stays in place when a redraw replaces the
        // single review cards.
        if (params_.onDeleteReview)
            card.onDelete = [this, review] { params_.onDeleteReview(this, review); };
        column->addWidget(new ReviewCard(std::move(card), part));
    }
    return part;
}

// Searching direct children is enough because buildList() parents each card to the part itself, in
// list order.
QList<ReviewCard*> ReviewsCard::reviewCards() const {
    QWidget* child = list_ != nullptr ? list_->child() : nullptr;
    return child != nullptr ? child->findChildren<ReviewCard*>(Qt::FindDirectChildrenOnly)
                            : QList<ReviewCard*>{};
}

// The search here is recursive, as the labels sit one level deeper, inside the "noReviews" box.
// With reviews shown neither name is found and the result is empty.
QStringList ReviewsCard::emptyTexts() const {
    QWidget* child = list_ != nullptr ? list_->child() : nullptr;
    if (child == nullptr)
        return {};
    QStringList texts;
    for (const char* name : {"emptyTitle", "emptyLine"})
        if (auto* label = child->findChild<QLabel*>(QLatin1String(name)))
            texts << label->text();
    return texts;
}

} // namespace corvane
