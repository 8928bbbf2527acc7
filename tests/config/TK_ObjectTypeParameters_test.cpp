/*
 * Checks what a set of object type definitions answers about its types, tables, variables, sort
 * clauses and user rights, and which trees and lists it builds from them. Both fixtures build the
 * same sample definitions anew for each test; the tests add variables, rights or option bits and
 * then ask. The first namespace covers lookups, filters, sort clauses and rights, the second the
 * parameter trees, table lists and structure finders. Expected names and counts rest on the
 * sample, so a change to the sample moves them.
 */
#include "config/TK_ObjectTypeDefinitions.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/config/ObjectTypes_fixture.h"

#include <gtest/gtest.h>

namespace TK_ObjectTypeParameters_test {
namespace {

using D = TKClass_TableDescription;
using V = TKClass_ObjectTypeVar;

// The second namespace of this file borrows this helper through a using declaration.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

QStringList Lines(const TStringList& list)
{
    return list.ToQStringList();
}

// Extends the sample definitions by the type K1BORLOG, which the tests on layer-query types and on
// sort clauses need.
class ObjectTypeParametersTest : public ObjectTypesFixture {
protected:
    void SetUp() override
    {
        ObjectTypesFixture::SetUp();
        FDefinitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildSampleDefinitions(*FDefinitions);
        // A layer-description type with its own table of sorted layers.
        AddTable(*FDefinitions, Q("KB_LAY"), 2, 0, QString(), 2);
        // K1BORLOG has OptCanCreate as its only option, which the flag filters below depend on.
        AddType(*FDefinitions, Q("K1BORLOG"), {Q("KB_LAY"), Q("SO_DATA")}, 1u << TKClass_ObjectType::OptCanCreate);
        FDefinitions->CheckObjectTypeStructures();
    }
    void TearDown() override
    {
        // The definitions go before the base fixture tears down what they were created in.
        FDefinitions.reset();
        ObjectTypesFixture::TearDown();
    }
    TKClass_ObjectTypeDefinitions& Defs() { return *FDefinitions; }
    // Returns the structure held by the definitions, not a copy, so changes made through it show
    // in later queries. An unknown descriptor gives null.
    TKClass_TableStructure* Table(const char* descriptor) const
    {
        return FDefinitions->GetTableStructures()->TableStructureByDescriptor(Q(descriptor));
    }
    // Always appends, even if the descriptor exists already; some tests use this to let a later
    // variable override an earlier one. The type has to exist, since the lookup gives null for an
    // unknown one and the result is used directly.
    V* AddVar(const char* type, qint32 varType, const char* descriptor, const char* longName, const char* value)
    {
        TKClass_ObjectTypeVars* variables = FDefinitions->FindObjectTypeVars(Q(type));
        auto* variable = static_cast<V*>(variables->AddClassToCollection(ClassOf<V>()));
        variable->SetDescriptor(Q(descriptor));
        variable->SetLongName(Q(longName));
        variable->SetVarType(varType);
        variable->SetValue(Q(value));
        return variable;
    }

    TKOwned<TKClass_ObjectTypeDefinitions> FDefinitions;
};

// Numbers outside 0 to 255 are dropped, not wrapped: of the six values three remain, and 258 is
// not mistaken for 2.
TEST_F(ObjectTypeParametersTest, TableTypeSetsHoldOnlyZeroTo255)
{
    const TTableTypeSet set = MakeTableTypeSet({0, 2, 255, 256, -1, 1000});
    EXPECT_EQ(set.count(), 3u);
    EXPECT_TRUE(InTableTypeSet(set, 255));
    EXPECT_FALSE(InTableTypeSet(set, 256 + 2));
    EXPECT_FALSE(InTableTypeSet(set, -1));
    EXPECT_FALSE(InTableTypeSet(set, 1));
}

// Each row combines a required option, a list of descriptors and a second option, where -1 or an
// empty text means no restriction. The result follows the order of the definitions and not that of
// the list: "pegel, BOHRUNG" gives BOHRUNG first.
TEST_F(ObjectTypeParametersTest, ObjectTypeNamesFilterByFlagsAndLists)
{
    // The second option is required in addition to the first. K1BORLOG has only OptCanCreate, so
    // asking for OptNeedsLink as well leaves nothing. "$KLQTYPES" is a keyword that stands for a
    // group of types, not a descriptor.
    const struct {
        qint32 special1;
        const char* only;
        qint32 special2;
        QStringList expected;
    } cases[] = {
        {-1, "", -1, {Q("BOHRUNG [BOHRUNG]"), Q("SONDE [SONDE]"), Q("PEGEL [PEGEL]"), Q("K1BORLOG [K1BORLOG]")}},
        // A descriptor in lower case and a blank after the comma still match.
        {-1, "pegel, BOHRUNG", -1, {Q("BOHRUNG [BOHRUNG]"), Q("PEGEL [PEGEL]")}},
        {-1, " sonde ,", -1, {Q("SONDE [SONDE]")}},
        {TKClass_ObjectType::OptCanCreate, "", -1, {Q("BOHRUNG [BOHRUNG]"), Q("K1BORLOG [K1BORLOG]")}},
        {TKClass_ObjectType::OptCanCreate, "", TKClass_ObjectType::OptNeedsLink, {}},
        {-1, "$KLQTYPES", -1, {Q("K1BORLOG [K1BORLOG]")}},
        {-1, "NOSUCH", -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.only);
        // Types without a display name show their descriptor as name in the fixture.
        TStringList list;
        Defs().GetObjectTypeNames(list, c.special1, Q(c.only), c.special2);
        // Only the part from the last "[" on is compared, so "SONDE [SONDE]" is reduced to
        // "[SONDE]" and the display name plays no role.
        QStringList descriptors;
        for (const QString& line : Lines(list))
            descriptors.append(line.mid(line.lastIndexOf(u'[')));
        QStringList expected;
        for (const QString& line : c.expected)
            expected.append(line.mid(line.lastIndexOf(u'[')));
        EXPECT_EQ(descriptors, expected);
    }
    EXPECT_EQ(Defs().CountObjectTypes(TKClass_ObjectType::OptCanCreate), 2);
    EXPECT_TRUE(Defs().HasKLQTypes());
    EXPECT_FALSE(Defs().HasADCTypes());
    // No type of the sample has this option, so setting it on a single type must turn the answer
    // from false to true.
    Defs().FindObjectType(Q("SONDE"))->SetOptionBit(TKClass_ObjectType::OptDocumentDescription, true);
    EXPECT_TRUE(Defs().HasADCTypes());
}

TEST_F(ObjectTypeParametersTest, QueryTablesOfAType)
{
    TStringList list;
    // Left in on purpose: the call must replace the content of the list and not add to it.
    list.Add(Q("stale"));
    // Types 2 and 11: the sounding data (type 11) is never a query table and no LOCREG entry
    // comes without type 1.
    Defs().AddQueryObjectTypeTables(Q("sonde"), list, Q("P"), MakeTableTypeSet({2, 11}));
    // Names are made of the prefix, "_LOC_" and the table, so prefix P and table LAYERS give
    // "P_LOC_LAYERS". The hidden table of type 2 is listed too.
    EXPECT_EQ(Lines(list), (QStringList{Q("P_LOC_LAYERS"), Q("P_LOC_SO_HIDDEN")}));
    EXPECT_EQ(list.Objects(0), Table("LAYERS"));

    Defs().AddQueryObjectTypeTables(Q("PEGEL"), list, Q("Q"), MakeTableTypeSet({1, 12, 19}));
    EXPECT_EQ(Lines(list), (QStringList{Q("Q_LOC_LOCREG"), Q("Q_LOC_PE_HEAD"), Q("Q_LOC_PE_HEAD2"), Q("Q_LOC_PE_LV")}));
    // The LOCREG entry carries no structure, whereas the entries for the type's own tables do;
    // code that reads Objects has to allow for null.
    EXPECT_EQ(list.Objects(0), nullptr);

    // An unknown type is no error, but the entries of the previous call are gone afterwards.
    Defs().AddQueryObjectTypeTables(Q("NOSUCH"), list, Q("Q"), MakeTableTypeSet({1}));
    EXPECT_TRUE(list.IsEmpty());
}

// The pool depends on the table part before the first dot. Only exactly KLQLAYER, in any case,
// selects "KLQ_" and loses its first three letters: "klqlayer.DEPTH" becomes "LAYER.DEPTH", while
// "KLQLAYERX.A" stays whole in "LOC_".
TEST_F(ObjectTypeParametersTest, PoolAndTableVariable)
{
    const struct {
        const char* variable;
        const char* pool;
        const char* tableVariable;
    } cases[] = {
        {"BH_HEAD.X", "LOC_", "BH_HEAD.X"},
        {"klqlayer.DEPTH", "KLQ_", "LAYER.DEPTH"},
        {"KLQLAYER", "KLQ_", "LAYER"},
        {"KLQLAYERX.A", "LOC_", "KLQLAYERX.A"},
        {"KLQLAYER.A.B", "KLQ_", "LAYER.A.B"},
    };
    for (const auto& c : cases) {
        QString pool, tableVariable;
        TKClass_ObjectTypeDefinitions::GetPoolAndTabVar(Q(c.variable), pool, tableVariable);
        EXPECT_EQ(pool, Q(c.pool)) << c.variable;
        EXPECT_EQ(tableVariable, Q(c.tableVariable)) << c.variable;
    }
}

TEST_F(ObjectTypeParametersTest, VariableLookups)
{
    // Two variables share type 4 and two share the value "2", so a lookup that ignored one of its
    // criteria would return the wrong one.
    AddVar("BOHRUNG", 4, "DEPTH", "Depth", "2");
    AddVar("BOHRUNG", 4, "Thick", "Thickness", "15");
    AddVar("BOHRUNG", 12, "FLOW", "Flow", "2");
    AddVar("BOHRUNG", 19, "NAMEX", "default", "Name");

    EXPECT_EQ(Defs().FindObjectTypeVars(Q("NOSUCH")), nullptr);
    ASSERT_NE(Defs().FindObjectTypeVarByDescriptor(Q("bohrung"), Q("thick")), nullptr);
    EXPECT_EQ(Defs().FindObjectTypeVarByDescriptor(Q("bohrung"), Q("thick"))->LongName(), Q("Thickness"));
    EXPECT_EQ(Defs().FindObjectTypeVarByDescriptor(Q("SONDE"), Q("THICK")), nullptr);

    QString value;
    EXPECT_TRUE(Defs().GetObjectTypeVarValueByType(Q("BOHRUNG"), 12, value));
    EXPECT_EQ(value, Q("2"));
    EXPECT_FALSE(Defs().GetObjectTypeVarValueByType(Q("BOHRUNG"), 99, value));

    QString longName, descriptor;
    // Finds the variable by type and value together. The stored "Name" matches "NAME", so the
    // value is compared without case.
    EXPECT_TRUE(Defs().GetObjectTypeVarInfoByTypeAndValue(Q("BOHRUNG"), 19, longName, descriptor, Q("NAME")));
    EXPECT_EQ(descriptor, Q("NAMEX"));
    qint32 varType = 0;
    EXPECT_TRUE(Defs().FindObjectTypeVarDefs(Q("BOHRUNG"), Q("flow"), value, varType));
    EXPECT_EQ(varType, 12);

    TStringList list;
    // Takes the variables of type 4 and then those of type 12, each as long name and descriptor
    // with a percent sign.
    Defs().GetSpecialObjectTypeVarList(Q("BOHRUNG"), 4, list, 12);
    EXPECT_EQ(Lines(list), (QStringList{Q("Depth [%DEPTH]"), Q("Thickness [%Thick]"), Q("Flow [%FLOW]")}));
    list.Clear();
    // With -1 for both types nothing is selected; it does not mean all types.
    Defs().GetSpecialObjectTypeVarList(Q("BOHRUNG"), -1, list, -1);
    EXPECT_TRUE(list.IsEmpty());

    // Here the last argument filters by value: Thick holds 15 and is listed, DEPTH has the same
    // type but holds 2 and is left out.
    Defs().AddObjectTypeVarsToList(Q("BOHRUNG"), 4, list, 15);
    EXPECT_EQ(Lines(list), QStringList{Q("%Thick")});

    // Register names: "Default" (any case) or the type's descriptor; 20 and 21 by register type.
    EXPECT_EQ(Defs().FindMesEditObjectNameVar(Q("BOHRUNG"), 1)->Descriptor(), Q("NAMEX"));
    // Register type 2 looks for variables of type 20, and none exists yet. NAMEX has type 19 and
    // so serves register type 1 only.
    EXPECT_EQ(Defs().FindMesEditObjectNameVar(Q("BOHRUNG"), 2), nullptr);
    // Has the right type, but neither its long name nor its descriptor qualifies, so it must be
    // passed over although it comes first. The next one qualifies because its descriptor is the
    // type's own, in another case.
    AddVar("BOHRUNG", 20, "other", "Other", "");
    AddVar("BOHRUNG", 20, "bohrung", "Filters", "");
    EXPECT_EQ(Defs().FindMesEditObjectNameVar(Q("BOHRUNG"), 2)->LongName(), Q("Filters"));
}

// Macros stand between dollar signs. "$BH_SMP.KIND$" contributes type 9 and "$LAYERS.ZBEG$" type
// 2; "$SHORTNAME$" names no table and contributes nothing.
TEST_F(ObjectTypeParametersTest, TabSetOfAVariableHoldsTheTablesOfItsMacros)
{
    // Table parts of macros give their table types; plain fields and unknown tables none.
    const struct {
        const char* Value;
        QList<int> Types;
    } rows[] = {
        {"$BH_SMP.KIND$ at $LAYERS.ZBEG$", {2, 9}},
        {"$SHORTNAME$ plain", {}},
        {"$NOSUCH.FIELD$ and $BH_FIL.NAME$", {8}},
        {"", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Value);
        // Each pass adds one more variable, which does no harm because the call below gets the
        // variable itself and does not search for it.
        V* variable = AddVar("BOHRUNG", 19, "NAMES", "Names", row.Value);
        TTableTypeSet set;
        Defs().GetTabSetForObjectTypeVar(*variable, set, Q("BOHRUNG"));
        QList<int> types;
        // Collects in ascending order, so the expected lists are sorted by number and not by the
        // position of the macro in the text.
        for (int type = 0; type < 256; ++type) {
            if (set.test(size_t(type)))
                types.append(type);
        }
        EXPECT_EQ(types, row.Types);
    }
}

// For a type both sides know, the variables are replaced as a whole and not merged. Types the
// source lacks keep theirs, and types only the source has are not created.
TEST_F(ObjectTypeParametersTest, AssignAllObjectTypeVarsTakesOverSharedTypes)
{
    auto source = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    // Written in lower case to show that the types of both sides are matched without case.
    AddType(*source, Q("sonde"), {});
    AddType(*source, Q("OTHER"), {});
    auto* variable =
        static_cast<V*>(source->FindObjectTypeVars(Q("SONDE"))->AddClassToCollection(ClassOf<V>()));
    variable->SetDescriptor(Q("NEWVAR"));
    variable->SetVarType(4);
    AddVar("SONDE", 4, "OLDVAR", "Old", "1");
    AddVar("BOHRUNG", 4, "KEEP", "Keep", "1");
    // Counted in the source after its variable was added; the target must end up with exactly this
    // number.
    const qsizetype sourceCount = source->FindObjectTypeVars(Q("SONDE"))->Count();

    Defs().AssignAllObjectTypeVars(*source);
    EXPECT_EQ(Defs().FindObjectTypeVars(Q("SONDE"))->Count(), sourceCount);
    EXPECT_NE(Defs().FindObjectTypeVarByDescriptor(Q("SONDE"), Q("NEWVAR")), nullptr);
    EXPECT_EQ(Defs().FindObjectTypeVarByDescriptor(Q("SONDE"), Q("OLDVAR")), nullptr);
    EXPECT_NE(Defs().FindObjectTypeVarByDescriptor(Q("BOHRUNG"), Q("KEEP")), nullptr);
    EXPECT_FALSE(Defs().HasObjectType(Q("OTHER")));
}

// The stored text is never passed on as it is. It is split into entries, each is checked against
// the fields of the table, and the clause is put together again from what was recognised.
TEST_F(ObjectTypeParametersTest, SQLSortClauseIsRebuiltFromCheckedFields)
{
    QString clause, error;
    // No stored clause counts as success with an empty result, so the caller can tell "no sorting"
    // from a refused one.
    EXPECT_TRUE(Defs().GetObjectTypeVarsSQLOrder(Q("K1BORLOG"), Q("KB_LAY"), clause, &error));
    EXPECT_TRUE(clause.isEmpty());

    // The last one for the table counts.
    AddVar("K1BORLOG", V::TypeSQLOrder, "S1", "KB_LAY", "EXTRA2");
    AddVar("K1BORLOG", V::TypeSQLOrder, "S2", "kb_lay", "extra1  desc ,EXTRA2");
    // A later variable for another table does not displace S2, since the long name holds the table
    // a clause belongs to.
    AddVar("K1BORLOG", V::TypeSQLOrder, "S3", "SO_DATA", "EXTRA1");
    EXPECT_TRUE(Defs().GetObjectTypeVarsSQLOrder(Q("k1borlog"), Q("KB_LAY"), clause, &error));
    // Rebuilt from "extra1  desc ,EXTRA2": the field takes its defined spelling, the direction is
    // in upper case, the blanks are evened out, and a field without a direction gets none.
    EXPECT_EQ(clause, Q("EXTRA1 DESC, EXTRA2"));

    const char* refused[] = {
        "NOFIELD",                         // not a field of the table
        "EXTRA1; DROP TABLE KB_LAY",       // more than a field name
        "EXTRA1 ASC, (SELECT 1)",          // a sub-select
        "EXTRA1 DOWN",                     // no direction
        "EXTRA1,,EXTRA2",                  // an empty entry
        "EXTRA1 ASC EXTRA2",               // three words
        "\"EXTRA1\"",                      // quoted identifier
    };
    for (const char* stored : refused) {
        SCOPED_TRACE(stored);
        // The variables pile up under one descriptor. As the last one for the table counts, each
        // pass tests its own text.
        AddVar("K1BORLOG", V::TypeSQLOrder, "S9", "KB_LAY", stored);
        // Filled beforehand to prove that a refusal empties the clause and leaves no earlier one
        // for the caller to use.
        clause = Q("old");
        error.clear();
        EXPECT_FALSE(Defs().GetObjectTypeVarsSQLOrder(Q("K1BORLOG"), Q("KB_LAY"), clause, &error));
        EXPECT_TRUE(clause.isEmpty());
        // The message starts with the fixed text and quotes the stored clause, so the user can
        // find the entry.
        EXPECT_TRUE(error.startsWith(MessageText(1896)));
        EXPECT_TRUE(error.contains(Q(stored)));
    }
    // A sort clause for a table that does not exist is refused too.
    AddVar("SONDE", V::TypeSQLOrder, "S1", "NOTABLE", "EXTRA1");
    // The error text is optional; passing null must work on the refusing path as well.
    EXPECT_FALSE(Defs().GetObjectTypeVarsSQLOrder(Q("SONDE"), Q("NOTABLE"), clause, nullptr));
}

// Adds a list of user rights to the sample. A right names a table and a number, as in "LAYERS=16",
// and a selector that says when it applies.
class RightsTest : public ObjectTypeParametersTest {
protected:
    void AddRight(qint32 type, const char* value, const char* selector)
    {
        TKolvexUserRight right;
        right.RightType = type;
        right.Value = Q(value);
        right.Selector = Q(selector);
        FRights->AppendRight(right);
    }
    // Cuts the option word down to the four bits a table right controls, so that other options of
    // the sample do not disturb the comparisons.
    static quint32 RightBits(quint32 options)
    {
        return options & ((1u << D::OptReadOnly) | (1u << D::OptUnVisible) | (1u << D::OptNoDeleteRecord) |
                          (1u << D::OptNoInsertRecord));
    }
    quint32 Options(const char* table) const { return Table(table)->Description()->Tab_Opt(); }
    TKolvexUserRightsPtr FRights = CreateKolvexUserRights();
};

TEST_F(RightsTest, TableRightSetsAndClearsTheFourBits)
{
    const quint32 before = Options("BH_FIL");
    // A precondition: the bit has to be set at the start, or the test could not show that a right
    // also clears bits.
    ASSERT_EQ(RightBits(before), 1u << D::OptNoDeleteRecord);
    // 48 is 16 + 32, the bits for read-only and invisible. The number replaces all four bits, so
    // the no-delete bit that was set before goes. The blank before "=" and the lower case do not
    // matter.
    AddRight(1, "bh_fil =48", "");
    Defs().SetUserRightTableOptions(*FRights, QString(), false, QString());
    EXPECT_EQ(RightBits(Options("BH_FIL")), (1u << D::OptReadOnly) | (1u << D::OptUnVisible));
    // 0xF0 covers the four bits a right may change; everything outside it has to stay the same.
    EXPECT_EQ(Options("BH_FIL") & ~0xF0u, before & ~0xF0u);
}

// A right with an empty selector applies at once. The others need a matching call: "Group" the
// flag, "query=Q1" the query name in the last argument, and any other text the name in the second
// argument.
TEST_F(RightsTest, SelectorsAndMalformedValues)
{
    AddRight(1, "LAYERS=16", "Group");
    AddRight(1, "BH_SMP=32", "query=Q1");
    AddRight(1, "BH_LNK=64", "Mine");
    AddRight(2, "SO_HEAD=16", "");         // not a table right
    AddRight(1, "SO_HEAD 16", "");          // no "="
    AddRight(1, "SO_HEAD=x", "");           // no integer
    AddRight(1, " =16", "");                // no table
    AddRight(1, "NOSUCH=16", "");           // unknown table

    // The whole option word is remembered, since none of the four entries on SO_HEAD may change
    // any part of it.
    const quint32 soHead = Options("SO_HEAD");
    Defs().SetUserRightTableOptions(*FRights, QString(), false, QString());
    EXPECT_EQ(Options("SO_HEAD"), soHead);
    EXPECT_EQ(RightBits(Options("LAYERS")), 0u);

    // The flag turns on the "Group" right for LAYERS. The query name G1 does not match Q1, so
    // BH_SMP stays as it is.
    Defs().SetUserRightTableOptions(*FRights, Q("ignored"), true, Q("G1"));
    EXPECT_EQ(RightBits(Options("LAYERS")), 1u << D::OptReadOnly);
    EXPECT_EQ(RightBits(Options("BH_SMP")), 0u);

    Defs().SetUserRightTableOptions(*FRights, QString(), false, Q("Q1"));
    EXPECT_EQ(RightBits(Options("BH_SMP")), 1u << D::OptUnVisible);

    // Matches the selector "Mine" without regard to case.
    Defs().SetUserRightTableOptions(*FRights, Q("MINE"), false, QString());
    EXPECT_EQ(RightBits(Options("BH_LNK")), 1u << D::OptNoDeleteRecord);

    // A structure outside definitions: only the rights naming it apply.
    TKOwned<TKClass_TableStructure> loose = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    loose->Description()->SetTab_Desc(Q("layers"));
    // The structure belongs to no definitions, so it is matched by its own descriptor, again
    // without case. Of all the rights in the list only the one for LAYERS names it.
    TKClass_ObjectTypeDefinitions::SetUserRightStructureOptions(*loose, *FRights, true, Q("G"), QString());
    EXPECT_EQ(RightBits(loose->Description()->Tab_Opt()), 1u << D::OptReadOnly);
}

} // namespace
} // namespace TK_ObjectTypeParameters_test

namespace TK_ObjectTypeParameterTrees_test {
namespace {

using D = TKClass_TableDescription;
using V = TKClass_ObjectTypeVar;
using TK_ObjectTypeParameters_test::Q;

// The captions of a node list, each followed by its children in parentheses.
QString Outline(const TKClass_KolvexTreeNodes* nodes)
{
    QStringList parts;
    // The loop condition also covers a null list, which then gives an empty text.
    for (qsizetype i = 0; nodes && i < nodes->Count(); ++i) {
        const TKClass_KolvexTreeNode* node = nodes->Node(i);
        QString part = node->Text();
        // Leaves get no parentheses: a node A with the children B and C becomes "A(B|C)".
        if (node->Items() && node->Items()->Count() > 0)
            part += u'(' + Outline(node->Items()) + u')';
        parts.append(part);
    }
    return parts.join(u'|');
}

// Pairs the sample definitions with an empty tree. A test that builds more than once puts a new
// tree in place first, so the nodes of the earlier build cannot mix with the expected ones.
class ParameterTreesTest : public ObjectTypesFixture {
protected:
    void SetUp() override
    {
        ObjectTypesFixture::SetUp();
        FDefinitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildSampleDefinitions(*FDefinitions);
        FTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    }
    void TearDown() override
    {
        FTree.reset();
        FDefinitions.reset();
        ObjectTypesFixture::TearDown();
    }
    TKClass_TableStructure* Table(const char* descriptor) const
    {
        return FDefinitions->GetTableStructures()->TableStructureByDescriptor(Q(descriptor));
    }
    V* AddVar(const char* type, qint32 varType, const char* descriptor, const char* longName, const char* value)
    {
        auto* variable =
            static_cast<V*>(FDefinitions->FindObjectTypeVars(Q(type))->AddClassToCollection(ClassOf<V>()));
        variable->SetDescriptor(Q(descriptor));
        variable->SetLongName(Q(longName));
        variable->SetVarType(varType);
        variable->SetValue(Q(value));
        return variable;
    }
    // The descriptors (bracketed parts) of every node below the top level.
    QStringList ChildDescriptors() const
    {
        // Looks exactly one level below the top nodes and no deeper. A caption such as "Depth
        // [%DEPTH]" is cut down to "[%DEPTH]", which keeps the checks independent of the display
        // text.
        QStringList result;
        const TKClass_KolvexTreeNodes* top = FTree->Items();
        for (qsizetype i = 0; i < top->Count(); ++i)
            for (qsizetype j = 0; top->Node(i)->Items() && j < top->Node(i)->Items()->Count(); ++j) {
                const QString text = top->Node(i)->Items()->Node(j)->Text();
                result.append(text.mid(text.lastIndexOf(u'[')));
            }
        return result;
    }
    TKOwned<TKClass_ObjectTypeDefinitions> FDefinitions;
    TKOwned<TKClass_KolvexTree> FTree;
};

// The two numbers after the options pick the variable types. With -1 for both, the node for
// calculated parameters still appears, but empty.
TEST_F(ParameterTreesTest, CalculatedParametersWithoutVariableTypesHasNoChildren)
{
    AddVar("BOHRUNG", 4, "DEPTH", "Depth", "2");
    FDefinitions->BuildParameters(FTree.get(), nullptr, QString(), lbtvo_locvars, -1, -1, QString(), Q("BOHRUNG"));
    EXPECT_EQ(Outline(FTree->Items()), MessageText(3308) + u"   [CALCPARS]");

    FTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    AddVar("BOHRUNG", 12, "FLOW", "Flow", "17");
    AddVar("BOHRUNG", 4, "ALPHA", "Alpha", "99");
    FDefinitions->BuildParameters(FTree.get(), nullptr, QString(), lbtvo_locvars, 12, 4, QString(), Q("BOHRUNG"));
    // Both types are mixed into one list sorted by name: ALPHA was added last and comes first.
    EXPECT_EQ(ChildDescriptors(), (QStringList{Q("[%ALPHA]"), Q("[%DEPTH]"), Q("[%FLOW]")}));

    // Layer-query variables are chosen by value, not by type.
    FTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    FDefinitions->BuildParameters(FTree.get(), nullptr, QString(), lbtvo_locvars | lbtvo_klqlocvars, -1, -1,
                                  QString(), Q("BOHRUNG"));
    // DEPTH with value 2 and FLOW with value 17 are taken although both type arguments are -1;
    // ALPHA with value 99 is not.
    EXPECT_EQ(ChildDescriptors(), (QStringList{Q("[%DEPTH]"), Q("[%FLOW]")}));
}

// The first two fields of a table are its keys and must not be offered, whichever option produces
// the nodes and however the descriptor is spelled.
TEST_F(ParameterTreesTest, FieldNodesNeverOfferTheKeyFields)
{
    // The rows show how a descriptor grows: the bare field, then prefix and table before it as in
    // "[PBH_HEAD.EXTRA1]", then a colon in place of the dot.
    const struct {
        TLTO_BuildTVOptions options;
        const char* table;
        const char* prefix;
        const char* expectedChild;
    } cases[] = {
        {lbtvo_addsingletable, "BH_HEAD", "", "[EXTRA1]"},
        {lbtvo_addsingletable | lbtvo_AppendTabDesc, "BH_HEAD", "P", "[PBH_HEAD.EXTRA1]"},
        {lbtvo_addsingletable | lbtvo_AppendTabDesc | lbtvo_PrefixDelCharDD, "BH_HEAD", "", "[BH_HEAD:EXTRA1]"},
        {lbtvo_addallheadtables, "", "", "[EXTRA2]"},
        {lbtvo_addsummaryheadtable | lbtvo_AppendTabDesc, "", "", "[LOCREGHD.EXTRA1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedChild);
        FTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        FDefinitions->BuildParameters(FTree.get(), nullptr, Q(c.prefix), c.options, -1, -1, Q(c.table),
                                      Q("BOHRUNG"));
        const QStringList children = ChildDescriptors();
        // An empty list would let the search for key fields below pass without checking anything.
        ASSERT_FALSE(children.isEmpty());
        EXPECT_TRUE(children.contains(Q(c.expectedChild))) << children.join(u',').toStdString();
        for (const char* table : {"BH_HEAD", "LAYERS"}) {
            const TKClass_FieldDefs* fields = Table(table)->FieldDefs();
            for (qsizetype key = 0; key < 2; ++key) {
                const QString name = fields->GetFieldDef(key)->Field_Name();
                // Covers the three spellings a key could appear in: after a dot, alone in the
                // brackets, or after a colon.
                for (const QString& child : children)
                    EXPECT_FALSE(child.endsWith(u'.' + name + u']') || child == u'[' + name + u']' ||
                                 child.endsWith(u':' + name + u']'))
                        << child.toStdString();
            }
        }
    }
    // The summary node holds the fields of all general-data tables of the type.
    FTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    FDefinitions->BuildParameters(FTree.get(), nullptr, QString(), lbtvo_addsummaryheadtable, -1, -1, QString(),
                                  Q("BOHRUNG"));
    ASSERT_EQ(FTree->Items()->Count(), 1);
    EXPECT_EQ(FTree->Items()->Node(0)->Text(), MessageText(3318) + u"   [LOCREGHD]");
}

TEST_F(ParameterTreesTest, SampleTablesGetTheSummaryDepthAndTheirVariables)
{
    AddVar("BOHRUNG", 4, "SMPV", "Sample value", "2");
    QString investigationType;
    // The investigation type is an output, taken from the sample table that the last argument
    // selects.
    FDefinitions->BuildInvTypeParameters(FTree.get(), Q("BOHRUNG"), investigationType,
                                         lbtvo_AddInvTables | lbtvo_AddTableLocvars, 9);
    EXPECT_EQ(investigationType, Table("BH_SMP")->Description()->Tab_InvestigationType());
    EXPECT_FALSE(investigationType.isEmpty());
    const QStringList children = ChildDescriptors();
    EXPECT_TRUE(children.contains(Q("[___:%BEG+OFF]")));
    EXPECT_TRUE(children.contains(Q("[%SMPV]")));

    FTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    FDefinitions->BuildInvTypeParameters(FTree.get(), Q("SONDE"), investigationType, lbtvo_AddInvTables, 9);
    // The text still held the value of BH_SMP from the call above, so this proves that it is
    // cleared when the type has no matching table.
    EXPECT_TRUE(investigationType.isEmpty());
    EXPECT_EQ(FTree->Items()->Count(), 0);
}

// The ground-description configuration "K1GROUND" with one special translation style.
class TGroundDescriptionDictionaries : public IKolvexConfigDictionaries {
public:
    bool HasRegistrationItem(const QString&) const override { return false; }
    void GroundDescriptionSpecialFieldNames(const QString& name, QStringList& names) const override
    {
        // The interface method is const, so the record of the calls has to be mutable.
        Asked.append(name);
        names.append(Q("-}   Short [SHORTDESC]"));
    }
    mutable QStringList Asked;
};

TEST_F(ParameterTreesTest, TheFirstGenerationSampleTableOffersTheGroundDescriptionFields)
{
    // K1SAMPLE gets the same table type as BH_SMP, so only its name can explain the different
    // result below.
    AddTable(*FDefinitions, Q("K1SAMPLE"), 9, 0, Q("PR"));
    AddType(*FDefinitions, Q("K1BORLOG"), {Q("K1SAMPLE")});
    FDefinitions->CheckObjectTypeStructures();
    TGroundDescriptionDictionaries dictionaries;
    IKolvexConfigDictionaries* previous = InstallKolvexConfigDictionaries(&dictionaries);
    // Declared after the dictionaries and destroyed before them, so the previous service is back
    // before the local one disappears, even if an assertion ends the test early.
    struct TRestore {
        IKolvexConfigDictionaries* Previous;
        ~TRestore() { InstallKolvexConfigDictionaries(Previous); }
    } restore{previous};
    const QStringList ground = {Q("[%GEOLDESC]"), Q("[%GEOLDESC_FROM]"), Q("[%GEOLDESC_TO]"),
                                Q("[%GEOLDESC_GROUNDUNIT]"), Q("[SHORTDESC]")};
    for (const char* table : {"K1SAMPLE", "BH_SMP"}) {
        SCOPED_TRACE(table);
        FTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        FDefinitions->BuildParameters(FTree.get(), nullptr, QString(), lbtvo_addsingletable | lbtvo_AddBegOffsetField,
                                      -1, -1, Q(table), QString());
        const QStringList children = ChildDescriptors();
        EXPECT_TRUE(children.contains(Q("[___:%BEG+OFF]")));
        // Compares two truth values: every one of these fields has to be present for K1SAMPLE and
        // absent for BH_SMP.
        for (const QString& descriptor : ground)
            EXPECT_EQ(children.contains(descriptor), QString::fromLatin1(table) == u"K1SAMPLE") << descriptor.toStdString();
    }
    // One request for two builds, so BH_SMP caused none. The check has to come before the next
    // build, which asks again.
    EXPECT_EQ(dictionaries.Asked, QStringList{Q("K1GROUND")});
    // The node of the style is named as the configuration lists it.
    FTree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    FDefinitions->BuildParameters(FTree.get(), nullptr, QString(), lbtvo_addsingletable | lbtvo_AddBegOffsetField, -1,
                                  -1, Q("K1SAMPLE"), QString());
    QStringList texts;
    const TKClass_KolvexTreeNodes* fields = FTree->Items()->Node(0)->Items();
    for (qsizetype i = 0; i < fields->Count(); ++i)
        texts.append(fields->Node(i)->Text());
    // The configuration supplies one blank before the bracket; the tree puts its usual three there
    // and leaves the rest of the caption unchanged.
    EXPECT_TRUE(texts.contains(Q("-}   Short   [SHORTDESC]"))) << texts.join(u'|').toStdString();
}

TEST_F(ParameterTreesTest, TableListsByTypeAndOptions)
{
    TStringList list;
    FDefinitions->AddTableNames(list, MakeTableTypeSet({2}), Q("SONDE"), {});
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Objects(1), Table("SO_HIDDEN"));
    // The list above had LAYERS and SO_HIDDEN; leaving out invisible tables reduces it to one.
    EXPECT_EQ(FDefinitions->CountTables(MakeTableTypeSet({2}), lbtlo_excludeUnvisible, Q("SONDE")), 1);
    // An empty object type counts the tables of the whole set of definitions, whereas an unknown
    // one, as in the next call, counts none.
    EXPECT_EQ(FDefinitions->CountTables(MakeTableTypeSet({1}), {}, QString()), 4);
    EXPECT_EQ(FDefinitions->CountTables(MakeTableTypeSet({1}), {}, Q("NOSUCH")), 0);
    list.Clear();
    FDefinitions->AddTableNames(list, MakeTableTypeSet({11}), Q("SONDE"), lbtlo_addImageIndex);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Strings(0), QString::number(Table("SO_DATA")->ClassImageIndex()) + u'\t' +
                                   Table("SO_DATA")->Description()->DisplayNameDesc());

    QString text;
    FDefinitions->GetHExtHint(text);
    EXPECT_EQ(text, MessageText(2299));

    // Every listed table from index 1 on: the range {LAYERS} is in BOHRUNG and SONDE.
    TStringList tables(QStringList{Q("PE_WELL"), Q("layers")});
    TStringList types;
    // With true a type must have all the listed tables from the given index on. Index 1 skips
    // PE_WELL and leaves "layers", which BOHRUNG and SONDE have.
    FDefinitions->GetObjectTypesByTabList(tables, &types, text, true, 1);
    EXPECT_EQ(types.ToQStringList(), (QStringList{Q("BOHRUNG"), Q("SONDE")}));
    // Index 5 lies behind the end of the list, so no table is demanded and all three types
    // qualify.
    FDefinitions->GetObjectTypesByTabList(tables, &types, text, true, 5);
    EXPECT_EQ(types.Count(), 3);
    // With false one of the listed tables is enough: LAYERS brings in BOHRUNG and SONDE, PE_WELL
    // the third type.
    FDefinitions->GetObjectTypesByTabList(tables, &types, text, false, 0);
    EXPECT_EQ(types.Count(), 3);
    // No table is left to match, so here the same index gives nothing, the opposite of the call
    // with true. The list may be null when only the text is wanted.
    FDefinitions->GetObjectTypesByTabList(tables, nullptr, text, false, 5);
    EXPECT_TRUE(text.isEmpty());
}

// The finders fill an object the caller provides and report by their result whether anything was
// found.
TEST_F(ParameterTreesTest, StructureFinders)
{
    TKOwned<TKClass_TableStructure> structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    // The name is given without its "KLQ" and in lower case; the structure found is KLQLAYER.
    ASSERT_TRUE(FDefinitions->FindKolvexKLQTab(Q("layer"), *structure));
    EXPECT_EQ(structure->Description()->Tab_Desc(), Q("KLQLAYER"));
    EXPECT_FALSE(FDefinitions->FindKolvexKLQTab(Q("NOSUCH"), *structure));

    ASSERT_TRUE(FDefinitions->FindKolvexLOCTab(Q("LAYERS"), *structure));
    // The LOC form of a table has one field more than its definition, the PRJ_ID checked next.
    EXPECT_EQ(structure->FieldDefs()->Count(), Table("LAYERS")->FieldDefs()->Count() + 1);
    EXPECT_NE(structure->FieldDefs()->FindFieldDef(Q("PRJ_ID")), nullptr);
    ASSERT_TRUE(FDefinitions->FindKolvexLOCTab(Q("locreg"), *structure));
    EXPECT_EQ(structure->Description()->Tab_Desc(), Q("LOCREG"));
    EXPECT_FALSE(FDefinitions->FindKolvexHISTab(Q("LAYERS"), *structure));

    TKOwned<TKClass_FieldDef> field = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
    EXPECT_FALSE(FDefinitions->FindTableField(QString(), *field));
    EXPECT_FALSE(FDefinitions->FindTableField(Q("BH_HEAD.NOSUCH"), *field));
    ASSERT_TRUE(FDefinitions->FindTableField(Q("BH_HEAD.EXTRA1"), *field));
    EXPECT_EQ(field->Field_Name(), Q("EXTRA1"));

    // Definitions named table.field take over the stored attributes; name and type stay.
    Table("BH_HEAD")->FieldDefs()->FindFieldDef(Q("EXTRA1"))->SetField_Long(Q("Long text"));
    TKOwned<TKClass_FieldDefs> fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    // Created with length 3 and type N so that both outcomes show: the length is corrected to the
    // defined 20, while the type stays N.
    TKClass_FieldDef* named = fields->AddField(Q("BH_HEAD.EXTRA1"), Q("N"), 3, 0);
    fields->AddField(Q("OTHER"), Q("C"), 3, 0);
    FDefinitions->CorrectFieldEntriesByObjectTypeDef(*fields);
    EXPECT_EQ(named->Field_Long(), Q("Long text"));
    EXPECT_EQ(named->Field_Len(), 20);
    EXPECT_EQ(named->Field_Type(), Q("N"));
    EXPECT_EQ(named->Field_Name(), Q("BH_HEAD.EXTRA1"));
}

TEST_F(ParameterTreesTest, DisplayNamesAndPrintableTables)
{
    QString name;
    FDefinitions->GetTableDisplayName(Q("locreg"), name);
    // LOCREG is not part of the sample, so its name comes from the system structures.
    EXPECT_EQ(name, GetSystemStructure(Q("LOCREG"))->Description()->Tab_Name());
    FDefinitions->GetTableDisplayName(Q("LAYERS"), name);
    EXPECT_EQ(name, Table("LAYERS")->Description()->Tab_Name());
    FDefinitions->GetTableDisplayName(Q("NOSUCH"), name);
    // The name still held that of LAYERS; an unknown table has to clear it.
    EXPECT_TRUE(name.isEmpty());

    // Asked before any table has the print option, so the results further down come from the two
    // bits set here.
    EXPECT_FALSE(FDefinitions->HasDINFormularTabDesc());
    EXPECT_FALSE(FDefinitions->HasDIN4022PrintTableNames(Q("PEGEL")));
    Table("PE_LV")->Description()->SetOptionBit(D::OptPrintDIN4022, true);
    Table("BH_HEAD")->Description()->SetOptionBit(D::OptPrintDIN4022, true);
    QString descriptor;
    FDefinitions->GetDINFormularTabDesc(descriptor);
    EXPECT_EQ(descriptor, Q("PE_LV"));   // BH_HEAD is no layer table
    TStringList list;
    FDefinitions->GetDIN4022PrintTableNames(list, Q("BOHRUNG"));
    // PE_LV has the option as well but does not belong to BOHRUNG. BH_HEAD is listed although it
    // is no layer table, so this list is less strict than the descriptor lookup above.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Objects(0), Table("BH_HEAD"));

    // Fields of several tables: sorted, each once.
    list.Clear();
    FDefinitions->GetFieldNames(list, MakeTableTypeSet({1}), Q("PEGEL"), 2, eflf_short);
    EXPECT_EQ(list.ToQStringList(), (QStringList{Q("EXTRA1"), Q("EXTRA2")}));
}

} // namespace
} // namespace TK_ObjectTypeParameterTrees_test
