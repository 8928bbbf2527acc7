#pragma once

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_Stream.h"  // TKRect

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <memory>
#include <optional>

class TADCObject;
class TADC_EGISMapInfo;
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
    quint16 MessageID = 0;
};

// A raster picture read from the document's data.
class TADCImageData : public TADCPreparedData {
public:
    QByteArray Data;      // the picture's bytes, as stored
    qint32 TypeIndex = 0; // position of the type among the raster types, -1 for a metafile
    QImage Image;         // the decoded picture the preview shows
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

// The depth range of a document (written to the description record).
struct TADCDepthInfo {
    double DepthFrom = 0;
    double DepthTo = 0;
};

// Bits of ADC_OPT.
constexpr qint32 kADCOptZipped = 1 << 0;
constexpr qint32 kADCOptReadOnly = 1 << 1;
constexpr qint32 kADCOptNoOLEEdit = 1 << 2;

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
    QString ADC_ICON;  // the icon name of the type (freedesktop name), empty when none
    TPJO_Database* ADC_DB = nullptr;  // not owned
    bool ADC_CreateFromURL = false;
    // The icon of a document without picture is printed too, not only shown on screen (run
    // time; the showing element sets it).
    bool ADC_PrintIcon = false;
    std::unique_ptr<TADCPicLogInfo> ADC_PicLogInfo;
    std::optional<TADCDepthInfo> ADC_DepthInfo;
    // The extent record of a map document, made on first need (EGISMapInfoNeeeded).
    std::unique_ptr<TADC_EGISMapInfo> ADC_EGISMapInfo;

    // The extent record, created when missing.
    TADC_EGISMapInfo* EGISMapInfoNeeeded();

    // The description record (record 0 of the description table), or none.
    TKClass_Record* ADC_DESCRecord() const;

    void UnLoadData() { ADC_DATA.reset(); }
    void UnPrepareData() { ADC_PRDATA.reset(); }
    void ClearData()
    {
        UnLoadData();
        UnPrepareData();
    }
    // A copy of the row, data and description (not the prepared content).
    std::unique_ptr<TADCObject> GetCopy() const;

    bool IsFileType(const QString& AFileType) const { return ADC_TYPE.compare(AFileType, Qt::CaseInsensitive) == 0; }
    bool IsURL() const { return IsFileType(QStringLiteral("URL")); }
    bool IsNULL() const { return IsFileType(QStringLiteral("NULL")); }
    bool IsADCL() const { return IsFileType(QStringLiteral("ADCL")); }
    bool IsPDF() const { return IsFileType(QStringLiteral("PDF")); }
    bool IsEGISMap() const { return IsFileType(QStringLiteral("KGM")); }
    bool IsUAN() const { return IsURL() || IsADCL() || IsNULL(); }
    // No stored file name, and not a web link, an entry without document or a link.
    bool StoredInDB() const { return ADC_FILE.isEmpty() && !IsUAN(); }
    bool IsLinkToFile() const { return !ADC_FILE.isEmpty() && !IsUAN(); }
    bool DataZipped() const { return ADC_OPT & kADCOptZipped; }
    bool IsReadOnly() const { return ADC_OPT & kADCOptReadOnly; }
    void SetReadOnlyFlag(bool SetReadOnly)
    {
        ADC_OPT = SetReadOnly ? (ADC_OPT | kADCOptReadOnly) : (ADC_OPT & ~kADCOptReadOnly);
    }

    QString GetStoredFileName() const { return ADC_FILE; }
    // ADC_FILE, or its trimmed part before the first "|".
    QString GetParentDocumentName() const;
    // ADC_NAME + "." + type, "DATA." + type without name.
    QString GetZipName() const;
    // The type's description from the MIME database, "" when unknown.
    QString GetDocumentTypeName() const;
    // The image of the document in the object manager's tree, by kind and file type.
    qint32 GetTreeViewImageIndex() const;
    // Type name + " (*.type)|*.type".
    QString GetFileSaveFilter() const;
    // Packs the data as one deflated ZIP entry (GetZipName), sets ADC_SIZE and the zipped bit;
    // the size before packing.
    qint64 ZipData();
    // The data become the first entry's content (2916 for none); with WithObjParams ADC_SIZE
    // follows and the zipped bit is cleared.
    void UnZip(bool WithObjParams);
    // Moves the document to another project and, unless NewLocID is -1, object.
    void ChangeADCLink(const QString& NewPrjID, qint32 NewLocID);
};

// A link key moved to another project and, unless NewLocID is -1, object ("PROJECT" and
// "DATABASE" stay).
QString ADC_ChangeLinkKey(const QString& INVID, const QString& NewPrjID, qint32 NewLocID);

// The extension of a temporary file for a document type from a database: "." and the type's
// letters and digits (at most 8); ".tmp" when none are left.
QString ADC_TempFileExtension(const QString& Type);
