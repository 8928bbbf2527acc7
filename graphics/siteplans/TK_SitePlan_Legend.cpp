// The legend items a site plan offers to a legend element linked to its name.
#include "graphics/siteplans/TK_SitePlan.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/siteplans/TK_SitePlanSymbol.h"

// Makes one legend item for each different symbol on the layer of the first visible symbol scene,
// with text and order taken from that scene.
void TKClass_SitePlan::BuildLegendItems()
{
    TKClass_LegendItems* items = LegendItems();
    if (!items)
        return;
    // The old items go before the remaining tests, so a plan without a linked legend or symbol
    // scene ends with an empty list.
    items->FreeAll();
    const TKClass_Graphic* graphic = ParentGraphic();
    const TKClass_GraphicObjects* elements = graphic ? graphic->GetGraphicObjects() : nullptr;
    // The link runs by plan name, so a plan without a name has no legend.
    TKClass_GraphicElementar* legend = graphic && !Name().isEmpty() ? graphic->LEGEND_FindLinkedTo(Name()) : nullptr;
    const TKClass_SitePlanScenes* scenes = SitePlanScenes();
    if (!legend || !elements || !scenes)
        return;
    TKClass_SitePlanScene* symbolScene = nullptr;
    for (qsizetype i = 0; i < scenes->Count() && !symbolScene; ++i)
        if (TKClass_SitePlanScene* scene = scenes->Scene(i);
            scene && scene->Visible() && scene->SceneType() == TKClass_SitePlanScene::SceneSymbol)
            symbolScene = scene;
    // The layer is passed on as an 8-bit number below. Without this range test a number such as
    // 300 would wrap to 44 and collect another layer's symbols.
    if (!symbolScene || symbolScene->Layer() <= 0 || symbolScene->Layer() > 255)
        return;
    const auto* definition = ObjectAs<TKClass_SitePlanSymbol>(symbolScene->SceneObject());
    const TKClass_SitePlanSizeType* size = definition ? definition->SizeType() : nullptr;
    TObjPointerColl found;
    elements->CollectObjects(found, KLOT_Symbol, quint8(symbolScene->Layer()));
    for (qsizetype i = 0; i < found.Count(); ++i) {
        const auto* element = ObjectAs<TKClass_DrawSymbol>(static_cast<TK_Kolvex*>(found.At(i)));
        const TKClass_GraphicSymbol* symbol = element ? element->Symbol() : nullptr;
        const TKClass_SingleSymbol* single = symbol ? symbol->SymbolDefs() : nullptr;
        // Many objects may share a symbol: twenty elements using two symbols give two items.
        if (!single || items->HasSymbol(*single))
            continue;
        auto* item = ObjectAs<TKClass_LegendItem>(items->AddClassToCollection(ClassOf<TKClass_LegendItem>()));
        if (!item)
            continue;
        item->AddLegendSymbol(*symbol, size ? size->Width() : 0, size ? size->Height() : 0);
        // The symbol's index as text is the key for both tables, so index 7 looks up "7".
        const QString key = QString::number(single->Index());
        item->SetText(symbolScene->SymbolLegendDescriptions.Values(key));
        bool isNumber = false;
        const qint32 order = symbolScene->SymbolLegendOrders.Values(key).toInt(&isNumber);
        // An empty or non-numeric entry leaves the item's own DrawOrder untouched, whereas "0"
        // counts as a number and is set.
        if (isNumber)
            item->DrawOrder = order;
    }
    // Sorting waits until the items have their order values, and the legend is recalculated from
    // the finished list.
    items->SortUp(false);
    legend->CalcDrawDC();
}
