#include "config/TK_KolvexConfigDatabase.h"

#include "config/KolvexConfigIniValues.h"

namespace TK_KolvexConfigDatabase_impl {
namespace {

// The object types whose objects get their map-sheet number computed, in the order tried.
constexpr const char* kTK25ObjectTypes[] = {
    "SSGKRZV1", "SSGSTDV1", "SSGBENV1", "SSGD4022", "MEDROGEO", "PRADSTV1", "PRADSTV2", "FUMIGEOA",
    "WTSTDAGD", "ABDBSEP3", "ABDBVOSK", "GUTAVOSK", "AWTHXVN",  "GWTHXVN",  "PMVNHA",
};

} // namespace
} // namespace TK_KolvexConfigDatabase_impl

void TKClass_KolvexConfigDatabase::ReadFromKolvexIni(TKCustomIniFile& IniFile)
{
    const TKolvexIniSection section(IniFile, QStringLiteral("Database"));
    const QString defaultDB = section.Value(QStringLiteral("DefaultDB"));
    if (!defaultDB.isEmpty())
        FDefaultDatabase = defaultDB;
    FAutoSave = IniSwitchUnlessOff(section.Value(QStringLiteral("AutoSave")), FAutoSave);
    const QString autoCalcTK25 = section.Value(QStringLiteral("AutoCalcTK25"));
    FAutoCalcTK25 = IniSwitchOnlyOn(autoCalcTK25, FAutoCalcTK25);
    FAutoCalcTK25SetFalse = IniSwitchExplicitOff(autoCalcTK25);
    FCheckLastLayerDepth = IniSwitchOnlyOn(section.Value(QStringLiteral("CheckLastLayerDepth")), FCheckLastLayerDepth);
    FUserADODatabases = IniSwitchUnlessOff(section.Value(QStringLiteral("UserADODatabases")), FUserADODatabases);
    FGeotechnicalProjectDialog =
        IniSwitchOnlyOn(section.Value(QStringLiteral("GeotechnicalProjectDialog")), FGeotechnicalProjectDialog);
}

bool TKClass_KolvexConfigDatabase::CalculateTK25(const QString& ObjectTypeDescriptor) const
{
    if (!FAutoCalcTK25)
        return false;
    for (const char* descriptor : TK_KolvexConfigDatabase_impl::kTK25ObjectTypes) {
        if (ObjectTypeDescriptor.compare(QLatin1StringView(descriptor), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
