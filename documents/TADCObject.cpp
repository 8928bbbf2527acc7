// STORED FORMAT: a change here needs a round-trip test.
#include "documents/TADCObject.h"

#include "documents/TADC_EGISMapInfo.h"

#include "documents/TADCObjectTypeDefs.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "config/TK_KolvexConfig.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/files/KolvexProcessUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QFileInfo>
#include <QtGui/QPainter>
#include <QtGui/QPaintDevice>

#include <algorithm>
#include <cmath>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TADCObject_impl {
namespace {

constexpr quint16 kMsgDatabase = 2324;
constexpr quint16 kMsgDocumentLink = 2198;
constexpr quint16 kMsgWithoutDocument = 2920;
constexpr quint16 kMsgMap = 4958;
constexpr quint16 kMsgUnknown = 2893;
constexpr quint16 kMsgEmptyArchive = 2916;

// The hook lives in a function-local static, so it is constructed at first use and can be set even
// while other static objects are still being initialised.
TADCStrBltHook& strBltHook()
{
    static TADCStrBltHook hook;
    return hook;
}

TADCGraphicPrepareHook& graphicPrepareHook()
{
    static TADCGraphicPrepareHook hook;
    return hook;
}

bool isOneOf(const QString& type, std::initializer_list<const char16_t*> types)
{
    for (const char16_t* t : types)
        if (type.compare(QString::fromUtf16(t), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isPictureType(const QString& type)
{
    return isOneOf(type, {u"WMF", u"EMF", u"JPEG", u"JPG", u"BMP", u"PNG", u"TIFF", u"ICO", u"PCX", u"TIF"});
}

// The class identifier of prepared model content, 0 for other content.
quint16 preparedClassID(const TADCPreparedData* data)
{
    // The cast also copes with a null pointer, so a document without prepared data gets 0 and
    // matches neither the graphic nor the map class.
    const auto* prepared = dynamic_cast<const TADCPreparedObject*>(data);
    return prepared && prepared->Object ? prepared->Object->StreamClassID() : 0;
}

// The cap of a document's unpacked data: its type's database size, at least the set's (the
// default size when neither is positive).
qint64 unzipCap(const QString& type, const TADCObjectTypeDefs* defs)
{
    // The caller's definitions win; the program configuration is asked only when none are given,
    // and without both the default of 2048 KB applies.
    if (!defs)
        if (const TKClass_KolvexConfig* config = ProgramConfig())
            defs = ADCObjectTypeDefsOf(config->ADCObjectTypeDefs.get());
    qint64 kilobytes = 2048;
    if (defs) {
        kilobytes = defs->MaxDBDocSize;
        if (const TADCObjectTypeDef* def = defs->GetTypeDef(type))
            kilobytes = std::max<qint64>(kilobytes, def->ADC_MAXDBSIZE);
    }
    // With 2048 for the set and 10240 for the type, the cap is 10240 * 1024 = 10485760 bytes. A
    // type with a smaller value than the set does not lower the cap.
    return (kilobytes > 0 ? kilobytes : 2048) * 1024;
}

// Days since 30 December 1899 with the time of day as fraction.
double dateTimeValue(const QDateTime& value)
{
    const qint64 days = QDate(1899, 12, 30).daysTo(value.date());
    // 1 January 1900, 18:00 gives 2.75: two whole days and three quarters of one.
    return double(days) + double(value.time().msecsSinceStartOfDay()) / 86400000.0;
}

} // namespace
} // namespace TADCObject_impl

TADCObject::TADCObject() = default;

// UnPrepareData has to run here, because the member's own destructor would also delete prepared
// data that belongs to someone else.
TADCObject::~TADCObject()
{
    UnLoadData();
    UnPrepareData();
}

void TADCObject::UnPrepareData()
{
    // Foreign data is only let go of, not deleted. The flag is cleared afterwards, so whatever is
    // put into ADC_PRDATA next counts as owned unless the flag is set again.
    if (ADC_ForeignPRDATA)
        (void)ADC_PRDATA.release();
    else
        ADC_PRDATA.reset();
    ADC_ForeignPRDATA = false;
}

// Takes over the bytes alone. ADC_SIZE and the zipped bit in ADC_OPT stay as they are, so the
// caller has to bring them in line with the new data. A source without data drops the data held
// here.
void TADCObject::CopyADC_DATA(const TADCObject& SourceADCObject)
{
    ADC_DATA = SourceADCObject.ADC_DATA ? std::make_unique<TKolvexStream>(SourceADCObject.ADC_DATA->Bytes())
                                        : std::unique_ptr<TKolvexStream>();
}

bool TADCObject::IsKolvexInternal() const
{
    return TADCObject_impl::isPictureType(ADC_TYPE) ||
           TADCObject_impl::isOneOf(ADC_TYPE, {u"KLO", u"KGF", u"KLL"});
}

bool TADCObject::IsPreparedKolvexGraphic() const
{
    return TADCObject_impl::preparedClassID(ADC_PRDATA.get()) == kADCGraphicDocumentClassID;
}

bool TADCObject::IsPreparedEGISMap() const
{
    return TADCObject_impl::preparedClassID(ADC_PRDATA.get()) == kADCMapDocumentClassID;
}

// Creates the map information on the first call and returns the same object later; the document
// keeps ownership.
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

// The copy has its own data stream and description table, so changing them leaves this document
// alone. Prepared data, map information and the placement record are not taken over; the copy has
// to be prepared anew.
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
    copy->ADC_PRINTICON = ADC_PRINTICON;
    return copy;
}

QString TADCObject::GetParentDocumentName() const
{
    const qsizetype bar = ADC_FILE.indexOf(u'|');
    // "plan.pdf | 3" gives "plan.pdf". A name without a bar is returned as it stands, untrimmed.
    return bar < 0 ? ADC_FILE : ADC_FILE.left(bar).trimmed();
}

QString TADCObject::GetZipName() const
{
    // A nameless document of type PDF gets "DATA.PDF". ZipData passes this name on when it packs
    // the data.
    return (ADC_NAME.isEmpty() ? u"DATA"_s : ADC_NAME) + u'.' + ADC_TYPE;
}

QString TADCObject::GetFileNameString(const QString& RealFileName) const
{
    if (StoredInDB())
        return GetResMessage(TADCObject_impl::kMsgDatabase);
    if (IsNULL())
        return u"-"_s;
    if (IsADCL())
        return ADC_FILE;
    return RealFileName;
}

QString TADCObject::GetDocumentTypeName() const
{
    using namespace TADCObject_impl;
    if (IsNULL())
        return GetResMessage(kMsgWithoutDocument);
    if (IsADCL())
        return GetResMessage(kMsgDocumentLink);
    if (IsEGISMap())
        return GetResMessage(kMsgMap);
    return GetFileTypeDescription(u"."_s + ADC_TYPE);
}

// -1 means that no size is known. For a document in the database the answer is ADC_SIZE, which
// after ZipData is the packed size until UnZip restores it with WithObjParams.
qint64 TADCObject::GetSize(const QString& RealFileName) const
{
    if (StoredInDB())
        return ADC_SIZE;
    if (IsUAN())
        return -1;
    const QFileInfo info(RealFileName);
    return !RealFileName.isEmpty() && info.isFile() ? info.size() : -1;
}

QString TADCObject::GetSizeString(const QString& RealFileName) const
{
    const qint64 size = GetSize(RealFileName);
    // Whole kilobytes plus one, so an empty file shows 1 and a file of 1500 bytes shows 2.
    return size == -1 ? u"-"_s : QString::number(size / 1024 + 1);
}

QDateTime TADCObject::GetLastDate(const QString& RealFileName) const
{
    if (StoredInDB())
        return ADC_DATETIME;
    if (IsUAN())
        return QDateTime();
    const QFileInfo info(RealFileName);
    return !RealFileName.isEmpty() && info.exists() ? info.lastModified() : QDateTime();
}

QString TADCObject::GetLastDateString(const QString& RealFileName) const
{
    using namespace TADCObject_impl;
    // Tested before the date is fetched, because GetLastDate answers such documents with an
    // invalid date unless they are stored in the database, and that would show the text for an
    // unknown date instead of the dash.
    if (IsUAN())
        return u"-"_s;
    const QDateTime date = GetLastDate(RealFileName);
    if (date.isValid()) {
        // A date format that cannot be applied must not break the display; the exception is
        // dropped and the text for an unknown date is shown.
        try {
            const TFormatSettings& settings = FormatSettings();
            return FormatDateTimeText(settings.ShortDateFormat + u" hh:nn"_s, dateTimeValue(date), settings);
        } catch (const std::exception&) {
        }
    }
    return GetResMessage(kMsgUnknown);
}

// In each pair the first index is for a document stored in the database, the second for one
// outside it. Null documents and maps have a single index, and the last pair catches every type
// not handled above.
qint32 TADCObject::GetTreeViewImageIndex() const
{
    using namespace TADCObject_impl;
    const bool db = StoredInDB();
    if (IsNULL())
        return 228;
    if (isOneOf(ADC_TYPE, {u"KLO", u"KGF"}))
        return db ? 227 : 331;
    if (IsFileType(u"KLL"_s))
        return db ? 332 : 333;
    if (IsEGISMap())
        return 190;
    if (IsFileType(u"DOC"_s))
        return db ? 49 : 53;
    if (IsFileType(u"XLS"_s))
        return db ? 72 : 73;
    if (IsPDF())
        return db ? 74 : 75;
    if (IsRTF())
        return db ? 356 : 357;
    if (isPictureType(ADC_TYPE))
        return db ? 29 : 89;
    if (IsMapLayerType(ADC_TYPE))
        return db ? 118 : 246;
    return db ? 358 : 359;
}

QString TADCObject::GetFileSaveFilter() const
{
    return GetDocumentTypeName() + u" (*."_s + ADC_TYPE + u")|*."_s + ADC_TYPE;
}

// Packs the data in place and returns its size before packing, which together with the new
// ADC_SIZE gives the two arguments of ZipProzent. The data must be unpacked at the call, since the
// zipped bit is not consulted. Missing data is packed as an empty stream.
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

double TADCObject::ZipProzent(qint64 OriSize, qint64 ZipSize)
{
    // Empty data has no ratio, and this keeps the division below away from zero.
    if (OriSize == 0)
        return 0.0;
    // The saving is scaled by ten so that rounding to a whole number leaves one decimal: 3000
    // bytes packed to 1000 give 666.67, then 667, then 66.7. Data that grew from 1000 to 1100
    // gives -10.
    const double saving = (100.0 - double(ZipSize) / double(OriSize) * 100.0) * 10.0;
    return std::nearbyint(saving) / 10.0;  // halves to the even neighbour
}

void TADCObject::UnZip(bool WithObjParams, const TADCObjectTypeDefs* TypeDefs)
{
    using namespace TADCObject_impl;
    if (!ADC_DATA)
        throw EKolvexError::CreateRes(kMsgEmptyArchive);
    try {
        TKolvexUnzipLimits limits;
        // Bounds the unpacked size, as a small archive can expand to far more memory than its own
        // size suggests.
        limits.MaxBytes = unzipCap(ADC_TYPE, TypeDefs);
        ZipStreamFirstEntry(*ADC_DATA, limits);
    } catch (const EKolvexError& e) {
        // An error that already has this number goes on unchanged. Others are turned into it
        // below, with their own text as an added line, so callers have one number to test for.
        if (e.KDError() == kMsgEmptyArchive)
            throw;
        EKolvexError error = EKolvexError::CreateRes(kMsgEmptyArchive);
        error.AddErrorLine(e.Message());
        throw error;
    } catch (const std::exception& e) {
        EKolvexError error = EKolvexError::CreateRes(kMsgEmptyArchive);
        error.AddErrorLine(GetErrorText(e, false));
        throw error;
    }
    // Without WithObjParams the size and the zipped bit go on describing the packed form although
    // ADC_DATA now holds the unpacked bytes. The caller must then not rely on either for the data
    // in memory.
    if (WithObjParams) {
        ADC_SIZE = ADC_DATA->Size();
        ADC_OPT &= ~kADCOptZipped;
    }
}

QString ADC_ChangeLinkKey(const QString& INVID, const QString& NewPrjID, qint32 NewLocID)
{
    // These two keys are fixed words without a project or location part, so there is nothing to
    // replace.
    if (INVID == u"PROJECT"_s || INVID == u"DATABASE"_s)
        return INVID;
    // The key is read as 6 characters of project, 4 of location and 6 more. With -1 the old
    // location stays: "AAAAAA0003BBBBBB" moved to "CCCCCC" becomes "CCCCCC0003BBBBBB".
    if (NewLocID == -1)
        return NewPrjID + INVID.mid(6, 10);
    // The same key with location 12 becomes "CCCCCC0012BBBBBB". Padding does not shorten, so a
    // location above 9999 would push the last part out of its place.
    return NewPrjID + QString::number(NewLocID).rightJustified(4, u'0') + INVID.mid(10, 6);
}

void TADCObject::ChangeADCLink(const QString& NewPrjID, qint32 NewLocID)
{
    // The project id changes even where the key is a fixed word and stays.
    ADC_PRJID = NewPrjID;
    ADC_INVID = ADC_ChangeLinkKey(ADC_INVID, NewPrjID, NewLocID);
}

QString TADCObject::GetKolvexProjectID() const
{
    return ADC_INVID == u"DATABASE"_s ? QString() : ADC_PRJID;
}

QString TADCObject::GetINVID_PRJID() const
{
    // The fixed words do not tell one owner from another, so the project id stands in for them.
    return ADC_INVID == u"PROJECT"_s || ADC_INVID == u"DATABASE"_s ? ADC_PRJID : ADC_INVID;
}

bool TADCObject::GetImageSize(qint32& AWidth, qint32& AHeight) const
{
    const auto* data = dynamic_cast<const TADCImageData*>(ADC_PRDATA.get());
    // Metafiles are left out even when they carry an image; for them, as for missing or empty
    // pictures, both sizes become -1.
    if (data && data->TypeIndex != kADCMetafileTypeIndex && !data->Image.isNull()) {
        AWidth = data->Image.width();
        AHeight = data->Image.height();
        return true;
    }
    AWidth = -1;
    AHeight = -1;
    return false;
}

bool TADCObject::StrBlt(QPainter& DrawDC, TKRect& DestRect, const TKRect& ClipRect, bool Fit, bool DisplayInGraph,
                        qint32 PixelsPerInch) const
{
    const TADCStrBltHook& hook = TADCObject_impl::strBltHook();
    // Without a hook nothing is drawn, DestRect stays untouched and the answer is false.
    return hook && hook(*this, DrawDC, DestRect, ClipRect, Fit, DisplayInGraph, PixelsPerInch);
}

void TADCObject::DrawPreview(QPainter& PaintBox) const
{
    // A painter that is not active has no device, and then there is no area to fill.
    QPaintDevice* device = PaintBox.device();
    if (!device)
        return;
    const QRect client(0, 0, device->width(), device->height());
    PaintBox.fillRect(client, Qt::white);
    // QRect's right and bottom name the last pixel inside, hence the + 1: a device 800 wide gives
    // 799 + 1 = 800, the full width.
    TKRect rect{client.left(), client.top(), client.right() + 1, client.bottom() + 1};
    StrBlt(PaintBox, rect, rect, true, false, device->logicalDpiX());
}

// One hook serves all documents; setting another replaces it, and an empty one switches drawing
// off.
void SetADCStrBltHook(TADCStrBltHook Hook)
{
    TADCObject_impl::strBltHook() = std::move(Hook);
}

void SetADCGraphicPrepareHook(TADCGraphicPrepareHook Hook)
{
    TADCObject_impl::graphicPrepareHook() = std::move(Hook);
}

// Returns a reference to the stored hook, so a later change is seen through it too. It may be
// empty and has to be tested before the call.
const TADCGraphicPrepareHook& ADCGraphicPrepareHook()
{
    return TADCObject_impl::graphicPrepareHook();
}

bool IsUANDocumentType(const QString& Type)
{
    return TADCObject_impl::isOneOf(Type, {u"URL", u"NULL", u"ADCL"});
}

bool IsMapLayerType(const QString& Type)
{
    return TADCObject_impl::isOneOf(Type, {u"SHP", u"DXF", u"GRD", u"ECW", u"IMG", u"CSV", u"MIF", u"KML"});
}

// The list owns the document. The returned pointer stays valid while the list grows, since only
// the owning pointers move, not the documents.
TADCObject* TADCObjectList::Add(std::unique_ptr<TADCObject> Document)
{
    FItems.push_back(std::move(Document));
    return FItems.back().get();
}

QString TADCObjectList::ADCName(qsizetype Index) const
{
    // An index out of range, negative ones included, gives an empty name.
    return Index >= 0 && Index < Count() ? FItems[size_t(Index)]->ADC_NAME : QString();
}

TADCObject* TADCObjectList::AddADCName(const QString& AName)
{
    auto document = std::make_unique<TADCObject>();
    document->ADC_NAME = AName;
    return Add(std::move(document));
}

QString ADC_TempFileExtension(const QString& Type)
{
    QString extension;
    for (const QChar c : Type) {
        // The limit counts the characters kept, not those read.
        if (extension.size() >= 8)
            break;
        // Only ASCII letters and digits pass, so a type can bring no dot or path separator into a
        // file name: "a/b.PDF" gives ".abpdf". If nothing is left, the result is ".tmp".
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            extension.append(c);
    }
    return extension.isEmpty() ? QStringLiteral(".tmp") : u'.' + extension.toLower();
}
