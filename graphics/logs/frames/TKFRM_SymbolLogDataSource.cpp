/*
 * Ties the source table, the symbol group, the object number and the sub-layer switch to the data
 * source object, each control writing its own setting through Edit. The table list is read anew
 * from the graphic element at each fill, whereas the group list is built once from kGroups, whose
 * row order links a list index to a stored code. After a fill or a new table choice, UpdateInfo
 * asks the element for the table name and shows it beside the list.
 */
#include "graphics/logs/frames/TKFRM_SymbolLogDataSource.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/collections/TStringList.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/logs/TK_DrawSymbolLog.h"
#include "projects/SV_GraphicPics.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_SymbolLogDataSource_impl {
namespace {

constexpr quint16 kChangePicture = 203;
// The special-symbol groups in list order: caption and stored group code.
constexpr struct {
    // A row's position is its index in CBType. Moving rows changes the order shown but not the
    // codes stored, as long as each caption keeps its code.
    quint16 Caption;
    qint16 Code;
} kGroups[] = {{1826, 16}, {1827, 18}, {1828, 19}, {1829, 20}, {1830, 21}, {1831, 22}, {1835, 23},
               {1836, 24}, {1837, 25}, {1838, 26}, {1839, 27}, {1840, 28}, {1841, 29}, {1842, 30}};
// Taken from the table, so an added row is counted by itself. With 14 rows the valid indexes run
// from 0 to 13.
constexpr int kGroupCount = int(sizeof(kGroups) / sizeof(kGroups[0]));

} // namespace
} // namespace TKFRM_SymbolLogDataSource_impl

// Index 1 gives 18 and index 6 gives 23, while -1 and 14 are out of range and give -1. No code in
// the table is negative, so -1 cannot be mistaken for one.
qint16 TKFRM_SymbolLogDataSource::GroupCodeOfIndex(int Index)
{
    using namespace TKFRM_SymbolLogDataSource_impl;
    return Index >= 0 && Index < kGroupCount ? kGroups[Index].Code : qint16(-1);
}

// Inverse of GroupCodeOfIndex by linear search: 23 gives 6, while 17 is in no row and gives -1.
int TKFRM_SymbolLogDataSource::IndexOfGroupCode(qint16 Code)
{
    using namespace TKFRM_SymbolLogDataSource_impl;
    for (int i = 0; i < kGroupCount; ++i) {
        if (kGroups[i].Code == Code)
            return i;
    }
    return -1;
}

TKFRM_SymbolLogDataSource::TKFRM_SymbolLogDataSource(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_SymbolLogDataSource_impl;
    LBTab = MakeFrameLabel(FramePanel(), "LBTab", GetResMessageColon(1151), 8, 8);
    CBTable = new TKolvexCBDropDownList(FramePanel());
    CBTable->setObjectName(QStringLiteral("CBTable"));
    CBTable->setGeometry(8, 26, 300, 21);
    SetPropertyTag(CBTable, TKClass_SymbolLogDataSource::PropDataSource);
    connect(CBTable, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Clearing the list reports index -1, which must not be stored as a choice.
        if (index < 0)
            return;
        Edit<TKClass_SymbolLogDataSource>(kChangePicture, [&](TKClass_SymbolLogDataSource& source) {
            // Only the key between the brackets is stored, so an entry such as "Layers [ABC]"
            // gives "ABC". UpdateInfo has to follow, because it reads the data source back from
            // the object.
            source.SetDataSource(ExtractBracketed(CBTable->currentText(), u'[', u']'));
            UpdateInfo();
        });
    });
    LBAuto = MakeFrameLabel(FramePanel(), "LBAuto", GetResMessageColon(3134), 8, 52);
    LBInfo = MakeFrameLabel(FramePanel(), "LBInfo", QString(), 80, 52);
    LBType = MakeFrameLabel(FramePanel(), "LBType", GetResMessageColon(1509), 8, 76);
    CBType = new TKolvexCBDropDownList(FramePanel());
    CBType->setObjectName(QStringLiteral("CBType"));
    CBType->setGeometry(8, 94, 300, 21);
    // Filled before the slot is connected: the first entry added to an empty combo box becomes
    // current and would otherwise count as a choice.
    for (const auto& group : kGroups)
        CBType->addItem(MessageText(group.Caption));
    SetPropertyTag(CBType, TKClass_SymbolLogDataSource::PropGroupCode);
    connect(CBType, &QComboBox::currentIndexChanged, this, [this](int index) {
        const qint16 code = GroupCodeOfIndex(index);
        // With nothing selected, the stored code is left alone.
        if (code < 0)
            return;
        Edit<TKClass_SymbolLogDataSource>(kChangePicture,
                                          [&](TKClass_SymbolLogDataSource& source) { source.SetGroupCode(code); });
    });
    Index.Make(FramePanel(), 8, 124);
    SetPropertyTag(Index.Spin, TKClass_SymbolLogDataSource::PropMFrameObjIndex);
    connect(Index.Spin, &QLineEdit::textChanged, this, [this] {
        if (!TypedValue(Index.Spin))
            return;
        Edit<TKClass_SymbolLogDataSource>(kChangePicture, [&](TKClass_SymbolLogDataSource& source) {
            source.SetMFrameObjIndex(Index.Value());
            // The hint takes the number read back from the source, so it describes what was
            // stored.
            Index.UpdateHint(GraphicElement(), source.MFrameObjIndex());
        });
    });
    CBSub = MakeFrameCheckBox(FramePanel(), "CBSub", MessageText(4635), 8, 184, 300);
    SetPropertyTag(CBSub, TKClass_SymbolLogDataSource::PropUseComponentData);
    connect(CBSub, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_SymbolLogDataSource>(kChangePicture,
                                          [&](TKClass_SymbolLogDataSource& source) { source.SetUseComponentData(on); });
    });
    SetDesignSize(316, 208);
}

void TKFRM_SymbolLogDataSource::FillEdits()
{
    const auto* source = PropertyObjectAs<TKClass_SymbolLogDataSource>();
    if (!source)
        return;
    // Emptied even when there is no graphic element, so no tables of an earlier object remain in
    // the list.
    CBTable->clear();
    if (TKClass_GraphicElementar* element = GraphicElement()) {
        TStringList items;
        // One call does two things: it fills items and returns the entry to select for the stored
        // source.
        const qint32 index = element->SetLogDataTabName(items, source->DataSource());
        for (qsizetype i = 0; i < items.Count(); ++i)
            CBTable->addItem(items.Strings(i));
        CBTable->setCurrentIndex(int(index));
    }
    // A stored code that the list does not offer, such as 17, leaves CBType without a selection.
    CBType->setCurrentIndex(IndexOfGroupCode(source->GroupCode()));
    Index.Fill(GraphicElement(), source->MFrameObjIndex());
    CBSub->setChecked(source->UseComponentData());
    // Needs the table list filled and its entry selected, since it reads both.
    UpdateInfo();
}

void TKFRM_SymbolLogDataSource::FillHelpValues()
{
    // Set directly, because UpdateInfo would show an empty text without a source object.
    LBInfo->SetCaption(MessageText(1038));
    CBType->setCurrentIndex(0);
}

// Distinguishes three cases: with source and element the element names the table, with a source
// alone a fixed message is shown, and without a source the label is emptied.
void TKFRM_SymbolLogDataSource::UpdateInfo()
{
    const auto* source = PropertyObjectAs<TKClass_SymbolLogDataSource>();
    TKClass_GraphicElementar* element = GraphicElement();
    QString info;
    if (source && element) {
        TStringList items;
        // Collects the entries from the combo box itself, so the element gets the same texts in
        // the same order as the user sees them.
        for (int i = 0; i < CBTable->count(); ++i)
            items.Add(CBTable->itemText(i));
        info = element->GetLogDataTabName(items, CBTable->currentText(), source->DataSource());
    } else if (source) {
        info = MessageText(3142);
    }
    LBInfo->SetCaption(info);
    // Lets a name too long for the label be read in full.
    LBInfo->setToolTip(info);
}
