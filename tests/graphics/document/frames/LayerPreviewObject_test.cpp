// The ad-hoc layer preview over a real project object of five layers: the full texts with the
// edited layer marked, the hint list around it and the log placed so that the edited layer
// starts at the upper red line.
#include "graphics/document/frames/TKolvexLayerPreviewDocument.h"

#include "core/collections/TStringList.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/projects/Layers_fixture.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace LayerPreviewObject_test {
namespace {

class LayerPreviewObjectTest : public LayersFixture {
protected:
    // Adds the graphics, log and query classes needed by the preview to those the base fixture
    // registers for the project object.
    void RegisterClasses() override
    {
        LayersFixture::RegisterClasses();
        RegisterQueriesLayerClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterGraphicsLogsClasses();
        RegisterProjectDatabaseClasses();
        RegisterQueryPartClasses();
    }
    void SetUp() override
    {
        LayersFixture::SetUp();
        Object = NewLayerObject();
        TKClass_Table* table = Object->TABLES_TableNeeded(u"PLAIN"_s);
        // Fatal, because the table is dereferenced in the loop below.
        ASSERT_NE(table, nullptr);
        // Fills one record per layer, the depth with the soil text in field 3. The order matters:
        // record 0 is "Sand" and record 4 is "Fels", and the tests reach the layers by these
        // positions.
        for (const auto& [depth, soil] : {std::pair{u"1.0"_s, u"Sand"_s}, std::pair{u"2.0"_s, u"Kies"_s},
                                          std::pair{u"3.0"_s, u"Ton"_s}, std::pair{u"4.0"_s, u"Schluff"_s},
                                          std::pair{u"5.0"_s, u"Fels"_s}})
            AddDepth(*table, depth, {{3, soil}});
    }
    void TearDown() override
    {
        // Released before the base fixture ends. As a member it would otherwise live until the
        // fixture is destroyed, after the teardown of the base.
        Object.reset();
        LayersFixture::TearDown();
    }
    // Returns null when the first object is no frame or the first object in its group is no log,
    // so the caller can check a single pointer.
    static const TKClass_DrawLog* Log(const TKClass_Graphic& graphic)
    {
        const auto* frame = ObjectAs<TKClass_SObjectFrame>(graphic.GetGraphicObjects()->Element(0));
        return frame ? ObjectAs<TKClass_DrawLog>(TKClass_GraphicObjects::GroupObjectsOf(frame)->Element(0)) : nullptr;
    }

    // Copies the entries into a QStringList, so that one comparison covers number, order and text.
    static QStringList Texts(const TStringList& list)
    {
        QStringList texts;
        for (qsizetype i = 0; i < list.Count(); ++i)
            texts << list.Strings(i);
        return texts;
    }

    // Owns the table and its records; the table and record pointers in the test are borrowed and
    // valid only while this object lives.
    TKOwned<TKClass_KolvexObject> Object;
};

TEST_F(LayerPreviewObjectTest, FirstMiddleAndLastLayerEdited)
{
    TKolvexLayerPreviewDocument document;
    // Set up once for all the rows below, so each change starts from the log position and lists
    // left by the one before, as in an editor moving between layers.
    document.AdHocLayerEdit_Init(Object.get(), u"PLAIN"_s);
    const auto* frame = ObjectAs<TKClass_SObjectFrame>(document.Graphic()->GetGraphicObjects()->Element(0));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->LoadedSVs()->Count(), 1);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Data);

    // The editor names the layer by its position from 1 and hands over the values being typed:
    // the middle layer is being changed to "Mergel".
    TKClass_Table* table = Object->TABLES_FindTable(u"PLAIN"_s);
    // A separate record takes the typed value. It copies record 2, the third layer, and differs in
    // field 3 only, so the table itself still says "Ton".
    TKOwned<TKClass_Record> typed = TK_Kolvex::CreateRoot<TKClass_Record>();
    typed->AssignValues(table->GetRecord(2));
    typed->SetValue(3, u"Mergel"_s);
    // An entry is the depth with four decimals, two blanks and the soil text: "1.0" and "Sand"
    // give "1.0000  Sand".
    const QStringList layers = {u"1.0000  Sand"_s, u"2.0000  Kies"_s, u"3.0000  Ton"_s, u"4.0000  Schluff"_s,
                                u"5.0000  Fels"_s};
    struct Row {
        const char* What;
        // Counts from 1, while GetRecord counts from 0: position 3 goes with record 2.
        qint32 Edited;
        TKClass_Record* Record;
        QStringList Full;
        QStringList Hints;
        qint32 LogTop;
    };
    // The full list has all five layers with ">" before the edited one. The hints hold the layer
    // before, the edited one and the one after: the first layer has an empty entry in place of its
    // predecessor, while the last has just two entries and no empty one for a successor. For the
    // first layer the log top is itself the start of the layer and so lies at 150, the height of
    // the upper line; for the other two it is 50.
    const Row rows[] = {
        {"first layer", 1, table->GetRecord(0), {u">"_s + layers[0], layers[1], layers[2], layers[3], layers[4]},
         {QString(), layers[0], layers[1]}, 150},
        {"middle layer, typed", 3, typed.get(),
         {layers[0], layers[1], u">3.0000  Mergel"_s, layers[3], layers[4]}, {layers[1], u"3.0000  Mergel"_s, layers[3]},
         50},
        {"last layer", 5, table->GetRecord(4), {layers[0], layers[1], layers[2], layers[3], u">"_s + layers[4]},
         {layers[3], layers[4]}, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        // The old entries must not show up in the results, which proves that the lists are
        // refilled and not added to.
        TStringList full{QStringList{u"old"_s}};
        TStringList hints{QStringList{u"old"_s}};
        document.AdHocLayerEdit_Change(Object.get(), u"PLAIN"_s, QString(), row.Edited, -1, row.Record, full, hints);
        EXPECT_EQ(Texts(full), row.Full);
        EXPECT_EQ(Texts(hints), row.Hints);
        EXPECT_FALSE(KolvexAdHocLayerUpdate());
        ASSERT_NE(Log(*document.Graphic()), nullptr);
        EXPECT_EQ(Log(*document.Graphic())->Basic()->YPos(), row.LogTop);
    }
    // The edited object is not changed.
    EXPECT_EQ(table->GetRecordCount(), 5);
    // "Mergel" appeared in both lists, but the record in the table keeps its value: the typed
    // record serves the display only.
    EXPECT_EQ(table->GetRecord(2)->GetValue(3), u"Ton"_s);
}

} // namespace
} // namespace LayerPreviewObject_test
