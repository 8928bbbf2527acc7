// The working copies of the layouts of the layout overview.
#include "graphics/window/TK_QVLayoutWork.h"

#include "core/messages/EKolvexError.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/window/TK_QVLayouts.h"

namespace TK_QVLayoutWork_impl {
namespace {

bool& backgroundLoading()
{
    // No loader threads yet: file layouts are loaded when their working copy is made.
    static bool value = false;
    return value;
}

} // namespace
} // namespace TK_QVLayoutWork_impl

using TK_QVLayoutWork_impl::backgroundLoading;

bool QVBackgroundLoading()
{
    return backgroundLoading();
}

void SetQVBackgroundLoading(bool Value)
{
    backgroundLoading() = Value;
}

void TKClass_QVLayout::PrepareQVGraphic()
{
    try {
        GGraphic.reset();
        GGraphicCalculated = false;
        LoadException.clear();
        GGraphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        if (ParentLayoutList) {
            // A layout the list no longer holds leaves the working copy empty.
            if (TKClass_Graphic* layout =
                    ParentLayoutList->GetLayoutByLListID(static_cast<qint32>(LayoutListID), false)) {
                GGraphic = layout->GetCopy(true, false);
                GGraphic->QVLayoutList = ParentLayoutList;
            }
            PrepareGraphicForQV();
        } else if (!QVBackgroundLoading()) {
            GGraphic->LoadFromFileExt(FileName, nullptr);
            PrepareGraphicForQV();
        }
    } catch (const std::exception& e) {
        GGraphic.reset();
        LoadException = GetErrorText(e, true);
        GGraphicCalculated = true;
    }
}

void TKClass_QVLayout::PrepareGraphicForQV()
{
    if (!GGraphic)
        return;
    GGraphic->QView_PrepareGraphic();
    SingleFrameCount = GGraphic->SingleFrameCount();
    GGraphicCalculated = true;
}
