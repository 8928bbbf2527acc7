#include "graphics/document/KolvexGraphicDocumentData.h"

#include "core/model/TK_Kolvex.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"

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

IKolvexGraphicDocumentData* GraphicDocumentDataOf(const TK_Kolvex* Object)
{
    return Object ? dynamic_cast<IKolvexGraphicDocumentData*>(Object->GetParentClass(GraphicDocumentClassID)) : nullptr;
}
