// The rows of the service's office helpline, drawn the same way in the "Dashboard" menu's
// "Helpline" block and on the "Contact Us" page: "Contact Phone" (each comma-separated number on
// its own line, dialled on a tap), "Whatsapp No" (opens the click-to-chat link) and "Opening
// Hours" with an "Open" badge; only rows with a value, thin dividers between them.
#pragma once

#include "corvane/models/entity/contact_us_list_office_helpline.h"

#include <QColor>
#include <QString>

class QWidget;

namespace corvane {

class HelplineRows final {
public:
    HelplineRows() = delete;

    // The card of rows, its object name `cardName`; the lines' object names start with
    // `namePrefix` ("Phone", "Whatsapp", "Hours" follow). Null when no value is set.
    [[nodiscard]] static QWidget* buildCard(const ContactUsListOfficeHelpline& office,
                                            const QString& cardName, const QString& namePrefix,
                                            bool dark, QWidget* parent = nullptr);
    // One row: the icon in its colour, the label in small grey text, the value under it and an
    // optional trailing widget.
    [[nodiscard]] static QWidget* buildRow(const QString& icon, const QColor& iconColor,
                                           const QString& label, QWidget* value,
                                           QWidget* trailing = nullptr);
    // The WhatsApp number as shown: "+91 " in front unless it starts with "+".
    [[nodiscard]] static QString shownWhatsappNumber(const QString& stored);
};

} // namespace corvane
