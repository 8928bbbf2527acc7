#pragma once

#include "tables/K3_TC.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_KQResult;
class TKClass_KolvexObject;
class TKClass_ProjectParams;
class TKClass_Table;
class TSVO_LayerPics;
class TSVO_LayerTexts;
class TSVO_SEPFltr;
class TSVO_SubLayerTexts;
class TStringList;

// What the object imports and the layer export of the project need of families that other
// shares of the system build: the readers of single exchange files, the layer pictures and
// texts of the project object's layer family (its adapter, projects/KolvexObjectLayerAdapter.h),
// and the result group of the queries. Each family installs its implementation at start; what
// is not built yet raises a clear error that names what is missing, so nothing is imported or
// exported half.

// ---- Readers of single exchange files ----

class IKolvexObjectFileReaders {
public:
    // Reads the lines of one GEF file into the object's general data; true on failure (the
    // object has no general-data table).
    virtual bool IMPORT_ReadGEF(TKClass_KolvexObject& Object, const TStringList& Lines) = 0;
    // Reads one SEP1 file through the import filter; 0 on success, any other status means a
    // damaged file (1: no general-data table, 2: fewer lines than the filter needs, 3: no layer
    // table to read into).
    virtual qint32 IMPORT_ReadSEP1(TKClass_KolvexObject& Object, const TStringList& Lines,
                                   const TSVO_SEPFltr& ImpFltr, qint32 Meridian, const QString& SaveX,
                                   const QString& SaveY, bool WithOEM) = 0;

protected:
    ~IKolvexObjectFileReaders() = default;
};

// The installed readers, or the built-in ones that raise "not available".
IKolvexObjectFileReaders& KolvexObjectFileReaders();
// Installs readers (not owned; none restores the built-in ones); returns the previous ones
// (none for the built-in ones).
IKolvexObjectFileReaders* InstallKolvexObjectFileReaders(IKolvexObjectFileReaders* Readers);

// ---- Layer pictures and layer texts ----

class IKolvexLayerPictureServices {
public:
    // The layer pictures of the table (a table or a temporary version table of the object) with
    // the signs of SignLevel, for the request held by ResDINPic; BreakProz the table's pattern
    // break percentage. False when there are none.
    virtual bool LAYERS_CalculateTablePictures(TKClass_KolvexObject& Object, const QString& TabDesc, quint8 SignLevel,
                                               TSVO_LayerPics& ResDINPic, qint32& BreakProz) = 0;
    // One text per layer of the table made by the text macro within Von..Bis (every layer with
    // Auto), sub-layer sections into ResSubs when given (TKClass_KolvexObject::
    // LAYERS_CalculateMacro).
    virtual void LAYERS_CalculateMacro(TKClass_KolvexObject& Object, const TKClass_Table* DataTable,
                                       const QString& TabDesc, quint16 ATRCDrv, double Von, double Bis, bool Auto,
                                       TSVO_TransOpts TransOpts, const QString& Macro, double AngleFactor,
                                       TSVO_LayerTexts& ResTxte, TSVO_SubLayerTexts* ResSubs) = 0;
    // The layer version of a SEP3 interpretation group (TKClass_KolvexObject::
    // LAYERS_GetVersionByIntGruppe): GrpDesc "SV_V" + group, AutoTab for the first group; false
    // when there is none.
    virtual bool LAYERS_GetVersionByIntGruppe(TKClass_KolvexObject& Object, const QString& GrpDesc, bool AutoTab,
                                              QString& VersDesc) = 0;

protected:
    ~IKolvexLayerPictureServices() = default;
};

// The installed services, or the built-in ones that raise "not available".
IKolvexLayerPictureServices& KolvexLayerPictureServices();
// The built-in ones, for an installed implementation that lacks an operation yet.
IKolvexLayerPictureServices& KolvexBuiltInLayerPictureServices();
IKolvexLayerPictureServices* InstallKolvexLayerPictureServices(IKolvexLayerPictureServices* Services);

// ---- The result group of an import ----

// The stored group that lists the objects an import created.
class IKolvexImportResultGroup {
public:
    // Adds the project to the projects of the group's result unless it is there.
    virtual void CheckAddProject(const TKClass_ProjectParams& Params) = 0;
    // One object entry of the result: its INVID and long name.
    virtual void AddLocation(const QString& INVID, const QString& LongName) = 0;

protected:
    ~IKolvexImportResultGroup() = default;
};

// The result group of an import kept in the result of a stored object group: the project among
// the result's projects (once, compared without regard to case) and one location hit per
// object, its INVID as identifier and its long name as visible name.
class TKolvexQueryImportResultGroup final : public IKolvexImportResultGroup {
public:
    explicit TKolvexQueryImportResultGroup(TKClass_KQResult& Result) : FResult(Result) {}
    void CheckAddProject(const TKClass_ProjectParams& Params) override;
    void AddLocation(const QString& INVID, const QString& LongName) override;

private:
    TKClass_KQResult& FResult;
};
