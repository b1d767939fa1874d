// The tax of a business's job cards as the accounting reports of the stand-in read it: per job
// card, the taxable value, CGST, SGST, IGST and total of its service and part lines (paise),
// with the taxable value of the services and of the parts apart.
#pragma once

#include <QList>
#include <QString>

namespace standin {

class StandinStore;

struct JobCardTax {
    qint64 id = 0;
    qint64 number = 0;
    QString day; // "yyyy-MM-dd"
    QString customer;
    QString gstNumber;
    qint64 serviceTaxable = 0;
    qint64 partTaxable = 0;
    qint64 cgst = 0;
    qint64 sgst = 0;
    qint64 igst = 0;
    qint64 total = 0;

    [[nodiscard]] qint64 taxable() const { return serviceTaxable + partTaxable; }
    [[nodiscard]] qint64 gst() const { return cgst + sgst + igst; }
};

// The owner's job cards, oldest first.
[[nodiscard]] QList<JobCardTax> jobCardTaxes(StandinStore& store, qint64 owner);

} // namespace standin
