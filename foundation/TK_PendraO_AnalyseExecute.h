#pragma once

// STORED FORMAT: the class data of the link's analysis objects. A change needs a round-trip
// test.

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertyValue.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStringList.h"
#include "foundation/PendraAnalysesOwner.h"
#include "projects/KolvexObjectClassData.h"

#include <QtCore/QList>

#include <functional>

class TKClass_DatabaseProject;
class TKClass_InputPropertiesValues;
class TKClass_KolvexObject;
class TKClass_PendraO_Action;
class TKClass_PendraO_Analyse;
class TKClass_PendraO_Analyse_ExeResults;
class TKClass_PendraO_Analyses;
class TKClass_PendraO_GroundMass;
class TKClass_PendraO_ModelNorms;
class TKClass_Pendra_Analyse;
class TKXMLNode;
class TPJO_Database;

// An analysis run (class id 811): what is computed for which ground models and actions, or, as a
// result, what the analysis program reported.
class TKClass_PendraO_AnalyseExecute : public TK_Kolvex, public IPendraAnalysesOwner, public IKolvexObjectClassData {
    TK_DECLARE_CLASS(TKClass_PendraO_AnalyseExecute, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 ObjInputPropertiesValues = 2;
    static constexpr quint8 PropName = 3;
    static constexpr quint8 ObjSingleModelNorms = 4;
    static constexpr quint8 PropActionGUIDs = 5;
    static constexpr quint8 PropGroundMassGUIDs = 6;
    static constexpr quint8 PropSingleAnalyseConfGUID = 7;
    static constexpr quint8 PropExecuteMessage = 8;
    static constexpr quint8 PropComment = 9;
    static constexpr quint8 PropTreeName = 10;
    static constexpr quint8 PropUseActionInAnalysisName = 11;
    static constexpr quint8 PropUseGroundMassInAnalysisName = 12;
    static constexpr quint8 PropKernelName = 13;
    static constexpr quint8 PropKernelVersion = 14;
    static constexpr quint8 PropUnitSystemGUID = 15;
    static constexpr quint8 ObjPendraO_Analyses = 16;
    static constexpr quint8 PropKernelRun = 17;
    static constexpr quint8 PropVariationName = 18;
    static constexpr quint8 PropFullName = 19;
    static constexpr quint8 ObjPostProcExeResults = 20;
    static constexpr quint8 PropConfigVersion = 21;

    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString ActionGUIDs() const { return GetPVString(PropActionGUIDs); }
    void SetActionGUIDs(const QString& value) { SetPVString(PropActionGUIDs, value); }
    QString GroundMassGUIDs() const { return GetPVString(PropGroundMassGUIDs); }
    void SetGroundMassGUIDs(const QString& value) { SetPVString(PropGroundMassGUIDs, value); }
    QString SingleAnalyseConfGUID() const { return GetPVString(PropSingleAnalyseConfGUID); }
    void SetSingleAnalyseConfGUID(const QString& value) { SetPVString(PropSingleAnalyseConfGUID, value); }
    QString ExecuteMessage() const { return GetPVString(PropExecuteMessage); }
    void SetExecuteMessage(const QString& value) { SetPVString(PropExecuteMessage, value); }
    QString Comment() const { return GetPVString(PropComment); }
    void SetComment(const QString& value) { SetPVString(PropComment, value); }
    QString TreeName() const { return GetPVString(PropTreeName); }
    void SetTreeName(const QString& value) { SetPVString(PropTreeName, value); }
    void SetUseActionInAnalysisName(bool value) { SetPVBoolean(PropUseActionInAnalysisName, value); }
    void SetUseGroundMassInAnalysisName(bool value) { SetPVBoolean(PropUseGroundMassInAnalysisName, value); }
    bool UseActionInAnalysisName() const { return GetPVBoolean(PropUseActionInAnalysisName); }
    bool UseGroundMassInAnalysisName() const { return GetPVBoolean(PropUseGroundMassInAnalysisName); }
    QString KernelName() const { return GetPVString(PropKernelName); }
    QString KernelVersion() const { return GetPVString(PropKernelVersion); }
    QString UnitSystemGUID() const { return GetPVString(PropUnitSystemGUID); }
    void SetUnitSystemGUID(const QString& value) { SetPVString(PropUnitSystemGUID, value); }
    // The run time stamp as a day number.
    double KernelRun() const { return GetPVTDateTime(PropKernelRun); }
    QString VariationName() const { return GetPVString(PropVariationName); }
    QString FullName() const { return GetPVString(PropFullName); }
    QString ConfigVersion() const { return GetPVString(PropConfigVersion); }
    void SetConfigVersion(const QString& value) { SetPVString(PropConfigVersion, value); }

    TKClass_InputPropertiesValues* InputPropertiesValues() const;
    // Kept from the earlier single-analysis form.
    TKClass_PendraO_ModelNorms* SingleModelNorms() const;
    TKClass_PendraO_Analyses* PendraO_Analyses() const;
    TKClass_PendraO_Analyse_ExeResults* PostProcExeResults() const;

    // The text of the GUID list before its first comma, right-trimmed; the whole text without
    // a comma.
    QString FirstActionGUID() const;
    QString FirstGroundMassGUID() const;

    // Run time: the analyses child was created anew instead of being taken from loaded data.
    bool AnalysesAdded = false;
    // Run time: the project of the run's object (not owned); none. Without one the enclosing
    // object's project serves.
    TKClass_DatabaseProject* CurrentProject = nullptr;
    // Run time: the last list values of ActionGUIDs and GroundMassGUIDs.
    QString SaveActionGUIDSList;
    QString SaveGroundMassGUIDSList;
    // Run time: the result files expected of the current series, the errors and warnings of the
    // current run, whether result files are kept.
    qint32 CurrentMaxResults = 0;
    qint32 FCurrentErrors = 0;
    qint32 FCurrentWarnings = 0;
    bool CopyEngineResultFiles = false;
    // Run time: the cached sums of the ground models' and the actions' variation counts; -1
    // until computed.
    qint32 CurrentGroundMassVarCount = -1;
    qint32 CurrentFoundationVarCount = -1;

    // No enclosing object, or one whose general-data OBJECTOPT is 1.
    bool IsGenerator() const override;
    // Post-processing for an object of type "K1GRPANL" (any case), else basic.
    TPendraAnalysisProcessType AnalysisProcessType() const override;
    // A generator takes its values from its analyses' parameters and the parameters of the
    // norms chosen in them; a result prepares what it holds read-only.
    void PrepareProperties() override;
    void SetupUnitSystem();
    // The checks before a run, each failure shown as an error box: a post-processing run needs
    // an analysis (5283) and the results its first analysis asks for; a basic run needs
    // actions, then ground models (4938 or 5065 + ":", a blank line and 5908).
    bool CanExecute();
    // The selected results satisfy the result types of the configured analysis; the message
    // lists each type with its minimum and maximum (4356 without a configured analysis).
    bool HasNeededResultObjects(const TKClass_Pendra_Analyse* AnalyseConfig, QString& ErrorMessage) const;
    // The selected results of the analysis type.
    qint32 CountResultType(const QString& AnalysisTypeGUID) const;
    // The object's table K1PCAREL (when it has the fields CONSANGUID and ANTYPEGUID) holds one
    // record per selected result, nothing else.
    void RefreshPostProcsOnSVObject();
    // With a current project drops the selected results whose result object no longer exists,
    // and rewrites K1PCAREL when any went.
    void CheckExistingPostProcExeResults();
    // The user picks the stored results to evaluate in the selection dialog over the current
    // project's database; after OK K1PCAREL follows the new entries. False without a current
    // project, without a dialog or when the user cancels.
    bool SelectAnalysisResults();
    // The run's report values as general-data fields of its object: names, input values,
    // analysis types and norms, the first ground model and action with their values (sections
    // 01 to 10 and the last), the kernel data. Preparing again replaces the contents and adds no
    // field twice.
    void PrepareRuntimeGeneralData();

    // The variations of one entry: input values x model norms x ground models x actions.
    qint32 AnalysisVariationCount(const TKClass_PendraO_Analyse* analyse);
    // The variations of the series of the master entry: the number of result files expected.
    qint32 SerieVariationCount(TKClass_PendraO_Analyse* masterAnalyse);
    // The entries' counts joined by " + ", with " = " and the sum for more than one entry.
    QString VariationCount();
    // The same after the cached sums are cleared.
    QString VariationCountRefreshed();

    // The project whose objects the run offers (CurrentProject, else the object's); none.
    TKClass_DatabaseProject* Project() const;
    // The project's actions and ground models (copies of their class data), read once: for a
    // generator those of the current project with OBJECTOPT 1, for a result the results named
    // by the GUID lists in any project. Empty without a project.
    TK_Kolvex* DBActions();
    TK_Kolvex* DBGroundMasses();
    // The action or ground model of the GUID (OBJECTGUID and GUID) in any project of the
    // database copied into Target, which then prepares its values; false without a project or
    // match.
    bool LoadActionByGUID(const QString& GUID, TKClass_PendraO_Action& Target) const;
    bool LoadGroundMassByGUID(const QString& GUID, TKClass_PendraO_GroundMass& Target) const;

    // The pick lists of actions and ground models the editor shows (owned, never none).
    TKClass_InputPropertyValue* InputActionGUIDS() const { return FInputActionGUIDS.get(); }
    TKClass_InputPropertyValue* InputGroundMassGUIDS() const { return FInputGroundMassGUIDS.get(); }
    void PrepareInputAction();
    void PrepareInputGroundMass();
    // The pick-list events: the cached objects that fit (a generator keeps only those of its
    // GUIDs), the current ones, setting them and a change of the value.
    void GetPossibleActionGUIDs(TK_Kolvex* Items, TInputPropertyVariationType VariationType);
    void GetCurrentActionGUIDs(TK_Kolvex* Items);
    void SetCurrentActionGUIDs(const TK_Kolvex* Items);
    void ActionGUIDsValueChange(TK_Kolvex* Sender, TK_Kolvex* SelectedObject);
    void GetPossibleGroundMassGUIDs(TK_Kolvex* Items, TInputPropertyVariationType VariationType);
    void GetCurrentGroundMassGUIDs(TK_Kolvex* Items);
    void SetCurrentGroundMassGUIDs(const TK_Kolvex* Items);
    void GroundMassGUIDsValueChange(TK_Kolvex* Sender, TK_Kolvex* SelectedObject);

    // The exchange file of the series of the master entry (the entry alone for a result):
    // a basic run's AnalysisInputData (version, output-filename) with the AnalysisGenerator and
    // the ground models and actions that load, a post-processing run's PostProcessingInputData
    // with the results it evaluates; for a result inside an AnalysisResult its
    // AnalysisInputData with the Analysis, the result ground model and the result action.
    // Raises EKolvexError when a result to evaluate has no analysis of its type.
    void PendraXML(TKXMLNode* ParentNode, TKClass_PendraO_Analyse* MasterAnalyse, const QString& OutputFileName,
                   bool WriteAnalysisResult);
    // The input file of the series, written to the file through a temporary file beside it.
    void WriteInputFile(const QString& FileName, TKClass_PendraO_Analyse* MasterAnalyse, const QString& OutputFileName);

    // ---- Running the analysis program (TK_PendraO_AnalyseExecute_Run.cpp).
    // What ExecuteAnalyse answers: nothing ran (a program is missing before any series ran), no
    // errors or warnings, the user declined to view them, the user wants to view them.
    enum TExecuteResult : qint32 { per_NotRun = -1, per_Clean = 0, per_Declined = 1, per_View = 2 };
    // Runs every analysis series (an entry no other entry depends on, with a configured
    // analysis) through the program, or with a debug file name only writes the input files;
    // then asks whether to view the errors and warnings of the series that ran.
    qint32 ExecuteAnalyse(const QString& DebugXMLFileName);
    // Starts the program with the input file as its one argument in the working folder and
    // waits for it under the action window; a cancel ends the program. False when cancelled.
    // Raises 15601 with the program and the system's error when it cannot be started.
    bool RunEngine(const QString& Program, const QString& InputFileName, const QString& WorkingFolder,
                   qint32 ExpectedResults);
    // The message file into K1GRWAER and the counts, then every numbered result file into result
    // objects (none when cancelled); each result file is kept or removed afterwards.
    void ReadExecuteResults(const QString& FileName, bool CalculationCancel);
    // One result file into a result run with its result ground model and result action, all
    // saved; on a failure the objects made for the file are deleted again.
    void ReadResult(const QString& FileName);
    // The project holds objects whose PARENTGUID is the run's GUID.
    bool HasAnalysisResults();
    // Deletes the result runs of the run and, below each, its result ground model and action.
    void DeleteAnalysisResults();
    // The object numbers of the run's result runs in its project; empty without a project.
    QList<qint16> AnalysisResultLocIDs();
    // Deletes those of the result runs (with their result ground models and actions).
    void DeleteAnalysisResults(const QList<qint16>& Results);
    // The program of every analysis series is an executable file; else the missing one is
    // reported as ExecuteAnalyse reports it and the result is false.
    bool CheckEnginePrograms();
    // The entries of "Message" of the current run (stored, not counted as warnings).
    qint32 FCurrentMessages = 0;
    // The folder kept result files go to: "Kolvex/analysis files" in the user's state folder.
    static QString KeptFilesFolder();

    // The object the run is the class data of; none.
    TKClass_KolvexObject* KolvexObject() const;
    // The display name into LONGNAME and SHORTNAME, TreeName into RESOBJNAME of the object.
    void RefreshFieldContentOnSVObject();
    // After loading into an object: the project, the names into the object, PrepareProperties.
    void PrepareAfterObjectLoad(TKClass_KolvexObject& KolvexObject, TKClass_DatabaseProject& Project) override;

    // Name for a generator, TreeName for a result.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    void TreeViewUI_CreateChildNodes() override;
    // Expands the node; a generator without analyses selects its analyses node.
    void AfterInitEditor() override;
    // The model norms' inputs, both name switches on, and the conversion of the single-analysis
    // form of data saved before the analysis list existed.
    void AfterInitProperties() override;
    // A new GUID, so that copies never share one.
    void AfterAddCollectionItem() override;

protected:
    TKClass_PendraO_AnalyseExecute() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    // The variation sums of the ground models and actions named in the lists.
    qint32 GroundMassVariationSum();
    qint32 FoundationVariationSum();

    TKOwned<TKClass_KolvexCollection> FDBActions;
    TKOwned<TKClass_KolvexCollection> FDBGroundMasses;
    TKOwned<TKClass_InputPropertyValue> FInputActionGUIDS;
    TKOwned<TKClass_InputPropertyValue> FInputGroundMassGUIDS;
};

// The result-selection dialog of a post-processing run: the database, the current project's
// identifier and the run; true when the user confirmed. Installed by the link's frames at start.
using TPendraSelectAnalysisResultsDialog =
    std::function<bool(TPJO_Database& Database, const QString& ProjectID, TKClass_PendraO_AnalyseExecute& Run)>;
void InstallPendraSelectAnalysisResultsDialog(TPendraSelectAnalysisResultsDialog Dialog);
