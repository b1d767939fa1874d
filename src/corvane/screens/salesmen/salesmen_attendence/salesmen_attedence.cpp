#include "corvane/screens/salesmen/salesmen_attendence/salesmen_attedence.h"

#include "corvane/utils/theme_colors.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

const QString SalesmenAttedence::kText = QStringLiteral("Salesmen Attedence");

SalesmenAttedence::SalesmenAttedence(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("salesmenAttedence"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(kText, this);
    text->setObjectName(QStringLiteral("salesmenAttedenceText"));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(themed(QStringLiteral("font-size: 16px; color: @text;")));
    layout->addWidget(text, 1);
}

} // namespace corvane
