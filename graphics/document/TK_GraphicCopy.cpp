// Copies of the graphic document through its class stream.
#include "graphics/document/TK_Graphic.h"

TKOwned<TKClass_Graphic> TKClass_Graphic::GetCopy(bool asLayout, bool layoutListLost)
{
    TKolvexStream stream;
    {
        // The source keeps its bit whatever happens while it is written.
        struct RestoreLayoutBit {
            TKClass_Graphic& Source;
            bool WasLayout;
            ~RestoreLayoutBit() { Source.SetGraphicOption(kgo_Layout, WasLayout); }
        } restore{*this, GraphicOption(kgo_Layout)};
        SetGraphicOption(kgo_Layout, false);
        SaveKolvexClassToStream(&stream);
    }
    stream.seek(0);
    TKOwned<TKClass_Graphic> copy = CreateRoot<TKClass_Graphic>();
    copy->LoadKolvexClassFromStream(&stream);
    copy->SetIsLayout(asLayout);
    copy->CreateSessionID();
    if (layoutListLost) {
        if (TK_Kolvex* layoutList = GetParentClass(LayoutListClassID))
            copy->BeforeLayoutListLost(layoutList);
    }
    copy->K4_ResetAllSelection();
    return copy;
}
