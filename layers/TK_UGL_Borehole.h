#pragma once

// STORED FORMAT: the configurable layer description of an object, the class data of its table
// "K1GROUND" (class id 539). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "projects/KolvexObjectClassData.h"
#include "tables/K3_TC.h"

#include <QtCore/QString>

#include <functional>

class TKClass_FieldDefs;
class TKClass_KolvexObject;
class TKClass_Record;
class TKClass_TableStructure;
class TKClass_UGL_Conf;
class TKClass_UGL_Conf_Standard;
class TKClass_UGL_Conf_TransStyleSheet;
class TKClass_UGL_Conf_TransStyleSheets;
class TKClass_UGL_Layer;
class TKClass_UGL_LayerData;
class TKClass_UGL_SampleData;
class TStringList;

// The root of an object's configurable layer description: bound to one coding standard of the
// ground-description configuration "K1GROUND", with the main layers and the samples with their
// own layers. The operations of the object data editor, the project object and the reports.
class TKClass_UGL_Borehole : public TK_Kolvex, public IKolvexObjectClassData, public IKolvexUGLDescription {
    TK_DECLARE_CLASS(TKClass_UGL_Borehole, TK_Kolvex)
public:
    static constexpr quint8 PropStandardId = 1;
    static constexpr quint8 ObjLayerData = 2;
    static constexpr quint8 ObjSampleData = 3;

    // The id of the coding standard; 0 means none (the first standard of the configuration is
    // taken after construction and loading).
    quint16 StandardId() const override { return GetPVWord16(PropStandardId); }
    void SetStandardId(quint16 value) override { SetPVWord16(PropStandardId, value); }
    TKClass_UGL_LayerData* GetLayerData() const;
    TKClass_UGL_SampleData* GetSampleData() const;

    // The configuration "K1GROUND" as loaded now, or none (not owned). It is looked up by name
    // on every use, so that a refresh of the loaded configurations leaves nothing dangling.
    TKClass_UGL_Conf* m_Config() const;
    // The standard of m_Config with StandardId, or none.
    TKClass_UGL_Conf_Standard* UGL_Conf_Standard() const;
    // The enclosing project object, or none.
    TKClass_KolvexObject* KolvexObject() const;
    // tuc_imperial when the enclosing project object shows imperial units, else tuc_metric.
    TUnitType UnitType() const;
    // 5863 without a standard.
    bool ClassIsValid(TTK_ValidInfo& ValidInfo) override;

    // Keeps the samples in step with the object's sample table: the samples of the standard's
    // test types are kept or created (INVIDs compared ignoring case), the others freed with
    // their layers; sorted by top; a change marks the table "K1GROUND" as updated.
    void UGL_PrepareSamples();
    // Frees all main layers and all layers of the samples.
    void ClearAllDescriptionsAfterStandardChange();
    // The configuration's layer structure without the property fields; owned by the caller,
    // none without a configuration.
    TKOwned<TKClass_TableStructure> CreateLayerTableStructure() const override;
    // One text field per special translation style of the standard, named by its macro; a
    // field of that name already there is not added again.
    void AddSpecialTranslationStyleFields(TKClass_FieldDefs& FieldDefs) const override;

    // Generates and stores the description text of a main layer or sub-layer with the chosen
    // translation style (the default sheets without one).
    void GenerateDescription(TK_Kolvex* UGLLayer);
    // The layer's XML transformed by the style sheet through the hardened XSLT processor (no
    // file writes, no network, reading only inside the system folder); empty for an object that
    // is no layer. A failure raises the program's error with the caught message and the detail
    // 4230 naming the sheet.
    QString XSLGenerateDescription(TK_Kolvex* UGLLayer, const TKClass_UGL_Conf_TransStyleSheet* StyleSheet,
                                   quint8 TranslateTRC);
    // For each special translation style whose macro is a field of Structure: the text of the
    // style's main-layer sheet into that field of DestRecord.
    void TranslateSpecialStyles(TK_Kolvex* UGLLayer, const TKClass_FieldDefs& Structure, TKClass_Record& DestRecord);
    // The special translation style with the macro (upper-cased, compared exactly), or none.
    TKClass_UGL_Conf_TransStyleSheets* FindSpecialTranslationStyle(const QString& MacroName) const;
    // Fields 4 and 5 the layer's top and bottom (2 decimals), 6 its text, 7 its ground unit: the
    // fields of the configuration's layer structure.
    void FillOutLayerRecord(const TKClass_UGL_Layer& ALayer, TKClass_Record& ARecord) const;
    // Whether the selection condition holds for the main layer at the depth; false without one
    // or without a configuration.
    bool CalulateLayerSelection(double BottomDepth, const QString& Expression) const override;
    void UnitConversion(TUnitConversionType ConversionType) override;
    // The runtime table "%K1SMPGD" of the object: the sample layers as one layer list without
    // overlaps, gaps filled by layers marked RuntimeEmptySampleLayer.
    void PrepareRuntimeSampleBorelog();
    // The field "%SMPDESC" of the sample records: the texts of the sample's layers.
    void PrepareRuntimeSampleDescriptions();
    // Replaces the first occurrence of the text (case-sensitive) in the description texts
    // ("GEOLDESC") or ground units ("GROUNDUNIT"); the number of texts changed.
    qint32 SearchAndReplace(const QString& FieldName, const QString& SearchFor, const QString& ReplaceWith) override;

    // IKolvexUGLDescription: the main layers, the layers of a sample and the texts of the
    // special translation styles (the main-layer sheet for a layer, the sub-layer sheet for a
    // sub-layer; empty for a filler layer or without such a style).
    IKolvexUGLLayerList* LayerList() const override;
    IKolvexUGLLayerList* SampleLayerList(const QString& INVID) const override;
    bool HasSpecialTranslationStyle(const QString& MacroName) const override;
    QString SpecialTranslationStyleText(const QString& MacroName, const IKolvexUGLLayer* Layer,
                                        const IKolvexUGLSubLayer* SubLayer) override;
    // Lets the user choose the translation style of the standard (the dialog hook below) and
    // saves the choice with the configuration's user settings.
    void DoSelectStyleSheet();
    // The INVIDs of the samples re-based to the project and object number.
    void ChangeINVID(const QString& NewPRJID, qint32 NewLOCID);

    // IKolvexObjectClassData: the samples after the object was loaded, the INVIDs after the
    // object's identifier changed.
    void PrepareAfterObjectLoad(TKClass_KolvexObject& KolvexObject, TKClass_DatabaseProject& Project) override;
    void ObjectINVIDChanged(const QString& NewPRJID, qint32 NewLOCID) override;

    // Message 2385 and, with a standard, its name in parentheses; image 97; change code 296.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;
    // No clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The layer data, then the sample list.
    void TreeViewUI_CreateChildNodes() override;
    // The first standard when none is set and the configuration is loaded.
    void AfterInitProperties() override;

protected:
    TKClass_UGL_Borehole() = default;
    void InitProperties() override;
};

// The choice of the translation style: the selection dialog of the user interface (the list
// holds "name [macro]" entries, the caption is a message id; true after OK, Changed when the
// choice differs ignoring case). The editor library installs it; without one nothing is chosen.
using TUGLSelectStyleSheetHook =
    std::function<bool(const TStringList& List, quint16 CaptionId, QString& Desc, bool& Changed)>;
// Installs the hook (an empty one removes it); returns the previous one.
TUGLSelectStyleSheetHook SetUGLSelectStyleSheetHook(TUGLSelectStyleSheetHook Hook);
