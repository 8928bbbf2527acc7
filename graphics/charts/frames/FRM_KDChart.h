#pragma once

#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/document/frames/TKElementPropertyFrame.h"

class QListWidget;
class QListWidgetItem;
class TKolvexLabel;

// The chart type of a chart (TKClass_KDChart): the ten kinds offered as a list of large icons,
// the current one marked. Choosing a kind reports 203 (also for the current one) and renews the
// nodes below the chart; a switch to or from time series or pie/bar charts, which use other
// series, rebuilds the whole parameter tree and selects the chart again. The label above the
// list opens the help topic of the chart types.
class TKFRM_KDChart : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDChart, TKElementPropertyFrame)
public:
    // The help topic of the chart types.
    static constexpr qint32 HelpTopic = 622;
    // The marks of the current kind and the others (state images).
    static constexpr int StateSelected = 1;
    static constexpr int StateOther = 2;
    // The role of an entry's state image.
    static constexpr int StateRole = Qt::UserRole + 1;

    explicit TKFRM_KDChart(QWidget* owner);

    TKolvexLabel* LBType = nullptr;
    QListWidget* TypeList = nullptr;

    // The kinds of the list in their order, with their captions and icons.
    struct TKindEntry {
        TCTO_DiagrammTyp Kind;
        quint16 Caption;
        int Image;
    };
    static const TKindEntry* Kinds(int& Count);

    // Chooses the kind of the entry (found by its caption).
    void EntryPressed(QListWidgetItem* Item);

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    // The entries with their captions, icons and marks; the kind's entry marked.
    void FillList(TCTO_DiagrammTyp Current);
    void AddEntry(const QString& Caption, int Image, bool Selected);
    void SetEntry(QListWidgetItem* Item, const QString& Caption, int Image, bool Selected);
    // The tree below the chart parameters built anew after the running event, the chart's node
    // selected again.
    void RebuildParameterTree();
};
