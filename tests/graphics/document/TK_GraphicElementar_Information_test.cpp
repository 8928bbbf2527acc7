// What an element learns from its group and its graphic document: links, frame objects and
// data, graphic and page facts, problems, parameter-tree captions and trees, the data sources of
// column elements and the calculated variables of text macros.
#include "graphics/document/TK_GraphicElementar.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_FrameModelAccess.h"
#include "core/model/TK_KolvexTree.h"
#include "db/project/PJ_TC.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"
#include "tests/projects/Layers_fixture.h"

#include <QtCore/QDataStream>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_GraphicElementar_Information_test {
namespace {

// A real property (type 8: eight bytes, little-endian IEEE) for StreamBytes.
QByteArray RealProperty(quint8 ident, double value)
{
    // The result is ten bytes: the type, the ident, then the value with its lowest byte first.
    // RealProperty(1, 2500.5) gives 08 01 00 00 00 00 00 89 A3 40. StreamBytes takes it through
    // Raw as it stands, so a wrong width here would shift whatever follows in the record.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, which would turn the eight bytes of the
    // value around.
    stream.setByteOrder(QDataStream::LittleEndian);
    // The precision of the stream, not the C++ type, decides the width: with single precision even
    // a double goes out as four bytes.
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    stream << quint8(8) << ident << value;
    return bytes;
}

// Turns the list into a Qt list, so that one EXPECT_EQ covers number, order and text of the
// entries and a failure prints both sides.
QStringList ListOf(const TStringList& list)
{
    return list.ToQStringList();
}

class InformationTest : public GraphicGroupFixture {
protected:
    // Dereferences without a check, so the document must already have its objects collection when
    // a test calls this.
    TKClass_GraphicObjects& Objects() { return *Document->Objects(); }

    // The record as the document keeps a record of a class this library does not know, in the
    // document's sub-object of that ident.
    void Keep(const QByteArray& record)
    {
        TKOwned<TK_Kolvex> object = KeptRecord(record, Document.get());
        // The ident has to be read before release(): the order in which call arguments are
        // evaluated is not fixed, so with both in one call the handle could already be empty when
        // its ident is read.
        const quint8 ident = object->Ident;
        // release() gives up the test's ownership, so from here on the document is responsible for
        // the object and the handle is empty.
        Document->SetObject(ident, object.release());
    }
    // Page 2 of 5 printing page 3, "Plan" saved as "/data/plans/B12.KGF", the versions
    // "Field" and "Well A".
    void SetGraphicFacts()
    {
        // The three page numbers differ from each other, and so do the texts, so a getter that
        // reads the neighbouring field cannot pass by chance.
        Document->Page()->ActiveGraphPage = 2;
        Document->Page()->PageInformation.PageCount = 5;
        Document->K4_ActPrnPage = 3;
        Document->SetDescription(u"Plan"_s);
        Document->SetClassFileName(u"/data/plans/B12.KGF"_s);
        Document->COM_SVVersionName = u"Field"_s;
        Document->COM_ASBVersionName = u"Well A"_s;
    }
    // A master site plan "North" of scale 2500.5, and the sub-site plans "south" and one
    // without a name.
    void KeepSitePlans()
    {
        // The last number of an Object call matches the members that follow directly inside it:
        // here the text and the inner object make 2, and the inner object holds one real. Adding
        // or removing a member means changing the count with it.
        Keep(StreamBytes()
                 .Object(TKClass_Graphic::ObjMasterSitePlan, SitePlanClassID, 2)
                 .Text(5, u"North"_s)
                 .Object(3, 298, 1)
                 .Raw(RealProperty(1, 2500.5))
                 .Bytes());
        // The collection holds two plans and each of them one text. The plan with the empty name
        // is there for the link list, which must not show a blank entry for it.
        Keep(StreamBytes()
                 .Object(TKClass_Graphic::ObjSubSiteplans, SiteplansClassID, 2)
                 .Object(0, SitePlanClassID, 1)
                 .Text(5, u"south"_s)
                 .Object(0, SitePlanClassID, 1)
                 .Text(5, QString())
                 .Bytes());
    }
    // The frame with a recording database and a loaded frame object, and one column in it.
    TKClass_TestFrame* FrameWithObject(TKOwned<TKClass_KolvexObject> Object, quint16 Kind = KLOT_SObjectFrame)
    {
        // The frame comes back without columns; the tests add the ones they need. Position and
        // size are fixed because the callers are interested in the data, not in the geometry.
        TKClass_TestFrame* frame = AddFrame(Objects(), Kind, 0, 0, 1000, 1000);
        // The object moves into Loaded, and the frame gets a plain pointer to the result. Setting
        // FrameObject to null or to another object does not destroy the earlier one:
        // TheFinalLayerSource switches between two objects and back through this field.
        frame->FrameObject = Loaded(std::move(Object));
        frame->Database = &Database;
        return frame;
    }

    // Frames get the address of this member, so it has to outlive the body of the test; a local
    // variable in a helper would leave them with a dangling pointer. A frame without that address
    // stands for a graphic that is not linked to a project.
    TPJO_Database Database{ADO_DataBase, u"MyDB"_s};
};

// ---- Links ----

TEST_F(InformationTest, LinksAreFoundByNameIgnoringCaseAmongTheElementsOfTheCollection)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 1000, 1000);
    TKClass_KindColumn* log = AddColumn(*group, KLOT_EDinCol, 0, 0, 100, 100, 10, u"Log 1"_s);
    TKClass_KindColumn* text = AddColumn(*group, KLOT_EText, 0, 0, 100, 100, 0, u"Title"_s);
    // This column gives the empty case below its meaning: a bare comparison of names would match
    // it, while the expected answer is null.
    AddColumn(*group, KLOT_EText, 0, 0, 100, 100);   // no name

    struct Case {
        const char* Name;
        QString Asked;
        TK_Kolvex* Found;
    };
    const Case cases[] = {
        {"same case", u"Log 1"_s, log},
        {"other case", u"LOG 1"_s, log},
        {"another element", u"title"_s, text},
        {"unknown", u"Log 2"_s, nullptr},
        {"empty", QString(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The asking element is the one named "Title", so the case "title" also shows that an
        // element finds itself and is not left out of the search.
        EXPECT_EQ(text->GetLinkTo(c.Asked), c.Found);
        EXPECT_EQ(text->GetLinkToElementar(c.Asked), c.Found);
    }
    // The group itself links among the document's elements, not among its children.
    EXPECT_EQ(group->GetLinkTo(u"Log 1"_s), nullptr);
    // The group is an entry of the document's collection, so once it has a name its own search
    // finds it, again whatever the case.
    group->Basic()->SetElementName(u"Frame"_s);
    EXPECT_EQ(group->GetLinkTo(u"FRAME"_s), group);
    // Outside any collection nothing is found.
    const TKOwned<TKClass_KindColumn> alone = TK_Kolvex::CreateRoot<TKClass_KindColumn>();
    EXPECT_EQ(alone->GetLinkTo(u"Log 1"_s), nullptr);
}

TEST_F(InformationTest, TheLinkNamesOfTheKindsAskedForAndTheSitePlanNamesAreSortedTogether)
{
    KeepSitePlans();
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 1000, 1000);
    TKClass_KindColumn* self = AddColumn(*group, KLOT_EText, 0, 0, 100, 100, 0, u"Text"_s);
    // "Log 2" is added before "log 1" so that the order of insertion cannot pass for a sorted one.
    // The mixed case matters too: by character code "Log 2" would come before "log 1", and "south"
    // after "Text", so the expected lists hold just for a sort that ignores case.
    AddColumn(*group, KLOT_EDinCol, 0, 0, 100, 100, 10, u"Log 2"_s);
    AddColumn(*group, KLOT_EDinCol, 0, 0, 100, 100, 10, u"log 1"_s);
    AddColumn(*group, KLOT_EDinCol, 0, 0, 100, 100, 10);   // no name
    AddColumn(*group, KLOT_ESondi, 0, 0, 100, 100, 10, u"Probe"_s);
    // The name is missing even from the case with the full set, so a kind beyond the range of the
    // set has to be skipped and not looked up in it.
    AddColumn(*group, 60, 0, 0, 100, 100, 0, u"Beyond"_s);   // a kind above 55

    struct Case {
        const char* Name;
        TKL_OTypeSet Kinds;
        QStringList Names;
    };
    // Site plans have a bit of their own, KLOT_SitePlan: they appear with the full set and with
    // that bit, but not when logs are asked for. The full set also lists "Text", the name of the
    // asking element itself.
    const Case cases[] = {
        {"logs", OTypeSet({KLOT_EDinCol}), {u"log 1"_s, u"Log 2"_s}},
        {"logs and soundings", OTypeSet({KLOT_EDinCol, KLOT_ESondi}), {u"log 1"_s, u"Log 2"_s, u"Probe"_s}},
        {"every kind", TKL_OTypeSet().set(), {u"log 1"_s, u"Log 2"_s, u"North"_s, u"Probe"_s, u"south"_s, u"Text"_s}},
        {"site plans", OTypeSet({KLOT_SitePlan}), {u"North"_s, u"south"_s}},
        {"none", TKL_OTypeSet(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TStringList items;
        // FillLinkCBNames adds to what the list already holds, so a caller can put its own entries
        // first. SetLogDataTabName, tested further down, replaces the content instead.
        items.Add(u"kept"_s);
        self->FillLinkCBNames(items, c.Kinds);
        EXPECT_EQ(ListOf(items), QStringList{u"kept"_s} + c.Names);
    }

    // The site plans are linked by name as well, ignoring case.
    EXPECT_EQ(self->GetLinkTo(u"north"_s), Document->GetMasterSitePlan());
    // An assertion that ends the test, because the next line dereferences the collection.
    ASSERT_NE(Document->GetSubSiteplans(), nullptr);
    EXPECT_EQ(self->GetLinkTo(u"SOUTH"_s), Document->GetSubSiteplans()->CollectionItemClass(0));
    EXPECT_EQ(self->GetLinkToElementar(u"north"_s), nullptr) << "a site plan is no element";
}

TEST_F(InformationTest, DependingElementsAreTheOnesLinkedToTheElement)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 1000, 1000);
    TKClass_KindColumn* log = AddColumn(*group, KLOT_EDinCol, 0, 0, 100, 100, 10, u"Log 1"_s);
    TKClass_KindColumn* first = AddColumn(*group, KLOT_EText, 0, 0, 100, 100, 0, u"A"_s);
    TKClass_KindColumn* other = AddColumn(*group, KLOT_EText, 0, 0, 100, 100, 0, u"B"_s);
    TKClass_KindColumn* second = AddColumn(*group, KLOT_EText, 0, 0, 100, 100, 0, u"C"_s);
    // The list is optional: with null the method just answers yes or no. No element has a link
    // yet, so the answer is no.
    EXPECT_FALSE(log->HasDependingElements(nullptr));

    // A link is kept as the text of a name and compared without regard to case. The column between
    // the two dependants points to "Log 2", a name no element here has, so it must not be counted.
    first->LinkedTo = u"LOG 1"_s;
    other->LinkedTo = u"Log 2"_s;
    second->LinkedTo = u"log 1"_s;
    EXPECT_TRUE(log->HasDependingElements(nullptr));
    TStringList list;
    EXPECT_TRUE(log->HasDependingElements(&list));
    // Ends the test on a wrong count, since the entries are then read by index. They stand in the
    // order of the group, first and then second, each with its user class name as text and the
    // element as its object.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], first->UserClassName());
    EXPECT_EQ(list.Objects(0), static_cast<TKClass_GraphicElementar*>(first));
    EXPECT_EQ(list.Objects(1), static_cast<TKClass_GraphicElementar*>(second));
    // An element without a name has no depending elements.
    log->Basic()->SetElementName(QString());
    // The two columns still carry their link texts; clearing the name of the target is enough to
    // end the dependency, so an empty name must not be matched against links.
    EXPECT_FALSE(log->HasDependingElements(nullptr));
}

// ---- Outside a group or a graphic ----

TEST_F(InformationTest, AnElementOutsideAGroupAndAGraphicAnswersTheDefaults)
{
    // This element sits directly in the document's collection, so it has a graphic but no group.
    // The one named alone, further down, has neither, which separates the defaults for a missing
    // group from those for a missing graphic.
    TKClass_KindColumn* top = ObjectAs<TKClass_KindColumn>(Objects().AddClassToCollection(ClassOf<TKClass_KindColumn>()));
    EXPECT_EQ(top->INFO_GetGraphicGroup(), nullptr);
    EXPECT_EQ(top->GetLocationShortName(), u"???"_s);
    EXPECT_EQ(top->GetFirstNNHoehe(), 0.0);
    EXPECT_EQ(top->GetOverAllNNHoehe(), 0.0);
    EXPECT_EQ(top->GetLoadedFrameObject(2), nullptr);
    EXPECT_EQ(top->GetLoadedMFrameObject(2), nullptr);
    EXPECT_EQ(top->INFO_GetDatabase(), nullptr);
    EXPECT_EQ(top->INFO_GetProject(), nullptr);
    EXPECT_EQ(top->INFO_GetDataBaseSV(), nullptr);
    EXPECT_EQ(top->INFO_GetElementOrDataBaseSV(), nullptr);
    EXPECT_EQ(top->INFO_GetOTD(), nullptr);
    EXPECT_EQ(top->INFO_GetINV(), nullptr);
    EXPECT_EQ(top->INFO_GetLTPDesc(), QString());
    EXPECT_EQ(top->ObjectCountFromGroup(), 0);
    EXPECT_EQ(top->GetSourceQueryFromGroup(u"Q1"_s), nullptr);
    EXPECT_EQ(top->GetINVIDFromGroup(), QString());
    EXPECT_EQ(top->GetObjectINVIDFromGroup(), QString());
    EXPECT_EQ(top->GetObjectINVIDTypeFromGroup(), 0);
    EXPECT_FALSE(top->INFO_IsPartOfMFrame());
    EXPECT_FALSE(top->INFO_IsPartOfSFrame());
    EXPECT_EQ(top->MFrameObjectCount(), 0);
    EXPECT_EQ(top->MFrameObjectName(0), QString());
    EXPECT_EQ(top->MFrameGetCurrentSelectedObjectINVID(), QString());
    double elevation = -1;
    EXPECT_FALSE(top->MFrameUseElevation(elevation));
    TStringList list;
    // Both outputs start with values the call must overwrite: on failure type goes from -1 to 0
    // and the id from "stale" to empty, so a caller does not go on with leftovers of an earlier
    // call.
    qint32 type = -1;
    QString id = u"stale"_s;
    EXPECT_FALSE(top->GetINVIDListFromGroup(1, list, QString(), QString(), false, type, id));
    EXPECT_EQ(type, 0);
    EXPECT_TRUE(id.isEmpty());
    EXPECT_EQ(top->LoadMessDataToGroup(list, list), nullptr);
    EXPECT_EQ(top->FrameTryLoadLocation(u"AB1234"_s, 7), nullptr);
    EXPECT_EQ(top->InvObjectNameHint(1, 0, 0), QString());
    TLTO_CalculatedLocTypeVars variables;
    EXPECT_EQ(top->LOCVARS_AddInfo(1, variables), 0);
    EXPECT_FALSE(top->ParentInUpdate());

    // Outside a graphic the page facts are those of a portrait A4 page.
    const TKOwned<TKClass_KindColumn> alone = TK_Kolvex::CreateRoot<TKClass_KindColumn>();
    EXPECT_EQ(alone->GetParentGraphic(), nullptr);
    // The sizes are in tenths of a millimetre: A4 is 210 by 297 mm, which gives 2100 by 2970.
    EXPECT_EQ(alone->GetGraphPageFX(), 2100);
    EXPECT_EQ(alone->GetGraphPageFY(), 2970);
    EXPECT_EQ(alone->GetGraphActPage(), 1);
    EXPECT_EQ(alone->GetGraphMaxPage(), 1);
    EXPECT_EQ(alone->GetGraphActPrnPage(), 1);
    EXPECT_FALSE(alone->InPrimaryCalc());
    EXPECT_EQ(alone->GetGraphFullFileName(), QString());
    EXPECT_EQ(alone->GetGraphDescription(), QString());
    // Without a graphic the layer number is -1, although the name has the same form as "Layer 3",
    // which gives 3 inside a document.
    EXPECT_EQ(alone->GetGraphLayerNumber(u"Layer 2"_s), -1);
    EXPECT_EQ(alone->GetGraphMsgWin(), nullptr);
    EXPECT_EQ(alone->GetGraphObjects(), nullptr);
    EXPECT_FALSE(alone->GetGraphUseDrawEdits());
    EXPECT_EQ(alone->GetGraphCOMSVVersionName(), QString());
    TLTO_CalculatedLocTypeVars none;
    alone->CALCVARS_AddGraphicInfo(none, 3);
    // Compared with a fresh object and not with zero, so the check holds whatever number of
    // entries a new object starts with.
    EXPECT_EQ(none.Count(), TLTO_CalculatedLocTypeVars().Count()) << "no graphic, no variables";
}

TEST_F(InformationTest, TheGraphicFactsComeFromTheDocument)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 1000, 1000);
    TKClass_KindColumn* child = AddColumn(*group, KLOT_EText, 0, 0, 100, 100);
    // The facts are set after the child exists, so the getters must read the document at the time
    // of the call; a copy taken when the element was created would fail here.
    SetGraphicFacts();
    EXPECT_EQ(child->GetParentGraphic(), Document.get());
    EXPECT_EQ(child->GetGraphicPage(), Document->Page());
    EXPECT_EQ(child->GetGraphActPage(), 2);
    EXPECT_EQ(child->GetGraphMaxPage(), 5);
    EXPECT_EQ(child->GetGraphActPrnPage(), 3);
    EXPECT_EQ(child->GetGraphDescription(), u"Plan"_s);
    EXPECT_EQ(child->GetGraphFullFileName(), u"/data/plans/B12.KGF"_s);
    EXPECT_EQ(child->GetGraphCOMSVVersionName(), u"Field"_s);
    EXPECT_EQ(child->GetGraphCOMASBVersionName(), u"Well A"_s);
    EXPECT_EQ(child->GetGraphLayerNumber(u"Layer 3"_s), 3);
    EXPECT_EQ(child->GetGraphObjects(), Document->Objects());
    EXPECT_EQ(child->INFO_GetGraphicGroup(), group);
    EXPECT_EQ(group->INFO_GetGraphicGroup(), group) << "a group is its own group";
    Document->K4_PrimaryCalc = true;
    EXPECT_TRUE(child->InPrimaryCalc());
    // Cleared first, so that the true below can come from nothing but SetGraphBad.
    Document->IsBadGraph = false;
    child->SetGraphBad();
    EXPECT_TRUE(Document->IsBadGraph);
}

// ---- Frame objects and data ----

TEST_F(InformationTest, TheFrameDataIsAskedOfTheGroup)
{
    TKOwned<TKClass_KolvexObject> object = NewFrameObject(u"500"_s, u"0"_s);
    // The investigation type must be set while the test still holds the object, because the next
    // statement moves it into the frame. It links the letters LAY in an object id to the table
    // LAYERS.
    object->TABLES_FindStructure(u"LAYERS"_s)->Description()->SetTab_InvestigationType(u"LAY"_s);
    TKClass_TestFrame* frame = FrameWithObject(std::move(object));
    TKClass_KindColumn* column = AddColumn(*frame, KLOT_EDinCol, 0, 0, 100, 100, 10);
    frame->ObjectCount = 4;
    frame->INVID = u"AB12340007"_s;
    // The id is made of the frame's INVID "AB12340007", the investigation type "LAY" and the
    // number "001". The type part leads to the table and so to type 2 below. With "XYZ" in its
    // place no table matches and the type is 0; with the number "000" GetObjectTypeFromGroup turns
    // false.
    frame->ObjectINVID = u"AB12340007LAY001"_s;
    // Answered as they are, never dereferenced.
    auto* messData = reinterpret_cast<TKClass_MesdataInvidList*>(0x10);
    auto* query = reinterpret_cast<TKClass_KQSingleQuery*>(0x20);
    frame->MessData = messData;
    frame->SourceQuery = query;

    TKClass_LoadedKolvexObject* loaded = frame->FrameObject;
    EXPECT_EQ(column->GetLoadedFrameObject(), loaded);
    EXPECT_EQ(column->GetLoadedFrameObject(3), loaded) << "a single-object frame has one object";
    EXPECT_EQ(column->INFO_GetDatabase(), &Database);
    EXPECT_EQ(column->INFO_GetINV(), &Database.DatabaseINV());
    EXPECT_EQ(column->INFO_GetOTD(), loaded->ObjectTypeDefinitions());
    EXPECT_EQ(column->INFO_GetLTPDesc(), u"TESTFRM"_s);
    EXPECT_EQ(column->INFO_GetElementOrDataBaseSV(), loaded);
    EXPECT_EQ(column->INFO_GetDataBaseSV(), frame->DatabaseSV());
    // The short name, the height 112.5 and the description TESTFRM are not set in this test but
    // come with the fixture, so a change there shows up here.
    EXPECT_EQ(column->GetLocationShortName(), u"B 7"_s);
    EXPECT_EQ(column->GetFirstNNHoehe(), 112.5);
    EXPECT_EQ(column->GetOverAllNNHoehe(), 112.5);
    EXPECT_EQ(column->ObjectCountFromGroup(), 4);
    EXPECT_EQ(column->GetINVIDFromGroup(), u"AB12340007"_s);
    EXPECT_EQ(column->GetObjectINVIDFromGroup(), u"AB12340007LAY001"_s);
    EXPECT_EQ(column->GetObjectINVIDTypeFromGroup(), 2) << "the type of the table of investigation type LAY";
    EXPECT_TRUE(column->GetObjectTypeFromGroup());
    frame->ObjectINVID = u"AB12340007LAY000"_s;
    EXPECT_FALSE(column->GetObjectTypeFromGroup());
    frame->ObjectINVID = u"AB12340007XYZ001"_s;
    EXPECT_EQ(column->GetObjectINVIDTypeFromGroup(), 0) << "no table of that investigation type";

    EXPECT_EQ(column->GetSourceQueryFromGroup(u"Q1"_s), query);
    TStringList ids;
    column->GetObjectIDsFromGroup(ids);
    EXPECT_EQ(ListOf(ids), QStringList{u"AB12340007"_s});
    TStringList invids;
    qint32 type = 0;
    QString id;
    EXPECT_TRUE(column->GetINVIDListFromGroup(3, invids, u"A;B"_s, u"KIND"_s, true, type, id));
    EXPECT_EQ(type, 7);
    EXPECT_EQ(id, u"AB12340007"_s);
    TStringList points;
    // Two points against one data type, so the "2 1" in the log of calls would read "1 2" if the
    // two lists were swapped on the way to the frame.
    points.Add(u"P1"_s);
    points.Add(u"P2"_s);
    TStringList dataTypes;
    dataTypes.Add(u"PRB"_s);
    EXPECT_EQ(column->LoadMessDataToGroup(points, dataTypes), messData);
    EXPECT_EQ(column->GetMessDataFromGroup(), messData);
    EXPECT_EQ(column->InvObjectNameHint(2, 1, 5), u"hint 2 1 5"_s);
    TStringList sources;
    column->INFO_AddFrameQueryDataSources(sources);
    EXPECT_EQ(ListOf(sources), QStringList{u"[Q1]"_s});
    column->DATA_RefreshFrameData();
    // The log pins order and arguments of the calls that reach the frame; true appears as 1.
    // GetGroupMessData stands there twice although the test asks for the data once directly: the
    // first entry belongs to LoadMessDataToGroup, which loads and then fetches what it returns.
    // The name hint and the query sources leave no entry.
    EXPECT_EQ(frame->Calls, (QStringList{u"GetGroupSourceQuery Q1"_s, u"GetGroupINVIDList 3 A;B KIND 1"_s,
                                         u"LoadGroupMessData 2 1"_s, u"GetGroupMessData"_s, u"GetGroupMessData"_s,
                                         u"RefreshData 1"_s}));

    // Without a database there is no database stand-in; the frame object stays.
    frame->Database = nullptr;
    EXPECT_EQ(column->INFO_GetDataBaseSV(), nullptr);
    EXPECT_EQ(column->INFO_GetElementOrDataBaseSV(), loaded);
    EXPECT_EQ(column->INFO_GetINV(), nullptr);
    // Database and object are taken away one after the other, so the checks show which answer
    // depends on which: the database is gone and the object still answers, and after this line the
    // type definitions, the description and the short name fall back to their defaults.
    frame->FrameObject = nullptr;
    EXPECT_EQ(column->INFO_GetElementOrDataBaseSV(), nullptr);
    EXPECT_EQ(column->INFO_GetOTD(), nullptr);
    EXPECT_EQ(column->INFO_GetLTPDesc(), QString());
    EXPECT_EQ(column->GetLocationShortName(), u"???"_s);
}

TEST_F(InformationTest, AMultiObjectFrameAnswersItsObjectsByIndex)
{
    TKClass_TestFrame* frame = FrameWithObject(NewFrameObject(u"500"_s, u"0"_s), KLOT_MObjectFrame);
    TKClass_KindColumn* column = AddColumn(*frame, KLOT_EDinCol, 0, 0, 100, 100, 10);
    TKClass_LoadedKolvexObject* second = Loaded(NewFrameObject(u"500"_s, u"0"_s));
    // Index 0 is the object the frame also holds as FrameObject and index 1 is another one, so the
    // tests can tell a lookup by index from the plain frame object.
    frame->MFrameObjects = {frame->FrameObject, second};
    frame->ObjectINVID = u"AB12340007PRB001"_s;
    frame->INVID = u"AB12340007"_s;
    // The selection ends in 8 and the frame's INVID in 7, so the answer shows that the column's
    // own selection is returned and not the id of the frame.
    column->SelectedINVID = u"AB12340008"_s;

    EXPECT_TRUE(column->INFO_IsPartOfMFrame());
    EXPECT_FALSE(column->INFO_IsPartOfSFrame()) << "the test frame is no single-object frame class";
    EXPECT_EQ(column->GetLoadedFrameObject(1), second);
    EXPECT_EQ(column->GetLoadedMFrameObject(0), frame->FrameObject);
    QString point;
    qint32 type = 0;
    QString id;
    // This overload also fills the outputs from the frame: the point is its ObjectINVID and the id
    // its INVID, neither of which depends on the index asked for.
    EXPECT_EQ(column->GetLoadedMFrameObject(1, point, type, id), second);
    EXPECT_EQ(point, u"AB12340007PRB001"_s);
    EXPECT_EQ(type, 7);
    EXPECT_EQ(id, u"AB12340007"_s);
    EXPECT_EQ(column->MFrameObjectCount(), 2);
    EXPECT_EQ(column->MFrameObjectName(1), u"object 1"_s);
    EXPECT_EQ(column->MFrameObjectNameHint(1), u"object hint 1"_s);
    EXPECT_EQ(column->MFrameGetCurrentSelectedObjectINVID(), u"AB12340008"_s);
    // One entry for each of the three lookups, with the indexes 1, 0 and 1. GetLoadedFrameObject
    // thus goes through the same frame method as the lookups made for multi-object frames.
    EXPECT_EQ(frame->Calls, (QStringList{u"GetObjectFromMFrame 1"_s, u"GetObjectFromMFrame 0"_s,
                                         u"GetObjectFromMFrame 1"_s}));

    // In a single-object frame the element's selected object does not count.
    frame->Basic()->SetIdent(KLOT_SObjectFrame);
    // The ident of the frame is read at each call: the same frame, with its objects and the
    // column's selection unchanged, stops being a multi-object frame as soon as the ident changes.
    // Index 1 then gives the frame object and not the second one.
    EXPECT_FALSE(column->INFO_IsPartOfMFrame());
    EXPECT_EQ(column->MFrameGetCurrentSelectedObjectINVID(), QString());
    EXPECT_EQ(column->GetLoadedFrameObject(1), frame->FrameObject);
}

TEST_F(InformationTest, TheFieldNamesOfTheFrameObjectAreItsGeneralDataFields)
{
    TKClass_TestFrame* frame = FrameWithObject(NewFrameObject(u"500"_s, u"0"_s));
    TKClass_KindColumn* column = AddColumn(*frame, KLOT_EText, 0, 0, 100, 100);
    QStringList names{u"kept"_s};
    // Called through the const interface, which is how a caller that knows nothing of the element
    // class would reach it; the second call below uses the class itself. The names are added
    // behind the existing entry.
    static_cast<const IKolvexGraphicElementAccess&>(*column).GetProjectObjectFieldNames(names);
    EXPECT_EQ(names.value(0), u"kept"_s);
    // Checks presence and not the whole list, so further general data fields may appear without
    // breaking the test.
    for (const QString& field : {u"$SHORTNAME$"_s, u"$MASSTAB$"_s, u"$WINKEL$"_s, u"$ZCOORDB$"_s})
        EXPECT_TRUE(names.contains(field)) << field.toStdString() << " in " << names.join(u',').toStdString();
    frame->FrameObject = nullptr;
    QStringList none;
    column->GetProjectObjectFieldNames(none);
    EXPECT_TRUE(none.isEmpty());
}

// ---- Problems ----

TEST_F(InformationTest, TheProblemOfAnElementThatNeedsADatabaseObject)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 1000, 1000);
    TKClass_KindColumn* column = AddColumn(*frame, KLOT_EDinCol, 0, 0, 100, 100, 10);
    TKL_ProblemInfo info;

    // Without a database whatever the calculation state.
    for (const bool calculated : {true, false}) {
        // With a database, CalcOK false and CalcError 3 give 1189. Here the answer is 1184 in both
        // rounds, so the missing database is checked before the calculation state.
        column->CalcOK = calculated;
        column->CalcError = 3;
        column->GetProblemInfoFrameObjects(info);
        EXPECT_EQ(info.TheProblem, 1184);
        EXPECT_EQ(info.TheLoesung, 3253);
        EXPECT_EQ(MessageText(info.TheProblem), u"The graphic object is not linked to a Kolvex project."_s);
    }

    frame->Database = &Database;
    struct Case {
        bool CalcOK;
        quint8 CalcError;
        quint16 Problem;
        quint16 Solution;
    };
    // CalcOK true outweighs the error code: error 3 gives 1180 there, but 1189 with solution 1190
    // when CalcOK is false. The codes 0, 2, 6 and 12 have no problem of their own and fall back to
    // 1180 with solution 0. A new code needs its own row, or the fallback hides it.
    const Case cases[] = {
        {true, 3, 1180, 0},     {false, 0, 1180, 0},    {false, 1, 1194, 1195}, {false, 2, 1180, 0},
        {false, 3, 1189, 1190}, {false, 4, 1191, 1188}, {false, 5, 1192, 1190}, {false, 6, 1180, 0},
        {false, 7, 1235, 1236}, {false, 10, 1312, 1313}, {false, 11, 1588, 1589}, {false, 12, 1180, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "CalcOK " << c.CalcOK << " CalcError " << int(c.CalcError));
        column->CalcOK = c.CalcOK;
        column->CalcError = c.CalcError;
        // Both fields start at 1 so that a solution of 0 has to be written by the call and cannot
        // be left over from the row before.
        info.TheProblem = 1;
        info.TheLoesung = 1;
        column->GetProblemInfoFrameObjects(info);
        EXPECT_EQ(info.TheProblem, c.Problem);
        EXPECT_EQ(info.TheLoesung, c.Solution);
    }
}

// ---- Parameter-tree captions ----

TEST_F(InformationTest, CaptionsGiveTheirParameterNamesBack)
{
    TKClass_KindColumn* element = AddColumn(*AddPlainGroup(Objects(), 0, 0, 100, 100), KLOT_EText, 0, 0, 10, 10);
    const QString automatic = u'(' + MessageText(1038) + u')';
    // Pins the language of the message texts: the expectations written out as "(Automatic)" in
    // this file rely on the English text.
    EXPECT_EQ(automatic, u"(Automatic)"_s);
    struct Case {
        QString Name;
        QString Caption;
        QString Back;
    };
    // A caption puts the last part of the name first, then three blanks and the rest in brackets.
    // "-}  PRB: KF" becomes "KF   [-}  PRB: ]", with colon and blank kept inside. The forms "-|"
    // and "-+" drop them, "B   [-|  A]", so the way back has to put ": " in again. A plain name
    // such as SHORTNAME has no bracket, and its caption gives an empty name back.
    const Case cases[] = {
        {QString(), automatic, QString()},
        {u"-> X"_s, u"X   [-> ]"_s, u"-> X"_s},
        {u"-}  PRB: KF"_s, u"KF   [-}  PRB: ]"_s, u"-}  PRB: KF"_s},
        {u"-;  GWM: LEVEL"_s, u"LEVEL   [-;  GWM: ]"_s, u"-;  GWM: LEVEL"_s},
        {u"-:  SON: TIP"_s, u"TIP   [-:  SON: ]"_s, u"-:  SON: TIP"_s},
        {u"-|  A: B"_s, u"B   [-|  A]"_s, u"-|  A: B"_s},
        {u"-+  Layer: Soil"_s, u"Soil   [-+  Layer]"_s, u"-+  Layer: Soil"_s},
        {u"SHORTNAME"_s, u"SHORTNAME"_s, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        EXPECT_EQ(element->GetParameterTVName(c.Name), c.Caption);
        EXPECT_EQ(element->GetTVParameterName(c.Caption), c.Back);
    }
    // Link captions may carry more after a tab; an empty bracket gives nothing; other bracket
    // texts give the caption text.
    EXPECT_EQ(element->GetTVParameterName(u"X\tmore   [-> ]"_s), u"-> X"_s);
    EXPECT_EQ(element->GetTVParameterName(u"X   []"_s), QString());
    // The text in front of the bracket comes back without its trailing blanks, and the bracket
    // text is dropped because it is none of the known link forms.
    EXPECT_EQ(element->GetTVParameterName(u"Depth  [m]"_s), u"Depth"_s);
    EXPECT_EQ(element->GetTVParameterName(u"Depth  [m"_s), QString()) << "no bracket pair";
    EXPECT_EQ(element->GetEmptyParameterTVName(), QString());

    // Measured parameter names: in brackets without a description.
    EXPECT_EQ(element->GetMESParameterTVName(QString()), QString());
    EXPECT_EQ(element->GetMESParameterTVName(u"KF"_s), u"[KF]"_s);
}

TEST_F(InformationTest, TheSeriesParameterNode)
{
    TKClass_KindColumn* element = AddColumn(*AddPlainGroup(Objects(), 0, 0, 100, 100), KLOT_EText, 0, 0, 10, 10);
    const TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // Fills the tree with one node and three children, which the checks below follow by first
    // child and next sibling.
    element->AddMesParam(*tree);
    const TKClass_KolvexTreeNode* node = tree->Items()->GetFirstNode();
    ASSERT_NE(node, nullptr);
    // Text, three blanks and a bracketed key, the same layout as the captions above. The text
    // comes from the messages and changes with the language, while the key in the bracket is
    // fixed.
    EXPECT_EQ(node->Text(), MessageText(3598) + u"   [CALCPARS]"_s);
    EXPECT_EQ(node->ClassImageIndex(), 125);
    QStringList children;
    for (const TKClass_KolvexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        children << child->Text();
        EXPECT_EQ(child->ClassImageIndex(), 110);
    }
    EXPECT_EQ(children, (QStringList{MessageText(3712) + u"   [%MESPARAMLONG]"_s,
                                     MessageText(3713) + u"   [%MESPARAMSHORT]"_s,
                                     MessageText(7090) + u"   [%MESPARAMUNIT]"_s}));

    // Without a frame object or a database no investigation parameters are added.
    const TKOwned<TKClass_KolvexTree> empty = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    element->BuildInvTypeParameters(*empty, 1, 0x80);
    EXPECT_EQ(empty->Items()->Count(), 0);
    TStringList fields;
    fields.Add(u"stale"_s);
    // The list is emptied even when nothing can be put into it, so old fields do not stay on show.
    // It is seeded again before the second call, because the first has already cleared it.
    element->GetParamsFromMesProg(QString(), QString(), false, fields);
    EXPECT_EQ(fields.Count(), 0);
    fields.Add(u"stale"_s);
    element->GetParamsFromMesProg(u"PRB"_s, QString(), true, fields);
    EXPECT_EQ(fields.Count(), 0) << "no database, no data type";
}

// ---- Data sources of column elements ----

TEST_F(InformationTest, TheFinalLayerSource)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 1000, 1000);
    TKClass_KindColumn* column = AddColumn(*frame, KLOT_EDinCol, 0, 0, 100, 100, 10);
    EXPECT_EQ(column->GetFinalLogDataSourceDesc(u"PLAIN"_s), QString()) << "no frame object";

    TKOwned<TKClass_KolvexObject> layers = NewLayerObject();
    // Title group 2 gets the name "Field". That is why the version name "Field" leads to SV_V0002:
    // the final source carries the number of the group, not its name.
    AddTitle(*layers, 2, {{3, u"Field"_s}});
    // A depth row in NUMB is what lets the search without any given source end at that table.
    AddDepth(*layers->TABLES_TableNeeded(u"NUMB"_s), u"1"_s);
    // Titles and rows are filled in first, then the temporary tables are prepared, and last the
    // object is moved into Loaded; after the move the handle is empty and can no longer be used.
    layers->RUNTIME_PrepareTempTables();
    TKClass_LoadedKolvexObject* layerObject = Loaded(std::move(layers));

    TKOwned<TKClass_KolvexObject> sep3 = NewSEP3Object();
    // Two groups with names unlike their numbers: group 0 is "ERST" and group 2 is "0815". The
    // source SV_V0815 is therefore found by name and answered as SV_V0002, while an empty source
    // takes the first group, SV_V0000.
    AddTitle(*sep3, 0, {{11, u"ERST"_s}});
    AddTitle(*sep3, 2, {{11, u"0815"_s}});
    AddVersionLayer(*sep3, 0, u"0"_s, u"0"_s, u"2"_s, {{18, u"ERST"_s}});
    AddVersionLayer(*sep3, 2, u"0"_s, u"0"_s, u"3"_s, {{18, u"0815"_s}});
    sep3->RUNTIME_PrepareTempTables();
    TKClass_LoadedKolvexObject* sep3Object = Loaded(std::move(sep3));

    struct Case {
        const char* Name;
        TKClass_LoadedKolvexObject* Object;
        QString VersionName;
        QString Source;
        QString Final;
    };
    // A version name set in the document wins over the source of the column: "Field" turns PLAIN
    // into SV_V0002. If it is set but unknown, the answer is empty and not NUMB, which the same
    // object gives when no version name is set. A source that matches nothing comes back
    // unchanged.
    const Case cases[] = {
        {"the version name set", layerObject, u"Field"_s, u"PLAIN"_s, u"SV_V0002"_s},
        {"an unknown version name", layerObject, u"Office"_s, QString(), QString()},
        {"a structure of that name", layerObject, QString(), u"PLAIN"_s, u"PLAIN"_s},
        {"an unknown source", layerObject, QString(), u"XYZ"_s, u"XYZ"_s},
        {"an internal group", sep3Object, QString(), u"SV_V0815"_s, u"SV_V0002"_s},
        {"none: the first internal group", sep3Object, QString(), QString(), u"SV_V0000"_s},
        {"none: the table found", layerObject, QString(), QString(), u"NUMB"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Object and version name are both set anew in each round, since frame and document are
        // shared by all cases and would otherwise keep the state of the row before.
        frame->FrameObject = c.Object;
        Document->COM_SVVersionName = c.VersionName;
        EXPECT_EQ(column->GetFinalLogDataSourceDesc(c.Source), c.Final);
    }
}

TEST_F(InformationTest, TheLayerTableList)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 1000, 1000);
    TKClass_KindColumn* column = AddColumn(*frame, KLOT_EDinCol, 0, 0, 100, 100, 10);
    const QString automatic = u"(Automatic)"_s;
    TStringList items;
    items.Add(u"stale"_s);
    // The list is rebuilt by the call, so "stale" disappears, and the result is the index to
    // select; 0 is the automatic entry.
    EXPECT_EQ(column->SetLogDataTabName(items, QString()), 0);
    EXPECT_EQ(ListOf(items), QStringList{automatic}) << "no frame object";
    EXPECT_EQ(column->GetLogDataTabName(items, u"combo"_s, QString()), MessageText(3142));

    TKOwned<TKClass_KolvexObject> layers = NewLayerObject();
    AddDepth(*layers->TABLES_TableNeeded(u"NUMB"_s), u"1"_s);
    layers->RUNTIME_PrepareTempTables();
    frame->FrameObject = Loaded(std::move(layers));
    // Behind the automatic entry the tables follow in alphabetical order, which fixes the indexes:
    // NUMB is 2 and SUMM2 is 6, found from "summ2" as well. The unknown XYZ is appended in
    // brackets at index 7, so a stored source stays selectable even if the object has no such
    // table.
    const QStringList names{automatic,        u"nullb [NULLB]"_s, u"numb [NUMB]"_s, u"plain [PLAIN]"_s,
                            u"plain2 [PLAIN2]"_s, u"summ [SUMM]"_s,   u"summ2 [SUMM2]"_s};
    struct Case {
        QString Source;
        qint32 Index;
        QStringList Items;
    };
    const Case cases[] = {
        {QString(), 0, names},
        {u"NUMB"_s, 2, names},
        {u"summ2"_s, 6, names},
        {u"XYZ"_s, 7, names + QStringList{u"[XYZ]"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Source.toStdString());
        EXPECT_EQ(column->SetLogDataTabName(items, c.Source), c.Index);
        EXPECT_EQ(ListOf(items), c.Items);
    }
    // A given source: the combo box text; none: the item of the final source.
    EXPECT_EQ(column->GetLogDataTabName(items, u"plain [PLAIN]"_s, u"PLAIN"_s), u"plain [PLAIN]"_s);
    // With an empty source the combo text is ignored. The depth row makes NUMB the final source,
    // and its list entry is returned, not the bare table name.
    EXPECT_EQ(column->GetLogDataTabName(items, u"combo"_s, QString()), u"numb [NUMB]"_s);

    // SEP3 objects take their layer versions.
    frame->FrameObject = Loaded(NewSEP3Object());
    // The object goes in as NewSEP3Object builds it, without added titles or layers. The answer
    // has the version name behind SV_V, whereas GetFinalLogDataSourceDesc puts the group number
    // there.
    EXPECT_EQ(column->GetLogDataTabName(items, u"combo"_s, QString()), u"SV_VERST"_s);

    // Well versions: an unknown source is added as it is.
    TStringList wells;
    // Unlike the layer table list, this one adds an unknown source without brackets: "W1" here,
    // but "[XYZ]" there.
    EXPECT_EQ(column->SetWellDataTabName(wells, u"W1"_s), 1);
    EXPECT_EQ(ListOf(wells), (QStringList{automatic, u"W1"_s}));
    EXPECT_EQ(column->SetWellDataTabName(wells, QString()), 0);
    frame->FrameObject = nullptr;
    EXPECT_EQ(column->GetSignLevelFieldNames(u"PLAIN"_s, 1), QString());
}

// ---- Calculated variables ----

TEST_F(InformationTest, TheElementsOfTheGroupAreAskedForVariablesUntilOneAnswers)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 1000, 1000);
    TKClass_KindColumn* a = AddColumn(*frame, KLOT_EText, 0, 0, 100, 100);
    TKClass_KindColumn* b = AddColumn(*frame, KLOT_EText, 0, 0, 100, 100);
    TKClass_KindColumn* c = AddColumn(*frame, KLOT_EText, 0, 0, 100, 100);
    frame->ObjectCount = 6;
    b->AddsInfo = true;
    TLTO_CalculatedLocTypeVars variables;
    // The column c asks, and the elements are tried in order: a has no answer, b answers and ends
    // the round, so c is not called. The result is the frame's object count, 6, and not a number
    // of variables.
    EXPECT_EQ(c->LOCVARS_AddInfo(1, variables), 6);
    EXPECT_EQ(a->InfoCalls, 1);
    EXPECT_EQ(b->InfoCalls, 1);
    EXPECT_EQ(c->InfoCalls, 0);
    b->AddsInfo = false;
    // With b silent the round runs on to c, which now gets its first call. The count 6 is returned
    // although no element has answered.
    EXPECT_EQ(frame->LOCVARS_AddInfo(1, variables), 6) << "a frame asks its own children";
    EXPECT_EQ(c->InfoCalls, 1);
}

// Replaces the clock of the Kolvex objects for the length of a test, so that the date and time
// variables have fixed values. The whole part of the clock value counts days from 30 December
// 1899, and the fraction is the time of day: 0.75 of 24 hours is 18:00.
class GraphicVariablesTest : public InformationTest {
protected:
    void SetUp() override
    {
        InformationTest::SetUp();
        // 1 March 2024, 18:00.
        FPreviousClock = SetKolvexObjectClock([] { return 45352.75; });
    }
    // The clock is set through a free function and so outlives the fixture object; without putting
    // the previous one back, later tests in the same process would run with the fixed time.
    void TearDown() override
    {
        SetKolvexObjectClock(FPreviousClock);
        InformationTest::TearDown();
    }
    TKolvexObjectClock FPreviousClock;
};

TEST_F(GraphicVariablesTest, TheGraphicVariablesWithAFixedClock)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 1000, 1000);
    TKClass_KindColumn* text = AddColumn(*group, KLOT_EText, 0, 0, 100, 100);
    SetGraphicFacts();

    TLTO_CalculatedLocTypeVars variables;
    text->CALCVARS_AddGraphicInfo(variables, 4);
    // The clock value 45352.75 is split into its whole part for variable 11 and its fraction for
    // variable 12, with a decimal point. The file name is split behind the last slash, so the path
    // in variable 14 keeps it. Variable 69 is the number handed to the call.
    const QList<QPair<qint32, QString>> expected = {
        {7, u"2"_s},         {8, u"5"_s},     {33, u"3"_s},         {11, u"45352"_s},     {12, u"0.75"_s},
        {13, u"B12.KGF"_s}, {14, u"/data/plans/"_s}, {39, u"Plan"_s}, {69, u"4"_s}, {76, u"Field"_s},
        {77, u"Well A"_s},
    };
    for (const auto& [id, value] : expected)
        EXPECT_EQ(variables.GetValue(id), value) << id;
    // Without sections and site plans there are no scale variables.
    qsizetype scales = 0;
    // Goes through the entries themselves, so a scale variable added with an empty value would be
    // counted as well.
    for (const auto& item : variables.ValueList())
        scales += item.first == 71 || item.first == 72 || item.first == 73;
    EXPECT_EQ(scales, 0);
}

TEST_F(GraphicVariablesTest, TheScalesOfTheMasterSectionAndSitePlanAreRoundedHalfEven)
{
    KeepSitePlans();
    // The section holds two reals at different depths: 1000.5 directly in object 3 and 201.5 in
    // the object nested inside it. Its count of 2 covers the real and that nested object.
    Keep(StreamBytes()
             .Object(TKClass_Graphic::ObjMasterCross, SectionClassID, 1)
             .Object(3, 218, 2)
             .Raw(RealProperty(2, 1000.5))
             .Object(1, 224, 1)
             .Raw(RealProperty(1, 201.5))
             .Bytes());
    TKClass_KindColumn* text = AddColumn(*AddPlainGroup(Objects(), 0, 0, 100, 100), KLOT_EText, 0, 0, 10, 10);
    TLTO_CalculatedLocTypeVars variables;
    text->CALCVARS_AddGraphicInfo(variables, 0);
    // The halves go to the even neighbour: 1000.5 to 1000, 201.5 to 202 and 2500.5 to 2500.
    // Rounding up would give 1001 and 2501, and cutting off would give 201, so the three values
    // together rule out both.
    EXPECT_EQ(variables.GetValue(72), u"1000"_s);
    EXPECT_EQ(variables.GetValue(73), u"202"_s);
    EXPECT_EQ(variables.GetValue(71), u"2500"_s);
}

} // namespace
} // namespace TK_GraphicElementar_Information_test
