// How a cross section keeps its objects: the link-type choice at finishing (the dialog scripted),
// the refresh from the database, the project and database link exchanges through the document,
// and the collection of sections with its delete confirmation and the grid-layer infos.
#include "tests/graphics/sections/SectionBuild_fixture.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/MessageText.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/sections/TK_SectionLink.h"
#include "graphics/sections/TK_Sections.h"

#include <gtest/gtest.h>

namespace TK_SectionLink_test {
namespace {

using namespace Qt::StringLiterals;
using SectionBuild_fixture::kDatabase;
using SectionBuild_fixture::kProject;

// Works on real rows of the small project database, so a test can tell data read anew from data a
// frame already held. Left and Right stay null until a test places objects, and their ObjectFrame
// exists only once the section has been built; FrameTypes reads both without a check.
class SectionLinkTest : public SectionBuild_fixture::SectionBuildFixture {
protected:
    // Two direct objects on a line: 7 at x 0, 8 at x 100.
    void TwoObjectsOnALine()
    {
        Left = Place(7, sohp_none);
        Right = Place(8, sohp_none);
        Section->SetSectionObjectParams(*Left, 0, 0, 100, 10);
        Section->SetSectionObjectParams(*Right, 100, 0, 102, 10);
        // AddPoint takes Y before X, so the last argument is what puts object 8 at x 100. Each
        // vertex carries the id of its object, which fits the spt_direct type that Place gives by
        // default.
        Section->SectionPoints()->AddPoint(0, 0, 7, kProject, 0, 0);
        Section->SectionPoints()->AddPoint(0, 0, 8, kProject, 0, 100);
    }
    void AddChartScene()
    {
        // A scene of this kind makes the whole section require a link. A failed ASSERT leaves only
        // this helper and not the test that called it.
        TKClass_SectionScene* chart = Section->Scenes()->AddScene(u"Chart"_s, KLOT_EKGL);
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(chart->RequiresObjectLink());
    }
    QList<TKL_SFrameConType> FrameTypes() const
    {
        return {Left->ObjectFrame->ConnectionType(), Right->ObjectFrame->ConnectionType()};
    }
    // The object's coordinates stored in the database.
    void StoreCoordinates(qint16 LocationID, const QString& X, const QString& Y)
    {
        // Works on a separately loaded copy, so the objects held by the section keep their old
        // values until a refresh reads the database.
        TKOwned<TKClass_KolvexObject> stored = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project->OBJECT_LoadByID(*stored, LocationID, {}, {});
        stored->GENDATA_SetFieldContent(u"XCOORD"_s, X, true, false);
        stored->GENDATA_SetFieldContent(u"YCOORD"_s, Y, true, false);
        stored->TABLES_CalculateUpdated();
        Project->OBJECT_Save(*stored, {});
        // The register row the refresh reads for unplaced objects.
        Db->ExecuteSQL(u"UPDATE %1 SET XCOORD = %2, YCOORD = %3, ZCOORDB = 100 WHERE LOCID = %4"_s.arg(
            Db->KDO_GetPrjTabName(u"LOC_LOCREG"_s), X, Y, QString::number(LocationID)));
        // Drops what the project holds of the register, so that the next read sees the row just
        // updated.
        Project->LOCRegInfo().Clear();
    }

    TKClass_SectionObject* Left = nullptr;
    TKClass_SectionObject* Right = nullptr;
    // The dialog's calls: the preselection and whether static was offered.
    QStringList Shown;
};

// The scripted dialog: records what it was shown, answers Answer with the choice Dynamic.
TKDialogHandler Script(QStringList& Shown, TModalResult Answer, std::optional<bool> Dynamic = {})
{
    // Shown is captured by reference and must outlive the guard that holds this handler, which the
    // fixture member does. Answer and Dynamic are copied.
    return [&Shown, Answer, Dynamic](TKDialogArguments& Arguments) {
        // The cast to a reference throws std::bad_cast if the arguments of a different dialog
        // arrive here.
        auto& arguments = dynamic_cast<TKSectionObjectLinkTypeArguments&>(Arguments);
        // Recorded before the choice is overwritten, so Shown holds the preselection and not the
        // scripted answer.
        Shown << u"%1 %2"_s.arg(arguments.Dynamic ? u"dynamic"_s : u"static"_s,
                                arguments.StaticAllowed ? u"static allowed"_s : u"static disabled"_s);
        // Without a scripted choice the preselection goes back as it came, like a user who only
        // presses OK.
        if (Dynamic)
            arguments.Dynamic = *Dynamic;
        return Answer;
    };
}

TEST_F(SectionLinkTest, ASectionThatNeedsALinkAsksOnStopAndLinksEveryFrame)
{
    AddChartScene();
    // Set by hand instead of through SectionStartStop, so that the section is running while
    // nothing is placed yet.
    Section->WorkStarted = true;
    EXPECT_TRUE(Section->RequiresObjectLink());
    EXPECT_FALSE(Section->MustShowFinishSectionDialog()) << "no object placed";

    TwoObjectsOnALine();
    // Stands in for the build that a regular start makes; the frames whose types are read next
    // come from it.
    Section->SectionObjectsChanged(socfl_SectionStart);
    ASSERT_EQ(FrameTypes(), (QList<TKL_SFrameConType>{KLSCon_Data, KLSCon_Data}));
    ASSERT_TRUE(Section->MustShowFinishSectionDialog());
    // The same question is put by three routes: to the section itself, through the site plan model
    // and through the document. All of them have to agree.
    EXPECT_TRUE(SectionSitePlanModel().SectionMustShowFinishDialog(Section));
    EXPECT_TRUE(Graphic->MustShowFinishSectionDialog());

    TKDialogGuard dialog(kdlg_SectionObjectLinkType, Script(Shown, mrOk));
    // Reset after the build, so the check further down sees only a change made by the stop.
    Graphic->IsChangedGraph = false;
    Section->SectionStartStop();
    // Static is disabled because the chart scene needs the link, and dynamic is preselected
    // although the frames still hold KLSCon_Data.
    EXPECT_EQ(Shown, QStringList{u"dynamic static disabled"_s});
    EXPECT_FALSE(Section->WorkStarted);
    EXPECT_TRUE(Section->SectionParams()->LinkToObjects());
    EXPECT_EQ(FrameTypes(), (QList<TKL_SFrameConType>{KLSCon_Link, KLSCon_Link}));
    EXPECT_TRUE(Graphic->IsChangedGraph);
    // Counts both placed objects, 7 and 8, once each.
    EXPECT_EQ(Section->SectionObjects()->LoadedUsedObjectCount, 2);
    EXPECT_FALSE(Section->MustShowFinishSectionDialog());
}

TEST_F(SectionLinkTest, CancellingTheDialogKeepsTheConstructionRunningAndTheForcedLink)
{
    AddChartScene();
    TwoObjectsOnALine();
    // The first call starts the construction and builds the frames. The second call, under the
    // scripted dialog, tries to finish it and is the one that asks.
    Section->SectionStartStop();
    ASSERT_TRUE(Section->WorkStarted);
    TKDialogGuard dialog(kdlg_SectionObjectLinkType, Script(Shown, mrCancel));
    Graphic->IsChangedGraph = false;
    Section->SectionStartStop();
    EXPECT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Section->WorkStarted);
    EXPECT_FALSE(Graphic->IsChangedGraph);
    // The cancel comes before the frames are switched: they keep KLSCon_Data while the section
    // parameters already carry the link.
    EXPECT_EQ(FrameTypes(), (QList<TKL_SFrameConType>{KLSCon_Data, KLSCon_Data}));
    // The link forced before the dialog stays: the next stop asks nothing.
    EXPECT_TRUE(Section->SectionParams()->LinkToObjects());
    EXPECT_FALSE(Section->MustShowFinishSectionDialog());
    // Closing the graphic finishes its sections: a cancel there keeps it open.
    Section->SectionParams()->SetLinkToObjects(false);
    // Clearing the flag makes the dialog due again. The guard from above is still in force and
    // answers mrCancel, which FinishSections passes on as false.
    EXPECT_FALSE(Graphic->FinishSections());
}

TEST_F(SectionLinkTest, TheOptionsButtonSwitchesTheLinkTypeAndReadsDataOnlyForALink)
{
    // No chart scene is added here, so nothing forces a link and the dialog offers both choices.
    TwoObjectsOnALine();
    Section->SectionStartStop();
    // Overwrites the short name only in the objects the frames hold, not in the database.
    // Afterwards "marked" shows that a frame kept its data, and "B 7" shows that it was read anew.
    const auto mark = [&](const QString& Text) {
        for (TKClass_SectionObject* object : {Left, Right})
            object->ObjectFrame->GetFirstFrameObject()->LoadedObject()->GENDATA_SetFieldContent(u"SHORTNAME"_s, Text,
                                                                                                 true, false);
    };
    struct Row {
        const char* Name;
        bool Dynamic;
        TKL_SFrameConType Type;
        bool Changed;
        const char* ShortName;   // of the left frame afterwards
        const char* Preselected;
    };
    // Static so far: the same choice changes nothing; dynamic links and reads anew; static again
    // keeps what the frames hold.
    const Row rows[] = {
        {"confirmed unchanged", false, KLSCon_Data, false, "marked", "static static allowed"},
        {"to dynamic", true, KLSCon_Link, true, "B 7", "static static allowed"},
        {"to static", false, KLSCon_Data, true, "marked", "dynamic static allowed"},
    };
    // The order of the rows matters, since each one starts from the link type the row before it
    // left. The third is preselected dynamic only because the second chose it.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        mark(u"marked"_s);
        Shown.clear();
        Section->SectionObjects()->LoadedUsedObjectCount = 0;
        // Only a switch of the link type is expected to set this again. Confirming the present
        // type leaves it false, while going back to static sets it even though no data is read.
        Graphic->IsChangedGraph = false;
        // The guard lives for one pass, so each row has its own answer and none is installed after
        // the loop.
        TKDialogGuard dialog(kdlg_SectionObjectLinkType, Script(Shown, mrOk, row.Dynamic));
        // With true the dialog is shown even though no scene requires a link; the call after the
        // loop passes false and gets by without one.
        EXPECT_TRUE(Section->FinishSection(true));
        EXPECT_EQ(Shown, QStringList{QString::fromLatin1(row.Preselected)});
        EXPECT_EQ(Section->SectionParams()->LinkToObjects(), row.Dynamic);
        EXPECT_EQ(FrameTypes(), (QList<TKL_SFrameConType>{row.Type, row.Type}));
        EXPECT_EQ(Graphic->IsChangedGraph, row.Changed);
        // Comes to 2 also in the rows that keep the marked name, so this count is no sign that the
        // data was read again.
        EXPECT_EQ(Section->SectionObjects()->LoadedUsedObjectCount, 2);
        EXPECT_EQ(FrameShortName(Left->ObjectFrame), QString::fromLatin1(row.ShortName));
    }
    // Without a dialog to show (no user), the preselected choice stands.
    EXPECT_TRUE(Section->FinishSection(false));
}

TEST_F(SectionLinkTest, ARefreshRereadsObjectsSkipsThoseOfUnlistedProjectsAndNamesTheUnreadable)
{
    TwoObjectsOnALine();
    // With spt_none the object belongs to the section without standing on its line. It shares
    // location 8 with Right, so one stored change has to reach both a placed and an unplaced
    // object.
    TKClass_SectionObject* unplaced = Place(8, sohp_none, spt_none);
    TKClass_SectionObject* foreign = Place(7, sohp_none, spt_none);
    // The section lists only PRJ001, so this object is passed over without a word in the notice.
    foreign->SetProjectID(u"OTHER"_s);
    // The database has only the locations 7 and 8, so reading 99 fails. The long name set next is
    // the one the notice must use.
    TKClass_SectionObject* missing = Place(99, sohp_none, spt_none);
    missing->SetLongName(u"Lost"_s);
    TKClass_SectionObject* last = Place(7, sohp_none, spt_none);
    Section->SectionStartStop();
    // Object 8 goes from x 100 to 55, while 7 is stored at 0, 0 where Left already stands. The
    // move of Right is therefore what the section has to report.
    StoreCoordinates(8, u"55"_s, u"66"_s);
    StoreCoordinates(7, u"0"_s, u"0"_s);
    // Emptied so that the count below covers the refresh alone.
    Interaction.Notices.clear();

    Section->RefreshSectionObjects();
    EXPECT_DOUBLE_EQ(unplaced->XCoord(), 55);
    EXPECT_DOUBLE_EQ(unplaced->YCoord(), 66);
    EXPECT_DOUBLE_EQ(foreign->XCoord(), 0) << "its project is not listed";
    EXPECT_DOUBLE_EQ(last->XCoord(), 0);
    // The height is the telling value for this object: x is 0 before and after the read, while 100
    // comes from the register row that StoreCoordinates wrote.
    EXPECT_DOUBLE_EQ(last->ZCoordB(), 100) << "read after the skipped and the unreadable object";
    // The placed object 8 moved too: its frame holds the new data.
    EXPECT_TRUE(Section->CoordinatesChanged);
    EXPECT_DOUBLE_EQ(Right->XCoord(), 55);
    // A single notice is given for the whole refresh, and it names the object that could not be
    // read.
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Caption, MessageText(4615));
    EXPECT_TRUE(Interaction.Notices[0].Msg.startsWith(u"Lost: "_s)) << Interaction.Notices[0].Msg.toStdString();
    EXPECT_FALSE(Interaction.Notices[0].Msg.contains(u"B 8"_s));
}

TEST_F(SectionLinkTest, ARefreshDropsAProjectionWhoseFootLeftTheLine)
{
    Left = Place(7, sohp_none);
    Right = Place(8, sohp_none, spt_projection);
    // The line runs along y 0 from x 0 to x 100. Object 8 at 50, 10 has its foot at x 50, inside
    // the segment; once it is stored at x 500 the foot falls beyond the end, and the object loses
    // its place.
    Section->SetSectionObjectParams(*Left, 0, 0, 100, 10);
    Section->SetSectionObjectParams(*Right, 50, 10, 102, 10);
    Section->SectionPoints()->AddPoint(0, 0, 7, kProject, 0, 0);
    // The end of the line is a free vertex, so object 8 takes part only by its projection.
    Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 100);
    ASSERT_TRUE(Section->CheckBrgVertical(*Right));
    Section->SectionStartStop();
    ASSERT_TRUE(Right->CanUsedForConstruction());
    // Kept in a local because the refresh sets the object's layer id to 0, and the old number is
    // needed to see that the frame is gone from that layer.
    const qint16 layer = Right->GraphicLayerID();
    ASSERT_EQ(FramesOnLayer(layer), 1);

    StoreCoordinates(8, u"500"_s, u"10"_s);
    Section->RefreshSectionObjects();
    EXPECT_EQ(Right->PositionType(), spt_none);
    EXPECT_EQ(Right->GraphicLayerID(), 0);
    EXPECT_EQ(FramesOnLayer(layer), 0);
    // Dropping the projection must not touch the object that stands directly on the line.
    EXPECT_TRUE(Left->CanUsedForConstruction());
}

TEST_F(SectionLinkTest, TheDocumentExchangesLinksInItsSectionsByExactProjectIDAndUnregisteredDatabase)
{
    TKClass_SectionObject* object = Place(7, sohp_none, spt_none);
    TKClass_SectionObject* other = Place(8, sohp_none, spt_none);
    other->SetProjectID(u"prj001"_s);
    auto* subSection = ObjectAs<TKClass_Section>(
        Graphic->GetSubSections()->AddClassToCollection(ClassOf<TKClass_Section>()));
    ASSERT_NE(subSection, nullptr);
    // The sub section lists PRJ001 under a database that is not registered, while the master lists
    // the same project under the registered DB1.
    subSection->ProjectList()->CheckAddProjectParams(*Params(u"GONE"_s));
    // Gives the master a second entry with an unregistered database, so one list holds both cases.
    // The params returned by the lambda live until the end of this statement.
    Section->ProjectList()->CheckAddProjectParams(*[] {
        TKOwned<TKClass_ProjectParams> params = Params(u"GONE"_s);
        params->SetPrjID(u"PRJ009"_s);
        return params;
    }());

    // Without force only the entries of databases that are not registered move.
    Graphic->CheckExchangeDataBaseLinks(u"NEWDB"_s, false);
    // DB1 is registered and stays. The two entries under GONE, one in each section, move to NEWDB;
    // the forced call after that moves DB1 as well.
    EXPECT_EQ(Section->ProjectList()->FindProjectParams(kProject)->PrjDatabaseName(), kDatabase);
    EXPECT_EQ(Section->ProjectList()->FindProjectParams(u"PRJ009"_s)->PrjDatabaseName(), u"NEWDB"_s);
    EXPECT_EQ(subSection->ProjectList()->FindProjectParams(kProject)->PrjDatabaseName(), u"NEWDB"_s);
    Graphic->CheckExchangeDataBaseLinks(u"FORCED"_s, true);
    EXPECT_EQ(Section->ProjectList()->FindProjectParams(kProject)->PrjDatabaseName(), u"FORCED"_s);

    TKOwned<TKClass_ProjectParams> destination = Params(u"DB2"_s);
    destination->SetPrjID(u"PRJ002"_s);
    // The source params still name DB1 while the entries now read FORCED. The exchange finds them
    // all the same, so the project id decides the match and not the database name.
    Graphic->ExchangeGraphicLinks(*Params(), *destination, 7, 7);
    EXPECT_EQ(object->ProjectID(), u"PRJ002"_s);
    EXPECT_EQ(other->ProjectID(), u"prj001"_s) << "project ids compare exactly";
    ASSERT_NE(Section->ProjectList()->FindProjectParams(u"PRJ002"_s), nullptr);
    EXPECT_EQ(Section->ProjectList()->FindProjectParams(u"PRJ002"_s)->PrjDatabaseName(), u"DB2"_s);
    // An entry of another project keeps its database, since only the source project is exchanged.
    EXPECT_EQ(Section->ProjectList()->FindProjectParams(u"PRJ009"_s)->PrjDatabaseName(), u"FORCED"_s);
    // The sub section has no objects of the project, yet its list entry is exchanged too.
    EXPECT_NE(subSection->ProjectList()->FindProjectParams(u"PRJ002"_s), nullptr);
}

TEST_F(SectionLinkTest, TheSectionsCollectionListsTheMasterFirstAndAsksBeforeDeletingABuiltSection)
{
    auto* sections = ObjectAs<TKClass_Sections>(Graphic->GetSubSections());
    ASSERT_NE(sections, nullptr);
    auto* second = ObjectAs<TKClass_Section>(sections->AddClassToCollection(ClassOf<TKClass_Section>()));
    auto* third = ObjectAs<TKClass_Section>(sections->AddClassToCollection(ClassOf<TKClass_Section>()));
    TKOwned<TColl> listed(new TColl);
    sections->ListViewUI_AddClasses(listed.get());
    // Two sections were added but three are listed: the master is not an item of this collection
    // and is put in front. SortID follows the list from 1.
    ASSERT_EQ(listed->Count(), 3);
    EXPECT_EQ(listed->At(0), Section);
    EXPECT_EQ(listed->At(1), second);
    EXPECT_EQ(listed->At(2), third);
    EXPECT_EQ(Section->SortID, 1);
    EXPECT_EQ(second->SortID, 2);
    EXPECT_EQ(third->SortID, 3);
    // Emptied first, so that a count of 0 below proves that the loose collection added nothing,
    // not even a master.
    listed->DeleteAll();
    TKOwned<TKClass_Sections> loose = TK_Kolvex::CreateRoot<TKClass_Sections>();
    loose->AddClassToCollection(ClassOf<TKClass_Section>());
    loose->ListViewUI_AddClasses(listed.get());
    EXPECT_EQ(listed->Count(), 0) << "outside a graphic";

    // A section without placed objects goes without asking.
    Interaction.Questions.clear();
    EXPECT_TRUE(sections->BeforeUserDeleteCollectionItem(third));
    EXPECT_TRUE(Interaction.Questions.isEmpty());

    // A built one asks, No by default, and keeps its elements on No.
    Section = second;
    // A section made by hand lists no project yet, and its objects can be read only through a
    // listed one.
    Section->ProjectList()->CheckAddProjectParams(*Params());
    // Section now points to the second section, so the helper builds there and not in the master.
    TwoObjectsOnALine();
    Section->SectionStartStop();
    ASSERT_NE(Left->ObjectFrame, nullptr);
    const qint16 layer = Left->GraphicLayerID();
    // No answer is queued, so the question ends with its default No and the call returns false.
    EXPECT_FALSE(sections->BeforeUserDeleteCollectionItem(second));
    ASSERT_EQ(Interaction.Questions.size(), 1);
    const auto& question = Interaction.Questions[0];
    EXPECT_EQ(question.Caption, MessageText(1732));
    EXPECT_EQ(question.Msg,
              MessageText(4311) + u"\n"_s + MessageText(4312) + u"\n\n"_s + MessageText(4313));
    EXPECT_EQ(question.DefaultButton, mbNo);
    EXPECT_EQ(FramesOnLayer(layer), 1);
    Interaction.QueueAnswer(mrYes);
    // The call only answers whether the section may go, but on Yes the built frames have left the
    // layer by the time it returns.
    EXPECT_TRUE(sections->BeforeUserDeleteCollectionItem(second));
    EXPECT_EQ(FramesOnLayer(layer), 0);
}

TEST_F(SectionLinkTest, ALayerInfoNamesItsGridLayerAndAnEmptyNameReadsUntitled)
{
    TKOwned<TKClass_SectionLayerInfos> infos = TK_Kolvex::CreateRoot<TKClass_SectionLayerInfos>();
    auto* info = ObjectAs<TKClass_SectionLayerInfo>(infos->AddClassToCollection(ClassOf<TKClass_SectionLayerInfo>()));
    info->SetUserClassName(u"Clay top"_s);
    info->SignOutLine()->OutLine()->SetColor(0x00FF00);
    EXPECT_EQ(info->UserClassName(), u"Clay top"_s);
    info->SetUserClassName(QString());
    // The replacement text appears when the name is read, and the model call below hands out the
    // same text for the empty name.
    EXPECT_EQ(info->UserClassName(), MessageText(1042));

    QString name;
    TKOwned<TKClass_SignOutLine> fill = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    // The fill passed in starts as a separate line and receives the settings of the info, which
    // the green outline makes visible.
    EXPECT_TRUE(SectionSitePlanModel().SectionLayerInfo(infos.get(), 0, name, *fill));
    EXPECT_EQ(name, MessageText(1042));
    EXPECT_EQ(fill->OutLine()->Color(), 0x00FF00);
    // The index counts from 0, so with one info in the collection 1 is past the end and gives
    // false.
    EXPECT_FALSE(SectionSitePlanModel().SectionLayerInfo(infos.get(), 1, name, *fill));
}

} // namespace
} // namespace TK_SectionLink_test
