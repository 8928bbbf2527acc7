// The small settings frames: users, portal settings, layer conversions and quick-view paper
// sizes, and the registration of all of the library's frames.

#include "config/ClassIDRegistry.h"
#include "config/KolvexObjectConversionModel.h"
#include "config/KolvexPageParams.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyString.h"
#include "config/TK_KolvexUsers.h"
#include "config/TK_ObjectType.h"
#include "config/TK_PaperSizes.h"
#include "config/TK_Updates.h"
#include "config/frames/KolvexConfigFrames.h"
#include "config/frames/TKFRM_InputPropertiesValues.h"
#include "config/frames/TKFRM_InputProperty.h"
#include "config/frames/TKFRM_InputPropertyDependence.h"
#include "config/frames/TKFRM_InputPropertyFileName.h"
#include "config/frames/TKFRM_InputPropertyNumeric.h"
#include "config/frames/TKFRM_InputPropertyString.h"
#include "config/frames/TKFRM_InputPropertyValue.h"
#include "config/frames/TKFRM_KolvexUser.h"
#include "config/frames/TKFRM_KolvexUserWGISConfig.h"
#include "config/frames/TKFRM_ObjectConversion.h"
#include "config/frames/TKFRM_ObjectConvertOptions.h"
#include "config/frames/TKFRM_ObjectType.h"
#include "config/frames/TKFRM_BuildUpdate.h"
#include "config/frames/TKFRM_QVC_PaperSizes.h"
#include "config/frames/TKFRM_Update.h"
#include "config/frames/TKFRM_UpdateAction.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStringList.h"
#include "tests/config/frames/ConfigFrames_fixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtTest/QTest>

#include <memory>

namespace TKFRM_Settings_test {
namespace {

// --- Doubles of the layer-description subsystem's conversion models.

class TKClass_ObjectConversion : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ObjectConversion, TK_Kolvex)
protected:
    TKClass_ObjectConversion() = default;
    // The base properties come first, then the two the frame edits. They use the shared ident
    // constants, so the frame and the test reach the same values by ident.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), KolvexObjectConversionProps::Name);
        InitProperty(ClassOf<TK_PropertyString>(), KolvexObjectConversionProps::ObjectTypes);
    }
};

// Four flags under the idents 1 to 4. The frame counts its boxes from 0, so box i belongs to ident
// i + 1.
class TKClass_ObjectConvertOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ObjectConvertOptions, TK_Kolvex)
protected:
    TKClass_ObjectConvertOptions() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        for (quint8 ident = 1; ident <= 4; ++ident)
            InitProperty(ClassOf<TK_PropertyByte>(), ident);
    }
};

// --- A double of the graphic document model's page parameters: it owns a paper-size list
// (child 1) and the page's paper size (child 2).

class TestPageParams : public TK_Kolvex, public IKolvexPageParams {
    TK_DECLARE_CLASS(TestPageParams, TK_Kolvex)
public:
    // The child numbers 1 and 2 used by these getters must be the ones InitProperties creates; the
    // size methods below use the page size without a null check.
    TKClass_PaperSizes* List() const { return GetObjectAs<TKClass_PaperSizes>(1); }
    TKClass_PaperSize* PagePaperSize() const override { return GetObjectAs<TKClass_PaperSize>(2); }
    // Scales the width by 100 and cuts off the fraction: 42.0 gives 4200.
    qint32 PageSizeX() const override { return qint32(PagePaperSize()->Width() * 100); }
    qint32 PageSizeY() const override { return qint32(PagePaperSize()->Height() * 100); }
    // Just records what the frame passes, so that a test can look at it. Without a paper size the
    // name becomes empty.
    void SetOldPaperSize(qint32 sizeX, qint32 sizeY, const TKClass_PaperSize* paperSize) override
    {
        OldX = sizeX;
        OldY = sizeY;
        OldName = paperSize ? paperSize->Name() : QString();
    }
    // A square page counts as upright, because the width has to be strictly greater.
    bool IsLandscape() const override { return PagePaperSize()->Width() > PagePaperSize()->Height(); }
    // Turns the page by swapping its sides and tells whether anything changed. With landscape
    // true, 21.0 x 29.7 becomes 29.7 x 21.0 and the result is true; a page that already lies that
    // way, or a square one, stays as it is and gives false.
    bool SetPageAlign(bool landscape) override
    {
        TKClass_PaperSize* size = PagePaperSize();
        if (IsLandscape() == landscape || size->Width() == size->Height())
            return false;
        // The width is kept aside because the next line overwrites it before it becomes the
        // height.
        const double width = size->Width();
        size->SetWidth(size->Height());
        size->SetHeight(width);
        return true;
    }
    qint32 OldX = 0;
    qint32 OldY = 0;
    QString OldName;

protected:
    TestPageParams() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // Creates the two children under the numbers that List and PagePaperSize ask for.
        InitKolvexClass(ClassOf<TKClass_PaperSizes>(), 1);
        InitKolvexClass(ClassOf<TKClass_PaperSize>(), 2);
    }
};

// Adds the global user configuration to the frame fixture: Users creates it on demand, and
// TearDown frees it so that no user is carried over into the next test.
class SettingsFramesTest : public ConfigFrameTest {
protected:
    void TearDown() override
    {
        // Runs after the frames, which are locals of the test bodies, have gone, and before the
        // base fixture takes down its own surroundings.
        FreeKolvexUsersConfig();
        ConfigFrameTest::TearDown();
    }
    // The returned list is lent by the global configuration and is valid until TearDown.
    TKClass_KolvexUsers* Users()
    {
        CreateKolvexUsersConfig();
        return KolvexUsersConfig()->KolvexUsers();
    }
    // The user belongs to the list. The system login is not set here, so users added this way have
    // none at first.
    static TKClass_KolvexUser* AddUser(TKClass_KolvexUsers* users, const QString& name, const QString& login)
    {
        TKClass_KolvexUser* user = users->AddUser();
        user->SetUserDisplayName(name);
        user->SetDBLoginName(login);
        return user;
    }
};

TEST_F(SettingsFramesTest, AUserNameOrLoginAnotherUserHasIsRefusedAndTheOldOneComesBack)
{
    TKClass_KolvexUsers* users = Users();
    AddUser(users, QStringLiteral("Anna"), QStringLiteral("anna"));
    TKClass_KolvexUser* bert = AddUser(users, QStringLiteral("Bert"), QStringLiteral("bert"));
    // Carl has no database login and serves for the case of empty logins at the end.
    TKClass_KolvexUser* carl = AddUser(users, QStringLiteral("Carl"), QString());
    TKFRM_KolvexUser frame(nullptr);
    AttachFrame(&frame, bert);
    EXPECT_EQ(frame.NameEdit()->Text(), QStringLiteral("Bert"));
    // Only the start of the label is compared; the sample name that follows is left open.
    EXPECT_TRUE(frame.findChild<TKolvexLabel*>(QStringLiteral("LBSysLogin"))->text().startsWith(
        QStringLiteral("Username Workstation: (Sample: ")));

    // The rows run one after the other on the same user, so their order counts: the first expects
    // the stored name still to be Bert, the second turns it into Berta.
    struct TCase {
        TKolvexEdit* Edit;
        QString Typed;
        QString Stored;     // what the user holds afterwards
        bool Refused;
    };
    const TCase cases[] = {
        {frame.NameEdit(), QStringLiteral("ANNA"), QStringLiteral("Bert"), true},          // ignoring case
        {frame.NameEdit(), QStringLiteral("  Berta "), QStringLiteral("Berta"), false},    // trimmed
        {frame.DBLoginEdit(), QStringLiteral("Anna"), QStringLiteral("bert"), true},
        {frame.DBLoginEdit(), QStringLiteral("bb"), QStringLiteral("bb"), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        // The driver has to exist before the typing, since a refusal opens a modal dialog that
        // would otherwise wait for an answer. A new one per row keeps the records of the rows
        // apart.
        TModalDialogDriver driver;
        if (c.Refused)
            driver.Expect([](QWidget* dialog, const TModalDialogRecord&) { QTest::keyClick(dialog, Qt::Key_Escape); });
        TypeInto(c.Edit, c.Typed);
        // The property to check follows from the edit that was typed into.
        const quint8 ident = c.Edit == frame.NameEdit() ? TKClass_KolvexUser::PropUserDisplayName
                                                        : TKClass_KolvexUser::PropDBLoginName;
        EXPECT_EQ(bert->GetPVString(ident), c.Stored);
        // After a refusal the edit shows the stored value again. After an accepted entry it keeps
        // the typed text: "  Berta " stays in the edit with its spaces, while the user holds
        // "Berta".
        EXPECT_EQ(c.Edit->Text(), c.Refused ? c.Stored : c.Typed);
        // Fatal on purpose, as the next check reads the first record.
        ASSERT_EQ(driver.Records().size(), c.Refused ? 1 : 0);
        if (c.Refused)
            EXPECT_EQ(driver.Records()[0].Text, QStringLiteral("The name '%1' is already in use.").arg(c.Typed));
    }

    // Users without a login are not alike: a second empty login is accepted.
    AttachFrame(&frame, carl);
    // No dialog is expected, so an unwanted message would show up in the records.
    TModalDialogDriver driver;
    // A character is typed first so that the empty text is a real change. Anna and Bert have no
    // system login either, so a plain comparison for equal names would refuse it.
    TypeInto(frame.SysLoginEdit(), QStringLiteral("x"));
    TypeInto(frame.SysLoginEdit(), QString());
    EXPECT_EQ(carl->SYSLoginName(), QString());
    EXPECT_TRUE(driver.Records().isEmpty());
}

TEST_F(SettingsFramesTest, ThePasswordEditNeverHoldsTheStoredPassword)
{
    // Keeps the passwords of this test in memory and has to be in place before the first one is
    // stored.
    TMemorySecretStoreScope secrets;
    TKClass_KolvexUser* user = AddUser(Users(), QStringLiteral("Anna"), QStringLiteral("anna"));
    TKClass_KolvexUserWGISConfig* config = user->WGISConfig();
    TKFRM_KolvexUserWGISConfig frame(nullptr);

    // Without a stored password the edit is empty.
    AttachFrame(&frame, config);
    EXPECT_EQ(frame.PasswordEdit()->Text(), QString());
    EXPECT_EQ(frame.PasswordEdit()->echoMode(), QLineEdit::Password);

    config->SetDecodedWGISPassword(QStringLiteral("s3cret!"));
    AttachFrame(&frame, config);
    // The password was set behind the frame's back, so the frame was bound again. It now shows a
    // fixed placeholder that tells that a password exists, but not what it is.
    EXPECT_EQ(frame.PasswordEdit()->Text(), TKFRM_KolvexUserWGISConfig::StoredPasswordPlaceholder());
    // Putting the placeholder into the edit must not count as typing, otherwise binding the frame
    // would overwrite the stored password with the placeholder.
    EXPECT_EQ(config->DecodedWGISPassword(), QStringLiteral("s3cret!"));

    // Typing replaces the password (trimmed); the stored value stays a reference.
    TypeInto(frame.PasswordEdit(), QStringLiteral(" new pass "));
    // Only the outer spaces are cut; the one inside belongs to the password.
    EXPECT_EQ(config->DecodedWGISPassword(), QStringLiteral("new pass"));
    // The property itself holds a reference into the secret store, so whoever reads or saves it
    // does not get the password.
    EXPECT_TRUE(IsSecretStoreReference(config->WGISPassword()));
    EXPECT_FALSE(config->WGISPassword().contains(QStringLiteral("new pass")));

    // Clearing the edit stores an empty password.
    AttachFrame(&frame, config);
    // The frame was bound again just before, so the edit holds the placeholder. Emptying it must
    // be taken as a wish to remove the password.
    frame.PasswordEdit()->clear();
    EXPECT_EQ(config->DecodedWGISPassword(), QString());
    EXPECT_EQ(config->WGISPassword(), QString());
    // The store is empty too: the secret goes along with its reference and does not stay behind as
    // an orphan.
    EXPECT_TRUE(secrets.Store().Secrets.isEmpty());

    // The parameters replace the list, trimmed.
    frame.ParamsMemo()->setPlainText(QStringLiteral("  USER=anna\nLAYER=geo\n\n"));
    // Four lines of text become two entries, because the blank ones are dropped and the leading
    // spaces of the first are cut.
    ASSERT_EQ(config->WGISParams()->Count(), 2);
    EXPECT_EQ(config->WGISParams()->GetString(0), QStringLiteral("USER=anna"));
    EXPECT_EQ(config->WGISParams()->GetString(1), QStringLiteral("LAYER=geo"));
}

TEST_F(SettingsFramesTest, ConversionFramesWriteTheirPropertiesAndReportTheNameChange)
{
    TRecordedFrameHandler handler;
    auto conversion = TK_Kolvex::CreateRoot<TKClass_ObjectConversion>();
    conversion->SetPVString(KolvexObjectConversionProps::Name, QStringLiteral("SEP"));
    TKFRM_ObjectConversion frame(nullptr);
    AttachFrame(&frame, conversion.get(), handler.Handler());
    EXPECT_EQ(frame.NameEdit()->Text(), QStringLiteral("SEP"));
    EXPECT_TRUE(frame.AutoClassValid());
    // Filling the edits while binding must not be reported as a change by the user.
    EXPECT_TRUE(handler.TakeCodes().isEmpty());

    TypeInto(frame.NameEdit(), QStringLiteral("Alt"));
    EXPECT_EQ(conversion->GetPVString(KolvexObjectConversionProps::Name), QStringLiteral("Alt"));
    const QList<qintptr> codes = handler.TakeCodes();
    // Needed before the next check, because all_of is true for an empty list. The number of
    // reports is left open, as typing may send several.
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](qintptr code) { return code == 202; }));
    frame.ObjectTypesMemo()->setPlainText(QStringLiteral("BOHRUNG\nPEGEL"));
    EXPECT_EQ(conversion->GetPVString(KolvexObjectConversionProps::ObjectTypes), QStringLiteral("BOHRUNG\nPEGEL"));
    // The object types do not affect the name, so changing them reports nothing. The codes of the
    // name change were taken out above and cannot show up here.
    EXPECT_TRUE(handler.TakeCodes().isEmpty());

    auto options = TK_Kolvex::CreateRoot<TKClass_ObjectConvertOptions>();
    // Ident 3 is the box with index 2, checked below.
    options->SetPVBoolean(3, true);
    TKFRM_ObjectConvertOptions optionsFrame(nullptr);
    AttachFrame(&optionsFrame, options.get());
    EXPECT_EQ(optionsFrame.OptionBox(0)->text(), MessageText(9144));
    EXPECT_TRUE(optionsFrame.OptionBox(2)->isChecked());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const bool before = options->GetPVBoolean(quint8(i + 1));
        // A click without a position goes to the middle of the widget, which can lie beyond its
        // text; the point near the left edge is where a check box has its indicator.
        QTest::mouseClick(optionsFrame.OptionBox(i), Qt::LeftButton, {}, QPoint(5, 8));
        // Compares with the value before the click because the boxes start differently: ident 3
        // goes from true to false, the others from false to true.
        EXPECT_NE(options->GetPVBoolean(quint8(i + 1)), before);
        // The remaining boxes still have to agree with their own properties, so a click written to
        // the wrong ident is noticed.
        for (int other = 0; other < 4; ++other) {
            if (other != i)
                EXPECT_EQ(options->GetPVBoolean(quint8(other + 1)), optionsFrame.OptionBox(other)->isChecked());
        }
    }
}

TEST_F(SettingsFramesTest, ThePaperSizeChoiceWritesThePagesPaperSize)
{
    TRecordedFrameHandler handler;
    auto page = TK_Kolvex::CreateRoot<TestPageParams>();
    TKClass_PaperSizes* list = page->List();
    list->AddPaperSize(QStringLiteral("A4"), 21.0, 29.7);
    list->AddPaperSize(QStringLiteral("A3"), 29.7, 42.0);
    page->PagePaperSize()->SetName(QStringLiteral("A3"));
    // The page's A3 lies on its side, 42.0 x 29.7, while the list entry is 29.7 x 42.0. The frame
    // still has to recognise it as entry 1.
    page->PagePaperSize()->SetWidth(42.0);
    page->PagePaperSize()->SetHeight(29.7);
    list->IsQVC = true;
    {
        // The frame lives in a block of its own, so that its destructor has run before IsQVC is
        // checked below.
        TKFRM_QVC_PaperSizes frame(nullptr);
        AttachFrame(&frame, list, handler.Handler());
        ASSERT_EQ(frame.PaperSizeList()->count(), 2);
        EXPECT_EQ(frame.PaperSizeList()->itemText(0), QStringLiteral("A4"));
        EXPECT_EQ(frame.PaperSizeList()->currentIndex(), 1);
        EXPECT_TRUE(frame.LandscapeButton()->isChecked());
        // On binding, the frame hands the page's present size to SetOldPaperSize before anything
        // is chosen: 42.0 arrives as 4200.
        EXPECT_EQ(page->OldName, QStringLiteral("A3"));
        EXPECT_EQ(page->OldX, 4200);
        EXPECT_TRUE(handler.TakeCodes().isEmpty());

        // Choosing A4 copies it and keeps the page turned.
        frame.PaperSizeList()->setCurrentIndex(0);
        // Setting the index from code does not send activated, which a combo box keeps for choices
        // by the user, so the test sends it itself.
        Q_EMIT frame.PaperSizeList()->activated(0);
        EXPECT_EQ(page->PagePaperSize()->Name(), QStringLiteral("A4"));
        // The A4 entry is 21.0 wide and 29.7 high. The page was landscape, so the copy is turned
        // and 29.7 becomes its width; copying and turning together give a single report.
        EXPECT_DOUBLE_EQ(page->PagePaperSize()->Width(), 29.7);
        EXPECT_EQ(handler.TakeCodes(), QList<qintptr>{263});

        // Turning upright reports; clicking the checked button again changes nothing.
        QTest::mouseClick(frame.PortraitButton(), Qt::LeftButton, {}, QPoint(5, 8));
        // The sides are swapped back to 21.0 x 29.7. A further request for upright finds the page
        // that way already, and SetPageAlign answers false.
        EXPECT_DOUBLE_EQ(page->PagePaperSize()->Width(), 21.0);
        EXPECT_EQ(handler.TakeCodes(), QList<qintptr>{263});
        QTest::mouseClick(frame.PortraitButton(), Qt::LeftButton, {}, QPoint(5, 8));
        EXPECT_TRUE(handler.TakeCodes().isEmpty());
        EXPECT_EQ(list->PaperSize(0)->Width(), 21.0);   // the list entry itself is untouched
    }
    // The frame ends the list's quick-view state.
    EXPECT_FALSE(list->IsQVC);

    // A list without page parameters shows an empty choice and writes nothing.
    auto loose = TK_Kolvex::CreateRoot<TKClass_PaperSizes>();
    // The list does hold a size, so the empty choice below comes from the missing page and not
    // from an empty list.
    loose->AddPaperSize(QStringLiteral("A4"), 21.0, 29.7);
    TKFRM_QVC_PaperSizes frame(nullptr);
    AttachFrame(&frame, loose.get(), handler.Handler());
    EXPECT_EQ(frame.PaperSizeList()->count(), 0);
    // Without a page there is nothing to turn, and the click has to pass without effect.
    QTest::mouseClick(frame.LandscapeButton(), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(handler.TakeCodes().isEmpty());
}

TEST_F(SettingsFramesTest, TheStartRoutineRegistersEveryFrameForItsClass)
{
    // Both doubles become known model classes before the start routine runs; the cases below
    // expect their frames to be registered too.
    RegisterModelClass<TKClass_ObjectConversion>(9301);
    RegisterModelClass<TKClass_ObjectConvertOptions>(9302);
    // Building this object performs the registration, and it stays alive through all the lookups
    // below.
    TConfigFrameRegistration registration;
    EXPECT_GT(registration.Registered, 0);
    TKolvexFrameClasses* registry = FrameClassRegistry();
    using TCase = std::pair<TKOwned<TK_Kolvex>, TK3PropertyFrameClass>;
    // Pairs a model object with the frame class expected for it. The vector owns the objects, so
    // they outlive the lookups in the loop.
    std::vector<TCase> cases;
    cases.push_back({TK_Kolvex::CreateRoot<TKClass_KolvexUser>(), FrameClassOf<TKFRM_KolvexUser>()});
    cases.push_back({TK_Kolvex::CreateRoot<TKClass_KolvexUserWGISConfig>(), FrameClassOf<TKFRM_KolvexUserWGISConfig>()});
    // The general input property and its special kinds are listed side by side: a lookup that
    // settles for the general frame would fail on the rows that follow.
    cases.push_back({TK_Kolvex::CreateRoot<TKClass_InputProperty>(), FrameClassOf<TKFRM_InputProperty>()});
    cases.push_back({TK_Kolvex::CreateRoot<TKClass_InputPropertyNumeric>(), FrameClassOf<TKFRM_InputPropertyNumeric>()});
    cases.push_back({TK_Kolvex::CreateRoot<TKClass_InputPropertyString>(), FrameClassOf<TKFRM_InputPropertyString>()});
    cases.push_back(
        {TK_Kolvex::CreateRoot<TKClass_InputPropertyFileName>(), FrameClassOf<TKFRM_InputPropertyFileName>()});
    cases.push_back(
        {TK_Kolvex::CreateRoot<TKClass_InputPropertyDependence>(), FrameClassOf<TKFRM_InputPropertyDependence>()});
    cases.push_back({TK_Kolvex::CreateRoot<TKClass_InputPropertyValue>(), FrameClassOf<TKFRM_InputPropertyValue>()});
    cases.push_back(
        {TK_Kolvex::CreateRoot<TKClass_InputPropertiesValues>(), FrameClassOf<TKFRM_InputPropertiesValues>()});
    cases.push_back({TK_Kolvex::CreateRoot<TKClass_ObjectType>(), FrameClassOf<TKFRM_ObjectType>()});
    cases.push_back({TK_Kolvex::CreateRoot<TKClass_ObjectConversion>(), FrameClassOf<TKFRM_ObjectConversion>()});
    cases.push_back({TK_Kolvex::CreateRoot<TKClass_ObjectConvertOptions>(), FrameClassOf<TKFRM_ObjectConvertOptions>()});
    cases.push_back({TK_Kolvex::CreateRoot<TKClass_Update>(), FrameClassOf<TKFRM_Update>()});
    cases.push_back({TK_Kolvex::CreateRoot<TKClass_BuildUpdate>(), FrameClassOf<TKFRM_BuildUpdate>()});
    cases.push_back({TK_Kolvex::CreateRoot<TKClass_UpdateAction>(), FrameClassOf<TKFRM_UpdateAction>()});
    for (const TCase& c : cases) {
        // Names the expected frame class in a failure message, since all rows share one check.
        SCOPED_TRACE(c.second->ClassName().toStdString());
        EXPECT_EQ(registry->FindClass(c.first.get(), nullptr), c.second);
    }
    // The paper-size list of page parameters is the paper choice while it is a quick view.
    auto page = TK_Kolvex::CreateRoot<TestPageParams>();
    page->List()->IsQVC = true;
    // Here the class alone does not decide: the same list object gets another answer once IsQVC
    // changes, so a lookup result must not be remembered per class.
    EXPECT_EQ(registry->FindClass(page->List(), nullptr), FrameClassOf<TKFRM_QVC_PaperSizes>());
    page->List()->IsQVC = false;
    // Just excludes the paper choice; whether another frame or none is found is left open.
    EXPECT_NE(registry->FindClass(page->List(), nullptr), FrameClassOf<TKFRM_QVC_PaperSizes>());
    // A paper-size list outside page parameters is no paper choice.
    auto list = TK_Kolvex::CreateRoot<TKClass_PaperSizes>();
    // The flag by itself is not enough: the list also has to belong to page parameters, or there
    // would be no page to write the choice to.
    list->IsQVC = true;
    EXPECT_NE(registry->FindClass(list.get(), nullptr), FrameClassOf<TKFRM_QVC_PaperSizes>());
}

} // namespace
} // namespace TKFRM_Settings_test
