// STORED FORMAT: map frames. A change needs a round-trip test.
#include "graphics/siteplans/TK_SitePlanFrame.h"

#include "core/legacy/KL3_Sections.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicObjects_Factory.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/siteplans/GraphicsSitePlansClassIDs.h"

namespace TK_SitePlanFrame_impl {
namespace {

// Declares the stored properties of a map frame and of its border, grid and label parts, and turns
// them into one flat record for drawing. The InitProperties methods declare the properties and set
// defaults where a property is new. FillFrameSettings then reads the parts, which the frame
// reaches through accessors that may give null. CONV3TO5 fills the same parts from an older
// record, so the parts must have been declared before it runs. SitePlanFrameSettingsOf is the
// entry for a caller that holds no more than a general object pointer.
constexpr quint16 kMsgOutline = 1030;
constexpr quint16 kMsgGrid = 1479;
constexpr quint16 kMsgText = 1118;
constexpr quint16 kMsgMapFrame = 1476;
constexpr quint16 kCodeFrames = 201;

} // namespace
} // namespace TK_SitePlanFrame_impl

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanBorders

void TKClass_SitePlanBorders::InitProperties()
{
    TK_Kolvex::InitProperties();
    // InitProperty answers true when the property is newly declared, so the default goes into new
    // properties alone. A border stored with its left side off keeps it off after loading.
    for (const quint8 side : {PropDrawLeft, PropDrawRight, PropDrawTop, PropDrawBottom})
        if (InitProperty(ClassOf<TK_PropertyByte>(), side))
            SetPVBoolean(side, true);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjBorderLine);
}

TKClass_Line* TKClass_SitePlanBorders::BorderLine() const
{
    return GetObjectAs<TKClass_Line>(ObjBorderLine);
}

QString TKClass_SitePlanBorders::UserClassName() const
{
    return MessageText(TK_SitePlanFrame_impl::kMsgOutline);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanGrid

void TKClass_SitePlanGrid::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawHorizontal))
        SetDrawHorizontal(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawVertical))
        SetDrawVertical(true);
    // The distance is in world units: a new grid has a line every 1000 units until SetDistance
    // changes it.
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropDistance))
        SetDistance(1000.0);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjGridLine);
    // No explicit default is set here, unlike for the neighbouring properties. Distance and number
    // of divisions are both stored whatever this flag says, so switching it loses neither value.
    InitProperty(ClassOf<TK_PropertyByte>(), PropFixedDivisions);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropDivisions))
        SetDivisions(5);
}

TKClass_Line* TKClass_SitePlanGrid::GridLine() const
{
    return GetObjectAs<TKClass_Line>(ObjGridLine);
}

QString TKClass_SitePlanGrid::UserClassName() const
{
    return MessageText(TK_SitePlanFrame_impl::kMsgGrid);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanGridText

quint8 TKClass_SitePlanGridText::OlderPairOf(quint8 ident)
{
    // Searches the pair table: ident 11 (left label) gives 1, ident 8 (top rotation) gives 6, and
    // ident 3 (decimals) is not in the table and gives 0.
    for (const auto& [flag, older] : OlderPairs)
        if (flag == ident)
            return older;
    return 0;
}

void TKClass_SitePlanGridText::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSideTexts))
        SetSideTexts(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTopBottomTexts))
        SetTopBottomTexts(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont);
    // Both rotation flags must be declared before the loop below, which copies from them. With a
    // stream that stores 1 as false and has none of 7 to 14, the left and right labels (11 and 13)
    // become false, while 7 and 9 follow property 2.
    InitProperty(ClassOf<TK_PropertyByte>(), PropSideRotate);
    InitProperty(ClassOf<TK_PropertyByte>(), PropTopBottomRotate);
    // A flag newly declared takes its older pair's value, which is declared (and loaded) above;
    // a stored value is never replaced.
    for (quint8 ident = PropTopGridText; ident <= PropRightGridTextRotate; ++ident)
        if (InitProperty(ClassOf<TK_PropertyByte>(), ident))
            SetPVBoolean(ident, GetPVBoolean(OlderPairOf(ident)));
}

TKClass_Font* TKClass_SitePlanGridText::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

QString TKClass_SitePlanGridText::UserClassName() const
{
    return MessageText(TK_SitePlanFrame_impl::kMsgText);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanFrame

void TKClass_SitePlanFrame::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_SitePlanBorders>(), ObjBorders, 1);
    InitKolvexClass(ClassOf<TKClass_SitePlanGrid>(), ObjGrid, 2);
    InitKolvexClass(ClassOf<TKClass_SitePlanGridText>(), ObjGridText, 3);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropOffsetX);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropOffsetY);
}

TKClass_SitePlanBorders* TKClass_SitePlanFrame::Borders() const
{
    return GetObjectAs<TKClass_SitePlanBorders>(ObjBorders);
}

TKClass_SitePlanGrid* TKClass_SitePlanFrame::Grid() const
{
    return GetObjectAs<TKClass_SitePlanGrid>(ObjGrid);
}

TKClass_SitePlanGridText* TKClass_SitePlanFrame::GridText() const
{
    return GetObjectAs<TKClass_SitePlanGridText>(ObjGridText);
}

TKClass_Line* TKClass_SitePlanFrame::BorderLine() const
{
    // A missing border part gives null instead of a line, so the caller has to test the result.
    // GridLine and Font work the same way.
    const TKClass_SitePlanBorders* borders = Borders();
    return borders ? borders->BorderLine() : nullptr;
}

TKClass_Line* TKClass_SitePlanFrame::GridLine() const
{
    const TKClass_SitePlanGrid* grid = Grid();
    return grid ? grid->GridLine() : nullptr;
}

TKClass_Font* TKClass_SitePlanFrame::Font() const
{
    const TKClass_SitePlanGridText* texts = GridText();
    return texts ? texts->Font() : nullptr;
}

void TKClass_SitePlanFrame::FillFrameSettings(TKL_SitePlanFrameSettings& Settings) const
{
    // Starts from a fresh record, because a part that is missing below writes nothing. Without
    // this, a record used for several frames would keep values of the previous one.
    Settings = TKL_SitePlanFrameSettings();
    if (const TKClass_SitePlanBorders* borders = Borders()) {
        Settings.DrawLeftBorder = borders->DrawLeft();
        Settings.DrawRightBorder = borders->DrawRight();
        Settings.DrawTopBorder = borders->DrawTop();
        Settings.DrawBottomBorder = borders->DrawBottom();
        // This is a pointer into the border part, not a copy of the style, so the record must not
        // be used longer than the frame's parts exist. The same holds for GridLine and Font below.
        Settings.BorderLine = borders->BorderLine();
    }
    if (const TKClass_SitePlanGrid* grid = Grid()) {
        Settings.DrawHorizontalGrid = grid->DrawHorizontal();
        Settings.DrawVerticalGrid = grid->DrawVertical();
        Settings.GridStep = grid->Distance();
        Settings.GridLine = grid->GridLine();
        // Step and count both go into the record, and this flag tells which of them applies.
        Settings.UseStepCount = grid->FixedDivisions();
        Settings.StepCount = grid->Divisions();
    }
    if (const TKClass_SitePlanGridText* texts = GridText()) {
        Settings.TextDecimals = texts->Decimals();
        Settings.Font = texts->Font();
        // The labels are read from the single-side flags 7 to 14. A change made to an older pair
        // alone therefore does not reach the drawing.
        Settings.TopGridText = texts->TopGridText();
        Settings.TopGridTextRotate = texts->TopGridTextRotate();
        Settings.BottomGridText = texts->BottomGridText();
        Settings.BottomGridTextRotate = texts->BottomGridTextRotate();
        Settings.LeftGridText = texts->LeftGridText();
        Settings.LeftGridTextRotate = texts->LeftGridTextRotate();
        Settings.RightGridText = texts->RightGridText();
        Settings.RightGridTextRotate = texts->RightGridTextRotate();
    }
    Settings.FrameOffsetX = OffsetX();
    Settings.FrameOffsetY = OffsetY();
}

void TKClass_SitePlanFrame::CONV3TO5(const TKLP_LPRahmDef& V3Params)
{
    // Each part is converted if it exists. Offsets, fixed divisions and label rotations are not
    // written here and keep the values they had.
    if (TKClass_SitePlanBorders* borders = Borders()) {
        // The four flags of the older record stand in the order left, right, top, bottom.
        borders->SetDrawLeft(V3Params.RahmDraw[0]);
        borders->SetDrawRight(V3Params.RahmDraw[1]);
        borders->SetDrawTop(V3Params.RahmDraw[2]);
        borders->SetDrawBottom(V3Params.RahmDraw[3]);
        if (TKClass_Line* line = borders->BorderLine())
            line->CONV3TO5(V3Params.RahmLineP);
    }
    if (TKClass_SitePlanGrid* grid = Grid()) {
        grid->SetDrawHorizontal(V3Params.GittDraw[0]);
        grid->SetDrawVertical(V3Params.GittDraw[1]);
        grid->SetDistance(V3Params.GittStep);
        if (TKClass_Line* line = grid->GridLine())
            line->CONV3TO5(V3Params.GittLineP);
    }
    if (TKClass_SitePlanGridText* texts = GridText()) {
        const bool sides = V3Params.TextDraw[0];
        const bool topBottom = V3Params.TextDraw[1];
        // The older pair and the single-side flags are both written. The copy from pair to side
        // happens when a side flag is declared, which is already over by now, so setting the pair
        // alone would leave 11 and 13 unchanged.
        texts->SetSideTexts(sides);
        texts->SetLeftGridText(sides);
        texts->SetRightGridText(sides);
        texts->SetTopBottomTexts(topBottom);
        texts->SetTopGridText(topBottom);
        texts->SetBottomGridText(topBottom);
        texts->SetDecimals(V3Params.TextKomma);
        if (TKClass_Font* font = texts->Font())
            font->CONV3TO5(V3Params.TextFontP, V3Params.TextFontC);
    }
}

QString TKClass_SitePlanFrame::UserClassName() const
{
    return MessageText(TK_SitePlanFrame_impl::kMsgMapFrame);
}

TK_KolvexClass TKClass_SitePlanFrame::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // The answer depends on where the frame sits at the time of the call, so it can change when
    // the frame is moved to another parent.
    if (HasAsParent(EGIS_MapLayoutClassID))
        return ClassOf<TKFrame_SitePlanFrameOffset>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SitePlanFrames

void TKClass_SitePlanFrames::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SitePlanFrame>());
}

TKClass_SitePlanFrame* TKClass_SitePlanFrames::Frame(qsizetype index) const
{
    return ObjectAs<TKClass_SitePlanFrame>(CollectionItemClass(index));
}

QString TKClass_SitePlanFrames::UserClassName() const
{
    return MessageText(TK_SitePlanFrame_impl::kMsgMapFrame);
}

void TKClass_SitePlanFrames::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base fills the options first; the lines below then replace single entries, so this order
    // must stay.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = ClassOf<TKClass_SitePlanFrame>();
    options.PropsMsg = TK_SitePlanFrame_impl::kCodeFrames;
    // With a minimum of 0 the last frame can be removed too, leaving an empty collection.
    options.MinItemCount = 0;
}

bool SitePlanFrameSettingsOf(const TK_Kolvex* Frame, TKL_SitePlanFrameSettings& Settings)
{
    // The const_cast serves the parameter type of ObjectAs; the result is const again, so the
    // frame is read and not changed.
    const auto* frame = ObjectAs<const TKClass_SitePlanFrame>(const_cast<TK_Kolvex*>(Frame));
    // For an object of another class the record stays as the caller passed it, so it must not be
    // used after a false result.
    if (!frame)
        return false;
    frame->FillFrameSettings(Settings);
    return true;
}
