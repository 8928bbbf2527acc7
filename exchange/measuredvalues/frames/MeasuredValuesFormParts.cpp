/*
 * Provides the common widgets of the export forms and their access to the measurement query and
 * its data types. The query is reached by climbing from the form's node and is executed on first
 * need. A combo entry carries its descriptor inside its own text, so FillDataTypeCombo and
 * DataTypeEntryDescriptor must keep to the same bracket format.
 */
#include "exchange/measuredvalues/frames/MeasuredValuesFormParts.h"

#include "core/collections/TStringList.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_MeasurementDataType.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

TKMethodFormHead BuildMethodFormHead(QWidget* Form, int IconSize)
{
    TKMethodFormHead head;
    head.Icon = new QLabel(Form);
    head.Icon->setObjectName(u"MethodIcon"_s);
    head.Icon->setFixedSize(IconSize, IconSize);
    head.Title = new QLabel(Form);
    QFont bold = head.Title->font();
    bold.setBold(true);
    head.Title->setFont(bold);
    head.Help = new QLabel(Form);
    head.Help->setWordWrap(true);
    head.Layout = new QGridLayout;
    // The icon spans both rows, so title and help stack beside it in column 1, which takes the
    // spare width.
    head.Layout->addWidget(head.Icon, 0, 0, 2, 1, Qt::AlignTop);
    head.Layout->addWidget(head.Title, 0, 1);
    head.Layout->addWidget(head.Help, 1, 1);
    head.Layout->setColumnStretch(1, 1);
    return head;
}

QPushButton* MethodFormButton(QWidget* Parent, const QString& Name, bool Default, const QString& Text)
{
    auto* button = new QPushButton(Text, Parent);
    button->setObjectName(Name);
    // In a QDialog a push button is auto-default unless told otherwise and would take Enter while
    // focused; switching that off leaves Enter to the default button.
    if (Default)
        button->setDefault(true);
    else
        button->setAutoDefault(false);
    return button;
}

QHBoxLayout* MethodFormButtonRow(QPushButton* Help, QPushButton* OK, QPushButton* Cancel)
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Help);
    buttons->addStretch(1);
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    return buttons;
}

TKOMDB_MesQuery* MesQueryNodeOf(const TKOM_Elementar* Node)
{
    return Node ? ObjectAs<TKOMDB_MesQuery>(Node->GetKnotenOfKind(komnk_MesQuery)) : nullptr;
}

IKolvexObjectQuery* ExecutedMesObjectQuery(const TKOM_Elementar* Node)
{
    TKOMDB_MesQuery* node = MesQueryNodeOf(Node);
    if (!node)
        return nullptr;
    IKolvexObjectQuery* query = node->ObjectQueryNeeded();
    if (query && !query->IsExecuted())
        node->ExecutedObjectQuery(query);
    return query;
}

QString DataTypeEntryDescriptor(const QString& Entry)
{
    // Searching from the end lets the name hold brackets itself: "Level [m] [WST]" gives "WST". A
    // missing or reversed pair gives an empty text.
    const qsizetype open = Entry.lastIndexOf(u'[');
    const qsizetype close = Entry.lastIndexOf(u']');
    if (open < 0 || close < open)
        return QString();
    return Entry.mid(open + 1, close - open - 1);
}

void FillDataTypeCombo(QComboBox* Combo, const TStringList& DataTypes)
{
    Combo->clear();
    for (qsizetype i = 0; i < DataTypes.Count(); ++i) {
        // The cast is unchecked: the list's objects must be measurement data types or null.
        const auto* dataType = static_cast<const TKClass_MeasurementDataType*>(DataTypes.Objects(i));
        const QString descriptor = dataType ? dataType->Code() : DataTypes.Strings(i);
        Combo->addItem(DataTypes.Strings(i) + u" ["_s + descriptor + u']');
    }
}

int DataTypeEntryIndex(const QComboBox* Combo, const QString& Descriptor)
{
    // With duplicate descriptors the first entry wins.
    for (int i = 0; i < Combo->count(); ++i)
        if (DataTypeEntryDescriptor(Combo->itemText(i)).compare(Descriptor, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
