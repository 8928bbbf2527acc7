/*
 * Edits whether the sub-layers of a TKClass_SubLayers object are drawn and which configuration
 * type they use. The object itself supplies the list of types in GetConfigTypeList, and
 * ConfigChange hands the choice back as the descriptor found in the entry's text, not as an index.
 * The bracketed part of each entry is therefore data as well as display.
 */
#include "graphics/logs/frames/TKFRM_LogSubLayers.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QStringList>

TKFRM_LogSubLayers::TKFRM_LogSubLayers(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    CBDrawSubLayers = MakeFrameCheckBox(FramePanel(), "CBDrawSubLayers", MessageText(3192), 8, 8, 260);
    LBConfig = MakeFrameLabel(FramePanel(), "LBConfig", QString(), 8, 36);
    LBConfig->setWordWrap(true);
    LBConfig->SetAutoSize(false);
    // With automatic sizing off, the caption wraps inside this fixed box, which ends at 80, just
    // above the list at 84.
    LBConfig->setGeometry(8, 36, 290, 44);
    LBConfig->SetCaption(MessageText(3203));
    CBLocTypes = new TKolvexCBDropDownList(FramePanel());
    CBLocTypes->setObjectName(QStringLiteral("CBLocTypes"));
    CBLocTypes->setGeometry(8, 84, 290, 21);
    SetPropertyTag(CBDrawSubLayers, TKClass_SubLayers::PropDrawSubLayers);
    SetPropertyTag(CBLocTypes, TKClass_SubLayers::PropConfigType);
    connect(CBDrawSubLayers, &QAbstractButton::toggled, this, [this](bool on) {
        EditTree<TKClass_SubLayers>(203, [&](TKClass_SubLayers& layers) { layers.SetDrawSubLayers(on); });
    });
    connect(CBLocTypes, &QComboBox::currentIndexChanged, this, &TKFRM_LogSubLayers::ConfigChange);
    SetDesignSize(320, 113);
}

void TKFRM_LogSubLayers::FillEdits()
{
    const auto* layers = PropertyObjectAs<TKClass_SubLayers>();
    if (!layers)
        return;
    CBDrawSubLayers->setChecked(layers->DrawSubLayers());
    QStringList entries;
    const qint32 index = layers->GetConfigTypeList(entries);
    CBLocTypes->clear();
    CBLocTypes->addItems(entries);
    // Selected last, because addItems on the emptied list makes the first entry current, whatever
    // the object has stored.
    CBLocTypes->setCurrentIndex(index);
}

void TKFRM_LogSubLayers::FillHelpValues() { CBDrawSubLayers->setChecked(true); }

void TKFRM_LogSubLayers::ConfigChange()
{
    // An entry such as "Name [ABC]" yields ABC, so a change to the entry format has to keep the
    // brackets.
    const QString descriptor = ExtractBracketed(CBLocTypes->currentText(), u'[', u']');
    EditTree<TKClass_SubLayers>(0, [&](TKClass_SubLayers& layers) { layers.SetConfigTypeByDesc(descriptor); });
}
