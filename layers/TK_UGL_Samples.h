#pragma once

// STORED FORMAT: part of the class stream of a configurable layer description. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_UGL_LayerData;
class TKClass_UGL_Sample;

// The samples of a borehole with their own layer lists (class id 613).
class TKClass_UGL_Samples : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Samples, TK_Kolvex)
public:
    TKClass_UGL_Sample* Sample(qsizetype index) const;
    TKClass_UGL_Sample* AddSample();
    // The layer data of the sample with exactly that INVID, or none.
    TKClass_UGL_LayerData* GetLayerDataFromSample(const QString& INVID) const;
    // Every INVID becomes NewPRJID + NewLOCID with at least 4 digits + its own characters 11 to
    // 16 (type and number).
    void ChangeINVID(const QString& NewPRJID, qint32 NewLOCID);

    // Message 1069; image 77; change code 296.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;
    // All buttons without the work button, item properties 296, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // No clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_UGL_Samples() = default;
    void InitProperties() override;
};
