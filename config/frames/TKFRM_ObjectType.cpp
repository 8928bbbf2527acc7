#include "config/frames/TKFRM_ObjectType.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_InputMaskRegistrationItems.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructures.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/KolvexCxTreeList.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace TKFRM_ObjectType_impl {
namespace {

constexpr quint16 kMsgDisplayName = 5519;
constexpr quint16 kMsgDescriptor = 3669;
constexpr quint16 kMsgInputForms = 4130;
constexpr quint16 kMsgLocVars = 9315;
constexpr quint16 kMsgTables = 1137;
constexpr quint16 kMsgOptions = 1367;
constexpr quint16 kMsgOptionsHeading = 7081;
constexpr int kDataRole = Qt::UserRole + 1;
const QList<quint8> kVariableProperties{1, 2, 3, 4};

} // namespace
} // namespace TKFRM_ObjectType_impl

TKolvexCategoryPanel::TKolvexCategoryPanel(QWidget* parent, const QString& caption)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    FHeader = new QToolButton(this);
    FHeader->setObjectName(QStringLiteral("Header"));
    FHeader->setText(caption);
    FHeader->setCheckable(true);
    FHeader->setChecked(true);
    FHeader->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FHeader->setArrowType(Qt::DownArrow);
    FHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FBody = new QWidget(this);
    FBody->setObjectName(QStringLiteral("Body"));
    auto* bodyLayout = new QVBoxLayout(FBody);
    bodyLayout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(FHeader);
    layout->addWidget(FBody);
    connect(FHeader, &QToolButton::toggled, this, [this](bool expanded) { SetCollapsed(!expanded); });
}

bool TKolvexCategoryPanel::Collapsed() const
{
    return FBody->isHidden();
}

void TKolvexCategoryPanel::SetCollapsed(bool collapsed)
{
    {
        const QSignalBlocker block(FHeader);
        FHeader->setChecked(!collapsed);
    }
    FHeader->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
    FBody->setHidden(collapsed);
    if (auto* frame = qobject_cast<TKFRM_ObjectType*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
        frame->adjustSize();
}

// ---------------------------------------------------------------------------------------------

TKFRM_ObjectType::TKFRM_ObjectType(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_ObjectType_impl;
    SetDesignSize(460, 560);
    QWidget* panel = FramePanel();
    lbl_DisplayName = MakeFrameLabel(panel, "lbl_DisplayName", ConfigFrameLabelText(kMsgDisplayName), 8, 11);
    tbx_DisplayName = MakeFrameEdit(panel, "tbx_DisplayName", 120, 8, 330);
    lbl_Desc = MakeFrameLabel(panel, "lbl_Desc", ConfigFrameLabelText(kMsgDescriptor), 8, 39);
    tbx_Desc = MakeFrameEdit(panel, "tbx_Desc", 120, 36, 330);
    tbx_DisplayName->SetReadOnly(true);
    tbx_Desc->SetReadOnly(true);

    auto* groups = new QWidget(panel);
    groups->setObjectName(QStringLiteral("CategoryGroup"));
    groups->setGeometry(4, 64, 452, 490);
    auto* layout = new QVBoxLayout(groups);
    layout->setContentsMargins(0, 0, 0, 0);
    auto addCategory = [&](const char* name, quint16 caption) {
        auto* category = new TKolvexCategoryPanel(groups, MessageText(caption));
        category->setObjectName(QString::fromLatin1(name));
        layout->addWidget(category);
        return category;
    };
    cat_InputMasks = addCategory("cat_InputMasks", kMsgInputForms);
    cat_LocVars = addCategory("cat_LocVars", kMsgLocVars);
    cat_Tables = addCategory("cat_Tables", kMsgTables);
    cat_Options = addCategory("cat_Options", kMsgOptions);
    layout->addStretch(1);

    auto makeList = [](TKolvexCategoryPanel* category, const char* name) {
        auto* list = new TKolvexCxTreeList(category->Body());
        list->setObjectName(QString::fromLatin1(name));
        list->setMinimumHeight(140);
        category->Body()->layout()->addWidget(list);
        return list;
    };
    MaskList = makeList(cat_InputMasks, "MaskList");
    MaskList->PrepareAsCheckListBox(kMsgInputForms, kcso_None);
    TablesList = makeList(cat_Tables, "TablesList");
    TablesList->PrepareAsCheckListBox(kMsgTables, kcso_None);
    OptionsList = makeList(cat_Options, "OptionsList");
    OptionsList->PrepareAsCheckListBox(kMsgOptionsHeading, kcso_Ascending);

    m_Table = TK_Kolvex::CreateRoot<TKClass_Table>();
    FGrid = TKolvexCxGrid::CreateKolvex(cat_LocVars->Body());
    FGrid->setObjectName(QStringLiteral("VariablesGrid"));
    FGrid->setMinimumHeight(160);
    cat_LocVars->Body()->layout()->addWidget(FGrid);
    FGrid->WithoutCustomization();

    cat_LocVars->SetCollapsed(true);
    cat_Tables->SetCollapsed(true);
    cat_Options->SetCollapsed(true);

    connect(OptionsList, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* node, int) { OnNodeCheckChangedOptions(node); });
    connect(TablesList, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* node, int) { OnNodeCheckChangedTables(node); });
    connect(MaskList, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* node, int) { OnNodeCheckChangedInputMasks(node); });
}

TKFRM_ObjectType::~TKFRM_ObjectType()
{
    // The grid lets go of the table before the table goes.
    if (FGrid)
        FGrid->ReleaseViews();
}

TKolvexCategoryPanel* TKFRM_ObjectType::Category(int index) const
{
    switch (index) {
    case 0:
        return cat_InputMasks;
    case 1:
        return cat_LocVars;
    case 2:
        return cat_Tables;
    case 3:
        return cat_Options;
    default:
        return nullptr;
    }
}

void TKFRM_ObjectType::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FFilling = true;
    OptionsList->clear();
    TablesList->clear();
    MaskList->clear();
    FMaskRegistration = nullptr;
    auto* type = PropertyObjectAs<TKClass_ObjectType>();
    auto* definitions = type ? static_cast<TKClass_ObjectTypeDefinitions*>(
                                   type->GetParentClass(TK_KolvexClass::Of<TKClass_ObjectTypeDefinitions>()))
                             : nullptr;
    if (definitions) {
        if (auto* holder = static_cast<TKClass_ObjectTypeDefinition*>(
                type->GetParentClass(TK_KolvexClass::Of<TKClass_ObjectTypeDefinition>())))
            FMaskRegistration = holder->MSKReg();
        FillOptions();
        FillTables();
        FillInputMasks();
        FillVariables();
    }
    FFilling = false;
}

void TKFRM_ObjectType::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* type = PropertyObjectAs<TKClass_ObjectType>();
    if (!type)
        return;
    tbx_DisplayName->SetText(type->DisplayName());
    tbx_Desc->SetText(type->Descriptor());
}

bool TKFRM_ObjectType::FrameIsValid(bool ShowErrorMessage)
{
    Q_UNUSED(ShowErrorMessage);
    auto* type = PropertyObjectAs<TKClass_ObjectType>();
    if (type && type->GetObjectTypeVars() && m_Table->GetTableStructure() && FGrid->KolvexRootLevelView()->IsBound()) {
        FGrid->PostDataEdit();
        m_Table->CollectionTableToClass(type->GetObjectTypeVars(), TKFRM_ObjectType_impl::kVariableProperties);
    }
    FGrid->EndDataEdit();
    return true;
}

bool TKFRM_ObjectType::NodeCompareTables(const QTreeWidgetItem* a, const QTreeWidgetItem* b)
{
    const bool checkedA = a->checkState(0) == Qt::Checked;
    const bool checkedB = b->checkState(0) == Qt::Checked;
    if (checkedA != checkedB)
        return checkedA;
    return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
}

void TKFRM_ObjectType::SortChecked(TKolvexCxTreeList* list)
{
    QList<QTreeWidgetItem*> nodes;
    while (list->topLevelItemCount() > 0)
        nodes.append(list->takeTopLevelItem(0));
    std::stable_sort(nodes.begin(), nodes.end(), &TKFRM_ObjectType::NodeCompareTables);
    list->addTopLevelItems(nodes);
}

void TKFRM_ObjectType::FillOptions()
{
    using namespace TKFRM_ObjectType_impl;
    const auto* type = PropertyObjectAs<TKClass_ObjectType>();
    TKolvexCxTreeListUpdate update(*OptionsList);
    OptionsList->clear();
    TStringList texts;
    TKClass_ObjectType::GetOptionList(texts);
    for (int bit = 0; bit < int(texts.Count()); ++bit) {
        TKolvexCxTreeListNode* node = OptionsList->AddListBoxText(texts.Strings(bit));
        node->setData(0, kDataRole, bit);
        node->SetChecked(type->GetOptionBit(bit));
    }
    OptionsList->expandAll();
}

void TKFRM_ObjectType::FillTables()
{
    using namespace TKFRM_ObjectType_impl;
    const auto* type = PropertyObjectAs<TKClass_ObjectType>();
    const auto* definitions = static_cast<const TKClass_ObjectTypeDefinitions*>(
        type->GetParentClass(TK_KolvexClass::Of<TKClass_ObjectTypeDefinitions>()));
    const TKClass_TableStructures* structures = definitions->GetTableStructures();
    TKolvexCxTreeListUpdate update(*TablesList);
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (!structure || !structure->Description())
            continue;
        TKolvexCxTreeListNode* node = TablesList->AddListBoxText(structure->Description()->Tab_Name());
        node->SetImageIndex(structure->ClassImageIndex());
        node->SetObject(structure);
        node->SetChecked(type->HasTable(structure->Description()->Tab_Desc()));
    }
    SortChecked(TablesList);
}

void TKFRM_ObjectType::FillInputMasks()
{
    const auto* type = PropertyObjectAs<TKClass_ObjectType>();
    TKClass_InputMaskRegistrationItems* items = FMaskRegistration ? FMaskRegistration->GetRegistrationItems() : nullptr;
    TKolvexCxTreeListUpdate update(*MaskList);
    for (qsizetype i = 0; items && i < items->Count(); ++i) {
        TKClass_InputMaskRegistrationItem* item = items->RegistrationItem(i);
        if (!item)
            continue;
        TKolvexCxTreeListNode* node = MaskList->AddListBoxText(item->MaskName());
        node->SetImageIndex(item->ClassImageIndex());
        node->SetObject(item);
        node->SetChecked(FMaskRegistration->InputMaskListHasItem(type->Descriptor(), item->MaskDescriptor()));
    }
    SortChecked(MaskList);
}

void TKFRM_ObjectType::FillVariables()
{
    using namespace TKFRM_ObjectType_impl;
    const auto* type = PropertyObjectAs<TKClass_ObjectType>();
    TKolvexCxTableView* view = FGrid->KolvexRootLevelView();
    view->ReleaseView();
    m_Table = TKClass_Table::CreateFromSystemStructure(QStringLiteral("LOCVARS"));
    m_Table->CollectionClassToTable(type->GetObjectTypeVars(), kVariableProperties);
    view->Initialize(m_Table.get(), tuc_original, false);
    const TKClass_FieldDefs* fields = m_Table->GetFieldDefs();
    for (qint32 field = 0; fields && field < qint32(fields->Count()); ++field)
        view->SetColumnVisible(fields->GetFieldName(field), field < kVariableProperties.size());
    if (TKolvexCxBandView* band = view->TableView()) {
        band->setSortingEnabled(false);
        band->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    FGrid->BeginDataEdit();
}

void TKFRM_ObjectType::OnNodeCheckChangedOptions(QTreeWidgetItem* node)
{
    using namespace TKFRM_ObjectType_impl;
    auto* type = PropertyObjectAs<TKClass_ObjectType>();
    if (FFilling || InSetup() || !type || !node)
        return;
    type->SetOptionBit(node->data(0, kDataRole).toInt(), node->checkState(0) == Qt::Checked);
}

void TKFRM_ObjectType::OnNodeCheckChangedTables(QTreeWidgetItem* node)
{
    auto* type = PropertyObjectAs<TKClass_ObjectType>();
    auto* listNode = static_cast<TKolvexCxTreeListNode*>(node);
    auto* structure = listNode ? dynamic_cast<TKClass_TableStructure*>(listNode->Object()) : nullptr;
    if (FFilling || InSetup() || !type || !structure || !structure->Description() || !type->GetTableNames())
        return;
    const QString descriptor = structure->Description()->Tab_Desc();
    TKClass_StringList* names = type->GetTableNames();
    if (listNode->Checked()) {
        if (!names->HasString(descriptor, true))
            names->AddString(descriptor);
    } else {
        while (names->HasString(descriptor, true))
            names->DeleteString(descriptor, true);
    }
}

void TKFRM_ObjectType::OnNodeCheckChangedInputMasks(QTreeWidgetItem* node)
{
    auto* type = PropertyObjectAs<TKClass_ObjectType>();
    auto* listNode = static_cast<TKolvexCxTreeListNode*>(node);
    auto* item = listNode ? dynamic_cast<TKClass_InputMaskRegistrationItem*>(listNode->Object()) : nullptr;
    if (FFilling || InSetup() || !type || !item || !FMaskRegistration)
        return;
    if (listNode->Checked())
        FMaskRegistration->AddToMaskLists(type->Descriptor(), item->MaskDescriptor());
    else
        FMaskRegistration->DeleteFromMaskLists(type->Descriptor(), item->MaskDescriptor());
}
