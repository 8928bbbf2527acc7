/*
 * Exercises the object model from creation to comparison through sample classes whose overrides
 * leave traces in static logs, counters and lists. A typical test builds a small tree, performs
 * one operation and then reads both the tree and those traces, which shows what was released and
 * in what order. Ownership is spelled out throughout: a smart pointer holds an object until
 * release() passes it to a list, and a raw pointer is kept where the test still has to look at it.
 * The traces are shared between tests, so the fixtures clear them before a test begins, and
 * several tests clear them again between steps.
 */
#include "core/model/TK_Kolvex.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexKept.h"
#include "core/model/TK_KolvexStream.h"
#include "tests/core/model/TK_Kolvex_fixture.h"

#include <initializer_list>

namespace TK_Kolvex_test {
namespace {

// Shared by the three recording classes below. Creating or releasing one of them appends to it, so
// a test clears it right before the step whose entries it wants to compare.
QStringList gLog;
// Read at the end of the lowest level's InitProperties. The fixture sets it back to false, because
// a value left at true would make creation of a TKClass_RecC throw in later tests too.
bool gFailInSchema = false;

QString Describe(const TK_Kolvex* object)
{
    return object ? object->ClassName() : QStringLiteral("none");
}

// A three-level hierarchy that records the second phase of every level.
class TKClass_RecA : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RecA, TK_Kolvex)
protected:
    // Protected, so a test can't construct one directly and skip the second phase; it has to go
    // through one of the creation forms of TK_Kolvex.
    TKClass_RecA() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // Logs the two links as they stand while the schema runs. That is how a test can tell that
        // the parent and the loaded data are set before InitProperties and not filled in
        // afterwards.
        gLog.append(QStringLiteral("A:IP parent=") + Describe(ParentKolvex)
                    + QStringLiteral(" loaded=") + Describe(LoadedKolvex));
        // The property under ident 1 is one of the two children that a finished TKClass_RecC has.
        InitProperty(ClassOf<TK_PropertyInt32>(), 1);
    }
    void InitRuntimeFields() override
    {
        TK_Kolvex::InitRuntimeFields();
        gLog.append(QStringLiteral("A:IRF"));
    }
    void AfterInitProperties() override
    {
        TK_Kolvex::AfterInitProperties();
        gLog.append(QStringLiteral("A:AIP"));
    }
    void InitHelpClassID() override
    {
        TK_Kolvex::InitHelpClassID();
        gLog.append(QStringLiteral("A:IHC"));
    }
    void FreeRuntimeFields() override
    {
        // Logged ahead of the base call, so a release reads from the most derived level down to
        // this one. The loaded link is recorded because release must find it already cleared, even
        // when creation failed halfway.
        gLog.append(QStringLiteral("A:FRF loaded=") + Describe(LoadedKolvex));
        TK_Kolvex::FreeRuntimeFields();
    }
};

// The middle level. Its set-up overrides call the base first and log afterwards, so entries run A,
// B, C; FreeRuntimeFields logs first and then calls the base, so release runs C, B, A. Swapping
// the two statements in an override would change the expected logs.
class TKClass_RecB : public TKClass_RecA {
    TK_DECLARE_CLASS(TKClass_RecB, TKClass_RecA)
protected:
    TKClass_RecB() = default;
    void InitProperties() override
    {
        TKClass_RecA::InitProperties();
        gLog.append(QStringLiteral("B:IP"));
    }
    void InitRuntimeFields() override
    {
        TKClass_RecA::InitRuntimeFields();
        gLog.append(QStringLiteral("B:IRF"));
    }
    void AfterInitProperties() override
    {
        TKClass_RecA::AfterInitProperties();
        gLog.append(QStringLiteral("B:AIP"));
    }
    void InitHelpClassID() override
    {
        TKClass_RecA::InitHelpClassID();
        gLog.append(QStringLiteral("B:IHC"));
    }
    void FreeRuntimeFields() override
    {
        gLog.append(QStringLiteral("B:FRF"));
        TKClass_RecA::FreeRuntimeFields();
    }
};

// The lowest level, and the class the tests create. It adds a sub-object to the schema and can be
// told to fail, which puts the failure at a point where the levels above have finished their own
// InitProperties.
class TKClass_RecC : public TKClass_RecB {
    TK_DECLARE_CLASS(TKClass_RecC, TKClass_RecB)
protected:
    TKClass_RecC() = default;
    void InitProperties() override
    {
        TKClass_RecB::InitProperties();
        gLog.append(QStringLiteral("C:IP"));
        // Made before the flag is looked at, so that a failing schema leaves a property and a
        // sub-object behind that have to be released along with the half-built object.
        InitKolvexClass(ClassOf<TKClass_TestProbe>(), 2);
        if (gFailInSchema)
            throw EKolvexError::CreateStr(QStringLiteral("schema failed"));
    }
    void InitRuntimeFields() override
    {
        TKClass_RecB::InitRuntimeFields();
        gLog.append(QStringLiteral("C:IRF"));
    }
    void AfterInitProperties() override
    {
        TKClass_RecB::AfterInitProperties();
        gLog.append(QStringLiteral("C:AIP"));
    }
    void InitHelpClassID() override
    {
        TKClass_RecB::InitHelpClassID();
        gLog.append(QStringLiteral("C:IHC"));
    }
    void FreeRuntimeFields() override
    {
        gLog.append(QStringLiteral("C:FRF"));
        TKClass_RecB::FreeRuntimeFields();
    }
};

// Adds the two globals of these tests to what the model fixture resets. The base SetUp runs first,
// so the registries and message texts are in place by the time a test body starts.
class KolvexTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        gLog.clear();
        gFailInSchema = false;
    }
};

QStringList Lines(std::initializer_list<const char*> lines)
{
    QStringList list;
    for (const char* line : lines)
        list.append(QString::fromLatin1(line));
    return list;
}

// The log of one complete release, most derived level first. Comparing with the whole list also
// catches a second release, which would add three more entries.
const QStringList kFreed = Lines({"C:FRF", "B:FRF", "A:FRF loaded=none"});

// Compares the complete log of the five creation forms. Create stops after AfterInitProperties,
// CreateRoot adds InitHelpClassID, CreateChild and CreateLoaded also set the links before the
// schema runs, and CreateShell runs none of these steps.
TEST_F(KolvexTest, CreationFormsRunTheSecondPhaseInOrder)
{
    TKOwned<TK_Kolvex> parent = TK_Kolvex::CreateRoot<TK_Kolvex>();
    TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateRoot<TK_KolvexLoaded>();
    const TK_KolvexClass cls = ClassOf<TKClass_RecC>();
    struct Row {
        const char* form;
        // Wrapped in a function so that creation happens inside the loop, after the log was
        // cleared. The lambdas refer to cls, parent and loaded by reference, so those have to
        // outlive the table.
        std::function<TKOwned<TK_Kolvex>()> create;
        QStringList log;
    };
    const Row rows[] = {
        {"Create", [&] { return TK_Kolvex::Create(cls); },
         Lines({"A:IP parent=none loaded=none", "B:IP", "C:IP", "A:IRF", "B:IRF", "C:IRF", "A:AIP", "B:AIP", "C:AIP"})},
        {"CreateRoot", [&] { return TK_Kolvex::CreateRoot(cls); },
         Lines({"A:IP parent=none loaded=none", "B:IP", "C:IP", "A:IRF", "B:IRF", "C:IRF", "A:AIP", "B:AIP", "C:AIP",
                "A:IHC", "B:IHC", "C:IHC"})},
        {"CreateChild", [&] { return TK_Kolvex::CreateChild(cls, parent.get()); },
         Lines({"A:IP parent=TK_Kolvex loaded=none", "B:IP", "C:IP", "A:IRF", "B:IRF", "C:IRF", "A:AIP", "B:AIP",
                "C:AIP", "A:IHC", "B:IHC", "C:IHC"})},
        {"CreateShell", [&] { return TK_Kolvex::CreateShell(cls, parent.get()); }, {}},
        {"CreateLoaded", [&] { return TK_Kolvex::CreateLoaded(cls, loaded.get(), parent.get()); },
         Lines({"A:IP parent=TK_Kolvex loaded=TK_KolvexLoaded", "B:IP", "C:IP", "A:IRF", "B:IRF", "C:IRF", "A:AIP",
                "B:AIP", "C:AIP", "A:IHC", "B:IHC", "C:IHC"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.form);
        gLog.clear();
        TKOwned<TK_Kolvex> object = row.create();
        EXPECT_EQ(gLog, row.log);
        EXPECT_EQ(object->ClassType(), cls.Descriptor());
        // The loaded link lasts for the time of creation. CreateLoaded logs it as TK_KolvexLoaded
        // during the schema, yet the finished object no longer holds it.
        EXPECT_EQ(object->LoadedKolvex, nullptr);
        // Two children: the property under ident 1 from the top level and the probe under ident 2
        // from the lowest.
        EXPECT_EQ(object->Count(), row.log.isEmpty() ? 0 : 2);  // a shell runs no schema
        EXPECT_EQ(parent->Count(), 0);                           // not inserted anywhere
        // Drops the creation entries, which leaves the release to be compared on its own. A shell
        // gives the same three entries as a fully built object, so FreeRuntimeFields must cope
        // with runtime fields that were never initialised.
        gLog.clear();
        object.reset();
        // The schema's sub-object goes with its owner; the runtime fields are released once.
        EXPECT_EQ(gLog, kFreed);
    }
}

TEST_F(KolvexTest, RuntimeResetAndTypedCreation)
{
    TKOwned<TK_Kolvex> parent = TK_Kolvex::CreateRoot<TK_Kolvex>();
    // A shell shows the state before the second phase: the parent link is set, the numbers are at
    // their start values and there are no children, not even the label property that the probe's
    // schema declares.
    TKOwned<TKClass_TestProbe> shell = TK_Kolvex::CreateShell<TKClass_TestProbe>(parent.get());
    EXPECT_EQ(shell->ParentKolvex, parent.get());
    EXPECT_EQ(shell->Ident, 0);
    EXPECT_EQ(shell->SortID, 0);
    EXPECT_EQ(shell->StateIndex, -1);
    EXPECT_EQ(shell->HelpClassID(), -1);
    EXPECT_EQ(shell->ListItem, nullptr);
    EXPECT_FALSE(shell->TreeViewUI_HasConnection());
    EXPECT_FALSE(shell->Compare_HasCompareInfo());
    EXPECT_EQ(shell->Count(), 0);

    TKOwned<TKClass_TestProbe> root = TK_Kolvex::CreateRoot<TKClass_TestProbe>();
    // The probe's InitHelpClassID sets 77, so the value tells whether a creation form ran that
    // step.
    EXPECT_EQ(root->HelpClassID(), 77);
    EXPECT_EQ(root->Count(), 1);
    TKOwned<TKClass_TestProbe> created = TK_Kolvex::Create<TKClass_TestProbe>();
    EXPECT_EQ(created->HelpClassID(), -1);  // Create runs no InitHelpClassID

    // A null class and the class of a property are both refused with an exception, so a caller
    // doesn't get an empty pointer back for a wrong class.
    EXPECT_THROW(TK_Kolvex::Create(nullptr), std::invalid_argument);
    EXPECT_THROW(TK_Kolvex::Create(ClassOf<TK_PropertyInt32>()), std::invalid_argument);
}

// Lets the schema throw under three creation forms. In each case the exception has to reach the
// caller, the partly built object has to be released once, and neither the parent nor the loaded
// data may have changed.
TEST_F(KolvexTest, SchemaFailureFreesTheHalfBuiltObjectAndDetachesLoadedData)
{
    TKOwned<TK_Kolvex> parent = TK_Kolvex::CreateRoot<TK_Kolvex>();
    TKOwned<TK_KolvexLoaded> loaded = TK_Kolvex::CreateRoot<TK_KolvexLoaded>();
    // Matches the ident and type that the schema declares first, so the loaded form has something
    // to take over before it fails. The count of 1 at the end shows that the record was left in
    // place.
    loaded->Insert(TK_Property::Create<TK_PropertyInt32>(1).release());
    gFailInSchema = true;
    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        gLog.clear();
        TKClass_TestProbe::Released.clear();
        const EKolvexError error = CaughtError([&] {
            if (form == 0)
                TK_Kolvex::CreateRoot(ClassOf<TKClass_RecC>());
            else if (form == 1)
                TK_Kolvex::CreateChild(ClassOf<TKClass_RecC>(), parent.get());
            else
                TK_Kolvex::CreateLoaded(ClassOf<TKClass_RecC>(), loaded.get(), parent.get());
        });
        EXPECT_EQ(error.Message(), QStringLiteral("schema failed"));
        // Freed once, with the loaded data already detached; the sub-object made before the
        // failure is released with it (LeakSanitizer checks the rest).
        ASSERT_GE(gLog.size(), 3);
        // Before the exception the log already holds A:IP, B:IP and C:IP, so just its last three
        // entries belong to the release. The size check above stops the test if there are fewer
        // than three.
        EXPECT_EQ(gLog.mid(gLog.size() - 3), kFreed);
        // The schema gives its probe no label, so the entry is an empty string and the number of
        // entries is what counts. The list is cleared for each form; without that the second pass
        // would see 2.
        EXPECT_EQ(TKClass_TestProbe::Released.size(), 1);
    }
    EXPECT_EQ(loaded->Count(), 1);  // the loaded data stays the caller's
    EXPECT_EQ(parent->Count(), 0);
}

// Creates the same class once by reference and once by its registered id, and expects the same
// result. The defaults of both schema levels must be there, since the derived InitProperties calls
// the base version before it declares its own property.
TEST_F(KolvexTest, DerivedSchemaThroughClassReferenceAndClassId)
{
    RegisterModelClass<TKClass_TestDerived>(500);
    const TK_KolvexClass cls = ClassOf<TKClass_TestDerived>();
    TKOwned<TK_Kolvex> byReference = TK_Kolvex::CreateRoot(cls);
    TKOwned<TK_Kolvex> byId = CreateClassByID(500);
    for (TK_Kolvex* object : {byReference.get(), byId.get()}) {
        ASSERT_EQ(object->ClassType(), cls.Descriptor());
        auto* derived = ObjectAs<TKClass_TestDerived>(object);
        ASSERT_NE(derived, nullptr);
        EXPECT_EQ(derived->Name(), QStringLiteral("Base"));
        EXPECT_EQ(derived->Limit(), 7);
        EXPECT_EQ(derived->Depth(), 2.5);
        // Name and limit from the base schema plus depth from the derived one. The runtime object
        // is held in a field and isn't counted.
        EXPECT_EQ(derived->Count(), 3);
        EXPECT_NE(derived->RuntimeObject(), nullptr);
        derived->SetDepth(4.0);
        EXPECT_EQ(derived->Depth(), 4.0);
    }
    byReference.reset();
    // Releasing one derived object raises both counters by one, because the derived override
    // counts itself and then calls the base override. A level run twice or left out would make the
    // two numbers differ from the number of released objects.
    EXPECT_EQ(TKClass_TestBase::FreeRuntimeCalls, 1);
    EXPECT_EQ(TKClass_TestDerived::FreeRuntimeCalls, 1);
    byId.reset();
    EXPECT_EQ(TKClass_TestBase::FreeRuntimeCalls, 2);
    EXPECT_EQ(TKClass_TestDerived::FreeRuntimeCalls, 2);
}

// ---------------------------------------------------------------------------------------------
// Child list

TKOwned<TK_Kolvex> ListOf(const QStringList& labels)
{
    // A plain root declares no properties, so the position of a label in the argument is also the
    // position of its probe in the list. The probes all carry ident 0, which makes such a list
    // suited to work by position and not by ident.
    TKOwned<TK_Kolvex> list = TK_Kolvex::CreateRoot<TK_Kolvex>();
    for (const QString& label : labels)
        list->Insert(MakeProbe(label).release());
    return list;
}

// Goes through the ways a child can leave a list. Delete, AtDelete and DeleteAll give the child
// back to the caller; FreeI, AtFree, FreeMySelf and FreeAll release it as well. The Released list
// tells the two groups apart.
TEST_F(KolvexTest, ChildListOwnsItsChildren)
{
    TKOwned<TK_Kolvex> list = ListOf({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(static_cast<TK_Kolvex*>(list->At(1))->ParentKolvex, list.get());

    // Kept as a raw pointer because the list still owns the child. It stays usable after Delete
    // and is then put into a smart pointer, without which nobody would release it.
    TK_Object* b = list->At(1);
    EXPECT_EQ(list->IndexOf(b), 1);
    list->AtInsert(0, MakeProbe(QStringLiteral("z")).release());
    EXPECT_EQ(ProbeLabels(*list), QStringList({"z", "a", "b", "c"}));
    // An index equal to the number of children is accepted and appends: four children, index 4.
    // Index 5 would lie outside the list.
    list->AtInsert(4, MakeProbe(QStringLiteral("e")).release());
    EXPECT_EQ(ProbeLabels(*list), QStringList({"z", "a", "b", "c", "e"}));

    // Deleting hands the child back without releasing it.
    list->Delete(b);
    TKOwned<TK_Object> detached(b);
    // Fetched before the call, since AtDelete is given just an index and the pointer is needed
    // afterwards to take over ownership.
    TK_Object* z = list->At(0);
    list->AtDelete(0);
    TKOwned<TK_Object> detachedZ(z);
    EXPECT_TRUE(TKClass_TestProbe::Released.isEmpty());
    EXPECT_EQ(ProbeLabels(*list), QStringList({"a", "c", "e"}));
    detached.reset();
    EXPECT_EQ(TKClass_TestProbe::Released, QStringList({"b"}));
    TKClass_TestProbe::Released.clear();

    // Freeing releases; a child that is not in the list is left alone.
    TKOwned<TKClass_TestProbe> stranger = MakeProbe(QStringLiteral("s"));
    list->FreeI(stranger.get());
    list->Delete(stranger.get());
    EXPECT_TRUE(TKClass_TestProbe::Released.isEmpty());
    // The list is a, c, e at this point, so index 1 is c. After it has gone, index 0 is a, and e
    // is the one that remains.
    list->FreeI(list->At(1));
    EXPECT_EQ(TKClass_TestProbe::Released, QStringList({"c"}));
    list->AtFree(0);
    list->FreeItem(nullptr);
    EXPECT_EQ(TKClass_TestProbe::Released, QStringList({"c", "a"}));
    list->FreeItem(stranger.release());  // released although it is not a child
    EXPECT_EQ(TKClass_TestProbe::Released, QStringList({"c", "a", "s"}));
    EXPECT_EQ(ProbeLabels(*list), QStringList({"e"}));

    list->Insert(MakeProbe(QStringLiteral("f")).release());
    auto* f = static_cast<TK_Kolvex*>(list->At(1));
    // Removes the child from its parent and releases it, so f dangles from here on and must not be
    // used again.
    f->FreeMySelf();
    EXPECT_EQ(ProbeLabels(*list), QStringList({"e"}));
    TKOwned<TKClass_TestProbe> orphan = MakeProbe(QStringLiteral("o"));
    orphan->FreeMySelf();  // no parent: nothing
    EXPECT_EQ(orphan->Label(), QStringLiteral("o"));

    TKClass_TestProbe::Released.clear();
    list->Insert(MakeProbe(QStringLiteral("g")).release());
    // Releases in list order, first e and then g, and leaves the list itself usable: the next step
    // inserts into it again.
    list->FreeAll();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(TKClass_TestProbe::Released, QStringList({"e", "g"}));
    // A child's own children are gone before its runtime fields are released.
    EXPECT_EQ(TKClass_TestProbe::ChildrenAtRelease.mid(TKClass_TestProbe::ChildrenAtRelease.size() - 2),
              QList<qsizetype>({0, 0}));

    // DeleteAll leaves the children to the caller.
    TKOwned<TKClass_TestProbe> h = MakeProbe(QStringLiteral("h"));
    // Passes get() and not release(), so for a moment both the list and h regard the probe as
    // theirs. DeleteAll has to run before either of them is destroyed; otherwise the probe would
    // be released twice.
    list->Insert(h.get());
    list->DeleteAll();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(h->Label(), QStringLiteral("h"));
}

// Covers indices below zero and past the end for the calls that take a position. They must raise
// EListError before changing anything, which the unchanged labels afterwards confirm.
TEST_F(KolvexTest, IndicesOutsideTheListRaiseTheListIndexError)
{
    TKOwned<TK_Kolvex> list = ListOf({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_THROW(list->At(2), EListError);
    EXPECT_THROW(list->At(-1), EListError);
    EXPECT_THROW(list->AtDelete(2), EListError);
    EXPECT_THROW(list->AtFree(5), EListError);
    EXPECT_THROW(list->Exchange(0, 2), EListError);
    EXPECT_THROW(list->MoveItem(-1, 0), EListError);
    TKOwned<TKClass_TestProbe> probe = MakeProbe(QStringLiteral("x"));
    // With two children, index 2 would still append and 3 is the first one refused. The probe is
    // passed with get() because a refused insertion doesn't take it over; the test still owns it
    // and hands it over further down.
    EXPECT_THROW(list->AtInsert(3, probe.get()), EListError);
    EXPECT_EQ(ProbeLabels(*list), QStringList({"a", "b"}));

    list->Exchange(0, 1);
    EXPECT_EQ(ProbeLabels(*list), QStringList({"b", "a"}));
    list->Insert(probe.release());
    // Takes the child out and puts it back at the new position, so the others shift: b, a, x
    // becomes x, b, a. An exchange of positions 2 and 0 would have given x, a, b.
    list->MoveItem(2, 0);
    EXPECT_EQ(ProbeLabels(*list), QStringList({"x", "b", "a"}));
}

TEST_F(KolvexTest, EnumeratorVisitsTheChildrenInOrder)
{
    TKOwned<TK_Kolvex> list = ListOf({QStringLiteral("a"), QStringLiteral("b")});
    // The enumerator starts in front of the first child, so MoveNext has to succeed before Current
    // is read. At the end it keeps answering false, and for an empty list it does so at once.
    TK_KolvexEnumerator enumerator = list->GetEnumerator();
    QStringList seen;
    while (enumerator.MoveNext())
        seen.append(static_cast<TKClass_TestProbe*>(enumerator.Current())->Label());
    EXPECT_EQ(seen, QStringList({"a", "b"}));
    EXPECT_FALSE(enumerator.MoveNext());
    TKOwned<TK_Kolvex> empty = TK_Kolvex::CreateRoot<TK_Kolvex>();
    TK_KolvexEnumerator none = empty->GetEnumerator();
    EXPECT_FALSE(none.MoveNext());
}

// The listed children are taken out and put back as one block in front of the child that stood at
// dest, in the order in which their positions were given. A refused call leaves both the list and
// the out parameter untouched.
TEST_F(KolvexTest, ExchangeListMovesABlock)
{
    struct Row {
        const char* name;
        qsizetype dest;
        QList<qint32> indices;
        const char* order;
        bool moved;
        qsizetype movedIndex;
    };
    // Worked through for dest 2 and positions 0 and 4: the child at dest is c, what stays is b, c,
    // d, and the block a, e goes in front of c. That gives b, a, e, c, d, and movedIndex is 1,
    // where the block now starts. A dest past the end appends instead: for dest 9 and position 0,
    // a ends up at index 4.
    const Row rows[] = {
        {"two to the front", 1, {3, 4}, "adebc", true, 1},
        {"past the end", 9, {0}, "bcdea", true, 4},
        {"in the given order", 0, {4, 2}, "ecabd", true, 0},
        {"around the destination", 2, {0, 4}, "baecd", true, 1},
        {"onto the last", 4, {1}, "acdbe", true, 3},
        {"destination listed", 3, {3}, "abcde", false, -7},
        {"no positions", 1, {}, "abcde", false, -7},
        {"negative destination", -1, {0}, "abcde", false, -7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TKOwned<TK_Kolvex> list = ListOf({"a", "b", "c", "d", "e"});
        TKOwned<TColl> positions(new TColl);
        for (const qint32 index : row.indices)
            positions->Insert(new TInt32Obj(index));
        // A marker that isn't a possible position. It makes visible that a refused move doesn't
        // write to movedIndex, which a start value of 0 would hide.
        qsizetype movedIndex = -7;
        EXPECT_EQ(list->ExchangeList(row.dest, *positions, movedIndex), row.moved);
        EXPECT_EQ(ProbeLabels(*list).join(QString()), QLatin1StringView(row.order));
        EXPECT_EQ(movedIndex, row.movedIndex);
    }
    TKOwned<TK_Kolvex> empty = TK_Kolvex::CreateRoot<TK_Kolvex>();
    TKOwned<TColl> positions(new TColl);
    positions->Insert(new TInt32Obj(0));
    qsizetype movedIndex = 0;
    // Position 0 doesn't exist in an empty list, yet the answer is false and no exception is
    // raised.
    EXPECT_FALSE(empty->ExchangeList(0, *positions, movedIndex));
    TKOwned<TK_Kolvex> list = ListOf({"a", "b"});
    positions->Insert(new TInt32Obj(5));
    // The positions are now 0 and 5. Destination 0 is listed, which in the table above gives a
    // plain false, but position 5 lies outside a list of two and raises the error instead. The
    // order stays as it was.
    EXPECT_THROW(list->ExchangeList(0, *positions, movedIndex), EListError);
    EXPECT_EQ(ProbeLabels(*list), QStringList({"a", "b"}));
}

// Replacement goes by ident, and the new child is appended and doesn't take the old one's place.
// Code that depends on the position of a child can't rely on it after SetObject or
// ResetKolvexClass.
TEST_F(KolvexTest, SetObjectReplacesAtTheEnd)
{
    TKOwned<TK_Kolvex> list = TK_Kolvex::CreateRoot<TK_Kolvex>();
    for (quint8 ident = 1; ident <= 4; ++ident)
        list->Insert(MakeProbe(QString::number(ident), ident).release());
    // Made with Create on purpose: that form skips InitHelpClassID, so the help id is still -1.
    // When it reads 77 after SetObject, the list must have run that step on the new child.
    TKOwned<TKClass_TestProbe> replacement = TK_Kolvex::Create<TKClass_TestProbe>();
    replacement->SetLabel(QStringLiteral("new"));
    EXPECT_EQ(replacement->HelpClassID(), -1);
    TKClass_TestProbe* added = replacement.get();
    // Releases the child with ident 2, gives that ident to the replacement, whose own was 0, sets
    // its parent and appends it. The raw pointer taken before the call is what the checks use, as
    // ownership has passed to the list.
    list->SetObject(2, replacement.release());
    EXPECT_EQ(ProbeLabels(*list), QStringList({"1", "3", "4", "new"}));
    EXPECT_EQ(TKClass_TestProbe::Released, QStringList({"2"}));
    EXPECT_EQ(added->Ident, 2);
    EXPECT_EQ(added->ParentKolvex, list.get());
    EXPECT_EQ(added->HelpClassID(), 77);
    EXPECT_EQ(list->GetObject(2), added);

    // Given again, the child moves and is not released.
    list->SetObject(2, added);
    EXPECT_EQ(ProbeLabels(*list), QStringList({"1", "3", "4", "new"}));
    // A null object removes the child with that ident and puts nothing in its place.
    list->SetObject(3, nullptr);
    EXPECT_EQ(ProbeLabels(*list), QStringList({"1", "4", "new"}));

    list->FreeObject(9);  // nothing with that ident
    list->Insert(MakeProbe(QStringLiteral("4b"), 4).release());
    list->FreeObject(4);  // the first with the ident only
    EXPECT_EQ(ProbeLabels(*list), QStringList({"1", "new", "4b"}));

    // Releases the child with ident 1 and appends a new TKClass_TestBase built from its defaults
    // under the same ident. ProbeLabels shows it as a dash because it isn't a probe.
    list->ResetKolvexClass(ClassOf<TKClass_TestBase>(), 1);
    EXPECT_EQ(ProbeLabels(*list), QStringList({"new", "4b", "-"}));
    auto* base = list->GetObjectAs<TKClass_TestBase>(1);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Name(), QStringLiteral("Base"));
    EXPECT_EQ(base->ParentKolvex, list.get());
}

// ResetProperties throws out the children, including one that isn't part of the schema, and runs
// the schema again. The runtime side isn't rebuilt: the runtime object keeps its address and
// FreeRuntimeFields isn't called.
TEST_F(KolvexTest, ResetPropertiesKeepsTheRuntimeFields)
{
    TKOwned<TKClass_TestBase> object = TK_Kolvex::CreateRoot<TKClass_TestBase>();
    TK_Kolvex* runtime = object->RuntimeObject();
    object->SetName(QStringLiteral("Changed"));
    object->SetLimit(99);
    object->Insert(MakeProbe(QStringLiteral("extra")).release());
    object->ResetProperties();
    EXPECT_EQ(object->Count(), 2);
    EXPECT_EQ(object->Name(), QStringLiteral("Base"));
    EXPECT_EQ(object->Limit(), 7);
    EXPECT_EQ(object->RuntimeObject(), runtime);
    EXPECT_EQ(TKClass_TestBase::FreeRuntimeCalls, 0);
    EXPECT_EQ(TKClass_TestProbe::Released, QStringList({"extra"}));
}

// ---------------------------------------------------------------------------------------------
// Property access by ident

TEST_F(KolvexTest, MissingIdentsGiveZeroAndSettersChangeNothing)
{
    TKOwned<TKClass_TestBase> object = TK_Kolvex::CreateRoot<TKClass_TestBase>();
    // The text is 0 and not empty. It agrees with GetPropertyValueOrZero further down, which
    // answers a missing ident with a zero of type quint8. Callers that need to tell a missing
    // property from a zero use GetPropertyValueVariant, which gives an invalid variant.
    EXPECT_EQ(object->GetPVString(9), QStringLiteral("0"));
    EXPECT_EQ(object->GetPVInt32(9), 0);
    EXPECT_EQ(object->GetPVReal(9), 0.0);
    EXPECT_FALSE(object->GetPVBoolean(9));
    EXPECT_FALSE(object->GetPropertyValueVariant(9).isValid());
    EXPECT_EQ(object->GetPropertyValueOrZero(9).metaType(), QMetaType::fromType<quint8>());
    // A setter for an ident that isn't there does nothing; in particular it doesn't create the
    // property, so the count stays at the two declared ones.
    object->SetPVInt32(9, 5);
    object->SetPVString(9, QStringLiteral("x"));
    EXPECT_EQ(object->Count(), 2);
    EXPECT_FALSE(object->GetPropertyValueVariant(9).isValid());
    // A sub-object under the ident is no property.
    object->Insert(MakeProbe(QStringLiteral("sub"), 9).release());
    EXPECT_FALSE(object->GetPropertyValueVariant(9).isValid());
    object->SetPVInt32(9, 5);
    EXPECT_EQ(object->GetObjectAs<TKClass_TestProbe>(9)->Label(), QStringLiteral("sub"));
}

// Writes through one type and reads through another, to pin down the conversions between the
// accessors and the types in which the properties store their values.
TEST_F(KolvexTest, TypedAccessorsConvertThroughTheVariant)
{
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TK_Kolvex>();
    // A plain root has no schema, so the properties are inserted by hand. The idents 1 to 6 stand
    // for six storage types and are what the accessors below are given.
    object->Insert(TK_Property::Create<TK_PropertyByte>(1).release());
    object->Insert(TK_Property::Create<TK_PropertyString>(2).release());
    object->Insert(TK_Property::Create<TK_PropertyInt32>(3).release());
    object->Insert(TK_Property::Create<TK_PropertyDateTime>(4).release());
    object->Insert(TK_Property::Create<TK_PropertyTime>(5).release());
    object->Insert(TK_Property::Create<TK_PropertyWord32>(6).release());

    object->SetPVBoolean(1, true);
    EXPECT_EQ(object->GetPVByte(1), 1);
    EXPECT_TRUE(object->GetPVBoolean(1));
    // A boolean is stored in a text property as 1 or 0, not as true or false, and reads back as a
    // boolean from that form.
    object->SetPVBoolean(2, true);
    EXPECT_EQ(object->GetPVString(2), QStringLiteral("1"));
    EXPECT_TRUE(object->GetPVBoolean(2));
    object->SetPVBoolean(2, false);
    EXPECT_EQ(object->GetPVString(2), QStringLiteral("0"));

    // Narrowing keeps the low bits and doesn't clamp: 300 is 256 + 44, so the byte accessor gives
    // 44, while 16 bits hold the whole value. In the same way -1 reads as 4294967295 in 32
    // unsigned bits and as 65535 in 16.
    object->SetPVInt32(3, 300);
    EXPECT_EQ(object->GetPVByte(3), 44);
    EXPECT_EQ(object->GetPVInt16(3), 300);
    object->SetPVInt32(3, -1);
    EXPECT_EQ(object->GetPVWord32(3), 4294967295u);
    EXPECT_EQ(object->GetPVWord16(3), 65535);
    EXPECT_EQ(object->GetPVString(3), QStringLiteral("-1"));
    object->SetPVString(3, QStringLiteral("17"));
    EXPECT_EQ(object->GetPVInt32(3), 17);
    // A half isn't rounded up here: 2.5 stored in an integer property reads back as 2, not 3.
    object->SetPVReal(3, 2.5);
    EXPECT_EQ(object->GetPVInt32(3), 2);

    object->SetPVTDateTime(4, 45000.5);
    // The date-time property hands out a variant marked as a date, while the time property below
    // gives one that isn't, although both are written from a floating-point number.
    EXPECT_TRUE(IsDateVariant(object->GetPropertyValueVariant(4)));
    EXPECT_EQ(object->GetPVTDateTime(4), 45000.5);
    object->SetPVTTime(5, 0.25);
    EXPECT_EQ(object->GetPVTTime(5), 0.25);
    EXPECT_FALSE(IsDateVariant(object->GetPropertyValueVariant(5)));

    // Larger than 2147483647, the highest signed 32-bit value. A detour through a signed integer
    // would turn it negative, which reading it as a real number would then show.
    object->SetPVWord32(6, 4000000000u);
    EXPECT_EQ(object->GetPVWord32(6), 4000000000u);
    EXPECT_EQ(object->GetPVReal(6), 4e9);
    object->SetPropertyValueEnum(1, QVariant::fromValue<quint8>(3));
    EXPECT_EQ(object->GetPropertyValueEnum(1), QVariant::fromValue<quint8>(3));
}

TEST_F(KolvexTest, CyrillicAndStreamPropertiesByIdent)
{
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot<TK_Kolvex>();
    TKOwned<TK_PropertyString> text = TK_Property::Create<TK_PropertyString>(1);
    // The text and its raw bytes differ deliberately. The two Cyrillic letters expected below
    // can't be obtained from a question mark, so the conversion has to work from FAnsiValue and
    // replace Value with the result.
    text->Value = QStringLiteral("?");
    text->FAnsiValue = QByteArray("\xC4\xE0");
    object->Insert(text.release());
    object->PropertyValue2Cyrillic(1);
    EXPECT_EQ(object->GetPVString(1), QStringLiteral("\u0414\u0430"));
    object->PropertyValue2Cyrillic(7);  // no such property: nothing

    object->Insert(TK_Property::Create<TK_PropertyStream>(2).release());
    EXPECT_EQ(object->GetStreamProperty(2), nullptr);
    EXPECT_EQ(object->GetStreamProperty(1), nullptr);  // not a stream property
    // The first call creates an empty stream, as the property has none yet. A later call keeps the
    // same stream object and empties it, so pointers to the stream stay valid while its content is
    // lost.
    object->PrepareStreamProperty(2);
    TKolvexStream* stream = object->GetStreamProperty(2);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Size(), 0);
    stream->write("data", 4);
    object->PrepareStreamProperty(2);
    EXPECT_EQ(object->GetStreamProperty(2), stream);
    EXPECT_EQ(stream->Size(), 0);

    // Taken out for the time of writing and put back: nothing is released or leaked.
    stream->write("kept", 4);
    TKolvexStream* aside = object->GetStreamProperty(2);
    // Setting null detaches the stream without releasing it, which is why the pointer taken before
    // can be put back with its content. Between the two calls the raw pointer is the test's one
    // hold on it.
    object->SetStreamProperty(2, nullptr);
    EXPECT_EQ(object->GetStreamProperty(2), nullptr);
    object->SetStreamProperty(2, aside);
    EXPECT_EQ(object->GetStreamProperty(2)->Bytes(), QByteArrayLiteral("kept"));
}

// ---------------------------------------------------------------------------------------------
// Takeover from loaded data

// Declares one of everything a schema can declare, and records what InitProperty and
// InitKolvexClass answered.
class TKClass_TakeoverSample : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TakeoverSample, TK_Kolvex)
public:
    // Static because the schema runs inside the creation call, before the caller has an object to
    // ask. The lists describe the most recent creation, and InitProperties overwrites them each
    // time.
    inline static QList<bool> Answers;
    inline static QList<bool> LoaderHas;

protected:
    TKClass_TakeoverSample() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // Asked during the schema, the time when the loaded data is attached. The result covers
        // ident 1, which the loaded data of the test has, and ident 6, which it lacks.
        LoaderHas = {LoaderHasClass(1), LoaderHasClass(6)};
        Answers.clear();
        // 1 same type; 2 changed type; 3 an object record where a property is declared; 6 missing.
        const quint8 numbers[] = {1, 2, 3, 6};
        for (const quint8 ident : numbers) {
            const bool fresh = InitProperty(ClassOf<TK_PropertyInt32>(), ident);
            Answers.append(fresh);
            // True means the property was newly made and needs its default; false means it was
            // taken over with its loaded value. Setting the default without this check would
            // overwrite ident 1, turning the loaded 100 into 11.
            if (fresh)
                SetPVInt32(ident, ident * 11);
        }
        // The last argument becomes the SortID of the sub-object. The declaration for ident 8
        // leaves it out and gets 0.
        Answers.append(InitKolvexClass(ClassOf<TKClass_TestBase>(), 4, 3));
        // The schema names no class here. It's decided by the class id in the loaded record, or is
        // plain TK_Kolvex when there is no loaded data.
        InitVariantKolvexClass(5);
        InitVariantKolvexClass(7);
        Answers.append(InitKolvexClass(ClassOf<TKClass_TestBase>(), 8));
    }
};

template <class P, class V>
void AddLoaded(TK_Kolvex& loaded, quint8 ident, V value)
{
    // Builds one property with a value and appends it without looking for an existing ident, so
    // calling it twice with the same ident gives duplicates. The comparison tests use it on
    // ordinary objects too.
    TKOwned<P> property = TK_Property::Create<P>(ident);
    property->Value = value;
    loaded.Insert(property.release());
}

TKOwned<TK_KolvexLoaded> LoadedRecord(quint8 ident, quint16 classId)
{
    // Stands for one object record as read from storage. It's an ordinary list, so properties and
    // further records can be inserted to nest the data; a class id of 0 is used where the class
    // doesn't matter.
    TKOwned<TK_KolvexLoaded> record = TK_Kolvex::CreateRoot<TK_KolvexLoaded>();
    record->Ident = ident;
    record->LoadedKolvexClassID = classId;
    return record;
}

// Feeds a schema with one loaded entry for nearly every kind of match and mismatch. The rule that
// comes out: an entry is used if its ident and kind fit the declaration, otherwise the declared
// default applies and the entry is ignored.
TEST_F(KolvexTest, CreateLoadedTakesOverByIdentAndType)
{
    RegisterModelClass<TKClass_TestDerived>(500);
    TKOwned<TK_KolvexLoaded> loaded = LoadedRecord(0, 0);
    AddLoaded<TK_PropertyInt32>(*loaded, 1, 100);
    AddLoaded<TK_PropertyInt32>(*loaded, 1, 101);   // only the first with an ident counts
    AddLoaded<TK_PropertyInt16>(*loaded, 2, qint16(5));
    loaded->Insert(LoadedRecord(3, 0).release());
    TKOwned<TK_KolvexLoaded> fixed = LoadedRecord(4, 9999);   // the recorded class is not compared
    AddLoaded<TK_PropertyString>(*fixed, TKClass_TestBase::PropName, QStringLiteral("loaded name"));
    AddLoaded<TK_PropertyString>(*fixed, TKClass_TestBase::PropLimit, QStringLiteral("wrong type"));
    loaded->Insert(fixed.release());
    AddLoaded<TK_PropertyInt32>(*loaded, 5, 1);               // a property first: skipped
    // Id 500 was registered at the top of the test, so this record comes back as a
    // TKClass_TestDerived. It holds the depth alone, and the name of the new object therefore
    // stays at its default.
    TKOwned<TK_KolvexLoaded> variant = LoadedRecord(5, 500);
    AddLoaded<TK_PropertyReal>(*variant, TKClass_TestDerived::PropDepth, 9.75);
    loaded->Insert(variant.release());
    loaded->Insert(LoadedRecord(7, 777).release());           // unregistered class id
    AddLoaded<TK_PropertyInt32>(*loaded, 8, 1);               // a property where an object is declared
    AddLoaded<TK_PropertyInt32>(*loaded, 99, 1);              // claimed by nothing

    TKOwned<TK_Kolvex> parent = TK_Kolvex::CreateRoot<TK_Kolvex>();
    TKOwned<TK_Kolvex> object = TK_Kolvex::CreateLoaded(ClassOf<TKClass_TakeoverSample>(), loaded.get(), parent.get());
    EXPECT_EQ(TKClass_TakeoverSample::LoaderHas, QList<bool>({true, false}));
    // In the order of the calls: idents 1, 2, 3 and 6 as properties, then 4 and 8 as objects.
    // False stands for taken over, which applies to 1 and 4; the two variant declarations give no
    // answer.
    EXPECT_EQ(TKClass_TakeoverSample::Answers, QList<bool>({false, true, true, true, false, true}));
    EXPECT_EQ(object->LoadedKolvex, nullptr);
    EXPECT_EQ(object->ParentKolvex, parent.get());
    EXPECT_EQ(object->GetPVInt32(1), 100);
    // The loaded entry is a 16-bit 5 and the schema declares 32 bits. It isn't converted: the
    // property is new and has its default, 2 * 11 = 22.
    EXPECT_EQ(object->GetPVInt32(2), 22);
    EXPECT_EQ(object->GetObject(2)->ClassType(), ClassOf<TK_PropertyInt32>());
    EXPECT_EQ(object->GetPVInt32(3), 33);
    EXPECT_EQ(object->GetPVInt32(6), 66);
    EXPECT_EQ(object->GetObject(99), nullptr);
    // One child for each declared ident, 1 to 8. The duplicate of ident 1, the property in front
    // of the record under ident 5 and the unclaimed ident 99 add nothing.
    EXPECT_EQ(object->Count(), 8);

    auto* sub = object->GetObjectAs<TKClass_TestBase>(4);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->ClassType(), ClassOf<TKClass_TestBase>());
    EXPECT_EQ(sub->Name(), QStringLiteral("loaded name"));
    EXPECT_EQ(sub->Limit(), 7);  // another type under the ident: the default
    // Comes from the declaration, not from the loaded record, for which no SortID was set.
    EXPECT_EQ(sub->SortID, 3);
    EXPECT_EQ(sub->ParentKolvex, object.get());

    auto* registered = object->GetObjectAs<TKClass_TestDerived>(5);
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->Depth(), 9.75);
    EXPECT_EQ(registered->Name(), QStringLiteral("Base"));
    TK_Object* plain = object->GetObject(7);
    ASSERT_NE(plain, nullptr);
    // A record of a class id not registered is kept.
    EXPECT_EQ(plain->ClassType(), ClassOf<TK_KolvexKept>());
    EXPECT_TRUE(static_cast<TK_Kolvex*>(plain)->IsClassType(777));
    auto* fresh = object->GetObjectAs<TKClass_TestBase>(8);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->SortID, 0);

    // The loaded data is copied, never moved.
    EXPECT_EQ(loaded->Count(), 10);
    EXPECT_NE(object->GetObject(1), loaded->GetObject(1));

    // Without loaded data every declaration is new.
    TKOwned<TK_Kolvex> fromDefaults = TK_Kolvex::CreateRoot(ClassOf<TKClass_TakeoverSample>());
    // Six times true, since there's nothing to take over. The variant declaration then falls back
    // to a plain TK_Kolvex, checked in the next line for ident 5.
    EXPECT_EQ(TKClass_TakeoverSample::Answers, QList<bool>({true, true, true, true, true, true}));
    EXPECT_EQ(fromDefaults->GetObject(5)->ClassType(), ClassOf<TK_Kolvex>());
}

// ---------------------------------------------------------------------------------------------
// Copying and comparing

// A probe holding a collection (ident 2) of two items and a text (ident 1).
TKOwned<TKClass_TestProbe> SampleTree()
{
    // The root has ident 0, its label property ident 1 and the collection ident 2. The collection
    // in turn holds its own label property first, so its items sit at positions 1 and 2.
    TKOwned<TKClass_TestProbe> root = MakeProbe(QStringLiteral("root"));
    root->SetClassFileName(QStringLiteral("/data/root.kgf"));
    TKOwned<TKClass_TestProbe> items = MakeProbe(QStringLiteral("items"), 2);
    items->SetClassFileName(QStringLiteral("/data/items.kgf"));
    for (int i = 1; i <= 2; ++i) {
        TKOwned<TKClass_TestProbe> item = MakeProbe(QStringLiteral("item %1").arg(i));
        // Equal to the item's position in the collection, which allows the copy test to compare
        // SortID with its loop index.
        item->SortID = i;
        items->Insert(item.release());
    }
    root->Insert(items.release());
    return root;
}

// AssignClass replaces the content but not the place in the tree: Ident, SortID and parent of the
// target stay, while children and runtime data come from the source. Below the target the idents
// and sort numbers are copied as well.
TEST_F(KolvexTest, AssignClassMakesADeepCopy)
{
    TKOwned<TKClass_TestProbe> source = SampleTree();
    TKOwned<TK_Kolvex> owner = TK_Kolvex::CreateRoot<TK_Kolvex>();
    TKOwned<TKClass_TestProbe> target = MakeProbe(QStringLiteral("old"), 9);
    target->SortID = 3;
    target->Insert(MakeProbe(QStringLiteral("old child")).release());
    TKClass_TestProbe* copy = target.get();
    owner->Insert(target.release());

    copy->AssignClass(source.get());
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(source.get()));
    EXPECT_EQ(copy->Ident, 9);
    EXPECT_EQ(copy->SortID, 3);
    EXPECT_EQ(copy->ParentKolvex, owner.get());
    EXPECT_EQ(copy->Label(), QStringLiteral("root"));
    // The file name is a field and not a property, so it doesn't travel with the children. The
    // probe's own AssignRuntime copies just the tag; the name is carried over by the base class.
    EXPECT_EQ(copy->ClassFileName(), QStringLiteral("/data/root.kgf"));
    // The previous child is released, and it's the one probe that is. The target keeps its
    // identity, so the raw pointer to it remains valid after the assignment.
    EXPECT_EQ(TKClass_TestProbe::Released, QStringList({"old child"}));

    auto* items = copy->GetObjectAs<TKClass_TestProbe>(2);
    auto* sourceItems = source->GetObjectAs<TKClass_TestProbe>(2);
    ASSERT_NE(items, nullptr);
    EXPECT_NE(items, sourceItems);
    EXPECT_EQ(items->ParentKolvex, copy);
    EXPECT_EQ(items->Ident, 2);
    EXPECT_EQ(items->HelpClassID(), 77);
    EXPECT_EQ(items->ClassFileName(), QStringLiteral("/data/items.kgf"));
    ASSERT_EQ(items->Count(), 3);
    EXPECT_EQ(ProbeLabels(*items), QStringList({"-", "item 1", "item 2"}));
    // Starts at 1 to pass over the label property at position 0, which ProbeLabels shows as a
    // dash.
    for (qsizetype i = 1; i < 3; ++i) {
        auto* item = static_cast<TK_Kolvex*>(items->At(i));
        EXPECT_NE(item, sourceItems->At(i));
        EXPECT_EQ(item->SortID, i);
        EXPECT_EQ(item->ParentKolvex, items);
    }
    EXPECT_NE(copy->GetObject(1), source->GetObject(1));

    // Assigning null or the object itself must leave everything as it is. Clearing the children
    // first would empty the object in both cases.
    copy->AssignClass(nullptr);
    copy->AssignClass(copy);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(source.get()));
}

TEST_F(KolvexTest, AssignClassFromOwnDescendantIsSafe)
{
    TKOwned<TKClass_TestProbe> tree = SampleTree();
    auto* items = tree->GetObjectAs<TKClass_TestProbe>(2);
    // Has to be made before the assignment. That call replaces the children of tree, items among
    // them, so items can't serve as the expected value afterwards.
    TKOwned<TK_Kolvex> expected = items->CreateCopy();
    tree->AssignClass(items);  // would release its own source
    EXPECT_TRUE(tree->Compare_ClassIdenticalWith(expected.get()));
    EXPECT_EQ(tree->Label(), QStringLiteral("items"));
}

// The copy remembers the parent of the original but isn't in its list, hence the parent still
// counts one child. The caller owns the copy through the smart pointer.
TEST_F(KolvexTest, CreateCopyIsADetachedCopy)
{
    TKOwned<TK_Kolvex> parent = TK_Kolvex::CreateRoot<TK_Kolvex>();
    TKOwned<TKClass_TestBase> base = TK_Kolvex::CreateRoot<TKClass_TestBase>();
    base->SetName(QStringLiteral("Original"));
    TKClass_TestBase* original = base.get();
    parent->Insert(base.release());
    TKOwned<TK_Kolvex> copy = original->CreateCopy();
    EXPECT_EQ(copy->ClassType(), ClassOf<TKClass_TestBase>());
    EXPECT_EQ(copy->ParentKolvex, parent.get());
    EXPECT_EQ(parent->Count(), 1);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(original));
    auto* typed = ObjectAs<TKClass_TestBase>(copy.get());
    EXPECT_EQ(typed->Name(), QStringLiteral("Original"));
    EXPECT_NE(typed->RuntimeObject(), nullptr);  // runtime fields initialised
    // Copies don't share the runtime object. It is owned by a smart pointer in each object, so a
    // shared one would be released twice.
    EXPECT_NE(typed->RuntimeObject(), original->RuntimeObject());
}

// AssignProperties writes values into children that already exist and goes down into sub-objects
// at the same position. It doesn't add or remove children, unlike AssignClass, so both sides
// should have the same structure.
TEST_F(KolvexTest, AssignPropertiesCopiesPositionByPosition)
{
    TKOwned<TKClass_TestProbe> source = SampleTree();
    TKOwned<TKClass_TestProbe> target = SampleTree();
    source->SetLabel(QStringLiteral("changed"));
    auto* sourceItems = source->GetObjectAs<TKClass_TestProbe>(2);
    sourceItems->SetLabel(QStringLiteral("changed items"));
    // Position 2 is the second item, after the label property and item 1. The probe inserted next
    // sits at position 3, has no counterpart in the target and is skipped.
    static_cast<TKClass_TestProbe*>(sourceItems->At(2))->SetLabel(QStringLiteral("changed item"));
    sourceItems->Insert(MakeProbe(QStringLiteral("extra")).release());
    target->AssignProperties(source.get());
    EXPECT_EQ(target->Label(), QStringLiteral("changed"));
    auto* items = target->GetObjectAs<TKClass_TestProbe>(2);
    EXPECT_EQ(items->Label(), QStringLiteral("changed items"));
    EXPECT_EQ(ProbeLabels(*items), QStringList({"-", "item 1", "changed item"}));  // nothing created

    // A position holding another kind or class is left as it is.
    TKOwned<TK_Kolvex> numbers = TK_Kolvex::CreateRoot<TK_Kolvex>();
    numbers->Insert(TK_Property::Create<TK_PropertyInt32>(1).release());
    numbers->Insert(TK_Property::Create<TK_PropertyInt32>(2).release());
    numbers->SetPVInt32(1, 5);
    numbers->SetPVInt32(2, 6);
    TKOwned<TK_Kolvex> mixed = TK_Kolvex::CreateRoot<TK_Kolvex>();
    mixed->Insert(TK_Property::Create<TK_PropertyInt16>(1).release());
    mixed->Insert(MakeProbe(QStringLiteral("p"), 2).release());
    // Position 0 holds a 16-bit property against a 32-bit one, position 1 an object against a
    // property. Neither pair fits, so the values 5 and 6 aren't written, not even where a
    // conversion would be possible.
    mixed->AssignProperties(numbers.get());
    EXPECT_EQ(mixed->GetPVInt16(1), 0);
    EXPECT_EQ(mixed->GetObjectAs<TKClass_TestProbe>(2)->Label(), QStringLiteral("p"));
}

// Keeps an optional copy of a base object.
class TKClass_RuntimeOwner : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RuntimeOwner, TK_Kolvex)
public:
    // Held beside the child list, so it isn't counted, copied or compared as a child. The class
    // has to release it itself in FreeRuntimeFields, before the base part goes.
    TKOwned<TKClass_TestBase> Optional;
    void Follow(const TKClass_TestBase* source) { CheckAssignRuntimeClass(source, Optional); }

protected:
    TKClass_RuntimeOwner() = default;
    void FreeRuntimeFields() override
    {
        Optional.reset();
        TK_Kolvex::FreeRuntimeFields();
    }
};

TEST_F(KolvexTest, CheckAssignRuntimeClassKeepsAnOptionalCopyInStep)
{
    TKOwned<TKClass_RuntimeOwner> owner = TK_Kolvex::CreateRoot<TKClass_RuntimeOwner>();
    TKOwned<TKClass_TestBase> source = TK_Kolvex::CreateRoot<TKClass_TestBase>();
    source->SetName(QStringLiteral("first"));
    // The first call finds no copy and makes one with the owner as its parent. Later calls update
    // that same object, so pointers to it stay good until the source is null, which releases the
    // copy.
    owner->Follow(source.get());
    ASSERT_TRUE(owner->Optional);
    TKClass_TestBase* kept = owner->Optional.get();
    EXPECT_NE(kept, source.get());
    EXPECT_EQ(kept->ParentKolvex, owner.get());
    EXPECT_EQ(kept->Name(), QStringLiteral("first"));
    EXPECT_EQ(owner->Count(), 0);

    source->SetName(QStringLiteral("second"));
    owner->Follow(source.get());
    EXPECT_EQ(owner->Optional.get(), kept);
    EXPECT_EQ(kept->Name(), QStringLiteral("second"));

    owner->Follow(nullptr);
    EXPECT_FALSE(owner->Optional);
    owner->Follow(source.get());
    EXPECT_TRUE(owner->Optional);  // released with the owner
}

TEST_F(KolvexTest, IdentityComparesBothDirections)
{
    TKOwned<TKClass_TestProbe> a = SampleTree();
    TKOwned<TKClass_TestProbe> b = SampleTree();
    EXPECT_TRUE(a->Compare_ClassIdenticalWith(b.get()));
    EXPECT_FALSE(a->Compare_ClassIdenticalWith(nullptr));

    // One extra child: false both ways.
    b->GetObjectAs<TK_Kolvex>(2)->Insert(MakeProbe(QStringLiteral("item 1")).release());
    EXPECT_FALSE(a->Compare_ClassIdenticalWith(b.get()));
    EXPECT_FALSE(b->Compare_ClassIdenticalWith(a.get()));

    // A value deep below.
    TKOwned<TKClass_TestProbe> c = SampleTree();
    static_cast<TKClass_TestProbe*>(c->GetObjectAs<TK_Kolvex>(2)->At(1))->SetLabel(QStringLiteral("other"));
    EXPECT_FALSE(a->Compare_ClassIdenticalWith(c.get()));
    EXPECT_FALSE(c->Compare_ClassIdenticalWith(a.get()));

    // A sub-object of another class with the same children.
    TKOwned<TK_Kolvex> x = TK_Kolvex::CreateRoot<TK_Kolvex>();
    // Both sub-objects are without children of their own, so their class is the one difference
    // that can make the comparison fail.
    x->Insert(TK_Kolvex::CreateRoot<TK_Kolvex>().release());
    TKOwned<TK_Kolvex> y = TK_Kolvex::CreateRoot<TK_Kolvex>();
    y->Insert(TK_Kolvex::CreateRoot<TK_KolvexLoaded>().release());
    EXPECT_FALSE(x->Compare_ClassIdenticalWith(y.get()));

    // Properties compare by value, whatever their class.
    TKOwned<TK_Kolvex> p = TK_Kolvex::CreateRoot<TK_Kolvex>();
    p->Insert(TK_Property::Create<TK_PropertyInt16>(1).release());
    TKOwned<TK_Kolvex> q = TK_Kolvex::CreateRoot<TK_Kolvex>();
    q->Insert(TK_Property::Create<TK_PropertyInt32>(1).release());
    // Both properties still hold zero, one in 16 and one in 32 bits, and count as equal here.
    // Compare_ClassPropertiesDifferent is stricter and reports a difference in class.
    EXPECT_TRUE(p->Compare_ClassIdenticalWith(q.get()));
    q->Insert(MakeProbe(QStringLiteral("o")).release());
    p->Insert(TK_Property::Create<TK_PropertyInt32>(2).release());
    // Both sides have two children and their first ones are equal, so the result depends on the
    // second pair, a property on the left and an object on the right.
    EXPECT_FALSE(p->Compare_ClassIdenticalWith(q.get()));  // property against object
    EXPECT_FALSE(q->Compare_ClassIdenticalWith(p.get()));
}

// These comparisons pair properties by ident. Their order plays no part and sub-objects are passed
// over, whereas Compare_ClassIdenticalWith looks at both, which is why the same pair gives true in
// one and false in the other.
TEST_F(KolvexTest, PropertyComparisonsGoByIdent)
{
    TKOwned<TK_Kolvex> left = TK_Kolvex::CreateRoot<TK_Kolvex>();
    TKOwned<TK_Kolvex> right = TK_Kolvex::CreateRoot<TK_Kolvex>();
    AddLoaded<TK_PropertyInt32>(*left, 1, 10);
    AddLoaded<TK_PropertyString>(*left, 2, QStringLiteral("x"));
    left->Insert(MakeProbe(QStringLiteral("only left"), 5).release());
    AddLoaded<TK_PropertyString>(*right, 2, QStringLiteral("x"));
    AddLoaded<TK_PropertyInt32>(*right, 1, 10);
    EXPECT_TRUE(left->Compare_PropertiesIdenticalWith(right.get()));  // order and sub-objects aside
    EXPECT_FALSE(left->Compare_ClassIdenticalWith(right.get()));
    TStringList none;
    EXPECT_FALSE(left->Compare_ClassPropertiesDifferent(right.get(), none));
    EXPECT_EQ(none.Count(), 0);

    struct Row {
        const char* name;
        std::function<void(TK_Kolvex& l, TK_Kolvex& r)> change;
        QStringList idents;
    };
    // A property that exists on both sides but differs is reported twice, once from each side; one
    // that is missing on a side is reported once. So a changed value under ident 1 gives two
    // entries, and an additional ident 3 gives one.
    const Row rows[] = {
        {"value differs", [](TK_Kolvex& l, TK_Kolvex&) { l.SetPVInt32(1, 11); }, {"1", "1"}},
        {"only on the left", [](TK_Kolvex& l, TK_Kolvex&) { AddLoaded<TK_PropertyByte>(l, 3, quint8(0)); }, {"3"}},
        {"only on the right", [](TK_Kolvex&, TK_Kolvex& r) { AddLoaded<TK_PropertyByte>(r, 3, quint8(0)); }, {"3"}},
        {"another class, same value",
         [](TK_Kolvex& l, TK_Kolvex& r) {
             AddLoaded<TK_PropertyInt16>(l, 4, qint16(1));
             AddLoaded<TK_PropertyInt32>(r, 4, 1);
         },
         {"4", "4"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Works on copies so that a change made by one row doesn't reach the next. Both sides
        // start out equal in their properties, and what is reported comes from that row's change.
        TKOwned<TK_Kolvex> l = left->CreateCopy();
        TKOwned<TK_Kolvex> r = right->CreateCopy();
        row.change(*l, *r);
        TStringList list;
        EXPECT_TRUE(l->Compare_ClassPropertiesDifferent(r.get(), list));
        EXPECT_EQ(list.Count(), row.idents.size());
        // Limited by both lengths, because the size check above doesn't stop the test and a
        // shorter list must not be read past its end.
        for (qsizetype i = 0; i < list.Count() && i < row.idents.size(); ++i) {
            EXPECT_EQ(list[i], row.idents.at(i));
        }
        EXPECT_FALSE(l->Compare_PropertiesIdenticalWith(r.get()));
        EXPECT_FALSE(r->Compare_PropertiesIdenticalWith(l.get()));
    }
    EXPECT_FALSE(left->Compare_PropertiesIdenticalWith(nullptr));
}

// ---------------------------------------------------------------------------------------------
// Root behaviours and the validation record

TEST_F(KolvexTest, RootClassAnswers)
{
    TKOwned<TKClass_TestBase> object = TK_Kolvex::CreateRoot<TKClass_TestBase>();
    object->SortID = 4;
    // The prefix TKClass_ gives way to C_. A class name without that prefix is kept whole and gets
    // C_ in front, as the next line shows.
    EXPECT_EQ(object->GetXMLTagName(), QStringLiteral("C_TestBase"));
    EXPECT_EQ(TK_Kolvex::CreateRoot<TK_Kolvex>()->GetXMLTagName(), QStringLiteral("C_TK_Kolvex"));
    // The sample class returns its name property from UserClassName, and that property has the
    // default Base. Caption and list text both fall back on it.
    EXPECT_EQ(object->FrameMainCaption(), QStringLiteral("Base"));
    EXPECT_EQ(object->CollectionItemListBoxText(), QStringLiteral("Base"));
    EXPECT_EQ(object->GetSortValue(), QVariant::fromValue<qint32>(4));
    EXPECT_EQ(object->GetFrameClass(nullptr).Descriptor(), ClassOf<TKClass_TestBase>());
    EXPECT_EQ(object->GetFrameInfoHandler(), object.get());
    EXPECT_EQ(object->ObjectPathLastItem(nullptr), object.get());
    EXPECT_EQ(object->ListViewUI_SelectNewClass(nullptr), QStringLiteral("New"));
    EXPECT_EQ(object->GetHelpClassID(nullptr), -1);
    EXPECT_EQ(object->GetStateIndex(), -1);
    // Starts at the opposite of the expected value, so the check proves that the handler wrote to
    // it. The hint further down starts with a text for the same reason: it must be emptied even
    // when the answer is false.
    bool allow = false;
    object->TreeViewUI_HandleExpandingEvent(allow);
    EXPECT_TRUE(allow);
    QString hint = QStringLiteral("stale");
    EXPECT_FALSE(object->BuildParameterTree(nullptr, 1, nullptr, hint));
    EXPECT_TRUE(hint.isEmpty());

    EXPECT_EQ(object->NamedCollectionItems(), nullptr);  // ident 2 is a property here
    TKOwned<TK_Kolvex> holder = TK_Kolvex::CreateRoot<TK_Kolvex>();
    // Inserted as a raw pointer, so the holder owns it. NamedCollectionItems looks under ident 2
    // and accepts an object there, not a property.
    TKClass_TestProbe* named = MakeProbe(QStringLiteral("named"), 2).release();
    holder->Insert(named);
    EXPECT_EQ(holder->NamedCollectionItems(), named);

    // Filled with values that differ from the cleared state, so that fields which are reset can be
    // told from fields which are left alone. Buttons, unique property and the order flag must come
    // through unchanged.
    TCollectionOptions options;
    options.CollectionFrameOption = tcfb_hidebuttons;
    options.CollectionFrameButton = tcfbtn_Add | tcfbtn_Delete;
    options.CollectionClass = ClassOf<TKClass_TestBase>();
    options.PropsMsg = options.HintRes = options.MinItemCount = options.MaxItemCount = 5;
    options.CheckUniqueProperty = 3;
    options.OrderImportant = false;
    object->GetCollectionClassInfo(options);
    EXPECT_FALSE(options.CollectionFrameOption);
    EXPECT_FALSE(options.CollectionClass);
    EXPECT_EQ(options.PropsMsg + options.HintRes + options.MinItemCount + options.MaxItemCount, 0);
    EXPECT_EQ(options.CollectionFrameButton, tcfbtn_Add | tcfbtn_Delete);
    EXPECT_EQ(options.CheckUniqueProperty, 3);
    EXPECT_FALSE(options.OrderImportant);
    // The combined flags make 447, which is 256 + 128 + 32 + 16 + 8 + 4 + 2 + 1. The bit for 64
    // isn't used by any of them, so the values don't form an unbroken row.
    EXPECT_EQ(TCollectionFrameButtons(tcfbtn_Add | tcfbtn_Insert | tcfbtn_Duplicate | tcfbtn_Delete | tcfbtn_Up
                                      | tcfbtn_Down | tcfbtn_Import | tcfbtn_Export)
                  .toInt(),
              447);
}

TEST_F(KolvexTest, ClassReferencesOfTheModelFamily)
{
    const TK_KolvexClass derived = ClassOf<TKClass_TestDerived>();
    EXPECT_TRUE(derived->InheritsFrom(ClassOf<TKClass_TestBase>()));
    EXPECT_EQ(derived, TK_KolvexClass::Of<TKClass_TestDerived>());
    EXPECT_EQ(derived->ClassName(), QStringLiteral("TKClass_TestDerived"));
    // Converting a class of the wrong family throws, while Find answers with an empty reference.
    // Find is the one to use where the family isn't known beforehand.
    EXPECT_THROW((void)TK_KolvexClass(ClassOf<TK_PropertyByte>()), std::invalid_argument);
    EXPECT_FALSE(TK_KolvexClass::Find(ClassOf<TK_PropertyByte>()));
    EXPECT_EQ(TK_PropertyClass::Find(ClassOf<TK_PropertyByte>()).Descriptor(), ClassOf<TK_PropertyByte>());
    EXPECT_FALSE(TK_KolvexClass());
}

// Checks the start values first, then changes fields and expects Clear to bring them back.
// IsWarning is the exception: it was set to true and has to survive.
TEST_F(KolvexTest, ValidInfoClearKeepsTheWarning)
{
    TTK_ValidInfo info;
    EXPECT_TRUE(info.IsValid);
    EXPECT_EQ(info.FieldIndex, -1);
    EXPECT_TRUE(info.WithShowMessage);
    EXPECT_TRUE(info.CheckDateControlText);
    EXPECT_EQ(info.LayerSepDefWB, 2);
    EXPECT_EQ(info.LayerValidType, rt_standard);
    TKOwned<TKClass_TestProbe> probe = MakeProbe(QStringLiteral("p"));
    info.IsValid = false;
    info.IsWarning = true;
    // A plain pointer without ownership. Clear sets it to null, and the probe itself stays with
    // the smart pointer of the test.
    info.InvalidClass = probe.get();
    info.ErrorMessage = QStringLiteral("bad");
    info.FieldIndex = 4;
    info.WithShowMessage = false;
    info.LayerSepDefWB = 7;
    info.LayerValidType = rt_ka4;
    info.LayerTop = 1.5;
    info.Clear();
    EXPECT_TRUE(info.IsWarning);
    EXPECT_TRUE(info.IsValid);
    EXPECT_EQ(info.InvalidClass, nullptr);
    EXPECT_TRUE(info.ErrorMessage.isEmpty());
    EXPECT_EQ(info.FieldIndex, -1);
    EXPECT_TRUE(info.WithShowMessage);
    EXPECT_EQ(info.LayerSepDefWB, 2);
    EXPECT_EQ(info.LayerValidType, rt_standard);
    EXPECT_EQ(info.LayerTop, 0.0);
}

TEST_F(KolvexTest, ValidInfoMessagesAndVisibleInvalidClass)
{
    TTK_ValidInfo info;
    // The number selects the message text, and the placeholder is filled from another field: %s
    // from ErrorChar, %d from MaxFieldLen. A text without a placeholder is returned as it stands,
    // as with 1084.
    info.ErrorNumber = 1855;
    info.ErrorChar = u'/';
    EXPECT_EQ(info.ValidMessageByErrorNumber(), QStringLiteral("The divider / may only be used once in this field!"));
    info.ErrorNumber = 8894;
    info.MaxFieldLen = 40;
    EXPECT_EQ(info.ValidMessageByErrorNumber(),
              QStringLiteral("The length of the data field exceeds the maximum length of 40 characters."));
    info.ErrorNumber = 1084;
    EXPECT_EQ(info.ValidMessageByErrorNumber(), QStringLiteral("New"));

    EXPECT_EQ(info.FindVisibleInvalidClass(), nullptr);
    TKOwned<TKClass_TestProbe> tree = SampleTree();
    auto* items = tree->GetObjectAs<TKClass_TestProbe>(2);
    auto* item = static_cast<TK_Kolvex*>(items->At(1));
    info.InvalidClass = item;
    // The search begins at the invalid object and climbs through the parents until it meets one
    // that is shown. Here nothing in the chain is, so the result is null, the same as without any
    // invalid object.
    EXPECT_EQ(info.FindVisibleInvalidClass(), nullptr);
    // Shown in a tree: a handler and a node (never looked into here).
    int handler = 0;
    int node = 0;
    tree->SetTreeViewUI_Handler(reinterpret_cast<TKE_CustomTreeViewHandler*>(&handler));
    tree->SetTreeNodeUI(reinterpret_cast<TKTreeNodeHandle>(&node));
    // The item and the collection above it aren't shown, so the search ends at the root, two
    // levels up.
    EXPECT_EQ(info.FindVisibleInvalidClass(), tree.get());
    items->SetTreeViewUI_Handler(reinterpret_cast<TKE_CustomTreeViewHandler*>(&handler));
    EXPECT_EQ(info.FindVisibleInvalidClass(), tree.get());  // no node of its own
    items->SetTreeNodeUI(reinterpret_cast<TKTreeNodeHandle>(&node));
    // With handler and node both set, the collection counts as shown. It's closer to the item than
    // the root is, so it's found first.
    EXPECT_EQ(info.FindVisibleInvalidClass(), items);
}

} // namespace
} // namespace TK_Kolvex_test
