/*
 * Looks up project definitions in the list and shows the executed layer queries among them in a
 * list view. The lookups walk the entries from the front and stop at the first match, so list
 * order decides between duplicates. Filling the view joins the KLQEXEC definitions of the list
 * with the rows of the passed table and asks the installed system queries whether a layer query
 * has changed. The view items end up pointing at definitions or rows, so the list and the table
 * have to outlive them.
 */
#include "db/project/PJ_PrjDefs.h"

#include "core/model/TKE_CustomViews.h"
#include "core/util/DateUtils.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "db/project/PJ_Services.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace PJ_PrjDefs_impl {
namespace {

constexpr qint32 kImageExecuted = 90;
constexpr qint32 kImageChanged = 91;
constexpr qint32 kImageNotLoaded = 92;
constexpr qint32 kImageNoResult = 93;
constexpr quint8 kLayerQueryDefinitionDate = 3;
constexpr qint32 kDefinitionIdValue = 9;

// Texts that both read as numbers are compared by value, so "7" equals "7.0"; otherwise the
// trimmed texts have to be identical. Two blank texts therefore match.
bool sameNumber(const QString& a, const QString& b)
{
    bool okA = false;
    bool okB = false;
    const double x = a.trimmed().toDouble(&okA);
    const double y = b.trimmed().toDouble(&okB);
    return okA && okB ? x == y : a.trimmed() == b.trimmed();
}

} // namespace
} // namespace PJ_PrjDefs_impl

TPJO_PrjDefObj* TPJO_PrjDefs::Add(TKOwned<TPJO_PrjDefObj> Definition)
{
    TPJO_PrjDefObj* definition = Definition.release();
    Insert(definition);
    return definition;
}

TPJO_PrjDefObj* TPJO_PrjDefs::GetDefObjByIdent(qint32 Ident, const QString& EnhDesc) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TPJO_PrjDefObj* definition = Item(i);
        // An ident other than -1 makes EnhDesc irrelevant; with -1 only the descriptor counts, and
        // an entry that has an ident of its own can be returned too.
        if (Ident != -1 ? definition->Obj_Ident == Ident
                        : definition->Obj_EnhDesc.compare(EnhDesc, Qt::CaseInsensitive) == 0)
            return definition;
    }
    return nullptr;
}

bool TPJO_PrjDefs::HasObjects(const QString& ObjDesc) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Item(i)->Obj_Desc.compare(ObjDesc, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

TPJO_PrjDefObj* TPJO_PrjDefs::QUERREL_HasObjectTypeQuery(const QString& ObjectTypeDesc) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TPJO_PrjDefObj* definition = Item(i);
        const IKolvexObjectQuery* query = ObjectQueryOf(definition->Obj_TKData.get());
        // A definition without data, or with data of another class, gives a null query and is
        // passed over before GetLocDesc is called.
        if (definition->Obj_Ident == -1 && definition->IsLocQuery() && query &&
            query->GetLocDesc().compare(ObjectTypeDesc, Qt::CaseInsensitive) == 0)
            return definition;
    }
    return nullptr;
}

TPJO_PrjDefObj* TPJO_PrjDefs::QUERREL_HasInvTypeQuery(const QString& InvTypeDesc) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TPJO_PrjDefObj* definition = Item(i);
        const IKolvexObjectQuery* query = ObjectQueryOf(definition->Obj_TKData.get());
        if (definition->Obj_Ident == -1 && definition->IsMesQuery() && query && query->GetInvDesc() == InvTypeDesc)
            return definition;
    }
    return nullptr;
}

void TPJO_PrjDefs::FillKLQListView(TKClass_Table& KLQInfo, TKE_CustomListView& LV) const
{
    using namespace PJ_PrjDefs_impl;
    TKListViewItemsUpdate update(LV);
    LV.ClearItems();
    const TKClass_FieldDefs* fields = KLQInfo.GetFieldDefs();
    const qint32 idField = fields->FindFieldIndex(u"KLQ_ID"_s);
    const qint32 nameField = fields->FindFieldIndex(u"KLQ_NAME"_s);
    const qint32 opNameField = fields->FindFieldIndex(u"OP_NAME"_s);
    const qint32 commentField = fields->FindFieldIndex(u"OP_COMMENT"_s);
    const qint32 optField = fields->FindFieldIndex(u"OP_OPT"_s);
    const qint32 dateField = fields->FindFieldIndex(u"OP_DATE"_s);
    const qint32 timeField = fields->FindFieldIndex(u"OP_TIME"_s);
    const TKClass_TableData* rows = KLQInfo.GetTableData();
    for (qsizetype i = 0; i < Count(); ++i) {
        TPJO_PrjDefObj* definition = Item(i);
        if (definition->Obj_Desc.compare(u"KLQEXEC"_s, Qt::CaseInsensitive) != 0)
            continue;
        TKListItemHandle item = LV.InsertItemHandle(-1);
        LV.SetItemCaption(item, definition->Obj_Name);
        TKClass_Record* row = nullptr;
        // Without a KLQ_ID field the loop never starts, and each KLQEXEC definition is shown as
        // having no result.
        for (qsizetype r = 0; r < rows->RecordCount() && idField >= 0; ++r) {
            if (sameNumber(rows->Record(r)->GetValue(idField), definition->Obj_Name)) {
                row = rows->Record(r);
                break;
            }
        }
        if (!row) {
            // Here the item data is the definition, while a matched item carries a row. Code that
            // reads it back has to tell the two apart, for which image 93 serves.
            LV.SetItemData(item, definition);
            LV.SetItemImageIndex(item, kImageNoResult);
            continue;
        }
        const double executed = KDO_AddTimeText(row->GetValue(timeField), StrDMYToDate(row->GetValue(dateField)));
        qint32 image = kImageExecuted;
        // An odd OP_OPT skips the check of the layer query and keeps image 90: 3 & 1 is 1, but 2 &
        // 1 is 0. Blank or non-numeric text converts to 0 and is checked.
        if (!(row->GetValue(optField).trimmed().toLongLong() & 1)) {
            TKOwned<TK_Kolvex> layerQuery = KolvexSystemQueries().LoadLayerQueryIgnExc(row->GetValue(nameField));
            if (!layerQuery)
                image = kImageNotLoaded;
            else if (layerQuery->GetPVTDateTime(kLayerQueryDefinitionDate) > executed)
                image = kImageChanged;
        }
        LV.SetItemImageIndex(item, image);
        LV.AddItemSubItem(item, row->GetValue(opNameField));
        LV.AddItemSubItem(item, row->GetValue(commentField));
        LV.AddItemSubItem(item, KDO_DateTimeToText(executed));
        // This changes the caller's table: the ident goes into the row because the item data holds
        // the row and not the definition.
        row->SetValue(kDefinitionIdValue, QString::number(definition->Obj_Ident));
        LV.SetItemData(item, row);
    }
}
