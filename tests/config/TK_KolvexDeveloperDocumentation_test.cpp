/*
 * Checks two things about the configuration model: that its classes can be found under fixed
 * numeric ids, and that a developer documentation tree survives being saved and loaded. The first
 * test goes from class to id and back, then from a fixed table of ids to names. The second builds
 * a small tree in memory, writes it to a buffer, checks the header of the bytes and reads them
 * into a fresh object. The two tests share no objects; the fixture gives them their common
 * surroundings.
 */
#include "config/TK_KolvexDeveloperDocumentation.h"

#include "config/ClassIDRegistry.h"
#include "config/ConfigModelClasses.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStream.h"
#include "tests/config/Config_fixture.h"

#include <QtCore/QBuffer>

namespace TK_KolvexDeveloperDocumentation_test {
namespace {

TEST_F(KolvexConfigTest, ConfigurationClassesAreRegisteredUnderTheirIds)
{
    // The ids are written out as literals, so a renumbered or renamed class fails here even if the
    // class-id table and the registry still agree with each other.
    const struct {
        quint16 Id;
        const char* Name;
    } rows[] = {
        {731, "TKClass_KolvexConfig"},
        {732, "TKClass_KolvexConfigSystem"},
        {733, "TKClass_KolvexConfigSpecialFunctions"},
        {734, "TKClass_KolvexConfigDatabase"},
        {889, "TKClass_KolvexConfigDictionaryEdit"},
        {1036, "TKClass_KolvexPropertyDescription"},
        {1037, "TKClass_KolvexPropertyDescriptions"},
        {1038, "TKClass_KolvexClassDescription"},
        {1039, "TKClass_KolvexClassDescriptions"},
        {1040, "TKClass_KolvexClassDescriptionRef"},
        {1121, "TKClass_KolvexSubClassDescriptions"},
        {1122, "TKClass_KolvexDeveloperDocumentation"},
        {1204, "TKClass_KolvexConfigService"},
        {1212, "TKClass_KolvexConfigWebSite"},
        {1213, "TKClass_KolvexConfigWebSites"},
        {1214, "TKClass_KolvexConfigWebLayout"},
        {1215, "TKClass_KolvexConfigWebLayouts"},
    };
    // Every class of the library's list has its row in the class-id table and is registered.
    for (const TK_KolvexClass& cls : ConfigModelClasses()) {
        const quint16 id = KolvexClassIDOf(cls->ClassName());
        // An id of 0 means that the class name has no row in the class-id table. Comparing
        // descriptors afterwards shows that the id leads back to this same class and not merely to
        // some registered one.
        EXPECT_NE(id, 0) << cls->ClassNameLatin1();
        EXPECT_EQ(GetKolvexClass(id).Descriptor(), cls.Descriptor()) << cls->ClassNameLatin1();
    }
    for (const auto& row : rows) {
        const TK_KolvexClass cls = GetKolvexClass(row.Id);
        // This has to be an ASSERT: the next line reaches through the class reference, which needs
        // a descriptor.
        ASSERT_TRUE(cls.Descriptor()) << row.Id;
        EXPECT_EQ(cls->ClassName(), QString::fromLatin1(row.Name)) << row.Id;
        EXPECT_EQ(GetKolvexClassGUID(QString::fromLatin1(row.Name)), row.Id);
    }
}

TEST_F(KolvexConfigTest, DeveloperDocumentationRoundTripsThroughItsStream)
{
    // The tree has one class description with one property and one sub-class reference, so both
    // nested collections are written with content and not just as empty lists.
    TKOwned<TKClass_KolvexDeveloperDocumentation> doc = TK_Kolvex::CreateRoot<TKClass_KolvexDeveloperDocumentation>();
    // AddClassToCollection takes the class to create and returns a general object, hence the cast
    // to the concrete type before the setters can be used.
    auto* description = ObjectAs<TKClass_KolvexClassDescription>(
        doc->KolvexClassDescriptions()->AddClassToCollection(ClassOf<TKClass_KolvexClassDescription>()));
    description->SetClassID(1204);
    description->SetKolvexClassName(QStringLiteral("TKClass_KolvexConfigService"));
    description->SetClassDescription(QStringLiteral("Ports and sites of the web service"));
    auto* property = ObjectAs<TKClass_KolvexPropertyDescription>(
        description->KolvexPropertyDescriptions()->AddClassToCollection(ClassOf<TKClass_KolvexPropertyDescription>()));
    property->SetPropertyIndex(1);
    property->SetPropertyName(QStringLiteral("Port"));
    property->SetPropertyMin(0.5);
    property->SetPropertyMax(65535.0);
    auto* sub = ObjectAs<TKClass_KolvexClassDescriptionRef>(
        description->KolvexSubClassDescriptions()->AddClassToCollection(ClassOf<TKClass_KolvexClassDescriptionRef>()));
    sub->SetClassIndex(3);
    sub->SetKClassName(QStringLiteral("TKClass_KolvexConfigWebSites"));

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    doc->SaveKolvexClassToStream(&buffer);
    // The header check reads from the buffer's byte array, not through the device, so it does not
    // move the device position.
    TKolvexStream check(buffer.data());
    EXPECT_TRUE(check.HasCorrectHeader(STMIdf_DeveloperDocumentation));

    TKOwned<TKClass_KolvexDeveloperDocumentation> loaded =
        TK_Kolvex::CreateRoot<TKClass_KolvexDeveloperDocumentation>();
    // Saving leaves the position behind the last byte written; without going back to 0 the load
    // would start at the end of the data.
    buffer.seek(0);
    loaded->LoadKolvexClassFromStream(&buffer);
    ASSERT_EQ(loaded->KolvexClassDescriptions()->Count(), 1);
    auto* readDescription =
        ObjectAs<TKClass_KolvexClassDescription>(loaded->KolvexClassDescriptions()->CollectionItemClass(0));
    // ObjectAs gives null when the item has another type, so the asserts on the read objects also
    // prove that the concrete classes were restored.
    ASSERT_NE(readDescription, nullptr);
    EXPECT_EQ(readDescription->ClassID(), 1204);
    EXPECT_EQ(readDescription->ClassDescription(), QStringLiteral("Ports and sites of the web service"));
    auto* readProperty = ObjectAs<TKClass_KolvexPropertyDescription>(
        readDescription->KolvexPropertyDescriptions()->CollectionItemClass(0));
    ASSERT_NE(readProperty, nullptr);
    EXPECT_EQ(readProperty->PropertyName(), QStringLiteral("Port"));
    // Exact comparison is fine here because 65535.0 has an exact representation as a double.
    EXPECT_EQ(readProperty->PropertyMax(), 65535.0);
    auto* readSub = ObjectAs<TKClass_KolvexClassDescriptionRef>(
        readDescription->KolvexSubClassDescriptions()->CollectionItemClass(0));
    ASSERT_NE(readSub, nullptr);
    EXPECT_EQ(readSub->ClassIndex(), 3);
    EXPECT_EQ(readSub->KClassName(), QStringLiteral("TKClass_KolvexConfigWebSites"));
}

} // namespace
} // namespace TK_KolvexDeveloperDocumentation_test
