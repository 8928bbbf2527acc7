#pragma once

// STORED FORMAT: value sets are stored inside the analyses, ground models, actions and graphics
// that hold them. A change needs a round-trip test.

#include "config/TK_InputPropertyValue.h"

#include <QtCore/QFlags>

class IKolvexObjectRuntimeData;
class TKClass_Record;
class TKClass_TableStructure;
class TKXMLNode;

// How PrepareFromConfig treats values and definitions.
enum TIpvPrepareOption : quint8 {
    tipvpo_RemoveNotUsed = 1,     // values of parameters not used are removed
    tipvpo_UnvisibleNotUsed = 2,  // else they are made invisible and sorted last
    tipvpo_PrepareExisting = 4,   // without references: rebind existing values, add none
};
Q_DECLARE_FLAGS(TIpvPrepareOptions, TIpvPrepareOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TIpvPrepareOptions)

// A set of bound input values (class id 867): one value per parameter a calculation uses, built
// from a parameter list and optionally narrowed by references. The set hides values whose
// dependence conditions hold, fills formulas, lays its values out as table fields and counts
// the calculation runs its variations ask for. It owns its values.
class TKClass_InputPropertiesValues : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputPropertiesValues, TK_Kolvex)
public:
    TKClass_InputPropertyValue* Value(qsizetype index) const;
    // The values, in order.
    QList<TKClass_InputPropertyValue*> Values() const;

    // Appends a value bound to the definition (with the unit system) with its default variant;
    // AutomaticValue := autoValueIsDefault.
    TKClass_InputPropertyValue* AddProperty(const TKClass_InputProperty* inputProperty, const QString& unitSystemGUID,
                                            bool autoValueIsDefault);
    // The first value whose PropertyGUID equals the text (ignoring case); none.
    TKClass_InputPropertyValue* GetPropertyValueByGUID(const QString& propertyGUID) const;

    // Builds or rebinds the values from the parameter list (none: every value counts as not
    // used), narrowed by the references when given; then sorts them by their definitions'
    // positions and checks the dependences. Without a list nothing is sorted or checked.
    void PrepareFromConfig(const TKClass_InputProperties* config, const TKClass_InputPropertyRefs* propertyRefs,
                           const QString& unitSystemGUID, TIpvPrepareOptions prepareOptions);
    // The formula with every "$" + MacroName + "$" (ignoring case) replaced by the value's
    // ResultValue as it stands; values without a definition are skipped, other "$" names stay.
    QString ReplaceFormelParams(const QString& formula) const;
    // Recomputes DependenceUnvisible: a value (with its profile value and group members) is
    // hidden while one of its dependence conditions holds over the record of the set's values
    // (fields "%" + macro name). Without HasUseFullDependencies every value shows.
    void CheckDependencies();
    bool HasUseFullDependencies() const;
    void SetupUnitSystem(const QString& unitSystemGUID);
    // The product of the variation counts of the values with a visible reference; 1 when empty.
    qint32 VariationCount() const;
    qint32 GetVariationCount() const { return VariationCount(); }

    // Adds a field per value the structure does not hold yet ("%" + prefix + macro name, ignoring
    // case), with a "_UNIT" field for numeric values whose main definition names a unit.
    void AddToStructure(TKClass_TableStructure* structure, const QString& fieldNamePrefix,
                        const QString& longNamePrefix) const;
    // Writes ResultValue (and the unit abbreviation) into the fields of the record's structure.
    void AddToRecord(TKClass_Record* record, const TKClass_TableStructure* structure,
                     const QString& fieldNamePrefix) const;
    // Adds the fields to the general-data structure and writes DisplayValue and the unit into
    // the object's general data, in all records.
    void AddRuntimeGeneralData(IKolvexObjectRuntimeData* object, TKClass_TableStructure* generalDataStructure,
                               const QString& fieldNamePrefix, const QString& longNamePrefix) const;
    // One data sequence per profile value (name: prefix + the profile value's display name) with
    // lines "depth<TAB>value". All names are checked first: when one is registered already (or
    // comes twice), EKolvexError 2081 is raised and no sequence is created. True when at least
    // one data sequence was created; false without a data-sequence value table.
    bool AddRuntimeProfilData(IKolvexObjectRuntimeData* object, const QString& dataSequenceNamePrefix) const;

    // False inside a graphic document, whose editor lays the values out vertically.
    bool HorizontalInputProperties() const;
    void DisableShowUseInAnalysisName();
    void DisableShowVariations();
    void DisableAllowEdit();
    void ResetDependenceUnvisible();

    // A "parameter" element under the parent for each value with a visible reference that no
    // dependence hides, in set order.
    void PendraXML(TKXMLNode* parentNode) const;

    // Message 2235 "Input parameters"; inside a section collection the values as
    // "Description = value", separated by ", ".
    QString UserClassName() const override;
    QString GetUserClassName() const { return UserClassName(); }
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Inside a foundation action the action rebuilds its input values.
    void AfterUserAddCollectionItem() override;
    // Values are edited in the set's frame: no child nodes.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_InputPropertiesValues() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The value sets of the sections of a foundation (class id 812), one per section.
class TKClass_InputPropertiesValuesCollection : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputPropertiesValuesCollection, TK_Kolvex)
public:
    TKClass_InputPropertiesValues* Section(qsizetype index) const;
    TKClass_InputPropertiesValues* AddSection();

    // One record per set, in order, filled with the set's AddToRecord against the table's
    // structure.
    void AddToTable(TKClass_Table* table, const QString& fieldNamePrefix) const;
    // The product of the sets' variation counts; 1 when empty.
    qint32 VariationCount() const;
    qint32 GetVariationCount() const { return VariationCount(); }

    // Message 1042 "untitled", or inside a foundation action the name of its foundation type.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_InputPropertiesValuesCollection() = default;
    void InitProperties() override;
};
