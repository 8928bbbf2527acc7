// STORED FORMAT: the sample column and its parameters. A change needs a round-trip test.
#include "graphics/logs/TK_DrawSamples.h"

#include "core/legacy/KL3_ColumnElements.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_DrawSamples_Kinds.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_TableSelection.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TK_DrawSamples_impl {
namespace {

// Draws a column of samples along a depth scale and keeps the tree of parameters that controls it.
// The element turns the loaded object's sample table into a list of pictures, PRBPics, which then
// serves measuring, page ends, mouse hits and drawing; while the list is null there is nothing to
// place. PrepareCalculation settles the inner edge and the column width before texts are wrapped.
// For each sample CalculatePlace leaves its measurements in members that DrawSample reads right
// afterwards, so the two have to run as a pair.
constexpr quint16 kSmpSampleTableType = 9;
constexpr quint16 kSmpTextMacroClassID = 254;
constexpr quint16 kSmpTableSelectionClassID = 338;
// Serves twice: as the initial property value and as the fallback in CalculatePlace when the text
// options are missing.
constexpr quint8 kSmpDefaultTextAlign = 3;
constexpr quint16 kSmpDefaultRectangleWidth = 20;
constexpr quint16 kSmpDefaultRectangleHeight = 25;

// Message numbers. Most are turned into text on the spot; those for problems are handed on as
// numbers in the problem info.
constexpr quint16 kSmpMsgProperties = 2494;
constexpr quint16 kSmpMsgDataSource = 3141;
constexpr quint16 kSmpMsgDrawingType = 1152;
constexpr quint16 kSmpMsgGraphically = 3128;
constexpr quint16 kSmpMsgTabular = 3129;
constexpr quint16 kSmpMsgText = 1118;
constexpr quint16 kSmpMsgTextMacro = 1142;
constexpr quint16 kSmpMsgSamples = 1069;
constexpr quint16 kSmpMsgMaster = 1082;
constexpr quint16 kSmpMsgNoValuesWithoutObject = 2715;
constexpr quint16 kSmpMsgNoBoundaries = 6227;
constexpr quint16 kSmpMsgEnterBoundaries = 6228;
constexpr quint16 kSmpMsgNoSamples = 1238;
constexpr quint16 kSmpMsgSampleTooLarge = 1237;
constexpr quint16 kSmpMsgOtherScale = 1188;

// Help topic numbers, given to the sub-objects in InitHelpClassID.
constexpr qint32 kSmpHelpElement = 1155;

// Half to even, as the other columns round their device lengths.
qint32 SmpRoundToInt(double value)
{
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The rounded value has to fit
    // into 32 bits for the cast to be defined.
    return qint32(RoundHalfEven(value));
}
constexpr qint32 kSmpHelpPlacement = 1157;
constexpr qint32 kSmpHelpParams = 1158;
constexpr qint32 kSmpHelpDataSource = 1152;
constexpr qint32 kSmpHelpDrawType = 1162;
constexpr qint32 kSmpHelpGraphicOptions = 1174;
constexpr qint32 kSmpHelpSymbolLine = 1268;
constexpr qint32 kSmpHelpDepthTick = 1269;
constexpr qint32 kSmpHelpBottomTick = 1270;
constexpr qint32 kSmpHelpTableOptions = 1175;
constexpr qint32 kSmpHelpText = 1163;
constexpr qint32 kSmpHelpTextMacro = 1172;
constexpr qint32 kSmpHelpFont = 1154;
constexpr qint32 kSmpHelpScale = 1160;

constexpr const char16_t* kSmpBlockSamples = u"SAMPLES";
// Wide enough that no label wraps while the automatic width measures it.
constexpr qint32 kSmpNoWrapWidth = 100000;

// Skips a null child, so callers can pass the result of a getter without testing it first.
void SmpAddNode(TK_Kolvex& owner, TK_Kolvex* child)
{
    if (child)
        owner.TreeViewUI_AddChildClass(child);
}

} // namespace
} // namespace TK_DrawSamples_impl

using namespace TK_DrawSamples_impl;

// ---------------------------------------------------------------------------------------------
// The parameter tree

void TKClass_SampleSourceOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropProbenarten);
    InitProperty(ClassOf<TK_PropertyByte>(), PropProbenartenExl);
    InitProperty(ClassOf<TK_PropertyString>(), PropProbenartenField);
    InitKolvexClass(ClassOf<TKClass_TableSelection>(), ObjSelection);
    // Defaults are written only where InitProperty returns true, here and in the classes below;
    // otherwise the present value stays. The index counts from 1, and GetLoadedFrameObject
    // subtracts 1 for its lookup.
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    // The begin and end fields are names of table columns, which CreateElementPictures passes on
    // to the calculation.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropSampleBeginField))
        SetSampleBeginField(QStringLiteral("INVZBEG"));
    if (InitProperty(ClassOf<TK_PropertyString>(), PropSampleEndField))
        SetSampleEndField(QStringLiteral("INVZEND"));
}

// Finds the child by its slot constant and casts it to its type. The other getters of the
// parameter classes work the same way, and a missing child is a case their callers have to expect.
TKClass_TableSelection* TKClass_SampleSourceOptions::Selection() const
{
    return GetObjectAs<TKClass_TableSelection>(ObjSelection);
}

QString TKClass_SampleSourceOptions::UserClassName() const { return MessageText(kSmpMsgDataSource); }

void TKClass_SampleGraphic::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Gets no default here. A value of 0 means no choice of its own, and GetCalculateParams then
    // takes the number from the loaded object.
    InitProperty(ClassOf<TK_PropertyByte>(), PropSampleTRC);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawColors))
        SetDrawColors(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawTicks))
        SetDrawTicks(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawIntervall);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropRectangleWidth))
        SetRectangleWidth(kSmpDefaultRectangleWidth);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropRectangleHeight))
        SetRectangleHeight(kSmpDefaultRectangleHeight);
    // When set, the symbol is as high as the sample's depth interval, and RectangleHeight has no
    // effect.
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseIntervallHeight);
    InitProperty(ClassOf<TK_PropertyString>(), PropSymbolField);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSymbolPosition);
}

// A stored byte above dsmpsp_bottom is read as dsmpsp_center. The stored value itself is not
// corrected.
TSampleSymbolPosition TKClass_SampleGraphic::SymbolPosition() const
{
    const quint8 value = GetPVByte(PropSymbolPosition);
    return value <= dsmpsp_bottom ? TSampleSymbolPosition(value) : dsmpsp_center;
}

void TKClass_SampleGraphicOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_SampleGraphic>(), ObjSampleGraphic);
    // Three children share one class. Each is registered under its own slot constant and with its
    // own number, and the getters below tell them apart by the slot.
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjSymbolLine, 1);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjBottomTick, 2);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjDepthTick, 3);
}

TKClass_SampleGraphic* TKClass_SampleGraphicOptions::SampleGraphic() const
{
    return GetObjectAs<TKClass_SampleGraphic>(ObjSampleGraphic);
}
TKClass_Line* TKClass_SampleGraphicOptions::SymbolLine() const { return GetObjectAs<TKClass_Line>(ObjSymbolLine); }
TKClass_Line* TKClass_SampleGraphicOptions::BottomTick() const { return GetObjectAs<TKClass_Line>(ObjBottomTick); }
TKClass_Line* TKClass_SampleGraphicOptions::DepthTick() const { return GetObjectAs<TKClass_Line>(ObjDepthTick); }
QString TKClass_SampleGraphicOptions::UserClassName() const { return MessageText(kSmpMsgGraphically); }

// Registers just the lines of the table form. Text, macro and font are shared with the graphic
// form and live in TKClass_SampleText.
void TKClass_SampleTable::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjBoundaries, 1);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjSides, 2);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjTicks, 3);
}

TKClass_Line* TKClass_SampleTable::Boundaries() const { return GetObjectAs<TKClass_Line>(ObjBoundaries); }
TKClass_Line* TKClass_SampleTable::Sides() const { return GetObjectAs<TKClass_Line>(ObjSides); }
TKClass_Line* TKClass_SampleTable::Ticks() const { return GetObjectAs<TKClass_Line>(ObjTicks); }
QString TKClass_SampleTable::UserClassName() const { return MessageText(kSmpMsgTabular); }

void TKClass_SampleDrawType::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawType);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAutoXWide);
    // Both option sets are registered whatever the drawing type is. DrawProben relies on this: it
    // draws nothing unless both exist.
    InitKolvexClass(ClassOf<TKClass_SampleGraphicOptions>(), ObjSampleGraphicOptions);
    InitKolvexClass(ClassOf<TKClass_SampleTable>(), ObjSampleTable);
}

// Any byte other than dsmpdt_table is read as dsmpdt_graphic, so callers have two cases to handle
// and no invalid one.
TSampleDrawType TKClass_SampleDrawType::DrawType() const
{
    return GetPVByte(PropDrawType) == dsmpdt_table ? dsmpdt_table : dsmpdt_graphic;
}

TKClass_SampleGraphicOptions* TKClass_SampleDrawType::SampleGraphicOptions() const
{
    return GetObjectAs<TKClass_SampleGraphicOptions>(ObjSampleGraphicOptions);
}
TKClass_SampleTable* TKClass_SampleDrawType::SampleTable() const
{
    return GetObjectAs<TKClass_SampleTable>(ObjSampleTable);
}
QString TKClass_SampleDrawType::UserClassName() const { return MessageText(kSmpMsgDrawingType); }

// Shows the option set that belongs to the current drawing type. The other set keeps its values
// but gets no node.
void TKClass_SampleDrawType::TreeViewUI_CreateChildNodes()
{
    if (DrawType() == dsmpdt_table)
        SmpAddNode(*this, SampleTable());
    else
        SmpAddNode(*this, SampleGraphicOptions());
}

void TKClass_SampleTextOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropTextTRC);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawData))
        SetDrawData(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTextAlignTRC))
        SetTextAlignTRC(kSmpDefaultTextAlign);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAllowOverlapping);
}

void TKClass_SampleTextMacro::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropTextType);
    InitProperty(ClassOf<TK_PropertyString>(), PropTextMacro);
}

// Any byte other than dstmt_user is read as dstmt_default. With the default type the macro text is
// not lasting: GetCalculateParams replaces it when an object is loaded.
TSampleTextMacroType TKClass_SampleTextMacro::TextType() const
{
    return GetPVByte(PropTextType) == dstmt_user ? dstmt_user : dstmt_default;
}

QString TKClass_SampleTextMacro::UserClassName() const { return MessageText(kSmpMsgTextMacro); }
// The macro holds no more than a type and a text, so the graphic element above it is named as the
// handler for frame information.
TK_Kolvex* TKClass_SampleTextMacro::GetFrameInfoHandler() { return GetParentGraphicElementar(); }

void TKClass_SampleText::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_SampleTextOptions>(), ObjSampleTextOptions);
    InitKolvexClass(ClassOf<TKClass_SampleTextMacro>(), ObjSampleTextMacro, 1);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjSchriftart, 2);
}

void TKClass_SampleText::AfterInitProperties()
{
    // Font and macro are children created in InitProperties, so the font can check the macro text
    // for Cyrillic only after that step. If either child is missing, the check is left out.
    TK_Kolvex::AfterInitProperties();
    if (Schriftart() && SampleTextMacro())
        Schriftart()->CheckCyrillicProperty(SampleTextMacro(), TKClass_SampleTextMacro::PropTextMacro);
}

TKClass_SampleTextOptions* TKClass_SampleText::SampleTextOptions() const
{
    return GetObjectAs<TKClass_SampleTextOptions>(ObjSampleTextOptions);
}
TKClass_SampleTextMacro* TKClass_SampleText::SampleTextMacro() const
{
    return GetObjectAs<TKClass_SampleTextMacro>(ObjSampleTextMacro);
}
TKClass_Font* TKClass_SampleText::Schriftart() const { return GetObjectAs<TKClass_Font>(ObjSchriftart); }
QString TKClass_SampleText::UserClassName() const { return MessageText(kSmpMsgText); }

void TKClass_Samples::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_SampleSourceOptions>(), ObjSampleSourceOptions);
    InitKolvexClass(ClassOf<TKClass_SampleDrawType>(), ObjSampleDrawType);
    InitKolvexClass(ClassOf<TKClass_SampleText>(), ObjSampleText);
}

TKClass_SampleSourceOptions* TKClass_Samples::SampleSourceOptions() const
{
    return GetObjectAs<TKClass_SampleSourceOptions>(ObjSampleSourceOptions);
}
TKClass_SampleDrawType* TKClass_Samples::SampleDrawType() const
{
    return GetObjectAs<TKClass_SampleDrawType>(ObjSampleDrawType);
}
TKClass_SampleText* TKClass_Samples::SampleText() const { return GetObjectAs<TKClass_SampleText>(ObjSampleText); }

// This shortcut and the ones down to Font walk the tree level by level and return null as soon as
// a level is missing. Callers then need one test instead of one for each level.
TKClass_SampleGraphicOptions* TKClass_Samples::GraphicOptions() const
{
    const TKClass_SampleDrawType* drawType = SampleDrawType();
    return drawType ? drawType->SampleGraphicOptions() : nullptr;
}

TKClass_SampleGraphic* TKClass_Samples::Graphic() const
{
    const TKClass_SampleGraphicOptions* options = GraphicOptions();
    return options ? options->SampleGraphic() : nullptr;
}

TKClass_SampleTable* TKClass_Samples::Table() const
{
    const TKClass_SampleDrawType* drawType = SampleDrawType();
    return drawType ? drawType->SampleTable() : nullptr;
}

TKClass_SampleTextOptions* TKClass_Samples::TextOptions() const
{
    const TKClass_SampleText* text = SampleText();
    return text ? text->SampleTextOptions() : nullptr;
}

TKClass_SampleTextMacro* TKClass_Samples::TextMacro() const
{
    const TKClass_SampleText* text = SampleText();
    return text ? text->SampleTextMacro() : nullptr;
}

TKClass_Font* TKClass_Samples::Font() const
{
    const TKClass_SampleText* text = SampleText();
    return text ? text->Schriftart() : nullptr;
}

// A missing drawing type counts as the graphic form.
bool TKClass_Samples::IsTableForm() const
{
    const TKClass_SampleDrawType* drawType = SampleDrawType();
    return drawType && drawType->DrawType() == dsmpdt_table;
}

QString TKClass_Samples::UserClassName() const { return MessageText(kSmpMsgProperties); }

void TKClass_Samples::TreeViewUI_CreateChildNodes()
{
    // The scale parameters are not a child of this object. They are looked up from a parent and
    // shown as a node here only inside a graphic document.
    if (HasAsParent(GraphicDocumentClassID))
        SmpAddNode(*this, FindParentClassChild(ClassOf<TKClass_ScaleParams>()));
    SmpAddNode(*this, SampleSourceOptions());
    SmpAddNode(*this, SampleDrawType());
    SmpAddNode(*this, SampleText());
}

void TKClass_Samples::LoadSgnSymTabs() const
{
    const TKClass_SampleGraphic* graphic = Graphic();
    // A number of 0 means that the column has chosen no library of its own, so there is nothing to
    // load here.
    const TKClass_TranslationTypes* types = TranslationTypes();
    if (!graphic || graphic->SampleTRC() == 0 || !types)
        return;
    try {
        types->LoadSignSymbTables(graphic->SampleTRC());
    } catch (const std::exception&) {
        // A library that does not load leaves the column with the default one.
    }
}

void TKClass_Samples::CONV3TO5(const TKLPG_EProbenDP& V3Params)
{
    // Carries the values of the old parameter record over into the property tree. The children are
    // used without null tests, so InitProperties must have built the whole tree before this is
    // called.
    const TKLPG_EProbenDP& old = V3Params;
    TKClass_SampleSourceOptions* source = SampleSourceOptions();
    source->SetProbenarten(old.PBArten);
    source->SetProbenartenExl(old.PBArtenAsExcl);

    TKClass_SampleDrawType* drawType = SampleDrawType();
    // In the old record 1 stands for the graphic form and any other number becomes the table form.
    // The fallback is thus the reverse of the one in DrawType().
    drawType->SetDrawType(old.PrbDrawType == 1 ? dsmpdt_graphic : dsmpdt_table);
    drawType->SetAutoXWide(old.PBCorrBreite);

    TKClass_SampleGraphicOptions* options = GraphicOptions();
    TKClass_SampleGraphic* graphic = options->SampleGraphic();
    graphic->SetSampleTRC(old.TrcDrvPB);
    graphic->SetDrawColors(old.PBColDraw);
    graphic->SetDrawTicks(old.TXAnstrich);
    graphic->SetDrawIntervall(old.PBDrawInt);
    // The old sizes are signed, the new ones unsigned. Without the lower limit an old width of -5
    // would turn into 65531; with it the result is 0.
    graphic->SetRectangleWidth(quint16(std::max<qint16>(old.TrcDrvPBWide, 0)));
    // An old height of 0 stands for the interval height, and RectangleHeight then keeps the value
    // it had. Any other height switches the interval height off: 30 is stored as 30, and a
    // negative one as 0.
    if (old.TrcDrvPBHigh != 0) {
        graphic->SetRectangleHeight(quint16(std::max<qint16>(old.TrcDrvPBHigh, 0)));
        graphic->SetUseIntervallHeight(false);
    } else {
        graphic->SetUseIntervallHeight(true);
    }
    TKClass_SampleTable* table = Table();
    // One old line record feeds two new lines: LNGrenze goes to the bottom tick of the graphic
    // form and to the table's boundaries, LNAnstrich to the depth tick and to the table's ticks.
    options->BottomTick()->CONV3TO5(old.LNGrenze);
    table->Boundaries()->CONV3TO5(old.LNGrenze);
    options->DepthTick()->CONV3TO5(old.LNAnstrich);
    table->Ticks()->CONV3TO5(old.LNAnstrich);
    table->Sides()->CONV3TO5(old.LNRand);
    // The table form has no switch of its own for ticks, so an old record without them sets the
    // style of its three lines to 0. This stands after the line conversions so that they cannot
    // overwrite the style.
    if (!old.TXAnstrich) {
        table->Boundaries()->SetStyle(0);
        table->Sides()->SetStyle(0);
        table->Ticks()->SetStyle(0);
    }

    TKClass_SampleTextOptions* text = TextOptions();
    text->SetTextTRC(old.TrcDrvTxArt);
    text->SetDrawData(old.TXText);
    text->SetTextAlignTRC(old.TrcDrvTxAlign);
    text->SetAllowOverlapping(old.PBIgnoreLapp);
    TKClass_SampleTextMacro* macro = TextMacro();
    macro->SetTextMacro(old.TXFormel);
    // The old formula has to be marked as user text. With the default type GetCalculateParams
    // would replace it as soon as an object is loaded.
    macro->SetTextType(dstmt_user);
    Font()->CONV3TO5(old.TXFont, old.TXFontC);
}

// ---------------------------------------------------------------------------------------------
// The element

TKClass_DrawSamples::~TKClass_DrawSamples() = default;

void TKClass_DrawSamples::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_Samples>(), ObjSamples, 2);
}

void TKClass_DrawSamples::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    // Zero is the neutral state: no library number settled yet, and no result that GetProblemInfo
    // would report.
    SignTRC = 0;
    TextTRC = 0;
    CalcRes = 0;
}

void TKClass_DrawSamples::FreeRuntimeFields()
{
    // The pictures go first and the base class tears down last, the reverse of the order in
    // InitRuntimeFields.
    PRBPics.reset();
    TKClass_GraphicElementar::FreeRuntimeFields();
}

void TKClass_DrawSamples::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    // The ident is written into a child object, which exists only once InitProperties has run.
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_EProben);
}

void TKClass_DrawSamples::InitHelpClassID()
{
    FHelpClassID = kSmpHelpElement;
    SetSubObjectHelpClassID(Basic(), kSmpHelpPlacement);
    const TKClass_Samples* params = SampleParams();
    SetSubObjectHelpClassID(SampleParams(), kSmpHelpParams);
    if (!params)
        return;
    SetSubObjectHelpClassID(params->SampleSourceOptions(), kSmpHelpDataSource);
    SetSubObjectHelpClassID(params->SampleDrawType(), kSmpHelpDrawType);
    // The graphic options are tested here because their lines are fetched through this pointer.
    if (TKClass_SampleGraphicOptions* options = params->GraphicOptions()) {
        SetSubObjectHelpClassID(options, kSmpHelpGraphicOptions);
        SetSubObjectHelpClassID(options->SymbolLine(), kSmpHelpSymbolLine);
        SetSubObjectHelpClassID(options->DepthTick(), kSmpHelpDepthTick);
        SetSubObjectHelpClassID(options->BottomTick(), kSmpHelpBottomTick);
    }
    SetSubObjectHelpClassID(params->Table(), kSmpHelpTableOptions);
    SetSubObjectHelpClassID(params->SampleText(), kSmpHelpText);
    SetSubObjectHelpClassID(params->TextMacro(), kSmpHelpTextMacro);
    SetSubObjectHelpClassID(params->Font(), kSmpHelpFont);
    // The scale parameters belong to a parent, yet their help topic is assigned from here, since
    // this element shows them in its own tree.
    SetSubObjectHelpClassID(FindParentClassChild(ClassOf<TKClass_ScaleParams>()), kSmpHelpScale);
}

TKClass_Samples* TKClass_DrawSamples::SampleParams() const { return GetObjectAs<TKClass_Samples>(ObjSamples); }

QString TKClass_DrawSamples::UserClassName() const
{
    const TKClass_GraphicBasic* basic = Basic();
    // A name given to the element takes precedence over the general caption, which appears only
    // while the name is empty.
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? MessageText(kSmpMsgSamples) : name;
}

QString TKClass_DrawSamples::GetObjName()
{
    QString name = MessageText(kSmpMsgSamples);
    // The other columns of a group take their page ends from the master, so the master is marked
    // in its name.
    if (IsMaster)
        name += u' ' + MessageText(kSmpMsgMaster);
    return name;
}

TK_Kolvex* TKClass_DrawSamples::TreeViewUI_DefaultClass()
{
    return FindParentClassChild(ClassOf<TKClass_ScaleParams>());
}

// The argument is not used. Which library to load follows from the sample parameters alone.
void TKClass_DrawSamples::LoadSgnSymTabs(const QString&)
{
    if (const TKClass_Samples* params = SampleParams())
        params->LoadSgnSymTabs();
}

// Goes through this class's own GetLoadedFrameObject, so inside an MFrame it yields the object
// chosen in the source options. The result is null when none is loaded.
TKClass_KolvexObject* TKClass_DrawSamples::FrameKolvexObject()
{
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    return loaded ? loaded->LoadedObject() : nullptr;
}

TKClass_LoadedKolvexObject* TKClass_DrawSamples::GetLoadedFrameObject()
{
    const TKClass_Samples* params = SampleParams();
    const TKClass_SampleSourceOptions* source = params ? params->SampleSourceOptions() : nullptr;
    // Outside an MFrame the stored index plays no part and the base class decides.
    if (!INFO_IsPartOfMFrame())
        return TKClass_GraphicElementar::GetLoadedFrameObject();
    // The stored index counts from 1 and the lookup from 0: index 3 asks for entry 2. Missing
    // source options ask for entry 0.
    return GetLoadedMFrameObject(source ? qint32(source->MFrameObjIndex()) - 1 : 0);
}

// Reports the index as it is stored, counting from 1, and not reduced by 1 as in
// GetLoadedFrameObject. Outside an MFrame nothing is added.
void TKClass_DrawSamples::MFrameGetUsedObjects(TKClass_IDList& IDList)
{
    const TKClass_Samples* params = SampleParams();
    if (INFO_IsPartOfMFrame() && params && params->SampleSourceOptions())
        IDList.AddNotExistingID(params->SampleSourceOptions()->MFrameObjIndex());
}

QString TKClass_DrawSamples::GetDefaultTextMacro()
{
    const TKClass_KolvexObject* object = FrameKolvexObject();
    return object ? object->SAMPLES_CreateDefaultTranslation() : QString();
}

bool TKClass_DrawSamples::BuildParameterTree(TK_Kolvex* PropKolvex, qint32, TKClass_KolvexTree* Tree,
                                             QString& InfoHint)
{
    // The hint is set before any test, so it is also in place when the method returns early with
    // an unfilled tree.
    InfoHint = GetResMessage(kSmpMsgNoValuesWithoutObject);
    const TKClass_KolvexObject* object = FrameKolvexObject();
    const TKClass_TableStructure* structure = object ? object->TABLES_FindStructure(kSmpSampleTableType) : nullptr;
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    // True is returned here as well, so the result does not tell whether parameters were added.
    if (!Tree || !description || !PropKolvex)
        return true;
    // The macro and the table selection are offered the same table fields and differ only in the
    // last argument. For another kind of property the tree is left as it is.
    if (PropKolvex->IsClassType(kSmpTextMacroClassID))
        object->TRANSLATE_BuildParameters(description->Tab_Desc(), Tree, nullptr, true);
    else if (PropKolvex->IsClassType(kSmpTableSelectionClassID))
        object->TRANSLATE_BuildParameters(description->Tab_Desc(), Tree, nullptr, false);
    return true;
}

// ---- Pictures ----

void TKClass_DrawSamples::GetCalculateParams(TKClass_KolvexObject* Object)
{
    TKClass_Samples* params = SampleParams();
    if (!params)
        return;
    // Without an object the fallback number is 0. A choice of the column's own wins over the
    // object: own 4 and object 7 give 4, own 0 and object 7 give 7. Symbols and texts are settled
    // separately by this rule.
    const quint8 objectTRC = Object ? quint8(Object->TRC_GetPRBDrvNumb()) : 0;
    const TKClass_SampleGraphic* graphic = params->Graphic();
    const TKClass_SampleTextOptions* text = params->TextOptions();
    SignTRC = graphic && graphic->SampleTRC() != 0 ? graphic->SampleTRC() : objectTRC;
    TextTRC = text && text->TextTRC() != 0 ? text->TextTRC() : objectTRC;
    TKClass_SampleTextMacro* macro = params->TextMacro();
    // This writes to the stored parameters and not to a copy: a macro of the default type is
    // refreshed from the object on each call, while a user text is left alone.
    if (Object && macro && macro->TextType() != dstmt_user)
        macro->SetTextMacro(Object->SAMPLES_CreateDefaultTranslation());
}

void TKClass_DrawSamples::ClearElementPictures() { PRBPics.reset(); }

// Rebuilds PRBPics from the sample table of the loaded object. The old list is dropped first, so
// each early return leaves it null, which the other methods take as nothing to draw. If the
// calculation itself fails, CalcRes keeps its code for GetProblemInfo.
void TKClass_DrawSamples::CreateElementPictures()
{
    PRBPics.reset();
    CalcRes = 0;
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    const TKClass_Samples* params = SampleParams();
    if (!scale || !object || !params || !object->TABLES_FindTableByType(kSmpSampleTableType))
        return;
    // Has to come before the calculation: it settles SignTRC and TextTRC and may rewrite the macro
    // text that is passed on below.
    GetCalculateParams(object);
    const TKClass_SampleSourceOptions* source = params->SampleSourceOptions();
    const TKClass_SampleGraphic* graphic = params->Graphic();
    const TKClass_SampleTextMacro* macro = params->TextMacro();
    const TKClass_TableSelection* selection = source->Selection();
    // The list is filled under a local owner and moved to PRBPics only when the result is 0, so a
    // failed run leaves no partly filled list behind.
    auto pictures = std::make_unique<TSVO_SamplePics>();
    CalcRes = object->SAMPLES_CalculatePictures(
        SignTRC, TextTRC, scale->RangeFinalFrom(), scale->RangeFinalTo(), GetAngleFactorFromFrame(), scale->AutoRange(),
        graphic ? graphic->SymbolField() : QString(), macro ? macro->TextMacro() : QString(), source->Probenarten(),
        source->ProbenartenField(), source->ProbenartenExl(), selection ? selection->GetExpression() : QString(),
        *pictures, source->SampleBeginField(), source->SampleEndField());
    if (CalcRes != 0)
        return;
    PRBPics = std::move(pictures);
    if (UseAngleInGraphic())
        PRBPics->RecalcBoreholeAngle(GetAngleFactorFromFrame());
    // The same recalculation serves for the angle and for the depth factor. When both are in use,
    // their factors are applied one after the other.
    if (UseDepthFactorInGraphic())
        PRBPics->RecalcBoreholeAngle(GetDepthFactorFromFrame());
    // Passes on the difference between the frame's maximum and this object's elevation: 120 and
    // 115 give 5. It stands after the two factors so that they do not act on this shift.
    if (double maxElevation = 0; MFrameUseElevation(maxElevation))
        PRBPics->RecalcElevation(maxElevation - loaded->Elevation());
}

// An index outside the list or a missing list gives an empty text, so callers can pass their index
// on unchecked.
QString TKClass_DrawSamples::GetPRBTxt(qint32 Index) const
{
    if (!PRBPics || Index < 0 || Index >= PRBPics->Count())
        return QString();
    return PRBPics->Item(Index).TheText;
}

// Looks only at the lower edge of the last picture and so relies on the list being in depth order.
// An empty or missing list gives 0.
double TKClass_DrawSamples::GetMaxTiefe()
{
    return PRBPics && !PRBPics->IsEmpty() ? PRBPics->Item(PRBPics->Count() - 1).LG : 0.0;
}

double TKClass_DrawSamples::GetMaxTiefeParams()
{
    // Asks the table and not the pictures, so it can answer before CreateElementPictures has run.
    const TKClass_KolvexObject* object = FrameKolvexObject();
    const TKClass_TableStructure* structure = object ? object->TABLES_FindStructure(kSmpSampleTableType) : nullptr;
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    return description ? object->TABLES_GetMaxTableDepth(description->Tab_Desc()) : 0.0;
}

qint32 TKClass_DrawSamples::PictCount() { return PRBPics ? qint32(PRBPics->Count()) : 0; }

double TKClass_DrawSamples::PictLG(qint32 Picture)
{
    return Picture >= 0 && Picture < PictCount() ? PRBPics->Item(Picture).LG : 0.0;
}

// Picture 0 reports the start of the range and not its own upper edge: with a fixed range from 2
// and a first sample at 3.5 the result is 2. Later pictures report their own edge.
double TKClass_DrawSamples::PictHG(qint32 Picture)
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale || Picture < 0 || Picture >= PictCount())
        return 0.0;
    if (Picture > 0)
        return PRBPics->Item(Picture).HG;
    // The column starts at the top of the range.
    return scale->AutoRange() ? 0.0 : scale->RangeFrom();
}

void TKClass_DrawSamples::GetSumAndMae(double& Sum, double& Mae)
{
    // Both results are set before the first return, so a missing or empty list yields 0 for both.
    Sum = 0;
    Mae = 0;
    if (!PRBPics || PRBPics->IsEmpty())
        return;
    // The first sample is measured down from the begin of page 1; before the first calculation
    // that is where page 1 will begin: the top of the range (0 with the automatic range).
    double previousTop = 0;
    if (CalcOKAndHasPict()) {
        previousTop = GetPageBeg(1);
    } else if (const TKClass_ScaleParams* scale = GetGroupScaleProperties()) {
        previousTop = scale->AutoRange() ? 0.0 : scale->RangeFinalFrom();
    }
    // The start values lie at the opposite extremes, so the first picture replaces both. lowest()
    // is the most negative double; min() would be the smallest positive normal one and would hide
    // bottoms at or below 0.
    double smallestTop = std::numeric_limits<double>::max();
    double largestBottom = std::numeric_limits<double>::lowest();
    // Mae is the larger of a sample's own thickness and the distance from the previous sample's
    // top to its bottom, taken over the list. Starting from 0, samples from 1 to 2 and from 3 to 5
    // give 2 for the first, then 5 - 1 = 4 for the second, so Mae is 4. Sum is also 5 - 1 = 4.
    for (const TSVO_SamplePic& picture : *PRBPics) {
        smallestTop = std::min(smallestTop, picture.HG);
        largestBottom = std::max(largestBottom, picture.LG);
        Mae = std::max(Mae, picture.LG - picture.HG);
        if (picture.LG > previousTop)
            Mae = std::max(Mae, picture.LG - previousTop);
        previousTop = picture.HG;
    }
    Sum = largestBottom - smallestTop;
}

double TKClass_DrawSamples::GetPageEnd(qint32 Page)
{
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale || !CalcOK || !PRBPics)
        return 0.0;
    // The order of the cases matters. User breaks with a positive step apply to the master and the
    // other columns alike; after that a dependent column takes its master's answer, and only the
    // master reads the page table.
    if (scale->UserBreak() && scale->UserBreakBy() > 0)
        return GetDrawBisUserBreak(Page);
    if (!IsMaster) {
        TKClass_GraphicElementar* master = GetMasterElementFromGroup();
        // The comparison with this object prevents endless recursion if the group names this
        // column as its own master.
        return master && master != this ? master->GetPageEnd(Page) : 0.0;
    }
    const TFlexPages* pages = GetFlexPagesFromGroup();
    if (!pages || Page < 1 || Page > pages->PageCount)
        return 0.0;
    // A page ends where the next one begins, so no depth is lost between them: if page 2 begins at
    // 10, page 1 ends at 10. With automatic breaks the page table supplies depths, otherwise
    // picture numbers whose depth is looked up.
    if (Page < pages->PageCount)
        return scale->AutoBreak() ? pages->BeginDepth(Page + 1) : PictHG(pages->BeginPic(Page + 1));
    // The last page has no successor and therefore uses its own end.
    return scale->AutoBreak() ? pages->EndDepth(Page) : PictLG(pages->EndPic(Page));
}

// ---- Layout ----

qint32 TKClass_DrawSamples::WideForText() const
{
    const TKClass_Samples* params = SampleParams();
    const TKClass_GraphicBasic* basic = Basic();
    if (!params || !basic)
        return 0;
    // The table form keeps 20 free on either side of the text, so a column 100 wide leaves 60.
    if (params->IsTableForm())
        return basic->XWide() - 40;
    const TKClass_SampleTextOptions* text = params->TextOptions();
    // Needs InnerRight from PrepareCalculation. With a width of 100, a symbol 20 wide and labels
    // switched on, 40 remain. The result can be negative in a narrow column, which is why
    // CalculatePlace sets a lower limit before wrapping.
    return basic->XWide() - InnerRight - (text && text->DrawData() ? 40 : 0);
}

bool TKClass_DrawSamples::GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth)
{
    const TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale)
        return false;
    // A width of -1 asks for the default, and either width is raised to the minimum. Width is set
    // even when the method then returns false for want of pictures; the depths are not.
    Width = std::max(UserWidth == -1 ? DefaultColumnWide : UserWidth, MinColumnWide);
    if (!PRBPics)
        return false;
    if (scale->AutoRange()) {
        TopDepth = 0;
        BottomDepth = GetMaxTiefe();
    } else {
        TopDepth = scale->RangeFrom();
        BottomDepth = scale->RangeTo();
    }
    return true;
}

// Settles InnerRight and, if asked for, widens the column to fit its longest label. This has to
// happen before samples are placed, because the wrapping depends on both values. The result is 0
// on each path.
quint8 TKClass_DrawSamples::PrepareCalculation(const TWO_System& World)
{
    GetCalculateParams(FrameKolvexObject());
    CorrectBasePX(World);
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_Samples* params = SampleParams();
    if (!basic || !params)
        return 0;
    const bool table = params->IsTableForm();
    const TKClass_SampleGraphic* graphic = params->Graphic();
    // Counted from the column's left edge. In the graphic form this is the symbol's width, behind
    // which WideForText and DrawSample place the label.
    InnerRight = table ? basic->XWide() - 20 : (graphic ? graphic->RectangleWidth() : 0);
    const TKClass_SampleDrawType* drawType = params->SampleDrawType();
    const TKClass_SampleTextOptions* text = params->TextOptions();
    if (!drawType || !drawType->AutoXWide())
        return 0;
    qint32 widest = 0;
    if (text && text->DrawData() && PRBPics && params->Font()) {
        // No device is passed in, so a reference context does the measuring. The helper is set up
        // once with the column's font and reused for the whole list.
        TKolvexReferenceDC context;
        TKOwned<TKClass_DrawText> measure = TK_Kolvex::CreateRoot<TKClass_DrawText>();
        measure->PrepareSimpleText(this, quint8(basic->Layer()), params->Font());
        for (const TSVO_SamplePic& picture : *PRBPics) {
            if (picture.TheText.isEmpty())
                continue;
            qint32 width = 0;
            qint32 height = 0;
            measure->CalcTextExtentionWordBreak(context.DC(), World, picture.TheText, kSmpNoWrapWidth, width, height);
            widest = std::max(widest, width);
        }
    }
    // Adds what WideForText takes off again: a label 80 wide beside a symbol 20 wide needs 140, of
    // which 80 are left for the text. In the table form the same label needs 120.
    const qint32 needed = widest + (table ? 40 : InnerRight + 40);
    // The column is only ever widened here; one that is wider than needed keeps its width.
    if (basic->XWide() < needed)
        basic->SetXWide(needed);
    return 0;
}

// Measures the label of one sample and has its vertical position worked out. The results stay in
// members until the next call, so DrawSample has to follow directly. False means that the text is
// wider than its space even after wrapping.
bool TKClass_DrawSamples::CalculatePlace(TKolvexDC& CalcDC, const TWO_System& World, QString& Text, double Thickness,
                                         qint32 Picture)
{
    // Reset first, so that a sample without a label does not take over the size of the one before
    // it.
    ScreenTextBlockHigh = 0;
    RealMLineTextXWide = 0;
    Text.clear();
    const TKClass_Samples* params = SampleParams();
    if (!params)
        return true;
    const TKClass_SampleTextOptions* options = params->TextOptions();
    const TKClass_SampleGraphic* graphic = params->Graphic();
    if (options && options->DrawData() && params->Font()) {
        Text = GetPRBTxt(Picture);
        if (!Text.isEmpty()) {
            TKOwned<TKClass_DrawText> measure = TK_Kolvex::CreateRoot<TKClass_DrawText>();
            measure->PrepareSimpleText(this, Basic() ? quint8(Basic()->Layer()) : 1, params->Font());
            qint32 width = 0;
            qint32 height = 0;
            // The limit of 1 is needed because WideForText can be zero or negative when the column
            // is narrower than its margins.
            measure->CalcTextExtentionWordBreak(CalcDC, World, Text, std::max(WideForText(), 1), width, height);
            RealMLineTextXWide = width;
            ScreenTextBlockHigh = height;
        }
    }
    // Without a label the measured width is 0, which fits as long as WideForText is not negative.
    const bool fits = WideForText() >= RealMLineTextXWide;
    qint32 netHeight = ScreenTextBlockHigh;
    if (graphic && graphic->UseIntervallHeight()) {
        // With the interval height a sample claims at least its thickness on the drawing: 2 at a
        // scale of 0.05 gives 40, and a label 50 high raises that to 50. A scale of 0 or less is
        // passed over, as it would be the divisor.
        const double outScale = GetOutScaleFromFrame();
        if (outScale > 0)
            netHeight = std::max(netHeight, SmpRoundToInt(Thickness / outScale));
    } else if (graphic && graphic->RectangleHeight() > ScreenTextBlockHigh) {
        // A rectangle 25 high with a label 12 high claims 30. If the label is at least as high as
        // the rectangle, its height counts without the extra 5.
        netHeight = graphic->RectangleHeight() + 5;
    }
    qint32 blockTop = 0;
    CheckTextAlign(options ? options->TextAlignTRC() : kSmpDefaultTextAlign, true, blockTop, ScreenTextBlockHigh,
                   netHeight);
    return fits;
}

void TKClass_DrawSamples::CalcDraw(TKolvexDC& CalcDC)
{
    // Registered before the recalculation, so that the area covered until now is repainted even if
    // the column changes its place or size.
    AddRectToUpdNew(ScreenRefreshRectangle);
    DoCalculation(CalcDC, false);
    CalcWorldCoord();
    TKClass_GraphicElementar::CalcDraw(CalcDC);
    // The group is told of the change unless a parent's update is already running. Master and
    // dependent columns send different codes, because the others take their pages from the master.
    if (!ParentInUpdate()) {
        if (TKClass_GraphicGroup* group = INFO_GetGraphicGroup(); group && group != static_cast<TK_Kolvex*>(this))
            group->ParentUpdate(this, IsMaster ? KLPU_Master : KLPU_NoMaster);
    }
}

// ---- Problems ----

void TKClass_DrawSamples::GetProblemInfo(TKL_ProblemInfo& ProblemInfo)
{
    // Problems with the frame's objects come first. Without a loaded object the codes below would
    // say nothing useful.
    GetProblemInfoFrameObjects(ProblemInfo);
    if (!GetLoadedFrameObject())
        return;
    // CalcRes is the result that CreateElementPictures kept: -2 is reported as missing boundaries
    // and -1 as missing samples, the latter without a proposed solution.
    if (CalcRes == -2) {
        ProblemInfo.TheProblem = kSmpMsgNoBoundaries;
        ProblemInfo.TheLoesung = kSmpMsgEnterBoundaries;
    } else if (CalcRes == -1) {
        ProblemInfo.TheProblem = kSmpMsgNoSamples;
        ProblemInfo.TheLoesung = 0;
    } else if (PRBPics && !CalcOK && CalcError == 2) {
        // Here the pictures exist but the layout failed with code 2, which is reported as a sample
        // too large for the scale.
        ProblemInfo.TheProblem = kSmpMsgSampleTooLarge;
        ProblemInfo.TheLoesung = kSmpMsgOtherScale;
    }
}

// ---- The mouse ----

void TKClass_DrawSamples::GetRightInfo(TK_Kolvex* Page, const QPoint& Point, TKL_RightInfo& RightInfo)
{
    TKClass_GraphicElementar::GetRightInfo(Page, Point, RightInfo);
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    const TKClass_GraphicBasic* basic = Basic();
    if (!CalcOK || !scale || !basic || !PRBPics)
        return;
    const qint32 page = GetGraphActPage();
    // The master counts the pages for the group. Without a master, or with a page outside its
    // count, no sample is looked for.
    TKClass_GraphicElementar* counter = IsMaster ? this : GetMasterElementFromGroup();
    if (!counter || page < 1 || page > counter->GetPageC())
        return;
    const double outScale = GetOutScaleFromFrame();
    const qint32 x0 = basic->XPos();
    const qint32 xr = x0 + basic->XWide();
    // The borders belong to the hit area. Where two samples meet, the earlier one in the list
    // wins, because both loops stop at the first hit. RightIParam counts from 1, so index 0 is
    // reported as 1.
    const auto hit = [&](qint32 Index, qint32 Top, qint32 Bottom) {
        if (Point.x() < x0 || Point.x() > xr || Point.y() < Top || Point.y() > Bottom)
            return false;
        RightInfo.RightIParam = Index + 1;
        RightInfo.RightRect = TKRect{x0, Top, xr, Bottom};
        return true;
    };
    const TFlexPages* pages = GetFlexPagesFromGroup();
    if (IsMaster && pages && !scale->UserBreak() && outScale > 0) {
        const qint32 first = pages->BeginPic(page);
        // Limited to the list, so that a page table naming a later picture does not lead past its
        // end.
        const qint32 last = std::min(pages->EndPic(page), PictCount() - 1);
        if (first < 0 || first > last)
            return;
        // The page's top: its first picture's, the range start for the first page.
        const double z = PictHG(first);
        for (qint32 i = first; i <= last; ++i) {
            const TSVO_SamplePic& picture = PRBPics->Item(i);
            // Depths are converted relative to the page's top: with the top at 10 and a scale of
            // 0.1, a sample from 12 to 14 lies 20 to 40 below YPos.
            if (hit(i, basic->YPos() + SmpRoundToInt((picture.HG - z) / outScale),
                    basic->YPos() + SmpRoundToInt((picture.LG - z) / outScale)))
                return;
        }
        return;
    }
    const double begin = GetPageBeg(page);
    const double end = GetPageEnd(page);
    // In the remaining cases the whole list is searched, and CalculateLayerY decides whether a
    // sample lies on the page.
    for (qint32 i = 0; i < PictCount(); ++i) {
        const TSVO_SamplePic& picture = PRBPics->Item(i);
        qint32 top = 0;
        qint32 bottom = 0;
        if (CalculateLayerY(top, bottom, outScale, picture.LG, picture.HG, end, begin, page) && hit(i, top, bottom))
            return;
    }
}

void TKClass_DrawSamples::DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner,
                                   const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    // Only corner 0 gets the simplified picture below; the others, and an element without its
    // basic data, are left to the base class.
    if (Corner != 0 || !basic) {
        TKClass_GraphicElementar::DrawFaks(DC, Mode, ByX, ByY, Corner, World);
        return;
    }
    const qint32 left = ExtR.Left + ByX;
    const qint32 right = ExtR.Right + ByX;
    const qint32 top = ExtR.Top + ByY;
    const qint32 bottom = ExtR.Bottom + ByY;
    // The box marks the middle third of the column: with a height of 90 it runs from 30 to 60
    // below the top.
    const qint32 third = basic->YWide() / 3;
    World.Line(DC, left, top, right, top);
    World.Line(DC, left, bottom, right, bottom);
    World.Rectangle(DC, left, top + third, right, top + 2 * third);
}

// ---- Drawing ----

bool TKClass_DrawSamples::ErrorFrameColor(quint32& Color)
{
    // The causes are tested from the most basic one on: no object, no pictures, not calculated.
    // False is returned only for a column without pictures in a section layer; Color is then not
    // set, and DrawToDevice draws no frame.
    if (!GetLoadedFrameObject()) {
        Color = ErrorNoObject;
        return true;
    }
    if (!PRBPics) {
        if (ElementInSectionLayer())
            return false;
        Color = ErrorNoPictures;
        return true;
    }
    Color = ErrorNotCalculated;
    return true;
}

// Holds what stays the same for the samples of one page, so that DrawSample need not look it up
// again. It keeps references to the caller's objects and must not outlive the drawing call.
struct TKClass_DrawSamples::TPagePass {
    IKolvexColumnCanvas& Canvas;
    const TKL_DrawOptions& DrawOptions;
    const TKClass_Samples& Params;
    bool Table = false;
    qint32 X0 = 0;
    qint32 XR = 0;
    qint32 Bottom = 0;
};

// Draws the page that is current in the graph. False means that the column is not calculated or
// that the page lies outside the master's count; true says only that DrawProben was called.
bool TKClass_DrawSamples::DrawActivePage(IKolvexColumnCanvas& Canvas, TKolvexDC* CalcDC,
                                         const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    if (!CalcOK)
        return false;
    const qint32 page = GetGraphActPage();
    TKClass_GraphicElementar* counter = IsMaster ? this : GetMasterElementFromGroup();
    if (!counter || page < 1 || counter->GetPageC() < page)
        return false;
    DrawProben(Canvas, CalcDC, GetPageEnd(page), GetPageBeg(page), page, DrawOptions, World);
    return true;
}

// Places and draws the samples of one page in list order. The order counts, because
// ScreenActTextBegin is set to the column's top once and then carried from sample to sample.
void TKClass_DrawSamples::DrawProben(IKolvexColumnCanvas& Canvas, TKolvexDC* CalcDC, double PageEnd,
                                     double PageBegin, qint32 Page, const TKL_DrawOptions& DrawOptions,
                                     const TWO_System& World)
{
    const TKClass_Samples* params = SampleParams();
    const TKClass_GraphicBasic* basic = Basic();
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    // Graphic options and table are both required here, because DrawSample dereferences them
    // without a test of its own.
    if (!params || !basic || !scale || !PRBPics || !params->GraphicOptions() || !params->Table())
        return;
    // Column texts are drawn with their own opaque backgrounds, also when drawing fails.
    TKTextBackgroundOff textBackground;
    TKolvexReferenceDC reference;
    // DrawToDevice passes no context, and the reference context then does the measuring. It has to
    // stay alive until the last sample is placed.
    TKolvexDC& calcDC = CalcDC ? *CalcDC : reference.DC();
    TPagePass pass{Canvas, DrawOptions, *params};
    pass.Table = params->IsTableForm();
    pass.X0 = basic->XPos();
    pass.XR = basic->XPos() + basic->XWide();
    pass.Bottom = basic->YPos() + basic->YWide();
    ScreenActTextBegin = basic->YPos();
    const double outScale = GetOutScaleFromFrame();
    const TKClass_SampleGraphic* graphic = params->Graphic();
    const TKClass_SampleTextOptions* text = params->TextOptions();
    const bool overlap = text && text->AllowOverlapping();
    const bool intervalHeight = graphic && graphic->UseIntervallHeight();
    // The sample's edges go into the members before CalculatePlace, and the drawing follows at
    // once, since the next sample overwrites these values.
    const auto place = [&](qint32 Index, qint32 Top, qint32 Bottom, double Thickness) {
        ScreenRealPictureBegin = Top;
        ScreenActTextEnd = Bottom;
        QString label;
        CalculatePlace(calcDC, World, label, Thickness, Index);
        // With overlapping allowed, the position is replaced by the sample's own lower edge. The
        // symbol, which is drawn upward from there, then stands at its true depth whatever was
        // placed before.
        if (overlap)
            ScreenActTextBegin = Bottom;
        DrawSample(pass, PRBPics->Item(Index), Index, Top, Bottom);
    };
    const TFlexPages* pages = GetFlexPagesFromGroup();
    // Only when pages break between whole samples does the page table name pictures. The master
    // can then go straight to those of its page instead of testing the whole list.
    if (IsMaster && pages && !scale->UserBreak() && !scale->AutoBreak()) {
        const qint32 last = std::min(pages->EndPic(Page), PictCount() - 1);
        for (qint32 i = std::max(pages->BeginPic(Page), 0); i <= last; ++i) {
            const TSVO_SamplePic& picture = PRBPics->Item(i);
            qint32 top = 0;
            qint32 bottom = 0;
            if (CalculateLayerY(top, bottom, outScale, picture.LG, picture.HG, PageEnd, PageBegin, Page))
                place(i, top, bottom, picture.LG - picture.HG);
        }
        return;
    }
    for (qint32 i = 0; i < PictCount(); ++i) {
        const TSVO_SamplePic& picture = PRBPics->Item(i);
        double start = 0;
        double end = 0;
        qint32 top = 0;
        qint32 bottom = 0;
        // This form also returns the depths of the part on this page. For a sample from 8 to 12 on
        // a page that ends at 10, end is 10 and not 12, so the sample is left to the next page
        // unless the interval height is in use.
        if (!CalculateLayerY(start, end, top, bottom, outScale, picture.LG, picture.HG, PageEnd, PageBegin, Page))
            continue;
        // A sample that crosses the page end is drawn on the page where it ends.
        if (!intervalHeight && end != picture.LG)
            continue;
        // The thickness is that of the visible part, so with the interval height a sample split by
        // a page break claims on each page just what lies there.
        place(i, top, bottom, end - start);
    }
}

void TKClass_DrawSamples::DrawSample(TPagePass& Pass, const TSVO_SamplePic& Picture, qint32 Index, qint32 YTop,
                                     qint32 YBottom)
{
    const qint32 s = ScreenActTextBegin;
    // On the screen a sample that begins below the column is skipped. Other outputs draw it all
    // the same, so that no sample is missing there.
    if (Pass.DrawOptions.OutDest == KLDT_Screen && s > Pass.Bottom)
        return;
    IKolvexColumnCanvas& canvas = Pass.Canvas;
    const TKClass_Samples& params = Pass.Params;
    const TKClass_SampleGraphicOptions& options = *params.GraphicOptions();
    const TKClass_SampleGraphic* graphic = options.SampleGraphic();
    const TKClass_SampleTextOptions* text = params.TextOptions();
    const qint32 x0 = Pass.X0;
    const qint32 xr = Pass.XR;
    const bool ticks = graphic && graphic->DrawTicks();
    if (!Pass.Table && graphic) {
        // The interval height follows the sample's edges on this page; otherwise the fixed
        // rectangle height applies.
        const qint32 height = graphic->UseIntervallHeight() ? YBottom - YTop : graphic->RectangleHeight();
        // A width of 0 switches the symbol off, while the interval bar and the label are still
        // drawn.
        if (graphic->RectangleWidth() != 0) {
            TSampleSymbolContext context;
            // The symbol extends upward from its base: with a base at 100 and a height of 25 it
            // fills 75 to 100.
            context.R = TKRect{x0, s - height, x0 + graphic->RectangleWidth(), s};
            context.Pic = &Picture;
            context.SymbolLine = options.SymbolLine();
            DrawSampleSymbol(canvas, context);
        }
        if (graphic->DrawIntervall()) {
            // A bar 4 wide near the right edge shows the depth interval itself. It uses YTop and
            // YBottom and so stays in place even when the label and symbol have been moved.
            canvas.Rectangle(TKRect{xr - 24, YTop, xr - 20, YBottom}, quint32(options.BottomTick()->Color()),
                             *options.BottomTick(), true);
            if (ticks) {
                canvas.Ticks(*options.DepthTick(), {QPoint(xr - 24, YTop), QPoint(xr, YTop)});
                canvas.Ticks(*options.DepthTick(), {QPoint(xr - 24, YBottom), QPoint(xr, YBottom)});
            }
        }
    }
    const QString label = GetPRBTxt(Index);
    if (text && text->DrawData() && !label.isEmpty()) {
        // The left margin of 20 is half of the 40 that WideForText takes off; the other half stays
        // free on the right.
        const qint32 x = Pass.Table ? x0 + 20 : x0 + InnerRight + 20;
        canvas.TextBlock(TKRect{x, AlignedTextBlockTop, x + WideForText(), AlignedTextBlockTop + ScreenTextBlockHigh},
                         label);
    }
    // Values grow downward, so the lower of the two positions is taken: a text position of 130 and
    // a sample edge at 120 give 130.
    const qint32 y1 = s > YBottom ? s : YBottom;
    if (!Pass.Table) {
        if (ticks) {
            canvas.Ticks(*options.BottomTick(), {QPoint(x0 + InnerRight, y1), QPoint(xr - 20, y1)});
            // The line bends: it leaves the label at y1 and reaches the column's edge at the
            // sample's depth, YBottom. When the two are equal it is straight.
            canvas.Ticks(*options.DepthTick(), {QPoint(xr - 20, y1), QPoint(xr - 10, YBottom), QPoint(xr, YBottom)});
        }
        return;
    }
    const TKClass_SampleTable& table = *params.Table();
    const qint32 top = AlignedTextBlockTop;
    // The lower boundary stops 20 short of either edge. The bent ticks at the end of this method
    // bridge that gap, from y1 on the inside to the sample's depth at the edge.
    canvas.Line(*table.Boundaries(), QPoint(x0 + 20, y1), QPoint(xr - 20, y1));
    canvas.Line(*table.Boundaries(), QPoint(x0, top), QPoint(xr, top));
    canvas.Line(*table.Sides(), QPoint(x0, top), QPoint(x0, YBottom));
    canvas.Line(*table.Sides(), QPoint(xr, top), QPoint(xr, YBottom));
    canvas.Ticks(*table.Ticks(), {QPoint(x0, YBottom), QPoint(x0 + 10, YBottom), QPoint(x0 + 20, y1)});
    canvas.Ticks(*table.Ticks(), {QPoint(xr - 20, y1), QPoint(xr - 10, YBottom), QPoint(xr, YBottom)});
}

void TKClass_DrawSamples::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                       const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    const TKClass_Samples* params = SampleParams();
    const TKClass_GraphicBasic* basic = Basic();
    if (!params || !basic)
        return;
    if (CalcOK) {
        QString signTable;
        QString symbolTable;
        // Uses the number that GetCalculateParams settled, so an object's library applies when the
        // column has chosen none.
        if (const TKClass_TranslationTypes* types = TranslationTypes())
            types->GetSignSymbTables(SignTRC, signTable, symbolTable);
        // Without a symbol table of its own the column falls back to the default library; the sign
        // table has no such fallback here.
        if (symbolTable.isEmpty())
            symbolTable = kDefaultSymbolLibrary;
        const TKClass_SampleGraphic* graphic = params->Graphic();
        TKClass_GrfExpGroup* group = CheckExportBlock(ExportGroup, QString());
        TKolvexColumnOutputCanvas canvas(DC, group, World, basic->Layer(), QString::fromUtf16(kSmpBlockSamples), signTable,
                                         symbolTable, graphic && graphic->DrawColors(),
                                         DrawOptions.OutDest == KLDT_Screen, CanUseAutoScaleSign(DrawOptions.OutDest));
        // The font has to be set up on the canvas before DrawActivePage, which outputs the labels
        // through it.
        canvas.PrepareTexts(this, params->Font(), DrawOptions);
        DrawActivePage(canvas, nullptr, DrawOptions, World);
        return;
    }
    // The frame for a column that is not calculated goes only to a device and only if the options
    // ask for it. An export without a device gets none.
    if (!DC || !DrawOptionsShowNoData(DrawOptions))
        return;
    if (quint32 color = 0; ErrorFrameColor(color))
        DrawErrorFaks(*DC, World, color);
}
