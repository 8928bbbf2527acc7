/*
 * Lets the user pick a ground type and edit its properties in an input mask generated for that
 * type. The values live in a runtime record: BuildMask creates structure, record and mask from the
 * configured type, and MaskChange or TakeValues copies the record back into the ground type.
 * Picking another type first saves the pending values, asks before properties are lost, and then
 * builds a new mask. FrameIsValid checks the mask's syntax, takes over the values and then checks
 * the enclosing layer or sub-layer.
 */
#include "layers/editor/TKFRM_UGL_GroundType.h"

#include "config/TK_Mask.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/UGL_Model.h"
#include "layers/editor/TITNOTE.h"
#include "layers/editor/UGL_FrameControls.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableStructure.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace TKFRM_UGL_GroundType_impl {
namespace {

constexpr quint16 kMsgGroundType = 3949;
constexpr quint16 kMsgLostProperties = 3961;
constexpr quint16 kMsgConfirmation = 1732;

} // namespace
} // namespace TKFRM_UGL_GroundType_impl

TKFRM_UGL_GroundType::TKFRM_UGL_GroundType(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_UGL_GroundType_impl;
    SetDesignSize(460, 320);
    SetAlignClient(true);
    // The ground type's layer is checked when the selection leaves it (FrameIsValid).
    SetAutoClassValid(true);
    auto* layout = new QVBoxLayout(FramePanel());
    layout->setContentsMargins(0, 4, 0, 0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 0, 8, 0);
    LB1 = new TKolvexLabel(FramePanel());
    LB1->setObjectName(QStringLiteral("LB1"));
    LB1->SetCaption(MessageText(kMsgGroundType));
    row->addWidget(LB1);
    CB1 = new TKolvexCBDropDownList(FramePanel());
    CB1->setObjectName(QStringLiteral("CB1"));
    CB1->setMinimumWidth(240);
    SetPropertyTag(CB1, TKClass_UGL_GroundType::PropGroundTypeId);
    row->addWidget(CB1, 1);
    layout->addLayout(row);
    MaskScrollbox = new TKolvexScrollBox(FramePanel());
    MaskScrollbox->setObjectName(QStringLiteral("MaskScrollbox"));
    MaskScrollbox->setFrameShape(QFrame::NoFrame);
    // The empty widget is the lasting parent of the masks; BuildMask puts each new one into it.
    MaskScrollbox->setWidget(new QWidget);
    layout->addWidget(MaskScrollbox, 1);
    connect(CB1, &QComboBox::currentIndexChanged, this, &TKFRM_UGL_GroundType::CB1Change);
}

TKFRM_UGL_GroundType::~TKFRM_UGL_GroundType()
{
    // The mask has to go before the members it points to, and before Qt deletes the child widgets.
    FreeMask();
}

TKClass_UGL_GroundType* TKFRM_UGL_GroundType::GroundType() const
{
    return PropertyObjectAs<TKClass_UGL_GroundType>();
}

void TKFRM_UGL_GroundType::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    // The base class call comes first because GroundType() reads the object set there. The
    // borehole is looked up now, ready for BuildMask.
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TKClass_UGL_GroundType* type = GroundType();
    ParentBorehole = type ? ObjectAs<TKClass_UGL_Borehole>(type->GetParentClass(ClassOf<TKClass_UGL_Borehole>()))
                          : nullptr;
}

void TKFRM_UGL_GroundType::SetupEdits()
{
    TKFrameSetup setup(this);
    CB1->clear();
    const TKClass_UGL_GroundType* type = GroundType();
    if (!type)
        return;
    if (const TKClass_UGL_Conf_GroundTypes* types = type->UGL_Conf_GroundTypes()) {
        TStringList names;
        types->AddItemNames(names);
        for (qsizetype i = 0; i < names.Count(); ++i) {
            const auto* configured = static_cast<const TKClass_UGL_Conf_GroundType*>(names.Objects(i));
            // The item data holds the configured type's GUID, which CB1Change compares with
            // GroundTypeId and stores as the new one.
            CB1->addItem(names.Strings(i), quint32(configured->GUID()));
        }
    }
    ShowCurrentType();
    BuildMask();
}

// Also puts the old selection back when the user refuses a change. The guard keeps CB1Change from
// taking that as a new choice. With no configured type the index becomes -1.
void TKFRM_UGL_GroundType::ShowCurrentType()
{
    TKFrameSetup setup(this);
    const TKClass_UGL_GroundType* type = GroundType();
    const TKClass_UGL_Conf_GroundType* configured = type ? type->UGL_Conf_GroundType() : nullptr;
    CB1->setCurrentIndex(configured ? CB1->findText(configured->Name()) : -1);
}

void TKFRM_UGL_GroundType::FreeMask()
{
    // The mask was built with raw pointers to the structure and the record, so it is deleted
    // before they are released. Clearing the pointer makes a second call harmless and lets the
    // other methods see that no mask exists.
    delete EditNote;
    EditNote = nullptr;
    LayerDataRecord.reset();
    GroundTypeStructure.reset();
    UsedMask.reset();
}

void TKFRM_UGL_GroundType::BuildMask()
{
    // The old mask goes first, so each early return below leaves an empty area instead of the
    // fields of a former type.
    FreeMask();
    TKClass_UGL_GroundType* type = GroundType();
    const TKClass_UGL_Conf_GroundType* configured = type ? type->UGL_Conf_GroundType() : nullptr;
    if (!configured)
        return;
    GroundTypeStructure = configured->GroundTypeTableStructureNeeded();
    if (!GroundTypeStructure)
        return;
    LayerDataRecord = type->CreateRuntimeStructureRecord(*GroundTypeStructure);
    // The mask depends on where the ground type sits: any enclosing sub-layer selects the
    // sub-layer variant.
    const bool inSubLayer = type->GetParentClass(ClassOf<TKClass_UGL_SubLayer>()) != nullptr;
    UsedMask = std::shared_ptr<TKClass_Mask>(configured->MaskNeeded(inSubLayer));
    QWidget* content = MaskScrollbox->widget();
    EditNote = TTitelNote::CreateKolvexPanelDS(content, GroundTypeStructure.get(), LayerDataRecord.get(),
                                               QStringLiteral("K1GROUND"), UsedMask, ShowEnabled(), false);
    EditNote->EdType = MSGEdUGL;
    EditNote->UGLClassData = type->UGLClassData();
    EditNote->KolvexObject = ParentBorehole ? ParentBorehole->KolvexObject() : nullptr;
    EditNote->OnAdHocChangeEvent = [this](QObject*, TKClass_Record* record) { MaskChange(record); };
    EditNote->move(6, 0);
    // The content widget has no layout, so its size is set by hand for the scroll box. A mask of
    // 400 by 300 at (6, 0) needs 406 by 300.
    content->resize(EditNote->x() + EditNote->width(), EditNote->y() + EditNote->height());
    // A child created after its parent became visible stays hidden until it is shown explicitly.
    EditNote->show();
}

void TKFRM_UGL_GroundType::TakeValues()
{
    TKClass_UGL_GroundType* type = GroundType();
    if (!type || !EditNote || !LayerDataRecord || !GroundTypeStructure)
        return;
    // PostDataEdit has to come before the copy, so that an entry still being edited reaches the
    // record.
    EditNote->PostDataEdit();
    type->FromRuntimeStructureRecord(*GroundTypeStructure, *LayerDataRecord);
}

void TKFRM_UGL_GroundType::MaskChange(TKClass_Record* Record)
{
    TKClass_UGL_GroundType* type = GroundType();
    if (FInSetup || !type || !GroundTypeStructure || !Record)
        return;
    // The values go into the ground type first, as the name and description steps after it work on
    // that type.
    type->FromRuntimeStructureRecord(*GroundTypeStructure, *Record);
    type->CreateClassNameDescriptionRecord(Record);
    RefreshClassName();
    type->CheckCalcDescription();
    PropertyChange(kUGLFrameChange);
}

void TKFRM_UGL_GroundType::CB1Change(int index)
{
    using namespace TKFRM_UGL_GroundType_impl;
    TKClass_UGL_GroundType* type = GroundType();
    if (FInSetup || !type || index < 0)
        return;
    const quint16 newId = quint16(CB1->itemData(index).toUInt());
    // Choosing the current type again would otherwise rebuild the mask for nothing.
    if (newId == type->GroundTypeId())
        return;
    // Pending entries are saved first, so that the check for lost properties sees them too.
    TakeValues();
    QString lost;
    if (type->CheckLooseProperties(newId, lost)) {
        // The names after an empty line, each on a line of its own, a line break after them.
        const QVariantList names{QVariant(QStringLiteral("\r\n\r\n") + lost + QStringLiteral("\r\n"))};
        if (MsgBoxFmtResAsk(kMsgLostProperties, names, kMsgConfirmation, {mbYes, mbNo}, mbYes, mtConfirmation)
            != mrYes) {
            // On refusal only the list is reset; the type and its mask are still the old ones.
            ShowCurrentType();
            return;
        }
    }
    // The properties are prepared for the new id before the type switches to it. BuildMask must
    // follow the switch, because it looks up the configured type from the ground type.
    type->PrepareNeededProperties(newId, true);
    type->SetGroundTypeId(newId);
    BuildMask();
    RefreshClassName();
    PropertyChange(kUGLFrameChange);
    type->CheckCalcDescription();
}

void TKFRM_UGL_GroundType::SetFrameEditMode(bool EditMode)
{
    TK3PropertyFrame::SetFrameEditMode(EditMode);
    // Only an existing mask needs telling; one built later gets its state from ShowEnabled().
    if (EditNote)
        EditNote->SetEditMode(EditMode, false);
}

bool TKFRM_UGL_GroundType::FrameIsValid(bool ShowErrorMessage)
{
    // Without a mask the frame counts as valid and the layer check below is not reached.
    if (!EditNote || !LayerDataRecord)
        return true;
    // Syntax is checked before TakeValues, so faulty entries are not copied into the ground type
    // from here.
    if (EditNote->HasSyntaxMsg(becsd_unknown)) {
        if (ShowErrorMessage)
            EditNote->ShowErrorFieldAndMsg();
        return false;
    }
    TakeValues();
    // The layer the ground type describes is checked whole when the selection leaves it; not
    // when it is being deleted (the handler switched the check off).
    if (!AutoClassValid())
        return true;
    TK_Kolvex* object = GetPropertyClassObject();
    // The sub-layer takes precedence: inside a sub-layer of a layer, only the sub-layer is passed
    // on. The main layer is looked up only when there is none, and with neither the result is
    // true.
    TK_Kolvex* layer = object ? UGL_Enclosing<TKClass_UGL_SubLayer>(object) : nullptr;
    if (object && !layer)
        layer = UGL_Enclosing<TKClass_UGL_Layer>(object);
    return !layer || UGLLayerLeaveValid(*this, *layer, false, ShowErrorMessage);
}
