// STORED FORMAT: the groundwater column and its parameters. A change needs a round-trip test.
#include "graphics/logs/TK_DrawGWater.h"

#include "core/legacy/KL3_ColumnElements.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_DrawSamples_Kinds.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"

#include <QtCore/QRegularExpression>

#include <algorithm>

namespace TK_DrawGWater_impl {
namespace {

constexpr quint16 kGwMsgProperties = 2494;
constexpr quint16 kGwMsgDataSource = 3141;
constexpr quint16 kGwMsgText = 1118;
constexpr quint16 kGwMsgFont = 1022;
constexpr quint16 kGwMsgGraphicProperties = 3240;
constexpr quint16 kGwMsgGroundwater = 1231;
constexpr quint16 kGwMsgNoLevels = 1239;

constexpr qint32 kGwHelpElement = 28;
constexpr qint32 kGwHelpPlacement = 60;
constexpr qint32 kGwHelpParams = 62;
constexpr qint32 kGwHelpDataSource = 34;
constexpr qint32 kGwHelpTextOptions = 35;
constexpr qint32 kGwHelpGraphicOptions = 36;
constexpr qint32 kGwHelpSymbols = 37;
constexpr qint32 kGwHelpTicks = 45;

constexpr quint8 kGwDefaultDecimals = 2;
// Upper limit for the number of characters whose width CalcDraw measures: a label of 300
// characters is measured as 255.
constexpr qint32 kGwMaxLabelCharacters = 255;
// Alignment words of the labels: the first by its bottom, the second by its top.
constexpr quint16 kGwAlignBottom = 8;
constexpr quint16 kGwAlignTop = 0;
constexpr quint8 kGwDashedStyle = 3;
constexpr const char16_t* kGwBlockGroundwater = u"GROUNDWATER";

// Sets a line's colour for a scope and restores it.
class TGwLineColor {
public:
    // FLine stays null when the colour is not wanted or is -1 (no colour given), and the
    // destructor then leaves the line alone. The old colour is read before the new one is set, so
    // the object must be created before any drawing that needs the colour.
    TGwLineColor(TKClass_Line* Line, bool Use, qint32 Color)
        : FLine(Use && Color != -1 ? Line : nullptr)
        , FSaved(Line ? Line->Color() : 0)
    {
        if (FLine)
            FLine->SetColor(Color);
    }
    ~TGwLineColor()
    {
        if (FLine)
            FLine->SetColor(FSaved);
    }
    // Not copyable, since a copy would restore the colour a second time, when its own scope ends.
    TGwLineColor(const TGwLineColor&) = delete;
    TGwLineColor& operator=(const TGwLineColor&) = delete;

private:
    TKClass_Line* FLine;
    qint32 FSaved;
};

// Sets a line's style for a scope and restores it.
class TGwLineStyle {
public:
    // Holds a reference, so the line must outlive this object. The style applies until the end of
    // the enclosing block, which is why callers open a block around just the strokes that need it.
    TGwLineStyle(TKClass_Line& Line, quint8 Style)
        : FLine(Line)
        , FSaved(Line.Style())
    {
        FLine.SetStyle(Style);
    }
    ~TGwLineStyle() { FLine.SetStyle(FSaved); }
    TGwLineStyle(const TGwLineStyle&) = delete;
    TGwLineStyle& operator=(const TGwLineStyle&) = delete;

private:
    TKClass_Line& FLine;
    quint8 FSaved;
};

// An empty text gives an empty list, where split alone would give one empty string; callers rely
// on this when they test isEmpty or size. The pair \r\n comes first in the pattern so that it
// counts as one break: "a\r\nb" gives two lines, not three. A text ending in a break has an empty
// last line that counts too.
QStringList GwTextLines(const QString& Text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return Text.isEmpty() ? QStringList() : Text.split(breaks);
}

} // namespace
} // namespace TK_DrawGWater_impl

using namespace TK_DrawGWater_impl;

// ---------------------------------------------------------------------------------------------
// The parameter tree

void TKClass_GWaterSource::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDataSource);
    // The index counts from 1; GetLoadedFrameObject subtracts 1, so this default selects the first
    // object of the frame.
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMFrameObjIndex))
        SetMFrameObjIndex(1);
}

QString TKClass_GWaterSource::UserClassName() const { return MessageText(kGwMsgDataSource); }

void TKClass_GWaterTextOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawDepth))
        SetDrawDepth(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAbsoluteDepth);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals))
        SetDecimals(kGwDefaultDecimals);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawData))
        SetDrawData(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawDataExt);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjSchriftart, 1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseObjectAngle);
}

TKClass_Font* TKClass_GWaterTextOptions::Schriftart() const { return GetObjectAs<TKClass_Font>(ObjSchriftart); }
QString TKClass_GWaterTextOptions::UserClassName() const { return MessageText(kGwMsgText); }

// Offers the paste of a font into the text options. ExecutePasteFromClipboard must handle the same
// class, or the offer would end in the base class.
void TKClass_GWaterTextOptions::GetClipboardInfo(TK_KolvexClass ClipboardClass, TTK_ClipboardInfo& Info)
{
    TK_Kolvex::GetClipboardInfo(ClipboardClass, Info);
    if (ClipboardClass && ClipboardClass == ClassOf<TKClass_Font>()) {
        Info.ClipboardInfo.Include(tclpo_PasteClass);
        Info.ClassChangeMsg = ClassChangeMsg();
        Info.ItemClassName = MessageText(kGwMsgFont);
    }
}

void TKClass_GWaterTextOptions::ExecutePasteFromClipboard(TK_Kolvex* ClipClass, TClipInsertOption InsertOption)
{
    if (InsertOption == tclpo_PasteClass) {
        // A font is copied into the existing font object, so the tree keeps its own instance. The
        // call ends here for a font even if there is no own font to receive it; other classes go
        // on to the base class.
        if (const auto* font = ObjectAs<TKClass_Font>(ClipClass)) {
            if (TKClass_Font* own = Schriftart()) {
                own->AssignClass(font);
                own->ResetSimpleFontParams();
            }
            return;
        }
    }
    TK_Kolvex::ExecutePasteFromClipboard(ClipClass, InsertOption);
}

void TKClass_GWaterGraphicOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawTicks))
        SetDrawTicks(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAutoXWide))
        SetAutoXWide(true);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjSymbols, 1);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjTicks, 2);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawSymbol))
        SetDrawSymbol(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawToLeft))
        SetDrawToLeft(true);
    // The three dictionary options get no default here. When they are on, the colour of each level
    // replaces the set one while that level is drawn, and a level colour of -1 leaves the set
    // colour in force.
    InitProperty(ClassOf<TK_PropertyByte>(), PropSymbolColorFromDictionary);
    InitProperty(ClassOf<TK_PropertyByte>(), PropTickColorFromDictionary);
    InitProperty(ClassOf<TK_PropertyByte>(), PropTextColorFromDictionary);
}

TKClass_Line* TKClass_GWaterGraphicOptions::Symbols() const { return GetObjectAs<TKClass_Line>(ObjSymbols); }
TKClass_Line* TKClass_GWaterGraphicOptions::Ticks() const { return GetObjectAs<TKClass_Line>(ObjTicks); }
QString TKClass_GWaterGraphicOptions::UserClassName() const { return MessageText(kGwMsgGraphicProperties); }

void TKClass_GWater::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GWaterSource>(), ObjGWaterDataSource);
    InitKolvexClass(ClassOf<TKClass_GWaterTextOptions>(), ObjTextOptions);
    InitKolvexClass(ClassOf<TKClass_GWaterGraphicOptions>(), ObjGraphicOptions);
}

TKClass_GWaterSource* TKClass_GWater::GWaterDataSource() const
{
    return GetObjectAs<TKClass_GWaterSource>(ObjGWaterDataSource);
}
TKClass_GWaterTextOptions* TKClass_GWater::TextOptions() const
{
    return GetObjectAs<TKClass_GWaterTextOptions>(ObjTextOptions);
}
TKClass_GWaterGraphicOptions* TKClass_GWater::GraphicOptions() const
{
    return GetObjectAs<TKClass_GWaterGraphicOptions>(ObjGraphicOptions);
}
QString TKClass_GWater::UserClassName() const { return MessageText(kGwMsgProperties); }

// Takes over the parameters of a version 3 column. The sub-objects are used without a null test,
// so InitProperties must have created them first. Options not named here, such as DrawSymbol and
// DrawToLeft, keep the values they have.
void TKClass_GWater::CONV3TO5(const TKLPG_EGrundwDP& V3Params)
{
    const TKLPG_EGrundwDP& old = V3Params;
    // An automatic table choice is stored as an empty name; the old table name is dropped in that
    // case.
    GWaterDataSource()->SetDataSource(old.ActTabAuto ? QString() : old.ActTabDesc);
    TKClass_GWaterTextOptions* text = TextOptions();
    text->SetDrawDepth(old.GWTiefe);
    text->SetAbsoluteDepth(old.GWNN);
    text->SetDecimals(old.TXKomma);
    text->SetDrawData(old.GWText);
    text->SetDrawDataExt(old.GWText2);
    text->Schriftart()->CONV3TO5(old.TXFont, old.TXFontC);
    // The meaning is reversed: the old flag says opaque, the new one transparent.
    text->Schriftart()->SetTransparent(!old.TXFontOpaque);
    TKClass_GWaterGraphicOptions* graphic = GraphicOptions();
    graphic->SetDrawTicks(old.GWAnstriche);
    graphic->SetAutoXWide(old.GWCorrBreite);
    graphic->Symbols()->SetColor(qint32(old.GWDRColor));
    graphic->Ticks()->SetColor(qint32(old.GWASColor));
}

// ---------------------------------------------------------------------------------------------
// The element

TKClass_DrawGWater::~TKClass_DrawGWater() = default;

void TKClass_DrawGWater::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_GWater>(), ObjGWater, 2);
}

void TKClass_DrawGWater::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    DrawTRC = 0;
    NNHoehe = 0;
    LabelHeight = 0;
    LabelWidth = 0;
}

// Frees the level pictures before the base class clears its own fields.
void TKClass_DrawGWater::FreeRuntimeFields()
{
    GWPics.reset();
    TKClass_GraphicElementar::FreeRuntimeFields();
}

void TKClass_DrawGWater::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_EGrundW);
}

void TKClass_DrawGWater::InitHelpClassID()
{
    FHelpClassID = kGwHelpElement;
    SetSubObjectHelpClassID(Basic(), kGwHelpPlacement);
    const TKClass_GWater* params = GWaterParams();
    SetSubObjectHelpClassID(GWaterParams(), kGwHelpParams);
    if (!params)
        return;
    SetSubObjectHelpClassID(params->GWaterDataSource(), kGwHelpDataSource);
    SetSubObjectHelpClassID(params->TextOptions(), kGwHelpTextOptions);
    if (TKClass_GWaterGraphicOptions* graphic = params->GraphicOptions()) {
        SetSubObjectHelpClassID(graphic, kGwHelpGraphicOptions);
        SetSubObjectHelpClassID(graphic->Symbols(), kGwHelpSymbols);
        SetSubObjectHelpClassID(graphic->Ticks(), kGwHelpTicks);
    }
}

TKClass_GWater* TKClass_DrawGWater::GWaterParams() const { return GetObjectAs<TKClass_GWater>(ObjGWater); }

// A name given to the element wins over the general term; GetObjName returns the general term in
// either case.
QString TKClass_DrawGWater::UserClassName() const
{
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? MessageText(kGwMsgGroundwater) : name;
}

QString TKClass_DrawGWater::GetObjName() { return MessageText(kGwMsgGroundwater); }

TK_Kolvex* TKClass_DrawGWater::TreeViewUI_DefaultClass()
{
    const TKClass_GWater* params = GWaterParams();
    return params ? params->TextOptions() : nullptr;
}

void TKClass_DrawGWater::CheckStyle()
{
    RemoveStyle(TKClass_GraphicBasic::gsb_MoveV | TKClass_GraphicBasic::gsb_ScaleV);
}

bool TKClass_DrawGWater::UseAbsoluteTiefenText()
{
    const TKClass_GWater* params = GWaterParams();
    return params && params->TextOptions() && params->TextOptions()->AbsoluteDepth();
}

bool TKClass_DrawGWater::UseAngleTiefenText()
{
    const TKClass_GWater* params = GWaterParams();
    return params && params->TextOptions() && params->TextOptions()->UseObjectAngle();
}

// Inside a multiple frame the data source picks the object: a stored index of 3 becomes position
// 2. Without a source object position 0 is used. Outside such a frame the base class decides.
TKClass_LoadedKolvexObject* TKClass_DrawGWater::GetLoadedFrameObject()
{
    if (!INFO_IsPartOfMFrame())
        return TKClass_GraphicElementar::GetLoadedFrameObject();
    const TKClass_GWater* params = GWaterParams();
    const TKClass_GWaterSource* source = params ? params->GWaterDataSource() : nullptr;
    return GetLoadedMFrameObject(source ? qint32(source->MFrameObjIndex()) - 1 : 0);
}

// Reports the stored index as it is, counted from 1, without the subtraction made in
// GetLoadedFrameObject.
void TKClass_DrawGWater::MFrameGetUsedObjects(TKClass_IDList& IDList)
{
    const TKClass_GWater* params = GWaterParams();
    if (INFO_IsPartOfMFrame() && params && params->GWaterDataSource())
        IDList.AddNotExistingID(params->GWaterDataSource()->MFrameObjIndex());
}

void TKClass_DrawGWater::GetProblemInfo(TKL_ProblemInfo& ProblemInfo)
{
    GetProblemInfoFrameObjects(ProblemInfo);
    // Speaks of missing levels only when an object is loaded; a missing object is left to the
    // check of the frame objects above.
    if (GetLoadedFrameObject() && !CalcOK && !GWPics) {
        ProblemInfo.TheProblem = kGwMsgNoLevels;
        ProblemInfo.TheLoesung = 0;
    }
}

// ---- Pictures ----

void TKClass_DrawGWater::ClearElementPictures() { GWPics.reset(); }

// Loads the water levels of the borehole. The old pictures go first, so that each early return
// leaves GWPics null, which the layout, drawing and problem checks read as "no levels".
void TKClass_DrawGWater::CreateElementPictures()
{
    GWPics.reset();
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    const TKClass_GWater* params = GWaterParams();
    if (!object || !params || !params->GWaterDataSource())
        return;
    // Both values are needed later without the object: NNHoehe for absolute depths, DrawTRC for
    // the form of the signs. They are set before the levels are calculated, so they change even if
    // that fails.
    NNHoehe = loaded->Elevation();
    DrawTRC = quint8(loaded->LanguageID());
    const QString table = GetFinalLogDataSourceDesc(params->GWaterDataSource()->DataSource());
    // Filled in a local object and handed over only on success, so a half-filled list never
    // reaches GWPics.
    auto pictures = std::make_unique<TSVO_GWaterPics>();
    if (!object->GWATER_CalculatePictures(table, *pictures, TKClass_KolvexObject::TGWaterTypeSet()))
        return;
    GWPics = std::move(pictures);
    if (UseAngleInGraphic())
        GWPics->RecalcBoreholeAngle(GetAngleFactorFromFrame());
    if (UseDepthFactorInGraphic())
        GWPics->RecalcBoreholeAngle(GetDepthFactorFromFrame());
    // The levels are shifted by the difference between the highest elevation of the frame and that
    // of this borehole: 120 - 112.5 = 7.5. DrawPasses forms the same difference again for the
    // label texts, so both places must change together.
    if (double maxElevation = 0; MFrameUseElevation(maxElevation))
        GWPics->RecalcElevation(maxElevation - loaded->Elevation());
}

// ---- Layout ----

bool TKClass_DrawGWater::GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth)
{
    // A user width of -1 stands for the default width; a smaller width than MinColumnWide is
    // raised to it. Both depths are returned as 0, and the outputs are set even when the result is
    // false for lack of pictures.
    Width = std::max(UserWidth == -1 ? DefaultColumnWide : UserWidth, MinColumnWide);
    TopDepth = 0;
    BottomDepth = 0;
    return GWPics != nullptr;
}

// Sets the width and label height of the column, which needs a calculated master element in the
// group. CalcError tells why CalcOK stays false: 10 for no master or the element itself as master,
// 1 for a master not yet calculated. Without pictures it stays 0.
void TKClass_DrawGWater::CalcDraw(TKolvexDC& CalcDC)
{
    // Must come before the new layout, while ScreenRefreshRectangle still holds the old area.
    AddRectToUpdNew(ScreenRefreshRectangle);
    CalcOK = false;
    CalcError = 0;
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_GWater* params = GWaterParams();
    if (GWPics && basic && params) {
        TKClass_GraphicElementar* master = GetMasterElementFromGroup();
        if (!master || master == this) {
            CalcError = 10;
        } else if (!master->CalcOK) {
            CalcError = 1;
        } else {
            const TKClass_GWaterTextOptions* text = params->TextOptions();
            qsizetype depthLength = 0;
            qsizetype dataLength = 0;
            for (const TSVO_GWaterPic& level : *GWPics) {
                if (text->DrawDepth()) {
                    // An absolute depth is the elevation minus the level's depth: 112.5 - 3.25 =
                    // 109.25. The number of characters can differ from that of the plain depth, so
                    // the same form must be measured as is drawn.
                    const double depth = text->AbsoluteDepth() ? NNHoehe - level.LG : level.LG;
                    depthLength = std::max(depthLength, QString::number(depth, 'f', text->Decimals()).size());
                }
                if (text->DrawData()) {
                    const QStringList lines = GwTextLines(level.Txt);
                    if (!lines.isEmpty())
                        dataLength = std::max(dataLength, lines.first().size());
                }
            }
            // The longest depth and the longest first text line may come from different levels.
            // Depths "3.50" and "12.25" with texts "GW 2003" and "GW" give 5 + 7 = 12 characters,
            // measured as a row of 8s.
            const qint32 characters = qint32(std::min<qsizetype>(depthLength + dataLength, kGwMaxLabelCharacters));
            LabelWidth = 0;
            LabelHeight = 0;
            if (const TKClass_Font* font = text->Schriftart()) {
                // Measured on a page of the graphic's own size and not on CalcDC, so the column
                // width does not hang on the device passed in.
                const TWO_System page = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
                font->GetTextExtend(page, QString(characters, u'8'), LabelWidth, LabelHeight);
            }
            const qint32 signWidth = DrawTRC == 2 ? 30 : 15;
            const qint32 signHeight = DrawTRC == 2 ? 20 : 30;
            // For a label width of 180 this gives 2 × 30 + 180 + 65 = 305 with DrawTRC 2 and 275
            // otherwise. The column is only ever widened to this value; a wider one keeps its
            // width.
            const qint32 needed = 2 * signWidth + LabelWidth + 65;
            if (params->GraphicOptions()->AutoXWide() && basic->XWide() < needed)
                basic->SetXWide(needed);
            CalcOK = true;
            // Neighbouring levels are kept LabelHeight apart in DrawLevel, so it must cover the
            // sign as well as the text: at least 30 with DrawTRC 2 and 40 otherwise.
            LabelHeight = std::max(LabelHeight, signHeight + 10);
        }
    }
    // Runs after the width may have changed, and also when the calculation failed, so the element
    // keeps a valid place for its error frame.
    CalcWorldCoord();
    TKClass_GraphicElementar::CalcDraw(CalcDC);
}

// ---- Drawing ----

TKClass_DrawGWater::TPositions TKClass_DrawGWater::Positions(qint32 X0, quint8 DrawTRC, bool DrawToLeft)
{
    // The direction is tested first, so the special positions of DrawTRC 2 and 4 apply only when
    // DrawToLeft is on. With X0 = 100 and DrawTRC 4 the result is 160, 160, 190; with DrawToLeft
    // off it is 145, 190, 210 for each DrawTRC.
    if (!DrawToLeft)
        return {X0 + 45, X0 + 90, X0 + 110};
    if (DrawTRC == 2)
        return {X0 + 30, X0 + 60, X0 + 110};
    if (DrawTRC == 4)
        return {X0 + 60, X0 + 60, X0 + 90};
    return {X0 + 15, X0 + 60, X0 + 80};
}

// What the levels of one drawing run share. It holds references to the canvas and the parameter
// objects and so must not outlive the DrawPasses call that builds it. DrawPasses fills the fields
// before the first level; after that only B changes, from level to level.
struct TKClass_DrawGWater::TPass {
    IKolvexColumnCanvas& Canvas;
    const TKClass_GWaterTextOptions& Text;
    TKClass_GWaterGraphicOptions& Graphic;
    TKClass_Line& Symbols;
    TKClass_Line& Ticks;
    qint32 Page = 1;
    double Begin = 0;
    double End = 0;
    double OutScale = 1;
    double ElevationOffset = 0;
    qint32 X0 = 0;
    qint32 XR = 0;
    qint32 Bottom = 0;
    TPositions At;
    // The running label bottom.
    qint32 B = 0;
};

// Draws the levels in two passes, first signs, ticks and labels, then the marks that join a level
// to its partner. Returns false, with nothing drawn, when a needed part is missing, and
// DrawToDevice then turns to the error frame.
bool TKClass_DrawGWater::DrawPasses(IKolvexColumnCanvas& Canvas, qint32 Page)
{
    TKClass_GraphicBasic* basic = Basic();
    TKClass_GWater* params = GWaterParams();
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    TKClass_GraphicElementar* master = GetMasterElementFromGroup();
    if (!CalcOK || !GWPics || !basic || !params || !scale || !master || master == this || !master->Basic())
        return false;
    TKClass_GWaterGraphicOptions* graphic = params->GraphicOptions();
    const TKClass_GWaterTextOptions* text = params->TextOptions();
    if (!graphic || !text || !graphic->Symbols() || !graphic->Ticks())
        return false;
    // The values follow the order of the fields in TPass, so a field added or moved there needs
    // the same change here.
    TPass pass{Canvas, *text, *graphic, *graphic->Symbols(), *graphic->Ticks(), 1, 0, 0, 1, 0, 0, 0, 0, {}, 0};
    pass.Page = Page;
    if (double maxElevation = 0; MFrameUseElevation(maxElevation))
        pass.ElevationOffset = maxElevation - NNHoehe;
    pass.OutScale = GetOutScaleFromFrame();
    // Later pages start where the master's page starts. On page 1 with automatic range the start
    // follows from the distance to the master's BeginPY: (300 - 250) × 0.01 = 0.5. With a fixed
    // range it is the start of that range.
    if (Page != 1)
        pass.Begin = master->GetPageBeg(Page);
    else if (scale->AutoRange())
        pass.Begin = (basic->YPos() - master->Basic()->BeginPY()) * pass.OutScale;
    else
        pass.Begin = scale->RangeFrom();
    pass.End = master->GetPageEnd(Page);
    pass.X0 = basic->XPos();
    pass.XR = basic->XPos() + basic->XWide();
    pass.Bottom = basic->YPos() + basic->YWide();
    pass.At = Positions(pass.X0, DrawTRC, graphic->DrawToLeft());
    // The column's top edge counts as the bottom of a label, so the first label gets its full
    // height below it.
    pass.B = basic->YPos();
    for (const TSVO_GWaterPic& level : *GWPics) {
        // Lives for one turn of the loop, so the set colour is back before the next level, which
        // may have none of its own.
        const TGwLineColor symbolColor(&pass.Symbols, graphic->SymbolColorFromDictionary(), level.GWColor);
        DrawLevel(pass, level);
    }
    if (graphic->DrawSymbol() && DrawTRC != 2) {
        for (const TSVO_GWaterPic& level : *GWPics) {
            const TGwLineColor symbolColor(&pass.Symbols, graphic->SymbolColorFromDictionary(), level.GWColor);
            DrawPartnerMarks(pass, level);
        }
    }
    return true;
}

// Draws one level. Its true position is y; sign and label sit at yd, which may lie lower to keep
// clear of the level before, and the tick joins the two. Levels must therefore be drawn one after
// another, since each reads the B left by the last.
void TKClass_DrawGWater::DrawLevel(TPass& Pass, const TSVO_GWaterPic& Level)
{
    qint32 y = 0;
    // A level for which no position results leaves B as it was, so it takes no room from the next.
    if (!CalculateLayerY(y, Pass.OutScale, Level.LG, Pass.End, Pass.Begin, Pass.Page))
        return;
    const quint8 kind = Level.GWType;
    const bool neverPushed = kind == 8 || kind == 9;
    // With B = 500 and LabelHeight = 40, a level at 520 moves down to 540, while one at 560 stays.
    // Kinds 8 and 9 keep their true position.
    const qint32 yd = !neverPushed && y - Pass.B < LabelHeight ? Pass.B + LabelHeight : y;
    // Tests the moved position: a level whose own depth still fits is left out whole when its
    // label was pushed past the bottom edge.
    if (yd > Pass.Bottom)
        return;
    IKolvexColumnCanvas& canvas = Pass.Canvas;
    const TKClass_GWaterGraphicOptions& graphic = Pass.Graphic;
    const qint32 x0 = Pass.X0;
    const qint32 xr = Pass.XR;
    const qint32 shift = kind == 14 ? 30 : 0;
    const qint32 sx = Pass.At.SX + shift;
    const qint32 tx = Pass.At.TX + shift;
    if (graphic.DrawTicks() && kind != 8) {
        const TGwLineColor tickColor(&Pass.Ticks, graphic.TickColorFromDictionary(), Level.GWColor);
        const qint32 s = kind == 10 ? x0 + 80 : x0;
        // To the left, the tick runs level with the label and bends to the true depth at the right
        // edge: for xr = 400, yd = 540 and y = 520 it passes (380, 540), (390, 520) and (400,
        // 520). Otherwise it starts at the true depth on the left and bends to the label. For a
        // level that was not moved both forms are straight.
        if (graphic.DrawToLeft())
            canvas.Ticks(Pass.Ticks, {QPoint(s, yd), QPoint(xr - 20, yd), QPoint(xr - 10, y), QPoint(xr, y)});
        else
            canvas.Ticks(Pass.Ticks, {QPoint(s, y), QPoint(s + 10, y), QPoint(s + 20, yd), QPoint(xr, yd)});
    }
    if (graphic.DrawSymbol() && !neverPushed) {
        canvas.WaterSign(DrawTRC, kind, QPoint(sx, yd), quint32(Pass.Symbols.Color()), Pass.Symbols);
        if (DrawTRC == 4) {
            // Each bar is given as left end, right end and distance below yd. With x0 = 100 and yd
            // = 540, {10, 40, 8} becomes a line from (110, 548) to (140, 548). The ends count from
            // x0, so they do not follow the shift of kind 14.
            const auto bars = [&](const qint32 (&Bars)[4][3]) {
                for (const auto& bar : Bars)
                    canvas.Line(Pass.Symbols, QPoint(x0 + bar[0], yd + bar[2]), QPoint(x0 + bar[1], yd + bar[2]));
            };
            const QPoint textAt(sx - 16, yd + 10);
            const quint32 color = quint32(Pass.Symbols.Color());
            if ((kind >= 1 && kind <= 4) || kind == 13 || kind == 14) {
                static constexpr qint32 kBars[4][3] = {{10, 40, 8}, {14, 36, 15}, {18, 32, 23}, {22, 28, 30}};
                bars(kBars);
                if (kind == 13)
                    canvas.SmallText(textAt, QStringLiteral("BW"), color);
                if (kind == 14) {
                    canvas.Line(Pass.Symbols, QPoint(x0 + 40, yd + 30), QPoint(x0 + 60, yd - 30));
                    canvas.Line(Pass.Symbols, QPoint(x0 + 50, yd + 30), QPoint(x0 + 70, yd - 30));
                    canvas.SmallText(textAt, QStringLiteral("KW"), color);
                }
            } else if (kind == 7) {
                static constexpr qint32 kBars[4][3] = {{0, 50, 8}, {7, 43, 15}, {15, 35, 23}, {22, 28, 30}};
                {
                    // The block confines the dashes to the bars; without it the style would last
                    // through the text that follows.
                    const TGwLineStyle dashed(Pass.Symbols, kGwDashedStyle);
                    bars(kBars);
                }
                canvas.SmallText(textAt, QStringLiteral("SW"), color);
            }
        }
    }
    qint32 h2 = 0;
    const TKClass_GWaterTextOptions& text = Pass.Text;
    // Kind 9 gets no label, but still sets B at the end.
    if (text.DrawAText() && kind != 9) {
        const QStringList lines = GwTextLines(Level.Txt);
        QString first;
        if (text.DrawDepth())
            first = GetAngleTiefenText(text.Decimals(), Pass.ElevationOffset, NNHoehe, Level.LG);
        if (text.DrawData() && !lines.isEmpty()) {
            if (!first.isEmpty())
                first += u' ';
            first += lines.first().trimmed();
        }
        QString second = text.DrawData() && lines.size() >= 2 ? lines.at(1) : QString();
        // The extra text joins the last of the two label lines. Depth "3.25", text "GW" and extra
        // "x" give "3.25 GW x"; if the text has a second line "2003", the result is "3.25 GW"
        // above "2003 x". The line count comes from the stored text, so it decides the place even
        // when DrawData is off.
        if (text.DrawDataExt() && !Level.Txt2.isEmpty()) {
            QString& target = lines.size() < 2 ? first : second;
            if (!target.isEmpty())
                target += u' ';
            target += Level.Txt2;
        }
        const qint32 labelX = graphic.DrawSymbol() ? tx : x0;
        const qint32 color = graphic.TextColorFromDictionary() ? Level.GWColor : -1;
        // The first line stands with its bottom on yd and the second starts 10 below it, which
        // leaves the height of the tick free between them.
        canvas.Text(QPoint(labelX, yd), kGwAlignBottom, first, color);
        if (!second.isEmpty())
            h2 = canvas.Text(QPoint(labelX, yd + 10), kGwAlignTop, second, color);
    }
    // A second line pushes the next label further down: yd = 540 and h2 = 25 give 565, so with a
    // LabelHeight of 40 the next label stands at 605 or lower.
    Pass.B = yd + h2;
}

// Draws arrows and joining lines between a level and its partner. They use the true depths, not
// the moved label positions, and therefore need nothing from B.
void TKClass_DrawGWater::DrawPartnerMarks(TPass& Pass, const TSVO_GWaterPic& Level)
{
    const quint8 kind = Level.GWType;
    // Must match the switch below, whose default branch is meant for 13 and 14: a kind let through
    // here without its own case would be drawn like those two.
    if (!(kind == 2 || kind == 3 || kind == 7 || kind == 11 || kind == 12 || kind == 13 || kind == 14))
        return;
    IKolvexColumnCanvas& canvas = Pass.Canvas;
    TKClass_Line& line = Pass.Symbols;
    const qint32 px = Pass.At.PX;
    const bool trc4 = DrawTRC == 4;
    const qint32 c = trc4 ? 10 : 15;
    const qint32 h = trc4 ? 15 : 30;
    // Tip at y, arms above (down) or below (up); the lower and upper forms hang from y.
    const auto chevron = [&](qint32 Tip, qint32 Arms) {
        canvas.Line(line, QPoint(px - c, Arms), QPoint(px, Tip));
        canvas.Line(line, QPoint(px, Tip), QPoint(px + c, Arms));
    };
    // The four forms differ in which part lies on y. For y = 600 and h = 30, down has its tip at
    // 600 and its arms at 570, up has the arms at 630; lowerDown has its arms at 600 and the tip
    // at 630, upperUp the tip at 570.
    const auto down = [&](qint32 y) { chevron(y, y - h); };
    const auto up = [&](qint32 y) { chevron(y, y + h); };
    const auto lowerDown = [&](qint32 y) { chevron(y + h, y); };
    const auto upperUp = [&](qint32 y) { chevron(y - h, y); };
    const auto vertical = [&](qint32 From, qint32 To) { canvas.Line(line, QPoint(px, From), QPoint(px, To)); };

    qint32 y1 = 0;
    const bool own = CalculateLayerY(y1, Pass.OutScale, Level.LG, Pass.End, Pass.Begin, Pass.Page);
    const TSVO_GWaterPic* partner = GWPics->FindSecondGW(Level);
    qint32 y2 = 0;
    // A missing partner and one without a position on this page both give false. Joining lines are
    // drawn only if own and other both hold, as one end would otherwise be undefined.
    const bool other =
        partner && CalculateLayerY(y2, Pass.OutScale, partner->LG, Pass.End, Pass.Begin, Pass.Page);
    switch (kind) {
    // The line ends at the tip of the partner's arrow: y1 = 800 and y2 = 600 give a line from 800
    // to 630. With DrawTRC 4 the partner has no arrow, and the own one sits 30 higher, above the
    // level's sign.
    case 2:
        if (own)
            down(trc4 ? y1 - 30 : y1);
        if (other) {
            if (trc4) {
                if (own)
                    vertical(y1 - 30, y2);
            } else {
                lowerDown(y2);
                if (own)
                    vertical(y1, y2 + 30);
            }
        }
        break;
    // Mirror image of kind 2: y1 = 500 and y2 = 800 give a line from 500 to 770, the tip of the
    // partner's arrow. DrawTRC 4 leaves that arrow out but keeps the gap of 30.
    case 3:
        if (own)
            up(y1);
        if (other) {
            if (!trc4)
                upperUp(y2);
            if (own)
                vertical(y1, y2 - 30);
        }
        break;
    case 7:
        if (trc4) {
            if (other && own) {
                // The line stops 30 above the lower of the two levels, whichever that is: 800 and
                // 600 give 770 to 600, and 600 and 800 give 600 to 770. Kinds 13 and 14 follow the
                // same rule.
                if (y2 < y1)
                    vertical(y1 - 30, y2);
                else
                    vertical(y1, y2 - 30);
            }
        } else if (DrawTRC == 22) {
            // The direction comes from the depths, not from y2, so the own arrow is right even
            // when the partner has no position on this page.
            if (own && partner) {
                if (partner->LG < Level.LG)
                    down(y1);
                else
                    up(y1);
            }
            if (other) {
                if (y2 < y1) {
                    lowerDown(y2);
                    if (own)
                        vertical(y1, y2 + 30);
                } else {
                    upperUp(y2);
                    if (own)
                        vertical(y1, y2 - 30);
                }
            }
        } else if (own) {
            down(y1 + 100);
            lowerDown(y1);
            vertical(y1 + 100, y1 + 30);
        }
        break;
    case 11:
    case 12:
        if (own)
            down(y1);
        if (other) {
            up(y2);
            if (own) {
                // Kinds 11 and 12 differ only in this line; the block gives the solid style back
                // for the levels that follow.
                if (kind == 12) {
                    const TGwLineStyle dashed(line, kGwDashedStyle);
                    vertical(y1, y2);
                } else {
                    vertical(y1, y2);
                }
            }
        }
        break;
    default: // 13, 14
        if (other && own) {
            if (y2 < y1)
                vertical(y1 - 30, y2);
            else
                vertical(y1, y2 - 30);
        }
        break;
    }
}

// Picks the colour by the first cause that holds: no object, no pictures, not calculated. In a
// section layer missing pictures are no error, and false tells the caller to draw no frame.
bool TKClass_DrawGWater::ErrorFrameColor(quint32& Color)
{
    if (!GetLoadedFrameObject()) {
        Color = ErrorNoObject;
        return true;
    }
    if (!GWPics) {
        if (ElementInSectionLayer())
            return false;
        Color = ErrorNoPictures;
        return true;
    }
    Color = ErrorNotCalculated;
    return true;
}

// Draws the column through one canvas for device and export. If the layout is missing or
// DrawPasses gives up, an error frame may appear instead, but only on a device, so an export group
// alone never receives it.
void TKClass_DrawGWater::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                      const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    const TKClass_GWater* params = GWaterParams();
    const TKClass_GraphicBasic* basic = Basic();
    if (!params || !basic)
        return;
    if (CalcOK && GetMasterElementFromGroup() && GetGroupScaleProperties()) {
        TKClass_GrfExpGroup* group = CheckExportBlock(ExportGroup, QString());
        TKolvexColumnOutputCanvas canvas(DC, group, World, basic->Layer(), QString::fromUtf16(kGwBlockGroundwater),
                                         QString(), QString(), true, DrawOptions.OutDest == KLDT_Screen,
                                         CanUseAutoScaleSign(DrawOptions.OutDest));
        // Needed before DrawPasses, which writes its labels through this canvas.
        canvas.PrepareTexts(this, params->TextOptions() ? params->TextOptions()->Schriftart() : nullptr,
                            DrawOptions);
        if (DrawPasses(canvas, GetGraphActPage()))
            return;
    }
    if (!DC || !DrawOptionsShowNoData(DrawOptions))
        return;
    if (quint32 color = 0; ErrorFrameColor(color))
        DrawErrorFaks(*DC, World, color);
}

void TKClass_DrawGWater::DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner,
                                  const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    // The simple picture below serves a move only; when a corner is dragged the size changes and
    // the base class draws.
    if (Corner != 0 || !basic) {
        TKClass_GraphicElementar::DrawFaks(DC, Mode, ByX, ByY, Corner, World);
        return;
    }
    const qint32 left = ExtR.Left + ByX;
    const qint32 right = ExtR.Right + ByX;
    const qint32 top = ExtR.Top + ByY;
    const qint32 bottom = ExtR.Bottom + ByY;
    // The drag picture hints at a water sign: a line one third down and a triangle below it with
    // its tip at two thirds. For top = 100 and a height of 300 the line is at 200 and the tip at
    // 300.
    const qint32 third = basic->YWide() / 3;
    const qint32 middle = left + (right - left) / 2;
    World.Line(DC, left, top, right, top);
    World.Line(DC, left, bottom, right, bottom);
    World.Line(DC, left, top + third, right, top + third);
    World.Line(DC, left, top + third, middle, top + 2 * third);
    World.Line(DC, right, top + third, middle, top + 2 * third);
}
