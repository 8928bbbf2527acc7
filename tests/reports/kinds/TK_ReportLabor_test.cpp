// The laboratory-control settings: the macro field table and AddLaborParams, the lines and
// their names by kind, the data types and measurement program the lines name.
#include "reports/kinds/TK_ReportLabor.h"

#include "core/collections/TStringList.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_TextOut.h"
#include "reports/kinds/TK_ReportLaborDynamicCaptions.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineMesProg.h"
#include "reports/kinds/TK_ReportLaborLineParam.h"
#include "reports/kinds/TK_ReportLaborLineText.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/reports/kinds/ReportsKinds_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_ReportLabor_test {
namespace {

// Flattens a field list into strings, so one comparison covers names, order, types, lengths and
// decimals together.
class ReportLaborTest : public ReportsKindsFixture {
protected:
    // The names of the fields, with type and length when not "C" 254 and decimals when not 0.
    static QStringList Fields(const TKClass_FieldDefs& defs)
    {
        // With DEPTH as N, length 10 and 2 decimals the entry reads "DEPTH N10.2"; a C field of
        // length 254 stays a bare name.
        QStringList result;
        for (qsizetype i = 0; i < defs.Count(); ++i) {
            const TKClass_FieldDef* field = defs.GetFieldDef(i);
            QString text = field->Field_Name();
            // A bare name in an expected list therefore also asserts type C and length 254. A
            // deviation in either one adds both to the text, as in "%MESPARAMLABDATE D10".
            if (field->Field_Type() != u"C"_s || field->Field_Len() != 254)
                text += u' ' + field->Field_Type() + QString::number(field->Field_Len());
            if (field->Field_Dec() != 0)
                text += u'.' + QString::number(field->Field_Dec());
            result << text;
        }
        return result;
    }
};

// The table as the laboratory report's field list gives it, offset by offset.
const QStringList kLaborFields = {
    u"%MESPARAMLONG"_s, u"%MESPARAMSHORT"_s, u"%MESPARAMVALUE"_s, u"%MESPARAMDEFAULTUNIT"_s,
    u"%MESPARAMDEFAULTMETHOD"_s, u"%MESPARAMDEFAULTQUANTIFLIMIT"_s, u"%MESPARAMADDCHAR"_s, u"%MESPARAMUNIT"_s,
    u"%MESPARAMQUANTIFLIMIT"_s, u"%MESPARAMMETHODNAME"_s, u"%MESPARAMMETHODDIN"_s, u"%MESPARAMMETHODEU"_s,
    u"%MESPARAMMETHODISO"_s, u"%MESPARAMMETHODCOMMENT"_s, u"%MESPARAMCOMMENT"_s, u"%MESPARAMLABORATORY"_s,
    u"%MESPARAMSAMPLENR"_s, u"%MESPARAMDETECTIONLIMIT"_s, u"%MESPARAMCONFIDENCE"_s, u"%MESPARAMMATRIX"_s,
    u"%MESPARAMEXTRACTION"_s, u"%MESPARAMLABDATE D10"_s, u"%MESPARAMLABTIME"_s, u"%MESPARAMPLAUSIBILITY"_s,
    u"%MESPARAMSAMPLEPREPARATION"_s, u"%MESPARAMRESULTREFERENCE"_s, u"%MESPARAMINTERPRETATION"_s,
    u"%MESPARAMDEFAULTMETHDIN"_s, u"%MESPARAMDEFAULTMETHEU"_s, u"%MESPARAMDEFAULTMETHISO"_s,
    u"%MESPARAMDEFAULTMETHCOMMENT"_s, u"%MESPARAMDEFAULTCOMMENT"_s, u"%MESPARAMDEFAULTLABORATORY"_s,
    u"%MESPARAMDEFAULTSAMPLENR"_s, u"%MESPARAMDEFAULTDETECTIONLIMIT"_s, u"%MESPARAMDEFAULTCONFIDENCE"_s,
    u"%MESPARAMDEFAULTMATRIX"_s, u"%MESPARAMDEFAULTEXTRACTION"_s, u"%MESPARAMDEFAULTLABDATE"_s,
    u"%MESPARAMDEFAULTLABTIME"_s, u"%MESPARAMDEFAULTPLAUSIBILITY"_s, u"%MESPARAMDEFAULTSAMPLEPREPARATION"_s,
    u"%MESPARAMDEFAULTRESULTREFERENCE"_s, u"%MESPARAMDEFAULTINTERPRETATION"_s, u"%MESPARAMLABCONDITION"_s,
    u"%MESPARAMLABDEPARTMENT"_s, u"%MESPARAMMATURITY D10"_s, u"%MESPARAMCREATEDATE D10"_s,
    u"%MESPARAMCREATEUSER"_s, u"%MESPARAMMODIFYDATE D10"_s, u"%MESPARAMMODIFYUSER"_s, u"%MESPARAMLONGENG"_s,
    u"%MESPARAMLONGFRA"_s, u"%MESPARAMLONGPRT"_s, u"%MESPARAMQUALITYFLAG"_s, u"%MESPARAMQUALITYTEXT"_s,
    u"%MESPARAMQUALITYDATE"_s, u"%MESPARAMQUALITYUSER"_s, u"%MESPARAMAGS"_s,
};

TEST_F(ReportLaborTest, MacroFieldsAndAddLaborParams)
{
    // Fatal on failure, because the lines below index up to 58, the last valid entry.
    ASSERT_EQ(LaborMacroFields().size(), 59u);
    EXPECT_EQ(LaborMacroFields()[0].CaptionText(), u"Parameter name (long)"_s);
    // The index is the offset in kLaborFields too: entry 10 there is %MESPARAMMETHODDIN and entry
    // 13 is %MESPARAMMETHODCOMMENT. Inserting a field in the middle moves all three: this index,
    // the list and the start positions in the cases below.
    EXPECT_EQ(LaborMacroFields()[10].CaptionText(), u"Method DIN-Norm"_s);
    EXPECT_EQ(LaborMacroFields()[13].CaptionText(), u"Method Comment"_s);
    EXPECT_EQ(LaborMacroFields()[58].CaptionText(), u"Parameter name (AGS)"_s);

    auto* labor = Make<TKClass_ReportLabor>();
    // Each reference yields one extra field, named by its first string, when AddLaborParams is
    // asked for the comparison values.
    labor->ListCompareReferences = {{u"%LCVALUE:Soil#Z0"_s, u"BOD"_s, nullptr},
                                    {u"%LCVALUE:Soil#Z1"_s, u"BOD"_s, nullptr}};
    // Extra holds the fields expected after the fixed table; LCStart and MultiStart are absolute
    // positions in the whole field list, with -1 for no comparison fields.
    struct TCase {
        quint16 Count;
        bool Show;
        bool LCValues;
        QStringList Extra;
        qint32 LCStart;
        qint32 MultiStart;
    };
    // DEPTH takes position 0 and the 59 macro fields take 1 to 59, so the comparison values start
    // at 60 and, being two, push the further analyses to 62. Without them the analyses move up to
    // 60. A count of 3 adds only values 2 and 3, since the first analysis uses %MESPARAMVALUE.
    // With a count of 0 or 1 nothing is added, yet the start is still set to the end of the list.
    const TCase cases[] = {
        {0, false, true, {u"%LCVALUE:Soil#Z0"_s, u"%LCVALUE:Soil#Z1"_s}, 60, 62},
        {1, true, true, {u"%LCVALUE:Soil#Z0"_s, u"%LCVALUE:Soil#Z1"_s}, 60, 62},
        {3, false, true,
         {u"%LCVALUE:Soil#Z0"_s, u"%LCVALUE:Soil#Z1"_s, u"%MESPARAMVALUE2"_s, u"%MESPARAMVALUE3"_s}, 60, 62},
        {3, true, false, {u"%MESPARAMVALUE2"_s, u"%MESPARAMVALUE3"_s}, -1, 60},
    };
    for (const TCase& c : cases) {
        // The same settings object serves all cases, so the last one also shows that
        // LCValuesStartFld goes back to -1 after having been 60.
        labor->SetMultiAnalysesCount(c.Count);
        labor->SetShowMultiAnalyses(c.Show);
        auto* defs = Make<TKClass_FieldDefs>();
        // A field already present shifts everything by one, which tells absolute positions from
        // offsets within the macro table.
        defs->AddField(u"DEPTH"_s, u"N"_s, 10, 2);
        labor->AddLaborParams(*defs, c.LCValues);
        // The third case hides the analyses but still expects their fields: the show flag affects
        // UseMultiAnalyses, not the structure.
        EXPECT_EQ(Fields(*defs), QStringList{u"DEPTH N10.2"_s} + kLaborFields + c.Extra) << c.Count;
        EXPECT_EQ(labor->LCValuesStartFld, c.LCStart) << c.Count;
        EXPECT_EQ(labor->MultiAnalysesStartFld, c.MultiStart) << c.Count;
        // Both conditions count: the second case has the flag set but a count of 1, the third has
        // a count of 3 but no flag.
        EXPECT_EQ(labor->UseMultiAnalyses(), c.Show && c.Count > 1) << c.Count;
        if (c.LCValues) {
            // Position 61 is the second comparison field, and its long name repeats the field
            // name.
            EXPECT_EQ(defs->GetFieldDef(61)->Field_Long(), u"%LCVALUE:Soil#Z1"_s);
        }
        if (c.Count == 3) {
            EXPECT_EQ(defs->GetFieldDef(defs->Count() - 1)->Field_Long(), u"Measurement value 3"_s);
        }
    }
    // A fresh object starts with one analysis, not zero.
    EXPECT_EQ(Make<TKClass_ReportLabor>()->MultiAnalysesCount(), 1);
}

TEST_F(ReportLaborTest, LineNamesByKind)
{
    auto* labor = Make<TKClass_ReportLabor>();
    TKClass_ReportLaborLines* lines = labor->LaborLines();
    // No kind is set here, so this line also checks that a new line is a parameter line.
    TKClass_ReportLaborLine* param = lines->AddLine();
    param->LineParam()->SetParameterName(u"WAS:PH"_s);
    TKClass_ReportLaborLine* text = lines->AddLine();
    text->SetLineType(rplb_Text);
    // The tab, the backslash and the carriage return must each turn into one space in the line
    // name, and the text is long enough to be cut: 30 characters, up to the "o" of "of", then
    // three dots.
    text->LineText()->TextParams()->SetText(u"Heavy\tmetals\\in\rsoil samples of the year 2025"_s);
    TKClass_ReportLaborLine* page = lines->AddLine();
    page->SetLineType(rplb_NewPage);
    TKClass_ReportLaborLine* program = lines->AddLine();
    program->SetLineType(rplb_MesProg);
    TKClass_ReportLaborLine* captions = lines->AddLine();
    captions->SetLineType(rplb_DynamicCaptions);
    captions->DynamicCaptions()->AddCaption()->TextParams()->SetText(u"Value"_s);

    // The number in front is the position in the list counted from 1, so the expected names depend
    // on the order of the AddLine calls above.
    EXPECT_EQ(param->UserClassName(), u"1: WAS:PH"_s);
    EXPECT_EQ(text->UserClassName(), u"2: Heavy metals in soil samples o..."_s);
    EXPECT_EQ(page->UserClassName(), u"3: Page break"_s);
    // The name is built in steps: neither data type nor program gives the general caption, a data
    // type alone stands for all its parameters, and both together give "WAS:Basic".
    EXPECT_EQ(program->UserClassName(), u"4: Measurement program"_s);
    program->LineMesProg()->SetDatType(u"WAS"_s);
    EXPECT_EQ(program->UserClassName(), u"4: WAS:All parameters"_s);
    program->LineMesProg()->SetMesProgName(u"Basic"_s);
    EXPECT_EQ(program->UserClassName(), u"4: WAS:Basic"_s);
    EXPECT_EQ(captions->UserClassName(), u"5: Dynamic captions"_s);
    // A name set by hand replaces the derived text only; the position number stays in front.
    page->SetLineName(u"Break"_s);
    EXPECT_EQ(page->UserClassName(), u"3: Break"_s);

    // The tree shows the sub-object of the kind only.
    EXPECT_EQ(TreeShape(*param), u"1: WAS:PH(Parameter)"_s);
    // A page break has no sub-object to show, hence no brackets.
    EXPECT_EQ(TreeShape(*page), u"3: Break"_s);
    EXPECT_EQ(TreeShape(*program), u"4: WAS:Basic(WAS:Basic)"_s);
    EXPECT_EQ(TreeShape(*captions), u"5: Dynamic captions(Dynamic captions(Value(Font Fill(Fill pattern Color / "
                                      u"Transparency) Outline)))"_s);
    EXPECT_EQ(param->HelpClassID(), 5328);
    EXPECT_EQ(param->LineParam()->HelpClassID(), 5332);
    // The parameter line is asked for its program and caption objects as well: they can be reached
    // whatever the kind of the line is, and the kind decides only what the tree shows.
    EXPECT_EQ(param->LineMesProg()->HelpClassID(), 7085);
    EXPECT_EQ(param->DynamicCaptions()->HelpClassID(), 7111);
    EXPECT_EQ(text->LineText()->HelpClassID(), 5334);
    EXPECT_EQ(text->LineText()->Font()->HelpClassID(), 5336);
    EXPECT_EQ(text->LineText()->BackGround()->OutLine()->HelpClassID(), 5344);
    EXPECT_EQ(text->LineText()->BackGround()->OutLine()->Style(), 0) << "a new text has no outline";
    // The data type is the part of the parameter name before the colon; a name without a colon, as
    // set next, has an empty one.
    EXPECT_EQ(param->LineParam()->GetDatType(), u"WAS"_s);
    param->LineParam()->SetParameterName(u"PH"_s);
    EXPECT_EQ(param->LineParam()->GetDatType(), QString());
}

TEST_F(ReportLaborTest, DataTypesAndMeasurementProgram)
{
    auto* labor = Make<TKClass_ReportLabor>();
    // Filled with values that no line uses, so that a result left unwritten would show further
    // down.
    QString type = u"x"_s;
    QString program = u"y"_s;
    // With no lines at all there is no program line to read or write, and both calls report false.
    EXPECT_FALSE(labor->GetMesProgram(type, program));
    EXPECT_FALSE(labor->SetMesProgram(u"WAS"_s, u"Basic"_s));
    TKClass_ReportLaborLines* lines = labor->LaborLines();
    lines->AddLine()->LineParam()->SetParameterName(u"WAS:PH"_s);
    TKClass_ReportLaborLine* text = lines->AddLine();
    text->SetLineType(rplb_Text);
    // Both macros name a data type: BOD is new, while WAS is already known from the line above and
    // must not be listed twice.
    text->LineText()->TextParams()->SetText(u"$BOD:TOC$ and $WAS:NO3$"_s);
    TKClass_ReportLaborLine* first = lines->AddLine();
    first->SetLineType(rplb_MesProg);
    first->LineMesProg()->SetDatType(u"LAB"_s);
    // Left without a data type: it adds nothing to the used types and stays empty when the program
    // is set later.
    TKClass_ReportLaborLine* second = lines->AddLine();
    second->SetLineType(rplb_MesProg);
    TKClass_ReportLaborLine* captions = lines->AddLine();
    captions->SetLineType(rplb_DynamicCaptions);
    captions->DynamicCaptions()->AddCaption()->TextParams()->SetText(u"$GEO:X$"_s);
    lines->AddLine()->LineParam()->SetParameterName(u"WAS:CA"_s);

    TStringList types;
    labor->GetUsedDatTypes(types);
    // The types come in order of first appearance: WAS from the parameter line, BOD from the text,
    // LAB from the program line. GEO occurs only in a caption, and the closing WAS:CA repeats a
    // known type.
    EXPECT_EQ(types.ToQStringList(), (QStringList{u"WAS"_s, u"BOD"_s, u"LAB"_s})) << "captions are not scanned";

    ASSERT_TRUE(labor->GetMesProgram(type, program));
    EXPECT_EQ(type, u"LAB"_s);
    // The earlier "y" must be overwritten, even though the line found has no program name.
    EXPECT_EQ(program, QString());
    EXPECT_TRUE(labor->SetMesProgram(u"WAS"_s, u"Basic"_s));
    EXPECT_EQ(first->LineMesProg()->DatType(), u"WAS"_s);
    EXPECT_EQ(first->LineMesProg()->MesProgName(), u"Basic"_s);
    EXPECT_EQ(second->LineMesProg()->DatType(), QString()) << "the first program line only";

    // The sign table reaches the background signs of text lines, but not those of the captions
    // checked below.
    labor->LaborLines()->LoadSgnSymTabs(u"OWNSIGNS"_s);
    EXPECT_EQ(text->LineText()->BackGround()->Sign()->SignDefs()->SignTab(), u"OWNSIGNS"_s);
    EXPECT_NE(captions->DynamicCaptions()->Caption(0)->BackGround()->Sign()->SignDefs()->SignTab(), u"OWNSIGNS"_s);
}

// The analyses of several objects collected: the first object's structure holds, an object whose
// fields differ in names or order is left out (reported as such), each record knows its object;
// done frees them, and the next object starts a new structure.
TEST_F(ReportLaborTest, ObjectDataOfSeveralObjects)
{
    TKClass_ReportLabor* labor = Make<TKClass_ReportLabor>();
    // Builds a source with text fields of length 20 and one record per value; only field 0 is
    // filled, which is enough to recognise a record later.
    const auto table = [](const QStringList& Fields, const QStringList& Values) {
        TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
        for (const QString& field : Fields)
            result->GetFieldDefs()->AddField(field, u"C"_s, 20, 0);
        for (const QString& value : Values)
            result->AppendRecord()->SetValue(0, value);
        return result;
    };
    TKOwned<TKClass_Table> first = table({u"WAS:NO3"_s, u"WAS:PH"_s}, {u"1"_s, u"2"_s});
    TKOwned<TKClass_Table> same = table({u"WAS:NO3"_s, u"WAS:PH"_s}, {u"3"_s});
    // Same names and same count as the first table, so only a comparison by position can refuse
    // it.
    TKOwned<TKClass_Table> swapped = table({u"WAS:PH"_s, u"WAS:NO3"_s}, {u"4"_s});
    TKOwned<TKClass_Table> longer = table({u"WAS:NO3"_s, u"WAS:PH"_s, u"WAS:O2"_s}, {u"5"_s});
    // The objects serve as identities only: the test compares their addresses with the record tags
    // and never fills them.
    TKOwned<TKClass_Table> objectA = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKOwned<TKClass_Table> objectB = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The first call fixes the structure as NO3, PH; the two refused calls after it must leave the
    // collection usable for the matching table.
    EXPECT_TRUE(labor->AppendToObjectData(*first, objectA.get()));
    EXPECT_FALSE(labor->AppendToObjectData(*swapped, objectB.get())) << "other order";
    EXPECT_FALSE(labor->AppendToObjectData(*longer, objectB.get())) << "another field";
    EXPECT_TRUE(labor->AppendToObjectData(*same, objectB.get()));
    ASSERT_NE(labor->ObjectData, nullptr);
    // Valid only until DoneObjectData below; do not use this reference after that call.
    const TKClass_Table& data = *labor->ObjectData;
    // Two records from the first table and one from the matching one: the refused tables have
    // added nothing.
    ASSERT_EQ(data.GetRecordCount(), 3);
    EXPECT_EQ(data.GetFieldDefs()->Count(), 2);
    const struct {
        QString Value;
        const TK_Kolvex* Object;
    } rows[] = {{u"1"_s, objectA.get()}, {u"2"_s, objectA.get()}, {u"3"_s, objectB.get()}};
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(data.GetRecord(i)->GetValue(0), rows[i].Value);
        EXPECT_EQ(data.GetRecord(i)->KolvexTag, rows[i].Object);
    }
    EXPECT_EQ(first->GetRecordCount(), 2) << "the source keeps its records";
    labor->DoneObjectData();
    EXPECT_EQ(labor->ObjectData, nullptr);
    // The very table refused above is accepted now, and its first field, PH, shows that the new
    // structure comes from it.
    EXPECT_TRUE(labor->AppendToObjectData(*swapped, objectB.get())) << "a new collection takes any structure";
    EXPECT_EQ(labor->ObjectData->GetFieldDefs()->GetFieldDef(0)->Field_Name(), u"WAS:PH"_s);
}

} // namespace
} // namespace TK_ReportLabor_test
