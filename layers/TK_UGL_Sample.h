#pragma once

// STORED FORMAT: part of the class stream of a configurable layer description. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_UGL_LayerData;

// A sample of the object's sample table with its own layer list, whose depths are relative to
// the sample's top (class id 540). Only the INVID is stored; the rest is taken from the sample
// record (UGL_PrepareSamples of the borehole).
class TKClass_UGL_Sample : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UGL_Sample, TK_Kolvex)
public:
    static constexpr quint8 PropINVID = 1;
    static constexpr quint8 ObjLayerData = 2;

    // 16 characters: project 1-6, object number 7-10, type 11-13, number 14-16.
    QString INVID() const { return GetPVString(PropINVID); }
    void SetINVID(const QString& value) { SetPVString(PropINVID, value); }
    TKClass_UGL_LayerData* GetLayerData() const;

    // --- Run time, not stored: from the sample record.
    QString SampleType;
    QString SampleName;
    double SampleTop = 0.0;
    double SampleBottom = 0.0;

    // SampleBottom - SampleTop.
    double SampleLength() const { return SampleBottom - SampleTop; }

    // "type-name (top m - length cm)"; image 110; change code 296.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;
    // SampleTop.
    QVariant GetSortValue() const override;
    // No clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The layer list.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_UGL_Sample() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};
