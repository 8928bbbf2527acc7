#include "config/frames/TKFRM_InputMaskRegistrationItem.h"

#include "config/TK_InputMaskRegistrationItems.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

namespace TKFRM_InputMaskRegistrationItem_impl {
namespace {

constexpr quint16 kMsgDisplayName = 5519;
constexpr quint16 kMsgDescriptor = 3669;
constexpr quint16 kMsgMaskType = 5523;

TKolvexLabel* makeLabel(QWidget* parent, const char* name, quint16 caption, int top)
{
    auto* label = new TKolvexLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->SetCaption(MessageText(caption) + u':');
    label->move(8, top + 3);
    return label;
}

TKolvexEdit* makeEdit(QWidget* parent, const char* name, int top)
{
    auto* edit = new TKolvexEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(120, top, 260, 21);
    return edit;
}

} // namespace
} // namespace TKFRM_InputMaskRegistrationItem_impl

TKFRM_InputMaskRegistrationItem::TKFRM_InputMaskRegistrationItem(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_InputMaskRegistrationItem_impl;
    using Item = TKClass_InputMaskRegistrationItem;
    SetDesignSize(392, 96);
    lbl_DisplayName = makeLabel(FramePanel(), "lbl_DisplayName", kMsgDisplayName, 8);
    tbx_DisplayName = makeEdit(FramePanel(), "tbx_DisplayName", 8);
    SetPropertyTag(tbx_DisplayName, Item::PropMaskName);
    lbl_Desc = makeLabel(FramePanel(), "lbl_Desc", kMsgDescriptor, 36);
    tbx_Desc = makeEdit(FramePanel(), "tbx_Desc", 36);
    SetPropertyTag(tbx_Desc, Item::PropMaskDescriptor);
    lbl_Opt = makeLabel(FramePanel(), "lbl_Opt", kMsgMaskType, 64);
    ddl_MaskType = new TKolvexCBDropDownList(FramePanel());
    ddl_MaskType->setObjectName(QStringLiteral("ddl_MaskType"));
    ddl_MaskType->setGeometry(120, 64, 260, 21);
    SetPropertyTag(ddl_MaskType, Item::PropMaskType);

    connect(tbx_DisplayName, &QLineEdit::textChanged, this,
            [this](const QString& text) { WriteString(Item::PropMaskName, text); });
    connect(tbx_Desc, &QLineEdit::textChanged, this,
            [this](const QString& text) { WriteString(Item::PropMaskDescriptor, text); });
    connect(ddl_MaskType, &QComboBox::currentIndexChanged, this, &TKFRM_InputMaskRegistrationItem::MaskTypeChosen);
}

TKFRM_InputMaskRegistrationItem::~TKFRM_InputMaskRegistrationItem() = default;

void TKFRM_InputMaskRegistrationItem::SetPropertyClassObject(TK_Kolvex* AProperty,
                                                            TKolvexFrameHandler* AParentFrameHandler)
{
    {
        TKFrameSetup setup(this);
        TStringList names;
        GetMaskTypeNamesAsList(names);
        ddl_MaskType->clear();
        for (qsizetype i = 0; i < names.Count(); ++i)
            ddl_MaskType->addItem(names.Strings(i));
    }
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_InputMaskRegistrationItem::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* item = PropertyObjectAs<TKClass_InputMaskRegistrationItem>();
    if (!item)
        return;
    tbx_DisplayName->SetText(item->MaskName());
    tbx_Desc->SetText(item->MaskDescriptor());
    const int type = item->MaskType();
    ddl_MaskType->setCurrentIndex(type < ddl_MaskType->count() ? type : -1);
}

void TKFRM_InputMaskRegistrationItem::WriteString(quint8 ident, const QString& value)
{
    if (InSetup() || !FPropKolvex)
        return;
    FPropKolvex->SetPVString(ident, value);
    if (ident == TKClass_InputMaskRegistrationItem::PropMaskName)
        RefreshClassName();
    PropertyChange(FPropKolvex->ClassChangeMsg());
}

void TKFRM_InputMaskRegistrationItem::MaskTypeChosen(int index)
{
    auto* item = PropertyObjectAs<TKClass_InputMaskRegistrationItem>();
    if (InSetup() || !item || index < 0 || index >= KolvexMaskTypeCount || index == item->MaskType())
        return;
    item->SetMaskType(static_cast<TKolvexMaskType>(index));
    PropertyChange(item->ClassChangeMsg());
}
