#pragma once

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "exchange/commands/AddObjectsForm.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <memory>

class QCheckBox;
class QGroupBox;
class TKClass_DatabaseProject;
class TKClass_DictCodeTransformer;
class TKClass_KolvexObject;
class TKClass_ObjectConversion;
class TKClass_ObjectConvertConfig;
class TKClass_ObjectConvertOptions;
class TKClass_SvzCodeTransformer;
class TKOMDB_Project;
class TLayerStatistic;
class TPTO_Protokoll;

// The address of the SEP3 conversion package on the maker's download server, and of the page
// that explains its manual installation.
QString SEP3ConversionPackageUrl();
QString SEP3ConversionHelpUrl();
// The standard object-conversion configuration loaded into Config; when its file is missing the
// download is offered first. False when the user declines or the download fails; a failing load
// raises 6100 with the lines of its cause.
bool LoadSEP3ConversionConfiguration(TKClass_ObjectConvertConfig& Config);

// Objects of other projects, of this database or another, taken over into the project of the
// node under new numbers, with their measured values and documents as chosen. The window stays
// open beside the tree while the user drags objects, queries and groups onto its list; on the
// way the layer descriptions of old SEP object types may be converted into another data model.
class TMethProjectAddObjects : public TKolvexAddObjectsForm {
    Q_OBJECT
public:
    enum TConvType : quint8 { tcvNoConversion, tcvFumi, tcvSep1Sep3, tcvFesk, tcvVok, tcvPRAD2, tcvMulpaVarnau };
    // How one object is taken over.
    enum TTakeOver : quint8 { tkoPlain, tkoFumi, tkoSep3, tkoHaldenrup, tkoPRAD2 };
    // The ticked conversion boxes and the switches that allow them.
    struct TConversionChoice {
        bool Fumi = false;
        bool Sep3 = false;
        bool HAVD = false;
        bool Haldenrup = false;
        bool PRAD2 = false;
        bool NetworkHAVD = false;
        bool HaldenrupSolution = false;
        bool NetworkDOSVB = false;
    };
    // The first rule that applies to an object of the type (compared ignoring case): the
    // take-over and the conversion kind it sets (unchanged for the plain copy and Haldenrup).
    static TTakeOver TakeOverRule(const TConversionChoice& Choice, const QString& ObjectType, TConvType& Kind);
    // The summary of the layer statistics of a SEP3 conversion, lines joined by CR LF.
    static QString SEP3Summary(const TLayerStatistic& Statistic);

    explicit TMethProjectAddObjects(QWidget* owner = nullptr);
    ~TMethProjectAddObjects() override;

    TKOMDB_Project* TargetNode = nullptr;   // not owned
    TConvType m_Conversion = tcvNoConversion;
    TKOwned<TKClass_ObjectConvertConfig> m_ObjectConvertConfig;
    std::unique_ptr<TPTO_Protokoll> m_Protokoll;

    QGroupBox* GBConversion = nullptr;
    QCheckBox* CBxSEP3 = nullptr;
    QCheckBox* CBxFUMI = nullptr;
    QCheckBox* CBxPRAD2 = nullptr;
    QCheckBox* CBxFESK = nullptr;
    QCheckBox* CBxHAVD = nullptr;
    QGroupBox* GBHaldenrup = nullptr;
    QCheckBox* CBxHaldenrup = nullptr;

    // The project of the target node; none when it is not loaded.
    TKClass_DatabaseProject* TargetProject() const;
    // The ticked conversion boxes (a hidden box counts as not ticked).
    TConversionChoice ConversionChoice() const;

    void SetControlResources() override;
    void LanguageChanged() override;
    // A project node whose project is loaded.
    bool LoadObjToMethod() override;
    bool CanAddToProject(TK_Kolvex* AKOMClass) override;
    void ButtonOKClick() override;

protected:
    void CreateMethodObjects() override;
    void FreeMethodObjects() override;
    bool CanDropNode(TKOM_Elementar& Node) const override;
    bool IsTargetObject(const TKClass_KQResultObject& Hit, const TPJO_Database& Database) const override;
    void NodesAdded() override;

private:
    // The conversion found for the object type in the configuration, kept for the run.
    struct TSEP3Conversion {
        TKClass_ObjectConvertOptions* Options = nullptr;
        TKClass_DictCodeTransformer* CodeTransformer = nullptr;
        TKClass_SvzCodeTransformer* SvzTransformer = nullptr;
    };
    // Shows the box (ticked as given) and hides the other boxes of the group.
    void ShowConversionBox(QCheckBox* Box, bool Ticked);
    // The SEP3 conversion file exists, downloaded when the user asks for it, and is loaded;
    // false when OK ends here.
    bool SEP3ConfigurationReady();
    // Copies every listed object into the target project.
    void ImportRun();
    // The conversion of the object type; none after the warning that names the object.
    const TSEP3Conversion* SEP3ConversionOf(const QString& ObjectType, const QString& LongName, bool Last);
    // Stores the new object in the target project, then its documents and measured values.
    void ImportObject(TKClass_DatabaseProject& Source, TKClass_KolvexObject& SourceObject,
                      TKClass_KolvexObject& NewObject, const TKClass_KQResultObject& Hit, bool CopyDocuments);

    bool FSEP3Prepared = false;
    QHash<QString, TSEP3Conversion> FSEP3Conversions;
};
