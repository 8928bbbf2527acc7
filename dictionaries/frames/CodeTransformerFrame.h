#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QList>

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexButton;

// The common part of the code-transformer frames: rows of a label and a control bound to a
// property of the transformer model by its ident (written at once, filled by SetupEdits), and
// the CSV import and export of a transformation's code pairs.
class TKCodeTransformerFrame : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKCodeTransformerFrame, TK3PropertyFrame)
public:
    explicit TKCodeTransformerFrame(QWidget* owner);

    // Fills every bound control from the object.
    void SetupEdits() override;

    // Saves the code pairs of the bound transformation into a chosen CSV file; pairs that the
    // line form cannot hold raise the pair service's error before the file is chosen.
    void ExportCodePairs();
    // After the file is chosen and the replacement confirmed (9298), replaces the code pairs by
    // those of the file. A layer-list transformation takes each line once (ignoring case), in
    // descending order, and quotes the input codes when the input field is "KLAR".
    void ImportCodePairs(bool LayerList);

protected:
    // The row's label: the message text followed by ":".
    TKolvexLabel* AddLabel(const char* Name, quint16 Message, int Top);
    TKolvexEdit* AddEdit(const char* Name, quint8 Ident, quint16 Change, TKBindNameOption NameOption, int Top);
    TKolvexMemo* AddMemo(const char* Name, quint8 Ident, quint16 Change, int Top, int Height);
    TKolvexCheckBox* AddCheck(const char* Name, quint16 Message, quint8 Ident, quint16 Change, int Top);
    // The "Import" and "Export" buttons on a row.
    void AddImportExport(TKolvexButton*& Import, TKolvexButton*& Export, bool LayerList, int Top);

private:
    struct TBound {
        QWidget* Control;
        quint8 Ident;
    };
    QList<TBound> FBound;
};

// The change codes of the transformer frames: of a code pair, and of any other value.
constexpr quint16 kCodeTransformerChangePair = 202;
constexpr quint16 kCodeTransformerChangeValue = 203;
