/*
 * Checks that the object query classes keep their stored format, their copies, their name matching
 * and their registration intact. The tests build default or filled query objects through a shared
 * fixture and send them through one memory buffer round trip, where the bytes written have to be
 * the bytes read. Defaults are compared with tables of class, property ident and expected value,
 * so a changed ident, type or default shows up as a failing row. Copies and streams are held
 * against each other because a copy carries run time values that a stream leaves out. The last
 * test sets up the class registry anew and runs the startup step before it looks up class ids.
 */
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQWhere.h"

#include "queries/object/TK_EGIS_LayerConfig.h"
#include "queries/object/TK_EGIS_ObjectMethod.h"
#include "queries/object/TK_KQConfig.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_PreSelections.h"
#include "queries/object/TK_Selector.h"

#include "config/KolvexStartupSteps.h"
#include "config/ClassIDRegistry.h"
#include "config/TK_FavouredLayout.h"
#include "config/TK_FavouredURL.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStringList.h"
#include "db/project/TK_KQResult.h"
#include "queries/object/QueriesObjectClassIDs.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/queries/object/QueriesObject_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <vector>

namespace QueriesObjectStreams_test {
namespace {

// The two helpers work on the class interface alone, so a test can mix default objects, filled
// trees and collections. FilledSingleQuery fixes a layout that later tests address by position:
// group 0, condition 1 is the parameter condition on GEN.T. Reordering the calls there breaks
// those tests.
class QueriesObjectStreamsTest : public QueriesObjectFixture {
protected:
    // The object written as class stream and read into a new object of its class.
    static TKOwned<TK_Kolvex> RoundTrip(TK_Kolvex& Object)
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        Object.SaveKolvexClassToStream(&buffer);
        // QBuffer has one position for reading and writing. After saving it stands at the end, so
        // without the seek the load would start behind the data and find nothing to read.
        buffer.seek(0);
        // The new object takes its class from the run time type of the source, so one helper
        // serves each class, although the parameter is a base class reference.
        TKOwned<TK_Kolvex> loaded = TK_Kolvex::CreateRoot(Object.ClassType());
        loaded->LoadKolvexClassFromStream(&buffer);
        // The load has to stop exactly where the save ended. If a property is written but not
        // read, the position stays short of the size, even where the loaded values look right. The
        // check does not end the function, so the caller still gets the object and can report its
        // own differences.
        EXPECT_EQ(buffer.pos(), buffer.size());
        return loaded;
    }

    // A single query with a filled condition tree.
    TKOwned<TKClass_KQSingleQuery> FilledSingleQuery(const QString& Name)
    {
        // The tree has two groups: the first holds a LOCTYPE condition and the GEN.T parameter,
        // the second one INVID condition. More than one group and more than one condition in a
        // group let a round trip show whether nesting and order survive.
        TKOwned<TKClass_KQSingleQuery> query = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
        query->SetQueryName(Name);
        query->SetAndTree(true);
        TKClass_KQOr* first = query->GetWhere()->AddOr();
        first->AddAnd(QStringLiteral("LOCREG.LOCTYPE"), QStringLiteral("= 'BH'"));
        // This is the condition that later tests fetch as Group(0), Condition(1). It carries the
        // optional settings, while its neighbours keep their defaults, so a value landing on the
        // wrong condition can be noticed.
        TKClass_KQAnd* param = first->AddAnd(QStringLiteral("GEN.T"), QStringLiteral("= :?"));
        param->SetDefaultValue(QStringLiteral("$%SYSDATE$-30"));
        param->SetParamRequired(false);
        param->SetLastParamValue(QStringLiteral("12,5"));
        param->SetLastOperator(QStringLiteral(">="));
        param->SetAddDistanceValue(true);
        // 0.25 is exact in binary floating point, so the test can compare the loaded value for
        // equality without a tolerance.
        param->SetDistanceValue(0.25);
        // The escaped character lies outside ASCII, so the round trip also covers text that would
        // be damaged by a plain ASCII conversion.
        query->GetWhere()->AddOr()->AddAnd(QStringLiteral("FILREG.INVID"), QStringLiteral("LIKE 'B\u00F6%'"));
        return query;
    }
};

// Property idents with their types and defaults: part of the stored format.
TEST_F(QueriesObjectStreamsTest, NewObjectsHoldTheStoredDefaults)
{
    // One expected default: the value a new object of the class returns under that ident. The
    // variant's type counts as well as its content, so a row has to be written with the exact
    // stored type.
    struct TRow {
        TK_KolvexClass Class;
        quint8 Ident;
        QVariant Default;
    };
    // A QString variant, not an invalid one. A default constructed QVariant has no type and would
    // fail the type comparison against a property that returns empty text.
    const QString empty;
    // Small integers go through fromValue with quint8, because a bare 1 would become an int
    // variant and fail the type check; 0.0 already gives a double. Idents left out of a class's
    // rows can belong to child objects: TKClass_KQTemplateDef starts at 4 here because 1 to 3 are
    // its children in the second table. When a property is added, add its row with the next free
    // ident and leave the existing numbers alone.
    const std::vector<TRow> rows = {
        {TK_KolvexClass::Of<TKClass_KQAnd>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_KQAnd>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_KQAnd>(), 3, empty},
        {TK_KolvexClass::Of<TKClass_KQAnd>(), 4, QVariant::fromValue(quint8(1))},
        {TK_KolvexClass::Of<TKClass_KQAnd>(), 5, empty},
        {TK_KolvexClass::Of<TKClass_KQAnd>(), 6, empty},
        {TK_KolvexClass::Of<TKClass_KQAnd>(), 7, QVariant::fromValue(quint8(0))},
        {TK_KolvexClass::Of<TKClass_KQAnd>(), 8, 0.0},
        {TK_KolvexClass::Of<TKClass_KQTable>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_KQVisual>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_KQVisual>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_KQVisual>(), 3, QVariant::fromValue(quint8(kqvs_AscSort))},
        {TK_KolvexClass::Of<TKClass_KQOrder>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_KQOrder>(), 2, QVariant::fromValue(quint8(kqvo_AscSort))},
        {TK_KolvexClass::Of<TKClass_KQOrder>(), 3, QVariant::fromValue(quint8(1))},
        {TK_KolvexClass::Of<TKClass_KQOrder>(), 4, QVariant::fromValue(quint8(1))},
        {TK_KolvexClass::Of<TKClass_KQTemplateJoin>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_KQTemplateDestFields>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_KQTemplateDestFields>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_KQTemplateDestFields>(), 3, QStringLiteral("INVID")},
        {TK_KolvexClass::Of<TKClass_KQTemplateDestFields>(), 4, QStringLiteral("XCOORD")},
        {TK_KolvexClass::Of<TKClass_KQTemplateDestFields>(), 5, QStringLiteral("YCOORD")},
        {TK_KolvexClass::Of<TKClass_KQTemplateDestFields>(), 6, empty},
        {TK_KolvexClass::Of<TKClass_KQTemplateWhereFields>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_KQTemplateWhereFields>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_KQTemplateWhereFields>(), 3, empty},
        {TK_KolvexClass::Of<TKClass_KQTemplateDef>(), 4, QVariant::fromValue(quint8(1))},
        {TK_KolvexClass::Of<TKClass_KQTemplateDef>(), 5, QVariant::fromValue(quint8(0))},
        {TK_KolvexClass::Of<TKClass_KQTemplateDef>(), 6, QVariant::fromValue(quint8(0))},
        {TK_KolvexClass::Of<TKClass_KQUserSQL>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_KQResultField>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_KQQueries>(), 2, QVariant::fromValue(quint8(kqsqs_NoSort))},
        {TK_KolvexClass::Of<TKClass_KQQueries>(), 3, QVariant::fromValue(quint8(0))},
        {TK_KolvexClass::Of<TKClass_KQSingleQuery>(), 1, GetResMessage(1955)},
        {TK_KolvexClass::Of<TKClass_KQSingleQuery>(), 2, QVariant::fromValue(quint8(kqsqt_UserTemplate))},
        {TK_KolvexClass::Of<TKClass_KQSingleQuery>(), 8, QVariant::fromValue(quint8(0))},
        {TK_KolvexClass::Of<TKClass_KQSingleQuery>(), 9, empty},
        {TK_KolvexClass::Of<TKClass_KQSingleQuery>(), 12, QVariant::fromValue(quint8(0))},
        {TK_KolvexClass::Of<TKClass_KQQuery>(), 1, GetResMessage(1955)},
        {TK_KolvexClass::Of<TKClass_KQQuery>(), 2, QVariant::fromValue(quint8(kqkqt_User))},
        {TK_KolvexClass::Of<TKClass_KQQuery>(), 3, QVariant::fromValue(quint8(kqqet_sqlselect))},
        {TK_KolvexClass::Of<TKClass_KQQuery>(), 4, QVariant::fromValue(quint8(kqqrt_loc))},
        {TK_KolvexClass::Of<TKClass_KQQuery>(), 10, QVariant::fromValue(quint8(0))},
        {TK_KolvexClass::Of<TKClass_KQQuery>(), 13, QVariant::fromValue(quint8(0))},
        {TK_KolvexClass::Of<TKClass_KQQuery>(), 14, empty},
        {TK_KolvexClass::Of<TKClass_KQConfigSysExecute>(), 1, QVariant::fromValue(quint8(kqqn_Database))},
        {TK_KolvexClass::Of<TKClass_KQConfigSysExecute>(), 3, QVariant::fromValue(quint8(0))},
        {TK_KolvexClass::Of<TKClass_KQConfigSysExecute>(), 4, QVariant::fromValue(qint32(0))},
        {TK_KolvexClass::Of<TKClass_KQConfigKOM>(), 1, QVariant::fromValue(quint8(1))},
        {TK_KolvexClass::Of<TKClass_KQConfigKOM>(), 2, QVariant::fromValue(quint8(1))},
        {TK_KolvexClass::Of<TKClass_Selector>(), 1, empty},
        {TK_KolvexClass::Of<TKClass_Selector>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_Selector>(), 3, empty},
        {TK_KolvexClass::Of<TKClass_Selector>(), 4, QVariant::fromValue(quint32(0))},
        {TK_KolvexClass::Of<TKClass_Selector>(), 5, empty},
        {TK_KolvexClass::Of<TKClass_Selector>(), 6, QVariant::fromValue(quint8(0))},
        {TK_KolvexClass::Of<TKClass_Selector>(), 7, empty},
        {TK_KolvexClass::Of<TKClass_PreSelection>(), 2, empty},
        {TK_KolvexClass::Of<TKClass_EGIS_ObjectMethod>(), 1, QVariant::fromValue(quint8(18))},
        {TK_KolvexClass::Of<TKClass_EGIS_LayerConfig>(), 1, empty},
    };
    for (const TRow& row : rows) {
        // The trace adds class name and ident to a failure, for example the class name followed by
        // 4. Without it the message would show two values and not the row they belong to.
        SCOPED_TRACE(std::string(row.Class->ClassNameLatin1()) + " " + std::to_string(row.Ident));
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Class);
        const QVariant value = object->GetPropertyValueVariant(row.Ident);
        // The type is compared on its own because QVariant equality converts between numeric
        // types: quint8 1 equals int 1. A property changed from one byte to four would pass the
        // value check below, though its type is no longer the one expected here.
        EXPECT_EQ(value.metaType(), row.Default.metaType());
        EXPECT_EQ(value, row.Default);
    }
    // The fixed children and their idents.
    struct TChild {
        // One expected child: the object that a new parent already holds under the ident. Two
        // idents of a parent may name the same child class, as 1 and 4 of TKClass_KQQueries do, so
        // the class alone does not tell them apart.
        TK_KolvexClass Class;
        quint8 Ident;
        TK_KolvexClass Child;
    } children[] = {
        {TK_KolvexClass::Of<TKClass_KQOr>(), 1, TK_KolvexClass::Of<TKClass_KQAnds>()},
        {TK_KolvexClass::Of<TKClass_KQTemplateDef>(), 1, TK_KolvexClass::Of<TKClass_KQTemplateJoin>()},
        {TK_KolvexClass::Of<TKClass_KQTemplateDef>(), 2, TK_KolvexClass::Of<TKClass_KQTemplateDestFields>()},
        {TK_KolvexClass::Of<TKClass_KQTemplateDef>(), 3, TK_KolvexClass::Of<TKClass_KQTemplateWhereFields>()},
        {TK_KolvexClass::Of<TKClass_KQQueries>(), 1, TK_KolvexClass::Of<TKClass_KQSingleQueries>()},
        {TK_KolvexClass::Of<TKClass_KQQueries>(), 4, TK_KolvexClass::Of<TKClass_KQSingleQueries>()},
        {TK_KolvexClass::Of<TKClass_KQSingleQuery>(), 3, TK_KolvexClass::Of<TKClass_KQTables>()},
        {TK_KolvexClass::Of<TKClass_KQSingleQuery>(), 4, TK_KolvexClass::Of<TKClass_KQTemplateDef>()},
        {TK_KolvexClass::Of<TKClass_KQSingleQuery>(), 5, TK_KolvexClass::Of<TKClass_KQWhere>()},
        {TK_KolvexClass::Of<TKClass_KQSingleQuery>(), 6, TK_KolvexClass::Of<TKClass_KQVisuals>()},
        {TK_KolvexClass::Of<TKClass_KQSingleQuery>(), 7, TK_KolvexClass::Of<TKClass_KQUserSQL>()},
        {TK_KolvexClass::Of<TKClass_KQSingleQuery>(), 10, TK_KolvexClass::Of<TKClass_KQOrders>()},
        {TK_KolvexClass::Of<TKClass_KQSingleQuery>(), 11, TK_KolvexClass::Of<TKClass_KQResultFields>()},
        {TK_KolvexClass::Of<TKClass_KQQuery>(), 5, TK_KolvexClass::Of<TKClass_KQConfig>()},
        {TK_KolvexClass::Of<TKClass_KQQuery>(), 6, TK_KolvexClass::Of<TKClass_KQQueries>()},
        {TK_KolvexClass::Of<TKClass_KQQuery>(), 7, TK_KolvexClass::Of<TKClass_KQResult>()},
        {TK_KolvexClass::Of<TKClass_KQQuery>(), 8, TK_KolvexClass::Of<TKClass_PreSelections>()},
        {TK_KolvexClass::Of<TKClass_KQQuery>(), 9, TK_KolvexClass::Of<TKClass_FavouredQueryLayouts>()},
        {TK_KolvexClass::Of<TKClass_KQQuery>(), 11, TK_KolvexClass::Of<TKClass_EGIS_LayerConfig>()},
        {TK_KolvexClass::Of<TKClass_KQQuery>(), 12, TK_KolvexClass::Of<TKClass_FavouredQueryURLs>()},
        {TK_KolvexClass::Of<TKClass_KQConfig>(), 1, TK_KolvexClass::Of<TKClass_StringList>()},
        {TK_KolvexClass::Of<TKClass_KQConfig>(), 2, TK_KolvexClass::Of<TKClass_KQConfigSysExecute>()},
        {TK_KolvexClass::Of<TKClass_KQConfig>(), 3, TK_KolvexClass::Of<TKClass_KQConfigKOM>()},
        {TK_KolvexClass::Of<TKClass_KQConfigSysExecute>(), 2, TK_KolvexClass::Of<TKClass_StringList>()},
        {TK_KolvexClass::Of<TKClass_KQConfigKOM>(), 3, TK_KolvexClass::Of<TKClass_IDList>()},
        {TK_KolvexClass::Of<TKClass_KQConfigKOM>(), 4, TK_KolvexClass::Of<TKClass_IDList>()},
        {TK_KolvexClass::Of<TKClass_PreSelection>(), 1, TK_KolvexClass::Of<TKClass_Selectors>()},
        {TK_KolvexClass::Of<TKClass_EGIS_LayerConfig>(), 2, TK_KolvexClass::Of<TKClass_EGIS_SingleObjectMethods>()},
        {TK_KolvexClass::Of<TKClass_EGIS_LayerConfig>(), 3, TK_KolvexClass::Of<TKClass_EGIS_MultiObjectMethods>()},
    };
    for (const TChild& c : children) {
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(c.Class);
        const TK_Object* child = object->GetObject(c.Ident);
        // A missing child ends the test here, since the next line reads through the pointer. Class
        // and ident are put into the message because this loop sets no trace.
        ASSERT_NE(child, nullptr) << c.Class->ClassNameLatin1() << " " << int(c.Ident);
        EXPECT_EQ(child->ClassType(), c.Child.Descriptor()) << c.Class->ClassNameLatin1() << " " << int(c.Ident);
    }
}

// Default objects and filled ones run through the same loop. The defaults cover empty collections
// and untouched children; the filled ones show that a load really replaces what the constructor
// set. A new class belongs in the list of defaults and, if it has settings, among the filled
// objects too.
TEST_F(QueriesObjectStreamsTest, EveryClassSurvivesAClassStream)
{
    std::vector<TKOwned<TK_Kolvex>> objects;
    // New objects with their defaults.
    for (const TK_KolvexClass cls :
         {TK_KolvexClass::Of<TKClass_KQAnd>(), TK_KolvexClass::Of<TKClass_KQAnds>(), TK_KolvexClass::Of<TKClass_KQOr>(),
          TK_KolvexClass::Of<TKClass_KQWhere>(), TK_KolvexClass::Of<TKClass_KQTable>(),
          TK_KolvexClass::Of<TKClass_KQTables>(), TK_KolvexClass::Of<TKClass_KQVisual>(),
          TK_KolvexClass::Of<TKClass_KQVisuals>(), TK_KolvexClass::Of<TKClass_KQOrder>(),
          TK_KolvexClass::Of<TKClass_KQOrders>(), TK_KolvexClass::Of<TKClass_KQTemplateJoin>(),
          TK_KolvexClass::Of<TKClass_KQTemplateDestFields>(), TK_KolvexClass::Of<TKClass_KQTemplateWhereFields>(),
          TK_KolvexClass::Of<TKClass_KQTemplateDef>(), TK_KolvexClass::Of<TKClass_KQUserSQL>(),
          TK_KolvexClass::Of<TKClass_KQResultField>(), TK_KolvexClass::Of<TKClass_KQResultFields>(),
          TK_KolvexClass::Of<TKClass_KQSingleQueries>(), TK_KolvexClass::Of<TKClass_KQQueries>(),
          TK_KolvexClass::Of<TKClass_KQSingleQuery>(), TK_KolvexClass::Of<TKClass_KQQuery>(),
          TK_KolvexClass::Of<TKClass_KQConfig>(), TK_KolvexClass::Of<TKClass_KQConfigSysExecute>(),
          TK_KolvexClass::Of<TKClass_KQConfigKOM>(), TK_KolvexClass::Of<TKClass_Selector>(),
          TK_KolvexClass::Of<TKClass_Selectors>(), TK_KolvexClass::Of<TKClass_PreSelection>(),
          TK_KolvexClass::Of<TKClass_PreSelections>(), TK_KolvexClass::Of<TKClass_EGIS_ObjectMethod>(),
          TK_KolvexClass::Of<TKClass_EGIS_SingleObjectMethods>(), TK_KolvexClass::Of<TKClass_EGIS_MultiObjectMethods>(),
          TK_KolvexClass::Of<TKClass_EGIS_LayerConfig>()})
        objects.push_back(TK_Kolvex::CreateRoot(cls));

    // Filled objects whose values differ from the defaults.
    objects.push_back(FilledSingleQuery(QStringLiteral("Boreholes")));
    // The plain pointer stays usable while the vector grows: a reallocation moves the owners, not
    // the objects they own. It is valid as long as the vector keeps that entry.
    TK_Kolvex* filledSingle = objects.back().get();
    TKOwned<TKClass_KQTables> tables = TK_Kolvex::CreateRoot<TKClass_KQTables>();
    tables->AddTable(QStringLiteral("LOCREG"));
    tables->AddTable(QStringLiteral("KOLVEX_MES_GWSVAL01"));
    objects.push_back(std::move(tables));
    TKOwned<TKClass_KQVisuals> visuals = TK_Kolvex::CreateRoot<TKClass_KQVisuals>();
    // Both entries use a sort type other than the ascending default, and they differ from each
    // other, so a sort type lost in the stream cannot pass as the default.
    visuals->AddVisual(QStringLiteral("LOCREG.LONGNAME"), QStringLiteral(" / "), kqvs_NoSort);
    visuals->AddVisual(QStringLiteral("GEN.DEPTH"), QString(), kqvs_DescSort);
    objects.push_back(std::move(visuals));
    TKOwned<TKClass_KQOrders> orders = TK_Kolvex::CreateRoot<TKClass_KQOrders>();
    TKClass_KQOrder* order = orders->AddOrder(QStringLiteral("GEN.DATE"));
    order->SetSortType(kqvo_DescSort);
    // The two orders switch off opposite flags: the first leaves UseDB on and drops UseKOM, the
    // second does the reverse. Two flags exchanged between writing and reading would therefore
    // change both entries.
    order->SetUseKOM(false);
    orders->AddOrder(QStringLiteral("GEN.CODE"))->SetUseDB(false);
    objects.push_back(std::move(orders));
    TKOwned<TKClass_KQTemplateDef> templateDef = TK_Kolvex::CreateRoot<TKClass_KQTemplateDef>();
    templateDef->GetTemplateJoin()->SetFrom(QStringLiteral("LOC_LOCREG L INNER JOIN LOC_GEN G ON L.LOCID = G.LOCID"));
    templateDef->GetTemplateDestFields()->SetDestPRJIDField(QStringLiteral("L.PRJ_ID"));
    // Here the empty text is the value that differs, because a new object starts with INVID in
    // this field. The load has to overwrite that default with the empty string instead of treating
    // empty as not set.
    templateDef->GetTemplateDestFields()->SetDestINVIDField(QString());
    templateDef->GetTemplateDestFields()->SetDestOIDField(QStringLiteral("G.OID"));
    templateDef->GetTemplateWhereFields()->SetWhereLOCIDField(QStringLiteral("L.LOCID"));
    templateDef->SetKOMDistinct(false);
    templateDef->SetIgnoreSQLError(true);
    templateDef->SetSHPDistinct(true);
    objects.push_back(std::move(templateDef));
    TKOwned<TKClass_KQUserSQL> userSQL = TK_Kolvex::CreateRoot<TKClass_KQUserSQL>();
    userSQL->SetSQL(QStringLiteral("SELECT LOCID FROM LOC_LOCREG WHERE PRJ_ID = '$PRJID$'"));
    objects.push_back(std::move(userSQL));
    TKOwned<TKClass_KQResultFields> resultFields = TK_Kolvex::CreateRoot<TKClass_KQResultFields>();
    resultFields->AddResultField(QStringLiteral("GEN.AREA"));
    objects.push_back(std::move(resultFields));
    TKOwned<TKClass_KQQueries> queries = TK_Kolvex::CreateRoot<TKClass_KQQueries>();
    queries->SetSortType(kqsqs_DescSort);
    queries->SetExecuteSequence(true);
    // The filled query is a temporary whose owner ends with this statement, so the collection has
    // to hold its own copy. The later check for the name First reads that copy after a round trip.
    queries->GetSingleQueries()->AddClassCopyToCollection(FilledSingleQuery(QStringLiteral("First")).get());
    // A second query with defaults makes the two collections differ in size: two single queries
    // against one sequence query. If the load swapped them, the counts below would show it.
    queries->GetSingleQueries()->AddSingleQuery();
    queries->GetSequenceQueries()->AddClassCopyToCollection(FilledSingleQuery(QStringLiteral("Then")).get());
    // This has to stay the last object added, because the checks after the loop reach it through
    // objects.back().
    objects.push_back(std::move(queries));

    for (const TKOwned<TK_Kolvex>& object : objects) {
        SCOPED_TRACE(object->ClassType()->ClassNameLatin1());
        TKOwned<TK_Kolvex> loaded = RoundTrip(*object);
        EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(object.get()));
        EXPECT_EQ(loaded->UserClassName(), object->UserClassName());
    }

    // Loaded values stand against the defaults.
    TKOwned<TK_Kolvex> single = RoundTrip(*filledSingle);
    // These reads do not rely on the class comparison used in the loop. If that comparison skipped
    // a property, a lost value would go unnoticed there, but it fails here against the literal set
    // in FilledSingleQuery.
    const TKClass_KQAnd* param = ObjectAs<TKClass_KQSingleQuery>(single.get())->GetWhere()->Group(0)->GetAnds()->Condition(1);
    ASSERT_NE(param, nullptr);
    EXPECT_FALSE(param->ParamRequired());
    EXPECT_TRUE(param->AddDistanceValue());
    EXPECT_EQ(param->DistanceValue(), 0.25);
    EXPECT_EQ(param->LastOperator(), QStringLiteral(">="));
    TKOwned<TK_Kolvex> loadedQueries = RoundTrip(*objects.back());
    const auto* back = ObjectAs<TKClass_KQQueries>(loadedQueries.get());
    // The count is asserted before item 0 is read. Finding First at that position also shows that
    // the stored order is kept, since the default query was added after it.
    ASSERT_EQ(back->GetSingleQueries()->Count(), 2);
    EXPECT_EQ(ObjectAs<TKClass_KQSingleQuery>(back->GetSingleQueries()->SingleQuery(0))->QueryName(),
              QStringLiteral("First"));
    EXPECT_EQ(back->GetSequenceQueries()->Count(), 1);
    EXPECT_EQ(back->GetSortType(), kqsqs_DescSort);
    EXPECT_TRUE(back->ExecuteSequence());
}

// Copying and streaming follow different rules. A copy takes the run time texts but drops the link
// to the edit object; a load brings back neither the texts nor anything derived from them.
TEST_F(QueriesObjectStreamsTest, CopiesTakeTheRunTimeValuesAlong)
{
    TKOwned<TKClass_KQSingleQuery> query = FilledSingleQuery(QStringLiteral("Q"));
    TKClass_KQAnd* param = query->GetWhere()->Group(0)->GetAnds()->Condition(1);
    // Any live object would do: its address is just a non-null value, so the null found in the
    // copy proves that the pointer was left behind.
    QObject tolerance;
    param->RuntimeParam = QStringLiteral("12,5");
    param->FinalOperator = QStringLiteral(">= ");
    param->FinalCondition = QStringLiteral(">= 12.5");
    param->DistanceEdit = &tolerance;

    TKOwned<TK_Kolvex> copy = param->CreateCopy();
    const auto* condition = ObjectAs<TKClass_KQAnd>(copy.get());
    EXPECT_EQ(condition->RuntimeParam, QStringLiteral("12,5"));
    EXPECT_EQ(condition->FinalOperator, QStringLiteral(">= "));
    EXPECT_EQ(condition->FinalCondition, QStringLiteral(">= 12.5"));
    // The edit belongs to the original condition, so the copy must start without one. The
    // comparison below still reports both as identical, which means that this pointer does not
    // count as a difference.
    EXPECT_EQ(condition->DistanceEdit, nullptr);
    EXPECT_TRUE(condition->Compare_ClassIdenticalWith(param));

    // A copy of the whole tree carries them as well and reads the same text.
    TKOwned<TK_Kolvex> queryCopy = query->CreateCopy();
    auto* copiedQuery = ObjectAs<TKClass_KQSingleQuery>(queryCopy.get());
    EXPECT_EQ(copiedQuery->GetWhere()->Group(0)->GetAnds()->Condition(1)->FinalCondition, QStringLiteral(">= 12.5"));
    // Both trees go through the same call before their texts are read, so a difference in the
    // clause can come from the copy alone. The texts are compared with each other, not with a
    // literal.
    query->GetWhere()->CheckFinalConditions();
    copiedQuery->GetWhere()->CheckFinalConditions();
    EXPECT_EQ(copiedQuery->GetWhere()->GetWhereClausel(false, true, false), query->GetWhere()->GetWhereClausel(false, true, false));
    // What a stream carries is the stored part only.
    TKOwned<TK_Kolvex> loaded = RoundTrip(*param);
    // FilledSingleQuery gave this condition the last parameter value 12,5, the same text as the
    // run time parameter. The empty result shows that loading does not fill the run time field
    // from the last value.
    EXPECT_TRUE(ObjectAs<TKClass_KQAnd>(loaded.get())->RuntimeParam.isEmpty());
}

// The lookup gives two answers: the returned item is the partner with the same name or caption,
// and the flag tells whether its content matches too. The cases cover an equal partner, a partner
// with other content and no partner at all.
TEST_F(QueriesObjectStreamsTest, CollectionItemsCompareByTheirNames)
{
    TKOwned<TKClass_KQTables> left = TK_Kolvex::CreateRoot<TKClass_KQTables>();
    TKOwned<TKClass_KQTables> right = TK_Kolvex::CreateRoot<TKClass_KQTables>();
    left->AddTable(QStringLiteral("LOCREG"));
    left->AddTable(QStringLiteral("FILREG"));
    right->AddTable(QStringLiteral("FILREG"));
    right->AddTable(QStringLiteral("LOCREG"));
    // Starting with false means that the first call has to set the flag itself for the expectation
    // of true to hold. The same variable is reused, so the visuals case also shows that a call
    // takes an earlier true back.
    bool equal = false;
    // The lists hold the same names in opposite order: LOCREG is item 0 on the left and item 1 on
    // the right. A match by position would return FILREG.
    EXPECT_EQ(left->Table(0)->FindCollectionCompareItem(right.get(), equal), right->Table(1));
    EXPECT_TRUE(equal);

    TKOwned<TKClass_KQVisuals> visuals = TK_Kolvex::CreateRoot<TKClass_KQVisuals>();
    TKOwned<TKClass_KQVisuals> changed = TK_Kolvex::CreateRoot<TKClass_KQVisuals>();
    visuals->AddVisual(QStringLiteral("GEN.DEPTH"), QStringLiteral(" m"));
    changed->AddVisual(QStringLiteral("GEN.NOTE"));
    changed->AddVisual(QStringLiteral("GEN.DEPTH"), QStringLiteral(" ft"));
    // GEN.DEPTH is found at position 1 behind an unrelated entry, but its text is ft instead of m.
    // The partner is returned all the same and just the flag is false.
    EXPECT_EQ(visuals->Visual(0)->FindCollectionCompareItem(changed.get(), equal), changed->Visual(1));
    EXPECT_FALSE(equal);

    TKOwned<TKClass_KQOrders> orders = TK_Kolvex::CreateRoot<TKClass_KQOrders>();
    TKOwned<TKClass_KQOrders> others = TK_Kolvex::CreateRoot<TKClass_KQOrders>();
    orders->AddOrder(QStringLiteral("GEN.DATE"));
    others->AddOrder(QStringLiteral("GEN.CODE"));
    // No entry shares the name, so the result is null. The flag is not checked in this case, and
    // callers should test the pointer first.
    EXPECT_EQ(orders->Order(0)->FindCollectionCompareItem(others.get(), equal), nullptr);

    // Conditions by their caption.
    TKOwned<TKClass_KQAnds> ands = TK_Kolvex::CreateRoot<TKClass_KQAnds>();
    TKOwned<TKClass_KQAnds> moreAnds = TK_Kolvex::CreateRoot<TKClass_KQAnds>();
    ands->AddAnd()->SetFieldName(QStringLiteral("A.X"));
    TKClass_KQAnd* same = moreAnds->AddAnd();
    same->SetFieldName(QStringLiteral("A.X"));
    same->SetDefaultValue(QStringLiteral("1"));
    EXPECT_EQ(ands->Condition(0)->FindCollectionCompareItem(moreAnds.get(), equal), same);
    EXPECT_FALSE(equal);
}

// The order of calls matters: the registry is freed and set up again, the step is added to the
// list, and Start then runs it. Adding the step alone is not what the lookups below rely on.
TEST_F(QueriesObjectStreamsTest, StartRegistersTheClassesUnderTheirTableIds)
{
    FreeKolvexClassRegistry();
    InitKolvexClassRegistry();
    TKStartupSteps steps;
    RegisterQueriesStartupSteps(steps);
    EXPECT_EQ(steps.StepNames(), QStringList{QStringLiteral("object-query classes")});
    steps.Start();
    const TK_KolvexClass classes[] = {
        TK_KolvexClass::Of<TKClass_KQAnd>(), TK_KolvexClass::Of<TKClass_KQAnds>(),
        TK_KolvexClass::Of<TKClass_KQOr>(), TK_KolvexClass::Of<TKClass_KQWhere>(),
        TK_KolvexClass::Of<TKClass_KQSingleQueries>(), TK_KolvexClass::Of<TKClass_KQQueries>(),
        TK_KolvexClass::Of<TKClass_KQTable>(), TK_KolvexClass::Of<TKClass_KQTables>(),
        TK_KolvexClass::Of<TKClass_KQVisual>(), TK_KolvexClass::Of<TKClass_KQVisuals>(),
        TK_KolvexClass::Of<TKClass_KQTemplateDef>(), TK_KolvexClass::Of<TKClass_KQTemplateJoin>(),
        TK_KolvexClass::Of<TKClass_KQTemplateDestFields>(), TK_KolvexClass::Of<TKClass_KQTemplateWhereFields>(),
        TK_KolvexClass::Of<TKClass_KQUserSQL>(), TK_KolvexClass::Of<TKClass_KQOrder>(),
        TK_KolvexClass::Of<TKClass_KQOrders>(), TK_KolvexClass::Of<TKClass_KQResultField>(),
        TK_KolvexClass::Of<TKClass_KQResultFields>(), TK_KolvexClass::Of<TKClass_KQSingleQuery>(),
        TK_KolvexClass::Of<TKClass_KQQuery>(), TK_KolvexClass::Of<TKClass_KQConfig>(),
        TK_KolvexClass::Of<TKClass_KQConfigSysExecute>(), TK_KolvexClass::Of<TKClass_KQConfigKOM>(),
        TK_KolvexClass::Of<TKClass_Selector>(), TK_KolvexClass::Of<TKClass_Selectors>(),
        TK_KolvexClass::Of<TKClass_PreSelection>(), TK_KolvexClass::Of<TKClass_PreSelections>(),
        TK_KolvexClass::Of<TKClass_EGIS_ObjectMethod>(), TK_KolvexClass::Of<TKClass_EGIS_SingleObjectMethods>(),
        TK_KolvexClass::Of<TKClass_EGIS_MultiObjectMethods>(), TK_KolvexClass::Of<TKClass_EGIS_LayerConfig>(),
    };
    for (const TK_KolvexClass cls : classes) {
        SCOPED_TRACE(cls->ClassNameLatin1());
        const quint16 id = KolvexClassIDOf(cls->ClassName());
        ASSERT_NE(id, 0);
        // The lookup goes from name to id and back from id to class. If two classes shared an id,
        // at least one of them would get the other's class here and fail.
        EXPECT_EQ(GetKolvexClass(id), cls);
        EXPECT_EQ(GetKolvexClassGUID(cls->ClassName()), id);
    }
    // The object query is the one the project database creates.
    EXPECT_EQ(GetKolvexClass(KQQueryClassID), TK_KolvexClass::Of<TKClass_KQQuery>());
    steps.Stop();
}

} // namespace
} // namespace QueriesObjectStreams_test
