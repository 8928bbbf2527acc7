#pragma once

// STORED FORMAT: section "KolvexWebService" of the main ini file is read by the outside web
// service too. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKCustomIniFile;
class TKClass_KolvexConfigWebSites;

// The web-service section of the program configuration (child 5): the ports of the outside web
// service and the folders of the web sites it serves, from section "KolvexWebService" of the main
// ini file. "Port" and "AdminPort" hold the ports; every other key names the folder of one web
// site (written back as "WEBSITE0", "WEBSITE1" ... in site order).
class TKClass_KolvexConfigService : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexConfigService, TK_Kolvex)
public:
    static constexpr quint8 PropPort = 1;
    static constexpr quint8 ObjConfigWebSites = 3;
    static constexpr quint8 PropAdminport = 4;

    quint32 Port() const { return GetPVWord32(PropPort); }
    void SetPort(quint32 value) { SetPVWord32(PropPort, value); }
    quint32 Adminport() const { return GetPVWord32(PropAdminport); }
    void SetAdminport(quint32 value) { SetPVWord32(PropAdminport, value); }
    TKClass_KolvexConfigWebSites* ConfigWebSites() const;

    // Reads the section and every web site it names, in place of the sites read before; nothing
    // without the section (the ports and sites stay and FConfigIni stays none). A port that is no
    // number or is negative keeps its value.
    void ReadFromKolvexIni(TKCustomIniFile& AIniFile);
    // Writes the section anew ("Port", "AdminPort", "WEBSITE" + index) and every site's
    // "website.ini". The section is written to the ini file the settings were read from, or to
    // the owning configuration's main ini file when the section did not exist at the start;
    // nothing without either. Failures raise EKolvexError.
    void SaveAllConfig();

    // The main ini file object the settings were read from (not owned), none until a read found
    // the section.
    TKCustomIniFile* FConfigIni = nullptr;

    // Message 1178 "Kolvex WebService".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 295; }

protected:
    TKClass_KolvexConfigService() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
