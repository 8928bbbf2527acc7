/*
 * Gives the document interface its neutral answers and finds the document around an object. The
 * three lookups climb from the object to its ancestor of the document's class id; one casts that
 * ancestor to the interface, the other two fetch a sub-object of it by ident.
 */
#include "graphics/document/KolvexGraphicDocumentData.h"

#include "core/model/TK_Kolvex.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicPage.h"

TK_Kolvex* IKolvexGraphicDocumentData::QView_GetQVClassHandler(TK_Kolvex*)
{
    return nullptr;
}

QString IKolvexGraphicDocumentData::GetGraphSourceFolder() const
{
    return {};
}

TKClass_LoadedKolvexObject* IKolvexGraphicDocumentData::GetFirstFrameObject()
{
    return nullptr;
}

bool IKolvexGraphicDocumentData::IsLayoutDocument() const
{
    return false;
}

bool IKolvexGraphicDocumentData::IsQuickLayoutDocument() const
{
    return false;
}

void IKolvexGraphicDocumentData::UniteUpdateRectOld(const TKRect&) {}
void IKolvexGraphicDocumentData::UniteUpdateRectNew(const TKRect&) {}
void IKolvexGraphicDocumentData::ClearUpdateRectNew() {}

QImage* IKolvexGraphicDocumentData::FaksScreenBufferImage()
{
    return nullptr;
}

IKolvexGraphicDocumentData* GraphicDocumentDataOf(const TK_Kolvex* Object)
{
    // The model class does not derive from the interface, so only a run-time cast can cross over;
    // an ancestor without the interface gives null.
    return Object ? dynamic_cast<IKolvexGraphicDocumentData*>(Object->GetParentClass(GraphicDocumentClassID)) : nullptr;
}

TKClass_GraphicLayers* GraphicDocumentLayersOf(const TK_Kolvex* Object)
{
    const TK_Kolvex* document = Object ? Object->GetParentClass(GraphicDocumentClassID) : nullptr;
    // Fetched through the model tree, so the layers are found even when the document does not
    // implement the interface.
    return document ? document->GetObjectAs<TKClass_GraphicLayers>(GraphicDocumentLayersIdent) : nullptr;
}

TKClass_GraphicPage* GraphicDocumentPageOf(const TK_Kolvex* Object)
{
    const TK_Kolvex* document = Object ? Object->GetParentClass(GraphicDocumentClassID) : nullptr;
    return document ? document->GetObjectAs<TKClass_GraphicPage>(GraphicDocumentPageIdent) : nullptr;
}
