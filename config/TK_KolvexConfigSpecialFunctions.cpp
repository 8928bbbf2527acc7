#include "config/TK_KolvexConfigSpecialFunctions.h"

#include "config/KolvexConfigIniValues.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>

void TKClass_KolvexConfigSpecialFunctions::ReadFromKolvexIni(TKCustomIniFile& IniFile)
{
    const auto* config = ObjectAs<TKClass_KolvexConfig>(ParentKolvex);
    FAllowPenSampleDesription = false;
    if (config && config->GetConfigSystem()) {
        const QString folder = config->GetConfigSystem()->SyslibFolder();
        FAllowPenSampleDesription =
            !folder.isEmpty() &&
            QFileInfo(EFO_FindPathNoCase(folder + QStringLiteral("SampleDescriptionForm.SYS"))).isFile();
    }

    const TKolvexIniSection section(IniFile, QStringLiteral("SpecialFunctions"));
    const auto readSwitch = [&section](const char* key, bool& member) {
        member = IniSwitchOnlyOn(section.Value(QLatin1StringView(key)), member);
    };
    const auto readText = [&section](const char* key, QString& member) {
        const QString value = section.Value(QLatin1StringView(key));
        if (!value.isEmpty())
            member = value;
    };
    const auto readPath = [this, &section](const char* key, QString& member) {
        const QString value = section.Value(QLatin1StringView(key));
        if (!value.isEmpty())
            member = EFO_FindPathNoCase(RootMacroToPath(value));
    };

    readSwitch("NetworkZUD", FNetworkZUD);
    readSwitch("NetworkMulpa", FNetworkMulpa);
    if (FNetworkMulpa) {
        readText("URL_Dalmocart_Streets", FMulpaSettings.URL_Dalmocart_Streets);
        readText("URL_Dalmocart_AdressList", FMulpaSettings.URL_Dalmocart_AdressList);
        readPath("XTR_XmlToDS_Streets", FMulpaSettings.XTR_XmlToDS_Streets);
        readPath("XTR_DSToXML_Streets", FMulpaSettings.XTR_DSToXML_Streets);
        readPath("XTR_XmlToDS_Adress", FMulpaSettings.XTR_XmlToDS_Adress);
        readPath("XTR_DSToXML_Adress", FMulpaSettings.XTR_DSToXML_Adress);
    }
    readSwitch("NetworkVRIM", FNetworkVRIM);
    readSwitch("NetworkDULP", FNetworkDULP);
    readSwitch("NetworkDOSVB", FNetworkDOSVB);
    readSwitch("NetworkFESK", FNetworkFESKSwitch);
    if (FNetworkFESKSwitch) {
        readPath("GISTK25", FFeskSettings.GISTK25);
        readPath("GISDGK5", FFeskSettings.GISDGK5);
        readPath("GISTK2", FFeskSettings.GISTK2);
        readText("GISTK25FIELD", FFeskSettings.GISTK25FIELD);
        readText("GISDGK5FIELD", FFeskSettings.GISDGK5FIELD);
        readText("GISTK2FIELD", FFeskSettings.GISTK2FIELD);
    }
    readSwitch("NetworkHAVD", FNetworkHAVD);
    readSwitch("NetworkOrlaKessel", FNetworkLKORL);
    readSwitch("NetworkWTHXVN", FNetworkWTHXVN);
    readSwitch("NetworkVOSK", FNetworkVOSK);
    readText("MEDROGetHoehe", FMEDROGetHoehe);
    readText("MEDROGetGemarkung", FMEDROGetGemarkung);
    readSwitch("NetworkCalvores", FNetworkCalvores);
    readSwitch("ExceptionLog", FExceptionLog);
    readSwitch("NetworkQZ", FNetworkQZ);
    readSwitch("NetworkBRUSK", FNetworkBRUSK);
    readSwitch("GoogleScriptEdit", FGoogleScriptEdit);
    readSwitch("ImportMobileSDF", FImportMobileSDF);
    readSwitch("ConvertSep2Fumi", FConvertSep2Fumi);
    readSwitch("SaveXMLTemplateDocumentation", FSaveXMLTemplateDocu);
    readSwitch("LaborSolution", FLaborSolution);

    const TKolvexIniSection homv(IniFile, QStringLiteral("HOMV_WFM"));
    const QString connection = homv.Value(QStringLiteral("ADOConnection"));
    if (!connection.isEmpty())
        FHOMV_WFM_ADOConnection = connection;
    const QString procedure = homv.Value(QStringLiteral("KolvexProjectInfoProcedure"));
    if (!procedure.isEmpty())
        FHOMV_WFM_Procedure = procedure;
}

bool TKClass_KolvexConfigSpecialFunctions::GetShowMethod_VRIMDULPImportExtData() const
{
    return FNetworkVRIM || FNetworkDULP || FNetworkFESKSwitch || FNetworkDOSVB;
}

QString TKClass_KolvexConfigSpecialFunctions::RootMacroToPath(const QString& Path) const
{
    const auto* config = ObjectAs<TKClass_KolvexConfig>(ParentKolvex);
    return config ? config->RootMacroToPath(Path) : Path;
}
