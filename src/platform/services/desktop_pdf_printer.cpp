#include "platform/services/desktop_pdf_printer.h"

#include "platform/services/qt_pdf_renderer.h"

#include <QCoroSignal>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace platform::services {

namespace {

// Enough for sharp text and lines without building images of hundreds of megabytes.
constexpr int maxRenderDpi = 300;

void printPages(const PdfPages& pages, QPrinter& printer) {
    const int count = pages.pageCount();
    int first = 0;
    int last = count - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage() - 1, 0, count - 1);
        last = std::clamp(printer.toPage() - 1, first, count - 1);
    }
    const int dpi = std::min(printer.resolution(), maxRenderDpi);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    for (int index = first; index <= last; ++index) {
        if (index > first)
            printer.newPage();
        const QSizeF points = pages.pageSize(index);
        const QSize imageSize(std::max(1, int(std::lround(points.width() * dpi / 72.0))),
                              std::max(1, int(std::lround(points.height() * dpi / 72.0))));
        const QImage image = pages.renderPage(index, imageSize);
        const QRect paper = painter.viewport();
        const QSize fitted = image.size().scaled(paper.size(), Qt::KeepAspectRatio);
        const QRect target(paper.x() + (paper.width() - fitted.width()) / 2,
                           paper.y() + (paper.height() - fitted.height()) / 2, fitted.width(),
                           fitted.height());
        painter.drawImage(target, image);
    }
    painter.end();
}

} // namespace

QCoro::Task<bool> DesktopPdfPrinter::printPdf(QByteArray pdf, QString jobName) {
    // Checked before the dialog, so a broken document fails without bothering the user.
    const std::unique_ptr<PdfPages> pages = QtPdfRenderer().openData(pdf);

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(jobName);
    // Bills and job cards are laid out for A4; the dialog still lets the user pick another.
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setFromTo(1, pages->pageCount());
    // No parent: nothing else may delete the dialog while it is awaited.
    auto dialog = std::make_unique<QPrintDialog>(printer.get(), nullptr);
    dialog->setMinMax(1, pages->pageCount());
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
    const int result = co_await qCoro(dialog.get(), &QDialog::finished);
    if (result != QDialog::Accepted)
        co_return false;
    printPages(*pages, *printer);
    co_return true;
}

} // namespace platform::services
