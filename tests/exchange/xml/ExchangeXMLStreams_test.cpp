/*
 * Checks the stored format of the XML export classes in three steps: the class ids, the property
 * and child idents with their defaults, and a full trip through a stream. The objects under test
 * come from the class registry, so registration has to happen before anything is created. The
 * first test empties the registry and fills it through the startup steps, while the other two rely
 * on the classes that the fixture registers. Ids, idents and defaults are written out as literals,
 * so a change in the classes shows up as a failure instead of moving along with the test.
 */
#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "exchange/xml/ExchangeXMLStart.h"
#include "exchange/xml/ExchangeXMLClassIDs.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_ExportError.h"
#include "exchange/xml/TK_XML_KeyListConfig.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/TK_XML_TransformNode.h"
#include "tests/exchange/xml/ExchangeXML_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace ExchangeXMLStreams_test {
namespace {

// Adds no members to the fixture; the separate name groups these tests in the test report.
class ExchangeXMLStreamsTest : public ExchangeXMLFixture {};

// The start registers the classes under the ids of the class-id table, written into every
// stream.
TEST_F(ExchangeXMLStreamsTest, StartRegistersTheClassesUnderTheirTableIds)
{
    // The registry is emptied and set up again so that the ids found below come from the startup
    // step under test and not from the fixture's own RegisterClasses.
    FreeKolvexClassRegistry();
    InitKolvexClassRegistry();
    TKStartupSteps steps;
    RegisterExchangeXMLStartupSteps(steps);
    // The whole list is compared, so an additional or renamed step fails here, before Start has
    // run anything.
    EXPECT_EQ(steps.StepNames(), QStringList{u"XML export classes"_s});
    steps.Start();
    // The ids are plain numbers and not the constants of ExchangeXMLClassIDs.h, so that editing a
    // constant there makes a row fail. Files already written contain these numbers, which is why
    // an id must keep its class. The order of the rows has no meaning, and the loop sees just what
    // is listed, so a new export class needs its own row.
    const std::vector<std::pair<TK_KolvexClass, quint16>> rows = {
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Table>(), 651},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_SingleLayerQuery>(), 652},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_SingleLayerQuerys>(), 653},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_SLQ>(), 654},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Macro>(), 655},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_ColorSEP3>(), 658},
        {TK_KolvexClass::Of<TKClass_XML_TransformNode>(), 670},
        {TK_KolvexClass::Of<TKClass_XML_TransformNodes>(), 671},
        {TK_KolvexClass::Of<TKClass_XML_Documents>(), 656},
        {TK_KolvexClass::Of<TKClass_XML_TemplateConfig>(), 657},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem>(), 672},
        {TK_KolvexClass::Of<TKClass_XML_Attribute>(), 673},
        {TK_KolvexClass::Of<TKClass_XML_Attributes>(), 674},
        {TK_KolvexClass::Of<TKClass_XML_Node>(), 675},
        {TK_KolvexClass::Of<TKClass_XML_Nodes>(), 676},
        {TK_KolvexClass::Of<TKClass_XML_Document>(), 677},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Simple>(), 678},
        {TK_KolvexClass::Of<TKClass_XML_KeyListConfig>(), 1025},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Coord>(), 1029},
        {TK_KolvexClass::Of<TKClass_XML_ExportError>(), 1034},
        {TK_KolvexClass::Of<TKClass_XML_ExportErrorList>(), 1035},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_GeneseSEP3>(), 1123},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_WKTCoords>(), 1124},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_TreeMatch>(), 1125},
    };
    // A row is checked in both directions, name to id and id to class, then on a live object and
    // last in the bytes that the object writes. The four can differ when a class is registered
    // under one id but reports another.
    for (const auto& [cls, id] : rows) {
        // The assertions are shared by all rows, so the class name has to be added to a failure
        // message to tell which row it belongs to.
        SCOPED_TRACE(cls->ClassNameLatin1());
        EXPECT_EQ(KolvexClassIDOf(cls->ClassName()), id);
        EXPECT_EQ(GetKolvexClass(id), cls);
        const TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(cls);
        EXPECT_EQ(object->StreamClassID(), id);
        const QByteArray bytes = StreamBytes(*object);
        // Bytes 2 and 3 are read next, for the header length, so a shorter stream must end the
        // test here.
        ASSERT_GE(bytes.size(), 4);
        // Behind the identified header of the classes that own a file format.
        const qsizetype start =
            dynamic_cast<const IKolvexStream*>(object.get()) ? 6 + (quint8(bytes[2]) | quint8(bytes[3]) << 8) : 0;
        // A class with its own file format writes two words, the identifier and two version bytes
        // first. For the 34 characters of "Kolvex20-KolvexXMLDocumentTemplate" that makes 2 + 2 +
        // 34 + 2 = 40, so start is 40 and the stream needs at least 44 bytes. For the other
        // classes start is 0 and the object record begins at once.
        ASSERT_GE(bytes.size(), start + 4);
        // An object record starts with two single bytes, followed by the class id with the low
        // byte first. Id 651 is 0x028B and is stored as 8B 02, which gives 139 + 2 * 256 = 651.
        // The casts to quint8 are needed because a plain char may be signed, and 8B would then
        // turn negative and spoil the result.
        EXPECT_EQ(quint16(quint8(bytes[start + 2]) | quint8(bytes[start + 3]) << 8), id);
    }
    steps.Stop();
}

// Property idents with their types and defaults: part of the stored format.
TEST_F(ExchangeXMLStreamsTest, NewObjectsHoldTheStoredDefaults)
{
    // One expected property: the class, the ident within that class and the value that a new
    // object returns. The variant carries the type along with the value, and both are checked.
    struct TRow {
        TK_KolvexClass Class;
        quint8 Ident;
        QVariant Default;
    };
    const QString empty;
    // Wraps a number as quint8, the type in which these properties are held. Without the cast the
    // variant would hold an int and the type check below would fail. Taking an int lets the enum
    // constants be passed as they are.
    const auto byte = [](int value) { return QVariant::fromValue(quint8(value)); };
    // Idents count per class, and a gap here is often a child object. TKClass_XML_TransformItem
    // has rows for 1 and 3 only, because 2 and 4 to 11 are children and stand in the second table
    // below.
    const std::vector<TRow> rows = {
        {TK_KolvexClass::Of<TKClass_XML_TransformNode>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformNode>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_XML_KeyListConfig>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_XML_KeyListConfig>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_XML_KeyListConfig>(), 3, empty},
        {TK_KolvexClass::Of<TKClass_XML_KeyListConfig>(), 4, empty},
        {TK_KolvexClass::Of<TKClass_XML_KeyListConfig>(), 5, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem>(), 1, byte(Transform_Nothing)},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem>(), 3, byte(1)},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Table>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Table>(), 2, byte(gt_multiplySubnodes)},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Table>(), 3, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Table>(), 4, byte(stt_KolvexTable)},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Simple>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Simple>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Simple>(), 4, byte(ilt_Internal)},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Simple>(), 5, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Simple>(), 6, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Macro>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Macro>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_SLQ>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_SingleLayerQuery>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_SingleLayerQuery>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Coord>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Coord>(), 5, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Coord>(), 6, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Coord>(), 7, byte(zco_Use3D)},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_WKTCoords>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_TreeMatch>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_TreeMatch>(), 2, u","_s},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_TreeMatch>(), 3, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_TreeMatch>(), 4, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_ColorSEP3>(), 1, byte(s3ct_Color)},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_ColorSEP3>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_GeneseSEP3>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_XML_Node>(), 1, u"untitled"_s},
        {TK_KolvexClass::Of<TKClass_XML_Node>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_XML_Attribute>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_XML_Attribute>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_XML_Document>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_XML_Document>(), 3, empty},
        {TK_KolvexClass::Of<TKClass_XML_Document>(), 4, empty},
        {TK_KolvexClass::Of<TKClass_XML_Document>(), 6, empty},
        {TK_KolvexClass::Of<TKClass_XML_ExportError>(), 1, byte(eet_unknown)},
        {TK_KolvexClass::Of<TKClass_XML_ExportError>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_XML_ExportError>(), 3, empty},
    };
    for (const TRow& row : rows) {
        // std::to_string prints the ident as a number; a quint8 sent to a stream directly would
        // come out as a character.
        SCOPED_TRACE(std::string(row.Class->ClassNameLatin1()) + " " + std::to_string(row.Ident));
        const TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Class);
        const QVariant value = object->GetPropertyValueVariant(row.Ident);
        // The type is compared on its own because QVariant treats numbers of different types as
        // equal: an int 1 equals a quint8 1, although the two are not the same stored format.
        EXPECT_EQ(value.metaType(), row.Default.metaType());
        EXPECT_EQ(value, row.Default);
    }
    // Child objects that a new object must already contain, as owner class, ident and child class.
    // Code that walks down such as item->XML_TransformItem_Table()->SetSourceTable relies on them
    // being there without any earlier call.
    const std::vector<std::tuple<TK_KolvexClass, quint8, TK_KolvexClass>> children = {
        {TK_KolvexClass::Of<TKClass_XML_TransformItem>(), 2, TK_KolvexClass::Of<TKClass_XML_TransformItem_Table>()},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem>(), 4, TK_KolvexClass::Of<TKClass_XML_TransformItem_SLQ>()},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem>(), 5, TK_KolvexClass::Of<TKClass_XML_TransformItem_Simple>()},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem>(), 6, TK_KolvexClass::Of<TKClass_XML_TransformItem_Macro>()},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem>(), 7, TK_KolvexClass::Of<TKClass_XML_TransformItem_Coord>()},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem>(), 8, TK_KolvexClass::Of<TKClass_XML_TransformItem_ColorSEP3>()},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem>(), 9, TK_KolvexClass::Of<TKClass_XML_TransformItem_GeneseSEP3>()},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem>(), 10, TK_KolvexClass::Of<TKClass_XML_TransformItem_WKTCoords>()},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem>(), 11, TK_KolvexClass::Of<TKClass_XML_TransformItem_TreeMatch>()},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_Simple>(), 3, TK_KolvexClass::Of<TKClass_XML_TransformNodes>()},
        {TK_KolvexClass::Of<TKClass_XML_TransformItem_SLQ>(), 2,
         TK_KolvexClass::Of<TKClass_XML_TransformItem_SingleLayerQuerys>()},
        {TK_KolvexClass::Of<TKClass_XML_Node>(), 3, TK_KolvexClass::Of<TKClass_XML_Attributes>()},
        {TK_KolvexClass::Of<TKClass_XML_Node>(), 4, TK_KolvexClass::Of<TKClass_XML_Nodes>()},
        {TK_KolvexClass::Of<TKClass_XML_Node>(), 5, TK_KolvexClass::Of<TKClass_XML_TransformItem>()},
        {TK_KolvexClass::Of<TKClass_XML_Attribute>(), 3, TK_KolvexClass::Of<TKClass_XML_TransformItem>()},
        {TK_KolvexClass::Of<TKClass_XML_Document>(), 1, TK_KolvexClass::Of<TKClass_XML_Node>()},
        {TK_KolvexClass::Of<TKClass_XML_Document>(), 5, TK_KolvexClass::Of<TKClass_XML_KeyListConfig>()},
        {TK_KolvexClass::Of<TKClass_XML_TemplateConfig>(), 1, TK_KolvexClass::Of<TKClass_XML_Documents>()},
    };
    for (const auto& [cls, ident, child] : children) {
        const TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(cls);
        const TK_Object* found = object->GetObject(ident);
        // The next line dereferences the child, so a missing one ends the test; the class and
        // ident in the message tell which row it was.
        ASSERT_NE(found, nullptr) << cls->ClassNameLatin1() << " " << int(ident);
        // Compares the exact class, so a child of a derived class would fail too.
        EXPECT_EQ(found->ClassType(), child.Descriptor()) << cls->ClassNameLatin1() << " " << int(ident);
    }
}

// An item with every sub-item filled comes back identical.
TEST_F(ExchangeXMLStreamsTest, FilledItemRoundTrips)
{
    // The enums, the flag and the texts set below differ from the defaults of a new object. A
    // value left at its default would compare equal even if it had never been written, so a
    // property added here should get a different value as well.
    const TKOwned<TKClass_XML_TransformItem> item = TK_Kolvex::CreateRoot<TKClass_XML_TransformItem>();
    item->SetTransformType(Transform_TreeMatch);
    item->SetUseForExport(false);
    item->XML_TransformItem_Table()->SetSourceTable(u"LAYERS"_s);
    item->XML_TransformItem_Table()->SetGeneratorType(gt_multiplyMyself);
    item->XML_TransformItem_Table()->SetGeneratorCondition(u"PETRO = 'S%'"_s);
    item->XML_TransformItem_Table()->SetSourceTableType(stt_ExternalTable);
    item->XML_TransformItem_SLQ()->SetSourceField(u"PETRO"_s);
    // Puts an element into a collection two levels below the item, so the trip also covers the
    // elements of nested collections and not just direct properties.
    item->XML_TransformItem_SLQ()->XML_TransformItem_SingleLayerQuerys()->AddSingleLayerQuery(u"S"_s, u"sand"_s);
    TKClass_XML_TransformItem_Simple* simple = item->XML_TransformItem_Simple();
    simple->SetSourceTable(u"LAYERS"_s);
    simple->SetMacroText(u"$PETRO$"_s);
    simple->InternalTransformNodes()->AddTransformNode(u"S"_s, u"Sand"_s);
    simple->SetItemListType(ilt_LinkedDBTable);
    simple->SetKeyListDescriptor(u"PETRO"_s);
    simple->SetMacroCondition(u"1 = 1"_s);
    item->XML_TransformItem_Macro()->SetMacroText(u"$NAME$"_s);
    item->XML_TransformItem_Coord()->SetMacro_SourceEPSG(u"$EPSG$"_s);
    item->XML_TransformItem_Coord()->SetZCoordOption(zco_use2D);
    item->XML_TransformItem_ColorSEP3()->SetTarget(s3ct_Mixture);
    item->XML_TransformItem_GeneseSEP3()->SetKeyListDescriptor(u"GEN"_s);
    item->XML_TransformItem_WKTCoords()->SetMacroText(u"$GEOM$"_s);
    item->XML_TransformItem_TreeMatch()->SetSeparator(u";"_s);
    // The result is a second object with its own owner; the original stays unchanged and serves as
    // the reference.
    const TKOwned<TK_Kolvex> loaded = StreamRoundTrip(*item);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(item.get()));
    const auto* back = ObjectAs<TKClass_XML_TransformItem>(loaded.get());
    ASSERT_NE(back, nullptr);
    // Two values are read back directly as well, one at the top and one inside a nested
    // collection, so the test does not rest on the comparison alone.
    EXPECT_EQ(back->TransformType(), Transform_TreeMatch);
    // AddTransformNode takes the source key first, so "Sand", its second argument, is the
    // destination key.
    EXPECT_EQ(back->XML_TransformItem_Simple()->InternalTransformNodes()->TransformNode(0)->DestKey(), u"Sand"_s);

    // The key list configuration is a child of the document and not of an item, so the trip above
    // does not reach it and it needs its own.
    const TKOwned<TKClass_XML_KeyListConfig> config = TK_Kolvex::CreateRoot<TKClass_XML_KeyListConfig>();
    config->SetDBFileName(u"/data/codes.mdb"_s);
    config->SetKeyTableName(u"CODES"_s);
    config->SetFld_SourceKey(u"SRC"_s);
    config->SetFld_DestKey(u"DST"_s);
    config->SetFld_ListDescriptor(u"LISTNAME"_s);
    // The object that StreamRoundTrip returns is a temporary that lives until the end of the
    // statement, which is long enough for the comparison.
    EXPECT_TRUE(StreamRoundTrip(*config)->Compare_ClassIdenticalWith(config.get()));
}

} // namespace
} // namespace ExchangeXMLStreams_test
