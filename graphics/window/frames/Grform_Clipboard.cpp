// The paint surface: copying elements to and pasting from the clipboard.
#include "graphics/window/frames/Grform.h"

#include "core/model/TK_StreamClipboard.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/World.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QMimeData>
#include <QtWidgets/QWidget>

#include <exception>

namespace Grform_Clipboard_impl {
namespace {

// Element streams of other processes above this size are not pasted.
constexpr qsizetype kMaxGraphBytes = qsizetype(64) * 1024 * 1024;

quint16 GraphFormat()
{
    return RegisterClipboardFormat(QStringLiteral("CFKolvexGraph"));
}

const QMimeData* ClipboardData()
{
    const TKClipboardBackend* backend = ClipboardBackend();
    return backend ? backend->MimeData() : nullptr;
}

bool HasGraph(const QMimeData* Data)
{
    return Data && Data->hasFormat(ClipboardFormatMimeType(GraphFormat()));
}

bool HasPicture(const QMimeData* Data)
{
    if (!Data)
        return false;
    for (const char* type : {"image/x-emf", "image/emf", "image/x-wmf", "image/wmf", "image/svg+xml", "image/png"}) {
        if (Data->hasFormat(QString::fromLatin1(type)))
            return true;
    }
    return Data->hasImage();
}

// Whether a selected element lies inside a group, at any depth.
bool SelectedInGroup(const TKClass_GraphicElementar* Element, quint8 Layer, bool AllLayers)
{
    const auto* group = ObjectAs<TKClass_GraphicGroup>(const_cast<TKClass_GraphicElementar*>(Element));
    const TKClass_GraphicObjects* children = group ? group->GroupObjects() : nullptr;
    for (qsizetype i = 0; children && i < children->Count(); ++i) {
        const TKClass_GraphicElementar* child = children->Element(i);
        if (child && (child->IsSelected(Layer, AllLayers) || SelectedInGroup(child, Layer, AllLayers)))
            return true;
    }
    return false;
}

} // namespace
} // namespace Grform_Clipboard_impl

bool TKGPaintForm::AllowEditCopyDuplicate(bool& CanCopy, bool& CanDuplicate, bool& CopyImageOnly) const
{
    using namespace Grform_Clipboard_impl;
    CopyImageOnly = false;
    CanDuplicate = FGraphic && FGraphic->CanEdit() && FGraphic->K4_CountSelected > 0;
    CanCopy = CanDuplicate;
    if (CanCopy) {
        const TKClass_GraphicObjects* objects = FGraphic->GetGraphicObjects();
        for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
            if (SelectedInGroup(objects->Element(i), FGraphic->ActLayer(), FGraphic->UseAllLayers())) {
                CanCopy = false;
                break;
            }
        }
    }
    return CanCopy || CanDuplicate;
}

bool TKGPaintForm::AllowEditPaste(bool& PasteImageOnly) const
{
    using namespace Grform_Clipboard_impl;
    const QMimeData* data = ClipboardData();
    const bool graph = HasGraph(data);
    PasteImageOnly = !graph;
    return FGraphic && FGraphic->CanEdit() && (graph || HasPicture(data));
}

bool TKGPaintForm::AllowEditAll() const
{
    return FGraphic && FGraphic->CanEdit() && GraphicHasElements();
}

void TKGPaintForm::DoCopyToClipboard(bool KolvexObj, bool MetaObj, bool CopyAll)
{
    if (!FGraphic)
        return;
    TKBusyCursor busy;
    FGraphic->IntCopyToClipboard(KolvexObj, MetaObj, CopyAll);
}

bool TKGPaintForm::PasteFromClipboard()
{
    using namespace Grform_Clipboard_impl;
    if (!FGraphic || !FGraphic->CanEdit())
        return false;
    const QMimeData* data = ClipboardData();
    if (HasGraph(data) && data->data(ClipboardFormatMimeType(GraphFormat())).size() > kMaxGraphBytes)
        return false;
    bool pasted = false;
    try {
        pasted = FGraphic->PasteFromClipboard(nullptr, CreateScreenWorld());
    } catch (const std::exception&) {
        pasted = false;
    }
    if (pasted) {
        FBufferDirty = true;
        viewport()->update();
        Post(kgpn_SelectionChanged, 0);
    }
    return pasted;
}
