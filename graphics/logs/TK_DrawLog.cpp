// STORED FORMAT: the borehole log element. A change needs a round-trip test.
//
// Calculation: GetCalculateParams runs at the start of every picture and text build. It resets
// NullBased, TRCTNach (2) and TRCBSWide (100), then, when the object has the table and its
// structure, takes the sign translation type (LogTRC, else the table's), the sign mixing (the
// main layers' SignType, else the translation type's merge setting), the column width (the
// translation type's width with LogWidthAuto, else LogWidth), the text translation type and
// alignment, the default macro (unless the text type is user-defined), NullBased and the depth
// decimals.
#include "graphics/logs/TK_DrawLog.h"

#include "core/collections/KolvexConstants.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/NumberUtils.h"
#include "documents/TADCGraphicADCs.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "graphics/primitives/World.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/TK_LogLayerQueryGeothermic.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace TK_DrawLog_impl {
namespace {

// Numbers passed to GetResMessage: the first gives the fallback element name in UserClassName, the
// second the word between field and value in a single query clause.
constexpr quint16 kMsgBoreholeLog = 1064;
constexpr quint16 kMsgContains = 4433;
constexpr qint32 kHelpLogElement = 2454;
constexpr qint32 kHelpBasic = 2456;
// Stored in DINPics->BreakProz for table data only; the query branch of CreateDINPics leaves that
// field as TSVO_LayerPics sets it. ReduceEqual later hands the same field to SameDINSign.
constexpr qint32 kBreakProz = 60;
// The configurable layer description, made into a layer table for layer queries.
constexpr const char16_t* kGroundDescription = u"K1GROUND";

// The object types of both tables, in the order the column draws them.
struct TTypeRow {
    // Components selects the level options and whether COMPics is built at all. An empty Field
    // makes CreateDINPics call the K1 routine, and a filled one goes to the VOSK/Z1 routine as the
    // layer type field. Drawing serves only SubLayerDrawingFor.
    const char16_t* Type;
    TKClass_DrawLog::TSubLayerKind Components;
    const char16_t* Field;
    TKClass_DrawLog::TSubLayerKind Drawing;
};
// Both lookups share these rows, so a new object type needs one entry. The kinds may differ:
// BOBISWEN has slk_none for its components, so no COMPics are built, yet its drawing kind is
// slk_BISWEN.
constexpr TTypeRow kTypeRows[] = {
    {u"ABDBVOSK", TKClass_DrawLog::slk_VOSK, u"EGART", TKClass_DrawLog::slk_VOSK},
    {u"AWTHXVN", TKClass_DrawLog::slk_VOSK, u"EGART", TKClass_DrawLog::slk_VOSK},
    {u"Z1BORLOG", TKClass_DrawLog::slk_Z1, u"LAYERTYPE", TKClass_DrawLog::slk_Z1},
    {u"PMVNHA", TKClass_DrawLog::slk_Z1, u"SART", TKClass_DrawLog::slk_Z1},
    {u"ABDBSEP3", TKClass_DrawLog::slk_Z1, u"SART", TKClass_DrawLog::slk_Z1},
    {u"PELUROBJ", TKClass_DrawLog::slk_Z1, u"SUBLAYTP", TKClass_DrawLog::slk_Z1},
    {u"ENISOBOR", TKClass_DrawLog::slk_Z1, u"SUBLAYTP", TKClass_DrawLog::slk_Z1},
    {u"OENB4400", TKClass_DrawLog::slk_Z1, u"SUBLAYTP", TKClass_DrawLog::slk_Z1},
    {u"BOBISWEN", TKClass_DrawLog::slk_none, u"", TKClass_DrawLog::slk_BISWEN},
    {u"K1BORLOG", TKClass_DrawLog::slk_K1, u"", TKClass_DrawLog::slk_K1},
    {u"K3BORLOG", TKClass_DrawLog::slk_K3, u"", TKClass_DrawLog::slk_K3},
    {u"MEBORLOG", TKClass_DrawLog::slk_K3, u"", TKClass_DrawLog::slk_K3},
    {u"R1BORLOG", TKClass_DrawLog::slk_R1, u"", TKClass_DrawLog::slk_R1},
};

// The first match wins and case is ignored. A type without a row gives nullptr, which the two
// static lookups turn into "no components" and "no sublayer drawing".
const TTypeRow* FindTypeRow(const QString& type)
{
    for (const TTypeRow& row : kTypeRows) {
        if (type.compare(QString::fromUtf16(row.Type), Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

bool IsType(const QString& type, const char16_t* code)
{
    return type.compare(QString::fromUtf16(code), Qt::CaseInsensitive) == 0;
}

TKClass_KolvexObject* ProjectObject(TKClass_LoadedKolvexObject* loaded)
{
    return loaded ? loaded->LoadedObject() : nullptr;
}

// Without level options the request keeps the levels it was constructed with. Merging is switched
// on by dlogsl_merge alone; the other level types leave it off.
void CopyLevels(TSVO_PicRequest& request, const TKClass_LayerSignLevel* level)
{
    if (!level)
        return;
    request.MergeLevel = level->MergedLevel();
    request.BackColorLevel = level->BackColorLevel();
    request.SignLevel = level->SignLevel();
    request.DoMerge = level->LevelType() == dlogsl_merge;
}

// Ties go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
qint32 RoundToInt(double value)
{
    return qint32(RoundHalfEven(value));
}

} // namespace
} // namespace TK_DrawLog_impl

using namespace TK_DrawLog_impl;

// ---- Static rules ----

TKClass_DrawLog::TComponentSource TKClass_DrawLog::ComponentSourceFor(const QString& ObjectType)
{
    const TTypeRow* row = FindTypeRow(ObjectType);
    if (!row)
        return {};
    return {row->Components, QString::fromUtf16(row->Field)};
}

TKClass_DrawLog::TSubLayerKind TKClass_DrawLog::SubLayerDrawingFor(const QString& ObjectType)
{
    const TTypeRow* row = FindTypeRow(ObjectType);
    return row ? row->Drawing : slk_none;
}

qint32 TKClass_DrawLog::InterbeddingBlockCount(qint32 DrawnHeight, qint32 BlockHeight)
{
    // A stream or a converted record may hold a block height of 0.
    const qint32 h = std::max<qint32>(1, BlockHeight);
    // Whole blocks, never fewer than one, plus another when more than half a block is left over.
    // With blocks of 30, a height of 100 gives 3 (10 left), 105 still gives 3 (15 is not more than
    // 15) and 110 gives 4 (20 left). A height of 10 gives 1.
    qint32 n = std::max<qint32>(1, DrawnHeight / h);
    if (DrawnHeight - n * h > h / 2)
        ++n;
    return n;
}

void TKClass_DrawLog::FilterStrip(qint32 Left, qint32 Right, qint32& StripLeft, qint32& StripRight)
{
    const qint32 w = Right - Left;
    // The strip is the middle fifth, with the same margin on both sides. For 0 to 100 the margin
    // is (100 - 20) / 2 = 40 and the strip runs from 40 to 60. Integer division can widen it
    // slightly: 0 to 103 gives a margin of 41 and a strip from 41 to 62.
    const qint32 a = (w - w / 5) / 2;
    StripLeft = Left + a;
    StripRight = Right - a;
}

QString TKClass_DrawLog::SingleQueryClauseText(const QString& QueryField, const QString& QueryDefinition)
{
    // Everything up to the first dot is dropped, so a field written as "TAB.EGART" appears as
    // EGART. A field without a dot is used whole.
    const qsizetype dot = QueryField.indexOf(u'.');
    const QString field = dot < 0 ? QueryField : QueryField.mid(dot + 1);
    return field + u' ' + GetResMessage(kMsgContains) + u' ' + u'\'' + QueryDefinition + u'\'';
}

// ---- Schema and run-time fields ----

void TKClass_DrawLog::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_Log>(), ObjLog, 2);
}

void TKClass_DrawLog::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    SignTRC = 0;
    SignMergeTRC = 0;
    NullBased = false;
    TRCBSWide = 100;
    TextTRC = 0;
    TextAlignTC = 0;
    TRCTNach = 0;
    ClassError = klqce_OK;
    BoreHoleWide = 0;
    // Created once here and released in FreeRuntimeFields. ClearElementPictures only empties it,
    // so the object itself survives each picture rebuild.
    GraphicADCs = std::make_unique<TADCGraphicADCs>();
}

void TKClass_DrawLog::FreeRuntimeFields()
{
    // The renderer has to take its shapes out of the layer while it still exists, so this comes
    // before the reset. The base class is called last, after this class has released its own
    // objects.
    if (View3DRenderer)
        View3DRenderer->RemoveShapesFromLayer();
    View3DRenderer.reset();
    DINPics.reset();
    FILPics.reset();
    COMPics.reset();
    DINTxte.reset();
    SubTxte.reset();
    GraphicADCs.reset();
    TKClass_GraphicElementar::FreeRuntimeFields();
}

void TKClass_DrawLog::InitHelpClassID()
{
    FHelpClassID = kHelpLogElement;
    SetSubObjectHelpClassID(Basic(), kHelpBasic);
}

void TKClass_DrawLog::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    // The ident is written after the base class has finished its own initialisation, and only when
    // the placement object exists.
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_EDinCol);
}

TKClass_Log* TKClass_DrawLog::LogParams() const { return GetObjectAs<TKClass_Log>(ObjLog); }

QString TKClass_DrawLog::UserClassName() const
{
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetResMessage(kMsgBoreholeLog) : name;
}

TK_Kolvex* TKClass_DrawLog::TreeViewUI_DefaultClass()
{
    return FindParentClassChild(ClassOf<TKClass_ScaleParams>());
}

// The argument is not used: the log parameters decide which tables they load.
void TKClass_DrawLog::LoadSgnSymTabs(const QString&)
{
    if (TKClass_Log* log = LogParams())
        log->LoadSgnSymTabs();
}

// ---- Form ----

bool TKClass_DrawLog::IsPictureLog() const
{
    const TKClass_Log* log = LogParams();
    return log && log->LogDataSource() && log->LogDataSource()->BuildFromDocuments();
}

// Missing log or graphic parameters count as the column form. The two table tests below both
// require the opposite, so an element with incomplete parameters is treated as a column and never
// as a table.
bool TKClass_DrawLog::IsColumnForm() const
{
    const TKClass_Log* log = LogParams();
    return !log || !log->LogGraphic() || log->LogGraphic()->DrawType() == dlogdt_Borhole;
}

// Excludes GeometricTabelle, since they test the same table type in opposite ways. Both are false
// for the column form and when the table parameters are missing.
bool TKClass_DrawLog::EchteTabelle() const
{
    const TKClass_Log* log = LogParams();
    const TKClass_LogTable* table = log && log->LogGraphic() ? log->LogGraphic()->LogTable() : nullptr;
    return !IsColumnForm() && table && table->TableType() == dlogtt_table;
}

bool TKClass_DrawLog::GeometricTabelle() const
{
    const TKClass_Log* log = LogParams();
    const TKClass_LogTable* table = log && log->LogGraphic() ? log->LogGraphic()->LogTable() : nullptr;
    return !IsColumnForm() && table && table->TableType() != dlogtt_table;
}

// Asks for the column form as well as the option, so a table answers false even when its data text
// is switched on. GraphicLogWithDepthData follows the same rule.
bool TKClass_DrawLog::GraphicLogWithTextData() const
{
    const TKClass_Log* log = LogParams();
    const TKClass_LogTextOptions* options = log && log->LogText() ? log->LogText()->LogTextOptions() : nullptr;
    return IsColumnForm() && options && options->DrawData();
}

bool TKClass_DrawLog::GraphicLogWithDepthData() const
{
    const TKClass_Log* log = LogParams();
    const TKClass_LogTextOptions* options = log && log->LogText() ? log->LogText()->LogTextOptions() : nullptr;
    return IsColumnForm() && options && options->DrawDepth();
}

bool TKClass_DrawLog::UseRectangleFaks() const { return !IsColumnForm() || IsPictureLog(); }

qint32 TKClass_DrawLog::WideForText() const
{
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return 0;
    // The column form depends on InnerRight, which PrepareCalculation sets, so the answer is
    // current only after a calculation. With InnerRight 250 and a width of 800 the text gets 800 -
    // 250 - 120 = 430; a table of the same width gets 760.
    return IsColumnForm() ? basic->XWide() - InnerRight - 120 : basic->XWide() - 40;
}

// ---- Frame object and data source ----

TKClass_LoadedKolvexObject* TKClass_DrawLog::GetLoadedFrameObject()
{
    // In a multi-object frame the stored index counts from 1 and the lookup from 0, so 1 asks for
    // entry 0. Without data source parameters the first object is taken.
    if (!INFO_IsPartOfMFrame())
        return TKClass_GraphicElementar::GetLoadedFrameObject();
    const TKClass_Log* log = LogParams();
    const qint32 index = log && log->LogDataSource() ? qint32(log->LogDataSource()->MFrameObjIndex()) : 1;
    return GetLoadedMFrameObject(index - 1);
}

TKClass_KolvexObject* TKClass_DrawLog::FrameKolvexObject() { return ProjectObject(GetLoadedFrameObject()); }

// Table, structure, macro and maximum depth are all looked up with this one result, which keeps
// them on the same layer table. Missing parameters are passed on as an empty description.
QString TKClass_DrawLog::FinalDataSource()
{
    const TKClass_Log* log = LogParams();
    return GetFinalLogDataSourceDesc(log && log->LogDataSource() ? log->LogDataSource()->DataSource() : QString());
}

// Reports the stored 1-based index unchanged, not the 0-based one used by GetLoadedFrameObject.
// Outside a multi-object frame the list is left alone.
void TKClass_DrawLog::MFrameGetUsedObjects(TKClass_IDList& IDList)
{
    const TKClass_Log* log = LogParams();
    if (INFO_IsPartOfMFrame() && log && log->LogDataSource())
        IDList.AddNotExistingID(log->LogDataSource()->MFrameObjIndex());
}

// ---- Calculation parameters ----

void TKClass_DrawLog::GetCalculateParams(TKClass_KolvexObject* CurrentObject, const QString& TabDesc)
{
    // Only these three fields get defaults before the checks. If the object, the parameters or the
    // table description is missing, the sign, merge, text and alignment types keep the values of
    // the previous run.
    NullBased = false;
    TRCTNach = 2;
    TRCBSWide = 100;
    TKClass_Log* log = LogParams();
    if (!CurrentObject || !log)
        return;
    const TKClass_TableStructure* structure = CurrentObject->TABLES_FindStructure(TabDesc);
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    if (!description)
        return;
    const quint16 tableTRC = description->Tab_LanguageID();
    const TKClass_LogLayers* layers = log->LogLayers();
    const TKClass_MainLayers* main = layers ? layers->MainLayers() : nullptr;
    // A stored 0 means "use the table's type". SignTRC has to be settled first because the merge
    // type and the automatic width below are both looked up with it.
    SignTRC = layers && layers->LogTRC() != 0 ? layers->LogTRC() : quint8(tableTRC);
    const TKClass_TranslationTypes* types = TranslationTypes();
    const TLayerSignType signType = main && main->LayerSign() ? main->LayerSign()->SignType() : dlogst_auto;
    SignMergeTRC = signType != dlogst_auto ? quint8(signType) : quint8(types ? types->GetSignMergeType(SignTRC) : 0);
    // A fixed width needs no translation types. With the automatic width and no translation types,
    // the 100 set above stays.
    if (layers && !layers->LogWidthAuto())
        TRCBSWide = layers->LogWidth();
    else if (types)
        TRCBSWide = types->GetBoreholeLogWide(SignTRC);
    TKClass_LogText* text = log->LogText();
    TKClass_LogTextOptions* options = text ? text->LogTextOptions() : nullptr;
    TextTRC = options && options->TextTRC() != 0 ? options->TextTRC() : quint8(tableTRC);
    if (options && options->TextAlignTRC() != 0)
        TextAlignTC = options->TextAlignTRC();
    else
        TextAlignTC = quint8(types ? types->GetBoreholeTextAlign(quint16(tableTRC)) : 0);
    // The default macro is written into the parameters themselves, so each run replaces what they
    // held unless the text type is user-defined. CreateTxte reads the macro back from there.
    // TextTRC must be set before this point because the default depends on it.
    if (TKClass_LogTextMacro* macro = text ? text->LogTextMacro() : nullptr; macro && macro->TextType() != TWB_WhatText::UserDef) {
        macro->SetTextMacro(
            CurrentObject->LAYERS_GetDefaultMacro(TabDesc, TextTRC, TTranslateTextKind(quint8(macro->TextType()))));
    }
    NullBased = description->IsNullBased();
    // A structure without a depth field keeps the default of 2. The catch restores it when a
    // lookup throws, so missing decimals never stop a picture build.
    try {
        const TKClass_FieldDefs* fields = structure->FieldDefs();
        const qint32 depthTo = structure->GetDepthToFldNr();
        if (fields && depthTo >= 0)
            TRCTNach = fields->GetDisplayDecimals(depthTo);
    } catch (...) {
        TRCTNach = 2;
    }
}

QString TKClass_DrawLog::GetDefaultTextMacro()
{
    TKClass_KolvexObject* object = FrameKolvexObject();
    const TKClass_Log* log = LogParams();
    const TKClass_LogTextMacro* macro = log && log->LogText() ? log->LogText()->LogTextMacro() : nullptr;
    if (!object || !macro)
        return {};
    const QString source = FinalDataSource();
    // Needed because TextTRC may be stale. It also updates the other calculation fields as a side
    // effect. For a user-defined text type the stored macro is left alone and the default is only
    // returned.
    GetCalculateParams(object, source);
    return object->LAYERS_GetDefaultMacro(source, TextTRC, TTranslateTextKind(quint8(macro->TextType())));
}

// ---- Layer queries ----

TKOwned<TK_Kolvex> TKClass_DrawLog::LoadClassification()
{
    const TKClass_Log* log = LogParams();
    const TKClass_LogDataSource* source = log ? log->LogDataSource() : nullptr;
    const TKClass_LogLayerQuery* query = source ? source->LayerQuery() : nullptr;
    const TKClass_LogLayerQueryOperation* operation = query ? query->LayerQueryOperation() : nullptr;
    if (!operation)
        return {};
    try {
        // The caller owns the result. An empty result with klqce_classfile means loading failed or
        // threw, while an empty result without an operation leaves ClassError untouched.
        // GetSignSymbDescs calls this too, so merely asking for the sign tables can change the
        // error state.
        TKOwned<TK_Kolvex> loaded = KolvexSystemQueries().LoadLayerQuery(operation->OperationFileName());
        if (!loaded)
            ClassError = klqce_classfile;
        return loaded;
    } catch (...) {
        ClassError = klqce_classfile;
        return {};
    }
}

// True for generalisation, profile type and geothermic operations, but not for a plain
// classification. CreateTxte uses it to build texts from the calculated pictures instead of from
// the layer table.
bool TKClass_DrawLog::SVQueryKLQParams() const
{
    const TKClass_Log* log = LogParams();
    const TKClass_LogDataSource* source = log ? log->LogDataSource() : nullptr;
    if (!source || source->SignSourceType() != dlogsst_query || !source->LayerQuery())
        return false;
    const TKClass_LogLayerQuery* query = source->LayerQuery();
    if (query->LayerQueryType() != dloglqt_operation || !query->LayerQueryOperation())
        return false;
    const TLayerQueryOperationType type = query->LayerQueryOperation()->OperationType();
    return type == dloglct_generalisation || type == dloglct_profiletype || type == dloglct_geothermic;
}

// Starts with the tables of the current SignTRC, so the answer depends on the last
// GetCalculateParams run. A layer query can replace the sign table but never the symbol table.
void TKClass_DrawLog::GetSignSymbDescs(QString& SignDesc, QString& SymbDesc)
{
    SignDesc.clear();
    SymbDesc.clear();
    if (const TKClass_TranslationTypes* types = TranslationTypes())
        types->GetSignSymbTables(SignTRC, SignDesc, SymbDesc);
    const TKClass_Log* log = LogParams();
    const TKClass_LogDataSource* source = log ? log->LogDataSource() : nullptr;
    if (source && source->SignSourceType() == dlogsst_query && source->LayerQuery()) {
        const TKClass_LogLayerQuery* query = source->LayerQuery();
        if (query->LayerQueryType() == dloglqt_singlequery) {
            const TKClass_LogLayerSingleQuery* single = query->LayerSingleQuery();
            const TKClass_GraphicSign* sign = single ? single->QuerySign() : nullptr;
            if (sign && sign->SignDefs())
                SignDesc = sign->SignDefs()->SignTab();
        } else if (TKOwned<TK_Kolvex> classification = LoadClassification()) {
            // Property 2 of the loaded classification is used as its sign table. It replaces the
            // translation type's table even when it is empty, and then no library is loaded below.
            SignDesc = classification->GetPVString(2);
        }
    }
    if (TSGN_SgnReg* registry = SignRegistry(); registry && !SignDesc.isEmpty())
        registry->LoadSignLib(SignDesc, true);
}

// ---- Pictures ----

void TKClass_DrawLog::ClearElementPictures()
{
    DINPics.reset();
    FILPics.reset();
    COMPics.reset();
    DINTxte.reset();
    SubTxte.reset();
    VIEW3D_ClearRenderer();
    if (GraphicADCs) {
        GraphicADCs->Clear();
        GraphicADCs->ClearPictureLogPages();
    }
}

// Builds main layers, components and filters in turn, each ending as a filled object or as null.
// The three are independent: a failed main layer calculation normally still lets components and
// filters be built. The checks at the top return before any of the picture sets is touched.
void TKClass_DrawLog::CreateDINPics()
{
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    TKClass_KolvexObject* object = FrameKolvexObject();
    TKClass_Log* log = LogParams();
    if (!scale || !object || !log || !log->LogDataSource())
        return;
    const QString source = FinalDataSource();
    TKClass_Table* table = object->TABLES_FindTable(source);
    if (!table || !object->TABLES_FindStructure(source))
        return;
    // Has to run before setRequest is used, because that copies SignTRC and SignMergeTRC into the
    // request.
    GetCalculateParams(object, source);
    DINPics = std::make_unique<TSVO_LayerPics>();
    ClassError = klqce_OK;
    const TKClass_LogDataSource* dataSource = log->LogDataSource();
    const TKClass_LogLayers* layers = log->LogLayers();
    const TKClass_MainLayers* main = layers ? layers->MainLayers() : nullptr;
    const TKClass_SubLayers* subLayers = layers ? layers->SubLayers() : nullptr;
    const QString type = object->GetObjectDescriptor();

    // Shared by the main layers and the components so that both use the same translation type,
    // merge type and depth range. Different ranges would leave components beside layers that are
    // not drawn.
    auto setRequest = [&](TSVO_PicRequest& request, const TKClass_LayerSignLevel* level) {
        request.ATRCDrv = SignTRC;
        request.BSDrawTrc = SignMergeTRC;
        CopyLevels(request, level);
        request.Von = scale->RangeFinalFrom();
        request.Bis = scale->RangeFinalTo();
        request.AutoRange = scale->AutoRange();
    };

    if (dataSource->SignSourceType() == dlogsst_data) {
        setRequest(*DINPics, main ? main->LayerSignLevel() : nullptr);
        DINPics->BreakProz = kBreakProz;
        // Interbedding limits exist for two object types: BOBISWEN sets a maximum count and a
        // minimum percentage, K1BORLOG only the count. Other types keep the defaults of the
        // request.
        if (IsType(type, u"BOBISWEN") && subLayers && subLayers->SubLayersBISWEN() &&
            subLayers->SubLayersBISWEN()->SubLayersBISWENParams()) {
            const TKClass_SubLayersBISWENParams* params = subLayers->SubLayersBISWEN()->SubLayersBISWENParams();
            DINPics->MaxInterCount = params->MaxAnzahl();
            DINPics->MinInterPercent = params->MinProzent();
        } else if (IsType(type, u"K1BORLOG") && subLayers && subLayers->SubLayersK1() &&
                   subLayers->SubLayersK1()->SubLayersK1Interbedding() &&
                   subLayers->SubLayersK1()->SubLayersK1Interbedding()->SubLayersK1InterbeddingParams()) {
            DINPics->MaxInterCount =
                subLayers->SubLayersK1()->SubLayersK1Interbedding()->SubLayersK1InterbeddingParams()->MaxAnzahl();
        }
        if (!object->LAYERS_CalculateMergedTablePictures(source, *DINPics))
            DINPics.reset();
    } else if (!HasLayerDescriptionTypeCode(type)) {
        // DINPics is still empty here and is dropped further down. With this error set,
        // ErrorFrameColor then answers ErrorNoData instead of ErrorQuery.
        ClassError = klqce_loctype;
    } else {
        // The layer table: the found one, or the ground description made into a table.
        TKOwned<TKClass_Table> groundTable;
        // Borrowed pointer: it refers either to the object's own table or to groundTable, which is
        // declared in this outer scope so that it outlives the query below.
        TKClass_Table* layerTable = table;
        if (source.compare(QString::fromUtf16(kGroundDescription), Qt::CaseInsensitive) == 0) {
            groundTable = TK_Kolvex::Create<TKClass_Table>();
            object->SVQ_GroundDescriptionPrepareTable(*groundTable);
            // An empty ground description ends the whole build, so components and filters are
            // skipped as well. ClassError stays klqce_OK, which leads ErrorFrameColor to
            // ErrorQuery.
            if (groundTable->GetRecordCount() == 0) {
                DINPics.reset();
                return;
            }
            layerTable = groundTable.get();
        }
        const TKClass_LogLayerQuery* query = dataSource->LayerQuery();
        try {
            if (query && query->LayerQueryType() == dloglqt_singlequery && query->LayerSingleQuery()) {
                const TKClass_LogLayerSingleQuery* single = query->LayerSingleQuery();
                const TKClass_GraphicSign* sign = single->QuerySign();
                const TKClass_SignColors* colors = sign ? sign->Colors() : nullptr;
                // A query without a sign still gives a clause: empty sign table, main sign 0,
                // colour 0 and background 0xFFFFFF. If no clause comes back, DINPics stays empty
                // and is dropped below.
                TKOwned<TK_Kolvex> clause = KolvexSystemQueries().MakeSingleClausel(
                    type, sign && sign->SignDefs() ? sign->SignDefs()->SignTab() : QString(), single->QueryField(),
                    SingleQueryClauseText(single->QueryField(), single->QueryDefinition()),
                    single->QueryDefinition(), sign ? sign->MainSignIndex() : 0, colors ? colors->SignColor() : 0,
                    colors ? colors->BackColor() : 0xFFFFFF);
                if (clause) {
                    ClassError = TSVQ_ClassError(KolvexSystemQueries().SVQ_CalcClassificationSign(
                        *clause, *object, klqo_class, *layerTable, scale->RangeFinalFrom(), scale->RangeFinalTo(),
                        scale->AutoRange(), 1, nullptr, nullptr, *DINPics));
                }
            } else if (query && query->LayerQueryOperation()) {
                TKClass_LogLayerQueryOperation* operation = query->LayerQueryOperation();
                if (TKOwned<TK_Kolvex> classification = LoadClassification()) {
                    // The array order must follow the numeric values of the operation type: 0
                    // takes klqo_class, 1 klqo_general and 2 klqo_abfolge. The minimum keeps the
                    // index inside the array, so 3 and anything larger take klqo_geothermic.
                    static constexpr TSVQ_LayerQueryOperation kKinds[] = {klqo_class, klqo_general, klqo_abfolge,
                                                                         klqo_geothermic};
                    const TSVQ_LayerQueryOperation kind = kKinds[std::min<quint8>(operation->OperationType(), 3)];
                    // Must come before OperationParams is read for the call below, which receives
                    // the prepared parameters.
                    operation->PrepareOperationParams();
                    ClassError = TSVQ_ClassError(KolvexSystemQueries().SVQ_CalcClassificationSign(
                        *classification, *object, kind, *layerTable, scale->RangeFinalFrom(), scale->RangeFinalTo(),
                        scale->AutoRange(), operation->OperationID(), operation->OperationParams(),
                        operation->GeothermicOptions(), *DINPics));
                }
            }
        } catch (...) {
            // The classification engine is not there, or it failed: reported, never raised.
            ClassError = klqce_calc;
            // Removes layers added before the failure, so that a half-finished calculation is not
            // drawn. The emptied object is then released by the check that follows.
            DINPics->Clear();
        }
    }
    // From here on null is the one sign for "no layers". HasPict and ErrorFrameColor test only the
    // pointer and would take an empty object for a result.
    if (DINPics && DINPics->IsEmpty())
        DINPics.reset();

    // Components.
    if (subLayers && subLayers->DrawSubLayers()) {
        const TComponentSource components = ComponentSourceFor(type);
        const TKClass_SubLayersLayersBase* levelSource = nullptr;
        switch (components.Kind) {
        case slk_VOSK:
            levelSource = subLayers->SubLayersVOSK() ? subLayers->SubLayersVOSK()->SubLayersVOSKLayers() : nullptr;
            break;
        case slk_Z1:
            levelSource = subLayers->SubLayersZ1() ? subLayers->SubLayersZ1()->SubLayersZ1Layers() : nullptr;
            break;
        case slk_K1:
            levelSource = subLayers->SubLayersK1() ? subLayers->SubLayersK1()->SubLayersK1Layers() : nullptr;
            break;
        case slk_K3:
            levelSource = subLayers->SubLayersK3() ? subLayers->SubLayersK3()->SubLayersK3Layers() : nullptr;
            break;
        case slk_R1:
            levelSource = subLayers->SubLayersR1() ? subLayers->SubLayersR1()->SubLayersR1Layers() : nullptr;
            break;
        default:
            break;
        }
        // Components are read from the table named by source even when the main layers come from a
        // query.
        if (components.Kind != slk_none && components.Kind != slk_BISWEN) {
            COMPics = std::make_unique<TSVO_ComponentPics>();
            setRequest(*COMPics, levelSource ? levelSource->LayerSignLevel() : nullptr);
            // The empty field sends K1, K3 and R1 types to the same routine. VOSK and Z1 types
            // also pass the field that holds their layer type, for example EGART or SUBLAYTP.
            const bool filled = components.LayerTypeField.isEmpty()
                                    ? object->LAYERS_ComponentsK1(source, *COMPics)
                                    : object->LAYERS_ComponentsVOSK_Z1(source, components.LayerTypeField, *COMPics);
            if (!filled)
                COMPics.reset();
        }
    }

    // Filters.
    FILPics = std::make_unique<TSVO_WellPics>();
    // Filters depend on the object and the sign translation type, not on the depth range or the
    // sign source.
    if (!object->WELL_CalcFILPics(SignTRC, *FILPics) || FILPics->IsEmpty())
        FILPics.reset();
}

// Clears the old texts first, so each early return leaves none behind. Must run after
// CreateDINPics, because the operation branch takes its layers from DINPics.
void TKClass_DrawLog::CreateTxte()
{
    DINTxte.reset();
    SubTxte.reset();
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    TKClass_KolvexObject* object = FrameKolvexObject();
    TKClass_Log* log = LogParams();
    if (!scale || !object || !log || !log->LogText())
        return;
    const TKClass_LogTextMacro* macro = log->LogText()->LogTextMacro();
    const TKClass_LogTextOptions* options = log->LogText()->LogTextOptions();
    if (!macro)
        return;
    // These operations deliver layers of their own, so the texts are calculated from the pictures.
    // This branch builds no component texts and relies on the macro that CreateDINPics refreshed
    // through GetCalculateParams.
    if (SVQueryKLQParams()) {
        if (!DINPics)
            return;
        DINTxte = std::make_unique<TSVO_LayerTexts>();
        if (!object->SVQ_CalcKLQTexte(macro->TextMacro(), *DINPics, *DINTxte))
            DINTxte.reset();
        return;
    }
    const QString source = FinalDataSource();
    GetCalculateParams(object, source);
    DINTxte = std::make_unique<TSVO_LayerTexts>();
    // Created only when the option asks for it. Otherwise the calculation receives a null pointer
    // and SubTxte stays null for the later steps.
    if (options && options->DepthRelatedComponents())
        SubTxte = std::make_unique<TSVO_SubLayerTexts>();
    // Option value 1 is set in both cases; ignoring backslashes adds 2, which gives 3. Ignoring
    // unknown fields is added as a separate flag.
    TSVO_TransOpts opts = macro->IgnoreBackSlashInDBFields() ? TSVO_TransOpts(3) : TSVO_TransOpts(1);
    if (macro->IgnoreUnknownFields())
        opts |= to_IgnoreUnknownFields;
    object->LAYERS_CalculateMacro(nullptr, source, TextTRC, scale->RangeFinalFrom(), scale->RangeFinalTo(),
                                  scale->AutoRange(), opts, macro->TextMacro(), scale->AngleFactor, *DINTxte,
                                  SubTxte.get());
}

// An index outside the list gives an empty text instead of failing. ReduceEqual relies on this
// because the texts need not match the layers in number; two layers without a text therefore
// compare as equal.
QString TKClass_DrawLog::GetDINTxt(qint32 I) const
{
    if (!DINTxte || I < 0 || I >= DINTxte->Count())
        return {};
    return DINTxte->Item(I).TheText;
}

// Merges neighbouring layers that would look the same, changing DINPics and DINTxte together so
// that layer i keeps text i. Must run before CalcElevations, which can put an empty text in front
// and shift these indexes.
void TKClass_DrawLog::ReduceEqual()
{
    const TKClass_Log* log = LogParams();
    const TKClass_LogText* text = log ? log->LogText() : nullptr;
    const TKClass_LogTextMacro* macro = text ? text->LogTextMacro() : nullptr;
    if (!macro || !macro->Reduce() || !DINPics || !DINTxte)
        return;
    const bool column = IsColumnForm();
    const TKClass_LogSpecialElements* special = log->LogGraphic() ? log->LogGraphic()->LogSpecialElements() : nullptr;
    const bool plasticity = special && special->LogPlasticity() && special->LogPlasticity()->DrawPlasticity();
    const bool withData = text->LogTextOptions() && text->LogTextOptions()->DrawData();
    std::vector<TSVO_LayerPic>& layers = DINPics->Items;
    size_t i = 1;
    // The index advances only when two layers differ; after a merge the enlarged layer is compared
    // with its next neighbour. Layers 0-1 and 1-2 with sign A and 2-3 with sign B become 0-2 and
    // 2-3, and the loop then ends.
    while (i < layers.size()) {
        const QString before = GetDINTxt(qint32(i - 1));
        const QString current = GetDINTxt(qint32(i));
        bool same;
        // A table shows no signs, so equal text is enough. In a column the signs must match, and
        // consistency and text count only when they are drawn; otherwise layers with different
        // hidden data still merge.
        if (!column) {
            same = before == current;
        } else {
            same = SameDINSign(layers[i - 1].FillSign, layers[i].FillSign, DINPics->BreakProz, SignMergeTRC);
            if (same && plasticity)
                same = SameDINKons(layers[i - 1].Konsistenz, layers[i].Konsistenz);
            if (same && withData)
                same = before == current;
        }
        if (!same) {
            ++i;
            continue;
        }
        // The upper layer keeps its top, sign and text and takes over the lower bottom. This has
        // to happen before the erase, which removes the source of the value.
        layers[i - 1].LG = layers[i].LG;
        layers.erase(layers.begin() + qsizetype(i));
        if (qsizetype(i) < DINTxte->Count()) {
            // The earlier text takes the merged layer's bottom; the extra bottom text of a table
            // counting from zero stays behind the last layer.
            DINTxte->Item(qsizetype(i - 1)).LG = DINTxte->Item(qsizetype(i)).LG;
            // The list is rebuilt without entry i, so the later texts move up by one just as the
            // layers did.
            TSVO_LayerTexts kept;
            for (qsizetype t = 0; t < DINTxte->Count(); ++t) {
                if (t != qsizetype(i))
                    kept.Add(DINTxte->Item(t));
            }
            *DINTxte = std::move(kept);
        }
    }
}

// Both corrections may apply, one after the other on the same pictures. DINTxte is not rescaled
// here; for table texts the angle factor already went into the macro calculation in CreateTxte.
void TKClass_DrawLog::RecalcBoreholeAngle()
{
    auto apply = [this](double factor) {
        if (DINPics)
            DINPics->RecalcBoreholeAngle(factor);
        if (COMPics)
            COMPics->RecalcBoreholeAngle(factor);
        if (FILPics)
            FILPics->RecalcBoreholeAngle(factor);
        if (SubTxte)
            SubTxte->RecalcBoreholeAngle(factor);
    };
    if (UseAngleInGraphic())
        apply(GetAngleFactorFromFrame());
    if (UseDepthFactorInGraphic())
        apply(GetDepthFactorFromFrame());
}

void TKClass_DrawLog::CalcElevations(double MaxElevation)
{
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    if (!loaded)
        return;
    // The distance from the frame's highest object down to this one. With a maximum of 120 and an
    // own elevation of 115 the offset is 5; the highest object itself gets 0.
    const double offset = MaxElevation - loaded->Elevation();
    if (DINPics)
        DINPics->RecalcElevation(offset);
    if (COMPics)
        COMPics->RecalcElevation(offset);
    if (FILPics)
        FILPics->RecalcElevation(offset);
    if (SubTxte)
        SubTxte->RecalcElevation(offset);
    // A lower object gets one empty text in front, which moves each existing text up by one index.
    // Without an offset the list stays as it is.
    if (DINTxte && offset > 0)
        DINTxte->Insert(0, TSVO_LayerText{});
}

// The order matters. Texts may need the finished layers, the reduction needs both, and the angle
// correction must come before the 3D shapes and the alignment. CorrectBasePY comes last, once the
// depths have their final values.
void TKClass_DrawLog::CreateElementPictures()
{
    ClearElementPictures();
    if (!IsPictureLog()) {
        CreateDINPics();
        CreateTxte();
        ReduceEqual();
    } else {
        CreatePictureLog();
    }
    RecalcBoreholeAngle();
    // The prisms stand at the true elevations, before the frame's alignment moves the column.
    CreateView3DShapes();
    if (double maxElevation = 0; MFrameUseElevation(maxElevation))
        CalcElevations(maxElevation);
    CorrectBasePY(CalculationPageWorld());
}

// Compares the deepest depth in the table with the bottom of the last picture. Without pictures
// that bottom counts as 0, so a filled table is then reported as cut. Without an object the answer
// is false.
bool TKClass_DrawLog::IsCutted()
{
    TKClass_KolvexObject* object = FrameKolvexObject();
    if (!object)
        return false;
    return object->TABLES_GetMaxTableDepth(FinalDataSource()) != GetMaxTiefe();
}

// ---- Picture answers ----

double TKClass_DrawLog::GetMinTiefe() { return DINPics && !DINPics->IsEmpty() ? DINPics->Item(0).HG : 0.0; }

// Takes the bottom of the last layer without searching, so the layers must be sorted by depth.
double TKClass_DrawLog::GetMaxTiefe()
{
    return DINPics && !DINPics->IsEmpty() ? DINPics->Item(DINPics->Count() - 1).LG : 0.0;
}

// Asks the layer table directly, so depth range, query and corrections have no influence, unlike
// in GetMaxTiefe.
double TKClass_DrawLog::GetMaxTiefeParams()
{
    TKClass_KolvexObject* object = FrameKolvexObject();
    return object ? object->TABLES_GetMaxTableDepth(FinalDataSource()) : 0.0;
}

bool TKClass_DrawLog::HasPict()
{
    // Documents of a picture log are found once that branch is built.
    return !IsPictureLog() && DINPics != nullptr;
}

qint32 TKClass_DrawLog::PictCount() { return DINPics ? qint32(DINPics->Count()) : 0; }

// A number outside the list gives 0 instead of failing, as in PictHG. Numbers count from 0.
double TKClass_DrawLog::PictLG(qint32 Nr) { return Nr >= 0 && Nr < PictCount() ? DINPics->Item(Nr).LG : 0.0; }

double TKClass_DrawLog::PictHG(qint32 Nr) { return Nr >= 0 && Nr < PictCount() ? DINPics->Item(Nr).HG : 0.0; }

// Adds up the thicknesses and finds the largest one; gaps between layers do not count. Layers 0-2,
// 2-5 and 5-6 give a sum of 6 and a maximum of 3. Without pictures both results are 0.
void TKClass_DrawLog::GetSumAndMae(double& SumM, double& Maecht)
{
    SumM = 0;
    Maecht = 0;
    if (!DINPics)
        return;
    for (const TSVO_LayerPic& layer : DINPics->Items) {
        const double thickness = layer.LG - layer.HG;
        SumM += thickness;
        Maecht = std::max(Maecht, thickness);
    }
}

bool TKClass_DrawLog::UseAbsoluteTiefenText()
{
    const TKClass_Log* log = LogParams();
    const TKClass_LogTextOptions* options = log && log->LogText() ? log->LogText()->LogTextOptions() : nullptr;
    return options && options->AbsoluteDepth();
}

bool TKClass_DrawLog::UseAngleTiefenText()
{
    const TKClass_Log* log = LogParams();
    const TKClass_LogTextOptions* options = log && log->LogText() ? log->LogText()->LogTextOptions() : nullptr;
    return options && options->UseObjectAngle();
}

// ---- Layout ----

qint32 TKClass_DrawLog::CalculateBasePX(const TWO_System& World)
{
    // A table has a fixed margin. A column reserves the width of the sample depth text in the
    // label font plus 50, so a sample 130 wide gives 180 and a larger font moves the column to the
    // right.
    if (!IsColumnForm())
        return 50;
    const TKClass_Log* log = LogParams();
    const TKClass_Font* font = log && log->LogText() ? log->LogText()->Schriftart() : nullptr;
    if (!font)
        return DefaultBasePX;
    qint32 width = 0;
    qint32 height = 0;
    font->GetTextExtend(World, QString::fromUtf16(DepthTextSample), width, height);
    return width + 50;
}

qint32 TKClass_DrawLog::CalculateBasePY(const TWO_System&)
{
    if (!GetGroupScaleProperties() || !DINPics || DINPics->IsEmpty())
        return 0;
    // The scale is a divisor below, so zero or a negative value ends the calculation with no extra
    // room.
    const double outScale = GetOutScaleFromFrame();
    if (outScale <= 0)
        return 0;
    // Room only above depth 0: the layer mapping places a first layer below 0 from depth 0.
    const double top = DINPics->Item(0).HG;
    // A first layer starting at -1.5 with a scale of 0.01 gives 1.5 / 0.01 = 150. A first layer
    // starting at or below the surface gives 0.
    return RoundToInt(std::max(0.0, -top) / outScale);
}

quint8 TKClass_DrawLog::PrepareCalculation(const TWO_System& World)
{
    // These steps build on each other: the parameters supply TRCBSWide, CorrectBasePX settles the
    // left offset, and InnerRight is then taken from both. An offset of 150 and a width of 100
    // give 250; a table 800 wide gives 780.
    GetCalculateParams(FrameKolvexObject(), FinalDataSource());
    CorrectBasePX(World);
    const TKClass_GraphicBasic* basic = Basic();
    if (basic)
        InnerRight = IsColumnForm() ? basic->BasePX() + TRCBSWide : basic->XWide() - 20;
    return 0;
}

void TKClass_DrawLog::CalcDraw(TKolvexDC& CalcDC)
{
    // Queues the area of the previous calculation before the new one changes it, so that the old
    // place on the screen is refreshed too.
    AddRectToUpdNew(ScreenRefreshRectangle);
    TKClass_GraphicBasic* basic = Basic();
    if (IsPictureLog()) {
        // The picture log's pages come with that branch; until then it finds no documents.
        if (basic)
            basic->SetMinXWide(PictureLogMinXWide);
        CalcOK = false;
    } else {
        // The minimum width depends on the form and has to be in place before DoCalculation lays
        // out the element.
        if (basic)
            basic->SetMinXWide(IsColumnForm() ? ColumnMinXWide : TableMinXWide);
        DoCalculation(CalcDC, NullBased);
    }
    CalcWorldCoord();
    TKClass_GraphicElementar::CalcDraw(CalcDC);
    // Skipped while the parent is already updating, so a running group update is not started again
    // from one of its members. Otherwise the group learns whether its master or another member
    // changed, and then its base offsets are recalculated.
    if (!ParentInUpdate()) {
        if (TKClass_GraphicGroup* group = INFO_GetGraphicGroup()) {
            group->ParentUpdate(this, IsMaster ? KLPU_Master : KLPU_NoMaster);
            group->CalcMaxBasePY();
        }
    }
}

void TKClass_DrawLog::CalcWorldCoord()
{
    // The base sets the general coordinates first. For a column they are replaced by the centre of
    // the log at its zero line, not the corner of the element.
    TKClass_GraphicElementar::CalcWorldCoord();
    TKClass_GraphicBasic* basic = Basic();
    if (!basic || !IsColumnForm())
        return;
    const TKClass_GraphicPage* page = GetGraphicPage();
    if (!page) {
        // Without a page there is no conversion to world coordinates, so both are set to 0 instead
        // of keeping old values.
        basic->SetRXPos(0.0);
        basic->SetRYPos(0.0);
        return;
    }
    // With BeginPX 300 and a log width of 100 the point lies at 350. TRCBSWide must therefore be
    // current, which the calculation before this call provides.
    basic->SetRXPos(page->GetWX(basic->BeginPX() + TRCBSWide / 2));
    basic->SetRYPos(page->GetWY(basic->YPos() + basic->BasePY()));
}

TKRect TKClass_DrawLog::CalculateScreenRefreshRectangle()
{
    TKClass_GraphicElementar::CalculateScreenRefreshRectangle();
    if (IsPictureLog()) {
        // A picture log refreshes from the top of its group. The comparison leaves out the case
        // where the group found is this element itself.
        if (TKClass_GraphicGroup* group = INFO_GetGraphicGroup(); group && group != static_cast<TK_Kolvex*>(this)) {
            if (const TKClass_GraphicBasic* groupBasic = group->Basic())
                ScreenRefreshRectangle.Top = groupBasic->YPos();
        }
    }
    return ScreenRefreshRectangle;
}

bool TKClass_DrawLog::GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth)
{
    // -1 stands for "no user width" and gives 800. The width is set even when the method returns
    // false; the two depths are set only when it returns true.
    Width = UserWidth == -1 ? 800 : UserWidth;
    TKClass_ScaleParams* scale = GetGroupScaleProperties();
    if (!scale || !DINPics || DINPics->IsEmpty())
        return false;
    if (scale->AutoRange()) {
        // The automatic range starts at 0 even if the first layer begins deeper. A fixed range is
        // passed on as entered, whatever depths the layers cover.
        TopDepth = 0;
        BottomDepth = GetMaxTiefe();
    } else {
        TopDepth = scale->RangeFrom();
        BottomDepth = scale->RangeTo();
    }
    return true;
}

// ---- Drawing ----

bool TKClass_DrawLog::ErrorFrameColor(quint32& Color)
{
    // The order sets the priority: a missing object hides the other causes. False leaves Color
    // unchanged, and the caller then draws no frame.
    if (!GetLoadedFrameObject()) {
        Color = ErrorNoObject;
        return true;
    }
    const TKClass_Log* log = LogParams();
    const bool query =
        log && log->LogDataSource() && log->LogDataSource()->SignSourceType() == dlogsst_query;
    // No layers and no query error give ErrorQuery, or nothing inside a section layer. ErrorNoData
    // covers a query that reported an error and also layers that exist although the calculation
    // failed.
    if (!DINPics && (!query || ClassError == klqce_OK)) {
        if (ElementInSectionLayer())
            return false;
        Color = ErrorQuery;
        return true;
    }
    Color = ErrorNoData;
    return true;
}

void TKClass_DrawLog::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                                   const TWO_System& World)
{
    if (CalcOK) {
        const qint32 page = GetGraphActPage();
        const double begin = GetPageBeg(page);
        const double end = GetPageEnd(page);
        TKClass_GraphicElementar* counter = this;
        // An element that is not the master takes the page count from the group's master. If the
        // group has none, nothing is drawn, not even an error frame.
        if (!IsMaster)
            counter = GetMasterElementFromGroup();
        if (!counter)
            return;
        // Pages count from 1; a page outside the range draws nothing.
        if (page < 1 || page > counter->GetPageC())
            return;
        TKClass_GrfExpGroup* group = CheckExportBlock(ExportGroup, QString());
        if (IsPictureLog()) {
            DrawPictureLog(DC, group, World, DrawOptions, page, begin, end);
            return;
        }
        // The column is drawn before the texts, so texts lie on top where they overlap. A table
        // skips this step and draws only its texts.
        if (IsColumnForm())
            DrawDinAndKons(DC, group, World, DrawOptions, page, begin, end);
        DrawColTexte(DC, group, World, DrawOptions, page, begin, end);
        return;
    }
    // Reached only when the calculation failed. The error frame needs a device and the option to
    // show missing data, so a call with only an export group produces nothing here.
    if (!DrawOptionsShowNoData(DrawOptions) || !DC)
        return;
    if (quint32 color = 0; ErrorFrameColor(color))
        DrawErrorFaks(*DC, World, color);
}
