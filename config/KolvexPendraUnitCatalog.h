#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class TK_Kolvex;

// The units and unit systems of the foundation-analysis configurations, for the typed input
// parameters that refer to them by GUID. The foundation-analysis link implements the catalog
// and installs it; until then every answer is "no unit" and "no unit system". An installed
// catalog is not owned: whoever installs it uninstalls it before freeing it.
//
// A configuration is passed as the enclosing configuration object (class id
// PendraConfigClassID); none stands for the program's global configuration. Units and unit
// systems are handed out as the catalog's own model objects, owned by their configuration.
class IKolvexPendraUnitCatalog {
public:
    // The unit of the configuration whose GUID equals the text ignoring case; none here.
    virtual TK_Kolvex* FindUnit(const TK_Kolvex* configuration, const QString& unitGUID) const;
    // The short name of a unit found above; empty here.
    virtual QString UnitShortName(const TK_Kolvex* unit) const;
    // The units of the configuration in their order, and the GUID and name of one of them;
    // none and empty here.
    virtual QList<TK_Kolvex*> Units(const TK_Kolvex* configuration) const;
    virtual QString UnitGUID(const TK_Kolvex* unit) const;
    virtual QString UnitName(const TK_Kolvex* unit) const;
    // The unit systems of the configuration in their order; none here.
    virtual QList<TK_Kolvex*> UnitSystems(const TK_Kolvex* configuration) const;
    // GUID and name of a unit system handed out above; empty here.
    virtual QString UnitSystemGUID(const TK_Kolvex* unitSystem) const;
    virtual QString UnitSystemName(const TK_Kolvex* unitSystem) const;

protected:
    ~IKolvexPendraUnitCatalog() = default;
};

// The stored class ids of the foundation-analysis classes that hold or enclose typed input
// parameters: the configuration, and the analysis classes with reference lists.
constexpr quint16 PendraConfigClassID = 793;
constexpr quint16 PendraAnalyseClassID = 800;
constexpr quint16 PendraAnalyseFDTypeClassID = 989;
constexpr quint16 PendraAnalyseGMClassID = 623;
constexpr quint16 PendraAnalyseGMGBehaviourClassID = 794;
constexpr quint16 PendraAnalyseNormClassID = 796;

// The installed catalog, or one that answers nothing; never none.
const IKolvexPendraUnitCatalog& KolvexPendraUnitCatalog();
// Installs the catalog (none uninstalls) and returns the one installed before.
const IKolvexPendraUnitCatalog* InstallKolvexPendraUnitCatalog(const IKolvexPendraUnitCatalog* catalog);
