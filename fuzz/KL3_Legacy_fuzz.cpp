// Feeds arbitrary bytes to the readers of the previous version's files through
// LoadStreamObjectFromFile: the first byte picks the family (and, in its top bits, the text mode
// 0, 1 or 2), the rest is the file. Scene files are read as their owners read them, with
// SceneFileLoading set. Every failure must be one of the system's errors, the text mode must be
// the caller's afterwards, the graphic record's version must be back after a scene file, and
// nothing may crash, hang or leak.
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_CompLists.h"
#include "core/legacy/KL3_DataTypeOptions.h"
#include "core/legacy/KL3_Dictionaries.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_GraphicDocuments.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "core/legacy/KL3_LayerQueries.h"
#include "core/legacy/KL3_LocObj.h"
#include "core/legacy/KL3_Masks.h"
#include "core/legacy/KL3_MeasurementDescription.h"
#include "core/legacy/KL3_Methods.h"
#include "core/legacy/KL3_ObjQueries.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/legacy/KL3_Selections.h"
#include "core/legacy/KL3_Signs.h"
#include "core/legacy/KL3_UserPalettes.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace KL3_Legacy_fuzz {
namespace {

// The position in this table is what an input's low six bits select, so reordering or inserting
// entries makes stored inputs load as another family. New families belong at the end, though even
// that changes the modulus.
const TOldStreamFamily kFamilies[] = {
    osf_Dictionary, osf_DictionaryRegistration, osf_ObjectTypes, osf_MaskRegistration, osf_Mask, osf_ObjectData,
    osf_MeasurementDescription, osf_DataTypeOptions, osf_Methods, osf_CompLists, osf_Selection, osf_SymbolLib,
    osf_SignLib, osf_UserPalette, osf_LayerQuery, osf_ObjectQuery, osf_SEPFilters, osf_SoundingFilters,
    osf_Graphic, osf_Layout, osf_LayoutList, osf_SectionScenes, osf_SitePlanScenes, osf_Chart, osf_TimeLine,
};

// Created once in LLVMFuzzerInitialize and shared by all runs, which overwrite the same file in
// it.
std::unique_ptr<QTemporaryDir> gDir;

// The look-ups the conversions call, over whatever was loaded.
void exercise(TSObject* object)
{
    // The first class that matches takes the object, and one that matches no branch is only loaded
    // and freed. Results are mostly dropped, since the calls matter for what they touch in memory.
    if (auto* dic = ObjectAs<TWBO_DIC>(object)) {
        dic->FindSysVar(TWBO_DIC::DinVarTab, QStringLiteral("$TYP1"), 0);
        dic->GetNormTypeOfType(QStringLiteral("1"));
        if (TWBO_CodeDIN* din = dic->CODE_GetSignDefs(QStringLiteral("A")))
            din->ReturnSignDef(22);
        // Takes the index of every loaded code to table 5. The indexes come from the input, so
        // they need not have an entry there.
        for (qsizetype i = 0; dic->CodeTab && i < dic->CodeTab->Count(); ++i) {
            if (TWBO_LongIdx* table = dic->LngTab(5))
                table->FindByCodeIndex(dic->CodeTab->Item(i)->LongIdx);
        }
        if (dic->Dic_DinTab) {
            qsizetype index = 0;
            dic->Dic_DinTab->SearchCode(QStringLiteral("A"), index, 2);
        }
        if (dic->Dic_Tree) {
            TKOwned<TWBO_SortIDTreeEntries> children(new TWBO_SortIDTreeEntries());
            dic->Dic_Tree->GetSortedChildEntries(0, *children);
            dic->Dic_Tree->GetByEntryID(1);
        }
        for (qsizetype i = 0; i < dic->ParamCount(TWBO_DIC::DicVarTab); ++i)
            dic->Param(TWBO_DIC::DicVarTab, i)->GetTypeNumber();
    } else if (auto* ltp = ObjectAs<TLTO_LTP>(object)) {
        ltp->LTPTableStructureByType(1);
    } else if (auto* mask = ObjectAs<TMasken>(object)) {
        mask->ScaleEntries(0.8);
        for (qsizetype p = 0; p < mask->PageCount(); ++p) {
            for (qsizetype i = 0; i < mask->Page(p)->ItemCount(); ++i) {
                // The value object of an item may be of another class, so only dictionary checks
                // are asked for their input type.
                if (auto* dict = ObjectAs<TVAL_DictValid>(mask->Page(p)->Item(i)->Params.VObj.get()))
                    dict->GetDictionaryInputType();
            }
        }
    } else if (auto* filters = ObjectAs<TSVO_SEPFltrs>(object)) {
        filters->GetFltr(QStringLiteral("LAYER"));
    } else if (auto* selections = ObjectAs<TIVO_Selections>(object)) {
        for (qsizetype i = 0; i < selections->Count(); ++i) {
            for (qsizetype k = 0; k < selections->Item(i)->SelectorCount(); ++k)
                selections->Item(i)->Selector(k)->GetFilterString();
        }
    } else if (auto* pals = ObjectAs<TPALO_UserPals>(object)) {
        pals->GetLinePal(0);
        pals->GetSymbPal(-1);
    } else if (auto* document = ObjectAs<TKL_Coll>(object)) {
        CollectOldItemsNotConverted(*document);
        // A document can load without section parameters or without their list, so both are tested
        // before the loop.
        if (document->SchnittParams && document->SchnittParams->BrgList) {
            for (qsizetype i = 0; i < document->SchnittParams->BrgList->Count(); ++i)
                document->SchnittParams->BrgList->Item(i)->SceneIds();
        }
    } else if (auto* list = ObjectAs<TKL_LayoutList>(object)) {
        for (qsizetype i = 0; list->LayoutList && i < list->LayoutList->Count(); ++i)
            CollectOldItemsNotConverted(*static_cast<TKL_Coll*>(list->LayoutList->At(i)));
    } else if (auto* query = ObjectAs<TKQ_ObjQuery>(object)) {
        for (qsizetype i = 0; query->QueryObjList && i < query->QueryObjList->Count(); ++i) {
            if (auto* point = ObjectAs<TKQ_InvID>(query->QueryObjList->At(i)))
                point->InvIDAsString();
        }
    }
}

} // namespace
} // namespace KL3_Legacy_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Only %1 is filled in here; %s and %d stay for the code that raises the message. Id 1630,
    // which the load below passes, becomes "message 1630 %s %d".
    for (const quint16 id : {1626, 1627, 1629, 1630, 1631, 1633, 1686, 3208, 3209})
        RegisterFallbackMessageText(id, QStringLiteral("message %1 %s %d").arg(id));
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    RegisterOldStreamClasses();
    RegisterPictureStreamClasses();
    KL3_Legacy_fuzz::gDir = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace KL3_Legacy_fuzz;
    // The selector byte must exist before data[0] is read. An input of exactly one byte goes on
    // and is loaded as an empty file.
    if (size < 1)
        return 0;
    const int familyCount = static_cast<int>(std::size(kFamilies));
    // With 25 families, 0x55 has the low bits 21 and picks osf_SectionScenes, while 63 wraps round
    // to 13, osf_UserPalette.
    const TOldStreamFamily family = kFamilies[(data[0] & 0x3F) % familyCount];
    // The two top bits give 0 to 3, and 3 folds back to 0: 0x55 runs in mode 1, 0xD5 in mode 0.
    const quint8 mode = static_cast<quint8>((data[0] >> 6) % 3);
    const QString path = QDir(gDir->path()).filePath(QStringLiteral("input"));
    {
        // The inner block closes the file, and so flushes it, before the loader opens the same
        // path. WriteOnly truncates, so nothing of a longer earlier input remains.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    }
    InitOldStreamState();
    TCyrillicDataTypesScope cyrillic;
    // Set without a guard on purpose of the check below: a guard here would restore the mode and
    // hide a reader that changed it.
    SetStreamTextMode(mode);
    const bool sceneFile = family == osf_SectionScenes || family == osf_SitePlanScenes;
    // A copy, not a reference, because it has to keep the values from before the load.
    const TSTMIdf graphicBefore = OldStreamRecord(osf_Graphic);
    try {
        // Declared outside the if so that the guard lasts through the load and the look-ups. It is
        // released when the try block is left, by an exception too, and after the object, which is
        // declared later.
        std::unique_ptr<TSceneFileLoadingGuard> loading;
        if (sceneFile)
            loading = std::make_unique<TSceneFileLoadingGuard>();
        TKOwned<TSObject> object = LoadStreamObjectFromFile(OldStreamRecord(family), path, 1630);
        // Inside the try, so a look-up may also raise EKolvexError. Any other exception leaves the
        // function and ends the run.
        exercise(object.get());
    } catch (const EKolvexError&) {
    }
    if (StreamTextMode() != mode)
        std::abort();  // a reader left its text mode behind
    // The guard is gone by now on both the success and the error path, so the flag must be clear.
    if (SceneFileLoading())
        std::abort();
    const TSTMIdf& graphicAfter = OldStreamRecord(osf_Graphic);
    if (sceneFile && (graphicAfter.STM_LVHi != graphicBefore.STM_LVHi || graphicAfter.STM_LVLo != graphicBefore.STM_LVLo))
        std::abort();  // the scene version substitution was not undone
    // Mode 3 is never chosen by an input, so leaving it set keeps the tested mode from outlasting
    // the run.
    SetStreamTextMode(3);
    return 0;
}
