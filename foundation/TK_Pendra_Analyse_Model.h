#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Pendra_Analyse_Norms;

// One model of an analysis (class id 798) with its norms.
class TKClass_Pendra_Analyse_Model : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Analyse_Model, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 ObjPendra_Norms = 3;
    static constexpr quint8 PropModelName = 4;
    static constexpr quint8 PropModelXMLTagName = 5;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString ModelName() const { return GetPVString(PropModelName); }
    void SetModelName(const QString& value) { SetPVString(PropModelName, value); }
    // The tag name of the model in the exchange files.
    QString ModelXMLTagName() const { return GetPVString(PropModelXMLTagName); }
    void SetModelXMLTagName(const QString& value) { SetPVString(PropModelXMLTagName, value); }
    TKClass_Pendra_Analyse_Norms* Pendra_Norms() const;

    // ModelName, or message 3771 "Modelname".
    QString UserClassName() const override;
    // A new GUID, so that copies never share one.
    void AfterAddCollectionItem() override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_Pendra_Analyse_Model() = default;
    void InitProperties() override;
};
