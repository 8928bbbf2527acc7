/*
 * Builds the data and the environment that the layer-query tests run on. One part assembles a
 * complete layer query in memory, whose definitions and execute parts refer to each other by
 * number, so the order of the add calls is part of the data. Another part is a test query that
 * exposes the same two children while its checks return answers chosen by the test. The fixture
 * itself creates a small petrography dictionary, publishes it through a dictionary registration
 * during set-up and takes it back in tear-down. Helpers then create prepared conditions, evaluate
 * them against a value and turn a validity check into its message.
 */
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_ClassRegistry.h"
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/layer/TK_SVQ_Calculation.h"
#include "queries/layer/TK_SVQ_Calculations.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Folge.h"
#include "queries/layer/TK_SVQ_FolgeDepth.h"
#include "queries/layer/TK_SVQ_Folgen.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_Geothermics.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_LayerSearch.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_PaketGeneral.h"
#include "queries/layer/TK_SVQ_PaketThickness.h"
#include "queries/layer/TK_SVQ_Pakete.h"
#include "queries/layer/TK_SVQ_ProfileTypes.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "queries/layer/TK_SVQ_Stockwerk.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace QueriesLayer_fixture_impl {
namespace {

// Object ids of the two children of the test query. InitProperties registers the children under
// these ids and the accessors look them up by the same ids, so both sides must keep using the
// constants.
constexpr quint8 kObjDefinitions = 4;
constexpr quint8 kObjExecute = 5;

// Returns the new node so that callers can hang code nodes below it, as the nested calls in SetUp
// do.
TKClass_DictionaryTreeNode* addClass(TKClass_DictionaryTreeNode* Parent, const QString& Name, const QString& Data)
{
    TKClass_DictionaryTreeNode* node = Parent->GetChildNodes()->AddNode(dicttn_class, Name);
    node->SetNodeData(Data);
    return node;
}

TKClass_DictionaryTreeNode* addCode(TKClass_DictionaryTreeNode* Parent, const QString& Code)
{
    return Parent->GetChildNodes()->AddNode(dicttn_code, Code);
}

} // namespace
} // namespace QueriesLayer_fixture_impl

// The child is looked up by its object id on each call rather than kept in a member.
TKClass_SVQ_Definitions* TKClass_TestLayerQuery::Definitions() const
{
    return GetObjectAs<TKClass_SVQ_Definitions>(QueriesLayer_fixture_impl::kObjDefinitions);
}

TKClass_SVQ_Execute* TKClass_TestLayerQuery::Execute() const
{
    return GetObjectAs<TKClass_SVQ_Execute>(QueriesLayer_fixture_impl::kObjExecute);
}

// Dereferences the result of Definitions() without a check, so it relies on InitProperties having
// registered that child. Layers() does the same.
TKClass_SVQ_Clausels* TKClass_TestLayerQuery::Clausels() const
{
    return Definitions()->Clausels();
}

TKClass_SVQ_Layers* TKClass_TestLayerQuery::Layers() const
{
    return Definitions()->Layers();
}

// The base class sets up its own properties first; the two children are then added under the ids
// that Definitions() and Execute() ask for.
void TKClass_TestLayerQuery::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_SVQ_Definitions>(), QueriesLayer_fixture_impl::kObjDefinitions, 1);
    InitKolvexClass(ClassOf<TKClass_SVQ_Execute>(), QueriesLayer_fixture_impl::kObjExecute, 2);
}

// Parts are numbered from 1 in the order they are added, separately for each collection, and later
// parts refer to earlier ones by those numbers. Inserting or reordering an entry therefore shifts
// the meaning of the formulas and id lists below. The caller receives ownership of the whole
// query.
TKOwned<TKClass_SVQ_LayerQuery> FilledLayerQuery()
{
    TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(QStringLiteral("ABDBSEP3"));
    query->SetSignDesc(QStringLiteral("SEP3"));
    query->SetModifyTimeStamp(45000.5);
    TKClass_SVQ_Definitions* definitions = query->Definitions();
    // Sand becomes condition 1 and Kies condition 2, which is what "$1:" and "$2:" in the layer
    // formulas refer to.
    for (const auto& [name, code] : {std::pair{"Sand", "S"}, std::pair{"Kies", "G"}}) {
        TKClass_SVQ_Clausel* condition = definitions->Clausels()->AddClausel();
        condition->SetClauselName(QString::fromUtf8(name));
        condition->SetClauselField(QStringLiteral("PETRO"));
        condition->ClauselDef()->SetSingleDef(QString::fromUtf8(code));
    }

    // Returns the new definition so that a call can go on to set the one property in which that
    // definition differs from the others.
    const auto layer = [&](const char* name, const char* formula, quint32 guid) {
        TKClass_SVQ_Layer* definition = definitions->Layers()->AddLayer();
        definition->SetLayerName(QString::fromUtf8(name));
        definition->SetLayerDef(QString::fromUtf8(formula));
        definition->LayerResult()->SetResultGUID(guid);
        return definition;
    };
    layer("Sand", "$1:", 101)->LayerResult()->SetResultExpression(QStringLiteral("$%MAECHT$ * 2"));
    layer("Kies", "$2:", 102)->LayerSign()->SetVectorSign(QStringLiteral("SEP3"), 7, 0x00FFFF, 0xFFFFFF, 0);
    layer("Sand und Kies", "$1: AND $2:", 103)->LayerSearch()->SetLayerSearch(qls_mainonly);
    TKClass_SVQ_Layer* withSub = layer("Sand mit Kies", "$1:", 104);
    withSub->LayerSearch()->SetLayerSub(qsu_must);
    // The 2 is the number of a layer definition, "Kies", and not of a condition, although
    // condition 2 has the same name.
    withSub->LayerSearch()->LayerSubMust()->AddID(2);

    // The id list names layer definitions: "1,3" for "Sande" picks "Sand" and "Sand und Kies".
    const auto packet = [&](const char* name, const char* layers) {
        TKClass_SVQ_Paket* item = definitions->Pakete()->AddPaket();
        item->SetPaketName(QString::fromUtf8(name));
        item->LayerList()->SetSeparatedIDs(QString::fromUtf8(layers), u',', false, false);
        return item;
    };
    TKClass_SVQ_Paket* sands = packet("Sande", "1,3");
    sands->PaketThickness()->SetLegeMaechtFest(true);
    sands->PaketThickness()->SetMinMaecht(0.5);
    sands->PaketThickness()->SetMaxMaecht(10.0);
    sands->PaketStockwerk()->StockNrList()->SetSeparatedIDs(QStringLiteral("1,3"), u',', false, false);
    sands->PaketResult()->SetResultExpression(QStringLiteral("$%MAECHT$ + $Par$"));
    sands->PaketResult()->SetResultGUID(201);
    TKClass_SVQ_Paket* gravels = packet("Kiese", "2");
    gravels->PaketGeneral()->SetUseAnzahlEinzel(true);
    gravels->PaketGeneral()->SetAnzahlEinzel(2);
    gravels->PaketResult()->SetResultGUID(202);
    packet("Gemenge", "1,2");

    // Here the ids are packet numbers: "2,3" stands for "Kiese" followed by "Gemenge".
    const auto sequence = [&](const char* name, const char* packets) {
        TKClass_SVQ_Folge* item = definitions->Folgen()->AddFolge();
        item->SetFolgeName(QString::fromUtf8(name));
        item->PaketList()->SetSeparatedIDs(QString::fromUtf8(packets), u',', false, false);
        return item;
    };
    // The 0 between the two packets matches none of the packets added above, whose numbers run
    // from 1 to 3.
    TKClass_SVQ_Folge* sandOnGravel = sequence("Sand auf Kies", "1,0,2");
    sandOnGravel->FolgeDepth()->SetTiefenCheck(true);
    sandOnGravel->FolgeDepth()->SetTiefeMin(2.0);
    sandOnGravel->FolgeDepth()->SetTiefeMax(30.0);
    sandOnGravel->FolgeGroundWater()->SetLayerWasser(qlw_unten);
    sandOnGravel->FolgeResult()->SetResultGUID(301);
    sequence("Kies auf Gemenge", "2,3");

    TKClass_SVQ_Execute* execute = query->Execute();
    // One helper serves three collections, so the generalisations and profile types must be
    // convertible to the classifications type. What the ids mean depends on the collection: layer
    // definitions for classifications, packets for generalisations and sequences for profile
    // types.
    const auto operation = [](TKClass_SVQ_Classifications* collection, const char* name, const char* ids) {
        TKClass_SVQ_Operation* item = collection->AddOperation();
        item->SetOperationName(QString::fromUtf8(name));
        item->IDs()->SetSeparatedIDs(QString::fromUtf8(ids), u',', false, false);
    };
    operation(execute->Classifications(), "Alle", "0");
    operation(execute->Classifications(), "Sande", "1,3");
    // The helper decodes this narrow literal as UTF-8, so the umlaut survives only if the
    // compiler's execution character set is UTF-8.
    operation(execute->Generalisations(), "Quart\u00E4r", "1,2");
    operation(execute->Generalisations(), "Alle Pakete", "0");
    operation(execute->ProfileTypes(), "Terrassen", "1");
    operation(execute->ProfileTypes(), "Alle Folgen", "0");

    TKClass_SVQ_Calculation* thickness = execute->Calculations()->AddCalculation();
    thickness->SetCalculationName(QStringLiteral("M\u00E4chtigkeit Kies"));
    // The calculation basis is left at its default here, so 2 refers to the layer definition
    // "Kies".
    thickness->SetBasisID(2);
    thickness->SetExpression(QStringLiteral("$%MAECHT@SUM$"));
    TKClass_SVQ_Calculation* sum = execute->Calculations()->AddCalculation();
    sum->SetCalculationName(QStringLiteral("Paketsumme"));
    // With the basis switched to packets, the basis id 1 means packet "Sande", and the general id
    // 1 means the generalisation "Quartär" that contains it.
    sum->SetCalculationBasis(qlc_paket);
    sum->SetBasisID(1);
    sum->SetGeneralID(1);
    sum->SetExpression(QStringLiteral("$%MAECHT@SUM$ * 2"));
    TKClass_SVQ_Geothermic* geothermic = execute->Geothermics()->AddGeothermic();
    geothermic->SetGeothermicName(QStringLiteral("Entzug"));
    geothermic->SetBasisID(1);
    geothermic->SetExpressionWithoutWater(QStringLiteral("$Lf$ * 0.1"));
    geothermic->SetExpressionWithWater(QStringLiteral("$Lf$ * 0.2"));
    geothermic->SetExpressionUnknownWater(QStringLiteral("$Lf$ * 0.15"));
    return query;
}

// Uses non-fatal expectations, so one wrong row doesn't hide the rows after it. Each object
// pointer is dereferenced and must not be null.
void ExpectPresentations(std::initializer_list<TSVQ_Presentation> Rows)
{
    for (const TSVQ_Presentation& row : Rows) {
        // Adds the class name to failure messages, which would otherwise not tell which row of the
        // list was wrong.
        SCOPED_TRACE(row.Object->ClassType()->ClassNameLatin1());
        EXPECT_EQ(row.Object->UserClassName(), row.Name);
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image);
        EXPECT_EQ(row.Object->HelpClassID(), row.Help);
    }
}

void QueriesLayerFixture::RegisterClasses()
{
    DictionaryFixture::RegisterClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterQueriesLayerClasses();
    RegisterOldLayerQueryClasses();
}

// The base fixture comes first, then the interaction guard, the dictionary and finally its
// registration, so the dictionary is published only once its codes and tree are complete.
void QueriesLayerFixture::SetUp()
{
    using namespace QueriesLayer_fixture_impl;
    DictionaryFixture::SetUp();
    FInteractionGuard = std::make_unique<TKInteractionGuard>(Interaction);

    FPetro = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    // A borrowed pointer for the tests; FPetro keeps the ownership.
    Petro = FPetro.get();
    Petro->PrepareEmptyDictionary(Sep3Dictionaries::Petro, QStringLiteral("Petrographie"), QStringLiteral(",()-+"),
                                  DictionaryOptions::SEP3 | DictionaryOptions::ExtIntCodes, 1);
    const QList<QPair<QString, QString>> codes = {
        {"S", "Sand"},  {"fS", "Feinsand"}, {"fSe", "Feinstsand"}, {"mS", "Mittelsand"}, {"gS", "Grobsand"},
        {"St", "Steine"}, {"G", "Kies"},    {"u", "schluffig"},    {"t", "tonig"},       {"h", "humos"},
    };
    for (const auto& [code, text] : codes) {
        TKClass_DictionaryCode* item = AddCode(Petro->Codes(), code, text);
        if (code != QStringLiteral("St"))
            item->SetTranslateNumberType(dctnu_Anteil1);
    }
    // Runs after the loop so that it sees all codes with their number types already set.
    Petro->REFRESH_CodesRuntimes();
    TKClass_DictionaryTreeNode* root = Petro->DictionaryTree()->RootNode();
    TKClass_DictionaryTreeNode* sands = addClass(root, QStringLiteral("Sande"), QStringLiteral("SAND"));
    TKClass_DictionaryTreeNode* sand = addCode(sands, QStringLiteral("S"));
    // The inner call returns the node of "fS", so "fSe" ends up one level below it, while "mS" and
    // "gS" become siblings of "fS".
    addCode(addCode(sand, QStringLiteral("fS")), QStringLiteral("fSe"));
    addCode(sand, QStringLiteral("mS"));
    addCode(sand, QStringLiteral("gS"));
    addCode(addClass(root, QStringLiteral("Kiese"), QStringLiteral("KIES")), QStringLiteral("G"));
    TKClass_DictionaryTreeNode* admixtures = addClass(root, QStringLiteral("Beimengungen"), QStringLiteral("BEIM"));
    for (const char* code : {"u", "t", "h"})
        addCode(admixtures, QString::fromLatin1(code));

    // The lookup upper-cases the requested descriptor and then compares exactly, so the key must
    // be upper-case: a request for "s3petro" finds "S3PETRO". A descriptor without an entry yields
    // a null pointer.
    Registration.Dictionaries.insert(Sep3Dictionaries::Petro, Petro);
    // The registration that was active before is kept so that TearDown can put it back.
    FPreviousRegistration = InstallKolvexDictionaryRegistration(&Registration);
}

// Undoes SetUp in reverse. The earlier registration is restored before the dictionary is released,
// so no lookup can reach a destroyed dictionary through the fixture's registration.
void QueriesLayerFixture::TearDown()
{
    InstallKolvexDictionaryRegistration(FPreviousRegistration);
    Registration.Dictionaries.clear();
    Petro = nullptr;
    FPetro.reset();
    FInteractionGuard.reset();
    DictionaryFixture::TearDown();
}

TKOwned<TKClass_SVQ_Clausel> QueriesLayerFixture::NewClausel(const QString& SingleDef)
{
    TKOwned<TKClass_SVQ_Clausel> condition = TK_Kolvex::CreateRoot<TKClass_SVQ_Clausel>();
    condition->SetClauselName(QStringLiteral("Sand"));
    condition->SetClauselField(QStringLiteral("PETRO"));
    condition->ClauselDef()->SetSingleDef(SingleDef);
    // Comes last so that preparation works on the complete condition, with field and search codes
    // set.
    condition->Prepare();
    return condition;
}

// Condition is an output that points into the returned query, so the caller must keep the query
// alive while using it.
TKOwned<TKClass_TestLayerQuery> QueriesLayerFixture::NewLayerQuery(TKClass_SVQ_Clausel*& Condition) const
{
    TKOwned<TKClass_TestLayerQuery> query = TK_Kolvex::CreateRoot<TKClass_TestLayerQuery>();
    Condition = query->Clausels()->AddClausel();
    Condition->SetClauselName(QStringLiteral("Sand"));
    Condition->SetClauselField(QStringLiteral("PETRO"));
    Condition->ClauselDef()->SetSingleDef(QStringLiteral("S"));
    Condition->Prepare();
    return query;
}

// Each call gets its own tree, so nothing parsed for one value carries over to the next. The
// dictionary is passed by its descriptor, which a static function can do without access to the
// fixture's members.
bool QueriesLayerFixture::Evaluate(const TKClass_SVQ_Clausel& Condition, const QString& Value)
{
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    return Condition.ClauselTrue(*tree, Sep3Dictionaries::Petro, true, Value);
}

QString QueriesLayerFixture::Invalid(TK_Kolvex& Object)
{
    TTK_ValidInfo info;
    const bool valid = Object.ClassIsValid(info);
    // The return value and the flag in the info record must agree, for valid and invalid objects
    // alike.
    EXPECT_EQ(valid, info.IsValid);
    if (valid)
        return QString();
    // Fails when the check blames another object, for instance a child of the one tested. The
    // message is still returned, so the caller's comparison runs too.
    EXPECT_EQ(info.InvalidClass, &Object);
    return info.ErrorMessage;
}
