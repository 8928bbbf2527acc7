/*
 * Checks how XML transform items turn the values of an object into output text. A test stores
 * values under a name in the object's general data, and a macro such as $VALUE$ picks them up when
 * the transform runs; layer values come from the record handed over in the call. Kinds that
 * translate codes also draw on lists or dictionaries, which are prepared before the transform is
 * asked. The expected results draw a line between two outcomes: a value that cannot be matched or
 * read gives an empty string, while a faulty condition without an OnError option or an unusable
 * dictionary raises an exception.
 */
#include "config/TK_KolvexConfig.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/FormatSettings.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "exchange/xml/TK_XML_KeyListConfig.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/TK_XML_TransformNode.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/exchange/xml/ExchangeXML_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_XML_TransformItem_test {
namespace {

// Gives each test a fresh object, document and transform item. Object and Document are owned here,
// while Item is a bare pointer to what the document's AddItem returned and must not be used once
// the document is gone.
class TransformItemTest : public ExchangeXMLFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first here and last in TearDown, so the object and the document
        // exist only while it is set up.
        ExchangeXMLFixture::SetUp();
        Object = NewObject();
        Document = TK_Kolvex::CreateRoot<TKClass_TestXMLDocument>();
        // The document receives the bare pointer and ownership stays with Object. TearDown
        // therefore releases the document before the object it points to.
        Document->Object = Object.get();
        Item = Document->AddItem();
    }
    void TearDown() override
    {
        Document.reset();
        Object.reset();
        ExchangeXMLFixture::TearDown();
    }

    // The template's code lists: TREE (a, b, c to A1, A2, B1) and EPSG (GK3 to 31467).
    void UseCodeLists()
    {
        // The database also holds a PETRO list with the single pair S to "sand (db)". Its text
        // differs from the "sand" that tests put into internal lists, so a result shows which
        // source answered. In the rows the list name comes first, then the source key, then the
        // destination key.
        TKClass_XML_KeyListConfig* config = Document->KeyListConfig();
        config->SetDBFileName(WriteCodeListDatabase(u"codes.sqlite"_s, {{u"TREE"_s, u"a"_s, u"A1"_s},
                                                                         {u"TREE"_s, u"b"_s, u"A2"_s},
                                                                         {u"TREE"_s, u"c"_s, u"B1"_s},
                                                                         {u"EPSG"_s, u"GK3"_s, u"31467"_s},
                                                                         {u"PETRO"_s, u"S"_s, u"sand (db)"_s}}));
        config->SetKeyTableName(u"CODES"_s);
        config->SetFld_SourceKey(u"SRC"_s);
        config->SetFld_DestKey(u"DST"_s);
        config->SetFld_ListDescriptor(u"LISTNAME"_s);
    }

    TKOwned<TKClass_KolvexObject> Object;
    TKOwned<TKClass_TestXMLDocument> Document;
    TKClass_XML_TransformItem* Item = nullptr;
};

// The numbers of a result separated by single blanks.
std::vector<double> numbers(const QString& text)
{
    std::vector<double> values;
    for (const QString& part : text.split(u' ')) {
        bool ok = false;
        values.push_back(part.toDouble(&ok));
        EXPECT_TRUE(ok) << text.toStdString();
    }
    return values;
}

TEST_F(TransformItemTest, KindsKeepTheirStoredValuesNamesAndOrder)
{
    // Asked before any kind is set, so this pins the default: stored value 2, which the table
    // below assigns to Transform_Nothing.
    EXPECT_EQ(Item->GetPropertyValueVariant(TKClass_XML_TransformItem::PropTransformType),
              QVariant::fromValue(quint8(2)));
    EXPECT_EQ(Item->UserClassName(), u"Transformation: none"_s);
    EXPECT_EQ(Item->ClassImageIndex(), 1);
    Item->SetTransformType(Transform_Simple);
    EXPECT_EQ(Item->UserClassName(), u"Transformation: With code transformation"_s);
    EXPECT_EQ(Item->ClassImageIndex(), 46);

    // Position and stored value are independent: Transform_Nothing stands first but is stored as
    // 2, and Transform_Simple stands second but is stored as 0. Reordering the list is therefore a
    // different change from renumbering the enumeration, and this table notices both.
    const std::vector<std::tuple<TTransformItemType, int, QString, qint32>> expected = {
        {Transform_Nothing, 2, u"none"_s, 1},
        {Transform_Simple, 0, u"With code transformation"_s, 46},
        {Transform_Macro, 4, u"Without code transformation"_s, 50},
        {Transform_Table, 3, u"Generate subnode"_s, 71},
        {Transform_LayerGenerator, 6, u"Generate subnotes (Layer)"_s, 28},
        {Transform_SubLayer, 9, u"generate sub-nodes (sub-layers)"_s, 44},
        {Transform_LithoSEP3, 5, u"Generated subnodes (lithology SEP3)"_s, 71},
        {Transform_LithoTarbeck, 8, u"Generate sub-nodes (Tarbek lithology)"_s, 71},
        {Transform_SingleLayerQuery, 1, u"With layer queries"_s, 22},
        {Transform_Coord, 7, u"Transform coordinates"_s, 350},
        {Transform_ColorSEP3, 10, u"Evaluate SEP3 layer colors"_s, 68},
        {Transform_GeneseSEP3, 11, u"First applicable genetic term"_s, 50},
        {Transform_PiezoGenerator, 12, u"Generate sub-nodes (piezometers)"_s, 82},
        {Transform_Piezo, 13, u"Generate sub-nodes (casing)"_s, 81},
        {Transform_WKTCoords, 14, u"Create WKT Coordinates"_s, 50},
        {Transform_TreeMatch, 15, u"Search common parent nodes"_s, 127},
    };
    const auto kinds = TransformItemKinds();
    // A fatal check, because the loop indexes kinds by the length of expected and would read past
    // the end of a shorter list.
    ASSERT_EQ(kinds.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [kind, ordinal, name, image] = expected[i];
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(kinds[i].Kind, kind);
        EXPECT_EQ(int(kind), ordinal);
        EXPECT_EQ(GetResMessage(kinds[i].NameMsg), name);
        EXPECT_EQ(kinds[i].ImageIndex, image);
        // The lookup by kind has to lead to the same entry as the walk through the list.
        EXPECT_EQ(TransformItemKindOf(kind).NameMsg, kinds[i].NameMsg);
    }
}

TEST_F(TransformItemTest, SimpleTranslatesThroughTheListInUse)
{
    UseCodeLists();
    struct TRow {
        const char* Name;
        QString Value;
        QString Condition;
        TItemListType List;
        QString Expected;
    };
    // A selected database list stands alone: G has internal pairs but is missing from PETRO in the
    // database, so the result is empty and not "gravel". A condition that is false empties the
    // result even when the key would be found. With an OnError option the failing 1/0 takes the
    // stated truth value instead of raising.
    const std::vector<TRow> rows = {
        {"internal hit", u"S"_s, {}, ilt_Internal, u"sand"_s},
        {"internal, the first of two pairs of one key", u"G"_s, {}, ilt_Internal, u"gravel"_s},
        {"internal, exact case", u"s"_s, {}, ilt_Internal, {}},
        {"missing from the list", u"X"_s, {}, ilt_Internal, {}},
        {"empty value", {}, {}, ilt_Internal, {}},
        {"database list", u"S"_s, {}, ilt_LinkedDBTable, u"sand (db)"_s},
        {"database list, missing", u"G"_s, {}, ilt_LinkedDBTable, {}},
        {"condition true", u"S"_s, u"'$VALUE$' = 'S'"_s, ilt_Internal, u"sand"_s},
        {"condition false", u"S"_s, u"'$VALUE$' = 'G'"_s, ilt_Internal, {}},
        {"faulty condition, OnError true", u"S"_s, u"1/0 = 1 [OnError:Result=true]"_s, ilt_Internal, u"sand"_s},
        {"faulty condition, OnError false", u"S"_s, u"1/0 = 1 [OnError:Result=false]"_s, ilt_Internal, {}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // A new item for each row, so that no list prepared for an earlier row can answer for this
        // one.
        TKClass_XML_TransformItem* item = Document->AddItem();
        item->SetTransformType(Transform_Simple);
        TKClass_XML_TransformItem_Simple* simple = item->XML_TransformItem_Simple();
        simple->SetMacroText(u"$VALUE$"_s);
        simple->SetMacroCondition(row.Condition);
        simple->SetItemListType(row.List);
        simple->SetKeyListDescriptor(u"PETRO"_s);
        // Not in ascending order: the lookup by halving works on the prepared list.
        simple->InternalTransformNodes()->AddTransformNode(u"S"_s, u"sand"_s);
        // Both pairs for G stay in the list, and the one added first must win. Preparing the list
        // must therefore keep equal keys in their order, and the search must settle on the first
        // of them and not on whichever one it hits.
        simple->InternalTransformNodes()->AddTransformNode(u"G"_s, u"gravel"_s);
        simple->InternalTransformNodes()->AddTransformNode(u"G"_s, u"second gravel"_s);
        simple->InternalTransformNodes()->AddTransformNode(u"A"_s, u"anything"_s);
        // Preparation follows the choice of list and the adding of pairs, since it works from
        // both.
        simple->InitRuntimeTransformNodes(true);
        SetGeneral(*Object, u"VALUE"_s, row.Value);
        EXPECT_EQ(item->DoTransform_Simple({}), row.Expected);
        // The stored list keeps its order; the sub-item dropped only its own reference.
        EXPECT_EQ(simple->InternalTransformNodes()->TransformNode(0)->SourceKey(), u"S"_s);
        EXPECT_EQ(simple->InternalTransformNodes()->Count(), 4);
    }
}

TEST_F(TransformItemTest, ConditionWithoutOnErrorOptionRaises)
{
    // The text is a constant, which leaves the division by zero in the condition as the cause of
    // the exception. The same condition with an OnError option is covered by the rows of the
    // simple transformation.
    Item->XML_TransformItem_Macro()->SetMacroText(u"x"_s);
    Item->XML_TransformItem_Macro()->SetMacroCondition(u"1/0 = 1"_s);
    EXPECT_THROW(Item->DoTransform_Macro({}), std::runtime_error);
}

TEST_F(TransformItemTest, MacroFillsRecordThenGeneralData)
{
    SetGeneral(*Object, u"NAME"_s, u"B1"_s);
    TKClass_Table& layers = LayerTable(*Object);
    // The last argument is the text that $NOTE$ yields below, so NOTE comes from the layer record
    // while NAME comes from the object's general data.
    TKClass_Record* layer = AddLayer(layers, 1, 0, u"0"_s, u"2"_s, u"S"_s, {}, u"fine"_s);
    TKClass_XML_TransformItem_Macro* macro = Item->XML_TransformItem_Macro();
    struct TRow {
        QString Macro;
        QString Condition;
        TKClass_Record* Record;
        QString Expected;
    };
    // One macro may mix both sources, as "$NAME$: $NOTE$" gives "B1: fine". Without a record the
    // general data still fill the macro. The condition sees the record too: NOTE is "fine", so a
    // comparison with 'coarse' fails and the result is empty although NAME has a value.
    const std::vector<TRow> rows = {
        {u"$NAME$: $NOTE$"_s, {}, layer, u"B1: fine"_s},
        {u"$NAME$"_s, {}, nullptr, u"B1"_s},
        {u"$NAME$: $NOTE$"_s, u"'$NOTE$' = 'fine'"_s, layer, u"B1: fine"_s},
        {u"$NAME$"_s, u"'$NOTE$' = 'coarse'"_s, layer, {}},
        {u"plain text"_s, {}, nullptr, u"plain text"_s},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Macro.toStdString());
        macro->SetMacroText(row.Macro);
        macro->SetMacroCondition(row.Condition);
        EXPECT_EQ(Item->DoTransform_Macro({row.Record, nullptr, &layers}), row.Expected);
    }
}

TEST_F(TransformItemTest, WKTCoordinatesAreTheTextInTheFirstParentheses)
{
    Item->XML_TransformItem_WKTCoords()->SetMacroText(u"$GEOM$"_s);
    // The text runs from the first opening to the first closing parenthesis, and each comma turns
    // into a blank. "1 2, 3 4" thus becomes "1 2  3 4" with two blanks, one from the comma and one
    // already there. For the polygon the inner opening parenthesis remains and the closing ones
    // are cut off. Blanks at the end are dropped, and if either parenthesis is missing the result
    // is empty.
    const std::vector<std::pair<QString, QString>> rows = {
        {u"POINT (10 20)"_s, u"10 20"_s},
        {u"LINESTRING (1 2, 3 4)"_s, u"1 2  3 4"_s},
        {u"POLYGON ((1 2, 3 4, 1 2))"_s, u"(1 2  3 4  1 2"_s},
        {u"POINT (10 20  )"_s, u"10 20"_s},
        {u"POINT (10 20"_s, {}},
        {u"10 20)"_s, {}},
        {{}, {}},
    };
    for (const auto& [geometry, expected] : rows) {
        SCOPED_TRACE(geometry.toStdString());
        SetGeneral(*Object, u"GEOM"_s, geometry);
        EXPECT_EQ(Item->DoTransform_WKTCoords({}), expected);
    }
}

TEST_F(TransformItemTest, CoordinatesGoThroughTheConverter)
{
    UseCodeLists();
    TKClass_XML_TransformItem_Coord* coord = Item->XML_TransformItem_Coord();
    coord->SetMacro_SourceCoordX(u"$XCOORD$"_s);
    coord->SetMacro_SourceCoordY(u"$YCOORD$"_s);
    coord->SetMacro_DestEPSG(u"4326"_s);
    SetGeneral(*Object, u"ZCOORD"_s, u"100"_s);
    // DHDN / Gauss-Krueger zone 3 to WGS 84 (longitude first).
    const double lon = 8.998958968;
    const double lat = 49.636708262;
    struct TRow {
        const char* Name;
        QString X;
        QString EPSG;
        QString KeyList;
        QString ZMacro;
        TZCOORDOption Option;
        std::vector<double> Expected;   // empty: an empty result
    };
    // A source system may be given as a number or as a name the code list translates, as GK3
    // becomes 31467; a name that stays untranslated gives an empty result. The x value "35OOOOO"
    // is written with letters O, not zeros, and $NAME$ puts the word "high" in place of a height.
    // Without a Z macro the 2-D option returns two numbers, while the 3-D option counts the height
    // as 0 and returns three.
    const std::vector<TRow> rows = {
        {"3-D", u"3500000"_s, u"31467"_s, {}, u"$ZCOORD$"_s, zco_Use3D, {lon, lat, 100.0}},
        {"2-D with Z", u"3500000"_s, u"31467"_s, {}, u"$ZCOORD$"_s, zco_use2D, {lon, lat, 100.0}},
        {"2-D without Z", u"3500000"_s, u"31467"_s, {}, {}, zco_use2D, {lon, lat}},
        {"3-D without Z", u"3500000"_s, u"31467"_s, {}, {}, zco_Use3D, {lon, lat, 0.0}},
        {"a name through the code list", u"3500000"_s, u"GK3"_s, u"EPSG"_s, {}, zco_use2D, {lon, lat}},
        {"a name without list", u"3500000"_s, u"GK3"_s, {}, {}, zco_use2D, {}},
        {"a name the list lacks", u"3500000"_s, u"GK9"_s, u"EPSG"_s, {}, zco_use2D, {}},
        {"no source system", u"3500000"_s, {}, {}, {}, zco_use2D, {}},
        {"x not a number", u"35OOOOO"_s, u"31467"_s, {}, {}, zco_use2D, {}},
        {"z not a number", u"3500000"_s, u"31467"_s, {}, u"$NAME$"_s, zco_use2D, {}},
    };
    SetGeneral(*Object, u"YCOORD"_s, u"5500000"_s);
    SetGeneral(*Object, u"NAME"_s, u"high"_s);
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        SetGeneral(*Object, u"XCOORD"_s, row.X);
        SetGeneral(*Object, u"EPSG"_s, row.EPSG);
        coord->SetMacro_SourceEPSG(u"$EPSG$"_s);
        coord->SetMacro_SourceCoordZ(row.ZMacro);
        coord->SetZCoordOption(row.Option);
        coord->SetKeyListDescriptor(row.KeyList);
        // The same item serves all rows, and preparation keeps a list that is already filled.
        // Clearing first makes the descriptor of the current row decide, so the row without a list
        // cannot resolve GK3 through the list of the row before it.
        coord->ClearRuntimeNodes();
        coord->InitRuntimeTransformNodes(true);
        const QString result = coord->DoTransform_Coord({});
        // Empty results are dealt with before numbers() is called, as that helper reports a
        // failure for an empty text.
        if (row.Expected.empty()) {
            EXPECT_EQ(result, QString());
            continue;
        }
        const std::vector<double> values = numbers(result);
        // Fatal, because the lines below index values and the expected numbers by position.
        ASSERT_EQ(values.size(), row.Expected.size()) << result.toStdString();
        EXPECT_NEAR(values[0], row.Expected[0], 1e-6);
        EXPECT_NEAR(values[1], row.Expected[1], 1e-6);
        if (values.size() == 3) {
            // With the 2-D option the height is passed through and must come back as exactly 100.
            // With the 3-D option it takes part in the change of datum, so a deviation of up to 60
            // is accepted: an input of 100 may return as anything from 40 to 160.
            EXPECT_NEAR(values[2], row.Expected[2], row.Option == zco_use2D ? 0.0 : 60.0) << result.toStdString();
        }
    }
}

TEST_F(TransformItemTest, CoordinatesWithADotReadUnderAGermanLocale)
{
    // German settings use the comma as decimal sign. Coordinates must nevertheless be read and
    // written with a point.
    InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::German, QLocale::Germany)));
    TKClass_XML_TransformItem_Coord* coord = Item->XML_TransformItem_Coord();
    // Source and destination are the same system, so the numbers come out as they went in and the
    // text can be compared exactly.
    coord->SetMacro_SourceEPSG(u"31467"_s);
    coord->SetMacro_DestEPSG(u"31467"_s);
    coord->SetMacro_SourceCoordX(u"$XCOORD$"_s);
    coord->SetMacro_SourceCoordY(u"$YCOORD$"_s);
    coord->SetZCoordOption(zco_use2D);
    SetGeneral(*Object, u"XCOORD"_s, u"3500000.25"_s);
    SetGeneral(*Object, u"YCOORD"_s, u"5500000.5"_s);
    const QString result = coord->DoTransform_Coord({});
    // Reset before the comparison, so the German settings cover no more than the transform itself.
    ResetFormatSettings();
    EXPECT_EQ(result, u"3500000.25 5500000.5"_s);
}

TEST_F(TransformItemTest, TreeMatchComparesTheParentsOfTheFirstTwoCodes)
{
    UseCodeLists();
    TKClass_XML_TransformItem_TreeMatch* match = Item->XML_TransformItem_TreeMatch();
    match->SetMacroText(u"$CODES$"_s);
    match->SetDicDescriptor(u"TREEDIC"_s);
    match->SetKeyListDescriptor(u"TREE"_s);
    match->PrepareTransformItem(true);
    // Codes are split at the separator, trimmed and translated through the TREE list; those the
    // list lacks are skipped. Of the remaining ones the first two count: a and b become A1 and A2,
    // whose common parent is Group X, whereas a and c become A1 and B1, which meet only at All. A
    // single remaining code is returned in its translated form, so "x,c,y" gives B1. Keys are
    // case-sensitive, which leaves "A,B" without a match.
    const std::vector<std::pair<QString, QString>> rows = {
        {u"a,b,c"_s, u"Group X"_s},   // c (B1, only under All) does not take part
        {u"a , c"_s, u"All"_s},
        {u"c"_s, u"B1"_s},
        {u"x,c,y"_s, u"B1"_s},
        {u"x,y"_s, {}},
        {u"A,B"_s, {}},
        {{}, {}},
    };
    for (const auto& [value, expected] : rows) {
        SCOPED_TRACE(value.toStdString());
        SetGeneral(*Object, u"CODES"_s, value);
        EXPECT_EQ(match->DoTreeMatch({}), expected);
    }
    // The comma used so far is the default separator. A new one takes effect without another
    // preparation.
    match->SetSeparator(u";"_s);
    SetGeneral(*Object, u"CODES"_s, u"a;b"_s);
    EXPECT_EQ(match->DoTreeMatch({}), u"Group X"_s);
    // An empty macro gives an empty result although CODES still holds two valid codes.
    match->SetMacroText({});
    EXPECT_EQ(match->DoTreeMatch({}), QString());
}

TEST_F(TransformItemTest, TreeMatchDictionaryFaults)
{
    UseCodeLists();
    TKClass_XML_TransformItem_TreeMatch* match = Item->XML_TransformItem_TreeMatch();
    match->SetMacroText(u"$CODES$"_s);
    match->SetKeyListDescriptor(u"TREE"_s);
    SetGeneral(*Object, u"CODES"_s, u"a,b"_s);
    // Runs one unusable dictionary through preparation and match, which must both raise the same
    // message. It relies on CODES holding two codes on entry, since a single code is answered
    // without the dictionary.
    const auto expectError = [&](const QString& descriptor, const QString& text) {
        SCOPED_TRACE(descriptor.toStdString());
        match->SetDicDescriptor(descriptor);
        // Written out instead of EXPECT_THROW because the message is compared as well. ADD_FAILURE
        // does not throw, so the test goes on and reports the remaining checks too.
        try {
            match->PrepareTransformItem(true);
            ADD_FAILURE() << "the preparation raised nothing";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.Message(), text);
        }
        try {
            match->DoTreeMatch({});
            ADD_FAILURE() << "the match raised nothing";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.Message(), text);
        }
        // Quietly prepared, and with one code, nothing is raised.
        match->PrepareTransformItem(false);
        SetGeneral(*Object, u"CODES"_s, u"a"_s);
        EXPECT_EQ(match->DoTreeMatch({}), u"A1"_s);
        // Back to two codes, so that the next call of the lambda reaches the dictionary again.
        SetGeneral(*Object, u"CODES"_s, u"a,b"_s);
    };
    expectError(u"NOPE"_s, u"The dictionary NOPE could not be loaded."_s);
    // The display name is taken from the registered dictionary, so the expected message follows it
    // if the name changes. This dictionary does load; what it lacks is the node structure.
    const QString genesName = Sep3.Registration.Dictionaries.value(u"S3GENES"_s)->Description()->DisplayName();
    expectError(u"S3GENES"_s,
                u"The dictionary "_s + genesName + u" [S3GENES] contains no information on the node structure."_s);
}

TEST_F(TransformItemTest, LayerQueryGivesTheFirstConditionThatHolds)
{
    TKClass_Table& layers = LayerTable(*Object);
    TKClass_Record* gravel = AddLayer(layers, 1, 0, u"0"_s, u"2"_s, u"G,s"_s);
    TKClass_Record* silt = AddLayer(layers, 2, 0, u"2"_s, u"3"_s, u"U"_s);
    TKClass_XML_TransformItem_SLQ* query = Item->XML_TransformItem_SLQ();
    query->SetSourceField(u"PETRO"_s);
    // The item's kind has not been set to layer queries, and the transform is called directly all
    // the same. With no query in the list the result is empty.
    EXPECT_EQ(Item->DoTransform_SingleLayerQuery({gravel, nullptr, &layers}), QString());
    // The order matters: the query for S is tried first, does not hold for "G,s", and the one for
    // G then supplies "gravel". The small s does not count as S. The silt layer with "U" meets
    // neither query, and a missing record gives an empty result as well.
    query->XML_TransformItem_SingleLayerQuerys()->AddSingleLayerQuery(u"S"_s, u"sand"_s);
    query->XML_TransformItem_SingleLayerQuerys()->AddSingleLayerQuery(u"G"_s, u"gravel"_s);
    EXPECT_EQ(Item->DoTransform_SingleLayerQuery({gravel, nullptr, &layers}), u"gravel"_s);
    EXPECT_EQ(Item->DoTransform_SingleLayerQuery({silt, nullptr, &layers}), QString());
    EXPECT_EQ(Item->DoTransform_SingleLayerQuery({nullptr, nullptr, &layers}), QString());
    // Once another kind is selected, OptimizeMemory empties the query list. The sub-item itself is
    // still asked for its count afterwards, so it has to outlive the call.
    Item->SetTransformType(Transform_Macro);
    Item->OptimizeMemory();
    EXPECT_EQ(query->XML_TransformItem_SingleLayerQuerys()->Count(), 0);
}

TEST_F(TransformItemTest, CopiesSharePreparedListsWithoutReadingThemAgain)
{
    UseCodeLists();
    TKClass_XML_TransformItem_Simple* simple = Item->XML_TransformItem_Simple();
    Item->SetTransformType(Transform_Simple);
    simple->SetItemListType(ilt_LinkedDBTable);
    simple->SetKeyListDescriptor(u"PETRO"_s);
    simple->SetMacroText(u"$VALUE$"_s);
    simple->InitRuntimeTransformNodes(true);
    ASSERT_EQ(simple->RuntimeNodeCount(), 1);
    // Kept as a bare pointer for the comparisons below. It stays valid because the original
    // sub-item holds on to the list throughout the test.
    const TKClass_XML_TransformNodes* prepared = simple->RuntimeNodes();

    // copyObject owns the copy, and the typed pointer taken from it is only borrowed.
    TKOwned<TK_Kolvex> copyObject = Item->CreateCopy();
    auto* copy = ObjectAs<TKClass_XML_TransformItem>(copyObject.get());
    EXPECT_EQ(copy->XML_TransformItem_Simple()->RuntimeNodes(), prepared);
    SetGeneral(*Object, u"VALUE"_s, u"S"_s);
    EXPECT_EQ(copy->DoTransform_Simple({}), u"sand (db)"_s);
    // Transforming releases the copy's reference to the shared list. The original has not
    // transformed anything and keeps its own, so the list must survive with its one pair.
    EXPECT_EQ(copy->XML_TransformItem_Simple()->RuntimeNodes(), nullptr);
    EXPECT_EQ(simple->RuntimeNodes(), prepared);
    EXPECT_EQ(prepared->Count(), 1);
    // A second preparation finds the list filled (the code-list file is gone by now).
    QFile::remove(Document->KeyListConfig()->DBFileName());
    simple->InitRuntimeTransformNodes(true);
    // The same address shows that the filled list was kept and not built anew.
    EXPECT_EQ(simple->RuntimeNodes(), prepared);
}

// The dictionaries offered to a tree match: registered ones with a code tree, as name and
// descriptor; one loaded for the test is unloaded again, one loaded before stays.
TEST_F(TransformItemTest, TreeMatchOffersTheRegisteredDictionariesWithATree)
{
    // The closing slash is needed because the paths below are joined by plain concatenation.
    const QString root = Folder->filePath(u"program"_s) + u'/';
    ASSERT_TRUE(QDir().mkpath(root + u"SYSLIB"_s));
    CreateProgramConfig(root);
    CreateSystemDictionaryRegistration();
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    // One tree dictionary is saved under two descriptors, so that one can be loaded beforehand and
    // the other not. PLAIN has a file but no tree, and MISSING is registered below without any
    // file.
    TreeDictionary->SaveKolvexClassToFile(root + u"SYSLIB/TREEDIC.KSD"_s);
    TreeDictionary->SaveKolvexClassToFile(root + u"SYSLIB/TREE2.KSD"_s);
    NewDictionary(u"PLAIN"_s)->SaveKolvexClassToFile(root + u"SYSLIB/PLAIN.KSD"_s);
    registration->AddRegistrationItem(u"TREEDIC"_s, u"Tree dictionary"_s, false, 1, 0, QString());
    registration->AddRegistrationItem(u"PLAIN"_s, u"Plain"_s, false, 1, 0, QString());
    registration->AddRegistrationItem(u"MISSING"_s, u"Missing"_s, false, 1, 0, QString());
    registration->AddRegistrationItem(u"TREE2"_s, u"Second tree"_s, false, 1, 0, QString());
    // Loaded before the query to check that collecting the names leaves a dictionary alone that
    // was already in use.
    ASSERT_NE(registration->LoadDictionary(u"TREE2"_s, nullptr), nullptr);
    TStringList names;
    Item->XML_TransformItem_TreeMatch()->LoadPossibleDictionaries(names);
    // The names follow the order of registration. PLAIN drops out for want of a tree, and MISSING
    // is passed over without an exception.
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"Tree dictionary [TREEDIC]"_s, u"Second tree [TREE2]"_s}));
    EXPECT_EQ(registration->FindLoadedDictionary(u"TREEDIC"_s), nullptr);
    EXPECT_EQ(registration->FindLoadedDictionary(u"PLAIN"_s), nullptr);
    EXPECT_NE(registration->FindLoadedDictionary(u"TREE2"_s), nullptr);
    // Registration and configuration were created in this test and not by SetUp, so they are
    // released here, in reverse order.
    FreeSystemDictionaryRegistration();
    FreeProgramConfig();
}

} // namespace
} // namespace TK_XML_TransformItem_test
