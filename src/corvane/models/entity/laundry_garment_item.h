// One garment line of a laundry job sheet form: not read from JSON but the editable state of a
// line. Every value the form shows is observable, so the widgets that show it redraw when it
// changes; the line's text fields and focus states are observables too, bound by the field
// widgets (a field writes its text into its controller and its focus into its focus node).
#pragma once

#include "platform/number/money.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QString>

#include <functional>
#include <vector>

namespace corvane {

class LaundryGarmentItem final {
public:
    // The text of one editable field of the line.
    using TextController = platform::state::Rx<QString>;
    // Whether one field of the line has the keyboard focus.
    using FocusNode = platform::state::Rx<bool>;
    // Told when an edited value differs from the value last saved to the garment catalogue.
    using PriceUpdated = std::function<void(LaundryGarmentItem& line)>;

    // The optional named arguments of the constructor.
    struct Options {
        QString initialColorId;
        QString initialGarmentId;
        QString initialSelectedColor;
        QString initialServiceType;
        QString initialServiceTypeId;
        PriceUpdated onPriceUpdated;
    };

    // `id` is the key of the line (the garment's id as text, or a time-based number chosen by
    // the caller). `onChanged` is told after every change of quantity, price or extra amount.
    LaundryGarmentItem(QString id, QString fabricTypeName, QString fabricTypeId,
                       QString garmentName, qint64 quantity, double price,
                       std::function<void()> onChanged, Options options = {});
    ~LaundryGarmentItem();
    LaundryGarmentItem(const LaundryGarmentItem&) = delete;
    LaundryGarmentItem& operator=(const LaundryGarmentItem&) = delete;

    // quantity x price + extra amount.
    [[nodiscard]] platform::number::Money total() const;

    // Releases the line's fields: their listeners stop, so later edits no longer reach the
    // line. The owner calls it for every line when the job sheet form is reset.
    void dispose();
    [[nodiscard]] bool isDisposed() const { return m_disposed; }

    const QString id;

    platform::state::Rx<QString> garmentName;
    platform::state::Rx<qint64> quantity;
    platform::state::Rx<double> price; // rate per piece
    platform::state::Rx<double> extraPrice;
    platform::state::Rx<QString> specialInstructions;
    platform::state::Rx<QString> fabricTypeName;
    platform::state::Rx<QString> fabricTypeId;
    platform::state::Rx<QString> garmentId; // catalogue id, "" for none
    platform::state::Rx<QString> serviceTypeId;
    platform::state::Rx<QString> serviceTypeName;
    platform::state::Rx<QString> colorId;
    platform::state::Rx<QString> selectedColor; // colour name
    platform::state::Rx<bool> isSelected;
    // Set by a price check that found no price above 0; the price field shows its error look.
    platform::state::Rx<bool> hasPriceError{false};

    TextController garmentNameController;
    TextController quantityController;
    TextController priceController;
    TextController extraPriceController;
    TextController specialInstructionsController;
    TextController fabricTypeController;
    TextController serviceTypeController;
    TextController selectedColorController;

    FocusNode nameFocus;
    FocusNode quantityFocus;
    FocusNode priceFocus;
    FocusNode fabricTypeFocus;

    // The values last saved to the garment catalogue; the owner updates them after a save.
    platform::state::Rx<QString> savedName;
    platform::state::Rx<qint64> savedQuantity;
    platform::state::Rx<double> savedPrice;
    platform::state::Rx<QString> savedFabricType;

    std::function<void()> onChanged;
    PriceUpdated onPriceUpdated;

private:
    void changed() const;
    void reportIfEdited(bool edited);

    std::vector<platform::state::Subscription> m_subscriptions;
    bool m_disposed = false;
};

} // namespace corvane
