#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "queries/layer/QueriesLayerClassIDs.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_ClauselAttributes.h"
#include "queries/layer/TK_SVQ_ClauselTransition.h"
#include "queries/layer/TK_SVQ_ClauselTreePos.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace QueriesLayerStreams_test {
namespace {

class QueriesLayerStreamsTest : public QueriesLayerFixture {};

// Property idents with their types and defaults: part of the stored format.
TEST_F(QueriesLayerStreamsTest, NewObjectsHoldTheStoredDefaults)
{
    struct TRow {
        TK_KolvexClass Class;
        quint8 Ident;
        QVariant Default;
    };
    const QString empty;
    const QVariant byteZero = QVariant::fromValue(quint8(0));
    const std::vector<TRow> rows = {
        {TK_KolvexClass::Of<TKClass_SVQ_SearchDef>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_SearchDef>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_SearchDef>(), 3, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselTreePos>(), 1, QVariant::fromValue(quint8(qcpt_egal))},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(), 1, QVariant::fromValue(quint8(qcpm_egal))},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(), 2, byteZero},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(), 3, byteZero},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(), 5, QVariant::fromValue(quint8(qcp_only))},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselAttributes>(), 1, QVariant::fromValue(quint8(qcpa_egal))},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselAttributes>(), 3, QVariant::fromValue(quint8(qcp_only))},
        {TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), 1, QVariant::fromValue(quint16(0))},
        {TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), 3, empty},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(std::string(row.Class->ClassNameLatin1()) + " " + std::to_string(row.Ident));
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Class);
        const QVariant value = object->GetPropertyValueVariant(row.Ident);
        EXPECT_EQ(value.metaType(), row.Default.metaType());
        EXPECT_EQ(value, row.Default);
    }
    struct TChild {
        TK_KolvexClass Class;
        quint8 Ident;
        TK_KolvexClass Child;
    } children[] = {
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(), 4, TK_KolvexClass::Of<TKClass_SVQ_SearchDef>()},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(), 6, TK_KolvexClass::Of<TKClass_SVQ_SearchDef>()},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselAttributes>(), 2, TK_KolvexClass::Of<TKClass_SVQ_SearchDef>()},
        {TK_KolvexClass::Of<TKClass_SVQ_ClauselAttributes>(), 4, TK_KolvexClass::Of<TKClass_SVQ_SearchDef>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), 4, TK_KolvexClass::Of<TKClass_SVQ_SearchDef>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), 5, TK_KolvexClass::Of<TKClass_SVQ_ClauselTreePos>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), 6, TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>()},
        {TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), 7, TK_KolvexClass::Of<TKClass_SVQ_ClauselAttributes>()},
    };
    for (const TChild& c : children) {
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(c.Class);
        const TK_Object* child = object->GetObject(c.Ident);
        ASSERT_NE(child, nullptr) << c.Class->ClassNameLatin1() << " " << int(c.Ident);
        EXPECT_EQ(child->ClassType(), c.Child.Descriptor()) << c.Class->ClassNameLatin1() << " " << int(c.Ident);
    }
}

TEST_F(QueriesLayerStreamsTest, FilledConditionsSurviveAClassStream)
{
    TKOwned<TKClass_SVQ_Clausels> conditions = TK_Kolvex::CreateRoot<TKClass_SVQ_Clausels>();
    TKClass_SVQ_Clausel* sand = conditions->AddClausel();
    sand->SetClauselName(QStringLiteral("Sand \u00FCber Kies"));
    sand->SetClauselField(QStringLiteral("PETRO"));
    sand->ClauselDef()->SetSingleDef(QStringLiteral("INTREE(S),St"));
    sand->ClauselDef()->SetSingleQuant(QStringLiteral("1,2"));
    sand->ClauselDef()->SetSingleFZ(QStringLiteral("?"));
    sand->ClauselTreePos()->SetClauselTree(qcpt_attr);
    TKClass_SVQ_ClauselTransition* group = sand->ClauselTransition();
    group->SetClauselMain(qcpm_must);
    group->SetAllowTransition(true);
    group->SetAllowSequence(true);
    group->ClauselMainMust()->SetSingleDef(QStringLiteral("G"));
    group->SetClauselMainOE(qcp_excl);
    group->ClauselMainOEDef()->SetSingleDef(QStringLiteral("u"));
    TKClass_SVQ_ClauselAttributes* attributes = sand->ClauselAttributes();
    attributes->SetClauselAttr(qcpa_can);
    attributes->ClauselAttrMust()->SetSingleFZ(QStringLiteral("!"));
    attributes->SetClauselAttrOE(qcp_excl);
    attributes->ClauselAttrOEDef()->SetSingleDef(QStringLiteral("t"));
    conditions->AddClausel()->SetClauselName(QStringLiteral("Kies"));

    std::vector<TK_Kolvex*> objects = {conditions.get(), sand, group, attributes, sand->ClauselTreePos(),
                                       sand->ClauselDef()};
    std::vector<TKOwned<TK_Kolvex>> defaults;
    for (const TK_KolvexClass cls :
         {TK_KolvexClass::Of<TKClass_SVQ_SearchDef>(), TK_KolvexClass::Of<TKClass_SVQ_ClauselTreePos>(),
          TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(), TK_KolvexClass::Of<TKClass_SVQ_ClauselAttributes>(),
          TK_KolvexClass::Of<TKClass_SVQ_Clausel>(), TK_KolvexClass::Of<TKClass_SVQ_Clausels>()}) {
        defaults.push_back(TK_Kolvex::CreateRoot(cls));
        objects.push_back(defaults.back().get());
    }
    for (TK_Kolvex* object : objects) {
        SCOPED_TRACE(object->ClassType()->ClassNameLatin1());
        TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*object);
        EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(object));
        EXPECT_EQ(loaded->UserClassName(), object->UserClassName());
    }

    // The loaded conditions keep their ids and evaluate once prepared.
    TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*conditions);
    auto* back = ObjectAs<TKClass_SVQ_Clausels>(loaded.get());
    ASSERT_EQ(back->Count(), 2);
    EXPECT_EQ(back->Clausel(0)->ClauselID(), 1);
    EXPECT_EQ(back->Clausel(1)->ClauselID(), 2);
    EXPECT_EQ(back->Clausel(0)->ClauselTransition()->ClauselMainOE(), qcp_excl);
    EXPECT_TRUE(back->Clausel(0)->ClauselTransition()->AllowSequence());
    EXPECT_EQ(back->Clausel(0)->ClauselDef()->ListDef().Count(), 0);
    back->Prepare();
    EXPECT_EQ(back->Clausel(0)->ClauselDef()->ListDef().Count(), 2);
}

TEST_F(QueriesLayerStreamsTest, StartRegistersTheClassesUnderTheirTableIds)
{
    FreeKolvexClassRegistry();
    InitKolvexClassRegistry();
    TKStartupSteps steps;
    RegisterQueriesLayerStartupSteps(steps);
    EXPECT_EQ(steps.StepNames(), QStringList{QStringLiteral("layer-query classes")});
    steps.Start();
    const TK_KolvexClass classes[] = {
        TK_KolvexClass::Of<TKClass_SVQ_SearchDef>(),         TK_KolvexClass::Of<TKClass_SVQ_Clausel>(),
        TK_KolvexClass::Of<TKClass_SVQ_ClauselTreePos>(),    TK_KolvexClass::Of<TKClass_SVQ_ClauselTransition>(),
        TK_KolvexClass::Of<TKClass_SVQ_ClauselAttributes>(), TK_KolvexClass::Of<TKClass_SVQ_Clausels>(),
    };
    for (const TK_KolvexClass cls : classes) {
        SCOPED_TRACE(cls->ClassNameLatin1());
        const quint16 id = KolvexClassIDOf(cls->ClassName());
        ASSERT_NE(id, 0);
        EXPECT_EQ(GetKolvexClass(id), cls);
        EXPECT_EQ(GetKolvexClassGUID(cls->ClassName()), id);
    }
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_SVQ_Clausel")), SVQClauselClassID);
    steps.Stop();
}

} // namespace
} // namespace QueriesLayerStreams_test
