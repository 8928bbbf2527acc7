/*
 * Edits which level supplies the colour and the fill of a layer's patterns: one shared level, or
 * one for each. Three lists built by MakeLevelList share the handler LevelChange, which tells them
 * apart by property ident. The level type decides which lists are enabled, through UpdateEnabling,
 * and UpdateHints refreshes the tooltips from the lists' current entries. Both run during a fill
 * and again inside the matching edits.
 */
#include "graphics/logs/frames/TKFRM_LogSignLevel.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_LogSignLevel_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kMsgLevel = 1515;
constexpr int kLevels = 3;

} // namespace
} // namespace TKFRM_LogSignLevel_impl

TKFRM_LogSignLevel::TKFRM_LogSignLevel(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    RBMerge = MakeFrameRadioButton(FramePanel(), "RBMerge", MessageText(3159), 8, 8, 220);
    CBMergeLevel = MakeLevelList("CBMergeLevel", 24, 29, TKClass_LayerSignLevel::PropMergedLevel);
    RBDiff = MakeFrameRadioButton(FramePanel(), "RBDiff", MessageText(3160), 8, 58, 220);
    LBBackColor = MakeFrameLabel(FramePanel(), "LBBackColor", GetResMessageColon(3161), 24, 82);
    CBBackColor = MakeLevelList("CBBackColor", 24, 100, TKClass_LayerSignLevel::PropBackColorLevel);
    LBSign = MakeFrameLabel(FramePanel(), "LBSign", GetResMessageColon(1561), 24, 127);
    CBSign = MakeLevelList("CBSign", 24, 145, TKClass_LayerSignLevel::PropSignLevel);
    MakeFrameButtonGroup(this, {RBMerge, RBDiff});
    SetPropertyTag(RBMerge, TKClass_LayerSignLevel::PropLevelType);
    SetPropertyTag(RBDiff, TKClass_LayerSignLevel::PropLevelType);
    // RBMerge stands for dlogsl_unique and RBDiff for dlogsl_merge, so the names cross. FillEdits
    // and UpdateEnabling rely on the same pairing, and all of them must change together.
    connect(RBMerge, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            LevelTypeClick(dlogsl_unique);
    });
    connect(RBDiff, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            LevelTypeClick(dlogsl_merge);
    });
    SetDesignSize(320, 174);
}

// Builds one list whose index equals the stored level byte: entry 0 is the automatic one, entries
// 1 to 3 are the levels. The ident serves both as property tag and as the target of LevelChange.
TKolvexCBDropDownList* TKFRM_LogSignLevel::MakeLevelList(const char* name, qint32 left, qint32 top, quint8 ident)
{
    using namespace TKFRM_LogSignLevel_impl;
    auto* list = new TKolvexCBDropDownList(FramePanel());
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(left, top, 200, 21);
    list->addItem(MessageText(1038));
    for (int level = 1; level <= kLevels; ++level)
        list->addItem(MessageText(kMsgLevel) + u' ' + QString::number(level));
    SetPropertyTag(list, ident);
    // Connected after the entries are added, because the first addItem into an empty combo box
    // makes entry 0 current and emits currentIndexChanged.
    connect(list, &QComboBox::currentIndexChanged, this, [this, ident, list] { LevelChange(ident, list); });
    return list;
}

void TKFRM_LogSignLevel::FillEdits()
{
    using namespace TKFRM_LogSignLevel_impl;
    const auto* level = PropertyObjectAs<TKClass_LayerSignLevel>();
    if (!level)
        return;
    (level->LevelType() == dlogsl_merge ? RBDiff : RBMerge)->setChecked(true);
    // Stored bytes above 3 have no entry and are shown as automatic: 2 gives index 2, 4 gives
    // index 0.
    const auto index = [](quint8 stored) { return stored <= kLevels ? int(stored) : 0; };
    CBMergeLevel->setCurrentIndex(index(level->MergedLevel()));
    CBBackColor->setCurrentIndex(index(level->BackColorLevel()));
    CBSign->setCurrentIndex(index(level->SignLevel()));
    UpdateEnabling(level->LevelType() == dlogsl_merge);
    // Must follow the three setCurrentIndex calls, since the hints are built from the current
    // entries.
    UpdateHints();
}

void TKFRM_LogSignLevel::FillHelpValues()
{
    RBMerge->setChecked(true);
    for (QComboBox* list : {static_cast<QComboBox*>(CBMergeLevel), static_cast<QComboBox*>(CBBackColor),
                            static_cast<QComboBox*>(CBSign)})
        list->setCurrentIndex(0);
    UpdateEnabling(false);
}

// Exactly one group is usable at a time: the shared list, or the two separate lists with their
// labels.
void TKFRM_LogSignLevel::UpdateEnabling(bool separate)
{
    CBMergeLevel->setEnabled(!separate);
    LBBackColor->setEnabled(separate);
    CBBackColor->setEnabled(separate);
    LBSign->setEnabled(separate);
    CBSign->setEnabled(separate);
}

void TKFRM_LogSignLevel::UpdateHints()
{
    TKClass_GraphicElementar* element = GraphicElement();
    const TK_Kolvex* object = GetPropertyClassObject();
    // The log is looked up among the object's parents; without a log or a log data source, the
    // source name passed on is empty.
    const auto* log = object ? ObjectAs<TKClass_Log>(object->GetParentClassSelf(ClassOf<TKClass_Log>())) : nullptr;
    const QString source = log && log->LogDataSource() ? log->LogDataSource()->DataSource() : QString();
    for (QComboBox* list : {static_cast<QComboBox*>(CBMergeLevel), static_cast<QComboBox*>(CBBackColor),
                            static_cast<QComboBox*>(CBSign)}) {
        const int level = list->currentIndex();
        // The tooltip is cleared when there is no graphic element or no current entry; entry 0 is
        // looked up like the others.
        list->setToolTip(element && level >= 0 ? element->GetSignLevelFieldNames(source, quint8(level)) : QString());
    }
}

void TKFRM_LogSignLevel::LevelTypeClick(quint8 type)
{
    using namespace TKFRM_LogSignLevel_impl;
    Edit<TKClass_LayerSignLevel>(kChangePicture, [&](TKClass_LayerSignLevel& level) {
        level.SetLevelType(TSignLevelType(type));
        // Done inside the edit callback, so the enabled lists change along with the stored level
        // type.
        UpdateEnabling(type == dlogsl_merge);
    });
}

void TKFRM_LogSignLevel::LevelChange(quint8 ident, const QComboBox* list)
{
    using namespace TKFRM_LogSignLevel_impl;
    // An index of -1 would turn into 255 in the cast to quint8 below.
    if (list->currentIndex() < 0)
        return;
    Edit<TKClass_LayerSignLevel>(kChangePicture, [&](TKClass_LayerSignLevel& level) {
        // Writing by ident lets one handler serve the three lists without knowing which property
        // each stands for.
        level.SetPVByte(ident, quint8(list->currentIndex()));
        UpdateHints();
    });
}
