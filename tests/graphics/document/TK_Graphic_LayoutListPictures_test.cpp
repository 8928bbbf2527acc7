// A copy taken out of a layout list keeps the list's pictures its picture elements show.
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/document/TK_DrawPicture.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_Picture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <gtest/gtest.h>

namespace TK_Graphic_LayoutListPictures_test {
namespace {

using namespace Qt::StringLiterals;

// The hex escape ends before the P because P is no hex digit; a letter from A to F in that place
// would become part of the escape.
const QByteArray kLogoBytes = QByteArrayLiteral("\x89PNG logo bytes");
const QByteArray kOwnBytes = QByteArrayLiteral("own raster bytes");

class LayoutListPicturesTest : public GraphicFixture {
protected:
    // Serves the list's own pictures as well as a picture element in the layout, since both keep
    // their bytes in the same kind of data source.
    static void SetBytes(TKClass_PictureDataSource& source, const QByteArray& bytes, TGraphPictureType type,
                         TKolvexImageFormat subType)
    {
        // The stream has to exist before it can be cleared and written.
        source.PictureDataNeeded();
        source.PictureData()->Clear();
        source.PictureData()->write(bytes);
        // Writing leaves the position at the end, so it is put back for whoever reads the stream
        // next.
        source.PictureData()->seek(0);
        source.SetPictureType(type);
        source.SetPictureSubType(subType);
    }
    // Makes an element that only names a list picture and holds no bytes. The source is returned
    // so that a caller can still give it bytes of its own.
    static TKClass_PictureDataSource* AddPicture(TKClass_GraphicObjects& into, const QString& listName)
    {
        auto* element = ObjectAs<TKClass_DrawPicture>(into.AddClassToCollection(ClassOf<TKClass_DrawPicture>()));
        TKClass_PictureDataSource* source = element->GetPicture()->PictureDataSource();
        source->SetPictureType(gpt_Layoutlist);
        source->SetDataSourceName(listName);
        return source;
    }
    // The tests address the result by index, in the order SetUp adds the pictures: the one inside
    // the group comes second, at the place of its group. The group itself is no picture element
    // and takes up no index.
    static QList<TKClass_PictureDataSource*> Sources(const TKClass_Graphic& graphic)
    {
        QList<TKClass_PictureDataSource*> sources;
        for (TKClass_GraphicElementar* element : graphic.GetGraphicObjects()->AllElements())
            if (auto* picture = ObjectAs<TKClass_DrawPicture>(element))
                sources.append(picture->GetPicture()->PictureDataSource());
        return sources;
    }
    // A source without a stream gives the same empty array as one with an empty stream, so the
    // tests need not tell the two apart.
    static QByteArray Bytes(const TKClass_PictureDataSource* source)
    {
        return source->PictureData() ? source->PictureData()->Bytes() : QByteArray();
    }

    // A list with the picture "Logo" holding bytes and the picture "Blank" holding none, and a
    // layout in it whose pictures name "Logo" (at the top and inside a group), "Blank", "logo"
    // (another letter case), a name the list lacks, and one picture with bytes of its own.
    void SetUp() override
    {
        GraphicFixture::SetUp();
        List = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        for (const QString& name : {u"Logo"_s, u"Blank"_s}) {
            auto* entry = ObjectAs<TKClass_LayoutListPicture>(
                List->LayoutListPictures()->AddClassToCollection(ClassOf<TKClass_LayoutListPicture>()));
            entry->SetPictureName(name);
            // "Blank" is left without bytes on purpose: its name is found in the list, but there
            // is nothing to take over.
            if (name == u"Logo"_s)
                SetBytes(*entry->Picture()->PictureDataSource(), kLogoBytes, gpt_mcm, kifmt_png);
        }
        TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        layout->SetIsLayout(true);
        // The plain pointer is taken before the ownership moves into the list; afterwards the
        // local owner is empty.
        Layout = layout.get();
        List->AtInsertLayout(0, std::move(layout));
        TKClass_GraphicObjects& objects = *Layout->GetGraphicObjects();
        AddPicture(objects, u"Logo"_s);
        auto* group = ObjectAs<TKClass_GraphicGroup>(objects.AddClassToCollection(ClassOf<TKClass_GraphicGroup>()));
        AddPicture(*group->GroupObjects(), u"Logo"_s);
        AddPicture(objects, u"Blank"_s);
        AddPicture(objects, u"logo"_s);
        AddPicture(objects, u"Nowhere"_s);
        // The bytes change the type from gpt_Layoutlist to gpt_mcm but leave the name "Logo" in
        // place, so this source carries a matching name without being a link to the list.
        SetBytes(*AddPicture(objects, u"Logo"_s), kOwnBytes, gpt_mcm, kifmt_jpeg);
    }
    void TearDown() override
    {
        List.reset();
        GraphicFixture::TearDown();
    }

    TKOwned<TKClass_LayoutList> List;
    // Owned by List and valid only as long as List is; after List.reset() it must not be used.
    TKClass_Graphic* Layout = nullptr;
};

TEST_F(LayoutListPicturesTest, CopyOutOfTheListTakesThePicturesOver)
{
    // The layout reaches the pictures through its parent list, so without this link the copy would
    // have nothing to take over and the rows below would fail for the wrong reason.
    ASSERT_EQ(Layout->GetParentClass(LayoutListClassID), List.get());
    const TKOwned<TKClass_Graphic> copy = Layout->GetCopy(false, true);
    const QList<TKClass_PictureDataSource*> sources = Sources(*copy);
    // Stops the test on another count, because the loop below uses the index of a source for the
    // rows as well.
    ASSERT_EQ(sources.size(), 6);

    struct Row {
        const char* What;
        TGraphPictureType Type;
        TKolvexImageFormat SubType;
        QString Name;
        QByteArray Bytes;
    };
    // One row for each source, in the order of Sources. A picture taken over gets the type, format
    // and bytes of the list picture and loses its name. A picture that cannot be taken over keeps
    // both its link type and its name, so "logo" does not match "Logo". The last row shows that
    // own JPEG bytes are not replaced by the PNG bytes of the same name.
    const Row rows[] = {
        {"top level", gpt_mcm, kifmt_png, {}, kLogoBytes},
        {"inside the group", gpt_mcm, kifmt_png, {}, kLogoBytes},
        {"list picture without bytes", gpt_Layoutlist, kifmt_unknown, u"Blank"_s, {}},
        {"name in another letter case", gpt_Layoutlist, kifmt_unknown, u"logo"_s, {}},
        {"name the list lacks", gpt_Layoutlist, kifmt_unknown, u"Nowhere"_s, {}},
        {"own bytes", gpt_mcm, kifmt_jpeg, u"Logo"_s, kOwnBytes},
    };
    for (qsizetype i = 0; i < sources.size(); ++i) {
        SCOPED_TRACE(rows[i].What);
        EXPECT_EQ(sources[i]->PictureType(), rows[i].Type);
        EXPECT_EQ(sources[i]->PictureSubType(), rows[i].SubType);
        EXPECT_EQ(sources[i]->DataSourceName(), rows[i].Name);
        EXPECT_EQ(Bytes(sources[i]), rows[i].Bytes);
    }

    // The source in the list keeps its links, and a copy that stays with the list as well.
    const TKOwned<TKClass_Graphic> staying = Layout->GetCopy(true, false);
    // The casts give both entries one type, which the braced list needs for its element type to be
    // deduced.
    for (const TKClass_Graphic* graphic : {static_cast<const TKClass_Graphic*>(Layout),
                                           static_cast<const TKClass_Graphic*>(staying.get())}) {
        const QList<TKClass_PictureDataSource*> kept = Sources(*graphic);
        ASSERT_EQ(kept.size(), 6);
        EXPECT_EQ(kept[0]->PictureType(), gpt_Layoutlist);
        EXPECT_EQ(kept[0]->DataSourceName(), u"Logo"_s);
        // The second source is the one inside the group; it must still be a link without bytes, so
        // copying has not written into the nested elements either.
        EXPECT_EQ(Bytes(kept[1]), QByteArray());
    }
}

TEST_F(LayoutListPicturesTest, TakenOverPicturesOutliveTheListAndTheFile)
{
    // The copy is made while the list exists. Resetting the list then also frees Layout, so the
    // bytes found later can only come from the copy itself.
    TKOwned<TKClass_Graphic> copy = Layout->GetCopy(false, true);
    List.reset();
    // Saving and loading shows that the bytes are part of the stored document and not just held in
    // memory.
    const TKOwned<TKClass_Graphic> loaded = Loaded(Saved(*copy));
    const QList<TKClass_PictureDataSource*> sources = Sources(*loaded);
    ASSERT_EQ(sources.size(), 6);
    EXPECT_EQ(sources[0]->PictureType(), gpt_mcm);
    EXPECT_EQ(Bytes(sources[0]), kLogoBytes);
    EXPECT_EQ(Bytes(sources[1]), kLogoBytes);

    // Without a layout list nothing changes.
    loaded->BeforeLayoutListLost(nullptr);
    // The third source names "Blank" and was still a link after copying and loading, so it is the
    // one that a call without a list could wrongly change.
    EXPECT_EQ(Sources(*loaded)[2]->PictureType(), gpt_Layoutlist);
}

} // namespace
} // namespace TK_Graphic_LayoutListPictures_test
