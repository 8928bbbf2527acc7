// STORED FORMAT: the symbol log element and its parameters. A change needs a round-trip test.
#include "graphics/logs/TK_DrawSymbolLog.h"

#include "core/legacy/KL3_ColumnElements.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "graphics/primitives/World.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <algorithm>

namespace TK_DrawSymbolLog_impl {
namespace {

// Builds the picture list of a symbol column from the project object and draws it on the pages of
// another element. CreateElementPictures fills GrfPics and TrcNumb from the frame object. CalcDraw
// then sets CalcOK, but only when the group's master element is already calculated. DrawToDevice
// needs both results: it takes the page bounds from the master and hands each picture that falls
// on the page to the sign registry. When the state is incomplete, a coloured placeholder takes the
// place of the symbols. The parameter classes at the top hold the stored settings these steps
// read.
constexpr quint16 kMsgProperties = 2494;
constexpr quint16 kMsgDataSource = 3141;
constexpr qint16 kDefaultGroupCode = 16;
constexpr quint16 kMsgSpecialSymbol = 1507;
constexpr quint16 kMsgNoSpecialPictures = 1508;
constexpr qint32 kHelpElement = 1314;
constexpr qint32 kHelpPlacement = 1316;
constexpr qint32 kHelpParams = 1317;
constexpr qint32 kHelpDataSource = 1312;
constexpr qint32 kHelpLineType = 1319;
constexpr quint8 kPointSymbol = 42;
constexpr const char16_t* kBlockSymbolLog = u"SYMBOLLOG";

} // namespace
} // namespace TK_DrawSymbolLog_impl

void TKClass_SymbolLogDataSource::InitProperties()
{
    using namespace TK_DrawSymbolLog_impl;
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDataSource);
    // The default is written only when InitProperty returns true. The slot numbers used here are
    // part of the stored format, so a new property needs a new number and must not reuse or shift
    // these.
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropGroupCode))
        SetGroupCode(kDefaultGroupCode);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseComponentData);
}

QString TKClass_SymbolLogDataSource::UserClassName() const
{
    return MessageText(TK_DrawSymbolLog_impl::kMsgDataSource);
}

void TKClass_SymbolLog::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_SymbolLogDataSource>(), ObjSymbolLogDataSource, 1);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjLineType, 2);
}

TKClass_SymbolLogDataSource* TKClass_SymbolLog::SymbolLogDataSource() const
{
    return GetObjectAs<TKClass_SymbolLogDataSource>(ObjSymbolLogDataSource);
}

TKClass_Line* TKClass_SymbolLog::LineType() const
{
    return GetObjectAs<TKClass_Line>(ObjLineType);
}

QString TKClass_SymbolLog::UserClassName() const
{
    return MessageText(TK_DrawSymbolLog_impl::kMsgProperties);
}

void TKClass_SymbolLog::CONV3TO5(const TKLPG_ESonderDP& V3Params)
{
    TKClass_SymbolLogDataSource* source = SymbolLogDataSource();
    // An empty table name stands for automatic search, so an automatic record drops the table
    // description it may still carry.
    source->SetDataSource(V3Params.ActTabAuto ? QString() : V3Params.ActTabDesc);
    source->SetGroupCode(V3Params.SpezCode);
    LineType()->SetColor(qint32(V3Params.DrawColor));
}

// ---- The element ----

TKClass_DrawSymbolLog::~TKClass_DrawSymbolLog() = default;

void TKClass_DrawSymbolLog::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_SymbolLog>(), ObjSymbolLog, 2);
}

void TKClass_DrawSymbolLog::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    TrcNumb = 0;
}

void TKClass_DrawSymbolLog::FreeRuntimeFields()
{
    // The pictures are released before the base class tears down its own run-time fields.
    GrfPics.reset();
    TKClass_GraphicElementar::FreeRuntimeFields();
}

void TKClass_DrawSymbolLog::InitHelpClassID()
{
    using namespace TK_DrawSymbolLog_impl;
    FHelpClassID = kHelpElement;
    SetSubObjectHelpClassID(Basic(), kHelpPlacement);
    TKClass_SymbolLog* params = SymbolLogParams();
    SetSubObjectHelpClassID(params, kHelpParams);
    // SymbolLogParams can return null, and the two inner objects are reached through it, so their
    // help ids are set only behind this check.
    if (params) {
        SetSubObjectHelpClassID(params->SymbolLogDataSource(), kHelpDataSource);
        SetSubObjectHelpClassID(params->LineType(), kHelpLineType);
    }
}

void TKClass_DrawSymbolLog::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    // The ident is set after the base class has finished, so it is the last value written during
    // initialisation.
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_ESonder);
}

TKClass_SymbolLog* TKClass_DrawSymbolLog::SymbolLogParams() const
{
    return GetObjectAs<TKClass_SymbolLog>(ObjSymbolLog);
}

QString TKClass_DrawSymbolLog::UserClassName() const
{
    // A name given by the user on the placement wins over the general message text. Without a
    // placement, or with an empty name, the message is used.
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? MessageText(TK_DrawSymbolLog_impl::kMsgSpecialSymbol) : name;
}

QString TKClass_DrawSymbolLog::GetObjName() { return MessageText(TK_DrawSymbolLog_impl::kMsgSpecialSymbol); }

TK_Kolvex* TKClass_DrawSymbolLog::TreeViewUI_DefaultClass()
{
    TKClass_SymbolLog* params = SymbolLogParams();
    return params ? params->SymbolLogDataSource() : nullptr;
}

void TKClass_DrawSymbolLog::CheckStyle()
{
    // Position and height follow the master of the group, so the vertical move and scale styles
    // are taken away and the horizontal ones are left as they are.
    RemoveStyle(TKClass_GraphicBasic::gsb_MoveV | TKClass_GraphicBasic::gsb_ScaleV);
}

TKClass_LoadedKolvexObject* TKClass_DrawSymbolLog::GetLoadedFrameObject()
{
    if (!INFO_IsPartOfMFrame())
        return TKClass_GraphicElementar::GetLoadedFrameObject();
    const TKClass_SymbolLog* params = SymbolLogParams();
    const TKClass_SymbolLogDataSource* source = params ? params->SymbolLogDataSource() : nullptr;
    // The stored index counts from 1 and the frame's list from 0, so index 3 asks for entry 2.
    // Without parameters the first object is used.
    return GetLoadedMFrameObject(source ? qint32(source->MFrameObjIndex()) - 1 : 0);
}

void TKClass_DrawSymbolLog::MFrameGetUsedObjects(TKClass_IDList& IDList)
{
    const TKClass_SymbolLog* params = SymbolLogParams();
    if (INFO_IsPartOfMFrame() && params && params->SymbolLogDataSource())
        IDList.AddNotExistingID(params->SymbolLogDataSource()->MFrameObjIndex());
}

void TKClass_DrawSymbolLog::GetProblemInfo(TKL_ProblemInfo& ProblemInfo)
{
    GetProblemInfoFrameObjects(ProblemInfo);
    // GetLoadedFrameObject is tested first so that a missing object is reported only by the frame
    // check above and not a second time as missing pictures.
    if (GetLoadedFrameObject() && !CalcOK && !GrfPics) {
        ProblemInfo.TheProblem = TK_DrawSymbolLog_impl::kMsgNoSpecialPictures;
        ProblemInfo.TheLoesung = 0;
    }
}

// ---- Pictures ----

void TKClass_DrawSymbolLog::ClearElementPictures() { GrfPics.reset(); }

void TKClass_DrawSymbolLog::CreateElementPictures()
{
    // The old list goes first, so each early return below leaves the element without pictures
    // instead of with those of a previous object or table.
    GrfPics.reset();
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    const TKClass_SymbolLog* params = SymbolLogParams();
    const TKClass_SymbolLogDataSource* source = params ? params->SymbolLogDataSource() : nullptr;
    if (!object || !source)
        return;
    // The stored name may be empty, so the table actually used is resolved here. The structure
    // lookup and the picture calculation must both use this resolved name.
    const QString table = GetFinalLogDataSourceDesc(source->DataSource());
    const TKClass_TableStructure* structure = object->TABLES_FindStructure(table);
    if (!structure)
        return;
    const TKClass_TableDescription* description = structure->Description();
    // DrawToDevice uses this number to choose the sign and symbol tables. It is 0 when the table
    // has no description.
    TrcNumb = description ? qint32(description->Tab_LanguageID()) : 0;
    GrfPics = std::make_unique<TSVO_SpecialPics>();
    // A false result drops the new list again. HasPict, GetMinElWide, CalcDraw and GetProblemInfo
    // all take a non-null GrfPics to mean that there are pictures.
    if (!object->LAYERS_CalcSpezialPictures(table, source->GroupCode(), source->UseComponentData(), *GrfPics)) {
        GrfPics.reset();
        return;
    }
    // Both factors are applied before the elevation shift. A depth of 10 with factor 0.9 and shift
    // 5 becomes 14, whereas shifting first would give 13.5 and move the symbols away from the
    // other columns.
    if (UseAngleInGraphic())
        GrfPics->RecalcBoreholeAngle(GetAngleFactorFromFrame());
    if (UseDepthFactorInGraphic())
        GrfPics->RecalcBoreholeAngle(GetDepthFactorFromFrame());
    // An object that lies lower than the highest one is moved down by the difference. With a
    // highest elevation of 105 and an own elevation of 100, the depths grow by 5.
    if (double maxElevation = 0; MFrameUseElevation(maxElevation))
        GrfPics->RecalcElevation(maxElevation - loaded->Elevation());
}

// ---- Layout ----

bool TKClass_DrawSymbolLog::GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth)
{
    // The result is 20 for -1, 20 for 12 and 35 for 35. The depths stay 0 because this column does
    // not contribute a range of its own to the layout.
    Width = std::max(UserWidth == -1 ? MinColumnWide : UserWidth, MinColumnWide);
    TopDepth = 0;
    BottomDepth = 0;
    return GrfPics != nullptr;
}

void TKClass_DrawSymbolLog::CalcDraw(TKolvexDC& CalcDC)
{
    AddRectToUpdNew(ScreenRefreshRectangle);
    // The state is cleared before the checks. Without pictures the element therefore ends with
    // CalcOK false and CalcError 0, which is not counted as an error.
    CalcOK = false;
    CalcError = 0;
    if (GrfPics) {
        TKClass_GraphicElementar* master = GetMasterElementFromGroup();
        // CalcOK of the master is read here, so the master has to be calculated before this
        // element. The test against this matters because an element cannot take its pages from
        // itself.
        if (master && master != this && master->CalcOK)
            CalcOK = true;
        else
            CalcError = master && master != this ? 1 : 10;
    }
    CalcWorldCoord();
    TKClass_GraphicElementar::CalcDraw(CalcDC);
}

// ---- Drawing ----

bool TKClass_DrawSymbolLog::PictureOnPage(const TSVO_SpecialPic& Picture, double PageBegin, double PageEnd)
{
    // Symbols with an extent may continue over a page break and are left to the clipping in
    // CalculateLayerY. A point symbol belongs to one depth. With pages 0 to 9 and 9 to 18, a
    // symbol at 9 passes on both.
    if (Picture.Konsistenz.Marks[0].DrType != TK_DrawSymbolLog_impl::kPointSymbol)
        return true;
    return Picture.LG >= PageBegin && Picture.LG <= PageEnd;
}

void TKClass_DrawSymbolLog::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                         const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    using namespace TK_DrawSymbolLog_impl;
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_SymbolLog* params = SymbolLogParams();
    if (!basic || !params || !GetGroupScaleProperties())
        return;
    TKClass_GraphicElementar* master = GetMasterElementFromGroup();
    // The pages belong to the master, so both its presence and a finished calculation are needed
    // before its bounds may be asked for.
    if (master && CalcOK) {
        QString signTable;
        QString symbolTable;
        if (const TKClass_TranslationTypes* types = TranslationTypes())
            types->GetSignSymbTables(quint16(TrcNumb), signTable, symbolTable);
        const qint32 page = GetGraphActPage();
        const double begin = master->GetPageBeg(page);
        const double end = master->GetPageEnd(page);
        // The symbols take the middle half of the column. A width of 40 gives an offset of 20 - 10
        // = 10 and a symbol width of 20, leaving 10 free on each side.
        const qint32 x = basic->XPos() + basic->XWide() / 2 - basic->XWide() / 4;
        const qint32 width = basic->XWide() / 2;
        const double outScale = GetOutScaleFromFrame();
        const bool screen = DrawOptions.OutDest == KLDT_Screen;
        const TSGN_SgnReg* signs = SignRegistry();
        if (!signs || !GrfPics || !params->LineType())
            return;
        TKClass_GrfExpGroup* group = CheckExportBlock(ExportGroup, QString());
        for (const TSVO_SpecialPic& picture : *GrfPics) {
            qint32 top = 0;
            qint32 bottom = 0;
            // CalculateLayerY turns the depth interval into page coordinates in top and bottom.
            // False means there is nothing of it to draw on this page.
            if (!CalculateLayerY(top, bottom, outScale, picture.LG, picture.HG, end, begin, page))
                continue;
            if (!PictureOnPage(picture, begin, end))
                continue;
            signs->DrawKons(DC, group, World, basic->Layer(), QString::fromUtf16(kBlockSymbolLog), screen, x, top,
                            bottom, width, width, picture.Konsistenz, symbolTable, signTable, *params->LineType());
        }
        return;
    }
    // Placeholders need a device context and the option to show missing data, so an export without
    // a device context gets none. A calculated element that has lost its master also ends here
    // without a placeholder.
    if (CalcOK || !DC || !DrawOptionsShowNoData(DrawOptions))
        return;
    // The order of the tests picks the colour: first a missing object, then pictures whose layout
    // failed, and last no pictures at all. The last case stays blank inside a section layer.
    if (!GetLoadedFrameObject())
        DrawErrorFaks(*DC, World, ErrorNoObject);
    else if (GrfPics)
        DrawErrorFaks(*DC, World, ErrorNotCalculated);
    else if (!ElementInSectionLayer())
        DrawErrorFaks(*DC, World, ErrorNoPictures);
}

void TKClass_DrawSymbolLog::DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner,
                                     const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    if (Corner != 0 || !basic) {
        TKClass_GraphicElementar::DrawFaks(DC, Mode, ByX, ByY, Corner, World);
        return;
    }
    const qint32 left = basic->XPos() + ByX;
    const qint32 right = left + basic->XWide();
    const qint32 top = basic->YPos() + ByY;
    const qint32 bottom = top + basic->YWide();
    // The division drops the remainder. A height of 100 gives a third of 33, so the ellipse runs
    // from 33 to 66 below the top.
    const qint32 third = basic->YWide() / 3;
    World.Line(DC, left, top, right, top);
    World.Line(DC, left, bottom, right, bottom);
    World.Ellipse(DC, left, top + third, right, top + 2 * third);
}
