/*
 * Turns an edit in the business form into changes of the caller's flags, picks the callback for a
 * chosen document and decides whether an option sheet is refused. Nothing is remembered between
 * calls: the state is in the flags passed in, and a null flag is skipped. Where a text rule uses
 * both helpers, clearError runs before releaseDisplay, because the first reads the display that
 * the second switches off.
 */
#include "corvane/widget/screen/generic_profile_and_business_new/garage_shop_edit_rules.h"

#include "corvane/utils/validation_rx_bool.h"

#include <QRegularExpression>

namespace corvane {

namespace {

void setFlag(GarageShopEditRules::Flag* flag, bool value) {
    if (flag != nullptr)
        flag->set(value);
}

} // namespace

bool GarageShopEditRules::isEmail(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
    return pattern.match(text).hasMatch();
}

bool GarageShopEditRules::isPan(const QString& text) {
    // The whole text must match, capitals included: "ABCDE1234F" passes, "abcde1234f" and
    // "ABCDE1234" do not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Z]{5}[0-9]{4}[A-Z]{1}$"));
    return pattern.match(text).hasMatch();
}

void GarageShopEditRules::clearError(Flags flags, const ValidationRxBool* shown) {
    // A null display counts as off, so the error is cleared.
    if (shown == nullptr || !shown->get())
        setFlag(flags.error, false);
}

void GarageShopEditRules::releaseDisplay(ValidationRxBool* shown) {
    if (shown != nullptr && shown->get())
        shown->set(false);
}

void GarageShopEditRules::requiredTextEdit(Flags flags, ValidationRxBool* shown,
                                           const QString& text) {
    // The order matters. With the display on and the error set, typing "Ab" keeps the error, sets
    // valid and then releases the display; once it is off, the next edit clears the error.
    // Released first, the display would let this same edit wipe the error.
    clearError(flags, shown);
    setFlag(flags.valid, !text.isEmpty());
    releaseDisplay(shown);
}

void GarageShopEditRules::optionalTextEdit(Flags flags, ValidationRxBool* shown,
                                           const QString& text) {
    // An empty text is not valid here either; what makes the field optional is its look rule,
    // which shows no error for emptiness alone.
    requiredTextEdit(flags, shown, text);
}

void GarageShopEditRules::emailEdit(Flags flags, ValidationRxBool* shown, const QString& text) {
    clearError(flags, shown);
    setFlag(flags.valid, !text.isEmpty() && isEmail(text));
    releaseDisplay(shown);
}

void GarageShopEditRules::phoneEdit(Flags flags, ValidationRxBool* shown, const QString& text) {
    clearError(flags, shown);
    // "987654321" has 9 characters and is not valid, "9876543210" has 10 and is. Inner spaces
    // count, outer ones do not.
    setFlag(flags.valid, text.trimmed().size() > 9);
    releaseDisplay(shown);
}

void GarageShopEditRules::panEdit(Flags flags, const QString& text) {
    // No display is passed in, so the error goes at once, even while a failed submit is shown.
    setFlag(flags.error, false);
    setFlag(flags.valid, isPan(text));
}

void GarageShopEditRules::gstEdit(Flags flags, const QString& text) {
    setFlag(flags.error, false);
    setFlag(flags.valid, !text.isEmpty());
}

void GarageShopEditRules::remarkEdit(Flag* error) {
    setFlag(error, false);
}

void GarageShopEditRules::demoCountEdit(Flags flags, ValidationRxBool* shown, const QString& text) {
    clearError(flags, shown);
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    // "0" is valid, "-1" is not, and "abc" counts as 0 and is valid.
    setFlag(flags.valid, !text.isEmpty() && (ok ? count : 0) >= 0);
    releaseDisplay(shown);
}

void GarageShopEditRules::leadPhoneEdit(Flags flags, ValidationRxBool* shown, const QString& text,
                                        Flag* cardBoardError,
                                        const std::function<void()>& onChanged) {
    clearError(flags, shown);
    // The callback runs before the display is released, so it still sees the state from before the
    // edit. The valid flag is not touched by this rule.
    if (onChanged)
        onChanged();
    releaseDisplay(shown);
    if (!text.isEmpty() && cardBoardError != nullptr && cardBoardError->get())
        cardBoardError->set(false);
}

void GarageShopEditRules::leadNameEdit(Flags flags, ValidationRxBool* shown, const QString& text) {
    clearError(flags, shown);
    setFlag(flags.valid, !text.isEmpty());
}

void GarageShopEditRules::leadEmailEdit(Flags flags, ValidationRxBool* shown, const QString& text) {
    clearError(flags, shown);
    if (text.isEmpty()) {
        // An emptied field ends with both flags false, which the direct look rule draws as plain.
        setFlag(flags.valid, false);
        setFlag(flags.error, false);
        return;
    }
    const bool valid = isEmail(text);
    setFlag(flags.valid, valid);
    setFlag(flags.error, !valid);
}

void GarageShopEditRules::photoChanged(ValidationRxBool* shown, Flag* cardBoardError) {
    releaseDisplay(shown);
    if (cardBoardError != nullptr && cardBoardError->get())
        cardBoardError->set(false);
}

void GarageShopEditRules::documentPicked(DocumentType type, const std::optional<QString>& image,
                                         const std::optional<QString>& pdf,
                                         const std::function<void(DocumentType, QString)>& onImage,
                                         const std::function<void(DocumentType, QString)>& onPdf) {
    if (image) {
        // An image without an image callback is dropped; it does not fall through to the PDF.
        if (onImage)
            onImage(type, *image);
    } else if (pdf) {
        if (onPdf)
            onPdf(type, *pdf);
    }
}

std::optional<QString>
GarageShopEditRules::optionSheetRefusal(OptionField field, const std::optional<QString>& loginType,
                                        const std::optional<QString>& businessMode) {
    if (field != OptionField::NatureOfBusiness && field != OptionField::CoreBusiness)
        return std::nullopt;
    // A missing login type becomes an empty text, which is no business login, so the sheet opens.
    // "shop" without a mode is refused; "shop" with a non-empty mode is not.
    const QString type = loginType.value_or(QString());
    const bool businessLogin = type == QStringLiteral("shop") || type == QStringLiteral("garage");
    if (!businessLogin || (businessMode && !businessMode->isEmpty()))
        return std::nullopt;
    return field == OptionField::CoreBusiness
               ? QStringLiteral("Core Business cannot be changed")
               : QStringLiteral("Nature of Business cannot be changed");
}

} // namespace corvane
