/*
 * Lays out a fixed page in the constructor: an app bar on top and one centred label below it.
 */
#include "corvane/screens/salesmen/salesmen_attendence/salesmen_attedence.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

const QString SalesmenAttedence::kText = QStringLiteral("Salesmen Attedence");

SalesmenAttedence::SalesmenAttedence(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("salesmenAttedence"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A pushed page: the bar's back arrow leads back to the menu.
    layout->addWidget(customAppBar(QString(), {}, this));
    auto* text = new QLabel(kText, this);
    text->setObjectName(QStringLiteral("salesmenAttedenceText"));
    // Plain text keeps Qt from guessing whether the string is rich text.
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(themed(QStringLiteral("font-size: 16px; color: @text;")));
    // The stretch gives the label the height left under the bar, so AlignCenter centres the text
    // in that space.
    layout->addWidget(text, 1);
}

} // namespace corvane
