#pragma once

#include "core/collections/TStringList.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QRectF>
#include <QtCore/QSizeF>

#include <functional>
#include <memory>

class QPainter;
class TKClass_DatabaseProject;
class TKClass_KolvexObject;
class TKClass_Record;

// The preview document of the layer column, as the graphic documents provide it: prepare for a
// layer table, update from the edited record (filling the full-text and hint lists), the page
// size in 1/10 mm and the drawing of the whole page into a device rectangle with the draw
// options of its active layer. The same document loads a layout or graphic file and calculates
// the data-sequence series the layout defines for an object.
class IKolvexLayerPreviewDocument {
public:
    virtual ~IKolvexLayerPreviewDocument() = default;
    virtual void InitDrawOptions() = 0;
    virtual void AdHocLayerEdit_Init(TKClass_KolvexObject* Object, const QString& SVDesc) = 0;
    virtual void AdHocLayerEdit_Change(TKClass_KolvexObject* Object, const QString& SVDesc, const QString& UGLINVID,
                                       qint32 ActDS, qint32 ActLayerID, TKClass_Record* RuntimeRecord,
                                       TStringList& FullTextList, TStringList& HintList) = 0;
    virtual QSizeF PageSize() const = 0;
    virtual void StretchDraw(QPainter& Painter, const QRectF& DeviceRect) = 0;
    // Loads the layout or graphic file. The default keeps the name and raises 10417 naming it.
    virtual void LoadFromFileExt(const QString& FileName);
    // Calculates the layout's data-sequence series for the object of the project and stores
    // them in the object's tables. The default raises 10417 naming the loaded file.
    virtual void DataSeq_CalculateSeries(TKClass_DatabaseProject* Project, TKClass_KolvexObject* Object);

protected:
    QString LoadedFileName;   // the file given to LoadFromFileExt
};
using TKolvexLayerPreviewFactory = std::function<std::unique_ptr<IKolvexLayerPreviewDocument>()>;
// The graphic documents install the factory; without one the box paints white and its lists
// stay empty. Returns the factory installed before.
TKolvexLayerPreviewFactory InstallKolvexLayerPreviewFactory(TKolvexLayerPreviewFactory factory);
// A new document of the installed factory; none without one.
std::unique_ptr<IKolvexLayerPreviewDocument> CreateKolvexLayerPreviewDocument();

// The hint band of a vertical position in the paint box: below 62 band 0, 62 to 231 band 1,
// 232 and more band 2.
int GraphicBoxHintBand(int y);

// The graphic preview of the object data editor: a panel with a paint box and the two text
// lists of the previewed layers, the hints of the drawn layers (HintList, one per band) and
// their description texts (FullTextList, the current layer's text begins with ">").
class TKL_GraphicBox : public TKolvexPanel {
    Q_OBJECT
public:
    explicit TKL_GraphicBox(QWidget* parent = nullptr);
    ~TKL_GraphicBox() override;

    QWidget* PaintBox() const { return FPaintBox; }
    TStringList HintList;
    TStringList FullTextList;
    int LastHintIndex = -1;
    // The document; none while no factory is installed.
    IKolvexLayerPreviewDocument* KolvexGraphic() const { return FGraphic.get(); }

    void AdHocLayerEdit_Init(TKClass_KolvexObject* Object, const QString& SVDesc);
    void AdHocLayerEdit_Change(TKClass_KolvexObject* Object, const QString& SVDesc, const QString& UGLINVID,
                               qint32 ActDS, qint32 ActLayerID, TKClass_Record* RuntimeRecord);
    void CancelHint();
    // The paint box's mouse at y; the hint of its band.
    void PaintBoxMouseMove(int y);
    void PaintBoxMouseLeave();
    void PaintBoxPaint(QPainter& painter, const QRect& client);

private:
    QWidget* FPaintBox = nullptr;
    std::unique_ptr<IKolvexLayerPreviewDocument> FGraphic;
};
