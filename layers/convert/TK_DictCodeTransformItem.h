#pragma once

// STORED FORMAT: part of the conversion files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// One code pair of a dictionary code transformer (class id 564): the code of the source field
// and the code written into the destination field, or filed under another destination field.
class TKClass_DictCodeTransformItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DictCodeTransformItem, TK_Kolvex)
public:
    static constexpr quint8 PropInputCode = 1;
    static constexpr quint8 PropOutputCode = 2;
    static constexpr quint8 PropAlternativeField = 3;
    static constexpr quint8 PropUseTags = 4;

    QString InputCode() const { return GetPVString(PropInputCode); }
    void SetInputCode(const QString& value) { SetPVString(PropInputCode, value); }
    QString OutputCode() const { return GetPVString(PropOutputCode); }
    void SetOutputCode(const QString& value) { SetPVString(PropOutputCode, value); }
    // The destination field the output code is filed under instead ("File under"); empty for the
    // rule's own destination field.
    QString AlternativeField() const { return GetPVString(PropAlternativeField); }
    void SetAlternativeField(const QString& value) { SetPVString(PropAlternativeField, value); }
    // "Define code in an alternative field"; meaningful only with an alternative field.
    bool UseTags() const { return GetPVBoolean(PropUseTags); }
    void SetUseTags(bool value) { SetPVBoolean(PropUseTags, value); }

    // InputCode " --> " OutputCode; message 1778 "Code" without an input code. Image 110.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_DictCodeTransformItem() = default;
    void InitProperties() override;
};
