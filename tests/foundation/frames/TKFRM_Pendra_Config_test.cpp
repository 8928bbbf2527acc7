// The frames of the link configuration over the test catalogue: names written back trimmed as
// each field asks, GUID drop-downs that select nothing for an unknown GUID, the dependency that
// the empty entry clears, the sublevel name that follows its switch, the refresh of predefined
// foundations and the XML export of the loaded configuration.
#include "foundation/frames/TKFRM_Pendra_Config.h"

#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Actions.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_ExeResultType.h"
#include "foundation/TK_Pendra_Analyse_ExeResultTypes.h"
#include "foundation/TK_Pendra_Analyse_FD_Type.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClass.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/TK_Pendra_FoundationTypes.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_ParameterTranslation.h"
#include "foundation/TK_Pendra_ParameterTranslations.h"
#include "foundation/TK_Pendra_Unit.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_Units.h"
#include "foundation/frames/TKFRM_Pendra_Analyse.h"
#include "foundation/frames/TKFRM_Pendra_Analyse_ExeResultType.h"
#include "foundation/frames/TKFRM_Pendra_Analyse_FD_Type.h"
#include "foundation/frames/TKFRM_Pendra_FoundationClass.h"
#include "foundation/frames/TKFRM_Pendra_FoundationType.h"
#include "foundation/frames/TKFRM_Pendra_ParameterTranslation.h"
#include "foundation/frames/TKFRM_Pendra_Unit.h"
#include "tests/config/frames/ConfigFrames_fixture.h"
#include "tests/foundation/Analyses_fixture.h"
#include "core/util/KolvexInteraction.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QFile>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace TKFRM_Pendra_Config_test {
namespace {

// Shows frames on objects of the test configuration. Show creates and attaches a frame, the test
// works its widgets and then reads the object, and Handler records what the frames report.
class ConfigFramesTest : public AnalysesTest {
protected:
    void SetUp() override
    {
        // The base goes first because Config() comes with it, and Ui has to stand before Show
        // creates the first widget.
        AnalysesTest::SetUp();
        Ui.emplace();
        Handler = std::make_unique<TRecordedFrameHandler>();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the frames were attached with the handler, so they are destroyed
        // while it and the UI context still exist.
        Frames.clear();
        Handler.reset();
        Ui.reset();
        AnalysesTest::TearDown();
    }
    // Creates a Frame without a Qt parent, hands it to Frames and attaches it to the object. The
    // returned pointer is borrowed and ends with TearDown, so a test must not delete it.
    template <class Frame>
    Frame* Show(TK_Kolvex* object)
    {
        auto* frame = new Frame(nullptr);
        Frames.emplace_back(frame);
        AttachFrame(frame, object, Handler->Handler());
        return frame;
    }
    // The tests use the result without a null check, so the GUID has to be one that the catalogue
    // holds.
    TKClass_Pendra_Analyse* Analyse(const char* guid) { return Config().Pendra_Analyses()->FindAnalyse(QString::fromLatin1(guid)); }

    std::optional<TUiContextScope> Ui;
    std::unique_ptr<TRecordedFrameHandler> Handler;
    std::vector<std::unique_ptr<QWidget>> Frames;
};

TEST_F(ConfigFramesTest, TextsAreWrittenBackTrimmedAsEachFieldAsks)
{
    TKClass_Pendra_Analyse* base = Analyse("{A-1}");
    auto* frame = Show<TKFRM_Pendra_Analyse>(base);
    TKClass_Pendra_ParameterTranslation* translation = base->ParameterTranslations()->AddTranslation(u"a"_s, u"b"_s);
    auto* translationFrame = Show<TKFRM_Pendra_ParameterTranslation>(translation);
    TKClass_Pendra_Unit* unit = Config().Pendra_UnitConfig()->PendraUnits()->AddUnit();
    auto* unitFrame = Show<TKFRM_Pendra_Unit>(unit);
    // Stored reads the object after the typing, so the comparison is with the value in the model
    // and not with the text in the edit.
    struct Case {
        QWidget* Edit;
        QString Typed;
        std::function<QString()> Stored;
        QString Expected;
    };
    // The analysis name and the default user name lose blanks at the end only: " Base 2  " becomes
    // " Base 2". The XML names, the application, its version and the display name lose them at
    // both ends. The short name is typed with a trailing blank alone, so that row does not tell
    // the two rules apart.
    const Case cases[] = {
        {frame->EDName, u" Base 2  "_s, [&] { return base->Name(); }, u" Base 2"_s},
        {frame->EDXMLName, u" base2 "_s, [&] { return base->XMLName(); }, u"base2"_s},
        {frame->EDExecuteApplication, u" /opt/engine "_s, [&] { return base->ExecuteApplication(); }, u"/opt/engine"_s},
        {frame->EDExecuteApplicationVersion, u" 5.2 "_s, [&] { return base->ExecuteApplicationVersion(); }, u"5.2"_s},
        {frame->EDDefaultUserName, u" Run "_s, [&] { return base->DefaultUserName(); }, u" Run"_s},
        {translationFrame->EDXMLName, u" zBot "_s, [&] { return translation->XMLName(); }, u"zBot"_s},
        {translationFrame->EDDisplayName, u" Depth to "_s, [&] { return translation->DisplayName(); }, u"Depth to"_s},
        {unitFrame->EDShortName, u"m "_s, [&] { return unit->ShortName(); }, u"m"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        TypeInto(c.Edit, c.Typed);
        EXPECT_EQ(c.Stored(), c.Expected);
    }
    // The configuration's frames report no change codes.
    EXPECT_TRUE(Handler->TakeCodes().isEmpty());
}

TEST_F(ConfigFramesTest, TheDependencyListsTheConfigurationsAnalysesAndTheEmptyEntryClearsIt)
{
    TKClass_Pendra_Analyse* middle = Analyse("{A-2}");
    auto* frame = Show<TKFRM_Pendra_Analyse>(middle);
    // One entry more than there are analyses: the empty one, which stands last and is picked below
    // through count() - 1.
    ASSERT_EQ(frame->CBDependOn->count(), Config().Pendra_Analyses()->Count() + 1);
    EXPECT_EQ(frame->CBDependOn->currentText(), u"Base"_s);
    EXPECT_TRUE(frame->RBBasic->isChecked());
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so the signal is
    // raised directly. That alone leaves the current index where it was.
    frame->CBDependOn->activated(frame->CBDependOn->count() - 1);
    EXPECT_TRUE(middle->DependOnAnalysisGUID().isEmpty());
    // An unknown GUID selects nothing; outside a configuration the list stays empty.
    middle->SetDependOnAnalysisGUID(u"{A-GONE}"_s);
    // The GUID was changed in the object and not through the frame, so the widgets are filled
    // again before they are read.
    frame->SetupEdits();
    EXPECT_EQ(frame->CBDependOn->currentIndex(), -1);
    // A root object has no configuration above it, so its list lacks even the empty entry: 0 and
    // not 1.
    TKOwned<TKClass_Pendra_Analyse> loose = TK_Kolvex::CreateRoot<TKClass_Pendra_Analyse>();
    EXPECT_EQ(Show<TKFRM_Pendra_Analyse>(loose.get())->CBDependOn->count(), 0);
    // The process type follows the radio buttons.
    frame->RBPostProcessing->click();
    EXPECT_EQ(middle->AnalysisProcessType(), panltp_postprocessing);
}

TEST_F(ConfigFramesTest, GUIDDropDownsShowTheNamedObjectOrNothing)
{
    TKClass_Pendra_Analyse_ExeResultType* type = Analyse("{A-5}")->ExeResultTypes()->ResultType(0);
    ASSERT_NE(type, nullptr);
    auto* typeFrame = Show<TKFRM_Pendra_Analyse_ExeResultType>(type);
    EXPECT_EQ(typeFrame->CBType->currentText(), u"Base"_s);
    typeFrame->CBType->activated(typeFrame->CBType->findText(u"Other"_s));
    EXPECT_EQ(type->ResultAnalysisTypeGUID(), u"{A-4}"_s);
    // QSpinBox cuts the value to its maximum before it reports the change, so the object receives
    // the maximum. The check needs a maximum of at most 5000 to hold.
    typeFrame->SEMax->setValue(5000);
    EXPECT_EQ(type->MaxSelectedResults(), typeFrame->SEMax->maximum()) << "clamped to the spin range";

    // This entry has no owner either, yet two foundation types are offered, so this list does not
    // depend on the place of the object as the dependency list does.
    TKOwned<TKClass_Pendra_Analyse_FD_Type> entry = TK_Kolvex::CreateRoot<TKClass_Pendra_Analyse_FD_Type>();
    entry->SetFoundationTypeGUID(u"{T-2}"_s);
    auto* entryFrame = Show<TKFRM_Pendra_Analyse_FD_Type>(entry.get());
    EXPECT_EQ(entryFrame->CBFoundationType->count(), 2);
    EXPECT_EQ(entryFrame->CBFoundationType->currentText(), u"Pile"_s);
    entry->SetFoundationTypeGUID(u"{T-9}"_s);
    entryFrame->SetupEdits();
    EXPECT_EQ(entryFrame->CBFoundationType->currentIndex(), -1);
    entryFrame->CBFoundationType->activated(0);
    EXPECT_EQ(entry->FoundationTypeGUID(), u"{T-1}"_s);
}

TEST_F(ConfigFramesTest, TheSublevelNameFollowsItsSwitchAndTheEditMode)
{
    TKClass_Pendra_FoundationType* type = Config().Pendra_FoundationClasses()->FoundFoundationType(u"{T-1}"_s);
    ASSERT_NE(type, nullptr);
    // Set before the frame is built, so that the edit is known to start disabled whatever the
    // catalogue holds.
    type->SetHasSections(false);
    auto* frame = Show<TKFRM_Pendra_FoundationType>(type);
    EXPECT_FALSE(frame->EDSectionsName->isEnabled());
    frame->CBHasSections->click();
    EXPECT_TRUE(type->HasSections());
    EXPECT_TRUE(frame->EDSectionsName->isEnabled());
    TypeInto(frame->EDSectionsName, u" Cone  "_s);
    EXPECT_EQ(type->SectionsName(), u" Cone  "_s) << "not trimmed";
    // The edit needs both the switch and the edit mode: with the switch on, leaving the edit mode
    // disables it and coming back enables it again.
    frame->SetFrameEditMode(false);
    EXPECT_FALSE(frame->EDSectionsName->isEnabled());
    frame->SetFrameEditMode(true);
    EXPECT_TRUE(frame->EDSectionsName->isEnabled());
    frame->RBDrawSpudcan->click();
    EXPECT_EQ(type->DrawType(), pendfddt_spudcan);
}

TEST_F(ConfigFramesTest, TheRefreshButtonPreparesThePredefinedFoundations)
{
    TKClass_Pendra_FoundationClass* foundationClass = Config().Pendra_FoundationClasses()->FoundationClass(0);
    TKClass_Pendra_FoundationType* type = foundationClass->FoundationTypes()->FoundationType(0);
    auto* action = ObjectAs<TKClass_PendraO_Action>(
        type->PreDefinedFoundations()->AddClassToCollection(TK_KolvexClass::Of<TKClass_PendraO_Action>()));
    action->PendraO_Analyses()->AddAnalyse(u"{A-1}"_s);
    auto* frame = Show<TKFRM_Pendra_FoundationClass>(foundationClass);
    // The list has to be empty beforehand, otherwise the count after the click would prove
    // nothing.
    ASSERT_EQ(action->PendraO_Analyses()->Analyse(0)->ModelNorms()->Count(), 0);
    frame->BTRefresh->click();
    EXPECT_GT(action->PendraO_Analyses()->Analyse(0)->ModelNorms()->Count(), 0);
}

TEST_F(ConfigFramesTest, TheXMLExportWritesTheLoadedConfiguration)
{
    Config().SetConfigFileVersion(u"3.7"_s);
    auto* frame = Show<TKFRM_Pendra_Config>(&Config());
    EXPECT_EQ(frame->EDVersion->Text(), u"3.7"_s);
    TypeInto(frame->EDVersion, u" 3.8 "_s);
    EXPECT_EQ(Config().ConfigFileVersion(), u"3.8"_s);
    // The export writes the configuration as loaded, not the one the editor works on.
    TKOwned<TK_Kolvex> edited = Config().CreateCopy();
    // The cast relies on CreateCopy giving an object of the same class. The version 9.9 is set in
    // the copy alone, which lets the file show which of the two was written.
    static_cast<TKClass_Pendra_Config*>(edited.get())->SetConfigFileVersion(u"9.9"_s);
    frame->SetPropertyClassObject(edited.get(), Handler->Handler());
    const QString file = Dir.filePath(u"export.xml"_s);
    QString filter;
    // Answers the save dialog that the button opens, as long as the guard lives. It notes the
    // offered filter and fills in the file name; if the arguments are of another kind, the filter
    // stays empty and the check below fails.
    const TKDialogGuard save(kdlg_SaveFile, [&](TKDialogArguments& arguments) {
        auto* chosen = dynamic_cast<TKFileDialogArguments*>(&arguments);
        filter = chosen ? chosen->Filter : QString();
        if (chosen)
            chosen->FileName = file;
        return mrOk;
    });
    frame->BTXMLExport->click();
    EXPECT_EQ(filter, u"XML-File (*.xml)|*.XML"_s);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray xml = written.readAll();
    EXPECT_TRUE(xml.contains("3.8"));
    // An empty file would pass this check too; the one for 3.8 before it rules that out.
    EXPECT_FALSE(xml.contains("9.9"));
}

} // namespace
} // namespace TKFRM_Pendra_Config_test
