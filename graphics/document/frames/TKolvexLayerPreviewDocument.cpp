#include "graphics/document/frames/TKolvexLayerPreviewDocument.h"

#include "graphics/document/TK_Graphic.h"
#include "graphics/primitives/TKolvexDC.h"

#include <QtGui/QPainter>

#include <cmath>

TKolvexLayerPreviewDocument::TKolvexLayerPreviewDocument()
    : FGraphic(TK_Kolvex::CreateRoot<TKClass_Graphic>())
{
    InitDrawOptions();
}

TKolvexLayerPreviewDocument::~TKolvexLayerPreviewDocument() = default;

void TKolvexLayerPreviewDocument::InitDrawOptions()
{
    ::InitDrawOptions(FGraphic->ActLayer(), FDrawOptions);
}

void TKolvexLayerPreviewDocument::AdHocLayerEdit_Init(TKClass_KolvexObject*, const QString&) {}

void TKolvexLayerPreviewDocument::AdHocLayerEdit_Change(TKClass_KolvexObject*, const QString&, const QString&, qint32,
                                                        qint32, TKClass_Record*, TStringList&, TStringList&)
{
}

QSizeF TKolvexLayerPreviewDocument::PageSize() const
{
    return QSizeF(FGraphic->GetPageSizeX(), FGraphic->GetPageSizeY());
}

void TKolvexLayerPreviewDocument::StretchDraw(QPainter& Painter, const QRectF& DeviceRect)
{
    const QRect rect = DeviceRect.toAlignedRect();
    TKolvexDC dc(Painter);
    FGraphic->StretchDraw(dc, FDrawOptions, true, TKRect{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1});
}

void TKolvexLayerPreviewDocument::LoadFromFileExt(const QString& FileName)
{
    LoadedFileName = FileName;
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    graphic->LoadFromFileExt(FileName, nullptr);
    FGraphic = std::move(graphic);
    InitDrawOptions();
}

void TKolvexLayerPreviewDocument::DataSeq_CalculateSeries(TKClass_DatabaseProject* Project,
                                                          TKClass_KolvexObject* Object)
{
    FGraphic->DataSeq_CalculateSeries(Project, Object);
}

void InstallKolvexLayerPreviewDocuments()
{
    InstallKolvexLayerPreviewFactory(
        []() -> std::unique_ptr<IKolvexLayerPreviewDocument> { return std::make_unique<TKolvexLayerPreviewDocument>(); });
}
