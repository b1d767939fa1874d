// FakeAnswer as a QVariant type, for the data-driven tests of this folder; declared once here so
// the files can share one translation unit.
#pragma once

#include "support/fake_answer.h"

#include <QMetaType>

Q_DECLARE_METATYPE(testsupport::FakeAnswer)
