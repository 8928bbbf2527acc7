#include "app/KolvexProgramServices.h"

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_Services.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/TK_LogLayerQueryGeothermic.h"
#include "queries/layer/TK_SVQ_Calculation.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_ProfileTypes.h"
#include "queries/layer/TSVQ_LayerQueries.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSystemQueries.h"
#include "queries/object/TK_Selector.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_Table.h"
#include "ui/forms/coordinates/GaussKrueger.h"

namespace KolvexProgramServices_impl {
namespace {

// A copy of the cached layer query for a caller that owns what it gets; none for none.
TKOwned<TK_Kolvex> layerQueryCopy(const TKClass_SVQ_LayerQuery* Query)
{
    return Query ? Query->CreateCopy() : TKOwned<TK_Kolvex>();
}

// The program's system queries as the project database and the object manager ask for them:
// the list of the object-query library (loaded with the system files) and the registry of
// layer-query files of the layer-query library (created with the system files). Without a
// registry the layer-query members keep the built-in answers of the interface.
class TKolvexProgramSystemQueries final : public IKolvexSystemQueries {
public:
    bool BuildSelectorParameters(TK_Kolvex& Selector, TKClass_KolvexTree& Tree,
                                 const TKClass_MeasurementDescription& Description) override
    {
        const auto* selector = ObjectAs<TKClass_Selector>(&Selector);
        if (!selector)
            return false;
        selector->BuildParameters(&Tree, nullptr, &Description);
        return true;
    }
    qsizetype SystemQueryCount() override
    {
        const TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        return list ? list->Count() : 0;
    }
    IKolvexSystemQuery* SystemQueryAt(qsizetype Index) override
    {
        const TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        return list && Index >= 0 && Index < list->Count() ? list->SystemQuery(Index) : nullptr;
    }
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase& Database, TKQ_QueryResultType ResultType,
                                       const QString& Name) override
    {
        const TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        TKClass_KQSystemQuery* found =
            list ? list->FindReplaceDefaultQuery(Database, KQQueryResultTypeBit(ResultType), Name) : nullptr;
        return found ? found->Query() : nullptr;
    }
    TK_Kolvex* FindSystemQueryByFileName(const QString& FileName) override
    {
        const TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        TKClass_KQSystemQuery* found = list ? list->FindSystemQueryByFileName(FileName) : nullptr;
        return found ? found->Query() : nullptr;
    }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString& FileName) override
    {
        TSVQ_LayerQueries* registry = KolvexLayerQueries();
        try {
            return registry ? layerQueryCopy(registry->LoadLayerQueryIgnExc(FileName)) : nullptr;
        } catch (...) {
            return nullptr;
        }
    }
    TKOwned<TK_Kolvex> LoadLayerQuery(const QString& FileName) override
    {
        TSVQ_LayerQueries* registry = KolvexLayerQueries();
        if (!registry)
            return IKolvexSystemQueries::LoadLayerQuery(FileName);
        return layerQueryCopy(registry->LoadLayerQuery(FileName));
    }
    QStringList GetLayerQueryFileNames() override
    {
        TSVQ_LayerQueries* registry = KolvexLayerQueries();
        return registry ? registry->GetFileNames() : QStringList();
    }
    QString LayerQuerySystemFolder() override { return TSVQ_LayerQueries::GetSystemFolder(); }
    void SetLayerQueriesNewSearch() override
    {
        if (TSVQ_LayerQueries* registry = KolvexLayerQueries())
            registry->DoNewSearch = true;
    }
    void GetLayerQueriesList(TStringList& List) override
    {
        if (TSVQ_LayerQueries* registry = KolvexLayerQueries())
            registry->GetLayerQueriesList(List);
    }
    QString GetIndexFileName(const QString& Entry) override
    {
        TSVQ_LayerQueries* registry = KolvexLayerQueries();
        return registry ? registry->GetIndexFileName(Entry) : QString();
    }
    void GetOperations(const QString& Auswahl, TSVQ_LayerQueryOperation KLQOp, TStringList& List,
                       TSVQ_CalculationBasis CalculationBasis) override
    {
        if (TSVQ_LayerQueries* registry = KolvexLayerQueries())
            registry->GetOperations(Auswahl, KLQOp, List, CalculationBasis);
    }
    qint32 GetSyntaxOperationID(const QString& ObjectTypeDesc, const QString& TableDesc) override
    {
        const TSVQ_LayerQueries* registry = KolvexLayerQueries();
        return registry ? registry->GetSyntaxOperationID(ObjectTypeDesc, TableDesc) : -1;
    }
    QString CheckSchichtSyntaxKLS(const QString& ObjectTypeDesc, const QString& TableDesc, const TKClass_Table& Table,
                                  const TKClass_Record& Record) override
    {
        TSVQ_LayerQueries* registry = KolvexLayerQueries();
        return registry ? registry->CheckSchichtSyntaxKLS(ObjectTypeDesc, TableDesc, Table, Record) : QString();
    }
    TK_Kolvex* FindGeothermic(TK_Kolvex& LayerQuery, qint32 ID) override
    {
        const auto* query = ObjectAs<TKClass_SVQ_LayerQuery>(&LayerQuery);
        return query ? query->FindGeothermic(ID) : nullptr;
    }
    bool HasLayerQueryOperation(TK_Kolvex& LayerQuery, TSVQ_LayerQueryOperation KLQOp, qint32 OperationID) override
    {
        const auto* query = ObjectAs<TKClass_SVQ_LayerQuery>(&LayerQuery);
        if (!query)
            return false;
        switch (KLQOp) {
        case klqo_class:
            return query->FindClassification(OperationID) != nullptr;
        case klqo_general:
            return query->FindGeneralisation(OperationID) != nullptr;
        case klqo_abfolge:
            return query->FindProfileType(OperationID) != nullptr;
        case klqo_calculation:
            return query->FindCalculation(OperationID) != nullptr;
        case klqo_geothermic:
            return query->FindGeothermic(OperationID) != nullptr;
        }
        return false;
    }
    QString LayerQueryObjectType(TK_Kolvex& LayerQuery) override
    {
        const auto* query = ObjectAs<TKClass_SVQ_LayerQuery>(&LayerQuery);
        return query ? query->ObjectTypeDesc() : QString();
    }
    // The code preview of the query library's frames (nothing while it is not registered).
    void ShowDlgQueryCode(const QString& DictionaryDesc, const QString& Pattern) override
    {
        TKQueryCodeArguments arguments(DictionaryDesc, Pattern);
        ShowKolvexDialog(kdlg_QueryCode, arguments);
    }
    TKOwned<TK_Kolvex> MakeSingleClausel(const QString& ADescriptor, const QString& ASignDesc, const QString& AFld,
                                         const QString& AName, const QString& ADef, quint16 ALayerSignIdx,
                                         qint32 ALayerSignCol, qint32 ALayerSignBCol) override
    {
        TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
        query->MakeSingleClausel(ADescriptor, ASignDesc, AFld, AName, ADef, ALayerSignIdx, ALayerSignCol,
                                 ALayerSignBCol);
        return TKOwned<TK_Kolvex>(query.release());
    }
    TKOwned<TK_Kolvex> MakeSingleClausel(const QString& ObjectTypeDesc, const QString& Code, const QString& Label,
                                         const QString& Field) override
    {
        return MakeSingleClausel(ObjectTypeDesc, QString(), Field, Label, Code, 0, 0, 0xFFFFFF);
    }
    qint32 SVQ_CalcClassificationSign(TK_Kolvex& LayerQuery, TK_Kolvex& SVObj, TSVQ_LayerQueryOperation OpType,
                                      TKClass_Table& LayerTable, double Von, double Bis, bool Auto, qint32 AOperationID,
                                      TKClass_InputPropertiesValues* OperationParams, TK_Kolvex* GeothermicOptions,
                                      TSVO_LayerPics& ResDINPic) override
    {
        auto* query = ObjectAs<TKClass_SVQ_LayerQuery>(&LayerQuery);
        auto* object = ObjectAs<TKClass_KolvexObject>(&SVObj);
        if (!query || !object)
            return klqce_classfile;
        return query->SVQ_CalcClassificationSign(*object, OpType, LayerTable, Von, Bis, Auto, AOperationID,
                                                 OperationParams,
                                                 ObjectAs<TKClass_LogLayerQueryGeothermic>(GeothermicOptions),
                                                 ResDINPic);
    }
    // The first classification of the query on all layers of the table.
    qint32 SVQ_CalcClassificationSign(TK_Kolvex& LayerQuery, TK_Kolvex& KolvexObject, TKClass_Table& LayerTable,
                                      TSVQ_LayerQueryOperation Operation, bool WithPictures,
                                      TSVO_LayerPics& Pictures) override
    {
        auto* query = ObjectAs<TKClass_SVQ_LayerQuery>(&LayerQuery);
        if (!query)
            return klqce_classfile;
        const TK_Kolvex* operations = nullptr;
        if (Operation == klqo_class)
            operations = query->Execute()->Classifications();
        else if (Operation == klqo_general)
            operations = query->Execute()->Generalisations();
        else if (Operation == klqo_abfolge)
            operations = query->Execute()->ProfileTypes();
        const TK_Kolvex* first = operations ? operations->CollectionItemClass(0) : nullptr;
        if (!first)
            return klqce_opid;
        TSVO_LayerPics discarded;
        return SVQ_CalcClassificationSign(LayerQuery, KolvexObject, Operation, LayerTable, 0.0, 0.0, true,
                                          first->GetPVWord16(1), nullptr, nullptr,
                                          WithPictures ? Pictures : discarded);
    }
    bool ClassifyLayerWithSubLayers(TK_Kolvex& LayerQuery, quint16 ClassificationID, TK_Kolvex& KolvexObject,
                                    const QString& LayerTableDesc, qint32 RecordNumber, qint32 LayerID,
                                    TLayerClassification& Result) override
    {
        auto* query = ObjectAs<TKClass_SVQ_LayerQuery>(&LayerQuery);
        auto* object = ObjectAs<TKClass_KolvexObject>(&KolvexObject);
        return query && object &&
               query->ClassifyLayerWithSubLayers(*object, ClassificationID, LayerTableDesc, RecordNumber, LayerID,
                                                 Result);
    }
    bool HasNodeQueries(TKQ_QueryParentNodeType NodeType, TKDODatabase& Database) override
    {
        const TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        return list && list->HasNodeQueries(NodeType, Database);
    }
    QList<TLoadedSystemQuery> LoadSysQueries() override
    {
        QList<TLoadedSystemQuery> loaded;
        TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        if (!list)
            return loaded;
        list->LoadSysQueries(QString());
        for (qsizetype i = 0; i < list->Count(); ++i) {
            const TKClass_KQSystemQuery* item = list->SystemQuery(i);
            if (item && item->Query())
                loaded.append({item->FileName(), item->Query()->GetQueryType()});
        }
        return loaded;
    }
    TK_Kolvex* LoadedSystemQueries() override { return KolvexKQSystemQueries(); }
    TKOwned<TK_Kolvex> LoadSysQueriesOfFolder(const QString& Folder) override
    {
        TKOwned<TKClass_KQSystemQueries> list = TK_Kolvex::CreateRoot<TKClass_KQSystemQueries>();
        list->LoadSysQueries(Folder);
        return TKOwned<TK_Kolvex>(list.release());
    }
    void SysQueryChanged(const TK_Kolvex& Query, const QString& FileName) override
    {
        TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        if (const auto* query = dynamic_cast<const TKClass_KQQuery*>(&Query); list && query)
            list->SysQueryChanged(*query, FileName);
    }
    QStringList GetChangedQueryFiles(const TK_Kolvex& OlderCopy) override
    {
        QStringList files;
        TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        if (const auto* older = dynamic_cast<const TKClass_KQSystemQueries*>(&OlderCopy); list && older)
            list->GetChangedQueryFiles(files, *older);
        return files;
    }
    void SaveSysQueries(const QStringList& FileNames) override
    {
        if (const TKClass_KQSystemQueries* list = KolvexKQSystemQueries())
            list->SaveSysQueries(FileNames);
    }
    qint32 AddKLQInfoToDatabase(TK_Kolvex& LayerQuery, TPJO_Database& Database, TSVQ_LayerQueryOperation Kind,
                                qint32 OperationID, const QString& Comment, qint32 Options) override
    {
        const auto* query = ObjectAs<TKClass_SVQ_LayerQuery>(&LayerQuery);
        if (!query)
            return IKolvexSystemQueries::AddKLQInfoToDatabase(LayerQuery, Database, Kind, OperationID, Comment,
                                                              Options);
        qint32 id = 0;
        query->AddKLQInfoToDatabase(Database, Kind, OperationID, Comment, Options, id);
        return id;
    }
    bool SVQ_CalcOperationLayer(TK_Kolvex& LayerQuery, TK_Kolvex& KolvexObject, TSVQ_LayerQueryOperation Kind,
                                const TKClass_Table& LayerTable, qint32 OperationID, const QString& PrjID,
                                qint32 KLQ_ID, TKClass_Table& ResultTable, TSVQ_CalculationOptions Options,
                                bool& HasNotUniqueIDs) override
    {
        auto* query = ObjectAs<TKClass_SVQ_LayerQuery>(&LayerQuery);
        auto* object = ObjectAs<TKClass_KolvexObject>(&KolvexObject);
        if (!query || !object)
            return false;
        return query->SVQ_CalcOperationLayer(*object, Kind, LayerTable, OperationID, PrjID, KLQ_ID, ResultTable,
                                             Options, HasNotUniqueIDs);
    }
    bool GetMultiClassification(TK_Kolvex& LayerQuery, qint32 CalculationID,
                                QList<TMultiClassificationItem>& Items) override
    {
        Items.clear();
        const auto* query = ObjectAs<TKClass_SVQ_LayerQuery>(&LayerQuery);
        const TKClass_SVQ_Calculation* calculation = query ? query->FindCalculation(CalculationID) : nullptr;
        if (!calculation)
            return false;
        const TKClass_IDList* list = calculation->MultiClassification();
        for (qsizetype i = 0; list && i < list->Count(); ++i) {
            TMultiClassificationItem item;
            item.ID = qint32(list->GetID(i));
            if (const TKClass_SVQ_Operation* classification = query->FindClassification(item.ID)) {
                item.Exists = true;
                item.Name = classification->OperationName();
            }
            Items.append(item);
        }
        return true;
    }
};

TKolvexProgramSystemQueries& programSystemQueries()
{
    static TKolvexProgramSystemQueries queries;
    return queries;
}

} // namespace
} // namespace KolvexProgramServices_impl

void InstallKolvexProgramServices()
{
    InstallKolvexTK25SheetText(&GK_TK25SheetText);
    InstallKolvexSystemQueries(&KolvexProgramServices_impl::programSystemQueries());
}
