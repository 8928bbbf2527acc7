#pragma once

#include "graphics/document/KolvexDrawOptions.h"
#include "layers/editor/Kl_GraphicBox.h"

#include "core/model/TK_Kolvex.h"

class TKClass_Graphic;

// The graphic document behind the layer preview of the object data editor and its layout
// calculations: it holds one graphic document, loads layout or graphic files into it, draws its
// page and calculates the data-sequence series a layout defines. The two ad-hoc layer operations
// do nothing yet.
class TKolvexLayerPreviewDocument final : public IKolvexLayerPreviewDocument {
public:
    TKolvexLayerPreviewDocument();
    ~TKolvexLayerPreviewDocument() override;

    void InitDrawOptions() override;
    void AdHocLayerEdit_Init(TKClass_KolvexObject* Object, const QString& SVDesc) override;
    void AdHocLayerEdit_Change(TKClass_KolvexObject* Object, const QString& SVDesc, const QString& UGLINVID,
                               qint32 ActDS, qint32 ActLayerID, TKClass_Record* RuntimeRecord,
                               TStringList& FullTextList, TStringList& HintList) override;
    // 1/10 mm.
    QSizeF PageSize() const override;
    // The whole page fitted into the device rectangle.
    void StretchDraw(QPainter& Painter, const QRectF& DeviceRect) override;
    void LoadFromFileExt(const QString& FileName) override;
    // The document's series calculation; a layout without chart elements calculates nothing.
    void DataSeq_CalculateSeries(TKClass_DatabaseProject* Project, TKClass_KolvexObject* Object) override;

    TKClass_Graphic* Graphic() const { return FGraphic.get(); }

private:
    TKOwned<TKClass_Graphic> FGraphic;
    TKL_DrawOptions FDrawOptions;
};

// Installs the factory of the preview documents (at the start of the user interface).
void InstallKolvexLayerPreviewDocuments();
