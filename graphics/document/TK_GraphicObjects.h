#pragma once

// STORED FORMAT: the element collection is stored in every graphic document and group. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// The ordered list of graphic elements (class id 116): the list order is the drawing order.
// Its items may be of any model class; in practice they are graphic elements, owned by the
// collection.
class TKClass_GraphicObjects : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicObjects, TK_Kolvex)
public:
    // Message 3094 "Group element" when a graphic group is among the ancestors, else 3096
    // "Graphic element".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 61; }
    // Offers nothing to the clipboard.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // Items of any model class.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_GraphicObjects() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
