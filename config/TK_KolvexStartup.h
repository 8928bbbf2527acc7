#pragma once

#include "config/TK_StructureDefinition.h"
#include "config/TK_SystemPaperSizes.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_KolvexUsersConfig;
class TKClass_ObjectTypeDefinitions;
class TKClass_SystemStructures;
class TSVO_SEPFltrs;

// Start-up and shutdown of the configuration's global objects and system files. The program
// runs them through the start-up list (config/KolvexStartupSteps.h) in this order:
// RunUnitStartRoutines, CreateApplicationObjects, then at the first activation of the main
// window LoadSystemFiles; at the end FreeSystemObjects, then FreeApplicationObjects. The
// subsystems above the configuration take part through the slots of the list.

// The stream types of the collections (50, 71), the previous version's stream classes and the
// database layer's command classes (from 3700), with the document-tree and picture slots at
// their places. Each registration runs once a run: a second call raises 3209.
void RunUnitStartRoutines();

// The root objects in their order: the application object slot, the structure definition, the
// system structures, the translation-type slot, the temporary-file list, then the slots of the
// HTTP client, the measurement units, the map helper, the quick-view layouts and the palettes.
void CreateApplicationObjects();
// Frees the root objects in the same order; the listed temporary files are deleted (errors
// ignored).
void FreeApplicationObjects();

// Loads the system files of the configuration's system library folder in 17 steps; between them
// pending events (but no user input) are processed when ProcessMessages is set. A missing or
// damaged LTPDEF.SYS, DICREG.SYS, MSKREG.SYS or IMEXFLTR.SYS, or a definitions table that
// fails its prototype (1919), stops the loading there and propagates; the steps after it stay
// undone. Missing PAPERSIZES.SYS or SONIFLTR.SYS leave defaults without a message.
void LoadSystemFiles(bool ProcessMessages);
// Frees the system objects in their fixed order (the dictionary registration, the input-mask
// registration and the object type definitions first). Safe after a partial loading.
void FreeSystemObjects();

// Copies SourceFolder + "IMEXFLTR.SYS" to DestinationFolder + "IMEXFLTR.SYS" when the
// destination is missing or not newer; when a copy was made, Reload is set and the filters are
// loaded, they are loaded anew from the system library folder and replace the loaded ones.
// Whether a copy was made.
bool UpdateImportExportFilters(const QString& SourceFolder, const QString& DestinationFolder, bool Reload);

// Packs the system configuration for support into a new private temporary folder: the system
// library, configuration, query-definition and source folders (the layout folder with
// WithLayouts) and the main ini file, paths relative to the program data folder, encrypted with
// AES-256 when Password is not empty. The main ini file is packed without "SysPassword" and with
// the passwords of connection strings masked; the users file without its secret-store
// references. ZipFileName receives the archive's name; the caller sends it and then calls
// DeleteConfigurationZip. Progress through the action window (5472, 2482). False when the user
// cancelled (nothing is left behind then) or there is no program configuration.
bool ExportConfigurationToZip(const QString& Password, bool WithLayouts, QString& ZipFileName);
// Deletes the archive and its private folder.
void DeleteConfigurationZip(const QString& ZipFileName);

// The main ini file's text as packed for support: "SysPassword" removed, every "Password=" and
// "PWD=" value of connection strings replaced by "*****". Read with the byte-order marks the
// ini reader takes (UTF-8, UTF-16 LE and BE) and written back in the file's own encoding.
QByteArray RedactedKolvexIniText(const QByteArray& Text);

// The globals created by the operations above, reached through one context. The globals of
// other units keep their own accessors; the context hands them on.
class TKolvexApplicationContext {
public:
    TKClass_StructureDefinition* StructureDefinition() const { return FStructureDefinition.get(); }
    TKClass_SystemStructures* SystemStructures() const;
    TKClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const;
    TKClass_KolvexUsersConfig* UsersConfig() const;
    // The import and export filters of IMEXFLTR.SYS.
    TSVO_SEPFltrs* ImportExportFilters() const;
    TKClass_SystemPaperSizes* SystemPaperSizes() const { return FSystemPaperSizes.get(); }
    // "EditDimension" of the object data editor, read at step 6.
    qint32 EditDimension() const { return FEditDimension; }

private:
    friend void CreateApplicationObjects();
    friend void FreeApplicationObjects();
    friend void LoadSystemFiles(bool);
    friend void FreeSystemObjects();
    TKOwned<TKClass_StructureDefinition> FStructureDefinition;
    TKOwned<TKClass_SystemPaperSizes> FSystemPaperSizes;
    qint32 FEditDimension = 0;
};

TKolvexApplicationContext& KolvexApplicationContext();
