// The definition frames: definition, numeric, text, file-name and dependence parts.

#include "config/frames/TKFRM_InputProperty.h"
#include "config/frames/TKFRM_InputPropertyDependence.h"
#include "config/frames/TKFRM_InputPropertyFileName.h"
#include "config/frames/TKFRM_InputPropertyNumeric.h"
#include "config/frames/TKFRM_InputPropertyString.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStringList.h"
#include "tests/config/InputPropertyValue_fixture.h"
#include "tests/config/frames/ConfigFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/TFRM_Dlg_PropertyValueEnumeration.h"
#include "ui/frames/TKE_TreeViewHandlers.h"

#include <QtTest/QTest>
#include <QtWidgets/QToolButton>

#include <memory>
#include <optional>

namespace TKFRM_InputProperty_test {
namespace {

// "Child(Grandchild) Child" of the node's children.
QString Shape(const QTreeWidgetItem* parent)
{
    QStringList parts;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem* child = parent->child(i);
        parts.append(child->childCount() ? child->text(0) + u'(' + Shape(child) + u')' : child->text(0));
    }
    return parts.join(u' ');
}

// The units of a foundation-analysis configuration: metres and feet.
class TwoUnitCatalog final : public IKolvexPendraUnitCatalog {
public:
    TwoUnitCatalog()
    {
        for (const char* name : {"m", "ft"}) {
            auto unit = TK_Kolvex::CreateRoot<TKClass_String>();
            unit->SetPVString(1, QString::fromLatin1(name));
            FUnits.push_back(std::move(unit));
        }
    }
    TK_Kolvex* FindUnit(const TK_Kolvex*, const QString& guid) const override
    {
        for (const auto& unit : FUnits) {
            if (UnitGUID(unit.get()).compare(guid, Qt::CaseInsensitive) == 0)
                return unit.get();
        }
        return nullptr;
    }
    QString UnitShortName(const TK_Kolvex* unit) const override { return unit->GetPVString(1); }
    QList<TK_Kolvex*> Units(const TK_Kolvex* configuration) const override
    {
        QList<TK_Kolvex*> units;
        if (configuration)
            for (const auto& unit : FUnits)
                units.append(unit.get());
        return units;
    }
    QString UnitGUID(const TK_Kolvex* unit) const override { return u"{U-" + unit->GetPVString(1).toUpper() + u'}'; }
    QString UnitName(const TK_Kolvex* unit) const override { return u"Unit " + unit->GetPVString(1); }

private:
    std::vector<TKOwned<TKClass_String>> FUnits;
};

class DefinitionFramesTest : public InputPropertyValueTest {
protected:
    void SetUp() override
    {
        InputPropertyValueTest::SetUp();
        Ui.emplace();
    }
    void TearDown() override
    {
        Tree.reset();
        Config.reset();
        Ui.reset();
        InputPropertyValueTest::TearDown();
    }
    // A parameter list inside a foundation-analysis configuration.
    TKClass_InputProperties* ConfigParameters()
    {
        Config = CreateClassByID(PendraConfigClassID);
        return static_cast<TKClass_InputProperties*>(
            Config->AddClassToCollection(TK_KolvexClass::Of<TKClass_InputProperties>()));
    }
    // Shows the object's tree in a tree view; its node.
    QTreeWidgetItem* ShowTree(TK_Kolvex* root)
    {
        Tree = std::make_unique<TKolvexTreeView>();
        Tree->SetImages(GlobalImageList(kil_PropertyImages));
        TreeHandler.SetTreeView(Tree.get());
        root->SetTreeViewUI_Handler(&TreeHandler);
        root->TreeViewUI_AddRootClassTree();
        return Tree->topLevelItem(0);
    }

    std::optional<TUiContextScope> Ui;
    TKOwned<TK_Kolvex> Config;
    TKE_ComCtrlTreeViewHandler TreeHandler;
    std::unique_ptr<TKolvexTreeView> Tree;
};

TEST_F(DefinitionFramesTest, SwitchingTheKindRebuildsTheChildNodes)
{
    TKClass_InputProperty* parameter = AddParameter(QStringLiteral("DEPTH"));
    QTreeWidgetItem* node = ShowTree(parameter);
    ASSERT_TRUE(node);
    EXPECT_EQ(Shape(node), QStringLiteral("Numeric(Numeric) Dependencies"));

    TKFRM_InputProperty frame(nullptr);
    AttachFrame(&frame, parameter);
    EXPECT_TRUE(frame.KindButton(iptp_numeric)->isChecked());
    QTest::mouseClick(frame.KindButton(iptp_text), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(parameter->PropertyType(), iptp_text);
    EXPECT_EQ(Shape(Tree->topLevelItem(0)), QStringLiteral("Alphanumeric Dependencies"));
    QTest::mouseClick(frame.KindButton(iptp_filename), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(Shape(Tree->topLevelItem(0)), QStringLiteral("File name Dependencies"));
    QTest::mouseClick(frame.KindButton(iptp_date), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(parameter->PropertyType(), iptp_date);
    EXPECT_EQ(Shape(Tree->topLevelItem(0)), QStringLiteral("Dependencies"));

    // Typed texts are stored trimmed; the macro name is the node's name.
    TypeInto(frame.MacroNameEdit(), QStringLiteral(" WATER "));
    EXPECT_EQ(parameter->MacroName(), QStringLiteral("WATER"));
    EXPECT_EQ(Tree->topLevelItem(0)->text(0), QStringLiteral("WATER"));
    TypeInto(frame.HintEdit(), QStringLiteral("  keep leading "));
    EXPECT_EQ(parameter->Hint(), QStringLiteral("  keep leading"));
    EXPECT_TRUE(frame.GUIDLabel()->text().startsWith(QStringLiteral("GUID: {")));
}

TEST_F(DefinitionFramesTest, TheGroupMembersAreChosenInTheDualListDialog)
{
    TKClass_InputProperty* head = AddParameter(QStringLiteral("HEAD"));
    TKClass_InputProperty* a = AddParameter(QStringLiteral("A"));
    AddParameter(QStringLiteral("B"));
    head->SetParameterGroupParams(a->PropertyGUID());
    TKFRM_InputProperty frame(nullptr);
    AttachFrame(&frame, head);
    EXPECT_EQ(frame.ParamsEdit()->Text(), QStringLiteral("A"));
    EXPECT_FALSE(frame.ParamsEdit()->isEnabled());
    EXPECT_FALSE(frame.GroupNameEdit()->isEnabled());

    QTest::mouseClick(frame.ParamGroupBox(), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(head->EditParameterGroup());
    EXPECT_TRUE(frame.ParamsEdit()->isEnabled());
    EXPECT_TRUE(frame.GroupNameEdit()->isEnabled());

    // Adding B and confirming stores both GUIDs.
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* dlg = qobject_cast<TFRM_Dlg_PropertyValueEnumeration*>(dialog);
        ASSERT_TRUE(dlg);
        ASSERT_EQ(dlg->LVPossible->topLevelItemCount(), 2);   // the others of the list
        for (int i = 0; i < dlg->LVPossible->topLevelItemCount(); ++i) {
            if (dlg->LVPossible->topLevelItem(i)->text(0) == QStringLiteral("B"))
                dlg->LVPossible->setCurrentItem(dlg->LVPossible->topLevelItem(i));
        }
        dlg->SB_Add->click();
        dlg->BtOK->click();
    });
    frame.EditGroupMembers();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(frame.ParamsEdit()->Text(), QStringLiteral("A,B"));
    EXPECT_EQ(head->GetCurrentParameterGroupParamsNames(), QStringLiteral("A,B"));

    // Cancelling changes nothing; confirming an empty choice clears the members.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        qobject_cast<TFRM_Dlg_PropertyValueEnumeration*>(dialog)->BtCancel->click();
    });
    frame.EditGroupMembers();
    EXPECT_EQ(head->GetCurrentParameterGroupParamsNames(), QStringLiteral("A,B"));
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* dlg = qobject_cast<TFRM_Dlg_PropertyValueEnumeration*>(dialog);
        dlg->LVCurrent->selectAll();
        dlg->DeleteItem();
        dlg->BtOK->click();
    });
    frame.EditGroupMembers();
    EXPECT_EQ(driver.Records().size(), 3);
    EXPECT_EQ(head->ParameterGroupParams(), QString());
    EXPECT_EQ(frame.ParamsEdit()->Text(), QString());
}

TEST_F(DefinitionFramesTest, DefaultVariantButtonsFollowTheAllowedVariantsAndLeavingValidates)
{
    TKClass_InputProperty* parameter = AddNumeric(QStringLiteral("LOAD"), 2, 10.0);
    TKClass_InputPropertyNumeric* numeric = parameter->NumericDefinitions();
    numeric->SetAllowInputTypeConstant(true);
    numeric->SetAllowInputTypeList(false);
    numeric->SetDefaultInputType(ipnt_constant);
    TKFRM_InputPropertyNumeric frame(nullptr);
    AttachFrame(&frame, numeric);
    EXPECT_TRUE(frame.AutoClassValid());
    EXPECT_FALSE(frame.DefaultButton(ipnt_list)->isEnabled());
    EXPECT_TRUE(frame.DefaultButton(ipnt_constant)->isEnabled());
    EXPECT_TRUE(frame.DefaultButton(ipnt_constant)->isChecked());
    EXPECT_EQ(frame.DefaultEdit()->Text(), QStringLiteral("10.00"));

    // Allowing lists enables their default button; choosing it stores the default variant.
    QTest::mouseClick(frame.AllowBox(ipnt_list), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(numeric->AllowInputTypeList());
    ASSERT_TRUE(frame.DefaultButton(ipnt_list)->isEnabled());
    QTest::mouseClick(frame.DefaultButton(ipnt_list), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(numeric->DefaultInputType(), ipnt_list);
    EXPECT_TRUE(frame.FrameIsValid(true));

    // Forbidding lists again leaves a default that is not allowed: leaving the frame says so.
    QTest::mouseClick(frame.AllowBox(ipnt_list), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_FALSE(frame.DefaultButton(ipnt_list)->isEnabled());
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(frame.FrameIsValid(true));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Records()[0].Text.contains(MessageText(4219))) << driver.Records()[0].Text.toStdString();

    // Decimals, reals and the defaults-free box.
    frame.DecimalsEdit()->SetText(QStringLiteral("1"));
    EXPECT_EQ(numeric->Decimals(), 1);
    EXPECT_EQ(frame.DefaultEdit()->Text(), QStringLiteral("10.0"));
    TypeInto(frame.MaxEdit(), QStringLiteral("99.5"));
    EXPECT_DOUBLE_EQ(numeric->MaxValue(), 99.5);
    QTest::mouseClick(frame.WithoutDefaultBox(), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(numeric->WithoutDefaultValue());
    EXPECT_FALSE(frame.DefaultEdit()->isEnabled());
}

TEST_F(DefinitionFramesTest, UnitsComeFromTheConfigurationInsideOneAndArTypedElsewhere)
{
    TwoUnitCatalog units;
    InstallKolvexPendraUnitCatalog(&units);
    TKClass_InputProperties* parameters = ConfigParameters();
    TKClass_InputProperty* inside = parameters->AddInputProperty();
    inside->SetMacroName(QStringLiteral("DEPTH"));
    inside->NumericDefinitions()->SetPropertyUnitGUID(QStringLiteral("{u-ft}"));
    TKClass_InputPropertyNumeric* perUnit = inside->NumericsDefinitions()->AddNumeric();
    TKClass_InputProperty* outside = AddNumeric(QStringLiteral("LOAD"), 0, 0.0);
    outside->NumericDefinitions()->SetPropertyUnit(QStringLiteral("kN"));

    TKFRM_InputPropertyNumeric frame(nullptr);
    ShowFrameWindow(&frame);
    AttachFrame(&frame, inside->NumericDefinitions());
    EXPECT_TRUE(frame.InPendraConfiguration());
    EXPECT_FALSE(frame.IsPerUnitPart());
    EXPECT_FALSE(frame.UnitEdit()->isVisible());
    EXPECT_TRUE(frame.UnitList()->isVisible());
    EXPECT_TRUE(frame.UnitSystemsEdit()->isVisible());
    ASSERT_EQ(frame.UnitList()->count(), 3);
    EXPECT_EQ(frame.UnitList()->itemText(0), QString());
    EXPECT_EQ(frame.UnitList()->currentText(), QStringLiteral("Unit ft"));
    EXPECT_TRUE(frame.VariantPanel()->isVisible());
    EXPECT_TRUE(frame.ProfilePanel()->isVisible());
    // The profile parameters of the configuration, then an empty entry.
    EXPECT_EQ(frame.ProfileParamList()->itemText(frame.ProfileParamList()->count() - 1), QString());

    frame.UnitList()->setCurrentIndex(1);
    Q_EMIT frame.UnitList()->activated(1);
    EXPECT_EQ(inside->NumericDefinitions()->PropertyUnitGUID(), QStringLiteral("{U-M}"));
    frame.UnitList()->setCurrentIndex(0);
    Q_EMIT frame.UnitList()->activated(0);
    EXPECT_EQ(inside->NumericDefinitions()->PropertyUnitGUID(), QString());

    // A per-unit part sets no variants, profile or defaults-free input.
    AttachFrame(&frame, perUnit);
    EXPECT_TRUE(frame.IsPerUnitPart());
    EXPECT_FALSE(frame.VariantPanel()->isVisible());
    EXPECT_FALSE(frame.ProfilePanel()->isVisible());
    EXPECT_FALSE(frame.WithoutDefaultBox()->isVisible());

    // Outside a configuration the unit is typed.
    AttachFrame(&frame, outside->NumericDefinitions());
    EXPECT_FALSE(frame.InPendraConfiguration());
    EXPECT_TRUE(frame.UnitEdit()->isVisible());
    EXPECT_FALSE(frame.UnitList()->isVisible());
    EXPECT_FALSE(frame.UnitSystemsEdit()->isVisible());
    EXPECT_EQ(frame.UnitEdit()->Text(), QStringLiteral("kN"));
    EXPECT_TRUE(frame.VariantPanel()->isVisible());
    TypeInto(frame.UnitEdit(), QStringLiteral(" kPa "));
    EXPECT_EQ(outside->NumericDefinitions()->PropertyUnit(), QStringLiteral("kPa"));
    InstallKolvexPendraUnitCatalog(&Catalog);
}

TEST_F(DefinitionFramesTest, TheTextPartShowsItsPermissionsAndEnablesByKind)
{
    TKClass_InputProperty* parameter = AddText(QStringLiteral("SOIL"), tipt_Enum, QStringLiteral("clay\nsand"));
    TKClass_InputPropertyString* text = parameter->StringDefinitions();
    text->SetAllowInputTypeNoValue(true);
    text->SetAllowInputTypeConstant(true);
    text->SetAllowInputTypeList(false);
    text->SetDefaultInputType(ipnt_increment);   // any variant but these shows as a list default
    TKFRM_InputPropertyString frame(nullptr);
    AttachFrame(&frame, text);
    EXPECT_TRUE(frame.AllowBox(ipnt_novalue)->isChecked());
    EXPECT_FALSE(frame.AllowBox(ipnt_list)->isChecked());
    EXPECT_TRUE(frame.DefaultButton(ipnt_list)->isChecked());
    EXPECT_FALSE(frame.DefaultButton(ipnt_list)->isEnabled());
    EXPECT_TRUE(frame.EnumButton()->isChecked());
    EXPECT_TRUE(frame.EnumMemo()->isEnabled());
    EXPECT_FALSE(frame.LengthEdit()->isEnabled());
    EXPECT_EQ(frame.EnumMemo()->toPlainText(), QStringLiteral("clay\nsand"));

    QTest::mouseClick(frame.FreeTextButton(), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(text->PropertyType(), tipt_Simple);
    EXPECT_FALSE(frame.EnumMemo()->isEnabled());
    EXPECT_TRUE(frame.LengthEdit()->isEnabled());
    frame.LengthEdit()->SetText(QStringLiteral("40"));
    EXPECT_EQ(text->PropertyLength(), 40);
    QTest::mouseClick(frame.DefaultButton(ipnt_novalue), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(text->DefaultInputType(), ipnt_novalue);
    QTest::mouseClick(frame.AllowBox(ipnt_novalue), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_FALSE(text->AllowInputTypeNoValue());
    EXPECT_FALSE(frame.DefaultButton(ipnt_novalue)->isEnabled());
    frame.DefaultEdit()->SetText(QStringLiteral(" loam"));
    EXPECT_EQ(text->DefaultValue(), QStringLiteral(" loam"));
}

TEST_F(DefinitionFramesTest, FileNameAndDependencePartsWriteTheirProperties)
{
    TKClass_InputProperty* parameter = AddParameter(QStringLiteral("FILE"), iptp_filename);
    TKClass_InputPropertyFileName* file = parameter->FileNameDefinitions();
    file->SetFileType(ipfnt_Out);
    TKFRM_InputPropertyFileName fileFrame(nullptr);
    AttachFrame(&fileFrame, file);
    EXPECT_TRUE(fileFrame.OutButton()->isChecked());
    EXPECT_TRUE(fileFrame.ExtensionsLabel()->text().contains(QStringLiteral("*.txt;*.asc;*.csv;*.las")));
    QTest::mouseClick(fileFrame.InButton(), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(file->FileType(), ipfnt_In);
    TypeInto(fileFrame.ExtensionsEdit(), QStringLiteral(" Data|*.dat;*.txt "));
    EXPECT_EQ(file->FileExtensions(), QStringLiteral("Data|*.dat;*.txt"));
    QTest::mouseClick(fileFrame.NoValueBox(), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(file->AllowInputTypeNoValue());

    auto* dependence = static_cast<TKClass_InputPropertyDependence*>(
        parameter->Dependencies()->AddClassToCollection(TK_KolvexClass::Of<TKClass_InputPropertyDependence>()));
    dependence->SetExpression(QStringLiteral("$%DEPTH$ > 2"));
    TKFRM_InputPropertyDependence depFrame(nullptr);
    AttachFrame(&depFrame, dependence);
    EXPECT_EQ(depFrame.ExpressionMemo()->toPlainText(), QStringLiteral("$%DEPTH$ > 2"));
    EXPECT_TRUE(depFrame.VisibilityButton()->isChecked());
    EXPECT_FALSE(depFrame.VisibilityButton()->isEnabled());
    TypeInto(depFrame.NameEdit(), QStringLiteral(" deep "));
    EXPECT_EQ(dependence->Name(), QStringLiteral("deep"));
    depFrame.ExpressionMemo()->setPlainText(QStringLiteral("$%DEPTH$ > 3 "));
    EXPECT_EQ(dependence->Expression(), QStringLiteral("$%DEPTH$ > 3 "));
}

} // namespace
} // namespace TKFRM_InputProperty_test
