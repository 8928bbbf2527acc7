// The special mask items of the notebook: placeholder labels, radio buttons, numbered mask
// buttons and the customer rules that go with them.

#include "layers/editor/TITNOTE.h"

#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

void TTitelNote::RefreshRadioButtons() {}

void TTitelNote::RefreshPlaceholderLabels() {}

void TTitelNote::RefreshMaskButtonStates() {}

void TTitelNote::RadioClick(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TTitelNote::ButtonClick(QObject* Sender)
{
    Q_UNUSED(Sender);
}

void TTitelNote::PageChanged() {}

void TTitelNote::StoreCustomerCoordinates(int ControlIndex)
{
    Q_UNUSED(ControlIndex);
}

bool TTitelNote::SubLayerEnabled()
{
    return true;
}

bool TTitelNote::FUMIAbf() const
{
    const TKClass_Record* source = GetSourceRecord();
    return source && MaskEditTable && MaskEditTable->GetFieldDefs()->Count() > 44 && !source->GetValueEmpty(44);
}
