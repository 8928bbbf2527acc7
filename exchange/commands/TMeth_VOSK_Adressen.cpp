/*
 * Edits two linked tables, companies and their addresses, as master and detail rows of one grid.
 * OpenEditing builds the two table models, reads them from QuellDB and then attaches the grid
 * views, which work directly on the models' tables. Row events from either view arrive in the same
 * two handlers, RowPosted and RowDeleting, and IsCompanyView decides which list is meant. A change
 * that went through sets DataChanged. The field order in the two Create functions is binding,
 * since keys and visible columns are addressed by position.
 */
#include "exchange/commands/TMeth_VOSK_Adressen.h"

#include "core/model/TK_KolvexCollection.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "exchange/commands/CustomerLists.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

using namespace Qt::StringLiterals;

namespace TMeth_VOSK_Adressen_impl {
namespace {

// Position of FID in both field lists. It serves as master key and detail key of the grid and as
// the comparison field when a company's addresses are removed, so FID must stay first in both
// tables.
constexpr qint32 kFidIndex = 0;

} // namespace
} // namespace TMeth_VOSK_Adressen_impl

TMeth_VOSK_Adressen::TMeth_VOSK_Adressen(QWidget* owner)
    : TVOSKListForm(owner)
{
    setObjectName(u"Meth_VOSK_Adressen"_s);
}

// Defaulted here and not in the header, because the unique_ptr members need the complete
// TCustomerList to destroy it and the header only forward-declares that class.
TMeth_VOSK_Adressen::~TMeth_VOSK_Adressen() = default;

std::unique_ptr<TCustomerList> TMeth_VOSK_Adressen::CreateCompanyList()
{
    // Flags of a column that must be filled and is chosen from a dictionary. The descriptor given
    // with such a column has to be among those OpenEditing loads, otherwise the column has no list
    // to offer.
    constexpr quint8 coded = kclf_Required | kclf_DropDown | kclf_CodeToDB;
    return std::make_unique<TCustomerList>(
        u"FIRMEN"_s, u"FID"_s,
        CreateCustomerListTable(u"VOSK$ADD"_s, u"FIRMEN"_s, 12,
                                {
                                    {"FID", u'N', 6, "FID"},
                                    {"KURZNAME", u'C', 50, "Kürzel", 0, "", "15"},
                                    {"FIRMENNAME", u'C', 255, "Firmenname", kclf_Required, "", "70"},
                                    {"KLASSIFI", u'C', 8, "Klassifikation", coded, "BL55817", "20"},
                                }));
}

std::unique_ptr<TCustomerList> TMeth_VOSK_Adressen::CreateAddressList()
{
    constexpr quint8 coded = kclf_Required | kclf_DropDown | kclf_CodeToDB;
    // Field positions count from 0: FID 0, ID 1, TYP 2 up to NR 7. A field inserted before TYP
    // would shift the range that OpenEditing shows.
    return std::make_unique<TCustomerList>(u"ADRESSEN"_s, u"ID"_s,
                                           CreateCustomerListTable(u"VOSK$ADD"_s, u"ADRESSEN"_s, 12,
                                                                   {
                                                                       {"FID", u'N', 6, "FID"},
                                                                       {"ID", u'N', 6, "Lfd Nr."},
                                                                       {"TYP", u'C', 8, "Typ", coded, "BL55897", "20"},
                                                                       {"ORT", u'C', 50, "Ort", 0, "", "20"},
                                                                       {"LAND", u'C', 20, "Land"},
                                                                       {"PLZ", u'C', 8, "PLZ"},
                                                                       {"STRASSE", u'C', 30, "Strasse"},
                                                                       {"NR", u'C', 10, "Nr"},
                                                                   }));
}

QStringList TMeth_VOSK_Adressen::RequiredTables() const
{
    return {u"FIRMEN"_s, u"ADRESSEN"_s};
}

QString TMeth_VOSK_Adressen::DependentDictionary() const
{
    return u"BL30004"_s;
}

// Needs QuellDB set, as it is dereferenced here without a test. The models come first, then the
// grid, because the views are initialized on the models' tables.
void TMeth_VOSK_Adressen::OpenEditing()
{
    using namespace TMeth_VOSK_Adressen_impl;
    // The drop-down lists' dictionaries; a missing one leaves its column to typed codes.
    if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration()) {
        for (const QString& descriptor : {u"BL55817"_s, u"BL55897"_s}) {
            // The try block sits inside the loop, so a failure with the first dictionary still
            // lets the second one load.
            try {
                registration->LoadDictionary(descriptor, QuellDB);
            } catch (const std::exception&) {
            }
        }
    }
    Companies = CreateCompanyList();
    Addresses = CreateAddressList();
    Companies->CheckAndRead(*QuellDB, u"FIRMENNAME"_s);
    Addresses->CheckAndRead(*QuellDB, u"TYP"_s);
    TKolvexCxGrid* grid = CreateEditGrid();
    TKolvexCxTableView* companies = grid->KolvexRootLevelView();
    // Shows fields 1 to 3, that is KURZNAME, FIRMENNAME and KLASSIFI. FID is left out, so the user
    // does not see the key.
    for (qint32 field = 1; field < 4; ++field)
        companies->FieldList()->AddID(quint32(field));
    companies->Initialize(Companies->Table(), tuc_original, true);
    companies->SetDefaultColumnWidths();
    TKolvexCxTableView* addresses = grid->AddDetailLevel(grid->KolvexRootLevel(), u"Adressen"_s);
    // Shows fields 2 to 7, TYP to NR; the keys FID and ID stay hidden.
    for (qint32 field = 2; field < 8; ++field)
        addresses->FieldList()->AddID(quint32(field));
    // Both key arguments are FID: an address row belongs to the company row with the same value in
    // field 0.
    addresses->Initialize(Addresses->Table(), kFidIndex, kFidIndex, tuc_original, true);
    addresses->SetDefaultColumnWidths();
}

bool TMeth_VOSK_Adressen::IsCompanyView(const TKolvexCxTableView* View) const
{
    // Views are told apart by the table they show, not by level or name. Without a view or a
    // company list the answer is false, which the handlers take as the address view.
    return View && Companies && View->KolvexTable() == Companies->Table();
}

void TMeth_VOSK_Adressen::RowPosted(TKolvexCxTableView* View, TKClass_Record* Record, bool Insert)
{
    if (!Record || !QuellDB || !Companies || !Addresses)
        return;
    if (IsCompanyView(View)) {
        // DataChanged stays as it was when PostRow returns false, so a company that was not
        // written does not count as a change.
        if (Companies->PostRow(*QuellDB, *Record, Insert, CaptionMessage(), LastFirmenID))
            DataChanged = true;
        return;
    }
    // An address counts as written also after No.
    Addresses->PostRow(*QuellDB, *Record, Insert, CaptionMessage(), LastAdressID);
    DataChanged = true;
}

bool TMeth_VOSK_Adressen::RowDeleting(TKolvexCxTableView* View, TKClass_Record* Record)
{
    using namespace TMeth_VOSK_Adressen_impl;
    // False reports that nothing was deleted; this also covers calls before OpenEditing has
    // created the lists.
    if (!Record || !QuellDB || !Companies || !Addresses)
        return false;
    if (!IsCompanyView(View)) {
        Addresses->DeleteRow(*QuellDB, *Record);
        DataChanged = true;
        return true;
    }
    // The company's addresses and the company in one transaction.
    TKDO_DF_ExecuteCommandSet set;
    const TKClass_FieldDefs& companyFields = *Companies->Table()->GetFieldDefs();
    // Both commands take their key from the same company record, hence companyFields and the
    // column FID for the address table too. Addresses are queued before the company, so no address
    // is left without its company between the two commands.
    QuellDB->IDCMD_RecordActionCommand(tecmd_delete, Record, set, Addresses->TableName(), u"FID"_s, companyFields, -1,
                                       false);
    QuellDB->IDCMD_RecordActionCommand(tecmd_delete, Record, set, Companies->TableName(), u"FID"_s, companyFields, -1,
                                       false);
    // Runs before the model is touched: if it throws, the address rows in memory and DataChanged
    // keep their state.
    QuellDB->KDO_ExecuteCommandSet(set);
    // The company's addresses leave the model too.
    const QString fid = Record->GetValue(kFidIndex).trimmed();
    TKClass_Table* addresses = Addresses->Table();
    // Runs backwards because a deletion moves later rows down. With matches at 3 and 4, deleting 4
    // leaves 3 in place; a forward run would delete 3 and then step over the row that moved there.
    for (qsizetype i = addresses->GetRecordCount() - 1; i >= 0; --i) {
        if (addresses->GetRecord(i)->GetValue(kFidIndex).trimmed() == fid)
            addresses->DeleteRecord(i);
    }
    DataChanged = true;
    return true;
}
