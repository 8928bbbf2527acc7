/*
 * Puts a refresh button above an embedded TKFRM_Collection that shows the query list of a
 * TKClass_KQFrameQueries. SetPropertyClassObject passes the list and the frame handler on to the
 * inner frame, and SetupEdits then lets that frame fill itself, so the object has to be set before
 * the edits are set up.
 */
#include "queries/frames/FRM_KQFrameQueries.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "queries/object/TK_KQParts.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_Collection.h"

#include <QtWidgets/QPushButton>

namespace FRM_KQFrameQueries_impl {
namespace {

// Height of the strip above the collection: the button covers 6 to 31, the bevel line lies at 38
// and the panel starts at 42.
constexpr int kTopHeight = 42;

} // namespace
} // namespace FRM_KQFrameQueries_impl

TKFRM_KQFrameQueries::TKFRM_KQFrameQueries(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_KQFrameQueries_impl;
    BTRefresh = new QPushButton(MessageText(5922), FramePanel());
    BTRefresh->setObjectName(QStringLiteral("BTRefresh"));
    BTRefresh->setGeometry(8, 6, 180, 25);
    BVTop = new TKolvexBevel(FramePanel());
    BVTop->setObjectName(QStringLiteral("BVTop"));
    BVTop->PlaceComponent(FramePanel(), 0, kTopHeight - 4, 320, 2, TKolvexBevel::bsTopLine, TKolvexBevel::bsLowered,
                          false);
    PNCollection = new TKolvexPanel(FramePanel());
    PNCollection->setObjectName(QStringLiteral("PNCollection"));
    PNCollection->setGeometry(0, kTopHeight, 320, 200);
    CollectionFrame = static_cast<TKFRM_Collection*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_Collection>(), PNCollection, this, QStringLiteral("CollectionFrame"), 0, 0));
    // The panel ends where the collection frame ends.
    PNCollection->resize(320, CollectionFrame->BottomEnd());
    // Must follow the resizing of the panel, whose height depends on the collection frame just
    // created.
    SetDesignSize(320, kTopHeight + PNCollection->height());
    connect(BTRefresh, &QPushButton::clicked, this, [this] {
        // Stores nothing; the click is merely reported, and not at all without a query object.
        if (!FInSetup && PropertyObjectAs<TKClass_KQFrameQueries>())
            PropertyChange(292);
    });
}

void TKFRM_KQFrameQueries::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const auto* queries = dynamic_cast<const TKClass_KQFrameQueries*>(AProperty);
    // An object of another class, or null, clears the inner frame's object as well, so it does not
    // keep showing the list of the previous one.
    CollectionFrame->SetPropertyClassObject(queries ? queries->Queries() : nullptr, AParentFrameHandler);
}

void TKFRM_KQFrameQueries::SetupEdits()
{
    TKFrameSetup setup(this);
    if (CollectionFrame->GetPropertyClassObject())
        CollectionFrame->SetupEdits();
}
