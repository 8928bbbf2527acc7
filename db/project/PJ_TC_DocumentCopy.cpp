// Copying archive documents with their folder trees into another project or database.
#include "db/project/PJ_TC.h"

#include "core/collections/TStringList.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/TK_ProjectParams.h"
#include "documents/TADCAliasNames.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "documents/TKClass_DocumentStructure.h"

using namespace Qt::StringLiterals;

namespace PJ_TC_DocumentCopy_impl {
namespace {

// Copies archive documents and their folder trees from this database into a destination database,
// for a single object, a project or the database level. Rows, links and owner trees are gathered
// first; then a loop takes one document at a time and updates its match, adds it under a new id or
// skips it. The old and new ids collected on the way feed the closing step, which writes the
// trees, so trees have to follow documents. When synchronizing, the destination's owners are
// loaded as well and documents are matched by folder path.
constexpr quint16 kMsgCopyDocuments = 2968;

// A copy of a tree (entries renumbered depth first, order kept).
std::unique_ptr<TADCDocumentTree> copyTree(const TADCDocumentTree& source)
{
    // The round trip through the structure yields a separate tree, so changing ids in the copy
    // leaves the cached source tree as it was.
    TKOwned<TKClass_DocumentStructure> structure = TK_Kolvex::CreateRoot<TKClass_DocumentStructure>();
    structure->ConvertFromObject(&source);
    auto tree = std::make_unique<TADCDocumentTree>();
    structure->ConvertToObject(*tree);
    return tree;
}

} // namespace
} // namespace PJ_TC_DocumentCopy_impl

void TPJO_Database::DOCUMENTS_PrepareCopyADCs(const TKClass_ProjectParams* Params, qint32 ObjectNumber,
                                              bool BuildDocuments, TADCObjectsCache& Cache,
                                              std::vector<std::unique_ptr<TADCObject>>& Rows, TADCLinkColl& Links)
{
    Rows.clear();
    Links.Items.clear();
    QString condition;
    // Three scopes: no Params selects the database's own documents, object number -1 the project's
    // own, and another number the INVID pattern built for that object.
    if (!Params)
        condition = u"INVID = 'DATABASE'"_s;
    else if (ObjectNumber == -1)
        condition = GetSQLPrjID(Params->PrjID()) + u" AND (INVID = 'PROJECT')"_s;
    else
        condition = u"INVID LIKE "_s + GetSQLINVIDJoker(Params->PrjID(), ObjectNumber);
    if (DOCUMENTS_GetADCObjectIDsWithLinkInfo(condition, Links) == 0)
        return;
    QList<qint32> ids;
    for (const TADCLink& link : Links.Items)
        ids.append(link.LI_ADCID);
    DOCUMENTS_ReadADCObjectsByIDList(ids, Rows);
    for (const TADCLink& link : Links.Items) {
        if (TADCObjects* owner = Cache.AddDistinctADCObjects(link.LI_PRJID, link.LI_INVID)) {
            // Any tree already held is dropped and the owner marked as new before the structure is
            // selected, so the copy starts from what the database holds now.
            owner->DocumentTree.reset();
            owner->NewDocTree = true;
            DOCUMENTS_HandleStructure(tecmd_select, *owner);
        }
    }
    // The copy source stops here and works from the raw rows; the destination side goes on,
    // because matching needs documents attached to their owners.
    if (!BuildDocuments)
        return;
    for (auto& row : Rows) {
        const TADCLink* link = Links.GetLink(row->ADC_ID);
        TADCObjects* owner = link ? Cache.FindADCObjects(link->LI_PRJID, link->LI_INVID) : nullptr;
        if (!owner)
            continue;
        // The owner receives a copy because Rows keeps its own objects for the caller. Documents
        // whose link or owner can't be found are left out.
        auto document = row->GetCopy();
        document->ADC_PRJID = owner->PRJID;
        document->ADC_INVID = owner->INVID;
        document->ADC_DB = this;
        owner->Add(std::move(document));
    }
}

void TPJO_Database::DOCUMENTS_PrepareDocumentForCopy(TADCObject& Document, const TKClass_ProjectParams* DestParams,
                                                     qint32 DestObject)
{
    DOCUMENTS_LoadDocumentDescription(Document);
    // Data that is already loaded is kept. KGF documents are read unpacked and packed again below;
    // other types travel in their stored form.
    if (Document.StoredInDB() && !Document.ADC_DATA)
        DOCUMENTS_ReadDocumentData(Document, Document.IsFileType(u"KGF"_s));
    // Graphic documents keep their links as stored: the graphic model that re-points them is
    // not part of this library.
    if (Document.IsFileType(u"KGF"_s) && Document.DataZipped() && Document.ADC_DATA)
        Document.ZipData();
    // Without destination parameters the document keeps its project and object keys, as in a copy
    // between database levels.
    if (DestParams)
        Document.ChangeADCLink(DestParams->PrjID(), DestObject);
}

void TPJO_Database::DOCUMENTS_CopyADCs(TPJO_Database& Destination, const TKClass_ProjectParams* SourceParams,
                                       const TKClass_ProjectParams* DestParams, qint32 SourceObject,
                                       qint32 DestObject, TCopyDocumentOptions Options)
{
    using namespace PJ_TC_DocumentCopy_impl;
    TKActionScope action(kMsgCopyDocuments, 100, kdaOpt_AllowCancel);
    TADCObjectsCache source;
    std::vector<std::unique_ptr<TADCObject>> rows;
    TADCLinkColl links;
    DOCUMENTS_PrepareCopyADCs(SourceParams, SourceObject, false, source, rows, links);
    // An empty source ends the copy before the destination's archive tables are checked or
    // created.
    if (rows.empty())
        return;
    Destination.DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    const bool synchronize = Options & copydo_snchronize;
    TADCObjectsCache destination;
    std::vector<std::unique_ptr<TADCObject>> destinationRows;
    TADCLinkColl destinationLinks;
    if (synchronize)
        Destination.DOCUMENTS_PrepareCopyADCs(DestParams, DestObject, true, destination, destinationRows,
                                              destinationLinks);
    // The owner a source owner becomes at the destination.
    const auto destinationOwnerOf = [&](const QString& PRJID, const QString& INVID) -> TADCObjects* {
        // At database level owners are matched by their own keys; otherwise the keys are
        // translated to the destination project and object first.
        if (!DestParams)
            return destination.FindADCObjects(PRJID, INVID);
        return destination.FindDestinationADCObjects(PRJID, INVID, DestParams->PrjID(), DestObject);
    };

    TStringList renamed;  // old id = new id
    qint32 copied = 0;
    qint32 updated = 0;
    const auto writeTrees = [&] {
        if (copied == 0 && updated == 0)
            return;
        for (qsizetype i = 0; i < source.Count(); ++i) {
            const TADCObjects& owner = *source.Items(i);
            if (owner.WithoutLoadedStructure())
                continue;
            TADCObjects* target = synchronize ? destinationOwnerOf(owner.PRJID, owner.INVID) : nullptr;
            if (target && !target->WithoutLoadedStructure()) {
                // A target tree changes only when documents were added to it, so a run that merely
                // updated data doesn't rewrite it.
                if (copied > 0)
                    Destination.DOCUMENTS_HandleStructure(tecmd_update, *target);
                continue;
            }
            TADCObjects tree;
            tree.PRJID = owner.PRJID;
            tree.INVID = owner.INVID;
            if (DestParams)
                tree.ChangeADCLink(DestParams->PrjID(), DestObject);
            tree.DocumentTree = copyTree(*owner.DocumentTree);
            // Entries still refer to source ids at this point. With "17=203" in the list, the
            // entry of document 17 becomes that of 203.
            tree.ChangeADCIDs(renamed);
            Destination.DOCUMENTS_HandleStructure(tecmd_insert, tree);
        }
    };

    KolvexInteraction().SetMax(qint32(rows.size()) + 1);
    try {
        for (const auto& row : rows) {
            const TADCLink* link = links.GetLink(row->ADC_ID);
            if (!link)
                continue;
            // Leaving the loop instead of returning lets the trees be written for the documents
            // copied before the cancellation.
            if (KolvexInteraction().ActionCancelled())
                break;
            // Data is loaded into this copy, not into the row, so it is released with each pass
            // and memory doesn't grow with the number of documents.
            std::unique_ptr<TADCObject> document = row->GetCopy();
            document->ADC_PRJID = link->LI_PRJID;
            document->ADC_INVID = link->LI_INVID;
            document->ADC_DB = this;
            KolvexInteraction().SetActionTxtInc(document->ADC_NAME);
            bool toCopy = true;
            TADCObjects* targetOwner = nullptr;
            const TADCTreeEntry* targetFolder = nullptr;
            if (synchronize) {
                const TADCObjects* sourceOwner = source.FindADCObjects(link->LI_PRJID, link->LI_INVID);
                targetOwner = destinationOwnerOf(link->LI_PRJID, link->LI_INVID);
                if (sourceOwner && targetOwner) {
                    const QString path = sourceOwner->GetFullDocumentPath(document->ADC_ID);
                    qint32 destinationID = 0;
                    bool changed = false;
                    // A match by path rules out a new copy, whether or not it is updated.
                    // destinationID names the row that an update has to write.
                    if (targetOwner->HasDocument(path, *document, destinationID, changed)) {
                        toCopy = false;
                        if (changed && (Options & copydo_update)) {
                            DOCUMENTS_PrepareDocumentForCopy(*document, DestParams, DestObject);
                            // The id is switched only after preparation, which reads description
                            // and data from the source under the source id.
                            document->ADC_ID = destinationID;
                            if (document->DataZipped() && document->ADC_DATA)
                                document->UnZip(false, DOCUMENTS_GetObjectTypeDefs());  // packed again by the update
                            if (document->StoredInDB() && document->ADC_DATA) {
                                // The bytes are held separately because the update installs its
                                // own stream; dropping the old one first avoids keeping it through
                                // the write.
                                const QByteArray data = document->ADC_DATA->Bytes();
                                document->ADC_DATA.reset();
                                Destination.DOCUMENTS_UpdateDocumentData(*document, data, document->ADC_DATETIME);
                            } else {
                                Destination.DOCUMENTS_HandleDocumentData(tecmd_update, *document, false);
                            }
                            document->UnLoadData();
                            Destination.DOCUMENTS_HandleDescription(tecmd_update, *document);
                            ++updated;
                        }
                    } else if (!(Options & copydo_copynew)) {
                        toCopy = false;
                    } else if (!targetOwner->WithoutLoadedStructure()) {
                        // Folders are created now, but the document's entry has to wait until
                        // adding it has produced its new id.
                        targetFolder = targetOwner->AddFullDocumentPath(path);
                    }
                }
            }
            if (!toCopy)
                continue;
            DOCUMENTS_PrepareDocumentForCopy(*document, DestParams, DestObject);
            const QString descType = document->ADC_DESC.trimmed();
            // The description type has to be known at the destination before the document is
            // added, since adding also writes the description row.
            if (!descType.isEmpty() && !Destination.DatabaseOTD().HasObjectType(descType) &&
                DatabaseOTD().HasObjectType(descType))
                Destination.LOCTYPE_Register(descType, &DatabaseOTD(), false);
            // DOCUMENTS_AddDocument overwrites ADC_ID, so the source id is saved here for the pair
            // recorded below.
            const qint32 oldID = document->ADC_ID;
            Destination.DOCUMENTS_AddDocument(*document, document->StoredInDB());
            document->UnLoadData();
            renamed.Add(QString::number(oldID) + u'=' + QString::number(document->ADC_ID));
            if (targetOwner && targetFolder) {
                TADCTreeEntry* entry = targetOwner->DocumentTree->AddEntry(targetFolder, AdcTet_Document, QString());
                entry->SetNameFromID(document->ADC_ID);
            }
            ++copied;
        }
    } catch (...) {
        // What was added keeps its folders.
        try {
            writeTrees();
        } catch (...) {
        }
        // A failure while writing the trees is swallowed above, so the caller receives the error
        // that stopped the copying.
        throw;
    }
    writeTrees();
    Destination.DOCUMENTS_AddADCAliasNames(*FADCAliasNames);
}

void TPJO_Database::DOCUMENTS_CopyDataBaseADCs(TPJO_Database& Destination)
{
    // Null parameters select the database-level documents. Option 0 means no synchronizing, so
    // every document found is added as new, even if an earlier run copied it.
    if (INFO_DataBaseHasADC() && Destination.DOCUMENTS_CanUse())
        DOCUMENTS_CopyADCs(Destination, nullptr, nullptr, -1, -1, 0);
}
