#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKCustomIniFile;

// The database section of the program configuration (child 2): the program-wide settings of
// section "Database" of the main ini file.
class TKClass_KolvexConfigDatabase : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexConfigDatabase, TK_Kolvex)
public:
    // Reads section "Database"; an absent key or an empty value keeps the initial value.
    void ReadFromKolvexIni(TKCustomIniFile& IniFile);
    // Whether the map-sheet number (TK25) is computed for objects of the object type: only while
    // AutoCalcTK25 is on, and only for the object types that carry the rule.
    bool CalculateTK25(const QString& ObjectTypeDescriptor) const;

    // "DefaultDB": the database selected when the database tree is expanded.
    QString DefaultDatabase() const { return FDefaultDatabase; }
    // Set by the create-connection command before it expands the tree.
    bool IgnoreDefaultDatabase() const { return FIgnoreDefaultDatabase; }
    void SetIgnoreDefaultDatabase(bool value) { FIgnoreDefaultDatabase = value; }
    // Changed objects are saved without the save question.
    bool AutoSave() const { return FAutoSave; }
    bool AutoCalcTK25() const { return FAutoCalcTK25; }
    // "AutoCalcTK25" switched off explicitly ("false" or "0"), as against an absent key.
    bool AutoCalcTK25SetFalse() const { return FAutoCalcTK25SetFalse; }
    // The object data editor checks the depth of the last layer before saving.
    bool CheckLastLayerDepth() const { return FCheckLastLayerDepth; }
    // User connections of the per-user settings join the database list.
    bool UserADODatabases() const { return FUserADODatabases; }
    // The project manager uses its geotechnical project dialog.
    bool GeotechnicalProjectDialog() const { return FGeotechnicalProjectDialog; }

protected:
    TKClass_KolvexConfigDatabase() = default;

private:
    QString FDefaultDatabase;
    bool FIgnoreDefaultDatabase = false;
    bool FAutoSave = true;
    bool FAutoCalcTK25 = false;
    bool FAutoCalcTK25SetFalse = false;
    bool FCheckLastLayerDepth = false;
    bool FUserADODatabases = true;
    bool FGeotechnicalProjectDialog = false;
};
