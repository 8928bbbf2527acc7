// The customer geothermal search of a layout over a project database: a failing search empties
// the first single-object frame, keeps the change flag and passes the error on.
#include "tests/graphics/document/FrameDatabase_fixture.h"

#include "core/messages/EKolvexError.h"
#include "graphics/document/TK_GraphicExtConfig.h"

#include <gtest/gtest.h>

namespace TK_Graphic_AdHoc_Database_test {
namespace {

using namespace FrameDatabase_fixture;

class GeothermalSearchTest : public FrameDatabaseFixture {
protected:
    // A layout with a database frame that holds the object 7, and the search parameters.
    TKClass_SObjectFrame* Prepare(TKClass_Graphic& Graphic, const QString& SearchTable)
    {
        TKClass_SObjectFrame* frame = AddSFrame(Graphic);
        Link(*frame, KLSCon_Database, kDatabase, 0);
        TKOwned<TKClass_KolvexObject> copy = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project->OBJECT_LoadByID(*copy, 7, {}, {});
        frame->LoadedSVs()->AddLoadedKolvexObject(std::move(copy), false);
        for (const auto& [name, value] :
             {std::pair{u"SpecialFunction"_s, u"dosvgeothermie"_s}, std::pair{u"SearchTable"_s, SearchTable},
              std::pair{u"SearchXField"_s, u"XCOORD"_s}, std::pair{u"SearchYField"_s, u"YCOORD"_s},
              std::pair{u"SearchX"_s, u"100"_s}, std::pair{u"SearchY"_s, u"200"_s},
              std::pair{u"CalculationDistances"_s, u"500"_s}})
            Graphic.QView_SetExtParameter(name, value);
        Graphic.IsBadGraph = false;
        return frame;
    }
};

TEST_F(GeothermalSearchTest, FailingSearchEmptiesTheFrameAndPassesOn)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(true);
    // An unknown table, and a table without the result fields of the search.
    for (const QString& table : {u"NOSUCHTABLE"_s, u"GD_MAIN"_s}) {
        SCOPED_TRACE(table.toStdString());
        TKClass_SObjectFrame* frame = Prepare(*graphic, table);
        ASSERT_TRUE(graphic->AdHocSpecialFunctionDOSVGeothermic());
        EXPECT_THROW(graphic->AdHocDOSVGeothermic(*Db), EKolvexError);
        EXPECT_EQ(frame->LoadedSVs()->Count(), 0);
        EXPECT_EQ(frame->ConnectionType(), KLSCon_Database);
        EXPECT_FALSE(graphic->IsBadGraph);
        graphic->GetGraphicObjects()->FreeAll();
    }

    // Without a single-object frame nothing is searched.
    TKOwned<TKClass_Graphic> empty = NewGraphic(true);
    empty->QView_SetExtParameter(u"SearchTable"_s, u"NOSUCHTABLE"_s);
    EXPECT_NO_THROW(empty->AdHocDOSVGeothermic(*Db));
}

} // namespace
} // namespace TK_Graphic_AdHoc_Database_test
