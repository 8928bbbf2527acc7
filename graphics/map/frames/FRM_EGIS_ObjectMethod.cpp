/*
 * Offers the entries of the object-method table in a drop-down list and stores the id of the
 * chosen one. FillEdits goes from the stored id to a list position, CB1Change from the position
 * back to the id.
 */
#include "graphics/map/frames/FRM_EGIS_ObjectMethod.h"

#include "core/messages/MessageText.h"
#include "queries/object/TK_EGIS_ObjectMethod.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QComboBox>

using namespace Qt::StringLiterals;

namespace FRM_EGIS_ObjectMethod_impl {
namespace {

constexpr quint16 kMsgMethodName = 3820;

} // namespace
} // namespace FRM_EGIS_ObjectMethod_impl

TKFRM_EGIS_ObjectMethod::TKFRM_EGIS_ObjectMethod(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_EGIS_ObjectMethod_impl;
    QWidget* panel = FramePanel();
    LB1 = new TKolvexLabel(panel);
    LB1->setObjectName(u"LB1"_s);
    LB1->SetCaption(MessageText(kMsgMethodName) + u':');
    LB1->move(8, 11);
    CB1 = new QComboBox(panel);
    CB1->setObjectName(u"CB1"_s);
    CB1->setGeometry(110, 8, 200, 22);
    // Each entry carries its method id as item data, so the stored value does not depend on the
    // entry's position.
    for (const TEGISObjectMethodInfo& method : EGISObjectMethodTable())
        CB1->addItem(MessageText(method.DisplayMessage), int(method.MethodID));
    CB1->setCurrentIndex(0);
    SetPropertyTag(CB1, TKClass_EGIS_ObjectMethod::PropMethodID);
    // Connected after the list is filled and preselected, so these index changes do not call
    // CB1Change.
    connect(CB1, &QComboBox::currentIndexChanged, this, &TKFRM_EGIS_ObjectMethod::CB1Change);
    SetDesignSize(320, 38);
}

void TKFRM_EGIS_ObjectMethod::FillEdits()
{
    const auto* method = PropertyObjectAs<TKClass_EGIS_ObjectMethod>();
    // An id missing from the table gives -1, which clears the selection; CB1Change returns on that
    // index and the stored id stays unchanged.
    CB1->setCurrentIndex(method ? CB1->findData(int(method->MethodID())) : 0);
}

void TKFRM_EGIS_ObjectMethod::CB1Change()
{
    if (CB1->currentIndex() < 0)
        return;
    const auto id = quint8(CB1->currentData().toInt());
    if (Edit<TKClass_EGIS_ObjectMethod>(0, [id](TKClass_EGIS_ObjectMethod& method) { method.SetMethodID(id); }))
        RefreshClassName();
}
