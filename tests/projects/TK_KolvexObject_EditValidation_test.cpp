// The object's checks of an edited layer record: neighbours, zero and negative depths, the end
// depth of some object types, sub-layers within their main layer and main layers over their
// sub-layers; the record-content entry point.
#include "projects/TK_KolvexObject.h"

#include "core/model/TK_KolvexCollection.h"
#include "core/util/UserLocale.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/Layers_fixture.h"

#include <gtest/gtest.h>

#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_EditValidation_test {
namespace {

struct TOutcome {
    bool Valid = true;
    qint32 Field = -1;
    QString Message;
};

bool operator==(const TOutcome& a, const TOutcome& b)
{
    return a.Valid == b.Valid && a.Field == b.Field && a.Message == b.Message;
}

std::ostream& operator<<(std::ostream& out, const TOutcome& o)
{
    return out << (o.Valid ? "valid" : "invalid") << " field " << o.Field << " \"" << o.Message.toStdString() << '"';
}

class EditValidationTest : public LayersFixture {
protected:
    void TearDown() override
    {
        Object.reset();
        LayersFixture::TearDown();
    }
    TKClass_Table& Table(const QString& descriptor) { return *Object->TABLES_TableNeeded(descriptor); }
    const TKClass_TableStructure* Structure(const QString& descriptor)
    {
        return Table(descriptor).GetTableStructure();
    }
    // Validates an editor copy of the stored record with the depth-to text changed (depth-from
    // too when given) and the fields listed.
    TOutcome CheckCopy(const QString& descriptor, TKClass_Record* stored, const QString& to,
                       const QString& from = QString(), bool fromOnly = false)
    {
        const TKClass_TableStructure* structure = Structure(descriptor);
        TKOwned<TKClass_Record> copy = TK_Kolvex::CreateRoot<TKClass_Record>();
        copy->AssignValues(stored);
        copy->KolvexTag = stored;
        copy->SetValue(structure->GetDepthToFldNr(), to);
        if (!from.isNull())
            copy->SetValue(structure->GetDepthFromFldNr(), from);
        TKOwned<TKClass_IDList> fields = TK_Kolvex::CreateRoot<TKClass_IDList>();
        fields->AddID(quint32(fromOnly ? structure->GetDepthFromFldNr() : structure->GetDepthToFldNr()));
        TTK_ValidInfo info;
        Object->Edit_ValidateLayerDepths(structure, copy.get(), fields.get(), info);
        return {info.IsValid, info.IsValid ? -1 : info.FieldIndex, info.ErrorMessage};
    }
    qint32 ToField(const QString& descriptor) { return Structure(descriptor)->GetDepthToFldNr(); }
    qint32 FromField(const QString& descriptor) { return Structure(descriptor)->GetDepthFromFldNr(); }

    TKOwned<TKClass_KolvexObject> Object;
};

const QString kPrevious = u"Depth must be greater than in the previous layer!"_s;
const QString kFollowing = u"Depth not shallower than the following layer!"_s;

// Main layers 2, 5 and 9 of a depth-numbered table, the first with a sub-layer: the middle one is
// moved. Equal depths within the tolerance fail; only the depth-from field listed still checks
// the depth-to value; 0 and negative depths fail on their own.
TEST_F(EditValidationTest, MainLayerAgainstItsNeighbours)
{
    Object = NewLayerObject();
    const QString numb = u"NUMB"_s;
    AddNumbered(Table(numb), u"1"_s, u"0"_s, QString(), u"2"_s);
    AddNumbered(Table(numb), u"1"_s, u"1"_s, u"0"_s, u"1"_s);
    TKClass_Record* middle = AddNumbered(Table(numb), u"2"_s, u"0"_s, QString(), u"5"_s);
    TKClass_Record* first = Table(numb).GetRecord(0);
    AddNumbered(Table(numb), u"3"_s, u"0"_s, QString(), u"9"_s);
    const qint32 to = ToField(numb);
    struct Case {
        const char* Name;
        TKClass_Record* Record;
        QString Depth;
        bool FromOnly;
        TOutcome Expected;
    };
    const Case cases[] = {
        {"equal to the previous", middle, u"2"_s, false, {false, to, kPrevious}},
        {"equal to the following", middle, u"9"_s, false, {false, to, kFollowing}},
        {"equal within the tolerance", middle, u"2.000000000001"_s, false, {false, to, kPrevious}},
        {"just above the tolerance", middle, u"2.00001"_s, false, {}},
        {"below the following", middle, u"8.99"_s, false, {}},
        {"only depth-from listed", middle, u"9"_s, true, {false, to, kFollowing}},
        {"zero on the first layer", first, u"0"_s, false, {false, to, kPrevious}},
        {"negative", first, u"-1"_s, false, {false, to, u"Depth cannot be negative."_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(CheckCopy(numb, c.Record, c.Depth, QString(), c.FromOnly), c.Expected);
    }
    // Neither depth field listed: nothing is checked.
    TKOwned<TKClass_IDList> none = TK_Kolvex::CreateRoot<TKClass_IDList>();
    none->AddID(6);
    TTK_ValidInfo info;
    middle->SetValue(to, u"2"_s);
    Object->Edit_ValidateLayerDepths(Structure(numb), middle, none.get(), info);
    EXPECT_TRUE(info.IsValid);
}

// Ordinary tables take the records before and after; a null-based table allows 0; a table
// that allows negative depths takes them.
TEST_F(EditValidationTest, OrdinaryAndNullBasedTables)
{
    Object = NewLayerObject();
    TKClass_Record* plain = AddDepth(Table(u"PLAIN"_s), u"1"_s);
    AddDepth(Table(u"PLAIN"_s), u"3"_s);
    TKClass_Record* second = Table(u"PLAIN"_s).GetRecord(1);
    AddDepth(Table(u"PLAIN"_s), u"6"_s);
    EXPECT_EQ(CheckCopy(u"PLAIN"_s, second, u"1"_s), (TOutcome{false, ToField(u"PLAIN"_s), kPrevious}));
    EXPECT_EQ(CheckCopy(u"PLAIN"_s, second, u"6.5"_s), (TOutcome{false, ToField(u"PLAIN"_s), kFollowing}));
    EXPECT_EQ(CheckCopy(u"PLAIN"_s, second, u"4"_s), TOutcome{});
    TKClass_Record* top = AddDepth(Table(u"NULLB"_s), u"0"_s);
    AddDepth(Table(u"NULLB"_s), u"2"_s);
    EXPECT_EQ(CheckCopy(u"NULLB"_s, top, u"0"_s), TOutcome{});
    EXPECT_EQ(CheckCopy(u"NULLB"_s, top, u"-0.5"_s).Message, u"Depth cannot be negative."_s);
    Table(u"PLAIN"_s).GetTableStructure()->Description()->SetOptionBit(TKClass_TableDescription::OptNegAllowed, true);
    EXPECT_EQ(CheckCopy(u"PLAIN"_s, plain, u"-2"_s), TOutcome{});
}

// The end depth limits the layers of SEP3, VOSK, LXVN and FUMI objects, written with the
// user's decimal separator; an object without end depth rejects every depth above 0; other
// object types have no limit.
TEST_F(EditValidationTest, EndDepthOfSomeObjectTypes)
{
    struct Case {
        const char* Type;
        QString EndDepth;
        QLocale Locale;
        QString Message;
    };
    const Case cases[] = {
        {"ABDBSEP3", u"12.5"_s, QLocale(QLocale::English), u"The depth is greater than the end depth (12.50) drilled!"_s},
        {"abdbsep3", u"12.5"_s, QLocale(QLocale::German), u"The depth is greater than the end depth (12,50) drilled!"_s},
        {"FUMIGEOA", QString(), QLocale(QLocale::English), u"The depth is greater than the end depth (0.00) drilled!"_s},
        {"TESTOTH", u"12.5"_s, QLocale(QLocale::English), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        TKUserLocaleGuard locale(c.Locale);
        Object = NewCustomerObject(QString::fromLatin1(c.Type), {u"ZCOORDE:N"_s}, {{u"LAYS"_s, 2, {}}});
        Object->GENDATA_SetFieldContent(u"ZCOORDE"_s, c.EndDepth, true, false);
        TKClass_Record* layer = AddDepth(Table(u"LAYS"_s), u"1"_s);
        const TOutcome outcome = CheckCopy(u"LAYS"_s, layer, u"13"_s);
        EXPECT_EQ(outcome.Message, c.Message);
        EXPECT_EQ(outcome.Valid, c.Message.isEmpty());
        if (!c.EndDepth.isEmpty()) {
            EXPECT_TRUE(CheckCopy(u"LAYS"_s, layer, u"12.5"_s).Valid);
        }
    }
}

// A main layer must reach down to its deepest sub-layer; a sub-layer stays within its main
// layer (the bounds included), its depth-to checked before its depth-from.
TEST_F(EditValidationTest, SubLayersAndTheirMainLayer)
{
    Object = NewLayerObject();
    const QString numb = u"NUMB"_s;
    AddNumbered(Table(numb), u"1"_s, u"0"_s, QString(), u"4"_s);
    TKClass_Record* sub = AddNumbered(Table(numb), u"1"_s, u"1"_s, u"0"_s, u"2"_s);
    TKClass_Record* main = AddNumbered(Table(numb), u"2"_s, u"0"_s, QString(), u"9"_s);
    AddNumbered(Table(numb), u"2"_s, u"1"_s, u"4"_s, u"6"_s);
    AddNumbered(Table(numb), u"2"_s, u"2"_s, u"6"_s, u"7.3"_s);
    const QString deeper = u"This layer contains sub-layers that are deeper (to 7.30) than the main layer depth. "
                           "The main layer depth must be at least 7.30."_s;
    const QString outside = u"The depth is not within the defined layer."_s;
    EXPECT_EQ(CheckCopy(numb, main, u"7"_s), (TOutcome{false, ToField(numb), deeper}));
    EXPECT_EQ(CheckCopy(numb, main, u"7.3"_s), TOutcome{});
    EXPECT_EQ(CheckCopy(numb, sub, u"4"_s, u"0"_s), TOutcome{});
    EXPECT_EQ(CheckCopy(numb, sub, u"4.5"_s, u"0"_s), (TOutcome{false, ToField(numb), outside}));
    EXPECT_EQ(CheckCopy(numb, sub, u"3"_s, u"-1"_s), (TOutcome{false, FromField(numb), outside}));
    // Steps for main layers do not apply: a sub-layer at 0 passes.
    EXPECT_EQ(CheckCopy(numb, sub, u"0"_s, u"0"_s), TOutcome{});
}

// The record-content entry point runs the depth check for layer tables (types 2 and 19) and
// marks the check as standard; a record without structure passes.
TEST_F(EditValidationTest, RecordContentRunsTheDepthCheckOfLayerTables)
{
    Object = NewLayerObject();
    AddDepth(Table(u"PLAIN"_s), u"2"_s);
    TKClass_Record* second = AddDepth(Table(u"PLAIN"_s), u"2"_s);
    TKOwned<TKClass_IDList> fields = TK_Kolvex::CreateRoot<TKClass_IDList>();
    fields->AddID(quint32(ToField(u"PLAIN"_s)));
    TTK_ValidInfo info;
    info.LayerValidType = rt_sep3;
    Object->Edit_ValidateRecordContent(second, fields.get(), info);
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.FieldIndex, ToField(u"PLAIN"_s));
    EXPECT_EQ(info.ErrorMessage, kPrevious);
    EXPECT_EQ(info.LayerValidType, rt_standard);

    TKOwned<TKClass_Record> loose = TK_Kolvex::CreateRoot<TKClass_Record>();
    TTK_ValidInfo looseInfo;
    Object->Edit_ValidateRecordContent(loose.get(), fields.get(), looseInfo);
    EXPECT_TRUE(looseInfo.IsValid);
}

} // namespace
} // namespace TK_KolvexObject_EditValidation_test
