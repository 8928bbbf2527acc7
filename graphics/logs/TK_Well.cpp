// STORED FORMAT: the well parameter tree. A change needs a round-trip test.
#include "graphics/logs/TK_Well.h"

#include "config/KolvexPendraActions.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_ColumnElements.h"
#include "core/legacy/KL3_Dictionaries.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_LogLayerSigns.h"   // SetLogHelpClassID, LoadLogSignSymbTables
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"

namespace TK_Well_impl {
namespace {

// Builds and serves the parameter tree of a well element: scale, data source, graphics, texts and
// nine pipe strings. InitProperties creates the properties and child nodes of each class under
// fixed idents, and the typed accessors look the children up again by the same idents. Those
// idents, the property types and the defaults are stored with the element, so they must stay in
// step with existing documents. TKClass_Well ties the nodes together: it gives out the help ids,
// lists the children in the tree view and fills the whole tree from an old well record. That
// conversion overwrites the defaults, so it needs a tree that has already been initialised.
constexpr qint32 kWellHelpRoot = 1330;
constexpr qint32 kWellHelpHorScale = 1335;
constexpr qint32 kWellHelpScaleParams = 1333;
constexpr qint32 kWellHelpSourceOptions = 1337;
constexpr qint32 kWellHelpGraphicOptions = 1338;
constexpr qint32 kWellHelpGraphicLines = 1343;
constexpr qint32 kWellHelpText = 1341;
constexpr qint32 kWellHelpTextBorehole = 1345;
constexpr qint32 kWellHelpTextBackfill = 1351;
constexpr qint32 kWellHelpTextWellDesign = 1352;
constexpr qint32 kWellHelpTextSpecial = 1353;
constexpr qint32 kWellHelpTextFilter = 1354;
constexpr qint32 kWellHelpTextTicks = 1355;
constexpr qint32 kWellHelpPiezometers = 1357;
constexpr qint32 kWellHelpPiezometer = 1359;
constexpr qint32 kWellHelpQVHorScale = 3656;

// The three colour bytes are equal (200 each), so the grey is the same whether the value is read
// in BGR or RGB order.
constexpr qint32 kWallColorDefault = 13158600;   // 0xC8C8C8, light grey

} // namespace
} // namespace TK_Well_impl

using namespace TK_Well_impl;

// ---------------------------------------------------------------------------------------------
// TKClass_WellHorScale

void TKClass_WellHorScale::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is set only when InitProperty reports true, and the same pattern is used
    // throughout this file. Scale 10 means GetOutHorScale() 1.0, so a 100 mm pipe is drawn 100
    // tenths of a millimetre, or 10 mm, wide: a scale of 1:10.
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropScale))
        SetScale(10);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseConstantWide);
    // The width is in tenths of a millimetre, so 100 is a column 10 mm wide. It has no effect on
    // the drawing until UseConstantWide is set.
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropConstantWide))
        SetConstantWide(100);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropBoreHolePercent);
}

// The Old values start at 0, which differs from the default Scale of 10 and ConstantWide of 100.
// They are not properties, so they have to be set here rather than in InitProperties.
void TKClass_WellHorScale::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    OldScale = 0;
    OldUseConstantWide = false;
    OldConstantWide = 0;
    OldBoreHolePercent = 0;
}

// Carries over the last applied values along with the base class's run-time state, so that a copy
// keeps the same record of what its width was based on. A source of another class leaves the four
// Old values as they are.
void TKClass_WellHorScale::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* other = ObjectAs<const TKClass_WellHorScale>(const_cast<TK_Kolvex*>(source))) {
        OldScale = other->OldScale;
        OldUseConstantWide = other->OldUseConstantWide;
        OldConstantWide = other->OldConstantWide;
        OldBoreHolePercent = other->OldBoreHolePercent;
    }
}

// Dividing by 100.0 keeps the fraction, which integer division would drop: 25 percent gives 1.25.
// The percentage is signed, so -10 gives 0.9, and 0 leaves the width unchanged.
double TKClass_WellHorScale::GetBlFactor() const { return BoreHolePercent() / 100.0 + 1.0; }
// Scale is held in tenths, so 25 gives 2.5; the division by 10.0 keeps that half. Scale 0 gives
// 0.0.
double TKClass_WellHorScale::GetOutHorScale() const { return Scale() / 10.0; }
QString TKClass_WellHorScale::UserClassName() const { return MessageText(3239); }

// ---------------------------------------------------------------------------------------------
// TKClass_WellSourceOptions

void TKClass_WellSourceOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropVersion);
    // The index counts from 1, so the default picks the first object of the frame.
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMFrameObjIndex))
        SetMFrameObjIndex(1);
}

QString TKClass_WellSourceOptions::UserClassName() const { return MessageText(3141); }

// ---------------------------------------------------------------------------------------------
// TKClass_WellGraphicLines

void TKClass_WellGraphicLines::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjBoreholeLineOptions);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjCasingLineOptions);
}

TKClass_Line* TKClass_WellGraphicLines::BoreholeLineOptions() const
{
    return GetObjectAs<TKClass_Line>(ObjBoreholeLineOptions);
}

TKClass_Line* TKClass_WellGraphicLines::CasingLineOptions() const
{
    return GetObjectAs<TKClass_Line>(ObjCasingLineOptions);
}

QString TKClass_WellGraphicLines::UserClassName() const { return MessageText(1164); }

// ---------------------------------------------------------------------------------------------
// TKClass_WellGraphicOptions

void TKClass_WellGraphicOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropWellTRC);
    // Colours, borehole and special installations are switched on by default. The translation
    // type, the pen width and the casing wall switch get no explicit default here.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawColors))
        SetDrawColors(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSignPenWidth);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawCasingWall);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawBorehole))
        SetDrawBorehole(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawSpecialCasing))
        SetDrawSpecialCasing(true);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropWallColor))
        SetWallColor(kWallColorDefault);
    InitKolvexClass(ClassOf<TKClass_WellGraphicLines>(), ObjLines, 1);
}

TKClass_WellGraphicLines* TKClass_WellGraphicOptions::Lines() const
{
    return GetObjectAs<TKClass_WellGraphicLines>(ObjLines);
}

QString TKClass_WellGraphicOptions::UserClassName() const { return MessageText(3240); }

// ---------------------------------------------------------------------------------------------
// TKClass_WellTextOptions

void TKClass_WellTextOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropTextTRC);
    // Depth and data texts are on by default. DrawData is the main switch for the table texts:
    // DataTextOn() returns false without it, whatever the tables say.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawDepth))
        SetDrawDepth(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAbsoluteDepth);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawData))
        SetDrawData(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseObjectAngle);
}

// ---------------------------------------------------------------------------------------------
// TKClass_WellTableText

void TKClass_WellTableText::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawText))
        SetDrawText(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropTextType);
    InitProperty(ClassOf<TK_PropertyString>(), PropTextMacro);
    InitProperty(ClassOf<TK_PropertyByte>(), PropTickAlign);
}

// Compares with wtmt_user instead of casting the stored byte, so a value outside the enum, such as
// 7, cannot reach callers. The stored byte itself is not corrected.
TWellTextMacroType TKClass_WellTableText::TextType() const
{
    return GetPVByte(PropTextType) == wtmt_user ? wtmt_user : wtmt_default;
}

// The link between a text node's ident and the table number used in old records; CONV3TO5 picks
// its entry by it. It works from the node's position in TKClass_WellText, so the result has
// meaning only for a node created there.
quint8 TKClass_WellTableText::TabType() const
{
    switch (Ident) {
    case TKClass_WellText::ObjTextBorehole: return 4;
    case TKClass_WellText::ObjTextBackfill: return 5;
    case TKClass_WellText::ObjTextWellDesign: return 6;
    case TKClass_WellText::ObjTextSpecial: return 7;
    case TKClass_WellText::ObjTextFilter: return 8;
    default: return 0;
    }
}

// Stricter than DrawText alone: a text that is switched on but has an empty macro counts as
// unused. With wtmt_default the macro is filled in by the element, so the answer can change once
// that has happened.
bool TKClass_WellTableText::UseText() const { return DrawText() && !TextMacro().isEmpty(); }

// Looks for this table's entry in the old list and takes over its four settings. For the filter
// text (ident 7, table type 8), a list with table types 5, 8, 8 yields the second entry, and the
// third is not looked at.
void TKClass_WellTableText::CONV3TO5(const TColl* V3Params)
{
    if (!V3Params)
        return;
    const quint8 tabType = TabType();
    for (qsizetype i = 0; i < V3Params->Count(); ++i) {
        // The list holds its items under a general type, so each is tested by dynamic_cast, and
        // items of another type are passed over.
        const auto* entry = dynamic_cast<const TWBO_DSTransOpt*>(V3Params->At(i));
        if (!entry || entry->TabType != tabType)
            continue;
        SetDrawText(entry->UseText);
        // The old text must be marked as the user's own; under wtmt_default the element would
        // replace the macro set next with the table's default text.
        SetTextType(wtmt_user);
        SetTextMacro(entry->TransKey);
        SetTickAlign(entry->TxAlign);
        return;
    }
}

// The filter text is handled by the default branch, so any ident other than the four listed gets
// its name too. TabType, in contrast, returns 0 for such idents.
QString TKClass_WellTableText::UserClassName() const
{
    switch (Ident) {
    case TKClass_WellText::ObjTextBorehole: return MessageText(1132);
    case TKClass_WellText::ObjTextBackfill: return MessageText(1133);
    case TKClass_WellText::ObjTextWellDesign: return MessageText(1134);
    case TKClass_WellText::ObjTextSpecial: return MessageText(1135);
    default: return MessageText(1136);
    }
}

TK_Kolvex* TKClass_WellTableText::GetFrameInfoHandler() { return GetParentGraphicElementar(); }

// ---------------------------------------------------------------------------------------------
// TKClass_WellText

void TKClass_WellText::InitProperties()
{
    // The text nodes take idents 3 to 7, directly after the options and the font. TabType,
    // UserClassName and TableTexts all rely on these idents, so a new table text has to be added
    // in each of them.
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_WellTextOptions>(), ObjWellTextOptions);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjSchriftart);
    InitKolvexClass(ClassOf<TKClass_WellTableText>(), ObjTextBorehole, 1);
    InitKolvexClass(ClassOf<TKClass_WellTableText>(), ObjTextBackfill, 2);
    InitKolvexClass(ClassOf<TKClass_WellTableText>(), ObjTextWellDesign, 3);
    InitKolvexClass(ClassOf<TKClass_WellTableText>(), ObjTextSpecial, 4);
    InitKolvexClass(ClassOf<TKClass_WellTableText>(), ObjTextFilter, 5);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjTextTicks, 6);
}

// Runs the font's Cyrillic check on the macro of each of the five table texts. It needs both the
// font and the texts, hence its place after InitProperties; without a font there is nothing to
// decide by and the macros stay as read.
void TKClass_WellText::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    if (!Schriftart())
        return;
    for (TKClass_WellTableText* text : TableTexts())
        if (text)
            Schriftart()->CheckCyrillicProperty(text, TKClass_WellTableText::PropTextMacro);
}

TKClass_WellTextOptions* TKClass_WellText::WellTextOptions() const
{
    return GetObjectAs<TKClass_WellTextOptions>(ObjWellTextOptions);
}

TKClass_Font* TKClass_WellText::Schriftart() const { return GetObjectAs<TKClass_Font>(ObjSchriftart); }
TKClass_WellTableText* TKClass_WellText::TextBorehole() const
{
    return GetObjectAs<TKClass_WellTableText>(ObjTextBorehole);
}
TKClass_WellTableText* TKClass_WellText::TextBackfill() const
{
    return GetObjectAs<TKClass_WellTableText>(ObjTextBackfill);
}
TKClass_WellTableText* TKClass_WellText::TextWellDesign() const
{
    return GetObjectAs<TKClass_WellTableText>(ObjTextWellDesign);
}
TKClass_WellTableText* TKClass_WellText::TextSpecial() const
{
    return GetObjectAs<TKClass_WellTableText>(ObjTextSpecial);
}
TKClass_WellTableText* TKClass_WellText::TextFilter() const
{
    return GetObjectAs<TKClass_WellTableText>(ObjTextFilter);
}

// Entry i belongs to ident i + 3, so entry 0 is the borehole text and entry 4 the filter text. The
// array holds plain pointers to the tree's nodes, not copies, so changes made through it go into
// the tree.
std::array<TKClass_WellTableText*, 5> TKClass_WellText::TableTexts() const
{
    return {TextBorehole(), TextBackfill(), TextWellDesign(), TextSpecial(), TextFilter()};
}

TKClass_Line* TKClass_WellText::TextTicks() const { return GetObjectAs<TKClass_Line>(ObjTextTicks); }

// Tests DrawText and not UseText, so a table that is switched on counts even while its macro is
// still empty.
bool TKClass_WellText::DataTextOn() const
{
    if (!WellTextOptions() || !WellTextOptions()->DrawData())
        return false;
    for (const TKClass_WellTableText* text : TableTexts())
        if (text && text->DrawText())
            return true;
    return false;
}

QString TKClass_WellText::UserClassName() const { return MessageText(1118); }

// ---------------------------------------------------------------------------------------------
// TKClass_Piezometer

void TKClass_Piezometer::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawPiezometer))
        SetDrawPiezometer(true);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropPiezometerOffset);
}

// Idents start at 2 for the first piezometer, so ident 2 is shown as number 1 and ident 10 as
// number 9. The cast makes the subtraction signed.
QString TKClass_Piezometer::UserClassName() const
{
    return MessageText(3248) + u' ' + QString::number(qint32(Ident) - 1);
}

// ---------------------------------------------------------------------------------------------
// TKClass_Piezometers

void TKClass_Piezometers::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAutoOffsets))
        SetAutoOffsets(true);
    // Creates nine nodes under idents 2 to 10, with the numbers 1 to 9 as the last argument. The
    // loop count, the HideRT array size and the limits in Piezometer() must agree.
    for (quint8 i = 0; i < 9; ++i)
        InitKolvexClass(ClassOf<TKClass_Piezometer>(), quint8(ObjPiezometer1 + i), i + 1);
}

// The index counts from 1 and is turned into an ident: 3 gives 2 + 3 - 1 = 4. An index out of
// range, such as 0 or 12, is not rejected but gives piezometer 9, so the ident computed stays
// between 2 and 10.
TKClass_Piezometer* TKClass_Piezometers::Piezometer(qint32 Index) const
{
    const qint32 number = Index >= 1 && Index <= 8 ? Index : 9;
    return GetObjectAs<TKClass_Piezometer>(quint8(ObjPiezometer1 + number - 1));
}

// Writes all nine entries, so the caller need not clear the array first. A piezometer node that is
// absent gives false, that is, not hidden.
void TKClass_Piezometers::InitHideRT(TSV_ASBHideRT& HideRT) const
{
    for (qint32 i = 1; i <= 9; ++i) {
        const TKClass_Piezometer* piezometer = Piezometer(i);
        HideRT[size_t(i - 1)] = piezometer && !piezometer->DrawPiezometer();
    }
}

QString TKClass_Piezometers::UserClassName() const { return MessageText(1569); }

// ---------------------------------------------------------------------------------------------
// TKClass_Well

void TKClass_Well::InitProperties()
{
    // This node creates no properties of its own; every setting sits in one of the five children.
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_WellHorScale>(), ObjWellHorScale);
    InitKolvexClass(ClassOf<TKClass_WellSourceOptions>(), ObjWellSourceOptions);
    InitKolvexClass(ClassOf<TKClass_WellGraphicOptions>(), ObjWellGraphicOptions);
    InitKolvexClass(ClassOf<TKClass_WellText>(), ObjWellText);
    InitKolvexClass(ClassOf<TKClass_Piezometers>(), ObjPiezometers);
}

// Gives each node its help page. The graphic options, the text and the piezometers are tested for
// null because their own children are reached through them. The font shares the page of the text
// node, and the nine piezometers share one page. The text options node gets no id here.
void TKClass_Well::InitHelpClassID()
{
    FHelpClassID = kWellHelpRoot;
    SetLogHelpClassID(WellHorScale(), kWellHelpHorScale);
    SetLogHelpClassID(WellSourceOptions(), kWellHelpSourceOptions);
    if (TKClass_WellGraphicOptions* graphic = WellGraphicOptions()) {
        SetLogHelpClassID(graphic, kWellHelpGraphicOptions);
        SetLogHelpClassID(graphic->Lines(), kWellHelpGraphicLines);
    }
    if (TKClass_WellText* text = WellText()) {
        SetLogHelpClassID(text, kWellHelpText);
        SetLogHelpClassID(text->Schriftart(), kWellHelpText);
        SetLogHelpClassID(text->TextBorehole(), kWellHelpTextBorehole);
        SetLogHelpClassID(text->TextBackfill(), kWellHelpTextBackfill);
        SetLogHelpClassID(text->TextWellDesign(), kWellHelpTextWellDesign);
        SetLogHelpClassID(text->TextSpecial(), kWellHelpTextSpecial);
        SetLogHelpClassID(text->TextFilter(), kWellHelpTextFilter);
        SetLogHelpClassID(text->TextTicks(), kWellHelpTextTicks);
    }
    if (TKClass_Piezometers* piezometers = Piezometers()) {
        SetLogHelpClassID(piezometers, kWellHelpPiezometers);
        for (qint32 i = 1; i <= 9; ++i)
            SetLogHelpClassID(piezometers->Piezometer(i), kWellHelpPiezometer);
    }
}

TKClass_WellHorScale* TKClass_Well::WellHorScale() const { return GetObjectAs<TKClass_WellHorScale>(ObjWellHorScale); }
TKClass_WellSourceOptions* TKClass_Well::WellSourceOptions() const
{
    return GetObjectAs<TKClass_WellSourceOptions>(ObjWellSourceOptions);
}
TKClass_WellGraphicOptions* TKClass_Well::WellGraphicOptions() const
{
    return GetObjectAs<TKClass_WellGraphicOptions>(ObjWellGraphicOptions);
}
TKClass_WellText* TKClass_Well::WellText() const { return GetObjectAs<TKClass_WellText>(ObjWellText); }
TKClass_Piezometers* TKClass_Well::Piezometers() const { return GetObjectAs<TKClass_Piezometers>(ObjPiezometers); }

QString TKClass_Well::UserClassName() const { return MessageText(2494); }

// Only the translation type is needed, so this does nothing when the graphic options are absent.
void TKClass_Well::LoadSgnSymTabs()
{
    if (const TKClass_WellGraphicOptions* graphic = WellGraphicOptions())
        LoadLogSignSymbTables(graphic->WellTRC());
}

void TKClass_Well::TreeViewUI_CreateChildNodes()
{
    // The scale parameters belong to a parent and not to this tree, so InitHelpClassID does not
    // reach them; their help id is set here, just before they are shown. Outside a graphic
    // document, or when none are found, the list starts with the well's own children.
    if (HasAsParent(GraphicDocumentClassID)) {
        if (TK_Kolvex* scale = FindParentClassChild(ClassOf<TKClass_ScaleParams>())) {
            SetLogHelpClassID(scale, kWellHelpScaleParams);
            TreeViewUI_AddChildClass(scale);
        }
    }
    // The casts give all list elements the one type that a braced list in a range-for needs. The
    // order of the list is the order in which the nodes are added to the view.
    for (TK_Kolvex* child : {static_cast<TK_Kolvex*>(WellHorScale()), static_cast<TK_Kolvex*>(WellSourceOptions()),
                             static_cast<TK_Kolvex*>(WellGraphicOptions()), static_cast<TK_Kolvex*>(WellText()),
                             static_cast<TK_Kolvex*>(Piezometers())})
        if (child)
            TreeViewUI_AddChildClass(child);
}

// Children are used without a null test, so the tree must be complete. Settings that the old
// record does not supply here keep their values: the frame object index, the borehole line, the
// inclination switch for depth texts and the tick line.
void TKClass_Well::CONV3TO5(const TKLPG_EAusbauDP& V3Params)
{
    const TKLPG_EAusbauDP& old = V3Params;

    // 1. Horizontal scale.
    TKClass_WellHorScale* scale = WellHorScale();
    scale->SetScale(old.ASBHorScale);
    scale->SetBoreHolePercent(qint16(old.ASBHorScaleKorr));
    // An old constant width of 0 means that none was used, and then both properties keep their
    // values. Otherwise the width is turned into tenths of a millimetre: 25 becomes 250, which is
    // 25 mm.
    if (old.ASBHorConst != 0) {
        scale->SetUseConstantWide(true);
        scale->SetConstantWide(quint16(old.ASBHorConst * 10));
    }

    // 2. Version.
    WellSourceOptions()->SetVersion(old.DrawVersion);

    // 3. Graphic options.
    TKClass_WellGraphicOptions* graphic = WellGraphicOptions();
    graphic->SetWellTRC(old.TrcDrvASB);
    graphic->SetDrawColors(old.ASBColDraw);
    graphic->SetSignPenWidth(old.SignLineWide);
    graphic->SetDrawCasingWall(old.ASBDrawWand);
    // The old record says what to hide and the new properties say what to draw, so both flags are
    // inverted.
    graphic->SetDrawBorehole(!old.HideBohrl);
    graphic->SetDrawSpecialCasing(!old.HideSEinb);
    graphic->SetWallColor(qint32(old.ASBWandColor));
    TKClass_Line* casing = graphic->Lines()->CasingLineOptions();
    // Only the casing line is taken from the old record, with its width.
    casing->SetExtendedPen(false);
    casing->SetWidth(quint8(old.ASBLineWide));

    // 4. Text options and font.
    TKClass_WellText* text = WellText();
    TKClass_WellTextOptions* options = text->WellTextOptions();
    options->SetTextTRC(old.TrcDrvTxArt);
    options->SetDrawDepth(old.TXTeufe);
    options->SetAbsoluteDepth(old.TXTeufeNN);
    // DrawData is switched on regardless of the old record, because the choice is made per table
    // from the entries read in step 5. If it were off, DataTextOn() would report no data text even
    // for tables that are switched on.
    options->SetDrawData(true);
    text->Schriftart()->CONV3TO5(old.TXFont, old.TXFontC);

    // 5. Table texts.
    for (TKClass_WellTableText* table : text->TableTexts())
        table->CONV3TO5(old.TXTransOpt.get());

    // 6. Piezometers.
    TKClass_Piezometers* piezometers = Piezometers();
    // The offsets below are copied even when automatic placing is on, so they are in place if it
    // is switched off later.
    piezometers->SetAutoOffsets(old.ASBAutoDist);
    for (qint32 i = 1; i <= 9; ++i) {
        TKClass_Piezometer* piezometer = piezometers->Piezometer(i);
        // Piezometers count from 1 and the old arrays from 0, so piezometer 1 reads entry 0.
        // HideRT is inverted, the reverse of what InitHideRT does.
        piezometer->SetDrawPiezometer(!old.HideRT[i - 1]);
        piezometer->SetPiezometerOffset(old.ASBDistanzen[i - 1]);
    }
}

// ---------------------------------------------------------------------------------------------
// TKClass_QVC_ScaleParamsHorScale

void TKClass_QVC_ScaleParamsHorScale::InitProperties()
{
    TKClass_QVC_Elementar::InitProperties();
    // This Scale is a 32-bit property, while the one in TKClass_WellHorScale has 16 bits, so a
    // value above 65535 fits here but not there.
    if (InitProperty(ClassOf<TK_PropertyWord32>(), PropScale))
        SetScale(100);
}

// StateIndex is set after the base call, so the 0 holds whatever the base class may have put
// there.
void TKClass_QVC_ScaleParamsHorScale::InitRuntimeFields()
{
    TKClass_QVC_Elementar::InitRuntimeFields();
    StateIndex = 0;
}

void TKClass_QVC_ScaleParamsHorScale::InitHelpClassID() { FHelpClassID = kWellHelpQVHorScale; }

QString TKClass_QVC_ScaleParamsHorScale::UserClassName() const { return MessageText(3239); }
