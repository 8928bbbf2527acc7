/*
 * Edits one staff table in a flat grid. OpenEditing builds the model, reads it sorted by NAME from
 * QuellDB and attaches the root view to it; RowPosted and RowDeleting then pass the user's row
 * changes on to the same list and record in DataChanged that something was written.
 */
#include "exchange/commands/TMeth_VOSK_Mitarbeiter.h"

#include "exchange/commands/CustomerLists.h"
#include "core/model/TK_KolvexCollection.h"
#include "tables/TK_Table.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

using namespace Qt::StringLiterals;

TMeth_VOSK_Mitarbeiter::TMeth_VOSK_Mitarbeiter(QWidget* owner)
    : TVOSKListForm(owner)
{
    setObjectName(u"Meth_VOSK_Mitarbeiter"_s);
}

// Defined here because destroying the unique_ptr needs the complete TCustomerList, which the
// header only forward-declares.
TMeth_VOSK_Mitarbeiter::~TMeth_VOSK_Mitarbeiter() = default;

std::unique_ptr<TCustomerList> TMeth_VOSK_Mitarbeiter::CreateStaffList()
{
    // PID has to remain the first field: OpenEditing picks the visible columns by position,
    // counted from 0.
    return std::make_unique<TCustomerList>(u"MITARBEITER"_s, u"PID"_s,
                                           CreateCustomerListTable(u"VOSK$MIT"_s, u"MITARBEITER"_s, 12,
                                                                   {
                                                                       {"PID", u'N', 6, "PID", kclf_ReadOnly},
                                                                       {"KURZNAME", u'C', 8, "Kürzel"},
                                                                       {"NAME", u'C', 50, "Name", kclf_Required, "", "15"},
                                                                       {"VORNAME", u'C', 50, "Vorname", 0, "", "15"},
                                                                       {"KONTAKT", u'C', 80, "Kontakt", 0, "", "35"},
                                                                   }));
}

QStringList TMeth_VOSK_Mitarbeiter::RequiredTables() const
{
    return {u"MITARBEITER"_s};
}

QString TMeth_VOSK_Mitarbeiter::DependentDictionary() const
{
    return u"BL30005"_s;
}

void TMeth_VOSK_Mitarbeiter::OpenEditing()
{
    Staff = CreateStaffList();
    Staff->CheckAndRead(*QuellDB, u"NAME"_s);
    TKolvexCxGrid* grid = CreateEditGrid();
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    // Shows fields 1 to 4, KURZNAME to KONTAKT; the key PID at 0 is not shown. A field added to
    // the list needs a higher limit here to become visible.
    for (qint32 field = 1; field < 5; ++field)
        view->FieldList()->AddID(quint32(field));
    view->Initialize(Staff->Table(), tuc_original, true);
    view->SetDefaultColumnWidths();
}

void TMeth_VOSK_Mitarbeiter::RowPosted(TKolvexCxTableView*, TKClass_Record* Record, bool Insert)
{
    if (!Record || !Staff || !QuellDB)
        return;
    // A false result means the row does not count as written, and DataChanged keeps its value.
    if (Staff->PostRow(*QuellDB, *Record, Insert, CaptionMessage(), LastID))
        DataChanged = true;
}

bool TMeth_VOSK_Mitarbeiter::RowDeleting(TKolvexCxTableView*, TKClass_Record* Record)
{
    if (!Record || !Staff || !QuellDB)
        return false;
    // If the deletion throws, neither DataChanged nor the true result is reached.
    Staff->DeleteRow(*QuellDB, *Record);
    DataChanged = true;
    return true;
}
