// The paint surface's forwards to its document: fill patterns, archive data, joined objects,
// and work on a quick layout of the overview.
#include "graphics/window/frames/Grform.h"

#include "core/messages/EKolvexError.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicDataNode.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/window/TK_QVLayouts.h"
#include "queries/object/TK_KQSingleQuery.h"

namespace Grform_Document_impl {
namespace {
constexpr quint16 kMsgLayoutNotInList = 3304;
} // namespace
} // namespace Grform_Document_impl

void TKGPaintForm::ChangeZOZAVADSign()
{
    if (!FGraphic)
        return;
    FGraphic->ChangeZOZAVADSign();
    FullScreenRedraw();
}

bool TKGPaintForm::ADCDataChanged(TPJO_Database* DataBase)
{
    if (!FGraphic || !FGraphic->ADCDataChanged(DataBase))
        return false;
    FullScreenRedraw();
    return true;
}

bool TKGPaintForm::HasJoinedLoc(const QString& APrjID, qint32 ALocID) const
{
    return FGraphic && FGraphic->HasJoinedLoc(APrjID, ALocID);
}

void TKGPaintForm::UpdateJoinedObjectFromKOM(IKolvexGraphicDataNode* KOMObject)
{
    if (!FGraphic)
        return;
    struct TRefresh {
        TKGPaintForm& Surface;
        ~TRefresh()
        {
            if (TKClass_Graphic* graphic = Surface.FGraphic) {
                graphic->K4_RefreshSelectedObjName();
                graphic->K4_CoordChangedUnknown();
                graphic->SetGRLPagesC();
            }
            Surface.FullScreenRedraw();
        }
    } refresh{*this};
    FGraphic->UpdateJoinedObjectFromKOM(KOMObject);
}

void TKGPaintForm::StartQVWork(TKClass_QVLayout* PQVLAYOUT, IKolvexGraphicDataNode* KOMClass)
{
    using namespace Grform_Document_impl;
    if (!PQVLAYOUT)
        return;
    // The layout as its list or file holds it, not the overview's working copy.
    TKOwned<TKClass_Graphic> work;
    QString file;
    if (TKClass_LayoutList* list = PQVLAYOUT->ParentLayoutList) {
        const auto id = static_cast<qint32>(PQVLAYOUT->LayoutListID);
        TKClass_Graphic* source = list->GetLayoutByLListID(id, false);
        if (!source) {
            CurrentQVLayout = nullptr;
            ResetGraph();
            throw EKolvexError::CreateResFmt(kMsgLayoutNotInList, {QString::number(id)});
        }
        work = source->GetCopy(true, false);
        work->QVLayoutList = list;
        AddToRecentFiles(list->ClassFileName());
    } else {
        file = PQVLAYOUT->FileName;
        work = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        try {
            work->LoadFromFileExt(file, FMsgWinHandle);
        } catch (...) {
            CurrentQVLayout = nullptr;
            ResetGraph();
            throw;
        }
        AddToRecentFiles(file);
    }
    work->SetIsQuickLayout(false);
    AssignGraphicInstance(std::move(work), file);
    // The page keeps its quick layout: closing it asks the quick layout's save question.
    CurrentQVLayout = PQVLAYOUT;
    NewPageInit(FMsgWinHandle);
    if (!KOMClass)
        return;
    // An object or measuring point goes into the first frame itself; a query or a group gives
    // the page the objects the overview showed it with, from the same start object.
    const TKGraphicDataNodeKind kind = KOMClass->GraphicDataNodeKind();
    TKClass_QVLayouts* overview = PQVLAYOUT->ParentLayouts();
    TKClass_KQResult* shown = overview ? overview->KOMObjects() : nullptr;
    if (kind == kgdnk_Object || kind == kgdnk_MesPoint || !shown || !FGraphic) {
        SetObjectToFirstFrame(KOMClass);
        return;
    }
    try {
        QString information;
        FGraphic->AssignKOMObjects(KOMClass, shown, information, false, PQVLAYOUT->ObjectStartIndex,
                                   ObjectAs<TKClass_KQSingleQuery>(overview->SingleQuery.get()));
    } catch (...) {
        FullScreenRedraw();
        throw;
    }
    FullScreenRedraw();
}
