#pragma once

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Stream.h"  // TKRect

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class TADCObject;
class TADC_EGISMapInfo;
class TADCObjectTypeDefs;
class TKClass_Record;
class TKClass_Table;
class TPJO_Database;

// The prepared content of a document (a preview object); owned by its document.
class TADCPreparedData {
public:
    virtual ~TADCPreparedData() = default;
};

// What is shown for a document without preview: a text and the message it was built from.
class TADCInfo : public TADCPreparedData {
public:
    QString ADC_Info;
    quint16 ADC_MsgID = 0;
};

constexpr qint32 kADCMetafileTypeIndex = -1;
constexpr qint32 kADCPdfPageTypeIndex = -2;

// A raster picture read from the document's data.
class TADCImageData : public TADCPreparedData {
public:
    QByteArray Data;      // the picture's bytes, as stored
    // Position of the type among the raster types; kADCMetafileTypeIndex for a metafile,
    // kADCPdfPageTypeIndex for the rendered first page of a PDF.
    qint32 TypeIndex = 0;
    QImage Image;         // the decoded picture the preview shows
    // The metafile itself (TypeIndex -1), played when the document is drawn; none otherwise.
    TKOwned<TSObject> Metafile;
};

// A model object prepared for display: a graphic document (class 135) or a map document (684).
class TADCPreparedObject : public TADCPreparedData {
public:
    explicit TADCPreparedObject(TKOwned<TK_Kolvex> AnObject) : Object(std::move(AnObject)) {}
    TKOwned<TK_Kolvex> Object;
};

struct TADCPictureLogConfig;

// The depths and pixel positions of a borehole image, and its overlap with the depth range being
// filled (set by the searches of TADCSortedPictureLog). The operations are in TADCPictureLog.cpp.
struct TADCPicLogInfo {
    double DepthTop = 0;
    double DepthBottom = 0;
    double OverFrom = 0;
    double OverTo = 0;
    qint32 PixHeaderTop = 0;
    qint32 PixHeaderBottom = 0;
    qint32 PixTop = 0;
    qint32 PixBottom = 0;  // 0: the picture's height
    qint32 Angle = 0;
    qint32 PixLeft = 0;
    qint32 PixRight = 0;   // 0: the picture's width (stored by GetLeftRight)

    // The useful columns of a picture of the width.
    void GetLeftRight(qint32& Left, qint32& Right, qint32 ImageWidth, const TADCPictureLogConfig& PicConf);
    // The rows of a page of the height that the overlap occupies (Left and Right 0).
    TKRect FitVertical(qint32 MainHeight, double BegPage, double EndPage) const;
    // The columns of a page of the width that a cut of TempWidth and the height-to-width ratio
    // occupies, by the fit (FitType order: left or lower, centre, right or upper, unfitted).
    static void FitHorizontal(quint8 Fit, qint32 MainWidth, qint32 TempWidth, double Ratio,
                              const TADCPictureLogConfig& PicConf, TKRect& Rect);
    // Draws the overlap of the document's prepared picture into the page bitmap of the range.
    void FillImage(const TADCObject& ADC, QImage& MainImage, double BegPage, double EndPage,
                   const TADCPictureLogConfig& PicConf);
};

// The depth interval of a document imported by pattern (written to the description record).
struct TADC_DepthInfo {
    double DepthTop = 0;
    double DepthBottom = 0;
};

// Bits of ADC_OPT.
constexpr qint32 kADCOptZipped = 1 << 0;
constexpr qint32 kADCOptReadOnly = 1 << 1;
constexpr qint32 kADCOptNoOLEEdit = 1 << 2;

// Class identifiers of prepared model content.
constexpr quint16 kADCGraphicDocumentClassID = 135;
constexpr quint16 kADCMapDocumentClassID = 684;

// One archive document: a row of the data table with its owner and, when loaded, its data.
class TADCObject {
public:
    TADCObject();
    ~TADCObject();
    TADCObject(const TADCObject&) = delete;
    TADCObject& operator=(const TADCObject&) = delete;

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
    // The description: a one-record table of the description type's structure, or none.
    TKOwned<TKClass_Table> ADC_DESCTable;
    std::unique_ptr<TADCPreparedData> ADC_PRDATA;
    // The prepared content belongs to another owner: UnPrepareData forgets it, never frees it.
    bool ADC_ForeignPRDATA = false;
    QString ADC_ICON;  // the icon name of the type (freedesktop name), empty when none
    TPJO_Database* ADC_DB = nullptr;  // not owned
    bool ADC_CreateFromURL = false;
    // The icon of a document without picture is printed too, not only shown on screen (run
    // time; the showing element sets it).
    bool ADC_PRINTICON = false;
    std::unique_ptr<TADCPicLogInfo> ADC_PicLogInfo;
    std::optional<TADC_DepthInfo> ADC_DepthInfo;
    // The extent record of a map document, made on first need (EGISMapInfoNeeeded).
    std::unique_ptr<TADC_EGISMapInfo> ADC_EGISMapInfo;

    // The extent record, created when missing.
    TADC_EGISMapInfo* EGISMapInfoNeeeded();

    // The description record (record 0 of the description table), or none.
    TKClass_Record* ADC_DESCRecord() const;

    void UnLoadData() { ADC_DATA.reset(); }
    // Frees the prepared content, or only forgets it when it is foreign.
    void UnPrepareData();
    void ClearData()
    {
        UnLoadData();
        UnPrepareData();
    }
    // A copy of the row, data and description (not the prepared content).
    std::unique_ptr<TADCObject> GetCopy() const;
    // A new data stream holding a copy of the source's data (none when the source has none).
    void CopyADC_DATA(const TADCObject& SourceADCObject);

    bool IsFileType(const QString& AFileType) const { return ADC_TYPE.compare(AFileType, Qt::CaseInsensitive) == 0; }
    bool IsURL() const { return IsFileType(QStringLiteral("URL")); }
    bool IsNULL() const { return IsFileType(QStringLiteral("NULL")); }
    bool IsADCL() const { return IsFileType(QStringLiteral("ADCL")); }
    bool IsRTF() const { return IsFileType(QStringLiteral("RTF")); }
    bool IsPDF() const { return IsFileType(QStringLiteral("PDF")); }
    bool IsEGISMap() const { return IsFileType(QStringLiteral("KGM")); }
    bool IsUAN() const { return IsURL() || IsADCL() || IsNULL(); }
    // No stored file name, and not a web link, an entry without document or a link.
    bool StoredInDB() const { return ADC_FILE.isEmpty() && !IsUAN(); }
    bool IsLinkToFile() const { return !ADC_FILE.isEmpty() && !IsUAN(); }
    // A metafile, raster picture or graphic document: shown by the program itself.
    bool IsKolvexInternal() const;
    // Opened with the program the desktop associates with the type.
    bool DoShowWithExplorer() const { return !IsKolvexInternal() && !IsNULL() && !IsADCL(); }
    // The prepared content is a graphic document (135) or a map document (684).
    bool IsPreparedKolvexGraphic() const;
    bool IsPreparedEGISMap() const;
    bool DataZipped() const { return ADC_OPT & kADCOptZipped; }
    bool IsReadOnly() const { return ADC_OPT & kADCOptReadOnly; }
    bool NoOLEEdit() const { return ADC_OPT & kADCOptNoOLEEdit; }
    void SetReadOnlyFlag(bool SetReadOnly)
    {
        ADC_OPT = SetReadOnly ? (ADC_OPT | kADCOptReadOnly) : (ADC_OPT & ~kADCOptReadOnly);
    }

    QString GetStoredFileName() const { return ADC_FILE; }
    // ADC_FILE, or its trimmed part before the first "|".
    QString GetParentDocumentName() const;
    // ADC_NAME + "." + type, "DATA." + type without name.
    QString GetZipName() const;
    // Message 2324 in the database, "-" for NULL, ADC_FILE for ADCL, else RealFileName.
    QString GetFileNameString(const QString& RealFileName) const;
    // "Without document", "Document link", "Map", else the type's description registered on
    // the system ("" when unregistered).
    QString GetDocumentTypeName() const;
    // Bytes: ADC_SIZE in the database, -1 for URL, ADCL, NULL and a missing linked file.
    qint64 GetSize(const QString& RealFileName) const;
    // "-" for -1, else (size div 1024) + 1.
    QString GetSizeString(const QString& RealFileName) const;
    // ADC_DATETIME in the database, none for URL, ADCL and NULL, else the linked file's date.
    QDateTime GetLastDate(const QString& RealFileName) const;
    // "-" for URL, ADCL and NULL, else date and "hh:mm"; "unknown" when there is no date.
    QString GetLastDateString(const QString& RealFileName) const;
    // The image of the document in the object manager's tree, by kind and file type.
    qint32 GetTreeViewImageIndex() const;
    // Type name + " (*.type)|*.type".
    QString GetFileSaveFilter() const;
    // The saving of a compression in percent with one decimal; 0 for an empty original.
    static double ZipProzent(qint64 OriSize, qint64 ZipSize);
    // Packs the data as one deflated ZIP entry (GetZipName), sets ADC_SIZE and the zipped bit;
    // the size before packing.
    qint64 ZipData();
    // The data become the first entry's content; with WithObjParams ADC_SIZE follows and the
    // zipped bit is cleared. An archive without entries, a damaged one or a first entry above
    // the cap (ADC_MAXDBSIZE of the type in kilobytes, at least MaxDBDocSize, of the given set
    // or else the configuration's) raises 2916 and leaves the data as they were.
    void UnZip(bool WithObjParams, const TADCObjectTypeDefs* TypeDefs = nullptr);
    // Moves the document to another project and, unless NewLocID is -1, object.
    void ChangeADCLink(const QString& NewPrjID, qint32 NewLocID);
    // ADC_PRJID, empty for a database-level document.
    QString GetKolvexProjectID() const;
    // ADC_INVID, ADC_PRJID for the keys "PROJECT" and "DATABASE".
    QString GetINVID_PRJID() const;

    // The pixel size of a prepared raster picture; -1 and -1 (false) for other content.
    bool GetImageSize(qint32& AWidth, qint32& AHeight) const;
    // Draws the prepared content into DestRect (device pixels) through the installed drawing;
    // false, drawing nothing, without one.
    bool StrBlt(QPainter& DrawDC, TKRect& DestRect, const TKRect& ClipRect, bool Fit, bool DisplayInGraph,
                qint32 PixelsPerInch) const;
    // The whole device white, then the content fitted into it.
    void DrawPreview(QPainter& PaintBox) const;
};

// The drawing of prepared content (installed by the graphic documents at start).
using TADCStrBltHook = std::function<bool(const TADCObject& Document, QPainter& DrawDC, TKRect& DestRect,
                                          const TKRect& ClipRect, bool Fit, bool DisplayInGraph,
                                          qint32 PixelsPerInch)>;
void SetADCStrBltHook(TADCStrBltHook Hook);
// The preparation of graphic documents (KGF, KLO) from their data: the prepared content, or
// none when the data are no graphic (installed by the graphic documents at start).
using TADCGraphicPrepareHook =
    std::function<std::unique_ptr<TADCPreparedData>(const QByteArray& Data, bool WithFirstCalc)>;
void SetADCGraphicPrepareHook(TADCGraphicPrepareHook Hook);
const TADCGraphicPrepareHook& ADCGraphicPrepareHook();

// The type text is "URL", "NULL" or "ADCL".
bool IsUANDocumentType(const QString& Type);
// SHP, DXF, GRD, ECW, IMG, CSV, MIF or KML.
bool IsMapLayerType(const QString& Type);

// An owning list of documents.
class TADCObjectList {
public:
    qsizetype Count() const { return qsizetype(FItems.size()); }
    TADCObject* Items(qsizetype Index) const { return FItems[size_t(Index)].get(); }
    TADCObject* Add(std::unique_ptr<TADCObject> Document);
    void Clear() { FItems.clear(); }
    // The name at the index, empty out of range.
    QString ADCName(qsizetype Index) const;
    // A new document carrying only the name.
    TADCObject* AddADCName(const QString& AName);

private:
    std::vector<std::unique_ptr<TADCObject>> FItems;
};

// A link key moved to another project and, unless NewLocID is -1, object ("PROJECT" and
// "DATABASE" stay).
QString ADC_ChangeLinkKey(const QString& INVID, const QString& NewPrjID, qint32 NewLocID);

// The extension of a temporary file for a document type from a database: "." and the type's
// letters and digits (at most 8); ".tmp" when none are left.
QString ADC_TempFileExtension(const QString& Type);
