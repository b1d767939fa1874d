// The value types that more than one photo section test puts in its data tables, declared once
// for the folder: its files may be compiled together.
#pragma once

#include "corvane/utils/imageshandler/business_image.h"

#include <QList>
#include <QMetaType>

Q_DECLARE_METATYPE(QList<corvane::BusinessImageApiData>)
