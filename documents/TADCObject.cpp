#include "documents/TADCObject.h"

#include "documents/TADC_EGISMapInfo.h"

#include "core/messages/EKolvexError.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QMimeDatabase>

using namespace Qt::StringLiterals;

TADCObject::TADCObject() = default;
TADCObject::~TADCObject() = default;

TADC_EGISMapInfo* TADCObject::EGISMapInfoNeeeded()
{
    if (!ADC_EGISMapInfo)
        ADC_EGISMapInfo = std::make_unique<TADC_EGISMapInfo>();
    return ADC_EGISMapInfo.get();
}

TKClass_Record* TADCObject::ADC_DESCRecord() const
{
    return ADC_DESCTable && ADC_DESCTable->GetRecordCount() > 0 ? ADC_DESCTable->GetRecord(0) : nullptr;
}

std::unique_ptr<TADCObject> TADCObject::GetCopy() const
{
    auto copy = std::make_unique<TADCObject>();
    copy->ADC_ID = ADC_ID;
    copy->ADC_TYPE = ADC_TYPE;
    copy->ADC_DESC = ADC_DESC;
    copy->ADC_OPT = ADC_OPT;
    copy->ADC_NAME = ADC_NAME;
    copy->ADC_FILE = ADC_FILE;
    copy->ADC_DATETIME = ADC_DATETIME;
    copy->ADC_SIZE = ADC_SIZE;
    if (ADC_DATA)
        copy->ADC_DATA = std::make_unique<TKolvexStream>(ADC_DATA->Bytes());
    if (ADC_DESCTable) {
        copy->ADC_DESCTable = TK_Kolvex::CreateRoot<TKClass_Table>();
        copy->ADC_DESCTable->AssignClass(ADC_DESCTable.get());
    }
    copy->ADC_PRJID = ADC_PRJID;
    copy->ADC_INVID = ADC_INVID;
    copy->ADC_DB = ADC_DB;
    return copy;
}

QString TADCObject::GetParentDocumentName() const
{
    const qsizetype bar = ADC_FILE.indexOf(u'|');
    return bar < 0 ? ADC_FILE : ADC_FILE.left(bar).trimmed();
}

QString TADCObject::GetZipName() const
{
    return (ADC_NAME.isEmpty() ? u"DATA"_s : ADC_NAME) + u'.' + ADC_TYPE;
}

QString TADCObject::GetDocumentTypeName() const
{
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(u"x."_s + ADC_TYPE.toLower());
    return types.isEmpty() ? QString() : types.first().comment();
}

qint32 TADCObject::GetTreeViewImageIndex() const
{
    if (IsNULL())
        return 228;
    if (IsADCL())
        return 106;
    if (IsURL())
        return 22;
    if (IsPDF())
        return 266;
    if (IsFileType(u"KLO"_s) || IsFileType(u"KGF"_s) || IsFileType(u"KLL"_s))
        return 59;
    return IsLinkToFile() ? 130 : 131;
}

QString TADCObject::GetFileSaveFilter() const
{
    return GetDocumentTypeName() + u" (*."_s + ADC_TYPE + u")|*."_s + ADC_TYPE;
}

qint64 TADCObject::ZipData()
{
    if (!ADC_DATA)
        ADC_DATA = std::make_unique<TKolvexStream>();
    const qint64 before = ADC_DATA->Size();
    ZipStreamToFile(*ADC_DATA, GetZipName());
    ADC_SIZE = ADC_DATA->Size();
    ADC_OPT |= kADCOptZipped;
    return before;
}

void TADCObject::UnZip(bool WithObjParams)
{
    if (!ADC_DATA)
        throw EKolvexError::CreateRes(2916);
    ZipStreamFirstEntry(*ADC_DATA);
    if (WithObjParams) {
        ADC_SIZE = ADC_DATA->Size();
        ADC_OPT &= ~kADCOptZipped;
    }
}

QString ADC_ChangeLinkKey(const QString& INVID, const QString& NewPrjID, qint32 NewLocID)
{
    if (INVID == u"PROJECT"_s || INVID == u"DATABASE"_s)
        return INVID;
    if (NewLocID == -1)
        return NewPrjID + INVID.mid(6, 10);
    return NewPrjID + QString::number(NewLocID).rightJustified(4, u'0') + INVID.mid(10, 6);
}

void TADCObject::ChangeADCLink(const QString& NewPrjID, qint32 NewLocID)
{
    ADC_PRJID = NewPrjID;
    ADC_INVID = ADC_ChangeLinkKey(ADC_INVID, NewPrjID, NewLocID);
}

QString ADC_TempFileExtension(const QString& Type)
{
    QString extension;
    for (const QChar c : Type) {
        if (extension.size() >= 8)
            break;
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            extension.append(c);
    }
    return extension.isEmpty() ? QStringLiteral(".tmp") : u'.' + extension.toLower();
}
