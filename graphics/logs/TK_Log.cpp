// STORED FORMAT: the log parameter tree. A change needs a round-trip test.
#include "graphics/logs/TK_Log.h"

#include "config/KolvexPendraActions.h"
#include "core/legacy/KL3_ColumnElements.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_TranslationTypes.h"

namespace TK_Log_impl {
namespace {

// Builds the parameter tree of a log, gives its nodes help numbers and display names, and converts
// an older parameter record into it. Each InitProperties registers stored values or child objects
// under property ids, and the accessors fetch the children by the same ids. Some getters replace
// out-of-range bytes with a default. InitRuntimeFields and AssignRuntime handle working values
// kept outside those properties. TreeViewUI_CreateChildNodes picks the children that fit the
// current settings. CONV3TO5 on the root walks down the built tree, so initialisation has to come
// first.
constexpr qint32 kHelpLog = 2468;
constexpr qint32 kHelpLogGraphic = 3039;
constexpr qint32 kHelpLogLayers = 3043;
constexpr qint32 kHelpSpecialElements = 3047;
constexpr qint32 kHelpPlasticity = 3172;
constexpr qint32 kHelpLines = 3275;
constexpr qint32 kHelpFilters = 3277;
constexpr qint32 kHelpTable = 3045;
constexpr qint32 kHelpTableBoundaries = 3264;
constexpr qint32 kHelpTableSides = 3266;
constexpr qint32 kHelpTableTicks = 3270;
constexpr qint32 kHelpTableSignOutLine = 3273;
constexpr qint32 kHelpText = 3041;
constexpr qint32 kHelpTextFont = 3288;
constexpr qint32 kHelpTextMacro = 3286;
constexpr qint32 kHelpDocuments = 6816;
constexpr qint32 kHelpDocumentsOutLine = 7078;
constexpr qint32 kHelpDocumentsHeader = 6826;
constexpr qint32 kHelpDataSource = 3036;

// The alignment word of a centred text.
constexpr quint16 kTextAlignCentred = 6;

// A null child adds no node, so the tree methods can pass an accessor's result straight in and
// need their own check only where they reach one level deeper.
void AddLogNode(TK_Kolvex& owner, TK_Kolvex* child)
{
    if (child)
        owner.TreeViewUI_AddChildClass(child);
}

// The switch keeps the old numbers independent of the enum's own values. 1 to 5 have a
// counterpart, while 0 and everything from 6 up become dlogst_auto: 3 gives dlogst_maincols, 9
// gives dlogst_auto.
TLayerSignType SignTypeOfOld(quint8 TrcDrvBSArt)
{
    switch (TrcDrvBSArt) {
    case 1: return dlogst_merge;
    case 2: return dlogst_nen;
    case 3: return dlogst_maincols;
    case 4: return dlogst_firstmainprozent;
    case 5: return dlogst_mainprozent;
    default: return dlogst_auto;
    }
}

// Only 1 to 3 name an outline shape. 0 and unknown numbers fall back to dlogtt_table, the same
// value that TableType() uses as its fallback.
TLogTableType TableTypeOfOld(quint8 TabUmrType)
{
    switch (TabUmrType) {
    case 1: return dlogtt_rectangle;
    case 2: return dlogtt_roundrectangle;
    case 3: return dlogtt_circle;
    default: return dlogtt_table;
    }
}

} // namespace
} // namespace TK_Log_impl

using namespace TK_Log_impl;

// ---------------------------------------------------------------------------------------------
// TKClass_LogBoreholeDocumentsHeader

void TKClass_LogBoreholeDocumentsHeader::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawHeader);
    // The pattern for defaults in all these classes: the value is written only when InitProperty
    // returns true. Calling the setter unconditionally would overwrite the property on every pass,
    // whatever it held.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropRepeatHeader))
        SetRepeatHeader(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUserSelection);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropPosTop);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropPosBottom);
}

// Pixel is a plain member and not a registered property, so it needs its own reset here and its
// own copy in AssignRuntime.
void TKClass_LogBoreholeDocumentsHeader::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    Pixel = 0;
}

void TKClass_LogBoreholeDocumentsHeader::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // ObjectAs takes a non-const pointer, hence the const_cast; the result is const again, so the
    // source is only read. When the cast yields null, Pixel keeps its present value.
    if (const auto* other = ObjectAs<const TKClass_LogBoreholeDocumentsHeader>(const_cast<TK_Kolvex*>(source)))
        Pixel = other->Pixel;
}

void TKClass_LogBoreholeDocumentsHeader::InitHelpClassID() { FHelpClassID = kHelpDocumentsHeader; }
QString TKClass_LogBoreholeDocumentsHeader::UserClassName() const { return MessageText(5355); }

// ---------------------------------------------------------------------------------------------
// TKClass_LogBoreholeDocuments

void TKClass_LogBoreholeDocuments::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropMaxWidthScale);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDisplayStatic);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropPosLeft);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropPosRight);
    InitKolvexClass(ClassOf<TKClass_LogBoreholeDocumentsHeader>(), ObjLogBoreholeDocumentsHeader, 1);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropCutLeft);
    // LeftLower is also what Align() returns for an invalid byte, so the initial value and the
    // fallback have to be changed together.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAlign))
        SetAlign(FitType::LeftLower);
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSignOutLine, 2);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAlignFull);
}

// These are working values of the display. They start out empty or zero and are not registered in
// InitProperties.
void TKClass_LogBoreholeDocuments::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    PageRect = QRect();
    FrameRect = QRect();
    DisplayWidth = 0;
    NewLeft = 0;
    MaxCutLeft = 0;
}

void TKClass_LogBoreholeDocuments::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // Of the five working values only MaxCutLeft is taken over here. The rectangles, DisplayWidth
    // and NewLeft are left alone, so they must be worked out anew for this object.
    if (const auto* other = ObjectAs<const TKClass_LogBoreholeDocuments>(const_cast<TK_Kolvex*>(source)))
        MaxCutLeft = other->MaxCutLeft;
}

void TKClass_LogBoreholeDocuments::InitHelpClassID()
{
    FHelpClassID = kHelpDocuments;
    // The help number goes to the line inside the sign outline and not to the outline object,
    // because that line is what the tree shows as a node. The check is needed since the line is
    // reached through the outline.
    if (SignOutLine())
        SetLogHelpClassID(SignOutLine()->OutLine(), kHelpDocumentsOutLine);
}

TKClass_LogBoreholeDocumentsHeader* TKClass_LogBoreholeDocuments::LogBoreholeDocumentsHeader() const
{
    return GetObjectAs<TKClass_LogBoreholeDocumentsHeader>(ObjLogBoreholeDocumentsHeader);
}

// Guards against a stored byte beyond the last enumerator: values up to UnFit are cast, larger
// ones read as LeftLower. The stored byte itself stays unchanged. The test relies on UnFit being
// the highest value of FitType.
FitType TKClass_LogBoreholeDocuments::Align() const
{
    const quint8 value = GetPVByte(PropAlign);
    return value <= quint8(FitType::UnFit) ? FitType(value) : FitType::LeftLower;
}

TKClass_SignOutLine* TKClass_LogBoreholeDocuments::SignOutLine() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjSignOutLine);
}

QString TKClass_LogBoreholeDocuments::UserClassName() const { return MessageText(5309); }

// The sign outline gets no node of its own; its line is attached directly below the documents
// node, which saves the user one level.
void TKClass_LogBoreholeDocuments::TreeViewUI_CreateChildNodes()
{
    AddLogNode(*this, LogBoreholeDocumentsHeader());
    if (SignOutLine())
        AddLogNode(*this, SignOutLine()->OutLine());
}

// ---------------------------------------------------------------------------------------------
// TKClass_LogTextMacro

void TKClass_LogTextMacro::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTextType))
        SetTextType(TWB_WhatText::Klartext);
    InitProperty(ClassOf<TK_PropertyString>(), PropTextMacro);
    InitProperty(ClassOf<TK_PropertyByte>(), PropIgnoreBackSlashInDBFields);
    InitProperty(ClassOf<TK_PropertyByte>(), PropReduce);
    InitProperty(ClassOf<TK_PropertyByte>(), PropIgnoreUnknownFields);
}

void TKClass_LogTextMacro::InitHelpClassID() { FHelpClassID = kHelpTextMacro; }

// Bytes above UserDef read as Klartext, matching the default in InitProperties. An enumerator
// added after UserDef would be read as Klartext until this limit is moved.
TWB_WhatText TKClass_LogTextMacro::TextType() const
{
    const quint8 value = GetPVByte(PropTextType);
    return value <= quint8(TWB_WhatText::UserDef) ? TWB_WhatText(value) : TWB_WhatText::Klartext;
}

QString TKClass_LogTextMacro::UserClassName() const { return MessageText(1142); }

// Requests for frame information are passed to the enclosing graphic element, as the macro is only
// a parameter node within it.
TK_Kolvex* TKClass_LogTextMacro::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

// ---------------------------------------------------------------------------------------------
// TKClass_LogTextOptions

void TKClass_LogTextOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropTextTRC);
    // Depth and data are both switched on by default, whereas the other flags here get no explicit
    // default.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawDepth))
        SetDrawDepth(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAbsoluteDepth);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawData))
        SetDrawData(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDepthRelatedComponents);
    InitProperty(ClassOf<TK_PropertyByte>(), PropTextAlignTRC);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjTextTicks);
    InitProperty(ClassOf<TK_PropertyByte>(), PropTextOnLayerBottomOnly);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseObjectAngle);
}

TKClass_Line* TKClass_LogTextOptions::TextTicks() const { return GetObjectAs<TKClass_Line>(ObjTextTicks); }

// ---------------------------------------------------------------------------------------------
// TKClass_LogText

void TKClass_LogText::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_LogTextOptions>(), ObjLogTextOptions);
    InitKolvexClass(ClassOf<TKClass_LogTextMacro>(), ObjLogTextMacro, 1);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjSchriftart, 2);
}

// Runs after InitProperties because it needs two finished children: the font is handed the macro
// object and the id of its text property. If either child is absent the check is skipped.
void TKClass_LogText::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    if (Schriftart() && LogTextMacro())
        Schriftart()->CheckCyrillicProperty(LogTextMacro(), TKClass_LogTextMacro::PropTextMacro);
}

// The font class is shared by other parts of the program, so its help number is set from here, for
// its role as the font of the log text.
void TKClass_LogText::InitHelpClassID()
{
    FHelpClassID = kHelpText;
    SetLogHelpClassID(Schriftart(), kHelpTextFont);
}

TKClass_LogTextOptions* TKClass_LogText::LogTextOptions() const
{
    return GetObjectAs<TKClass_LogTextOptions>(ObjLogTextOptions);
}

TKClass_LogTextMacro* TKClass_LogText::LogTextMacro() const { return GetObjectAs<TKClass_LogTextMacro>(ObjLogTextMacro); }
TKClass_Font* TKClass_LogText::Schriftart() const { return GetObjectAs<TKClass_Font>(ObjSchriftart); }
QString TKClass_LogText::UserClassName() const { return MessageText(1118); }

// ---------------------------------------------------------------------------------------------
// TKClass_LogTable

void TKClass_LogTable::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTableType))
        SetTableType(dlogtt_table);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjBoundaries);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjSides);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjTicks);
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSignOutLine);
}

// Three children have the same class, TKClass_Line, and could not tell their roles apart; the
// parent therefore assigns each its own help number.
void TKClass_LogTable::InitHelpClassID()
{
    FHelpClassID = kHelpTable;
    SetLogHelpClassID(Boundaries(), kHelpTableBoundaries);
    SetLogHelpClassID(Sides(), kHelpTableSides);
    SetLogHelpClassID(Ticks(), kHelpTableTicks);
    SetLogHelpClassID(SignOutLine(), kHelpTableSignOutLine);
}

// Bytes above dlogtt_circle read as dlogtt_table. This needs dlogtt_circle to stay the highest
// value of the enum.
TLogTableType TKClass_LogTable::TableType() const
{
    const quint8 value = GetPVByte(PropTableType);
    return value <= dlogtt_circle ? TLogTableType(value) : dlogtt_table;
}

TKClass_Line* TKClass_LogTable::Boundaries() const { return GetObjectAs<TKClass_Line>(ObjBoundaries); }
TKClass_Line* TKClass_LogTable::Sides() const { return GetObjectAs<TKClass_Line>(ObjSides); }
TKClass_Line* TKClass_LogTable::Ticks() const { return GetObjectAs<TKClass_Line>(ObjTicks); }
TKClass_SignOutLine* TKClass_LogTable::SignOutLine() const { return GetObjectAs<TKClass_SignOutLine>(ObjSignOutLine); }
QString TKClass_LogTable::UserClassName() const { return MessageText(3129); }

// The table type decides which children count. Rectangle, round rectangle and circle show just the
// sign outline; the plain table shows its three lines. Hidden children still exist and keep their
// values.
void TKClass_LogTable::TreeViewUI_CreateChildNodes()
{
    if (TableType() != dlogtt_table) {
        AddLogNode(*this, SignOutLine());
        return;
    }
    AddLogNode(*this, Boundaries());
    AddLogNode(*this, Sides());
    AddLogNode(*this, Ticks());
}

// ---------------------------------------------------------------------------------------------
// Special elements

void TKClass_LogFilters::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawFilters);
}

void TKClass_LogFilters::InitHelpClassID() { FHelpClassID = kHelpFilters; }
QString TKClass_LogFilters::UserClassName() const { return MessageText(1288); }

void TKClass_LogLines::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawLines);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjCenterLine);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjBottomLine);
}

void TKClass_LogLines::InitHelpClassID() { FHelpClassID = kHelpLines; }
TKClass_Line* TKClass_LogLines::CenterLine() const { return GetObjectAs<TKClass_Line>(ObjCenterLine); }
TKClass_Line* TKClass_LogLines::BottomLine() const { return GetObjectAs<TKClass_Line>(ObjBottomLine); }
QString TKClass_LogLines::UserClassName() const { return MessageText(3153); }

void TKClass_LogPlasticity::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Plasticity is drawn by default, unlike the lines and filters, whose flags get no explicit
    // default.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawPlasticity))
        SetDrawPlasticity(true);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjLineType);
}

void TKClass_LogPlasticity::InitHelpClassID() { FHelpClassID = kHelpPlasticity; }
TKClass_Line* TKClass_LogPlasticity::LineType() const { return GetObjectAs<TKClass_Line>(ObjLineType); }
QString TKClass_LogPlasticity::UserClassName() const { return MessageText(3155); }

void TKClass_LogSpecialElements::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_LogPlasticity>(), ObjLogPlasticity, 1);
    InitKolvexClass(ClassOf<TKClass_LogLines>(), ObjLogLines, 2);
    InitKolvexClass(ClassOf<TKClass_LogFilters>(), ObjLogFilters, 3);
}

void TKClass_LogSpecialElements::InitHelpClassID() { FHelpClassID = kHelpSpecialElements; }

TKClass_LogPlasticity* TKClass_LogSpecialElements::LogPlasticity() const
{
    return GetObjectAs<TKClass_LogPlasticity>(ObjLogPlasticity);
}

TKClass_LogLines* TKClass_LogSpecialElements::LogLines() const { return GetObjectAs<TKClass_LogLines>(ObjLogLines); }
TKClass_LogFilters* TKClass_LogSpecialElements::LogFilters() const { return GetObjectAs<TKClass_LogFilters>(ObjLogFilters); }
QString TKClass_LogSpecialElements::UserClassName() const { return MessageText(3156); }

// ---------------------------------------------------------------------------------------------
// TKClass_LogLayers, TKClass_LogBorhole, TKClass_LogGraphic

void TKClass_LogLayers::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawLayers))
        SetDrawLayers(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropLogTRC);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLogWidthAuto))
        SetLogWidthAuto(true);
    // The width of 100 has no effect on the automatic mode set above; it is the value found once
    // LogWidthAuto is switched off without a new width.
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropLogWidth))
        SetLogWidth(100);
    InitKolvexClass(ClassOf<TKClass_MainLayers>(), ObjMainLayers);
    InitKolvexClass(ClassOf<TKClass_SubLayers>(), ObjSubLayers);
}

void TKClass_LogLayers::InitHelpClassID() { FHelpClassID = kHelpLogLayers; }
TKClass_MainLayers* TKClass_LogLayers::MainLayers() const { return GetObjectAs<TKClass_MainLayers>(ObjMainLayers); }
TKClass_SubLayers* TKClass_LogLayers::SubLayers() const { return GetObjectAs<TKClass_SubLayers>(ObjSubLayers); }
QString TKClass_LogLayers::UserClassName() const { return MessageText(3130); }

// With the layers switched off the node has no children, since their settings would not show in
// the drawing. The objects remain and reappear when DrawLayers is set again.
void TKClass_LogLayers::TreeViewUI_CreateChildNodes()
{
    if (!DrawLayers())
        return;
    AddLogNode(*this, MainLayers());
    AddLogNode(*this, SubLayers());
}

void TKClass_LogBorhole::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_LogLayers>(), ObjLogLayers, 1);
}

TKClass_LogLayers* TKClass_LogBorhole::LogLayers() const { return GetObjectAs<TKClass_LogLayers>(ObjLogLayers); }
QString TKClass_LogBorhole::UserClassName() const { return MessageText(3128); }

void TKClass_LogGraphic::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawType))
        SetDrawType(dlogdt_Borhole);
    InitKolvexClass(ClassOf<TKClass_LogBorhole>(), ObjLogBorhole);
    InitKolvexClass(ClassOf<TKClass_LogSpecialElements>(), ObjLogSpecialElements);
    InitKolvexClass(ClassOf<TKClass_LogTable>(), ObjLogTable);
}

void TKClass_LogGraphic::InitHelpClassID() { FHelpClassID = kHelpLogGraphic; }

// Only the exact table value selects the table; any other byte, valid or not, reads as
// dlogdt_Borhole. No range check is needed for that reason.
TLogDrawType TKClass_LogGraphic::DrawType() const
{
    return GetPVByte(PropDrawType) == dlogdt_table ? dlogdt_table : dlogdt_Borhole;
}

TKClass_LogBorhole* TKClass_LogGraphic::LogBorhole() const { return GetObjectAs<TKClass_LogBorhole>(ObjLogBorhole); }
TKClass_LogSpecialElements* TKClass_LogGraphic::LogSpecialElements() const
{
    return GetObjectAs<TKClass_LogSpecialElements>(ObjLogSpecialElements);
}
TKClass_LogTable* TKClass_LogGraphic::LogTable() const { return GetObjectAs<TKClass_LogTable>(ObjLogTable); }
QString TKClass_LogGraphic::UserClassName() const { return MessageText(1152); }

// Offers the children of the active draw type only: the table, or the layers and special elements
// of the borehole column.
void TKClass_LogGraphic::TreeViewUI_CreateChildNodes()
{
    if (DrawType() == dlogdt_table) {
        AddLogNode(*this, LogTable());
        return;
    }
    // The borehole object is skipped as a level, and its layers hang directly below the graphic
    // node. It must be checked here because the layers are reached through it.
    if (LogBorhole())
        AddLogNode(*this, LogBorhole()->LogLayers());
    AddLogNode(*this, LogSpecialElements());
}

// ---------------------------------------------------------------------------------------------
// TKClass_Log

void TKClass_Log::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_LogDataSource>(), ObjLogDataSource);
    InitKolvexClass(ClassOf<TKClass_LogGraphic>(), ObjLogGraphic);
    InitKolvexClass(ClassOf<TKClass_LogText>(), ObjLogText);
    InitKolvexClass(ClassOf<TKClass_LogBoreholeDocuments>(), ObjLogBoreholeDocuments);
}

void TKClass_Log::InitHelpClassID()
{
    FHelpClassID = kHelpLog;
    SetLogHelpClassID(LogDataSource(), kHelpDataSource);
}

TKClass_LogDataSource* TKClass_Log::LogDataSource() const { return GetObjectAs<TKClass_LogDataSource>(ObjLogDataSource); }
TKClass_LogGraphic* TKClass_Log::LogGraphic() const { return GetObjectAs<TKClass_LogGraphic>(ObjLogGraphic); }
TKClass_LogText* TKClass_Log::LogText() const { return GetObjectAs<TKClass_LogText>(ObjLogText); }
TKClass_LogBoreholeDocuments* TKClass_Log::LogBoreholeDocuments() const
{
    return GetObjectAs<TKClass_LogBoreholeDocuments>(ObjLogBoreholeDocuments);
}

// Walks graphic, borehole, layers and gives null as soon as one link is absent. Callers get the
// layers without knowing the levels between.
TKClass_LogLayers* TKClass_Log::LogLayers() const
{
    return LogGraphic() && LogGraphic()->LogBorhole() ? LogGraphic()->LogBorhole()->LogLayers() : nullptr;
}

QString TKClass_Log::UserClassName() const { return MessageText(2494); }

// The tables depend on the LogTRC setting of the layers, so a changed LogTRC takes effect here
// only with another call. Without layers nothing is loaded.
void TKClass_Log::LoadSgnSymTabs()
{
    if (const TKClass_LogLayers* layers = LogLayers())
        LoadLogSignSymbTables(layers->LogTRC());
}

void TKClass_Log::TreeViewUI_CreateChildNodes()
{
    // The scale parameters belong to the surrounding document and not to the log. They are looked
    // up among the parents and offered here only if the log lies within a graphic document.
    if (HasAsParent(GraphicDocumentClassID))
        AddLogNode(*this, FindParentClassChild(ClassOf<TKClass_ScaleParams>()));
    AddLogNode(*this, LogDataSource());
    // A log built from documents uses neither the graphic nor the text settings, so the tree stops
    // after the documents node.
    if (LogDataSource() && LogDataSource()->BuildFromDocuments()) {
        AddLogNode(*this, LogBoreholeDocuments());
        return;
    }
    AddLogNode(*this, LogGraphic());
    AddLogNode(*this, LogText());
}

// Fills an already initialised log from the old record. The children are used without null checks,
// so InitProperties must have built the whole subtree before. The documents branch is not touched
// and keeps its values.
void TKClass_Log::CONV3TO5(const TKLPG_EDinColDP& V3Params)
{
    const TKLPG_EDinColDP old = V3Params;

    // 1. Data source.
    TKClass_LogDataSource* source = LogDataSource();
    // With ActTabAuto set, the old table name is dropped even if one is present, and an empty data
    // source is stored.
    source->SetDataSource(old.ActTabAuto ? QString() : old.ActTabDesc);
    source->SetSignSourceType(old.SignSVQuery ? dlogsst_query : dlogsst_data);

    // 2. Layer query.
    TKClass_LogLayerQuery* query = source->LayerQuery();
    TKClass_LogLayerQueryOperation* operation = query->LayerQueryOperation();
    // Old type 1 is the single query and leaves the operation type as it was. All others become
    // operations: 2 generalisation, 3 profile type, and the rest, 0 included, classification.
    if (old.SVQueryType == 1) {
        query->SetLayerQueryType(dloglqt_singlequery);
    } else {
        query->SetLayerQueryType(dloglqt_operation);
        operation->SetOperationType(old.SVQueryType == 2   ? dloglct_generalisation
                                    : old.SVQueryType == 3 ? dloglct_profiletype
                                                           : dloglct_classification);
    }

    // 3. Single query and its sign.
    TKClass_LogLayerSingleQuery* single = query->LayerSingleQuery();
    // Filled whatever the query type is, as are the operation's file and ID below. An old record
    // of type 2 thus keeps its single query for a later switch.
    single->SetQueryField(old.SVQueryField);
    single->SetQueryDefinition(old.SVQueryDef);
    // Mind the argument order: the second sign number comes last, after the two colours.
    single->QuerySign()->SetVectorSign(old.SVQuerySign.SignTab, old.SVQuerySign.SignNr1, qint32(old.SVQuerySign.SignC),
                                       qint32(old.SVQuerySign.BackC), old.SVQuerySign.SignNr2);

    // 4. Operation.
    operation->SetOperationFile(old.SVQueryFile);
    operation->SetOperationID(old.SVQueryID);

    // 5. Draw type.
    TKClass_LogGraphic* graphic = LogGraphic();
    // Everything but 1 becomes a table, 0 included. This is the reverse of DrawType(), where an
    // unknown stored byte reads as the borehole.
    graphic->SetDrawType(old.ColDrawType == 1 ? dlogdt_Borhole : dlogdt_table);

    // 6. Layer column.
    TKClass_LogLayers* layers = LogLayers();
    // The old flag has the opposite sense: NoDrawCol set means that the layers are not drawn.
    layers->SetDrawLayers(!old.NoDrawCol);
    layers->SetLogTRC(old.TrcDrvBS);
    // In the old record a width of 0 stands for automatic. For example, 250 turns the automatic
    // mode off and stores 250.
    if (old.TrcDrvBSWide != 0) {
        layers->SetLogWidthAuto(false);
        layers->SetLogWidth(old.TrcDrvBSWide);
    } else {
        // LogWidth is left as it was, so a fresh log keeps its default of 100 behind the automatic
        // mode.
        layers->SetLogWidthAuto(true);
    }

    // 7. Main layers.
    TKClass_MainLayers* main = layers->MainLayers();
    main->SetDrawColors(old.BSColDraw);
    main->SetTransparent(old.BSTransparent);
    main->SetSignPenWidth(old.SignLineWide);
    main->LayerSign()->SetSignType(SignTypeOfOld(old.TrcDrvBSArt));
    main->LayerSignLevel()->SetMergedLevel(old.WhatSignUse);
    // The old record has one boundary line and one side line for the whole log. Each is copied
    // here, into the special lines and into the table, after which the copies can be changed
    // separately.
    main->LayerBorders()->Boundaries()->CONV3TO5(old.LNGrenze);
    main->LayerBorders()->Sides()->CONV3TO5(old.LNRand);

    // 8. Special elements.
    TKClass_LogSpecialElements* special = graphic->LogSpecialElements();
    special->LogPlasticity()->SetDrawPlasticity(old.KSDraw);
    special->LogPlasticity()->LineType()->SetColor(qint32(old.KSColor));
    special->LogLines()->SetDrawLines(old.DrawVertLine);
    // The centre line takes the style of the side line and the bottom line that of the boundary,
    // as in the main layers.
    special->LogLines()->CenterLine()->CONV3TO5(old.LNRand);
    special->LogLines()->BottomLine()->CONV3TO5(old.LNGrenze);
    special->LogFilters()->SetDrawFilters(old.BSDrawFilter);

    // 9. Table.
    TKClass_LogTable* table = graphic->LogTable();
    // The table is converted even when the draw type is the borehole, so switching the type later
    // shows the old settings.
    table->SetTableType(TableTypeOfOld(old.TabUmrType));
    table->Boundaries()->CONV3TO5(old.LNGrenze);
    table->Sides()->CONV3TO5(old.LNRand);
    table->Ticks()->CONV3TO5(old.LNAnstrich);
    table->SignOutLine()->CONV3TO5Raster(old.TabUmrFill);

    // 10. Text options.
    TKClass_LogText* text = LogText();
    TKClass_LogTextOptions* options = text->LogTextOptions();
    options->SetTextTRC(old.TrcDrvTxArt);
    options->SetDrawDepth(old.TXTeufe);
    options->SetAbsoluteDepth(old.TXTeufeNN);
    options->SetDrawData(old.TXGeologie);
    options->SetDepthRelatedComponents(old.DepthRelSubs);
    options->SetTextAlignTRC(old.TrcDrvTxAlign);
    // The same old tick line also went into the table's ticks; from here on the two are
    // independent.
    options->TextTicks()->CONV3TO5(old.LNAnstrich);

    // 11. Text macro.
    TKClass_LogTextMacro* macro = text->LogTextMacro();
    // The value is stored without a range check; TextType() maps an out-of-range byte to Klartext
    // on reading.
    macro->SetTextType(old.TXWhat);
    macro->SetTextMacro(old.TXFormel);
    macro->SetIgnoreBackSlashInDBFields(old.IgnDBBS);
    // IgnoreUnknownFields is not set from the old record and keeps the value it had before the
    // conversion.
    macro->SetReduce(old.TXReducEqual);

    // 12. Font.
    TKClass_Font* font = text->Schriftart();
    font->CONV3TO5(old.TXFont, old.TXFontC);
    // The sense is inverted: the old record states opaque, the font stores transparent.
    font->SetTransparent(!old.TXFontOpaque);
    // Must follow the font's CONV3TO5, since the angle tested is the converted one. Any angle
    // other than 0 replaces the alignment with centred; at 0 the alignment stays as the conversion
    // left it.
    if (font->FontAngle() != 0)
        font->SetTextAlign(kTextAlignCentred);
}
