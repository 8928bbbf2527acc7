#pragma once

// STORED FORMAT: the class data of the link's project objects and the predefined foundations of
// the link configuration. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_PendraO_Analyses;
class TKClass_PendraO_ModelNorms;
class TKClass_Pendra_Analyse;
class TKXMLNode;

// One analysis chosen for a ground model, an action or a run (class id 806): the configured
// analysis type by GUID, and the model and norm choices for it.
class TKClass_PendraO_Analyse : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_Analyse, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 ObjModelNorms = 2;

    // The GUID of the configured analysis type.
    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    TKClass_PendraO_ModelNorms* ModelNorms() const;
    // The list the entry lies in; none.
    TKClass_PendraO_Analyses* EnclosingList() const;

    // The analysis of the global configuration with this GUID (exact); none.
    TKClass_Pendra_Analyse* AnalyseConfig() const;
    // The configured analysis AnalyseConfig depends on; none without one.
    TKClass_Pendra_Analyse* DependOnAnalysisConfig() const;
    // The Name of AnalyseConfig; empty without it.
    QString Name() const;
    // GUID := the item's property 1; nothing for none.
    void SetGUIDByConfigItem(const TK_Kolvex* item);

    // The model norms anew from the catalogue analysis: one per model with its default norms
    // (with AddSpudcanNorms the fixed norms of the spudcan models), each prepared; then the
    // enclosing list's PrepareObjectProperties. Without a catalogue analysis they stay empty.
    void PrepareModelNorms(bool addSpudcanNorms);
    // Keeps the model norms in step with the catalogue analysis: missing models added, entries
    // ordered as the models, entries of removed models dropped. Nothing without one.
    void CheckConfigNorms();
    // Every model norm's pick list selects its default items or all possible items.
    void SelectAllOrDefaultNorms(bool defaultItems);
    // Exclusive norms may be used: the entry is a prerequisite of a configured analysis or
    // depends on one, or it lies in no list or in a list of fewer than two entries.
    bool ExclusiveModelsAllowed() const;
    // The enclosing ground model, action or run (in that order) is a generator.
    bool IsPartOfGenerator() const;

    // The parameter elements of the model norms.
    void PendraXML(TKXMLNode* parentNode) const;

    // Name, or message 4974 "Analysis".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // A post-processing analysis is edited in the frame of TKFrame_PendraO_AnalysePostProcessing.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // Invalid (4232) without a configured analysis.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // CheckConfigNorms, then the model norms' inputs.
    void AfterInitProperties() override;
    // PrepareModelNorms, then the missing prerequisite is inserted in front of the entry and
    // added in turn, so that the whole chain ends up in the list, each before its dependent.
    void AfterUserAddCollectionItem() override;
    // The enclosing list's PrepareObjectProperties.
    void BeforeLeaveNode() override;

protected:
    TKClass_PendraO_Analyse() = default;
    void InitProperties() override;
};
