// What an edit of the business form does to the caller's flags. "Clear error" sets the field's
// error flag false only while the validation display is off; "release display" switches the
// display off (the ValidationRxBool keeps it on while a failed submit is being shown).
// The rules log field names and lengths only: the values are personal data.
#pragma once

#include "corvane/widget/imagesection/document_type.h"
#include "platform/state/rx.h"

#include <QString>

#include <functional>
#include <optional>

namespace corvane {

class ValidationRxBool;

class GarageShopEditRules final {
public:
    GarageShopEditRules() = delete;

    using Flag = platform::state::Rx<bool>;

    // A field's two flags (either may be null).
    struct Flags {
        Flag* error = nullptr;
        Flag* valid = nullptr;
    };

    // The four fields behind an option sheet.
    enum class OptionField { NatureOfBusiness, CoreBusiness, ServiceName, CallStatus };

    [[nodiscard]] static bool isEmail(const QString& text);
    [[nodiscard]] static bool isPan(const QString& text);

    static void clearError(Flags flags, const ValidationRxBool* shown);
    static void releaseDisplay(ValidationRxBool* shown);

    // Business name and address.
    static void requiredTextEdit(Flags flags, ValidationRxBool* shown, const QString& text);
    static void optionalTextEdit(Flags flags, ValidationRxBool* shown, const QString& text);
    static void emailEdit(Flags flags, ValidationRxBool* shown, const QString& text);
    // Valid above 9 characters (trimmed).
    static void phoneEdit(Flags flags, ValidationRxBool* shown, const QString& text);
    static void panEdit(Flags flags, const QString& text);
    static void gstEdit(Flags flags, const QString& text);
    static void remarkEdit(Flag* error);
    // Valid when not empty and not negative (a text that is no integer counts as 0).
    static void demoCountEdit(Flags flags, ValidationRxBool* shown, const QString& text);
    static void leadPhoneEdit(Flags flags, ValidationRxBool* shown, const QString& text,
                              Flag* cardBoardError, const std::function<void()>& onChanged);
    static void leadNameEdit(Flags flags, ValidationRxBool* shown, const QString& text);
    static void leadEmailEdit(Flags flags, ValidationRxBool* shown, const QString& text);
    // A photo added or removed.
    static void photoChanged(ValidationRxBool* shown, Flag* cardBoardError);
    // A document picked: the image when there is one, else the PDF, else nothing.
    static void documentPicked(DocumentType type, const std::optional<QString>& image,
                               const std::optional<QString>& pdf,
                               const std::function<void(DocumentType, QString)>& onImage,
                               const std::function<void(DocumentType, QString)>& onPdf);

    // The toast that refuses an option sheet: nature and core business cannot be changed by a
    // garage or shop login without a selected business mode. Nothing: the sheet opens.
    [[nodiscard]] static std::optional<QString>
    optionSheetRefusal(OptionField field, const std::optional<QString>& loginType,
                       const std::optional<QString>& businessMode);
};

} // namespace corvane
