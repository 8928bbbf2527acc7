#include "ui/frames/TKFRM_StringResourceEntry.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

namespace TKFRM_StringResourceEntry_impl {
namespace {

constexpr int kRowHeight = 26;
constexpr int kEditLeft = 90;

} // namespace
} // namespace TKFRM_StringResourceEntry_impl

TKFRM_StringResourceEntry::TKFRM_StringResourceEntry(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_StringResourceEntry_impl;
    struct TRow {
        TKolvexLabel** Label;
        TKolvexEdit** Edit;
        const char* LabelName;
        const char* EditName;
        quint16 Caption;
    };
    const TRow rows[] = {
        {&LBDEU, &EDDEU, "LBDEU", "EDDEU", 4315}, {&LBENG, &EDENG, "LBENG", "EDENG", 4316},
        {&LBFRA, &EDFRA, "LBFRA", "EDFRA", 4317}, {&LBRUS, &EDRUS, "LBRUS", "EDRUS", 4318},
        {&LBITA, &EDITA, "LBITA", "EDITA", 4575},
    };
    SetDesignSize(360, 8 + 5 * kRowHeight + 4);
    for (int i = 0; i < 5; ++i) {
        const TRow& row = rows[i];
        auto* label = new TKolvexLabel(FramePanel());
        label->setObjectName(QString::fromLatin1(row.LabelName));
        label->SetCaption(MessageText(row.Caption) + u':');
        label->move(8, 11 + i * kRowHeight);
        auto* edit = new TKolvexEdit(FramePanel());
        edit->setObjectName(QString::fromLatin1(row.EditName));
        edit->setGeometry(kEditLeft, 8 + i * kRowHeight, 360 - kEditLeft - 8, 21);
        *row.Label = label;
        *row.Edit = edit;
        const quint8 ident = LanguageIdents[i];
        SetPropertyTag(edit, ident);
        connect(edit, &QLineEdit::textChanged, this, [this, edit, ident] {
            if (FInSetup || !FPropKolvex)
                return;
            FPropKolvex->SetPVString(ident, TrimRightText(edit->Text()));
        });
    }
}

void TKFRM_StringResourceEntry::SetupEdits()
{
    TKFrameSetup setup(this);
    const std::array<TKolvexEdit*, 5> edits = Edits();
    for (int i = 0; i < 5; ++i)
        edits[i]->SetText(FPropKolvex ? FPropKolvex->GetPVString(LanguageIdents[i]) : QString());
}
