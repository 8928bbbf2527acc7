// The variable picture: its picture chosen per object or per query row, the document list it
// prints page by page, its problems, the stored form without picture bytes and the map
// operations without the map subsystem.
#include "graphics/document/TK_DrawVarPicture.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_KolvexTree.h"
#include "db/project/PJ_TC.h"
#include "documents/ADCDocumentOpener.h"
#include "documents/TADCGraphicADCs.h"
#include "documents/TADCObject.h"
#include "graphics/document/DocumentDisplay.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_Picture.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/primitives/Picture_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DrawVarPicture_test {
namespace {

// A frame whose source query answers the table the test sets, or raises.
class TKTest_PictureQueryFrame : public TKClass_TestFrame {
    // Objects of this class come from its class descriptor, ClassOf, through AddClassToCollection,
    // which is why RegisterClasses has to make the class known first.
    TK_DECLARE_CLASS(TKTest_PictureQueryFrame, TKClass_TestFrame)
public:
    // Ignores the query, the database and the object it is asked for, so a test decides the answer
    // through Result and Raise alone.
    TKClass_Table* GetGroupSourceQueryResult(TKClass_KQSingleQuery&, TPJO_Database&, qint32, const QString&) override
    {
        // Counted before the raise, so Asked also includes the calls that end in an exception.
        ++Asked;
        if (Raise)
            throw EKolvexError(1662, u"The query failed."_s);
        return Result;
    }
    // Null answers "no results"; ResultRows supplies a table that belongs to the frame's loaded
    // object, so the pointer holds while that object lives.
    TKClass_Table* Result = nullptr;   // not owned
    bool Raise = false;
    int Asked = 0;

protected:
    TKTest_PictureQueryFrame() = default;
};

// Next to 64190 and 64191, which the variable text's test uses for its own classes; an ID may
// stand for one class in the registry.
constexpr quint16 PictureQueryFrameTestClassID = 64192;

// Builds one single-object frame with one variable picture in it. The tests change Source, run
// CreateElementPictures and read the outcome from the data source's picture type, the document
// list and the problem text.
class VarPictureTest : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        // The base registers the classes the shared document needs; this class adds its frame on
        // top, so the call must stay.
        GraphicGroupFixture::RegisterClasses();
        RegisterModelClass<TKTest_PictureQueryFrame>(PictureQueryFrameTestClassID);
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        // The query is an empty root object. Its content does not matter, because the test frame
        // answers in its place, but the frame needs a query to hand over.
        Query = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
        Frame = ObjectAs<TKTest_PictureQueryFrame>(
            Document->Objects()->AddClassToCollection(ClassOf<TKTest_PictureQueryFrame>()));
        // Marks the frame as one for a single object; the picture then takes its general data from
        // FrameObject.
        Frame->Basic()->SetIdent(KLOT_SObjectFrame);
        Frame->Basic()->SetLayer(1);
        Frame->SetElementRectangle(QRect(0, 0, 2000, 2000));
        // The object's SHORTNAME is "B 7", the value the tests expect wherever $SHORTNAME$ is
        // replaced.
        Frame->FrameObject = Loaded(NewFrameObject(u"500"_s, u"0"_s));
        // A borrowed address of the fixture's member. Several tests set it to null to see what the
        // element does without a database.
        Frame->Database = &Database;
        Frame->SourceQuery = Query.get();
        Element = ObjectAs<TKClass_DrawVarPicture>(
            Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawVarPicture>()));
        // Left and top 100, width 600, height 400: the refresh rectangle in ClassFacts and the
        // right click at (200, 200) are worked out from these numbers.
        Element->SetElementRectangle(QRect(100, 100, 600, 400));
        // Belongs to the element's picture and is kept here as a shortcut; it is valid as long as
        // Element is.
        Source = Element->GetPicture()->PictureDataSource();
    }
    void TearDown() override
    {
        // Frame->SourceQuery still holds the address after this, so nothing later in the teardown
        // may ask the query.
        Query.reset();
        GraphicGroupFixture::TearDown();
    }

    // Writes a real 20 by 10 PNG, since the tests expect the loaded picture to get a type. The
    // file is closed, and its data written out, when the QFile goes out of scope at the return.
    QString PngFile(const QString& Name)
    {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = Folder.filePath(Name);
        QFile file(path);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning QString does not allow.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Picture_fixture::EncodedImage(image, "png"));
        return path;
    }
    // The frame object's layer table with one row per soil name, as the query's result.
    TKClass_Table* ResultRows(const QStringList& Soils)
    {
        // The table belongs to the frame object, and the rows are added without clearing what it
        // holds, so a test that wants just the new rows must have emptied it before.
        TKClass_Table* table = Frame->FrameObject->LoadedObject()->TABLES_TableNeeded(u"LAYERS"_s);
        const qint32 soil = table->GetTableStructure()->FieldDefs()->FindFieldIndex(u"SOIL"_s);
        for (const QString& name : Soils)
            AddValues(*table, {{soil, name}});
        return table;
    }
    // The names in list order, which is also page order. For pictures from files the name is the
    // full path, so the result compares directly with what PngFile returned.
    QStringList Entries() const
    {
        QStringList names;
        for (const auto& entry : Element->GraphicADCs->ADCList)
            names << entry->ADC_NAME;
        return names;
    }
    // An empty string means that the last step found no problem.
    QString Problem() const { return Element->GraphicADCs->ActProblem; }

    TPJO_Database Database{ADO_DataBase, u"MyDB"_s};
    TKOwned<TKClass_KQSingleQuery> Query;
    TKTest_PictureQueryFrame* Frame = nullptr;
    TKClass_DrawVarPicture* Element = nullptr;
    TKClass_PictureDataSource* Source = nullptr;
    // Removed with its files when the fixture is destroyed, so the tests need no clean-up of their
    // own.
    QTemporaryDir Folder;
};

TEST_F(VarPictureTest, ClassFacts)
{
    // Created by number and not by type, which shows that the ID is registered and leads to this
    // class.
    TKOwned<TK_Kolvex> made = CreateClassByID(DrawVarPictureClassID);
    EXPECT_NE(ObjectAs<TKClass_DrawVarPicture>(made.get()), nullptr);
    EXPECT_EQ(Element->Basic()->Ident(), KLOT_EVarPict);
    EXPECT_EQ(Element->UserClassName(), u"Variable image"_s);
    EXPECT_EQ(Element->GetObjName(), u"Variable image"_s);
    EXPECT_EQ(Element->ClassImageIndex(), 48);
    EXPECT_EQ(Element->HelpClassID(), 1295);
    EXPECT_EQ(Source->HelpClassID(), 1293);
    EXPECT_EQ(Element->ActPictSource, gvps_file);
    EXPECT_EQ(Source->GetFrameClass(nullptr).Descriptor(), ClassOf<TKFrame_VarPictureDataSource>());
    Element->CalculateScreenRefreshRectangle();
    // The element covers 100 to 700 across and 100 to 500 down. A margin of 1000 on each side
    // gives -900, -900, 1700 and 1500.
    EXPECT_EQ(Element->ScreenRefreshRectangle, (TKRect{-900, -900, 1700, 1500}));
    EXPECT_EQ(Element->TabList_GetInfoHint(0),
              u"This list contains no values, when the current graphic element is not linked to an object."_s);

    // The data source's choices: automatic, the object manager's query, the frame's queries.
    TStringList list;
    // Entries with a picture carry its number before a tab, while a frame query is listed by its
    // bracketed name alone.
    Element->TabList_AddListItems(Source, 10, list);
    // Fatal, because the next lines index the list; it asks for at least three entries, so further
    // ones do not break the test.
    ASSERT_GE(list.Count(), 3);
    EXPECT_EQ(list[0], u"34\t(Automatic)"_s);
    EXPECT_EQ(list[1], u"90\tObject manager query [->UTQREP]"_s);
    EXPECT_EQ(list[2], u"[Q1]"_s);
}

// The stored form keeps the picture's kind and none of its bytes; the element keeps its bytes,
// also after a store that failed.
TEST_F(VarPictureTest, StoredWithoutPictureBytes)
{
    Source->NewPictureFromFile(PngFile(u"p.png"_s));
    ASSERT_EQ(Source->PictureType(), gpt_mcm);
    // Kept by value, so the comparisons below still see the original bytes whatever the store does
    // to the data source.
    const QByteArray bytes = Source->PictureData()->Bytes();
    ASSERT_FALSE(bytes.isEmpty());

    TKOwned<TK_Kolvex> loaded = RoundTrip(*Element);
    const auto* copy = ObjectAs<TKClass_DrawVarPicture>(loaded.get());
    ASSERT_NE(copy, nullptr);
    const TKClass_PictureDataSource* stored = copy->GetPicture()->PictureDataSource();
    EXPECT_EQ(stored->PictureType(), gpt_mcm);
    // Both forms count as "no bytes": no picture data object at all, or one that is empty.
    EXPECT_TRUE(!stored->PictureData() || stored->PictureData()->Bytes().isEmpty());
    EXPECT_EQ(Source->PictureData()->Bytes(), bytes) << "put back after writing";

    // The buffer is deliberately not opened, so writing to it fails and the store ends in an
    // exception. The bytes must come back on that path too, or a failed save would cost the open
    // document its picture.
    QBuffer closed;
    EXPECT_ANY_THROW(Element->SaveKolvexClassToStream(&closed));
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(Source->PictureData(), nullptr);
    EXPECT_EQ(Source->PictureData()->Bytes(), bytes) << "put back after a failed write";
    // Nothing may stay set aside in OriginalPictureData once the store is over, even when it ended
    // in an exception.
    EXPECT_FALSE(Element->OriginalPictureData);
}

// Takes one element through the picture sources in turn. Each CreateElementPictures has to replace
// what the step before left, so the order of the steps is part of the test.
TEST_F(VarPictureTest, OnePictureForTheObject)
{
    // A file whose name is built from the object's general data.
    const QString file = PngFile(u"B 7.png"_s);
    Source->SetVarPictureSource(gvps_file);
    // $SHORTNAME$ becomes "B 7", so the macro leads to the file "B 7.png" written above.
    Source->SetPictureSourceMacro(Folder.filePath(u"$SHORTNAME$.png"_s));
    Element->CreateElementPictures();
    EXPECT_EQ(Source->PictureType(), gpt_mcm);
    EXPECT_EQ(Problem(), QString());
    // Expands to "B 7-missing.png", which does not exist. The problem text has to name the
    // expanded path and not the macro, so that a user can see which file was looked for.
    Source->SetPictureSourceMacro(Folder.filePath(u"$SHORTNAME$-missing.png"_s));
    Element->CreateElementPictures();
    EXPECT_EQ(Source->PictureType(), gpt_empty) << "starts from an empty data source";
    EXPECT_EQ(Problem(), GetResMessageFmt(2951, {Folder.filePath(u"B 7-missing.png"_s)}));

    // A layout-list picture.
    Source->SetVarPictureSource(gvps_layoutlist);
    // For the layout list the expanded text is the name of the picture and no path; the list of
    // documents stays empty.
    Source->SetPictureSourceMacro(u"Photo $SHORTNAME$"_s);
    Element->CreateElementPictures();
    EXPECT_EQ(Source->PictureType(), gpt_Layoutlist);
    EXPECT_EQ(Source->DataSourceName(), u"Photo B 7"_s);
    EXPECT_TRUE(Entries().isEmpty());

    // Archive documents need document tables in the database.
    Source->SetVarPictureSource(gvps_adc);
    // The macro is still "Photo $SHORTNAME$" from the step before. The type becomes gpt_adc
    // although the database has no document tables, and the problem must differ from 2956, the
    // message with the document name.
    Element->CreateElementPictures();
    EXPECT_EQ(Source->PictureType(), gpt_adc);
    EXPECT_FALSE(Problem().isEmpty());
    EXPECT_NE(Problem(), GetResMessageFmt(2956, {u"Photo B 7"_s})) << "no documents are looked for";

    // Class data needs a drawing class.
    Source->SetVarPictureSource(gvps_classdata);
    // With this source the macro data source names the drawing class. It is still empty here, so
    // the picture is empty; "PLAN" below fills it.
    Element->CreateElementPictures();
    EXPECT_EQ(Source->PictureType(), gpt_empty);
    Source->SetMacroDataSource(u"PLAN"_s);
    Element->CreateElementPictures();
    EXPECT_EQ(Source->PictureType(), gpt_classdata);

    // An empty macro chooses nothing.
    Source->SetMacroDataSource(QString());
    Source->SetVarPictureSource(gvps_file);
    Source->SetPictureSourceMacro(QString());
    Element->CreateElementPictures();
    EXPECT_EQ(Source->PictureType(), gpt_empty);
    // An empty macro is a valid state without a picture, so it reports no problem, unlike a
    // missing file.
    EXPECT_EQ(Problem(), QString());
    // The file has to exist on disk for the first step; its path is built again there from the
    // macro.
    Q_UNUSED(file);
}

// A query data source gives one entry per row; the graphic prints a page for each, each with
// its picture; a single entry can show on every page.
TEST_F(VarPictureTest, OnePicturePerQueryRow)
{
    // Named after the soils of the rows and in the same order, so the list can be compared with
    // the entries as it stands.
    const QStringList files = {PngFile(u"Sand.png"_s), PngFile(u"Clay.png"_s), PngFile(u"Silt.png"_s)};
    Source->SetVarPictureSource(gvps_file);
    // Each row puts its own SOIL into the path: the row "Clay" gives the entry "Clay.png" in the
    // test folder.
    Source->SetPictureSourceMacro(Folder.filePath(u"$SOIL$.png"_s));
    // The arrow form names a query of the frame; the test frame answers it with Result, whatever
    // the name after the arrow is.
    Source->SetMacroDataSource(u"-> Layers"_s);

    // The frame results are not read yet: the query has no results.
    Element->CreateElementPictures();
    // The frame was asked once and answered null, so the problem comes from its answer and not
    // from a query that was skipped.
    EXPECT_EQ(Frame->Asked, 1);
    EXPECT_EQ(Problem(), u"The query used as data source has no results."_s);
    EXPECT_TRUE(Entries().isEmpty());

    Frame->Result = ResultRows({u"Sand"_s, u"Clay"_s, u"Silt"_s});
    Element->CreateElementPictures();
    EXPECT_EQ(Entries(), files);
    // One page for each entry: three rows, three pages.
    EXPECT_EQ(Element->GetPageC(), 3);
    // Carries the element's page count over to the document's page information, which the next
    // line reads.
    Document->SetGRLPagesC();
    EXPECT_EQ(Document->Page()->PageInformation.PageCount, 3);
    // Pages count from 1 and entries from 0, so page 2 has to load files[1], "Clay.png". The
    // picture is loaded for the active page, hence the new PreparePictureElement in each round.
    for (qint32 page = 1; page <= 3; ++page) {
        Document->Page()->ActiveGraphPage = page;
        Element->PreparePictureElement();
        EXPECT_EQ(Element->GraphicADCs->LastLoadedFile, files[page - 1]) << page;
        EXPECT_EQ(Problem(), QString()) << page;
        EXPECT_EQ(Source->PictureType(), gpt_mcm) << page;
    }

    // One row on every page of a longer output.
    Frame->Result->DeleteRecord(2);
    // Deleting from the end keeps the remaining indexes valid: after rows 2 and 1 are gone, row 0
    // with "Sand" is left.
    Frame->Result->DeleteRecord(1);
    Source->SetShowSingleDocOnEveryPage(true);
    Element->CreateElementPictures();
    ASSERT_EQ(Entries(), QStringList{files[0]});
    // The list has a single entry, so page 3 has none of its own; the option makes the element use
    // the first entry instead.
    Document->Page()->ActiveGraphPage = 3;
    Element->PreparePictureElement();
    EXPECT_EQ(Element->GraphicADCs->LastLoadedFile, files[0]);
    EXPECT_EQ(Problem(), QString());

    // No rows.
    Frame->Result->DeleteRecord(0);
    // A table without rows has to end in the same state as a null result: no entries and the same
    // problem text.
    Element->CreateElementPictures();
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_EQ(Problem(), u"The query used as data source has no results."_s);

    // A query error goes to the graphic's list and leaves no pictures.
    Frame->Result = ResultRows({u"Sand"_s});
    // The table has a row again, so the empty list below can come from nothing but the exception.
    Frame->Raise = true;
    Element->CreateElementPictures();
    EXPECT_TRUE(Entries().isEmpty());
    // Exactly one entry: the error arrives once, and the earlier steps of this test put nothing on
    // the list.
    EXPECT_EQ(Document->ExceptionStack, QStringList{u"The query failed."_s});

    // Without a database nothing is collected.
    Frame->Raise = false;
    // Raise is off and a result is set, so the missing database is the one reason left for not
    // asking the frame.
    Frame->Database = nullptr;
    Frame->Asked = 0;
    Element->CreateElementPictures();
    EXPECT_EQ(Frame->Asked, 0);
    EXPECT_TRUE(Entries().isEmpty());
}

// The data source's parameter tree: the head tables of the object's type, or the fields of the
// query data source once one is set.
TEST_F(VarPictureTest, TheParameterTreeOfTheDataSource)
{
    // Builds a new tree for each call, so nodes of an earlier state cannot slip into the result,
    // and collects the texts of the top level by walking the siblings.
    const auto topNodes = [&] {
        const TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        QString hint;
        // True is expected even where the tree stays empty: the answer tells that the element
        // handles this data source, not that there is something to show.
        EXPECT_TRUE(Element->BuildParameterTree(Source, 7, tree.get(), hint));
        EXPECT_EQ(hint, Element->TabList_GetInfoHint(0));
        QStringList texts;
        for (const TKClass_KolvexTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNextSibling())
            texts << node->Text();
        return texts;
    };
    const QStringList heads = topNodes();
    EXPECT_FALSE(heads.isEmpty()) << "the general data of TESTFRM";
    // The fields of the query replace the head tables and are not added to them, so the list that
    // was filled a line earlier becomes empty.
    Source->SetMacroDataSource(u"-> Layers"_s);
    EXPECT_TRUE(topNodes().isEmpty()) << "the frame query has no tables";
    // The query goes first, so that the empty tree in the last check results from the missing
    // object.
    Source->SetMacroDataSource(QString());
    Frame->FrameObject = nullptr;
    EXPECT_TRUE(topNodes().isEmpty()) << "no object, no query: nothing to offer";
}

// The problem found by CreateElementPictures is kept in the document list, and GetProblemInfo
// turns it into a text and the number of a solution.
TEST_F(VarPictureTest, ProblemsAndTheirSolutions)
{
    Source->SetVarPictureSource(gvps_file);
    Source->SetPictureSourceMacro(u"/nowhere/$SHORTNAME$.png"_s);
    Element->CreateElementPictures();
    TKL_ProblemInfo info;
    Element->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1);
    EXPECT_EQ(info.TheProblemStr, GetResMessageFmt(2951, {u"/nowhere/B 7.png"_s}));
    // The solution offered when the file of the macro was not found.
    EXPECT_EQ(info.TheLoesung, 3164);
    // Set by hand to reach the other solution: the choice depends on the stored message number, so
    // the text can stay as it is.
    Element->GraphicADCs->ActProblemMsgID = 2861;
    Element->GetProblemInfo(info);
    EXPECT_EQ(info.TheLoesung, 3254);
    // Without a database the frame's own problem stands.
    Frame->Database = nullptr;
    // A new record, so a text left in the first one cannot decide the result.
    TKL_ProblemInfo other;
    Element->GetProblemInfo(other);
    EXPECT_NE(other.TheProblemStr, GetResMessageFmt(2951, {u"/nowhere/B 7.png"_s}));
}

TEST_F(VarPictureTest, ArchiveChangesRebuildThePictures)
{
    Source->SetVarPictureSource(gvps_adc);
    Source->SetPictureSourceMacro(u"Core photo"_s);
    // The source is already set to the archive, but the picture type is not gpt_adc before
    // CreateElementPictures has run, and the type is what counts here.
    EXPECT_FALSE(Element->DOCUMENTS_ADCDataChanged(&Database)) << "no archive picture yet";
    Element->CreateElementPictures();
    ASSERT_EQ(Source->PictureType(), gpt_adc);
    // A second database object of the same kind: a change there must not rebuild pictures that
    // come from another database.
    TPJO_Database other{ADO_DataBase, u"Other"_s};
    EXPECT_FALSE(Element->DOCUMENTS_ADCDataChanged(&other));
    EXPECT_TRUE(Element->DOCUMENTS_ADCDataChanged(&Database));
}

// A player that plays nothing and records what it was asked.
class TestMediaPlayer : public IKolvexMediaPlayer {
public:
    // False means "not played"; that answer makes the element go on to the opener and the browser.
    // The file name is recorded first, so the tests can see that the player was asked.
    bool PlayDocument(const QString& FileName, bool, IKolvexGraphicNotificationSink*) override
    {
        Asked << FileName;
        return false;
    }
    // Counted apart from PlayDocument, to show that playback is not started for a document the
    // player declined.
    void CallPlay() override { ++Plays; }
    QStringList Asked;
    int Plays = 0;
};

// Playing asks the player; what it does not play goes to the document opener, and what that
// does not take to the document browser; nothing without a document or a database.
TEST_F(VarPictureTest, PlayShowsTheCurrentDocument)
{
    QStringList opened;
    // The setter returns the procedure it replaces. The lambda refers to the local list, so it
    // must be taken out again before that list is gone.
    const TADCOpenProc previousOpener =
        SetADCOpenProc([&](const QString& Target, bool IsLink) { opened << Target + (IsLink ? u" link"_s : u""_s); });
    // Declared after the list it protects and therefore run before the list is destroyed, also
    // when an ASSERT leaves the test early.
    const auto restoreOpener = qScopeGuard([&] { SetADCOpenProc(previousOpener); });
    QStringList browsed;
    const TADCBrowseProc previousBrowser =
        SetADCBrowseProc([&](const TADCObject&, const QString& FileName) { browsed << FileName; });
    const auto restoreBrowser = qScopeGuard([&] { SetADCBrowseProc(previousBrowser); });
    TestMediaPlayer player;
    EXPECT_FALSE(Element->Play(player, QPoint())) << "no current document";
    TADCObject document;
    // For the type URL the target goes to the opener as a link, which the lambda above records as
    // " link" after the address.
    document.ADC_TYPE = u"URL"_s;
    document.ADC_FILE = u"https://example.org/core.jpg"_s;
    // The data source keeps the bare address of this local object, so it is set back to null at
    // the end of the test.
    Source->CurrentADCObject = &document;
    EXPECT_TRUE(Element->Play(player, QPoint()));
    EXPECT_EQ(opened, QStringList{u"https://example.org/core.jpg link"_s});
    EXPECT_EQ(player.Asked, QStringList{u"https://example.org/core.jpg"_s}) << "the player was asked first";
    EXPECT_EQ(player.Plays, 0);
    EXPECT_TRUE(browsed.isEmpty());
    Frame->Database = nullptr;
    // The document is still set, so the missing database alone stops the playing; the opener's
    // list keeps its single entry.
    EXPECT_FALSE(Element->Play(player, QPoint()));
    EXPECT_EQ(opened.size(), 1);
    Frame->Database = &Database;

    // A linked file the opener refuses goes to the document browser.
    const QString script = Folder.filePath(u"run.sh"_s);
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    // Closed before Play, so the script is complete on disk when the element looks at it.
    file.close();
    TADCObject linked;
    linked.ADC_TYPE = u"SH"_s;
    linked.ADC_FILE = script;
    Source->CurrentADCObject = &linked;
    // True although the opener refused: the browser took the file, and that counts as shown.
    EXPECT_TRUE(Element->Play(player, QPoint()));
    EXPECT_EQ(opened.size(), 1) << "refused";
    EXPECT_EQ(browsed, QStringList{script});
    // Back to the URL document, because the right-click part below gives it an icon.
    Source->CurrentADCObject = &document;

    // A right click offers to show an archive document with an icon.
    const auto rightParam = [&] {
        // A new record for each question, so an earlier answer cannot remain. The point lies
        // inside the element, which spans 100 to 700 by 100 to 500.
        TKL_RightInfo info;
        Element->GetRightInfo(Document->Page(), QPoint(200, 200), info);
        return info.RightIParam;
    };
    Source->SetVarPictureSource(gvps_adc);
    EXPECT_EQ(rightParam(), -1) << "no icon";
    document.ADC_ICON = u"image-x-generic"_s;
    EXPECT_EQ(rightParam(), 1);
    // The document keeps its icon, and the answer still falls back to -1: the offer needs both an
    // icon and the archive as the source.
    Source->SetVarPictureSource(gvps_file);
    EXPECT_EQ(rightParam(), -1);
    Source->CurrentADCObject = nullptr;
}

// Without the map subsystem: "Map" is taken, no map is shown, creating map objects raises 3208.
TEST_F(VarPictureTest, MapsWithoutTheMapSubsystem)
{
    // EGIS_AssignMap reads the name from the element it gets; the checks below look for that name
    // in the macro of the picture.
    TKOwned<TKClass_DrawText> map = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    map->Basic()->SetElementName(u"Site map"_s);
    struct Row {
        const char* Macro;
        TGraphPictureType Type;
        TGraphVarPictureSource Kind;
        qint32 LinkType;
        bool Taken;
        // The link expected afterwards: the one that belongs to LinkType when the map is taken, or
        // the preset one when it is not.
        TGraphPictureADCLink Link;
    };
    // The first four rows differ in link type and in the case of "Map". The last three each break
    // one condition: the macro, the picture type or the source. In the row with link type 5 the
    // link equals the preset value, so there the flag and the macro carry the proof.
    const Row rows[] = {
        {"Map", gpt_adc, gvps_adc, 4, true, gpadcl_project},  {"map", gpt_adc, gvps_adc, 5, true, gpadcl_location},
        {"MAP", gpt_adc, gvps_adc, 6, true, gpadcl_invid},    {"Map", gpt_adc, gvps_adc, 2, true, gpadcl_database},
        {"Maps", gpt_adc, gvps_adc, 4, false, gpadcl_location}, {"Map", gpt_mcm, gvps_adc, 4, false, gpadcl_location},
        {"Map", gpt_adc, gvps_file, 4, false, gpadcl_location},
    };
    for (const Row& row : rows) {
        // Preset before each row, so that a link the call leaves alone can be told from one it
        // sets.
        Source->SetPictureADCLink(gpadcl_location);
        Source->SetPictureType(row.Type);
        Source->SetVarPictureSource(row.Kind);
        Source->SetPictureSourceMacro(QString::fromUtf8(row.Macro));
        EXPECT_EQ(Element->EGIS_AssignMap(map.get(), row.LinkType), row.Taken) << row.Macro << row.LinkType;
        EXPECT_EQ(Source->PictureADCLink(), row.Link) << row.Macro << row.LinkType;
        // A taken map writes its name over the macro: "map" becomes "Site map". A refused one
        // leaves the macro as it was.
        EXPECT_EQ(Source->PictureSourceMacro(), row.Taken ? u"Site map"_s : QString::fromUtf8(row.Macro));
    }

    const QRect before = Element->ElementRectangle();
    // A factor of 1 means "not scaled", and the rectangle must not move either.
    EXPECT_EQ(Element->ScaleEGISMap(2500), 1.0);
    EXPECT_EQ(Element->ElementRectangle(), before);
    EXPECT_EQ(Element->EGIS_GetMapInfo(), nullptr);
    EXPECT_FALSE(Element->EGIS_ContainsMap(12));
    EXPECT_FALSE(Element->EGIS_RefreshMap(nullptr, 12, false)) << "no current document";
    TADCObject document;
    document.ADC_ID = 12;
    document.ADC_TYPE = u"KGM"_s;
    Source->CurrentADCObject = &document;
    // The ID is compared first: 13 is not the current document 12, so the call returns before it
    // needs the map class.
    EXPECT_FALSE(Element->EGIS_RefreshMap(nullptr, 13, false)) << "another document";
    try {
        // The ID matches now, so the call gets as far as creating the map object and raises.
        Element->EGIS_RefreshMap(nullptr, 12, false);
        ADD_FAILURE() << "the map class is missing";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 3208);
    }
    // Cleared because the document is a local object; adding a frame raises 3208 without a current
    // document as well.
    Source->CurrentADCObject = nullptr;
    try {
        Element->EGIS_AddSingleFrame();
        ADD_FAILURE() << "the frame classes are missing";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 3208);
    }
}

} // namespace
} // namespace TK_DrawVarPicture_test
