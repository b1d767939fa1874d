#include "corvane/models/entity/laundry_garment_item.h"

#include "platform/json/rules.h"
#include "platform/json/text_forms.h"

#include <cmath>

namespace corvane {

namespace {

// A whole number typed into the quantity field; 0 when the text is none.
qint64 quantityOf(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return platform::json::parseIntegerText(std::string_view(utf8.constData(), utf8.size()), false)
        .value_or(0);
}

// An amount typed into a price field; 0 when the text is no finite number.
double amountOf(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::optional<double> value =
        platform::json::parseDecimalText(std::string_view(utf8.constData(), utf8.size()), false);
    return value && std::isfinite(*value) ? *value : 0.0;
}

// The price field's first text: the rate when there is one, else empty.
QString priceText(double price) {
    return price > 0 ? QString::fromStdString(platform::json::decimalText(price)) : QString();
}

} // namespace

LaundryGarmentItem::LaundryGarmentItem(QString id, QString fabricTypeName, QString fabricTypeId,
                                       QString garmentName, qint64 quantity, double price,
                                       std::function<void()> onChanged, Options options)
    : id(std::move(id))
    , garmentName(garmentName)
    , quantity(quantity)
    , price(price)
    , extraPrice(0.0)
    , specialInstructions(QString())
    , fabricTypeName(fabricTypeName)
    , fabricTypeId(std::move(fabricTypeId))
    , garmentId(options.initialGarmentId)
    , serviceTypeId(options.initialServiceTypeId)
    , serviceTypeName(options.initialServiceType)
    , colorId(options.initialColorId)
    , selectedColor(options.initialSelectedColor)
    , isSelected(false)
    , garmentNameController(garmentName)
    , quantityController(QString::number(quantity))
    , priceController(priceText(price))
    , extraPriceController(QString())
    , specialInstructionsController(QString())
    , fabricTypeController(fabricTypeName)
    , serviceTypeController(options.initialServiceType)
    , selectedColorController(options.initialSelectedColor)
    , nameFocus(false)
    , quantityFocus(false)
    , priceFocus(false)
    , fabricTypeFocus(false)
    , savedName(garmentName)
    , savedQuantity(quantity)
    , savedPrice(price)
    , savedFabricType(fabricTypeName)
    , onChanged(std::move(onChanged))
    , onPriceUpdated(std::move(options.onPriceUpdated)) {
    m_subscriptions.push_back(quantityController.listen([this](const QString& text) {
        this->quantity.set(quantityOf(text));
        changed();
    }));
    m_subscriptions.push_back(priceController.listen([this](const QString& text) {
        this->price.set(amountOf(text));
        changed();
    }));
    m_subscriptions.push_back(extraPriceController.listen([this](const QString& text) {
        extraPrice.set(amountOf(text));
        changed();
    }));
    m_subscriptions.push_back(
        garmentNameController.listen([this](const QString& text) { this->garmentName.set(text); }));
    m_subscriptions.push_back(fabricTypeController.listen(
        [this](const QString& text) { this->fabricTypeName.set(text); }));
    m_subscriptions.push_back(specialInstructionsController.listen(
        [this](const QString& text) { specialInstructions.set(text); }));

    // Leaving a field after an edit reports the line, so the owner can offer to save the new
    // value to the garment catalogue. Gaining focus does nothing.
    m_subscriptions.push_back(nameFocus.listen([this](bool focused) {
        if (!focused)
            reportIfEdited(garmentNameController.get().trimmed() != savedName.get());
    }));
    m_subscriptions.push_back(quantityFocus.listen([this](bool focused) {
        if (!focused)
            reportIfEdited(this->quantity.get() != savedQuantity.get());
    }));
    m_subscriptions.push_back(priceFocus.listen([this](bool focused) {
        if (!focused)
            reportIfEdited(this->price.get() != savedPrice.get());
    }));
    m_subscriptions.push_back(fabricTypeFocus.listen([this](bool focused) {
        if (!focused)
            reportIfEdited(fabricTypeController.get().trimmed() != savedFabricType.get());
    }));
}

LaundryGarmentItem::~LaundryGarmentItem() = default;

platform::number::Money LaundryGarmentItem::total() const {
    using platform::number::Money;
    return Money::fromNumberOrZero(price.get())
               .times(platform::number::Quantity::whole(quantity.get())) +
           Money::fromNumberOrZero(extraPrice.get());
}

void LaundryGarmentItem::dispose() {
    m_subscriptions.clear();
    m_disposed = true;
}

void LaundryGarmentItem::changed() const {
    if (onChanged)
        onChanged();
}

void LaundryGarmentItem::reportIfEdited(bool edited) {
    if (edited && onPriceUpdated)
        onPriceUpdated(*this);
}

} // namespace corvane
