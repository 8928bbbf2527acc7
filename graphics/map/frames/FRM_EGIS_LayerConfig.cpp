/*
 * Shows the stored parameter text of a query's map layer in a memo and lets the Build button edit
 * the same parameters through a form. Typing goes through the binding made in the constructor.
 * Btn_BuildClick instead finds the owning layer, lets the form change its kit layer, has the layer
 * fetch the parameters back and then reloads the memo. These steps depend on their order, since
 * the memo is filled from the options and not from the kit layer.
 */
#include "graphics/map/frames/FRM_EGIS_LayerConfig.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_LayerQuery.h"
#include "graphics/map/TK_EGIS_Map.h"
#include "graphics/map/frames/DlgEGIS_LayerProperties.h"
#include "queries/object/TK_EGIS_LayerConfig.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/controls/KolvexVisComponents.h"


using namespace Qt::StringLiterals;

namespace FRM_EGIS_LayerConfig_impl {
namespace {

constexpr quint16 kMsgLayerProperties = 4874;
constexpr quint16 kMsgBuild = 3138;
constexpr quint16 kMsgOnlyInMap = 4887;
constexpr quint16 kMsgBuildNotPossible = 4888;
constexpr quint16 kChangeLayerConfig = 303;

} // namespace
} // namespace FRM_EGIS_LayerConfig_impl

TKFRM_EGIS_LayerConfig::TKFRM_EGIS_LayerConfig(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_EGIS_LayerConfig_impl;
    QWidget* panel = FramePanel();
    LB1 = new TKolvexLabel(panel);
    LB1->setObjectName(u"LB1"_s);
    LB1->SetCaption(MessageText(kMsgLayerProperties) + u':');
    LB1->move(8, 8);
    Memo1 = new TKolvexMemo(panel);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setGeometry(8, 26, 304, 176);
    // Ties the memo to the stored property and to the change code that Btn_BuildClick reports as
    // well.
    BindString(Memo1, TKClass_EGIS_LayerConfig::PropLayerConfigString, kChangeLayerConfig);
    Btn_Build = new TKolvexButton(panel);
    Btn_Build->setObjectName(u"Btn_Build"_s);
    Btn_Build->setText(MessageText(kMsgBuild));
    Btn_Build->setGeometry(8, 208, 100, 25);
    connect(Btn_Build, &QPushButton::clicked, this, &TKFRM_EGIS_LayerConfig::Btn_BuildClick);
    SetDesignSize(320, 240);
    ClientAlignFramePanel();
}

void TKFRM_EGIS_LayerConfig::FillEdits()
{
    const auto* config = PropertyObjectAs<TKClass_EGIS_LayerConfig>();
    Memo1->setPlainText(config ? config->LayerConfigString() : QString());
}

// Puts a fixed sample into the memo, a section line followed by key=value lines, without reading
// the edited object.
void TKFRM_EGIS_LayerConfig::FillHelpValues()
{
    Memo1->setPlainText(QStringList{u"[TatukGIS Layer]"_s, u"Area.Bitmap="_s, u"Area.Color=GRAY"_s,
                                    u"Area.OutlineBitmap="_s, u"Area.OutlineColor=$10101"_s, u"Area.OutlineGap=0"_s,
                                    u"Area.OutlinePattern=SOLID"_s, u"Area.OutlineRotate=0"_s,
                                    u"Area.OutlineStyle=SOLID"_s, u"Area.OutlineSymbol="_s}
                            .join(u'\n'));
}

// Climbs the parent chain from the options to the nearest layer query and decides there. If that
// layer uses other options or its map is not a TKClass_EGIS_Map, the result is null; the search
// does not go on to layers further up.
TKClass_EGIS_LayerQuery* TKFRM_EGIS_LayerConfig::OwningMapQueryLayer() const
{
    const auto* config = PropertyObjectAs<TKClass_EGIS_LayerConfig>();
    if (!config)
        return nullptr;
    for (TK_Kolvex* node = config->ParentKolvex; node; node = node->ParentKolvex) {
        if (auto* layer = ObjectAs<TKClass_EGIS_LayerQuery>(node)) {
            // The options of the layer's own query only, in a map document.
            if (layer->KQQuery() && layer->KQQuery()->GetEGIS_LayerConfig() == config &&
                dynamic_cast<TKClass_EGIS_Map*>(layer->ParentMap()))
                return layer;
            return nullptr;
        }
    }
    return nullptr;
}

void TKFRM_EGIS_LayerConfig::Btn_BuildClick()
{
    using namespace FRM_EGIS_LayerConfig_impl;
    TKClass_EGIS_LayerQuery* layer = OwningMapQueryLayer();
    // Two cases end in the same message: no owning layer was found, or the layer has no kit layer
    // at present.
    TEGISKitLayer* kit = layer ? layer->TatukLayer() : nullptr;
    if (!kit) {
        KolvexInteraction().Inform(MessageText(kMsgOnlyInMap), MessageText(kMsgBuildNotPossible), mtInformation);
        return;
    }
    // The repaint needs both an accepted form and a viewer, as a kit layer may have none.
    if (ShowEGIS_LayerProperties(*kit) && kit->Viewer())
        kit->Viewer()->Update();
    // The layer takes its parameters back from the kit layer, which writes them into these
    // options too; the memo shows them as they are stored, and the edit is reported.
    layer->GetLayerParamsFromGIS();
    {
        // The inner block limits the TKFrameSetup object to the reload of the memo, so it is
        // already destroyed when PropertyChange reports the edit.
        TKFrameSetup setup(this);
        Memo1->setPlainText(layer->LayerBasic()->LayerConfigString());
    }
    PropertyChange(kChangeLayerConfig);
}
