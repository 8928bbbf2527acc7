#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QList>

class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexListView;
class TKolvexSpeedButton;

// A packet sequence: name and its entries (packets and indirect entries), edited with the
// buttons from the layer query's packets. An entry equal to the last one is refused; every
// change writes the entry list back into the sequence.
class TKFRM_SVQ_Folge : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_Folge, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_Folge(QWidget* owner);
    void SetupEdits() override;

    // The button actions.
    void AddSelectedPaket();
    void AddIndirectEntry();
    void DeleteSelectedEntries();

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexGroupBox* GBEntries = nullptr;
    TKolvexListView* LVEntries = nullptr;
    TKolvexSpeedButton* SBAdd = nullptr;
    TKolvexSpeedButton* SBAddIndirect = nullptr;
    TKolvexSpeedButton* SBDelete = nullptr;
    TKolvexLabel* LBPakete = nullptr;
    TKolvexListView* LVPakete = nullptr;

private:
    void AddEntry(quint32 ID);
    void StoreEntries(const QList<quint32>& Entries, int Selected);
    void FillEntries(int Selected);
    void UpdateEnabled();
};
