#pragma once

#include "core/model/TK_KolvexStream.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <memory>

// One archive document: a row of the data table with its owner and, when loaded, its data.
class TADCObject {
public:
    qint32 ADC_ID = 0;
    QString ADC_TYPE;  // extension without dot, or "URL", "NULL", "ADCL"
    QString ADC_DESC;  // description type
    qint32 ADC_OPT = 0;
    QString ADC_NAME;
    QString ADC_FILE;  // stored file name or URL; empty for data held in the database
    QDateTime ADC_DATETIME;
    qint64 ADC_SIZE = 0;
    std::unique_ptr<TKolvexStream> ADC_DATA;  // the loaded data, or none
    QString ADC_PRJID;
    QString ADC_INVID;

    void UnLoadData() { ADC_DATA.reset(); }
    bool IsURL() const { return ADC_TYPE.compare(u"URL", Qt::CaseInsensitive) == 0; }
    bool IsNULL() const { return ADC_TYPE.compare(u"NULL", Qt::CaseInsensitive) == 0; }
    bool IsADCL() const { return ADC_TYPE.compare(u"ADCL", Qt::CaseInsensitive) == 0; }
    // No stored file name, and not a web link, an entry without document or a link.
    bool StoredInDB() const { return ADC_FILE.isEmpty() && !IsURL() && !IsNULL() && !IsADCL(); }
};

// The extension of a temporary file for a document type from a database: "." and the type's
// letters and digits (at most 8); ".tmp" when none are left.
QString ADC_TempFileExtension(const QString& Type);
