// A UPI row as a QVariant type, for the data-driven tests of the bank rows and the account
// party; declared once here so the files can share one translation unit.
#pragma once

#include "corvane/widget/bank/upi_id_reader.h"

#include <QMetaType>

Q_DECLARE_METATYPE(corvane::UpiIdReader::Entry)
