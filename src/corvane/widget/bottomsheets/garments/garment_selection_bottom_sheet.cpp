/*
 * Shows the garment catalogue in a sheet where ticking a garment adds a row to the job card and
 * unticking removes it. Ticks are worked out from those rows; a change of rows, filter, loading
 * state or expansion runs showList, which takes a new snapshot and rebuilds the lines. Price and
 * fabric edits go into the row at once and, for garments with an id, into pendingEdits_. Closing
 * goes through saveAndClose, which checks prices, writes pending edits to the catalogue, starts
 * the rows' auto-save and closes the sheet.
 */
#include "corvane/widget/bottomsheets/garments/garment_selection_bottom_sheet.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/garments/controllers/garment_selection_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/decimal_amount_input_formatter.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/garment/controllers/garment_form_controller.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace corvane {

namespace {

const QColor kAccent = detail::argb(Shades::deepIndigo);
const QColor kTickedFill = detail::argb(Shades::indigo50);
const QColor kHairLine = detail::argb(Shades::slate200);
const QColor kGreyText = detail::argb(Shades::slate500);
constexpr int kTickAnimationMs = 120;
constexpr double kSheetHeightShare = 0.9;

QString idText(const std::optional<qint64>& id) {
    return id ? QString::number(*id) : QString();
}

// "50.0" for 50, "12.5" for 12.5: the rate as a decimal number.
QString decimalText(double value) {
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 gives "0.3".
    QString text = QString::number(value, 'g', 15);
    // An exponent form is left alone: 1e15 is printed as "1e+15", and ".0" after it would no
    // longer be a number.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

// Reads a whole number, or gives the fallback for empty or other text: with fallback 1, " 3 "
// gives 3, while "2.5" and "" give 1.
qint64 wholeOr(const QString& text, qint64 fallback) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : fallback;
}

// The decimal counterpart of wholeOr: "12.5" gives 12.5, and empty or unreadable text gives the
// fallback.
double numberOr(const QString& text, double fallback) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : fallback;
}

// Keeps a row and the watches on its values alive exactly as long as the field showing them.
class RowBinding final : public QObject {
public:
    RowBinding(std::shared_ptr<LaundryGarmentItem> row, QObject* parent)
        : QObject(parent)
        , row_(std::move(row)) {}
    ~RowBinding() override {
        subscriptions.clear(); // before the row they watch may go
    }
    std::vector<platform::state::Subscription> subscriptions;

private:
    // Declared after subscriptions, so plain member destruction would release the row first; that
    // is why the destructor clears the subscriptions itself.
    std::shared_ptr<LaundryGarmentItem> row_;
};

// Ties a field's text to a row's text both ways; `onEdit` hears every change of the field.
void bindText(BorderTextField* field, const std::shared_ptr<LaundryGarmentItem>& row,
              platform::state::Rx<QString>& text, std::function<void(const QString&)> onEdit) {
    // The text controller and the binding are children of the field and go with it. The lambda
    // below holds `text` by reference, which stays valid because the binding keeps the row that
    // owns it.
    auto* controller = new TextEditingController(text.get(), field);
    field->setController(controller);
    auto* binding = new RowBinding(row, field);
    QObject::connect(controller, &TextEditingController::textChanged, field,
                     [&text, onEdit = std::move(onEdit)](const QString& value) {
                         // The comparisons here and in the listener below stop the echo: a value
                         // that came from the other side is equal already and is not sent back.
                         if (text.get() != value)
                             text.set(value);
                         // Runs after the row's text is set, so onEdit finds the row already up to
                         // date.
                         if (onEdit)
                             onEdit(value);
                     });
    // The way back: a value set on the row by other code, such as the plus and minus buttons,
    // reaches the field here.
    binding->subscriptions.push_back(text.listen([controller](const QString& value) {
        if (controller->text() != value)
            controller->setText(value);
    }));
}

// A click target drawn by its children.
class Tappable final : public QWidget {
public:
    explicit Tappable(std::function<void()> onTap, QWidget* parent = nullptr)
        : QWidget(parent)
        , onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // A tap counts on release inside the widget, so dragging off before letting go cancels it.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onTap_) {
            // A tap can rebuild the list and with it delete this widget and onTap_; the local copy
            // keeps the running function alive.
            const auto tap = onTap_;
            tap();
        }
    }

private:
    std::function<void()> onTap_;
};

// One catalogue garment: a tinted background and a left bar while ticked, animated.
class TickLine final : public QWidget {
public:
    // Starts from the look the line had before and animates to the new one. Equal states start no
    // animation, so an ordinary rebuild of the list does not flicker.
    TickLine(bool from, bool to, QWidget* parent = nullptr)
        : QWidget(parent)
        , progress_(from ? 1.0 : 0.0) {
        setAttribute(Qt::WA_StyledBackground, false);
        if (from != to) {
            auto* animation = new QVariantAnimation(this);
            animation->setDuration(kTickAnimationMs);
            animation->setStartValue(progress_);
            animation->setEndValue(to ? 1.0 : 0.0);
            QObject::connect(animation, &QVariantAnimation::valueChanged, this,
                             [this](const QVariant& value) {
                                 progress_ = value.toDouble();
                                 update();
                             });
            // The animation is a child of the line and deletes itself at the end; if the line is
            // rebuilt halfway, it goes with the line.
            animation->start(QAbstractAnimation::DeleteWhenStopped);
        } else {
            progress_ = to ? 1.0 : 0.0;
        }
    }
    [[nodiscard]] qreal progress() const { return progress_; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        // Blends each colour channel by progress_: 0 gives the first colour, 1 the second, 0.5 the
        // middle.
        const auto mix = [this](const QColor& a, const QColor& b) {
            return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * progress_,
                                    a.greenF() + (b.greenF() - a.greenF()) * progress_,
                                    a.blueF() + (b.blueF() - a.blueF()) * progress_);
        };
        painter.fillRect(rect(), mix(Qt::white, kTickedFill));
        // The bar grows in whole pixels: progress 0.1 rounds 0.3 to 0 and draws none, 0.5 rounds
        // 1.5 to 2, and 1.0 gives the full 3.
        const int bar = qRound(3 * progress_);
        if (bar > 0)
            painter.fillRect(QRect(0, 0, bar, height()), kAccent);
        // Drawn last, so the separator also runs across the foot of the bar.
        painter.fillRect(QRect(0, height() - 1, width(), 1), kHairLine);
    }

private:
    qreal progress_;
};

QToolButton* iconButton(const QString& icon, const QString& objectName, const QString& tip,
                        int size, const QColor& color, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setToolTip(tip);
    // The button shows an icon without text, so the tip also serves as its name for screen
    // readers.
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, size, color)));
    button->setIconSize(QSize(size, size));
    return button;
}

QWidget* laundryTile(QWidget* parent = nullptr) {
    auto* tile = new QLabel(parent);
    tile->setFixedSize(40, 40);
    tile->setAlignment(Qt::AlignCenter);
    tile->setStyleSheet(themed(QStringLiteral("background:@slate100;border-radius:8px;")));
    tile->setPixmap(
        platform::ui::materialIconPixmap(QStringLiteral("local_laundry_service"), 22, kGreyText));
    return tile;
}

} // namespace

GarmentSelectionBottomSheet::GarmentSelectionBottomSheet(
    std::shared_ptr<GarmentSelectionController> controller, GarmentJobCard jobCard, QWidget* parent)
    : QWidget(parent)
    , controller_(std::move(controller))
    , jobCard_(std::move(jobCard)) {
    setObjectName(QStringLiteral("garmentSelectionSheet"));
    auto& registry = platform::state::Registry::instance();
    // The lists controller is shared through the registry, so fabric types loaded earlier are used
    // again and fetched only while the list is empty.
    customListController_ =
        registry.put<CustomListController>([] { return std::make_shared<CustomListController>(); });
    if (customListController_->fabricTypeList.isEmpty()) {
        // The lists controller is a parameter and not a capture: parameters are copied into the
        // coroutine's frame, while captures live in the lambda object, which is gone at the end of
        // this block.
        auto loading = [](std::shared_ptr<CustomListController> lists) -> QCoro::Task<> {
            auto fetching = lists->fetchFabricTypes();
            co_await std::move(fetching);
        };
        ControllerRequest::startLogged(loading(customListController_),
                                       QStringLiteral("Error fetching fabric types: "), this);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(12);
    column->addWidget(buildHeader());
    column->addWidget(buildSearchRow());

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("garmentList"));
    list_->setAccessibleName(QStringLiteral("Garments"));
    list_->setRowInsets(0, 0);
    // Count and rows both come from shown_, never from the controller directly, so an index keeps
    // its meaning until showList takes the next snapshot and resets the rows.
    list_->setRows([this] { return static_cast<int>(shown_.size()); },
                   [this](QWidget* parent, int index) { return buildRow(parent, index); });
    // The watches end with the sheet's members, before the sheet's own observables go.
    subscriptions_.push_back(controller_->filteredGarments.listen(
        [this](const QList<GarmentListEntity>&) { showList(); }));
    // The loading state is watched because it decides between the spinner and the empty text, even
    // when the filtered list did not change.
    subscriptions_.push_back(controller_->isLoading.listen([this](const bool&) { showList(); }));
    subscriptions_.push_back(expanded_.listen([this](const QMap<QString, bool>&) { showList(); }));
    // Rows changed by other code, not just by ticks made here, also refresh the ticks.
    if (hasJobCard())
        subscriptions_.push_back(rows().listen([this](const QList<GarmentLine>&) { showList(); }));
    showList();
    column->addWidget(list_, 1);
    column->addWidget(buildSaveArea());
}

GarmentSelectionBottomSheet::~GarmentSelectionBottomSheet() = default;

// The guard is set on show because the enclosing layer is looked up through the widget's parents.
// If no layer is found, a later show tries again; once set, it is not set twice.
void GarmentSelectionBottomSheet::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (guardInstalled_)
        return;
    if (auto* layer = platform::ui::ModalLayer::enclosing(this)) {
        guardInstalled_ = true;
        QPointer<GarmentSelectionBottomSheet> self(this);
        // The layer may still hold the guard after the sheet is gone; dismissal is then allowed.
        layer->setDismissGuard([self] { return self ? self->allowDismiss() : true; });
    }
}

// Answers whether the layer may dismiss the sheet now. Until saveAndClose has set canPop_ the
// answer is no, but the attempt itself starts the save, which closes the sheet when it is done.
bool GarmentSelectionBottomSheet::allowDismiss() {
    if (canPop_)
        return true;
    // closing_ is tested first, so a further attempt during a running save neither checks the
    // prices again nor shakes the Save button.
    if (!closing_ && validatePrices())
        ControllerRequest::startLogged(saveAndClose(),
                                       QStringLiteral("Error during _saveAndClose: "), this);
    return false;
}

// ---- Building ----

QWidget* GarmentSelectionBottomSheet::buildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Select Garments"), header);
    title->setObjectName(QStringLiteral("garmentSheetTitle"));
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setBold(true);
    title->setFont(font);
    row->addWidget(title, 1);
    auto* close = iconButton(QStringLiteral("close"), QStringLiteral("garmentSheetClose"),
                             QStringLiteral("Close"), 24, detail::argb(Shades::slate800), header);
    // Close saves too: an invalid price keeps the sheet open just as it does for Save.
    connect(close, &QToolButton::clicked, this, [this] {
        ControllerRequest::startLogged(saveAndClose(),
                                       QStringLiteral("Error during _saveAndClose: "), this);
    });
    row->addWidget(close);
    return header;
}

QWidget* GarmentSelectionBottomSheet::buildSearchRow() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The search callbacks hold the controller weakly and do nothing once it is gone.
    QPointer<GarmentSelectionController> controller(controller_.get());
    // The field shares searchQuery with the controller; quickAdd later takes the name of the new
    // garment from the same value.
    auto* search = new CustomSearchField(
        controller_->searchQuery, QStringLiteral("Search Garment..."),
        [controller](const QString& text) {
            if (controller)
                controller->filterGarments(text);
        },
        box);
    search->setObjectName(QStringLiteral("garmentSearchField"));
    search->setOnClear([controller] {
        if (controller)
            controller->filterGarments(QString());
    });
    row->addWidget(search, 1);
    // The button is built anew when isSaving changes, which swaps the plus sign for the spinner
    // and back.
    auto* add = new platform::ui::RxRebuilder([this] { return buildQuickAddButton(); }, box);
    add->watch(controller_->isSaving);
    row->addWidget(add);
    return box;
}

QWidget* GarmentSelectionBottomSheet::buildQuickAddButton() {
    const bool saving = controller_->isSaving.get();
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("garmentQuickAdd"));
    button->setAccessibleName(QStringLiteral("Add garment"));
    button->setFixedSize(44, 44);
    button->setStyleSheet(
        QStringLiteral("QToolButton{border:none;border-radius:22px;background:%1;}")
            .arg(saving ? QColor(Shades::slate400).name().toUpper() : kAccent.name()));
    // Disabled during a save, so a second tap cannot create the garment twice; quickAdd tests
    // isSaving as well.
    button->setEnabled(!saving);
    if (saving) {
        auto* spin = new ScrollToLoadSpinner(false, 0, 18, Qt::white, 2.0, button);
        spin->setObjectName(QStringLiteral("garmentQuickAddSpinner"));
        spin->move(13, 13);
    } else {
        button->setCursor(Qt::PointingHandCursor);
        button->setIcon(
            QIcon(platform::ui::materialIconPixmap(QStringLiteral("add"), 24, Qt::white)));
        button->setIconSize(QSize(24, 24));
        connect(button, &QToolButton::clicked, this, [this] {
            ControllerRequest::startLogged(quickAdd(), QStringLiteral("Error saving garment: "),
                                           this);
        });
    }
    return button;
}

// Takes a new snapshot of what is to be shown and rebuilds the list from it. It runs from each
// watch, so several changes in a row rebuild it several times.
void GarmentSelectionBottomSheet::showList() {
    // The spinner stands for the first load only. A reload with garments already there keeps them
    // on show.
    const bool waiting = controller_->isLoading.get() && controller_->garments.isEmpty();
    shown_ = waiting ? QList<GarmentListEntity>() : shownGarments();
    if (waiting || shown_.isEmpty()) {
        // The spinner or the empty text at the top of the list's place.
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        if (waiting) {
            auto* spin = new ScrollToLoadSpinner(false, 24, 28, kAccent);
            spin->setObjectName(QStringLiteral("garmentListSpinner"));
            column->addWidget(spin, 0, Qt::AlignHCenter);
        } else {
            auto* empty = new QLabel(QStringLiteral("No garments found."), box);
            empty->setObjectName(QStringLiteral("garmentListEmpty"));
            empty->setAlignment(Qt::AlignCenter);
            empty->setMinimumHeight(120);
            column->addWidget(empty);
        }
        column->addStretch(1);
        list_->setPlaceholder(box);
    } else {
        // Clearing the placeholder brings the rows back after a spinner or empty text.
        list_->setPlaceholder(nullptr);
        // Every line's ticked look is noted now, so a line built later does not animate a
        // change it showed no part of.
        for (const GarmentListEntity& garment : shown_) {
            // Id and name together tell lines apart, as in "12|Shirt", or "|Shirt" for a garment
            // without an id. buildLine must form the key in the same way.
            const QString key =
                idText(garment.id) + QLatin1Char('|') + garment.name.value_or(QString());
            // A known key keeps its old state, because the difference from the new state is what
            // makes buildLine animate.
            if (!lastTicked_.contains(key))
                lastTicked_.insert(key, isTicked(garment));
        }
    }
    // The new rows are placed at once, not on the next turn of the event loop.
    list_->resetRows();
    list_->layoutNow();
}

QWidget* GarmentSelectionBottomSheet::buildRow(QWidget* parent, int index) {
    // An index beyond the snapshot yields no row instead of reading past its end.
    if (index < 0 || index >= shown_.size())
        return nullptr;
    const GarmentListEntity& garment = shown_.at(index);
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("garmentRow"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Worked out once and handed on, so the line and the panel below it agree.
    const bool ticked = isTicked(garment);
    column->addWidget(buildLine(garment, ticked));
    if (ticked && isExpanded(garment.name.value_or(QString()))) {
        // buildPanel gives nothing when no row matches the garment, and the line then stands
        // alone.
        if (QWidget* panel = buildPanel(garment))
            column->addWidget(panel);
    }
    return row;
}

QWidget* GarmentSelectionBottomSheet::buildLine(const GarmentListEntity& garment, bool ticked) {
    const QString name = garment.name.value_or(QString());
    const QString key = idText(garment.id) + QLatin1Char('|') + name;
    // An unknown key counts as unchanged. After a tick, the first build reads false against true
    // and animates; the insert below then stores true, so the next build is still.
    const bool before = lastTicked_.value(key, ticked);
    lastTicked_.insert(key, ticked);
    auto* line = new TickLine(before, ticked);
    line->setObjectName(QStringLiteral("garmentLine"));
    line->setProperty("garmentName", name);
    line->setProperty("ticked", ticked);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(10);

    const QString url = garment.imageUrl.value_or(QString());
    if (!url.isEmpty())
        row->addWidget(
            new CustomNetworkImage(url, 40, 40, CustomNetworkImage::Fit::Cover, laundryTile()));
    else
        row->addWidget(laundryTile());

    // The garment is captured by value, because a tap changes the rows, showList then replaces
    // shown_, and a reference into it would dangle.
    const auto toggle = [this, name, garment, ticked] { onToggle(name, garment, ticked); };
    auto* nameBlock = new Tappable(toggle, line);
    nameBlock->setObjectName(QStringLiteral("garmentNameBlock"));
    auto* texts = new QVBoxLayout(nameBlock);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    auto* title = new QLabel(name.isEmpty() ? QStringLiteral("Unknown") : name, nameBlock);
    title->setObjectName(QStringLiteral("garmentName"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* price =
        new QLabel(QStringLiteral("₹") + garment.price.value_or(QStringLiteral("0")), nameBlock);
    price->setObjectName(QStringLiteral("garmentPrice"));
    price->setStyleSheet(QStringLiteral("color:%1;").arg(kGreyText.name()));
    texts->addWidget(title);
    texts->addWidget(price);
    row->addWidget(nameBlock, 1);

    // Editing and expanding are offered for ticked garments alone, since the panel edits a job
    // card row.
    if (ticked) {
        auto* edit = iconButton(QStringLiteral("edit"), QStringLiteral("garmentEdit"),
                                QStringLiteral("Edit garment"), 20, kAccent, line);
        connect(edit, &QToolButton::clicked, this, [this, garment] {
            ControllerRequest::startLogged(openEditForm(garment),
                                           QStringLiteral("Error opening garment form: "), this);
        });
        row->addWidget(edit);
        const bool open = isExpanded(name);
        auto* expand = iconButton(
            open ? QStringLiteral("keyboard_arrow_up") : QStringLiteral("keyboard_arrow_down"),
            QStringLiteral("garmentExpand"),
            open ? QStringLiteral("Collapse") : QStringLiteral("Expand"), 22, kGreyText, line);
        connect(expand, &QToolButton::clicked, this, [this, name] { toggleExpanded(name); });
        row->addWidget(expand);
    }
    auto* check =
        iconButton(ticked ? QStringLiteral("check_box") : QStringLiteral("check_box_outline_blank"),
                   QStringLiteral("garmentCheck"),
                   ticked ? QStringLiteral("Remove ") + name : QStringLiteral("Add ") + name, 24,
                   ticked ? kAccent : kGreyText, line);
    // The handler goes by the ticked state captured when the line was built, not by the button's
    // own checked state, which a click flips by itself.
    check->setCheckable(true);
    check->setChecked(ticked);
    connect(check, &QToolButton::clicked, this, toggle);
    row->addWidget(check);
    return line;
}

// Builds the editor for the job card row behind a garment. The fields write straight into the row,
// so there is no separate step to apply them.
QWidget* GarmentSelectionBottomSheet::buildPanel(const GarmentListEntity& garment) {
    const GarmentLine row = rowOf(garment);
    if (!row)
        return nullptr;
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("garmentPanel"));
    panel->setProperty("garmentName", garment.name.value_or(QString()));
    panel->setStyleSheet(themed(QStringLiteral("#garmentPanel{background:@blueTone99;}")));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 8, 12, 12);
    column->setSpacing(8);

    // Quantity with minus and plus.
    auto* quantityRow = new QHBoxLayout;
    quantityRow->setSpacing(6);
    auto* minus = iconButton(QStringLiteral("remove"), QStringLiteral("garmentQuantityMinus"),
                             QStringLiteral("Less"), 20, kAccent, panel);
    auto* quantity = new BorderTextField(panel);
    quantity->setObjectName(QStringLiteral("garmentQuantityField"));
    quantity->setLabel(QStringLiteral("Quantity"));
    quantity->setHint(QStringLiteral("Qty"));
    quantity->setCompact(true);
    bindText(quantity, row, row->quantityController, {});
    auto* plus = iconButton(QStringLiteral("add"), QStringLiteral("garmentQuantityPlus"),
                            QStringLiteral("More"), 20, kAccent, panel);
    // The handlers below use a plain pointer. It stays valid as long as the panel, because the
    // RowBinding of each field shares ownership of the row and the connections end with the panel.
    LaundryGarmentItem* item = row.get();
    connect(minus, &QToolButton::clicked, panel, [item] {
        // Unreadable text counts as 1, and minus never goes below 1: "3" becomes "2", while "1"
        // and "" stay as they are.
        const qint64 n = wholeOr(item->quantityController.get(), 1);
        if (n > 1)
            item->quantityController.set(QString::number(n - 1));
    });
    connect(plus, &QToolButton::clicked, panel, [item] {
        const qint64 n = wholeOr(item->quantityController.get(), 1);
        // The same reading of the text: "3" becomes "4", and empty text becomes "2".
        item->quantityController.set(QString::number(n + 1));
    });
    quantityRow->addWidget(minus);
    quantityRow->addWidget(quantity, 1);
    quantityRow->addWidget(plus);

    // Price, marked while the price check failed for the row.
    auto* price = new BorderTextField(panel);
    price->setObjectName(QStringLiteral("garmentPriceField"));
    price->setLabel(QStringLiteral("Price"));
    price->setHint(QStringLiteral("Price"));
    price->setCompact(true);
    price->setInputFormatters({std::make_shared<DecimalAmountInputFormatter>()});
    // Sets the mark for a check that failed before this panel was built; the watch below handles
    // later changes.
    price->setHasError(row->hasPriceError.get());
    bindText(price, row, row->priceController,
             [this, item, garment](const QString& text) { onPriceEdited(*item, garment, text); });
    // A second binding on the same field carries the error watch, as bindText keeps its own
    // binding to itself.
    auto* errorWatch = new RowBinding(row, price);
    errorWatch->subscriptions.push_back(
        row->hasPriceError.listen([price](bool error) { price->setHasError(error); }));

    auto* numbers = new QHBoxLayout;
    numbers->setSpacing(12);
    numbers->addLayout(quantityRow, 1);
    numbers->addWidget(price, 1);
    column->addLayout(numbers);

    // Fabric type over the shared list.
    const QList<CommonDropdownEntity> fabrics = customListController_->fabricTypeList.get();
    auto* fabric = new BorderTextField(panel);
    fabric->setObjectName(QStringLiteral("garmentFabricField"));
    fabric->setLabel(QStringLiteral("Fabric Type"));
    fabric->setHint(QStringLiteral("Select fabric type"));
    fabric->setCompact(true);
    // The value of an item is its position in fabrics, so selection and change handler both work
    // with indexes and entries without an id can be chosen too.
    QList<DropdownItem> items;
    int chosen = -1;
    const QString rowFabricId = row->fabricTypeId.get();
    const QString rowFabric = row->fabricTypeName.get().trimmed().toLower();
    for (int i = 0; i < fabrics.size(); ++i) {
        const CommonDropdownEntity& entry = fabrics.at(i);
        items.append({i, entry.name.value_or(QString()), {}});
        // The id decides first, and the first entry that has it wins.
        if (chosen < 0 && !rowFabricId.isEmpty() && idText(entry.id) == rowFabricId)
            chosen = i;
    }
    // Without a match by id the name is compared, trimmed and without regard to case: a row with
    // "Cotton " selects the entry "cotton".
    if (chosen < 0 && !rowFabric.isEmpty()) {
        for (int i = 0; i < fabrics.size(); ++i) {
            if (fabrics.at(i).name.value_or(QString()).trimmed().toLower() == rowFabric) {
                chosen = i;
                break;
            }
        }
    }
    fabric->setDropdownItems(items);
    if (chosen >= 0)
        fabric->setSelectedValue(chosen);
    // The handler has its own copy of fabrics, so an index still means the entry shown in this
    // dropdown after the shared list is loaded again.
    fabric->setOnDropdownChanged([this, item, garment, fabrics](const QVariant& value) {
        const int index = value.toInt();
        if (index >= 0 && index < fabrics.size())
            onFabricChosen(*item, garment, fabrics.at(index));
    });
    // This binding watches nothing. It keeps the row alive for the plain pointer held by the
    // change handler, as this field does not go through bindText.
    auto* fabricKeep = new RowBinding(row, fabric);
    Q_UNUSED(fabricKeep);
    column->addWidget(fabric);
    return panel;
}

QWidget* GarmentSelectionBottomSheet::buildSaveArea() {
    auto* area = new platform::ui::RxRebuilder([this]() -> QWidget* {
        // While saving, a spinner in a box of fixed height takes the button's place, so Save
        // cannot be pressed again.
        if (controller_->isSaving.get()) {
            auto* box = new QWidget;
            box->setObjectName(QStringLiteral("garmentSaveSpinnerBox"));
            box->setFixedHeight(48);
            auto* row = new QHBoxLayout(box);
            auto* spin = new ScrollToLoadSpinner(false, 0, 24, kAccent);
            spin->setObjectName(QStringLiteral("garmentSaveSpinner"));
            row->addWidget(spin, 0, Qt::AlignCenter);
            return box;
        }
        auto* save = new NormalButton(QStringLiteral("Save"), [this] {
            ControllerRequest::startLogged(saveAndClose(),
                                           QStringLiteral("Error during _saveAndClose: "), this);
        });
        save->setObjectName(QStringLiteral("garmentSaveButton"));
        return save;
    });
    area->watch(controller_->isSaving);
    // The shake key stays the same widget across the spinner and the button.
    shake_ = new ShakeWidget(area, this);
    shake_->setObjectName(QStringLiteral("garmentSaveShake"));
    return shake_;
}

// ---- Rows and ticks ----

bool GarmentSelectionBottomSheet::isItemMatched(const LaundryGarmentItem& row,
                                                const GarmentListEntity& garment) {
    // A row belongs to a garment if the ids are equal or, failing that, the names are, trimmed and
    // without regard to case. Empty ids and empty names match nothing, so two unnamed entries are
    // not taken for one another.
    const QString id = idText(garment.id);
    if (!id.isEmpty() && id == row.garmentId.get())
        return true;
    const QString name = garment.name.value_or(QString()).trimmed().toLower();
    return !name.isEmpty() && name == row.garmentName.get().trimmed().toLower();
}

bool GarmentSelectionBottomSheet::isTicked(const GarmentListEntity& garment) const {
    // Without a job card there are no rows, so nothing is ticked.
    if (!hasJobCard())
        return false;
    const auto& lines = rows().get();
    return std::any_of(lines.cbegin(), lines.cend(), [&garment](const GarmentLine& row) {
        return row && isItemMatched(*row, garment);
    });
}

QList<GarmentListEntity> GarmentSelectionBottomSheet::shownGarments() const {
    // Ticked garments move to the top, and both groups keep the filtered order: A, B, C with C
    // ticked is shown as C, A, B.
    QList<GarmentListEntity> ticked;
    QList<GarmentListEntity> others;
    for (const GarmentListEntity& garment : controller_->filteredGarments.get())
        (isTicked(garment) ? ticked : others).append(garment);
    return ticked + others;
}

// Adds or removes the garment's row. `ticked` is the state before the tap, so true removes and
// false adds; a caller passing false must first know that the garment is not ticked, or a second
// row appears.
void GarmentSelectionBottomSheet::onToggle(const QString& name, const GarmentListEntity& garment,
                                           bool ticked) {
    if (!hasJobCard())
        return;
    if (ticked) {
        // Forgets a collapsed panel as well, so nothing of the old state remains for a later tick.
        expanded_.remove(name);
        rows().removeWhere(
            [&garment](const GarmentLine& row) { return row && isItemMatched(*row, garment); });
    } else {
        // A garment without an id gets the current time in milliseconds as its row id.
        const QString rowId = garment.id
                                  ? QString::number(*garment.id)
                                  : QString::number(platform::async::Clock::instance().nowMs());
        // A missing or unreadable quantity starts at 1, and a missing or unreadable price at 0.
        const qint64 quantity = wholeOr(garment.quantity.value_or(QStringLiteral("1")), 1);
        const double rate = numberOr(garment.price.value_or(QStringLiteral("0")), 0.0);
        // The row stays in the job card after the sheet has closed, so its callback holds the
        // owner and the function themselves and not the sheet.
        const QPointer<QObject> owner = jobCard_.owner;
        const std::function<void()> recalculateTotals = jobCard_.recalculateTotals;
        auto row = std::make_shared<LaundryGarmentItem>(
            rowId, garment.fabricTypeName.value_or(QString()), idText(garment.fabricTypeId), name,
            quantity, rate, [owner, recalculateTotals] {
                if (owner && recalculateTotals)
                    recalculateTotals();
            });
        // The price text shows the rate as a decimal number (50 as "50.0").
        row->priceController.set(rate > 0 ? decimalText(rate) : QString());
        row->garmentId.set(idText(garment.id));
        row->isSelected.set(true);
        // Added once its values are set, because the watch on the rows rebuilds the list and the
        // new panel reads them.
        rows().add(row);
        expanded_.insert(name, true);
    }
    // Runs after both branches, so the bill follows a removal as well as an addition.
    recalculate();
}

void GarmentSelectionBottomSheet::toggleExpanded(const QString& name) {
    // A name without an entry counts as expanded, the same default as in isExpanded, so the first
    // toggle stores false and collapses the panel.
    expanded_.insert(name, !expanded_.value(name, true));
}

bool GarmentSelectionBottomSheet::isExpanded(const QString& name) const {
    return expanded_.value(name, true);
}

// Finds the first row that matches the garment and fills its gaps from the catalogue on the way.
// The caller shares ownership of the row; an empty pointer means there is none.
GarmentSelectionBottomSheet::GarmentLine
GarmentSelectionBottomSheet::rowOf(const GarmentListEntity& garment) {
    if (!hasJobCard())
        return {};
    for (const GarmentLine& row : rows().get()) {
        if (!row || !isItemMatched(*row, garment))
            continue;
        // A row matched by name alone takes over the garment's id, so later matches and the saved
        // row can rely on it.
        if (row->garmentId.get().isEmpty() && garment.id)
            row->garmentId.set(QString::number(*garment.id));
        const QString fabricName = garment.fabricTypeName.value_or(QString());
        // A fabric type already in the row is kept; an empty one takes name, field text and id
        // from the catalogue together.
        if (row->fabricTypeName.get().isEmpty() && !fabricName.isEmpty()) {
            row->fabricTypeName.set(fabricName);
            row->fabricTypeController.set(fabricName);
            if (garment.fabricTypeId)
                row->fabricTypeId.set(QString::number(*garment.fabricTypeId));
        }
        return row;
    }
    return {};
}

// Gives the pending edits of one garment, creating an empty set on first use. The reference points
// into pendingEdits_, so it must be used before another garment is appended.
QMap<QString, QString>& GarmentSelectionBottomSheet::editsOf(const QString& garmentId) {
    for (auto& entry : pendingEdits_) {
        if (entry.first == garmentId)
            return entry.second;
    }
    pendingEdits_.append({garmentId, {}});
    return pendingEdits_.last().second;
}

// Withdraws one edit. The garment's entry may stay behind empty, and saveAndClose passes over such
// entries.
void GarmentSelectionBottomSheet::dropEdit(const QString& garmentId, const QString& key) {
    for (auto& entry : pendingEdits_) {
        if (entry.first == garmentId)
            entry.second.remove(key);
    }
}

void GarmentSelectionBottomSheet::onPriceEdited(LaundryGarmentItem& row,
                                                const GarmentListEntity& garment,
                                                const QString& text) {
    // Typing clears the error mark at once; the price is judged again by the next validatePrices.
    row.hasPriceError.set(false);
    // Without an id there is no catalogue entry to write to, so the edit stays in the row alone.
    if (!garment.id)
        return;
    const QString id = QString::number(*garment.id);
    const QString trimmed = text.trimmed();
    // Going back to the catalogue price withdraws the edit: with "50" in the catalogue, typing
    // "55" notes it and restoring "50" drops it. The texts are compared, not the numbers.
    if (trimmed == garment.price.value_or(QString()))
        dropEdit(id, QStringLiteral("price"));
    else
        editsOf(id).insert(QStringLiteral("price"), trimmed);
}

void GarmentSelectionBottomSheet::onFabricChosen(LaundryGarmentItem& row,
                                                 const GarmentListEntity& garment,
                                                 const CommonDropdownEntity& fabric) {
    const QString name = fabric.name.value_or(QString());
    // Name, field text and id change together, so the row never pairs the name of one fabric with
    // the id of another.
    row.fabricTypeName.set(name);
    row.fabricTypeController.set(name);
    row.fabricTypeId.set(idText(fabric.id));
    // The write-back needs both ids; without them the choice affects the job card row only.
    if (garment.id && fabric.id)
        editsOf(QString::number(*garment.id))
            .insert(QStringLiteral("fabric_type_id"), QString::number(*fabric.id));
}

// ---- Price check and closing ----

bool GarmentSelectionBottomSheet::validatePrices() {
    // Without a job card there is no price to check, so closing is not held up.
    if (!hasJobCard())
        return true;
    bool passed = true;
    // The loop walks its own copy of the list, as the changes it makes run listeners that rebuild
    // the sheet.
    const QList<GarmentLine> lines = rows().get();
    for (const GarmentLine& row : lines) {
        if (!row)
            continue;
        // Empty or unreadable text counts as 0 and fails, like a price of 0 or less.
        const double price = numberOr(row->priceController.get(), 0.0);
        if (price > 0) {
            row->hasPriceError.set(false);
        } else {
            row->hasPriceError.set(true);
            // Opens the panel of a failing row, so that its marked field can be seen. The loop
            // goes on, so every failing row is marked in one pass.
            expanded_.insert(row->garmentName.get(), true);
            passed = false;
        }
    }
    // The check can run without a Save area, hence the test of shake_.
    if (!passed && shake_)
        shake_->shake();
    return passed;
}

// Checks the prices, writes pending edits back, starts the auto-save of the rows and closes the
// sheet. With an invalid price it ends before anything is sent.
QCoro::Task<> GarmentSelectionBottomSheet::saveAndClose() {
    // One run at a time: a second close, back or Save while the first runs would send every
    // write-back twice.
    if (closing_)
        co_return;
    if (!validatePrices())
        co_return;
    // Set after the price check, so a refused attempt does not block the next one.
    closing_ = true;
    QPointer<GarmentSelectionBottomSheet> self(this);
    // Controller and job card are copied because the sheet can go during a wait; from the first
    // co_await on, its members are reached through self alone.
    const std::shared_ptr<GarmentSelectionController> controller = controller_;
    const GarmentJobCard jobCard = jobCard_;
    controller->isSaving.set(true);
    try {
        // A copy is walked, since the sheet's own list could change or vanish while a write is
        // awaited.
        const PendingEdits edits = pendingEdits_;
        for (const auto& [garmentId, values] : edits) {
            // Such an entry remains when an edit was withdrawn by dropEdit.
            if (values.isEmpty())
                continue;
            // The update carries name and price in any case, so the values that were not edited
            // are looked up in the catalogue.
            std::optional<GarmentListEntity> found;
            for (const GarmentListEntity& garment : controller->garments.get()) {
                if (idText(garment.id) == garmentId) {
                    found = garment;
                    break;
                }
            }
            std::optional<QString> fabricTypeId;
            if (values.contains(QStringLiteral("fabric_type_id")))
                fabricTypeId = values.value(QStringLiteral("fabric_type_id"));
            // With only the fabric type changed on a garment priced "50", "50" is sent again; "0"
            // stands in if the garment or its price is not found.
            QString price = values.value(QStringLiteral("price"));
            if (!values.contains(QStringLiteral("price")))
                price = found && found->price ? *found->price : QStringLiteral("0");
            const QString name = found ? found->name.value_or(QString()) : QString();
            // Writes go out one after the other. updateGarmentField merely logs a refusal, so one
            // refused garment does not stop the rest or the closing.
            auto writing = controller->updateGarmentField(fabricTypeId, garmentId, name, price);
            co_await std::move(writing);
        }
        if (self)
            self->pendingEdits_.clear();
        // The auto-saves are started but not awaited, and are bound to the job card's owner
        // instead of the sheet, so closing the sheet does not wait for them.
        if (jobCard.owner && jobCard.rows != nullptr && jobCard.autoSave) {
            for (const GarmentLine& row : jobCard.rows->get())
                ControllerRequest::startLogged(jobCard.autoSave(row),
                                               QStringLiteral("Error auto-saving garment: "),
                                               jobCard.owner.data());
        }
        if (self && self->isVisible()) {
            // Must come before the close: from here on allowDismiss answers yes instead of
            // starting another save.
            self->canPop_ = true;
            platform::ui::OverlayHost::closeEnclosing(self.data());
        }
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error during _saveAndClose: "));
    }
    // Reached after success and after an exception alike, so the Save button returns and a sheet
    // that stayed open can be saved again.
    controller->isSaving.set(false);
    if (self)
        self->closing_ = false;
}

// ---- Quick add and the garment form ----

QCoro::Task<> GarmentSelectionBottomSheet::quickAdd() {
    // The search text doubles as the name of the new garment, so a search without a hit can be
    // turned into a garment directly.
    const QString text = controller_->searchQuery.get().trimmed();
    if (text.isEmpty() || controller_->isSaving.get())
        co_return;
    QPointer<GarmentSelectionBottomSheet> self(this);
    const std::shared_ptr<GarmentSelectionController> controller = controller_;
    const QString lowered = text.toLower();
    // A garment of that name is already in the catalogue: tick it rather than create a twin.
    for (const GarmentListEntity& garment : controller->garments.get()) {
        if (garment.name && garment.name->trimmed().toLower() == lowered) {
            // A garment already ticked is left alone, as toggling it with false would add a second
            // row.
            if (!isTicked(garment))
                onToggle(garment.name.value_or(text), garment, false);
            // Clearing the search shows the whole catalogue again, with the ticked garment in the
            // upper group.
            controller->filterGarments(QString());
            co_return;
        }
    }
    // saveGarment takes the name from here, not as an argument.
    controller->nameController.set(text);
    auto saving = controller->saveGarment();
    const bool saved = co_await std::move(saving);
    // On failure the search text stays, so the same name can be tried again.
    if (!self || !saved)
        co_return;
    // saveGarment has reloaded the catalogue before reporting success, so the new garment is
    // looked up there by name and ticked with its server id.
    for (const GarmentListEntity& garment : controller->garments.get()) {
        if (garment.name.value_or(QString()).toLower() == lowered) {
            const QString name = garment.name.value_or(QString());
            self->onToggle(name.isEmpty() ? text : name, garment, false);
            break;
        }
    }
    controller->filterGarments(QString());
}

// Opens the garment form on one garment and reloads the catalogue afterwards. The garment is taken
// by value, so it does not depend on the line whose button was pressed.
QCoro::Task<> GarmentSelectionBottomSheet::openEditForm(GarmentListEntity garment) {
    auto& registry = platform::state::Registry::instance();
    const auto form = registry.put<GarmentFormController>(
        [] { return std::make_shared<GarmentFormController>(); });
    // Filled before the route is opened, so the form starts with this garment's values.
    form->populateFormForEdit(garment);
    QPointer<GarmentSelectionBottomSheet> self(this);
    const std::shared_ptr<GarmentSelectionController> controller = controller_;
    auto opening = AppNavigation::toNamed(QString::fromLatin1(kGarmentFormRoute));
    co_await std::move(opening);
    // One form controller per opening: the next garment must not inherit this one's choices.
    if (registry.tryFind<GarmentFormController>() == form)
        registry.remove<GarmentFormController>({}, true);
    // The local pointer keeps the controller in memory even after the registry has closed it, so
    // being closed is tested separately.
    if (!self || controller->isClosed())
        co_return;
    // Brings changes made in the form into the list; the reload applies the current search again.
    auto reloading = controller->fetchGarments();
    co_await std::move(reloading);
}

// ---- Opening ----

QCoro::Task<> showGarmentSelectionBottomSheet(QWidget* context, GarmentJobCard jobCard) {
    // The controller of the sheet an earlier call still shows. A second tap on the opener
    // while that sheet is open must leave it alone: removing the registration here would
    // close the controller under the open sheet.
    static std::weak_ptr<GarmentSelectionController> shown;
    auto& registry = platform::state::Registry::instance();
    // Both tests are needed: the controller must still exist and must still be the registered one.
    // One that is merely kept alive by a running coroutine does not block a new sheet.
    if (const auto open = shown.lock();
        open && registry.tryFind<GarmentSelectionController>() == open)
        co_return;
    // Clears a leftover registration, so this sheet starts with a new controller whose init hook
    // loads the catalogue.
    registry.remove<GarmentSelectionController>({}, true);
    const auto controller = registry.put<GarmentSelectionController>(
        [] { return std::make_shared<GarmentSelectionController>(); });
    // Held weakly, so this static does not keep the controller alive after its sheet.
    shown = controller;
    QPointer<QWidget> anchor(context);
    SheetStyle style;
    style.isScrollControlled = true;
    style.topCornerRadius = 20;
    auto builder = [controller, jobCard, anchor]() -> QWidget* {
        auto* sheet = new GarmentSelectionBottomSheet(controller, jobCard);
        const QWidget* window = anchor ? anchor->window() : nullptr;
        // The sheet takes 90 percent of the window's height: 720 pixels in a window of 800. If the
        // anchor is gone, no height is fixed.
        if (window != nullptr)
            sheet->setFixedHeight(qRound(window->height() * kSheetHeightShare));
        return sheet;
    };
    try {
        auto showing = AppDialogHelper::showModalBottomSheet(context, builder, style);
        co_await std::move(showing);
    } catch (...) {
        // A failure to show the sheet is logged and not passed on, so the cleanup below still
        // runs.
        ControllerRequest::logCaught(QStringLiteral("Error opening garment sheet: "));
    }
    // Removes the registration only if it is still this call's controller, so one that another
    // caller has registered since then is left in place.
    if (registry.tryFind<GarmentSelectionController>() == controller)
        registry.remove<GarmentSelectionController>({}, true);
}

} // namespace corvane
