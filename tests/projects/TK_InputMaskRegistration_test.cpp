/*
 * Builds a small registry of input masks in a temporary folder and drives it through saving,
 * loading, mask choice, user rights and copying between folders. The fixture writes real mask
 * files, fills the registry's items and search lists, and then takes the saved copies that later
 * restores draw on. Most tests compare the registry as one text, made by a helper from the lists
 * and items in their stored order, so a change of order shows up as well as a missing entry.
 * Refused operations are checked by error number, often together with proof that the state before
 * the call is still there. The last test goes through the startup slot and the installed service
 * instead of the fixture's own registry.
 */
#include "projects/TK_InputMaskRegistration.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStringList.h"
#include "projects/ProjectsStart.h"
#include "tests/core/legacy/KL3_LocTypes_fixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_InputMaskRegistration_test {
namespace {

using namespace Qt::StringLiterals;

// One row of the mask table. Descriptor serves both as the registered key and as the file name
// before .KBM; Name ends up in the mask file and in the registry item, which is why a name can be
// checked from either side.
struct TMaskDef {
    const char* Descriptor;
    const char* Name;
    TKolvexMaskType Kind;
    bool Primary;
};

// Form masks FORM1 (primary) and FORM2 of BH_HEAD, FORM2 also of the object type BOHRUNG; layer
// LAYER1 and sub-layer SUB1 of LAYERS (both primary); grid GRID1 of GRIDTAB; NOPRIM (not
// primary) alone for NOPRIMTAB; BROKEN registered for BH_HEAD without a file.
const TMaskDef kMasks[] = {
    {"FORM1", "Form one", kmaskt_GeneralData, true},   {"FORM2", "Form two", kmaskt_GeneralData, false},
    {"LAYER1", "Layers", kmaskt_LayerData, true},      {"SUB1", "Sub-layers", kmaskt_SubLayerData, true},
    {"GRID1", "Grid", kmaskt_GridData, false},         {"NOPRIM", "Plain", kmaskt_GeneralData, false},
    {"BROKEN", "Broken", kmaskt_GeneralData, false},
};

// Holds a registry that is filled afresh for the test, with its files in a folder of its own.
// Tests may therefore change lists, rights and loaded masks without putting them back.
class InputMaskRegistrationTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterCollStreamClasses();
        RegisterOldLocTypeClasses();
        RegisterOldListClasses();
        RegisterProjectsClasses();
    }
    void SetUp() override
    {
        MessagesFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // folder that could not be created.
        ASSERT_TRUE(Temp.isValid());
        // The trailing slash belongs to the value: file names are appended directly, as in Folder
        // + "FORM1" + ".KBM".
        Folder = Temp.path() + u'/';
        BuildRegistry();
    }
    // Replaces the current registry by a new one and rewrites the mask files. It can be called
    // again within a test; EditMaskChoice does so to start a case without loaded masks, last used
    // masks or remembered lines.
    void BuildRegistry()
    {
        Registry = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistration>();
        Registry->MaskFolder = Folder;
        for (const TMaskDef& def : kMasks) {
            auto* item = ObjectAs<TKClass_InputMaskRegistrationItem>(
                Registry->GetRegistrationItems()->AddClassToCollection(ClassOf<TKClass_InputMaskRegistrationItem>()));
            item->SetMaskDescriptor(QString::fromLatin1(def.Descriptor));
            item->SetMaskName(QString::fromLatin1(def.Name));
            item->SetMaskType(def.Kind);
            // The flag called SecondaryMask is the one that marks a primary mask: FORM1 gets true
            // and PreparePrimaryMask finds it, while NOPRIM gets false and its list yields no
            // primary mask.
            item->SetSecondaryMask(def.Primary);
            // The comparison is by content, since one side is a QByteArray. BROKEN gets an item
            // but no file, which gives the tests a registered mask that fails to load.
            if (QByteArray(def.Descriptor) != "BROKEN")
                WriteMask(Folder, QString::fromLatin1(def.Descriptor), QString::fromLatin1(def.Name));
        }
        // FORM2 goes in before FORM1 although the items have them the other way round. This keeps
        // three things apart in the tests: list order, item order and the primary flag.
        Registry->AddToMaskLists(u"BH_HEAD"_s, u"FORM2"_s);
        Registry->AddToMaskLists(u"BH_HEAD"_s, u"FORM1"_s);
        Registry->AddToMaskLists(u"BH_HEAD"_s, u"BROKEN"_s);
        Registry->AddToMaskLists(u"LAYERS"_s, u"LAYER1"_s);
        Registry->AddToMaskLists(u"LAYERS"_s, u"SUB1"_s);
        Registry->AddToMaskLists(u"GRIDTAB"_s, u"GRID1"_s);
        Registry->AddToMaskLists(u"NOPRIMTAB"_s, u"NOPRIM"_s);
        // FORM2 now stands in two lists. FindMaskLink has to answer with the earlier one, BH_HEAD,
        // and taking the mask away by a user right has to reach both.
        Registry->AddToMaskLists(u"BOHRUNG"_s, u"FORM2"_s);
        // Must come after the lists and items are complete: RestoreRegistration and a user right
        // with setting 1 take their content from the copies saved here.
        Registry->SaveRegistration();
    }
    void TearDown() override
    {
        // Released here and not by the fixture's destructor, which would run only after the base
        // class has been torn down.
        Registry.reset();
        MessagesFixture::TearDown();
    }

    // A mask of one page with an edit item for DEPTH (short and long help, 3 decimals).
    static void WriteMask(const QString& folder, const QString& descriptor, const QString& name)
    {
        TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
        mask->SetDescriptor(descriptor);
        mask->SetName(name);
        // The width is the base of the scaling test: 400 stays 400 at normal size and becomes 500
        // for a form mask when EditDimension is 1.
        mask->SetWidth(400);
        TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
        // AddItem is given the edit item class, and the cast relies on getting an object of just
        // that class back.
        auto* edit = static_cast<TKClass_MaskItem_Edit*>(page->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
        edit->SetFieldName(u"DEPTH"_s);
        edit->SetShortHelp(descriptor + u" short"_s);
        edit->SetLongHelp(descriptor + u" long"_s);
        // The validation type is set before the float settings are asked for, and the decimals are
        // written only if such settings exist. PrimaryMaskFieldDecimals later has to find the 3
        // for DEPTH.
        edit->SetValidationType(VRealV);
        if (TKClass_MaskItem_EditValidFloat* valid = edit->EditValidFloat())
            valid->SetMaxDecimals(3);
        mask->SaveKolvexClassToFile(folder + descriptor + u".KBM"_s);
    }

    // "SEARCH:MASK,MASK;..." of the lists and "|" the registered descriptors.
    static QString State(const TKClass_InputMaskRegistration& registry)
    {
        // For the fixture's registry the text starts
        // "BH_HEAD:FORM2,FORM1,BROKEN;LAYERS:LAYER1,SUB1;" and the part after the bar starts
        // "FORM1,FORM2,LAYER1". Nothing is sorted here, and a list without masks keeps its name
        // and colon, as in "BOHRUNG:".
        QStringList lists;
        for (qsizetype i = 0; i < registry.MaskListCount(); ++i)
            lists.append(registry.MaskListDescriptor(i) + u':' + registry.MaskListMasks(i).join(u','));
        QStringList items;
        for (qsizetype i = 0; i < registry.GetRegistrationItems()->Count(); ++i)
            items.append(registry.GetRegistrationItems()->RegistrationItem(i)->MaskDescriptor());
        return lists.join(u';') + u'|' + items.join(u',');
    }

    // Turns an expected refusal into a number that can be compared; 0 means that nothing was
    // raised. Exceptions that are not an EKolvexError pass through and fail the test instead of
    // being mistaken for a refusal.
    static quint16 ErrorId(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const EKolvexError& e) {
            return e.KDError();
        }
        return 0;
    }

    // Declared first and so destroyed last; the folder and its mask files are removed with it,
    // after the registry has gone.
    QTemporaryDir Temp;
    QString Folder;
    TKOwned<TKClass_InputMaskRegistration> Registry;
};

// ---------------------------------------------------------------------------------------------
// The registry file

TEST_F(InputMaskRegistrationTest, RegistryFileRoundTripsAndRefusesForeignOrNewerFiles)
{
    const QString expected = State(*Registry);
    Registry->SaveInputMaskRegistration(Folder);
    ASSERT_TRUE(QFileInfo::exists(Folder + u"MSKREG.SYS"_s));

    TKOwned<TKClass_InputMaskRegistration> read = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistration>();
    read->LoadInputMaskRegistration(Folder);
    EXPECT_EQ(State(*read), expected);
    // Asked for in lower case although it was registered as SUB1: the lookup by descriptor ignores
    // case, also after a load.
    const TKClass_InputMaskRegistrationItem* item = read->GetRegistrationItemByDescriptor(u"sub1"_s);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->MaskName(), u"Sub-layers"_s);
    EXPECT_EQ(item->MaskType(), kmaskt_SubLayerData);
    EXPECT_TRUE(item->SecondaryMask());
    // The saved copies are taken on load.
    ASSERT_NE(read->SavedMaskLists(), nullptr);
    EXPECT_EQ(read->SavedMaskLists()->Count(), read->MaskListCount());

    QFile file(Folder + u"MSKREG.SYS"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // Header: old id, identifier length, identifier, major, minor.
    const int length = quint8(bytes[2]) | (quint8(bytes[3]) << 8);
    ASSERT_EQ(bytes.mid(4, length), QByteArray("Kolvex20-MSKREG"));
    EXPECT_EQ(quint8(bytes[4 + length]), 2);
    EXPECT_EQ(quint8(bytes[5 + length]), 2);

    QTemporaryDir other;
    const QString otherFolder = other.path() + u'/';
    // Only the minor version changes, from 2 to 3, while the rest stays a valid registry. The
    // refusal therefore comes from the version alone.
    bytes[5 + length] = 3;
    QFile newer(otherFolder + u"MSKREG.SYS"_s);
    ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
    newer.write(bytes);
    newer.close();
    EXPECT_EQ(ErrorId([&] { read->LoadInputMaskRegistration(otherFolder); }), 1627);
    // The failed load must leave the earlier content whole, so a refusal has to come before the
    // old lists and items are given up.
    EXPECT_EQ(State(*read), expected);

    // A mask file under the registry's name has another identifier.
    ASSERT_TRUE(QFile::remove(otherFolder + u"MSKREG.SYS"_s));
    // QFile::copy does not overwrite an existing file, hence the removal just before it.
    ASSERT_TRUE(QFile::copy(Folder + u"FORM1.KBM"_s, otherFolder + u"MSKREG.SYS"_s));
    EXPECT_EQ(ErrorId([&] { read->LoadInputMaskRegistration(otherFolder); }), 1633);
    EXPECT_EQ(State(*read), expected);
}

TEST_F(InputMaskRegistrationTest, PreviousVersionRegistryIsConverted)
{
    // Written in lower case while the registry itself saves as MSKREG.SYS, so the load has to find
    // the file under this spelling too. The fixture has not saved a registry to the folder, and no
    // second file competes with this one.
    QFile file(Folder + u"mskreg.sys"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(MaskRegFile());
    file.close();
    TKOwned<TKClass_InputMaskRegistration> read = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistration>();
    read->LoadInputMaskRegistration(Folder);
    // The list names MASK1 and MASK2, the items are MT1 and MT2: the conversion takes both over as
    // they stand and does not drop list entries that have no item.
    EXPECT_EQ(State(*read), u"MT1:MASK1,MASK2|MT1,MT2"_s);
    EXPECT_EQ(read->RegisteredMaskName(u"mt2"_s), u"Maske"_s);
    EXPECT_EQ(read->SavedRegistrationItems()->Count(), 2);
}

// ---------------------------------------------------------------------------------------------
// Lists and names

TEST_F(InputMaskRegistrationTest, MaskNamesListOnlyTheKindInListOrder)
{
    // The old entry proves that GetMaskNames replaces the content of the list it is given and does
    // not append to it. The call with an unknown search descriptor likewise has to leave the list
    // empty.
    QStringList names{u"stale"_s};
    Registry->GetMaskNames(u"bh_head"_s, kmaskt_GeneralData, names);
    EXPECT_EQ(names, (QStringList{u"Form two [FORM2]"_s, u"Form one [FORM1]"_s, u"Broken [BROKEN]"_s}));
    Registry->GetMaskNames(u"LAYERS"_s, kmaskt_SubLayerData, names);
    EXPECT_EQ(names, QStringList{u"Sub-layers [SUB1]"_s});
    Registry->GetMaskNames(u"UNKNOWN"_s, kmaskt_GeneralData, names);
    EXPECT_TRUE(names.isEmpty());
    // The descriptor is taken from the last pair of brackets, so a mask name may contain brackets
    // itself: "A [b] name [DESC]" gives DESC and not b.
    EXPECT_EQ(MaskNameDescriptor(u"A [b] name [DESC]"_s), u"DESC"_s);
    EXPECT_EQ(MaskNameDescriptor(u"no descriptor"_s), QString());
    EXPECT_EQ(Registry->FindMaskLink(u"form2"_s), u"BH_HEAD"_s);
    EXPECT_EQ(Registry->FindMaskLink(u"NONE"_s), QString());
}

TEST_F(InputMaskRegistrationTest, DeletingTheLastMaskRemovesTheListAndAddingMakesItAgain)
{
    EXPECT_TRUE(Registry->InputMaskListHasItem(u"gridtab"_s, u"grid1"_s));
    Registry->AddToMaskLists(u"GRIDTAB"_s, u"grid1"_s);   // present ignoring case
    EXPECT_EQ(Registry->FindMaskList(u"GRIDTAB"_s)->GetMaskDescriptors()->Count(), 1);
    Registry->DeleteFromMaskLists(u"gridtab"_s, u"GRID1"_s);
    EXPECT_EQ(Registry->FindMaskList(u"GRIDTAB"_s), nullptr);
    // The list is made anew with the spelling of the call that creates it, here GridTab, while
    // lookups go on ignoring case.
    Registry->AddToMaskLists(u"GridTab"_s, u"GRID1"_s);
    ASSERT_NE(Registry->FindMaskList(u"GRIDTAB"_s), nullptr);
    EXPECT_EQ(Registry->FindMaskList(u"GRIDTAB"_s)->SearchDescriptor(), u"GridTab"_s);
    EXPECT_FALSE(Registry->InputMaskListHasItem(u"NOLIST"_s, u"GRID1"_s));
}

// ---------------------------------------------------------------------------------------------
// Loading masks

TEST_F(InputMaskRegistrationTest, LoadedMasksAreSharedAndSurviveUnloadWhileHeld)
{
    TKolvexSharedMask first = Registry->LoadKolvexMask(u"form1"_s);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), u"Form one"_s);
    // Compares the instances, not their content: a second request, also in another case, must hand
    // out the mask already loaded and not read the file again.
    EXPECT_EQ(Registry->LoadKolvexMask(u"FORM1"_s), first);
    EXPECT_EQ(Registry->FindLoadKolvexMask(u"Form1"_s), first);
    // Gives up the registry's own hold on the mask; the test's handle keeps the object alive.
    // Because the old object still exists, the next load cannot reuse its address, which makes the
    // comparison of the two handles meaningful.
    Registry->UnloadKolvexMask(u"FORM1"_s);
    EXPECT_FALSE(Registry->FindLoadKolvexMask(u"FORM1"_s));
    TKolvexSharedMask second = Registry->LoadKolvexMask(u"FORM1"_s);
    EXPECT_NE(second, first);
    // The holder of the old instance still uses a valid mask.
    EXPECT_EQ(first->Name(), u"Form one"_s);
    ASSERT_NE(first->FindItem_Edit(u"DEPTH"_s), nullptr);
    // The old mask still lives through its holder but no longer counts as loaded; the one counted
    // is the second.
    EXPECT_EQ(Registry->LoadedMaskCount(), 1);
}

TEST_F(InputMaskRegistrationTest, EnlargedDisplaySizeScalesFormMasksOnly)
{
    // Set before the masks are loaded, as the size is worked out for the mask that the load
    // returns. FORM1 grows from 400 to 500, a factor of 1.25, while the grid mask keeps its 400.
    Registry->EditDimension = 1;
    EXPECT_EQ(Registry->LoadKolvexMask(u"FORM1"_s)->Width(), 500);
    EXPECT_EQ(Registry->LoadKolvexMask(u"GRID1"_s)->Width(), 400);
    Registry->EditDimension = 0;
    EXPECT_EQ(Registry->LoadKolvexMask(u"SUB1"_s)->Width(), 400);
}

TEST_F(InputMaskRegistrationTest, MissingFilesAndUnsafeDescriptorsRaise)
{
    // The kind of exception for a file that cannot be opened is left open; what matters is that
    // the load raises and that no half-loaded mask stays in the count.
    EXPECT_THROW(Registry->LoadKolvexMask(u"BROKEN"_s), std::exception);
    EXPECT_EQ(Registry->LoadedMaskCount(), 0);
    // The descriptor becomes part of a path, so anything that could lead out of the mask folder is
    // refused: a parent folder, either kind of slash, a drive prefix, and an empty name. The
    // common error number shows that the text was rejected, not that a file was not found.
    for (const QString& bad : {u"../FORM1"_s, u"sub/FORM1"_s, u"a\\b"_s, u"C:FORM1"_s, QString()}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_EQ(ErrorId([&] { Registry->LoadKolvexMask(bad); }), 10260);
    }
}

TEST_F(InputMaskRegistrationTest, GridMaskIsTheFirstOfTheTablesListOrNone)
{
    TKolvexSharedMask grid = Registry->TryLoadGridMask(u"gridtab"_s);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Descriptor(), u"GRID1"_s);
    // A successful grid load also records the mask as last used for its kind, under the registered
    // spelling.
    EXPECT_EQ(Registry->LastUsedMasks[kmaskt_GridData], u"GRID1"_s);
    EXPECT_FALSE(Registry->TryLoadGridMask(u"NOLIST"_s));
    // The same mask makes LoadKolvexMask raise. TryLoadGridMask turns the failure into an empty
    // handle, so a caller cannot tell a broken grid mask from a table without one.
    Registry->AddToMaskLists(u"BADGRID"_s, u"BROKEN"_s);
    EXPECT_FALSE(Registry->TryLoadGridMask(u"BADGRID"_s));
}

TEST_F(InputMaskRegistrationTest, PrimaryMaskAndItsFieldDecimals)
{
    // FORM2 stands first in the list, so FORM1 can only be found by its primary flag.
    TKolvexSharedMask primary = Registry->PreparePrimaryMask(u"BH_HEAD"_s, kmaskt_GeneralData);
    ASSERT_TRUE(primary);
    EXPECT_EQ(primary->Descriptor(), u"FORM1"_s);
    EXPECT_FALSE(Registry->PreparePrimaryMask(u"NOPRIMTAB"_s, kmaskt_GeneralData));
    EXPECT_EQ(Registry->PrimaryMaskFieldDecimals(u"BH_HEAD"_s, u"depth"_s), 3);
    EXPECT_EQ(Registry->PrimaryMaskFieldDecimals(u"BH_HEAD"_s, u"OTHER"_s), 0);
    // The file of NOPRIM does have DEPTH with 3 decimals. The answer is still 0, because without a
    // primary mask no field is looked up; a field unknown to the primary mask gives 0 as well.
    EXPECT_EQ(Registry->PrimaryMaskFieldDecimals(u"NOPRIMTAB"_s, u"DEPTH"_s), 0);
    EXPECT_EQ(Registry->GetCurrentMaskDisplayName(kmaskt_GeneralData), u"Form one"_s);
}

// ---------------------------------------------------------------------------------------------
// Choosing the mask to edit with

TEST_F(InputMaskRegistrationTest, EditMaskChoice)
{
    // One choice with its starting state and the state it must leave behind. Previous and Ini are
    // the two memories that compete: the last used mask of this run and the line kept for the
    // search descriptor.
    struct Case {
        const char* Name;
        const char* Search;
        TKolvexMaskType Kind;
        TMaskSelectionOptions Options;
        const char* Previous;     // LastUsedMasks of the kind
        bool PreviousLoaded;
        const char* Ini;          // remembered line, empty for none
        const char* Expected;     // descriptor, empty for none
        bool Changed;
        const char* Remembered;   // MaskInitRegistry afterwards
    };
    // The rows fix the order of choice without a dialog: the last used mask if it is loaded, then
    // the remembered one, then the primary mask, then the first of the list. Changed is true for
    // the last two and false for the first two. With FORM2 last used but not loaded and no
    // remembered line, FORM1 is chosen and written as "BH_HEAD=FORM1". A remembered line that
    // works keeps its spelling, "form2"; one that fails to load is replaced. Sub-layers use the
    // key with an added underscore, so LAYERS can remember LAYER1 and SUB1 side by side.
    const Case cases[] = {
        {"auto primary", "BH_HEAD", kmaskt_GeneralData, mslop_AutoSelectPrimaryMask, "", false, "", "FORM1", true,
         "BH_HEAD=FORM1"},
        {"previous registered, not loaded: primary", "BH_HEAD", kmaskt_GeneralData, {}, "FORM2", false, "", "FORM1",
         true, "BH_HEAD=FORM1"},
        {"previous loaded", "BH_HEAD", kmaskt_GeneralData, {}, "FORM2", true, "", "FORM2", false, "BH_HEAD=FORM2"},
        {"previous not loaded: remembered", "BH_HEAD", kmaskt_GeneralData, {}, "FORM2", false, "BH_HEAD=form2",
         "FORM2", false, "BH_HEAD=form2"},
        {"remembered fails to load: primary", "BH_HEAD", kmaskt_GeneralData, {}, "", false, "BH_HEAD=BROKEN", "FORM1",
         true, "BH_HEAD=FORM1"},
        {"no primary: first name", "NOPRIMTAB", kmaskt_GeneralData, {}, "", false, "", "NOPRIM", true,
         "NOPRIMTAB=NOPRIM"},
        {"no list", "NOLIST", kmaskt_GeneralData, {}, "", false, "", "", false, ""},
        {"dialog without hook", "BH_HEAD", kmaskt_GeneralData, mslop_AllowDialog, "", false, "", "", false, ""},
        {"layer", "LAYERS", kmaskt_LayerData, {}, "", false, "", "LAYER1", true, "LAYERS=LAYER1"},
        {"sub-layer remembered apart", "LAYERS", kmaskt_SubLayerData, {}, "", false, "LAYERS=LAYER1", "SUB1", true,
         "LAYERS=LAYER1,LAYERS_=SUB1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BuildRegistry();
        const QString previous = QString::fromLatin1(c.Previous);
        Registry->LastUsedMasks[c.Kind] = previous;
        if (c.PreviousLoaded)
            Registry->LoadKolvexMask(previous);
        if (*c.Ini)
            Registry->MaskInitRegistry.append(QString::fromLatin1(c.Ini));
        // Starts as the opposite of the expected value, so the call has to write the flag in every
        // case, also when it finds no mask.
        bool changed = !c.Changed;
        TKolvexSharedMask mask =
            Registry->LoadKolvexEditMask(QString::fromLatin1(c.Search), c.Kind, c.Options, changed);
        // An empty handle becomes a null string, which Qt treats as equal to the empty expected
        // text.
        EXPECT_EQ(mask ? mask->Descriptor() : QString(), QString::fromLatin1(c.Expected));
        EXPECT_EQ(changed, c.Changed);
        EXPECT_EQ(Registry->MaskInitRegistry.join(u','), QString::fromLatin1(c.Remembered));
    }
}

TEST_F(InputMaskRegistrationTest, DialogStepsUseTheInstalledHook)
{
    QStringList shown;
    // The hook is shared beyond this test and its lambda refers to the local list, so the previous
    // one is kept and put back before the list goes out of scope. The checks in between are not
    // fatal ones, which lets the test reach that last step after a failed check.
    TKolvexSelectInputMaskHook previous = SetSelectInputMaskHook(
        [&](TKClass_InputMaskRegistration& registry, const QStringList& names, TKolvexMaskType kind) {
            shown = names;
            return registry.TryLoadKolvexMask(kind, u"FORM2"_s);
        });
    bool changed = false;
    EXPECT_TRUE(Registry->SelectNewKolvexEditMask(u"BH_HEAD"_s, kmaskt_GeneralData, changed, true));
    EXPECT_TRUE(changed);
    // Sorted names without duplicates.
    EXPECT_EQ(shown, (QStringList{u"Broken [BROKEN]"_s, u"Form one [FORM1]"_s, u"Form two [FORM2]"_s}));
    // A choice made in the dialog is remembered like an automatic one. FORM2 is neither primary
    // nor the first of the sorted names, so it can only come from the hook.
    EXPECT_EQ(Registry->GetIniMask(u"BH_HEAD"_s, kmaskt_GeneralData), u"FORM2"_s);
    SetSelectInputMaskHook(previous);
}

// ---------------------------------------------------------------------------------------------
// User rights

TEST_F(InputMaskRegistrationTest, UserRightsNarrowAndRestoreTheRegistry)
{
    const QString full = State(*Registry);
    struct Case {
        const char* Name;
        qint32 Kind;
        const char* Selector;
        const char* Value;
        const char* CallSelector;
        bool Changes;
    };
    // A right takes effect here only with type 4, a selector equal to the call's ignoring case,
    // and a value of the form descriptor=0. Values that cannot be read that way are passed over
    // without an error and leave the registry full.
    const Case removing[] = {
        {"lower-case descriptor", 4, "S", "form2=0", "S", true},
        {"selector ignoring case", 4, "s", "FORM2=0", "S", true},
        {"other kind", 3, "S", "FORM2=0", "S", false},
        {"other selector", 4, "T", "FORM2=0", "S", false},
        {"not a number", 4, "S", "FORM2=x", "S", false},
        {"other setting", 4, "S", "FORM2=2", "S", false},
        {"empty descriptor", 4, "S", "=0", "S", false},
        {"no equals sign", 4, "S", "FORM2", "S", false},
        {"empty selector", 4, "", "FORM2=0", "", true},
    };
    // FORM2 is gone from both lists and from the items. BOHRUNG stays as an empty list, unlike
    // with DeleteFromMaskLists, which removes a list with its last mask; the list is still there
    // for a later right to put the mask back into.
    const QString without = u"BH_HEAD:FORM1,BROKEN;LAYERS:LAYER1,SUB1;GRIDTAB:GRID1;NOPRIMTAB:NOPRIM;BOHRUNG:|"
                            u"FORM1,LAYER1,SUB1,GRID1,NOPRIM,BROKEN"_s;
    for (const Case& c : removing) {
        SCOPED_TRACE(c.Name);
        // Undoes the removal of the row before, since a call with a selector works on the registry
        // as it finds it.
        Registry->RestoreRegistration();
        TKolvexUserRightsPtr rights = CreateKolvexUserRights();
        TKolvexUserRight right;
        right.RightType = c.Kind;
        right.Selector = QString::fromLatin1(c.Selector);
        right.Value = QString::fromLatin1(c.Value);
        rights->AppendRight(right);
        Registry->SetUserRights(*rights, QString::fromLatin1(c.CallSelector));
        EXPECT_EQ(State(*Registry), c.Changes ? without : full);
    }

    // Setting 1 brings the mask back from the saved copy into the lists that held it.
    TKolvexUserRightsPtr rights = CreateKolvexUserRights();
    TKolvexUserRight right;
    right.RightType = 4;
    right.Selector = u"S"_s;
    right.Value = u"FORM2=0"_s;
    rights->AppendRight(right);
    Registry->SetUserRights(*rights, u"S"_s);
    ASSERT_EQ(State(*Registry), without);
    rights->Clear();
    right.Value = u"form2=1"_s;
    rights->AppendRight(right);
    Registry->SetUserRights(*rights, u"S"_s);
    // The call with selector S did not restore first, so FORM2 is appended to what was left: it
    // now stands last in BH_HEAD and last among the items, not in its old places.
    EXPECT_EQ(State(*Registry), u"BH_HEAD:FORM1,BROKEN,FORM2;LAYERS:LAYER1,SUB1;GRIDTAB:GRID1;NOPRIMTAB:NOPRIM;"
                                u"BOHRUNG:FORM2|FORM1,LAYER1,SUB1,GRID1,NOPRIM,BROKEN,FORM2"_s);
    // An empty selector restores the full registration first.
    rights->Clear();
    Registry->SetUserRights(*rights, QString());
    // The comparison includes the order, so this is a true return to the saved copies and not
    // another appending.
    EXPECT_EQ(State(*Registry), full);

    // A list that names the mask in another case loses it too.
    Registry->AddToMaskLists(u"LOWER"_s, u"form2"_s);
    // Renews the saved copies so that they know the new list as well; otherwise a restore would go
    // back to a state without LOWER.
    Registry->SaveRegistration();
    rights->Clear();
    right.Value = u"FORM2=0"_s;
    rights->AppendRight(right);
    Registry->SetUserRights(*rights, u"S"_s);
    EXPECT_FALSE(Registry->InputMaskListHasItem(u"LOWER"_s, u"FORM2"_s));
    EXPECT_EQ(Registry->GetRegistrationItemByDescriptor(u"FORM2"_s), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Copying the masks of an object type

TEST_F(InputMaskRegistrationTest, CopyObjectTypeMasksCopiesFilesItemsAndLists)
{
    TKOwned<TKClass_ObjectTypeDefinitions> types = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    // The type brings in the lists of its two search descriptors and the list under its own name,
    // BOHRUNG. GRIDTAB and NOPRIMTAB belong to none of these and must stay behind.
    types->AppendObjectType({u"BOHRUNG"_s, u"Borehole"_s, 0, {u"BH_HEAD"_s, u"LAYERS"_s}});
    QTemporaryDir destinationDir;
    const QString destination = destinationDir.path() + u'/';
    // FORM1 exists and is newer: kept. LAYER1 exists and is older: replaced.
    QFile newer(destination + u"FORM1.KBM"_s);
    ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
    newer.write("newer");
    newer.close();
    QFile older(destination + u"LAYER1.KBM"_s);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();
    const QDateTime now = QDateTime::currentDateTime();
    {
        // The times are set after the files are written and closed, because writing would stamp
        // them anew. The source masks were written moments ago, so one day ahead and ten days back
        // are clear of any rounding of file times.
        ASSERT_TRUE(SetTestFileTime(destination + u"FORM1.KBM"_s, now.addDays(1)));
        ASSERT_TRUE(SetTestFileTime(destination + u"LAYER1.KBM"_s, now.addDays(-10)));
    }

    TKOwned<TKClass_InputMaskRegistration> target = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistration>();
    // BROKEN has no source file: it is skipped by the copy, its item still taken over.
    Registry->CopyObjectTypeMasks(*types, u"bohrung"_s, target.get(), Folder, destination);

    auto content = [&](const QString& name) {
        QFile f(destination + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_EQ(content(u"FORM1.KBM"_s), QByteArray("newer"));
    EXPECT_NE(content(u"LAYER1.KBM"_s), QByteArray("older"));
    EXPECT_TRUE(QFileInfo::exists(destination + u"FORM2.KBM"_s));
    EXPECT_TRUE(QFileInfo::exists(destination + u"SUB1.KBM"_s));
    EXPECT_FALSE(QFileInfo::exists(destination + u"GRID1.KBM"_s));
    // FORM2 is reached through two lists but becomes one item. The lists keep their order of
    // masks, while the items of the target come out in alphabetical order.
    EXPECT_EQ(State(*target),
              u"BH_HEAD:FORM2,FORM1,BROKEN;LAYERS:LAYER1,SUB1;BOHRUNG:FORM2|BROKEN,FORM1,FORM2,LAYER1,SUB1"_s);
    TKOwned<TKClass_InputMaskRegistration> written = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistration>();
    // The test has not saved the target itself: the copy also writes the registry file into the
    // destination folder.
    written->LoadInputMaskRegistration(destination);
    EXPECT_EQ(State(*written), State(*target));

    // An unknown type changes nothing.
    Registry->CopyObjectTypeMasks(*types, u"NOTYPE"_s, target.get(), Folder, destination);
    // The registry read before the second call serves as a snapshot of the target's earlier state.
    EXPECT_EQ(State(*written), State(*target));
}

TEST_F(InputMaskRegistrationTest, CopyRefusesDescriptorsThatLeaveTheFolder)
{
    TKOwned<TKClass_ObjectTypeDefinitions> types = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    types->AppendObjectType({u"EVIL"_s, u"Evil"_s, 0, {}});
    // The list accepts any text, so the descriptor has to be checked when the copy turns it into a
    // path.
    Registry->AddToMaskLists(u"EVIL"_s, u"../outside"_s);
    QTemporaryDir root;
    // The destination lies one level down, so a copy that followed "../outside" would land in the
    // root folder, where the test can see it.
    QDir(root.path()).mkdir(u"dest"_s);
    const QString destination = root.path() + u"/dest/"_s;
    WriteMask(Folder, u"outside"_s, u"Outside"_s);
    TKOwned<TKClass_InputMaskRegistration> target = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistration>();
    EXPECT_EQ(ErrorId([&] { Registry->CopyObjectTypeMasks(*types, u"EVIL"_s, target.get(), Folder, destination); }),
              10260);
    EXPECT_FALSE(QFileInfo::exists(root.path() + u"/outside.KBM"_s));
    // The refusal must come before anything is written, the registry file included.
    EXPECT_TRUE(QDir(destination).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The registry of the run

TEST_F(InputMaskRegistrationTest, SystemRegistryIsLoadedThroughTheStartupSlotAndServed)
{
    Registry->SaveInputMaskRegistration(Folder);
    TKStartupStepsScope scope;
    RegisterProjectsStartupSteps(KolvexStartupSteps());
    const TKSystemFileProcs& procs = KolvexStartupSteps().SystemFileSlot(ksfs_InputMaskRegistration);
    ASSERT_TRUE(procs.Load);
    ASSERT_TRUE(procs.Free);
    InstallInputMaskRegistrationService();
    // Installing the service makes the access possible but loads nothing; the registry appears
    // only once the slot's Load has run.
    EXPECT_EQ(KolvexInputMaskRegistration(), nullptr);
    procs.Load(Folder);
    ASSERT_NE(SystemInputMaskRegistration(), nullptr);
    EXPECT_EQ(KolvexInputMaskRegistration(), SystemInputMaskRegistration());
    EXPECT_EQ(State(*SystemInputMaskRegistration()), State(*Registry));
    // The mask loader asks it for the language of a mask (no object types: -1).
    EXPECT_EQ(KolvexMaskLanguages().FindMaskLanguage(u"FORM1"_s), -1);
    EXPECT_EQ(&KolvexMaskLanguages(), static_cast<IKolvexMaskLanguages*>(SystemInputMaskRegistration()));
    // The service also hands out separate registries. This one is empty and owned by the caller,
    // independent of the loaded system registry.
    TKolvexInputMaskRegistrationPtr fresh = CreateKolvexInputMaskRegistration();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->MaskListCount(), 0);
    fresh.reset();
    procs.Free();
    EXPECT_EQ(SystemInputMaskRegistration(), nullptr);
    EXPECT_EQ(KolvexInputMaskRegistration(), nullptr);
    EXPECT_NE(&KolvexMaskLanguages(), nullptr);
    RemoveInputMaskRegistrationService();
    // Once the service is removed, the creating function returns an empty pointer instead of
    // raising.
    EXPECT_FALSE(CreateKolvexInputMaskRegistration());
}

} // namespace
} // namespace TK_InputMaskRegistration_test
