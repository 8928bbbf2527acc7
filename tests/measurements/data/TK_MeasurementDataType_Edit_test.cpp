/*
 * Checks how a data type narrows a list of parameter names to the laboratory named in the user's
 * rights. A row of the test table fills the rights of the database object, passes a copy of the
 * full list to MESPARAM_DATATYPE_ReduceListByLabor, which edits it in place, and compares what is
 * left, order included.
 */
#include "measurements/TK_MeasurementDataType.h"

#include "config/KolvexConfigServices.h"
#include "db/project/PJ_TC.h"
#include "measurements/TK_MeasurementParameterGroup.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tests/measurements/Measurements_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace TK_MeasurementDataType_Edit_test {
namespace {

using namespace Qt::StringLiterals;

// A data type GWS with DEPTH, LEVEL (laboratory "LABA"), TEMP ("LABA") and NOTE ("LABB, LABA"),
// and a project database that is never opened, holding the rights of its user.
class ReduceByLaborTest : public MeasurementsFixture {
protected:
    void SetUp() override
    {
        MeasurementsFixture::SetUp();
        Db = std::make_unique<TPJO_Database>(ADO_DataBase, u"LaborDB"_s);
        Type = TK_Kolvex::CreateRoot<TKClass_MeasurementDataType>();
        Type->SetCode(u"GWS"_s);
        TKClass_FieldDefs* defs = Type->GetMeasurementParameterGroups()->AddGroup(u"W1"_s, u"Levels"_s, 0)->GetParamDefs();
        defs->AddField(u"DEPTH"_s, u"N"_s, 8, 2, 1, 0, u"Depth"_s);
        defs->AddField(u"LEVEL"_s, u"N"_s, 8, 2, 2, 0, u"Level"_s)->SetField_Lab(u"LABA"_s);
        defs->AddField(u"TEMP"_s, u"N"_s, 8, 2, 3, 0, u"Temperature"_s)->SetField_Lab(u"LABA"_s);
        // NOTE belongs to two laboratories and so stays for LABA as well as LABB, while DEPTH has
        // none and drops out once a laboratory applies.
        defs->AddField(u"NOTE"_s, u"C"_s, 40, 0, 4, 0, u"Note"_s)->SetField_Lab(u"LABB, LABA"_s);
    }
    void TearDown() override
    {
        Type.reset();
        Db.reset();
        MeasurementsFixture::TearDown();
    }
    void AddRight(qint32 type, const QString& value)
    {
        TKolvexUserRight right;
        right.RightType = type;
        right.Value = value;
        Db->UserRights().AppendRight(right);
    }

    std::unique_ptr<TPJO_Database> Db;
    TKOwned<TKClass_MeasurementDataType> Type;
};

TEST_F(ReduceByLaborTest, TheUsersLaboratoryKeepsItsParametersOnly)
{
    const QStringList all{u"DEPTH"_s, u"LEVEL"_s, u"TEMP"_s, u"NOTE"_s, u"SMPNAME"_s};
    // A right of type 10 names the laboratory; types 5 and 6 do not restrict the list. The value
    // is compared trimmed and without regard to case, so " labb " finds NOTE, and a value of
    // blanks counts as no laboratory.
    const struct {
        const char* Case;
        QList<std::pair<qint32, QString>> Rights;
        QStringList Expected;
    } rows[] = {
        {"laboratory A", {{10, u"LABA"_s}}, {u"LEVEL"_s, u"TEMP"_s, u"NOTE"_s}},
        {"laboratory B in another case, blanks around", {{10, u" labb "_s}}, {u"NOTE"_s}},
        {"a laboratory without parameters", {{10, u"LABC"_s}}, {}},
        {"the first laboratory right counts", {{10, u"LABB"_s}, {10, u"LABA"_s}}, {u"NOTE"_s}},
        {"no laboratory parameters", {}, all},
        {"only other rights", {{5, u"LABA"_s}, {6, u"LABA"_s}}, all},
        {"an empty laboratory value", {{10, u"  "_s}}, all},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        // Rights are appended and the first laboratory counts, so without this the LABA of the
        // first row would decide the later rows too.
        Db->UserRights().Clear();
        for (const auto& [type, value] : row.Rights)
            AddRight(type, value);
        QStringList names = all;
        Type->MESPARAM_DATATYPE_ReduceListByLabor(names, *Db);
        EXPECT_EQ(names, row.Expected);
    }
}

} // namespace
} // namespace TK_MeasurementDataType_Edit_test
