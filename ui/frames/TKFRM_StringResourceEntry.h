#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <array>

class TKolvexEdit;
class TKolvexLabel;

// The editor of a multilingual text (TKClass_StringResourceEntry, and the object-frame
// properties that have its layout): one edit per language the program shows. A change stores
// the text without trailing blanks in the language's property and reports nothing.
class TKFRM_StringResourceEntry : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_StringResourceEntry, TK3PropertyFrame)
public:
    explicit TKFRM_StringResourceEntry(QWidget* owner);

    // The property idents of the five languages, in the order of the edits.
    static constexpr std::array<quint8, 5> LanguageIdents{2, 3, 5, 6, 7};

    void SetupEdits() override;

    TKolvexLabel* LBDEU = nullptr;
    TKolvexLabel* LBENG = nullptr;
    TKolvexLabel* LBFRA = nullptr;
    TKolvexLabel* LBRUS = nullptr;
    TKolvexLabel* LBITA = nullptr;
    TKolvexEdit* EDDEU = nullptr;
    TKolvexEdit* EDENG = nullptr;
    TKolvexEdit* EDFRA = nullptr;
    TKolvexEdit* EDRUS = nullptr;
    TKolvexEdit* EDITA = nullptr;

private:
    std::array<TKolvexEdit*, 5> Edits() const { return {EDDEU, EDENG, EDFRA, EDRUS, EDITA}; }
};
