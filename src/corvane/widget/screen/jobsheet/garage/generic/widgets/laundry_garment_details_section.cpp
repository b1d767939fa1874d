/*
 * Shows a job card's garments as either a dashed empty box or a list of rows, and sends the button
 * of each to the same selection sheet. The constructor hands buildBody to a rebuilder that watches
 * the garment list and the error flag, so buildBody picks its branch from the controller's current
 * values. A change inside one row takes another path: each row block listens to its own item and
 * rewrites its labels in place. The list and the error flag are only read here.
 */
#include "corvane/widget/screen/jobsheet/garage/generic/widgets/laundry_garment_details_section.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"

#include "corvane/models/entity/laundry_garment_item.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/garment_job_card_source.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/dashed_border_painter.h"
#include "platform/ui/rx_rebuilder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace corvane {

namespace {

// Kept as text because buildBody puts both into a style sheet; DashedBox turns the fill back into
// a QColor.
const QString kErrorFill = QColor(Shades::red50).name().toUpper();
const QString kErrorBorder = QColor(Shades::red500).name().toUpper();

// The empty box: a dashed rounded outline over a plain fill.
class DashedBox final : public QWidget {
public:
    explicit DashedBox(bool error)
        : painter_(platform::ui::DashedBorderPainter::emptyBox(error))
        , fill_(error ? QColor(kErrorFill) : QColor(Qt::white)) {
        setObjectName(QStringLiteral("garmentEmptyBox"));
        setProperty("dashColor", painter_.color().name());
    }
    [[nodiscard]] const platform::ui::DashedBorderPainter& dashes() const { return painter_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The fill goes down first and without a pen, along the same outline as the dashes.
        // Painted later it would cover part of them, and a plain rectangle would show outside the
        // rounded corners.
        p.setPen(Qt::NoPen);
        p.setBrush(fill_);
        p.drawPath(painter_.outline(size()));
        painter_.paint(p, size());
    }

private:
    platform::ui::DashedBorderPainter painter_;
    QColor fill_;
};

// One garment row whose name, quantity line and total each follow that row's values.
class GarmentRowBlock final : public QWidget {
public:
    // The row must not be null: the constructor dereferences it at once, and buildRows skips null
    // entries before creating a block.
    explicit GarmentRowBlock(std::shared_ptr<LaundryGarmentItem> row)
        : row_(std::move(row)) {
        setObjectName(QStringLiteral("garmentRow"));
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(14, 10, 14, 10);
        line->setSpacing(10);
        auto* icon = new QLabel(QStringLiteral("\U0001F455"));
        icon->setObjectName(QStringLiteral("garmentRowIcon"));
        line->addWidget(icon);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        name_ = new QLabel;
        name_->setObjectName(QStringLiteral("garmentRowName"));
        name_->setStyleSheet(QStringLiteral("font-weight: 700; color: %1;")
                                 .arg(AppColors::redesignSectionBorder.name()));
        quantity_ = new QLabel;
        quantity_->setObjectName(QStringLiteral("garmentRowQuantity"));
        quantity_->setStyleSheet(themed(QStringLiteral("color: @slate500;")));
        texts->addWidget(name_);
        texts->addWidget(quantity_);
        // The stretch of 1 gives the spare width to the texts, which keeps the total at the far
        // edge.
        line->addLayout(texts, 1);
        total_ = new QLabel;
        total_->setObjectName(QStringLiteral("garmentRowTotal"));
        total_->setStyleSheet(QStringLiteral("font-weight: 700; color: %1;")
                                  .arg(AppColors::redesignSectionBorder.name()));
        line->addWidget(total_);

        LaundryGarmentItem& r = *row_;
        // Both callbacks accept whatever value type a field sends and ignore it, reading the item
        // again instead. That lets figures serve quantity, price and extraPrice, and lets the
        // constructor call them with a dummy 0.
        const auto name = [this](const auto&) {
            name_->setText(LaundryGarmentDetailsSection::nameText(*row_));
        };
        const auto figures = [this](const auto&) {
            quantity_->setText(LaundryGarmentDetailsSection::quantityLine(*row_));
            total_->setText(LaundryGarmentDetailsSection::totalText(*row_));
        };
        subscriptions_.push_back(r.garmentName.listen(name));
        subscriptions_.push_back(r.quantity.listen(figures));
        subscriptions_.push_back(r.price.listen(figures));
        // extraPrice does not appear in the quantity line; it is listened to so that the total is
        // read again when it changes.
        subscriptions_.push_back(r.extraPrice.listen(figures));
        // The first fill of the labels, which are still blank here unless listen has already
        // called back.
        name(0);
        figures(0);
    }

private:
    std::shared_ptr<LaundryGarmentItem> row_;
    QLabel* name_ = nullptr;
    QLabel* quantity_ = nullptr;
    QLabel* total_ = nullptr;
    // Declared last, so destroyed first, while row_ and the label pointers used by the callbacks
    // still exist.
    std::vector<platform::state::Subscription> subscriptions_;
};

QString money(platform::number::Money value) {
    return QStringLiteral("\u20B9") + value.toFixed2();
}

} // namespace

LaundryGarmentDetailsSection::LaundryGarmentDetailsSection(
    std::shared_ptr<GenericJobsheetController> controller, QWidget* parent)
    : QWidget(parent)
    , controller_(std::move(controller)) {
    setObjectName(QStringLiteral("LaundryGarmentDetailsSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(FormUIHelper::buildRedesignSectionHeader(kTitle));
    auto* body = new platform::ui::RxRebuilder([this] { return buildBody(); });
    body->setObjectName(QStringLiteral("garmentDetailsBody"));
    // buildBody and its helpers read these two controller values. Another value read there needs
    // its own watch, or a change to it would not refresh the body.
    body->watch(controller_->garmentItems);
    body->watch(controller_->garmentsError);
    column->addWidget(body);
}

LaundryGarmentDetailsSection::~LaundryGarmentDetailsSection() = default;

// Only an empty name is replaced; one made of spaces is shown as it stands.
QString LaundryGarmentDetailsSection::nameText(const LaundryGarmentItem& row) {
    const QString name = row.garmentName.get();
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

QString LaundryGarmentDetailsSection::quantityLine(const LaundryGarmentItem& row) {
    return QStringLiteral("Qty: %1  \u2022  \u20B9%2 each")
        .arg(row.quantity.get())
        .arg(platform::number::Money::fromNumberOrZero(row.price.get()).toFixed2());
}

QString LaundryGarmentDetailsSection::totalText(const LaundryGarmentItem& row) {
    return money(row.total());
}

// The sheet gets a QPointer rather than a share of the controller, so this argument does not keep
// the controller alive and turns null once it is destroyed.
void LaundryGarmentDetailsSection::handleAddItemsTap() {
    platform::async::fireAndForget(
        showGarmentSelectionBottomSheet(this,
                                        QPointer<GenericJobsheetController>(controller_.get())),
        this);
}

QWidget* LaundryGarmentDetailsSection::buildBody() {
    const bool error = controller_->garmentsError.get();
    auto* body = new QFrame;
    body->setObjectName(QStringLiteral("garmentBody"));
    body->setProperty("errorLook", error);
    if (error) {
        // The id selector keeps the fill and border on this frame; bare declarations would also
        // reach the child widgets. Without an error the frame gets no sheet.
        body->setStyleSheet(QStringLiteral("#garmentBody { background: %1; border: 1px solid %2;"
                                           " border-radius: 14px; }")
                                .arg(kErrorFill, kErrorBorder));
    }
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(12, 4, 12, 4);
    // Null entries do not count as garments. A list of two nulls therefore gives the empty box,
    // not a rows box holding nothing but the edit strip.
    bool any = false;
    for (const auto& row : controller_->garmentItems.get())
        any = any || row != nullptr;
    column->addWidget(any ? buildRows(error) : buildEmpty(error));
    return body;
}

QWidget* LaundryGarmentDetailsSection::buildEmpty(bool error) {
    auto* box = new DashedBox(error);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 20, 16, 20);
    column->setSpacing(6);
    column->setAlignment(Qt::AlignHCenter);
    const auto centred = [column](QLabel* label) {
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    };
    auto* icon = new QLabel(QStringLiteral("\U0001F4E6"));
    icon->setStyleSheet(QStringLiteral("font-size: 28px;"));
    centred(icon);
    auto* title = new QLabel(QStringLiteral("No garments added yet"));
    title->setObjectName(QStringLiteral("garmentEmptyTitle"));
    title->setStyleSheet(QStringLiteral("font-weight: 700; color: %1;")
                             .arg(AppColors::redesignSectionBorder.name()));
    centred(title);
    auto* note = new QLabel(QStringLiteral("Add garments to continue"));
    note->setStyleSheet(themed(QStringLiteral("color: @slate500;")));
    centred(note);
    auto* button = new QLabel(QStringLiteral("+  Add Garments"));
    button->setObjectName(QStringLiteral("addGarmentsButton"));
    button->setAlignment(Qt::AlignCenter);
    button->setMinimumHeight(38);
    button->setStyleSheet(
        themed(QStringLiteral("background: @accent; color: white; border-radius: 10px;"
                              " font-weight: 600; padding: 6px 18px;")));
    // A plain QLabel has no click signal and takes no keyboard focus by default, so the helper
    // wraps it and is given the action to run.
    auto* stop = new KeyboardFocusHelper(button, [this] { handleAddItemsTap(); });
    stop->setObjectName(QStringLiteral("addGarmentsStop"));
    stop->setOpenOnFocus(true);
    stop->setActivatesOnClick(true);
    stop->setFocusLook([](QWidget* child, bool focused) {
        // setStyleSheet replaces the whole sheet, so the resting look is repeated here with the
        // border added. The outer themed call runs before arg inserts the border, which is why the
        // border text goes through themed itself to resolve @indigo950.
        child->setStyleSheet(
            themed(QStringLiteral("background: @accent; color: white; border-radius: 10px;"
                                  " font-weight: 600; padding: 6px 18px; border: %1;"))
                .arg(focused ? themed(QStringLiteral("3px solid @indigo950"))
                             : QStringLiteral("none")));
    });
    // The alignment keeps the button at its own width; without it the layout would stretch it
    // across the box.
    column->addWidget(stop, 0, Qt::AlignHCenter);
    return box;
}

QWidget* LaundryGarmentDetailsSection::buildRows(bool error) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("garmentRowsBox"));
    box->setProperty("errorLook", error);
    // The error state changes only the outline, from slate at 0.5 to red at 1.5; the radius stays
    // the same.
    box->setStyleSheet(AppTheme::cardSheet(
        QStringLiteral("#garmentRowsBox"),
        error ? CardLook().withOutline(QColor::fromRgba(Shades::red500), 1.5).withRadius(14)
              : CardLook().withOutline(QColor::fromRgba(Shades::slate800), 0.5).withRadius(14)));
    auto* column = new QVBoxLayout(box);
    // There is no bottom margin, so the strip reaches the lower edge, where its 14px corners match
    // the radius of the box.
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(0);
    bool first = true;
    for (const auto& row : controller_->garmentItems.get()) {
        if (!row)
            continue;
        // The flag is cleared only after a real row, so dividers fall only between rows: the list
        // null, A, B gives A, divider, B.
        if (!first) {
            auto* divider = new QFrame;
            divider->setObjectName(QStringLiteral("garmentRowDivider"));
            divider->setFixedHeight(1);
            divider->setStyleSheet(AppTheme::dividerSheet(QColor::fromRgba(Shades::slate200)));
            column->addWidget(divider);
        }
        first = false;
        column->addWidget(new GarmentRowBlock(row));
    }
    auto* strip = new QLabel(QStringLiteral("Edit / Add Garments"));
    strip->setObjectName(QStringLiteral("editGarmentsStrip"));
    strip->setAlignment(Qt::AlignCenter);
    strip->setMinimumHeight(40);
    const QString look = themed(
        QStringLiteral("background: @brand50; color: @accent; font-weight: 600; border: none;"
                       " border-bottom-left-radius: 14px; border-bottom-right-radius: 14px;"));
    strip->setStyleSheet(look);
    auto* stop = new KeyboardFocusHelper(strip, [this] { handleAddItemsTap(); });
    stop->setObjectName(QStringLiteral("editGarmentsStop"));
    stop->setOpenOnFocus(true);
    stop->setActivatesOnClick(true);
    // look is captured by value because the callback can run after buildRows has returned. The
    // focused background is appended after the resting one, and the later declaration of the same
    // property wins.
    stop->setFocusLook([look](QWidget* child, bool focused) {
        child->setStyleSheet(
            look + (focused ? themed(QStringLiteral(" background: @indigoTone91;")) : QString()));
    });
    column->addWidget(stop);
    return box;
}

} // namespace corvane
