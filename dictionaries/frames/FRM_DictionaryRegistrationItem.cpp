/*
 * Shows a registration entry and writes the chosen language and the option bits back into it. The
 * constructor fills the language box once from the translation types, while the option rows are
 * built anew by RebuildOptions each time an object is bound. SetupEdits then loads the two
 * read-only texts and the language. User changes run through the two handlers connected in the
 * constructor, which stay idle in setup or while the frame is unbound.
 */
#include "dictionaries/frames/FRM_DictionaryRegistrationItem.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/KolvexTranslationTypes.h"
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/frames/DictionaryFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtWidgets/QComboBox>

namespace FRM_DictionaryRegistrationItem_impl {
namespace {

constexpr quint16 kMsgOptions = 7081;
// Role under which each option row carries its bit, so the change handler needs neither the row's
// text nor its position.
constexpr int kBitRole = Qt::UserRole + 1;

} // namespace
} // namespace FRM_DictionaryRegistrationItem_impl

TKFRM_DictionaryRegistrationItem::TKFRM_DictionaryRegistrationItem(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_DictionaryRegistrationItem_impl;
    SetDesignSize(360, 176);
    QWidget* panel = FramePanel();
    lbl_DisplayName = MakeDictionaryFrameLabel(panel, "lbl_DisplayName", GetResMessageColon(5519), 8, 11);
    lbl_Desc = MakeDictionaryFrameLabel(panel, "lbl_Desc", GetResMessageColon(3669), 8, 39);
    lbl_TRC = MakeDictionaryFrameLabel(panel, "lbl_TRC", GetResMessageColon(4319), 8, 67);
    lbl_Opt = MakeDictionaryFrameLabel(panel, "lbl_Opt", GetResMessageColon(kMsgOptions), 8, 95);
    tbx_DisplayName = MakeDictionaryFrameEdit(panel, "tbx_DisplayName", 120, 8, 230);
    tbx_Desc = MakeDictionaryFrameEdit(panel, "tbx_Desc", 120, 36, 230);
    // The entry's descriptor and name are shown, not changed here.
    tbx_DisplayName->setReadOnly(true);
    tbx_Desc->setReadOnly(true);
    ddl_TRC = new QComboBox(panel);
    ddl_TRC->setObjectName(QStringLiteral("ddl_TRC"));
    ddl_TRC->setGeometry(120, 64, 230, 21);
    pan_Client = new TKolvexPanel(panel);
    pan_Client->setObjectName(QStringLiteral("pan_Client"));
    pan_Client->setGeometry(120, 92, 230, 76);
    OptionsList = new TKolvexCxTreeList(pan_Client);
    OptionsList->setObjectName(QStringLiteral("OptionsList"));
    OptionsList->setGeometry(0, 0, 230, 76);
    OptionsList->PrepareAsCheckListBox(kMsgOptions, kcso_Ascending);

    // Each language carries its translation-type id, so ids with gaps are chosen right.
    const IKolvexTranslationTypes& types = KolvexTranslationTypes();
    for (const quint16 id : types.GetTypeIds()) {
        // The object slot holds the id itself cast to a pointer, not an address. Read it back
        // through quintptr and never dereference or free it.
        FAllPossibleTRC.AddObject(types.GetTypeName(id), reinterpret_cast<void*>(quintptr(id)));
        ddl_TRC->addItem(types.GetTypeName(id), int(id));
    }
    // Qt selects the first item added to an empty combo box, so the selection is cleared again.
    // The handler is connected only afterwards, so filling the box cannot reach it.
    ddl_TRC->setCurrentIndex(-1);

    connect(ddl_TRC, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto* entry = PropertyObjectAs<TKClass_DictionaryRegistrationItem>();
        // The index is -1 when nothing is selected. Without this test itemData would yield an
        // invalid value, toInt() would turn it into 0, and 0 would be stored as the language.
        if (InSetup() || !entry || index < 0)
            return;
        entry->SetLanguageID(quint16(ddl_TRC->itemData(index).toInt()));
        PropertyChange(kDictionaryFrameChangeValue);
    });
    connect(OptionsList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        auto* entry = PropertyObjectAs<TKClass_DictionaryRegistrationItem>();
        if (InSetup() || !entry || !item)
            return;
        const quint32 bit = item->data(0, FRM_DictionaryRegistrationItem_impl::kBitRole).toUInt();
        const bool checked = item->checkState(0) == Qt::Checked;
        // itemChanged reports every change of an item's data, not just its check mark. When box
        // and entry already agree there is nothing to store, and no change is reported.
        if (checked == ((entry->Options() & bit) != 0))
            return;
        // Only this row's bit changes and the others are kept. With options 5 and a bit of 4,
        // unchecking gives 5 & ~4 = 1, and checking again gives 1 | 4 = 5.
        entry->SetOptions(checked ? entry->Options() | bit : entry->Options() & ~bit);
        PropertyChange(kDictionaryFrameChangeValue);
    });
}

void TKFRM_DictionaryRegistrationItem::SetPropertyClassObject(TK_Kolvex* AProperty,
                                                             TKolvexFrameHandler* AParentFrameHandler)
{
    // The base class binds the object first, because RebuildOptions reads the entry through
    // PropertyObjectAs.
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    RebuildOptions();
}

void TKFRM_DictionaryRegistrationItem::RebuildOptions()
{
    TKFrameSetup setup(this);
    // Setting flags, data and check marks would each raise itemChanged, so the list's signals are
    // blocked while the rows are built. The list is cleared before the entry is tested, which
    // leaves it empty when the frame is unbound.
    const QSignalBlocker blocker(OptionsList);
    OptionsList->clear();
    const auto* entry = PropertyObjectAs<TKClass_DictionaryRegistrationItem>();
    if (!entry)
        return;
    const std::pair<const char*, quint32> options[] = {{"Option1", DictionaryOptions::FrameOption1},
                                                       {"Option2", DictionaryOptions::FrameOption2}};
    for (const auto& [name, bit] : options) {
        TKolvexCxTreeListNode* node = OptionsList->AddListBoxText(QString::fromLatin1(name));
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setData(0, FRM_DictionaryRegistrationItem_impl::kBitRole, bit);
        node->SetChecked((entry->Options() & bit) != 0);
    }
    OptionsList->expandAll();
}

void TKFRM_DictionaryRegistrationItem::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* entry = PropertyObjectAs<TKClass_DictionaryRegistrationItem>();
    if (!entry)
        return;
    tbx_DisplayName->SetText(entry->DisplayName());
    tbx_Desc->SetText(entry->Descriptor());
    // findData returns -1 for a language id that is not among the types. The box then shows no
    // selection, and the entry keeps its id because the handler ignores setup.
    ddl_TRC->setCurrentIndex(ddl_TRC->findData(int(entry->LanguageID())));
}
