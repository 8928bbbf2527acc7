#include "layers/editor/Meth_BaseEdit.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/TKolvexCxGrid.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>

namespace MethBaseEditDataSeq_impl {
namespace {

constexpr int kTagSnd1 = 129;
constexpr int kTagSnd2 = 130;
constexpr int kTagSnd3 = 131;
constexpr int kTagSnd4 = 132;

// The descriptor in square brackets of a list entry; empty without one.
QString BracketedDescriptor(const QString& entry)
{
    const qsizetype open = entry.lastIndexOf(u'[');
    const qsizetype close = entry.lastIndexOf(u']');
    return open >= 0 && close > open ? entry.mid(open + 1, close - open - 1) : QString();
}

// The entry's text before its tab (or before the bracketed descriptor).
QString EntryName(const QString& entry)
{
    qsizetype end = entry.indexOf(u'\t');
    if (end < 0)
        end = entry.lastIndexOf(u'[');
    return (end < 0 ? entry : entry.left(end)).trimmed();
}

} // namespace
} // namespace MethBaseEditDataSeq_impl

TSVO_SndListType TBAS_EDITOR::GetSndListType() const
{
    if (SNDEditorType != sndet_tile)
        return sdnlt_all;
    if (SNDRB_PCPT->isChecked())
        return sndlt_pcpt;
    if (SNDRB_DP->isChecked())
        return sndlt_dp;
    return sndlt_kds;
}

void TBAS_EDITOR::ArrangeSndPanel()
{
    const bool tile = SNDEditorType == sndet_tile;
    SNDPanelCaption->setVisible(!tile);
    SNDRB_PCPT->setVisible(tile);
    SNDRB_DP->setVisible(tile);
    SNDRB_USER->setVisible(tile);
    if (tile && !SNDRB_PCPT->isChecked() && !SNDRB_DP->isChecked() && !SNDRB_USER->isChecked())
        SNDRB_PCPT->setChecked(true);
    SndLastListType = GetSndListType();
    SetSndButtonCaptions();
}

void TBAS_EDITOR::SetSndButtonCaptions()
{
    using namespace MethBaseEditDataSeq_impl;
    const TSVO_SndListType type = TSVO_SndListType(SndLastListType);
    const auto caption = [this](int tag, quint16 id) {
        if (QAbstractButton* button = ToolButton(tag))
            button->setText(MessageText(id));
    };
    caption(kTagSnd1, type == sndlt_pcpt ? 3351 : 2202);
    caption(kTagSnd2, type == sndlt_pcpt ? 3352 : 2203);
    caption(kTagSnd3, 2204);
    caption(kTagSnd4, type == sndlt_pcpt || type == sndlt_dp ? 3353 : 2303);
}

void TBAS_EDITOR::FillSndNames(const QString& Selected)
{
    using namespace MethBaseEditDataSeq_impl;
    LB_SndNames->clear();
    if (!KolvexObject)
        return;
    const TSVO_SndListType type = TSVO_SndListType(SndLastListType);
    TStringList names;
    KolvexObject->DATASEQ_AddNames(names, true, false, false, true, type);
    if (names.Count() == 0 && SNDEditorType == sndet_basic) {
        names.Add(MessageText(2173) + u'\t' + u'[' + KolvexObject->DATASEQ_ReturnFreeSndDesc() + u']');
    }
    for (qsizetype i = 0; i < names.Count(); ++i)
        LB_SndNames->addItem(names[i]);
    if (LB_SndNames->count() == 0)
        return;
    int selected = 0;
    for (int row = 0; row < LB_SndNames->count(); ++row) {
        if (!Selected.isEmpty()
            && BracketedDescriptor(LB_SndNames->item(row)->text()).compare(Selected, Qt::CaseInsensitive) == 0) {
            selected = row;
            break;
        }
    }
    LB_SndNames->setCurrentRow(selected, QItemSelectionModel::ClearAndSelect);
}

void TBAS_EDITOR::TakeSelectedSnd()
{
    using namespace MethBaseEditDataSeq_impl;
    SndActDesc.clear();
    const QList<QListWidgetItem*> selected = LB_SndNames->selectedItems();
    if (selected.isEmpty())
        return;
    const QString entry = selected.first()->text();
    SndActDesc = BracketedDescriptor(entry);
    QString name = EntryName(entry);
    if (SndLastListType == sndlt_kds)
        name = QStringLiteral("_KDS:") + name;
    PrepareSndTable(SndActDesc, name);
}

void TBAS_EDITOR::PrepareSndTable(const QString& Descriptor, const QString& Name)
{
    if (!KolvexObject || Descriptor.isEmpty())
        return;
    if (SndLastListType == sndlt_dp) {
        KolvexObject->DATASEQ_PrepareDesignProfileTable(Name);
        return;
    }
    if (KolvexObject->DATASEQ_GetTable(Descriptor))
        KolvexObject->DATASEQ_CheckRegister(Descriptor, Name);
    else
        KolvexObject->DATASEQ_CreateDataTable(Descriptor, Name);
}

TKClass_Table* TBAS_EDITOR::GetActSndTable() const
{
    if (!KolvexObject || SndActDesc.isEmpty())
        return nullptr;
    if (SndLastListType == sndlt_dp)
        return KolvexObject->DesignProfile.get();
    return KolvexObject->DATASEQ_GetTable(SndActDesc);
}

bool TBAS_EDITOR::DesignProfileListShown() const
{
    return GBActEditor == SNDEditor && SndLastListType == sndlt_dp;
}

void TBAS_EDITOR::ShowActDataSequence()
{
    if (!KolvexObject)
        return;
    // 1.
    TKClass_TableStructure* source = nullptr;
    if (SndLastListType == sndlt_dp)
        source = KolvexObject->DesignProfile ? KolvexObject->DesignProfile->GetTableStructure() : nullptr;
    else
        source = KolvexObject->TABLES_FindStructure(quint16(11));
    if (!source)
        return;
    // 2.
    if (TKClass_FieldDef* depth = source->FieldDefs() ? source->FieldDefs()->FindFieldDef(QStringLiteral("DEPTH")) : nullptr) {
        const QString header = KolvexObject->DATASEQ_GetUniplotParamDescriptionHeader(SndActDesc);
        if (!header.isEmpty())
            depth->SetField_Long(header);
    }
    // 3.
    if (TKClass_Table* table = GetActSndTable()) {
        ShowTableInGrid(table);
        if (InEditMode && isVisible() && EditGrid)
            EditGrid->BeginDataEdit();
        return;
    }
    FreeAndNil(DummyDataSeq);
    const TKClass_TableDescription* description = source->Description();
    TKOwned<TKClass_Table> dummy =
        KolvexObject->TABLES_CreateEmptyObjectTable(description ? description->Tab_Desc() : QString());
    DummyDataSeq = dummy.release();
    if (DummyDataSeq)
        ShowTableInGrid(DummyDataSeq);
}

bool TBAS_EDITOR::HasSoundingHeadMask() const
{
    if (GetObjectTypeDescriptor().compare(u"ABDBSEP3", Qt::CaseInsensitive) == 0)
        return true;
    const TKClass_TableStructure* reg = KolvexObject ? KolvexObject->TABLES_FindStructure(quint16(10)) : nullptr;
    const TKClass_TableDescription* description = reg ? reg->Description() : nullptr;
    const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    return description && registration && registration->FindMaskList(description->Tab_Desc()) != nullptr;
}
