// The ground-model frames over the test catalogue: a ground model as generator and as result,
// and a ground unit's depths, ground type and behaviour choice.
#include "foundation/frames/TKFRM_PendraO_GroundMass.h"

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyRef.h"
#include "config/TK_InputPropertyValue.h"
#include "config/frames/TKFRM_InputPropertiesValues.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "foundation/PendraLinkIDs.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_GroundUnit.h"
#include "foundation/TK_PendraO_GroundUnits.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_GM.h"
#include "foundation/TK_Pendra_Analyse_GM_GBehaviour.h"
#include "foundation/TK_Pendra_Analyse_GM_GBehaviours.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_UnitSystem.h"
#include "foundation/TK_Pendra_UnitSystems.h"
#include "foundation/frames/frm_PendraO_GroundUnit.h"
#include "foundation/frames/TKFRM_PendraO_Coordinates.h"
#include "foundation/TK_PendraO_Coordinates.h"
#include "tests/config/frames/ConfigFrames_fixture.h"
#include "tests/foundation/Analyses_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QLocale>
#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace TKFRM_PendraO_GroundMass_test {
namespace {

// Macro name and description get the same text, and the unit m with two decimals goes to all three
// parameters. The tests look at the GUIDs and at the unit of the bottom depth.
void addNumeric(TKClass_Pendra_Config& config, const char* guid, const char* macro)
{
    TKClass_InputProperty* parameter = config.InputProperties()->AddInputProperty();
    parameter->SetPropertyGUID(QString::fromLatin1(guid));
    parameter->SetMacroName(QString::fromLatin1(macro));
    parameter->SetDescription(QString::fromLatin1(macro));
    parameter->SetPropertyType(iptp_numeric);
    parameter->NumericDefinitions()->SetPropertyUnit(u"m"_s);
    parameter->NumericDefinitions()->SetDecimals(2);
}

void addCode(TKClass_Dictionary* dictionary, const char* code, const char* longText)
{
    // The collection creates and keeps the new code; the pointer is only used to fill it.
    auto* item = ObjectAs<TKClass_DictionaryCode>(
        dictionary->Codes()->AddClassToCollection(TK_KolvexClass::Of<TKClass_DictionaryCode>()));
    item->SetCode(QString::fromLatin1(code));
    item->SetDefaultLong(QString::fromLatin1(longText));
}

// "Base" with its default norm EC7 {N-1} admits "f" drained (order 10, needs PHI) and "c"
// undrained (order 2, needs CU).
class GroundFramesTest : public AnalysesTest {
protected:
    void SetUp() override
    {
        AnalysesTest::SetUp();
        TKClass_Pendra_Config& config = Config();
        // The bottom depth needs a definition in the catalogue, since its unit m appears again in
        // the label of the top, " [m]:".
        addNumeric(config, PendraBottomDepthParameterGUID, "ZBOT");
        addNumeric(config, "{P-PHI}", "PHI");
        addNumeric(config, "{P-CU}", "CU");
        addCode(config.DictionaryGroundBehaviour(), "f", "drained");
        addCode(config.DictionaryGroundBehaviour(), "c", "undrained");
        addCode(config.DictionaryGroundType(), "S", "Sand");
        addCode(config.DictionaryGroundType(), "C", "Clay");
        // Called after the codes are added, so that both dictionaries' runtime data include them.
        config.DictionaryGroundBehaviour()->REFRESH_CodesRuntimes();
        config.DictionaryGroundType()->REFRESH_CodesRuntimes();
        TKClass_Pendra_Analyse_Norm* norm =
            config.Pendra_Analyses()->FindAnalyse(u"{A-1}"_s)->Models()->Model(0)->Pendra_Norms()->FindNorm(u"{N-1}"_s);
        // The behaviours are added in the opposite order of their display numbers: "f" with 10
        // first, then "c" with 2. A list in order of adding would therefore differ from the
        // expected one.
        for (auto [code, order, parameter] : {std::tuple{"f", 10, "{P-PHI}"}, std::tuple{"c", 2, "{P-CU}"}}) {
            TKClass_Pendra_Analyse_GM_GBehaviour* behaviour =
                norm->GroundModel()->GroundBehaviours()->AddBehaviour(QString::fromLatin1(code));
            behaviour->SetDisplayOrder(qint16(order));
            behaviour->InputPropertyRefs()->AddRef(QString::fromLatin1(parameter));
        }
        // One unit system for each use. "Piles" is valid for foundations only and must stay out of
        // the ground model's choice.
        for (auto [guid, name, soil] : {std::tuple{"{S-1}", "SI", true}, std::tuple{"{S-2}", "Piles", false}}) {
            TKClass_Pendra_UnitSystem* system = config.Pendra_UnitConfig()->PendraUnitSystems()->AddUnitSystem();
            system->SetGUID(QString::fromLatin1(guid));
            system->SetName(QString::fromLatin1(name));
            system->SetValidForGroundmass(soil);
            system->SetValidForFoundation(!soil);
        }
        // The user interface scope comes first and the frame registration second; TearDown takes
        // them down the other way round.
        Ui.emplace();
        Registration.emplace();
        Handler = std::make_unique<TRecordedFrameHandler>();
        GroundMass = TK_Kolvex::CreateRoot<TTestGroundMass>();
        // Two different names, so that the generator and the result can be told apart by the text
        // the frame shows.
        GroundMass->SetName(u"Slope"_s);
        GroundMass->SetTreeName(u"Run 1 - Slope"_s);
    }
    void TearDown() override
    {
        // Frames are released before the ground model they point to, and before the handler they
        // report to.
        UnitFrame.reset();
        MassFrame.reset();
        GroundMass.reset();
        Handler.reset();
        Registration.reset();
        Ui.reset();
        AnalysesTest::TearDown();
    }
    // The bottom depth is all a unit is given. Units added one after the other lie below each
    // other, so the order of the calls decides which one is above.
    TKClass_PendraO_GroundUnit* AddUnit(double bottom)
    {
        auto* unit = ObjectAs<TKClass_PendraO_GroundUnit>(
            GroundMass->PendraO_GroundUnits()->AddClassToCollection(TK_KolvexClass::Of<TKClass_PendraO_GroundUnit>()));
        unit->SetBottom(bottom);
        return unit;
    }
    TKFRM_PendraO_GroundUnit* ShowUnit(TKClass_PendraO_GroundUnit* unit)
    {
        UnitFrame = std::make_unique<TKFRM_PendraO_GroundUnit>(nullptr);
        AttachFrame(UnitFrame.get(), unit, Handler->Handler());
        // Codes from filling the frame are dropped, so the exact lists compared later hold the
        // test's own changes only.
        Handler->TakeCodes();
        return UnitFrame.get();
    }

    std::optional<TUiContextScope> Ui;
    std::optional<TConfigFrameRegistration> Registration;
    std::unique_ptr<TRecordedFrameHandler> Handler;
    // Owned by the fixture as a root object, without a project around it.
    TKOwned<TTestGroundMass> GroundMass;
    std::unique_ptr<TKFRM_PendraO_GroundMass> MassFrame;
    std::unique_ptr<TKFRM_PendraO_GroundUnit> UnitFrame;
};

TEST_F(GroundFramesTest, AGeneratorEditsItsNameAndUnitSystemAResultShowsItsTreeName)
{
    MassFrame = std::make_unique<TKFRM_PendraO_GroundMass>(nullptr);
    AttachFrame(MassFrame.get(), GroundMass.get(), Handler->Handler());
    Handler->TakeCodes();
    EXPECT_EQ(MassFrame->Edit_Name->Text(), u"Slope"_s);
    ASSERT_EQ(MassFrame->CBUnitSystem->count(), 1) << "the ground models' unit systems only";
    EXPECT_EQ(MassFrame->CBUnitSystem->itemText(0), u"SI"_s);
    EXPECT_TRUE(MassFrame->LBVariationCount->isVisibleTo(MassFrame.get()));
    TypeInto(MassFrame->Edit_Name, u"Slope east  "_s);
    EXPECT_EQ(GroundMass->Name(), u"Slope east"_s) << "trailing blanks go";
    // Emits the signal a user's choice would send; setting the current index from code does not
    // emit activated.
    MassFrame->CBUnitSystem->activated(0);
    EXPECT_EQ(GroundMass->UnitSystemGUID(), u"{S-1}"_s);
    const QList<qintptr> codes = Handler->TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](qintptr code) { return code == 296; }));

    // Switched before a new frame is made, because the frame takes over the kind when the object
    // is attached.
    GroundMass->Generator = false;
    MassFrame = std::make_unique<TKFRM_PendraO_GroundMass>(nullptr);
    AttachFrame(MassFrame.get(), GroundMass.get(), Handler->Handler());
    EXPECT_EQ(MassFrame->Edit_Name->Text(), u"Run 1 - Slope"_s);
    // A result keeps its name edit but read-only, whereas the unit system and the variation count
    // are not shown at all.
    EXPECT_TRUE(MassFrame->Edit_Name->ReadOnly());
    EXPECT_FALSE(MassFrame->CBUnitSystem->isVisibleTo(MassFrame.get()));
    EXPECT_FALSE(MassFrame->LBVariationCount->isVisibleTo(MassFrame.get()));
}

TEST_F(GroundFramesTest, AUnitWithoutPossibleBehavioursOffersOnlyUnknown)
{
    // Only there to lie above the unit shown: its bottom of 2.5 becomes the top of the one that
    // ends at 6.
    AddUnit(2.5);
    TKFRM_PendraO_GroundUnit* frame = ShowUnit(AddUnit(6));
    // This test adds no analysis to the ground model, so there is no norm to offer a behaviour and
    // just the placeholder remains.
    ASSERT_EQ(frame->CBBehaviour->count(), 1);
    EXPECT_EQ(frame->CBBehaviour->itemText(0), u"-unknown-"_s);
    // The top is the unit above's bottom, read-only, in the bottom value's unit.
    EXPECT_EQ(frame->EDTop->Text(), QLocale().toString(2.5, 'f', 1));
    EXPECT_FALSE(frame->EDTop->isEnabled());
    frame->SetFrameEditMode(true);
    // Checked again after edit mode is switched on, since enabling the frame's controls could
    // otherwise enable the top with them.
    EXPECT_FALSE(frame->EDTop->isEnabled());
    EXPECT_EQ(frame->LBTop->text(), MessageText(4824) + u" [m]:"_s);
}

TEST_F(GroundFramesTest, ChoosingABehaviourStoresItsCodeAndRebuildsTheValues)
{
    TKClass_PendraO_Analyse* base = GroundMass->PendraO_Analyses()->AddAnalyse(u"{A-1}"_s);
    // The norms have to be prepared before the default one can be selected. That norm, {N-1},
    // carries the two behaviours added in SetUp.
    base->PrepareModelNorms(false);
    base->SelectAllOrDefaultNorms(true);
    TKClass_PendraO_GroundUnit* unit = AddUnit(3);
    TKFRM_PendraO_GroundUnit* frame = ShowUnit(unit);
    QStringList offered;
    for (int i = 0; i < frame->CBBehaviour->count(); ++i)
        offered += frame->CBBehaviour->itemText(i);
    // Display order 2 comes before 10, so undrained stands first although it was added last. The
    // placeholder is absent now that there are real choices.
    EXPECT_EQ(offered, (QStringList{u"undrained"_s, u"drained"_s}));
    // The ground types of the dictionary; any text may be typed.
    EXPECT_GE(frame->CBGroundType->findText(u"Clay"_s), 0);
    // The text is not in the dictionary and has to be stored as typed, with one change reported.
    frame->CBGroundType->setEditText(u"Silty sand"_s);
    EXPECT_EQ(unit->GroundType(), u"Silty sand"_s);
    EXPECT_EQ(Handler->TakeCodes(), QList<qintptr>{296});

    // findText matches whole texts by default, so "drained" does not hit "undrained" and gives
    // index 1.
    frame->CBBehaviour->activated(frame->CBBehaviour->findText(u"drained"_s));
    // The code is stored, not the text shown: "drained" becomes "f".
    EXPECT_EQ(unit->GroundBehaviour(), u"f"_s);
    EXPECT_EQ(Handler->TakeCodes(), QList<qintptr>{296});
    // The unit's values are those of the new behaviour, and the frame shows them.
    ASSERT_EQ(unit->InputPropertiesValues()->Count(), 1);
    EXPECT_EQ(unit->InputPropertiesValues()->Value(0)->PropertyGUID(), u"{P-PHI}"_s);
    QStringList values;
    // Reads the rows the frame displays now, which shows that it was rebuilt along with the unit's
    // values. The cast relies on the rows being value frames.
    for (TK3PropertyFrame* row : frame->SubFrameProps->SubFrames())
        values += static_cast<TKFRM_InputPropertyValue*>(row)->Value()->PropertyGUID();
    EXPECT_TRUE(values.contains(u"{P-PHI}"_s)) << values.join(u',').toStdString();
    // CU belongs to "c", the behaviour not chosen, and may not appear among the rows.
    EXPECT_FALSE(values.contains(u"{P-CU}"_s)) << values.join(u',').toStdString();
}

TEST_F(GroundFramesTest, CoordinatesWithoutARecordShowNothingAndAreValid)
{
    ASSERT_NE(GroundMass->Coordinates(), nullptr);
    // A local frame, so it is destroyed at the end of the test, before TearDown releases the
    // ground model.
    TKFRM_PendraO_Coordinates frame(nullptr);
    AttachFrame(&frame, GroundMass->Coordinates(), Handler->Handler());
    // Only the coordinates were handed over; the frame has to find the ground model they belong to
    // from them.
    EXPECT_EQ(frame.ParentGroundMass, GroundMass.get());
    EXPECT_EQ(frame.MaskPanel(), nullptr);
    // With no mask built there is nothing to check, and the frame must still call itself valid.
    EXPECT_TRUE(frame.FrameIsValid(true));
}

} // namespace
} // namespace TKFRM_PendraO_GroundMass_test
