// The project object inside an opened project: the archive-number check against the object
// type's master table and the register row written from the object.
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"

#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// Puts a fresh test object into the fixture's open project by hand, through its project ID and
// ParentProject, without running any of the object's runtime initialisations.
class ObjectInProjectTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
    }
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // A skip or fatal failure in the base SetUp only ends that function, so it has to be asked
        // for here before Project() is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        Object = NewTestObject();
        Object->GetParams()->SetProjectID(u"PRJ001"_s);
        Object->ParentProject = &Project();
    }
    void TearDown() override
    {
        // The object holds a plain pointer to the project, so it goes first, while the base
        // fixture still keeps the project open.
        Object.reset();
        DatabaseProjectFixture::TearDown();
    }
    TKOwned<TKClass_KolvexObject> Object;
};

TEST_P(ObjectInProjectTest, ArchiveNumberIsCheckedWithinTheProjectAndQuoted)
{
    const QString table = T(u"LOC_TESTBOR"_s);
    Run(u"CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, ARNUM VARCHAR(40))"_s.arg(table));
    Run(u"INSERT INTO %1 VALUES ('PRJ001', 7, 'A-1')"_s.arg(table));
    // The doubled quote is SQL escaping: the stored number is B'2, the text the third case looks
    // for.
    Run(u"INSERT INTO %1 VALUES ('PRJ001', 8, 'B''2')"_s.arg(table));
    Run(u"INSERT INTO %1 VALUES ('OTHER1', 3, 'C-3')"_s.arg(table));
    struct Case {
        QString ArchiveNumber;
        bool ExcludeOwn;
        bool Free;
    };
    // The object has number 7 in PRJ001, so A-1 is its own row: free when its own row is left out,
    // taken when it counts. B'2 belongs to number 8 and is taken even with ExcludeOwn.
    const Case cases[] = {
        {u"A-1"_s, true, true},            // only the object itself holds it
        {u"A-1"_s, false, false},
        {u"B'2"_s, true, false},           // a quote inside the value
        {u"C-3"_s, true, true},            // another project's number
        {u"x' OR '1'='1"_s, true, true},   // stays a value
        {QString(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ArchiveNumber.toStdString());
        Object->GENDATA_SetFieldContent(u"ARNUM"_s, c.ArchiveNumber, true, false);
        EXPECT_EQ(Object->GENDATA_CHECK_VOSKARNUM(u"TESTBOR"_s, c.ExcludeOwn), c.Free);
    }
    // A master-table name that is no plain name is not put into the statement.
    Object->GENDATA_SetFieldContent(u"ARNUM"_s, u"A-1"_s, true, false);
    // The same number A-1 was reported as taken in TESTBOR with ExcludeOwn false, so the true here
    // comes from the rejected table name and not from the data.
    EXPECT_TRUE(Object->GENDATA_CHECK_VOSKARNUM(u"TESTBOR; DROP TABLE X"_s, false));
}

TEST_P(ObjectInProjectTest, RegisterRowComesFromTheObject)
{
    Object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B7"_s, true, false);
    Object->GENDATA_SetLongName(u"Borehole seven"_s);
    // Entered with a decimal comma; the register row must carry it with a point, as 3500100.5.
    Object->GENDATA_SetFieldContent(u"XCOORD"_s, u"3500100,5"_s, true, false);
    Object->SetCreateDate(u"20261216"_s);
    Object->SetLocRegOptions(4);
    Project().LOCREG_InsertUpdate(1, *Object);
    // Exactly one statement may run, and the check must stop here otherwise, because the next line
    // reads the first entry.
    ASSERT_EQ(Project().Executes.size(), 1);
    const QStringList& values = Project().Executes[0].Values;
    EXPECT_TRUE(values.contains(u"1=7"_s));
    EXPECT_TRUE(values.contains(u"2=TESTBOR"_s));
    // The third value starts with the project ID and the object number padded to four digits:
    // PRJ001 and 0007.
    EXPECT_TRUE(values.contains(u"3=PRJ0010007BOR000"_s));
    EXPECT_TRUE(values.contains(u"4=4"_s));
    EXPECT_TRUE(values.contains(u"5=3500100.5"_s));
    EXPECT_TRUE(values.contains(u"10=Borehole seven"_s));
    EXPECT_TRUE(values.contains(u"11=20261216"_s));
}

TEST_P(ObjectInProjectTest, ReadOnlyProjectMakesTheGeneralDataReadOnly)
{
    EXPECT_FALSE(Object->GENDATA_ObjectReadOnly());
    // The flag is set on the database after the object was made, so the object has to ask for it
    // at each call instead of keeping an earlier answer.
    Db().SetReadOnly(true);
    EXPECT_TRUE(Object->GENDATA_ObjectReadOnly());
    EXPECT_TRUE(Object->GENDATA_ReadOnly());
    Db().SetReadOnly(false);
}

INSTANTIATE_TEST_SUITE_P(Backends, ObjectInProjectTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
