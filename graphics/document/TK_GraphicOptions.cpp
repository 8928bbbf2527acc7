// The option bits and the run-time switches of the graphic document.
#include "graphics/document/TK_Graphic.h"

#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/GraphicsClassIDs.h"

// Answers what kind of layout the graphic document is and switches its options. The layout setters
// go through SetGraphicOption, which writes the whole option word on to a second property, so a
// bit set past it would leave the two different. Other answers depend on the document's parents,
// its extended configuration, its page or the section tool, and where one of the last three is
// absent the answer is false.
bool TKClass_Graphic::GraphicOption(TKGraphicOption bit) const
{
    return GetItemOption(PropGraphicOptions, bit);
}

void TKClass_Graphic::SetGraphicOption(TKGraphicOption bit, bool value)
{
    SetItemOption(PropGraphicOptions, bit, value);
    SetPVWord32(PropReferenzGraphicOptions, GraphicOptions());
}

bool TKClass_Graphic::IsLayout() const
{
    // Below a layout collection the document counts as a layout even with its bit clear, so
    // SetIsLayout(false) alone does not make this false there.
    return GraphicOption(kgo_Layout) || HasAsParent(LayoutCollectionClassID);
}

void TKClass_Graphic::SetIsLayout(bool value)
{
    SetGraphicOption(kgo_Layout, value);
}

bool TKClass_Graphic::IsQuickLayout() const
{
    return GraphicOption(kgo_QuickLayout);
}

void TKClass_Graphic::SetIsQuickLayout(bool value)
{
    SetGraphicOption(kgo_QuickLayout, value);
}

bool TKClass_Graphic::IsSampleDescriptionLayout() const
{
    return GraphicOption(kgo_SampleDescriptionLayout);
}

void TKClass_Graphic::SetIsSampleDescriptionLayout(bool value)
{
    SetGraphicOption(kgo_SampleDescriptionLayout, value);
}

bool TKClass_Graphic::IsInLayoutList() const
{
    return QVLayoutList || HasAsParent(LayoutListClassID);
}

bool TKClass_Graphic::SectionToolStarted() const
{
    return FSectionTool && FSectionTool->ToolStarted;
}

void TKClass_Graphic::SetSectionToolStarted(bool value)
{
    // Without a section tool the value is dropped and SectionToolStarted stays false.
    if (FSectionTool)
        FSectionTool->ToolStarted = value;
}

bool TKClass_Graphic::PortalEnabled() const
{
    const TKClass_GraphicExtConfig* extConfig = GetGraphicExtConfig();
    return extConfig && extConfig->EnablePortalFunctions();
}

bool TKClass_Graphic::IsTiledQuickLayout() const
{
    const TKClass_GraphicPage* page = GetGraphicPage();
    return IsQuickLayout() && page && page->PageInformation.Tiled_SingleFrameCount > 1;
}

bool TKClass_Graphic::IsInsertedPicture() const
{
    return HasAsParent(GraphicElementarClassID);
}

void TKClass_Graphic::SetCOM_VersionName(const QString& value)
{
    // Splits at the first tab only: "A", tab, "B" gives "A" and "B", and a further tab stays in
    // the second part, which is cut to MaxVersionNameLength. Without a tab COM_ASBVersionName
    // keeps its earlier value.
    const qsizetype tab = value.indexOf(u'\t');
    if (tab < 0) {
        COM_SVVersionName = value;
        return;
    }
    COM_SVVersionName = value.left(tab);
    COM_ASBVersionName = value.mid(tab + 1, MaxVersionNameLength);
}
