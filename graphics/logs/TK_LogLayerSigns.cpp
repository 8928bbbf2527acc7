// STORED FORMAT: the layer-sign, layer-query and sub-layer settings. A change needs a
// round-trip test.
#include "graphics/logs/TK_LogLayerSigns.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_InputPropertiesValues.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "db/connection/KDO_SystemConfig.h"
#include "db/project/PJ_Services.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "queries/layer/TK_LogLayerQueryGeothermic.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <array>

namespace TK_LogLayerSigns_impl {
namespace {

// Help ids that the InitHelpClassID methods hand out. One class can have several: a
// TKClass_LayerSignLevel gets 3122 under the main layers and 3136 under a sub-layer variant, so
// the parent sets the id that fits its context.
constexpr qint32 kHelpDataSourceLayerQuery = 3142;
constexpr qint32 kHelpOperation = 3143;
constexpr qint32 kHelpSingleQuery = 3145;
constexpr qint32 kHelpQuerySign = 3147;
constexpr qint32 kHelpLayerSign = 3120;
constexpr qint32 kHelpLayerSignLevel = 3122;
constexpr qint32 kHelpLayerBorders = 3126;
constexpr qint32 kHelpSubLayers = 3051;
constexpr qint32 kHelpVariantLayers = 3129;
constexpr qint32 kHelpVariantLayersSignLevel = 3136;
constexpr qint32 kHelpVariantLayersBorders = 3138;
constexpr qint32 kHelpVariantSymbols = 3128;
constexpr qint32 kHelpVariantSymbolsOutLine = 3130;
constexpr qint32 kHelpBISWEN = 4173;
constexpr qint32 kHelpBISWENLines = 4175;
constexpr qint32 kHelpK1Interbedding = 5422;
constexpr qint32 kHelpK1InterbeddingLines = 5424;

// Message numbers of node titles, several of them shared: kMsgLineTypes names the line groups of
// both BISWEN and K1, and kMsgInterbedding also forms the first half of the TKClass_SubLayers
// title. A changed number therefore renames more than one node.
constexpr quint16 kMsgShowAreas = 3194;
constexpr quint16 kMsgShowSymbols = 3193;
constexpr quint16 kMsgConfiguration = 3219;
constexpr quint16 kMsgLineTypes = 1164;
constexpr quint16 kMsgInterbedding = 5866;
constexpr quint16 kMsgComponents = 3150;

// Line styles passed to TKClass_Line::SetStyle as defaults of new lines. They end up in stored
// settings, so the numbers must not be reassigned.
constexpr quint8 kLineNone = 0;
constexpr quint8 kLineDot = 3;

// Pairs an object type code with the variant it selects. The mapping is many-to-one (ABDBVOSK and
// AWTHXVN both give slcft_vosk), so a code can't be recovered from a stored type.
struct TConfigTypeCode {
    const char* Code;
    TSubLayerConfigType Type;
};

// In the order of the pick list.
constexpr std::array<TConfigTypeCode, 13> kConfigTypeCodes{{
    {"ABDBVOSK", slcft_vosk},
    {"AWTHXVN", slcft_vosk},
    {"BOBISWEN", slcft_biswen},
    {"K1BORLOG", slcft_k1},
    {"K3BORLOG", slcft_k3},
    {"MEBORLOG", slcft_me},
    {"R1BORLOG", slcft_r1},
    {"Z1BORLOG", slcft_z1},
    {"PELUROBJ", slcft_pelor},
    {"ENISOBOR", slcft_ENISO},
    {"OENB4400", slcft_OENB4400},
    {"PMVNHA", slcft_sep3},
    {"ABDBSEP3", slcft_sep3},
}};

// Appends the node of the child, when there is one.
void AddSignNode(TK_Kolvex& owner, TK_Kolvex* child)
{
    // The null test lets callers pass the result of a getter straight in; an absent child simply
    // gets no node.
    if (child)
        owner.TreeViewUI_AddChildClass(child);
}

} // namespace
} // namespace TK_LogLayerSigns_impl

using namespace TK_LogLayerSigns_impl;

// Gives a child the help id that belongs to its place in the tree, which the child's class alone
// can't know. A null object is ignored, so getter results can be passed unchecked.
void SetLogHelpClassID(TK_Kolvex* Object, qint32 HelpID)
{
    if (Object)
        Object->SetHelpClassID(HelpID);
}

// Loads the sign and symbol tables for one translation type. It reports nothing back: a caller
// can't tell a successful load from a skipped or a failed one.
void LoadLogSignSymbTables(quint16 TranslationType)
{
    // Type 0 means that no translation type of its own is set, so there is nothing to load. The
    // service pointer is tested too, because it may be null.
    if (TranslationType == 0 || !TranslationTypes())
        return;
    try {
        TranslationTypes()->LoadSignSymbTables(TranslationType);
    } catch (...) {
        // A missing library leaves the column with the signs it has.
    }
}

// ---------------------------------------------------------------------------------------------
// TKClass_LayerSign

void TKClass_LayerSign::InitProperties()
{
    // The pattern of all InitProperties methods here: the default is written only when
    // InitProperty returns true. Setting it unconditionally would overwrite the value already held
    // whenever InitProperty returns false.
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSignType))
        SetSignType(dlogst_auto);
}

void TKClass_LayerSign::InitHelpClassID()
{
    FHelpClassID = kHelpLayerSign;
}

QString TKClass_LayerSign::UserClassName() const { return MessageText(3133); }
quint16 TKClass_LayerSign::ClassChangeMsg() const { return 203; }

// ---------------------------------------------------------------------------------------------
// TKClass_LayerSignLevel

void TKClass_LayerSignLevel::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Only the level type gets an explicit default. The three levels registered after it keep
    // whatever InitProperty leaves in them.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLevelType))
        SetLevelType(dlogsl_unique);
    InitProperty(ClassOf<TK_PropertyByte>(), PropMergedLevel);
    InitProperty(ClassOf<TK_PropertyByte>(), PropBackColorLevel);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSignLevel);
}

void TKClass_LayerSignLevel::InitHelpClassID()
{
    FHelpClassID = kHelpLayerSignLevel;
}

QString TKClass_LayerSignLevel::UserClassName() const { return MessageText(3140); }
quint16 TKClass_LayerSignLevel::ClassChangeMsg() const { return 203; }

// ---------------------------------------------------------------------------------------------
// TKClass_LayerBorders

void TKClass_LayerBorders::InitProperties()
{
    TK_Kolvex::InitProperties();
    // No line style is chosen at this level. TKClass_SubLayersLayersBase sets its own styles on
    // these two lines after creating its borders object, while TKClass_MainLayers leaves them as
    // they come.
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjBoundaries);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjSides);
}

void TKClass_LayerBorders::InitHelpClassID()
{
    FHelpClassID = kHelpLayerBorders;
}

TKClass_Line* TKClass_LayerBorders::Boundaries() const { return GetObjectAs<TKClass_Line>(ObjBoundaries); }
TKClass_Line* TKClass_LayerBorders::Sides() const { return GetObjectAs<TKClass_Line>(ObjSides); }
QString TKClass_LayerBorders::UserClassName() const { return MessageText(1030); }
quint16 TKClass_LayerBorders::ClassChangeMsg() const { return 201; }

// ---------------------------------------------------------------------------------------------
// TKClass_MainLayers

void TKClass_MainLayers::InitProperties()
{
    TK_Kolvex::InitProperties();
    // New main layers are drawn and coloured. Transparency and sign pen width get no explicit
    // default, so the result of InitProperty is not tested for them.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawMainLayers))
        SetDrawMainLayers(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawColors))
        SetDrawColors(true);
    InitProperty(ClassOf<TK_PropertyByte>(), PropTransparent);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSignPenWidth);
    InitKolvexClass(ClassOf<TKClass_LayerSign>(), ObjLayerSign);
    InitKolvexClass(ClassOf<TKClass_LayerSignLevel>(), ObjLayerSignLevel);
    InitKolvexClass(ClassOf<TKClass_LayerBorders>(), ObjLayerBorders);
}

void TKClass_MainLayers::InitHelpClassID()
{
    FHelpClassID = 3049;
    SetLogHelpClassID(LayerSign(), kHelpLayerSign);
    SetLogHelpClassID(LayerSignLevel(), kHelpLayerSignLevel);
    SetLogHelpClassID(LayerBorders(), kHelpLayerBorders);
}

TKClass_LayerSign* TKClass_MainLayers::LayerSign() const { return GetObjectAs<TKClass_LayerSign>(ObjLayerSign); }
TKClass_LayerSignLevel* TKClass_MainLayers::LayerSignLevel() const
{
    return GetObjectAs<TKClass_LayerSignLevel>(ObjLayerSignLevel);
}
TKClass_LayerBorders* TKClass_MainLayers::LayerBorders() const
{
    return GetObjectAs<TKClass_LayerBorders>(ObjLayerBorders);
}
QString TKClass_MainLayers::UserClassName() const { return MessageText(3131); }
quint16 TKClass_MainLayers::ClassChangeMsg() const { return 201; }

void TKClass_MainLayers::TreeViewUI_CreateChildNodes()
{
    // Switching the main layers off only hides the child nodes. The sign, level and border
    // settings stay in their objects and reappear unchanged when drawing is switched on again.
    if (!DrawMainLayers())
        return;
    AddSignNode(*this, LayerSign());
    AddSignNode(*this, LayerSignLevel());
    AddSignNode(*this, LayerBorders());
}

// ---------------------------------------------------------------------------------------------
// TKClass_LogLayerSingleQuery

void TKClass_LogLayerSingleQuery::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropQueryField);
    InitProperty(ClassOf<TK_PropertyString>(), PropQueryDefinition);
    // The last argument is the sort number of the sign's node. TKClass_LogLayerQuery adds only the
    // query itself to the tree and relies on this number for the sign below it.
    InitKolvexClass(ClassOf<TKClass_GraphicSign>(), ObjQuerySign, 1);
}

void TKClass_LogLayerSingleQuery::InitHelpClassID()
{
    FHelpClassID = kHelpSingleQuery;
    // The graphic sign is a general class, so its help id for the use as a query sign has to come
    // from here.
    SetLogHelpClassID(QuerySign(), kHelpQuerySign);
}

TKClass_GraphicSign* TKClass_LogLayerSingleQuery::QuerySign() const
{
    return GetObjectAs<TKClass_GraphicSign>(ObjQuerySign);
}
QString TKClass_LogLayerSingleQuery::UserClassName() const { return MessageText(4567); }
quint16 TKClass_LogLayerSingleQuery::ClassChangeMsg() const { return 203; }

// ---------------------------------------------------------------------------------------------
// TKClass_LogLayerQueryOperation

void TKClass_LogLayerQueryOperation::InitProperties()
{
    TK_Kolvex::InitProperties();
    // A new operation is a classification. The parameter and geothermic objects below are still
    // set up for every operation type, so their getters don't depend on the type chosen.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropOperationType))
        SetOperationType(dloglct_classification);
    InitProperty(ClassOf<TK_PropertyString>(), PropOperationFile);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropOperationID);
    InitKolvexClass(ClassOf<TKClass_InputPropertiesValues>(), ObjOperationParams);
    InitKolvexClass(ClassOf<TKClass_LogLayerQueryGeothermic>(), ObjGeothermicOptions);
}

void TKClass_LogLayerQueryOperation::InitHelpClassID()
{
    FHelpClassID = kHelpOperation;
}

TKClass_InputPropertiesValues* TKClass_LogLayerQueryOperation::OperationParams() const
{
    return GetObjectAs<TKClass_InputPropertiesValues>(ObjOperationParams);
}

TKClass_LogLayerQueryGeothermic* TKClass_LogLayerQueryOperation::GeothermicOptions() const
{
    return GetObjectAs<TKClass_LogLayerQueryGeothermic>(ObjGeothermicOptions);
}

QString TKClass_LogLayerQueryOperation::OperationFileName() const
{
    // The stored name may hold a root macro, which has to become a path before the search that
    // ignores case can run on it. The property itself is not changed; the path is worked out anew
    // on each call.
    return EFO_FindPathNoCase(KDO_RootMacroToPath(OperationFile()));
}

void TKClass_LogLayerQueryOperation::PrepareOperationParams()
{
    // Brings the stored input values into line with the inputs that the chosen geothermic
    // operation defines in its query file. Other operation types leave here untouched; their
    // left-over values are dealt with in BeforeTKStore.
    if (OperationType() != dloglct_geothermic || !OperationParams())
        return;
    IKolvexSystemQueries& queries = KolvexSystemQueries();
    try {
        // The operation found below is looked up inside this query, so the owner has to stay alive
        // until PrepareFromConfig has returned. Moving it into a narrower scope would leave the
        // operation pointer dangling.
        const TKOwned<TK_Kolvex> layerQuery = queries.LoadLayerQuery(OperationFileName());
        if (!layerQuery)
            return;
        // ObjectAs turns a result of another class into null. An operation id that isn't found as
        // a geothermic operation therefore leaves the parameter values as they are.
        const auto* geothermic = ObjectAs<TKClass_SVQ_Geothermic>(queries.FindGeothermic(*layerQuery, OperationID()));
        // With tipvpo_RemoveNotUsed, values whose inputs the definition doesn't have are dropped,
        // so changing the file or the operation id doesn't leave stale inputs behind.
        if (geothermic)
            OperationParams()->PrepareFromConfig(geothermic->InputProperties(), nullptr, QString(),
                                                 tipvpo_RemoveNotUsed);
    } catch (...) {
        // A missing or damaged file counts as no operation: the values stay.
    }
}

void TKClass_LogLayerQueryOperation::BeforeTKStore()
{
    TK_Kolvex::BeforeTKStore();
    // For a type other than geothermic the definition passed is null, so that tipvpo_RemoveNotUsed
    // clears input values left from an earlier geothermic choice before they reach the stream. The
    // separate geothermic options object is not touched.
    if (OperationType() != dloglct_geothermic && OperationParams())
        OperationParams()->PrepareFromConfig(nullptr, nullptr, QString(), tipvpo_RemoveNotUsed);
}

QString TKClass_LogLayerQueryOperation::UserClassName() const { return MessageText(3145); }
quint16 TKClass_LogLayerQueryOperation::ClassChangeMsg() const { return 203; }

void TKClass_LogLayerQueryOperation::TreeViewUI_CreateChildNodes()
{
    // Has to run before the nodes are added, so that the parameter node shows the inputs of the
    // current definition. Building the tree can thus read the query file and change the parameter
    // values; for other types the call returns at once.
    PrepareOperationParams();
    if (OperationType() != dloglct_geothermic)
        return;
    AddSignNode(*this, GeothermicOptions());
    AddSignNode(*this, OperationParams());
}

// ---------------------------------------------------------------------------------------------
// TKClass_LogLayerQuery

void TKClass_LogLayerQuery::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The operation is the default kind of query. Both sub-objects are set up whichever kind is
    // selected, so switching between them doesn't discard the settings of the other.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLayerQueryType))
        SetLayerQueryType(dloglqt_operation);
    InitKolvexClass(ClassOf<TKClass_LogLayerQueryOperation>(), ObjLayerQueryOperation);
    InitKolvexClass(ClassOf<TKClass_LogLayerSingleQuery>(), ObjLayerSingleQuery);
}

void TKClass_LogLayerQuery::InitHelpClassID()
{
    FHelpClassID = kHelpDataSourceLayerQuery;
    SetLogHelpClassID(LayerQueryOperation(), kHelpOperation);
    SetLogHelpClassID(LayerSingleQuery(), kHelpSingleQuery);
}

TKClass_LogLayerQueryOperation* TKClass_LogLayerQuery::LayerQueryOperation() const
{
    return GetObjectAs<TKClass_LogLayerQueryOperation>(ObjLayerQueryOperation);
}

TKClass_LogLayerSingleQuery* TKClass_LogLayerQuery::LayerSingleQuery() const
{
    return GetObjectAs<TKClass_LogLayerSingleQuery>(ObjLayerSingleQuery);
}

QString TKClass_LogLayerQuery::UserClassName() const { return MessageText(2789); }
quint16 TKClass_LogLayerQuery::ClassChangeMsg() const { return 203; }

// Any type other than dloglqt_singlequery shows the operation. The cast gives the conditional a
// common base pointer type; with two unrelated class pointers it would not compile.
void TKClass_LogLayerQuery::TreeViewUI_CreateChildNodes()
{
    // Both add their own children: the single query its sign (sort 1), the operation its own.
    AddSignNode(*this, LayerQueryType() == dloglqt_singlequery ? static_cast<TK_Kolvex*>(LayerSingleQuery())
                                                          : LayerQueryOperation());
}

// ---------------------------------------------------------------------------------------------
// TKClass_LogDataSource

void TKClass_LogDataSource::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDataSource);
    // New logs take their signs from the data, so the layer query set up next has no effect on the
    // tree until the source type is changed to dlogsst_query.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSignSourceType))
        SetSignSourceType(dlogsst_data);
    InitKolvexClass(ClassOf<TKClass_LogLayerQuery>(), ObjLayerQuery);
    // The index starts at 1, not 0. The two source strings get no explicit default.
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    InitProperty(ClassOf<TK_PropertyString>(), PropDocumentSource);
}

void TKClass_LogDataSource::InitHelpClassID()
{
    FHelpClassID = 3036;
    SetLogHelpClassID(LayerQuery(), kHelpDataSourceLayerQuery);
}

TKClass_LogLayerQuery* TKClass_LogDataSource::LayerQuery() const
{
    return GetObjectAs<TKClass_LogLayerQuery>(ObjLayerQuery);
}

bool TKClass_LogDataSource::BuildFromDocuments() const
{
    // The prefix test is case-sensitive and needs the leading sign: ">DOC" followed by any text
    // gives true, while ">doc", "DOC" and an empty source give false.
    return DataSource().startsWith(QStringLiteral(">DOC"));
}

QString TKClass_LogDataSource::UserClassName() const { return MessageText(3141); }
quint16 TKClass_LogDataSource::ClassChangeMsg() const { return 203; }

void TKClass_LogDataSource::TreeViewUI_CreateChildNodes()
{
    // The query node appears only while the signs come from a query. For other source types the
    // query settings are kept but not shown.
    if (SignSourceType() == dlogsst_query)
        AddSignNode(*this, LayerQuery());
}

TK_Kolvex* TKClass_LogDataSource::GetFrameInfoHandler()
{
    // The data source has no frame handling of its own; it passes on the graphic element above it,
    // which may be several levels up the tree.
    return GetParentGraphicElementar();
}

// ---------------------------------------------------------------------------------------------
// Sub-layer variants

void TKClass_SubLayersLayersBase::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawLayers))
        SetDrawLayers(true);
    // The sort numbers 1 and 2 put the sign level before the borders in the tree.
    InitKolvexClass(ClassOf<TKClass_LayerSignLevel>(), ObjLayerSignLevel, 1);
    // The styles can be set only after InitKolvexClass has put the borders object in place, and
    // they rely on TKClass_LayerBorders::InitProperties having set up both lines. They are written
    // only on a true result, so styles already chosen survive.
    if (InitKolvexClass(ClassOf<TKClass_LayerBorders>(), ObjLayerBorders, 2)) {
        LayerBorders()->Sides()->SetStyle(NewSidesStyle());
        LayerBorders()->Boundaries()->SetStyle(NewBoundariesStyle());
    }
    // Unlike the symbol settings, which start from NewXOffset(), the offset of the areas gets no
    // explicit default.
    InitProperty(ClassOf<TK_PropertyInt16>(), PropXOffset);
}

void TKClass_SubLayersLayersBase::InitHelpClassID()
{
    // The level and borders are the same classes as under the main layers but have their own help
    // pages here: 3136 and 3138 instead of 3122 and 3126.
    FHelpClassID = kHelpVariantLayers;
    SetLogHelpClassID(LayerSignLevel(), kHelpVariantLayersSignLevel);
    SetLogHelpClassID(LayerBorders(), kHelpVariantLayersBorders);
}

TKClass_LayerSignLevel* TKClass_SubLayersLayersBase::LayerSignLevel() const
{
    return GetObjectAs<TKClass_LayerSignLevel>(ObjLayerSignLevel);
}

TKClass_LayerBorders* TKClass_SubLayersLayersBase::LayerBorders() const
{
    return GetObjectAs<TKClass_LayerBorders>(ObjLayerBorders);
}

QString TKClass_SubLayersLayersBase::UserClassName() const { return MessageText(kMsgShowAreas); }

void TKClass_SubLayersSymbolsBase::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawSymbols))
        SetDrawSymbols(true);
    // The outline is prepared for symbols only when InitKolvexClass returns true; doing it on
    // every run would reset an outline the user has changed.
    if (InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjSymbolSignOutLine))
        SymbolSignOutLine()->PrepareSymbolSignOutLine();
    // Width and height both start at 40, so a new symbol has equal sides. Each is tested
    // separately, so adding one missing value doesn't reset the other.
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropXWide))
        SetXWide(40);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropYWide))
        SetYWide(40);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropXOffset))
        SetXOffset(NewXOffset());
}

void TKClass_SubLayersSymbolsBase::InitHelpClassID()
{
    FHelpClassID = kHelpVariantSymbols;
    SetLogHelpClassID(SymbolSignOutLine(), kHelpVariantSymbolsOutLine);
}

TKClass_SignOutLine* TKClass_SubLayersSymbolsBase::SymbolSignOutLine() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjSymbolSignOutLine);
}

QString TKClass_SubLayersSymbolsBase::UserClassName() const { return MessageText(kMsgShowSymbols); }

void TKClass_SubLayersVOSK::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Symbols sort before areas. TKClass_SubLayers adds these two nodes directly to itself, in the
    // same order, so this container gets no node there.
    InitKolvexClass(ClassOf<TKClass_SubLayersVOSKSymbols>(), ObjSubLayersVOSKSymbols, 1);
    InitKolvexClass(ClassOf<TKClass_SubLayersVOSKLayers>(), ObjSubLayersVOSKLayers, 2);
}

void TKClass_SubLayersVOSK::InitHelpClassID() { FHelpClassID = kHelpSubLayers; }

TKClass_SubLayersVOSKSymbols* TKClass_SubLayersVOSK::SubLayersVOSKSymbols() const
{
    return GetObjectAs<TKClass_SubLayersVOSKSymbols>(ObjSubLayersVOSKSymbols);
}

TKClass_SubLayersVOSKLayers* TKClass_SubLayersVOSK::SubLayersVOSKLayers() const
{
    return GetObjectAs<TKClass_SubLayersVOSKLayers>(ObjSubLayersVOSKLayers);
}

void TKClass_SubLayersBISWENParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Each default depends on its own property: if only the minimum block height is new, it
    // becomes 200 while an existing maximum count or minimum percentage is kept.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropMaxAnzahl))
        SetMaxAnzahl(3);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropMinProzent))
        SetMinProzent(10);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMinBlockHeight))
        SetMinBlockHeight(200);
}

QString TKClass_SubLayersBISWENParams::UserClassName() const { return MessageText(kMsgConfiguration); }

void TKClass_SubLayersBISWENLines::InitProperties()
{
    TK_Kolvex::InitProperties();
    // New lines start dotted (3) for Wechselfolge and Mischgestein and with no line (0) for
    // Abfolge. As with the other defaults, a style already present is not replaced.
    if (InitKolvexClass(ClassOf<TKClass_Line>(), ObjWechselfolge))
        Wechselfolge()->SetStyle(kLineDot);
    if (InitKolvexClass(ClassOf<TKClass_Line>(), ObjAbfolge))
        Abfolge()->SetStyle(kLineNone);
    if (InitKolvexClass(ClassOf<TKClass_Line>(), ObjMischgestein))
        Mischgestein()->SetStyle(kLineDot);
}

void TKClass_SubLayersBISWENLines::InitHelpClassID() { FHelpClassID = kHelpBISWENLines; }

TKClass_Line* TKClass_SubLayersBISWENLines::Wechselfolge() const { return GetObjectAs<TKClass_Line>(ObjWechselfolge); }
TKClass_Line* TKClass_SubLayersBISWENLines::Abfolge() const { return GetObjectAs<TKClass_Line>(ObjAbfolge); }
TKClass_Line* TKClass_SubLayersBISWENLines::Mischgestein() const { return GetObjectAs<TKClass_Line>(ObjMischgestein); }
QString TKClass_SubLayersBISWENLines::UserClassName() const { return MessageText(kMsgLineTypes); }

void TKClass_SubLayersBISWEN::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Only the lines carry a sort number; the parameters are set up without one.
    InitKolvexClass(ClassOf<TKClass_SubLayersBISWENParams>(), ObjSubLayersBISWENParams);
    InitKolvexClass(ClassOf<TKClass_SubLayersBISWENLines>(), ObjSubLayersBISWENLines, 1);
}

void TKClass_SubLayersBISWEN::InitHelpClassID()
{
    FHelpClassID = kHelpBISWEN;
    // Only the lines get a separate help id from this method; none is passed to the parameters.
    SetLogHelpClassID(SubLayersBISWENLines(), kHelpBISWENLines);
}

TKClass_SubLayersBISWENParams* TKClass_SubLayersBISWEN::SubLayersBISWENParams() const
{
    return GetObjectAs<TKClass_SubLayersBISWENParams>(ObjSubLayersBISWENParams);
}

TKClass_SubLayersBISWENLines* TKClass_SubLayersBISWEN::SubLayersBISWENLines() const
{
    return GetObjectAs<TKClass_SubLayersBISWENLines>(ObjSubLayersBISWENLines);
}

QString TKClass_SubLayersBISWEN::UserClassName() const { return MessageText(kMsgConfiguration); }

void TKClass_SubLayersK1InterbeddingParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The same starting values as for BISWEN, 3 and 200, but without a minimum percentage.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropMaxAnzahl))
        SetMaxAnzahl(3);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMinBlockHeight))
        SetMinBlockHeight(200);
}

QString TKClass_SubLayersK1InterbeddingParams::UserClassName() const { return MessageText(kMsgInterbedding); }

void TKClass_SubLayersK1InterbeddingLines::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitKolvexClass(ClassOf<TKClass_Line>(), ObjWechselfolge))
        Wechselfolge()->SetStyle(kLineDot);
}

void TKClass_SubLayersK1InterbeddingLines::InitHelpClassID() { FHelpClassID = kHelpK1InterbeddingLines; }

TKClass_Line* TKClass_SubLayersK1InterbeddingLines::Wechselfolge() const
{
    return GetObjectAs<TKClass_Line>(ObjWechselfolge);
}

QString TKClass_SubLayersK1InterbeddingLines::UserClassName() const { return MessageText(kMsgLineTypes); }

void TKClass_SubLayersK1Interbedding::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Arranged like TKClass_SubLayersBISWEN: parameters without a sort number, lines with sort
    // number 1.
    InitKolvexClass(ClassOf<TKClass_SubLayersK1InterbeddingParams>(), ObjSubLayersK1InterbeddingParams);
    InitKolvexClass(ClassOf<TKClass_SubLayersK1InterbeddingLines>(), ObjSubLayersK1InterbeddingLines, 1);
}

void TKClass_SubLayersK1Interbedding::InitHelpClassID()
{
    FHelpClassID = kHelpK1Interbedding;
    SetLogHelpClassID(SubLayersK1InterbeddingLines(), kHelpK1InterbeddingLines);
}

TKClass_SubLayersK1InterbeddingParams* TKClass_SubLayersK1Interbedding::SubLayersK1InterbeddingParams() const
{
    return GetObjectAs<TKClass_SubLayersK1InterbeddingParams>(ObjSubLayersK1InterbeddingParams);
}

TKClass_SubLayersK1InterbeddingLines* TKClass_SubLayersK1Interbedding::SubLayersK1InterbeddingLines() const
{
    return GetObjectAs<TKClass_SubLayersK1InterbeddingLines>(ObjSubLayersK1InterbeddingLines);
}

QString TKClass_SubLayersK1Interbedding::UserClassName() const { return MessageText(kMsgInterbedding); }

void TKClass_SubLayersK1::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Neither child has a sort number. TKClass_SubLayers adds their nodes explicitly, because the
    // interbedding has to appear even when the areas are hidden.
    InitKolvexClass(ClassOf<TKClass_SubLayersK1Layers>(), ObjSubLayersK1Layers);
    InitKolvexClass(ClassOf<TKClass_SubLayersK1Interbedding>(), ObjSubLayersK1Interbedding);
}

void TKClass_SubLayersK1::InitHelpClassID() { FHelpClassID = kHelpSubLayers; }

TKClass_SubLayersK1Layers* TKClass_SubLayersK1::SubLayersK1Layers() const
{
    return GetObjectAs<TKClass_SubLayersK1Layers>(ObjSubLayersK1Layers);
}

TKClass_SubLayersK1Interbedding* TKClass_SubLayersK1::SubLayersK1Interbedding() const
{
    return GetObjectAs<TKClass_SubLayersK1Interbedding>(ObjSubLayersK1Interbedding);
}

void TKClass_SubLayersK3::InitProperties()
{
    TK_Kolvex::InitProperties();
    // These settings also serve the type slcft_me, so a change to them affects both variants.
    InitKolvexClass(ClassOf<TKClass_SubLayersK3Layers>(), ObjSubLayersK3Layers, 1);
}

void TKClass_SubLayersK3::InitHelpClassID() { FHelpClassID = kHelpSubLayers; }

TKClass_SubLayersK3Layers* TKClass_SubLayersK3::SubLayersK3Layers() const
{
    return GetObjectAs<TKClass_SubLayersK3Layers>(ObjSubLayersK3Layers);
}

void TKClass_SubLayersR1::InitProperties()
{
    TK_Kolvex::InitProperties();
    // No sort number here; the node is added by TKClass_SubLayers while the sub-layers are drawn.
    InitKolvexClass(ClassOf<TKClass_SubLayersR1Layers>(), ObjSubLayersR1Layers);
}

void TKClass_SubLayersR1::InitHelpClassID() { FHelpClassID = kHelpSubLayers; }

TKClass_SubLayersR1Layers* TKClass_SubLayersR1::SubLayersR1Layers() const
{
    return GetObjectAs<TKClass_SubLayersR1Layers>(ObjSubLayersR1Layers);
}

void TKClass_SubLayersZ1::InitProperties()
{
    TK_Kolvex::InitProperties();
    // One object serves five types: z1, pelor, ENISO, sep3 and OENB4400. Switching among them
    // keeps the same symbol and area settings.
    InitKolvexClass(ClassOf<TKClass_SubLayersZ1Symbols>(), ObjSubLayersZ1Symbols, 1);
    InitKolvexClass(ClassOf<TKClass_SubLayersZ1Layers>(), ObjSubLayersZ1Layers, 2);
}

void TKClass_SubLayersZ1::InitHelpClassID() { FHelpClassID = kHelpSubLayers; }

TKClass_SubLayersZ1Symbols* TKClass_SubLayersZ1::SubLayersZ1Symbols() const
{
    return GetObjectAs<TKClass_SubLayersZ1Symbols>(ObjSubLayersZ1Symbols);
}

TKClass_SubLayersZ1Layers* TKClass_SubLayersZ1::SubLayersZ1Layers() const
{
    return GetObjectAs<TKClass_SubLayersZ1Layers>(ObjSubLayersZ1Layers);
}

// ---------------------------------------------------------------------------------------------
// TKClass_SubLayers

void TKClass_SubLayers::InitProperties()
{
    TK_Kolvex::InitProperties();
    // No explicit default here, whereas main layers are switched on when new.
    InitProperty(ClassOf<TK_PropertyByte>(), PropDrawSubLayers);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropConfigType))
        SetConfigType(slcft_empty);
    // All six variant objects are set up whatever the configuration type is.
    // TreeViewUI_CreateChildNodes depends on this, since it calls through most of these getters
    // without a null test.
    InitKolvexClass(ClassOf<TKClass_SubLayersVOSK>(), ObjSubLayersVOSK);
    InitKolvexClass(ClassOf<TKClass_SubLayersBISWEN>(), ObjSubLayersBISWEN);
    InitKolvexClass(ClassOf<TKClass_SubLayersK1>(), ObjSubLayersK1);
    InitKolvexClass(ClassOf<TKClass_SubLayersK3>(), ObjSubLayersK3);
    InitKolvexClass(ClassOf<TKClass_SubLayersR1>(), ObjSubLayersR1);
    InitKolvexClass(ClassOf<TKClass_SubLayersZ1>(), ObjSubLayersZ1);
}

void TKClass_SubLayers::InitHelpClassID() { FHelpClassID = kHelpSubLayers; }

TSubLayerConfigType TKClass_SubLayers::ConfigType() const
{
    const quint8 value = GetPVByte(PropConfigType);
    // A stored byte above slcft_OENB4400 reads as slcft_empty, which keeps unknown types out of
    // the switch below. That enumerator has to stay the highest: a type added after it would be
    // read as empty until this limit is raised.
    return value <= slcft_OENB4400 ? TSubLayerConfigType(value) : slcft_empty;
}

TKClass_SubLayersVOSK* TKClass_SubLayers::SubLayersVOSK() const { return GetObjectAs<TKClass_SubLayersVOSK>(ObjSubLayersVOSK); }
TKClass_SubLayersBISWEN* TKClass_SubLayers::SubLayersBISWEN() const
{
    return GetObjectAs<TKClass_SubLayersBISWEN>(ObjSubLayersBISWEN);
}
TKClass_SubLayersK1* TKClass_SubLayers::SubLayersK1() const { return GetObjectAs<TKClass_SubLayersK1>(ObjSubLayersK1); }
TKClass_SubLayersK3* TKClass_SubLayers::SubLayersK3() const { return GetObjectAs<TKClass_SubLayersK3>(ObjSubLayersK3); }
TKClass_SubLayersR1* TKClass_SubLayers::SubLayersR1() const { return GetObjectAs<TKClass_SubLayersR1>(ObjSubLayersR1); }
TKClass_SubLayersZ1* TKClass_SubLayers::SubLayersZ1() const { return GetObjectAs<TKClass_SubLayersZ1>(ObjSubLayersZ1); }

TSubLayerConfigType TKClass_SubLayers::ConfigTypeOfDesc(const QString& ADesc)
{
    // The whole text must match, apart from case: "k3borlog" gives slcft_k3, but "K3BORLOG" with a
    // trailing blank gives slcft_empty, as does an empty text.
    for (const TConfigTypeCode& code : kConfigTypeCodes)
        if (ADesc.compare(QLatin1String(code.Code), Qt::CaseInsensitive) == 0)
            return code.Type;
    return slcft_empty;
}

void TKClass_SubLayers::SetConfigTypeByDesc(const QString& ADesc)
{
    // An unknown description resets the type to slcft_empty; the previous type is not kept.
    SetConfigType(ConfigTypeOfDesc(ADesc));
}

qint32 TKClass_SubLayers::GetConfigTypeList(QStringList& AList) const
{
    // Row 0 is the blank entry for no configuration, and the result is a row number to preselect.
    // Rows are appended and counted over the whole list, so AList has to be empty on entry for 0
    // to mean the blank row.
    AList.append(QString());
    qint32 result = 0;
    const IKolvexObjectTypeDefinitions* definitions = KolvexObjectTypeDefinitions();
    // Without the type definitions the list holds just the blank row, and that row is selected.
    if (!definitions)
        return result;
    const TSubLayerConfigType current = ConfigType();
    for (const TConfigTypeCode& code : kConfigTypeCodes) {
        const QString desc = QLatin1String(code.Code);
        const qsizetype index = definitions->ObjectTypeIndex(desc);
        // Codes without a definition get no row, so row numbers don't follow table positions. If
        // only K3BORLOG and PMVNHA are defined, they take rows 1 and 2, and a current type of
        // slcft_sep3 returns 2.
        if (index < 0)
            continue;
        // The code in brackets tells apart entries that lead to the same type, and it is the part
        // that ConfigTypeOfDesc understands; the display name is not.
        AList.append(definitions->ObjectTypeEntry(index).Name + QStringLiteral(" [") + desc + QStringLiteral("]"));
        // The loop goes on after a hit, so the last row of a type wins: with all codes defined,
        // slcft_vosk returns row 2 (AWTHXVN), not row 1 (ABDBVOSK).
        if (code.Type == current)
            result = qint32(AList.size() - 1);
    }
    return result;
}

QString TKClass_SubLayers::UserClassName() const
{
    return MessageText(kMsgInterbedding) + QStringLiteral(" / ") + MessageText(kMsgComponents);
}

void TKClass_SubLayers::TreeViewUI_CreateChildNodes()
{
    // The drawing switch hides nodes but clears no settings. Which variant is shown depends on the
    // configuration type alone.
    const bool draw = DrawSubLayers();
    switch (ConfigType()) {
    case slcft_vosk:
        if (draw) {
            // The children of the variant are added straight to this node, which saves the user a
            // level that would hold nothing of its own.
            AddSignNode(*this, SubLayersVOSK()->SubLayersVOSKSymbols());
            AddSignNode(*this, SubLayersVOSK()->SubLayersVOSKLayers());
        }
        break;
    case slcft_biswen:
        // Here the variant object itself becomes the node, unlike in the other cases, and its
        // lines follow below it.
        if (draw)
            AddSignNode(*this, SubLayersBISWEN());
        break;
    case slcft_k1:
        // The interbedding is added before the switch is tested, so it can be edited even when the
        // sub-layers are not drawn; only the areas depend on the switch.
        AddSignNode(*this, SubLayersK1()->SubLayersK1Interbedding());
        if (draw)
            AddSignNode(*this, SubLayersK1()->SubLayersK1Layers());
        break;
    // Both types use the K3 settings object; slcft_me has none of its own.
    case slcft_k3:
    case slcft_me:
        if (draw)
            AddSignNode(*this, SubLayersK3()->SubLayersK3Layers());
        break;
    case slcft_r1:
        if (draw)
            AddSignNode(*this, SubLayersR1()->SubLayersR1Layers());
        break;
    // These types share the Z1 object, so a type added to this group needs no new stored settings.
    case slcft_z1:
    case slcft_pelor:
    case slcft_ENISO:
    case slcft_sep3:
    case slcft_OENB4400:
        if (draw) {
            AddSignNode(*this, SubLayersZ1()->SubLayersZ1Symbols());
            AddSignNode(*this, SubLayersZ1()->SubLayersZ1Layers());
        }
        break;
    // No configuration means no child nodes, even with drawing switched on. Stored values out of
    // range also arrive here, because ConfigType() turns them into slcft_empty.
    case slcft_empty:
        break;
    }
}
