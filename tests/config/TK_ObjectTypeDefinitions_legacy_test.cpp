/*
 * Checks how definitions in the previous version's form become current
 * TKClass_ObjectTypeDefinitions, both from a file and from old objects built in memory. The file
 * tests copy a binary fixture to a temporary folder, load it, compare the converted types,
 * variables and tables, and in one test save and reload the result. The other tests hand old
 * collections or mask items to ConvertFromObject, and the mask items also go back through
 * ConvertToObject. The stream text mode is state shared by these tests: a conversion may switch it
 * while it reads, so the tests set 3 first and expect 3 afterwards.
 */
#include "config/TK_ObjectTypeDefinitions.h"

#include "config/TK_InputMaskRegistrationItems.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_Stream.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_ObjectTypeDefinitions_legacy_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

class ObjectTypeDefinitionsLegacyTest : public ObjectTypesFixture {
protected:
    void TearDown() override
    {
        // The text mode outlives the definitions object, so it is put back to 3 here for whatever
        // test runs next, even when this one ended early.
        SetStreamTextMode(3);
        ObjectTypesFixture::TearDown();
    }
    // The previous version's fixture copied into a folder of mixed case under a name in lower case.
    QString CopyFixture(const QString& name = QStringLiteral("ltpdef.sys"))
    {
        // The folder is created as SysLib but returned as syslib. The path handed to the tests
        // therefore matches the disk only when the lookup ignores case in the folder part as well
        // as in the file name.
        EXPECT_TRUE(QDir(FFolder.path()).mkpath(QStringLiteral("SysLib")));
        const QString target = FFolder.filePath(QStringLiteral("SysLib/") + name);
        EXPECT_TRUE(QFile::copy(TestDataPath(QStringLiteral("legacy/ltpdef_1_0.sys")), target));
        return FFolder.path() + QStringLiteral("/syslib/");
    }
    QTemporaryDir FFolder;
};

TEST_F(ObjectTypeDefinitionsLegacyTest, APreviousVersionFileIsConverted)
{
    const QString folder = CopyFixture();
    const QString fileName = TKClass_ObjectTypeDefinitions::DefinitionsFileName(folder);
    EXPECT_TRUE(fileName.endsWith(Q("/SysLib/ltpdef.sys"))) << "found regardless of case";
    auto definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    SetStreamTextMode(3);
    definitions->LoadKolvexClassFromFile(fileName, true);
    EXPECT_EQ(StreamTextMode(), 3) << "the current text mode again";

    ASSERT_EQ(definitions->ObjectTypeCount(), 1);
    const TKClass_ObjectType* type = definitions->ObjectType(0);
    EXPECT_EQ(type->Descriptor(), Q("BOHRUNG"));
    EXPECT_EQ(type->DisplayName(), Q("Скважина"));
    EXPECT_EQ(type->Options(), 3u);
    TStringList tables;
    type->GetTableNames()->GetItems(tables, false);
    EXPECT_EQ(tables.Text(), Q("K1STAMM\r\nK2SCHI\r\n"));
    const TKClass_ObjectTypeVar* own = type->GetObjectTypeVars()->ObjectTypeVar(0);
    EXPECT_EQ(own->Descriptor(), Q("VAR1"));
    EXPECT_EQ(own->LongName(), Q("Тиф"));
    EXPECT_EQ(own->VarType(), 1);
    EXPECT_EQ(own->Value(), Q("5"));
    // Variable 3/54 is supplied by the defaults that run as part of loading, so finding it shows
    // that the conversion also went through that step.
    EXPECT_EQ(type->GetObjectTypeVars()->FindObjectTypeVar(3, 54)->Descriptor(), Q("INVID"))
        << "the dependent defaults ran";

    EXPECT_EQ(StructureDescriptors(*definitions), QStringList({Q("K1STAMM"), Q("K1MAIN"), Q("K2SCHI")}));
    const TKClass_TableStructure* main = definitions->TableStructureByDescriptor(Q("K1MAIN"));
    EXPECT_EQ(main->Description()->Tab_Name(), Q("Основные"));
    EXPECT_EQ(main->Description()->Tab_LanguageID(), 22);
    EXPECT_EQ(main->Description()->Tab_InvestigationType(), Q("RUS"));
    EXPECT_TRUE(main->Description()->IsMainTab());
    ASSERT_EQ(FieldNames(*main), QStringList({Q("TIEFE"), Q("BEM")}));
    EXPECT_EQ(main->FieldDefs()->GetFieldDef(0)->Field_Long(), Q("Глубина"));
    // The search stays inside the type's own table list. K1MAIN is flagged as a main table, yet
    // BOHRUNG names just K1STAMM and K2SCHI, so K1MAIN cannot be the answer here.
    EXPECT_EQ(definitions->TableStructureDescByType(1, false, -1, Q("BOHRUNG")), Q("K1STAMM"))
        << "the type lists K1STAMM only";

    // Saved in the current form and loaded again: the same definitions.
    definitions->SaveUpdates(folder);
    auto again = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    again->LoadKolvexClassFromFile(TKClass_ObjectTypeDefinitions::DefinitionsFileName(folder), true);
    EXPECT_EQ(again->ObjectType(0)->DisplayName(), Q("Скважина"));
    EXPECT_EQ(StructureDescriptors(*again), StructureDescriptors(*definitions));
    EXPECT_EQ(again->ObjectType(0)->GetObjectTypeVars()->Count(), type->GetObjectTypeVars()->Count());
    // Saving has to reuse the spelling found on disk. A second file in upper case would leave two
    // candidates for the next lookup. The check presumes a file system that distinguishes case.
    EXPECT_FALSE(QFile::exists(FFolder.filePath(QStringLiteral("SysLib/LTPDEF.SYS")))) << "written over the file found";
}

TEST_F(ObjectTypeDefinitionsLegacyTest, ConvertedTablesAreCheckedAtStart)
{
    const QString folder = CopyFixture(QStringLiteral("LTPDEF.SYS"));
    auto definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    try {
        // LoadFromFolder compares the tables with their prototypes after reading, which
        // LoadKolvexClassFromFile does not do. That is why the same fixture loads in the test
        // above and fails here, with the last error line naming the table.
        definitions->LoadFromFolder(folder);
        FAIL() << "the old tables lack the leading fields of their prototypes";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Errors().last(), Q("The structural definition of the table K1STAMM (Stammdaten) is incorrect."));
    }
}

TEST_F(ObjectTypeDefinitionsLegacyTest, AFailedConversionRestoresTheTextMode)
{
    QFile file(TestDataPath(QStringLiteral("legacy/ltpdef_1_0.sys")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The cuts run from a few bytes to one byte short of the end, so reading breaks off at
    // different depths of the conversion. The mode has to come back from each of them.
    for (const qsizetype cut : {qsizetype(22), qsizetype(40), bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        SetStreamTextMode(3);
        auto definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        TKolvexStream stream(bytes.left(cut));
        EXPECT_ANY_THROW(definitions->LoadKolvexClassFromStream(&stream));
        EXPECT_EQ(StreamTextMode(), 3);
        TKolvexStream whole(bytes);
        // The same object that just failed is loaded again from the complete bytes. The Cyrillic
        // name comes out right only if the failed attempt left neither a wrong text mode nor
        // remains that disturb the second load.
        definitions->LoadKolvexClassFromStream(&whole);
        EXPECT_EQ(definitions->ObjectType(0)->DisplayName(), Q("Скважина")) << "later reads use the current mode";
    }
}

TEST_F(ObjectTypeDefinitionsLegacyTest, TypesOfTheSameDescriptorAreConvertedOnce)
{
    TKOwned<TLTO_LTP> ltp(new TLTO_LTP());
    // Only the list of types is filled. The source has no table list, and the types have no list
    // of table names, so the conversion must cope with both being absent.
    ltp->LTP_LocTypes = NewOldColl();
    for (const char* name : {"first", "second"}) {
        auto* type = new TLTO_LocType();
        type->Descriptor = Q("DUP");
        type->DisplayName = Q(name);
        ltp->LTP_LocTypes->Insert(type);
    }
    auto* other = new TLTO_LocType();
    other->Descriptor = Q("dup2");
    ltp->LTP_LocTypes->Insert(other);
    auto definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    // The sample puts three types and their tables in place first. Afterwards two types and no
    // tables remain: the conversion replaces the contents, and of the two DUP entries the first
    // wins.
    BuildSampleDefinitions(*definitions);
    definitions->ConvertFromObject(ltp.get());
    ASSERT_EQ(definitions->ObjectTypeCount(), 2) << "the types before are freed";
    EXPECT_EQ(definitions->ObjectType(0)->DisplayName(), Q("first"));
    EXPECT_EQ(definitions->ObjectType(1)->Descriptor(), Q("dup2"));
    EXPECT_EQ(definitions->ObjectType(1)->GetTableNames()->Count(), 0) << "no table list stored";
    EXPECT_EQ(definitions->GetTableStructures()->Count(), 0) << "no table list in the source";
}

TEST_F(ObjectTypeDefinitionsLegacyTest, MaskRegistrationItemsConvertBothWays)
{
    constexpr qint32 secondary = TKClass_InputMaskRegistrationItem::OldSecondaryMaskBit;
    const struct {
        qint32 Options;
        TKolvexMaskType Type;
        bool Secondary;
        qint32 Back;
    } cases[] = {
        {2 | secondary, kmaskt_SubLayerData, false, 2 | secondary},
        {3 | secondary, kmaskt_FilterData, true, 3 | secondary},
        {4, kmaskt_GeneralDataWellDesign, false, 4},
        {77, kmaskt_GeneralData, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Options);
        TKOwned<TLTO_GenericDes> old = TLTO_GenericDes::Create(Q("MASK1"), c.Options, Q("Маска"));
        auto item = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistrationItem>();
        item->ConvertFromObject(old.get());
        EXPECT_EQ(item->MaskDescriptor(), Q("MASK1"));
        EXPECT_EQ(item->MaskName(), Q("Маска"));
        EXPECT_EQ(item->MaskType(), c.Type);
        EXPECT_EQ(item->SecondaryMask(), c.Secondary);
        const TKOwned<TLTO_GenericDes> back = item->ConvertToObject();
        EXPECT_EQ(back->Descriptor, Q("MASK1"));
        EXPECT_EQ(back->DisplayName, Q("Маска"));
        EXPECT_EQ(back->LT_Options, c.Back);
    }
}

} // namespace
} // namespace TK_ObjectTypeDefinitions_legacy_test
