// STORED FORMAT: the well element. A change needs a round-trip test.
#include "graphics/logs/TK_DrawWell.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/KolvexGraphicGroupData.h"
#include "graphics/document/TK_DrawRectangle.h"   // ForEachPositionRecordShape
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/GraphicsLogsClassIDs.h"
#include "graphics/logs/TK_DrawWell_Kinds.h"
#include "graphics/logs/TK_Well.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "graphics/primitives/World.h"
#include "projects/KolvexWellText.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace TK_DrawWell_impl {
namespace {

// Computes and draws the construction of a well: backfill, special installations, pipe strings,
// depth marks and data texts. CreateElementPictures asks the project object for the piece lists
// and the depth range, then scales and shifts them to the frame. CalcDraw turns these into base
// margins, column width and page count, or follows the group's master when this element is not the
// master itself. Drawing comes last and relies on that state: DrawToDevice sets up a canvas,
// DrawWell paints from back to front and DrawTexts adds the labels. Horizontal positions all go
// through HorizontalLayout, so that pieces and the tick lines of the labels meet.
constexpr quint16 kMsgWellDesign = 1065;
constexpr quint16 kMsgMaster = 1082;
constexpr quint16 kMsgNoWellData = 1197;
constexpr quint16 kMsgNoValuesWithoutObject = 2715;
constexpr qint32 kHelpWellElement = 1327;
constexpr qint32 kHelpPlacement = 1328;

// A computed count above this limit ends the calculation with CalcError 4 instead of creating a
// huge document from an extreme scale.
constexpr qint32 kMaxPages = 1000;
// Serves as the left margin when no texts are drawn, as the extra width in GetMinElWide and as
// InnerRight of an element that could not be calculated.
constexpr qint32 kEmptyColumn = 150;       // 15 mm
constexpr qint32 kTextColumnWidth = 500;   // room for the data texts
constexpr qint32 kMinElementWidth = 400;
// Taken off the element height, together with BasePY, before the usable page height is computed.
constexpr qint32 kPageReserve = 100;
// Stands in for the largest diameter when a constant width is set but the data gives 0, so that
// the layout has a diameter to divide by.
constexpr qint32 kDefaultMaxDum = 100;     // mm, a well without any diameter
constexpr double kAboveTopDepth = -9998;   // depth marks below this were shifted above the top
constexpr quint16 kDepthTextAlign = 10;    // right and bottom
constexpr quint16 kDataTextAlign = 0;
constexpr qint32 kMurmelRadius = 5;
constexpr quint32 kErrorNoObject = 0xFF0000;
constexpr quint32 kErrorWithData = 0x0000FF;
constexpr quint32 kErrorNoData = 0xFF00FF;

// The values a layout computation reads: a scale and constant width of at least 1 and a
// percentage of at least -99.
quint16 EffectiveScale(const TKClass_WellHorScale& s) { return std::max<quint16>(s.Scale(), 1); }
// In constant-width mode this value is a divisor in HorizontalLayout, so a stored 0 must not get
// through.
quint16 EffectiveConstantWide(const TKClass_WellHorScale& s) { return std::max<quint16>(s.ConstantWide(), 1); }
// The limit keeps the borehole factor at 0.01 or more. With -100 the factor would be 0, and in
// constant-width mode Hs would become 0 and be divided by.
qint16 EffectivePercent(const TKClass_WellHorScale& s) { return std::max<qint16>(s.BoreHolePercent(), -99); }

// The object's current well version saved, and restored on every way out.
class TWellVersionGuard {
public:
    explicit TWellVersionGuard(TKClass_KolvexObject& Object)
        : FObject(Object)
    {
        // Saving happens in the constructor, so the guard must be created before another version
        // is prepared on the object.
        FObject.WELL_SaveCurentVersion();
    }
    // Runs on a normal exit and also when the picture calculation throws, so the project object
    // does not stay on the version this element has chosen.
    ~TWellVersionGuard() { FObject.WELL_RestoreCurentVersion(); }
    // A copy would restore the saved version a second time, so copying is ruled out.
    TWellVersionGuard(const TWellVersionGuard&) = delete;
    TWellVersionGuard& operator=(const TWellVersionGuard&) = delete;

private:
    // Held by reference, so the object has to outlive the guard.
    TKClass_KolvexObject& FObject;
};

// Copies the settings of one table text into a plain structure, so the project object can
// calculate without knowing the graphic classes. SetDefaultTextMacro uses the same form to get a
// macro back.
TWellTableTextParams PlainTableText(const TKClass_WellTableText& Text)
{
    TWellTableTextParams params;
    params.TabType = Text.TabType();
    params.UseText = Text.UseText();
    params.LabelMacro = Text.TextMacro();
    params.LabelAlignment = Text.TickAlign();
    return params;
}

TWellTextParams PlainText(const TKClass_WellText& Text)
{
    TWellTextParams params;
    params.TextBorehole = PlainTableText(*Text.TextBorehole());
    params.TextBackfill = PlainTableText(*Text.TextBackfill());
    params.TextWellDesign = PlainTableText(*Text.TextWellDesign());
    params.TextSpecial = PlainTableText(*Text.TextSpecial());
    params.TextFilter = PlainTableText(*Text.TextFilter());
    return params;
}

template <class List>
void FreeWhenEmpty(std::unique_ptr<List>& list)
{
    // Turns an empty list into a null pointer. The drawing code then needs only the pointer test,
    // and a null list means there is nothing of that kind.
    if (list && list->IsEmpty())
        list.reset();
}

// A piece's interval as a rectangle of at least one unit.
void AtLeastOne(qint32 first, qint32& last)
{
    // A thin layer can round to the same coordinate at both ends. With first and last both 120,
    // last becomes 121 and the piece stays visible. A reversed interval is treated the same way.
    if (last <= first)
        last = first + 1;
}

} // namespace
} // namespace TK_DrawWell_impl

using namespace TK_DrawWell_impl;

// ---------------------------------------------------------------------------------------------
// Construction

TKClass_DrawWell::~TKClass_DrawWell() = default;

void TKClass_DrawWell::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_Well>(), ObjWell, 2);
}

void TKClass_DrawWell::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    // The picture lists and the plain values below are cleared together, since the values describe
    // the lists and mean nothing without them.
    FreePictures();
    SignTRC = 0;
    TextTRC = 0;
    AnyASBExist = false;
    ASBMinT = 0;
    ASBMaxT = 0;
    NNHoehe = 0;
    ASBRohrAbst = 0;
    ASBRohrBeg = 0;
    ASBMaxDum = 0;
    HasVFDum = false;
    YWideForUse = 0;
    ALineHigh = 0;
}

void TKClass_DrawWell::FreeRuntimeFields()
{
    FreePictures();
    TKClass_GraphicElementar::FreeRuntimeFields();
}

void TKClass_DrawWell::InitHelpClassID()
{
    FHelpClassID = kHelpWellElement;
    SetSubObjectHelpClassID(Basic(), kHelpPlacement);
}

void TKClass_DrawWell::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    // The ident is written after the base class has finished, so it is the last value set during
    // initialisation.
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_EAusbau);
}

void TKClass_DrawWell::FreePictures()
{
    // The five lists belong to one calculation and are released together, so no list of an old
    // version is drawn beside newer ones.
    ASBAPics.reset();
    ASBRPics.reset();
    ASBEPics.reset();
    ASBTeufen.reset();
    ASBElemente.reset();
}

TKClass_Well* TKClass_DrawWell::WellParams() const { return GetObjectAs<TKClass_Well>(ObjWell); }

TKL_WellScaleInfo TKClass_DrawWell::GetWellScaleInfo() const
{
    TKL_WellScaleInfo info;
    const TKClass_Well* well = WellParams();
    if (const TKClass_WellHorScale* scale = well ? well->WellHorScale() : nullptr) {
        info.Scale = scale->Scale();
        info.BoreHolePercent = scale->BoreHolePercent();
    }
    info.HasPipePictures = ASBRPics && !ASBRPics->IsEmpty();
    // The array is indexed from 0 and the pipe strings from 1, so entry 0 holds the length of
    // string 1. Without pipe pictures the loop does not start and the lengths keep their initial
    // values.
    for (std::size_t i = 0; info.HasPipePictures && i < info.PipeLengths.size(); ++i)
        info.PipeLengths[i] = ASBRPics->GetRohrFolgenLen(qint32(i) + 1);
    return info;
}

// ---------------------------------------------------------------------------------------------
// Names, tree and information

QString TKClass_DrawWell::UserClassName() const
{
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    // A name given on the placement wins; otherwise the general message text is shown.
    return name.isEmpty() ? MessageText(kMsgWellDesign) : name;
}

QString TKClass_DrawWell::GetObjName()
{
    QString name = MessageText(kMsgWellDesign);
    if (IsMaster)
        name += u' ' + MessageText(kMsgMaster);
    return name;
}

TK_Kolvex* TKClass_DrawWell::TreeViewUI_DefaultClass() { return FindParentClassChild(ClassOf<TKClass_ScaleParams>()); }

bool TKClass_DrawWell::BuildParameterTree(TK_Kolvex* PropKolvex, qint32, TKClass_KolvexTree* Tree, QString& InfoHint)
{
    // The hint is set before the checks and stays set in all cases. The result is true even when
    // no field names could be added, so the caller can show the hint with an empty tree.
    InfoHint = MessageText(kMsgNoValuesWithoutObject);
    const auto* text = ObjectAs<TKClass_WellTableText>(PropKolvex);
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    if (text && Tree && loaded && loaded->LoadedObject())
        loaded->LoadedObject()->TABLES_AddFieldNames(quint16(text->TabType()), Tree, nullptr, TLTO_BuildTVOptions(),
                                                      QString());
    return true;
}

void TKClass_DrawWell::LoadSgnSymTabs(const QString&)
{
    if (TKClass_Well* well = WellParams())
        well->LoadSgnSymTabs();
}

void TKClass_DrawWell::GetProblemInfo(TKL_ProblemInfo& ProblemInfo)
{
    GetProblemInfoFrameObjects(ProblemInfo);
    // The message needs a loaded object. Without one, the frame check above is the place that
    // reports the problem.
    if (GetLoadedFrameObject() && !CalcOK && !AnyASBExist) {
        ProblemInfo.TheProblem = kMsgNoWellData;
        ProblemInfo.TheLoesung = 0;
    }
}

TKClass_LoadedKolvexObject* TKClass_DrawWell::GetLoadedFrameObject()
{
    if (!INFO_IsPartOfMFrame())
        return TKClass_GraphicElementar::GetLoadedFrameObject();
    const TKClass_Well* well = WellParams();
    // The stored index counts from 1 and the frame's list from 0, so index 2 selects entry 1.
    return GetLoadedMFrameObject(well ? qint32(well->WellSourceOptions()->MFrameObjIndex()) - 1 : 0);
}

void TKClass_DrawWell::GetRightInfo(TK_Kolvex* Page, const QPoint& Point, TKL_RightInfo& RightInfo)
{
    TKClass_GraphicElementar::GetRightInfo(Page, Point, RightInfo);
    if (CalcOK)
        RightInfo.RightIParam = 1;
}

void TKClass_DrawWell::MFrameGetUsedObjects(TKClass_IDList& IDs)
{
    if (INFO_IsPartOfMFrame())
        IDs.AddNotExistingID(WellParams()->WellSourceOptions()->MFrameObjIndex());
}

bool TKClass_DrawWell::UseAbsoluteTiefenText()
{
    return WellParams()->WellText()->WellTextOptions()->AbsoluteDepth();
}

bool TKClass_DrawWell::UseAngleTiefenText()
{
    return WellParams()->WellText()->WellTextOptions()->UseObjectAngle();
}

// ---------------------------------------------------------------------------------------------
// Calculation parameters and pictures

void TKClass_DrawWell::GetCalculateParams(TKClass_KolvexObject* Project)
{
    // The parameters fixed here are inputs to the picture calculation, so CreateElementPictures
    // calls this first. A version name supplied from outside is written into the stored source
    // options, even when there is no project to calculate with.
    TKClass_Well* well = WellParams();
    const QString versionName = GetGraphCOMASBVersionName();
    if (!versionName.isEmpty())
        well->WellSourceOptions()->SetVersion(versionName);
    if (!Project)
        return;
    const quint8 defaultTRC = quint8(Project->TRC_GetASBDrvNumb());
    const quint8 wellTRC = well->WellGraphicOptions()->WellTRC();
    const quint8 textTRC = well->WellText()->WellTextOptions()->TextTRC();
    // A translation type of 0 in the parameters means the project's own default. Another value
    // overrides it, separately for signs and for texts.
    SignTRC = wellTRC != 0 ? wellTRC : defaultTRC;
    TextTRC = textTRC != 0 ? textTRC : defaultTRC;
    // Only texts still set to the default type get a new macro; one edited by the user is kept.
    // The loop comes after TextTRC is set because SetDefaultTextMacro creates the macro for that
    // translation type.
    for (TKClass_WellTableText* text : well->WellText()->TableTexts())
        if (text->TextType() == wtmt_default)
            SetDefaultTextMacro(*text);
}

void TKClass_DrawWell::SetDefaultTextMacro(TKClass_WellTableText& Text)
{
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    if (!loaded || !loaded->LoadedObject()) {
        // Without an object no default can be built. The macro is emptied so that one made for a
        // previous object does not remain.
        Text.SetTextMacro(QString());
        return;
    }
    TWellTableTextParams params = PlainTableText(Text);
    loaded->LoadedObject()->WELL_CreateDefaultTranslations(TextTRC, params);
    // The project object fills in LabelMacro of the plain copy, and only that field is taken back.
    // The other settings of the text are not changed.
    Text.SetTextMacro(params.LabelMacro);
}

QString TKClass_DrawWell::GetWellVersionName()
{
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    if (!loaded || !loaded->LoadedObject())
        return QString();
    return loaded->LoadedObject()->WELL_GetVersionNameByDesc(WellParams()->WellSourceOptions()->Version());
}

void TKClass_DrawWell::ClearElementPictures() { FreePictures(); }

void TKClass_DrawWell::CreateElementPictures()
{
    // Old results are dropped before the first possible return. If the scale, the frame object or
    // its data is missing, the element is left without pictures and AnyASBExist stays false.
    FreePictures();
    AnyASBExist = false;
    ASBMinT = 0;
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    if (!scale || !loaded || !loaded->LoadedObject())
        return;
    TKClass_KolvexObject& object = *loaded->LoadedObject();
    TKClass_Well* well = WellParams();
    try {
        // Comes before the version is prepared because it may replace the version name that is
        // read two steps later, and because SignTRC and TextTRC are passed on to the calculation.
        GetCalculateParams(&object);
        // Lives to the end of the try block, so the object's own version is back in place before
        // the lists are scaled below.
        TWellVersionGuard version(object);
        object.WELL_PrepareVersionByName(well->WellSourceOptions()->Version());

        // All five lists must exist before CalcWellPictures, which dereferences each of them.
        // Those that stay empty are removed again afterwards.
        ASBAPics = std::make_unique<TSVO_BackFillPics>();
        ASBRPics = std::make_unique<TSVO_WellPics>();
        ASBEPics = std::make_unique<TSVO_WellPics>();
        ASBTeufen = std::make_unique<TSVO_WellDepthPics>();
        ASBElemente = std::make_unique<TSVO_WellTextPics>();
        TSV_ASBHideRT hide{};
        well->Piezometers()->InitHideRT(hide);
        std::bitset<9> hideRT;
        for (size_t i = 0; i < hide.size(); ++i)
            hideRT[i] = hide[i];
        const TKClass_WellGraphicOptions* graphic = well->WellGraphicOptions();
        AnyASBExist = CalcWellPictures(object, EffectivePercent(*well->WellHorScale()), PlainText(*well->WellText()),
                                       graphic->HideBorehole(), graphic->HideSpecialCasing(), hideRT,
                                       GetAngleFactorFromFrame());
    } catch (const std::exception& error) {
        // A calculation that breaks off may have filled some lists already. All are thrown away,
        // the error is recorded for the element, and the rest of the document can go on.
        FreePictures();
        AnyASBExist = false;
        ASBMinT = 0;
        AddGraphException(error);
        return;
    }
    // AnyASBExist keeps the result of the calculation and is not derived from which lists survive
    // this step.
    FreeWhenEmpty(ASBAPics);
    FreeWhenEmpty(ASBRPics);
    FreeWhenEmpty(ASBEPics);
    FreeWhenEmpty(ASBTeufen);
    FreeWhenEmpty(ASBElemente);

    // Applies one factor to all depths of the element. The lists and the range ASBMinT to ASBMaxT
    // must change together, because the page layout works with the range and the drawing with the
    // lists.
    const auto scaleAll = [this](double factor) {
        if (ASBAPics)
            ASBAPics->RecalcBoreholeAngle(factor);
        if (ASBRPics)
            ASBRPics->RecalcBoreholeAngle(factor);
        if (ASBEPics)
            ASBEPics->RecalcBoreholeAngle(factor);
        if (ASBTeufen)
            ASBTeufen->RecalcBoreholeAngle(factor);
        if (ASBElemente)
            ASBElemente->RecalcBoreholeAngle(factor);
        ASBMinT *= factor;
        ASBMaxT *= factor;
    };
    // Angle and depth factors multiply when both are in use: 0.9 and 2 turn a depth of 10 into 18.
    // Both are applied before the elevation offset, which is not to be scaled.
    if (UseAngleInGraphic())
        scaleAll(GetAngleFactorFromFrame());
    if (UseDepthFactorInGraphic())
        scaleAll(GetDepthFactorFromFrame());
    double maxElevation = 0;
    if (MFrameUseElevation(maxElevation)) {
        // Aligns the objects of a frame by elevation. With a highest elevation of 120 and an own
        // elevation of 117, all depths and both ends of the range move down by 3.
        const double offset = maxElevation - loaded->Elevation();
        if (ASBAPics)
            ASBAPics->RecalcElevation(offset);
        if (ASBRPics)
            ASBRPics->RecalcElevation(offset);
        if (ASBEPics)
            ASBEPics->RecalcElevation(offset);
        if (ASBTeufen)
            ASBTeufen->RecalcElevation(offset);
        if (ASBElemente)
            ASBElemente->RecalcElevation(offset);
        ASBMinT += offset;
        ASBMaxT += offset;
    }
    // The margin above depth zero depends on ASBMinT, which has just changed, so it is computed
    // again at the end.
    CorrectBasePY(CalculationPageWorld());
}

// Passes the member lists and range values to the project object as output arguments. The lists
// must already be allocated. The return value tells whether there is well data and becomes
// AnyASBExist.
bool TKClass_DrawWell::CalcWellPictures(TKClass_KolvexObject& Object, qint32 BoreHolePercent,
                                        const TWellTextParams& Text, bool HideBorehole, bool HideSpecialCasing,
                                        const std::bitset<9>& HideRT, double AngleFactor)
{
    bool needKorr = false;
    return Object.WELL_CalcPictures(SignTRC, TextTRC, BoreHolePercent, Text, HideBorehole, HideSpecialCasing, HideRT,
                                    AngleFactor, *ASBAPics, *ASBRPics, *ASBEPics, *ASBTeufen, *ASBElemente, ASBMinT,
                                    ASBMaxT, ASBMaxDum, ASBRohrAbst, ASBRohrBeg, needKorr, HasVFDum);
}

// ---------------------------------------------------------------------------------------------
// Horizontal layout

TKClass_DrawWell::TLayout TKClass_DrawWell::HorizontalLayout() const
{
    const TKClass_WellHorScale& scale = *WellParams()->WellHorScale();
    const TKClass_GraphicBasic* basic = Basic();
    TLayout layout;
    // Bf widens the borehole by a percentage, so 25 gives 1.25. Hs is the number of millimetres of
    // diameter per page unit of 1/10 mm: a scale of 10 gives 1, a scale of 50 gives 5.
    layout.Bf = EffectivePercent(scale) / 100.0 + 1;
    layout.Hs = EffectiveScale(scale) / 10.0;
    // With a constant width, Hs is chosen so that the widened largest diameter fills exactly that
    // width. With 400 mm, Bf 1.25 and a width of 250, Hs is 2.
    if (scale.UseConstantWide() && ASBMaxDum > 0)
        layout.Hs = ASBMaxDum * layout.Bf / EffectiveConstantWide(scale);
    // The well axis lies half the drawn borehole width right of the base margin. With 400 mm, Bf
    // 1.25 and Hs 1 the width is 500, so the axis is at BasePX + 250.
    layout.Ax = (basic ? basic->BasePX() : 0) + WellRound(ASBMaxDum * layout.Bf / layout.Hs / 2);
    return layout;
}

qint32 TKClass_DrawWell::PipeStringAxis(const TLayout& Layout, qint32 Number, double ExtraOffset) const
{
    const TKClass_Piezometers* piezometers = WellParams()->Piezometers();
    // Automatic axes start at BasePX and use the spacing from the calculation. With a start of
    // 100, a spacing of 150 and Hs 1, string 3 lies at BasePX + 400. ExtraOffset is in millimetres
    // and is scaled with the rest.
    if (piezometers->AutoOffsets()) {
        const qint32 basePX = Basic() ? Basic()->BasePX() : 0;
        return basePX + WellRound((ExtraOffset + double(ASBRohrAbst) * (Number - 1) + ASBRohrBeg) / Layout.Hs);
    }
    // A manual offset is already in page units and counts from the well axis. It is not divided by
    // Hs, so it stays the same when the scale changes, unlike ExtraOffset.
    return piezometers->Piezometer(Number)->PiezometerOffset() + Layout.Ax + WellRound(ExtraOffset / Layout.Hs);
}

void TKClass_DrawWell::PipeExtent(const TLayout& Layout, const TSVO_WellPic& Pic, qint32& Left, qint32& Right) const
{
    const qint32 axis = PipeStringAxis(Layout, Pic.Folge);
    // The diameter is divided by Hs but not multiplied by Bf: the percentage widens the borehole
    // only, and pipes keep their true scale. Half of the width is rounded once, so the pipe is
    // symmetrical about its axis.
    const qint32 half = WellRound(Pic.Dum / 2.0 / Layout.Hs);
    Left = axis - half;
    Right = axis + half;
}

void TKClass_DrawWell::SpecialExtent(const TLayout& Layout, const TSVO_WellPic& Pic, qint32& Left,
                                     qint32& Right) const
{
    // Special pieces are centred on the well axis and widened with the borehole factor, so that
    // they keep fitting the borehole. With 200 mm, Bf 1.5 and Hs 1 the half width is 150.
    const qint32 half = WellRound(Pic.Dum * Layout.Bf / 2 / Layout.Hs);
    Left = Layout.Ax - half;
    Right = Layout.Ax + half;
}

void TKClass_DrawWell::BackfillExtent(const TLayout& Layout, const TSVO_BackFillPic& Pic, qint32& Left,
                                      qint32& Right) const
{
    // A backfill with a diameter of its own is centred on the well axis. A diameter of 0 means
    // that the width has to be found from the pipes beside it.
    if (Pic.Dum != 0) {
        const qint32 half = WellRound(Pic.Dum * Layout.Bf / 2 / Layout.Hs);
        Left = Layout.Ax - half;
        Right = Layout.Ax + half;
        return;
    }
    // Equal edges stand for no width. They remain when there are no pipes, the interval is empty
    // or no pipe overlaps it, and DrawWell then skips the piece.
    Left = Layout.Ax;
    Right = Layout.Ax;
    if (!ASBRPics || !(Pic.HG < Pic.LG))
        return;
    bool any = false;
    for (const TSVO_WellPic& pipe : *ASBRPics) {
        // Only pipes that really share depth with the backfill count. For a backfill from 5 to 10,
        // a pipe from 8 to 20 counts, while one that starts at 10 only touches it and does not.
        if (pipe.DrawElType == svowpdt_nodraw || !(pipe.HG < Pic.LG && pipe.LG > Pic.HG))
            continue;
        qint32 l = 0;
        qint32 r = 0;
        PipeExtent(Layout, pipe, l, r);
        // The first match sets both edges and later ones can only widen them. Starting from the
        // axis values instead would stretch the backfill to the well axis even when all pipes lie
        // to one side.
        Left = any ? std::min(Left, l) : l;
        Right = any ? std::max(Right, r) : r;
        any = true;
    }
    if (any) {
        // Leaves 10 units, which is 1 mm, beyond the outermost pipe walls so the filling shows
        // around them.
        Left -= 10;
        Right += 10;
    }
}

qint32 TKClass_DrawWell::GetGraphicWide(qint32 AScale, qint32 ABoreHolePercent, qint32 AConstantWide,
                                        bool AUseConstantWide) const
{
    // The constant width is returned as it is, without the percentage. HorizontalLayout adapts Hs
    // to match it.
    if (AUseConstantWide)
        return AConstantWide;
    // The same formula as in HorizontalLayout, written out for given settings so that
    // SetNewHorScale can compare old and new widths. AScale must not be 0, which the callers
    // ensure by raising it to 1 or handling 0 themselves.
    return WellRound(ASBMaxDum * (ABoreHolePercent / 100.0 + 1) / (AScale / 10.0));
}

qint32 TKClass_DrawWell::CalculateBasePX(const TWO_System& World)
{
    const TKClass_WellText* text = WellParams()->WellText();
    if (!text->WellTextOptions()->DrawDepth() && !text->DataTextOn())
        return kEmptyColumn;
    qint32 width = 0;
    qint32 height = 0;
    // The margin is measured with a sample of three digits and two decimals in the font of the
    // texts, plus 50 units for the ticks. The height is kept in ALineHigh because DrawTexts needs
    // it to space the depth texts.
    text->Schriftart()->GetTextExtend(World, QStringLiteral("888.00"), width, height);
    ALineHigh = height;
    return width + 50;
}

qint32 TKClass_DrawWell::CalculateBasePY(const TWO_System&)
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale)
        return 0;
    const double outScale = scale->GraphicOutScale();
    // Written as a negated comparison so that a NaN scale is rejected together with zero and
    // negative ones before the divisions below.
    if (!(outScale > 0))
        return 0;
    qint32 b = 0;
    // Only depths above zero need a margin at the top. With ASBMinT -0.5 and 0.01 depth units per
    // page unit, b is -50 and the margin 50. A range that starts at or below zero gives 0.
    if (scale->AutoRange())
        b = WellRound(ASBMinT / outScale);
    else if (scale->RangeFinalFrom() < 0)
        b = WellRound(scale->RangeFinalFrom() / outScale);
    return b < 0 ? -b : 0;
}

quint8 TKClass_DrawWell::PrepareCalculation(const TWO_System& World)
{
    // Has to come first, as InnerRight is counted from the BasePX it sets.
    CorrectBasePX(World);
    const TKClass_WellHorScale& scale = *WellParams()->WellHorScale();
    const qint32 basePX = Basic()->BasePX();
    InnerRight = basePX + GetGraphicWide(EffectiveScale(scale), EffectivePercent(scale), EffectiveConstantWide(scale),
                                         scale.UseConstantWide());
    return 0;
}

bool TKClass_DrawWell::GetMinElWide(qint32, qint32& Width, double& TopDepth, double& BottomDepth)
{
    Width = 0;
    TopDepth = 0;
    BottomDepth = 0;
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale || !AnyASBExist)
        return false;
    const TKClass_WellHorScale& horScale = *WellParams()->WellHorScale();
    // The requested width is not used; the width follows from the settings. A column of 300 gives
    // 450, with data texts 950. A narrow column of 100 without texts gives 250 and is raised to
    // 400.
    Width = GetGraphicWide(EffectiveScale(horScale), EffectivePercent(horScale), EffectiveConstantWide(horScale),
                           horScale.UseConstantWide()) +
            kEmptyColumn;
    if (WellParams()->WellText()->DataTextOn())
        Width += kTextColumnWidth;
    Width = std::max(Width, kMinElementWidth);
    if (scale->AutoRange()) {
        TopDepth = 0;
        BottomDepth = ASBMaxT;
    } else {
        TopDepth = scale->RangeFinalFrom();
        BottomDepth = scale->RangeFinalTo();
    }
    // The part above zero also takes up height, so it is added to the bottom. With a range from -1
    // to 30 the result is 0 to 31.
    if (ASBMinT < 0)
        BottomDepth += -ASBMinT;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Depth range and pages

double TKClass_DrawWell::GetMinTiefe()
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale || !AnyASBExist)
        return 0;
    // A fixed range is cut to the data: from 0 with data starting at 2 gives 2. Without pictures
    // the result is 0.
    return scale->AutoRange() ? ASBMinT : std::max(scale->RangeFinalFrom(), ASBMinT);
}

double TKClass_DrawWell::GetMaxTiefe()
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale || !AnyASBExist)
        return 0;
    // The lower end is cut in the same way. A range to 50 with data down to 32 gives 32, so no
    // empty pages are counted below the well.
    return scale->AutoRange() ? ASBMaxT : std::min(scale->RangeFinalTo(), ASBMaxT);
}

void TKClass_DrawWell::GetSumAndMae(double& Sum, double& Mae)
{
    Sum = GetMaxTiefe() - GetMinTiefe();
    Mae = 0;
}

qint32 TKClass_DrawWell::PageStep()
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    // The height a page advances by. When the zero line is moved for the group, the largest top
    // margin in the group is not available for depth. The page count and the page bounds share
    // this value and must go on doing so.
    return YWideForUse - (scale && scale->MoveNullBase() ? GetGroupMaxBasePY() : 0);
}

void TKClass_DrawWell::CalculateWellPages()
{
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    TFlexPages* pages = GetFlexPagesFromGroup();
    TKClass_GraphicBasic* basic = Basic();
    if (!scale || !pages || !basic)
        return;
    // The list is emptied before the checks, so a calculation that fails leaves no pages of an
    // earlier one behind.
    pages->Clear();
    double count = 0;
    if (scale->UserBreak() && scale->UserBreakBy() > 0) {
        const double span = scale->AutoRange() ? GetMaxTiefe()
                                               : std::min(scale->RangeFinalTo(), GetMaxTiefe()) - scale->RangeFinalFrom();
        // With fixed breaks the scale has no part in the count: a span of 23 broken every 10 gives
        // 3 pages. With automatic range the span counts from depth zero.
        count = std::ceil(span / scale->UserBreakBy());
        YWideForUse = basic->YWide() - basic->BasePY() - kPageReserve;
    } else {
        // Automatic scaling may change the output scale, so the margin and the usable height are
        // worked out only after it.
        if (!CheckAutoScaling() && CalcError == 2)
            return;
        // The top margin depends on the output scale, and YWideForUse on the margin, so the three
        // steps have to stay in this order.
        CorrectBasePY(CalculationPageWorld());
        YWideForUse = basic->YWide() - basic->BasePY() - kPageReserve;
        const double outScale = scale->GraphicOutScale();
        if (!(outScale > 0)) {
            CalcError = 2;
            return;
        }
        const double span = scale->AutoRange()
                                ? ASBMaxT
                                : std::min(scale->RangeFinalTo(), GetMaxTiefe()) - scale->RangeFinalFrom();
        // Converts the span to page units: 25 at 0.01 per unit gives 2500. With a usable height of
        // 900 and no moved zero line, step is 899 and the count is 2500 / 899 + 1 = 3.
        const qint32 h = WellRound(span / outScale);
        // The pages advance by the same step as their bounds; an element too low for one line of
        // the column has none.
        const qint32 step = PageStep() - 1;
        if (YWideForUse < 2 || step < 1) {
            CalcError = 4;
            return;
        }
        count = double(h / step + 1);
    }
    // The negated form also catches a NaN count, and the test comes before the conversion to an
    // integer, which would be undefined for such values.
    if (!(count <= kMaxPages)) {
        CalcError = 4;
        return;
    }
    // A count of zero or less, as when the range starts below the data, still gives one page.
    // CalcOK is set only here for a master, so each earlier return leaves it uncalculated.
    pages->PageCount = std::max(1, qint32(count));
    CalcOK = true;
}

void TKClass_DrawWell::CalcDraw(TKolvexDC& CalcDC)
{
    AddRectToUpdNew(ScreenRefreshRectangle);
    // Results are reset first, because the page functions and the drawing trust CalcOK alone.
    CalcOK = false;
    CalcError = 0;
    NNHoehe = 0;
    TKClass_GraphicBasic* basic = Basic();
    if (!basic || !GetGroupScaleProperties())
        return;
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    if (loaded && AnyASBExist) {
        try {
            // Done before the layout steps, since HorizontalLayout applies the constant width only
            // with a diameter above 0.
            if (WellParams()->WellHorScale()->UseConstantWide() && ASBMaxDum == 0)
                ASBMaxDum = kDefaultMaxDum;
            NNHoehe = loaded->Elevation();
            TW2PixGuard keepW2Pix;
            const TWO_System world = CalculationPageWorld();
            // Sets the left margin and InnerRight, and the next call sets the top margin. Both
            // must be known before pages are counted or the height is compared with the master's.
            CalcError = PrepareCalculation(world);
            CorrectBasePY(world);
            if (IsMaster) {
                CalculateWellPages();
            } else {
                TKClass_GraphicElementar* master = GetMasterElementFromGroup();
                const TKClass_GraphicBasic* masterBasic = master && master != this ? master->Basic() : nullptr;
                // An element that is not the master cannot be laid out alone. Error 7 means there
                // is no usable master, error 1 that it is not calculated, so the master has to go
                // first.
                if (!masterBasic) {
                    CalcError = 7;
                } else if (!master->CalcOK) {
                    CalcError = 1;
                } else {
                    // Compares the heights below the top margins and lets this element grow to the
                    // master's. With 1000 - 50 against 900 - 100, the height becomes 1000 + 100 -
                    // 50 = 1050, and both then have 950. A taller element is not shortened.
                    if (masterBasic->YWide() - masterBasic->BasePY() > basic->YWide() - basic->BasePY())
                        basic->SetYWide(masterBasic->YWide() + basic->BasePY() - masterBasic->BasePY());
                    CalcOK = true;
                }
            }
        } catch (const EKolvexError& error) {
            // A layout value out of range: the element stays uncalculated.
            CalcOK = false;
            AddGraphException(error);
        }
    }
    if (!CalcOK) {
        // Takes the top margin out again when there is no layout. The position and the height must
        // be changed while BasePY still has its old value, so it is set to 0 last.
        basic->SetYPos(basic->BeginPY());
        basic->SetYWide(basic->YWide() - basic->BasePY());
        basic->SetBasePY(0);
        InnerRight = kEmptyColumn;
    }
    InnerBottom = basic->YWide();
    // Needs the final InnerRight, from which the reference point of the element is computed.
    CalcWorldCoord();
    ElementarCalcDraw(CalcDC);
    // Tells the group that a member has changed. The InParentUpdate test stops the call when this
    // calculation was itself started by the group's update, which would otherwise go round in a
    // circle.
    if (auto* group = dynamic_cast<IKolvexGraphicGroupData*>(GetParentClass(GraphicGroupClassID));
        group && !group->InParentUpdate())
        group->ParentUpdate(this, IsMaster ? KLPU_Master : KLPU_NoMaster);
}

double TKClass_DrawWell::GetPageBeg(qint32 Page)
{
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale || !CalcOK)
        return 0;
    if (!IsMaster) {
        TKClass_GraphicElementar* master = GetMasterElementFromGroup();
        // Without this test a group that names this element as its master would make the function
        // call itself without end.
        if (!master || master == this)
            return 0;
        const TKClass_GraphicBasic* basic = Basic();
        // On the first page an element with a margin of its own begins at its own top, which may
        // lie above the master's. Later pages follow the master.
        if (Page == 1 && scale->AutoRange() && basic && basic->BasePY() > 0)
            return ASBMinT;
        return master->GetPageBeg(Page);
    }
    // The first page starts at the top of the data or of the fixed range, which can be negative.
    // Later pages are counted from depth zero, so the part above zero does not shift them.
    if (Page <= 1)
        return scale->AutoRange() ? ASBMinT : scale->RangeFinalFrom();
    // With a step of 900 and a scale of 0.01, page 2 begins at 9 and page 3 at 18, the same depths
    // at which GetPageEnd closes pages 1 and 2.
    const double d = scale->UserBreak() && scale->UserBreakBy() > 0
                         ? GetDrawVonUserBreak(Page)
                         : double(PageStep()) * (Page - 1) * scale->GraphicOutScale();
    return scale->AutoRange() || !(scale->RangeFinalFrom() > d) ? d : scale->RangeFinalFrom();
}

double TKClass_DrawWell::GetPageEnd(qint32 Page)
{
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale || !CalcOK)
        return 0;
    if (!IsMaster) {
        TKClass_GraphicElementar* master = GetMasterElementFromGroup();
        return master && master != this ? master->GetPageEnd(Page) : 0;
    }
    const TFlexPages* pages = GetFlexPagesFromGroup();
    // PageCount is set by CalculateWellPages, so pages outside the calculated list have no end and
    // give 0.
    if (!pages || Page < 1 || Page > pages->PageCount)
        return 0;
    const double d = scale->UserBreak() && scale->UserBreakBy() > 0
                         ? GetDrawBisUserBreak(Page)
                         : double(PageStep()) * Page * scale->GraphicOutScale();
    // The end is the smallest of the page limit, the data and a fixed range. With page 3 reaching
    // 27, data to 25 and a range to 24, the result is 24.
    const double e = std::min(d, ASBMaxT);
    return scale->AutoRange() || scale->RangeFinalTo() >= e ? e : scale->RangeFinalTo();
}

// ---------------------------------------------------------------------------------------------
// Scale changes and quick view

bool TKClass_DrawWell::SetNewHorScale(TKRect& UpRect)
{
    TKClass_WellHorScale& scale = *WellParams()->WellHorScale();
    TKClass_GraphicBasic* basic = Basic();
    if (!CalcOK || !basic)
        return false;
    // The Old values are those of the last width applied. When all four match, the placement is
    // left alone, so repeated calls do not move the element further.
    if (scale.Scale() == scale.OldScale && scale.UseConstantWide() == scale.OldUseConstantWide &&
        scale.ConstantWide() == scale.OldConstantWide && scale.BoreHolePercent() == scale.OldBoreHolePercent)
        return false;
    // The extent is kept before the move, so the area to redraw can cover both the old and the new
    // place.
    UpRect = ExtR;
    const auto width = [this](quint16 s, qint16 percent, quint16 constant, bool useConstant) {
        // A stored scale of 0 would divide by zero in GetGraphicWide, so it counts as a width of
        // 10 units. The percentage gets the same lower limit as in the layout.
        if (!useConstant && s == 0)
            return qint32(10);
        return GetGraphicWide(s, std::max<qint16>(percent, -99), constant, useConstant);
    };
    const qint32 wo = width(scale.OldScale, scale.OldBoreHolePercent, scale.OldConstantWide, scale.OldUseConstantWide);
    const qint32 wn = width(scale.Scale(), scale.BoreHolePercent(), scale.ConstantWide(), scale.UseConstantWide());
    // Moving left and widening by half of the difference keeps both the well axis and the right
    // edge in place. From 400 to 600, d is 100: the axis moves 100 right within the element while
    // the element moves 100 left.
    const qint32 d = (wn - wo) / 2;
    basic->SetXPos(basic->XPos() - d);
    basic->SetXWide(basic->XWide() + d);
    SetExtention();
    UpRect = TKRect{std::min(UpRect.Left, ExtR.Left), std::min(UpRect.Top, ExtR.Top), std::max(UpRect.Right, ExtR.Right),
                    std::max(UpRect.Bottom, ExtR.Bottom)};
    // The new values become the reference for the next change, which makes a second call without a
    // change return false.
    scale.OldScale = scale.Scale();
    scale.OldUseConstantWide = scale.UseConstantWide();
    scale.OldConstantWide = scale.ConstantWide();
    scale.OldBoreHolePercent = scale.BoreHolePercent();
    return true;
}

bool TKClass_DrawWell::SetNewHorScale()
{
    TKRect area;
    return SetNewHorScale(area);
}

TKClass_GraphicElementar* TKClass_DrawWell::QView_IAmQVClassHandler(TK_Kolvex* QVSetting)
{
    return ObjectAs<TKClass_QVC_ScaleParamsHorScale>(QVSetting) ? this : nullptr;
}

bool TKClass_DrawWell::QView_PrepareConfigClass(TK_Kolvex* QVSetting)
{
    auto* setting = ObjectAs<TKClass_QVC_ScaleParamsHorScale>(QVSetting);
    if (!setting)
        return false;
    setting->SetScale(WellParams()->WellHorScale()->Scale());
    return true;
}

void TKClass_DrawWell::QView_DoPropChange(TK_Kolvex* QVSetting, quint16)
{
    const auto* setting = ObjectAs<TKClass_QVC_ScaleParamsHorScale>(QVSetting);
    TKClass_WellHorScale& scale = *WellParams()->WellHorScale();
    // In constant-width mode the scale has no effect on the drawn width, so the setting is
    // ignored.
    if (!setting || scale.UseConstantWide())
        return;
    // The width before the change is the one of all four current values.
    scale.OldScale = scale.Scale();
    scale.OldUseConstantWide = scale.UseConstantWide();
    scale.OldConstantWide = scale.ConstantWide();
    scale.OldBoreHolePercent = scale.BoreHolePercent();
    // The setting is wider than the stored 16-bit value. Values above 65535 are limited, because a
    // plain conversion would wrap 65536 to 0.
    scale.SetScale(quint16(std::min<quint32>(setting->Scale(), 0xFFFF)));
    SetNewHorScale();
    PropertyChangeCalcDrawPictDC();
}

// ---------------------------------------------------------------------------------------------
// Geometry

void TKClass_DrawWell::CalcWorldCoord()
{
    // The base class runs first, as the two reference coordinates are replaced below.
    TKClass_GraphicElementar::CalcWorldCoord();
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    if (!basic || !page) {
        if (basic) {
            basic->SetRXPos(0);
            basic->SetRYPos(0);
        }
        return;
    }
    // The reference point is the middle of the well column at its top, not the corner of the
    // element. With BasePX 150 and InnerRight 550 it lies 200 right of BeginPX. Without a page
    // both coordinates are 0.
    basic->SetRXPos(page->GetWX(basic->BeginPX() + (InnerRight - basic->BasePX()) / 2));
    basic->SetRYPos(page->GetWY(basic->BeginPY()));
}

void TKClass_DrawWell::SetPosPoint(qint32 Mode, qint32 Corner, qint32 ByX, qint32 ByY)
{
    TKClass_GraphicElementar::SetPosPoint(Mode, Corner, ByX, ByY);
    TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
    const TKClass_GraphicBasic* basic = Basic();
    if (!page || !basic)
        return;
    TKL_ObjPKoord& record = page->ObjPosPoint;
    // Moves the point from the element's corner to the column axis, as in CalcWorldCoord. The
    // world coordinates are read afterwards, since they have to belong to the moved point.
    record.ObjPointX1 = basic->BasePX() + record.ObjPointX1 + (InnerRight - basic->BasePX()) / 2;
    record.ObjPointY1 += basic->BasePY();
    record.ObjPointWX1 = page->GetWX(record.ObjPointX1);
    record.ObjPointWY1 = page->GetWY(record.ObjPointY1);
}

void TKClass_DrawWell::PosPoint2XY(qint32 PosPX, qint32 PosPY, qint32& AX, qint32& AY) const
{
    const TKClass_GraphicBasic* basic = Basic();
    const qint32 basePX = basic ? basic->BasePX() : 0;
    // The reverse of the shift in SetPosPoint. Both halve the same difference in integers, so an
    // odd column width does not make the element creep by a unit. Change the two together.
    AX = PosPX - basePX - (InnerRight - basePX) / 2;
    AY = PosPY - (basic ? basic->BasePY() : 0);
}

void TKClass_DrawWell::DrawWellFaks(TKolvexDC& DC, const TWO_System& World, qint32 X, qint32 Y, qint32 Width,
                                    qint32 Height)
{
    const qint32 basePX = Basic() ? Basic()->BasePX() : 0;
    World.RectangleEdges(DC, X, Y, X + Width, Y + Height, 5);
    // The inner rectangle marks the column from the left margin to InnerRight; the outer edges
    // show the whole element with its text areas.
    World.Rectangle(DC, X + basePX, Y, X + InnerRight, Y + Height);
}

void TKClass_DrawWell::DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner,
                                const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (Corner != 0 || !basic) {
        TKClass_GraphicElementar::DrawFaks(DC, Mode, ByX, ByY, Corner, World);
        return;
    }
    DrawWellFaks(DC, World, basic->XPos() + ByX, basic->YPos() + ByY, basic->XWide(), basic->YWide());
}

void TKClass_DrawWell::DrawPositionFaks(TKolvexDC& DC, const TWO_System& World)
{
    ForEachPositionRecordShape(this, [&](qint32 x, qint32 y, qint32 width, qint32 height) {
        qint32 ax = 0;
        qint32 ay = 0;
        // The recorded shapes hold the reference point on the axis, while DrawWellFaks wants the
        // corner of the element.
        PosPoint2XY(x, y, ax, ay);
        DrawWellFaks(DC, World, ax, ay, width, height);
    });
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TKClass_DrawWell::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                    const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    if (!CalcOK) {
        if (!DC || !DrawOptionsShowNoData(DrawOptions))
            return;
        // The tests run from the missing object over data without a layout to missing data, each
        // with its own colour. The last case shows nothing inside a section layer.
        if (!GetLoadedFrameObject())
            DrawErrorFaks(*DC, World, kErrorNoObject);
        else if (AnyASBExist)
            DrawErrorFaks(*DC, World, kErrorWithData);
        else if (!ElementInSectionLayer())
            DrawErrorFaks(*DC, World, kErrorNoData);
        return;
    }
    const TKClass_WellGraphicOptions* graphic = WellParams()->WellGraphicOptions();
    TKClass_GrfExpGroup* group = ExportGroup ? CheckExportBlock(ExportGroup, QString()) : nullptr;
    // Stops when an export was asked for but no block could be opened, so a null group reaches the
    // canvas only when there is no export.
    if (ExportGroup && !group)
        return;
    const QString signTable = TranslationTypes() ? TranslationTypes()->GetSignTable(SignTRC) : QString();
    const bool toScreen = DrawOptions.OutDest == KLDT_Screen;
    TKolvexWellOutputCanvas canvas(DC, group, World, basic->Layer(), signTable, graphic->SignPenWidth(),
                                   graphic->DrawColors(), toScreen, CanUseAutoScaleSign(DrawOptions.OutDest), SignTRC);
    canvas.PrepareTexts(this, WellParams()->WellText()->Schriftart(), DrawOptions);
    try {
        // An error while drawing is recorded for this element and ends only its own drawing.
        DrawWell(canvas, toScreen);
    } catch (const EKolvexError& error) {
        AddGraphException(error);
    }
}

void TKClass_DrawWell::DrawWell(IKolvexWellCanvas& Canvas, bool ToScreen)
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    const TKClass_GraphicBasic* basic = Basic();
    if (!scale || !basic || !CalcOK)
        return;
    const double outScale = GetOutScaleFromFrame();
    const qint32 page = GetGraphActPage();
    const double pageBegin = GetPageBeg(page);
    const double pageEnd = GetPageEnd(page);
    // Computed once and used for all pieces and texts of the page, so that their edges and the
    // tick lines match.
    const TLayout layout = HorizontalLayout();
    const TKClass_Well* well = WellParams();
    const TKClass_WellGraphicOptions* graphic = well->WellGraphicOptions();
    const TKClass_Line* boreholeLine = graphic->Lines()->BoreholeLineOptions();
    const TKClass_Line* casingLine = graphic->Lines()->CasingLineOptions();
    const qint32 x0 = basic->XPos();

    // Backfill.
    if (ASBAPics) {
        TSVO_BackFillPicsWide widest;
        QList<const TSVO_BackFillPic*> order;
        // When HasVFDum is set, the pieces go through the sorted container first, because a piece
        // drawn later covers an earlier one. Otherwise the order of the calculation is kept. Only
        // pointers are stored, so ASBAPics must not change meanwhile.
        if (HasVFDum) {
            for (const TSVO_BackFillPic& pic : *ASBAPics)
                widest.Insert(&pic);
            for (const TSVO_BackFillPic* pic : widest)
                order.append(pic);
        } else {
            for (const TSVO_BackFillPic& pic : *ASBAPics)
                order.append(&pic);
        }
        for (const TSVO_BackFillPic* pic : order) {
            if (pic->DrawElType == svowpdt_nodraw)
                continue;
            qint32 top = 0;
            qint32 bottom = 0;
            // Gives the part of the layer that lies on this page and false when there is none, so
            // a layer across a page break is drawn on both pages.
            if (!CalculateLayerY(top, bottom, outScale, pic->LG, pic->HG, pageEnd, pageBegin))
                continue;
            qint32 left = 0;
            qint32 right = 0;
            BackfillExtent(layout, *pic, left, right);
            if (right <= left)
                continue;
            AtLeastOne(top, bottom);
            Canvas.PatternRect(TKRect{x0 + left, top, x0 + right, bottom}, pic->FillSign, false, *boreholeLine);
        }
    }

    // Special installations and pipe pieces, pass by pass.
    const TKOwned<TKClass_Line> plainLine = TK_Kolvex::CreateRoot<TKClass_Line>();
    // The pen style is changed for each piece below. Working on copies keeps the stored casing
    // line, which is part of the document, unchanged.
    const TKOwned<TK_Kolvex> casingCopy = casingLine->CreateCopy();
    const TKOwned<TK_Kolvex> solidCopy = casingLine->CreateCopy();
    auto* casing = ObjectAs<TKClass_Line>(casingCopy.get());
    auto* solidCasing = ObjectAs<TKClass_Line>(solidCopy.get());
    // The second copy keeps the colour and width of the casing line but stays at style 0, whatever
    // style the current piece asks for.
    solidCasing->SetStdPenStyle(0);
    const auto drawPiece = [&](const TSVO_WellPic& pic, bool pipe) {
        if (pic.DrawElType == svowpdt_nodraw)
            return;
        qint32 top = 0;
        qint32 bottom = 0;
        if (!CalculateLayerY(top, bottom, outScale, pic.LG, pic.HG, pageEnd, pageBegin))
            return;
        qint32 left = 0;
        qint32 right = 0;
        if (pipe)
            PipeExtent(layout, pic, left, right);
        else
            SpecialExtent(layout, pic, left, right);
        AtLeastOne(top, bottom);
        // Very narrow pipes would vanish at small scales and get at least one unit of width.
        // Special pieces are widened only in height.
        if (pipe)
            AtLeastOne(left, right);
        // The copy is shared by all pieces, so the style has to be set before each one is drawn or
        // it would keep that of the piece before.
        casing->SetStdPenStyle(pic.LineType);
        TWellPieceContext context;
        context.R = TKRect{x0 + left, top, x0 + right, bottom};
        context.Pic = &pic;
        context.Bf = layout.Bf;
        context.Hs = layout.Hs;
        context.DrawCasingWall = graphic->DrawCasingWall();
        context.DrawColors = graphic->DrawColors();
        context.WallColor = quint32(graphic->WallColor());
        context.SignTRC = SignTRC;
        context.Casing = casing;
        context.SolidCasing = solidCasing;
        context.PlainLine = plainLine.get();
        DrawWellPiece(Canvas, context);
    };
    // The seven passes set what lies on top: a higher DrawOrder covers a lower one, and within a
    // pass the pipes cover the special pieces. A piece with an order outside 1 to 7 is not drawn.
    for (quint8 pass = 1; pass <= 7; ++pass) {
        if (ASBEPics)
            for (const TSVO_WellPic& pic : *ASBEPics)
                if (pic.DrawOrder == pass)
                    drawPiece(pic, false);
        if (ASBRPics)
            for (const TSVO_WellPic& pic : *ASBRPics)
                if (pic.DrawOrder == pass)
                    drawPiece(pic, true);
    }

    // Texts come last so that tick lines and markers lie over the pieces they point to.
    DrawTexts(Canvas, ToScreen, layout, pageBegin, pageEnd);
}

void TKClass_DrawWell::DrawTexts(IKolvexWellCanvas& Canvas, bool ToScreen, const TLayout& Layout, double PageBegin,
                                 double PageEnd)
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    const TKClass_GraphicBasic* basic = Basic();
    const TKClass_WellText* text = WellParams()->WellText();
    const TKClass_Line& ticks = *text->TextTicks();
    const double outScale = GetOutScaleFromFrame();
    const qint32 x0 = basic->XPos();
    const qint32 elementBottom = basic->YPos() + basic->YWide();
    // Texts start below the zero line of the group when that is moved, so they do not run into the
    // top margin.
    const qint32 cursorStart = basic->YPos() + (scale->MoveNullBase() ? GetGroupMaxBasePY() : 0);
    // Draws a leader in three strokes: level at the true depth, slanting to the height of the
    // text, and level again under it. When a text had to move, the slanted part shows the
    // distance.
    const auto tick = [&](const QPoint& a, const QPoint& b, const QPoint& c, const QPoint& d) {
        Canvas.Line(ticks, a, b);
        Canvas.Line(ticks, b, c);
        Canvas.Line(ticks, c, d);
    };

    // Depth texts left of the column.
    if (text->WellTextOptions()->DrawDepth() && ASBTeufen) {
        double maxElevation = 0;
        // The marks already contain the shift that CreateElementPictures added for the elevation.
        // The same difference is passed on with them when the depth text is made.
        const double elevationOffset = MFrameUseElevation(maxElevation) ? maxElevation - NNHoehe : 0;
        const qint32 beginPX = basic->BeginPX();
        qint32 cursor = cursorStart;
        for (const double depth : *ASBTeufen) {
            qint32 y = 0;
            if (depth < kAboveTopDepth || !CalculateLayerY(y, outScale, depth, PageEnd, PageBegin))
                continue;
            // The text is aligned at its bottom and has to end at least one line below the
            // previous one. With the cursor at 1000 and a line height of 40, marks at 1010 and
            // 1015 are written at 1040 and 1080.
            const qint32 textY = std::max(y, cursor + ALineHigh);
            cursor = textY;
            // On screen, texts pushed below the element are left out, while other output still
            // gets them. The cursor has already moved on, so the following texts stay below it.
            if (ToScreen && textY > elementBottom)
                continue;
            Canvas.Text(QPoint(beginPX - 70, textY), kDepthTextAlign, 0,
                        GetAngleTiefenText(2, elevationOffset, NNHoehe, depth));
            tick(QPoint(beginPX - 10, y), QPoint(beginPX - 30, y), QPoint(beginPX - 40, textY),
                 QPoint(beginPX - 70, textY));
        }
    }

    // Data texts right of the column.
    if (text->DataTextOn() && ASBElemente) {
        const qint32 columnLeft = x0 + InnerRight + 70;
        // The texts wrap in the space right of the column, less 50 units at the edge. The lower
        // limit of 1 keeps the width positive when the column fills the element.
        const qint32 columnWidth = std::max(1, basic->XWide() - 50 - (InnerRight + 70));
        qint32 cursor = cursorStart;
        for (const TSVO_WellTextPic& pic : *ASBElemente) {
            qint32 y = 0;
            if (pic.DrawElType == svowpdt_nodraw || pic.Beschrift.isEmpty() ||
                !CalculateLayerY(y, outScale, pic.Teufe, PageEnd, PageBegin))
                continue;
            if (ToScreen && cursor > elementBottom)
                continue;
            const qint32 height = Canvas.TextHeight(columnWidth, pic.Beschrift);
            // A text stands with its bottom on its depth unless the one before is in the way. With
            // y 500 and height 80 the top is 420; if the previous text ended at 450 it is 450 and
            // the bottom 530.
            const qint32 top = std::max(y - height, cursor);
            Canvas.Text(QPoint(columnLeft, top), kDataTextAlign, columnWidth, pic.Beschrift);
            const qint32 bottom = top + height;
            cursor = bottom;
            // The tick normally ends just outside the column. The alignment can move its end to
            // the borehole wall, a pipe axis or a pipe wall.
            qint32 target = InnerRight + 10;
            // FolgDum changes its meaning with the alignment. Here it is a diameter, widened by Bf
            // like the borehole: 300 mm with Bf 1 and Hs 1 ends 150 right of the axis. For
            // alignments 1 and 2 it is a pipe string number, and -1 means the well axis.
            if (pic.Align == 0 && pic.FolgDum != -1)
                target = Layout.Ax + WellRound(pic.FolgDum * Layout.Bf / 2 / Layout.Hs);
            else if (pic.Align == 1)
                target = pic.FolgDum == -1 ? Layout.Ax : PipeStringAxis(Layout, pic.FolgDum);
            else if (pic.Align == 2)
                // The well axis is shifted like a pipe string's.
                target = pic.FolgDum == -1 ? Layout.Ax + WellRound(pic.HalfDum / Layout.Hs)
                                           : PipeStringAxis(Layout, pic.FolgDum, pic.HalfDum);
            tick(QPoint(x0 + target, y), QPoint(x0 + InnerRight + 30, y), QPoint(x0 + InnerRight + 40, bottom),
                 QPoint(x0 + InnerRight + 70, bottom));
            // The marker is centred on the end of the tick and drawn after it, so it covers the
            // line's end.
            if (pic.DrawMurmel)
                Canvas.Circle(ticks, QPoint(x0 + target, y), kMurmelRadius);
        }
    }
}
