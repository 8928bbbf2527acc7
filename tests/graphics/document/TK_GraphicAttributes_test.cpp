/*
 * Checks how graphic attributes pick their line and polyline tables from an object type, and how
 * element attributes, data-source links and loaded project objects behave beside them. The fixture
 * creates the system-wide object type definitions, the static helpers fill them with tables and
 * types, and the tests feed a type, a descriptor, a stream or an old record into the Attributes
 * object. The definitions are reached through a global function, so they have to exist before a
 * helper runs and are freed only after Attributes. Two local classes support this: one makes the
 * freeing of an object countable, the other gives a link an owner.
 */
#include "graphics/document/TK_GraphicAttributes.h"

#include "config/KolvexConfigServices.h"
#include "core/collections/TStringList.h"
#include "config/TK_KolvexObjectParams.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_Tables.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace TK_GraphicAttributes_test {
namespace {

// A project object that counts how often one of its kind is freed.
class TKClass_CountedKolvexObject : public TKClass_KolvexObject {
    TK_DECLARE_CLASS(TKClass_CountedKolvexObject, TKClass_KolvexObject)
public:
    // The count is static so that it can still be read after the counted objects are gone. It also
    // carries over between tests, so a test that reads it has to set it to zero first.
    static int Freed;

protected:
    TKClass_CountedKolvexObject() = default;
    void FreeRuntimeFields() override
    {
        // Counts first and then passes the call on, because the base class still has its own
        // runtime fields to free.
        ++Freed;
        TKClass_KolvexObject::FreeRuntimeFields();
    }
};
int TKClass_CountedKolvexObject::Freed = 0;

// A stand-in element holding a data-source link.
class TKClass_LinkOwner : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_LinkOwner, TKClass_GraphicElementar)
public:
    // Index 3 has to be the one InitProperties hands to InitKolvexClass, otherwise this would not
    // return the link created there.
    TKClass_GraphicObjectLink* Link() const { return GetObjectAs<TKClass_GraphicObjectLink>(3); }

protected:
    TKClass_LinkOwner() = default;
    void InitProperties() override
    {
        // The base class sets up its own properties before the link is added at index 3.
        TKClass_GraphicElementar::InitProperties();
        InitKolvexClass(ClassOf<TKClass_GraphicObjectLink>(), 3);
    }
};

class GraphicAttributesTest : public GraphicsDocumentFixture {
protected:
    void SetUp() override
    {
        GraphicsDocumentFixture::SetUp();
        // AddTable and AddType work on the global definitions, so these are created before a test
        // body can call either helper.
        CreateObjectTypeDefinitions();
        Attributes = TK_Kolvex::CreateRoot<TKClass_GraphicAttributes>();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the attributes go while the definitions still exist, and the
        // base fixture is torn down last.
        Attributes.reset();
        FreeObjectTypeDefinitions();
        GraphicsDocumentFixture::TearDown();
    }
    // A table of the system's definitions with one field named after it.
    static void AddTable(const QString& descriptor, quint16 type, quint32 options)
    {
        auto* structure = ObjectAs<TKClass_TableStructure>(
            ObjectTypeDefinitions()->GetTableStructures()->AddClassToCollection(ClassOf<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(descriptor);
        structure->Description()->SetTab_Type(type);
        structure->Description()->SetTab_Opt(options);
        // Exactly one field per table lets Fields() tell a copied table, which gives 1, from
        // attributes that were left empty, which give 0.
        structure->FieldDefs()->AddField(descriptor + QStringLiteral("_F"), QStringLiteral("C"), 20, 0);
    }
    static TKClass_ObjectType* AddType(const QString& descriptor, const QStringList& tables)
    {
        // Display name and options follow a fixed pattern that the tests compare later: "TYPE2"
        // gets the name "TYPE2 type" and the options 0x24.
        ObjectTypeDefinitions()->AppendObjectType({descriptor, descriptor + QStringLiteral(" type"), 0x24, tables});
        // The new type is looked up by its descriptor, so a failed append shows up as a null
        // pointer, which the caller can assert on.
        return ObjectTypeDefinitions()->FindObjectType(descriptor);
    }
    static QString Descriptor(const TKClass_TableStructure* structure)
    {
        return structure->Description()->Tab_Desc();
    }
    static qsizetype Fields(const TKClass_TableStructure* structure) { return structure->FieldDefs()->Count(); }

    TKOwned<TKClass_GraphicAttributes> Attributes;
};

TEST_F(GraphicAttributesTest, TablesOfOptionTwoAndOneBecomeLineAndPolylineAttributes)
{
    AddTable(QStringLiteral("HEAD"), 1, 0);
    AddTable(QStringLiteral("LINES_A"), 40, 2);
    AddTable(QStringLiteral("LINES_B"), 41, 2);
    AddTable(QStringLiteral("POLYS"), 42, 1);
    // With option 1 this table would count as polyline attributes; only its type keeps it out.
    AddTable(QStringLiteral("SKIPPED"), TKClass_GraphicAttributes::SkippedTableType, 1);
    // Option 3 contains the bits of both 1 and 2, yet the table is expected in neither place. The
    // option is therefore compared as a whole value and not tested bit by bit.
    AddTable(QStringLiteral("OTHER"), 43, 3);
    const struct {
        const char* Name;
        QStringList Tables;
        const char* Line;       // descriptor of the line attributes, empty for none
        const char* Polyline;
    } rows[] = {
        {"none qualifies", {"HEAD", "OTHER", "MISSING"}, "", ""},
        {"one of each", {"HEAD", "LINES_A", "POLYS"}, "LINES_A", "POLYS"},
        {"two line tables: the last wins", {"LINES_A", "LINES_B"}, "LINES_B", ""},
        {"a table of type 65510 is skipped", {"POLYS", "SKIPPED"}, "", "POLYS"},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The counter gives each row its own type, TYPE1 to TYPE4. The copy check after the loop
        // relies on TYPE2 being the row with LINES_A and POLYS.
        const QString descriptor = QStringLiteral("TYPE%1").arg(++n);
        TKClass_ObjectType* type = AddType(descriptor, row.Tables);
        ASSERT_NE(type, nullptr);
        // The same Attributes object serves all rows, so each call also has to clear what the
        // previous row left. Row two sets POLYS, for example, and row three expects an empty
        // polyline descriptor.
        Attributes->SetFromObjectType(type);
        // Holds for the first row too: attributes count as defined once a type is set, even if no
        // table qualified.
        EXPECT_TRUE(Attributes->Defined());
        EXPECT_EQ(Attributes->ObjectTypeDescription()->Descriptor(), descriptor);
        EXPECT_EQ(Attributes->ObjectTypeDescription()->DisplayName(), descriptor + QStringLiteral(" type"));
        EXPECT_EQ(Attributes->ObjectTypeDescription()->Options(), 0x24u);
        EXPECT_EQ(Descriptor(Attributes->LineAttributes()), QString::fromLatin1(row.Line));
        EXPECT_EQ(Fields(Attributes->LineAttributes()), *row.Line ? 1 : 0);
        EXPECT_EQ(Descriptor(Attributes->PolylineAttributes()), QString::fromLatin1(row.Polyline));
        EXPECT_EQ(Fields(Attributes->PolylineAttributes()), *row.Polyline ? 1 : 0);
    }
    // The attributes are copies: the definitions can change afterwards.
    Attributes->SetFromObjectType(ObjectTypeDefinitions()->FindObjectType(QStringLiteral("TYPE2")));
    // Equal descriptors would not reveal a shared structure, so the pointers are compared.
    EXPECT_NE(Attributes->LineAttributes(),
              ObjectTypeDefinitions()->TableStructureByDescriptor(QStringLiteral("LINES_A")));
}

TEST_F(GraphicAttributesTest, DescriptorsPreviousVersionRecordsAndTheStream)
{
    EXPECT_FALSE(Attributes->Defined());
    AddTable(QStringLiteral("LINES_A"), 40, 2);
    AddType(QStringLiteral("ATTR"), {QStringLiteral("LINES_A")});
    // An unknown descriptor changes nothing.
    Attributes->SetNewLTPDescriptor(QStringLiteral("UNKNOWN"));
    EXPECT_FALSE(Attributes->Defined());
    // The lower-case spelling finds "ATTR", and the stored descriptor keeps the spelling of the
    // definition, not that of the argument.
    Attributes->SetNewLTPDescriptor(QStringLiteral("attr"));
    EXPECT_EQ(Attributes->ObjectTypeDescription()->Descriptor(), QStringLiteral("ATTR"));
    EXPECT_EQ(Descriptor(Attributes->LineAttributes()), QStringLiteral("LINES_A"));
    // The same unknown descriptor again, now on defined attributes: the earlier type has to
    // survive instead of being cleared.
    Attributes->SetNewLTPDescriptor(QStringLiteral("UNKNOWN"));
    EXPECT_EQ(Attributes->ObjectTypeDescription()->Descriptor(), QStringLiteral("ATTR"));

    // A stored document keeps the definitions.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    Attributes->SaveKolvexClassToStream(&buffer);
    // Saving leaves the buffer position at the end, so without going back to 0 the load would find
    // nothing to read.
    buffer.seek(0);
    auto loaded = TK_Kolvex::CreateRoot<TKClass_GraphicAttributes>();
    loaded->LoadKolvexClassFromStream(&buffer);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Attributes.get()));
    EXPECT_EQ(Descriptor(loaded->LineAttributes()), QStringLiteral("LINES_A"));

    // The previous version's record: its first object type, the tables from the system's
    // definitions; a record without object types changes nothing.
    TLTO_LTP empty;
    // The loaded attributes still hold ATTR from the stream, which makes an unwanted reset
    // visible.
    loaded->CONV3TO5(empty);
    EXPECT_EQ(loaded->ObjectTypeDescription()->Descriptor(), QStringLiteral("ATTR"));
    TLTO_LTP old;
    old.LTP_LocTypes.reset(new TColl());
    // Two types are inserted so that the checks below can show that the first, OLDTYPE, is taken
    // and not SECOND.
    for (const char* name : {"OLDTYPE", "SECOND"}) {
        auto* type = new TLTO_LocType();
        type->Descriptor = QString::fromLatin1(name);
        type->DisplayName = QStringLiteral("Old type");
        type->LTypeOptions = 5;
        // The old record carries only the table's name. Its structure comes from the LINES_A
        // definition added at the start of the test.
        type->LocTables = std::make_unique<TStringList>(QStringList{QStringLiteral("LINES_A")});
        old.LTP_LocTypes->Insert(type);
    }
    Attributes->CONV3TO5(old);
    EXPECT_EQ(Attributes->ObjectTypeDescription()->Descriptor(), QStringLiteral("OLDTYPE"));
    EXPECT_EQ(Attributes->ObjectTypeDescription()->DisplayName(), QStringLiteral("Old type"));
    EXPECT_EQ(Attributes->ObjectTypeDescription()->Options(), 5u);
    EXPECT_EQ(Descriptor(Attributes->LineAttributes()), QStringLiteral("LINES_A"));
    TTK_ClipboardInfo info;
    // The set starts with one entry, so finding it empty afterwards proves that the call clears it
    // and does not merely add nothing.
    info.ClipboardInfo = {tclpo_CopyClass};
    Attributes->GetClipboardInfo(ClassOf<TKClass_GraphicAttributes>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
}

TEST_F(GraphicAttributesTest, ElementAttributesAndDataSourceLinks)
{
    for (quint16 id : {ObjectTypeDescriptionClassID, GraphicObjectLinkClassID, GraphicAttributesClassID,
                       GraphicElementAttributesClassID, LoadedKolvexObjectClassID})
        EXPECT_TRUE(GetKolvexClass(id)) << id;
    auto values = TK_Kolvex::CreateRoot<TKClass_GraphicElementAttributes>();
    EXPECT_TRUE(values->IsEmpty());
    EXPECT_EQ(values->UserClassName(), QStringLiteral("Attribute"));
    EXPECT_EQ(values->ClassImageIndex(), 109);
    // Writing one field value is enough to turn IsEmpty from true to false.
    values->AttributeRecord()->SetValue(0, QStringLiteral("42"));
    EXPECT_FALSE(values->IsEmpty());
    values->AttributeType = 1;
    auto copy = TK_Kolvex::CreateRoot<TKClass_GraphicElementAttributes>();
    // The copy has to bring over both the plain AttributeType member and the value in the record;
    // the two checks below cover one each.
    copy->AssignClass(values.get());
    EXPECT_EQ(copy->AttributeType, 1);
    EXPECT_FALSE(copy->IsEmpty());

    // The local owner class is registered with the model before an instance of it is created.
    RegisterModelClass<TKClass_LinkOwner>(64112);
    auto owner = TK_Kolvex::CreateRoot<TKClass_LinkOwner>();
    TKClass_GraphicObjectLink* link = owner->Link();
    EXPECT_EQ(link->MFrameObjIndex(), 1);
    EXPECT_EQ(link->QueryName(), QStringLiteral("->UTQREP"));
    EXPECT_EQ(link->UserClassName(), QStringLiteral("Data source"));
    EXPECT_EQ(link->ClassChangeMsg(), 203);
    EXPECT_EQ(link->ClassImageIndex(), 25);
    EXPECT_EQ(link->GetFrameInfoHandler(), owner.get());
    // A link created as a root has no owning element, so it has no handler to pass on and answers
    // null.
    auto loose = TK_Kolvex::CreateRoot<TKClass_GraphicObjectLink>();
    EXPECT_EQ(loose->GetFrameInfoHandler(), nullptr);
}

TEST_F(GraphicAttributesTest, ALoadedObjectIsOwnedByItsEntry)
{
    // Clears frees that may have been counted earlier in the same process.
    TKClass_CountedKolvexObject::Freed = 0;
    {
        // The inner block ends the entry's life before the last check, so that its release of the
        // held object can be counted.
        auto entry = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObject>();
        EXPECT_EQ(entry->LoadedObject(), nullptr);
        EXPECT_EQ(entry->ObjectPrjID(), QString());
        EXPECT_EQ(entry->ObjectDescriptor(), QString());
        EXPECT_EQ(entry->Elevation(), 0.0);
        EXPECT_EQ(entry->LanguageID(), 0);
        EXPECT_EQ(entry->ObjectTypeDefinitions(), nullptr);
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_CountedKolvexObject>();
        object->GetParams()->SetProjectID(QStringLiteral("PRJ001"));
        // The plain pointer is taken before the move, since ownership then lies with the entry. It
        // is valid only until the second Initialize call, which frees the object.
        TKClass_KolvexObject* held = object.get();
        entry->Initialize(std::move(object), false);
        EXPECT_EQ(entry->LoadedObject(), held);
        EXPECT_EQ(entry->ObjectPrjID(), QStringLiteral("PRJ001"));
        EXPECT_EQ(entry->ObjectTypeDefinitions(), held->GetObjectTypeDefinitions());
        // A second object replaces and frees the first.
        entry->Initialize(TK_Kolvex::CreateRoot<TKClass_CountedKolvexObject>(), false);
        // Only the replaced object has been freed here; the second one is still held by the entry.
        EXPECT_EQ(TKClass_CountedKolvexObject::Freed, 1);
    }
    // Leaving the block destroyed the entry and with it the second object, which raises the count
    // from 1 to 2.
    EXPECT_EQ(TKClass_CountedKolvexObject::Freed, 2);
}

} // namespace
} // namespace TK_GraphicAttributes_test
