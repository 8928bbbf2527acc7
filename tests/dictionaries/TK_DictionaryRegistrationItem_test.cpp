/*
 * Tests a dictionary registration entry and its collection: values derived from the option bits,
 * what a copy and a stream preserve, captions and images, and the conversion of entries from an
 * older format. The load state in the public Dic_ fields counts as runtime data here: it goes
 * along with CreateCopy() but not through a stream. The conversion test reads its source objects
 * from fixture files, while the other tests build their entries in place.
 */
#include "core/legacy/KL3_Dictionaries.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/TK_DictionaryRegistrationItems.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <gtest/gtest.h>

namespace TK_DictionaryRegistrationItem_test {
namespace {

class RegistrationItemTest : public DictionaryFixture {};

TEST_F(RegistrationItemTest, TypeAndSEP3FromTheOptions)
{
    struct Case {
        quint32 options;
        quint32 type;
        bool sep3;
    };
    // The expected values fit a type in the lowest three bits and SEP3 in bit 0x10. 0x17 has both
    // (0x17 & 7 = 7, 0x17 & 0x10 is set), 0x230 has only the SEP3 bit, and 8 lies outside both, so
    // it gives type 0 and no SEP3.
    const Case cases[] = {{0, 0, false}, {5, 5, false}, {8, 0, false}, {0x230, 0, true}, {0x17, 7, true}};
    auto item = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistrationItem>();
    for (const Case& c : cases) {
        item->SetOptions(c.options);
        EXPECT_EQ(item->DictionaryType(), c.type) << c.options;
        EXPECT_EQ(item->IsSEP3(), c.sep3) << c.options;
    }
}

TEST_F(RegistrationItemTest, CopiesKeepTheLoadStateAndStreamsDoNot)
{
    auto items = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistrationItems>();
    auto* item = ObjectAs<TKClass_DictionaryRegistrationItem>(
        items->AddClassToCollection(ClassOf<TKClass_DictionaryRegistrationItem>()));
    // A new entry starts as not loaded and without an error, so the values found in the copy
    // further down must stem from the assignments in between.
    EXPECT_FALSE(item->Dic_DatabaseSuccLoad);
    EXPECT_TRUE(item->Dic_DatabaseLoadError.isEmpty());
    item->SetDescriptor(QStringLiteral("EXTDB"));
    item->SetDisplayName(QStringLiteral("External"));
    item->SetIsDatabaseDictionary(true);
    item->SetDatabaseSource(QStringLiteral("CODES"));
    item->SetDatabaseFieldNorm(QStringLiteral("NORM"));
    item->Dic_DatabaseSuccLoad = true;
    item->Dic_DatabaseLoadError = QStringLiteral("none");
    item->Dic_DatabaseName = QStringLiteral("Project.sqlite");
    item->Dic_UGLDict = true;

    const TKOwned<TK_Kolvex> copy = item->CreateCopy();
    const auto* copied = ObjectAs<TKClass_DictionaryRegistrationItem>(copy.get());
    EXPECT_TRUE(copied->Dic_DatabaseSuccLoad);
    EXPECT_EQ(copied->Dic_DatabaseLoadError, QStringLiteral("none"));
    EXPECT_EQ(copied->Dic_DatabaseName, QStringLiteral("Project.sqlite"));
    EXPECT_TRUE(copied->Dic_UGLDict);
    EXPECT_EQ(copied->DatabaseFieldNorm(), QStringLiteral("NORM"));

    // The whole collection is streamed, so the entry is fetched again as item 0 of the loaded
    // collection. That collection belongs to "loaded", which has to outlive loadedItem.
    const TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*items);
    const auto* loadedItem = static_cast<TKClass_DictionaryRegistrationItems*>(loaded.get())->Item(0);
    ASSERT_TRUE(loadedItem);
    // Holds although the load state is set in item and unset in loadedItem, so the property
    // comparison does not look at these fields.
    EXPECT_TRUE(loadedItem->Compare_PropertiesIdenticalWith(item));
    EXPECT_FALSE(loadedItem->Dic_DatabaseSuccLoad);
    EXPECT_FALSE(loadedItem->Dic_UGLDict);
    EXPECT_TRUE(loadedItem->Dic_DatabaseName.isEmpty());
}

TEST_F(RegistrationItemTest, PresentationAndObjectPath)
{
    auto items = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistrationItems>();
    auto* item = ObjectAs<TKClass_DictionaryRegistrationItem>(
        items->AddClassToCollection(ClassOf<TKClass_DictionaryRegistrationItem>()));
    item->SetDescriptor(QStringLiteral("BODEN"));
    item->SetDisplayName(QStringLiteral("Soil"));
    EXPECT_EQ(item->UserClassName(), QStringLiteral("Soil"));
    EXPECT_EQ(item->ClassImageIndex(), 169);
    // Within the collection an entry is identified by its descriptor, not by the display name that
    // serves as its caption.
    EXPECT_EQ(item->ObjectPathCollectionItemIdentifier(), QStringLiteral("BODEN"));
    EXPECT_EQ(items->UserClassName(), GetResMessage(5531));
    EXPECT_EQ(items->ClassImageIndex(), 168);
    TCollectionOptions options;
    items->GetCollectionClassInfo(options);
    EXPECT_EQ(options.MinItemCount, 0);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_DictionaryRegistrationItem>());

    auto step = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPathItem>();
    // An entry has nothing to find for this class id: the result is null, and the step must not
    // report success either.
    EXPECT_EQ(item->ObjectPathFindItem(736, step.get()), nullptr);
    EXPECT_NE(step->PathItemState(), cpts_Successful);
}

TEST_F(RegistrationItemTest, ConvertsEntriesOfThePreviousRegistration)
{
    struct Case {
        QString file;
        bool database;
        QString table, code, longField, norm;
    };
    // The three files differ only in their database part: none, then table with code and long text
    // columns, then the norm column as well. A field the file lacks is expected to come out empty.
    const Case cases[] = {
        {QStringLiteral("dicreg_1_0.sys"), false, QString(), QString(), QString(), QString()},
        {QStringLiteral("dicreg_1_1.sys"), true, QStringLiteral("EXTTAB"), QStringLiteral("CODE"), QStringLiteral("LONG"),
         QString()},
        {QStringLiteral("dicreg_1_2.sys"), true, QStringLiteral("EXTTAB"), QStringLiteral("CODE"), QStringLiteral("LONG"),
         QStringLiteral("NORM")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const TKOwned<TKBaseObject> object = ReadLegacyFixture(c.file);
        // This points into the tree owned by "object", as do the entries taken from it, so
        // "object" must live until the end of the pass.
        const auto* registration = ObjectAs<TWBO_DicReg>(object.get());
        ASSERT_TRUE(registration);
        ASSERT_EQ(registration->DicTypeCount(), 2);
        auto item = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistrationItem>();
        item->ConvertFromObject(registration->DicType(1));
        EXPECT_EQ(item->Descriptor(), QStringLiteral("RUSS"));
        EXPECT_EQ(item->DisplayName(), QStringLiteral("Грунт"));
        EXPECT_EQ(item->Options(), 7u);
        // Options of 7 have all three type bits set and therefore give type 7, in line with the
        // option test above.
        EXPECT_EQ(item->DictionaryType(), 7u);
        EXPECT_EQ(item->LanguageID(), 22);
        EXPECT_EQ(item->Delimiters(), QStringLiteral(","));
        EXPECT_EQ(item->IsDatabaseDictionary(), c.database);
        EXPECT_EQ(item->DatabaseSource(), c.table);
        EXPECT_EQ(item->DatabaseFieldCode(), c.code);
        EXPECT_EQ(item->DatabaseFieldLong(), c.longField);
        EXPECT_EQ(item->DatabaseFieldNorm(), c.norm);
        // Another kind of source changes nothing.
        item->ConvertFromObject(registration->WBO_DicTypes.get());
        EXPECT_EQ(item->Descriptor(), QStringLiteral("RUSS"));
    }
}

} // namespace
} // namespace TK_DictionaryRegistrationItem_test
