/*
 * Lets the user pick parameters of a data type in a dual-list dialog and hands the choice back
 * through the caller's field list. Two temporary collections feed the dialog: one holds what can
 * be chosen, the other what is chosen and comes back changed. The caller's list is written only
 * after OK, and from the data type's own definitions rather than from the entries the dialog
 * returns.
 */
#include "measurements/editor/SelectDataTypeParameters.h"

#include "core/messages/MessageText.h"
#include "measurements/TK_MeasurementDataType.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "ui/frames/TFRM_Dlg_PropertyValueEnumeration.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace SelectDataTypeParameters_impl {
namespace {

constexpr quint16 kMsgAllParameters = 6568;
constexpr qint32 kDefaultWidth = 360;

} // namespace
} // namespace SelectDataTypeParameters_impl

bool SelectDataTypeParameters(const TKClass_MeasurementDataType& DataType, TKClass_FieldDefs& Fields,
                              const QPoint& At, qint32 Width)
{
    TKOwned<TKClass_FieldDefs> parameters = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    DataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*parameters, dtfltp_ParametersOnly);
    // The entry for every parameter: a field without a name, captioned "<all parameters>".
    const QString all = MessageText(SelectDataTypeParameters_impl::kMsgAllParameters);
    TKOwned<TKClass_FieldDefs> allEntry = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    allEntry->AddField(QString(), u"C"_qs, 1, 0, 1, 0, all);

    const auto possible = TK_Kolvex::CreateRoot<TK_Kolvex>();
    const auto current = TK_Kolvex::CreateRoot<TK_Kolvex>();
    possible->AddClassCopyToCollection(allEntry->GetFieldDef(0));
    for (qsizetype i = 0; i < parameters->Count(); ++i)
        possible->AddClassCopyToCollection(parameters->GetFieldDef(i));
    for (qsizetype i = 0; i < Fields.Count(); ++i)
        current->AddClassCopyToCollection(Fields.GetFieldDef(i));

    // A null point, which an explicit (0, 0) also is, centres the dialog: with width 360 and a
    // screen centre of (960, 520) it opens at (780, 320).
    QPoint place = At;
    const qint32 width = Width > 0 ? Width : SelectDataTypeParameters_impl::kDefaultWidth;
    if (place.isNull()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            place = screen->availableGeometry().center() - QPoint(width / 2, 200);
    }
    if (!PropertyValueEnumerationDialog(nullptr, current.get(), possible.get(), place, width))
        return false;

    QStringList chosen;
    bool everything = false;
    for (TK_Object* item : *current) {
        const auto* field = ObjectAs<TKClass_FieldDef>(item);
        if (!field)
            continue;
        // The entry is recognised by its empty name together with its caption; once chosen, it
        // outweighs single parameters beside it.
        if (field->Field_Name().isEmpty() && field->Field_Long() == all)
            everything = true;
        else
            chosen.append(field->Field_Name());
    }
    Fields.Clear();
    if (everything) {
        for (qsizetype i = 0; i < parameters->Count(); ++i)
            Fields.AddClassCopyToCollection(parameters->GetFieldDef(i));
    } else {
        // Names are looked up among the parameters again, so a field from the caller's list that
        // this data type does not have drops out here.
        for (const QString& name : chosen) {
            if (const TKClass_FieldDef* field = parameters->FindFieldDef(name))
                Fields.AddClassCopyToCollection(field);
        }
    }
    return true;
}
