/*
 * Exercises the object type definitions as a whole: lookups, the prototype check, adding and
 * removing types, upgrades, the file form and the global instance. Tests fill a definitions object
 * from a shared sample or with single tables, act on it and compare the result, often as a text
 * snapshot. For file tests SaveBytes writes LTPDEF.SYS to a temporary folder and LoadFolder reads
 * that same file back, so the order of these calls decides what is loaded. Text mode, installed
 * services, special settings, user language and the global definitions outlive a single object, so
 * tests that change them must put them back.
 */
#include "config/TK_ObjectTypeDefinitions.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_MeasurementDescription.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_Stream.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/config/ObjectTypes_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_ObjectTypeDefinitions_test {
namespace {

using D = TKClass_TableDescription;

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Turns a QString into a type that compares directly with the plain literals below and that gtest
// prints as readable text when a check fails.
std::string S(const QString& text)
{
    return text.toStdString();
}

class ObjectTypeDefinitionsTest : public ObjectTypesFixture {
protected:
    void SetUp() override
    {
        ObjectTypesFixture::SetUp();
        FDefinitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    }
    void TearDown() override
    {
        // The definitions are freed before the base class tears down its part, so they do not
        // outlive what the fixture set up for them.
        FDefinitions.reset();
        SetStreamTextMode(3);
        ObjectTypesFixture::TearDown();
    }
    TKClass_ObjectTypeDefinitions& Defs() { return *FDefinitions; }
    // Looks the table up anew at each call. That matters after AddObjectType or an upgrade, which
    // can put another object in a table's place or drop the table. The structure belongs to the
    // definitions, and the result is null when no such table exists.
    TKClass_TableStructure* Table(const char* descriptor) const
    {
        return FDefinitions->GetTableStructures()->TableStructureByDescriptor(Q(descriptor));
    }
    static QString Desc(const TKClass_TableStructure* structure)
    {
        return structure ? structure->Description()->Tab_Desc() : QStringLiteral("<none>");
    }
    // Types, tables and variables as text; the variables of a type as a sorted set.
    static QString Snapshot(const TKClass_ObjectTypeDefinitions& definitions)
    {
        QStringList lines;
        for (qsizetype t = 0; t < definitions.ObjectTypeCount(); ++t) {
            const TKClass_ObjectType* type = definitions.ObjectType(t);
            QStringList tables;
            for (qsizetype i = 0; i < type->GetTableNames()->Count(); ++i)
                tables.append(type->GetTableNames()->GetString(i));
            // Types and tables keep their stored order, so a reordering shows as a difference. The
            // sample's third type, for example, gives a line that starts with "type PEGEL|pegel
            // type|8|" and goes on with its table names.
            lines.append(QStringLiteral("type %1|%2|%3|%4")
                             .arg(type->Descriptor(), type->DisplayName())
                             .arg(type->Options())
                             .arg(tables.join(u',')));
            QStringList variables;
            const TKClass_ObjectTypeVars* vars = type->GetObjectTypeVars();
            for (qsizetype v = 0; v < vars->Count(); ++v) {
                const TKClass_ObjectTypeVar* var = vars->ObjectTypeVar(v);
                variables.append(QStringLiteral("var %1|%2|%3|%4")
                                     .arg(var->VarType())
                                     .arg(var->Value(), var->Descriptor(), var->LongName()));
            }
            // The position of a variable carries no meaning for the comparison, so two definitions
            // that hold the same variables in a different order give the same text.
            variables.sort();
            lines += variables;
        }
        const TKClass_TableStructures* structures = definitions.GetTableStructures();
        for (qsizetype i = 0; i < structures->Count(); ++i) {
            const TKClass_TableStructure* structure = structures->GetTableStructure(i);
            const D* d = structure->Description();
            // Fields enter by name alone. A changed length, default, dictionary or index flag does
            // not alter the snapshot, nor do run-time marks such as ObjectTypeStructureChecked, so
            // tests that care about those check them separately.
            lines.append(QStringLiteral("table %1|%2|%3|%4|%5|%6|%7")
                             .arg(d->Tab_Desc(), d->Tab_Name())
                             .arg(d->Tab_Type())
                             .arg(d->Tab_Opt())
                             .arg(d->Tab_InvestigationType())
                             .arg(d->Tab_LanguageID())
                             .arg(FieldNames(*structure).join(u',')));
        }
        return lines.join(u'\n');
    }
    QByteArray SaveBytes(TKClass_ObjectTypeDefinitions& definitions)
    {
        // Writes to the test's folder under the name used when no file is there yet, and
        // overwrites what an earlier call left. A LoadFolder that follows therefore sees the state
        // of the last object saved, not necessarily FDefinitions.
        definitions.SaveUpdates(FFolder.path() + u'/');
        QFile file(FFolder.filePath(QStringLiteral("LTPDEF.SYS")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    TKOwned<TKClass_ObjectTypeDefinitions> LoadFolder()
    {
        auto loaded = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        // Goes through the whole loading path: reading, upgrading old tables, running the
        // dependent defaults and checking against the prototypes. It throws when the file is
        // missing or a table fails the check, and the half-filled object is then freed by its
        // owner.
        loaded->LoadFromFolder(FFolder.path() + u'/');
        return loaded;
    }
    // Loads the bytes as a definitions stream.
    static void LoadBytes(TKClass_ObjectTypeDefinitions& definitions, const QByteArray& bytes)
    {
        // Reads from memory without touching the folder. Errors pass through to the caller, which
        // is what the test for damaged data relies on.
        TKolvexStream stream(bytes);
        definitions.LoadKolvexClassFromStream(&stream);
    }
    // An identified header: old id, identifier, version.
    static QByteArray Header(quint8 major, quint8 minor, const QByteArray& identifier = "Kolvex20-LTPDEF")
    {
        QByteArray bytes;
        const quint16 oldId = OldStreamID_ObjectTypeDefinitions;
        // Numbers are stored low byte first. The old id 2081 is 0x0821 and gives the bytes 21 08;
        // the 15 characters of the default identifier give 0F 00. With the identifier and two
        // version bytes the header is 21 bytes long.
        bytes.append(char(oldId & 0xFF)).append(char(oldId >> 8));
        bytes.append(char(identifier.size() & 0xFF)).append(char(identifier.size() >> 8));
        bytes.append(identifier);
        bytes.append(char(major)).append(char(minor));
        return bytes;
    }

    TKOwned<TKClass_ObjectTypeDefinitions> FDefinitions;
    // The folder is new for each test and is deleted with the fixture object, so files saved by
    // one test cannot be picked up by another.
    QTemporaryDir FFolder;
};

// ---------------------------------------------------------------------------------------------
// Lookups over the sample definitions

TEST_F(ObjectTypeDefinitionsTest, TableStructureByTypePrefersTheLastMainTable)
{
    // The expectations in this file depend on the shape of the sample. BOHRUNG comes first, then
    // SONDE, then PEGEL. LAYERS is shared by BOHRUNG and SONDE, BH_LNK by BOHRUNG and PEGEL.
    // BH_HEAD, SO_HEAD and PE_HEAD2 are main tables, while PE_HEAD is a general-data table without
    // that mark.
    BuildSampleDefinitions(Defs());
    struct Case {
        const char* Name;
        quint16 Type;
        bool IgnoreHidden;
        qint64 Option;
        const char* ObjectType;
        const char* Expected;
    };
    // The option argument is compared with the complete flag word, not tested as a mask, and -1
    // switches the comparison off. This value therefore matches a table whose one and only flag is
    // the hidden one.
    const quint32 hidden = 1u << D::OptUnVisible;
    // A main table beats an earlier table without the mark, and the last main table wins. For type
    // 1 without an object type that is PE_HEAD2, after BH_HEAD and SO_HEAD. Where no main table
    // exists the first match counts, so type 2 gives LAYERS and not SO_HIDDEN. Both filters must
    // hold together: the exact flag word finds SO_HIDDEN, and leaving out hidden tables removes it
    // again.
    const Case cases[] = {
        {"three main tables: the third", 1, false, -1, "", "PE_HEAD2"},
        {"only the second is main: the second", 1, false, -1, "PEGEL", "PE_HEAD2"},
        {"one main table of the type", 1, false, -1, "bohrung", "BH_HEAD"},
        {"no main table: the first", 2, false, -1, "", "LAYERS"},
        {"within a type, its order", 2, false, -1, "SONDE", "LAYERS"},
        {"hidden ones left out", 2, true, -1, "", "LAYERS"},
        {"exact flag word", 2, false, hidden, "", "SO_HIDDEN"},
        {"exact flag word, hidden filtered", 2, true, hidden, "", "<none>"},
        {"type without such table", 11, false, -1, "BOHRUNG", "<none>"},
        {"table of the type", 11, false, -1, "SONDE", "SO_DATA"},
        {"unknown object type", 1, false, -1, "NOTYPE", "<none>"},
        {"unknown table type", 77, false, -1, "", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(S(Desc(Defs().TableStructureByType(c.Type, c.IgnoreHidden, c.Option, Q(c.ObjectType)))),
                  c.Expected);
    }
    EXPECT_EQ(S(Defs().TableStructureDescByType(1, false, -1, Q("PEGEL"))), "PE_HEAD2");
    // The variant that returns a descriptor reports a miss as an empty text where the one above
    // returns null.
    EXPECT_TRUE(Defs().TableStructureDescByType(3, false, -1, Q("SONDE")).isEmpty());
    EXPECT_TRUE(Defs().HasTableStructureByType(3, false));
    // PEGEL keeps its layers in a table of type 19. The question for type 2 is answered literally,
    // without falling back to the related type.
    EXPECT_FALSE(Defs().HasTableStructureByType(2, true, Q("PEGEL")));
}

TEST_F(ObjectTypeDefinitionsTest, DescriptorsAndAliasesResolveWithinTheObjectType)
{
    BuildSampleDefinitions(Defs());
    struct Case {
        const char* Table;
        const char* ObjectType;
        const char* Expected;
        quint16 Type;
    };
    // An alias is first turned into a table type, then the table of that type is sought within the
    // object type. "SV_V01" stands for type 19: PEGEL has PE_LV, BOHRUNG has nothing of that type.
    // A real descriptor is also bound to the type's list, so BH_SMP is found for BOHRUNG or for an
    // empty object type but not for SONDE. Type 0 goes with a miss.
    const Case cases[] = {
        {"SV_V01", "PEGEL", "PE_LV", 19},     // "SV_V" and two characters: type 19
        {"sv_vxy", "PEGEL", "PE_LV", 19},     // any case
        {"SV_V01", "BOHRUNG", "<none>", 0},   // the type has no table of type 19
        {"->SMPSND", "SONDE", "SO_DATA", 11},
        {"->messnd", "", "SO_DATA", 11},
        {"ABRT99", "", "<none>", 0},
        {"HNMT01", "PEGEL", "<none>", 0},
        {"bh_smp", "BOHRUNG", "BH_SMP", 9},
        {"BH_SMP", "SONDE", "<none>", 0},     // not listed by the type
        {"BH_SMP", "NOTYPE", "<none>", 0},
        {"BH_SMP", "", "BH_SMP", 9},
        {"MISSING", "", "<none>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Table) + " in " + c.ObjectType);
        EXPECT_EQ(S(Desc(Defs().TableStructureByDescriptorExt(Q(c.Table), Q(c.ObjectType)))), c.Expected);
        EXPECT_EQ(Defs().TableStructureTypeByDescriptorExt(Q(c.Table), Q(c.ObjectType)), c.Type);
    }
    EXPECT_EQ(S(Desc(Defs().TableStructureByDescriptor(Q("layers"), Q("sonde")))), "LAYERS");
    EXPECT_EQ(Defs().TableStructureByDescriptor(Q("LAYERS"), Q("PEGEL")), nullptr);
    EXPECT_TRUE(Defs().HasTableStructureByDescriptor(Q("pe_lv")));
    // The plain lookup knows stored descriptors only; aliases are resolved by the Ext variants
    // alone.
    EXPECT_FALSE(Defs().HasTableStructureByDescriptor(Q("SV_V01")));
}

TEST_F(ObjectTypeDefinitionsTest, ObjectTypeLookups)
{
    BuildSampleDefinitions(Defs());
    // The two general-data tables of PEGEL get different languages, so the later answer 5 shows
    // that the main table PE_HEAD2 decides and not PE_HEAD, which comes first.
    Table("PE_HEAD")->Description()->SetTab_LanguageID(3);
    Table("PE_HEAD2")->Description()->SetTab_LanguageID(5);
    Table("PE_HEAD2")->DefaultTableChecked = true;
    Table("LAYERS")->Description()->SetTab_LanguageID(7);
    // Each type gets a different option bit, so an answer taken from the wrong type would show.
    // Index 0 is BOHRUNG, 1 is SONDE and 2 is PEGEL.
    Defs().ObjectType(0)->SetOptionBit(TKClass_ObjectType::OptDocumentDescription, true);
    Defs().ObjectType(1)->SetOptionBit(TKClass_ObjectType::OptGraphicAttribute, true);
    Defs().ObjectType(2)->SetOptionBit(TKClass_ObjectType::OptDynamicUnits, true);

    EXPECT_NE(Defs().FindObjectType(Q("bohrung")), nullptr);
    EXPECT_NE(Defs().FindObjectType(Q("BOHRUNG"), true), nullptr);
    EXPECT_EQ(Defs().FindObjectType(Q("SONDE"), true), nullptr) << "not offered when objects are created";
    EXPECT_TRUE(Defs().HasObjectType(Q("Sonde")));
    EXPECT_FALSE(Defs().HasObjectType(Q("SONDE"), true));
    EXPECT_EQ(S(Defs().ObjectTypeDisplayName(Q("pegel"))), "pegel type");
    EXPECT_TRUE(Defs().ObjectTypeDisplayName(Q("NOTYPE")).isEmpty());
    EXPECT_TRUE(Defs().ObjectTypeIsDocumentDescription(Q("BOHRUNG")));
    EXPECT_TRUE(Defs().ObjectTypeIsGraphicAttribute(Q("SONDE")));
    EXPECT_TRUE(Defs().ObjectTypeHasDynamicUnits(Q("PEGEL")));
    EXPECT_FALSE(Defs().ObjectTypeHasDynamicUnits(Q("NOTYPE")));
    EXPECT_TRUE(Defs().ObjectTypeHasCheckedDefaultTable(Q("PEGEL")));
    EXPECT_FALSE(Defs().ObjectTypeHasCheckedDefaultTable(Q("BOHRUNG")));
    EXPECT_TRUE(Defs().ObjectTypeHasNoDeleteRecordFlags(Q("BOHRUNG")));
    EXPECT_FALSE(Defs().ObjectTypeHasNoDeleteRecordFlags(Q("SONDE")));

    TKClass_TableStructure* link = nullptr;
    QString linkCode;
    // PEGEL carries option value 8, which is bit 3, and lists the link table BH_LNK, so both
    // outputs are filled: the table and its code LK.
    EXPECT_TRUE(Defs().ObjectTypeNeedLink(Q("PEGEL"), link, linkCode));
    EXPECT_EQ(S(Desc(link)), "BH_LNK");
    EXPECT_EQ(S(linkCode), "LK");
    // Reset so that the next check means something: BOHRUNG lists the same link table but lacks
    // the flag, and the refusal must not hand out a table.
    link = nullptr;
    EXPECT_FALSE(Defs().ObjectTypeNeedLink(Q("BOHRUNG"), link, linkCode)) << "without flag bit 3";
    EXPECT_EQ(link, nullptr);
    EXPECT_EQ(Defs().ObjectLinkType(), 1);

    EXPECT_EQ(S(Defs().FindObjectTypeDescriptorForInvType(Q("gwm"))), "BOHRUNG");
    EXPECT_EQ(S(Defs().FindObjectTypeDescriptorForInvType(Q("LK"))), "BOHRUNG") << "the first type listing it";
    EXPECT_EQ(S(Defs().FindObjectTypeDescriptorForInvType(Q("PEG"))), "PEGEL");
    EXPECT_TRUE(Defs().FindObjectTypeDescriptorForInvType(Q("XYZ")).isEmpty());
    EXPECT_TRUE(Defs().NeedStructure(Q("layers")));
    EXPECT_FALSE(Defs().NeedStructure(Q("NOPE")));

    EXPECT_EQ(Defs().FindObjectTypeLanguage(Q("PEGEL")), 5) << "the main general-data table";
    EXPECT_EQ(Defs().FindObjectTypeLanguage(Q("NOTYPE")), -1);
    // The argument may be an object type or a table descriptor. PEGEL leads to the language of its
    // main general-data table, LAYERS to the table's own. A name that is neither gives -1.
    EXPECT_EQ(Defs().FindMaskLanguage(Q("PEGEL")), 5);
    EXPECT_EQ(Defs().FindMaskLanguage(Q("LAYERS")), 7);
    EXPECT_EQ(Defs().FindMaskLanguage(Q("NOPE")), -1);
    EXPECT_EQ(Defs().FindInvTypeLanguage(Q("PEG")), 5);
    EXPECT_EQ(Defs().FindInvTypeLanguage(Q("XYZ")), -1);
}

TEST_F(ObjectTypeDefinitionsTest, InvestigationTypesAndRegisterTypes)
{
    BuildSampleDefinitions(Defs());
    // Padded after the prototype check: the samples, the filters' code stays, the main table's.
    EXPECT_EQ(S(Table("BH_SMP")->Description()->Tab_InvestigationType()), "PR?");
    EXPECT_EQ(S(Table("BH_HEAD")->Description()->Tab_InvestigationType()), "BO?");
    EXPECT_EQ(S(Table("BH_LNK")->Description()->Tab_InvestigationType()), "LK") << "type 12 is not padded";
    EXPECT_TRUE(Table("PE_HEAD")->Description()->Tab_InvestigationType().isEmpty()) << "not a main table";

    struct Case {
        const char* Code;
        qint32 Register;
        quint16 TableType;
    };
    // The register follows from the type of the table that carries the code: type 9 gives 2, type
    // 8 gives 1 and the others here give 0. An unknown code also gives register 0, so only the
    // table type 0 tells it apart from a known one.
    const Case cases[] = {
        {"PR?", 2, 9}, {"gwm", 1, 8}, {"BO?", 0, 1}, {"SON", 0, 1}, {"LK", 0, 12}, {"XYZ", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(Defs().GetRegisterType(Q(c.Code)), c.Register);
        EXPECT_EQ(Defs().TableStructureTypeByInvType(Q(c.Code)), c.TableType);
    }
    EXPECT_EQ(S(Desc(Defs().FindInvTypeStructure(Q("son")))), "SO_HEAD");

    TStringList codes;
    Defs().GetObjectTypeInvTypes(Q("BOHRUNG"), codes);
    EXPECT_EQ(S(codes.Text()), "BO?\r\nPR?\r\nGWM\r\n") << "three characters only, in table order";
    // The list is emptied between the calls, so each result stands on its own.
    codes.Clear();
    Defs().GetAllInvTypes(codes);
    EXPECT_EQ(S(codes.Text()), "BO?\r\nPR?\r\nGWM\r\nSON\r\nPEG\r\n");
    codes.Clear();
    TStringList types;
    types.Add(Q("PEGEL"));
    types.Add(Q("SONDE"));
    Defs().GetObjectInvTypes(types, codes);
    // The order follows the list of types passed in. PEGEL was added before SONDE, so PEG precedes
    // SON, the reverse of the order for all types above.
    EXPECT_EQ(S(codes.Text()), "PEG\r\nSON\r\n");
    EXPECT_TRUE(Defs().ObjectTypeHasInvType(Q("BOHRUNG"), Q("gwm")));
    // BH_LNK belongs to BOHRUNG, but its code LK has two characters and does not count as an
    // inventory type here, in line with the lists above.
    EXPECT_FALSE(Defs().ObjectTypeHasInvType(Q("BOHRUNG"), Q("LK")));
}

TEST_F(ObjectTypeDefinitionsTest, TableAndFieldLookups)
{
    BuildSampleDefinitions(Defs());
    // Starts at a value no lookup returns, so it is visible that the index is written. It counts
    // from 0: LOCID, RECID, EXTRA1, EXTRA2 makes 3 for the last one. A missing field and a missing
    // table both set it to -1.
    qint32 index = 99;
    TKClass_FieldDef* field = Defs().GetTableField(Q("bh_head"), Q("extra2"), index);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(Defs().GetTableField(Q("BH_HEAD"), Q("NOPE"), index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(Defs().GetTableField(Q("NOPE"), Q("LOCID"), index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(Defs().TableHasField(Q("SO_DATA"), Q("locid")));
    EXPECT_FALSE(Defs().TableHasField(Q("SO_DATA"), Q("EXTRA1")));

    // The first checked general-data table of the type that has the field.
    EXPECT_EQ(Defs().FindGeneralDataField(Q("PEGEL"), Q("EXTRA1")),
              Table("PE_HEAD")->FieldDefs()->FindFieldDef(Q("EXTRA1")));
    EXPECT_EQ(Defs().FindGeneralDataField(Q("PEGEL"), Q("EXTRA2")),
              Table("PE_HEAD2")->FieldDefs()->FindFieldDef(Q("EXTRA2")));
    // With PE_HEAD no longer marked as checked, the search passes over it and finds the field of
    // the same name in PE_HEAD2. The main mark plays no part in this lookup; order and the checked
    // mark do.
    Table("PE_HEAD")->ObjectTypeStructureChecked = false;
    EXPECT_EQ(Defs().FindGeneralDataField(Q("PEGEL"), Q("EXTRA1")),
              Table("PE_HEAD2")->FieldDefs()->FindFieldDef(Q("EXTRA1")));
    EXPECT_EQ(Defs().FindGeneralDataField(Q("SONDE"), Q("EXTRA1")), nullptr);
    EXPECT_EQ(Defs().GetFieldDictionary(Q("BH_HEAD"), Q("EXTRA1")), nullptr) << "no dictionary registration";

    EXPECT_TRUE(Defs().GeneralDataGridAllowed(Q("BOHRUNG")));
    // The class data flag on the general-data table is enough to rule out the grid for the type.
    // An unknown type is refused as well.
    Table("BH_HEAD")->Description()->SetOptionBit(D::OptClassData, true);
    EXPECT_FALSE(Defs().GeneralDataGridAllowed(Q("BOHRUNG")));
    EXPECT_FALSE(Defs().GeneralDataGridAllowed(Q("NOTYPE")));

    EXPECT_FALSE(Defs().HasCheckedHistoryTable(Q("LAYERS")));
    Table("LAYERS")->SetHistoryTableFieldDefs(TK_Kolvex::CreateRoot<TKClass_FieldDefs>());
    EXPECT_TRUE(Defs().HasCheckedHistoryTable(Q("layers")));

    EXPECT_TRUE(Defs().HasWellDesignTables(false, Q("PEGEL")));
    EXPECT_FALSE(Defs().HasWellDesignTables(false, Q("BOHRUNG")));
    QString descriptor = Q("unchanged");
    Defs().FindWellDesignTableDesc(true, descriptor);
    EXPECT_EQ(S(descriptor), "PE_WELL");

    // A previous choice is kept as long as its table exists, even a hidden one, and it is returned
    // in the caller's spelling. Only when it is gone does the search begin: first visible table of
    // type 2, then type 19.
    Defs().FindLayerTableDesc(Q("so_hidden"), descriptor);
    EXPECT_EQ(S(descriptor), "so_hidden") << "the previous table is still defined";
    Defs().FindLayerTableDesc(Q("GONE"), descriptor);
    EXPECT_EQ(S(descriptor), "LAYERS");
    Table("LAYERS")->Description()->SetOptionBit(D::OptUnVisible, true);
    Defs().FindLayerTableDesc(QString(), descriptor);
    EXPECT_EQ(S(descriptor), "PE_LV") << "no visible table of type 2: type 19";

    descriptor = Q("unchanged");
    // This call takes the first main table, BH_HEAD, whereas TableStructureByType takes the last
    // one, PE_HEAD2. When there is none it leaves the text as it was, so the next call still shows
    // BH_HEAD.
    Defs().SetTableMainStructureDesc(1, descriptor);
    EXPECT_EQ(S(descriptor), "BH_HEAD");
    Defs().SetTableMainStructureDesc(2, descriptor);
    EXPECT_EQ(S(descriptor), "BH_HEAD") << "no main table of type 2";
}

TEST_F(ObjectTypeDefinitionsTest, ChecksNameTheFirstOffendingTable)
{
    // Before the prototype check pads them, the codes are short.
    AddTable(Defs(), Q("GD_SIDE"), 1, 0, QString());
    // The tables are tested in their stored order, and the first one with a code shorter than
    // three characters is reported by its name, not its descriptor. GW fails here; once it is GWM,
    // the A of GD_MAIN is next.
    AddTable(Defs(), Q("FILTERS"), 8, 0, Q("GW"));
    AddTable(Defs(), Q("GD_MAIN"), 1, 1u << D::OptMainTab, Q("A"));
    QString name;
    EXPECT_FALSE(Defs().CheckInvTypes(name));
    EXPECT_EQ(S(name), "filters table") << "the general-data table that is no main table is ignored";
    Table("FILTERS")->Description()->SetTab_InvestigationType(Q("GWM"));
    EXPECT_FALSE(Defs().CheckInvTypes(name));
    EXPECT_EQ(S(name), "gd_main table");
    Defs().CheckObjectTypeStructures();
    EXPECT_TRUE(Defs().CheckInvTypes(name));
    EXPECT_TRUE(name.isEmpty());

    EXPECT_TRUE(Defs().CheckAllFldCnt(name));
    // A counter of 9 on the second field is out of step with its place in the table, which the
    // counter check must notice.
    Table("FILTERS")->FieldDefs()->GetFieldDef(1)->SetField_Cnt(9);
    EXPECT_FALSE(Defs().CheckAllFldCnt(name));
    EXPECT_EQ(S(name), "filters table");

    TStringList found;
    EXPECT_FALSE(Defs().SearchReservedWords(found));
    // Reserved words are recognised in either case and reported in upper case, one line per table
    // and in table order. DEPTHX is an ordinary name and must not appear.
    Table("GD_SIDE")->FieldDefs()->AddField(Q("select"), Q("C"), 10, 0);
    Table("GD_MAIN")->FieldDefs()->AddField(Q("Order"), Q("C"), 10, 0);
    Table("GD_MAIN")->FieldDefs()->AddField(Q("DEPTHX"), Q("N"), 10, 2);
    EXPECT_TRUE(Defs().SearchReservedWords(found));
    EXPECT_EQ(S(found.Text()), "GD_SIDE:  SELECT\r\nGD_MAIN:  ORDER\r\n");
}

// ---------------------------------------------------------------------------------------------
// Prototype check

TEST_F(ObjectTypeDefinitionsTest, EveryPrototypeKindPasses)
{
    ASSERT_EQ(TableTypePrototypes().size(), 31u);
    EXPECT_EQ(S(TableTypePrototype(2, false)), "LOCDEPTH");
    EXPECT_EQ(S(TableTypePrototype(2, true)), "LOCDEPTN");
    EXPECT_EQ(S(TableTypePrototype(19, true)), "LOCDEPNV");
    // The depth numbering flag usually selects a second prototype. Type 37 has the same one either
    // way, and type 17 has none, which shows as an empty name.
    EXPECT_EQ(S(TableTypePrototype(37, true)), "LOCHEADN") << "one prototype for both";
    EXPECT_EQ(S(TableTypePrototype(33, false)), "ADCDESC");
    EXPECT_TRUE(TableTypePrototype(17, false).isEmpty());
    int n = 0;
    // Every row of the prototype table is tried with and without depth numbering, which gives 62
    // tables named T1 to T62. Each gets one extra field, so it is also shown that fields after
    // those of the prototype are accepted.
    for (const TTableTypePrototype& row : TableTypePrototypes()) {
        for (const bool numbered : {false, true}) {
            const quint32 flags = numbered ? 1u << D::OptDepthNumb : 0;
            ASSERT_NE(GetSystemStructure(TableTypePrototype(row.TableType, numbered)), nullptr) << row.TableType;
            AddTable(Defs(), QStringLiteral("T%1").arg(++n), row.TableType, flags, Q("X"), 1);
        }
    }
    // Two further tables cover what the loop cannot: a type without a prototype, which must be
    // passed over without an error, and a main table, whose code is padded although type 1
    // otherwise keeps it.
    AddTable(Defs(), Q("NOPROTO"), 17, 0, Q("X"));
    AddTable(Defs(), Q("GD_MAIN"), 1, 1u << D::OptMainTab, Q("X"));
    ASSERT_NO_THROW(Defs().CheckObjectTypeStructures());
    const TKClass_TableStructures* structures = Defs().GetTableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        const D* d = structure->Description();
        SCOPED_TRACE(d->Tab_Type());
        EXPECT_EQ(structure->ObjectTypeStructureChecked, d->Tab_Type() != 17);
        const bool padded = d->Tab_Type() == 6 || d->Tab_Type() == 8 || d->Tab_Type() == 9 ||
                            d->Tab_Type() == 29 || d->Tab_Type() == 31 || d->IsMainTab();
        EXPECT_EQ(S(d->Tab_InvestigationType()), padded ? "X??" : "X");
    }
}

TEST_F(ObjectTypeDefinitionsTest, AFailingTableIsNamedAndStopsTheCheck)
{
    AddTable(Defs(), Q("FIRST"), 9, 0, Q("AB"));
    TKClass_TableStructure* broken = AddTable(Defs(), Q("BROKEN"), 2, 1u << D::OptDepthNumb);
    broken->Description()->SetTab_Name(Q("Layer table"));
    // With depth numbering the prototype expects LAYERID as its third field. The index 2 counts
    // from 0, the column number in the message from 1.
    broken->FieldDefs()->GetFieldDef(2)->SetField_Name(Q("LAYER_ID"));
    TKClass_TableStructure* after = AddTable(Defs(), Q("AFTER"), 8, 0, Q("C"));
    try {
        Defs().CheckObjectTypeStructures();
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        // The message holds the cause, the last line of the error list the table in which it
        // occurred. A caller needs both to point to the faulty place.
        EXPECT_EQ(S(e.Message()), "Column 3 with the name LAYERID not found. (found: LAYER_ID)");
        ASSERT_FALSE(e.Errors().isEmpty());
        EXPECT_EQ(S(e.Errors().last()), "The structural definition of the table BROKEN (Layer table) is incorrect.");
    }
    // Nothing is rolled back when the check fails: tables before the failing one keep their mark
    // and padded code, and those after it stay untouched.
    EXPECT_TRUE(Table("FIRST")->ObjectTypeStructureChecked);
    EXPECT_EQ(S(Table("FIRST")->Description()->Tab_InvestigationType()), "AB?");
    EXPECT_FALSE(broken->ObjectTypeStructureChecked);
    EXPECT_FALSE(after->ObjectTypeStructureChecked) << "the check stops at the failing table";
    EXPECT_EQ(S(after->Description()->Tab_InvestigationType()), "C");

    // Without depth numbering the same table has the prototype LOCDEPTH, whose three fields differ.
    broken->Description()->SetOptionBit(D::OptDepthNumb, false);
    EXPECT_THROW(Defs().CheckObjectTypeStructures(), EKolvexError);
}

// ---------------------------------------------------------------------------------------------
// Adding and removing

TEST_F(ObjectTypeDefinitionsTest, RemoveObjectTypeKeepsSharedTables)
{
    BuildSampleDefinitions(Defs());
    // A table goes when no remaining type lists it. SONDE takes its own three tables with it, and
    // LAYERS stays because BOHRUNG still uses it. The name is matched regardless of case.
    Defs().RemoveObjectType(Q("sonde"));
    EXPECT_FALSE(Defs().HasObjectType(Q("SONDE")));
    EXPECT_EQ(StructureDescriptors(Defs()),
              QStringList({Q("BH_HEAD"), Q("LAYERS"), Q("BH_SMP"), Q("BH_FIL"), Q("BH_LNK"), Q("PE_HEAD"),
                           Q("PE_HEAD2"), Q("PE_WELL"), Q("PE_LV")}))
        << "LAYERS shared with BOHRUNG stays, the tables only SONDE used go, the order is kept";
    Defs().RemoveObjectType(Q("NOTYPE"));
    EXPECT_EQ(Defs().ObjectTypeCount(), 2);
    // Now LAYERS loses its last user and goes too. BH_LNK stays although BOHRUNG listed it,
    // because PEGEL names it as well.
    Defs().RemoveObjectType(Q("BOHRUNG"));
    EXPECT_EQ(StructureDescriptors(Defs()),
              QStringList({Q("BH_LNK"), Q("PE_HEAD"), Q("PE_HEAD2"), Q("PE_WELL"), Q("PE_LV")}));
}

TEST_F(ObjectTypeDefinitionsTest, AddObjectTypeKeepsOrReplacesExistingTables)
{
    auto source = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    BuildSampleDefinitions(*source);
    source->ObjectType(1)->GetObjectTypeVars()->AddRuntimeObjectTypeVar(5, 0, Q("FMT"), Q("Format"));
    // The target already has a LAYERS of its own with three extra fields, six in total. The field
    // count later tells whether this table or the one from the source is in place.
    AddTable(Defs(), Q("LAYERS"), 2, 0, QString(), 3);
    AddTable(Defs(), Q("OWN"), 16);
    AddType(Defs(), Q("OWNTYPE"), {Q("OWN"), Q("LAYERS")});

    // With false, tables that exist under the same descriptor are kept, and just the missing ones
    // are appended in the order of the type's list.
    Defs().AddObjectType(*source, Q("sonde"), false);
    ASSERT_TRUE(Defs().HasObjectType(Q("SONDE")));
    EXPECT_EQ(FieldNames(*Table("LAYERS")).size(), 6) << "the existing table stays as it was";
    EXPECT_EQ(StructureDescriptors(Defs()),
              QStringList({Q("LAYERS"), Q("OWN"), Q("SO_HEAD"), Q("SO_DATA"), Q("SO_HIDDEN")}));
    EXPECT_TRUE(Table("SO_DATA")->ObjectTypeStructureChecked) << "checked afterwards";
    EXPECT_NE(Defs().FindObjectType(Q("SONDE"))->GetObjectTypeVars()->FindObjectTypeVar(5, 0), nullptr)
        << "the type is copied with its variables";

    // With true, the table is replaced and also moves: LAYERS stood first and now follows BH_HEAD,
    // in the order of the added type. OWNTYPE goes on referring to it by name and so uses the new
    // table from here on.
    Defs().AddObjectType(*source, Q("BOHRUNG"), true);
    EXPECT_EQ(FieldNames(*Table("LAYERS")), FieldNames(*source->GetTableStructures()->TableStructureByDescriptor(Q("LAYERS"))))
        << "replaced by the source's table";
    EXPECT_EQ(StructureDescriptors(Defs()),
              QStringList({Q("OWN"), Q("SO_HEAD"), Q("SO_DATA"), Q("SO_HIDDEN"), Q("BH_HEAD"), Q("LAYERS"), Q("BH_SMP"),
                           Q("BH_FIL"), Q("BH_LNK")}));

    // Neither call may do half of its work, such as replacing tables for a type that is then not
    // added. The complete snapshot would show that, even with replacement switched on.
    const QString before = Snapshot(Defs());
    Defs().AddObjectType(*source, Q("SONDE"), true);
    Defs().AddObjectType(*source, Q("NOTYPE"), true);
    EXPECT_EQ(S(Snapshot(Defs())), S(before)) << "an existing type or one the source lacks changes nothing";
}

TEST_F(ObjectTypeDefinitionsTest, AddObjectTypeFromAnotherImplementation)
{
    // No services are installed in this test, so the factory returns the simple built-in
    // implementation. AddObjectType must then build the type from the interface's entry, having no
    // model object to copy.
    TKolvexObjectTypeDefinitionsPtr source = CreateKolvexObjectTypeDefinitions();  // the built-in list
    source->AppendObjectType({Q("PLAIN"), Q("Plain"), 4, {Q("P_HEAD"), Q("P_MISSING")}});
    auto* head = static_cast<TKClass_TableStructure*>(
        source->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    // The prototype's contents come first and the descriptor and type are set afterwards on the
    // copy. Taking the fields from LOCHEAD lets the table pass the check that AddObjectType runs
    // at the end.
    head->AssignClass(GetSystemStructure(Q("LOCHEAD")));
    head->Description()->SetTab_Desc(Q("P_HEAD"));
    head->Description()->SetTab_Type(1);
    Defs().AddObjectType(*source, Q("plain"), false);
    const TKClass_ObjectType* type = Defs().FindObjectType(Q("PLAIN"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(S(type->DisplayName()), "Plain");
    EXPECT_EQ(type->Options(), 4u);
    // The type keeps both names, including P_MISSING. Just the structure is skipped, so a table
    // name in a type does not guarantee that a structure for it exists.
    EXPECT_EQ(type->GetTableNames()->Count(), 2);
    EXPECT_EQ(StructureDescriptors(Defs()), QStringList({Q("P_HEAD")})) << "a table the source lacks is skipped";
    EXPECT_TRUE(Table("P_HEAD")->ObjectTypeStructureChecked);
}

TEST_F(ObjectTypeDefinitionsTest, RuntimeStructuresAndProjectIdFields)
{
    BuildSampleDefinitions(Defs());
    // The structure comes with the two fields LOCID and RECID and is marked as checked at once.
    // That cannot stem from the prototype check, since type 17 has no prototype.
    TKClass_TableStructure* added = Defs().AddRuntimeStructure(Q("bohrung"), Q("RT_TAB"), Q("Run-time"), 2, 17, 0x30);
    ASSERT_EQ(added, Table("RT_TAB"));
    EXPECT_EQ(S(added->Description()->Tab_Name()), "Run-time");
    EXPECT_EQ(added->Description()->Tab_LanguageID(), 2);
    EXPECT_EQ(added->Description()->Tab_Type(), 17);
    EXPECT_EQ(added->Description()->Tab_Opt(), 0x30u);
    EXPECT_TRUE(added->ObjectTypeStructureChecked);
    ASSERT_EQ(FieldNames(*added), QStringList({Q("LOCID"), Q("RECID")}));
    for (qsizetype i = 0; i < 2; ++i) {
        const TKClass_FieldDef* field = added->FieldDefs()->GetFieldDef(i);
        EXPECT_EQ(S(field->Field_Type()), "N");
        EXPECT_EQ(field->Field_Len(), 4);
        EXPECT_EQ(field->Field_Dec(), 0);
    }
    EXPECT_TRUE(Defs().FindObjectType(Q("BOHRUNG"))->HasTable(Q("RT_TAB")));
    // An unknown object type does not stop the structure from being added. It then belongs to no
    // type, which is why NeedStructure denies it although the descriptor is found.
    Defs().AddRuntimeStructure(Q("NOTYPE"), Q("RT_FREE"), Q("Free"), 0, 20, 0);
    EXPECT_TRUE(Defs().HasTableStructureByDescriptor(Q("RT_FREE")));
    EXPECT_FALSE(Defs().NeedStructure(Q("RT_FREE")));

    // PRJ_ID in front of every table; the object id of types 1 and 3 loses its unique index.
    Defs().AddFieldPrjID();
    EXPECT_EQ(S(Table("BH_HEAD")->FieldDefs()->GetFieldName(0)), "PRJ_ID");
    EXPECT_FALSE(Table("BH_HEAD")->FieldDefs()->GetFieldDef(1)->HasUniqueIndex());
    EXPECT_EQ(S(Table("LAYERS")->FieldDefs()->GetFieldName(0)), "PRJ_ID");
    // Removing has to undo both effects: the fields move back one place, and the object id regains
    // its unique index. Otherwise the tables would no longer begin like their prototypes.
    Defs().RemoveFieldPrjID();
    EXPECT_EQ(S(Table("BH_HEAD")->FieldDefs()->GetFieldName(0)), "LOCID");
    EXPECT_TRUE(Table("BH_HEAD")->FieldDefs()->GetFieldDef(0)->HasUniqueIndex());
    EXPECT_NO_THROW(Defs().CheckObjectTypeStructures()) << "the tables match their prototypes again";

    EXPECT_TRUE(Defs().RenameField(Q("bh_head"), Q("extra1"), Q("NEWNAME")));
    EXPECT_TRUE(Defs().TableHasField(Q("BH_HEAD"), Q("NEWNAME")));
    // EXTRA1 was renamed just before, so the old name is now a missing field. Like a missing
    // table, it makes the call return false.
    EXPECT_FALSE(Defs().RenameField(Q("BH_HEAD"), Q("EXTRA1"), Q("X")));
    EXPECT_FALSE(Defs().RenameField(Q("NOPE"), Q("LOCID"), Q("X")));
}

TEST_F(ObjectTypeDefinitionsTest, GeneralDataStructureCombinesTheTypesGeneralDataTables)
{
    BuildSampleDefinitions(Defs());
    Table("PE_HEAD")->FieldDefs()->AddField(Q("ONLYSIDE"), Q("C"), 8, 0);
    auto combined = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    // The main table PE_HEAD2 is the base and gives LOCID, RECID, EXTRA1 and EXTRA2. Other
    // general-data tables add what is still missing, here ONLYSIDE; the EXTRA1 of PE_HEAD is not
    // repeated. The descriptor becomes the type's own, in its stored spelling.
    Defs().GeneralDataBuildTableStructure(Q("pegel"), combined.get());
    EXPECT_EQ(S(combined->Description()->Tab_Desc()), "PEGEL");
    EXPECT_EQ(S(combined->Description()->Tab_Name()), "pe_head2 table") << "assigned from the main one";
    EXPECT_EQ(FieldNames(*combined),
              QStringList({Q("LOCID"), Q("RECID"), Q("EXTRA1"), Q("EXTRA2"), Q("ONLYSIDE")}));

    Table("PE_HEAD")->ObjectTypeStructureChecked = false;
    // The same target is filled a second time, so what it held before must be replaced: ONLYSIDE
    // from the first call has to disappear.
    Defs().GeneralDataBuildTableStructure(Q("PEGEL"), combined.get());
    EXPECT_FALSE(FieldNames(*combined).contains(Q("ONLYSIDE"))) << "unchecked tables do not contribute";

    auto untouched = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    // An unknown type leaves the target as it was, so a caller cannot rely on it being filled.
    Defs().GeneralDataBuildTableStructure(Q("NOTYPE"), untouched.get());
    EXPECT_TRUE(untouched->Description()->Tab_Desc().isEmpty());
}

TEST_F(ObjectTypeDefinitionsTest, ResetGeneralDataDefaultsCopiesFromTheThirdField)
{
    BuildSampleDefinitions(Defs());
    auto destination = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    BuildSampleDefinitions(*destination);
    // The four fields get the defaults D0 to D3. The number tells in the destination which source
    // field a default came from, and whether the first two were left out.
    for (qsizetype i = 0; i < Table("BH_HEAD")->FieldDefs()->Count(); ++i)
        Table("BH_HEAD")->FieldDefs()->GetFieldDef(i)->SetField_Def(QStringLiteral("D%1").arg(i));
    // Belongs to the destination. The changes below make its fields differ from the source: one
    // name in another case, and one field the source does not have, whose default must survive.
    TKClass_FieldDefs* target = destination->GetTableStructures()->TableStructureByDescriptor(Q("BH_HEAD"))->FieldDefs();
    target->GetFieldDef(3)->SetField_Name(Q("extra2"));
    target->AddField(Q("EXTRA9"), Q("C"), 5, 0)->SetField_Def(Q("keep"));
    // LAYERS is no general-data table, so this default must not reach the destination.
    Table("LAYERS")->FieldDefs()->GetFieldDef(2)->SetField_Def(Q("layer"));
    Defs().ResetGeneralDataDefaults(*destination);
    EXPECT_TRUE(target->GetFieldDef(0)->Field_Def().isEmpty());
    EXPECT_TRUE(target->GetFieldDef(1)->Field_Def().isEmpty());
    EXPECT_EQ(S(target->GetFieldDef(2)->Field_Def()), "D2");
    EXPECT_EQ(S(target->GetFieldDef(3)->Field_Def()), "D3") << "found by name ignoring case";
    EXPECT_EQ(S(target->FindFieldDef(Q("EXTRA9"))->Field_Def()), "keep");
    EXPECT_TRUE(destination->GetTableStructures()->TableStructureByDescriptor(Q("LAYERS"))->FieldDefs()->GetFieldDef(2)
                    ->Field_Def()
                    .isEmpty())
        << "only general-data tables";
}

// ---------------------------------------------------------------------------------------------
// Upgrade of older definitions

TEST_F(ObjectTypeDefinitionsTest, DIN4022HeadSheetBecomesTwoTables)
{
    TKClass_TableStructure* din = AddTable(Defs(), Q("DINT4022"), 17);
    TKClass_FieldDefs* fields = din->FieldDefs();
    fields->AddField(Q("RECID"), Q("N"), 4, 0);
    // LOCID and RECID take places 1 and 2, so Fn stands at place n and index n - 1. The split
    // after 107 fields can be read off the names: F107 ends the first part and F108 starts the
    // second.
    for (int i = 3; i <= 120; ++i)
        fields->AddField(QStringLiteral("F%1").arg(i), Q("C"), 10, 0, quint16(i), 0, QString());
    ASSERT_EQ(fields->Count(), 120);
    // Index 115 is F116. Renamed to f50 it repeats a name from the first part, ignoring case, so
    // the second part must drop it.
    fields->GetFieldDef(115)->SetField_Name(Q("f50"));  // also in the first part: not repeated
    AddTable(Defs(), Q("OTHER"), 17);
    AddType(Defs(), Q("A"), {Q("OTHER"), Q("dint4022")});
    AddType(Defs(), Q("B"), {Q("DINT4022")});
    AddType(Defs(), Q("C"), {Q("OTHER")});

    // A file that still holds the table is upgraded on loading, as the definitions in memory are.
    SaveBytes(Defs());
    TKOwned<TKClass_ObjectTypeDefinitions> upgraded = LoadFolder();
    EXPECT_FALSE(upgraded->HasTableStructureByDescriptor(Q("DINT4022")));
    Defs().UpdateDependentDefaults();
    EXPECT_EQ(S(Snapshot(*upgraded)), S(Snapshot(Defs())));
    EXPECT_FALSE(Defs().HasTableStructureByDescriptor(Q("DINT4022")));
    const TKClass_TableStructure* first = Table("D4022_01");
    const TKClass_TableStructure* second = Table("D4022_02");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(S(first->Description()->Tab_Name()), "Angaben zum Kopfblatt DIN 4022 (01)");
    EXPECT_EQ(S(second->Description()->Tab_Name()), "Angaben zum Kopfblatt DIN 4022 (02)");
    EXPECT_EQ(first->FieldDefs()->Count(), 107);
    EXPECT_EQ(S(first->FieldDefs()->GetFieldName(106)), "F107");
    const QStringList secondNames = FieldNames(*second);
    // LOCID and RECID are repeated so that the second table has its own keys. Of the 13 fields
    // F108 to F120, the one renamed to f50 is left out, which leaves 12.
    ASSERT_EQ(secondNames.size(), 2 + 12);
    EXPECT_EQ(secondNames.mid(0, 3), QStringList({Q("LOCID"), Q("RECID"), Q("F108")}));
    EXPECT_FALSE(secondNames.contains(Q("f50")));
    for (qsizetype i = 2; i < secondNames.size(); ++i)
        EXPECT_EQ(second->FieldDefs()->GetFieldDef(i)->Field_Cnt(), i + 1) << "counters from 3";
    EXPECT_EQ(StructureDescriptors(Defs()), QStringList({Q("OTHER"), Q("D4022_01"), Q("D4022_02")}));
    const auto tables = [this](const char* type) {
        TStringList list;
        Defs().FindObjectType(Q(type))->GetTableNames()->GetItems(list, false);
        return S(list.Text());
    };
    // The list of A names the old table in lower case and is converted all the same. Each type
    // that listed it gets both new names, and C, which did not, is unchanged.
    EXPECT_EQ(tables("A"), "OTHER\r\nD4022_01\r\nD4022_02\r\n");
    EXPECT_EQ(tables("B"), "D4022_01\r\nD4022_02\r\n");
    EXPECT_EQ(tables("C"), "OTHER\r\n");

    // Saved and loaded again, nothing changes.
    Defs().UpdateDependentDefaults();
    SaveBytes(Defs());
    TKOwned<TKClass_ObjectTypeDefinitions> loaded = LoadFolder();
    EXPECT_EQ(S(Snapshot(*loaded)), S(Snapshot(Defs())));
    const QByteArray saved = SaveBytes(*loaded);
    TKOwned<TKClass_ObjectTypeDefinitions> again = LoadFolder();
    EXPECT_EQ(S(Snapshot(*again)), S(Snapshot(Defs())));
    EXPECT_EQ(SaveBytes(*again), saved);
}

TEST_F(ObjectTypeDefinitionsTest, SSGSTDT1IsCutTo127FieldsAndStaysSo)
{
    // 140 extra fields put the table well above the limit. Type 17 has no prototype, so the
    // prototype check neither requires nor rejects them.
    AddTable(Defs(), Q("SSGSTDT1"), 17, 0, QString(), 140);
    AddType(Defs(), Q("S"), {Q("SSGSTDT1")});
    Defs().CheckStructureUpdate();
    EXPECT_EQ(Table("SSGSTDT1")->FieldDefs()->Count(), 127);
    SaveBytes(Defs());
    TKOwned<TKClass_ObjectTypeDefinitions> loaded = LoadFolder();
    EXPECT_EQ(loaded->GetTableStructures()->TableStructureByDescriptor(Q("SSGSTDT1"))->FieldDefs()->Count(), 127);
    const QByteArray saved = SaveBytes(*loaded);
    // Loading cuts again, but a table of 127 fields has nothing left to lose, so the bytes must
    // stay the same.
    EXPECT_EQ(SaveBytes(*LoadFolder()), saved) << "saved and loaded again unchanged";
}

// Stands in for the special settings and lets a test switch the FESK network on and off while it
// is installed. The laboratory switch stays off.
class FESKSettings final : public IKolvexSpecialSettings {
public:
    bool LaborSolution() const override { return false; }
    bool FNetworkFESK() const override { return On; }
    bool On = false;
};

TEST_F(ObjectTypeDefinitionsTest, FESKNetworkGetsItsDictionariesWhereTheFieldsExist)
{
    TKClass_TableStructure* master = AddTable(Defs(), Q("S3STAMM"), 17);
    master->FieldDefs()->AddField(Q("tk5"), Q("C"), 10, 0);
    FESKSettings settings;
    // The settings object lives on the stack and is installed by address. The previous one must be
    // put back before this function ends, or later tests would use an object that no longer
    // exists.
    IKolvexSpecialSettings* previous = InstallKolvexSpecialSettings(&settings);
    Defs().CheckStructureUpdate();
    EXPECT_TRUE(master->FieldDefs()->FindFieldDef(Q("TK5"))->Field_Dic().isEmpty()) << "switch off";
    settings.On = true;
    Defs().CheckStructureUpdate();
    InstallKolvexSpecialSettings(previous);
    // The field was created as tk5 and is found in either case. The upgrade fills in the
    // dictionary on an existing field and does not create the missing BOHRPUNKTK.
    EXPECT_EQ(S(master->FieldDefs()->FindFieldDef(Q("TK5"))->Field_Dic()), "WTDGK5");
    EXPECT_FALSE(master->FieldDefs()->HasField(Q("BOHRPUNKTK"))) << "a missing field is not added";
}

// ---------------------------------------------------------------------------------------------
// File

TEST_F(ObjectTypeDefinitionsTest, FileHeaderAndRoundTrip)
{
    BuildSampleDefinitions(Defs());
    // Loading runs the same defaults. Without this call the loaded definitions would hold
    // variables that the ones in memory lack, and the snapshots would differ.
    Defs().UpdateDependentDefaults();
    Defs().ObjectType(0)->GetObjectTypeVars()->AddRuntimeObjectTypeVar(27, 0, Q("ORDER"), Q("BH_SMP"));
    // A new variable is appended at the end, so the last index is the one just added. Its value is
    // set separately because AddRuntimeObjectTypeVar takes just numbers and names.
    Defs().ObjectType(0)->GetObjectTypeVars()->ObjectTypeVar(
        Defs().ObjectType(0)->GetObjectTypeVars()->Count() - 1)->SetValue(Q("DEPTH DESC"));
    Table("BH_HEAD")->Description()->SetTab_LanguageID(4);

    const QByteArray bytes = SaveBytes(Defs());
    EXPECT_TRUE(bytes.startsWith(Header(2, 0))) << "2081, \"Kolvex20-LTPDEF\", version 2.0";
    quint16 oldId = 0;
    TSTMIdf identifier;
    GetKolvexStmIdf(Defs(), oldId, identifier);
    EXPECT_EQ(oldId, 2081);
    EXPECT_EQ(identifier.STM_ID, QByteArray("Kolvex20-LTPDEF"));

    TKOwned<TKClass_ObjectTypeDefinitions> loaded = LoadFolder();
    EXPECT_EQ(S(Snapshot(*loaded)), S(Snapshot(Defs())));
    const TKClass_ObjectTypeVar* order = loaded->ObjectType(0)->GetObjectTypeVars()->FindObjectTypeVar(27, 0);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(S(order->Value()), "DEPTH DESC") << "the sort clause is kept as stored";
    EXPECT_TRUE(loaded->GetTableStructures()->TableStructureByDescriptor(Q("BH_HEAD"))->ObjectTypeStructureChecked)
        << "checked by LoadFromFolder";
    // From the first load on the file no longer changes.
    const QByteArray again = SaveBytes(*loaded);
    // LoadFolder finishes reading the file before SaveBytes overwrites it, so this compares a file
    // with the result of loading and saving that very file.
    EXPECT_EQ(SaveBytes(*LoadFolder()), again);
}

// The field names of a definitions file become column names of the project databases: a file
// whose table holds a name that is no plain name does not load, and the error names the field
// and the table.
TEST_F(ObjectTypeDefinitionsTest, AFieldNameThatIsNoPlainNameFailsTheCheckAndTheFile)
{
    BuildSampleDefinitions(Defs());
    Table("LAYERS")->FieldDefs()->AddField(Q("X=0 /*"), Q("C"), 10, 0, 9, 0, Q("Crafted"));
    // Saving writes the name as it stands; it is the check during loading that refuses it. The
    // file is written once and serves the second pass of the loop.
    SaveBytes(Defs());
    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "the file" : "the check");
        try {
            if (fromFile)
                LoadFolder();
            else
                Defs().CheckObjectTypeStructures();
            // ADD_FAILURE lets the loop go on, whereas FAIL would leave the test function and skip
            // the pass that reads the file.
            ADD_FAILURE() << "no error";
        } catch (const EKolvexError& e) {
            // The lines are joined because the cause and the table stand in different entries; the
            // test asks for both without fixing their positions.
            const QString lines = e.Errors().join(u'\n');
            EXPECT_TRUE(lines.contains(Q("The field name \"X=0 /*\" is not a plain name"))) << S(lines);
            EXPECT_TRUE(lines.contains(Q("The structural definition of the table LAYERS (layers table) is incorrect.")))
                << S(lines);
        }
    }
}

TEST_F(ObjectTypeDefinitionsTest, FileNameFoundInTheFolder)
{
    // The folder does not exist, so there is no spelling to adopt and the name falls back to upper
    // case.
    EXPECT_EQ(S(TKClass_ObjectTypeDefinitions::DefinitionsFileName(Q("/sys/lib/"))), "/sys/lib/LTPDEF.SYS");
    try {
        LoadFolder();
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 3692) << "a missing file";
    }
}

TEST_F(ObjectTypeDefinitionsTest, DamagedFilesFailWithTheStreamErrorsAndRestoreTheTextMode)
{
    BuildSampleDefinitions(Defs());
    const QString before = Snapshot(Defs());
    struct Case {
        const char* Name;
        QByteArray Bytes;
        quint16 Error;   // 0: any
    };
    // The first cases fail in the header: a foreign identifier and a header that breaks off in its
    // length field give the same error, a version above 2 has its own. The others have a valid
    // header and fail in the contents. Versions 1.0 and 1.5 both take the path for the previous
    // form, which may switch the text mode, hence the check after each case.
    const Case cases[] = {
        {"another identifier", Header(2, 0, "Kolvex20-DICREG") + QByteArray(8, '\0'), 1633},
        {"a newer version", Header(3, 0) + QByteArray(8, '\0'), 1627},
        {"too short", QByteArray("\x21\x08\x0f", 3), 1633},
        {"current version, bad block", Header(2, 0) + QByteArray("\x07\x00\x00\x00", 4), 1631},
        {"current version, truncated", Header(2, 0) + QByteArray("\x01\x00\xb7\x03\x05\x00", 6), 0},
        {"previous version, garbage", Header(1, 0) + QByteArray("\xff\xff\xff\xff\x01", 5), 0},
        {"previous version, empty", Header(1, 5), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetStreamTextMode(3);
        auto target = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        try {
            LoadBytes(*target, c.Bytes);
            ADD_FAILURE() << "no error";
        } catch (const EKolvexError& e) {
            // Where a code is given, the error must be an EKolvexError with exactly that number.
            // Cases with 0 accept whatever error the reading happens to hit first, including one
            // from the standard library.
            if (c.Error != 0)
                EXPECT_EQ(e.KDError(), c.Error) << S(e.Message());
        } catch (const std::exception&) {
            EXPECT_EQ(c.Error, 0) << "a foreign error";
        }
        EXPECT_EQ(StreamTextMode(), 3) << "the text mode is back";
    }
    EXPECT_EQ(S(Snapshot(Defs())), S(before));
}

// ---------------------------------------------------------------------------------------------
// The interface of the layers above and the global instance

TEST_F(ObjectTypeDefinitionsTest, InterfaceEntriesAndCopies)
{
    BuildSampleDefinitions(Defs());
    Defs().UpdateDependentDefaults();
    // The calls below go through the base interface, as the layers above use it, and must agree
    // with the answers of the class itself.
    IKolvexObjectTypeDefinitions& interface = Defs();
    EXPECT_EQ(interface.ObjectTypeCount(), 3);
    EXPECT_EQ(interface.ObjectTypeIndex(Q("pegel")), 2);
    EXPECT_EQ(interface.ObjectTypeIndex(Q("NOTYPE")), -1);
    const TKolvexObjectTypeEntry entry = interface.ObjectTypeEntry(2);
    EXPECT_EQ(S(entry.Descriptor), "PEGEL");
    EXPECT_EQ(S(entry.Name), "pegel type");
    EXPECT_EQ(entry.Options, 8u);
    EXPECT_EQ(entry.TableNames.size(), 5);
    // The interface hands out the collection itself and not a copy, so changes made through it
    // reach the definitions.
    EXPECT_EQ(interface.GetTableStructures(), Defs().GetTableStructures());

    // Set before copying, because the snapshot does not show this mark and it has to be checked on
    // its own.
    Table("LAYERS")->StructurePhysicalChecked = true;
    TKolvexObjectTypeDefinitionsPtr copy = interface.CreateCopy();
    // The copy arrives as an interface pointer. The cast shows that it is a full model object and
    // gives access to RemoveObjectType; copy remains the owner.
    auto* copied = dynamic_cast<TKClass_ObjectTypeDefinitions*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(S(Snapshot(*copied)), S(Snapshot(Defs())));
    EXPECT_TRUE(copied->GetTableStructures()->TableStructureByDescriptor(Q("LAYERS"))->StructurePhysicalChecked)
        << "run-time marks are copied";
    copied->RemoveObjectType(Q("BOHRUNG"));
    EXPECT_TRUE(Defs().HasObjectType(Q("BOHRUNG"))) << "the copy is independent";
}

TEST_F(ObjectTypeDefinitionsTest, InstalledFactoriesCreateTheModelClasses)
{
    // Replaces the factories for the whole process, so it needs the matching uninstall below.
    // Otherwise later tests that expect the built-in list would get the model class.
    InstallObjectTypeServices();
    TKolvexObjectTypeDefinitionsPtr created = CreateKolvexObjectTypeDefinitions();
    EXPECT_NE(dynamic_cast<TKClass_ObjectTypeDefinitions*>(created.get()), nullptr);
    TKolvexUserRightsPtr rights = CreateKolvexUserRights();
    EXPECT_NE(dynamic_cast<TK_Kolvex*>(rights.get()), nullptr);
    UninstallObjectTypeServices();
    created = CreateKolvexObjectTypeDefinitions();
    EXPECT_EQ(dynamic_cast<TKClass_ObjectTypeDefinitions*>(created.get()), nullptr) << "the built-in list again";
}

// The previous version's measurement descriptions learn the inventory types' languages (a
// Cyrillic table among them) from the system's definitions.
TEST_F(ObjectTypeDefinitionsTest, InstalledServicesAnswerTheLanguagesOfInventoryTypes)
{
    EXPECT_FALSE(KolvexInvTypeLanguages().ObjectTypeDefinitionsLoaded());
    InstallObjectTypeServices();
    // Installing the services does not create the definitions. Until CreateObjectTypeDefinitions
    // has run, the service must report that nothing is loaded rather than reach for a missing
    // object.
    EXPECT_FALSE(KolvexInvTypeLanguages().ObjectTypeDefinitionsLoaded()) << "no definitions yet";
    CreateObjectTypeDefinitions();
    BuildSampleDefinitions(*ObjectTypeDefinitions());
    // GWM is the code of BH_FIL, so the language set here is the one the service must return for
    // it.
    ObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(Q("BH_FIL"))->Description()->SetTab_LanguageID(22);
    EXPECT_TRUE(KolvexInvTypeLanguages().ObjectTypeDefinitionsLoaded());
    EXPECT_EQ(KolvexInvTypeLanguages().FindInvTypeLanguage(Q("gwm")), 22);
    EXPECT_EQ(KolvexInvTypeLanguages().FindInvTypeLanguage(Q("XYZ")), -1);
    // The definitions still exist at this point. That the answer is -1 all the same shows that the
    // query goes through the installed service and not to the global object directly.
    UninstallObjectTypeServices();
    EXPECT_EQ(KolvexInvTypeLanguages().FindInvTypeLanguage(Q("GWM")), -1) << "the default again";
    FreeObjectTypeDefinitions();
}

TEST_F(ObjectTypeDefinitionsTest, GlobalDefinitionsAreInstalledAndFollowTheLanguage)
{
    EXPECT_EQ(ObjectTypeDefinitions(), nullptr);
    CreateObjectTypeDefinitions();
    TKClass_ObjectTypeDefinitions* global = ObjectTypeDefinitions();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(KolvexObjectTypeDefinitions(), global);
    BuildSampleDefinitions(*global);
    // This descriptor makes the dependent defaults add variable 1/37, which the test uses beside
    // 3/54, so two texts are followed through the language change.
    AddType(*global, Q("ABDBSEP3"), {Q("LAYERS")});
    global->UpdateDependentDefaults();
    const TKClass_ObjectTypeVars* vars = global->FindObjectType(Q("ABDBSEP3"))->GetObjectTypeVars();
    ASSERT_NE(vars->FindObjectTypeVar(1, 37), nullptr);
    EXPECT_EQ(S(vars->FindObjectTypeVar(1, 37)->LongName()), "Fulfilled layer query name");
    EXPECT_EQ(S(vars->FindObjectTypeVar(3, 54)->LongName()), "Object ID");
    // A language change runs the dependent defaults again: the texts are read anew.
    vars->FindObjectTypeVar(3, 54)->SetLongName(Q("stale"));
    vars->FindObjectTypeVar(1, 37)->SetLongName(Q("stale"));
    SetUserLanguageIndex(0);
    // The expected text is read in the language just selected, so the test does not depend on its
    // wording. The pointer vars is still good because the texts are renewed inside the existing
    // variables.
    EXPECT_EQ(S(vars->FindObjectTypeVar(3, 54)->LongName()), S(MessageText(5899)));
    EXPECT_EQ(S(vars->FindObjectTypeVar(1, 37)->LongName()), S(MessageText(4561)));
    SetUserLanguageIndex(1);
    EXPECT_EQ(S(vars->FindObjectTypeVar(3, 54)->LongName()), "Object ID");
    // Freeing must also detach the definitions from the language change. If the handler stayed
    // registered, the two calls at the end would run it on a freed object.
    FreeObjectTypeDefinitions();
    EXPECT_EQ(ObjectTypeDefinitions(), nullptr);
    EXPECT_EQ(KolvexObjectTypeDefinitions(), nullptr);
    SetUserLanguageIndex(0);  // no handler left to run
    // Goes back to the language the texts above were expected in, since the index applies beyond
    // this test.
    SetUserLanguageIndex(1);
}

} // namespace
} // namespace TK_ObjectTypeDefinitions_test
