/*
 * Builds the editor card of one picked service or spare part, with rows for price, commission,
 * quantity, tax code, GST rate and the GST switch. A body first asks the selection controller for
 * the item's text controllers and then lays fields over them, so the typed values live in shared
 * objects and not in the widgets. Typing, stepping and losing focus pass values on to the
 * controller; its observables, refreshUI among them, come back to redraw error marks, labels and
 * lists. An item's price text has to be fetched before its commission field is built, since the
 * two are checked together.
 */
#include "corvane/widget/bottomsheets/services/generic/selected_item_editors.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/bottomsheets/services/generic/generic_service_selection_screen.h"
#include "corvane/widget/bottomsheets/services/generic/ui/selection_item_texts.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/number/amount.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using TextField = std::shared_ptr<TextEditingController>;

// A widget whose subscriptions end with it.
template <typename Observable, typename Callback>
void follow(QWidget* widget, Observable& observable, Callback callback) {
    // The holder is a child of the widget, so Qt destroys it together with the widget. Its
    // destroyed signal then replaces the subscription with an empty one. Without this the
    // observable would go on calling back into a deleted widget.
    auto* holder = new QObject(widget);
    // The callback gets no value and has to read the current state itself. That lets one refresh
    // lambda serve a Qt signal as well as observables of different types.
    auto subscription = std::make_shared<platform::state::Subscription>(
        observable.listen([callback](const auto&) { callback(); }));
    QObject::connect(holder, &QObject::destroyed,
                     [subscription]() mutable { *subscription = platform::state::Subscription(); });
}

// Reads the quantity text for the error check: "1,250" gives 1250 and " 2.5 " gives 2.5. Blank or
// unreadable text gives 0, which the check in buildQtyField counts as faulty, so failure needs no
// result of its own.
double quantityOfText(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().remove(QLatin1Char(',')).toDouble(&ok);
    return ok ? value : 0.0;
}

QToolButton* stepButton(const QString& icon, const QString& name, const QString& accessible) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // With a focus policy that accepts clicks, pressing a step button would take the focus from
    // the quantity editor and run its focus-lost handler in the middle of stepping.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(platform::ui::materialIconFont(18));
    // The text makes sense only in the icon font set above, so the two belong together. The
    // accessible name carries the readable word for the button.
    button->setText(platform::ui::materialGlyphName(icon));
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; color: %1; padding: 0 2px; }")
                              .arg(ThemeColors::accent().name()));
    return button;
}

// Joins code and type: "9987" with type "SAC" gives "9987 [SAC]", and without a type the code
// stands alone. The same line serves as the title of a suggestion row and as the field's display
// string, so the two agree.
QString suggestionLine(const HsnCodeData& code) {
    QString line = code.hsnCode.value_or(QString());
    const QString type = code.type.value_or(QString());
    if (!type.isEmpty())
        line += QStringLiteral(" [") + type + QLatin1Char(']');
    return line;
}

QWidget* suggestionRow(const HsnCodeData& code) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("hsnSuggestionRow"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(12, 6, 12, 6);
    column->setSpacing(2);
    auto* title = new QLabel(suggestionLine(code), row);
    title->setObjectName(QStringLiteral("hsnSuggestionCode"));
    title->setStyleSheet(
        themed(QStringLiteral("font-weight: 700; font-size: 13px; color: @neutralTone10;")));
    column->addWidget(title);
    // A missing description and an empty one are treated alike: the row then has just its title
    // and no blank second label.
    const QString description = code.description.value_or(QString());
    if (!description.isEmpty()) {
        auto* text = new QLabel(row);
        text->setObjectName(QStringLiteral("hsnSuggestionDescription"));
        text->setWordWrap(true);
        text->setStyleSheet(themed(QStringLiteral("font-size: 12px; color: @grey700;")));
        // Two lines at most.
        const QFontMetrics metrics(text->font());
        text->setMaximumHeight(metrics.lineSpacing() * 2 + 2);
        text->setText(description);
        column->addWidget(text);
    }
    return row;
}

} // namespace

// The controller and the lists must not be null, because the builders use them unchecked. The
// screen may be null: the fields then still work, but without focus handling or page refreshes,
// and showCommission answers false.
SelectedItemEditors::SelectedItemEditors(
    GenericServiceSelectionScreen* screen,
    std::shared_ptr<GenericServiceSelectionController> controller,
    std::shared_ptr<CustomListController> lists)
    : screen_(screen)
    , controller_(std::move(controller))
    , lists_(std::move(lists)) {}

// A service and a part may have the same id, while the page keeps one focus table for both. For id
// 7 the keys are "price_7" and "vehicle_product_price_7"; with equal keys the second field would
// lose its callback, as the page keeps the first one registered.
QString SelectedItemEditors::priceKey(qint64 id, bool isService) {
    return (isService ? QStringLiteral("price_") : QStringLiteral("vehicle_product_price_")) +
           QString::number(id);
}

// Uses a prefix different from that of priceKey, so the price and commission editors of one item
// can both be registered with the page.
QString SelectedItemEditors::commissionKey(qint64 id, bool isService) {
    return (isService ? QStringLiteral("commission_")
                      : QStringLiteral("vehicle_product_commission_")) +
           QString::number(id);
}

// Takes no isService flag because the quantity editor appears in the part body alone.
QString SelectedItemEditors::quantityKey(qint64 id) {
    return QStringLiteral("vehicle_product_quantity_") + QString::number(id);
}

// Either reason is enough: the page runs the commission flow, or it was opened with commission
// fields asked for. Without a page neither can be read, so the answer is no.
bool SelectedItemEditors::showCommission() const {
    if (!screen_)
        return false;
    return screen_->selectionFlow() == SelectionFlow::commission || screen_->showCommissionFields();
}

// Read while a body is being built. The price label, the hint and the starting price passed to the
// controller are taken from it at that moment, so a later change of entryType does not relabel an
// existing field.
bool SelectedItemEditors::isPurchaseEntry() const {
    return SelectionItemTexts::isPurchaseEntry(controller_->entryType.get());
}

// ---- Bodies --------------------------------------------------------------------------------

QWidget* SelectedItemEditors::buildServiceSelectedBody(qint64 id,
                                                       const ServiceListVehicleService& service,
                                                       bool withGst) const {
    GenericServiceSelectionController& c = *controller_;
    // The per-item fields, in this order: commission, price, code, GST %.
    const TextField commission =
        c.getCommissionController(id, c.getInitialCommissionForService(service));
    // This has to come before buildCommissionField, which does not get the price as an argument
    // but looks it up by id in the controller's map.
    const TextField price =
        c.getPriceController(id, SelectionItemTexts::startingPriceText(service, isPurchaseEntry()));
    const TextField code =
        c.getServiceHsnController(id, service.hsnCode.value_or(QString()), service.description);
    const TextField rate = c.getServiceGstTaxController(id, service.gstTax.value_or(QString()));
    const QPointer<QWidget> context(screen_.data());
    const std::weak_ptr<GenericServiceSelectionController> weak = controller_;
    // The handler copies the service, so a click opens the details as they were when the body was
    // built. The QPointer turns null when the page is deleted and the controller is held weakly,
    // so the button prolongs the life of neither.
    QWidget* edit = FormUIHelper::buildRedesignEditButton(
        [weak, context, service] {
            if (auto self = weak.lock())
                platform::async::fireAndForget(self->openEditService(context.data(), service));
        },
        QStringLiteral("Edit Service details"));
    edit->setObjectName(QStringLiteral("editItemButton"));

    const bool commissionShown = showCommission();
    // Two flags choose the layout. Without GST the card holds just the money fields and the edit
    // button. With GST the code, its description, the rate and the switch join in. If commission
    // is shown too, it takes the place beside the price, and the code moves down to share a row
    // with the rate.
    QList<QWidget*> rows;
    if (!withGst) {
        if (commissionShown)
            rows << FormUIHelper::buildRedesignRow(
                {buildCommissionField(commission, id, true), buildPriceField(id, true, price)});
        else
            rows << FormUIHelper::buildRedesignRow({buildPriceField(id, true, price)});
        rows << edit;
    } else if (!commissionShown) {
        rows << FormUIHelper::buildRedesignRow(
            {buildHsnField(code, QStringLiteral("SAC Code"), id, true),
             buildPriceField(id, true, price)});
        rows << buildHsnDescriptionWidget(id, true);
        rows << FormUIHelper::buildRedesignRow({buildGstField(rate, id, true)});
        rows << switchRow(edit, id, true);
    } else {
        rows << FormUIHelper::buildRedesignRow(
            {buildCommissionField(commission, id, true), buildPriceField(id, true, price)});
        rows << buildHsnDescriptionWidget(id, true);
        rows << FormUIHelper::buildRedesignRow(
            {buildHsnField(code, QStringLiteral("SAC Code"), id, true),
             buildGstField(rate, id, true)});
        rows << switchRow(edit, id, true);
    }
    QWidget* body = buildRedesignCard(rows);
    body->setObjectName(QStringLiteral("serviceSelectedBody"));
    return body;
}

// Works like the service body but on the controller's separate calls for parts, and adds a
// quantity editor that fetches its own state. When commission is shown, the quantity gives up its
// place beside the price: without GST it gets a row of its own, with GST it shares one with the
// HSN code.
QWidget* SelectedItemEditors::buildPartSelectedBody(qint64 id,
                                                    const VehicleProductListVehicleProducts& part,
                                                    bool withGst) const {
    GenericServiceSelectionController& c = *controller_;
    const TextField commission =
        c.getVehicleProductCommissionController(id, c.getInitialCommissionForPart(part));
    const TextField price = c.getvehicleproductsPriceController(
        id, SelectionItemTexts::startingPriceText(part, isPurchaseEntry()));
    const TextField code = c.getProductHsnController(id, part.hsnCode.value_or(QString()));
    const TextField rate = c.getProductGstTaxController(id, part.gstTax.value_or(QString()));
    const QPointer<QWidget> context(screen_.data());
    const std::weak_ptr<GenericServiceSelectionController> weak = controller_;
    QWidget* edit = FormUIHelper::buildRedesignEditButton(
        [weak, context, part] {
            if (auto self = weak.lock())
                platform::async::fireAndForget(self->openEditProduct(context.data(), part));
        },
        QStringLiteral("Edit Spare Part details"));
    edit->setObjectName(QStringLiteral("editItemButton"));

    const bool commissionShown = showCommission();
    QList<QWidget*> rows;
    if (!withGst) {
        if (commissionShown) {
            rows << FormUIHelper::buildRedesignRow(
                {buildCommissionField(commission, id, false), buildPriceField(id, false, price)});
            rows << FormUIHelper::buildRedesignRow({buildQtyField(id)});
        } else {
            rows << FormUIHelper::buildRedesignRow(
                {buildQtyField(id), buildPriceField(id, false, price)});
        }
        rows << edit;
    } else if (!commissionShown) {
        rows << FormUIHelper::buildRedesignRow(
            {buildQtyField(id), buildPriceField(id, false, price)});
        rows << buildHsnDescriptionWidget(id, false);
        rows << FormUIHelper::buildRedesignRow(
            {buildHsnField(code, QStringLiteral("HSN Code"), id, false),
             buildGstField(rate, id, false)});
        rows << switchRow(edit, id, false);
    } else {
        rows << FormUIHelper::buildRedesignRow(
            {buildCommissionField(commission, id, false), buildPriceField(id, false, price)});
        rows << buildHsnDescriptionWidget(id, false);
        rows << FormUIHelper::buildRedesignRow(
            {buildQtyField(id), buildHsnField(code, QStringLiteral("HSN Code"), id, false)});
        rows << FormUIHelper::buildRedesignRow({buildGstField(rate, id, false)});
        rows << switchRow(edit, id, false);
    }
    QWidget* body = buildRedesignCard(rows);
    body->setObjectName(QStringLiteral("partSelectedBody"));
    return body;
}

// Puts the edit button and the GST switch on one line. The layout makes both children of the row,
// so the caller must add the row to the card and not the button as well. The stretch of 1 gives
// the button all the width the switch leaves.
QWidget* SelectedItemEditors::switchRow(QWidget* editButton, qint64 id, bool isService) const {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("gstSwitchRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 8, 0);
    line->setSpacing(8);
    line->addWidget(editButton, 1);
    line->addWidget(buildGstOnSwitch(id, isService), 0, Qt::AlignVCenter);
    return row;
}

// Takes over the given rows and stacks them with a hairline between neighbours. A null entry is
// skipped before the divider is considered, so row, null, row gives one divider, and a null at the
// start gives none.
QWidget* SelectedItemEditors::buildRedesignCard(const QList<QWidget*>& children) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("redesignCard"));
    card->setStyleSheet(
        AppTheme::cardSheet(QStringLiteral("QFrame#redesignCard"),
                            CardLook().withOutline(QColor::fromRgba(Shades::hairline))));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    bool first = true;
    for (QWidget* child : children) {
        if (!child)
            continue;
        if (!first) {
            auto* hair = new QFrame(card);
            hair->setObjectName(QStringLiteral("redesignCardDivider"));
            hair->setFixedHeight(1);
            hair->setStyleSheet(QStringLiteral("background: %1; border: none;")
                                    .arg(FormUIHelper::hairLineColor().name(QColor::HexArgb)));
            column->addWidget(hair);
        }
        first = false;
        child->setParent(card);
        column->addWidget(child);
    }
    return card;
}

// ---- Single editors ------------------------------------------------------------------------

QWidget* SelectedItemEditors::buildPriceField(qint64 id, bool isService,
                                              const TextField& price) const {
    auto* field = new BorderTextField;
    field->setObjectName(isService ? QStringLiteral("servicePriceField")
                                   : QStringLiteral("partPriceField"));
    const bool purchase = isPurchaseEntry();
    field->setLabel(purchase ? QStringLiteral("Purchase Price") : QStringLiteral("Sale Price"));
    field->setHint(purchase ? QStringLiteral("Purchase Price")
                            : QStringLiteral("Enter Selling Price"));
    // The field gets a bare pointer. The lambdas stored with the field hold the shared one, which
    // keeps the text alive for as long as the field may use it.
    field->setController(price.get());
    field->editor()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    const auto refresh = [field, price] {
        field->setHasError(!GenericServiceSelectionController::hasValidPrice(price->text()));
    };
    refresh();
    // The field is the context of the connection, so the connection ends with the field even if
    // the price text lives on. The refreshUI subscription repeats the check when the controller
    // announces a change that did not touch this text.
    QObject::connect(price.get(), &TextEditingController::textChanged, field, refresh);
    follow(field, controller_->refreshUI, refresh);
    // A lone "0" never stays.
    field->setOnChanged([price](const QString& text) {
        // The whole trimmed text is compared, so "0" and blanks are emptied while "10" stays.
        // Emptying the shared text also runs the error check again through textChanged.
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed == QLatin1String("0"))
            price->clear();
    });
    if (screen_) {
        screen_->listenToController(price);
        const std::weak_ptr<GenericServiceSelectionController> weak = controller_;
        // The page keeps the first callback registered for a key, so a field built again for the
        // same item goes on using it. The callback must therefore carry nothing of this particular
        // field; the id and a weak controller are enough.
        screen_->manageFocus(priceKey(id, isService), field->editor(), [weak, id, isService] {
            auto self = weak.lock();
            if (!self)
                return;
            if (isService)
                self->handlePriceFocusLost(id);
            else
                self->handlevehicleproductsPriceFocusLost(id);
        });
    }
    return field;
}

QWidget* SelectedItemEditors::buildCommissionField(const TextField& commission, qint64 id,
                                                   bool isService) const {
    auto* field = new BorderTextField;
    field->setObjectName(isService ? QStringLiteral("serviceCommissionField")
                                   : QStringLiteral("partCommissionField"));
    field->setLabel(QStringLiteral("Commission"));
    field->setHint(QStringLiteral("Enter Commission Percentage"));
    field->setController(commission.get());
    field->editor()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    GenericServiceSelectionController& c = *controller_;
    // The price of the same item (services and parts keep separate maps).
    const TextField price =
        isService ? c.priceControllers.value(id) : c.vehicleProductPriceControllers.value(id);
    // The mark depends on two texts, because the commission is judged against the price. If the
    // map has no price for this id, value() returns a null pointer and the check runs against an
    // empty price text.
    const auto refresh = [field, commission, price] {
        const QString priceText = price ? price->text() : QString();
        field->setHasError(
            !GenericServiceSelectionController::commissionFits(commission->text(), priceText));
    };
    refresh();
    QObject::connect(commission.get(), &TextEditingController::textChanged, field, refresh);
    // Without this connection, a price edit alone could leave an outdated mark on the commission,
    // whose own text has not changed.
    if (price)
        QObject::connect(price.get(), &TextEditingController::textChanged, field, refresh);
    follow(field, c.refreshUI, refresh);
    field->setOnChanged([commission](const QString& text) {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed == QLatin1String("0"))
            commission->clear();
    });
    if (screen_) {
        screen_->listenToController(commission);
        const std::weak_ptr<GenericServiceSelectionController> weak = controller_;
        screen_->manageFocus(commissionKey(id, isService), field->editor(), [weak, id, isService] {
            auto self = weak.lock();
            if (!self)
                return;
            if (isService)
                self->handleCommissionFocusLost(id);
            else
                self->handleVehicleProductCommissionFocusLost(id);
        });
    }
    return field;
}

// The quantity exists twice: as an observable number, which the step buttons change, and as the
// text in the field. Each way of editing has to carry its change over to the other side. Both are
// requested with the same default of 1.0, so that they start out equal.
QWidget* SelectedItemEditors::buildQtyField(qint64 id) const {
    GenericServiceSelectionController& c = *controller_;
    const GenericServiceSelectionController::Quantity quantity =
        c.getVehicleProductQuantityController(id, 1.0);
    const TextField text = c.getVehicleProductQuantityTextController(id, 1.0);
    auto* field = new BorderTextField;
    field->setObjectName(QStringLiteral("partQuantityField"));
    field->setLabel(QStringLiteral("Qty"));
    field->setHint(QStringLiteral("e.g. 1"));
    field->setController(text.get());
    field->editor()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);

    auto* steps = new QWidget;
    steps->setObjectName(QStringLiteral("quantitySteps"));
    auto* line = new QHBoxLayout(steps);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    QToolButton* minus = stepButton(QStringLiteral("remove"), QStringLiteral("quantityMinus"),
                                    QStringLiteral("Less"));
    QToolButton* plus =
        stepButton(QStringLiteral("add"), QStringLiteral("quantityPlus"), QStringLiteral("More"));
    line->addWidget(minus);
    line->addWidget(plus);
    field->setSuffixWidget(steps);

    const std::weak_ptr<GenericServiceSelectionController> weak = controller_;
    QObject::connect(plus, &QToolButton::clicked, field, [weak, quantity, id] {
        auto self = weak.lock();
        if (!self)
            return;
        // The number is changed first, and then the controller is told to update the text for this
        // id. Setting the number alone is not enough, since the field shows a separate text
        // controller.
        quantity->set(quantity->get() + 1);
        self->updateQuantityTextController(id);
    });
    QObject::connect(minus, &QToolButton::clicked, field, [weak, quantity, id] {
        auto self = weak.lock();
        // Stepping down needs more than 1, so the result stays above 0: 2 becomes 1, 1.5 becomes
        // 0.5, and 1 stays as it is.
        if (!self || !(quantity->get() > 1))
            return;
        quantity->set(quantity->get() - 1);
        self->updateQuantityTextController(id);
    });

    // A quantity that is not above 0 is marked and says why; it is never put back to 1 (the save
    // and back stop on it).
    const auto refresh = [field, text] {
        // The check looks at the text and not at the stored number, so it judges what the user
        // sees. Writing it as "not above 0" also catches NaN, which a plain "at most 0" would let
        // through.
        const bool faulty = !(quantityOfText(text->text()) > 0);
        field->setHasError(faulty);
        field->setErrorText(
            faulty ? std::optional<QString>(QStringLiteral("Quantity must be at least 1"))
                   : std::nullopt);
    };
    refresh();
    QObject::connect(text.get(), &TextEditingController::textChanged, field, refresh);
    follow(field, *quantity, refresh);
    field->setOnChanged([quantity](const QString& typed) {
        const QString trimmed = typed.trimmed();
        // Blank text sets the number to 1, but this handler leaves the text blank, so the field
        // stays marked as faulty.
        if (trimmed.isEmpty()) {
            quantity->set(1.0);
            return;
        }
        bool ok = false;
        const double value = trimmed.toDouble(&ok);
        // Zero, negative or unreadable input does not reach the number. With 3 stored, typing "-2"
        // leaves 3 in place while the mark, which follows the text, appears.
        if (ok && value > 0)
            quantity->set(value);
    });
    if (screen_) {
        screen_->listenToController(text);
        screen_->manageFocus(quantityKey(id), field->editor(), [weak, id] {
            if (auto self = weak.lock())
                self->handleVehicleProductQuantityFocusLost(id);
        });
    }
    return field;
}

// A search runs in a circle: typing calls onHsnCodeChanged, and the controller's loading flag and
// suggestion list feed the field. Those two belong to the controller and not to one item, so all
// code fields that are open follow the same list. The item's id comes in when a suggestion is
// picked.
QWidget* SelectedItemEditors::buildHsnField(const TextField& code, const QString& label, qint64 id,
                                            bool isService) const {
    auto* field = new ModernSuggestionField<HsnCodeData>;
    field->setObjectName(isService ? QStringLiteral("serviceHsnField")
                                   : QStringLiteral("partHsnField"));
    field->setLabel(label);
    // The hint is chosen by the label's text, so a caller that words it other than "SAC Code" gets
    // the example for parts.
    field->setHint(label == QLatin1String("SAC Code") ? QStringLiteral("e.g. 9987")
                                                      : QStringLiteral("e.g. 8708"));
    field->setController(code.get());
    field->setDebounceDuration(500);
    field->setDisplayStringForOption([](const HsnCodeData& item) { return suggestionLine(item); });
    field->setItemBuilder([](const HsnCodeData& item) { return suggestionRow(item); });
    GenericServiceSelectionController& c = *controller_;
    // An empty code counts as an error here; the bodies build this field just for the GST layouts,
    // so without GST no code is asked for.
    const auto refresh = [field, code] { field->setHasError(code->text().trimmed().isEmpty()); };
    refresh();
    QObject::connect(code.get(), &TextEditingController::textChanged, field, refresh);
    // Set once by hand so that a field built during a running search starts in the right state;
    // the subscription then carries later changes. The same pairing is used for the suggestions
    // below.
    field->setIsLoading(c.isLoadingHsnCode.get());
    follow(field, c.isLoadingHsnCode,
           [field, &c] { field->setIsLoading(c.isLoadingHsnCode.get()); });
    field->setSuggestions(c.hsnCodeSuggestions.get());
    follow(field, c.hsnCodeSuggestions,
           [field, &c] { field->setSuggestions(c.hsnCodeSuggestions.get()); });
    const std::weak_ptr<GenericServiceSelectionController> weak = controller_;
    field->setOnChanged([weak, isService](const QString& text) {
        if (auto self = weak.lock())
            self->onHsnCodeChanged(text, isService);
    });
    // The controller gets the whole picked record along with the id and the kind of item, not just
    // the code text. Dropping the focus afterwards ends the editing of the field.
    field->setOnSelected([weak, id, isService, field](const HsnCodeData& picked) {
        if (auto self = weak.lock())
            self->onHsnCodeSuggestionTap(picked, id, isService);
        if (field->editor())
            field->editor()->clearFocus();
    });
    if (screen_)
        screen_->listenToController(code);
    return field;
}

// The dropdown is built inside a rebuilder: a change in a watched observable makes a new field
// from current values instead of patching the old one. Nothing may therefore be kept in the field
// itself; the choice goes to the controller and is read back from there.
QWidget* SelectedItemEditors::buildGstField(const TextField& rate, qint64 id,
                                            bool isService) const {
    GenericServiceSelectionController& c = *controller_;
    auto& chosen = isService ? c.serviceGstTaxs : c.productGstTaxs;
    const std::weak_ptr<GenericServiceSelectionController> weak = controller_;
    const std::shared_ptr<CustomListController> lists = lists_;
    auto* slot = new platform::ui::RxRebuilder([weak, lists, rate, id, isService]() -> QWidget* {
        auto self = weak.lock();
        if (!self)
            return nullptr;
        auto& taxes = isService ? self->serviceGstTaxs : self->productGstTaxs;
        // A rate stored for this id wins over the text controller, even if the stored one is
        // empty. The text serves only while the map has no entry.
        const QString value = taxes.contains(id) ? taxes.value(id) : rate->text();
        auto* field = new BorderTextField;
        field->setObjectName(isService ? QStringLiteral("serviceGstField")
                                       : QStringLiteral("partGstField"));
        field->setLabel(self->gstType.get() + QStringLiteral(" %"));
        field->setHint(QStringLiteral("Select GST Percentage"));
        QList<DropdownItem> items;
        std::optional<QString> selected;
        // The same rate can be written in several ways, so the value is also compared as a number.
        // With "18" stored and slabs "5.00" and "18.00", no text matches, but 18 equals 18 and
        // "18.00" is selected.
        const std::optional<double> wanted = platform::number::parsePriceText(value);
        std::optional<QString> byNumber;
        for (const GstTaxData& slab : lists->gstTaxList.get()) {
            const QString percentage = slab.gstPercentage.value_or(QString());
            items.append(DropdownItem{percentage, percentage, {}});
            if (!selected && percentage == value)
                selected = percentage;
            // The first slab with an equal number is remembered in its own spelling, so the value
            // selected later is one of the dropdown items. The loop goes on, because a later slab
            // may still match the text exactly, and that match takes precedence.
            if (!byNumber && wanted) {
                const std::optional<double> slabValue =
                    platform::number::parsePriceText(percentage);
                if (slabValue && *slabValue == *wanted)
                    byNumber = percentage;
            }
        }
        if (!selected)
            selected = byNumber;
        field->setDropdownItems(items);
        if (selected)
            field->setSelectedValue(*selected);
        field->setHasError(value.trimmed().isEmpty());
        // Attached after the starting value is selected, so building the field cannot write a rate
        // back to the controller. An invalid pick is ignored.
        field->setOnDropdownChanged([weak, id, isService](const QVariant& picked) {
            auto owner = weak.lock();
            if (!owner || !picked.isValid())
                return;
            if (isService)
                owner->updateServiceGstTax(id, picked.toString());
            else
                owner->updateProductGstTax(id, picked.toString());
        });
        return field;
    });
    slot->setObjectName(isService ? QStringLiteral("serviceGstSlot")
                                  : QStringLiteral("partGstSlot"));
    // The builder reads the chosen rates, the slab list and the GST type, so each must be watched
    // or the dropdown would show outdated values or a wrong label.
    slot->watch(chosen);
    slot->watch(lists_->gstTaxList);
    slot->watch(c.gstType);
    slot->watch(isService ? c.serviceLockedFields : c.productLockedFields);
    if (screen_)
        screen_->listenToController(rate);
    return slot;
}

// The controller holds the state of the switch. A toggle writes the new value there, and the label
// and the position are read back from it when refreshUI fires, so both also follow changes made
// elsewhere.
QWidget* SelectedItemEditors::buildGstOnSwitch(qint64 id, bool isService) const {
    GenericServiceSelectionController& c = *controller_;
    auto* box = new QWidget;
    box->setObjectName(isService ? QStringLiteral("serviceGstOnSwitch")
                                 : QStringLiteral("partGstOnSwitch"));
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    const auto isOn = [&c, id, isService] {
        return isService ? c.getServiceIsGstOn(id) : c.getProductIsGstOn(id);
    };
    auto* label = new QLabel(box);
    label->setObjectName(QStringLiteral("gstOnLabel"));
    label->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 600; color: %1;")
                             .arg(ThemeColors::accent().name()));
    const std::weak_ptr<GenericServiceSelectionController> weak = controller_;
    auto* toggle = new CustomSwitch(isOn(), [weak, id, isService](bool value) {
        auto self = weak.lock();
        if (!self)
            return;
        if (isService)
            self->setServiceIsGstOn(id, value, true);
        else
            self->setProductIsGstOn(id, value, true);
    });
    toggle->setObjectName(QStringLiteral("gstOnToggle"));
    toggle->setAccessibleName(QStringLiteral("GST included"));
    // Label and toggle are set from a single reading, so they cannot disagree: on shows "With
    // GST", off shows "Plus GST".
    const auto refresh = [label, toggle, isOn] {
        const bool on = isOn();
        label->setText(on ? QStringLiteral("With GST") : QStringLiteral("Plus GST"));
        toggle->setValue(on);
    };
    refresh();
    follow(box, c.refreshUI, refresh);
    line->addWidget(label);
    line->addWidget(toggle);
    return box;
}

// Shows the description stored for the item's code and hides itself while there is none. It
// follows the whole map, so a change for another item also runs the refresh, which reads its own
// id again and ends with the same text.
QWidget* SelectedItemEditors::buildHsnDescriptionWidget(qint64 id, bool isService) const {
    GenericServiceSelectionController& c = *controller_;
    auto& descriptions = isService ? c.serviceHsnDescriptions : c.productHsnDescriptions;
    auto* label = new QLabel;
    label->setObjectName(isService ? QStringLiteral("serviceHsnDescription")
                                   : QStringLiteral("partHsnDescription"));
    label->setWordWrap(true);
    label->setContentsMargins(12, 6, 12, 6);
    label->setStyleSheet(
        QStringLiteral("font-size: 11px; color: %1;").arg(AppColors::grey600.name()));
    const auto refresh = [label, &descriptions, id] {
        // For an id without an entry, value() gives an empty text, so a missing description and an
        // empty one both hide the label.
        const QString text = descriptions.value(id);
        label->setText(text);
        label->setVisible(!text.isEmpty());
    };
    refresh();
    follow(label, descriptions, refresh);
    return label;
}

} // namespace corvane
