// The frames of a cross section's scenes in the property pane, driven as a user would: scenario
// files loaded and saved through the file dialogs, one scene's fields and enabling by kind, the
// objects a scene applies to with their own offsets, the distance-ruler scene and its labelling.
#include "graphics/sections/frames/TKFRM_SectionObjectInfoOptions.h"
#include "graphics/sections/frames/TKFRM_SectionScene.h"
#include "graphics/sections/frames/TKFRM_SectionSceneObjectInfo.h"
#include "graphics/sections/frames/TKFRM_SectionSceneObjects.h"
#include "graphics/sections/frames/TKFRM_SectionScenes.h"

#include "core/messages/MessageText.h"
#include "graphics/depthscale/TK_DepthScale.h"
#include "graphics/depthscale/frames/TKFRM_DepthScaleAxis.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "graphics/sections/TK_SectionObjectInfo.h"
#include "graphics/sections/TK_SectionScene.h"
#include "graphics/sections/TK_SectionParams.h"
#include "projects/TK_KolvexObject.h"
#include "tests/graphics/sections/frames/SectionFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace TKFRM_SectionScenes_test {
namespace {

using SectionFrames_fixture::SectionFramesFixture;

// Called from a driver callback while the dialog is open. It relies on the object names Qt gives
// the parts of its own widget-based file dialog, so a native system dialog, which has no such
// children, would stop at the assertions. A failed assertion returns from this helper alone, not
// from the test that scripted it.
void ChooseFile(QWidget* dialog, const QString& folder, const QString& typed)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr);
    // The folder comes first, so that the bare file name typed below is resolved against it.
    fileDialog->setDirectory(folder);
    auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(typed);
    auto* box = fileDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(box, nullptr);
    // Qt puts a Save or an Open button into the box depending on the accept mode. This lets one
    // helper serve both the load and the save dialog.
    QPushButton* accept = box->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton);
}

// Adds to the section fixture the scenes of its section, a fixed number format and an owner for
// the frame objects that Usable creates. The tests share one pattern: open a frame, drop the codes
// posted so far with TakeCodes, act on a control, then check the model and the codes posted since.
class SectionSceneFramesTest : public SectionFramesFixture {
protected:
    void SetUp() override
    {
        SectionFramesFixture::SetUp();
        // The default locale is kept for TearDown and replaced by the C locale, because the tests
        // type numbers such as 42.25 with a decimal point, which other locales may read
        // differently.
        FPrevious = QLocale();
        QLocale::setDefault(QLocale::c());
        Scenes = Section->Scenes();
        ASSERT_NE(Scenes, nullptr);
    }
    void TearDown() override
    {
        QLocale::setDefault(FPrevious);
        SectionFramesFixture::TearDown();
        // The section objects refer to these frame objects through plain pointers, so the owners
        // are released after the base class has taken down its part.
        Frames.clear();
    }
    // A placed object with a loaded frame object, at the distance along the line.
    TKClass_SectionObject* Usable(qint16 LocationID, const QString& Name, double Distance)
    {
        // Place alone gives an object without a frame object. The loaded object added below is
        // what makes the difference to the scene's object list, where an object from plain Place
        // does not appear.
        TKClass_SectionObject* object = Place(LocationID, Name, Distance);
        Frames.push_back(TK_Kolvex::CreateRoot<TKClass_SObjectFrame>());
        Frames.back()->LoadedSVs()->AddLoadedKolvexObject(TK_Kolvex::CreateRoot<TKClass_KolvexObject>(), false);
        object->ObjectFrame = Frames.back().get();
        return object;
    }
    // The names in collection order. Comparing two such lists shows whether a load replaced,
    // reordered or kept the scenes.
    QStringList SceneNames() const
    {
        QStringList names;
        for (qsizetype i = 0; i < Scenes->Count(); ++i)
            names << Scenes->Scene(i)->SceneName();
        return names;
    }
    // Presses a button that opens one modal dialog. The click does not return until the dialog is
    // closed, so the answer has to be queued before it. An action still pending afterwards means
    // that the dialog did not appear.
    static void Click(QAbstractButton* Button, const std::function<void(QWidget*)>& Answer)
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { Answer(d); });
        QTest::mouseClick(Button, Qt::LeftButton);
        EXPECT_EQ(driver.PendingActions(), 0);
    }
    // All codes posted since the last call equal the code, and there is one.
    void ExpectOnly(qintptr Code)
    {
        const QList<qintptr> codes = TakeCodes();
        ASSERT_FALSE(codes.isEmpty()) << Code;
        for (qintptr code : codes)
            EXPECT_EQ(code, Code);
    }

    // Belongs to the section, not to the test.
    TKClass_SectionScenes* Scenes = nullptr;
    // Keeps the frame objects alive while section objects point to them.
    std::vector<TKOwned<TKClass_SObjectFrame>> Frames;
    QLocale FPrevious;
};

TEST_F(SectionSceneFramesTest, ScenarioFilesReplaceTheScenesAndEveryObjectUsesEveryScene)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Writes a scenario file with a given number of scenes. The new collection is emptied first so
    // that the file holds just the scenes added here. Their ids run from 1 upwards, or are all 7
    // when SameID is set, which gives a file with a duplicate id.
    const auto write = [&](const QString& Name, qsizetype Count, bool SameID) {
        const TKOwned<TKClass_SectionScenes> file = TK_Kolvex::CreateRoot<TKClass_SectionScenes>();
        file->FreeAll();
        for (qsizetype i = 0; i < Count; ++i) {
            auto* scene = ObjectAs<TKClass_SectionScene>(file->AddClassToCollection(ClassOf<TKClass_SectionScene>()));
            scene->SetSceneName(u"Scene %1"_s.arg(i + 1));
            scene->SetID(SameID ? 7 : quint8(i + 1));
        }
        file->SaveKolvexClassToFile(dir.filePath(Name));
    };
    write(u"empty.ksz"_s, 0, false);
    write(u"two.ksz"_s, 2, false);
    write(u"many.ksz"_s, 51, false);
    write(u"twice.ksz"_s, 2, true);
    {
        // A readable file with the right extension but holding another class, so the refusal must
        // come from the content and not from the name.
        const TKOwned<TKClass_SectionParams> other = TK_Kolvex::CreateRoot<TKClass_SectionParams>();
        other->SaveKolvexClassToFile(dir.filePath(u"other.ksz"_s));
    }
    TKClass_SectionObject* object = Place(1, u"B 1"_s, 0);
    // With the object's scene ids cleared, the two ids found after the successful load can have
    // come from that load alone.
    object->SceneIDs()->Clear();
    const QStringList before = SceneNames();
    ASSERT_EQ(before.size(), 4);
    auto* frame = Open<TKFRM_SectionScenes>(Scenes);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->BTLoad->isEnabled());
    ASSERT_NE(frame->CollectionFrame, nullptr);
    TakeCodes();

    // Refused files change nothing; each is named by a message.
    for (const QString& name : {u"other.ksz"_s, u"many.ksz"_s, u"twice.ksz"_s}) {
        // Two dialogs are scripted in the order they appear: first the file dialog, then the
        // message box that reports the refusal. Both run inside the one click on the load button.
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { ChooseFile(d, dir.path(), name); });
        QString message;
        driver.Expect([&](QWidget* d, const TModalDialogRecord& record) {
            // The text is taken before accepting, which closes the box and lets the click return.
            message = record.Text;
            qobject_cast<QDialog*>(d)->accept();
        });
        QTest::mouseClick(frame->BTLoad, Qt::LeftButton);
        EXPECT_EQ(driver.PendingActions(), 0) << name.toStdString();
        EXPECT_FALSE(message.isEmpty()) << name.toStdString();
        // The wrong class has a message of its own, so for that file any text will do. Too many
        // scenes and a duplicate id share message 13300, compared after the line breaks of the box
        // are removed.
        if (name != u"other.ksz"_s) {
            EXPECT_EQ(message.remove(u'\n'), MessageText(13300)) << "the box wraps its lines";
        }
        EXPECT_EQ(SceneNames(), before) << name.toStdString();
        EXPECT_TRUE(TakeCodes().isEmpty()) << name.toStdString();
    }
    // A file without scenes is treated differently from the refused ones: no message is scripted,
    // the scenes stay and no code is posted.
    Click(frame->BTLoad, [&](QWidget* d) { ChooseFile(d, dir.path(), u"empty.ksz"_s); });
    EXPECT_EQ(SceneNames(), before);
    EXPECT_TRUE(TakeCodes().isEmpty());

    Click(frame->BTLoad, [&](QWidget* d) { ChooseFile(d, dir.path(), u"two.ksz"_s); });
    EXPECT_EQ(SceneNames(), (QStringList{u"Scene 1"_s, u"Scene 2"_s}));
    // The ids in the file are 1 and 2, and the object placed before the load now uses both. The
    // whole replacement is reported by a single code 226.
    EXPECT_EQ(object->SceneIDs()->Count(), 2);
    EXPECT_TRUE(object->SceneIDs()->HasID(1) && object->SceneIDs()->HasID(2));
    EXPECT_EQ(TakeCodes(), QList<qintptr>{226});

    // Saved through the dialog, read back.
    frame = Open<TKFRM_SectionScenes>(Scenes);
    ASSERT_NE(frame, nullptr);
    Click(frame->BTSave, [&](QWidget* d) { ChooseFile(d, dir.path(), u"saved.ksz"_s); });
    ASSERT_TRUE(QFile::exists(dir.filePath(u"saved.ksz"_s)))
        << QDir(dir.path()).entryList(QDir::Files).join(u' ').toStdString();
    const TKOwned<TKClass_SectionScenes> reread = TK_Kolvex::CreateRoot<TKClass_SectionScenes>();
    // Read into a separate root, so the check sees what reached the file and not what the section
    // still holds in memory. Scene indexes count from 0, so Scene(1) is the second one.
    reread->LoadKolvexClassFromFile(dir.filePath(u"saved.ksz"_s), true);
    ASSERT_EQ(reread->Count(), 2);
    EXPECT_EQ(reread->Scene(1)->SceneName(), u"Scene 2"_s);

    // Outside a section nothing loads.
    const TKOwned<TKClass_SectionScenes> loose = TK_Kolvex::CreateRoot<TKClass_SectionScenes>();
    // A root collection has no section around it. The button is disabled, and LoadScenes called
    // directly also returns false, so the refusal does not depend on the button.
    frame = OpenFrame<TKFRM_SectionScenes>(loose.get(), loose.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->BTLoad->isEnabled());
    EXPECT_FALSE(frame->LoadScenes());
    // The handler still shows the loose collection, which is destroyed when the test body ends, so
    // it is detached here first.
    Handler->SetPropertyObject(nullptr);
}

TEST_F(SectionSceneFramesTest, TheSceneFrameEnablesSizeAndOffsetByTheKindOfScene)
{
    // One row per kind of scene: which of the two size choices can be picked, whether height and
    // vertical offset can be edited, and whether the size, offset and objects groups are shown at
    // all.
    struct TCase {
        quint8 Type;
        bool Automatic, UserDefined, Height, OffsetY, Groups;
    };
    // The rows cover the combinations: 14 has no height and no vertical offset, 19 adds the
    // offset, 38 and 43 allow just a user-defined size, 45 just the automatic one, and 26 hides
    // the three groups although both size choices count as enabled.
    for (const TCase& c : {TCase{14, true, true, false, false, true}, TCase{19, true, true, false, true, true},
                           TCase{38, false, true, true, true, true}, TCase{43, false, true, true, true, true},
                           TCase{45, true, false, false, true, true}, TCase{26, true, true, false, false, false}}) {
        TKClass_SectionScene* scene = Scenes->AddScene(u"Kind %1"_s.arg(c.Type), c.Type);
        ASSERT_NE(scene, nullptr) << int(c.Type);
        // If another kind had been created, the expectations of this row would be checked against
        // the wrong scene.
        ASSERT_EQ(scene->SceneObjectType(), c.Type);
        auto* frame = Open<TKFRM_SectionScene>(scene);
        ASSERT_NE(frame, nullptr) << int(c.Type);
        EXPECT_EQ(frame->RBAuto->isEnabled(), c.Automatic) << int(c.Type);
        EXPECT_EQ(frame->RBUser->isEnabled(), c.UserDefined) << int(c.Type);
        EXPECT_EQ(frame->EdHeight->isEnabled(), c.Height) << int(c.Type);
        EXPECT_EQ(frame->LBHeight->isEnabled(), c.Height) << int(c.Type);
        EXPECT_EQ(frame->EdOY->isEnabled(), c.OffsetY) << int(c.Type);
        // isHidden tells whether the group itself was hidden, whereas isVisible would also be
        // false if a parent window were not shown.
        EXPECT_EQ(!frame->GBSize->isHidden(), c.Groups) << int(c.Type);
        EXPECT_EQ(!frame->GBOffset->isHidden(), c.Groups) << int(c.Type);
        EXPECT_EQ(!frame->GBObjects->isHidden(), c.Groups) << int(c.Type);
        EXPECT_FALSE(frame->CBVisible->isHidden()) << int(c.Type);
    }
}

TEST_F(SectionSceneFramesTest, SceneFieldsAreStoredInTenthsOfMillimetresWithinTheirRange)
{
    TKClass_SectionScene* scene = Scenes->AddScene(u"Log"_s, 14);
    ASSERT_NE(scene, nullptr);
    // A width of -1 stands for automatic. The frame then shows the default width, 355 tenths as
    // 35.5 mm, and locks the entry.
    scene->SetUserWide(-1);
    scene->DefaultUserWide = 355;
    auto* frame = Open<TKFRM_SectionScene>(scene);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBAuto->isChecked());
    EXPECT_DOUBLE_EQ(frame->EdWidth->Value(), 35.5) << "the element's own width";
    EXPECT_FALSE(frame->EdWidth->isEnabled());
    TakeCodes();

    // User-defined starts from the width the element has.
    frame->RBUser->click();
    // Switching to user-defined turns the displayed 355 into a stored width, so the size does not
    // jump at the moment of switching.
    EXPECT_EQ(scene->UserWide(), 355);
    EXPECT_TRUE(frame->EdWidth->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{228});
    TypeInto(frame->EdWidth, u"42.25"_s);
    // 42.25 mm are 422.5 tenths and are stored as 422.
    EXPECT_EQ(scene->UserWide(), 422);
    ExpectOnly(228);

    // The entry stops where the 16-bit property does: 4000 mm cannot be entered.
    struct TCase {
        TKolvexSpinEdit* Spin;
        const char* Typed;
        qint16 (TKClass_SectionScene::*Get)() const;
        qint16 Stored;
    };
    using S = TKClass_SectionScene;
    // Too large an offset stops at 32767 tenths, 3276.7 mm, and its negative counterpart at
    // -32767. A typed width of 0 becomes 1, so an entry cannot produce the -1 that means
    // automatic.
    for (const TCase& c : {TCase{frame->EdOX, "-12.5", &S::OffsetX, -125}, TCase{frame->EdOX, "4000", &S::OffsetX, 32767},
                           TCase{frame->EdOX, "-4000", &S::OffsetX, -32767}, TCase{frame->EdWidth, "0", &S::UserWide, 1},
                           TCase{frame->EdWidth, "3276.7", &S::UserWide, 32767}}) {
        TypeInto(c.Spin, QString::fromLatin1(c.Typed));
        EXPECT_EQ((scene->*c.Get)(), c.Stored) << c.Typed;
    }
    ExpectOnly(228);
    // These rows call the conversion directly, so Spin and Get are not used. Halves go to the even
    // neighbour: 0.05 mm is 0.5 tenths and gives 0, 0.15 mm is 1.5 and gives 2. 99999 mm is held
    // at 32767.
    for (const TCase& c : std::initializer_list<TCase>{{nullptr, "0.05", &S::OffsetX, 0}, {nullptr, "0.15", &S::OffsetX, 2},
                                                      {nullptr, "99999", &S::OffsetX, 32767}})
        EXPECT_EQ(SectionSceneTenthsOfMM(QString::fromLatin1(c.Typed).toDouble()), c.Stored) << c.Typed;

    frame->RBAuto->click();
    // Going back to automatic gives up the typed width and restores -1.
    EXPECT_EQ(scene->UserWide(), -1);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{228});
    // Visibility is reported as 227 and the name below as 293, apart from the 228 used for size
    // and offset.
    frame->CBVisible->click();
    EXPECT_EQ(TakeCodes(), QList<qintptr>{227});
    TypeInto(frame->EDName, u"Column  "_s);
    // Trailing blanks are cut from the stored name.
    EXPECT_EQ(scene->SceneName(), u"Column"_s);
    ExpectOnly(293);

    // Only individually configured scenes have an objects node.
    ASSERT_TRUE(frame->RBObjectsUser->isChecked());
    frame->RBObjectsLeft->click();
    EXPECT_EQ(scene->SceneObjectsType(), ssot_left);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{227});

    // Help mode fills the controls with sample values in place of the scene's own: the name is no
    // longer Column, and the width reads 30.0.
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDName->Text(), MessageText(1064));
    EXPECT_DOUBLE_EQ(frame->EdWidth->Value(), 30.0);
}

TEST_F(SectionSceneFramesTest, TheSceneObjectsListChecksObjectsInDistanceOrderAndKeepsTheirOffsets)
{
    TKClass_SectionScene* scene = Scenes->AddScene(u"Labels"_s, 19);
    ASSERT_NE(scene, nullptr);
    // The farther object is placed first, so a list in order of creation would show the two the
    // other way round.
    TKClass_SectionObject* far = Usable(2, u"B far"_s, 80);
    TKClass_SectionObject* near = Usable(1, u"B near"_s, 10);
    Place(3, u"B without frame"_s, 40);
    // A placed object starts out using the scene, as the checked entry of the far object shows.
    // Removing the id here gives the list one unchecked entry to begin with.
    near->SceneIDs()->DeleteID(scene->ID());
    Section->TreeViewUI_RefreshChildNodes(false);
    auto* frame = Open<TKFRM_SectionSceneObjects>(scene->SectionSceneObjects.get());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->LBObjects->count(), 2) << "usable objects only";
    EXPECT_EQ(frame->LBObjects->item(0)->text(), u"B near"_s);
    EXPECT_EQ(frame->LBObjects->item(1)->text(), u"B far"_s);
    EXPECT_EQ(frame->LBObjects->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(frame->LBObjects->item(1)->checkState(), Qt::Checked);
    EXPECT_FALSE(frame->EdPosX->isEnabled()) << "no object selected";
    TakeCodes();

    // Setting the state on the item makes the list widget emit the same change signal as a click
    // on its check box.
    frame->LBObjects->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(near->SceneIDs()->HasID(scene->ID()));
    EXPECT_EQ(TakeCodes(), QList<qintptr>{227});
    frame->LBObjects->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(near->SceneIDs()->HasID(scene->ID()));
    EXPECT_EQ(TakeCodes(), QList<qintptr>{227});
    // Unchecking an object that no longer uses the scene changes no id and reports nothing.
    frame->LBObjects->item(1)->setCheckState(Qt::Checked);
    TakeCodes();
    // The id is removed behind the frame's back, so the list still shows a check mark that the
    // model no longer backs.
    far->SceneIDs()->DeleteID(scene->ID());
    frame->LBObjects->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(far->SceneIDs()->HasID(scene->ID()));
    EXPECT_TRUE(TakeCodes().isEmpty());
    // Checking one that already uses it adds no second id.
    far->SceneIDs()->AddNotExistingID(scene->ID());
    frame->LBObjects->item(1)->setCheckState(Qt::Checked);
    // The object uses each scene of the section once, so a second id for this scene would make its
    // count one larger than the section's.
    EXPECT_EQ(far->SceneIDs()->Count(), qsizetype(Section->SceneIDs().size()));
    EXPECT_TRUE(TakeCodes().isEmpty());

    // At this point the near object lacks the id and the far one has it. The buttons bring both to
    // the same state and post one code per click, not one per object.
    frame->SBAllOn->click();
    EXPECT_TRUE(near->SceneIDs()->HasID(scene->ID()) && far->SceneIDs()->HasID(scene->ID()));
    EXPECT_EQ(frame->LBObjects->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{227});
    frame->SBAllOff->click();
    EXPECT_FALSE(near->SceneIDs()->HasID(scene->ID()) || far->SceneIDs()->HasID(scene->ID()));
    EXPECT_EQ(frame->LBObjects->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{227});
    EXPECT_EQ(frame->SBAllOn->toolTip(), MessageText(1400));
    EXPECT_EQ(frame->SBAllOff->toolTip(), MessageText(1401));

    // The selected object's own offset: the entry made once, whole millimetres times 10.
    frame->LBObjects->setCurrentRow(1);
    EXPECT_TRUE(frame->EdPosX->isEnabled());
    EXPECT_TRUE(frame->EdPosY->isEnabled()) << "a text scene has a vertical offset";
    TypeInto(frame->EdPosX, u"12"_s);
    TypeInto(frame->EdPosY, u"-3"_s);
    // Typing into two entries must leave one stored position holding both axes: 12 and -3 mm
    // become 120 and -30.
    ASSERT_EQ(far->ScenePositions()->Count(), 1);
    EXPECT_EQ(far->ScenePositions()->GetPosition(scene->ID()), QPoint(120, -30));
    ExpectOnly(228);
    frame->LBObjects->setCurrentRow(0);
    // The near object has no position of its own and shows 0. Going back to the far one reads its
    // stored 120 and shows 12 again.
    EXPECT_EQ(frame->EdPosX->IntValue(), 0);
    frame->LBObjects->setCurrentRow(1);
    EXPECT_EQ(frame->EdPosX->IntValue(), 12);

    // Scenes without a vertical offset of their own.
    TKClass_SectionScene* log = Scenes->AddScene(u"Log"_s, 14);
    ASSERT_NE(log, nullptr);
    Section->TreeViewUI_RefreshChildNodes(false);
    frame = Open<TKFRM_SectionSceneObjects>(log->SectionSceneObjects.get());
    ASSERT_NE(frame, nullptr);
    // Kind 14 also has no vertical offset in the scene frame, and the entry for the single object
    // follows that.
    frame->LBObjects->setCurrentRow(0);
    EXPECT_TRUE(frame->EdPosX->isEnabled());
    EXPECT_FALSE(frame->EdPosY->isEnabled());
    EXPECT_FALSE(frame->LBPosY->isEnabled());
}

TEST_F(SectionSceneFramesTest, TheRulerSceneAndItsLabellingWriteTheirFields)
{
    TKClass_SectionScene* ruler = Scenes->AddScene(u"Ruler"_s, 53);
    ASSERT_NE(ruler, nullptr);
    // Starting at the bottom makes the later click on the top button a real change.
    ruler->SetSectionSceneYPosition(ssyp_bottom);
    // The list of translation types must exist before the options frame is opened, since its
    // selection box needs at least two entries below. The guard frees the types even when an
    // assertion leaves the test early.
    CreateTranslationTypes();
    const auto freeTypes = qScopeGuard([] { FreeTranslationTypes(); });
    Section->TreeViewUI_RefreshChildNodes(false);
    auto* frame = Open<TKFRM_SectionSceneObjectInfo>(ruler);
    ASSERT_NE(frame, nullptr) << "the ruler's frame key shows the ruler frame";
    EXPECT_TRUE(frame->RBBottom->isChecked());
    TakeCodes();
    frame->RBTop->click();
    EXPECT_EQ(ruler->SectionSceneYPosition(), ssyp_top);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{228});
    TypeInto(frame->EdHeight, u"7.5"_s);
    EXPECT_EQ(ruler->UserHeight(), 75);
    TypeInto(frame->EdOY, u"5000"_s);
    // 5000 mm would be 50000 tenths, so the offset is held at 32767 as in the scene frame.
    EXPECT_EQ(ruler->OffsetY(), 32767);
    ExpectOnly(228);
    frame->CBVisible->click();
    EXPECT_EQ(TakeCodes(), QList<qintptr>{227});
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDName->Text(), MessageText(8837));
    EXPECT_DOUBLE_EQ(frame->EdHeight->Value(), 5.0);

    auto* info = ObjectAs<TKClass_SectionObjectInfo>(ruler->GetSceneObject());
    ASSERT_NE(info, nullptr);
    TKClass_SectionObjectInfoOptions* options = info->SectionObjectInfoOptions();
    ASSERT_NE(options, nullptr);
    // Starting from 0 lets the choice made below show up as any other number.
    options->SetTranslateTRC(0);
    auto* optionsFrame = Open<TKFRM_SectionObjectInfoOptions>(options);
    ASSERT_NE(optionsFrame, nullptr);
    TakeCodes();
    // The caption keeps its trailing blank, while the macro further down is stored without the
    // blanks around it.
    TypeInto(optionsFrame->EDCaption, u"Distance "_s);
    EXPECT_EQ(options->TextCaption(), u"Distance "_s) << "as typed";
    TypeInto(optionsFrame->EdStart, u"-2.5"_s);
    EXPECT_EQ(options->TextLineStartOffsetX(), -25);
    TypeInto(optionsFrame->EdEnd, u"4"_s);
    EXPECT_EQ(options->TextLineEndOffsetX(), 40);
    TypeInto(optionsFrame->EDMacro, u" $SHORTNAME$ "_s);
    EXPECT_EQ(options->TextMacro(), u"$SHORTNAME$"_s);
    optionsFrame->RBBetween->click();
    EXPECT_EQ(options->TextPositionType(), spoitp_BetweenObjects);
    ASSERT_GT(optionsFrame->CBL_TRC->count(), 1);
    optionsFrame->CBL_TRC->setCurrentIndex(1);
    EXPECT_NE(options->TranslateTRC(), 0);
    ExpectOnly(233);
    const quint8 chosen = options->TranslateTRC();
    // Filling the controls again from the options must land on the same row, which shows that the
    // stored number is translated back into a list position.
    optionsFrame->SetupEdits();
    EXPECT_EQ(optionsFrame->CBL_TRC->currentIndex(), 1) << "selected by its number " << int(chosen);
}

TEST_F(SectionSceneFramesTest, ADepthScaleSceneTakesTheSectionsElevations)
{
    TKClass_SectionScene* scene = Scenes->AddScene(u"Depth"_s, 16);
    ASSERT_NE(scene, nullptr);
    auto* scale = ObjectAs<TKClass_DepthScale>(scene->GetSceneObject());
    ASSERT_NE(scale, nullptr);
    TKClass_DepthScaleAxis* axis = scale->Axis();
    axis->SetDirection(dsc_absolute);
    // The two elevations differ, so the range also proves the direction: it runs from the highest,
    // 101.25, down to the lowest, 87.5.
    Section->MinNN = 87.5;
    Section->MaxNN = 101.25;
    Section->TreeViewUI_RefreshChildNodes(false);
    auto* frame = Open<TKFRM_DepthScaleAxis>(axis);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->PNSection->isHidden());
    TakeCodes();
    frame->CBSection->click();
    EXPECT_TRUE(axis->CrossSectionHeight());
    EXPECT_DOUBLE_EQ(axis->RangeFrom(), 101.25);
    EXPECT_DOUBLE_EQ(axis->RangeTo(), 87.5);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});

    // A scale of its own, outside every section, has no section option.
    const TKOwned<TKClass_DepthScale> loose = TK_Kolvex::CreateRoot<TKClass_DepthScale>();
    frame = OpenFrame<TKFRM_DepthScaleAxis>(loose.get(), loose->Axis());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->PNSection->isHidden());
    // Detached before the loose scale is destroyed at the end of the test.
    Handler->SetPropertyObject(nullptr);
}

} // namespace
} // namespace TKFRM_SectionScenes_test
