/*
 * Gives the collections of further drawings in a graphic one frame setup, one way to show their
 * items as tree nodes or list entries, and one question before a delete. The header's template
 * orders and numbers the shown items; the two add functions pass that list on unchanged, so the
 * master stays in front.
 */
#include "graphics/siteplans/TK_GraphicSubDrawings.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/TK_Graphic.h"

namespace TK_GraphicSubDrawings_impl {
namespace {

constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgDoubleClickHint = 3256;
constexpr quint16 kPropertyChangeMsg = 293;

} // namespace
} // namespace TK_GraphicSubDrawings_impl

void SetSubDrawingCollectionInfo(TCollectionOptions& options, TK_KolvexClass ItemClass)
{
    using namespace TK_GraphicSubDrawings_impl;
    options.CollectionFrameOption =
        TCollectionFrameOptions(tcfb_SpecialButtonSet) | tcfb_DisableMultiSelect | tcfb_DisableDeleteFirstItem;
    options.CollectionFrameButton = TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Duplicate | tcfbtn_Delete;
    options.CollectionClass = ItemClass;
    options.PropsMsg = kPropertyChangeMsg;
    options.HintRes = kMsgDoubleClickHint;
    // No minimum applies by count; the first shown item is kept by tcfb_DisableDeleteFirstItem
    // above.
    options.MinItemCount = 0;
}

const TKClass_Graphic* SubDrawingGraphic(const TK_Kolvex& Collection)
{
    return ObjectAs<TKClass_Graphic>(Collection.GetParentClass(ClassOf<TKClass_Graphic>()));
}

void AddShownSubDrawings(TK_Kolvex& Collection, const QList<TK_Kolvex*>& Shown)
{
    for (TK_Kolvex* item : Shown)
        Collection.TreeViewUI_AddChildClass(item);
}

void AddShownSubDrawings(TColl* ListViewClasses, const QList<TK_Kolvex*>& Shown)
{
    if (!ListViewClasses)
        return;
    for (TK_Kolvex* item : Shown)
        ListViewClasses->Insert(item);
}

bool ConfirmSubDrawingDelete(quint16 Warning, quint16 BreakUp, quint16 Question)
{
    using namespace TK_GraphicSubDrawings_impl;
    const QString text = MessageText(Warning) + QLatin1Char('\n') + MessageText(BreakUp) + QStringLiteral("\n\n") +
                         MessageText(Question);
    // Any answer other than mrYes counts as a refusal, and No is preselected, so the caller
    // deletes only after a deliberate Yes.
    return KolvexInteraction().Ask(text, MessageText(kMsgConfirmation), TMsgDlgButtons{mbYes, mbNo}, mbNo,
                                   mtConfirmation)
           == mrYes;
}
