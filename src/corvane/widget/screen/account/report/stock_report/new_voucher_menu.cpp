/*
 * Builds the sheet of new-voucher buttons and turns the chosen one into an open voucher form. The
 * sheet and the code that waits for it share nothing but an index into entries(): build closes the
 * sheet with a button's position, and show looks the kind up at that position. show then passes
 * the kind to VoucherFormOpener and answers with the form's own result.
 */
#include "corvane/widget/screen/account/report/stock_report/new_voucher_menu.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/screen/account/report/report_common_widgets/voucher_form_opener.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane::account_report {

namespace {

constexpr int kCircle = 36;

// The entry's icon on a circle of its colour at 12 %.
QPixmap tintedCircle(const QString& icon, const QColor& colour) {
    // The pixmap is sized in device pixels, 72 by 72 at a ratio of 2, and then told its ratio, so
    // the drawing below stays in logical units of 36. Without an application object the ratio
    // falls back to 1.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap out(QSize(kCircle, kCircle) * ratio);
    out.setDevicePixelRatio(ratio);
    // A new pixmap holds undefined pixels; this clears the corners the circle does not cover.
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    // The alpha goes on a copy, since the glyph is drawn in the full colour.
    QColor fill = colour;
    fill.setAlphaF(0.12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0, 0, kCircle, kCircle));
    const int glyph = 20;
    // Centres the glyph: (36 - 20) / 2 leaves 8 on each side.
    painter.drawPixmap(QRect((kCircle - glyph) / 2, (kCircle - glyph) / 2, glyph, glyph),
                       platform::ui::materialIconPixmap(icon, glyph, colour));
    return out;
}

} // namespace

// Built once and never changed, so the reference stays valid and an index means the same entry in
// build and in show. Reordering the list moves the buttons and their kinds together.
const QList<NewVoucherMenu::Entry>& NewVoucherMenu::entries() {
    static const QList<Entry> list{
        {QStringLiteral("Purchase Entry"), QStringLiteral("shopping_cart"), VoucherKind::Purchase},
        {QStringLiteral("Sales Invoice"), QStringLiteral("sell"), VoucherKind::Sales},
        {QStringLiteral("Journal Entry"), QStringLiteral("book"), VoucherKind::Journal},
        {QStringLiteral("Credit Note"), QStringLiteral("note"), VoucherKind::CreditNote},
        {QStringLiteral("Debit Note"), QStringLiteral("note"), VoucherKind::DebitNote},
        {QStringLiteral("GST Expense"), QStringLiteral("receipt_long"), VoucherKind::GstExpense},
    };
    return list;
}

QWidget* NewVoucherMenu::build() {
    // Made without a parent, so whoever calls build has to take ownership; the handle and the
    // buttons belong to the sheet.
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("newVoucherMenu"));
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 10, 0, 16);
    column->setSpacing(0);
    auto* handle = new QFrame(sheet);
    handle->setObjectName(QStringLiteral("newVoucherMenuHandle"));
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(themed(
        QStringLiteral("#newVoucherMenuHandle { background: @dragHandle; border-radius: 2px; }")));
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    const QColor tint = ThemeColors::accent();
    for (int i = 0; i < entries().size(); ++i) {
        const Entry& entry = entries().at(i);
        auto* button = new QPushButton(entry.title, sheet);
        button->setObjectName(QStringLiteral("newVoucherEntry"));
        // The buttons share one object name for styling, so the title is what tells them apart.
        button->setAccessibleName(entry.title);
        button->setIcon(QIcon(tintedCircle(entry.icon, tint)));
        button->setIconSize(QSize(kCircle, kCircle));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(themed(
            QStringLiteral("#newVoucherEntry { text-align: left; padding: 10px 20px; border: none;"
                           " background: @surface; color: @strongText; font-size: 15px; }"
                           " #newVoucherEntry:hover { background: @iconHover; }")));
        // The index is captured by value, as the loop variable is gone by the time of a click:
        // "Sales Invoice" closes the sheet with 1. The button serves as context, which ends the
        // connection with it.
        QObject::connect(button, &QPushButton::clicked, button,
                         [button, i] { platform::ui::OverlayHost::closeEnclosing(button, i); });
        column->addWidget(button);
    }
    return sheet;
}

QCoro::Task<bool> NewVoucherMenu::show(QWidget* context) {
    // The context can be destroyed while the sheet is open; the guard then turns null and no form
    // is opened.
    const QPointer<QWidget> guard(context);
    SheetStyle style;
    style.backgroundColor = ThemeColors::surface();
    style.topCornerRadius = 16;
    AppDialogHelper::ContentBuilder builder = [] { return build(); };
    auto showing = AppDialogHelper::showModalBottomSheet(context, std::move(builder), style);
    const QVariant chosen = co_await std::move(showing);
    bool ok = false;
    const int index = chosen.toInt(&ok);
    // A sheet dismissed without a choice may give an invalid variant, which toInt reads as 0, the
    // index of "Purchase Entry". The validity and ok tests keep that from opening a form.
    if (!guard || !chosen.isValid() || !ok || index < 0 || index >= entries().size())
        co_return false;
    // No stub is passed, which makes the form start a new voucher.
    auto opening = VoucherFormOpener::open(entries().at(index).kind, std::nullopt);
    co_return co_await std::move(opening);
}

} // namespace corvane::account_report
