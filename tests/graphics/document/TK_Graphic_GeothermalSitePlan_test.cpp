// The customer geothermal search cuts the master site plan to the search area and fills it from
// the found objects, through the section and site-plan model.
#include "graphics/document/TK_Graphic.h"

#include "core/collections/TStringList.h"
#include "db/project/TK_DOSVGeothermic.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"

#include <gtest/gtest.h>

namespace TK_Graphic_GeothermalSitePlan_test {
namespace {

using namespace Qt::StringLiterals;

// Records what the search asks of the site plan, naming the plan it was asked of.
class RecordingSitePlanModel : public IKolvexSectionSitePlanModel {
public:
    // The first logged text is a bare entry such as "fields RW HW" for the master plan. Each
    // override writes one entry, so comparing the whole list checks the calls, their arguments and
    // their order together.
    void SetSitePlanCoordFieldNames(TK_Kolvex* SitePlan, const QString& X, const QString& Y) const override
    {
        Log.append(Name(SitePlan) + u"fields "_s + X + u' ' + Y);
    }
    void SitePlanObjectsFromTable(TK_Kolvex* SitePlan, const QString& DatabaseName,
                                  const TKClass_Table& Table) const override
    {
        // The row count goes into the entry, so a table passed on without its two rows shows up as
        // a mismatch with "objects GEO %SEARCHRESULT 2".
        Log.append(Name(SitePlan) + u"objects "_s + DatabaseName + u' ' + Table.GetDescriptor() + u' ' + QString::number(Table.GetRecordCount()));
    }
    void SetSitePlanRange(TK_Kolvex* SitePlan, double MinRP, double MaxRP, double MinHP, double MaxHP) const override
    {
        // Fixed notation with one decimal is needed here: the default format keeps six significant
        // digits, which would turn 3498100.5 into 3.4981e+06 and hide a wrong limit.
        Log.append(Name(SitePlan) + u"range "_s + QString::number(MinRP, 'f', 1) + u' ' + QString::number(MaxRP, 'f', 1)
                   + u' ' + QString::number(MinHP, 'f', 1) + u' ' + QString::number(MaxHP, 'f', 1));
    }
    void SitePlanFrameChanged(TK_Kolvex* SitePlan) const override { Log.append(Name(SitePlan) + u"frame changed"_s); }
    void CheckSitePlanObjects(TK_Kolvex* SitePlan, qint32 Check) const override
    {
        Log.append(Name(SitePlan) + u"check "_s + QString::number(Check));
    }
    // The master plan gets no prefix, so the expected entries stay short. A call for another plan,
    // or for none while Master is set, starts with "other plan: " and matches no expected entry.
    QString Name(const TK_Kolvex* SitePlan) const { return SitePlan == Master ? QString() : u"other plan: "_s; }

    // Compared by address only and not owned; the fixture sets it once the graphic exists.
    const TK_Kolvex* Master = nullptr;
    // Mutable because the overrides that write to it are const.
    mutable QStringList Log;
};

class GeothermalSitePlanTest : public GraphicGroupFixture {
protected:
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        // The installed pointer refers to a member of the fixture, so it has to be taken back in
        // TearDown before the fixture goes.
        InstallSectionSitePlanModel(&Model);
        Graphic = NewGraphic(true);
        Model.Master = Graphic->GetMasterSitePlan();
    }
    void TearDown() override
    {
        // The model is taken back first, then the graphic is freed while the base fixture is still
        // set up.
        InstallSectionSitePlanModel(nullptr);
        Graphic.reset();
        GraphicGroupFixture::TearDown();
    }
    // The search parameters from "name=value" lines, as the layout's extra parameters give them.
    static TKOwned<TKClass_DOSVGeothermic> Parameters(const QStringList& Lines)
    {
        TStringList lines;
        for (const QString& line : Lines)
            lines.Add(line);
        TKOwned<TKClass_DOSVGeothermic> parameters = TK_Kolvex::CreateRoot<TKClass_DOSVGeothermic>();
        parameters->InitParameters(lines);
        return parameters;
    }
    // The result object of a search, with or without its table of found objects (two rows).
    static TKOwned<TKClass_KolvexObject> Result(bool WithTable)
    {
        // Left empty, the list gives an object without any %SEARCHRESULT table, which is the case
        // of a search that found nothing.
        QList<TCustomerTable> tables;
        if (WithTable)
            tables.append({u"%SEARCHRESULT"_s, 16, {u"RW:N"_s, u"HW:N"_s}, 0});
        TKOwned<TKClass_KolvexObject> object = NewCustomerObject(u"PRADSTV2"_s, {u"SHORTNAME"_s}, tables);
        if (WithTable) {
            TKClass_Table* found = object->TABLES_TableNeeded(u"%SEARCHRESULT"_s);
            // An ASSERT cannot stand in a function that returns a value, so the check only
            // reports, and the following test for null keeps the row loop from dereferencing a
            // missing table.
            EXPECT_NE(found, nullptr);
            if (found)
                for (int i = 0; i < 2; ++i)
                    AddValues(*found, {});
        }
        return object;
    }

    RecordingSitePlanModel Model;
    TKOwned<TKClass_Graphic> Graphic;
};

TEST_F(GeothermalSitePlanTest, SitePlanIsCutToTheSearchArea)
{
    ASSERT_NE(Model.Master, nullptr);
    // Every row starts from these lines and adds only what it varies.
    const QStringList base = {u"SpecialFunction=dosvgeothermie"_s, u"SearchXField=RW"_s, u"SearchYField=HW"_s,
                              u"SearchX=3500100.5"_s, u"SearchY=5600200"_s};
    // The range is the search point plus and minus the distance. With 2000 that is 3500100.5 -
    // 2000 = 3498100.5 to 3502100.5, and 5600200 - 2000 = 5598200 to 5602200. The frame change is
    // reported after the range, and the objects are checked last.
    const QStringList made = {u"fields RW HW"_s, u"objects GEO %SEARCHRESULT 2"_s,
                              u"range 3498100.5 3502100.5 5598200.0 5602200.0"_s, u"frame changed"_s,
                              u"check "_s + QString::number(kspc_AddObjects)};
    struct Row {
        const char* What;
        QStringList Extra;
        bool WithTable;
        QStringList Expected;
    };
    // In the second row the distances 250, 1500 and 500 are out of order and one has a leading
    // blank; 1500 decides, giving 3498600.5 to 3501600.5 and 5598700 to 5601700. The rows that
    // expect an empty list demand that the model is not called at all, not even for the field
    // names.
    const Row rows[] = {
        // Without distances the largest one is 2000.
        {"site plan asked for", {u"CreateSitePlan=1"_s}, true, made},
        {"the largest distance decides",
         {u"CreateSitePlan=1"_s, u"CalculationDistances=250, 1500,500"_s},
         true,
         {made[0], made[1], u"range 3498600.5 3501600.5 5598700.0 5601700.0"_s, made[3], made[4]}},
        {"site plan not asked for", {u"CreateSitePlan=2"_s}, true, {}},
        {"not numeric: left as it was (off)", {u"CreateSitePlan=yes"_s}, true, {}},
        {"no objects found", {u"CreateSitePlan=1"_s}, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        // The model lives through all rows, so entries of the previous row would otherwise count
        // for this one.
        Model.Log.clear();
        const TKOwned<TKClass_DOSVGeothermic> parameters = Parameters(base + row.Extra);
        const TKOwned<TKClass_KolvexObject> result = Result(row.WithTable);
        Graphic->AdHocDOSVGeothermicSitePlan(*parameters, *result, u"GEO"_s);
        EXPECT_EQ(Model.Log, row.Expected);
    }

    // Until the site-plan library answers, nothing happens.
    InstallSectionSitePlanModel(nullptr);
    // The recorder is still alive although no longer installed, so its empty log shows that it was
    // not reached by an older pointer.
    Model.Log.clear();
    // Both temporaries live until the end of the full statement, so the references passed in stay
    // valid for the whole call.
    Graphic->AdHocDOSVGeothermicSitePlan(*Parameters(base + QStringList{u"CreateSitePlan=1"_s}), *Result(true),
                                         u"GEO"_s);
    EXPECT_TRUE(Model.Log.isEmpty());
}

} // namespace
} // namespace TK_Graphic_GeothermalSitePlan_test
