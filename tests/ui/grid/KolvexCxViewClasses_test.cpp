/*
 * Tests the stored grid views on two levels: the class stream in memory and the stored value in
 * the per-user settings. SampleUserView builds a filled object tree, StreamOf turns an object into
 * bytes and Reload turns bytes into a new root, so most checks compare trees or byte arrays that
 * went through these helpers. Loading sorts the columns by ColIndex, so a loaded tree writes other
 * bytes than the sample it came from. The settings tests go through the active registry key, which
 * the base fixture clears around each test.
 */
#include "ui/grid/KolvexCxViewClasses.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "tests/ui/grid/KolvexCxViews_fixture.h"

#include <gtest/gtest.h>

namespace KolvexCxViewClasses_test {
namespace {

using TUserViewPtr = TKOwned<TKClass_KolvexCxUserView>;

class KolvexCxViewClassesTest : public TKolvexCxViewsTest {};

// A user view with an automatic view and two named views, every property off its default.
TUserViewPtr SampleUserView()
{
    // The root is the only object held by an owning pointer. The views, columns and filters below
    // are used as plain pointers and must not be used after the returned root is gone.
    TUserViewPtr userView = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
    userView->SetRelationName(QStringLiteral("LOC"));
    userView->SetLastView(QStringLiteral("Depth"));
    // Made before the named views, so the automatic view is the first item. Together with Depth
    // and Wide it makes the three views that the round trip counts.
    TKClass_KolvexCxView* automatic = userView->DefaultViewNeeded();
    automatic->SetFooterVisible(true);
    TKClass_KolvexCxView* depth = userView->Views()->AddView(QStringLiteral("Depth"));
    // Appended out of ColIndex order: loading sorts them.
    const struct {
        const char* Field;
        qint32 ColIndex;
        bool Visible;
        qint32 Width;
        qint32 GroupIndex;
        TKolvexCxSortOrder Order;
        qint32 SortIndex;
        TKolvexCxViewSummaryKind Summary;
    } columns[] = {
        {"DEPTH", 2, true, 120, -1, kcx_soDescending, 0, kcx_skMax},
        {"INVID", 0, true, -1, -1, kcx_soNone, -1, kcx_skNone},
        {"SOIL", 1, false, 80, 0, kcx_soAscending, 1, kcx_skCount},
    };
    // INVID carries -1 for Width, GroupIndex and SortIndex, which is also what a fresh column has,
    // while the other two rows carry real values. A round trip therefore covers both the unset and
    // the set form of these properties.
    for (const auto& c : columns) {
        TKClass_KolvexCxColumn* column = depth->Columns()->AddColumn();
        column->SetFieldName(QString::fromLatin1(c.Field));
        column->SetColIndex(c.ColIndex);
        column->SetVisible(c.Visible);
        column->SetWidth(c.Width);
        column->SetGroupIndex(c.GroupIndex);
        column->SetSortOrder(c.Order);
        column->SetSortIndex(c.SortIndex);
        column->SetFooterSummaryKind(c.Summary);
    }
    depth->Filter()->SetFilterHex(QStringLiteral("Hex:41"));
    depth->Filter()->SetFilterText(QStringLiteral("SOIL = 'A'"));
    depth->SetFilterActive(true);
    // The recently used filter gets other texts than the active filter above, so a load that mixed
    // up the two would show.
    TKClass_KolvexCxFilter* mru = depth->MRUFilters()->AddFilter();
    mru->SetFilterHex(QStringLiteral("Hex:42"));
    mru->SetFilterText(QStringLiteral("SOIL = 'B'"));
    depth->SetGroupByBoxVisible(true);
    depth->SetShortNamesInHeader(true);
    depth->SetFieldUnitsInHeader(true);
    // Wide stays without columns or filters, so the stream also holds a view with empty
    // collections.
    userView->Views()->AddView(QStringLiteral("Wide"));
    return userView;
}

TUserViewPtr Reload(const QByteArray& bytes)
{
    // Loads into a new root, so nothing in the result can come from the object that was saved. A
    // stream that can't be read raises out of here and the new root is released on the way.
    TUserViewPtr loaded = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
    TKolvexStream stream(bytes);
    loaded->LoadKolvexClassFromStream(&stream);
    return loaded;
}

QByteArray StreamOf(TK_Kolvex* object)
{
    TKolvexStream stream;
    object->SaveKolvexClassToStream(&stream);
    return stream.Bytes();
}

TEST_F(KolvexCxViewClassesTest, ClassesAreRegisteredUnderTheIdsTheClassIdTableReserves)
{
    // In the order of KolvexCxViewModelClasses(), because the loop pairs the two lists by index.
    // The size check below has to stop the test first, or a shorter class list would be read past
    // its end.
    const QList<quint16> ids = {1081, 1082, 1083, 1084, 1085, 1086, 1087};
    ASSERT_EQ(KolvexCxViewModelClasses().size(), ids.size());
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const TK_KolvexClass cls = KolvexCxViewModelClasses()[i];
        SCOPED_TRACE(cls->ClassName().toStdString());
        // Both directions are checked: from id to class, which loading needs, and from class name
        // to id, which saving needs.
        EXPECT_EQ(GetKolvexClass(ids[i]), cls);
        EXPECT_EQ(KolvexClassIDOf(cls->ClassName()), ids[i]);
    }
}

TEST_F(KolvexCxViewClassesTest, StreamStartsWithTheIdentityHeaderAndRoundTrips)
{
    TUserViewPtr userView = SampleUserView();
    const QByteArray bytes = StreamOf(userView.get());

    // u16 old id 0, u16 length, the identifier, version 1.0, then the root record of class 1087.
    const QByteArray id("Kolvex-KolvexCxUserView");
    // The identifier has 23 characters, so this asks for more than 6 + 23 + 4 = 33 bytes. The
    // highest index read below is 32, so the checks can't run past the end.
    ASSERT_GT(bytes.size(), 6 + id.size() + 4);
    EXPECT_EQ(bytes.left(2), QByteArray(2, '\0'));
    // Two-byte numbers have their low byte first.
    EXPECT_EQ(quint8(bytes[2]) | (quint8(bytes[3]) << 8), id.size());
    EXPECT_EQ(bytes.mid(4, id.size()), id);
    // The major version follows the identifier at offset 4 + 23 = 27 and the minor version is at
    // 28, so the header ends after 29 bytes.
    EXPECT_EQ(quint8(bytes[4 + id.size()]), 1);
    EXPECT_EQ(quint8(bytes[5 + id.size()]), 0);
    EXPECT_EQ(quint8(bytes[6 + id.size()]), 1);   // object record
    // 8 + 23 = 31, two bytes after the record kind at 29. The id 1087 is 0x043F, so 0x3F is
    // expected at 31 and 0x04 at 32.
    const int classIdAt = 8 + int(id.size());
    EXPECT_EQ(quint8(bytes[classIdAt]) | (quint8(bytes[classIdAt + 1]) << 8), 1087);

    TUserViewPtr loaded = Reload(bytes);
    EXPECT_EQ(loaded->RelationName(), u"LOC");
    EXPECT_EQ(loaded->LastView(), u"Depth");
    ASSERT_EQ(loaded->Views()->Count(), 3);
    // Returns the view that LastView names, here Depth, and not the automatic view.
    TKClass_KolvexCxView* depth = loaded->ViewNeeded();
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->ViewName(), u"Depth");
    ASSERT_EQ(depth->Columns()->Count(), 3);
    // Sorted by ColIndex once loaded.
    EXPECT_EQ(depth->Columns()->Column(0)->FieldName(), u"INVID");
    EXPECT_EQ(depth->Columns()->Column(1)->FieldName(), u"SOIL");
    EXPECT_EQ(depth->Columns()->Column(2)->FieldName(), u"DEPTH");
    // The lower-case name must find SOIL: field names are matched without regard to case.
    const TKClass_KolvexCxColumn* soil = depth->Columns()->ColumnByFieldName(QStringLiteral("soil"));
    ASSERT_NE(soil, nullptr);
    EXPECT_FALSE(soil->Visible());
    EXPECT_EQ(soil->Width(), 80);
    EXPECT_EQ(soil->GroupIndex(), 0);
    EXPECT_EQ(soil->SortOrder(), kcx_soAscending);
    EXPECT_EQ(soil->SortIndex(), 1);
    EXPECT_EQ(soil->FooterSummaryKind(), kcx_skCount);
    const TKClass_KolvexCxColumn* depthColumn = depth->Columns()->ColumnByFieldName(QStringLiteral("DEPTH"));
    EXPECT_EQ(depthColumn->SortOrder(), kcx_soDescending);
    EXPECT_EQ(depthColumn->FooterSummaryKind(), kcx_skMax);
    EXPECT_EQ(depth->Columns()->ColumnByFieldName(QStringLiteral("INVID"))->Width(), -1);
    EXPECT_EQ(depth->Filter()->FilterHex(), u"Hex:41");
    EXPECT_EQ(depth->Filter()->FilterText(), u"SOIL = 'A'");
    EXPECT_TRUE(depth->FilterActive());
    ASSERT_EQ(depth->MRUFilters()->Count(), 1);
    EXPECT_EQ(depth->MRUFilters()->Filter(0)->FilterHex(), u"Hex:42");
    EXPECT_TRUE(depth->GroupByBoxVisible());
    EXPECT_FALSE(depth->FooterVisible());
    EXPECT_TRUE(depth->ShortNamesInHeader());
    EXPECT_TRUE(depth->FieldUnitsInHeader());
    EXPECT_TRUE(loaded->DefaultViewNeeded()->FooterVisible());
    EXPECT_EQ(loaded->Views()->Count(), 3);   // the automatic view was there already

    // Writing the loaded object again gives the same bytes up to the column order.
    EXPECT_EQ(StreamOf(Reload(StreamOf(loaded.get())).get()), StreamOf(loaded.get()));
}

TEST_F(KolvexCxViewClassesTest, DamagedStreamsRaiseAndLeaveTheObjectUnchanged)
{
    // The temporary root lives until the end of this statement, long enough for StreamOf to read
    // it. The bytes are a copy and stay valid for all the cases.
    const QByteArray bytes = StreamOf(SampleUserView().get());
    struct Case {
        const char* Name;
        QByteArray Bytes;
    };
    // Offset 4 is the first character of the identifier, so the length still fits and only the
    // text differs.
    QByteArray otherId = bytes;
    otherId[4] = 'X';
    QByteArray newer = bytes;
    // Offset 4 + 23 = 27 is the major version, raised here from 1 to 2.
    newer[4 + 23] = 2;
    // Offsets 33 to 36 hold the count with its low byte first. FF FF FF 7F gives 2147483647, the
    // largest signed 32-bit number and far more children than the remaining bytes can hold.
    QByteArray hugeCount = bytes;
    // The child count of the root record.
    hugeCount[6 + 23 + 4] = char(0xff);
    hugeCount[6 + 23 + 5] = char(0xff);
    hugeCount[6 + 23 + 6] = char(0xff);
    hugeCount[6 + 23 + 7] = char(0x7f);
    // The cut at 29 keeps exactly the header (2 + 2 + 23 + 2 bytes) and drops the root record. The
    // other cuts end inside the records, so part of the tree can already have been read when the
    // error shows up.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"header only", bytes.left(29)},
        {"truncated in the middle", bytes.left(bytes.size() / 2)},
        {"last byte missing", bytes.left(bytes.size() - 1)},
        {"another identifier", otherId},
        {"newer version", newer},
        {"impossible child count", hugeCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TUserViewPtr target = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
        // The target starts with contents of its own. With an empty target, a load that cleared
        // the object before failing would look the same as one that left it alone.
        target->SetLastView(QStringLiteral("kept"));
        target->Views()->AddView(QStringLiteral("kept"));
        TKolvexStream stream(c.Bytes);
        // Any exception derived from std::exception will do. What counts is that the load raises
        // and that the old name and view survive it.
        EXPECT_THROW(target->LoadKolvexClassFromStream(&stream), std::exception);
        EXPECT_EQ(target->LastView(), u"kept");
        ASSERT_EQ(target->Views()->Count(), 1);
        EXPECT_EQ(target->Views()->View(0)->ViewName(), u"kept");
    }
}

TEST_F(KolvexCxViewClassesTest, ViewsAreFoundIgnoringCaseAndTheAutomaticViewIsMadeWhenNeeded)
{
    TUserViewPtr userView = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
    EXPECT_EQ(userView->Views()->Count(), 0);
    // Neither a view nor a LastView exists yet, so the automatic view is created and becomes an
    // item of the collection. The call to DefaultViewNeeded() further down must return the same
    // object and not a second one.
    TKClass_KolvexCxView* automatic = userView->ViewNeeded();
    ASSERT_NE(automatic, nullptr);
    EXPECT_TRUE(automatic->IsAutoSaveUserView());
    EXPECT_EQ(userView->Views()->Count(), 1);
    EXPECT_EQ(userView->DefaultViewNeeded(), automatic);

    TKClass_KolvexCxView* depth = userView->Views()->AddView(QStringLiteral("Depth"));
    userView->SetLastView(QStringLiteral("DEPTH"));
    EXPECT_EQ(userView->ViewNeeded(), depth);
    // A LastView that names no view falls back to the automatic view, as happens when a view was
    // deleted after it was last used.
    userView->SetLastView(QStringLiteral("gone"));
    EXPECT_EQ(userView->ViewNeeded(), automatic);

    // An unknown name is ignored without an error, and both views stay.
    userView->DeleteView(QStringLiteral("unknown"));
    EXPECT_EQ(userView->Views()->Count(), 2);
    userView->DeleteView(QStringLiteral("dePTH"));
    ASSERT_EQ(userView->Views()->Count(), 1);
    EXPECT_EQ(userView->Views()->View(0), automatic);
}

TEST_F(KolvexCxViewClassesTest, ViewNamesListTheAutomaticViewOnlyWhenAsked)
{
    TUserViewPtr userView = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
    TKClass_KolvexCxView* wide = userView->Views()->AddView(QStringLiteral("Wide"));
    TKClass_KolvexCxView* automatic = userView->DefaultViewNeeded();
    TKClass_KolvexCxView* depth = userView->Views()->AddView(QStringLiteral("Depth"));

    TStringList list;
    // This entry must be gone after the call: GetViewNames replaces the contents of the list and
    // doesn't append to them. Otherwise the count below would be 4.
    list.Add(QStringLiteral("stale"));
    userView->Views()->GetViewNames(list, true);
    ASSERT_EQ(list.Count(), 3);
    // The names come in collection order, not sorted, so Wide stays ahead of Depth. Each entry
    // carries its view as the object, which lets a caller get from a chosen line to the view
    // without a search by name.
    EXPECT_EQ(list.Strings(0), u"Wide");
    EXPECT_EQ(list.Objects(0), wide);
    EXPECT_EQ(list.Strings(1), u"<User defined view>");
    EXPECT_EQ(list.Objects(1), automatic);
    EXPECT_EQ(list.Objects(2), depth);

    userView->Views()->GetViewNames(list, false);
    EXPECT_EQ(list.ToQStringList(), (QStringList{QStringLiteral("Wide"), QStringLiteral("Depth")}));
}

TEST_F(KolvexCxViewClassesTest, MenuCaptionsNameTheOtherChoice)
{
    TUserViewPtr userView = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
    TKClass_KolvexCxView* view = userView->ViewNeeded();
    // The caption names what choosing the item would switch to. With long names showing it offers
    // the short ones, and once they are on it offers the long ones again.
    EXPECT_EQ(view->HeaderNamesMenuCaption(), u"Short field name");
    EXPECT_EQ(view->HeaderUnitsMenuCaption(), u"With measurement units");
    view->SetShortNamesInHeader(true);
    view->SetFieldUnitsInHeader(true);
    EXPECT_EQ(view->HeaderNamesMenuCaption(), u"Long field name");
    EXPECT_EQ(view->HeaderUnitsMenuCaption(), u"Without measurement units");
}

TEST_F(KolvexCxViewClassesTest, ResetKeepsTheNameAndTheHeaderOptionsOnly)
{
    TUserViewPtr userView = SampleUserView();
    TKClass_KolvexCxView* depth = userView->Views()->ViewByName(QStringLiteral("Depth"));
    // Reset empties the view in place. The pointer stays valid, and so does the view's place in
    // the collection, which the lookup by name below relies on.
    depth->Reset();
    EXPECT_EQ(depth->ViewName(), u"Depth");
    EXPECT_TRUE(depth->ShortNamesInHeader());
    EXPECT_TRUE(depth->FieldUnitsInHeader());
    EXPECT_EQ(depth->Columns()->Count(), 0);
    EXPECT_EQ(depth->MRUFilters()->Count(), 0);
    EXPECT_TRUE(depth->Filter()->FilterHex().isEmpty());
    EXPECT_TRUE(depth->Filter()->FilterText().isEmpty());
    EXPECT_FALSE(depth->FilterActive());
    EXPECT_FALSE(depth->GroupByBoxVisible());
    EXPECT_FALSE(depth->FooterVisible());
    // Still an item of its collection.
    EXPECT_EQ(userView->Views()->ViewByName(QStringLiteral("Depth")), depth);

    // Adds the column by its class reference, the general way for a collection, so the result is
    // the base type and has to be cast. No setter runs, and the checks below see the values a new
    // column starts with.
    TK_Kolvex* fresh = userView->Views()->AddView(QStringLiteral("Fresh"))->Columns()->AddClassToCollection(
        TK_KolvexClass::Of<TKClass_KolvexCxColumn>());
    auto* column = ObjectAs<TKClass_KolvexCxColumn>(fresh);
    EXPECT_TRUE(column->Visible());
    EXPECT_EQ(column->Width(), -1);
    EXPECT_EQ(column->GroupIndex(), -1);
    EXPECT_EQ(column->SortIndex(), -1);
    EXPECT_EQ(column->SortOrder(), kcx_soNone);
    EXPECT_EQ(column->FooterSummaryKind(), kcx_skNone);
}

// --- Storage in the per-user settings

TEST_F(KolvexCxViewClassesTest, ViewSettingsNameNeedsThreeNonEmptyParts)
{
    // Blanks around a part are cut and empty parts are skipped before the first three are taken.
    // So "a||b|c" gives a, b and c, while "a||c" has only two parts left and fails. A part of
    // blanks alone counts as empty, and a fourth part is ignored.
    const struct {
        const char* Name;
        bool Valid;
        const char* Path;
        const char* Section;
        const char* Value;
    } cases[] = {
        {"ChildWindows\\Edit|ViewSettings|LOC", true, "ChildWindows\\Edit", "ViewSettings", "LOC"},
        {" a | b | c | d", true, "a", "b", "c"},
        {"a||b|c", true, "a", "b", "c"},
        {"a||c", false, "", "", ""},
        {"a|b", false, "", "", ""},
        {"a| |c", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Filled beforehand so that the failing cases prove something: a refused name must leave
        // all three results empty, not untouched.
        QString path = QStringLiteral("x"), section = QStringLiteral("x"), value = QStringLiteral("x");
        EXPECT_EQ(SplitViewSettingsName(QString::fromLatin1(c.Name), path, section, value), c.Valid);
        EXPECT_EQ(path, QString::fromLatin1(c.Path));
        EXPECT_EQ(section, QString::fromLatin1(c.Section));
        EXPECT_EQ(value, QString::fromLatin1(c.Value));
    }
}

TEST_F(KolvexCxViewClassesTest, UserViewIsStoredAsItsClassStreamUnderTheActiveKey)
{
    TUserViewPtr userView = SampleUserView();
    const QString name = QStringLiteral("ChildWindows\\Edit|ViewSettings|LOC");
    ASSERT_TRUE(SaveKolvexCxUserView(userView.get(), name));

    // Read straight from the settings, without LoadKolvexCxUserView. This pins how the three parts
    // of the name map to path, section and value, and that the stored bytes are the plain class
    // stream with nothing added.
    TKolvexStream stored;
    ASSERT_GT(ReadSystemRegistryStream(QStringLiteral("ChildWindows\\Edit"), QStringLiteral("ViewSettings"),
                                       QStringLiteral("LOC"), &stored),
              0);
    EXPECT_EQ(stored.Bytes(), StreamOf(userView.get()));

    TUserViewPtr loaded = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
    ASSERT_TRUE(LoadKolvexCxUserView(loaded.get(), name));
    // Compared with a reloaded copy and not with userView itself. The sample has its columns in
    // the order DEPTH, INVID, SOIL, while loading sorts them to INVID, SOIL, DEPTH, so the direct
    // comparison would fail.
    EXPECT_EQ(StreamOf(loaded.get()), StreamOf(Reload(StreamOf(userView.get())).get()));

    // Another active key (a solution's own settings) does not see it.
    ASSERT_TRUE(ExtendActiveRegistryKey(QStringLiteral("Other")));
    TUserViewPtr other = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
    EXPECT_FALSE(LoadKolvexCxUserView(other.get(), name));
    EXPECT_EQ(other->Views()->Count(), 0);
}

TEST_F(KolvexCxViewClassesTest, InvalidViewSettingsNamesStoreAndLoadNothing)
{
    TUserViewPtr userView = SampleUserView();
    // One valid save first, so that the comparison below is made against a settings file with
    // contents.
    ASSERT_TRUE(SaveKolvexCxUserView(userView.get(), QStringLiteral("a|b|c")));
    const QByteArray before = StoreBytes();
    for (const char* name : {"a||c", "a|b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SaveKolvexCxUserView(userView.get(), QString::fromLatin1(name)));
        EXPECT_EQ(StoreBytes(), before);
        TUserViewPtr loaded = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
        EXPECT_FALSE(LoadKolvexCxUserView(loaded.get(), QString::fromLatin1(name)));
        EXPECT_EQ(loaded->Views()->Count(), 0);
    }
    TUserViewPtr missing = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
    // A well-formed name with nothing stored under it also returns false, without an exception.
    EXPECT_FALSE(LoadKolvexCxUserView(missing.get(), QStringLiteral("a|b|other")));
}

TEST_F(KolvexCxViewClassesTest, TruncatedStoredValueRaisesAndKeepsTheUserView)
{
    const QByteArray bytes = StreamOf(SampleUserView().get());
    // Seven bytes short, so the header is intact and the data ends inside the records.
    TKolvexStream truncated(bytes.left(bytes.size() - 7));
    WriteSystemRegistryStream(QStringLiteral("p"), QStringLiteral("s"), QStringLiteral("v"), &truncated);
    TUserViewPtr loaded = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
    loaded->Views()->AddView(QStringLiteral("kept"));
    // A damaged value raises, while an invalid name or a missing value returns false. Callers have
    // to deal with both outcomes.
    EXPECT_THROW(LoadKolvexCxUserView(loaded.get(), QStringLiteral("p|s|v")), std::exception);
    ASSERT_EQ(loaded->Views()->Count(), 1);
    EXPECT_EQ(loaded->Views()->View(0)->ViewName(), u"kept");
}

} // namespace
} // namespace KolvexCxViewClasses_test
