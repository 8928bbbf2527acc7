#pragma once

#include "core/model/TK_Kolvex.h"
#include "tables/KolvexTableServices.h"

#include <QtCore/QString>

class TKCustomIniFile;

// The street and address services of the Mulpa variant: the street-list and address-list
// requests of the city's map data service (taken as they stand) and the transformation files
// between the service's XML and the program's data sets (root macro resolved).
struct TKolvexMulpaSettings {
    QString URL_Dalmocart_Streets;
    QString URL_Dalmocart_AdressList;
    QString XTR_XmlToDS_Streets;
    QString XTR_DSToXML_Streets;
    QString XTR_XmlToDS_Adress;
    QString XTR_DSToXML_Adress;
};

// The map-sheet layers of the FESK variant: the layer files of the topographic map 1:25 000, the
// base map 1:5 000 and the map 1:2 000 (root macro resolved), and the field of each layer that
// holds the sheet number.
struct TKolvexFeskSettings {
    QString GISTK25;
    QString GISDGK5;
    QString GISTK2;
    QString GISTK25FIELD;
    QString GISDGK5FIELD;
    QString GISTK2FIELD;
};

// The special functions of the program configuration (child 3): switches for customer variants
// and single features from section "SpecialFunctions", and the settings of section "HOMV_WFM".
// It answers the special settings the table layer asks for; the configuration installs it as
// those settings while it exists.
class TKClass_KolvexConfigSpecialFunctions : public TK_Kolvex, public IKolvexSpecialSettings {
    TK_DECLARE_CLASS(TKClass_KolvexConfigSpecialFunctions, TK_Kolvex)
public:
    // AllowPenSampleDesription first, then the keys in the order of the members below; the Mulpa
    // and FESK settings right after their switches when those are on; section "HOMV_WFM" last.
    // Switches are on for "true" or "1", off for any other value and unchanged when absent.
    void ReadFromKolvexIni(TKCustomIniFile& IniFile);
    // The object manager offers the import of external data on objects.
    bool GetShowMethod_VRIMDULPImportExtData() const;

    // The file "SampleDescriptionForm.SYS" lies in the system library folder of the owning
    // configuration (false without one).
    bool AllowPenSampleDesription() const { return FAllowPenSampleDesription; }
    bool NetworkZUD() const { return FNetworkZUD; }
    bool NetworkMulpa() const { return FNetworkMulpa; }
    bool NetworkVRIM() const { return FNetworkVRIM; }
    bool NetworkDULP() const { return FNetworkDULP; }
    bool NetworkDOSVB() const { return FNetworkDOSVB; }
    bool NetworkFESK() const { return FNetworkFESKSwitch; }
    bool NetworkHAVD() const { return FNetworkHAVD; }
    // Key "NetworkOrlaKessel".
    bool NetworkLKORL() const { return FNetworkLKORL; }
    bool NetworkWTHXVN() const { return FNetworkWTHXVN; }
    bool NetworkVOSK() const { return FNetworkVOSK; }
    // Procedures of the MEDRO borehole data system: the height and the cadastral district of a point.
    QString MEDROGetHoehe() const { return FMEDROGetHoehe; }
    QString MEDROGetGemarkung() const { return FMEDROGetGemarkung; }
    bool NetworkCalvores() const { return FNetworkCalvores; }
    // The main window's information menu offers the exception log.
    bool ExceptionLog() const { return FExceptionLog; }
    bool NetworkQZ() const { return FNetworkQZ; }
    bool NetworkBRUSK() const { return FNetworkBRUSK; }
    // The map-service configuration frame allows editing its script.
    bool GoogleScriptEdit() const override { return FGoogleScriptEdit; }
    // The import of mobile field data is registered and offered on databases.
    bool ImportMobileSDF() const { return FImportMobileSDF; }
    // Adding objects to a project offers the conversion of SEP data for FUMI.
    bool ConvertSep2Fumi() const { return FConvertSep2Fumi; }
    // Key "SaveXMLTemplateDocumentation": the XML template frame can save template documentation.
    bool SaveXMLTemplateDocu() const { return FSaveXMLTemplateDocu; }
    // Laboratory commands on objects and measurement points, laboratory pages of the
    // measurement editor; laboratory fields take part in parameter comparisons.
    bool LaborSolution() const override { return FLaborSolution; }
    // Section "HOMV_WFM", key "ADOConnection": the connection string of the HOMV well-field
    // database. It may hold credentials: kept as read, never logged or shown.
    QString HOMV_WFM_ADOConnection() const { return FHOMV_WFM_ADOConnection; }
    // Section "HOMV_WFM", key "KolvexProjectInfoProcedure".
    QString HOMV_WFM_Procedure() const { return FHOMV_WFM_Procedure; }
    const TKolvexMulpaSettings& MulpaSettings() const { return FMulpaSettings; }
    const TKolvexFeskSettings& FeskSettings() const { return FFeskSettings; }

    // The table layer's name of the FESK switch.
    bool FNetworkFESK() const override { return FNetworkFESKSwitch; }

protected:
    TKClass_KolvexConfigSpecialFunctions() = default;

private:
    // Through the owning configuration; unchanged without one.
    QString RootMacroToPath(const QString& Path) const;

    bool FAllowPenSampleDesription = false;
    bool FNetworkZUD = false;
    bool FNetworkMulpa = false;
    bool FNetworkVRIM = false;
    bool FNetworkDULP = false;
    bool FNetworkDOSVB = false;
    bool FNetworkFESKSwitch = false;  // NetworkFESK
    bool FNetworkHAVD = false;
    bool FNetworkLKORL = false;
    bool FNetworkWTHXVN = false;
    bool FNetworkVOSK = false;
    QString FMEDROGetHoehe;
    QString FMEDROGetGemarkung;
    bool FNetworkCalvores = false;
    bool FExceptionLog = false;
    bool FNetworkQZ = false;
    bool FNetworkBRUSK = false;
    bool FGoogleScriptEdit = false;
    bool FImportMobileSDF = false;
    bool FConvertSep2Fumi = false;
    bool FSaveXMLTemplateDocu = false;
    bool FLaborSolution = false;
    QString FHOMV_WFM_ADOConnection;
    QString FHOMV_WFM_Procedure;
    TKolvexMulpaSettings FMulpaSettings;
    TKolvexFeskSettings FFeskSettings;
};
