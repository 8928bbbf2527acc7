/*
 * Takes layout lists through saving, loading, id repair, look-ups and tree display. Groups and
 * reports refer to layouts by number instead of by pointer, so many checks ask what becomes of
 * these numbers when layouts are loaded, added, exchanged or deleted. SavedBytes and LoadedFrom
 * form a round trip in memory, while Header and StreamBytes put together input by hand for the
 * preceding version and for damaged data. The text mode of the stream is shared global state, so
 * tests set it first and check after loading that it is unchanged.
 */
#include "graphics/document/TK_LayoutList.h"

#include "config/TK_FavouredLayout.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexTree.h"
#include "core/model/TK_Stream.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_Picture.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/QueriesObjectStart.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace {

// Stands in the header of a layout list. A stream with another identifier is refused with cause
// 1633.
const QByteArray kListId = QByteArrayLiteral("Kolvex20-LAYLST");

// Gives the tests a recording interaction in place of a real one, and helpers that build, save and
// read lists.
class LayoutListTest : public GraphicFixture {
protected:
    // Runs the base set-up first, then installs a pointer to the member of this fixture, which is
    // reached from then on by the code under test.
    void SetUp() override
    {
        GraphicFixture::SetUp();
        InstallKolvexInteraction(&Interaction);
    }
    // Undoes SetUp in reverse order. The pointer has to be taken out here, because Interaction is
    // destroyed with the fixture and would leave it dangling.
    void TearDown() override
    {
        InstallKolvexInteraction(nullptr);
        GraphicFixture::TearDown();
    }

    static TKOwned<TKClass_LayoutList> NewList() { return TK_Kolvex::CreateRoot<TKClass_LayoutList>(); }
    // An id of 0 means that the layout has none yet; loading a list gives such a layout a free id.
    static TKOwned<TKClass_Graphic> NewLayout(const QString& name, quint16 id = 0)
    {
        TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        layout->SetDescription(name);
        layout->SetLListID(id);
        return layout;
    }
    // Appends the layout with the id it has (no id repair).
    static TKClass_Graphic* Put(TKClass_LayoutList& list, const QString& name, quint16 id)
    {
        TKOwned<TKClass_Graphic> layout = NewLayout(name, id);
        // The raw pointer is taken before the move, which empties the owner. It is valid as long
        // as the list keeps the layout.
        TKClass_Graphic* kept = layout.get();
        // Inserting at the current count appends. AddLayout is no substitute, because it gives the
        // layout a new id.
        list.AtInsertLayout(list.LayoutCount(), std::move(layout));
        return kept;
    }
    // Accepts a null owner and returns an empty list for it, the same result as for an owner
    // without ids.
    static QList<quint32> IDs(const TKClass_LayoutIDsOwner* owner)
    {
        QList<quint32> ids;
        for (qsizetype i = 0; owner && i < owner->LayoutIDs()->Count(); ++i)
            ids.append(owner->LayoutIDs()->GetID(i));
        return ids;
    }
    // Lists the ids in the order of the layouts, so the tests check position and id in one
    // comparison.
    static QList<quint16> LayoutIDs(const TKClass_LayoutList& list)
    {
        QList<quint16> ids;
        for (qsizetype i = 0; i < list.LayoutCount(); ++i)
            ids.append(list.Layout(i)->LListID());
        return ids;
    }
    // Writes the list into memory. The returned array shares its data with the buffer or keeps it
    // alone, so it remains valid after the buffer is gone.
    static QByteArray SavedBytes(TKClass_LayoutList& list)
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        list.SaveKolvexClassToStream(&buffer);
        return buffer.data();
    }
    static TKOwned<TKClass_LayoutList> LoadedFrom(const QByteArray& bytes)
    {
        // QBuffer needs a pointer to an array it may change, hence a copy of the constant
        // argument. The copy is declared first so that it outlives the buffer.
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        TKOwned<TKClass_LayoutList> list = NewList();
        list->LoadKolvexClassFromStream(&buffer);
        return list;
    }
    // The header of a layout list: old id 3006, the identifier and the version.
    static QByteArray Header(const QByteArray& identifier, quint8 minor)
    {
        // Takes the common header and overwrites the first two bytes with the id, low byte first:
        // 3006 is 0x0BBE, so the stream starts with BE 0B.
        QByteArray bytes = StreamBytes().Header(identifier, 0, minor).Bytes();
        bytes[0] = char(3006 & 0xFF);
        bytes[1] = char(3006 >> 8);
        return bytes;
    }
    // "Text [desc](children)" of the tree, depth first.
    static QString TreeShape(const TKClass_KolvexTreeNode* node)
    {
        // Writes each node as its text, a # and its image index, then the children in brackets,
        // with a blank between siblings, as in "All#266 Logs#266".
        QString text;
        // The loop follows the siblings and the recursion goes down. A null node yields an empty
        // text, which is how an empty tree is recognised.
        for (; node; node = node->GetNextSibling()) {
            if (!text.isEmpty())
                text += u' ';
            text += node->Text() + u'#' + QString::number(node->ClassImageIndex());
            if (const TKClass_KolvexTreeNode* child = node->GetFirstChild())
                text += u'(' + TreeShape(child) + u')';
        }
        return text;
    }

    // A list with two layouts named alike, a third one, two reports and a picture, saved.
    QString SaveSample()
    {
        TKOwned<TKClass_LayoutList> list = NewList();
        // AddLayout gives out the ids 1, 2 and 3 in this order, so the reports below refer to
        // "log" and "Well".
        list->AddLayout(NewLayout(QStringLiteral("log")));
        list->AddLayout(NewLayout(QStringLiteral("Well")));
        // Equals the first name when case is ignored. The entry tree test relies on this to see
        // that just one of the two is listed.
        list->AddLayout(NewLayout(QStringLiteral("Log")));
        list->Reports()->AddReport(QStringLiteral("Logs"))->LayoutIDs()->AddID(1);
        list->Reports()->AddReport(QStringLiteral("All"))->LayoutIDs()->AddID(2);
        const QString path = FilePath(QStringLiteral("Sample.KLL"));
        list->SaveToFileExt(path);
        return path;
    }

    // Collects the captions of progress displays and counts their ends, so a test can tell whether
    // the two match.
    TKRecordingInteraction Interaction;
};

// ---------------------------------------------------------------------------------------------
// File

TEST_F(LayoutListTest, SavedListStartsWithItsHeaderAndComesBackWhole)
{
    TKOwned<TKClass_LayoutList> list = NewList();
    // The return value is the id given to the layout, counted from 1 in a new list.
    EXPECT_EQ(list->AddLayout(NewLayout(QStringLiteral("Borehole log"))), 1);
    EXPECT_EQ(list->AddLayout(NewLayout(QStringLiteral("Well \u00FC"))), 2);
    // Switched off on purpose: saving must set the flag again on the layout in memory, too.
    list->Layout(1)->SetIsLayout(false);
    TKClass_LayoutGroup* group = list->LayoutGroups()->AddGroup(QStringLiteral("Field"));
    // The ids are added as 2, 1 to show that a group keeps its own order and is not sorted by id.
    group->LayoutIDs()->AddID(2);
    group->LayoutIDs()->AddID(1);
    list->Reports()->AddReport(QStringLiteral("Print"))->LayoutIDs()->AddID(1);
    auto* picture = ObjectAs<TKClass_LayoutListPicture>(
        list->LayoutListPictures()->AddClassToCollection(ClassOf<TKClass_LayoutListPicture>()));
    picture->SetPictureName(QStringLiteral("Logo"));
    // Adding layouts has raised this flag. A successful save lowers it, while a failed save leaves
    // it as it was.
    EXPECT_TRUE(list->BadLayoutList);

    const QString path = FilePath(QStringLiteral("Lists.KLL"));
    list->SaveToFileExt(path);
    EXPECT_FALSE(list->BadLayoutList);
    EXPECT_EQ(list->ClassFileName(), path);
    // Once saved, the list is named after its file, without folder and extension.
    EXPECT_EQ(list->UserClassName(), QStringLiteral("Lists"));
    EXPECT_TRUE(list->Layout(1)->IsLayout());   // every layout saved as a layout
    // The save shows one caption, and the count below says that its display was ended exactly
    // once.
    EXPECT_EQ(Interaction.Captions, QStringList{QStringLiteral("Saving graphic")});
    EXPECT_EQ(Interaction.Stops, 1);

    const QByteArray bytes = ReadFile(path);
    // The header takes 21 bytes: 2 for the id, 15 for the identifier, and the last one, at index
    // 20, for the minor version 17.
    EXPECT_EQ(Hex(bytes.left(21)), Hex(Header(kListId, 17)));

    // Sets the mode to a known value so that the check after loading can show that the load put it
    // back.
    TStreamTextModeGuard previous(1);
    TKOwned<TKClass_LayoutList> loaded = NewList();
    loaded->LoadKolvexClassFromFile(path, true);
    EXPECT_EQ(StreamTextMode(), 1);
    EXPECT_FALSE(loaded->BadLayoutList);
    ASSERT_EQ(loaded->LayoutCount(), 2);
    EXPECT_EQ(LayoutIDs(*loaded), (QList<quint16>{1, 2}));
    EXPECT_EQ(loaded->Layout(1)->Description(), QStringLiteral("Well \u00FC"));
    EXPECT_TRUE(loaded->Layout(0)->IsLayout());
    EXPECT_TRUE(loaded->Layout(0)->IsInLayoutList());
    EXPECT_EQ(IDs(loaded->LayoutGroups()->Group(0)), (QList<quint32>{2, 1}));
    EXPECT_EQ(loaded->LayoutGroups()->Group(0)->UserClassName(), QStringLiteral("Field"));
    // The report was stored as "Print"; report and picture names are found regardless of case.
    EXPECT_EQ(IDs(loaded->Reports()->GetReportByName(QStringLiteral("PRINT"))), (QList<quint32>{1}));
    ASSERT_NE(loaded->GetLayoutListPictureByName(QStringLiteral("logo")), nullptr);
    EXPECT_NE(loaded->GetPictureByName(QStringLiteral("LOGO")), nullptr);
    // Saving the loaded list must give the same bytes again. This also catches changes in order or
    // in properties that have no check of their own.
    EXPECT_EQ(Hex(SavedBytes(*loaded)), Hex(bytes));
}

TEST_F(LayoutListTest, RefusedFilesAreRefusedBeforeAnythingIsRead)
{
    // A list record that announces no members. It is enough for the first rows, where the header
    // alone leads to the refusal.
    const QByteArray record = StreamBytes().Object(0, LayoutListClassID, 0).Bytes();
    struct TRow {
        const char* Name;
        QByteArray Bytes;
        quint16 Cause;
    };
    // The three causes are 1633 for a stream that isn't a layout list or is too short to tell,
    // 1627 for a version above 17, and 1631 for a body that can't be read. The huge count
    // announces 0x7FFFFFFF members with none behind it, so reading has to end with the data and
    // not with the count.
    const TRow rows[] = {
        {"other identifier", Header("Kolvex20-CADGRF", 17) + record, 1633},
        {"newer version", Header(kListId, 18) + record, 1627},
        {"too short", QByteArray::fromHex("be0b0f00"), 1633},
        {"truncated", Header(kListId, 17) + record.left(4), 1631},
        {"huge count", Header(kListId, 17) + StreamBytes().Object(0, LayoutListClassID, 0x7FFFFFFF).Bytes(), 1631},
        {"bad 0.16 text", Header(kListId, 16) + StreamBytes().Object(0, LayoutListClassID, 1).Bytes() +
                               QByteArray::fromHex("0101ffff"), 1631},
    };
    TStreamTextModeGuard previous(2);
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_LayoutList> list = NewList();
        // Puts one layout into the list so that an untouched list can be told from a cleared one.
        list->AddLayout(NewLayout(QStringLiteral("kept")));
        try {
            QByteArray copy = row.Bytes;
            QBuffer buffer(&copy);
            buffer.open(QIODevice::ReadOnly);
            list->LoadKolvexClassFromStream(&buffer);
            // Reached only if the load did not throw. An exception of another class is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "loaded";
        } catch (const EKolvexError& error) {
            // A damaged body keeps the reader's own cause and gains the bad-block line.
            if (row.Cause == 1631) {
                EXPECT_TRUE(error.Errors().contains(MessageText(1631)));
            } else {
                EXPECT_EQ(error.KDError(), row.Cause);
            }
        }
        // The mode must also be put back when loading ends with an exception.
        EXPECT_EQ(StreamTextMode(), 2);
        // With cause 1631 the header was accepted and reading had begun, so nothing is said about
        // the contents of the list then.
        if (row.Cause != 1631) {
            EXPECT_EQ(list->LayoutCount(), 1);   // nothing read
        }
    }
}

TEST_F(LayoutListTest, Version16ListReadsItsTextsInEightBits)
{
    // The number in each Object call is the count of members that follow it: the list announces 2,
    // the layouts and the reports, and the layout announces 1, its description. The "d" is a
    // literal of its own because a hex escape takes in all hex digits after it, and \xFCd would be
    // one escape.
    const QByteArray v16 = Header(kListId, 16) + StreamBytes()
                                                     .Object(0, LayoutListClassID, 2)
                                                     .Object(TKClass_LayoutList::ObjLayouts, LayoutCollectionClassID, 1)
                                                     .Object(0, GraphicDocumentClassID, 1)
                                                     .AnsiText(TKClass_Graphic::PropDescription, "Bohrung S\xFC" "d")
                                                     .Object(TKClass_LayoutList::ObjReports, LayoutReportsClassID, 1)
                                                     .Object(0, LayoutReportClassID, 1)
                                                     .Object(TKClass_LayoutIDsOwner::ObjNamedIDs, NamedIDListClassID, 1)
                                                     .AnsiText(TKClass_NamedIDList::PropName, "Gr\xFC" "n")
                                                     .Bytes();
    TStreamTextModeGuard previous(1);
    const TKOwned<TKClass_LayoutList> list = LoadedFrom(v16);
    EXPECT_EQ(StreamTextMode(), 1);
    ASSERT_EQ(list->LayoutCount(), 1);
    EXPECT_EQ(list->Layout(0)->Description(), QStringLiteral("Bohrung S\u00FCd"));
    EXPECT_EQ(list->Layout(0)->LListID(), 1);   // given by the first calculation
    EXPECT_NE(list->Reports()->GetReportByName(QStringLiteral("GR\u00DCN").toLower()), nullptr);

    // Saved again it is a 0.17 list with UTF-16 texts.
    const QByteArray current = SavedBytes(*list);
    // Index 20 is the last header byte, the minor version. A list read as 16 is written as 17.
    EXPECT_EQ(current.at(20), char(17));
    EXPECT_EQ(LoadedFrom(current)->Layout(0)->Description(), QStringLiteral("Bohrung S\u00FCd"));
}

// The previous version's stream classes registered as the program does at start.
class OldLayoutListTest : public LayoutListTest {
protected:
    // The base registers first, then the older stream classes are added, without which the old
    // lists could not be read.
    void RegisterClasses() override
    {
        LayoutListTest::RegisterClasses();
        RegisterCollStreamClasses();
        RegisterOldStreamClasses();
        // What the object frames of converted layouts store.
        if (!GetKolvexClass(KolvexObjectClassID))
            RegisterKolvexObjectClasses();
        // Checks for a known class before registering its group, so a group that is already
        // registered is not registered again.
        if (!KolvexClassRegistered(QStringLiteral("TKClass_ProjectParams")))
            RegisterProjectDatabaseClasses();
        if (!KolvexClassRegistered(QStringLiteral("TKClass_KQSingleQueries")))
            RegisterQueriesObjectClasses();
    }
};

TEST_F(OldLayoutListTest, PreviousVersionListsConvertGroupsReportsAndPictures)
{
    struct TRow {
        int Version;
        qsizetype Groups;
    };
    // Versions 15 and 13 come back with one group, version 12 with none.
    for (const TRow row : {TRow{15, 1}, TRow{13, 1}, TRow{12, 0}}) {
        SCOPED_TRACE(row.Version);
        TStreamTextModeGuard previous(2);
        // The file is built for the wanted version. The list is read like a current one; the
        // caller does not ask for the conversion.
        const TKOwned<TKClass_LayoutList> list = LoadedFrom(OldLayoutListFile(row.Version));
        EXPECT_EQ(StreamTextMode(), 2);
        EXPECT_FALSE(list->BadLayoutList);
        // Every layout record becomes a layout with its stored id (7); the one stored without an
        // id gets the first free one.
        EXPECT_EQ(LayoutIDs(*list), (QList<quint16>{7, 1}));
        EXPECT_TRUE(list->Layout(0)->IsLayout());
        // An assertion, since the lines further down take group 0 without another check.
        ASSERT_EQ(list->LayoutGroups()->Count(), row.Groups);
        if (row.Groups == 0)
            continue;
        EXPECT_EQ(list->LayoutGroups()->Group(0)->Name(), QStringLiteral("Gruppe"));
        // The stored ids 1 and 2 of the group and 2 of the report: 2 names no layout and is dropped.
        EXPECT_EQ(IDs(list->LayoutGroups()->Group(0)), (QList<quint32>{1}));
        EXPECT_EQ(IDs(list->Reports()->GetReportByName(QStringLiteral("bericht"))), (QList<quint32>{}));
        // The old bitmap picture becomes a raster picture holding its bytes.
        const TKClass_Picture* logo = list->GetPictureByName(QStringLiteral("Logo"));
        // Both assertions protect the next access: first the picture must be found, then it must
        // have a data source.
        ASSERT_NE(logo, nullptr);
        ASSERT_NE(logo->PictureDataSource(), nullptr);
        EXPECT_EQ(logo->PictureDataSource()->PictureType(), gpt_mcm);
        // Saved again it is a current list.
        const QByteArray current = SavedBytes(*list);
        EXPECT_EQ(current.at(20), char(17));
        // Reads the newly saved list once more to show that the converted report survives in the
        // current format.
        EXPECT_EQ(LoadedFrom(current)->Reports()->Count(), 1);
    }
}

TEST_F(LayoutListTest, FailedSaveKeepsThePreviousFile)
{
    const QString path = SaveSample();
    // Keeps the bytes of the good file for comparison after the failed save to the same path.
    const QByteArray before = ReadFile(path);
    TKOwned<TKClass_LayoutList> list = NewList();
    list->LoadKolvexClassFromFile(path, true);
    TKClass_Graphic* layout = list->Layout(0);
    // The probe element goes into the first layout and makes the writing fail on demand, when part
    // of the list may already be written.
    layout->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_ProbeElement>());
    // Raised by hand, as a freshly loaded list has it lowered; a failing save must not lower it.
    list->BadLayoutList = true;
    TKClass_ProbeElement::Refuse = true;
    EXPECT_ANY_THROW(list->SaveToFileExt(path));
    // The switch is static and would make later saves fail too. The expectation above does not
    // leave the test, so this line is reached even if nothing was thrown.
    TKClass_ProbeElement::Refuse = false;
    // The file has to be the same byte for byte, so unfinished output must not reach the target
    // path.
    EXPECT_EQ(Hex(ReadFile(path)), Hex(before));
    EXPECT_TRUE(list->BadLayoutList);
    // Compares the ends with the starts instead of a fixed number, because SaveSample has already
    // saved once through the same interaction.
    EXPECT_EQ(Interaction.Stops, Interaction.Captions.size());
}

// ---------------------------------------------------------------------------------------------
// Ids

TEST_F(LayoutListTest, LoadingRepairsTheIdsAndDropsIdsWithoutLayout)
{
    struct TRow {
        QList<quint16> Stored;
        QList<quint16> Loaded;
    };
    // The first holder of an id keeps it; duplicates and zeros get the lowest id that is free. In
    // 2, 5, 2, 0 the 2 and 5 stay, the second 2 becomes 1 and the 0 becomes 3. Ids stored further
    // back count as taken, so in 1, 1, 4 the second 1 becomes 2 and the 4 stays.
    const TRow rows[] = {
        {{1, 1, 4}, {1, 2, 4}},
        {{0, 0}, {1, 2}},
        {{3, 0, 3}, {3, 1, 2}},
        {{2, 5, 2, 0}, {2, 5, 1, 3}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.Stored));
        TKOwned<TKClass_LayoutList> list = NewList();
        // Put stores the broken ids as they are; they must still be in the saved bytes for the
        // load to repair them.
        for (qsizetype i = 0; i < row.Stored.size(); ++i)
            Put(*list, QStringLiteral("L%1").arg(i), row.Stored[i]);
        const TKOwned<TKClass_LayoutList> loaded = LoadedFrom(SavedBytes(*list));
        EXPECT_EQ(LayoutIDs(*loaded), row.Loaded);
        // The first layout keeps the id the others shared.
        EXPECT_EQ(loaded->GetLayoutByLListID(row.Loaded[0], false)->Description(), QStringLiteral("L0"));
    }

    TKOwned<TKClass_LayoutList> list = NewList();
    Put(*list, QStringLiteral("first"), 1);
    Put(*list, QStringLiteral("second"), 1);
    Put(*list, QStringLiteral("third"), 4);
    TKClass_LayoutGroup* group = list->LayoutGroups()->AddGroup(QStringLiteral("G"));
    // The layouts end up as 1, 2 and 4, so 7 and 9 name nothing and are dropped. The others keep
    // their order.
    for (quint32 id : {7u, 1u, 9u, 4u})
        group->LayoutIDs()->AddID(id);
    list->Reports()->AddReport(QStringLiteral("R"))->LayoutIDs()->AddID(3);
    const TKOwned<TKClass_LayoutList> loaded = LoadedFrom(SavedBytes(*list));
    EXPECT_EQ(IDs(loaded->LayoutGroups()->Group(0)), (QList<quint32>{1, 4}));
    // The report loses its only id, 3, but stays in the list as an empty report.
    EXPECT_EQ(IDs(loaded->Reports()->Report(0)), QList<quint32>{});
    // A reference to a shared id goes on meaning the first layout that had it; the second layout
    // moved to 2.
    EXPECT_EQ(loaded->GetLayoutByLListID(1, false)->Description(), QStringLiteral("first"));
    EXPECT_EQ(loaded->GetLayoutByLListID(2, false)->Description(), QStringLiteral("second"));
}

TEST_F(LayoutListTest, AddExchangeInsertAndDeleteKeepTheIdsStable)
{
    TKOwned<TKClass_LayoutList> list = NewList();
    Put(*list, QStringLiteral("A"), 1);
    Put(*list, QStringLiteral("B"), 2);
    TKClass_Graphic* d = Put(*list, QStringLiteral("D"), 4);
    // Inserting with a given id does not raise the flag, while AddLayout below does.
    EXPECT_FALSE(list->BadLayoutList);
    // The ids 1, 2 and 4 are taken, so the first gap is 3 and not the number after the highest.
    EXPECT_EQ(list->GetFreeLListID(), 3);
    // The id 9 the layout brings along is ignored in favour of the free 3. The layout itself is
    // appended at index 3.
    EXPECT_EQ(list->AddLayout(NewLayout(QStringLiteral("C"), 9)), 3);
    EXPECT_TRUE(list->BadLayoutList);
    EXPECT_EQ(list->Layout(3)->ParentKolvex, list->Layouts());

    TKClass_LayoutReport* report = list->Reports()->AddReport(QStringLiteral("R"));
    report->LayoutIDs()->AddID(4);
    list->BadLayoutList = false;
    const TKOwned<TKClass_Graphic> replacement = NewLayout(QStringLiteral("D new"), 77);
    // Copies the contents of the replacement into the existing layout. The caller still owns the
    // replacement, and its id 77 is not taken over.
    list->ExchangeLayout(d, replacement.get());
    EXPECT_TRUE(list->BadLayoutList);
    EXPECT_EQ(d->LListID(), 4);
    EXPECT_EQ(replacement->LListID(), 77);
    // The report still finds the layout through id 4 and now sees the new contents, because the
    // object in the list kept its id.
    EXPECT_EQ(list->GetFirstLayoutOfReport(report)->Description(), QStringLiteral("D new"));
    EXPECT_EQ(d->ParentKolvex, list->Layouts());

    // A report that lists an id twice loses both: the next added layout reuses the id.
    report->LayoutIDs()->AddID(2);
    // The report now lists 4, 2, 4, with the deleted id at both ends.
    report->LayoutIDs()->AddID(4);
    TKClass_LayoutGroup* group = list->LayoutGroups()->AddGroup(QStringLiteral("G"));
    group->LayoutIDs()->AddID(4);
    group->LayoutIDs()->AddID(1);
    list->BadLayoutList = false;
    // Takes an id, not a position, and removes that id from reports and groups as well.
    list->DeleteLayout(4);
    // Deleting leaves the flag as it was, unlike adding and exchanging.
    EXPECT_FALSE(list->BadLayoutList);
    EXPECT_EQ(IDs(report), (QList<quint32>{2}));
    EXPECT_EQ(IDs(group), (QList<quint32>{1}));
    EXPECT_EQ(LayoutIDs(*list), (QList<quint16>{1, 2, 3}));
    // An unknown id changes nothing.
    list->DeleteLayout(42);
    EXPECT_EQ(list->LayoutCount(), 3);
    // Id 4 is free again and goes to an unrelated layout. Had a 4 stayed in the report, it would
    // now show this layout.
    EXPECT_EQ(list->AddLayout(NewLayout(QStringLiteral("E"))), 4);
    EXPECT_EQ(IDs(report), (QList<quint32>{2}));

    EXPECT_EQ(list->GetAnyOtherLayoutID(1), 2);
    EXPECT_EQ(list->IndexOfLayout(list->GetLayoutByLListID(3, false)), 2);
    // Takes a position, in contrast to DeleteLayout. Index 0 holds id 1, and the layouts left keep
    // their ids 2, 3 and 4 while they move up.
    list->AtFreeLayout(0);
    EXPECT_EQ(LayoutIDs(*list), (QList<quint16>{2, 3, 4}));
    TKOwned<TKClass_LayoutList> single = NewList();
    Put(*single, QStringLiteral("only"), 5);
    // No second layout exists, which is reported as -1.
    EXPECT_EQ(single->GetAnyOtherLayoutID(5), -1);
}

// ---------------------------------------------------------------------------------------------
// Look-ups

TEST_F(LayoutListTest, LookUpsCompareNamesAsTheirCallersExpect)
{
    TKOwned<TKClass_LayoutList> list = NewList();
    // This layout has an empty name, yet a search for an empty name must not find it.
    Put(*list, QString(), 1);
    Put(*list, QStringLiteral("Log"), 2);
    Put(*list, QStringLiteral("log"), 3);
    list->Reports()->AddReport(QStringLiteral("Logs"))->LayoutIDs()->AddID(3);
    list->Reports()->AddReport(QStringLiteral("Empty"));
    for (const char* name : {"Logo", "Map"}) {
        ObjectAs<TKClass_LayoutListPicture>(
            list->LayoutListPictures()->AddClassToCollection(ClassOf<TKClass_LayoutListPicture>()))
            ->SetPictureName(QString::fromLatin1(name));
    }
    // Layout names are compared with case: "Log" and "log" are two layouts, and "LOG" is neither
    // of them.
    const struct {
        const char* Name;
        qint32 Id;
    } names[] = {{"Log", 2}, {"log", 3}, {"LOG", -1}, {"", -1}, {"Well", -1}};
    for (const auto& row : names) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(list->GetLListIDByName(QString::fromLatin1(row.Name)), row.Id);
    }
    // Reports and pictures are found without regard to case. Report holds the index in the
    // collection, and -1 stands for not found.
    const struct {
        const char* Name;
        qsizetype Report;
        bool Picture;
    } ignoringCase[] = {{"logs", 0, false}, {"EMPTY", 1, false}, {"MAP", -1, true}, {"logo", -1, true}, {"", -1, false}};
    for (const auto& row : ignoringCase) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(list->Reports()->GetReportIdxByName(QString::fromLatin1(row.Name)), row.Report);
        EXPECT_EQ(list->GetLayoutListPictureByName(QString::fromLatin1(row.Name)) != nullptr, row.Picture);
    }
    // The second argument decides what happens with an unknown id: false gives null, true gives
    // the first layout. An empty list has no first layout and gives null in both cases.
    EXPECT_EQ(list->GetLayoutByLListID(9, false), nullptr);
    EXPECT_EQ(list->GetLayoutByLListID(9, true), list->Layout(0));
    EXPECT_EQ(NewList()->GetLayoutByLListID(1, true), nullptr);

    // The result is the id 3 of the layout, not its position, which is 2. The cast marks the
    // argument as an index, since a plain 0 could also be taken as a null pointer.
    EXPECT_EQ(list->GetFirstLayoutIdxOfReport(qsizetype(0)), 3);
    EXPECT_EQ(list->GetFirstLayoutIdxOfReport(qsizetype(1)), -1);
    // The list has two reports, so index 2 lies behind the last one. This gives -1, like a report
    // without ids.
    EXPECT_EQ(list->GetFirstLayoutIdxOfReport(qsizetype(2)), -1);
    EXPECT_EQ(list->GetFirstLayoutOfReport(list->Reports()->Report(1)), nullptr);

    TStringList images;
    // This entry must stay in front: the picture names are appended to what the list already
    // holds.
    images.Add(QStringLiteral("before"));
    list->GetImageNames(images);
    EXPECT_EQ(images.Count(), 3);
    EXPECT_EQ(images.Strings(2), QStringLiteral("Map"));
}

TEST_F(LayoutListTest, ReportPageSizesCompareWithTheFirstLayout)
{
    TKOwned<TKClass_LayoutList> list = NewList();
    Put(*list, QStringLiteral("A4"), 1);
    Put(*list, QStringLiteral("A4 too"), 2);
    TKClass_Graphic* a3 = Put(*list, QStringLiteral("A3"), 3);
    // Changing the width alone is enough to make this page differ from the two others.
    a3->GetGraphicPage()->PageParams()->SetPageSizeX(4200);
    TKClass_LayoutReport* report = list->Reports()->AddReport(QStringLiteral("R"));
    EXPECT_TRUE(list->EqualReportPageSizes(report));   // no ids
    for (quint32 id : {1u, 8u, 2u})
        report->LayoutIDs()->AddID(id);
    EXPECT_TRUE(list->EqualReportPageSizes(report));   // a missing id is skipped
    // The ids are now 1, 8, 2, 3. Layout 3 is compared with layout 1 and differs in width.
    report->LayoutIDs()->AddID(3);
    EXPECT_FALSE(list->EqualReportPageSizes(report));
    TKClass_LayoutReport* missingFirst = list->Reports()->AddReport(QStringLiteral("M"));
    // Id 8 names no layout, so there is no first layout to compare with. The answer is true
    // although layouts 3 and 1 differ in size.
    missingFirst->LayoutIDs()->AddID(8);
    missingFirst->LayoutIDs()->AddID(3);
    missingFirst->LayoutIDs()->AddID(1);
    EXPECT_TRUE(list->EqualReportPageSizes(missingFirst));
}

// ---------------------------------------------------------------------------------------------
// Presentation and the entry tree

TEST_F(LayoutListTest, TreeShowsLayoutsSortedAndGroupsResolveTheirIds)
{
    TKOwned<TKClass_LayoutList> list = NewList();
    Put(*list, QStringLiteral("b"), 1);
    Put(*list, QStringLiteral("A"), 2);
    Put(*list, QStringLiteral("a"), 3);
    // The list has no file yet, so this name is used as its caption.
    list->ADCName = QStringLiteral("From archive");
    EXPECT_EQ(list->UserClassName(), QStringLiteral("From archive"));
    TKClass_LayoutGroup* group = list->LayoutGroups()->AddGroup(QStringLiteral("G"));
    // No layout has id 6. The entry must be skipped when the group is shown, without disturbing
    // the other two.
    for (quint32 id : {3u, 6u, 1u})
        group->LayoutIDs()->AddID(id);

    RecordingTreeViewHandler handler;
    list->SetTreeViewUI_Handler(&handler);
    list->TreeViewUI_AddRootClassTree();
    const QString shape = handler.Shape();
    // Layouts (sorted ignoring case, equal names all shown), reports, groups, pictures.
    EXPECT_TRUE(shape.startsWith(QStringLiteral("From archive(All layouts(A(")));
    EXPECT_TRUE(shape.endsWith(QStringLiteral(")) Reports Layout groups(G) Images)")));
    // The bracket before A marks it as the first child of its node, and a blank before a name
    // marks a later one.
    const qsizetype upper = shape.indexOf(QStringLiteral("(A("));
    const qsizetype lower = shape.indexOf(QStringLiteral(" a("));
    const qsizetype last = shape.indexOf(QStringLiteral(" b("));
    // indexOf gives -1 for a missing text, so the first condition and the rising order together
    // also prove that the three names are there.
    EXPECT_TRUE(upper > 0 && upper < lower && lower < last);
    // The handler is a local object declared after the list and is destroyed before it, so the
    // list must let go of it here.
    list->TreeViewUI_ClearConnection();

    // The collection holds plain pointers without a type, hence the casts below.
    TObjPointerColl shown;
    list->Layouts()->ListViewUI_AddClasses(&shown);
    ASSERT_EQ(shown.Count(), 3);
    // Sorted without case, both layouts named like "a" come first and "b" is at index 2, though it
    // was put in first.
    EXPECT_EQ(static_cast<TKClass_Graphic*>(shown.At(2))->Description(), QStringLiteral("b"));
    TObjPointerColl byIds;
    group->LayoutIDs()->ListViewUI_AddClasses(&byIds);
    ASSERT_EQ(byIds.Count(), 2);
    // A group shows its layouts in the order of its ids, 3 before 1, and not sorted by name.
    EXPECT_EQ(static_cast<TKClass_Graphic*>(byIds.At(0))->LListID(), 3);
    EXPECT_EQ(static_cast<TKClass_Graphic*>(byIds.At(1))->LListID(), 1);

    // Runtime state copies with the list.
    list->BadLayoutList = true;
    // The target starts as an empty list, so its name, flag and three layouts can come only from
    // the assignment.
    TKOwned<TKClass_LayoutList> copy = NewList();
    copy->AssignClass(list.get());
    EXPECT_EQ(copy->ADCName, QStringLiteral("From archive"));
    EXPECT_TRUE(copy->BadLayoutList);
    EXPECT_EQ(copy->LayoutCount(), 3);
}

TEST_F(LayoutListTest, EntryTreeNamesEveryDistinctLayoutAndReport)
{
    const QString path = SaveSample();
    // The top node is made of a message text and the path of the list in square brackets.
    const QString pathNode = MessageText(1552) + QStringLiteral("   [") + path + u']';
    {
        TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        // With the three flags set, both layouts and reports are listed, and the brackets carry
        // the kind as a prefix. The entries are sorted, All before Logs, and of "log" and "Log"
        // just the first appears.
        AddLayoutListEntryNodes(*tree, path, true, true, true);
        EXPECT_EQ(TreeShape(tree->RootNode()),
                  pathNode + QStringLiteral("#144(Available layouts#145(log   [LAYOUT:log]#145 Well   [LAYOUT:Well]#145)"
                                            " Available reports#266(All   [REPORT:All]#266 Logs   [REPORT:Logs]#266))"));
    }
    {
        TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        // With the first two flags off, the layouts and the prefixes are gone, and the brackets
        // hold the bare report name.
        AddLayoutListEntryNodes(*tree, path, false, false, true);
        EXPECT_EQ(TreeShape(tree->RootNode()),
                  pathNode + QStringLiteral("#144(Available reports#266(All   [All]#266 Logs   [Logs]#266))"));
    }
    // The favoured layout picks its entry from the same tree.
    TKOwned<TKClass_FavouredLayout> favoured = TK_Kolvex::CreateRoot<TKClass_FavouredLayout>();
    favoured->SetFavLayoutFile(path);
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // Starts with a text so that the check for an empty hint shows that the call clears it.
    QString hint = QStringLiteral("old");
    EXPECT_TRUE(favoured->BuildParameterTree(nullptr, 0, tree.get(), hint));
    EXPECT_TRUE(hint.isEmpty());
    EXPECT_TRUE(TreeShape(tree->RootNode()).contains(QStringLiteral("[REPORT:Logs]")));

    TKOwned<TKClass_KolvexTree> none = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // A missing file is reported by an exception, not by an empty tree, so callers need to be
    // ready for one.
    EXPECT_THROW(AddLayoutListEntryNodes(*none, FilePath(QStringLiteral("missing.KLL")), true, true, true), std::exception);
}

TEST_F(LayoutListTest, PortalReportLinkOffersTheReportsOfItsList)
{
    SaveSample();   // Sample.KLL with the reports Logs and All
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    // The file itself is not created. Its path gives the folder in which the named list is looked
    // for.
    graphic->SetClassFileName(FilePath(QStringLiteral("Map.KGF")));
    TKOwned<TKClass_KLGetPortalReport> linkOwner = TK_Kolvex::CreateChild<TKClass_KLGetPortalReport>(graphic.get());
    TKClass_KLGetPortalReport* link = linkOwner.get();
    // Hands the ownership to the graphic. The raw pointer taken one line earlier stays in use and
    // is valid as long as the graphic lives.
    graphic->Insert(linkOwner.release());
    // Builds a new tree for each call, so entries of an earlier name can't show up in a later
    // result.
    const auto reportsOf = [](const TKClass_KLGetPortalReport& report) {
        TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        report.AddReportNames(*tree);
        return TreeShape(tree->RootNode());
    };
    // The link holds the bare name, and Sample.KLL beside the graphic is what gets read.
    link->SetLayoutListName(QStringLiteral("Sample"));
    EXPECT_EQ(reportsOf(*link), MessageText(5944) + QStringLiteral("   [Sample]#266(All#266 Logs#266)"));

    // Names that could leave the folder, no name, no file: nothing.
    for (const char* name : {"../Sample", "a/Sample", " Sample", "Sample ", "C:Sample", "a\\Sample", "", "Missing"}) {
        // "Missing" is a well-formed name without a file. The link answers with an empty tree,
        // unlike the direct call in the test before, which throws.
        SCOPED_TRACE(name);
        link->SetLayoutListName(QString::fromLatin1(name));
        EXPECT_EQ(reportsOf(*link), QString());
    }
    // Outside a graphic document: nothing.
    TKOwned<TKClass_KLGetPortalReport> alone = TK_Kolvex::CreateRoot<TKClass_KLGetPortalReport>();
    // The name is one that worked above, so the empty result comes from the absent document and
    // not from the name.
    alone->SetLayoutListName(QStringLiteral("Sample"));
    EXPECT_EQ(reportsOf(*alone), QString());
}

} // namespace
