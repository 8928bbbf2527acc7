#include "tests/queries/layer/QueriesLayer_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_SearchDef.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace QueriesLayer_fixture_impl {
namespace {

constexpr quint8 kObjDefinitions = 4;
constexpr quint8 kObjExecute = 5;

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

TKClass_SVQ_Definitions* TKClass_TestLayerQuery::Definitions() const
{
    return GetObjectAs<TKClass_SVQ_Definitions>(QueriesLayer_fixture_impl::kObjDefinitions);
}

TKClass_SVQ_Execute* TKClass_TestLayerQuery::Execute() const
{
    return GetObjectAs<TKClass_SVQ_Execute>(QueriesLayer_fixture_impl::kObjExecute);
}

TKClass_SVQ_Clausels* TKClass_TestLayerQuery::Clausels() const
{
    return Definitions()->Clausels();
}

TKClass_SVQ_Layers* TKClass_TestLayerQuery::Layers() const
{
    return Definitions()->Layers();
}

void TKClass_TestLayerQuery::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_SVQ_Definitions>(), QueriesLayer_fixture_impl::kObjDefinitions, 1);
    InitKolvexClass(ClassOf<TKClass_SVQ_Execute>(), QueriesLayer_fixture_impl::kObjExecute, 2);
}

void ExpectPresentations(std::initializer_list<TSVQ_Presentation> Rows)
{
    for (const TSVQ_Presentation& row : Rows) {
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
}

void QueriesLayerFixture::SetUp()
{
    using namespace QueriesLayer_fixture_impl;
    DictionaryFixture::SetUp();
    FInteractionGuard = std::make_unique<TKInteractionGuard>(Interaction);

    FPetro = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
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
    Petro->REFRESH_CodesRuntimes();
    TKClass_DictionaryTreeNode* root = Petro->DictionaryTree()->RootNode();
    TKClass_DictionaryTreeNode* sands = addClass(root, QStringLiteral("Sande"), QStringLiteral("SAND"));
    TKClass_DictionaryTreeNode* sand = addCode(sands, QStringLiteral("S"));
    addCode(addCode(sand, QStringLiteral("fS")), QStringLiteral("fSe"));
    addCode(sand, QStringLiteral("mS"));
    addCode(sand, QStringLiteral("gS"));
    addCode(addClass(root, QStringLiteral("Kiese"), QStringLiteral("KIES")), QStringLiteral("G"));
    TKClass_DictionaryTreeNode* admixtures = addClass(root, QStringLiteral("Beimengungen"), QStringLiteral("BEIM"));
    for (const char* code : {"u", "t", "h"})
        addCode(admixtures, QString::fromLatin1(code));

    Registration.Dictionaries.insert(Sep3Dictionaries::Petro, Petro);
    FPreviousRegistration = InstallKolvexDictionaryRegistration(&Registration);
}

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
    condition->Prepare();
    return condition;
}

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

bool QueriesLayerFixture::Evaluate(const TKClass_SVQ_Clausel& Condition, const QString& Value)
{
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    return Condition.ClauselTrue(*tree, Sep3Dictionaries::Petro, true, Value);
}
