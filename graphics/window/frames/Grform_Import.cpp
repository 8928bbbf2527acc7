// The paint surface's import of ungenerate polylines.
#include "graphics/window/frames/Grform.h"

#include "graphics/document/TK_Graphic.h"
#include "graphics/window/frames/DLG_GRF_ImportPoly.h"
#include "graphics/window/frames/KolvexSectionTools.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace Grform_Import_impl {
namespace {
constexpr quint16 kMsgImportPolylines = 1542;
constexpr quint16 kMsgImportLayerBoundaries = 1543;
constexpr quint16 kNotifyObjectsChanged = 27;
} // namespace
} // namespace Grform_Import_impl

bool TKGPaintForm::ImportPolys()
{
    using namespace Grform_Import_impl;
    if (!FGraphic)
        return false;
    const QPoint centre = viewport()->mapToGlobal(viewport()->rect().center());
    if (!ImportPolylines(FGraphic, centre))
        return false;
    FGraphic->StoreToBackStream(QString(), kMsgImportPolylines, false);
    FullScreenRedraw();
    Post(kNotifyObjectsChanged, 0);
    return true;
}

qint32 TKGPaintForm::ImportGOKFromASCII(const QString& ASCII, const TK_Kolvex* SectionLayerInfos)
{
    using namespace Grform_Import_impl;
    if (!FGraphic)
        return 0;
    const qint32 added = FGraphic->LoadLayers(ASCII, SectionLayerInfos);
    // Nothing added leaves the document as it was: no change mark, no empty step.
    if (added == 0)
        return 0;
    SetGraphic_BadGraph(true);
    FGraphic->StoreToBackStream(QString(), kMsgImportLayerBoundaries, false);
    FullScreenRedraw();
    return added;
}

bool TKGPaintForm::ImportGOK()
{
    using namespace Grform_Import_impl;
    if (!FGraphic)
        return false;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QPoint centre = screen ? screen->availableGeometry().center() : mapToGlobal(rect().center());
    bool imported = false;
    for (IKolvexSectionTools* tools : KolvexSectionToolsHandlers())
        if (tools->ImportLayerBoundaries(*FGraphic, centre, imported))
            break;
    if (!imported)
        return false;
    FGraphic->StoreToBackStream(QString(), kMsgImportLayerBoundaries, false);
    FullScreenRedraw();
    return true;
}
