#pragma once

#include "core/model/TK_Kolvex.h"
#include "exchange/commands/TKolvexCustomerMethod.h"

class QLabel;
class QPushButton;
class TKClass_DatabaseProject;
class TKClass_KolvexObject;
class TKClass_ObjectConversion;
class TKClass_ObjectConvertConfig;
class TKClass_ObjectConvertOptions;
class TKClass_SvzCodeTransformer;
class TKOMDB_ObjectQuery;
class TLayerStatistic;

// The customer's conversion of old-style layer descriptions into SEP3 codes (method
// CWT_GRASK_Sep3Convert, "SEP3-Konvertierung") for all boreholes of an object query, object by
// object, with the conversion definition PMVNHA of the standard object-conversion
// configuration. A protocol lists the converter's lines.
class TMeth_GRASK_Sep3Convert : public TKolvexCustomerMethod {
    Q_OBJECT
public:
    explicit TMeth_GRASK_Sep3Convert(QWidget* owner = nullptr);
    ~TMeth_GRASK_Sep3Convert() override;

    // The object type, its source and destination layer tables.
    static QString ObjectType() { return QStringLiteral("PMVNHA"); }
    // The additive codes of ground water in PMVZUSA get the code kind 2 and the graphic types
    // 1 to 4; nothing when the dictionary is not loaded.
    static void AdjustAdditiveDictionary();

    TKOwned<TKClass_ObjectConvertConfig> m_ObjectConvertConfig;
    TKClass_ObjectConversion* m_ObjectConversion = nullptr;     // of the configuration
    TKClass_SvzCodeTransformer* m_SvzTransformer = nullptr;     // of the conversion
    TKClass_ObjectConvertOptions* m_ObjectConvertOptions = nullptr;
    TKOMDB_ObjectQuery* QueryNode = nullptr;                    // not owned

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    void ButtonOKClick();
    // One loaded object converted and saved once; when the conversion raises, nothing of it is
    // saved.
    void ConvertObject(TKClass_DatabaseProject& Project, TKClass_KolvexObject& Object, TLayerStatistic& Statistic);

protected:
    bool TakeCustomerNode() override;
    void AfterConstruction() override;

private:
    // The configuration loaded and the definition found; false when the user declined the
    // download.
    bool PrepareConversion();
};
