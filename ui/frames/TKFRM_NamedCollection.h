#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKFRM_Collection;
class TKolvexBevel;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexPanel;

// A named collection (comparison-list groups, measurement data-type groups): its name above
// the collection editor of its items (NamedCollectionItems). A collection whose options hide
// the name input shows only the editor.
class TKFRM_NamedCollection : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_NamedCollection, TK3PropertyFrame)
public:
    explicit TKFRM_NamedCollection(QWidget* owner);

    // Binds itself, then the collection editor to the object's NamedCollectionItems.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    TKolvexPanel* pan_Top = nullptr;
    TKolvexBevel* BV1 = nullptr;
    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexPanel* pan_Bottom = nullptr;
    TKFRM_Collection* CollectionFrame = nullptr;

private:
    int FCollectionHeight = 0;
};
