/*
 * Connects four interfaces to the project object: a single adapter without data of its own
 * receives the object with each call and passes the arguments on to the object's own method.
 * Installing puts this adapter into four separate slots. Removal checks each slot by itself and
 * empties it only if the adapter is still there, so an implementation installed later by other
 * code stays in place.
 */
#include "projects/KolvexObjectLayerAdapter.h"

#include "projects/KolvexObjectCalcServices.h"
#include "projects/KolvexObjectExchangeServices.h"
#include "projects/KolvexObjectLayerServices.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"

namespace KolvexObjectLayerAdapter_impl {
namespace {

class TKolvexObjectLayerAdapter final : public IKolvexObjectLayerServices,
                                        public IKolvexObjectLayerFunctions,
                                        public IKolvexLayerPictureServices,
                                        public IKolvexObjectFileReaders {
public:
    // --- IKolvexObjectLayerServices.
    void LAYERS_DeleteRecord(TKClass_KolvexObject& Object, const QString& TableDesc, qsizetype Index,
                             qint32 LayerID) override
    {
        Object.LAYERS_DeleteRecord(TableDesc, Index, LayerID);
    }
    bool SAMPLES_EditK12Sample(const TKClass_KolvexObject& Object, const QString& TableDesc) const override
    {
        return Object.SAMPLES_EditK12Sample(TableDesc);
    }

    // --- IKolvexObjectLayerFunctions.
    void LAYERS_CalulateFieldSignParts(const TKClass_KolvexObject& Object, const TKClass_Record& LayerRecord,
                                       const TKClass_TableStructure& LayerStructure, qint32 FieldNr,
                                       TWBO_GAnteile& GAnteile, TDIN_Kons& Konsistenz, const QString& DictionaryDesc,
                                       quint16 AnLangDrv) override
    {
        Object.LAYERS_CalulateFieldSignParts(LayerRecord, LayerStructure, FieldNr, GAnteile, Konsistenz,
                                             DictionaryDesc, AnLangDrv);
    }
    void LAYERS_GetFUMISchichtInfo(const TKClass_KolvexObject& Object, const TKClass_Record* ARecord,
                                   const TKClass_TableStructure* Structure, bool& IsFUMIW, bool& IsFUMIK,
                                   bool& IsFUMIABF, bool& HasRegStrat) override
    {
        Object.LAYERS_GetFUMISchichtInfo(ARecord, Structure, IsFUMIW, IsFUMIK, IsFUMIABF, HasRegStrat);
    }
    // The text macros: the object's macro engine, dictionary texts in the main language.
    QString TRANSLATE_RecordData(const TKClass_KolvexObject& Object, const QString& Macro, const TKClass_Record& Record,
                                 const TKClass_TableStructure& Structure) override
    {
        return Object.TRANSLATE_RecordData(Macro, &Record, &Structure, {}, 0);
    }
    QString TRANSLATE_GeneralData(const TKClass_KolvexObject& Object, const QString& Macro) override
    {
        return Object.TRANSLATE_GeneralData(Macro, {}, 0);
    }
    QString TRANSLATE_GeneralDataExtended(const TKClass_KolvexObject& Object, const QString& Macro,
                                          const QList<QPair<qint32, QString>>& CalculatedVars) override
    {
        // The address of the list picks the overload with calculated values; TRANSLATE_GeneralData
        // above leaves that argument out.
        return Object.TRANSLATE_GeneralData(Macro, &CalculatedVars, {}, 0);
    }
    QString TRANSLATE_RecordDataExtended(const TKClass_KolvexObject& Object, const QString& TextMacro,
                                         const TKClass_Record& TranslateRecord,
                                         const TKClass_TableStructure& TableStructure,
                                         const QList<QPair<qint32, QString>>& TheValueList, quint16 ATRC) override
    {
        // The caller's ATRC goes last here, where the three macro methods above pass a fixed 0.
        return Object.TRANSLATE_RecordDataExtended(TextMacro, &TranslateRecord, &TableStructure, &TheValueList, {},
                                                   ATRC);
    }

    // --- IKolvexLayerPictureServices.
    bool LAYERS_CalculateTablePictures(TKClass_KolvexObject& Object, const QString& TabDesc, quint8 SignLevel,
                                       TSVO_LayerPics& ResDINPic, qint32& BreakProz) override
    {
        // ResDINPic brings the request in and takes the pictures out, so the caller's own object
        // must be passed on.
        return Object.LAYERS_CalculateTablePictures(TabDesc, SignLevel, ResDINPic, BreakProz);
    }
    void LAYERS_CalculateMacro(TKClass_KolvexObject& Object, const TKClass_Table* DataTable, const QString& TabDesc,
                               quint16 ATRCDrv, double Von, double Bis, bool Auto, TSVO_TransOpts TransOpts,
                               const QString& Macro, double AngleFactor, TSVO_LayerTexts& ResTxte,
                               TSVO_SubLayerTexts* ResSubs) override
    {
        Object.LAYERS_CalculateMacro(DataTable, TabDesc, ATRCDrv, Von, Bis, Auto, TransOpts, Macro, AngleFactor,
                                     ResTxte, ResSubs);
    }
    bool LAYERS_GetVersionByIntGruppe(TKClass_KolvexObject& Object, const QString& GrpDesc, bool AutoTab,
                                      QString& VersDesc) override
    {
        return Object.LAYERS_GetVersionByIntGruppe(GrpDesc, AutoTab, VersDesc);
    }

    // --- IKolvexObjectFileReaders.
    bool IMPORT_ReadGEF(TKClass_KolvexObject& Object, const TStringList& Lines) override
    {
        // The object's method returns a status, the interface a bool in which true means failure:
        // 0 becomes false (read), 1 becomes true (failed). Turning the test round would report
        // good files as failed.
        return Object.IMPORT_ReadGEF(Lines) != 0;
    }
    qint32 IMPORT_ReadSEP1(TKClass_KolvexObject& Object, const TStringList& Lines, const TSVO_SEPFltr& ImpFltr,
                           qint32 Meridian, const QString& SaveX, const QString& SaveY, bool WithOEM) override
    {
        // The status stays a number because the interface tells 1, 2 and 3 apart; a bool would
        // lose which failure it was.
        return Object.IMPORT_ReadSEP1(Lines, ImpFltr, Meridian, SaveX, SaveY, WithOEM);
    }
};

// Lives until the program ends, so the slots can hold its address without owning it. The
// interfaces' protected, non-virtual destructors keep a holder from deleting it through them.
TKolvexObjectLayerAdapter gAdapter;

} // namespace
} // namespace KolvexObjectLayerAdapter_impl

void InstallKolvexObjectLayerAdapter()
{
    using KolvexObjectLayerAdapter_impl::gAdapter;
    // Each call converts the address to a different base class, so the four stored pointers can
    // differ in value though they name one object. The previous implementations returned here are
    // dropped, so removal cannot bring them back.
    InstallKolvexObjectLayerServices(&gAdapter);
    InstallKolvexObjectLayerFunctions(&gAdapter);
    InstallKolvexLayerPictureServices(&gAdapter);
    InstallKolvexObjectFileReaders(&gAdapter);
}

void RemoveKolvexObjectLayerAdapter()
{
    using KolvexObjectLayerAdapter_impl::gAdapter;
    // This getter returns a pointer, null when nothing is installed, so an empty slot simply fails
    // the test.
    if (KolvexObjectLayerServices() == &gAdapter)
        InstallKolvexObjectLayerServices(nullptr);
    if (KolvexObjectLayerFunctions() == &gAdapter)
        InstallKolvexObjectLayerFunctions(nullptr);
    // This getter returns a reference, to the built-in services when the slot is empty, so
    // addresses are compared. The cast selects the adapter's base part of that type. Installing
    // null puts the throwing built-in services back in use.
    if (&KolvexLayerPictureServices() == static_cast<IKolvexLayerPictureServices*>(&gAdapter))
        InstallKolvexLayerPictureServices(nullptr);
    if (&KolvexObjectFileReaders() == static_cast<IKolvexObjectFileReaders*>(&gAdapter))
        InstallKolvexObjectFileReaders(nullptr);
}
