/*
 * Draws the picked complaints, services and parts as one card and hands the user's actions to the
 * selection and the job sheet. build() derives the content from those two, and a rebuilder runs it
 * again when a watched value changes. Item statuses sit in a plain map of the job sheet that is
 * not watched, so the methods here that change it call redraw() themselves. An assignment has a
 * fixed order: applyAssignment() saves the old statuses and writes the new ones, then
 * sendAssignment() sends them and restores the saved ones on refusal. Open pickers and the scroll
 * offset live in members, because a redraw replaces the widgets.
 */
#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"

#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"

#include "corvane/utils/app_colors.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/bottomsheets/services/service_bottomsheet.h"
#include "corvane/widget/chips/employee_assign_chip.h"
#include "corvane/widget/chips/employee_assign_dialog.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/number/amount.h"
#include "platform/state/controller.h"
#include "platform/ui/dashed_border_painter.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

namespace {

const QColor kErrorRed = QColor::fromRgba(Shades::red500);
const QColor kErrorFill = QColor::fromRgba(Shades::red50);
const QColor kThinBorder = QColor::fromRgba(Shades::slate800);
// A function, unlike the constants around it: the accent is read at each call, so a redraw picks
// up the value of that moment instead of one fixed at start-up.
QColor kPrimary() {
    return ThemeColors::accent();
}
const QColor kBandFill = QColor::fromRgba(Shades::brand50);
const QColor kTeal = QColor::fromRgba(Shades::teal600);
const QColor kDotGrey = QColor::fromRgba(Shades::gray400);
const QColor kMuted = QColor::fromRgba(Shades::slate500);

// The add band relies on this value: it sits 2 inside the frame, so its lower corners use 14 - 2 =
// 12 to follow the same curve. Change both together.
constexpr int kRadius = 14;

// The card's frame: a rounded fill with a solid border, or the dashed outline of the empty box.
class CardFrame final : public QWidget {
public:
    // With a dashed painter given, border and borderWidth have no effect on the drawing: the
    // painter brings its own colour and stroke width. The empty box therefore passes an invalid
    // colour and 0 for them.
    CardFrame(QColor fill, QColor border, qreal borderWidth,
              std::optional<platform::ui::DashedBorderPainter> dashed)
        : fill_(fill)
        , border_(border)
        , borderWidth_(borderWidth)
        , dashed_(std::move(dashed)) {
        // The corners outside the rounded shape are left unpainted, so the widget must not claim
        // to cover its whole rectangle; otherwise stale pixels could stay there.
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        // The look is also published as properties, since the colours are painted by hand and
        // could not be read from a style sheet.
        setProperty("borderColor", dashed_ ? dashed_->color() : border_);
        setProperty("fillColor", fill_);
        setProperty("dashed", dashed_.has_value());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A pen is centred on its path, so the shape moves in by half the stroke to keep the outer
        // half from being clipped. The error border of 1.5 gives an inset of 0.75 on each side.
        const qreal inset = (dashed_ ? dashed_->strokeWidth() : borderWidth_) / 2.0;
        const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        QPainterPath shape;
        shape.addRoundedRect(area, kRadius, kRadius);
        p.fillPath(shape, fill_);
        if (dashed_) {
            dashed_->paint(p, size());
            return;
        }
        p.setPen(QPen(border_, borderWidth_));
        p.drawPath(shape);
    }

private:
    QColor fill_;
    QColor border_;
    qreal borderWidth_;
    std::optional<platform::ui::DashedBorderPainter> dashed_;
};

// Labels wrap by default so that long item names grow downwards instead of widening the card.
// buildRow() turns this off again for prices.
QLabel* label(const QString& text, const char* name, const QString& style) {
    auto* l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(style);
    l->setWordWrap(true);
    return l;
}

// Services and parts are numbered separately, so the prefix keeps service 12 ("service_12") and
// part 12 ("part_12") apart. The same key must be used for editModeKeys_, pendingBefore_ and
// ignoreNextChange_, or an entry stored by one step is not found by the next.
QString itemKey(bool isService, qint64 id) {
    return (isService ? QStringLiteral("service_") : QStringLiteral("part_")) + QString::number(id);
}

// A button's text shown as it is: "&" is no shortcut mark here.
void setButtonText(QPushButton* button, const QString& text) {
    // Qt reads a single "&" in a button text as a shortcut mark and hides it, so "Add Services &
    // Spare Parts" is stored with "&&" and drawn with one. The accessible name takes the plain
    // text, where no doubling is needed.
    button->setText(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setAccessibleName(text);
}

QString fallbackFormat(double amount) {
    return platform::number::textWithoutPointZero(amount);
}

// The shared pointer is taken by value: the coroutine keeps its own copy, so the job sheet stays
// alive until the refresh ends even if the card and its chip are gone by then.
QCoro::Task<> refreshEmployees(std::shared_ptr<ServicesCardJobsheet> jobsheet) {
    auto refresh = jobsheet->refreshEmployeeList();
    co_await std::move(refresh);
}

} // namespace

// One line of the list, copied out of the selection when the card is built. Exactly one of the
// three kinds applies: service is set for a Service row and part for a Part row, and buildRow()
// dereferences them on the strength of kind alone.
struct ServicesPartsCard::Row {
    enum class Kind { Complaint, Service, Part };
    Kind kind = Kind::Complaint;
    // Counts through all three lists, not within one kind; see buildItemList().
    int position = 0;
    QString name;
    // Null when the item has no id. Such a row is still drawn, but it gets no work tick and no
    // employee assignment, as both are stored by id.
    std::optional<qint64> id;
    // Services: the picked copy.
    std::optional<ServiceListVehicleService> service;
    std::optional<VehicleProductListVehicleProducts> part;
};

ServicesPartsCard::ServicesPartsCard(ServicesPartsCardOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options)) {
    setObjectName(QStringLiteral("ServicesPartsCard"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    jobsheet_ = options_.jobsheet;
    // The first source that yields a selection wins: the given controller if it implements the
    // interface, then the job sheet's own selection, then the separate selection controller. The
    // cast gives null for a missing controller as well as for one of another type, so both fall
    // through to the next source.
    selection_ =
        std::dynamic_pointer_cast<ServiceSelectionControllerInterface>(options_.controller);
    if (!selection_ && jobsheet_)
        selection_ = jobsheet_->selection();
    if (!selection_)
        selection_ = options_.serviceSelectionController;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // build() reads jobsheet_ and selection_, so both are settled before the rebuilder that calls
    // it exists.
    root_ = new platform::ui::RxRebuilder([this] { return build(); }, this);
    layout->addWidget(root_);

    // These lists decide which rows exist and whether the card is filled or empty. When no source
    // gave a selection, hasItems() stays false and the card shows the empty box, or nothing when
    // it is read-only.
    if (selection_) {
        root_->watch(selection_->selectedComplaintsRef());
        root_->watch(selection_->selectedServicesRef());
        root_->watch(selection_->selectedVehicleProductsRef());
        root_->watch(selection_->refreshUIRef());
    }
    // The error flag changes the frame, the status locks ticks and the add band, and the id and
    // the employees decide whether assignment is offered. Per-item statuses are not among them.
    if (jobsheet_) {
        root_->watch(jobsheet_->servicesError());
        root_->watch(jobsheet_->jobStatus());
        root_->watch(jobsheet_->shouldDisableFields());
        root_->watch(jobsheet_->selectedJobsheetId());
        root_->watch(jobsheet_->selectedEmployees());
    }
    // The role is learnt after the first frame, which treats the user as an owner.
    QMetaObject::invokeMethod(
        this, [this] { checkUserType(); }, Qt::QueuedConnection);
}

ServicesPartsCard::~ServicesPartsCard() = default;

// --- Texts -------------------------------------------------------------------------------

QString ServicesPartsCard::buttonTextFor(bool showComplaints, bool showServices,
                                         bool showSpareParts, bool hasComplaints, bool hasServices,
                                         bool hasSpareParts) {
    // An item counts only when its kind is shown. A card of services and parts holding just parts
    // says "Parts Added"; with neither it says "Add Services & Spare Parts". Hidden complaints
    // change nothing in either text.
    const bool any = (showComplaints && hasComplaints) || (showServices && hasServices) ||
                     (showSpareParts && hasSpareParts);
    QStringList kinds;
    if (any) {
        if (showComplaints && hasComplaints)
            kinds << QStringLiteral("Complaints");
        if (showServices && hasServices)
            kinds << QStringLiteral("Services");
        if (showSpareParts && hasSpareParts)
            kinds << QStringLiteral("Parts");
        return kinds.join(QStringLiteral(", ")) + QStringLiteral(" Added");
    }
    if (showComplaints)
        kinds << QStringLiteral("Complaints");
    if (showServices)
        kinds << QStringLiteral("Services");
    if (showSpareParts)
        kinds << QStringLiteral("Spare Parts");
    if (kinds.isEmpty())
        return QStringLiteral("Add Items");
    return QStringLiteral("Add ") + kinds.join(QStringLiteral(" & "));
}

std::optional<QString>
ServicesPartsCard::formatCommissionLabel(const std::optional<QString>& text,
                                         const std::function<QString(double)>& formatAmount) {
    // Missing and blank texts give no label at all, so the row leaves the line out instead of
    // showing an empty "Commission: ".
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    const QString trimmed = text->trimmed();
    bool ok = false;
    const double amount = trimmed.toDouble(&ok);
    // Only a text that is a number as a whole gets the rupee sign and the amount format. "250" is
    // formatted as an amount, while "10%" does not parse and is shown as "Commission: 10%".
    if (ok)
        return QStringLiteral("Commission: ₹") +
               (formatAmount ? formatAmount(amount) : fallbackFormat(amount));
    return QStringLiteral("Commission: ") + trimmed;
}

QString ServicesPartsCard::quantityText(double quantity) {
    return GenericServiceSelectionController::quantityText(quantity);
}

// Turns the text of a price field into a number for display. Spaces around it are ignored, so "
// 12.5 " gives 12.5; an empty or unreadable text counts as 0 instead of stopping the row from
// being drawn.
double ServicesPartsCard::readDecimal(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

QString ServicesPartsCard::money(double amount) const {
    return options_.formatAmount ? options_.formatAmount(amount) : fallbackFormat(amount);
}

// --- Derived values ----------------------------------------------------------------------

ServiceSelectionControllerInterface* ServicesPartsCard::selection() const {
    return selection_.get();
}

std::shared_ptr<ServiceSelectionControllerInterface> ServicesPartsCard::selectionShared() const {
    return selection_;
}

// A callback in the options takes precedence over the job sheet, so a card without a job sheet can
// be locked too. With neither, the job counts as not delivered.
bool ServicesPartsCard::isDeliveredStatus() const {
    if (options_.isDelivered)
        return options_.isDelivered();
    return jobsheet_ && jobsheet_->isDeliveredStatus();
}

// Null both without a job sheet and when the job sheet has no id yet. A value therefore also
// proves that jobsheet_ is set, which buildCheckbox() and buildEmployeeAssignment() use before
// they dereference it.
std::optional<QString> ServicesPartsCard::jobsheetId() const {
    if (!jobsheet_)
        return std::nullopt;
    return jobsheet_->selectedJobsheetId().get();
}

// Only shown kinds count: picked services on a card that shows complaints alone leave it empty.
// True also guarantees a selection, which buildItemList() needs.
bool ServicesPartsCard::hasItems() const {
    if (!selection_)
        return false;
    return (options_.showComplaints && !selection_->selectedComplaintsRef().isEmpty()) ||
           (options_.showServices && !selection_->selectedServicesRef().isEmpty()) ||
           (options_.showSpareParts && !selection_->selectedVehicleProductsRef().isEmpty());
}

bool ServicesPartsCard::isErrorLook() const {
    return jobsheet_ && jobsheet_->servicesError().get();
}

QString ServicesPartsCard::getButtonText() const {
    ServiceSelectionControllerInterface* s = selection();
    return buttonTextFor(options_.showComplaints, options_.showServices, options_.showSpareParts,
                         s && !s->selectedComplaintsRef().isEmpty(),
                         s && !s->selectedServicesRef().isEmpty(),
                         s && !s->selectedVehicleProductsRef().isEmpty());
}

// The price is looked for in three steps: a service picked as an AMC copy is "0" whatever its
// field holds, then the text of its price field if not blank, then the fallback given by the
// caller. The AMC check must come first, or a price left in the field would hide that the service
// is free.
QString ServicesPartsCard::displayServicePrice(qint64 serviceId, const QString& fallback) const {
    if (!selection_)
        return fallback;
    for (const ServiceListVehicleService& picked : selection_->selectedServicesRef()) {
        if (picked.id == serviceId && picked.isAmcService.value_or(QString()) == QLatin1String("1"))
            return QStringLiteral("0");
    }
    if (const auto field = selection_->priceControllersRef().value(serviceId)) {
        const QString text = field->text().trimmed();
        if (!text.isEmpty())
            return text;
    }
    return fallback;
}

// Works like displayServicePrice() without the AMC step. A missing or blank field leaves the
// product's own price in place.
QString ServicesPartsCard::displayProductPrice(qint64 productId, const QString& fallback) const {
    if (!selection_)
        return fallback;
    if (const auto field = selection_->vehicleProductPriceControllersRef().value(productId)) {
        const QString text = field->text().trimmed();
        if (!text.isEmpty())
            return text;
    }
    return fallback;
}

// Without a job sheet every item reads as not assigned (0), so callers need no check of their own.
int ServicesPartsCard::checkStatus(qint64 employeeId, bool isService, qint64 itemId) const {
    if (!jobsheet_)
        return 0;
    return jobsheet_->getCheckStatus(isService, employeeId, itemId);
}

QList<EmployeeListData> ServicesPartsCard::assignableEmployees() const {
    return jobsheet_ ? jobsheet_->selectedEmployees().get() : QList<EmployeeListData>();
}

QWidget* ServicesPartsCard::content() const {
    return root_->child();
}

// --- State -------------------------------------------------------------------------------

void ServicesPartsCard::checkUserType() {
    // The login type compared exactly as stored: "Garage_Employee" is no employee here.
    std::optional<QString> type;
    // An unreadable login type is logged and leaves type empty, which makes isEmployee_ false: the
    // card goes on with the owner's view instead of failing.
    try {
        type = Session::loginTypeAsStored();
    } catch (const std::exception& e) {
        AppLogger::w(QStringLiteral("Services card: login type unreadable: ") +
                     QString::fromUtf8(e.what()));
    }
    isEmployee_ = type && (*type == QLatin1String("garage_employee") ||
                           *type == QLatin1String("shop_employee"));
    qint64 userId = 0;
    try {
        userId = Session::userId();
    } catch (const std::exception& e) {
        AppLogger::w(QStringLiteral("Services card: user id unreadable: ") +
                     QString::fromUtf8(e.what()));
    }
    // A user id of 0 means no known employee. The id stays null then, and buildCheckbox() offers
    // no tick because it could not be stored for anyone.
    currentEmployeeId_ = userId != 0 ? std::optional<qint64>(userId) : std::nullopt;
    // The role and the user id are plain members that nothing watches, so the switch between ticks
    // and assignment links needs an explicit redraw.
    redraw();
}

void ServicesPartsCard::redraw() {
    root_->rebuild();
}

// Each item opens and closes by itself, so several pickers can be open at once. The state is a set
// of keys, not a flag on a widget, because the redraw below replaces the widgets.
void ServicesPartsCard::toggleEditMode(const QString& key) {
    if (editModeKeys_.contains(key))
        editModeKeys_.remove(key);
    else
        editModeKeys_.insert(key);
    redraw();
}

void ServicesPartsCard::handleAddItemsTap() {
    // Checked here as well as in the add band, because the empty box's button is not disabled for
    // a delivered job and reaches this point.
    if (isDeliveredStatus())
        return;
    // A given callback replaces the built-in sheet completely, so it also works for a card that
    // has no selection.
    if (options_.onAddItems) {
        options_.onAddItems();
        return;
    }
    if (!selection_) {
        AppLogger::w(QStringLiteral("Services card: no selection to add items to"));
        return;
    }
    // AMC plans are priced items like services and parts: a card of complaints only (the
    // customer's) offers none.
    ServiceSheetOptions sheet;
    sheet.showAmc = options_.showServices || options_.showSpareParts;
    showServiceBottomSheet(this, selection_, options_.showComplaints, options_.showSpareParts,
                           options_.showServices, sheet);
}

// --- Build -------------------------------------------------------------------------------

QWidget* ServicesPartsCard::build() {
    const bool items = hasItems();
    // A read-only card has nothing to offer when it is empty, so no widget is returned, not even
    // the empty box.
    if (options_.readOnly && !items)
        return nullptr;
    const bool error = isErrorLook();
    return items ? buildFilledCard(error) : buildEmptyBox(error);
}

QWidget* ServicesPartsCard::buildEmptyBox(bool error) {
    // The dashed painter gets the error flag itself, so fill, outline and icon change together.
    auto* box = new CardFrame(error ? kErrorFill : Qt::white, {}, 0,
                              platform::ui::DashedBorderPainter::emptyBox(error));
    box->setObjectName(QStringLiteral("servicesPartsEmptyBox"));
    box->setProperty("errorLook", error);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(8);
    column->addWidget(platform::ui::makeMaterialIcon(QStringLiteral("inventory_2"), 36,
                                                     error ? kErrorRed : kPrimary()),
                      0, Qt::AlignHCenter);
    auto* title = label(kEmptyTitle, "emptyTitle",
                        QStringLiteral("font-size: 15px; font-weight: 600; color: %1;")
                            .arg(AppColors::redesignSectionBorder.name()));
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    auto* line = label(kEmptyLine, "emptyLine",
                       themed(QStringLiteral("font-size: 13px; color: @slate500;")));
    line->setAlignment(Qt::AlignHCenter);
    column->addWidget(line);
    if (!options_.readOnly) {
        auto* button = new QPushButton;
        setButtonText(button, getButtonText());
        button->setObjectName(QStringLiteral("servicesPartsAddButton"));
        button->setIcon(platform::ui::materialIconPixmap(QStringLiteral("add"), 18, Qt::white));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(40);
        button->setStyleSheet(themed(QStringLiteral(
            "QPushButton { background: @accent; color: white; border: none; border-radius: 10px;"
            " padding: 8px 18px; font-weight: 600; }")));
        connect(button, &QPushButton::clicked, this, [this] { handleAddItemsTap(); });
        // The helper hosts the button and gets the same handler, so keyboard and mouse take one
        // path. It is the helper, not the button, that goes into the layout.
        auto* focus = new KeyboardFocusHelper(button, [this] { handleAddItemsTap(); });
        focus->setObjectName(QStringLiteral("servicesPartsAddFocus"));
        focus->setAccessibleName(button->accessibleName());
        focus->setOpenOnFocus(true);
        column->addWidget(focus, 0, Qt::AlignHCenter);
    }
    return box;
}

QWidget* ServicesPartsCard::buildFilledCard(bool error) {
    auto* card = new CardFrame(error ? kErrorFill : Qt::white, error ? kErrorRed : kThinBorder,
                               error ? 1.5 : 0.5, std::nullopt);
    card->setObjectName(QStringLiteral("servicesPartsCardFrame"));
    card->setProperty("errorLook", error);
    auto* column = new QVBoxLayout(card);
    // The margin of 2 on the sides and bottom keeps the add band inside the frame's border.
    column->setContentsMargins(2, 8, 2, 2);
    column->setSpacing(0);
    column->addWidget(buildItemList());
    if (!options_.readOnly)
        column->addWidget(buildAddBand());
    return card;
}

// Must only run when hasItems() is true, since the selection is used without a null check. The
// rows come in a fixed order: complaints, services, parts.
QWidget* ServicesPartsCard::buildItemList() {
    QList<Row> rows;
    ServiceSelectionControllerInterface* s = selection();
    const auto& complaints = s->selectedComplaintsRef().get();
    const auto& services = s->selectedServicesRef().get();
    const auto& parts = s->selectedVehicleProductsRef().get();
    if (options_.showComplaints) {
        for (int i = 0; i < complaints.size(); ++i) {
            Row row;
            row.kind = Row::Kind::Complaint;
            row.position = i;
            row.name = complaints.at(i).name.value_or(QString());
            row.id = complaints.at(i).id;
            rows.append(row);
        }
    }
    if (options_.showServices) {
        for (int i = 0; i < services.size(); ++i) {
            Row row;
            row.kind = Row::Kind::Service;
            // Hidden kinds still count in the position. With 2 complaints and 3 services the first
            // service has position 2 and the first part 2 + 3 = 5, also on a card that does not
            // show complaints. The position picks the dot colour, so an item has the same colour
            // on each card drawn from the same selection.
            row.position = int(complaints.size()) + i;
            row.name = services.at(i).name.value_or(QString());
            row.id = services.at(i).id;
            row.service = services.at(i);
            rows.append(row);
        }
    }
    if (options_.showSpareParts) {
        for (int i = 0; i < parts.size(); ++i) {
            Row row;
            row.kind = Row::Kind::Part;
            row.position = int(complaints.size() + services.size()) + i;
            row.name = parts.at(i).name.value_or(QString());
            row.id = parts.at(i).id;
            row.part = parts.at(i);
            rows.append(row);
        }
    }

    // A short list is laid out in full and grows with its rows, without a scroll area or a height
    // limit.
    if (rows.size() < kScrollRows) {
        auto* list = new QWidget;
        list->setObjectName(QStringLiteral("servicesPartsList"));
        auto* column = new QVBoxLayout(list);
        column->setContentsMargins(12, 0, 12, 8);
        column->setSpacing(10);
        for (const Row& row : rows)
            column->addWidget(buildRow(row));
        return list;
    }

    // Ten rows and more scroll in the list view, at most kScrollHeight high.
    auto* list = new PagedListView;
    list->setObjectName(QStringLiteral("servicesPartsScroll"));
    list->setAccessibleName(QStringLiteral("Items"));
    // The rows' controls take the keyboard focus; the list itself is no stop.
    list->setFocusPolicy(Qt::NoFocus);
    list->setRowInsets(12, 8);
    list->setFitsContent(true);
    list->setMaximumHeight(kScrollHeight);
    // The list view asks for rows after this method has returned, so the local list moves into a
    // shared one that both callbacks own. It is const: the row count and the rows come from the
    // same snapshot until the next redraw builds a new list.
    const auto shown = std::make_shared<const QList<Row>>(std::move(rows));
    list->setRows([shown] { return static_cast<int>(shown->size()); },
                  [this, shown](QWidget* parent, int index) -> QWidget* {
                      if (index < 0 || index >= shown->size())
                          return nullptr;
                      // 10 between the rows.
                      auto* box = new QWidget(parent);
                      auto* column = new QVBoxLayout(box);
                      column->setContentsMargins(0, index > 0 ? 10 : 0, 0, 0);
                      column->setSpacing(0);
                      column->addWidget(buildRow(shown->at(index)));
                      return box;
                  });
    QAbstractScrollArea* area = list->scrollArea();
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setStyleSheet(themed(QStringLiteral(
        "QScrollBar:vertical { width: 4px; background: transparent; margin: 0; }"
        " QScrollBar::handle:vertical { background: @slate300; border-radius: 2px;"
        " min-height: 24px; }"
        " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }")));
    // The rows are laid out now because the next line needs their real height. The list then asks
    // for as much as its content takes, up to kScrollHeight.
    list->layoutNow();
    list->setMinimumHeight(qMin(kScrollHeight, list->contentHeight()));
    // The list keeps its place across redraws.
    QScrollBar* bar = list->verticalScrollBar();
    // The offset is copied at build time, since the new bar reports its own values into
    // scrollOffset_. A fresh bar has no range yet, so the restore waits for one that is large
    // enough: with an offset of 120, a maximum of 0 does nothing and a maximum of 300 scrolls to
    // 120. A bar that has already moved is left alone.
    connect(bar, &QScrollBar::rangeChanged, bar, [bar, offset = scrollOffset_](int, int max) {
        if (offset > 0 && offset <= max && bar->value() == 0)
            bar->setValue(offset);
    });
    connect(bar, &QScrollBar::valueChanged, this, [this](int value) { scrollOffset_ = value; });
    return list;
}

QWidget* ServicesPartsCard::buildStatusDot(int position) const {
    auto* dot = new QWidget;
    dot->setObjectName(QStringLiteral("statusDot"));
    dot->setFixedSize(8, 8);
    // Colours alternate by position: 0, 2, 4 take the accent and 1, 3, 5 grey. The corner radius
    // of 4 on a size of 8 makes the dot round.
    const bool even = position % 2 == 0;
    dot->setProperty("even", even);
    dot->setAttribute(Qt::WA_StyledBackground, true);
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;")
                           .arg((even ? kPrimary() : kDotGrey).name()));
    return dot;
}

// Builds one line: dot, texts, price and, for services and parts with an id, the work tick or the
// assignment below. The tick and the assignment exclude each other, as one needs an employee's
// login and the other refuses it.
QWidget* ServicesPartsCard::buildRow(const Row& row) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("servicesPartsRow"));
    box->setProperty("position", row.position);
    const bool isService = row.kind == Row::Kind::Service;
    const bool isPart = row.kind == Row::Kind::Part;
    QString key;
    if (row.kind == Row::Kind::Complaint)
        key = QStringLiteral("complaint_") + QString::number(row.id.value_or(0));
    else
        key = itemKey(isService, row.id.value_or(0));
    box->setProperty("itemKey", key);

    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* line = new QHBoxLayout;
    line->setSpacing(10);
    line->addWidget(buildStatusDot(row.position), 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(
        label(row.name, "itemTitle",
              themed(QStringLiteral("font-size: 14px; font-weight: 600; color: @slate800;"))));
    const QString subtitleStyle = themed(QStringLiteral("font-size: 12px; color: @slate500;"));
    std::optional<QString> commission;
    QLabel* price = nullptr;
    if (row.kind == Row::Kind::Complaint) {
        texts->addWidget(label(QStringLiteral("Complaint"), "itemSubtitle", subtitleStyle));
    } else if (isService) {
        texts->addWidget(label(QStringLiteral("Service · Qty: 1"), "itemSubtitle", subtitleStyle));
        if (options_.serviceCommissionText)
            commission = formatCommissionLabel(options_.serviceCommissionText(row.id.value_or(0)),
                                               options_.formatAmount);
        // The fallback is text because displayServicePrice() answers with text: the AMC check
        // below compares it with exactly "0" before anything is turned into a number.
        const QString fallback =
            platform::number::textWithPointZero(row.service->price.value_or(0.0));
        const QString shown = displayServicePrice(row.id.value_or(0), fallback);
        const bool amc = shown == QLatin1String("0") ||
                         row.service->isAmcService.value_or(QString()) == QLatin1String("1");
        if (amc) {
            price = label(
                QStringLiteral("₹0 (AMC)"), "itemPrice",
                QStringLiteral("font-size: 14px; font-weight: 600; color: %1;").arg(kTeal.name()));
            price->setProperty("amc", true);
        } else {
            price = label(QStringLiteral("₹") + money(readDecimal(shown)), "itemPrice",
                          QStringLiteral("font-size: 14px; color: %1;")
                              .arg(AppColors::redesignSectionBorder.name()));
            price->setProperty("amc", false);
        }
    } else {
        const qint64 id = row.id.value_or(0);
        // A part without a quantity entry counts as one piece. The subtitle shows quantity and
        // unit price, the right side their product: 2 pieces at 250 give 500.
        double quantity = 1.0;
        if (const auto q = selection()->vehicleProductQuantityControllersRef().value(id))
            quantity = q->get();
        const double unit = readDecimal(displayProductPrice(
            id, platform::number::textWithPointZero(row.part->price.value_or(0.0))));
        texts->addWidget(label(QStringLiteral("Part · Qty: ") + quantityText(quantity) +
                                   QStringLiteral(" × ₹") + money(unit),
                               "itemSubtitle", subtitleStyle));
        if (options_.productCommissionText)
            commission =
                formatCommissionLabel(options_.productCommissionText(id), options_.formatAmount);
        price = label(QStringLiteral("₹") + money(unit * quantity), "itemPrice",
                      QStringLiteral("font-size: 14px; font-weight: 700; color: %1;")
                          .arg(AppColors::redesignSectionBorder.name()));
    }
    if (commission)
        texts->addWidget(label(*commission, "itemCommission",
                               QStringLiteral("font-size: 12px; color: %1;").arg(kMuted.name())));
    line->addLayout(texts, 1);
    if (price) {
        // A price must stay on one line; the texts beside it have the stretch and give way
        // instead.
        price->setWordWrap(false);
        line->addWidget(price, 0, Qt::AlignTop);
    }
    if ((isService || isPart) && row.id) {
        if (QCheckBox* tick = buildCheckbox(isService, *row.id))
            line->addWidget(tick, 0, Qt::AlignTop);
    }
    column->addLayout(line);
    if ((isService || isPart) && row.id) {
        if (QWidget* assignment = buildEmployeeAssignment(isService, *row.id))
            column->addWidget(assignment);
    }
    return box;
}

// Returns null, and so no tick, unless the user is known to be an employee, the job sheet has an
// id and the employee's id is known. Before checkUserType() has run, isEmployee_ is null and fails
// the test too. A tick the job sheet has locked for this employee and item is left out as well.
QCheckBox* ServicesPartsCard::buildCheckbox(bool isService, qint64 itemId) {
    const std::optional<QString> id = jobsheetId();
    if (isEmployee_ != true || !id || !currentEmployeeId_)
        return nullptr;
    const qint64 employee = *currentEmployeeId_;
    if (jobsheet_->getCheckDisabled(isService, employee, itemId))
        return nullptr;
    auto* tick = new QCheckBox;
    tick->setObjectName(QStringLiteral("workTick"));
    tick->setAccessibleName(QStringLiteral("Work done"));
    tick->setProperty("itemKey", itemKey(isService, itemId));
    tick->setChecked(checkStatus(employee, isService, itemId) == 1);
    tick->setEnabled(!isDeliveredStatus());
    tick->setCursor(Qt::PointingHandCursor);
    // clicked fires for the user's action only, not when code sets the box, so drawing the stored
    // status never sends a request.
    connect(tick, &QCheckBox::clicked, this, [this, isService, itemId] {
        platform::async::fireAndForget(
            toggleCheck(QPointer<ServicesPartsCard>(this), isService, itemId), this);
    });
    return tick;
}

// Static, with a guarded pointer to the card, because the card can be destroyed while the request
// is under way. Everything needed for the request is copied out before the wait.
QCoro::Task<> ServicesPartsCard::toggleCheck(QPointer<ServicesPartsCard> card, bool isService,
                                             qint64 itemId) {
    if (!card || card->isDeliveredStatus() || !card->jobsheet_ || !card->currentEmployeeId_)
        co_return;
    const std::shared_ptr<ServicesCardJobsheet> jobsheet = card->jobsheet_;
    const qint64 employee = *card->currentEmployeeId_;
    const QString jobsheetId = card->jobsheetId().value_or(QString());
    // The new value comes from the stored status, not from the box: a stored 1 becomes 0, anything
    // else becomes 1.
    const int next = card->checkStatus(employee, isService, itemId) == 1 ? 0 : 1;
    auto update = jobsheet->updateCheckWorkStatus(employee, next, jobsheetId, isService, itemId);
    const bool ok = co_await std::move(update);
    // The job sheet is kept alive by the local shared pointer, but the card may be gone now, so
    // nothing of it may be touched before this check.
    if (!card)
        co_return;
    if (!ok)
        ModernToast::showError(QString(kTickFailed), card);
    // The box shows the stored tick: the new one, or the old one the controller put back.
    card->redraw();
}

// Offered to anyone not known to be an employee, so an owner sees it in the first frame already.
// It also needs a job sheet id to send to.
QWidget* ServicesPartsCard::buildEmployeeAssignment(bool isService, qint64 itemId) {
    if (isEmployee_ == true || !jobsheetId())
        return nullptr;
    const QList<EmployeeListData> employees = assignableEmployees();
    // Employees without an id, or with one of 0 or less, cannot be assigned. If the list has no
    // others, a link to an empty choice is left out.
    const bool anyAssignable = std::any_of(employees.cbegin(), employees.cend(),
                                           [](const auto& e) { return e.id.value_or(0) > 0; });
    if (!anyAssignable)
        return nullptr;
    const QString key = itemKey(isService, itemId);
    const bool open = editModeKeys_.contains(key);

    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("employeeAssignment"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(18, 0, 0, 0);
    column->setSpacing(4);
    if (open)
        column->addWidget(buildChip(isService, itemId, employees), 0, Qt::AlignLeft);

    auto* link = new QPushButton;
    setButtonText(link, open ? QString(kCancel) : QString(kAssignEmployee));
    link->setObjectName(QStringLiteral("assignLinkButton"));
    link->setProperty("variant", QStringLiteral("text"));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setIcon(platform::ui::materialIconPixmap(
        open ? QStringLiteral("close") : QStringLiteral("edit"), 14, kPrimary()));
    link->setStyleSheet(
        themed(QStringLiteral("QPushButton { background: transparent; color: @accent;"
                              " font-size: 12px; font-weight: 600; border: none;"
                              " padding: 2px 0; }")));
    connect(link, &QPushButton::clicked, this, [this, key] { toggleEditMode(key); });
    auto* focus = new KeyboardFocusHelper(link, [this, key] { toggleEditMode(key); });
    focus->setObjectName(QStringLiteral("assignLink"));
    focus->setAccessibleName(link->accessibleName());
    focus->setProperty("itemKey", key);
    column->addWidget(focus, 0, Qt::AlignLeft);
    return box;
}

EmployeeAssignChip* ServicesPartsCard::buildChip(bool isService, qint64 itemId,
                                                 const QList<EmployeeListData>& employees) {
    // The chip's selection is worked out from the stored statuses at each build: an employee is
    // assigned when the status for this item is 1.
    QList<EmployeeListData> assigned;
    for (const EmployeeListData& e : employees) {
        if (checkStatus(e.id.value_or(0), isService, itemId) == 1)
            assigned.append(e);
    }
    const QString key = itemKey(isService, itemId);
    const QPointer<ServicesPartsCard> self(this);
    const std::shared_ptr<ServicesCardJobsheet> jobsheet = jobsheet_;

    EmployeeAssignChipConfig<EmployeeListData> config;
    config.selectedEmployees = assigned;
    config.jobsheetId = jobsheetId().value_or(QString());
    config.getEmployees = [jobsheet] { return jobsheet->employeeList(); };
    config.watchEmployees = jobsheet->employeeListWatch();
    config.onRefresh = [jobsheet] { return refreshEmployees(jobsheet); };
    config.getId = [](const EmployeeListData& e) { return e.id; };
    config.getName = [](const EmployeeListData& e) { return e.username; };
    // employees is captured as it was when the chip was built, so the change clears the same
    // people the chip was drawn from. A change that follows a refusal is swallowed once, as
    // remove() returns true only while the mark is set; applying it would overwrite the restored
    // statuses.
    config.onChanged = [self, key, isService, itemId, employees](QList<EmployeeListData> chosen) {
        if (!self)
            return;
        if (self->ignoreNextChange_.remove(key))
            return;
        self->applyAssignment(isService, itemId, employees, chosen);
    };
    // Takes the snapshot that applyAssignment() left under this key, so onChanged has to run
    // before onAssign. Taking it also removes it, which keeps a later request from restoring old
    // values. Without an entry the snapshot is empty and a refusal restores nothing.
    config.onAssign = [self, jobsheet, key, isService, itemId](QString id, QString ids) {
        Snapshot before;
        if (self)
            before = self->pendingBefore_.take(key);
        return sendAssignment(self, jobsheet, isService, itemId, std::move(before), std::move(id),
                              std::move(ids));
    };
    auto* chip = new EmployeeAssignChip(config);
    chip->setObjectName(QStringLiteral("assignChip"));
    chip->setProperty("itemKey", key);
    return chip;
}

// Sends one item's employees; a refusal puts the item's statuses back as they were before.
QCoro::Task<bool> ServicesPartsCard::sendAssignment(QPointer<ServicesPartsCard> card,
                                                    std::shared_ptr<ServicesCardJobsheet> jobsheet,
                                                    bool isService, qint64 itemId, Snapshot before,
                                                    QString jobsheetId, QString ids) {
    auto change = jobsheet->changeItemEmployees(ids, jobsheetId, isService, itemId);
    const bool taken = co_await std::move(change);
    if (!taken) {
        // The restore works on the job sheet and not on the card, so it happens even if the card
        // was closed during the request.
        ServicesCardJobsheet::StatusMap& statuses = jobsheet->checkStatus(isService);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            // A saved value is written back; a saved null means there was no entry, so the entry
            // is removed again. With a snapshot of 3 -> 1 and 5 -> null, employee 3 is back at 1
            // and employee 5 has no status for this item. The contains() check keeps operator[]
            // from adding an empty map for an unknown employee.
            if (it.value())
                statuses[it.key()][itemId] = *it.value();
            else if (statuses.contains(it.key()))
                statuses[it.key()].remove(itemId);
        }
        // The chip hands back its old selection next: the statuses are already restored.
        if (card)
            card->ignoreNextChange_.insert(itemKey(isService, itemId));
    }
    if (card)
        card->redraw();
    co_return taken;
}

// Writes a new choice into the statuses at once, before the server has answered, and keeps what is
// needed to undo it. copy holds the employees who could be assigned when the chip was built,
// chosen those now picked.
void ServicesPartsCard::applyAssignment(bool isService, qint64 itemId,
                                        const QList<EmployeeListData>& copy,
                                        const QList<EmployeeListData>& chosen) {
    if (!jobsheet_)
        return;
    // A reference to the live map, not a copy: all old values must be read before the first
    // updateCheckStatus() below, or the snapshot would hold new ones. Being const, it cannot gain
    // entries from a lookup.
    const ServicesCardJobsheet::StatusMap& statuses = jobsheet_->checkStatus(isService);
    Snapshot before;
    const auto remember = [&](qint64 employee) {
        if (before.contains(employee))
            return;
        const auto outer = statuses.constFind(employee);
        if (outer != statuses.cend() && outer->contains(itemId))
            before.insert(employee, outer->value(itemId));
        else
            before.insert(employee, std::nullopt);
    };
    for (const EmployeeListData& e : copy)
        remember(e.id.value_or(0));
    // Someone can be chosen who is not in copy, so both lists are saved. An employee in both is
    // recorded once.
    for (const EmployeeListData& e : chosen)
        remember(e.id.value_or(0));
    pendingBefore_.insert(itemKey(isService, itemId), before);
    // Everyone is cleared first and the chosen ones set afterwards; in the other order the
    // clearing would undo the choice. With 3 and 5 assignable and only 5 chosen, 3 ends at 0 and 5
    // goes to 0 and then to 1.
    for (const EmployeeListData& e : copy)
        jobsheet_->updateCheckStatus(isService, e.id.value_or(0), itemId, 0);
    for (const EmployeeListData& e : chosen)
        jobsheet_->updateCheckStatus(isService, e.id.value_or(0), itemId, 1);
    redraw();
}

QWidget* ServicesPartsCard::buildAddBand() {
    const bool delivered = isDeliveredStatus();
    auto* button = new QPushButton;
    setButtonText(button, getButtonText());
    button->setObjectName(QStringLiteral("servicesPartsAddBandButton"));
    button->setIcon(
        platform::ui::materialIconPixmap(QStringLiteral("add_circle_outline"), 18, kPrimary()));
    button->setCursor(delivered ? Qt::ArrowCursor : Qt::PointingHandCursor);
    button->setMinimumHeight(44);
    button->setEnabled(!delivered);
    // themed() fills in the theme's colour names first and leaves %1 for the band colour given by
    // arg().
    button->setStyleSheet(
        themed(QStringLiteral("QPushButton { background: %1; color: @accent; border: none;"
                              " border-bottom-left-radius: 12px; border-bottom-right-radius: 12px;"
                              " font-weight: 600; padding: 10px; }"
                              " QPushButton:disabled { color: @slate400; }"))
            .arg(kBandFill.name()));
    connect(button, &QPushButton::clicked, this, [this] { handleAddItemsTap(); });
    auto* focus = new KeyboardFocusHelper(button, [this] { handleAddItemsTap(); });
    focus->setObjectName(QStringLiteral("servicesPartsAddBand"));
    focus->setAccessibleName(button->accessibleName());
    focus->setOpenOnFocus(true);
    // The helper has its own handler, so disabling the button alone would not cover the keyboard;
    // both are locked for a delivered job.
    focus->setDisabled(delivered);
    return focus;
}

} // namespace corvane
