/*
 * Resolves object paths, lists of steps with a class name and an identifier, against a small tree
 * and through an application object, and checks the state and message left on each step.
 * ObjectPathResolve walks the steps from a given index and stops at the first that fails. The
 * application takes the first step as its own name and the rest as the way to what is read or
 * inserted; an insert passes a size cap and a rights check before the parent object is asked. The
 * failures tested come back as step states, not as exceptions.
 */
#include "core/model/TK_KolvexObjectPath.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexObjectPathRights.h"
#include "core/model/TK_KolvexStream.h"
#include "tests/core/model/TK_Kolvex_fixture.h"

#include <gtest/gtest.h>

namespace TK_KolvexObjectPath_test {
namespace {

// ---------------------------------------------------------------------------------------------
// An object tree to resolve paths in: a root with a collection of tables, a layer (of a derived
// class) and an object whose look-up fails.

class TKClass_Table : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Table, TK_Kolvex)
public:
    QString Name() const { return GetPVString(1); }
    void SetName(const QString& value) { SetPVString(1, value); }
    // The identifier of a path step is compared with this, so a table is addressed by its name.
    QString ObjectPathCollectionItemIdentifier() const override { return Name(); }

protected:
    TKClass_Table() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
    }
};

class TKClass_Tables : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Tables, TK_Kolvex)
public:
    void GetCollectionClassInfo(TCollectionOptions& options) const override
    {
        // The base fills in the options first, so that it cannot overwrite the item class set
        // after it.
        TK_Kolvex::GetCollectionClassInfo(options);
        options.CollectionClass = TK_KolvexClass::Of<TKClass_Table>();
    }

protected:
    TKClass_Tables() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        LoadClassCollection(ClassOf<TKClass_Table>());
    }
};

class TKClass_Layer : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Layer, TK_Kolvex)
protected:
    TKClass_Layer() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // Only a newly made property gets the default; a name that is already there stays.
        if (InitProperty(ClassOf<TK_PropertyString>(), 1))
            SetPVString(1, QStringLiteral("new layer"));
        InitProperty(ClassOf<TK_PropertyReal>(), 2);
    }
};

// The root's only layer is of this class, so a step "Layer" has to accept an object of a derived
// class.
class TKClass_SubLayer : public TKClass_Layer {
    TK_DECLARE_CLASS(TKClass_SubLayer, TKClass_Layer)
protected:
    TKClass_SubLayer() = default;
};

class TKClass_Faulty : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Faulty, TK_Kolvex)
public:
    TK_Kolvex* ObjectPathFindItem(quint16, TKClass_KolvexObjectPathItem*) override
    {
        // Called on this object for the step below it, so the failure is recorded on that next
        // step while "Faulty" itself is found. The line added last comes first in the message:
        // "Reading the tables", then "The database is offline."
        EKolvexError error = EKolvexError::CreateStr(QStringLiteral("The database is offline."));
        error.AddErrorLine(QStringLiteral("Reading the tables"));
        throw error;
    }

protected:
    TKClass_Faulty() = default;
};

class TKClass_PTRoot : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PTRoot, TK_Kolvex)
protected:
    TKClass_PTRoot() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The idents 1 and 2 are how the fixture and the tests fetch the tables and the layer.
        // Ident 2 holds a SubLayer; no child is a plain Layer.
        InitKolvexClass(ClassOf<TKClass_Tables>(), 1);
        InitKolvexClass(ClassOf<TKClass_SubLayer>(), 2);
        InitKolvexClass(ClassOf<TKClass_Faulty>(), 3);
    }
};

// An application whose roots take layers from class XML.
class TKClass_TestApplication : public TKClass_KolvexApplication {
    TK_DECLARE_CLASS(TKClass_TestApplication, TKClass_KolvexApplication)
public:
    // Static, so that a test can read it although the insert runs on a root created for the path
    // and not on the application object the test holds.
    inline static QStringList Inserted;
    inline static bool FailInsert = false;

    void ObjectPathInsertObject(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem,
                                const QVariant& objectData) override
    {
        // Thrown before a layer exists, so neither Inserted nor the tree changes.
        if (FailInsert)
            throw EKolvexError::CreateStr(QStringLiteral("The layer is locked."));
        // Anything but a layer goes to the base class, which marks the step as an unsupported
        // insert.
        if (GetKolvexClass(kolvexClassGUID) != ClassOf<TKClass_Layer>()) {
            TKClass_KolvexApplication::ObjectPathInsertObject(kolvexClassGUID, pathItem, objectData);
            return;
        }
        // The layer is loaded while the smart pointer still owns it: if reading the data throws,
        // the layer is freed and never inserted. Its name is noted before release(), which leaves
        // the pointer empty and hands the object to Insert.
        TKOwned<TK_Kolvex> layer = CreateChild(ClassOf<TKClass_Layer>(), this);
        layer->LoadFromClassXMLVariant(objectData);
        Inserted.append(layer->GetPVString(1));
        Insert(layer.release());
        pathItem->SetState(cpts_Successful, QString());
    }

protected:
    TKClass_TestApplication() = default;
};

// Refuses every insert and records what it was asked.
class RefusingRights : public IKolvexObjectPathRights {
public:
    // Static, since the check object is handed over to InstallObjectPathRights and
    // CheckInsertObject is const. The request is noted before the throw, so refused calls are
    // listed.
    inline static QStringList Asked;
    void CheckInsertObject(const TKClass_KolvexObjectPath& parentPath, const TK_Kolvex& parent, quint16 kolvexClassGUID,
                           const TKClass_KolvexObjectPathItem& pathItem) const override
    {
        Asked.append(QStringLiteral("%1 steps, %2, class %3, %4")
                         .arg(parentPath.PathItemCount())
                         .arg(parent.ClassName())
                         .arg(kolvexClassGUID)
                         .arg(pathItem.KolvexClassName()));
        throw EKolvexError::CreateStr(QStringLiteral("You may not add layers."));
    }
};

class ObjectPathTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // The tests compare complete messages, so a change to one of these texts has to be made in
        // the expected strings as well. Where there are two placeholders, the step's class comes
        // first and the parent's class second.
        RegisterFallbackMessageText(4697, QStringLiteral("The specified class name '%s' is invalid."));
        RegisterFallbackMessageText(4698,
                                    QStringLiteral("The specified class '%s' is not a subclass of the parent class '%s'."));
        RegisterFallbackMessageText(4699, QStringLiteral("The specified object ID '%s' is invalid."));
        RegisterFallbackMessageText(
            4700, QStringLiteral("Adding a class '%s' with the function InsertObject is not supported by the parent class '%s'."));
        RegisterFallbackMessageText(1631, QStringLiteral("The file has an internal error (bad block)."));
        // A path is itself a model object that is saved and loaded here, so its classes need ids
        // too. TKClass_TestApplication gets none of its own.
        RegisterModelClass<TKClass_KolvexObjectPathItem>(1061);
        RegisterModelClass<TKClass_KolvexObjectPathItems>(1062);
        RegisterModelClass<TKClass_KolvexObjectPath>(1063);
        RegisterModelClass<TKClass_KolvexApplication>(1065);
        RegisterModelClass<TKClass_Tables>(901);
        RegisterModelClass<TKClass_Table>(902);
        RegisterModelClass<TKClass_Layer>(903);
        RegisterModelClass<TKClass_PTRoot>(904);
        RegisterModelClass<TKClass_Faulty>(905);
        RegisterModelClass<TKClass_SubLayer>(906);
        TKClass_TestApplication::Inserted.clear();
        TKClass_TestApplication::FailInsert = false;
        RefusingRights::Asked.clear();

        FRoot = TK_Kolvex::CreateRoot<TKClass_PTRoot>();
        auto* tables = FRoot->GetObjectAs<TK_Kolvex>(1);
        for (const char* name : {"a", "b", "Wells"})
            static_cast<TKClass_Table*>(tables->AddClassToCollection(ClassOf<TKClass_Table>()))
                ->SetName(QString::fromLatin1(name));
    }
    void TearDown() override
    {
        // The fixture's members are destroyed only after TearDown, so without the reset the tree
        // would outlive whatever the base class tears down.
        FRoot.reset();
        // The installed check is global; left in place, it would refuse the inserts of later
        // tests, for instance after a failed assertion ended a test early.
        FreeObjectPathRights();
        ModelFixture::TearDown();
    }

    TKOwned<TK_Kolvex> FRoot;
};

struct Step {
    const char* className;
    // With the defaults, {"Tables"} is a step without an identifier, and a step with one ignores
    // case unless the third value is true.
    const char* identifier = "";
    bool caseSensitive = false;
};

TKOwned<TKClass_KolvexObjectPath> makePath(const QList<Step>& steps)
{
    TKOwned<TKClass_KolvexObjectPath> path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
    for (const Step& step : steps)
        path->AddPathItem(QString::fromLatin1(step.className), QString::fromLatin1(step.identifier), step.caseSensitive);
    return path;
}

QList<TKolvexObjectPathItemState> states(const TKClass_KolvexObjectPath& path)
{
    QList<TKolvexObjectPathItemState> result;
    for (qsizetype i = 0; i < path.PathItemCount(); ++i)
        result.append(path.PathItem(i)->PathItemState());
    return result;
}

// ---------------------------------------------------------------------------------------------

TEST_F(ObjectPathTest, ResolvingRecordsTheStateOfEveryStep)
{
    struct Case {
        const char* name;
        QList<Step> steps;
        QList<TKolvexObjectPathItemState> states;
        const char* message;  // of the failed step; empty when none failed
        const char* found;    // the table's name, "layer", or nullptr for no result
    };
    // Trace for "no such item": Tables is found under the root, "zz" is none of a, b and Wells, so
    // the second step fails and Layer stays cpts_Unknown. A name of no registered class gives the
    // message about the class name; a known class in the wrong place gives the one about
    // subclasses, though both have the state cpts_InvalidClassName. Names go without the TKClass_
    // prefix and ignore case.
    const Case cases[] = {
        {"table by name", {{"Tables"}, {"Table", "b"}}, {cpts_Successful, cpts_Successful}, "", "b"},
        {"identifier ignoring case", {{"tables"}, {"TABLE", "wELLS"}}, {cpts_Successful, cpts_Successful}, "", "Wells"},
        {"identifier case-sensitive",
         {{"Tables"}, {"Table", "wells", true}},
         {cpts_Successful, cpts_InvalidObjectIdentifier},
         "The specified object ID 'wells' is invalid.",
         nullptr},
        {"exact case-sensitive", {{"Tables"}, {"Table", "Wells", true}}, {cpts_Successful, cpts_Successful}, "", "Wells"},
        {"unknown class",
         {{"Tables"}, {"Nonsense"}},
         {cpts_Successful, cpts_InvalidClassName},
         "The specified class name 'Nonsense' is invalid.",
         nullptr},
        {"empty identifier",
         {{"Tables"}, {"Table"}},
         {cpts_Successful, cpts_InvalidObjectIdentifier},
         "The specified object ID '' is invalid.",
         nullptr},
        {"no such item",
         {{"Tables"}, {"Table", "zz"}, {"Layer"}},
         {cpts_Successful, cpts_InvalidObjectIdentifier, cpts_Unknown},
         "The specified object ID 'zz' is invalid.",
         nullptr},
        {"not the item class",
         {{"Tables"}, {"Layer"}},
         {cpts_Successful, cpts_InvalidClassName},
         "The specified class 'Layer' is not a subclass of the parent class 'Tables'.",
         nullptr},
        {"no child of the class",
         {{"Table", "a"}},
         {cpts_InvalidClassName},
         "The specified class 'Table' is not a subclass of the parent class 'PTRoot'.",
         nullptr},
        {"child of a derived class", {{"Layer"}}, {cpts_Successful}, "", "layer"},
        {"prefix given",
         {{"TKClass_Tables"}},
         {cpts_InvalidClassName},
         "The specified class name 'TKClass_Tables' is invalid.",
         nullptr},
        {"exception in the look-up",
         {{"Faulty"}, {"Layer"}},
         {cpts_Successful, cpts_Exception},
         "Reading the tables\r\nThe database is offline.\r\n",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKOwned<TKClass_KolvexObjectPath> path = makePath(c.steps);
        TK_Kolvex* found = FRoot->ObjectPathResolve(path.get(), 0);
        EXPECT_EQ(states(*path), c.states);
        QString message;
        // HasStateMessage returns true when a step has a text and empties the variable otherwise,
        // so both checks also hold for the cases without a failure.
        EXPECT_EQ(path->HasStateMessage(message), *c.message != 0);
        EXPECT_EQ(message, QString::fromLatin1(c.message));
        // The expected name is a char pointer: the comparison with "layer" goes through QByteArray
        // because == on the pointers would compare addresses. The layer is recognised by identity
        // with child 2.
        if (!c.found) {
            EXPECT_EQ(found, nullptr);
        } else if (QByteArray(c.found) == "layer") {
            EXPECT_EQ(found, FRoot->GetObject(2));
        } else {
            // Guards the cast in the next line; a failed ASSERT leaves the test at once, remaining
            // cases included.
            ASSERT_NE(ObjectAs<TKClass_Table>(found), nullptr);
            EXPECT_EQ(static_cast<TKClass_Table*>(found)->Name(), QString::fromLatin1(c.found));
        }
    }
}

TEST_F(ObjectPathTest, ResolvingStartsAtTheIndexAndEndsWithoutSteps)
{
    // "Ignored" names no class, yet does no harm: the walk starts at index 1 and step 0 keeps
    // cpts_Unknown.
    TKOwned<TKClass_KolvexObjectPath> path = makePath({{"Ignored"}, {"Tables"}, {"Table", "a"}});
    TK_Kolvex* found = FRoot->ObjectPathResolve(path.get(), 1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(static_cast<TKClass_Table*>(found)->Name(), QStringLiteral("a"));
    EXPECT_EQ(states(*path), (QList<TKolvexObjectPathItemState>{cpts_Unknown, cpts_Successful, cpts_Successful}));
    // An index past the last step gives null, not the starting object.
    EXPECT_EQ(FRoot->ObjectPathResolve(path.get(), 3), nullptr);
    EXPECT_EQ(FRoot->ObjectPathResolve(nullptr, 0), nullptr);
}

TEST_F(ObjectPathTest, StatesAndMessagesOfTheSetters)
{
    TKOwned<TKClass_KolvexObjectPath> path = makePath({{"Layer", "L1"}});
    TKClass_KolvexObjectPathItem* item = path->PathItem(0);
    EXPECT_EQ(item->PathItemState(), cpts_Unknown);
    // The parent's class name is cut after its first underscore: TKClass_Table_Structure appears
    // as Table_Structure. A name without an underscore ends up empty, as the next message shows.
    item->SetStateInvalidChildClassName(QStringLiteral("TKClass_Table_Structure"));
    EXPECT_EQ(item->PathItemStateMessage(),
              QStringLiteral("The specified class 'Layer' is not a subclass of the parent class 'Table_Structure'."));
    item->SetStateInvalidInsertObject(QStringLiteral("NoUnderscore"));
    EXPECT_EQ(item->PathItemState(), cpts_InvalidInsertObject);
    EXPECT_EQ(item->PathItemStateMessage(),
              QStringLiteral("Adding a class 'Layer' with the function InsertObject is not supported by the parent class ''."));
    item->SetStateInvalidObjectIdentifier();
    EXPECT_EQ(item->PathItemStateMessage(), QStringLiteral("The specified object ID 'L1' is invalid."));
    item->SetState(koapif_InvalidDeleteObject, QStringLiteral("gone"));
    EXPECT_EQ(item->PathItemState(), koapif_InvalidDeleteObject);
    EXPECT_EQ(int(cpts_InvalidCreateObjectTemplate), 8);
}

TEST_F(ObjectPathTest, HasStateMessageGivesTheFirstMessageInPathOrder)
{
    TKOwned<TKClass_KolvexObjectPath> path = makePath({{"A"}, {"B"}, {"C"}});
    QString message = QStringLiteral("stale");
    EXPECT_FALSE(path->HasStateMessage(message));
    EXPECT_TRUE(message.isEmpty());
    // The third step gets its message before the second, so the result shows that place in the
    // path counts, not time. The first step has none and is passed over.
    path->PathItem(2)->SetState(cpts_Exception, QStringLiteral("third"));
    path->PathItem(1)->SetState(cpts_InvalidClassName, QStringLiteral("second"));
    EXPECT_TRUE(path->HasStateMessage(message));
    EXPECT_EQ(message, QStringLiteral("second"));
}

TEST_F(ObjectPathTest, PathsRoundTripAsClassXmlAndClassStreamWithoutTheirInstances)
{
    TKOwned<TKClass_KolvexObjectPath> path = makePath({{"KolvexApplication"}, {"Table", "Wells", true}});
    TKOwned<TK_Kolvex> options = TK_Kolvex::CreateRoot<TKClass_Layer>();
    options->SetPVReal(2, 12.5);
    path->PathItem(1)->SetPathItemOptions(options.release());
    // Strings are written as XML attributes, where a parser turns raw line breaks into spaces; the
    // text survives only if they are escaped.
    path->PathItem(1)->SetState(cpts_InvalidObjectIdentifier, QStringLiteral("why\r\nnot"));
    // The instance belongs to the path in memory only: it is not saved, and a loaded path has null
    // here.
    path->PathItem(0)->SetKolvexClassInstance(TK_Kolvex::CreateRoot<TKClass_Layer>());

    TKolvexStream binary;
    path->SaveKolvexClassToStream(&binary);
    // Writing leaves the position at the end, and the load reads from the current position.
    binary.SetPosition(0);
    TKOwned<TKClass_KolvexObjectPath> fromStream = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
    fromStream->LoadKolvexClassFromStream(&binary);

    TKOwned<TKClass_KolvexObjectPath> fromXml = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
    fromXml->LoadFromClassXMLString(path->SaveToClassXMLString());
    // Once both results are identical, checking the one from XML covers the one from the stream
    // too.
    EXPECT_TRUE(fromXml->Compare_ClassIdenticalWith(fromStream.get()));
    ASSERT_EQ(fromXml->PathItemCount(), 2);
    const TKClass_KolvexObjectPathItem* item = fromXml->PathItem(1);
    EXPECT_EQ(item->KolvexClassName(), QStringLiteral("Table"));
    EXPECT_EQ(item->KolvexObjectIdentifier(), QStringLiteral("Wells"));
    EXPECT_TRUE(item->CaseSensitiveIdentifier());
    EXPECT_EQ(item->PathItemState(), cpts_InvalidObjectIdentifier);
    EXPECT_EQ(item->PathItemStateMessage(), QStringLiteral("why\r\nnot"));
    ASSERT_NE(ObjectAs<TKClass_Layer>(item->PathItemOptions()), nullptr);
    EXPECT_EQ(item->PathItemOptions()->GetPVReal(2), 12.5);
    EXPECT_EQ(fromXml->PathItem(0)->KolvexClassInstance(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The application object

TEST_F(ObjectPathTest, ApplicationChecksTheFirstStep)
{
    TKOwned<TKClass_KolvexApplication> application = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();

    TKOwned<TKClass_KolvexObjectPath> empty = makePath({});
    EXPECT_FALSE(application->API_CheckApplicationPath(empty.get()));
    // A path without steps has nowhere to put the error, so the check adds an empty step to hold
    // it.
    ASSERT_EQ(empty->PathItemCount(), 1);
    EXPECT_EQ(empty->PathItem(0)->PathItemState(), cpts_InvalidClassName);
    EXPECT_EQ(empty->PathItem(0)->PathItemStateMessage(), QStringLiteral("The specified class name '' is invalid."));

    TKOwned<TKClass_KolvexObjectPath> wrong = makePath({{"Application"}, {"Tables"}});
    EXPECT_FALSE(application->API_CheckApplicationPath(wrong.get()));
    EXPECT_EQ(wrong->PathItem(0)->PathItemStateMessage(),
              QStringLiteral("The specified class name 'Application' is invalid."));
    EXPECT_EQ(application->API_ReadObject(wrong.get()), nullptr);
    EXPECT_EQ(wrong->PathItem(1)->PathItemState(), cpts_Unknown);

    TKOwned<TKClass_KolvexObjectPath> right = makePath({{"kolvexAPPLICATION"}});
    EXPECT_TRUE(application->API_CheckApplicationPath(right.get()));
    EXPECT_EQ(right->PathItem(0)->PathItemState(), cpts_Successful);
}

TEST_F(ObjectPathTest, ApplicationReadsOneStepAsAFreshRootAndResolvesLongerPaths)
{
    TKOwned<TKClass_KolvexApplication> application = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
    TKOwned<TKClass_KolvexObjectPath> one = makePath({{"KolvexApplication"}});
    // One step asks for the application itself, and the read makes a new root rather than
    // returning the object it was called on. The path's first step holds that root, so the pointer
    // is good only while the path lives and keeps it.
    TK_Kolvex* root = application->API_ReadObject(one.get());
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root, application.get());
    EXPECT_EQ(root->ClassType(), ClassOf<TKClass_KolvexApplication>());
    EXPECT_EQ(root, one->PathItem(0)->KolvexClassInstance());

    // The application has no children yet.
    TKOwned<TKClass_KolvexObjectPath> two = makePath({{"KolvexApplication"}, {"Layer"}});
    EXPECT_EQ(application->API_ReadObject(two.get()), nullptr);
    EXPECT_EQ(states(*two), (QList<TKolvexObjectPathItemState>{cpts_Successful, cpts_InvalidClassName}));
    EXPECT_EQ(two->PathItem(1)->PathItemStateMessage(),
              QStringLiteral("The specified class 'Layer' is not a subclass of the parent class 'KolvexApplication'."));
    // No class of that name is registered, so the complaint is about the name; Layer is known and
    // just not a child here.
    TKOwned<TKClass_KolvexObjectPath> databases = makePath({{"KolvexApplication"}, {"Databases"}});
    EXPECT_EQ(application->API_ReadObject(databases.get()), nullptr);
    EXPECT_EQ(databases->PathItem(1)->PathItemStateMessage(),
              QStringLiteral("The specified class name 'Databases' is invalid."));
}

TEST_F(ObjectPathTest, ApplicationInsertChecksThePathAndKeepsTheLastStep)
{
    TKOwned<TKClass_KolvexApplication> application = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();

    // A path that ends at the application names nothing to insert. A step is added to carry the
    // error, so one step becomes two.
    TKOwned<TKClass_KolvexObjectPath> shortPath = makePath({{"KolvexApplication"}});
    application->API_InsertObject(shortPath.get(), QVariant());
    EXPECT_EQ(states(*shortPath), (QList<TKolvexObjectPathItemState>{cpts_Successful, cpts_InvalidClassName}));

    TKOwned<TKClass_KolvexObjectPath> unknown = makePath({{"KolvexApplication"}, {"Nonsense"}});
    // The insert reads the parent with the last step taken off the path, which the rights test
    // sees as "1 steps". Afterwards the same object has to be back in its place, or a caller's
    // pointer to it would no longer match the path.
    TKClass_KolvexObjectPathItem* last = unknown->PathItem(1);
    application->API_InsertObject(unknown.get(), QVariant());
    ASSERT_EQ(unknown->PathItemCount(), 2);
    EXPECT_EQ(unknown->PathItem(1), last);
    EXPECT_EQ(last->PathItemStateMessage(), QStringLiteral("The specified class name 'Nonsense' is invalid."));

    // The base refuses every insert.
    TKOwned<TKClass_KolvexObjectPath> refused = makePath({{"KolvexApplication"}, {"Layer"}});
    application->API_InsertObject(refused.get(), QVariant());
    ASSERT_EQ(refused->PathItemCount(), 2);
    EXPECT_EQ(refused->PathItem(1)->PathItemState(), cpts_InvalidInsertObject);
    EXPECT_EQ(refused->PathItem(1)->PathItemStateMessage(),
              QStringLiteral("Adding a class 'Layer' with the function InsertObject is not supported by the parent class "
                             "'KolvexApplication'."));

    // A parent that cannot be read: its step says why, the last one is left alone.
    TKOwned<TKClass_KolvexObjectPath> noParent = makePath({{"KolvexApplication"}, {"Nonsense"}, {"Layer"}});
    // The parent path is the first two steps, and it fails at the second.
    application->API_InsertObject(noParent.get(), QVariant());
    EXPECT_EQ(states(*noParent),
              (QList<TKolvexObjectPathItemState>{cpts_Successful, cpts_InvalidClassName, cpts_Unknown}));
}

TEST_F(ObjectPathTest, ApplicationInsertsAfterTheRightsCheckAndBelowTheSizeCap)
{
    TKOwned<TKClass_KolvexApplication> application = TK_Kolvex::CreateRoot<TKClass_TestApplication>();
    // P01ST is read as string property 1, so the layer's name changes from "new layer" to Clay,
    // which is what Inserted records.
    const QByteArray data("<KolvexClass Version=\"1.0\"><Layer P01ST=\"Clay\"/></KolvexClass>");

    TKOwned<TKClass_KolvexObjectPath> path = makePath({{"KolvexApplication"}, {"Layer"}});
    application->API_InsertObject(path.get(), QVariant(data));
    EXPECT_EQ(TKClass_TestApplication::Inserted, QStringList{"Clay"});
    EXPECT_EQ(states(*path), (QList<TKolvexObjectPathItemState>{cpts_Successful, cpts_Successful}));
    // The new layer lies under the root the path's first step holds.
    ASSERT_NE(path->PathItem(0)->KolvexClassInstance(), nullptr);
    EXPECT_EQ(path->PathItem(0)->KolvexClassInstance()->Count(), 1);

    // Too much data is refused before anything is decoded.
    TKOwned<TKClass_KolvexObjectPath> big = makePath({{"KolvexApplication"}, {"Layer"}});
    // One byte over the limit. The refusal comes before the parent is read, which is why the first
    // step holds no instance afterwards.
    application->API_InsertObject(big.get(), QVariant(QByteArray(KolvexObjectPathMaxObjectData + 1, ' ')));
    EXPECT_EQ(big->PathItem(1)->PathItemState(), cpts_Exception);
    EXPECT_TRUE(big->PathItem(1)->PathItemStateMessage().contains(QStringLiteral("larger than")));
    EXPECT_EQ(big->PathItem(0)->KolvexClassInstance(), nullptr);
    EXPECT_EQ(TKClass_TestApplication::Inserted.size(), 1);

    // A failure of the insert marks the step with the error's text.
    TKClass_TestApplication::FailInsert = true;
    TKOwned<TKClass_KolvexObjectPath> locked = makePath({{"KolvexApplication"}, {"Layer"}});
    application->API_InsertObject(locked.get(), QVariant(data));
    EXPECT_EQ(locked->PathItem(1)->PathItemState(), cpts_Exception);
    // The text of an error ends its lines with CR LF, the last one included.
    EXPECT_EQ(locked->PathItem(1)->PathItemStateMessage(), QStringLiteral("The layer is locked.\r\n"));
    // The last insert of this test has to succeed, and SetUp resets the flag only between tests.
    TKClass_TestApplication::FailInsert = false;

    // The rights check sees the parent's path and refuses before the parent is asked.
    InstallObjectPathRights(std::make_unique<RefusingRights>());
    TKOwned<TKClass_KolvexObjectPath> denied = makePath({{"KolvexApplication"}, {"Layer"}});
    application->API_InsertObject(denied.get(), QVariant(data));
    EXPECT_EQ(RefusingRights::Asked, QStringList{"1 steps, TKClass_TestApplication, class 903, Layer"});
    // The last step is put back although the check threw.
    ASSERT_EQ(denied->PathItemCount(), 2);
    EXPECT_EQ(denied->PathItem(1)->PathItemState(), cpts_Exception);
    EXPECT_EQ(denied->PathItem(1)->PathItemStateMessage(), QStringLiteral("You may not add layers.\r\n"));
    // Still the one from the first insert: the parent was not asked.
    EXPECT_EQ(TKClass_TestApplication::Inserted.size(), 1);

    // Without an installed check nothing is refused again.
    FreeObjectPathRights();
    TKOwned<TKClass_KolvexObjectPath> again = makePath({{"KolvexApplication"}, {"Layer"}});
    application->API_InsertObject(again.get(), QVariant(data));
    EXPECT_EQ(TKClass_TestApplication::Inserted.size(), 2);
}

} // namespace
} // namespace TK_KolvexObjectPath_test
