#pragma once

#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QPointer>

class TKolvexCBDropDownList;
class TKolvexCxTableView;

// The panel a form places above a grid: the views drop-down and the buttons that reset, save
// and delete views of the bound binding. The panel never owns the binding.
class TKolvexCxViewSettingsController : public TKolvexPanel {
    Q_OBJECT
public:
    explicit TKolvexCxViewSettingsController(QWidget* AOwner = nullptr);
    static TKolvexCxViewSettingsController* Create(QWidget* AOwner) { return new TKolvexCxViewSettingsController(AOwner); }
    ~TKolvexCxViewSettingsController() override;

    TKolvexLabel* LabelViews = nullptr;
    TKolvexCBDropDownList* Views = nullptr;
    TKolvexSpeedButton* TB_VSDefault = nullptr;
    TKolvexSpeedButton* TB_VSSave = nullptr;
    TKolvexSpeedButton* TB_VSDelete = nullptr;

    TKolvexCxTableView* KolvexCxTableView() const { return FKolvexCxTableView; }
    // Binds the panel and gives the binding the panel's drop-down; none unbinds.
    void SetKolvexCxTableView(TKolvexCxTableView* value);
    // The label text again; the drop-down and the buttons follow the label's width.
    void LanguageChanged();

    // The buttons by tag: 182 reset, 183 save as, 184 delete.
    void ButtonClick(QObject* Sender);

private:
    void UpdateWidth();

    QPointer<TKolvexCxTableView> FKolvexCxTableView;   // not owned
};
