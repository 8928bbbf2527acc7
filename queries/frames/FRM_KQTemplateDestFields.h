#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QList>
#include <QtCore/QString>

class TKolvexEdit;
class TKolvexLabel;

// Field-name edits of a template, one per property: "Database field name" followed by the
// field's role, each trimmed into its property with 304.
class TKQTemplateFieldsFrame : public TK3PropertyFrame {
public:
    struct TField {
        quint8 Ident;
        const char* Role;    // " PRJ_ID:" and so on
        const char* Sample;  // the help-mode example; none for an empty one
    };
    TKQTemplateFieldsFrame(QWidget* owner, const QList<TField>& Fields);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QList<TKolvexLabel*> Labels;
    QList<TKolvexEdit*> Edits;

private:
    QList<TField> FFields;
};

// The destination fields of a template: project id, number, identifier, co-ordinates and OID.
class TKFRM_KQTemplateDestFields : public TKQTemplateFieldsFrame {
    TK_DECLARE_FRAME(TKFRM_KQTemplateDestFields, TKQTemplateFieldsFrame)
public:
    explicit TKFRM_KQTemplateDestFields(QWidget* owner);
};
