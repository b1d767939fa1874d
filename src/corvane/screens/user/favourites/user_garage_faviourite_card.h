// One favourite garage or shop: a picture area 160 high (a placeholder, one picture, or a
// carousel with dots from two pictures; above three it turns by itself every 3 s and wraps), the
// name with the bookmark, the distance and repair chips, category, address and the stars of its
// reviews. A click anywhere but the bookmark and the dots opens the business's page.
#pragma once

#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "platform/async/timer.h"
#include "platform/json/json.h"
#include "platform/state/subscription.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QStackedLayout;
class QToolButton;

namespace corvane {

class UserFaviouriteController;

class UserGarageFaviouriteCard final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kImageHeight = 160;
    static constexpr qint64 kAutoTurnMs = 3000;
    static constexpr int kTurnAnimationMs = 800;

    enum class Star { Full, Half, Empty };
    // The stars and the text of a business's reviews.
    struct Rating {
        double average = 0;
        int count = 0;
        std::array<Star, 5> stars{Star::Empty, Star::Empty, Star::Empty, Star::Empty, Star::Empty};
        QString text;
    };

    UserGarageFaviouriteCard(SalesGarageAddListGarage record,
                             std::shared_ptr<UserFaviouriteController> controller,
                             bool isMarkedFavourite, QWidget* parent = nullptr);
    ~UserGarageFaviouriteCard() override;

    // Whole-number ratings summed, averaged over every review (also those that add nothing).
    [[nodiscard]] static Rating ratingOf(const std::optional<QList<platform::json::Json>>& reviews);
    // "Category not provided" | "Subcategory not provided" for blank parts.
    [[nodiscard]] static QString categoryLine(const SalesGarageAddListGarage& record);
    // The address as text, else the location, else "Address not provided".
    [[nodiscard]] static QString addressLine(const SalesGarageAddListGarage& record);
    // The picture addresses, in order ("" for a picture without one).
    [[nodiscard]] static QStringList pictureUrls(const SalesGarageAddListGarage& record);

    [[nodiscard]] int pictureCount() const { return pictures_.size(); }
    [[nodiscard]] int currentPicture() const { return current_; }
    [[nodiscard]] bool turnsByItself() const { return autoTurn_.isActive(); }
    // Moves to picture `index` (clamped, or wrapped above three pictures).
    void showPicture(int index);
    [[nodiscard]] QList<QAbstractButton*> dots() const { return dots_; }
    [[nodiscard]] QToolButton* bookmark() const { return bookmark_; }
    [[nodiscard]] const SalesGarageAddListGarage& record() const { return record_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildImageArea();
    QWidget* buildNameLine();
    QWidget* buildChips();
    QWidget* buildRatingLine();
    void updateDots();
    void updateBookmark();
    void openBusiness();

    SalesGarageAddListGarage record_;
    std::shared_ptr<UserFaviouriteController> controller_;
    bool isMarkedFavourite_ = false;
    QStringList pictures_;
    int current_ = 0;
    QStackedLayout* stack_ = nullptr;
    QList<QAbstractButton*> dots_;
    QToolButton* bookmark_ = nullptr;
    platform::async::Timer autoTurn_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
