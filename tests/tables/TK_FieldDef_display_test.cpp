#include "tables/TK_FieldDef.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_TableStructure.h"
#include "tests/tables/Tables_fixture.h"

namespace TK_FieldDef_display_test {
namespace {

// Stands in for the measurement parameter group and data type of the measurement data model,
// registered under their ids.
class TKClass_TestParameterGroup : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestParameterGroup, TK_Kolvex)
protected:
    TKClass_TestParameterGroup() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // Puts the field definition at property 1, the slot that EnclosingObjects reads back with
        // GetObjectAs(1).
        InitKolvexClass(ClassOf<TKClass_FieldDef>(), 1);
    }
};

class TKClass_TestDataType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestDataType, TK_Kolvex)
protected:
    TKClass_TestDataType() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The same slot as in the parameter group, so that only the class of the container differs
        // between the two.
        InitKolvexClass(ClassOf<TKClass_FieldDef>(), 1);
    }
};

// Every character 7 pixels wide, a 17-pixel scroll bar.
class FixedMetrics final : public IKolvexGridMetrics {
public:
    int TextWidth(const QString& text) const override { return int(text.size()) * 7; }
    // With the client width of 1000 used below, 1000 - 17 = 983 pixels is the widest column a test
    // can expect.
    int VerticalScrollBarWidth() const override { return 17; }
};

// Answers yes for every data type, so the result of IsDatTypReadOnly depends only on whether a
// model is installed and whether the field lies inside a data type.
class ReadOnlyTypes final : public IKolvexMeasurementModel {
public:
    bool DataTypeReadOnly(const TK_Kolvex*) const override { return true; }
};

// Switches the laboratory setting on for the end of the DiffSysConfig test, where laboratory
// fields begin to count as a difference.
class LaborOn final : public IKolvexSpecialSettings {
public:
    bool LaborSolution() const override { return true; }
};

// Field is a root object without parent or table. Tests that need an enclosing object build their
// own and leave this one as the counterexample.
class FieldDefDisplayTest : public TablesFixture {
protected:
    TKOwned<TKClass_FieldDef> Field;

    void RegisterClasses() override
    {
        RegisterTablesTestClasses();
        RegisterModelClass<TKClass_TestParameterGroup>(MeasurementParameterGroupClassID);
        RegisterModelClass<TKClass_TestDataType>(MeasurementDataTypeClassID);
    }
    void SetUp() override
    {
        TablesFixture::SetUp();
        // Created only after the base set-up has run, and released before the base tear-down, so
        // the field never outlives the fixture it was made in.
        Field = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
    }
    void TearDown() override
    {
        Field.reset();
        TablesFixture::TearDown();
    }
    // Changes these three properties only: name, format, unit and option bits keep whatever an
    // earlier step left, which several tests rely on. The casts to quint8 limit length and
    // decimals to 0 to 255.
    void Set(const char* type, int len, int dec)
    {
        Field->SetField_Type(QString::fromLatin1(type));
        Field->SetField_Len(quint8(len));
        Field->SetField_Dec(quint8(dec));
    }
};

// Where the length is not used, the minimum is 0 and the maximum is the current length, for
// example 0 and 20 for S 20:10. Where it is used, the minimum is 1 and the maximum depends on the
// type: 254 for text and 20 for a number with decimals.
TEST_F(FieldDefDisplayTest, PropertiesApplyByLetterAndType)
{
    // Two properties have no column of their own: exponent editing is expected to follow DecUsed,
    // and unit conversion to follow NegUsed.
    struct Row {
        const char* Type;
        int Len;
        int Dec;
        bool LenUsed;
        int LenMin, LenMax;
        bool DecUsed, NegUsed, UnitUsed, FmtUsed, DicUsed;
    };
    const Row rows[] = {
        {"C", 10, 0, true, 1, 254, false, false, true, true, true},
        {"N", 4, 0, true, 1, 4, false, true, true, true, false},
        {"N", 10, 0, true, 1, 10, false, true, true, true, false},
        {"N", 8, 2, true, 1, 20, true, true, true, true, false},
        {"D", 8, 0, false, 0, 8, false, false, false, false, false},
        {"S", 20, 10, false, 0, 20, false, false, false, false, false},
        {"M", 0, 0, false, 0, 0, false, false, false, true, false},
        {"B", 0, 0, false, 0, 0, false, false, false, false, false},
    };
    for (const Row& row : rows) {
        Set(row.Type, row.Len, row.Dec);
        // Adds type, length and decimals to each failure message of this pass, since the
        // expectations below do not name the row.
        SCOPED_TRACE(testing::Message() << row.Type << row.Len << ":" << row.Dec);
        EXPECT_EQ(Field->Field_Len_Used(), row.LenUsed);
        EXPECT_EQ(Field->Field_Len_Min(), row.LenMin);
        EXPECT_EQ(Field->Field_Len_Max(), row.LenMax);
        EXPECT_EQ(Field->Field_Dec_Used(), row.DecUsed);
        EXPECT_EQ(Field->Field_EditExponent_Used(), row.DecUsed);
        EXPECT_EQ(Field->Field_NegativeAllowed_Used(), row.NegUsed);
        EXPECT_EQ(Field->Field_UnitConversion_Used(), row.NegUsed);
        EXPECT_EQ(Field->Field_Unit_Used(), row.UnitUsed);
        EXPECT_EQ(Field->Field_Fmt_Used(), row.FmtUsed);
        EXPECT_EQ(Field->Field_Dic_Used(), row.DicUsed);
    }
}

// The unit text carries both systems: "m@.2_ft@.1" means metres with 2 decimals and feet with 1.
// GetDynamicUnit returns 0 for the metric part and 1 for the other one, and hands back the
// decimals of both parts whichever is chosen.
TEST_F(FieldDefDisplayTest, DynamicUnitsAndDisplayDigits)
{
    Set("N", 10, 3);
    Field->SetField_Unit(QStringLiteral("m@.2_ft@.1"));
    Field->SetField_Long(QStringLiteral("Depth [$%du$]"));
    qint32 mv = 0, mn = 0, iv = 0, in = 0;
    // Conversion is still off, so the decimals in the unit text are not used: both results are the
    // field's own 3 decimals, and GetUnitName gives the whole unit text unsplit.
    EXPECT_EQ(Field->GetDynamicUnit(tuc_imperial, mv, mn, iv, in), 1) << "without conversion";
    EXPECT_EQ(mn, 3);
    EXPECT_EQ(in, 3);
    EXPECT_EQ(Field->GetUnitName(tuc_imperial), QStringLiteral("m@.2_ft@.1"));
    Field->SetLongNameUnits(tuc_metric);
    EXPECT_EQ(Field->Field_Long(), QStringLiteral("Depth [$%du$]")) << "nothing without unit conversion";

    // From here on the unit text is taken apart, and the decimals become 2 for metres and 1 for
    // feet.
    Field->SetUnitConversion(true);
    EXPECT_EQ(Field->GetDynamicUnit(tuc_metric, mv, mn, iv, in), 0);
    EXPECT_EQ(mn, 2);
    EXPECT_EQ(in, 1);
    // Only tuc_metric selects the first part here; the original and the locreg type select the
    // second one, just as imperial does.
    for (const TUnitType type : {tuc_original, tuc_imperial, tuc_locreg})
        EXPECT_EQ(Field->GetDynamicUnit(type, mv, mn, iv, in), 1) << int(type);
    qint32 maxVor = 0, maxNach = 0;
    // Unlike GetDynamicUnit, which reports both parts, this gives the digits of the requested
    // system alone: 1 for feet, 2 for metres.
    Field->GetDynamicDisplayUnits(tuc_imperial, maxVor, maxNach);
    EXPECT_EQ(maxNach, 1);
    Field->GetDynamicDisplayUnits(tuc_metric, maxVor, maxNach);
    EXPECT_EQ(maxNach, 2);
    EXPECT_EQ(Field->GetUnitName(tuc_metric), QStringLiteral("m"));
    EXPECT_EQ(Field->GetUnitName(tuc_locreg), QStringLiteral("ft"));

    // SetLongNameUnits changes the field itself: the placeholder becomes "ft" and the format
    // becomes "0.1", from the one decimal of the feet part.
    Field->SetLongNameUnits(tuc_imperial);
    EXPECT_EQ(Field->Field_Long(), QStringLiteral("Depth [ft]"));
    EXPECT_EQ(Field->Field_Fmt(), QStringLiteral("0.1"));
    // The display form drops the unit in brackets, while the stored long name keeps it.
    EXPECT_EQ(Field->Field_LongDisplay(), QStringLiteral("Depth"));
    // The replacement works once. With no placeholder left, the metric call changes neither the
    // name nor the format, so a field has to get its placeholder back before it can switch units.
    Field->SetLongNameUnits(tuc_metric);
    EXPECT_EQ(Field->Field_Long(), QStringLiteral("Depth [ft]")) << "the placeholder is gone";
    EXPECT_EQ(Field->Field_Fmt(), QStringLiteral("0.1"));

    Field->SetField_Long(QStringLiteral("$%du$ and $%du$"));
    Field->SetLongNameUnits(tuc_metric);
    EXPECT_EQ(Field->Field_Long(), QStringLiteral("m and $%du$")) << "only the first placeholder";
}

// An empty format falls back to length and decimals, giving 10 and 3. The format "4.1" overrides
// them with 4 and 1, and GetRealFormatIString then rounds 2.26 to one decimal, "2.3", and keeps
// the zero in "-3.0".
TEST_F(FieldDefDisplayTest, DisplayDigitsFromTheNumberFormat)
{
    Set("N", 10, 3);
    qint32 vor = 0, nach = 0;
    Field->GetDisplayUnits(vor, nach);
    EXPECT_EQ(vor, 10);
    EXPECT_EQ(nach, 3);
    Field->SetField_Fmt(QStringLiteral("4.1"));
    Field->GetDisplayUnits(vor, nach);
    EXPECT_EQ(vor, 4);
    EXPECT_EQ(nach, 1);
    EXPECT_EQ(Field->GetRealFormatIString(2.26), QStringLiteral("2.3"));
    EXPECT_EQ(Field->GetRealFormatIString(-3.0), QStringLiteral("-3.0"));
    // The format is still "4.1" at this point. For a text field it is not read as a number format,
    // so the decimals come from the field again.
    Set("C", 10, 3);
    Field->GetDisplayUnits(vor, nach);
    EXPECT_EQ(nach, 3) << "a text field ignores its display length";
}

// Some field names have a fixed display name, found without regard to case. The name of INVID also
// depends on the kind of registration: object, filter or sample, and empty for an unknown kind.
// Other fields show their long name with the unit.
TEST_F(FieldDefDisplayTest, DisplayNames)
{
    struct Row {
        const char* Name;
        TMesPointRegType Kind;
        const char* Expected;
    };
    const Row rows[] = {
        {"smpname", mprt_Unknown, "Sample name"}, {"SMPDATE", mprt_LocReg, "Sample date"},
        {"SMPTIME", mprt_LocReg, "Sample time"},  {"INVID", mprt_LocReg, "Object"},
        {"invid", mprt_FilReg, "Filter"},         {"INVID", mprt_PrbReg, "Sample"},
        {"INVID", mprt_Unknown, ""},              {"DEPTH", mprt_LocReg, "Depth [m]"},
    };
    Set("N", 8, 2);
    // The bracketed part of the long name is replaced, not extended: DEPTH is shown as "Depth
    // [m]", without "below ground".
    Field->SetField_Long(QStringLiteral("Depth [below ground]"));
    Field->SetField_Unit(QStringLiteral("m"));
    for (const Row& row : rows) {
        Field->SetField_Name(QString::fromLatin1(row.Name));
        EXPECT_EQ(Field->GetDisplayName(false, true, tuc_metric, row.Kind), QString::fromLatin1(row.Expected))
            << row.Name << " " << int(row.Kind);
    }
    Field->SetField_Name(QStringLiteral("INVID"));
    // With true as first argument the plain field name comes back, although INVID has the fixed
    // name "Object" for this kind.
    EXPECT_EQ(Field->GetDisplayName(true, false, tuc_metric, mprt_LocReg), QStringLiteral("INVID"));
    Field->SetUnitConversion(true);
    Field->SetField_Unit(QStringLiteral("m@.2_ft@.1"));
    Field->SetField_Name(QStringLiteral("DEPTH"));
    // Asking for the display name also writes the field: with conversion on, the format takes the
    // digits of the chosen unit, here "0.1" for feet.
    EXPECT_EQ(Field->GetDisplayName(false, true, tuc_imperial, mprt_LocReg), QStringLiteral("Depth [ft]"));
    EXPECT_EQ(Field->Field_Fmt(), QStringLiteral("0.1"));
    // False as second argument leaves the unit out of the name, yet the format is still rewritten,
    // to the 2 decimals of the metric part.
    EXPECT_EQ(Field->GetDisplayName(false, false, tuc_original, mprt_LocReg), QStringLiteral("Depth"));
    EXPECT_EQ(Field->Field_Fmt(), QStringLiteral("0.2")) << "any type but imperial takes the metric digits";
}

// The width comes from the content, measured in characters of 7 pixels, unless the header needs
// more. The steps build on each other: options, name and format stay set until a later line
// replaces them.
TEST_F(FieldDefDisplayTest, DefaultGridColumnWidth)
{
    const FixedMetrics metrics;
    // Holds the four layout numbers fixed, so each call reflects only the present state of Field.
    const auto width = [&] { return Field->GetDefaultGridColWidth(metrics, 1000, 5, 6, 11); };
    // A caption of one character keeps the header narrower than any content width expected before
    // the long caption is set.
    Field->SetField_Long(QStringLiteral("V"));
    Set("N", 8, 2);
    // Length, decimals and one more character: 11 characters, or 77 pixels. The integer below has
    // no decimals and comes to 4 + 1.
    EXPECT_EQ(width(), (8 + 2 + 1) * 7);
    Set("N", 4, 0);
    EXPECT_EQ(width(), (4 + 1) * 7);
    Field->SetEditExponent(true);
    Set("N", 20, 4);
    // With exponent editing the length of 20 no longer counts: the column gets 10 + 1 characters.
    EXPECT_EQ(width(), (10 + 1) * 7);
    // Clears the exponent bit, so that the text fields below start without options.
    Field->SetField_Opt(0);
    Set("C", 30, 0);
    EXPECT_EQ(width(), 30 * 7);
    Field->SetField_Fmt(QStringLiteral("100"));
    EXPECT_EQ(width(), 30 * 7) << "limited to the length";
    // A format that is no number is ignored for a text field, and the length of 30 decides again.
    Field->SetField_Fmt(QStringLiteral("x"));
    EXPECT_EQ(width(), 30 * 7);
    // A memo has no length to fall back on. The format is still "x", which leads to 60 characters;
    // once it is emptied further down, the width is 20 characters.
    Set("M", 0, 0);
    EXPECT_EQ(width(), 60 * 7) << "60 for a format that is no positive number";
    Field->SetField_Name(QStringLiteral("wemsg"));
    // 250 * 7 would be 1750 pixels, so the client width less the scroll bar, 983, takes over. The
    // name is recognised in lower case.
    EXPECT_EQ(width(), 1000 - 17) << "250 characters, limited to the client width";
    Field->SetField_Name(QStringLiteral("NOTE"));
    Field->SetField_Fmt(QString());
    EXPECT_EQ(width(), 20 * 7);
    Set("D", 10, 0);
    // The date gets two extra characters and the last layout number, 11, which makes 12 * 7 + 11 =
    // 95 pixels.
    EXPECT_EQ(width(), (10 + 2) * 7 + 11) << "the English date separator is not '.'";
    Set("C", 30, 0);
    Field->SetField_Dic(QStringLiteral("BODEN"));
    Field->SetDictionaryInputType(TVQK_Multi);
    Field->SetField_Fmt(QStringLiteral("12"));
    EXPECT_EQ(width(), 12 * 7);
    Field->SetField_Long(QStringLiteral("A long caption of many characters"));
    // The caption has 33 characters, 231 pixels before the additions, and so outweighs the 84
    // pixels of the content.
    EXPECT_EQ(width(), 33 * 7 + 6 + 5 + 7) << "the header is wider";

    // The width of INVIDT also depends on the type of the table that holds it, so this part needs
    // a field inside a structure.
    auto structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    structure->Description()->SetTab_Type(12);
    TKClass_FieldDef* invidt = structure->FieldDefs()->AddField(QStringLiteral("INVIDT"), QStringLiteral("C"), 60, 0);
    // Integer division comes first: 983 / 9 is 109, times 4 is 436. The 60 characters alone would
    // give 420, so the two rules can be told apart.
    EXPECT_EQ(invidt->GetDefaultGridColWidth(metrics, 1000, 5, 6, 11), (1000 - 17) / 9 * 4);
    EXPECT_EQ(invidt->ParentTableType(), 12);
}

// Field is the target and the argument is the source. The types must agree, text may not be longer
// than the target, and an integer refuses a source with decimals, while a number with decimals
// accepts an integer. A small integer of 4 digits still takes 5 digits but not 6, and dates ignore
// the length.
TEST_F(FieldDefDisplayTest, CanAssignData)
{
    auto source = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
    struct Row {
        const char* Type;
        int Len, Dec;
        const char* SourceType;
        int SourceLen, SourceDec;
        bool Expected;
    };
    const Row rows[] = {
        {"C", 40, 0, "C", 40, 0, true},  {"C", 40, 0, "C", 41, 0, false}, {"C", 40, 0, "N", 4, 0, false},
        {"N", 10, 0, "N", 10, 2, false}, {"N", 10, 2, "N", 10, 0, true},  {"N", 4, 0, "N", 5, 0, true},
        {"N", 4, 0, "N", 6, 0, false},   {"N", 10, 0, "N", 20, 0, true},  {"D", 8, 0, "D", 10, 0, true},
    };
    for (const Row& row : rows) {
        // Every pass sets all three properties on both fields, so nothing is left over from the
        // row before.
        Set(row.Type, row.Len, row.Dec);
        source->SetField_Type(QString::fromLatin1(row.SourceType));
        source->SetField_Len(quint8(row.SourceLen));
        source->SetField_Dec(quint8(row.SourceDec));
        EXPECT_EQ(Field->CanAssignData(source.get()), row.Expected)
            << row.Type << row.Len << ":" << row.Dec << " from " << row.SourceType << row.SourceLen;
    }
}

// A property counts as different only if it applies to the type: a changed length matters for N
// but not for D, and exponent editing matters for N 8:2 but not for N 8:0.
TEST_F(FieldDefDisplayTest, DiffSysConfigComparesTheListedPropertiesOnly)
{
    auto sys = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
    // Brings both fields to the same state. Each row changes only Field, so without this step the
    // change of one row would still be there in the next.
    const auto reset = [&](const char* type, int len, int dec) {
        for (TKClass_FieldDef* f : {Field.get(), sys.get()}) {
            f->SetField_Type(QString::fromLatin1(type));
            f->SetField_Len(quint8(len));
            f->SetField_Dec(quint8(dec));
            // Clears all option bits at once, which undoes every row that sets a flag.
            f->SetField_Opt(0);
            f->SetField_Unit(QStringLiteral("mg/l"));
            for (const quint8 prop : {TKClass_FieldDef::PropField_Long, TKClass_FieldDef::PropField_Dic,
                                      TKClass_FieldDef::PropField_Fmt, TKClass_FieldDef::PropField_Def,
                                      TKClass_FieldDef::PropField_Lab})
                f->SetPVString(prop, QString());
        }
    };
    struct Row {
        const char* Type;
        int Len, Dec;
        // The single change applied to Field after the reset; the other definition stays as it
        // was.
        std::function<void(TKClass_FieldDef&)> Change;
        bool Expected;
    };
    // The first row changes nothing and shows that the reset leaves no difference. The unit is
    // compared with regard to case, so "MG/L" differs from "mg/l". The last two rows hold changes
    // that are not part of the comparison: the laboratories, while their setting is off, and
    // option bit 16.
    const Row rows[] = {
        {"N", 8, 2, [](TKClass_FieldDef&) {}, false},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetField_Type(QStringLiteral("C")); }, true},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetField_Len(9); }, true},
        {"D", 8, 0, [](TKClass_FieldDef& f) { f.SetField_Len(10); }, false},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetField_Dec(3); }, true},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetMesParamNegativeAllowed(true); }, true},
        {"C", 8, 0, [](TKClass_FieldDef& f) { f.SetMesParamNegativeAllowed(true); }, false},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetField_Unit(QStringLiteral("MG/L")); }, true},
        {"D", 8, 0, [](TKClass_FieldDef& f) { f.SetField_Unit(QStringLiteral("x")); }, false},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetUnitConversion(true); }, true},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetField_Long(QStringLiteral("x")); }, true},
        {"D", 8, 0, [](TKClass_FieldDef& f) { f.SetField_Fmt(QStringLiteral("x")); }, false},
        {"M", 0, 0, [](TKClass_FieldDef& f) { f.SetField_Fmt(QStringLiteral("x")); }, true},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetField_Def(QStringLiteral("1")); }, true},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetIsRequired(true); }, true},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetIsReadOnly(true); }, true},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetMesParamCalculated(true); }, true},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetEditExponent(true); }, true},
        {"N", 8, 0, [](TKClass_FieldDef& f) { f.SetEditExponent(true); }, false},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetMesParamLastValueDefault(true); }, true},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetIsLastFixedCol(true); }, true},
        {"C", 8, 0, [](TKClass_FieldDef& f) { f.SetField_Dic(QStringLiteral("D")); }, true},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetField_Dic(QStringLiteral("D")); }, false},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetIsMesParamOffset(true); }, true},
        {"C", 8, 0, [](TKClass_FieldDef& f) { f.SetMesParamInorganic(true); }, false},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetWithoutChangeProtocol(true); }, true},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetField_Lab(QStringLiteral("L")); }, false},
        {"N", 8, 2, [](TKClass_FieldDef& f) { f.SetOptionBit(16, true); }, false},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        reset(rows[i].Type, rows[i].Len, rows[i].Dec);
        // A change cannot be printed, so the message below gives the index of the row instead.
        rows[i].Change(*Field);
        EXPECT_EQ(Field->MES_DiffSysConfig(sys.get()), rows[i].Expected) << "row " << i;
    }

    LaborOn labor;
    // The setting is global and labor lives on the stack, so the previous one has to be put back
    // before the test ends. The checks in between use EXPECT, because a failing ASSERT would
    // return before that.
    IKolvexSpecialSettings* previous = InstallKolvexSpecialSettings(&labor);
    reset("N", 8, 2);
    // Switching the setting on makes no difference by itself; only the laboratory text set next
    // does.
    EXPECT_FALSE(Field->MES_DiffSysConfig(sys.get()));
    Field->SetField_Lab(QStringLiteral("L"));
    EXPECT_TRUE(Field->MES_DiffSysConfig(sys.get())) << "laboratory fields count with the setting on";
    InstallKolvexSpecialSettings(previous);
}

TEST_F(FieldDefDisplayTest, DateTimeTextsByType)
{
    // The whole part counts days, the half is noon, and 1.5 / 86400 adds one and a half seconds.
    const double stamp = 45356.5 + 1.5 / 86400.0;   // 05.03.2024 12:00:01.500
    // Text, time stamp and memo get date and time down to the milliseconds, a date field gets the
    // day only, and number and blob fields give an empty text.
    const struct {
        const char* Type;
        int Len, Dec;
        const char* Expected;
    } rows[] = {
        {"C", 20, 0, "05.03.2024 12:00:01:500"}, {"S", 20, 10, "05.03.2024 12:00:01:500"},
        {"M", 0, 0, "05.03.2024 12:00:01:500"},  {"D", 8, 0, "05.03.2024"},
        {"N", 8, 2, ""},                         {"B", 0, 0, ""},
    };
    for (const auto& row : rows) {
        Set(row.Type, row.Len, row.Dec);
        EXPECT_EQ(Field->GetDateTimeAsString(stamp), QString::fromLatin1(row.Expected)) << row.Type;
    }
}

// The same kind of field answers differently depending on what encloses it: a parameter group, a
// data type, a table structure or nothing.
TEST_F(FieldDefDisplayTest, EnclosingObjects)
{
    auto group = TK_Kolvex::CreateRoot<TKClass_TestParameterGroup>();
    auto* inGroup = group->GetObjectAs<TKClass_FieldDef>(1);
    ASSERT_NE(inGroup, nullptr);
    inGroup->SetField_Name(QStringLiteral("PH"));
    inGroup->SetField_Long(QStringLiteral("pH value"));
    // Inside a parameter group the field name is added in brackets; the field without a parent
    // shows its long name alone.
    EXPECT_EQ(inGroup->UserClassName(), QStringLiteral("pH value [PH]"));
    Field->SetField_Long(QStringLiteral("pH value"));
    EXPECT_EQ(Field->UserClassName(), QStringLiteral("pH value"));

    auto dataType = TK_Kolvex::CreateRoot<TKClass_TestDataType>();
    auto* parameter = dataType->GetObjectAs<TKClass_FieldDef>(1);
    EXPECT_FALSE(parameter->IsDatTypReadOnly()) << "no measurement model installed";
    ReadOnlyTypes model;
    // The model is a local object installed globally, so the previous one is restored as soon as
    // the two checks are done.
    IKolvexMeasurementModel* previous = InstallKolvexMeasurementModel(&model);
    EXPECT_TRUE(parameter->IsDatTypReadOnly());
    EXPECT_FALSE(Field->IsDatTypReadOnly()) << "outside a data type";
    InstallKolvexMeasurementModel(previous);

    auto structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    TKClass_FieldDef* column = structure->FieldDefs()->AddField(QStringLiteral("A"), QStringLiteral("C"), 4, 0);
    EXPECT_TRUE(column->CanEditField());
    // The option is set on the table, not on the column, and still makes the column uneditable.
    // The last check shows the same effect from the field's own flag.
    structure->Description()->SetOptionBit(TKClass_TableDescription::OptReadOnly, true);
    EXPECT_FALSE(column->CanEditField());
    Field->SetIsReadOnly(true);
    EXPECT_FALSE(Field->CanEditField());
}

// A copy has to carry more than the stored properties: the public members and the validation
// settings go along as well.
TEST_F(FieldDefDisplayTest, AssignRuntimeCopiesMembersAndValidationSettings)
{
    Field->PhysicalDataType = ftFloat;
    Field->PhysicalIndex = 3;
    Field->CurrentInputUnitSystem = tuc_imperial;
    Field->ValueCount = 12;
    Field->SetValidateOptions(TK_Kolvex::CreateRoot<TKClass_FieldDefs>());
    // One entry in the collection lets the count below show that its contents are copied too.
    Field->ValidateOptions()->AddClassToCollection(TK_KolvexClass::Of<TKClass_FieldDef>());
    TKOwned<TK_Kolvex> copy = Field->CreateCopy();
    // CreateCopy returns the base type. The cast holds because the copy has the class of the
    // object it was made from.
    auto* field = static_cast<TKClass_FieldDef*>(copy.get());
    EXPECT_EQ(field->PhysicalDataType, ftFloat);
    EXPECT_EQ(field->PhysicalIndex, 3);
    EXPECT_EQ(field->CurrentInputUnitSystem, tuc_imperial);
    EXPECT_EQ(field->ValueCount, 12);
    ASSERT_NE(field->ValidateOptions(), nullptr);
    EXPECT_NE(field->ValidateOptions(), Field->ValidateOptions()) << "a deep copy";
    EXPECT_EQ(field->ValidateOptions()->Count(), 1);
    EXPECT_TRUE(field->ValueS.isEmpty());

    // Assigning from a field without settings must clear the target, not merge into it: the
    // validation collection goes away and the index returns to -1, its value in a new field.
    auto plain = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
    field->AssignClass(plain.get());
    EXPECT_EQ(field->ValidateOptions(), nullptr) << "released when the source has none";
    EXPECT_EQ(field->PhysicalIndex, -1);
}

TEST_F(FieldDefDisplayTest, PropertiesAndLaboratories)
{
    // One name=value pair per line. A name without a value does not count as present, although
    // GetPropertyNames still lists it, and a leading percent sign is ignored in the lookup.
    Field->SetField_Prp(QStringLiteral("colour=red\r\nempty=\r\nsize=4"));
    EXPECT_TRUE(Field->HasProperty(QStringLiteral("colour")));
    EXPECT_FALSE(Field->HasProperty(QStringLiteral("empty")));
    EXPECT_EQ(Field->GetProperty(QStringLiteral("%size")), QStringLiteral("4"));
    TStringList names;
    // The list is filled beforehand to show that names are appended: "size" keeps its place and is
    // not entered twice.
    names.Add(QStringLiteral("size"));
    Field->GetPropertyNames(names);
    EXPECT_EQ(names.CommaText(), QStringLiteral("size,colour,empty"));
    // Entries are separated by commas, trimmed, and compared as a whole without regard to case, so
    // "Lab" does not match "Lab A".
    Field->SetField_Lab(QStringLiteral("Lab A, lab b"));
    EXPECT_TRUE(Field->IsAssigned2Lab(QStringLiteral("LAB B")));
    EXPECT_FALSE(Field->IsAssigned2Lab(QStringLiteral("Lab")));
    Field->SetField_Lab(QStringLiteral("Lab A"));
    EXPECT_TRUE(Field->IsAssigned2Lab(QStringLiteral("lab a")));
    EXPECT_TRUE(Field->HasLabDefaults());
}

TEST_F(FieldDefDisplayTest, DictionaryInputTypeDescriptions)
{
    TStringList list;
    TKClass_FieldDef::BuildDictionaryInputTypeList(list);
    ASSERT_EQ(list.Count(), 8);
    EXPECT_EQ(list.Strings(3), QStringLiteral("One code/Standard, Display long text of code"));
    // The dictionary has to be set first, because a field without one reports no input type,
    // whatever its option bits say.
    Field->SetField_Dic(QStringLiteral("BODEN"));
    Field->SetDictionaryInputTypeFromDescription(QStringLiteral("list of suggestions, long text in the database"));
    EXPECT_EQ(Field->DictionaryInputType(), TVKK_EditK);
    Field->SetField_Dic(QString());
    // Emptying the dictionary is enough to turn the description into a dash; the option bits are
    // not touched here.
    EXPECT_EQ(Field->DictionaryInputTypeDescription(), QStringLiteral("-"));
    TStringList types;
    TKClass_FieldDef::BuildFieldTypesList(types);
    // CommaText puts entries with a space in quotes. Time stamp and blob are not among the types
    // offered.
    EXPECT_EQ(types.CommaText(), QStringLiteral("Text,\"Integer (Small)\",\"Integer (Long)\",Double,Date,Memo"));
}

} // namespace
} // namespace TK_FieldDef_display_test
