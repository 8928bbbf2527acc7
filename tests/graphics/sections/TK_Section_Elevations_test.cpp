// The elevations of a cross section's objects: the datum correction of a general-data field,
// the mean for objects of unknown elevation and the elevation range of the elements.
#include "graphics/sections/TK_Section.h"

#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/sections/GraphicsSectionsStart.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_Section_Elevations_test {
namespace {

// A column that reports the depth range RangeTop to RangeBottom.
class TKClass_RangeColumn : public TKClass_KindColumn {
    TK_DECLARE_CLASS(TKClass_RangeColumn, TKClass_KindColumn)
public:
    using TKClass_KindColumn::GetMinElWide;
    // The override fills all three outputs and returns true in every case, so a column counts as
    // having a range even while both depths are still 0. The using-declaration keeps the base
    // class's other overloads of this name visible, which the override would otherwise hide.
    bool GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth) override
    {
        Q_UNUSED(UserWidth);
        Width = 0;
        TopDepth = RangeTop;
        BottomDepth = RangeBottom;
        return true;
    }
    // Depths count downwards from the object's elevation NNHoehe, so a negative value lies above
    // it. Tests set them after AddPlaced has handed out the column.
    double RangeTop = 0;
    double RangeBottom = 0;

protected:
    TKClass_RangeColumn() = default;
};

constexpr quint16 RangeColumnClassID = 64190;

class SectionElevationsTest : public GraphicGroupFixture {
protected:
    // AddPlaced creates section objects and range columns through their class, so both
    // registrations follow the base fixture's own.
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterGraphicsSectionsClasses();
        RegisterModelClass<TKClass_RangeColumn>(RangeColumnClassID);
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        Graphic = NewGraphic(false);
        // The section belongs to the graphic and is held here as a plain pointer. A failed
        // assertion in SetUp keeps the test body from running with a null Section.
        Section = ObjectAs<TKClass_Section>(Graphic->GetMasterCross());
        ASSERT_NE(Section, nullptr);
    }
    void TearDown() override
    {
        // The graphic goes before the base fixture that created it is torn down; Section must not
        // be used after this line.
        Graphic.reset();
        GraphicGroupFixture::TearDown();
    }

    // An object with the general data ZCOORDB (elevation), KORRN (number), KORRC (text) and
    // KORRD (date).
    static TKOwned<TKClass_KolvexObject> NewObject(const QString& Elevation)
    {
        // The suffix of a field name selects its kind: N for a number, D for a date, none for
        // text. KORRC has no suffix, so it can hold "1,5" as well as a dictionary code.
        TKOwned<TKClass_KolvexObject> object = NewCustomerObject(
            u"TESTNN"_s, {u"SHORTNAME"_s, u"ZCOORDB:N"_s, u"KORRN:N"_s, u"KORRC"_s, u"KORRD:D"_s});
        object->GENDATA_SetFieldContent(u"ZCOORDB"_s, Elevation, true, false);
        return object;
    }
    // A placed object whose frame holds the object; the frame's own column reports no range.
    // With Range, a second column that reports a depth range.
    TKClass_SectionObject* AddPlaced(qint16 LocationID, TKOwned<TKClass_KolvexObject> Object,
                                     TKClass_RangeColumn** Range = nullptr)
    {
        TKClass_SObjectFrame* frame = AddSFrame(*Graphic);
        frame->LoadedSVs()->AddLoadedKolvexObject(std::move(Object), false);
        auto* object = ObjectAs<TKClass_SectionObject>(
            Section->SectionObjects()->AddClassToCollection(ClassOf<TKClass_SectionObject>()));
        object->SetProjectID(u"AB1234"_s);
        object->SetLocationID(LocationID);
        // A direct placement makes the object usable for the elevation calculations; tests take it
        // out again with spt_none.
        object->SetPositionType(spt_direct);
        // The section object reaches its data through this link: the elevation from the object
        // loaded in the frame, the depth range from the frame's columns.
        object->ObjectFrame = frame;
        if (Range)
            *Range = ObjectAs<TKClass_RangeColumn>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_RangeColumn>()));
        return object;
    }

    TKOwned<TKClass_Graphic> Graphic;
    TKClass_Section* Section = nullptr;
};

// Each row starts from elevation 100 and expects 100 plus the correction; content that yields no
// number leaves 100 unchanged.
TEST_F(SectionElevationsTest, TheCorrectionFieldAddsANumberReadFromItsKind)
{
    SingleDictionaryRegistration registration(u"NNDIC"_s, {u"A"_s, u"B"_s});
    TKClass_DictionaryCode* code = registration.Dictionary->Codes()->CodeItem(0);
    ASSERT_NE(code, nullptr);
    // Code A carries the correction in its norm text, with a decimal comma: 100 + 2.25 = 102.25.
    // Code B gets no norm text and so stands for the empty case.
    code->SetDefaultNormText(u"2,25"_s);
    registration.Dictionary->REFRESH_CodesRuntimes();

    struct Row {
        const char* Name;
        QString Field;
        QString Content;
        // Tells whether KORRC is bound to NNDIC. If so, the content "A" is looked up as a code
        // instead of being read as a number.
        bool Dictionary;
        double Expected;
    };
    const Row rows[] = {
        {"no field named", QString(), u"7"_s, false, 100.0},
        {"number", u"KORRN"_s, u"1.5"_s, false, 101.5},
        {"text with a comma", u"KORRC"_s, u"1,5"_s, false, 101.5},
        {"negative text", u"KORRC"_s, u" -0.25 "_s, false, 99.75},
        {"text that is no number", u"KORRC"_s, u"1.5 m"_s, false, 100.0},
        {"empty text", u"KORRC"_s, QString(), false, 100.0},
        {"code with its norm text", u"KORRC"_s, u"A"_s, true, 102.25},
        {"code whose norm text is empty", u"KORRC"_s, u"B"_s, true, 100.0},
        {"unknown code", u"KORRC"_s, u"Z"_s, true, 100.0},
        {"date field", u"KORRD"_s, u"01.02.2003"_s, false, 100.0},
        {"no such field", u"MISSING"_s, u"1"_s, false, 100.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // A new object per row keeps the content and the dictionary binding of one row from
        // reaching the next.
        TKOwned<TKClass_KolvexObject> object = NewObject(u"100"_s);
        TKClass_TableStructure* structure = nullptr;
        object->GENDATA_FindField(u"KORRC"_s, structure)->SetField_Dic(row.Dictionary ? u"NNDIC"_s : QString());
        // MISSING is not among the fields NewObject creates, so nothing is written for it; the
        // name still goes to the section parameters, and CalcNN has to cope with a field it cannot
        // find.
        if (!row.Content.isEmpty() && row.Field != u"MISSING")
            object->GENDATA_SetFieldContent(row.Field, row.Content, true, false);
        Section->SectionParams()->SetCalculateAbsoluteVar(row.Field);
        EXPECT_DOUBLE_EQ(Section->CalcNN(*object), row.Expected);
    }

    // A dictionary that is not loaded gives no correction.
    TKOwned<TKClass_KolvexObject> object = NewObject(u"100"_s);
    TKClass_TableStructure* structure = nullptr;
    // Code A exists in NNDIC with 2.25, so a result of 100 also shows that the lookup follows the
    // dictionary named by the field and does not search the others.
    object->GENDATA_FindField(u"KORRC"_s, structure)->SetField_Dic(u"OTHERDIC"_s);
    object->GENDATA_SetFieldContent(u"KORRC"_s, u"A"_s, true, false);
    Section->SectionParams()->SetCalculateAbsoluteVar(u"KORRC"_s);
    EXPECT_DOUBLE_EQ(Section->CalcNN(*object), 100.0);
}

TEST_F(SectionElevationsTest, UnknownElevationsTakeTheMeanOfTheKnownOnes)
{
    TKClass_SectionObject* low = AddPlaced(1, NewObject(u"100"_s));
    // An elevation of 9999 counts as unknown and stays out of the mean: (100 + 102) / 2 = 101.
    // Included, it would lift the mean to about 3400.
    TKClass_SectionObject* unknown = AddPlaced(2, NewObject(u"9999"_s));
    TKClass_SectionObject* high = AddPlaced(3, NewObject(u"102"_s));
    TKClass_SectionObject* unplaced = AddPlaced(4, NewObject(u"50"_s));
    unplaced->SetPositionType(spt_none);
    // The 7 is a marker that no calculation here yields, so it reveals any write to the unusable
    // object.
    unplaced->NNHoehe = 7;
    // The call does two things: it returns the mean and stores an elevation in NNHoehe of the
    // usable objects, which the next checks read.
    EXPECT_DOUBLE_EQ(Section->CalculateMeanElevation(), 101.0);
    EXPECT_DOUBLE_EQ(low->NNHoehe, 100.0);
    EXPECT_DOUBLE_EQ(unknown->NNHoehe, 101.0);
    EXPECT_DOUBLE_EQ(high->NNHoehe, 102.0);
    EXPECT_DOUBLE_EQ(unplaced->NNHoehe, 7.0) << "an object that is not usable is left alone";

    // The correction counts before the mean; with no known elevation the mean is 0.
    high->ObjectFrame->GetFirstFrameObject()->LoadedObject()->GENDATA_SetFieldContent(u"KORRC"_s, u"2"_s, true, false);
    // The parameter holds for the whole section, but only high has content in KORRC: it rises to
    // 102 + 2 = 104, low stays at 100, and the mean becomes 102.
    Section->SectionParams()->SetCalculateAbsoluteVar(u"KORRC"_s);
    EXPECT_DOUBLE_EQ(Section->CalculateMeanElevation(), 102.0);
    EXPECT_DOUBLE_EQ(high->NNHoehe, 104.0);
    // This leaves the object of unknown elevation as the only usable one. The mean then has no
    // values to divide by, and the 0 also replaces the elevation stored by the earlier call.
    low->SetPositionType(spt_none);
    high->SetPositionType(spt_none);
    EXPECT_DOUBLE_EQ(Section->CalculateMeanElevation(), 0.0);
    EXPECT_DOUBLE_EQ(unknown->NNHoehe, 0.0);
}

TEST_F(SectionElevationsTest, SceneElevationsSpanTheElementsDepthRanges)
{
    Section->SectionParams()->GetScaleParams()->SetScale(250);
    TKClass_RangeColumn* first = nullptr;
    TKClass_RangeColumn* second = nullptr;
    TKClass_SectionObject* a = AddPlaced(1, NewObject(u"100"_s), &first);
    TKClass_SectionObject* b = AddPlaced(2, NewObject(u"90"_s), &second);
    TKClass_SectionObject* c = AddPlaced(3, NewObject(u"80"_s));
    // The elevations are set by hand because CalculateMeanElevation does not run in this test; the
    // scene calculation starts from NNHoehe.
    a->NNHoehe = 100;
    b->NNHoehe = 90;
    c->NNHoehe = 80;
    // The first column spans 100 - 1 = 99 down to 100 - 11 = 89, the second 90 + 2 = 92 down to 90
    // - 3 = 87.
    first->RangeTop = 1;
    first->RangeBottom = 11;
    second->RangeTop = -2;
    second->RangeBottom = 3;
    Section->CalculateSceneElevations();
    // MaxNN is the highest top, LowNN the lowest top and MinNN the lowest bottom. The object at 80
    // has no range and does not count, or MinNN could not stay at 87.
    EXPECT_DOUBLE_EQ(Section->MaxNN, 99.0);
    EXPECT_DOUBLE_EQ(Section->LowNN, 92.0);
    EXPECT_DOUBLE_EQ(Section->MinNN, 87.0);
    // MaxYWide is the bottom depth minus the top depth: 11 - 1 = 10 and 3 - (-2) = 5. An object
    // without a range gets 1 instead of 0.
    EXPECT_DOUBLE_EQ(a->MaxYWide, 10.0);
    EXPECT_DOUBLE_EQ(b->MaxYWide, 5.0);
    EXPECT_DOUBLE_EQ(c->MaxYWide, 1.0) << "no element with a range";
    EXPECT_EQ(c->ObjectFrame->GetGroupScaleProperties()->Scale(), 250u);

    // Without usable objects the bounds keep their starting values.
    a->SetPositionType(spt_none);
    b->SetPositionType(spt_none);
    c->SetPositionType(spt_none);
    // The second call must discard the 99, 92 and 87 of the first. The bounds start inverted so
    // that any real elevation replaces them; a caller that finds MaxNN below MinNN has no range to
    // draw.
    Section->CalculateSceneElevations();
    EXPECT_DOUBLE_EQ(Section->MaxNN, -1e27);
    EXPECT_DOUBLE_EQ(Section->MinNN, 1e27);
    EXPECT_DOUBLE_EQ(Section->LowNN, 1e27);
}

} // namespace
} // namespace TK_Section_Elevations_test
