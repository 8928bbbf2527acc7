#pragma once

// STORED FORMAT: part of the conversion files. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// One replacement pair of a layer-text transformer (class id 824).
class TKClass_SvzCodeTransformItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SvzCodeTransformItem, TK_Kolvex)
public:
    static constexpr quint8 PropInputCode = 1;
    static constexpr quint8 PropOutputCode = 2;
    static constexpr quint8 PropText3 = 3;   // kept with the item, not used by the operations
    static constexpr quint8 PropAlternatives = 4;
    static constexpr quint8 PropComment = 5;

    // The code or phrase to replace; imported plain-text phrases may stand in apostrophes.
    QString InputCode() const { return GetPVString(PropInputCode); }
    void SetInputCode(const QString& value) { SetPVString(PropInputCode, value); }
    // The replacement, possibly beginning with a class prefix of the target codes ("I:"); "->"
    // means that ReplacePhrase removes the phrase.
    QString OutputCode() const { return GetPVString(PropOutputCode); }
    void SetOutputCode(const QString& value) { SetPVString(PropOutputCode, value); }
    // The other output codes of the same input code in the dictionary, joined by ","; computed by
    // the dictionary's BuildAlternatives.
    QString Alternatives() const { return GetPVString(PropAlternatives); }
    void SetAlternatives(const QString& value) { SetPVString(PropAlternatives, value); }
    QString Comment() const { return GetPVString(PropComment); }
    void SetComment(const QString& value) { SetPVString(PropComment, value); }

    // InputCode " --> " OutputCode; message 1778 "Code" without an input code. Image 110.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_SvzCodeTransformItem() = default;
    void InitProperties() override;
};
