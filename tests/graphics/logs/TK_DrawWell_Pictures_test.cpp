// The well element's picture calculation on a project object with well versions: the version
// named in the tree is shown while the pictures are computed and the current one comes back,
// also when the calculation fails; the layout numbers and lists that come back, and the
// corrections for inclination and depth factor.
#include "graphics/logs/TK_DrawWell.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexTree.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_Well.h"
#include "graphics/primitives/TKolvexDC.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tests/graphics/logs/GraphicsLogs_fixture.h"
#include "tests/projects/TempTabs_fixture.h"
#include "tests/projects/Well_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

// A well element whose project calculation is replaced by the test's.
class TKClass_TestDrawWell : public TKClass_DrawWell {
    TK_DECLARE_CLASS(TKClass_TestDrawWell, TKClass_DrawWell)
public:
    // The calculation hands over to this function without testing it, and calling an empty
    // std::function throws std::bad_function_call. A test therefore assigns it before
    // CreateElementPictures can reach the calculation.
    std::function<bool(TKClass_TestDrawWell&, TKClass_KolvexObject&, qint32, const TWellTextParams&)> Calculation;

protected:
    TKClass_TestDrawWell() = default;
    // Passes on the object, the borehole percentage and the text parameters, and drops the flags,
    // the bit set and the depth value. The test's return value goes back to the element unchanged,
    // so true reports well data and false reports none.
    bool CalcWellPictures(TKClass_KolvexObject& Object, qint32 BoreHolePercent, const TWellTextParams& Text, bool,
                          bool, const std::bitset<9>&, double) override
    {
        return Calculation(*this, Object, BoreHolePercent, Text);
    }
};

namespace TK_DrawWell_Pictures_test {
namespace {

constexpr quint16 TestDrawWellClassID = 64211;

// Only the pipe string and the depth interval vary. Diameter 100, wall 5, drawing kind 1 and pass
// 1 are fixed, so a test that counts or rescales pictures need not care about them.
TSVO_WellPic Pipe(quint8 folge, double top, double bottom)
{
    return TSVO_WellPic::Create(folge, top, bottom, 100, 0, 5, TDrawSign(), 1, 1, 0, 0);
}

class DrawWellPicturesTest : public GraphicsLogsFixture {
protected:
    void RegisterClasses() override
    {
        GraphicsLogsFixture::RegisterClasses();
        RegisterModelClass<TKClass_TestDrawWell>(TestDrawWellClassID);
    }
    void SetUp() override
    {
        GraphicsLogsFixture::SetUp();
        CreateSystemStructures();
        GroupOwner = CreateClassByID(TestGroupClassID);
        Group = ObjectAs<TKClass_TestGroup>(GroupOwner.get());
        // A fixed scale with automatic scaling and page fitting off keeps the later CalcDraw
        // independent of the page and of the depth range.
        Group->ScaleParams()->SetScale(100);
        Group->ScaleParams()->SetAutoScale(false);
        Group->ScaleParams()->SetFitToPage(false);
        Group->ScaleParams()->SetAutoRange(true);
        Well = ObjectAs<TKClass_TestDrawWell>(
            Group->GroupObjects()->AddClassToCollection(ClassOf<TKClass_TestDrawWell>()));
        Well->SetElementRectangle(QRect(200, 100, 1000, 2000));
        Well->IsMaster = true;
        Group->Master = Well;

        // Two versions of the well; version 1 is shown.
        TKOwned<TKClass_KolvexObject> object = newWellVersionObject();
        TKClass_Table* master = object->TABLES_TableNeeded(u"WVTI"_s);
        // Field 2 holds the version number in both tables, and field 3 of this one the name that
        // SetVersion refers to. Version 1 gets one borehole row and version 2 gets two, so the row
        // count alone tells which version is shown.
        WellFixture::addRecord(*master, {{2, u"1"_s}, {3, u"first"_s}});
        WellFixture::addRecord(*master, {{2, u"2"_s}, {3, u"second"_s}});
        TKClass_Table* borehole = object->TABLES_TableNeeded(u"WVBL"_s);
        WellFixture::addRecord(*borehole, {{2, u"1"_s}, {3, u"0.0"_s}, {4, u"5.0"_s}, {5, u"300"_s}});
        WellFixture::addRecord(*borehole, {{2, u"2"_s}, {3, u"0.0"_s}, {4, u"8.0"_s}, {5, u"250"_s}});
        WellFixture::addRecord(*borehole, {{2, u"2"_s}, {3, u"8.0"_s}, {4, u"12.0"_s}, {5, u"200"_s}});
        object->TABLES_ResetUpdateFlags();
        // The temporary version structures have to exist before a version can be shown. Preparing
        // version 1 afterwards sets the state that each calculation must come back to.
        object->TTABS_PrepareTempASBVersionsStructures();
        object->TTABS_PrepareWELLVersion(1);
        // The plain pointer is taken before the move, because the local owner is empty once
        // Initialize has taken the object over. From then on the object lives as long as Frame.
        Object = object.get();
        Frame = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObject>();
        Frame->Initialize(std::move(object), false);
        Group->FrameObject = Frame.get();
    }
    void TearDown() override
    {
        // The group refers to the frame and the master through plain pointers, so both are cleared
        // before their targets go. The group is released before the frame, and the system
        // structures go after the objects that were built on them.
        Group->FrameObject = nullptr;
        Group->Master = nullptr;
        GroupOwner.reset();
        Frame.reset();
        FreeSystemStructures();
        GraphicsLogsFixture::TearDown();
    }
    // The borehole rows the object shows now.
    qsizetype ShownBoreholeRows() const
    {
        const TKClass_Table* shown = Object->TABLES_FindTable(u"$%ABBL"_s);
        // The value -1 stands for a table that is not there, which keeps it apart from a shown
        // table with 0 rows.
        return shown ? shown->GetRecordCount() : -1;
    }

    TKOwned<TK_Kolvex> GroupOwner;
    TKClass_TestGroup* Group = nullptr;
    TKClass_TestDrawWell* Well = nullptr;
    TKClass_KolvexObject* Object = nullptr;
    TKOwned<TKClass_LoadedKolvexObject> Frame;
};

TEST_F(DrawWellPicturesTest, TheNamedVersionIsShownDuringTheCalculationOnly)
{
    ASSERT_EQ(ShownBoreholeRows(), 1);
    // The pointer is kept besides the row count: at the end the very same table object has to be
    // back, not an equal one built anew.
    const TKClass_Table* shownBefore = Object->TABLES_FindTable(u"$%ABBL"_s);
    Well->WellParams()->WellSourceOptions()->SetVersion(u"second"_s);
    // A value below -100 would give a negative borehole factor. The calculation receives -99
    // instead, while the stored parameter keeps -150, as the last check on the parameters shows.
    Well->WellParams()->WellHorScale()->SetBoreHolePercent(-150);
    qsizetype seen = 0;
    qint32 percent = 0;
    Well->Calculation = [&](TKClass_TestDrawWell& well, TKClass_KolvexObject&, qint32 boreHolePercent,
                            const TWellTextParams&) {
        seen = ShownBoreholeRows();
        percent = boreHolePercent;
        // The callback inserts without creating the lists, so CreateElementPictures must have made
        // them before it calls the calculation. Afterwards a list that is still empty is released,
        // and a null pointer then means that there are no such pictures.
        well.ASBRPics->Insert(Pipe(1, 0, 6));
        well.ASBRPics->Insert(Pipe(2, 1, 4));
        well.ASBTeufen->Insert(0);
        well.ASBTeufen->Insert(6);
        well.ASBMinT = 0;
        well.ASBMaxT = 6;
        well.ASBMaxDum = 250;
        well.ASBRohrBeg = 75;
        well.ASBRohrAbst = 110;
        return true;
    };
    Well->CreateElementPictures();
    EXPECT_EQ(seen, 2);          // version 2 while calculating
    EXPECT_EQ(percent, -99);     // the guarded percentage
    EXPECT_EQ(ShownBoreholeRows(), 1);
    EXPECT_EQ(Object->TABLES_FindTable(u"$%ABBL"_s), shownBefore);
    EXPECT_TRUE(Well->AnyASBExist);
    ASSERT_TRUE(Well->ASBRPics);
    EXPECT_EQ(Well->ASBRPics->Count(), 2);
    EXPECT_FALSE(Well->ASBAPics);   // stayed empty: absent
    EXPECT_FALSE(Well->ASBElemente);
    EXPECT_EQ(Well->WellParams()->WellHorScale()->BoreHolePercent(), -150);

    TKolvexReferenceDC context;
    // With the pictures in place the layout can be calculated as well, so the state left behind by
    // CreateElementPictures is complete enough for CalcDraw.
    Well->CalcDraw(context.DC());
    EXPECT_TRUE(Well->CalcOK);
}

TEST_F(DrawWellPicturesTest, AFailingCalculationStillRestoresTheVersion)
{
    Well->WellParams()->WellSourceOptions()->SetVersion(u"second"_s);
    qsizetype seen = 0;
    // The explicit return type is needed because the body only throws: the deduced type would be
    // void, which does not convert to the bool that Calculation returns.
    Well->Calculation = [&](TKClass_TestDrawWell& well, TKClass_KolvexObject&, qint32, const TWellTextParams&) -> bool {
        seen = ShownBoreholeRows();
        // One pipe is stored before the error, so the test also shows that a half-filled list is
        // dropped and not kept as well data.
        well.ASBRPics->Insert(Pipe(1, 0, 6));
        throw EKolvexError::CreateStr(u"broken table"_s);
    };
    // The EKolvexError must not leave this call. The failure shows in AnyASBExist instead, and
    // then as a refused CalcDraw with problem 1197.
    EXPECT_NO_THROW(Well->CreateElementPictures());
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(ShownBoreholeRows(), 1);
    EXPECT_FALSE(Well->AnyASBExist);
    EXPECT_FALSE(Well->ASBRPics);
    TKolvexReferenceDC context;
    Well->CalcDraw(context.DC());
    EXPECT_FALSE(Well->CalcOK);
    TKL_ProblemInfo problem;
    Well->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1197);
}

TEST_F(DrawWellPicturesTest, InclinationAndDepthFactorScaleEveryList)
{
    Well->Calculation = [](TKClass_TestDrawWell& well, TKClass_KolvexObject&, qint32, const TWellTextParams&) {
        well.ASBRPics->Insert(Pipe(1, 2, 6));
        well.ASBTeufen->Insert(6);
        well.ASBElemente->Insert(TSVO_WellTextPic::Create(4, 1, 1, -1, u"PVC"_s, false));
        well.ASBMinT = 2;
        well.ASBMaxT = 6;
        well.ASBMaxDum = 100;
        return true;
    };
    // The factor multiplies the depths after the calculation has returned: 6 becomes 3 for the
    // deepest point, the pipe and the depth text, 2 becomes 1 for the smallest depth, and the data
    // text moves from 4 to 2.
    Group->ScaleParams()->SetFactor(0.5);
    Well->CreateElementPictures();
    ASSERT_TRUE(Well->AnyASBExist);
    EXPECT_DOUBLE_EQ(Well->ASBMaxT, 3);
    EXPECT_DOUBLE_EQ(Well->ASBMinT, 1);
    EXPECT_DOUBLE_EQ(Well->ASBRPics->Item(0).LG, 3);
    EXPECT_DOUBLE_EQ(Well->ASBTeufen->Item(0), 3);
    EXPECT_DOUBLE_EQ(Well->ASBElemente->Item(0).Teufe, 2);

    // Without a frame object nothing is asked.
    Group->FrameObject = nullptr;
    // The flag separates two outcomes that would otherwise look alike: a calculation that ran, and
    // one that was not called. AnyASBExist was true from the first half, so the call must also
    // clear it.
    bool asked = false;
    Well->Calculation = [&asked](TKClass_TestDrawWell&, TKClass_KolvexObject&, qint32, const TWellTextParams&) {
        asked = true;
        return true;
    };
    Well->CreateElementPictures();
    EXPECT_FALSE(asked);
    EXPECT_FALSE(Well->AnyASBExist);
}

// The default macros come from the object before each calculation; user macros stay; the
// translation types fall back to the object's well default.
TEST_F(DrawWellPicturesTest, DefaultTextMacrosAndTranslationTypes)
{
    TKClass_WellText* text = Well->WellParams()->WellText();
    // The user type protects the filter's macro. The borehole text keeps its default type, so its
    // old macro is overwritten by the one from the object.
    text->TextFilter()->SetTextType(wtmt_user);
    text->TextFilter()->SetTextMacro(u"$MINE$"_s);
    text->TextFilter()->SetTickAlign(2);
    text->TextBorehole()->SetTextMacro(u"$OLD$"_s);
    text->WellTextOptions()->SetTextTRC(3);
    TWellTextParams seen;
    Well->Calculation = [&seen](TKClass_TestDrawWell&, TKClass_KolvexObject&, qint32, const TWellTextParams& t) {
        // The parameters are copied because the reference is only good during the call, while the
        // checks come after it. Returning false then leaves the element without well data.
        seen = t;
        return false;
    };
    Well->CreateElementPictures();
    TWellTableTextParams expected{4, true, u"$OLD$"_s, 0};
    // The expected macro is asked from the object with the same table type 4 and translation type
    // 3. The check that it differs from the starting text makes sure that the comparisons after it
    // can fail.
    Object->WELL_CreateDefaultTranslations(3, expected);
    EXPECT_NE(expected.LabelMacro, u"$OLD$"_s);
    EXPECT_EQ(text->TextBorehole()->TextMacro(), expected.LabelMacro);
    EXPECT_EQ(seen.TextBorehole.LabelMacro, expected.LabelMacro);
    EXPECT_EQ(seen.TextBorehole.TabType, 4);
    EXPECT_EQ(seen.TextFilter.LabelMacro, u"$MINE$"_s);
    EXPECT_EQ(seen.TextFilter.TabType, 8);
    EXPECT_EQ(seen.TextFilter.LabelAlignment, 2);
    EXPECT_TRUE(seen.TextFilter.UseText);
    // The sign type was not set and so comes from the object, while the text type 3 was set above
    // and wins over the default.
    EXPECT_EQ(Well->SignTRC, Object->TRC_GetASBDrvNumb());
    EXPECT_EQ(Well->TextTRC, 3);
    EXPECT_FALSE(Well->AnyASBExist);

    // The version name of the descriptor.
    Well->WellParams()->WellSourceOptions()->SetVersion(QString());
    EXPECT_EQ(Well->GetWellVersionName(), Object->WELL_GetVersionNameByDesc(QString()));
    EXPECT_EQ(Well->GetWellVersionName(), u"first"_s);

    // The macro editor's tree offers the fields of the text's table.
    const TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    QString hint;
    EXPECT_TRUE(Well->BuildParameterTree(text->TextBorehole(), 3, tree.get(), hint));
    EXPECT_GT(tree->Items()->Count(), 0);
    const TKOwned<TKClass_KolvexTree> none = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // A parameter node that is not a text is still answered with true, but it adds no fields to
    // the tree.
    EXPECT_TRUE(Well->BuildParameterTree(Well->WellParams()->WellHorScale(), 1, none.get(), hint));
    EXPECT_EQ(none->Items()->Count(), 0);
}

} // namespace
} // namespace TK_DrawWell_Pictures_test
