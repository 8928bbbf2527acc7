#pragma once

// STORED FORMAT: the class data of the link's project objects and the predefined foundations of
// the link configuration. A change needs a round-trip test.

#include "config/TK_InputProperty.h"
#include "core/model/TK_Kolvex.h"

class TKClass_InputPropertyValue;
class TKClass_Pendra_Analyse_Model;
class TKClass_Pendra_Analyse_Norm;
class TStringList;
class TKXMLNode;

// The choice of norms for one model of an analysis (class id 808). The choice is edited through
// a pick-list input value of its own, so that it looks and behaves like the other input
// parameters; several norms make the norm a varied parameter.
//
// Context: the model norm lies in an analysis (806) of a ground model (804), of a foundation
// action (810) or of a run (811), or directly in a run; "inside" a class means that an ancestor
// of that class exists.
class TKClass_PendraO_ModelNorm : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_ModelNorm, TK_Kolvex)
public:
    static constexpr quint8 PropModelGUID = 1;
    static constexpr quint8 PropNormGUIDs = 2;
    static constexpr quint8 PropUseNormInAnalysisName = 3;

    QString ModelGUID() const { return GetPVString(PropModelGUID); }
    void SetModelGUID(const QString& value) { SetPVString(PropModelGUID, value); }
    // The GUIDs of the chosen norms joined with ",".
    QString NormGUIDs() const { return GetPVString(PropNormGUIDs); }
    void SetNormGUIDs(const QString& value) { SetPVString(PropNormGUIDs, value); }
    bool UseNormInAnalysisName() const { return GetPVBoolean(PropUseNormInAnalysisName); }
    void SetUseNormInAnalysisName(bool value) { SetPVBoolean(PropUseNormInAnalysisName, value); }

    // The model of the enclosing analysis's catalogue analysis whose GUID is ModelGUID; none
    // when either is missing.
    TKClass_Pendra_Analyse_Model* ModelConfig() const;
    // The model's display name and tag name; empty without a model.
    QString ModelName() const;
    QString ModelNameXML() const;
    // The Name, respectively the XMLName, of the current norms joined with ",".
    QString NormNames() const;
    QString NormNamesXML() const;

    // NormGUIDs split at ",", parts trimmed, empty parts dropped.
    void GetNormGUIDsList(TStringList& list) const;
    qsizetype NormCount() const;
    // The GUID is in the list, ignoring letter case.
    bool HasNormGUID(const QString& normGUID) const;
    // The model's norms of NormGUIDs, in list order; GUIDs the model does not have are skipped.
    QList<TKClass_Pendra_Analyse_Norm*> CurrentNorms() const;

    // Pick-list items: copies of catalogue norms appended to the collection.
    void GetCurrentNormConfigs(TK_Kolvex* items) const;
    // Nothing without a model. For a list with an exclusive current norm, only that norm (the
    // first such); else every active norm, for the list variants without the exclusive ones.
    void GetPossibleNormConfigs(TK_Kolvex* items, TInputPropertyVariationType variationType) const;
    // The active default norms.
    void GetDefaultNormConfigs(TK_Kolvex* items) const;
    // NormGUIDs (and SaveInputValueList) := the GUIDs of the items joined with ",".
    void SetCurrentNormConfigs(const TK_Kolvex* items);
    // NormGUIDs := the GUID of the first possible norm whose XMLName equals the value ignoring
    // letter case; empty when none does.
    void SetFromXMLValue(const QString& xmlValue);

    // The catalogue norm may not be combined with other analyses here: inside a foundation by
    // UseForExclusiveFoundation, else inside a ground model by UseForExclusiveGroundModel, else
    // inside an analysis by UseForExclusiveAnalysis; else never.
    bool IsExclusiveHere(const TKClass_Pendra_Analyse_Norm& norm) const;
    // The Names of the current norms exclusive here, joined with ",".
    QString ExclusiveNorms() const;
    // The IsGenerator of the nearest run, else of the ground model, else of the action; false
    // without any.
    bool IsInGenerator() const;

    // The "parameter" element of the choice in the exchange files: guid, name, the norms (one
    // as value, several as values) and type "enum".
    TKXMLNode* PendraXML(TKXMLNode* parentNode) const;

    // Prepares the pick-list value from the choice (caption, texts, variant, switches).
    void PrepareInputModelNorm();
    // The runtime pick-list value (owned, never none); its events are bound to this object.
    TKClass_InputPropertyValue* InputModelNorm() const { return FInputModelNorm.get(); }
    // Run time: the norm GUIDs as last set through the pick list.
    QString SaveInputValueList;

    // ModelName + " : " + NormNames; " : ???" for the norm part without model name or norm.
    QString UserClassName() const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // Inside an analysis whose catalogue analysis exists, only the GUIDs of norms of the model
    // are kept, in their order.
    void AfterInitProperties() override;
    // Only in a generator; the first failing rule: no norm chosen; a norm not valid for the
    // foundation's type; exclusive norms where the analysis allows none.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

protected:
    TKClass_PendraO_ModelNorm() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    // The value-change notice of the pick list.
    void InputModelNormChanged(TK_Kolvex* selectedObject);

    TKOwned<TKClass_InputPropertyValue> FInputModelNorm;
};
