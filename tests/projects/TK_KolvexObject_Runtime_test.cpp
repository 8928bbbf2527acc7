// The runtime initialisation of the project object and its preparation for creating, editing,
// drawing and macro evaluation.
#include "projects/KolvexObjectCalcServices.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/DateTimeText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// The fixed time the object's clock returns in these tests: 16 December 2026, 18:00. In the
// combined value the day is the whole part and the time the fraction, 18 / 24 = 0.75, which the
// macro test relies on.
double fixedEvening()
{
    double date = 0;
    double time = 0;
    TryEncodeDate(2026, 12, 16, date);
    TryEncodeTime(18, 0, 0, 0, time);
    return CombineDateAndTime(date, time);
}

// The foundation-analysis classes (ground model, action, analysis run) with the properties the
// object reads and writes.
#define KOLVEX_TEST_FOUNDATION_CLASS(Name)                                                         \
    class Name : public TK_Kolvex {                                                                \
        TK_DECLARE_CLASS(Name, TK_Kolvex)                                                          \
    protected:                                                                                     \
        Name() = default;                                                                          \
        void InitProperties() override                                                             \
        {                                                                                          \
            TK_Kolvex::InitProperties();                                                           \
            for (quint8 ident : {1, 2, 8, 9, 11, 13, 15, 21})                                      \
                InitProperty(ClassOf<TK_PropertyString>(), ident);                                 \
            InitProperty(ClassOf<TK_PropertyByte>(), 10);                                         \
        }                                                                                          \
    };
// Three separate types are needed because each is registered under its own class ID: 804, 810 and
// 811. Their properties are the same, and property 10 is a byte where the others are strings.
KOLVEX_TEST_FOUNDATION_CLASS(TestFoundationGroundModel)
KOLVEX_TEST_FOUNDATION_CLASS(TestFoundationAction)
KOLVEX_TEST_FOUNDATION_CLASS(TestFoundationRun)
#undef KOLVEX_TEST_FOUNDATION_CLASS

class TFakeAnalysis : public IKolvexFoundationAnalysis {
public:
    QString ConfigVersion() const override { return u"9.1"_s; }
    QString DefaultUnitSystemGUID() const override { return u"{UNITS}"_s; }
    // Hands out a borrowed pointer; the test that sets Template keeps the action alive for as long
    // as this service is installed.
    const TK_Kolvex* ActionTemplate() const override { return Template; }
    void PrepareProperties(TK_Kolvex&) override { ++Prepared; }
    void PrepareRuntimeGeneralData(TK_Kolvex&) override { ++RuntimePrepared; }
    const TK_Kolvex* Template = nullptr;
    // Counts the calls, so a test can tell whether a new object was prepared or, as on import,
    // left alone.
    int Prepared = 0;
    int RuntimePrepared = 0;
};

class ObjectRuntimeTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
        RegisterModelClass<TestFoundationGroundModel>(804);
        RegisterModelClass<TestFoundationAction>(810);
        RegisterModelClass<TestFoundationRun>(811);
    }
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // The clock is shared by all objects, so the former one is kept and put back in TearDown;
        // otherwise the fixed date would reach later tests.
        FPreviousClock = SetKolvexObjectClock(&fixedEvening);
        // Written in lower case on purpose: the recorder fields are expected to show TESTER.
        Db().DatabaseDefs().FUserName = u"tester"_s;
    }
    void TearDown() override
    {
        // The object points to the project and is released before the base fixture takes the
        // project down.
        Object.reset();
        SetKolvexObjectClock(FPreviousClock);
        DatabaseProjectFixture::TearDown();
    }
    // A new object of the type in the project, created as a new object with number 7.
    TKClass_KolvexObject& Make(const QString& type, const QStringList& fields, const QList<TCustomerTable>& tables = {})
    {
        // Each call replaces both the source definitions and the object, so a reference returned
        // by an earlier Make must not be used afterwards. Source stays a member to let a test
        // compare it with the object's own copy of the type.
        Source = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildCustomerType(*Source, type, fields, tables);
        Object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        // The number 7 shows up again in the expected values, as in 9007 and 999900007.
        Object->RUNTIME_InitialisationNewInProject(&Project(), 7, *Source, type);
        return *Object;
    }
    QString GD(const QString& field) const { return Object->GENDATA_GetFieldContent(field); }
    // Override is on, so a filled field is replaced; the last flag leaves out records that do not
    // count as changed, which does not hinder a newly created object.
    void SetGD(const QString& field, const QString& value) { Object->GENDATA_SetFieldContent(field, value, true, false); }

    TKOwned<TKClass_ObjectTypeDefinitions> Source;
    TKOwned<TKClass_KolvexObject> Object;
    TKolvexObjectClock FPreviousClock;
};

// General-data fields show the day in this form, while CreateDate() holds the same day as
// 20261216.
const QString kCreationDay = u"16.12.2026"_s;

TEST_P(ObjectRuntimeTest, TheThreeInitialisationsGiveIdentityAndTypeCopy)
{
    TKOwned<TKClass_ObjectTypeDefinitions> source = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    BuildCustomerType(*source, u"TYPEA"_s, {u"SHORTNAME"_s}, {{u"LAYERS"_s, 2, {}}});
    BuildCustomerType(*source, u"TYPEB"_s, {u"LONGNAME"_s});
    Object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();

    // The type is given in lower case and still found. The same object is then initialised again
    // with TYPEA, so the later checks also prove that the second call clears away what the first
    // one copied.
    Object->RUNTIME_InitialisationLoadFromProject(&Project(), 12, *source, u"typeb"_s, u"20250101"_s, 0x4 | 0x1);
    EXPECT_EQ(Object->GetObjectDescriptor(), u"TYPEB"_s);
    Object->RUNTIME_InitialisationLoadFromProject(&Project(), 12, *source, u"TYPEA"_s, u"20250101"_s, 0x4 | 0x1);
    EXPECT_EQ(Object->ParentProject, &Project());
    EXPECT_EQ(Object->GetProjectID(), u"PRJ001"_s);
    EXPECT_EQ(Object->GetObjectID(), 12u);
    EXPECT_EQ(Object->CreateDate(), u"20250101"_s);
    // The options 0x4 and 0x1 come back unchanged as 5. With them the object gets imperial units;
    // the new object further down has options 0 and metric units.
    EXPECT_EQ(Object->LocRegOptions(), 0x5u);
    EXPECT_EQ(Object->GetParams()->GetObjectTypeUnits(), tkotu_imperial);
    EXPECT_EQ(Object->GetObjectTypeDefinitions()->ObjectTypeCount(), 1);   // the other type is gone
    EXPECT_EQ(Object->GetObjectDescriptor(), u"TYPEA"_s);
    EXPECT_NE(Object->TABLES_FindStructure(u"LAYERS"_s), nullptr);
    EXPECT_EQ(Object->TABLES_FindStructure(u"GD_TYPEB"_s), nullptr);
    EXPECT_EQ(Object->GetParams()->INVID(), Object->INVID_GetLocationINVID());
    // The location ID begins with the project ID and the number padded to four digits: PRJ001 and
    // 0012.
    EXPECT_TRUE(Object->GetParams()->INVID().startsWith(u"PRJ0010012"_s));

    // A new object receives no date from its caller: it takes the day from the clock and starts
    // with empty register options, replacing the loaded 20250101 and 5.
    Object->RUNTIME_InitialisationNewInProject(&Project(), 13, *source, u"TYPEA"_s);
    EXPECT_EQ(Object->CreateDate(), u"20261216"_s);
    EXPECT_EQ(Object->LocRegOptions(), 0u);
    EXPECT_EQ(Object->GetParams()->GetObjectTypeUnits(), tkotu_metric);

    // Without a project the ID comes from the argument alone and ParentProject stays null, yet the
    // type copy and the location ID are set up in the same way.
    TKOwned<TKClass_KolvexObject> free = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    free->RUNTIME_Initialisation(u"ZZ0001"_s, 3, *source, u"TYPEB"_s);
    EXPECT_EQ(free->ParentProject, nullptr);
    EXPECT_EQ(free->GetProjectID(), u"ZZ0001"_s);
    EXPECT_TRUE(free->GetParams()->INVID().startsWith(u"ZZ00010003"_s));
    EXPECT_EQ(free->GetObjectDescriptor(), u"TYPEB"_s);
}

// Expected names only the fields that matter for the case; the others are not checked.
struct TCreateCase {
    const char* Type;
    bool Import;
    QList<QPair<QString, QString>> Expected;
};

TEST_P(ObjectRuntimeTest, PerTypeFieldsOfANewObject)
{
    const QStringList fields = {u"SHORTNAME"_s, u"LONGNAME"_s, u"ARNUM"_s,  u"VERTR"_s,   u"ERFNAME"_s,
                                u"ERFDATUM"_s,  u"ERFDAT"_s,   u"B_DATUM"_s, u"S_DATUM"_s, u"ERFKD"_s};
    // Every type gets the same fields, so the differences come from the type name and the import
    // flag. For ABDBSEP3 the number 7 gives the archive number 9007. GUTAVOSK and GWTHXVN clear
    // the long name, ABDBVOSK keeps it, and an import leaves the fields as they were. The
    // lower-case gwthxvn cannot show that case is ignored, because it is an import.
    const TCreateCase cases[] = {
        {"ABDBSEP3", false,
         {{u"ARNUM"_s, u"9007"_s}, {u"VERTR"_s, QString()}, {u"ERFNAME"_s, u"TESTER"_s}, {u"ERFDATUM"_s, kCreationDay}}},
        {"ABDBSEP3", true, {{u"ARNUM"_s, QString()}, {u"ERFNAME"_s, QString()}, {u"ERFDATUM"_s, QString()}}},
        {"ABDBVOSK", false, {{u"ERFDAT"_s, kCreationDay}, {u"LONGNAME"_s, u"given"_s}}},
        {"AWTHXVN", false, {{u"ERFDAT"_s, kCreationDay}}},
        {"GUTAVOSK", false, {{u"ERFDAT"_s, kCreationDay}, {u"LONGNAME"_s, QString()}}},
        {"GWTHXVN", false, {{u"ERFDAT"_s, kCreationDay}, {u"LONGNAME"_s, QString()}}},
        {"gwthxvn", true, {{u"ERFDAT"_s, QString()}, {u"LONGNAME"_s, u"given"_s}}},
        {"KABLOKAT", false, {{u"ERFDAT"_s, kCreationDay}}},
        {"FUMIGEOA", false, {{u"B_DATUM"_s, kCreationDay}, {u"S_DATUM"_s, kCreationDay}}},
        {"PMVNHA", false, {{u"ERFKD"_s, u"TESTER"_s}, {u"ERFDAT"_s, kCreationDay}}},
        {"OTHER", false, {{u"ERFDAT"_s, QString()}, {u"ERFNAME"_s, QString()}}},
    };
    for (const TCreateCase& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + (c.Import ? " import" : ""));
        Make(QString::fromLatin1(c.Type), fields);
        // Filled beforehand so that a cleared long name can be told from one that was never set.
        SetGD(u"LONGNAME"_s, u"given"_s);
        Object->RUNTIME_SpecialInitsAfterCreate(c.Import);
        for (const auto& expected : c.Expected)
            EXPECT_EQ(GD(expected.first), expected.second) << expected.first.toStdString();
    }
}

TEST_P(ObjectRuntimeTest, ANewObjectGetsItsCalculatedFieldsAndNewIds)
{
    Make(u"TYPEA"_s, {u"SHORTNAME"_s, u"STAMPID"_s, u"LABEL"_s}, {{u"DATA"_s, 12, {u"KOLVEXGUID"_s}}});
    AddVariable(*Object, 24, u"STAMPID"_s, u"$%AUTOCHARID$"_s);
    AddVariable(*Object, 25, u"DATA.KOLVEXGUID"_s, u"1"_s);
    // An old value is put in first: the new object must receive a fresh ten-character ID even
    // though the field is already filled, as happens when it was made from existing data.
    SetGD(u"STAMPID"_s, u"OLDID"_s);
    Object->RUNTIME_SpecialInitsAfterCreate(false);
    EXPECT_EQ(GD(u"STAMPID"_s).size(), 10);
    EXPECT_NE(GD(u"STAMPID"_s), u"OLDID"_s);
    // Created by an import: nothing is calculated.
    Make(u"TYPEA"_s, {u"SHORTNAME"_s, u"STAMPID"_s});
    // The variable has to be added again, because Make has replaced the object and with it the
    // type copy that held the first one.
    AddVariable(*Object, 15, u"STAMPID"_s, u"$%AUTOCHARID$"_s);
    Object->RUNTIME_SpecialInitsAfterCreate(true);
    EXPECT_EQ(GD(u"STAMPID"_s), QString());
}

TEST_P(ObjectRuntimeTest, PRADWellsTakeTheirMapSheetFromTheProjectId)
{
    const QStringList fields = {u"SHORTNAME"_s, u"TK25"_s, u"GA_IDENT"_s, u"ERFNAME"_s, u"ERFDAT"_s};
    // The map sheet is made of the last four characters of the project ID if they form a number,
    // otherwise 9999. The identifier appends the object number with five digits: AB3546 and 7 give
    // 3546 and 354600007. An import still gets both but no recorder, and without the procedure
    // only the recorder is filled.
    const struct {
        const char* Procedure;
        const char* ProjectID;
        bool Import;
        const char* TK25;
        const char* Ident;
        const char* Recorder;
    } cases[] = {
        {"PRAD", "PRJ001", false, "9999", "999900007", "TESTER"},   // "J001" is no number
        {"PRAD", "AB3546", false, "3546", "354600007", "TESTER"},
        {"prad", "AB3546", true, "3546", "354600007", ""},
        {"PRAD", "AB12X4", false, "9999", "999900007", "TESTER"},
        {"", "AB3546", false, "", "", "TESTER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Procedure) + " " + c.ProjectID + (c.Import ? " import" : ""));
        Db().DatabaseDefs().FLocCreateProc = QString::fromLatin1(c.Procedure);
        Make(u"PRADSTV2"_s, fields);
        // Changed after Make, which has set PRJ001 from the project, so the map sheet must follow
        // the ID held by the object itself.
        Object->GetParams()->SetProjectID(QString::fromLatin1(c.ProjectID));
        Object->RUNTIME_SpecialInitsAfterCreate(c.Import);
        EXPECT_EQ(GD(u"TK25"_s), QString::fromLatin1(c.TK25));
        EXPECT_EQ(GD(u"GA_IDENT"_s), QString::fromLatin1(c.Ident));
        EXPECT_EQ(GD(u"ERFNAME"_s), QString::fromLatin1(c.Recorder));
    }
}

TEST_P(ObjectRuntimeTest, FoundationAnalysisObjectsAfterCreate)
{
    TFakeAnalysis analysis;
    TKOwned<TestFoundationAction> actionTemplate = TK_Kolvex::CreateRoot<TestFoundationAction>();
    actionTemplate->SetPVString(1, u"Pile test"_s);
    actionTemplate->SetPVString(2, u"{ACTION}"_s);
    actionTemplate->SetPVBoolean(10, true);
    analysis.Template = actionTemplate.get();
    // Replaces the shared service and keeps the former one, which is put back at the end of the
    // test.
    IKolvexFoundationAnalysis* previous = InstallKolvexFoundationAnalysis(&analysis);
    const QStringList fields = {u"SHORTNAME"_s, u"LONGNAME"_s, u"OBJECTGUID"_s, u"OBJECTOPT"_s};
    // UnitProperty is the class-data property that receives the default unit system; it differs by
    // type. An empty Guid does not mean an empty field: the check below then expects {P2}, the
    // object's own value.
    const struct {
        const char* Type;
        bool Import;
        quint8 UnitProperty;   // 0: none written
        const char* Guid;
        const char* LongName;
        int Prepared;
    } cases[] = {
        {"K1GRACTN", false, 9, "{ACTION}", "Pile test", 1},
        {"K1GRACTN", true, 0, "", "", 0},
        {"K1GRGRM", false, 8, "{P2}", "", 1},
        {"K1GRANLY", false, 15, "{P1}", "", 1},
        {"K1GRPANL", true, 0, "{P1}", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + (c.Import ? " import" : ""));
        const QString type = QString::fromLatin1(c.Type);
        // These types have no general fields of their own; the fields sit in a main table that
        // also carries class data. The option constants are bit numbers and have to be shifted
        // into a mask.
        Make(type, {}, {{type, 1, fields, (1u << TKClass_TableDescription::OptMainTab) |
                                               (1u << TKClass_TableDescription::OptClassData)}});
        TK_Kolvex* classData = Object->TABLES_TableNeeded(type)->GetTableClassData();
        ASSERT_NE(classData, nullptr);
        // Two different markers show which property the object GUID is taken from: {P2} for
        // K1GRGRM, {P1} for K1GRANLY and K1GRPANL. A newly created K1GRACTN takes {ACTION} from
        // the template instead, and on import it keeps {P2}.
        classData->SetPVString(1, u"{P1}"_s);
        classData->SetPVString(2, u"{P2}"_s);
        // Set back for each case, since one fake serves them all and the expected count is per
        // object.
        analysis.Prepared = 0;
        Object->RUNTIME_SpecialInitsAfterCreate(c.Import);
        EXPECT_EQ(GD(u"OBJECTGUID"_s), QString::fromLatin1(c.Guid).isEmpty() ? u"{P2}"_s : QString::fromLatin1(c.Guid));
        EXPECT_EQ(GD(u"OBJECTOPT"_s), u"1"_s);
        EXPECT_EQ(GD(u"LONGNAME"_s), QString::fromLatin1(c.LongName));
        // The other two properties must stay empty, so a unit system written to the property of
        // another type is noticed too. With UnitProperty 0 none of the three may be filled.
        for (quint8 property : {8, 9, 15})
            EXPECT_EQ(classData->GetPVString(property), property == c.UnitProperty ? u"{UNITS}"_s : QString())
                << int(property);
        EXPECT_EQ(analysis.Prepared, c.Prepared);

        // Saving writes the configuration version into the class data.
        Object->TABLES_SpecialCalcBeforeSave({});
        // The version goes to property 11 for the ground model, 13 for the action and 21 for both
        // analysis types. Unlike the unit system, it is also written for imported objects.
        const quint8 versionProperty = type == u"K1GRGRM"_s ? 11 : type == u"K1GRACTN"_s ? 13 : 21;
        EXPECT_EQ(classData->GetPVString(versionProperty), u"9.1"_s);
    }
    // The fake and its template live on this function's stack, so the service must no longer point
    // to them when the test ends.
    InstallKolvexFoundationAnalysis(previous);
}

TEST_P(ObjectRuntimeTest, LoadRemembersTheValuesTheEditorComparesWith)
{
    Make(u"TYPEA"_s, {u"TK25"_s, u"ARFACH"_s, u"ARNUM"_s, u"XCOORD:N"_s, u"YCOORD:N"_s, u"ZCOORDB:N"_s});
    SetGD(u"TK25"_s, u"3546"_s);
    SetGD(u"ARFACH"_s, u"B"_s);
    // The leading zeros matter: the archive number is remembered as text and not as a number.
    SetGD(u"ARNUM"_s, u"0012"_s);
    SetGD(u"XCOORD"_s, u"3500000.5"_s);
    // One coordinate uses a decimal comma and the others a point; both forms must lead to the
    // right number, here 5700000.25.
    SetGD(u"YCOORD"_s, u"5700000,25"_s);
    SetGD(u"ZCOORDB"_s, u"101.5"_s);
    // Set beforehand so the check at the end shows that loading clears an error left over from
    // earlier work.
    Object->REM_MEDRO_CalcGemError = true;
    Object->RUNTIME_SpecialInitsAfterLoad();
    EXPECT_EQ(Object->REM_LoadTK25, u"3546"_s);
    EXPECT_EQ(Object->REM_LoadARFACH, u"B"_s);
    EXPECT_EQ(Object->REM_LoadARNUM, u"0012"_s);
    EXPECT_DOUBLE_EQ(Object->REM_CurrentXCoord, 3500000.5);
    EXPECT_DOUBLE_EQ(Object->REM_CurrentYCoord, 5700000.25);
    EXPECT_DOUBLE_EQ(Object->REM_CurrentZCoordB, 101.5);
    EXPECT_FALSE(Object->REM_MEDRO_CalcGemError);
}

TEST_P(ObjectRuntimeTest, BeforeEditNegativeCoordinatesShowTheirHemisphereLetter)
{
    const QStringList fields = {u"LATITUDE:N"_s, u"LATIT_NS"_s, u"LONGITUDE:N"_s, u"LONG_EW"_s,
                                u"LATWGS84:N"_s, u"LATWGS84D"_s, u"LONGWGS84:N"_s, u"LONGWGS84D"_s};
    // A negative coordinate loses its sign and its indicator becomes a small s or w: -8.25 turns
    // into 8.25 with w. Zero and positive values leave both fields alone, and so does a type
    // outside this group such as KABLOKAT, which keeps -8.25.
    const struct {
        const char* Type;
        const char* Coordinate;
        const char* Indicator;
        const char* Value;
        const char* Shown;
        const char* Letter;
    } cases[] = {
        {"K1BORLOG", "LONGITUDE", "LONG_EW", "-8.25", "8.25", "w"},
        {"K1BORLOG", "LONGITUDE", "LONG_EW", "8.25", "8.25", "E"},
        {"K1GRGRM", "LATITUDE", "LATIT_NS", "-47.5", "47.5", "s"},
        {"K1GRACTN", "LATWGS84", "LATWGS84D", "-1", "1", "s"},
        {"K1GRANLY", "LONGWGS84", "LONGWGS84D", "-0.5", "0.5", "w"},
        {"K1GRPANL", "LONGWGS84", "LONGWGS84D", "0", "0", "E"},
        {"KABLOKAT", "LONGITUDE", "LONG_EW", "-8.25", "-8.25", "E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + " " + c.Value);
        Make(QString::fromLatin1(c.Type), fields);
        SetGD(QString::fromLatin1(c.Coordinate), QString::fromLatin1(c.Value));
        // The same start letter E is used for latitudes as well; it only serves to show whether
        // the indicator was rewritten.
        SetGD(QString::fromLatin1(c.Indicator), u"E"_s);
        Object->RUNTIME_SpecialInitsBeforeEdit();
        EXPECT_EQ(GD(QString::fromLatin1(c.Coordinate)), QString::fromLatin1(c.Shown));
        EXPECT_EQ(GD(QString::fromLatin1(c.Indicator)), QString::fromLatin1(c.Letter));
    }
    // Saving turns the edited form back.
    Make(u"K1BORLOG"_s, fields + QStringList{u"SHORTNAME"_s, u"LONGNAME"_s});
    SetGD(u"LONGITUDE"_s, u"-8.25"_s);
    Object->RUNTIME_SpecialInitsBeforeEdit();
    // Saving reads the indicator to restore the sign, so 8.25 with w is stored as -8.25 again.
    // Without this step, opening and saving a western location would move it to the east.
    Object->TABLES_SpecialCalcBeforeSave({});
    EXPECT_EQ(GD(u"LONGITUDE"_s), u"-8.25"_s);
}

TEST_P(ObjectRuntimeTest, CustomerWarningsAfterSaving)
{
    Run(u"CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, ARNUM VARCHAR(40))"_s.arg(T(u"LOC_VOSKSTM"_s)));
    // The row belongs to number 8, while the object made below has number 7, so archive number 77
    // is held by somebody else.
    Run(u"INSERT INTO %1 VALUES ('PRJ001', 8, '77')"_s.arg(T(u"LOC_VOSKSTM"_s)));
    // Each VOSK case breaks at most one rule: sheet 1234 does not match the 3546 in the project
    // ID, and archive number 77 is already in the table. The last two cases hold wrong values but
    // have no matching procedure, so they must stay silent.
    const struct {
        const char* Procedure;
        const char* TK25;
        const char* Archive;
        const char* Warning;   // none: no warning
    } cases[] = {
        {"VOSK", "3546", "12", nullptr},
        {"VOSK", "1234", "12", "Die berechnete TK25-Nummer"},
        {"VOSK", "3546", "77", "Die eingegebene Archivnummer"},
        {"LXVN", "1234", "12", nullptr},   // another procedure: no check for this type
        {"", "1234", "77", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Procedure) + " " + c.TK25 + " " + c.Archive);
        Db().DatabaseDefs().FLocEditProc = QString::fromLatin1(c.Procedure);
        Make(u"ABDBVOSK"_s, {u"TK25"_s, u"ARNUM"_s});
        // This changes the ID in the object's parameters, which supplies the expected sheet 3546.
        // The taken number is still found, although its row is stored under PRJ001.
        Object->GetParams()->SetProjectID(u"AB3546"_s);
        SetGD(u"TK25"_s, QString::fromLatin1(c.TK25));
        SetGD(u"ARNUM"_s, QString::fromLatin1(c.Archive));
        TKRecordingInteraction interaction;
        // The guard sends notices to the recorder for this pass of the loop, and a new recorder
        // per case keeps the count from adding up.
        TKInteractionGuard guard(interaction);
        EXPECT_EQ(Object->RUNTIME_SpecialWarningAfterEditAfterSave(), c.Warning != nullptr);
        // Has to be an ASSERT, because the lines below read the first notice.
        ASSERT_EQ(interaction.Notices.size(), c.Warning ? 1 : 0);
        if (c.Warning) {
            // Only the beginning is compared; the rest of the message is left open.
            EXPECT_TRUE(interaction.Notices[0].Msg.startsWith(u"Warning! "_s + QString::fromUtf8(c.Warning)))
                << interaction.Notices[0].Msg.toStdString();
            EXPECT_EQ(interaction.Notices[0].Caption, u"Input control"_s);
        }
    }
    // Without a project there is no procedure to ask for, and the call answers false instead of
    // failing.
    Object->ParentProject = nullptr;
    EXPECT_FALSE(Object->RUNTIME_SpecialWarningAfterEditAfterSave());
}

TEST_P(ObjectRuntimeTest, ProjectFieldsForGraphicsAreAddedOnce)
{
    Make(u"TYPEA"_s, {u"SHORTNAME"_s}, {{u"LAYERS"_s, 2, {}}});
    TKClass_ProjectParams* params = Project().ProjectParams();
    params->SetPrjAlias(u"alias"_s);
    params->SetPrjAuthor(u"Ada"_s);
    double created = 0;
    TryEncodeDate(2024, 2, 29, created);
    params->SetPrjCreateDate(created);
    // Called twice in a row so that a field added a second time would show up in the count below.
    Object->RUNTIME_AddProjectInfoForGraphic();
    Object->RUNTIME_AddProjectInfoForGraphic();
    const TKClass_FieldDefs* fields = Object->TABLES_FindGenDataStructure()->FieldDefs();
    const TKClass_FieldDefs* tableFields = Object->TABLES_FindTable(u"GD_TYPEA"_s)->GetFieldDefs();
    const struct {
        const char* Name;
        const char* LongName;
        QString Value;
    } expected[] = {
        {"%Project_PRJ_ID", "Project ID", u"PRJ001"_s},
        {"%Project_PRJ_NAME", "Project Name", Project().ProjectName()},
        {"%Project_PRJ_ALIAS", "Project Alias", u"alias"_s},
        {"%Project_PRJ_USER", "Project Author", u"Ada"_s},
        {"%Project_PRJ_DATE", "Project Date", u"29.02.2024"_s},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.Name);
        const QString name = QString::fromLatin1(e.Name);
        // Counted by hand, because a lookup by name finds a field whether it is there once or
        // twice.
        qsizetype count = 0;
        for (qsizetype i = 0; i < fields->Count(); ++i)
            count += fields->GetFieldDef(i)->Field_Name() == name ? 1 : 0;
        EXPECT_EQ(count, 1);
        const TKClass_FieldDef* def = fields->FindFieldDef(name);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->Field_Type(), u"C"_s);
        EXPECT_EQ(def->Field_Len(), 254);
        EXPECT_EQ(def->Field_Dec(), 0);
        EXPECT_EQ(def->Field_Long(), QString::fromLatin1(e.LongName));
        // The field must be in the structure and in the fields of the existing general-data table;
        // with the first alone there would be no place for the value.
        EXPECT_TRUE(tableFields->HasField(name));
        EXPECT_EQ(GD(name), e.Value);
    }
    // A second call writes the values again.
    params->SetPrjAlias(u"renamed"_s);
    // The fields exist by now, so this call must overwrite a filled value instead of stopping at
    // the field that is already there.
    Object->RUNTIME_AddProjectInfoForGraphic();
    EXPECT_EQ(GD(u"%Project_PRJ_ALIAS"_s), u"renamed"_s);
    // The fields are the object's own: the source type definitions stay without them.
    EXPECT_FALSE(Source->GetTableStructures()->TableStructureByDescriptor(u"GD_TYPEA"_s)->FieldDefs()->HasField(
        u"%Project_PRJ_ID"_s));
    // Outside a project nothing is added.
    TKOwned<TKClass_KolvexObject> free = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    free->RUNTIME_Initialisation(u"ZZ0001"_s, 3, *Source, u"TYPEA"_s);
    free->RUNTIME_AddProjectInfoForGraphic();
    EXPECT_FALSE(free->TABLES_FindGenDataStructure()->FieldDefs()->HasField(u"%Project_PRJ_ID"_s));
}

TEST_P(ObjectRuntimeTest, SimpleMacrosWithTheSystemDateAndTime)
{
    // The object is left without any initialisation: the macro call sets up the small type,
    // project ID and number it needs, which the checks below read back.
    Object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    const QString result = Object->RUNTIME_CalcSimpleMacros(u"day $%SYSDATE$ at $%SYSTIME$, $%UNKNOWN$"_s);
    double day = 0;
    TryEncodeDate(2026, 12, 16, day);
    // The date appears as a whole day number, and 18:00 as the day fraction 0.75 with the decimal
    // sign of the locale. An unknown macro stays in the text together with its delimiters.
    EXPECT_EQ(result, u"day %1 at %2, $%UNKNOWN$"_s.arg(qint64(day)).arg(QLocale().toString(0.75, 'g', 15)));
    EXPECT_EQ(Object->GetObjectDescriptor(), u"%SYSLTPG"_s);
    EXPECT_EQ(Object->GetProjectID(), u"030164"_s);
    EXPECT_EQ(Object->GetObjectID(), 9999u);
    const TKClass_ObjectType* type = Object->GetObjectType();
    EXPECT_EQ(type->DisplayName(), u"%SYSLTPG"_s);
    EXPECT_EQ(type->Options(), 1u);
    // The system date and time are ordinary variables of the type, found by the pairs 3, 11 and 3,
    // 12, which is how the macro text can refer to them by name.
    const TKClass_ObjectTypeVar* date = type->GetObjectTypeVars()->FindObjectTypeVar(3, 11);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->Descriptor(), u"SYSDATE"_s);
    EXPECT_EQ(date->LongName(), u"System date"_s);
    EXPECT_NE(type->GetObjectTypeVars()->FindObjectTypeVar(3, 12), nullptr);
}

TEST_P(ObjectRuntimeTest, CustomerProceduresAndDeleteRight)
{
    Make(u"PMVNHA"_s, {u"SHORTNAME"_s});
    EXPECT_FALSE(Object->RUNTIME_LocCreatePRAD());
    EXPECT_FALSE(Object->RUNTIME_LocEditMEDRO());
    // The procedures are read from the database definitions at each call, so the existing object
    // changes its answer without a new initialisation. The small medro shows that case does not
    // matter.
    Db().DatabaseDefs().FLocCreateProc = u"PRAD"_s;
    Db().DatabaseDefs().FLocEditProc = u"medro"_s;
    EXPECT_TRUE(Object->RUNTIME_LocCreatePRAD());
    EXPECT_TRUE(Object->RUNTIME_LocEditMEDRO());
    // Inside a project the object passes on the project's own right, whatever that is in the test
    // database.
    EXPECT_EQ(Object->RUNTIME_CanDeleteFromDatabase(), Project().CanDelLocation());
    // The edit procedure is still set here, so the false answer comes from the object type.
    Make(u"KABLOKAT"_s, {u"SHORTNAME"_s});
    EXPECT_FALSE(Object->RUNTIME_LocEditMEDRO());
    // With the project gone, the create procedure and the right to delete both have to be refused,
    // although PRAD is still set in the database.
    Object->ParentProject = nullptr;
    EXPECT_FALSE(Object->RUNTIME_LocCreatePRAD());
    EXPECT_FALSE(Object->RUNTIME_CanDeleteFromDatabase());
}

TEST_P(ObjectRuntimeTest, TheDatabaseListCreatesNewObjectsThroughTheProjectObjects)
{
    TKOwned<TKClass_ObjectTypeDefinitions> source = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    BuildCustomerType(*source, u"NEWTYPE"_s, {u"SHORTNAME"_s});
    // The type must be known to the project's database definitions first, because the service
    // looks it up there by name.
    Project().DatabaseOTD().AddObjectType(*source, u"NEWTYPE"_s, true);
    // The services have to be installed before ProjectObjectsNeeded() is called, and they are
    // removed at the end so that later tests do not find them.
    InstallProjectsServices();
    IKolvexProjectObjects& objects = ProjectObjectsNeeded();
    // The service returns the general base class and hands over ownership; the cast below only
    // borrows the object, so created must outlive it.
    TKOwned<TK_Kolvex> created = objects.NewObjectInProject(Project(), 21, u"NEWTYPE"_s);
    auto* object = ObjectAs<TKClass_KolvexObject>(created.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->ParentProject, &Project());
    EXPECT_EQ(object->GetObjectID(), 21u);
    EXPECT_EQ(object->GetObjectDescriptor(), u"NEWTYPE"_s);
    EXPECT_EQ(object->CreateDate(), u"20261216"_s);
    try {
        // An unknown type has to end in an error that names it, and not in a null result or an
        // object without a type.
        objects.NewObjectInProject(Project(), 22, u"NOSUCHTYPE"_s);
        ADD_FAILURE() << "an unknown type was accepted";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Message(), u"The object type definition NOSUCHTYPE is not defined in the project."_s);
    }
    RemoveProjectsServices();
}

// Runs every test above once, against SQLite; a further backend would be added to this list.
INSTANTIATE_TEST_SUITE_P(Backends, ObjectRuntimeTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
