// The object-type frame: option bits, the table and mask check lists and the variables grid.

#include "config/frames/TKFRM_ObjectType.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_InputMaskRegistrationItems.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/model/TK_KolvexStringList.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructures.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/config/frames/ConfigFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtCore/QPair>

#include <memory>
#include <optional>

namespace TKFRM_ObjectType_test {
namespace {

// A mask registration in memory: its items and the mask lists by descriptor.
class TestMaskRegistration final : public IKolvexInputMaskRegistration {
public:
    // The item collection is a root object owned through FItems, so GetRegistrationItems only
    // lends a pointer that ends with this registration.
    TestMaskRegistration()
        : FItems(TK_Kolvex::CreateRoot<TKClass_InputMaskRegistrationItems>())
    {
    }
    TKClass_InputMaskRegistrationItems* GetRegistrationItems() const override { return FItems.get(); }
    qsizetype MaskListCount() const override { return Lists.size(); }
    QString MaskListDescriptor(qsizetype index) const override { return Lists.at(index).first; }
    QStringList MaskListMasks(qsizetype index) const override { return Lists.at(index).second; }
    // Looks for the first list whose descriptor matches in any letter case and appends the mask
    // there. Duplicates are not checked, so adding a mask twice leaves two entries.
    void AddToMaskLists(const QString& descriptor, const QString& mask) override
    {
        for (auto& list : Lists) {
            if (list.first.compare(descriptor, Qt::CaseInsensitive) == 0) {
                list.second.append(mask);
                return;
            }
        }
        // No list matched: a new one starts with this single mask and keeps the descriptor as the
        // caller spelled it.
        Lists.append({descriptor, {mask}});
    }
    // Removes the mask in any letter case from each matching list. A list that runs empty stays in
    // Lists, so MaskListCount does not shrink, and an unknown descriptor changes nothing.
    void DeleteFromMaskLists(const QString& descriptor, const QString& mask) override
    {
        for (auto& list : Lists) {
            if (list.first.compare(descriptor, Qt::CaseInsensitive) == 0)
                list.second.removeIf([&](const QString& m) { return m.compare(mask, Qt::CaseInsensitive) == 0; });
        }
    }
    // Ends the object's life, so an instance has to come from new, as in
    // CreateInputMaskRegistration, and must not be touched afterwards.
    void Release() override { delete this; }

    // Makes a mask known without assigning it to a type: the item goes into the collection, while
    // Lists stays as it is. The cast holds because the collection is asked for an item of exactly
    // this class.
    void AddItem(const QString& name, const QString& descriptor)
    {
        auto* item = static_cast<TKClass_InputMaskRegistrationItem*>(
            FItems->AddClassToCollection(TK_KolvexClass::Of<TKClass_InputMaskRegistrationItem>()));
        item->SetMaskName(name);
        item->SetMaskDescriptor(descriptor);
    }

    // Open to the tests, so that they can put in entries with a letter case of their own.
    QList<QPair<QString, QStringList>> Lists;

private:
    TKOwned<TKClass_InputMaskRegistrationItems> FItems;
};

// Hands out one new test registration per definitions set and remembers the last one.
class TestMaskRegistrationService final : public IKolvexInputMaskRegistrationService {
public:
    // Ownership passes to the returned pointer. Last merely remembers the newest object, so a
    // second call makes the earlier registration unreachable from here.
    TKolvexInputMaskRegistrationPtr CreateInputMaskRegistration() override
    {
        Last = new TestMaskRegistration;
        return TKolvexInputMaskRegistrationPtr(Last);
    }
    // Code that asks for a global registration gets null here; the masks a test adds are found in
    // the registration created above.
    IKolvexInputMaskRegistration* GlobalInputMaskRegistration() override { return nullptr; }
    TestMaskRegistration* Last = nullptr;
};

// Gives each test a sample definitions set with its mask registration, the type PEGEL and a frame
// that is not yet bound to anything.
class ObjectTypeFrameTest : public ObjectTypesFixture {
protected:
    void SetUp() override
    {
        ObjectTypesFixture::SetUp();
        Ui.emplace();
        // Has to come before the definition is created: creating it requests the mask
        // registration, and Service.Last is read right afterwards.
        InstallKolvexInputMaskRegistrationService(&Service);
        Holder = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinition>();
        Registration = Service.Last;
        // A failed assertion here skips the test body, but TearDown still runs; its resets accept
        // members that were not filled yet.
        ASSERT_TRUE(Registration);
        // Definitions, like Pegel below, is lent by Holder and is valid until Holder is reset.
        Definitions = Holder->GetObjectTypeDefinitions();
        BuildSampleDefinitions(*Definitions);
        // Names whose order differs with and without regard to case.
        TableByDescriptor(QStringLiteral("BH_LNK"))->Description()->SetTab_Name(QStringLiteral("alpha links"));
        // By character code 'Z' (90) comes before 'a' (97) and 'p' (112), so this table would lead
        // the list; ignoring case it comes last.
        TableByDescriptor(QStringLiteral("PE_LV"))->Description()->SetTab_Name(QStringLiteral("Zeta levels"));
        Pegel = Definitions->GetObjectTypes()->ObjectTypeByDescriptor(QStringLiteral("PEGEL"));
        ASSERT_TRUE(Pegel);
        Frame = std::make_unique<TKFRM_ObjectType>(nullptr);
    }
    void TearDown() override
    {
        // The frame goes first, because it may still be bound to an object inside Holder and is a
        // widget that needs the Ui scope. The service is uninstalled after the definitions are
        // gone and before the fixture that contains it ends.
        Frame.reset();
        Holder.reset();
        InstallKolvexInputMaskRegistrationService(nullptr);
        Ui.reset();
        ObjectTypesFixture::TearDown();
    }
    // Compares the descriptor exactly, letter case included, and returns null when no table has
    // it. SetUp uses the result unchecked, so the sample definitions must contain both descriptors
    // it asks for.
    TKClass_TableStructure* TableByDescriptor(const QString& descriptor) const
    {
        TKClass_TableStructures* structures = Definitions->GetTableStructures();
        for (qsizetype i = 0; i < structures->Count(); ++i) {
            if (structures->GetTableStructure(i)->Description()->Tab_Desc() == descriptor)
                return structures->GetTableStructure(i);
        }
        return nullptr;
    }
    // Collects the captions of the top-level nodes in list order, so comparing the result checks
    // sorting as well as content.
    static QStringList Texts(const TKolvexCxTreeList* list, bool checkedOnly = false)
    {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (!checkedOnly || list->TopNode(i)->Checked())
                texts.append(list->TopNode(i)->Text());
        }
        return texts;
    }
    // Finds a top-level node by its exact caption, taking the first if several are alike. Null
    // means that no caption matches, and callers must then not use the result.
    static TKolvexCxTreeListNode* Node(const TKolvexCxTreeList* list, const QString& text)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->TopNode(i)->Text() == text)
                return list->TopNode(i);
        }
        return nullptr;
    }

    // Optional so that SetUp and TearDown set the start and end of the scope, not the construction
    // of the fixture.
    std::optional<TUiContextScope> Ui;
    TestMaskRegistrationService Service;
    TestMaskRegistration* Registration = nullptr;
    TKOwned<TKClass_ObjectTypeDefinition> Holder;
    TKClass_ObjectTypeDefinitions* Definitions = nullptr;
    TKClass_ObjectType* Pegel = nullptr;
    std::unique_ptr<TKFRM_ObjectType> Frame;
};

TEST_F(ObjectTypeFrameTest, TablesListCheckedEntriesFirstAndUncheckingRemovesTheDescriptorInAnyCase)
{
    // The type lists one of its tables in other letter case.
    TKClass_StringList* names = Pegel->GetTableNames();
    // Replaces the name in place, so the type still lists five tables. The table's own descriptor
    // remains PE_WELL, and the frame has to bring the two together.
    names->SetString(names->IndexOfString(QStringLiteral("PE_WELL")), QStringLiteral("pe_well"));
    AttachFrame(Frame.get(), Pegel);
    EXPECT_EQ(Frame->DisplayNameEdit()->Text(), Pegel->DisplayName());
    EXPECT_EQ(Frame->DescriptorEdit()->Text(), QStringLiteral("PEGEL"));

    const QStringList checked{"alpha links", "pe_head table", "pe_head2 table", "pe_well table", "Zeta levels"};
    const QStringList unchecked{"bh_fil table",  "bh_head table", "bh_smp table",  "layers table",
                                "so_data table", "so_head table", "so_hidden table"};
    // Five checked entries come before seven unchecked ones, and each group is sorted by itself:
    // bh_fil follows Zeta because a new group begins there.
    EXPECT_EQ(Texts(Frame->TableList()), checked + unchecked);
    EXPECT_EQ(Texts(Frame->TableList(), true), checked);

    Node(Frame->TableList(), QStringLiteral("pe_well table"))->SetChecked(false);
    EXPECT_FALSE(Pegel->HasTable(QStringLiteral("PE_WELL")));
    // Five names have become four, so the entry spelled pe_well really went; an exact comparison
    // with PE_WELL would have left it in.
    EXPECT_EQ(names->Count(), 4);
    Node(Frame->TableList(), QStringLiteral("bh_smp table"))->SetChecked(true);
    EXPECT_TRUE(Pegel->HasTable(QStringLiteral("BH_SMP")));
    // A newly checked table is appended at the end under its descriptor, not under the caption
    // shown in the list.
    EXPECT_EQ(names->GetString(names->Count() - 1), QStringLiteral("BH_SMP"));
    // Another type stays as it was.
    EXPECT_TRUE(Definitions->GetObjectTypes()->ObjectTypeByDescriptor(QStringLiteral("BOHRUNG"))->HasTable(
        QStringLiteral("BH_LNK")));
}

TEST_F(ObjectTypeFrameTest, OptionBitsAndInputMasksFollowTheChecks)
{
    Registration->AddItem(QStringLiteral("Borehole form"), QStringLiteral("BHF"));
    Registration->AddItem(QStringLiteral("alpha form"), QStringLiteral("ALF"));
    Registration->AddItem(QStringLiteral("Zeta form"), QStringLiteral("ZF"));
    // Type and mask are written in lower case here, while the type is PEGEL and the item ZF. The
    // Zeta mask shows as checked only if both are matched ignoring case.
    Registration->Lists.append({QStringLiteral("pegel"), {QStringLiteral("zf")}});
    Pegel->SetOptions((1u << TKClass_ObjectType::OptNeedsLink) | (1u << TKClass_ObjectType::OptDynamicUnits));
    AttachFrame(Frame.get(), Pegel);

    // Options: the eight fixed texts, checked by their bits; filling changed nothing.
    TKolvexCxTreeList* options = Frame->OptionList();
    ASSERT_EQ(options->topLevelItemCount(), 8);
    // Bits 3 and 6 give 8 + 64 = 72. The literal bit numbers make the test fail if the option
    // constants are ever renumbered.
    EXPECT_EQ(Pegel->Options(), (1u << 3) | (1u << 6));
    TKolvexCxTreeListNode* dynamic = Node(options, QStringLiteral("Dynamische Einheiten"));
    TKolvexCxTreeListNode* documents = Node(options, QStringLiteral("Dokumentbeschreibung"));
    // Both nodes are used directly below, so a changed caption has to stop the test here.
    ASSERT_TRUE(dynamic && documents);
    EXPECT_TRUE(dynamic->Checked());
    EXPECT_FALSE(documents->Checked());
    EXPECT_TRUE(Node(options, QStringLiteral("Aufschlußtyp verlangt Verknüpfung zu anderen"))->Checked());
    documents->SetChecked(true);
    dynamic->SetChecked(false);
    // From 72, setting bit 7 adds 128 and clearing bit 6 takes away 64, which leaves 136. Bit 3
    // must survive both changes.
    EXPECT_EQ(Pegel->Options(), (1u << 3) | (1u << 7));

    // Masks: the registered one of the type first, then alphabetically ignoring case.
    EXPECT_EQ(Texts(Frame->InputMaskList()),
              (QStringList{"Zeta form", "alpha form", "Borehole form"}));
    // Zeta comes first because it is checked. Among the rest alpha stands before Borehole,
    // although 'B' (66) has the lower character code than 'a' (97).
    EXPECT_EQ(Texts(Frame->InputMaskList(), true), QStringList{"Zeta form"});
    // What is registered is the mask's descriptor ALF, not the caption that was checked.
    Node(Frame->InputMaskList(), QStringLiteral("alpha form"))->SetChecked(true);
    EXPECT_TRUE(Registration->InputMaskListHasItem(QStringLiteral("PEGEL"), QStringLiteral("ALF")));
    // The entry was put in as zf under pegel, so the removal has to ignore case on both parts.
    Node(Frame->InputMaskList(), QStringLiteral("Zeta form"))->SetChecked(false);
    EXPECT_FALSE(Registration->InputMaskListHasItem(QStringLiteral("PEGEL"), QStringLiteral("ZF")));
}

TEST_F(ObjectTypeFrameTest, VariablesAreEditedInTheGridAndWrittenBackOnValidation)
{
    // The variable is complete before the frame is bound, as binding fills the grid from the type.
    auto* var = static_cast<TKClass_ObjectTypeVar*>(
        Pegel->GetObjectTypeVars()->AddClassToCollection(TK_KolvexClass::Of<TKClass_ObjectTypeVar>()));
    var->SetDescriptor(QStringLiteral("DEPTH"));
    var->SetLongName(QStringLiteral("Depth"));
    var->SetVarType(3);
    var->SetValue(QStringLiteral("12"));
    AttachFrame(Frame.get(), Pegel);
    TKClass_Table* table = Frame->VariablesTable();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetDescriptor(), QStringLiteral("LOCVARS"));
    ASSERT_EQ(table->GetRecordCount(), 1);
    EXPECT_EQ(table->GetRecordFieldData(0, 0), QStringLiteral("DEPTH"));
    EXPECT_EQ(table->GetRecordFieldData(0, 1), QStringLiteral("Depth"));
    // isVisibleTo asks whether the body would show if the frame did, so the answer does not depend
    // on the frame being on screen.
    EXPECT_TRUE(Frame->Category(0)->Body()->isVisibleTo(Frame.get()));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(Frame->Category(i)->Collapsed()) << i;

    table->ChangeRecordFieldData(0, 1, QStringLiteral("Depth below ground"));
    // Nothing is written before the frame is validated.
    EXPECT_EQ(var->LongName(), QStringLiteral("Depth"));
    // FrameIsValid is more than a query: it carries the grid's records back into the type's
    // variables.
    EXPECT_TRUE(Frame->FrameIsValid(false));
    ASSERT_EQ(Pegel->GetObjectTypeVars()->Count(), 1);
    // The variable is fetched from the collection again rather than through var, so the check
    // holds even if writing back replaces the items.
    EXPECT_EQ(static_cast<TKClass_ObjectTypeVar*>(Pegel->GetObjectTypeVars()->CollectionItemClass(0))->LongName(),
              QStringLiteral("Depth below ground"));
}

TEST_F(ObjectTypeFrameTest, ATypeWithoutDefinitionsShowsEmptyLists)
{
    // A root type has no definitions set above it, and the frame has nothing to fill its lists
    // from. This object ends with the test body, before TearDown destroys the frame; binding the
    // frame to Pegel at the end means it no longer refers to loose by then.
    auto loose = TK_Kolvex::CreateRoot<TKClass_ObjectType>();
    loose->SetDescriptor(QStringLiteral("LOOSE"));
    loose->SetOptions(1u << 2);
    AttachFrame(Frame.get(), loose.get());
    EXPECT_EQ(Frame->DescriptorEdit()->Text(), QStringLiteral("LOOSE"));
    EXPECT_EQ(Frame->OptionList()->topLevelItemCount(), 0);
    EXPECT_EQ(Frame->TableList()->topLevelItemCount(), 0);
    EXPECT_EQ(Frame->InputMaskList()->topLevelItemCount(), 0);
    EXPECT_TRUE(Frame->FrameIsValid(false));
    // Validating with an empty option list must not be read as "no option checked": bit 2, the
    // value 4, stays set.
    EXPECT_EQ(loose->Options(), 1u << 2);

    // Binding a type with definitions afterwards fills them.
    AttachFrame(Frame.get(), Pegel);
    EXPECT_EQ(Frame->OptionList()->topLevelItemCount(), 8);
}

} // namespace
} // namespace TKFRM_ObjectType_test
