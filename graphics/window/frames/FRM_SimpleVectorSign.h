#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QComboBox;
class TKClass_GraphicSign;
class TKolvexGDIComboBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TSignBox;

// The preview of a one-sign vector pattern: the fill drawn into the box.
class TKVectorSignPreview : public QWidget {
    Q_OBJECT
public:
    explicit TKVectorSignPreview(QWidget* parent);
    TKClass_GraphicSign* Sign = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A one-sign vector fill pattern with its colours (a whole TKClass_GraphicSign): the library,
// the sign, standard or user-defined colours and the two colour pickers, with a preview. With
// standard colours every change sets the background to the library colour of the sign and the
// sign colour to black. Changes report 203 inside a log's single layer query, 201 otherwise;
// "User-defined" alone reports 293 (the document is marked changed).
class TKFRM_SimpleVectorSign : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SimpleVectorSign, TKElementPropertyFrame)
public:
    explicit TKFRM_SimpleVectorSign(QWidget* owner);

    TKolvexLabel* LBTable = nullptr;
    QComboBox* CBSignTabs = nullptr;
    TSignBox* TheSignBox = nullptr;
    TKolvexLabel* LBColors = nullptr;
    TKolvexRadioButton* RBDefault = nullptr;
    TKolvexRadioButton* RBUser = nullptr;
    TKolvexLabel* LBBack = nullptr;
    TKolvexGDIComboBox* CBBackColor = nullptr;
    TKolvexLabel* LBFore = nullptr;
    TKolvexGDIComboBox* CBForeColor = nullptr;
    TKolvexLabel* LBPreview = nullptr;
    TKVectorSignPreview* Preview = nullptr;

    // 203 inside a log's single layer query, 201 otherwise.
    quint16 ChangeCode() const;

protected:
    void FillEdits() override;

private:
    TKClass_GraphicSign* Sign() const;
    void FillLibraryList(const QString& Library);
    void UpdateEnabling();
    void Post();
    void ColourUpdate();
    void SignChosen();
    void LibraryChosen();
    void StandardClick();
    void UserClick();
};
