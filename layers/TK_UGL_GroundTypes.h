#pragma once

// STORED FORMAT: part of the class stream of a configurable layer description. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_UGL_GroundType;

// The ground types of a description, the first being the main ground type (class id 555).
class TKClass_UGL_GroundTypes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_GroundTypes, TK_Kolvex)
public:
    TKClass_UGL_GroundType* GroundType(qsizetype index) const;
    TKClass_UGL_GroundType* AddGroundType();
    // The display texts of all items joined by " / ".
    QString GetClassNameDescriptions() const;

    // Message 3950; image 211; change code 0.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;
    // All buttons without the work button, item properties 296, hint 3256, at least 2 items.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // The default collection rule with the item name 3949.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_UGL_GroundTypes() = default;
    void InitProperties() override;
};
