// Preparing archive documents for display, files for the desktop's viewer, showing a document
// by name (or the portal's parameters for it) and saving a copy.
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "documents/ADCDocumentOpener.h"
#include "documents/ADCPdfPreview.h"
#include "documents/TADCMapDrawOptions.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "graphics/primitives/Ext_bmp.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>

#include <array>

using namespace Qt::StringLiterals;

namespace PJ_TC_DocumentDisplay_impl {
namespace {

// Gives an archive document the form its user needs: prepared data kept in ADC_PRDATA, a file
// path, a display by name, or a saved copy. A non-empty result of DOCUMENTS_GetADCRealFileName
// means the content lies in a linked file; otherwise it is read from the database into ADC_DATA.
// DOCUMENTS_ShowDocument searches the owners and then hands the document to
// DOCUMENTS_DisplayDocument or DOCUMENTS_ADCPrepareOLE. Preparation turns its errors into an
// information text unless asked to raise, while the file methods let them reach the caller. The
// description methods at the end look fields up by name, because description types differ in the
// fields they have.
constexpr quint16 kMsgDocumentLink = 2198;
constexpr quint16 kMsgEditGraphic = 2315;
constexpr quint16 kMsgNotLoaded = 2859;
constexpr quint16 kMsgCannotPreview = 2861;
constexpr quint16 kMsgShowDocument = 2890;
constexpr quint16 kMsgWithoutDocument = 2920;
constexpr quint16 kMsgNotFound = 1370;
constexpr quint16 kMsgCannotOpen = 1632;
constexpr quint16 kMsgPrepareFailed = 2885;
constexpr quint16 kMsgFileMissing = 3692;
constexpr quint16 kMsgLoadDocumentData = 2860;
constexpr quint16 kMsgPrepareDocument = 2740;
constexpr quint16 kMsgSaveDocumentUnder = 2923;

// The position in this table ends up in TADCImageData::TypeIndex, so the order is part of the
// result: JPEG is 0, BMP is 2, TIF is 7. Reordering would change the stored numbers.
constexpr std::array<const char16_t*, 8> kRasterTypes = {u"JPEG", u"JPG", u"BMP", u"PNG", u"TIFF", u"ICO", u"PCX", u"TIF"};

// Compares the whole text without regard to case: "bmp" gives 2, while ".bmp" gives -1 because no
// dot is stripped.
qint32 rasterIndex(const QString& type)
{
    for (size_t i = 0; i < kRasterTypes.size(); ++i)
        if (type.compare(QString::fromUtf16(kRasterTypes[i]), Qt::CaseInsensitive) == 0)
            return qint32(i);
    return -1;
}

// The reader's name of a raster type.
QByteArray formatOf(const QString& type)
{
    // Qt lists its formats in lower case, so the type is lowered before the look-up: "TIF" becomes
    // "tif" and then "tiff", "PNG" becomes "png".
    const QByteArray format = type.toLower().toLatin1();
    return format == "tif" ? QByteArray("tiff") : format;
}

// Whether the type is read: PCX by the picture objects' decoder, the others by the installed
// image readers.
bool canDecode(const QString& type)
{
    // The Qt part depends on the image plugins present at run time, so the same document can get a
    // picture on one machine and an information text on another.
    return type.compare(u"PCX"_s, Qt::CaseInsensitive) == 0
           || QImageReader::supportedImageFormats().contains(formatOf(type));
}

// Graphic documents prepared through the graphic layer.
bool isGraphicType(const QString& type)
{
    return type.compare(u"KGF"_s, Qt::CaseInsensitive) == 0 || type.compare(u"KLO"_s, Qt::CaseInsensitive) == 0;
}

// The longest side of a metafile's or a PDF page's preview.
constexpr qint32 kMetafilePreviewSide = 2000;

// Chooses the text shown in place of a preview. The null document and the link have texts of their
// own and ignore messageID; for other types its text becomes the second value of the "cannot
// preview" message.
std::unique_ptr<TADCInfo> information(const TADCObject& document, quint16 messageID)
{
    auto info = std::make_unique<TADCInfo>();
    if (document.IsNULL()) {
        info->ADC_Info = GetResMessage(kMsgWithoutDocument);
        info->ADC_MsgID = kMsgWithoutDocument;
    } else if (document.IsADCL()) {
        info->ADC_Info = GetResMessage(kMsgDocumentLink);
        info->ADC_MsgID = kMsgDocumentLink;
    } else {
        info->ADC_Info = GetResMessageFmt(kMsgCannotPreview, {document.GetDocumentTypeName(), GetResMessage(messageID)});
        info->ADC_MsgID = kMsgCannotPreview;
    }
    return info;
}

} // namespace
} // namespace PJ_TC_DocumentDisplay_impl

// Fills ADC_PRDATA with a map, a graphic, an image or an information text. A failure leaves a text
// there as well, so a later call returns at once and does not try again while ADC_PRDATA is set.
void TPJO_Database::DOCUMENTS_ADCPrepare(TADCObject& Document, TADC_PrepareOptions Options)
{
    using namespace PJ_TC_DocumentDisplay_impl;
    if (Document.ADC_PRDATA)
        return;
    try {
        const qint32 raster = rasterIndex(Document.ADC_TYPE);
        // Set before the kinds are told apart, so documents without a preview get it too: type
        // "PDF" gives ".pdf".
        Document.ADC_ICON = u"."_s + Document.ADC_TYPE.toLower();
        const bool metafile = IsMetafileExt(Document.ADC_TYPE);
        // The hook must be installed for a graphic to count as one; this test is what allows the
        // unguarded call of the hook further down.
        const bool graphic = isGraphicType(Document.ADC_TYPE) && bool(ADCGraphicPrepareHook());
        const bool pdf = Document.IsPDF();
        const bool map = Document.IsEGISMap();
        // Data is loaded for these kinds alone. The other types get their text without reading the
        // database or a file.
        if ((raster >= 0 && canDecode(Document.ADC_TYPE)) || metafile || graphic || pdf || map) {
            // With AdcPo_WithoutUnLoad, content already in ADC_DATA is used as it stands and the
            // load below is skipped. The test of ADC_DATA has to follow this call, since it
            // decides whether to read again.
            if (!(Options & AdcPo_WithoutUnLoad))
                Document.UnLoadData();
            TKActionScope action(kMsgLoadDocumentData, 2);
            if (!Document.ADC_DATA) {
                const QString real = DOCUMENTS_GetADCRealFileName(Document.ADC_FILE);
                try {
                    if (real.isEmpty()) {
                        DOCUMENTS_ReadDocumentData(Document, true);
                    } else {
                        // Tested before loading so that the error names the missing path.
                        if (!QFileInfo(real).isFile())
                            throw EKolvexError::CreateResFmt(kMsgFileMissing, {real});
                        Document.ADC_DATA = std::make_unique<TKolvexStream>();
                        Document.ADC_DATA->LoadFromFile(real);
                    }
                } catch (...) {
                    // The stream is created before it is filled, so a failed load can leave an
                    // empty or partial ADC_DATA. Without this a later call with
                    // AdcPo_WithoutUnLoad would take it for the content. The error then goes on to
                    // the outer handler.
                    Document.UnLoadData();
                    throw;
                }
            }
            KolvexInteraction().SetActionResInc(kMsgPrepareDocument);
            if (map) {
                // The map document through the class registry: the map library lies above.
                TKOwned<TK_Kolvex> document = CreateClassByID(kADCMapDocumentClassID);
                // QBuffer keeps a pointer to the array and does not copy it, so the array has to
                // outlive the buffer; declaring it first ensures that.
                QByteArray bytes = Document.ADC_DATA->Bytes();
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::ReadOnly);
                document->LoadKolvexClassFromStream(&buffer);
                Document.EGISMapInfoNeeeded();
                TADCMapPrepareOptions options(&Document);
                document->PrepareDrawKolvexClass(&options);
                // Stored only after loading and preparing have succeeded. An exception before this
                // point leaves ADC_PRDATA to the handler, which puts the error text there.
                Document.ADC_PRDATA = std::make_unique<TADCPreparedObject>(std::move(document));
                return;
            }
            if (graphic) {
                // The second argument is the option reversed: with AdcPo_WithOutGraphicFirstCalc
                // set, the hook receives false.
                std::unique_ptr<TADCPreparedData> prepared =
                    ADCGraphicPrepareHook()(Document.ADC_DATA->Bytes(), !(Options & AdcPo_WithOutGraphicFirstCalc));
                // A hook that returns nothing is no error; the document gets the text that asks to
                // show it.
                Document.ADC_PRDATA = prepared ? std::move(prepared) : information(Document, kMsgShowDocument);
                return;
            }
            // Rasters, metafiles and PDFs share this type: Data keeps the original bytes, Image
            // the picture made from them.
            auto image = std::make_unique<TADCImageData>();
            image->Data = Document.ADC_DATA->Bytes();
            // A PDF has an index of its own. A metafile type that is not in kRasterTypes carries
            // -1 here.
            image->TypeIndex = pdf ? kADCPdfPageTypeIndex : raster;
            QBuffer bytes(&image->Data);
            bytes.open(QIODevice::ReadOnly);
            if (pdf) {
                // A damaged PDF, or one without pages, gets the information text below.
                image->Image = ADCPdfFirstPageImage(image->Data, kMetafilePreviewSide);
            } else if (metafile) {
                TKOwned<TSMetafile> picture = TSMetafile::Create();
                picture->LoadFromStream(bytes);
                // The preview is drawn before the metafile is handed over, because picture is
                // empty after the move in the next line.
                image->Image = MetafilePreviewImage(*picture, kMetafilePreviewSide);
                image->Metafile = std::move(picture);
            } else {
                TKOwned<TSJPGImage> picture = TSJPGImage::Create();
                TKolvexImageFormat type = kifmt_unknown;
                GetRasterPictureType(Document.ADC_TYPE, type);
                picture->LoadFromStream(bytes, type);
                image->Image = picture->Picture();
            }
            // Common check for the three ways above. A null image becomes an exception, so an
            // image object without a picture is not stored and the handler writes the error text
            // instead.
            if (image->Image.isNull())
                throw EKolvexError::CreateStr(u"The picture data of the type "_s + Document.ADC_TYPE +
                                              u" cannot be read."_s);
            Document.ADC_PRDATA = std::move(image);
        } else if (Document.ADC_TYPE.compare(u"KLL"_s, Qt::CaseInsensitive) == 0) {
            Document.ADC_PRDATA = information(Document, kMsgEditGraphic);
        } else if (!Document.ADC_CreateFromURL) {
            // Raster types without a reader have no preview here: their information tells the
            // user to show the document.
            Document.ADC_PRDATA = information(Document, kMsgShowDocument);
        }
    } catch (const std::exception& e) {
        // The text is stored before the option is looked at, so the document explains its failure
        // even when the exception is raised again.
        auto info = std::make_unique<TADCInfo>();
        info->ADC_MsgID = kMsgNotLoaded;
        info->ADC_Info = GetResMessageFmt(kMsgNotLoaded, {Document.ADC_NAME, Document.ADC_ID}) + u'\n' +
                         GetErrorText(e, true);
        Document.ADC_PRDATA = std::move(info);
        if (Options & AdcPo_RaiseException)
            ReraiseWithMessage(e, 2, kMsgNotLoaded, {Document.ADC_NAME, Document.ADC_ID});
    }
}

// Prepares the documents in order and returns false only after a cancellation; those already
// prepared keep their result. A document that fails does not stop the list unless Options contains
// AdcPo_RaiseException.
bool TPJO_Database::DOCUMENTS_ADCPrepareList(const std::vector<TADCObject*>& Documents, TADC_PrepareOptions Options)
{
    using namespace PJ_TC_DocumentDisplay_impl;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgLoadDocumentData, qint32(Documents.size()) + 1, kdaOpt_AllowCancel);
    for (TADCObject* document : Documents) {
        if (!document)
            continue;
        interaction.SetActionTxtInc(document->ADC_NAME);
        // Asked between documents, so one in work is finished first. A cancellation during the
        // last document is not seen, and the result is true.
        if (interaction.ActionCancelled())
            return false;
        DOCUMENTS_ADCPrepare(*document, Options);
    }
    return true;
}

// Returns the path of a file with the document's content. For a linked document this is the
// original file itself, not a copy, so a caller must not delete it as a temporary one. Errors are
// raised again under kMsgPrepareFailed.
QString TPJO_Database::DOCUMENTS_ADCPrepareOLE(TADCObject& Document, bool RememberTempFile)
{
    using namespace PJ_TC_DocumentDisplay_impl;
    Q_UNUSED(RememberTempFile);  // every temporary file is on the list and goes at exit
    try {
        // This kind returns its resolved name without the test for an existing file that linked
        // files get below.
        if (Document.IsUAN())
            return DOCUMENTS_GetADCRealFileName(Document.ADC_FILE);
        const QString real = DOCUMENTS_GetADCRealFileName(Document.ADC_FILE);
        if (!real.isEmpty()) {
            if (!QFileInfo(real).isFile())
                throw EKolvexError::CreateResFmt(kMsgCannotOpen, {real});
            return real;
        }
        // Content loaded earlier is reused; content read here stays in ADC_DATA for later calls.
        if (!Document.ADC_DATA) {
            TKActionScope action(kMsgLoadDocumentData, 1);
            DOCUMENTS_ReadDocumentData(Document, true);
        }
        return DOCUMENTS_SaveToTempFile(Document);
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgPrepareFailed);
    }
}

bool TPJO_Database::DOCUMENTS_DisplayDocument(TADCObject& Document)
{
    return DOCUMENTS_OpenDocument(Document);
}

// Looks the name up from the narrowest owner outwards and raises kMsgNotFound when no owner has
// it. Returns an empty text after displaying the document, or the parameter block when
// BuildPortalParams is set.
QString TPJO_Database::DOCUMENTS_ShowDocument(const QString& LinkObjectID, const QString& DocumentName,
                                              bool BuildPortalParams)
{
    using namespace PJ_TC_DocumentDisplay_impl;
    struct TOwner {
        QString PRJID;
        QString INVID;
    };
    // The order is the precedence. "ABC1230007GWM001" gives level 0 (ABC123, the whole id), level
    // 1 (ABC123, PROJECT) and level 2 (DBDEF, DATABASE); an empty id leaves the database alone as
    // level 0.
    std::vector<TOwner> owners;
    if (!LinkObjectID.isEmpty()) {
        owners.push_back({LinkObjectID.left(6), LinkObjectID});
        owners.push_back({LinkObjectID.left(6), u"PROJECT"_s});
    }
    owners.push_back({u"DBDEF"_s, u"DATABASE"_s});

    // The first document of the name at the owners from the given level on.
    const auto find = [&](size_t from, const QString& name, size_t& level) -> std::unique_ptr<TADCObject> {
        for (size_t i = from; i < owners.size(); ++i) {
            TADCObjects list;
            list.PRJID = owners[i].PRJID;
            list.INVID = owners[i].INVID;
            DOCUMENTS_ReadDocumentInfos(list);
            if (TADCObject* found = list.FindFirstDokumentByName(name)) {
                level = i;
                // The list dies with this pass of the loop, so the document is taken out of it and
                // ownership goes to the caller.
                return list.Extract(found);
            }
        }
        return nullptr;
    };
    size_t level = 0;
    std::unique_ptr<TADCObject> document = find(0, DocumentName, level);
    if (!document)
        throw EKolvexError::CreateResFmt(kMsgNotFound, {DocumentName});
    if (document->IsADCL()) {
        // Both texts are read before document is assigned again, because that assignment destroys
        // the link they come from.
        const QString parentName = document->GetParentDocumentName();
        const QString displayName = document->ADC_FILE;
        size_t parentLevel = 0;
        // A link stands for a document of an owner further out, so the search begins one level
        // after the link and cannot find the link itself. From level 0 it tries 1 and 2; from the
        // database nothing remains and the error names the parent document.
        document = find(level + 1, parentName, parentLevel);
        if (!document)
            throw EKolvexError::CreateResFmt(kMsgNotFound, {parentName});
        document->ADC_NAME = displayName;
    } else if (document->IsPDF()) {
        document->ADC_NAME = DocumentName;
    }
    if (!BuildPortalParams) {
        DOCUMENTS_DisplayDocument(*document);
        return QString();
    }
    const QString file = DOCUMENTS_ADCPrepareOLE(*document, true);
    // DeleteTempFile is 1 only for content stored in the database, where the file is a temporary
    // copy. A linked file is the original and gets 0.
    return u"[DOCUMENT]\r\nFileName="_s + file + u"\r\nDeleteTempFile="_s + (document->StoredInDB() ? u"1"_s : u"0"_s) +
           u"\r\nDocumentType="_s + document->ADC_TYPE;
}

// Writes the content to FileName and carries the modification time over. URLs and null documents
// have no content to copy and are passed over without an error.
void TPJO_Database::DOCUMENTS_SaveAs(TADCObject& Document, const QString& FileName)
{
    using namespace PJ_TC_DocumentDisplay_impl;
    if (Document.IsURL() || Document.IsNULL())
        return;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgSaveDocumentUnder, 3);
    interaction.SetActionTxtInc(Document.ADC_NAME);
    if (Document.StoredInDB()) {
        if (!Document.ADC_DATA)
            DOCUMENTS_ReadDocumentData(Document, true);
        interaction.IncProgressPosition();
        Document.ADC_DATA->SaveToFile(FileName);
        if (Document.ADC_DATETIME.isValid()) {
            // The time is set after saving, since writing would renew it. ReadWrite keeps the
            // content, while WriteOnly alone would empty the file. If the file cannot be opened,
            // the copy stays with the time of its writing.
            QFile file(FileName);
            if (file.open(QIODevice::ReadWrite))
                file.setFileTime(Document.ADC_DATETIME, QFileDevice::FileModificationTime);
        }
        return;
    }
    const QString real = DOCUMENTS_GetADCRealFileName(Document.ADC_FILE);
    if (!QFileInfo(real).isFile())
        throw EKolvexError::CreateResFmt(kMsgCannotOpen, {real});
    // The source is read completely into memory before anything is written, so the two files are
    // not in use at the same time.
    TKolvexStream copy;
    copy.LoadFromFile(real);
    interaction.IncProgressPosition();
    copy.SaveToFile(FileName);
    QFile file(FileName);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QFileInfo(real).lastModified(), QFileDevice::FileModificationTime);
}

namespace PJ_TC_DocumentDisplay_impl {
namespace {

// The index of the first field of the names; -1 when none.
qint32 firstField(const TKClass_FieldDefs& fields, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* name : names) {
        const qint32 index = fields.FindFieldIndex(QString::fromUtf16(name));
        if (index >= 0)
            return index;
    }
    return -1;
}

} // namespace
} // namespace PJ_TC_DocumentDisplay_impl

// Fills ADC_PicLogInfo and drops from the list the documents that have no usable depth range.
// Dropped documents are destroyed, so pointers to them must not be kept across this call.
void TPJO_Database::DOCUMENTS_LoadBoreholeImageDescriptions(std::vector<std::unique_ptr<TADCObject>>& Documents)
{
    using namespace PJ_TC_DocumentDisplay_impl;
    for (auto it = Documents.begin(); it != Documents.end();) {
        TADCObject& document = **it;
        const TKClass_TableStructure* structure = DOCUMENTS_GetDescriptionStructure(document.ADC_DESC);
        const TKClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
        // The order of the names is the preference: DEPTHTOP wins over DEPTHFROM when a type has
        // both.
        const qint32 top = fields ? firstField(*fields, {u"DEPTHTOP", u"DEPTHFROM"}) : -1;
        const qint32 bottom = fields ? firstField(*fields, {u"DEPTHBOT", u"DEPTHTO"}) : -1;
        bool keep = top >= 0 && bottom >= 0;
        if (keep) {
            // With a structure present, this leaves a record in the document even when none is
            // stored, so the record can be used without a test.
            DOCUMENTS_LoadDocumentDescription(document);
            const TKClass_Record* record = document.ADC_DESCRecord();
            auto info = std::make_unique<TADCPicLogInfo>();
            info->DepthTop = record->GetValue(top).trimmed().toDouble();
            info->DepthBottom = record->GetValue(bottom).trimmed().toDouble();
            const auto integer = [&](const char16_t* name) {
                const qint32 index = fields->FindFieldIndex(QString::fromUtf16(name));
                // A missing field counts as 0, and decimals are cut off: "12.7" gives 12.
                return index < 0 ? 0 : qint32(record->GetValue(index).trimmed().toDouble());
            };
            info->PixHeaderTop = integer(u"PIXHEADTOP");
            info->PixHeaderBottom = integer(u"PIXHEADBOT");
            info->PixTop = integer(u"PIXTOP");
            info->PixBottom = integer(u"PIXBOTTOM");
            info->Angle = integer(u"ANGLE");
            info->PixLeft = integer(u"PIXLEFT");
            info->PixRight = integer(u"PIXRIGHT");
            // Only equal depths are refused; 8 to 5 is kept just as 5 to 8 is.
            keep = info->DepthTop != info->DepthBottom;
            document.ADC_PicLogInfo = std::move(info);
        }
        // erase returns the next element, so the iterator must not be advanced as well. The
        // reference document is invalid after an erase.
        it = keep ? it + 1 : Documents.erase(it);
    }
}

// DisplayOptions is cleared first, so it is empty when the type has no description structure or no
// EGISDISOPT field.
void TPJO_Database::DOCUMENTS_GetEGISDocInfo(TADCObject& Document, QString& DisplayOptions)
{
    DisplayOptions.clear();
    const TKClass_TableStructure* structure = DOCUMENTS_GetDescriptionStructure(Document.ADC_DESC);
    if (!structure)
        return;
    DOCUMENTS_LoadDocumentDescription(Document);
    const qint32 index = Document.ADC_DESCTable->GetFieldDefs()->FindFieldIndex(u"EGISDISOPT"_s);
    if (index >= 0)
        DisplayOptions = Document.ADC_DESCRecord()->GetValue(index);
}

// Does nothing, and gives no sign of it, when the type has no description structure or no
// EGISDISOPT field.
void TPJO_Database::DOCUMENTS_SetEGISDocInfo(TADCObject& Document, const QString& DisplayOptions)
{
    const TKClass_TableStructure* structure = DOCUMENTS_GetDescriptionStructure(Document.ADC_DESC);
    if (!structure)
        return;
    // The stored record is loaded before the one field is changed, so the update is handed the
    // other fields with their stored values.
    DOCUMENTS_LoadDocumentDescription(Document);
    const qint32 index = Document.ADC_DESCTable->GetFieldDefs()->FindFieldIndex(u"EGISDISOPT"_s);
    if (index < 0)
        return;
    Document.ADC_DESCRecord()->SetValue(index, DisplayOptions);
    DOCUMENTS_HandleDescription(tecmd_update, Document);
}
